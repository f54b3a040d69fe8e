// The lawyer register's procedures on the real database: the refusals each
// answers in the clerk's words, the bar number unique per state (the person
// being altered left out), and keys that never collide between workstations.

#include <gtest/gtest.h>

#include <QVariant>
#include <chrono>
#include <future>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"

namespace {

const QString kSqlCadastrar = QStringLiteral(
    "select * from sp_CadastrarAdvogado(:nome, :oab, :uf, 'RUA A', null, 'CENTRO', null, null, null,"
    " null, null, null, null, 'escrivao', now()::timestamp, 'estacao', 'N', :adv, :proc, :def, :prom,"
    " :cpf, 1, 2101)");

const QString kSqlAlterar = QStringLiteral(
    "select * from sp_AlterarAdvogado(:id, :nome, :oab, :uf, 'RUA B', null, 'CENTRO', null, null, null,"
    " null, null, null, null, 'N', :adv, :proc, :def, :prom, :cpf, 1)");

struct Pessoa {
    const char* nome;
    const char* oab;
    int uf;             // 0: none
    const char* tipos;  // four flags: Advogado, Procurador, Defensor, Promotor
    const char* cpf;
};

struct Resposta {
    int id = 0;
    int erro = -1;
    QString msg;
};

void Vincular(Query& q, const Pessoa& p) {
    q.ParamByName("nome") = QString::fromUtf8(p.nome);
    q.ParamByName("oab") = QString::fromUtf8(p.oab);
    if (p.uf)
        q.ParamByName("uf") = p.uf;
    else
        q.ParamByName("uf").Clear();
    const QString tipos = QString::fromLatin1(p.tipos);
    q.ParamByName("adv") = QString(tipos[0]);
    q.ParamByName("proc") = QString(tipos[1]);
    q.ParamByName("def") = QString(tipos[2]);
    q.ParamByName("prom") = QString(tipos[3]);
    q.ParamByName("cpf") = QString::fromLatin1(p.cpf);
}

Resposta Ler(Query& q) {
    q.Open();
    return {q.FieldByName("intAdvogadoId").AsInteger(), q.FieldByName("erro").AsInteger(),
            q.FieldByName("msg").AsString()};
}

Resposta Cadastrar(Conexao& c, const Pessoa& p) {
    Query q(c, kSqlCadastrar);
    Vincular(q, p);
    return Ler(q);
}

Resposta Alterar(Conexao& c, int id, const Pessoa& p) {
    Query q(c, kSqlAlterar);
    q.ParamByName("id") = id;
    Vincular(q, p);
    return Ler(q);
}

class CadastroAdvogadoBancoTest : public BancoTestePerfil {
  protected:
    void SetUp() override {
        BancoTestePerfil::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(QStringLiteral(
            "insert into tblUF (intUFId, strUF, strSigla) values (11, 'MONTE CLARO', 'MC')"));
        // The lawyer register of the registry office's menu.
        Conectar(escrivao, kEscrivao);
    }
    Conexao escrivao;
    int Contar(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.FieldByName("n").AsInteger();
    }
};

const QString kOABRepetida =
    QStringLiteral("OAB já cadastrada para esta UF. Utilize o botão Localizar.");

// The demonstration lawyer 1 holds bar number 12345 in state 10.
TEST_F(CadastroAdvogadoBancoTest, CadastrarRecusaOuAceitaCadaCaso) {
    struct Caso {
        const char* descricao;
        Pessoa pessoa;
        int erro;
        const char* msg;
    } casos[] = {
        {"advogado novo", {"Ana Lima", "99001", 10, "SNNN", ""}, 0, ""},
        {"advogado e procurador", {"Bruno Reis", "99002", 10, "SSNN", "11144477735"}, 0, ""},
        {"mesma OAB noutra UF", {"Carla Dias", "12345", 11, "SNNN", ""}, 0, ""},
        {"defensor sem OAB", {"Davi Melo", "", 0, "NNSN", ""}, 0, ""},
        {"procurador sem OAB", {"Eva Nunes", "", 0, "NSNN", ""}, 0, ""},
        {"mesma OAB e UF",
         {"Fabio Cruz", "12345", 10, "SNNN", ""},
         5,
         "OAB já cadastrada para esta UF. Utilize o botão Localizar."},
        {"OAB com letras minúsculas", {"Fabio Cruz", "ab1", 10, "SNNN", ""}, 0, ""},
        {"sem nome", {"  ", "99003", 10, "SNNN", ""}, 1, "Favor informar o campo nome."},
        {"nenhum tipo", {"Gil Rocha", "", 0, "NNNN", ""}, 2, "Escolha um tipo"},
        {"defensor e advogado", {"Gil Rocha", "99004", 10, "SNSN", ""}, 2, "Escolha um tipo"},
        {"promotor e procurador", {"Gil Rocha", "", 0, "NSNS", ""}, 2, "Escolha um tipo"},
        {"advogado sem OAB",
         {"Gil Rocha", "", 10, "SNNN", ""},
         3,
         "Favor informar o número da OAB do Advogado."},
        {"OAB com pontuação",
         {"Gil Rocha", "12.345", 10, "SNNN", ""},
         3,
         "Favor informar o número da OAB do Advogado."},
        {"advogado sem UF",
         {"Gil Rocha", "99005", 0, "SNNN", ""},
         4,
         "Favor informar a UF do número da da OAB do Advogado."},
        {"defensor com OAB",
         {"Gil Rocha", "99006", 10, "NNSN", ""},
         6,
         "Não preencher OAB e UF da OAB quando não for Advogado."},
        {"promotor com UF",
         {"Gil Rocha", "", 10, "NNNS", ""},
         6,
         "Não preencher OAB e UF da OAB quando não for Advogado."},
        {"CPF com máscara", {"Gil Rocha", "", 0, "NNSN", "111.444.777-35"}, 7, "CPF inválido"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        const int antes = Contar(QStringLiteral("select count(*) as n from tblAdvogado"));
        const Resposta r = Cadastrar(escrivao, caso.pessoa);
        EXPECT_EQ(r.erro, caso.erro);
        EXPECT_EQ(r.msg, QString::fromUtf8(caso.msg));
        const int depois = Contar(QStringLiteral("select count(*) as n from tblAdvogado"));
        if (caso.erro == 0) {
            EXPECT_GT(r.id, 7);  // above the demonstration rows
            EXPECT_EQ(depois, antes + 1);
        } else {
            EXPECT_EQ(depois, antes);
        }
    }
    // Names are kept in upper case; a defender keeps no bar number.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) as n from tblAdvogado where strAdvogado = "
                                    "'DAVI MELO' and strOAB is null and intUFOABId is null "
                                    "and bolDefensor = 'S'")),
              1);
    // The bar number is compared without regard to case.
    EXPECT_EQ(Cadastrar(escrivao, {"Hugo Paz", "AB1", 10, "SNNN", ""}).msg, kOABRepetida);
}

TEST_F(CadastroAdvogadoBancoTest, AlterarDeixaDeForaAPropriaPessoa) {
    // Re-saving lawyer 1 with its own bar number is accepted and alters the row.
    Resposta r = Alterar(escrivao, 1, {"Antônio Carlos Mendes Filho", "12345", 10, "SSNN", ""});
    EXPECT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(r.id, 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) as n from tblAdvogado where intAdvogadoId = 1"
                                    " and strAdvogado = 'ANTÔNIO CARLOS MENDES FILHO'"
                                    " and bolProcurador = 'S' and strCPF is null")),
              1);

    // Lawyer 2 may not take lawyer 1's number; nothing changes.
    r = Alterar(escrivao, 2, {"Luciana Prado Reis", "12345", 10, "SNNN", ""});
    EXPECT_EQ(r.erro, 5);
    EXPECT_EQ(r.msg, kOABRepetida);
    EXPECT_EQ(
        Contar(QStringLiteral(
            "select count(*) as n from tblAdvogado where intAdvogadoId = 2 and strOAB = '23456'")),
        1);

    // A lawyer turned defender loses nothing but must come without a number.
    r = Alterar(escrivao, 2, {"Luciana Prado Reis", "23456", 10, "NNSN", ""});
    EXPECT_EQ(r.erro, 6);

    r = Alterar(escrivao, 9999, {"Ninguém", "", 0, "NNSN", ""});
    EXPECT_EQ(r.erro, 8);
    EXPECT_EQ(r.msg, QStringLiteral("Advogado não encontrado no cadastro."));
}

// Two workstations registering at once: each holds its transaction open
// while the other saves, and both get keys of their own.
TEST_F(CadastroAdvogadoBancoTest, DuasEstacoesRecebemChavesDistintas) {
    // The other workstation is the distribution desk's, whose menu has the
    // register too.
    Conexao outra;
    Conectar(outra, kDistribuidor);
    escrivao.Executar(QStringLiteral("begin"));
    outra.Executar(QStringLiteral("begin"));
    const Resposta a = Cadastrar(escrivao, {"Primeira Estação", "88001", 10, "SNNN", ""});
    const Resposta b = Cadastrar(outra, {"Segunda Estação", "88002", 10, "SNNN", ""});
    outra.Executar(QStringLiteral("commit"));
    escrivao.Executar(QStringLiteral("commit"));
    EXPECT_EQ(a.erro, 0);
    EXPECT_EQ(b.erro, 0);
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(Contar(QStringLiteral("select count(distinct intAdvogadoId) as n from tblAdvogado "
                                    "where strOAB in ('88001', '88002')")),
              2);
}

// The same bar number saved at once from two workstations: the second waits
// for the first, then sees its row and is refused; one row stands.
TEST_F(CadastroAdvogadoBancoTest, MesmaOABAoMesmoTempoSoUmaGrava) {
    // The other workstation is the distribution desk's, whose menu has the
    // register too.
    Conexao outra;
    Conectar(outra, kDistribuidor);
    escrivao.Executar(QStringLiteral("begin"));
    const Resposta primeira = Cadastrar(escrivao, {"Primeira Estação", "77001", 10, "SNNN", ""});
    auto segunda = std::async(std::launch::async, [&outra] {
        return Cadastrar(outra, {"Segunda Estação", "77001", 10, "SNNN", ""});
    });
    // The second one is held while the first transaction is open.
    EXPECT_EQ(segunda.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    escrivao.Executar(QStringLiteral("commit"));
    const Resposta r = segunda.get();
    EXPECT_EQ(primeira.erro, 0);
    EXPECT_EQ(r.erro, 5);
    EXPECT_EQ(r.msg, kOABRepetida);
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) as n from tblAdvogado where strOAB = '77001'")), 1);
}

}  // namespace
