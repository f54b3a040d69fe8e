// What a clerk reads when the server refuses a statement: the SQLSTATE and
// the names the server gives become a Portuguese text, the server's own
// English stays with the error and, for the failures a clerk cannot mend,
// in the error log.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/Sistema.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "support/BancoTeste.h"

namespace {

// Phrases of the server's English that must never reach a message box.
bool TemTextoDoServidor(const QString& texto) {
    for (const char* frase :
         {"value too long", "violates", "null value", "duplicate key", "permission denied",
          "character varying", "does not exist", "syntax error", "division by zero", "ERROR",
          "invalid input", "out of range", "canceling statement", "Key ("}) {
        // Case is ignored, so "ERROR" also catches "error", while the Portuguese "erro" and
        // "erros" pass because they lack the final "r" of the English word.
        if (texto.contains(QLatin1String(frase), Qt::CaseInsensitive)) return true;
    }
    return false;
}

TEST(TraducaoErroServidor, CadaCodigoTemSeuTexto) {
    // Members a row leaves out of the diagnostic stay empty, as when the server does not send
    // them. An empty campo means that no screen field is known, and the expected text then falls
    // back to a general wording.
    struct Caso {
        const char* nome;
        DiagnosticoServidor diagnostico;
        const char* campo;
        const char* esperado;
    } casos[] = {
        {"texto longo, campo conhecido",
         {.sqlState = "22001", .texto = "value too long for type character varying(200)"},
         "Nome Completo",
         "O texto informado em \"Nome Completo\" é maior do que o campo aceita (no máximo 200 "
         "caracteres)."},
        {"texto longo, campo desconhecido",
         {.sqlState = "22001", .texto = "value too long for type character(1)"},
         "",
         "Um texto informado é maior do que o campo aceita (no máximo 1 caracteres)."},
        {"obrigatório",
         {.sqlState = "23502",
          .texto = "null value in column \"strparte\" of relation \"tblparte\" violates not-null "
                   "constraint",
          .tabela = "tblparte",
          .coluna = "strparte"},
         "Nome Completo",
         "O campo \"Nome Completo\" deve ser informado."},
        {"obrigatório sem campo na tela",
         {.sqlState = "23502", .coluna = "x"},
         "",
         "Um campo obrigatório não foi informado."},
        {"valor fora da regra",
         {.sqlState = "23514"},
         "Sexo",
         "O valor informado em \"Sexo\" não é aceito."},
        {"valor fora da regra sem campo",
         {.sqlState = "23514"},
         "",
         "Um dos valores informados não é aceito."},
        {"chave estrangeira ausente",
         {.sqlState = "23503", .detalhe = "Key (intmunicipioid)=(9) is not present in table x."},
         "Município",
         "O valor informado em \"Município\" não está cadastrado."},
        {"registro em uso",
         {.sqlState = "23503", .detalhe = "Key (intparteid)=(3) is still referenced from table y."},
         "Código",
         "O registro não pode ser excluído nem alterado porque está em uso em outro cadastro."},
        {"duplicado",
         {.sqlState = "23505"},
         "Boleto",
         "Já existe um registro com o mesmo valor em \"Boleto\"."},
        {"duplicado sem campo",
         {.sqlState = "23505"},
         "",
         "Já existe um registro com estes dados."},
        {"data inválida", {.sqlState = "22007"}, "", "Um dos valores informados é inválido."},
        {"número inválido",
         {.sqlState = "22P02"},
         "Valor",
         "O valor informado em \"Valor\" é inválido."},
        {"número grande demais",
         {.sqlState = "22003"},
         "",
         "Um número informado está fora do limite aceito."},
        {"sem direito",
         {.sqlState = "42501", .texto = "permission denied for table tblconfig"},
         "",
         "O seu perfil não tem permissão para esta operação."},
        {"tempo esgotado",
         {.sqlState = "57014"},
         "",
         "A operação demorou mais do que o tempo limite e foi cancelada."},
        {"impasse",
         {.sqlState = "40P01"},
         "",
         "A operação conflitou com outra estação de trabalho e foi desfeita. Tente novamente."},
        {"serialização",
         {.sqlState = "40001"},
         "",
         "A operação conflitou com outra estação de trabalho e foi desfeita. Tente novamente."},
        {"conexão caída", {.sqlState = "57P01"}, "", "A conexão com o banco de dados foi perdida."},
        {"transação abortada",
         {.sqlState = "25P02"},
         "",
         "A operação foi interrompida por um erro anterior e foi desfeita."},
        {"inesperado",
         {.sqlState = "42P01", .texto = "relation \"x\" does not exist"},
         "",
         "O banco de dados não concluiu a operação (código 42P01). Os detalhes foram registrados "
         "no log de erros."},
        {"sem código",
         {.texto = "server closed the connection"},
         "",
         "O banco de dados não concluiu a operação (código desconhecido). Os detalhes foram "
         "registrados no log de erros."},
    };
    // Some texts need more than the SQLSTATE. For 22001 the limit is read from the server's
    // sentence: "character varying(200)" gives 200 and "character(1)" gives 1. For 23503 the
    // detail decides: "is not present" blames the value typed, "is still referenced" says the
    // record is in use and leaves the field name out.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A column name never stands in for the label: the 23502 row with column "x" and no campo
        // expects the general text, not one that quotes "x".
        const QString texto = TraduzirErroServidor(c.diagnostico, QString::fromUtf8(c.campo));
        EXPECT_EQ(texto, QString::fromUtf8(c.esperado));
        // This guards the fallback as well, where the server's sentence is at hand but the clerk
        // gets just the code, such as 42P01, or "desconhecido" when there is none.
        EXPECT_FALSE(TemTextoDoServidor(texto));
    }
}

TEST(TraducaoErroServidor, ColunaEOrigemDaMensagem) {
    // Expected results of the two functions that prepare the translation: the column to blame,
    // empty when none can be told, and whether the message was written by our own procedures and
    // so can be shown as it stands.
    struct Caso {
        const char* nome;
        DiagnosticoServidor diagnostico;
        const char* coluna;
        bool propria;
    } casos[] = {
        {"coluna dada pelo servidor",
         {.sqlState = "23502", .coluna = "strparte"},
         "strparte",
         false},
        {"chave única de uma coluna",
         {.sqlState = "23505", .detalhe = "Key (strboleto)=(123) already exists."},
         "strboleto",
         false},
        {"chave de várias colunas não culpa uma",
         {.sqlState = "23505", .detalhe = "Key (a, b)=(1, 2) already exists."},
         "",
         false},
        {"nome convencional de regra",
         {.sqlState = "23514",
          .tabela = "tblpartefisica",
          .restricao = "tblpartefisica_bolsexo_check"},
         "bolsexo",
         false},
        {"regra de nome livre",
         {.sqlState = "23514", .tabela = "tblparte", .restricao = "ck_qualquer"},
         "",
         false},
        {"RAISE de um procedimento nosso",
         {.sqlState = "42501",
          .texto = "Usuário sem perfil na comarca 3.",
          .contexto = "PL/pgSQL function sp_reconfigurarcomarca(integer,integer,integer) line 4 "
                      "at RAISE"},
         "",
         true},
        {"falha de uma instrução dentro de um procedimento",
         {.sqlState = "22001",
          .texto = "value too long for type character varying(200)",
          .contexto = "SQL statement \"insert into tblParte ...\"\nPL/pgSQL function "
                      "sp_cadastrarparte(...) line 9 at SQL statement"},
         "",
         false},
        {"classe P0", {.sqlState = "P0001", .texto = "Processo inexistente."}, "", true},
        {"recusa da distribuição", {.sqlState = "LD000", .texto = "Juízo sem juiz."}, "", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The column comes from the first source that has it. "Key (strboleto)=(123)" yields
        // strboleto, but "Key (a, b)" yields nothing, since no single field is at fault. A check
        // named by PostgreSQL's convention loses its table and suffix:
        // tblpartefisica_bolsexo_check gives bolsexo, while ck_qualquer does not fit the pattern.
        EXPECT_EQ(ColunaDoErro(c.diagnostico), QString::fromUtf8(c.coluna));
        // The code alone cannot settle this: 42501 is also what the server uses for its own
        // refusals. The context ending in "at RAISE" marks our text; "at SQL statement" means that
        // the server refused a statement inside the procedure. P0001 and LD000 count as ours even
        // without a context.
        EXPECT_EQ(MensagemPropria(c.diagnostico), c.propria);
    }
}

// The same, from the real server: each refusal arrives with its code, a
// Portuguese text, and the server's words kept apart.
// Stays on the administrator's connection: the data layer's errors on scratch statements, no
// screen.
class ErroBancoServidor : public BancoTeste {
  protected:
    void SetUp() override {
        BancoTeste::SetUp();
        ASSERT_TRUE(pasta.isValid());
        // Kept so that TearDown can put it back; the variable belongs to the whole process and
        // would otherwise leak into later tests.
        dadosAnteriores = qgetenv("XDG_DATA_HOME");
        // Set before the connection opens, so that an error log kept under the user's data folder
        // goes to this test's own directory and starts out empty.
        qputenv("XDG_DATA_HOME", pasta.path().toUtf8());
        conexao.Open(ParametrosAdmin());
        // Each constraint of the table provokes one refusal in the cases below: the length of
        // nome, its not null, the check on sexo, the reference of pai and the primary key, which
        // the row with id 1 makes repeatable. The function raises with code 22023, outside class
        // P0, so its text can be known as ours by its context alone.
        conexao.Executar(QStringLiteral(
            "create table tmplimite (id integer primary key, nome varchar(5) not null,"
            " sexo char(1) check (sexo in ('M', 'F')), pai integer references tmplimite (id));"
            "create function fn_recusa() returns void language plpgsql as $$"
            " begin raise exception 'Nada a fazer.' using errcode = '22023'; end $$;"
            "insert into tmplimite values (1, 'ANA', 'F', null)"));
    }
    void TearDown() override {
        // Closed first, so that this fixture leaves no session open when the base class tears
        // down.
        conexao.Close();
        // If the variable was not set before, this leaves it empty, which the XDG rules treat as
        // unset.
        qputenv("XDG_DATA_HOME", dadosAnteriores);
        BancoTeste::TearDown();
    }
    QString LerLog() {
        QFile log(Sistema::ArquivoLogErros());
        // A log that cannot be opened reads as empty, so before the first entry is written a
        // search in it finds nothing rather than failing.
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    // Deleted with its contents when the fixture object is destroyed, after TearDown has run.
    QTemporaryDir pasta;
    QByteArray dadosAnteriores;
    Conexao conexao;
};

TEST_F(ErroBancoServidor, RecusasChegamEmPortugues) {
    // Several cases reuse id 2 because none of the inserts gets through. The one statement
    // expected in the log comes last, so the earlier cases are checked against a log that should
    // still lack their text.
    struct Caso {
        const char* sql;
        const char* sqlState;
        const char* mensagem;
        const char* servidor;  // part of the server's own text
        bool noLog;
    } casos[] = {
        {"insert into tmplimite values (2, 'MARIANA', null, null)", "22001",
         "Um texto informado é maior do que o campo aceita (no máximo 5 caracteres).",
         "value too long", false},
        {"insert into tmplimite values (2, null, null, null)", "23502",
         "Um campo obrigatório não foi informado.", "null value", false},
        {"insert into tmplimite values (2, 'BIA', 'X', null)", "23514",
         "Um dos valores informados não é aceito.", "violates check constraint", false},
        {"insert into tmplimite values (2, 'BIA', 'F', 99)", "23503",
         "Um dos valores informados não está cadastrado.", "violates foreign key", false},
        {"insert into tmplimite values (1, 'BIA', 'F', null)", "23505",
         "Já existe um registro com estes dados.", "duplicate key", false},
        {"select fn_recusa()", "22023", "Nada a fazer.", "Nada a fazer.", false},
        {"select * from tmpnaoexiste", "42P01",
         "O banco de dados não concluiu a operação (código 42P01). Os detalhes foram registrados "
         "no log de erros.",
         "does not exist", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        try {
            conexao.Executar(QString::fromUtf8(c.sql));
            // Not FAIL, which would leave the test at once: the remaining statements still get
            // their turn.
            ADD_FAILURE() << "a instrução passou";
        } catch (const ErroBanco& erro) {
            EXPECT_EQ(erro.sqlState(), QString::fromLatin1(c.sqlState));
            EXPECT_EQ(erro.mensagem(), QString::fromUtf8(c.mensagem));
            // Code that knows nothing but std::exception thus shows the Portuguese text too,
            // encoded as UTF-8.
            EXPECT_EQ(QString::fromUtf8(erro.what()), erro.mensagem());
            EXPECT_TRUE(erro.textoServidor().contains(QString::fromUtf8(c.servidor)))
                << erro.textoServidor().toStdString();
            // The log is read afresh for each case. A clerk can mend a text that is too long or a
            // duplicate, so those stay out; the missing table must appear with the server's own
            // sentence.
            EXPECT_EQ(LerLog().contains(erro.textoServidor()), c.noLog) << LerLog().toStdString();
        }
    }
    EXPECT_TRUE(LerLog().contains(QStringLiteral("SQLSTATE 42P01")));
}

TEST_F(ErroBancoServidor, ConexaoRecusadaNaoMostraOSocket) {
    ParametrosConexao parametros = ParametrosAdmin();
    // Both the user and the password are wrong, so the refusal happens in Open, before any
    // statement runs.
    parametros.senha = QStringLiteral("senha errada");
    parametros.login = QStringLiteral("ninguem_aqui");
    Conexao outra;
    try {
        outra.Open(parametros);
        FAIL() << "conectou";
    } catch (const ErroBanco& erro) {
        // Callers tell a refused logon from other failures by this type and need not look at the
        // message.
        EXPECT_EQ(erro.tipo(), ErroBanco::Tipo::Autenticacao);
        EXPECT_EQ(erro.mensagem(), QStringLiteral("O servidor recusou o usuário ou a senha."));
        // The server's address must not reach the message box; the server's own text, which names
        // the login, stays available in textoServidor.
        EXPECT_FALSE(erro.mensagem().contains(Servidor()));
        EXPECT_TRUE(erro.textoServidor().contains(QLatin1String("ninguem_aqui")))
            << erro.textoServidor().toStdString();
    }
}

}  // namespace
