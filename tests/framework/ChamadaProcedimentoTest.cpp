/*
 * Runs a procedure call through ChamarProcedimento against a real database and checks what it
 * answers, what stays committed and what state the connection is left in. A scratch function and
 * table are created before each test; the session's connection makes the calls, while Gravados
 * reads from outside it, so an uncommitted row shows up only in VistosPelaSessao. The first test
 * gives each call no surrounding transaction, the second nests calls in one that the test holds.
 * The last works on answers built by hand and checks the messages shown for them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "framework/AmbienteFormularios.h"
#include "framework/ChamadaProcedimento.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

// The machinery itself, on the administrator's session: a scratch procedure
// that writes a row and answers with the code it is given (a negative code
// makes it raise instead), and a scratch table that shows what stayed.
class ChamadaProcedimentoTest : public AmbienteFormularios {
  protected:
    // The base must run first, since the session comes from it. A fatal failure there only leaves
    // the base's own SetUp, hence the check before going on.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // The insert comes before both the raise and the answer, so a refused call has a row to
        // undo too. With code 7 and value 1 the function writes 1 and answers 7, "recusado 7", 1.
        ExecutarAdmin(
            QStringLiteral("create table tblteste_chamada (intValor integer);"
                           "create function fnteste_chamada(p_codigo integer, p_valor integer)"
                           " returns table (interro integer, msg text, intValor integer)"
                           " language plpgsql as $$ begin"
                           "  insert into tblteste_chamada values (p_valor);"
                           "  if p_codigo < 0 then raise exception 'pedido de falha'; end if;"
                           "  return query select p_codigo, 'recusado ' || p_codigo, p_valor;"
                           " end $$"));
    }

    // Rows that another workstation sees, that is, committed.
    QString Gravados() {
        // string_agg over no rows gives null; coalesce turns it into an empty text, which equals
        // the QString() the cases expect. The order by keeps the text stable whatever the order of
        // insertion.
        return Valor(QStringLiteral("select coalesce(string_agg(intValor::text, ',' order by "
                                    "intValor), '') from tblteste_chamada"))
            .toString();
    }
    // Rows the session itself sees, inside whatever it holds open.
    QString VistosPelaSessao() {
        // Being on the session's own connection, this also proves the connection usable:
        // PostgreSQL refuses any select in a transaction that has failed and was not rolled back.
        Query q(sessao->Conexao,
                QStringLiteral("select coalesce(string_agg(intValor::text, ',' order by "
                               "intValor), '') from tblteste_chamada"));
        q.Open();
        return q.Fields(0).AsString();
    }

  public:
    // Public because the cases' lambdas sit in the class TEST_F derives, and C++ bars a derived
    // class from protected members reached through a reference to the base. It writes on the
    // session's connection, so the row shares the fate of the transaction open there.
    void Inserir(int valor) {
        Query q(sessao->Conexao, QStringLiteral("insert into tblteste_chamada values (:v)"));
        q.ParamByName("v") = valor;
        q.ExecSQL();
    }
};

TEST_F(ChamadaProcedimentoTest, ConfirmaSoComCodigoZero) {
    // The quoted "MSG" keeps its capitals in PostgreSQL, so the case that asks for "msg" finds it
    // only if the lookup ignores case. Run with the default column names, the same statement lacks
    // interro and must end as a failure.
    const QString chamarComColunasProprias = QStringLiteral(
        "select interro as erro, msg as \"MSG\", intValor from fnteste_chamada(:c, :v)");
    struct Caso {
        const char* nome;
        int codigo;
        QString sql;  // empty: the procedure with its own column names
        ColunasResposta colunas;
        // Runs only after a zero code and before the commit, so what it writes is kept or undone
        // along with the call.
        std::function<void(ChamadaProcedimentoTest&, Query&)> depois;
        bool falhou;
        // Left empty for the raised exception, whose text comes from the server; that case only
        // has to give some text.
        QString falha;  // compared when not empty
        // Zero alone does not mean success: the three failing cases carry it too, and Ok() also
        // needs falhou to be false.
        int erro;
        QString mensagem;
        QString gravados;
    };
    const Caso casos[] = {
        {"código 0: a chamada e o que a tela grava junto ficam",
         0,
         {},
         {},
         [](ChamadaProcedimentoTest& t, Query& chamada) {
             // The answer's row is still readable here: intValor is 1, so 101 is written and both
             // rows are committed as "1,101".
             t.Inserir(chamada.FieldByName("intValor").AsInteger() + 100);
         },
         false,
         {},
         0,
         QStringLiteral("recusado 0"),
         QStringLiteral("1,101")},
        {"recusa: nada fica e o depois não roda",
         7,
         {},
         {},
         [](ChamadaProcedimentoTest&, Query&) { ADD_FAILURE() << "depois numa recusa"; },
         false,
         {},
         7,
         QStringLiteral("recusado 7"),
         QString()},
        {"a chamada falha: nada fica", -1, {}, {}, {}, true, {}, 0, QString(), QString()},
        {"o depois lança: desfaz também a chamada",
         0,
         {},
         {},
         [](ChamadaProcedimentoTest& t, Query&) {
             // Written before the throw, so an empty table afterwards shows that both this row and
             // the call's own were undone. The answer had been read by then, which is why the case
             // still expects "recusado 0".
             t.Inserir(200);
             throw std::runtime_error("gravação da tela falhou");
         },
         true,
         QStringLiteral("gravação da tela falhou"),
         0,
         QStringLiteral("recusado 0"),
         QString()},
        {"colunas com outros nomes, lidas sem caixa",
         3,
         chamarComColunasProprias,
         {"erro", "msg"},
         {},
         false,
         {},
         3,
         QStringLiteral("recusado 3"),
         QString()},
        {"resposta sem a coluna do código: nada fica",
         0,
         chamarComColunasProprias,
         {},
         {},
         true,
         QStringLiteral("Campo 'interro' não encontrado."),
         0,
         QString(),
         QString()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ExecutarAdmin(QStringLiteral("delete from tblteste_chamada"));
        Query chamada(sessao->Conexao, caso.sql.isEmpty()
                                           ? QStringLiteral("select * from fnteste_chamada(:c, :v)")
                                           : caso.sql);
        chamada.ParamByName("c") = caso.codigo;
        chamada.ParamByName("v") = 1;
        std::function<void()> depois;
        // Wrapped only when the case has one: a lambda around an empty std::function would itself
        // count as filled, and calling it would throw bad_function_call.
        if (caso.depois) depois = [&] { caso.depois(*this, chamada); };
        mensagens.Limpar();
        const RespostaProcedimento r = ChamarProcedimento(chamada, caso.colunas, depois);
        EXPECT_EQ(r.falhou, caso.falhou);
        // The failure text is filled exactly when the call failed, so either can be tested.
        EXPECT_EQ(r.falhou, !r.falha.isEmpty());
        if (!caso.falha.isEmpty()) {
            EXPECT_EQ(r.falha, caso.falha);
        }
        EXPECT_EQ(r.erro, caso.erro);
        EXPECT_EQ(r.mensagem, caso.mensagem);
        EXPECT_EQ(r.Ok(), !caso.falhou && caso.erro == 0);
        EXPECT_EQ(Gravados(), caso.gravados);
        EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
        // The helper tells nothing itself: the screen decides how.
        EXPECT_TRUE(mensagens.registros.isEmpty());
        // The connection goes on working after a failure.
        EXPECT_EQ(VistosPelaSessao(), caso.gravados);
    }
}

// Inside a guard the caller holds, the call is a savepoint: a success waits
// for the outer commit, a refusal or failure undoes only the call's part.
TEST_F(ChamadaProcedimentoTest, DentroDeOutraTransacaoViraPontoDeSalvamento) {
    auto chamar = [&](int codigo, int valor) {
        Query chamada(sessao->Conexao, QStringLiteral("select * from fnteste_chamada(:c, :v)"));
        chamada.ParamByName("c") = codigo;
        chamada.ParamByName("v") = valor;
        return ChamarProcedimento(chamada);
    };
    {
        // Holds the only transaction counted as open: the count is still 1 after a success, a
        // refusal and a failure.
        Transacao externa(sessao->Conexao);
        Inserir(10);
        EXPECT_TRUE(chamar(0, 1).Ok());
        EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 1);
        EXPECT_EQ(Gravados(), QString());
        EXPECT_EQ(chamar(4, 2).erro, 4);
        // The raise would leave the whole transaction unusable without a return to the savepoint.
        // Rows 2 and 3 go, while 10 and 1 survive, as the session's own reading shows next.
        EXPECT_TRUE(chamar(-1, 3).falhou);
        EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 1);
        EXPECT_EQ(VistosPelaSessao(), QStringLiteral("1,10"));
        externa.Confirmar();
    }
    EXPECT_EQ(Gravados(), QStringLiteral("1,10"));
    {
        // Never confirmed, so leaving the block rolls it back and 5 does not join the committed
        // "1,10".
        Transacao externa(sessao->Conexao);
        EXPECT_TRUE(chamar(0, 5).Ok());
        // Given up by its owner: the call's success goes with it.
    }
    EXPECT_EQ(Gravados(), QStringLiteral("1,10"));
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
}

TEST_F(ChamadaProcedimentoTest, TextosDaRecusaEDaFalha) {
    auto falha = [](const QString& texto) {
        RespostaProcedimento r;
        r.falhou = true;
        r.falha = texto;
        return r;
    };
    auto recusa = [](int erro, const QString& texto) {
        RespostaProcedimento r;
        r.erro = erro;
        r.mensagem = texto;
        return r;
    };
    struct Caso {
        const char* nome;
        RespostaProcedimento resposta;
        // Used by refusals only: the first case passes "Ignorado" and its text must not show it.
        QString titulo;
        // For a refusal the kind depends on the title: Informacao without one, Simples with one. A
        // failure is Erro either way.
        TipoMensagem tipo;
        QString texto;
    };
    const Caso casos[] = {
        {"falha com detalhe", falha(QStringLiteral("sem conexão")), QStringLiteral("Ignorado"),
         TipoMensagem::Erro,
         QStringLiteral("Houve um erro ao executar a ação.\r\rDetalhes: sem conexão")},
        {"falha sem detalhe",
         falha(QString()),
         {},
         TipoMensagem::Erro,
         QStringLiteral("Houve um erro ao executar a ação.")},
        {"recusa sem título: só a mensagem",
         recusa(5, QStringLiteral("Processo baixado.")),
         {},
         TipoMensagem::Informacao,
         QStringLiteral("Processo baixado.")},
        {"recusa com título", recusa(12, QStringLiteral("Processo baixado.")),
         QStringLiteral("Não foi possível baixar o processo!"), TipoMensagem::Simples,
         QStringLiteral("Não foi possível baixar o processo!\rErro N.:12\r Ocorreu um erro no "
                        "Processo baixado.\r Por favor, tente novamente.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        mensagens.Limpar();
        // None of the four answers is Ok, and each must give false along with exactly one message.
        EXPECT_FALSE(MostrarRecusa(caso.resposta, caso.titulo));
        ASSERT_EQ(mensagens.registros.size(), 1);
        EXPECT_EQ(mensagens.registros[0].tipo, caso.tipo);
        EXPECT_EQ(mensagens.registros[0].texto, caso.texto);
    }
    mensagens.Limpar();
    // An exception caught by the screen gets the same wording as a failed call, with what() as the
    // detail.
    MostrarFalha(std::runtime_error("disco cheio"));
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("Houve um erro ao executar a ação.\r\rDetalhes: disco cheio")});
}

}  // namespace
