// The juror procedure on the real database: its refusals write nothing, a
// juror sent again with its key is altered instead of registered twice, and
// two workstations registering at once get keys of their own.

#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"

namespace {

// Exercises one procedure that both registers and alters a juror, the :id parameter deciding
// which: null registers, a key alters that row. Cadastrar binds the parameters and brings the
// answer back as a Resposta, while Contar looks at the table through the Admin() connection, apart
// from the session that wrote. The tests therefore judge committed rows as well as the procedure's
// own answer.
const QString kSqlCadastrar = QStringLiteral(
    "select * from sp_CadastrarJurado(:nome, 'RUA A', null, 'CENTRO', null, 2101, null, null,"
    " null, null, null, null, :mae, :nascimento, null, null, null, null, null, :sexo, null, 1,"
    " :id)");

// The error starts at -1, so an answer that was not filled in cannot pass for 0, the code of
// success.
struct Resposta {
    int id = 0;
    int erro = -1;
    QString msg;
};

// An id of 0 or less goes as null and asks for a new juror; an empty mother's name goes as null
// too. The birth date is fixed on a leap day, 29 February 1980, which the alteration test reads
// back.
Resposta Cadastrar(Conexao& c, const QString& nome, const QString& sexo, int id = 0,
                   const QString& mae = {}) {
    Query q(c, kSqlCadastrar);
    q.ParamByName("nome") = nome;
    q.ParamByName("sexo") = sexo;
    q.ParamByName("mae") = mae.isEmpty() ? QVariant() : QVariant(mae);
    q.ParamByName("nascimento") = QVariant(QDateTime(QDate(1980, 2, 29), QTime(0, 0)));
    q.ParamByName("nascimento").DataType = TipoCampo::DataHora;
    q.ParamByName("id") = id > 0 ? QVariant(id) : QVariant();
    // A null QVariant carries no type, so the parameter's type is stated for the case where no key
    // is sent.
    q.ParamByName("id").DataType = TipoCampo::Inteiro;
    q.Open();
    return {q.FieldByName("intJuradoId").AsInteger(), q.FieldByName("erro").AsInteger(),
            q.FieldByName("msg").AsString()};
}

class CadastroJuradoBancoTest : public BancoTestePerfil {
  protected:
    // The juror register of the registry office's menu.
    void SetUp() override {
        BancoTestePerfil::SetUp();
        // A fatal failure in the base SetUp returns from that function only; without this check
        // the code would go on to connect.
        if (HasFatalFailure()) return;
        Conectar(escrivao, kEscrivao);
    }
    Conexao escrivao;

    int Contar(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.Fields(0).AsInteger();
    }
};

// A name of blanks counts as missing, and a sex other than the expected letters is refused like an
// empty one. A single count after the loop covers the three cases, since none of them may add a
// row.
TEST_F(CadastroJuradoBancoTest, RecusasNaoGravamNada) {
    const int antes = Contar(QStringLiteral("select count(*) from tblJurado"));
    struct Caso {
        const char* nome;
        const char* sexo;
        int erro;
        const char* msg;
    } casos[] = {
        {"   ", "M", 1, "Favor Informar o Nome do Jurado!"},
        {"Rita Lopes", "", 2, "Favor informar corretamente o sexo do Jurado!"},
        {"Rita Lopes", "X", 2, "Favor informar corretamente o sexo do Jurado!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.msg);
        const Resposta r =
            Cadastrar(escrivao, QString::fromUtf8(c.nome), QString::fromLatin1(c.sexo));
        EXPECT_EQ(r.erro, c.erro);
        EXPECT_EQ(r.msg, QString::fromUtf8(c.msg));
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblJurado")), antes);

    // An unknown key has to be refused, not taken as a request to register: the data is otherwise
    // valid, so an insertion would show in the count.
    const Resposta inexistente =
        Cadastrar(escrivao, QStringLiteral("Rita Lopes"), QStringLiteral("F"), 999999);
    EXPECT_EQ(inexistente.erro, 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblJurado")), antes);
}

TEST_F(CadastroJuradoBancoTest, AlterarComAChaveNaoCadastraDeNovo) {
    const Resposta novo = Cadastrar(escrivao, QStringLiteral("Rita Lopes"), QStringLiteral("F"));
    ASSERT_EQ(novo.erro, 0);
    ASSERT_GT(novo.id, 3);  // above the demonstration jurors
    for (const char* mae : {"Clara Lopes", "Clara Maria Lopes"}) {
        const Resposta alterado = Cadastrar(escrivao, QStringLiteral("Rita Lopes"),
                                            QStringLiteral("F"), novo.id, QString::fromUtf8(mae));
        EXPECT_EQ(alterado.erro, 0);
        EXPECT_EQ(alterado.id, novo.id);
    }
    // One row with the second mother's name shows that both alterations reached the row first
    // inserted. The texts are looked up in capitals because they are stored that way.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblJurado where strJurado = "
                                    "'RITA LOPES' and strMae = 'CLARA MARIA LOPES' and "
                                    "dtaNascimento = '1980-02-29'")),
              1);
}

// Each workstation holds its transaction open while the other registers.
TEST_F(CadastroJuradoBancoTest, DuasEstacoesRecebemChavesDistintas) {
    // The other workstation is the judge's, whose menu has the register too.
    Conexao outra;
    Conectar(outra, kJuiz);
    escrivao.Executar(QStringLiteral("begin"));
    outra.Executar(QStringLiteral("begin"));
    const Resposta a = Cadastrar(escrivao, QStringLiteral("Primeira Estação"), QStringLiteral("M"));
    // Neither session sees the other's uncommitted row, so a key worked out from the highest
    // visible one would come out equal in both. The calls share one thread: if this one had to
    // wait for the first transaction, the commits below would not be reached.
    const Resposta b = Cadastrar(outra, QStringLiteral("Segunda Estação"), QStringLiteral("F"));
    outra.Executar(QStringLiteral("commit"));
    escrivao.Executar(QStringLiteral("commit"));
    EXPECT_EQ(a.erro, 0);
    EXPECT_EQ(b.erro, 0);
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(Contar(QStringLiteral("select count(distinct intJuradoId) from tblJurado where "
                                    "strJurado in ('PRIMEIRA ESTAÇÃO', 'SEGUNDA ESTAÇÃO')")),
              2);
}

}  // namespace
