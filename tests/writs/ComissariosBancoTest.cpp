// The commissioners' tables and the postal receipts as the database keeps
// them, written by the test users of the roles whose menus write them: keys
// taken at once by two workstations, the uniqueness a register promises,
// the rows that keep others from being deleted, the situations nobody
// deletes.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "support/BancoTeste.h"
#include "support/PapeisTeste.h"

namespace {

// Runs statements against a real database as users of three roles and judges them by the keys,
// error codes and rows they leave. Entrar gives each simulated workstation a connection of its
// own. Inserir passes back the new key, which later statements use as their parent, and Estado
// turns a failure into its SQLSTATE. Contar reads through the administrator's connection, so it
// sees a role's rows only once they are committed. The tests use fixed high numbers, a separate
// group for each, to keep their rows from meeting.
class ComissariosBancoTest : public BancoTeste {
  protected:
    // The role's user comes from the administrator's connection, and its login then opens a
    // second, independent one. EntrarNaConexao has to follow Open, since it works on that open
    // connection. The caller owns the result, so two calls for the same role give two sessions
    // with separate transactions.
    std::unique_ptr<Conexao> Entrar(const QString& papel) {
        const UsuarioPapel usuario = UsuarioDoPapel(Admin(), papel);
        auto conexao = std::make_unique<Conexao>();
        conexao->Open(ParametrosUsuario(usuario.login, QStringLiteral("lumora")));
        EntrarNaConexao(*conexao, usuario);
        return conexao;
    }

    // The key an insert reads back.
    static int Inserir(Conexao& conexao, const QString& sql) {
        Query q(conexao, sql);
        // Open rather than ExecSQL, because the statement must end in a returning clause and its
        // single value arrives as a result set. Nothing is caught here: a refused insert ends the
        // test instead of passing off a wrong key.
        q.Open();
        return q.Fields(0).AsInteger();
    }

    // The server's code of the statement's failure, empty when it ran.
    static QString Estado(Conexao& conexao, const QString& sql) {
        try {
            Query q(conexao, sql);
            q.ExecSQL();
        } catch (const ErroBanco& erro) {
            return erro.sqlState();
        }
        // A null QString compares equal to an empty one, so a case that expects "" matches a
        // statement that ran.
        return {};
    }

    int Contar(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.Fields(0).AsInteger();
    }
};

// One number fills the name, the user and the registration, because a single arg replaces every
// %1. With 955001 the row is 'COMISSARIO 955001', user 955001, registration 955001. Two different
// numbers therefore never meet on either unique column, while the mobile number is the same in
// every row.
QString NovoComissario(int numero) {
    return QStringLiteral(
               "insert into tblComissarioJustica (strComissarioJustica, intMunicipioId, "
               "strCelular, intUsuarioId, intMatriculaId) values ('COMISSARIO %1', 2101, "
               "'8599990000', %1, %1) returning intComissarioJusticaId")
        .arg(numero);
}

// Two workstations each writing a row of every table inside their own open
// transactions: neither waits for the other, and every key is distinct.
TEST_F(ComissariosBancoTest, DuasEstacoesGravamAoMesmoTempoComChavesDistintas) {
    // Each workstation needs two connections, since the commissioners' tables and the postal
    // receipts are written under different roles.
    auto a = Entrar(QStringLiteral("rolcomissario"));
    auto b = Entrar(QStringLiteral("rolcomissario"));
    auto ca = Entrar(QStringLiteral("rolCartorio"));
    auto cb = Entrar(QStringLiteral("rolCartorio"));
    // Written before the transactions begin, so the judge is already committed and both stations
    // can refer to it. The conflict clause lets the row exist from an earlier run.
    ExecutarAdmin(QStringLiteral(
        "insert into tblJuiz (intJuizId, strJuiz) values (95501, 'JUIZ CONSOLIDADOR') "
        "on conflict do nothing"));
    // All four transactions are open before the first insert and stay open until the last one. The
    // second station thus writes while the first one's rows are still invisible to it, which is
    // where a key computed from the highest existing one would repeat. Everything runs on one
    // thread, so an insert that waited for the other station would never reach the commit.
    for (Conexao* c : {a.get(), b.get(), ca.get(), cb.get()}) c->Executar(QStringLiteral("begin"));

    // The pointers only borrow the connections held by the unique_ptrs above. The keys are kept in
    // the order of the inserts: commissioner, request, diligence, destination, consolidation,
    // receipt.
    struct Estacao {
        Conexao* comissario;
        Conexao* cartorio;
        int numero;
        int ids[7];
    } estacoes[] = {{a.get(), ca.get(), 955001, {}}, {b.get(), cb.get(), 955002, {}}};
    // The first station completes its whole chain of inserts before the second starts, but commits
    // nothing in between.
    for (Estacao& e : estacoes) {
        Conexao& c = *e.comissario;
        e.ids[0] = Inserir(c, NovoComissario(e.numero));
        e.ids[1] =
            Inserir(c, QStringLiteral("insert into tblCMJSolicitacao (bolOrigemSolicitacao, "
                                      "intProcessoId, intMunicipioComarcaId, "
                                      "strDescricaoSolicitacaoCurta, strDescricaoSolicitacao) "
                                      "values ('I', 0, 2101, 'Resumo', 'Descrição') "
                                      "returning intSolicitacaoId"));
        // The request's key from the previous insert is the parent here, and the diligence's key
        // is in turn the parent of the destination. The order of these statements cannot change.
        e.ids[2] = Inserir(c, QStringLiteral("insert into tblCMJDiligencia (intSolicitacaoId, "
                                             "intMunicipioComarcaId, strDescricaoDiligencia) "
                                             "values (%1, 2101, 'Visita') "
                                             "returning intDiligenciaId")
                                  .arg(e.ids[1]));
        e.ids[3] =
            Inserir(c, QStringLiteral("insert into tblCMJDiligenciaDestino (intDiligenciaId, "
                                      "strDestino, dtaDiligencia) values (%1, 'Escola', "
                                      "now() + interval '1 hour') "
                                      "returning intDiligenciaDestinoId")
                           .arg(e.ids[2]));
        // The link row is made of two keys already known, so there is nothing to read back.
        // Without a column list the values go by position: destination first, then commissioner.
        c.Executar(QStringLiteral("insert into tblCMJDiligenciaDestinoComissario values (%1, %2)")
                       .arg(e.ids[3])
                       .arg(e.ids[0]));
        e.ids[4] = Inserir(c, QStringLiteral("insert into tblCMJSolicitacaoConsolidada "
                                             "(intSolicitacaoId, dtaConsolidacao, "
                                             "strObservacaoJuiz, bolAprovado, intJuizId) "
                                             "values (%1, now(), 'Visto', 'S', 95501) "
                                             "returning intSolicitacaoConsolidadaId")
                                  .arg(e.ids[1]));
        // The receipt goes through the registry office's connection. Its number carries the
        // station's, 'JO955001BR' and 'JO955002BR', and the subselect takes the lowest situation
        // on record so that the test depends on no particular code.
        e.ids[5] = Inserir(*e.cartorio, QStringLiteral("insert into tblAvisoRecebimento "
                                                       "(intProcessoId, intMunicipioComarcaId, "
                                                       "strNumeroAR, dtaEnvio, strObjeto, "
                                                       "intTipoSituacaoARId) values (201, 2101, "
                                                       "'JO%1BR', current_date, 'Citação', "
                                                       "(select min(intTipoSituacaoARId) from "
                                                       "tblTipoSituacaoAR)) returning "
                                                       "intAvisoRecebimentoId")
                                            .arg(e.numero));
        e.ids[6] = 0;
    }
    // Has to precede the count below, which reads from another connection and would find no links
    // before the commit.
    for (Conexao* c : {a.get(), b.get(), ca.get(), cb.get()}) c->Executar(QStringLiteral("commit"));
    for (int i = 0; i < 6; ++i) {
        // Names the position of the key in a failure, which tells which table repeated it.
        SCOPED_TRACE(i);
        EXPECT_GT(estacoes[0].ids[i], 0);
        EXPECT_NE(estacoes[0].ids[i], estacoes[1].ids[i]);
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblCMJDiligenciaDestinoComissario "
                                    "where intComissarioJusticaId in (%1, %2)")
                         .arg(estacoes[0].ids[0])
                         .arg(estacoes[1].ids[0])),
              2);
}

// What the registers promise, each refused by the server with its own code
// and leaving the first row alone.
TEST_F(ComissariosBancoTest, UnicidadeETelefoneDoRegistro) {
    auto c = Entrar(QStringLiteral("rolcomissario"));
    // 955010 becomes both the user and the registration of this row, and the cases below collide
    // with one of them at a time.
    const int primeiro = Inserir(*c, NovoComissario(955010));
    const int solicitacao =
        Inserir(*c, QStringLiteral("insert into tblCMJSolicitacao (bolOrigemSolicitacao, "
                                   "intMunicipioComarcaId, strDescricaoSolicitacaoCurta, "
                                   "strDescricaoSolicitacao) values ('E', 2101, 'R', 'D') "
                                   "returning intSolicitacaoId"));
    ExecutarAdmin(QStringLiteral(
        "insert into tblJuiz (intJuizId, strJuiz) values (95502, 'JUIZ') on conflict do nothing"));
    // Built once and run twice by the table below: the same text is accepted the first time and
    // refused the second. It needs no returning clause, as Estado discards any result.
    const QString consolidar = QStringLiteral(
                                   "insert into tblCMJSolicitacaoConsolidada (intSolicitacaoId, "
                                   "dtaConsolidacao, strObservacaoJuiz, bolAprovado, intJuizId) "
                                   "values (%1, now(), 'Visto', 'N', 95502)")
                                   .arg(solicitacao);
    // PostgreSQL answers 23505 for a broken unique constraint and 23514 for a broken check; ""
    // stands for a statement that runs. Each refused commissioner breaks one rule only:
    // registration 955010 comes with the unused user 955099, user 955010 with the unused
    // registration 955099, and the row with just a business telephone uses 955098 for both. The
    // two consolidations must stay in this order.
    const struct {
        const char* caso;
        QString sql;
        const char* estado;
    } casos[] = {
        {"a mesma matrícula",
         QStringLiteral("insert into tblComissarioJustica (strComissarioJustica, intMunicipioId, "
                        "strCelular, intUsuarioId, intMatriculaId) values ('OUTRO', 2101, "
                        "'8599990001', 955099, 955010)"),
         "23505"},
        {"o mesmo usuário",
         QStringLiteral("insert into tblComissarioJustica (strComissarioJustica, intMunicipioId, "
                        "strCelular, intUsuarioId, intMatriculaId) values ('OUTRO', 2101, "
                        "'8599990001', 955010, 955099)"),
         "23505"},
        {"só o telefone comercial",
         QStringLiteral("insert into tblComissarioJustica (strComissarioJustica, intMunicipioId, "
                        "strFoneComercial, intUsuarioId, intMatriculaId) values ('OUTRO', 2101, "
                        "'8533330000', 955098, 955098)"),
         "23514"},
        {"a primeira consolidação", consolidar, ""},
        {"a segunda consolidação", consolidar, "23505"},
    };
    // These statements run outside an explicit transaction. Inside one, PostgreSQL would answer
    // everything after the first refusal with an error about the aborted transaction, and the
    // later codes would be wrong.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        EXPECT_EQ(Estado(*c, caso.sql), QString::fromLatin1(caso.estado));
    }
    // Searching by key, registration or user also catches a row that a refused insert might have
    // left, so a count of 1 means that only the first commissioner is there.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblComissarioJustica "
                                    "where intComissarioJusticaId = %1 or intMatriculaId = 955010 "
                                    "or intUsuarioId = 955010")
                         .arg(primeiro)),
              1);
    // One row: the accepted consolidation is kept and the refused one added nothing.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblCMJSolicitacaoConsolidada "
                                    "where intSolicitacaoId = %1")
                         .arg(solicitacao)),
              1);
}

// A request with diligences and a commissioner named by a destination stay;
// a situation of a receipt is deleted by nobody, its screen's role included.
TEST_F(ComissariosBancoTest, OQueNaoSeApaga) {
    auto c = Entrar(QStringLiteral("rolcomissario"));
    const int comissario = Inserir(*c, NovoComissario(955020));
    const int solicitacao =
        Inserir(*c, QStringLiteral("insert into tblCMJSolicitacao (bolOrigemSolicitacao, "
                                   "intMunicipioComarcaId, strDescricaoSolicitacaoCurta, "
                                   "strDescricaoSolicitacao) values ('E', 2101, 'R', 'D') "
                                   "returning intSolicitacaoId"));
    const int diligencia =
        Inserir(*c, QStringLiteral("insert into tblCMJDiligencia (intSolicitacaoId, "
                                   "intMunicipioComarcaId) values (%1, 2101) "
                                   "returning intDiligenciaId")
                        .arg(solicitacao));
    const int destino =
        Inserir(*c, QStringLiteral("insert into tblCMJDiligenciaDestino (intDiligenciaId, "
                                   "strDestino, dtaDiligencia) values (%1, 'Praça', now()) "
                                   "returning intDiligenciaDestinoId")
                        .arg(diligencia));
    // This link is what holds the commissioner, just as the diligence above holds the request.
    // Without it the second delete below would meet no reference.
    c->Executar(QStringLiteral("insert into tblCMJDiligenciaDestinoComissario values (%1, %2)")
                    .arg(destino)
                    .arg(comissario));
    // 23503 is a foreign key violation. A role without the right to delete would get 42501
    // instead, so the code also shows that it is the diligence, and not a missing permission, that
    // stops the delete.
    EXPECT_EQ(Estado(*c, QStringLiteral("delete from tblCMJSolicitacao where intSolicitacaoId = %1")
                             .arg(solicitacao)),
              QStringLiteral("23503"));
    EXPECT_EQ(Estado(*c, QStringLiteral("delete from tblComissarioJustica "
                                        "where intComissarioJusticaId = %1")
                             .arg(comissario)),
              QStringLiteral("23503"));

    auto configuracao = Entrar(QStringLiteral("rolConfiguracao"));
    // A new situation that no receipt uses, so no foreign key can be the reason when its delete is
    // refused.
    const int situacao =
        Inserir(*configuracao, QStringLiteral("insert into tblTipoSituacaoAR (strTipoSituacaoAR) "
                                              "values ('Extraviado') returning "
                                              "intTipoSituacaoARId"));
    // 42501 is insufficient privilege: the role that has just inserted the row may not delete it.
    EXPECT_EQ(Estado(*configuracao,
                     QStringLiteral("delete from tblTipoSituacaoAR where intTipoSituacaoARId = %1")
                         .arg(situacao)),
              QStringLiteral("42501"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTipoSituacaoAR "
                                    "where intTipoSituacaoARId = %1")
                         .arg(situacao)),
              1);
}

}  // namespace
