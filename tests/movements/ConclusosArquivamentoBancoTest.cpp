// Receiving conclusions in the judge's office and back in the secretariat,
// archiving and unarchiving a case: the refusals the procedures make for
// every caller, the status round trip, and two workstations at once.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/db/Query.h"
#include "support/BancoTeste.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"

namespace {

const QString kSqlArquivar = QStringLiteral(
    "select * from SP_ArquivarProcesso(:processo, 2101, :status, 1, :tipo, :motivo, 'N', 10, "
    ":usuario, :custas, :automatica, 'S')");
const QString kSqlDesarquivar = QStringLiteral(
    "select * from SP_DesarquivarProcesso(:processo, 2101, 1, :motivo, 'N', :usuario, 'S')");
const QString kSqlReceber = QStringLiteral(
    "select string_agg(intProcessoId || ':' || bolRecebido, ',' order by intProcessoId) "
    "  from sp_ReceberProcessosConclusos(:ids::integer[], 2101, :perfil, :usuario)");

struct Resposta {
    int interro = -1;
    QString msg;
};

class ConclusosArquivamentoBanco : public BancoTeste {
  protected:
    std::unique_ptr<Conexao> Escrivao() { return Estacao(Banco(), kEscrivao); }
    std::unique_ptr<Conexao> Juiz() { return Estacao(Banco(), kJuiz); }
    static int UsuarioDe(Conexao& c) { return UsuarioDaConexao(c); }

    static Resposta Arquivar(Conexao& c, int processo, bool definitivo,
                             const QString& custas = QStringLiteral("N")) {
        Query q(c, kSqlArquivar);
        q.ParamByName("processo") = processo;
        q.ParamByName("status") = definitivo ? 8 : 6;
        q.ParamByName("tipo") = definitivo ? 246 : 245;
        q.ParamByName("motivo") = QStringLiteral("Arquivamento de teste\r\n\r\n   Resp: escrivao");
        q.ParamByName("usuario") = UsuarioDe(c);
        q.ParamByName("custas") = custas;
        q.ParamByName("automatica") = definitivo ? QStringLiteral("S") : QStringLiteral("N");
        q.Open();
        return {q.FieldByName("interro").AsInteger(), q.FieldByName("msg").AsString()};
    }
    static Resposta Desarquivar(Conexao& c, int processo) {
        Query q(c, kSqlDesarquivar);
        q.ParamByName("processo") = processo;
        q.ParamByName("motivo") = QStringLiteral("Desarquivamento de teste");
        q.ParamByName("usuario") = UsuarioDe(c);
        q.Open();
        return {q.FieldByName("interro").AsInteger(), q.FieldByName("msg").AsString()};
    }
    static QString Receber(Conexao& c, const QList<int>& ids, int perfil) {
        QStringList texto;
        for (int id : ids) texto << QString::number(id);
        Query q(c, kSqlReceber);
        q.ParamByName("ids") = QStringLiteral("{%1}").arg(texto.join(','));
        q.ParamByName("perfil") = perfil;
        q.ParamByName("usuario") = UsuarioDe(c);
        q.Open();
        return q.Fields(0).AsString();
    }

    QString Texto(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.RecordCount() ? q.Fields(0).AsString() : QString();
    }
    int Contar(const QString& sql) { return Texto(sql).toInt(); }
    int Conclusao(int processo) {
        return Contar(QStringLiteral("select max(intProtocoloProcessoConclusoId) from "
                                     "tblProtocoloProcessoConcluso where intProcessoId = %1")
                          .arg(processo));
    }
    // "status/fase/automatic" of the case's current status entry.
    QString Status(int processo) {
        return Texto(
            QStringLiteral("select h.intProcessoStatusId || '/' || coalesce(h.intFase::text, "
                           "'-') || '/' || coalesce(h.bolBaixaAutomatica, '-') "
                           "  from tblProcessoReferencia r join tblProcessoStatusHistorico "
                           "h using (intProcessoStatusHistoricoId, intMunicipioComarcaId) "
                           " where r.intProcessoId = %1 and r.intMunicipioComarcaId = 2101")
                .arg(processo));
    }
    int Movimentos(int processo, int tipo) {
        return Contar(
            QStringLiteral("select count(*) from tblMovimento where intProcessoId = %1 "
                           "and intMunicipioComarcaId = 2101 and intTipoMovimentoCNJId = %2")
                .arg(processo)
                .arg(tipo));
    }
    void MudarStatus(int processo, int status) {
        ExecutarAdmin(QStringLiteral("select fnGravarStatusProcesso(2101, %1, %2, 1)")
                          .arg(processo)
                          .arg(status));
    }
};

// Every refusal of the archive form holds in the procedure itself and
// writes nothing: the state by its name, a conclusion still with the judge,
// a case in transit, the distribution's sector, another sector, an open
// slip not confirmed.
TEST_F(ConclusosArquivamentoBanco, ArquivarRecusas) {
    auto escrivao = Escrivao();
    MudarStatus(128, 4);
    MudarStatus(127, 7);
    ExecutarAdmin(QStringLiteral(
        "update tblProcesso set intSetorId = 205 where intProcessoId = 124;"
        "update tblProcesso set intSetorId = 3 where intProcessoId = 123;"
        "update tblProtocoloProcessoConcluso set intMagistradoMovimentoId = null, dtaMagistrado = "
        "null where intProcessoId = 304;"));
    struct Caso {
        int processo;
        int interro;
        const char* inicio;
    };
    const Caso casos[] = {
        {128, 5, "O processo já se encontra Extinto"},
        {126, 5, "O processo já se encontra Arquivado Provisoriamente"},
        {127, 5, "O processo já se encontra Baixado"},
        {301, 5, "O processo já se encontra Arquivado Definitivamente"},
        {2303, 6, "O processo nº "},  // awaiting the judge's office
        {304, 6, "O processo nº "},   // received by the office, not returned
        {312, 7, "O processo nº "},   // sent, not received
        {124, 8, "ATENÇÃO: O processo informado está na distribuição  e não pode ser arquivado"},
        {123, 9, "O processo não se encontra no seu setor"},
    };
    const int movimentos = Contar(QStringLiteral("select count(*) from tblMovimento"));
    const int status = Contar(QStringLiteral("select count(*) from tblProcessoStatusHistorico"));
    for (const Caso& c : casos) {
        const Resposta r = Arquivar(*escrivao, c.processo, true);
        EXPECT_EQ(r.interro, c.interro) << c.processo << " " << r.msg.toStdString();
        EXPECT_TRUE(r.msg.startsWith(QString::fromUtf8(c.inicio))) << r.msg.toStdString();
    }
    EXPECT_TRUE(Arquivar(*escrivao, 2303, false)
                    .msg.contains(QStringLiteral(
                        "está concluso ao juiz.  \nPor favor, solicite ao juiz que movimente o "
                        "processo antes de tentar arquivá-lo/baixá-lo.")));
    EXPECT_TRUE(
        Arquivar(*escrivao, 312, false)
            .msg.endsWith(QStringLiteral(" Não encontra-se disponível para arquivamento.  "
                                         "\nPor favor, Verifique últimas remessa e recebimento.")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMovimento")), movimentos);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoStatusHistorico")), status);

    // A definitive code with a provisional movement, or a user id not the
    // connected one's, is refused as well.
    Query q(*escrivao, QStringLiteral("select interro from SP_ArquivarProcesso(304, 2101, 8, 1, "
                                      "245, 'x', 'N', 10, :u, 'S', 'S', 'S')"));
    q.ParamByName("u") = UsuarioDe(*escrivao);
    q.Open();
    EXPECT_EQ(q.FieldByName("interro").AsInteger(), 1);
    Query outro(*escrivao, QStringLiteral("select interro from SP_ArquivarProcesso(304, 2101, 8, "
                                          "1, 246, 'x', 'N', 10, 4, 'S', 'S', 'S')"));
    outro.Open();
    EXPECT_EQ(outro.FieldByName("interro").AsInteger(), 3);
}

// The open slip: refused without 'S'; with it, archived and marked. A case
// the judge has returned but the secretariat has not received back is not
// concluso here. Provisional: 6, 245, 'N', the phase kept; unarchiving
// brings back the status held before, with 893, and only from 6.
TEST_F(ConclusosArquivamentoBanco, ArquivarEDesarquivar) {
    auto escrivao = Escrivao();
    EXPECT_EQ(Arquivar(*escrivao, 304, false).interro, 10);
    EXPECT_EQ(
        Arquivar(*escrivao, 304, false).msg,
        QStringLiteral(
            "As custas judiciais devem ser pagas ou canceladas antes do processo ser arquivado"));
    const Resposta r = Arquivar(*escrivao, 304, false, QStringLiteral("S"));
    EXPECT_EQ(r.interro, 0) << r.msg.toStdString();
    EXPECT_EQ(r.msg, QStringLiteral("Operação feita com sucesso"));
    EXPECT_EQ(Status(304), QStringLiteral("6/10/N"));
    EXPECT_EQ(Movimentos(304, 245), 1);
    EXPECT_EQ(Texto(QStringLiteral("select bolBaixadoComCustasPendente from tblProcesso where "
                                   "intProcessoId = 304")),
              QStringLiteral("S"));
    EXPECT_EQ(Texto(QStringLiteral("select strMovimento || '/' || intJuizId from tblMovimento "
                                   "where intProcessoId = 304 and intTipoMovimentoCNJId = 245")),
              QStringLiteral("Arquivamento de teste\r\n\r\n   Resp: escrivao/1"));

    const Resposta d = Desarquivar(*escrivao, 304);
    EXPECT_EQ(d.interro, 0) << d.msg.toStdString();
    EXPECT_EQ(Status(304), QStringLiteral("1/-/-"));
    EXPECT_EQ(Movimentos(304, 893), 1);
    EXPECT_EQ(Desarquivar(*escrivao, 304).msg,
              QStringLiteral("Este processo não se encontra arquivado provisoriamente"));

    // Statuses 2, 3 and 5 are archived too and come back as they were; the
    // definitive archive sets 8 with 'S', ends the appending links, and
    // cannot be unarchived here.
    for (int status : {2, 3, 5}) {
        MudarStatus(128, status);
        ASSERT_EQ(Arquivar(*escrivao, 128, false).interro, 0) << status;
        ASSERT_EQ(Desarquivar(*escrivao, 128).interro, 0) << status;
        EXPECT_EQ(Status(128).section('/', 0, 0), QString::number(status));
    }
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoApenso where "
                                    "intProcessoPrincipalId = 123")),
              1);
    const Resposta def = Arquivar(*escrivao, 123, true);
    EXPECT_EQ(def.interro, 0) << def.msg.toStdString();
    EXPECT_EQ(Status(123), QStringLiteral("8/10/S"));
    EXPECT_EQ(Movimentos(123, 246), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoApenso where "
                                    "intProcessoPrincipalId = 123")),
              0);
    EXPECT_EQ(Texto(QStringLiteral("select bolBaixadoComCustasPendente from tblProcesso where "
                                   "intProcessoId = 123")),
              QStringLiteral("N"));
    EXPECT_EQ(Desarquivar(*escrivao, 123).interro, 5);
}

// The two receptions: only rows waiting for the step are stamped, each
// losing its "(pendente)" at that step; a case still with the judge is not
// received back; the judge's office step is the magistrate's only.
TEST_F(ConclusosArquivamentoBanco, ReceberConclusos) {
    auto escrivao = Escrivao();
    auto juiz = Juiz();
    const int c2303 = Conclusao(2303), c313 = Conclusao(313), c304 = Conclusao(304);

    EXPECT_THROW(Receber(*escrivao, {c2303}, 1), std::exception);
    EXPECT_EQ(Receber(*juiz, {c2303, c313, 999999}, 1), QStringLiteral("313:N,2303:S"));
    EXPECT_EQ(Texto(QStringLiteral("select m.strTipoMovimento || '/' || (c.dtaConclusoRecebimento "
                                   "is not null) from tblProtocoloProcessoConcluso c join "
                                   "tblMovimento m on m.intMovimentoId = c.intConclusoMovimentoId "
                                   "where c.intProtocoloProcessoConclusoId = %1")
                        .arg(c2303)),
              QStringLiteral("Conclusos/true"));
    EXPECT_EQ(Receber(*juiz, {c2303}, 1), QStringLiteral("2303:N"));  // once only

    EXPECT_EQ(Receber(*escrivao, {c304, c313, c2303}, 4), QStringLiteral("304:S,313:N,2303:N"));
    EXPECT_EQ(Texto(QStringLiteral("select c.bolFinalizado || '/' || m.strTipoMovimento || '/' "
                                   "|| (c.dtaMagistradoRecebimento is not null) from "
                                   "tblProtocoloProcessoConcluso c join tblMovimento m on "
                                   "m.intMovimentoId = c.intMagistradoMovimentoId "
                                   "where c.intProtocoloProcessoConclusoId = %1")
                        .arg(c304)),
              QStringLiteral("S/Despacho de Mero Expediente/true"));
    EXPECT_EQ(Texto(QStringLiteral("select bolFinalizado || '/' || (dtaMagistradoRecebimento is "
                                   "null) from tblProtocoloProcessoConcluso where "
                                   "intProtocoloProcessoConclusoId = %1")
                        .arg(c313)),
              QStringLiteral("N/true"));
}

// Two workstations: one holds the case inside its transaction while the
// other waits for it; what the second does is decided after the first
// committed.
TEST_F(ConclusosArquivamentoBanco, DuasEstacoes) {
    // The first workstation does its part inside a transaction it holds
    // open; the second must wait for it, and goes on once it committed.
    const auto emSegundoPlano = [this](Conexao& primeira, Conexao& segunda,
                                       const std::function<void()>& naSegunda,
                                       const std::function<void()>& naPrimeira) {
        primeira.Executar(QStringLiteral("begin"));
        naPrimeira();
        EXPECT_TRUE(SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(segunda),
            [&] { primeira.Executar(QStringLiteral("commit")); }, naSegunda));
    };

    // The same conclusions received at once are stamped once.
    {
        auto a = Juiz();
        auto b = Juiz();
        const int c = Conclusao(2303);
        QString ra, rb;
        emSegundoPlano(
            *a, *b, [&] { rb = Receber(*b, {c}, 1); }, [&] { ra = Receber(*a, {c}, 1); });
        EXPECT_EQ(ra, QStringLiteral("2303:S"));
        EXPECT_EQ(rb, QStringLiteral("2303:N"));
    }
    // Two archiving one case: one status entry, one movement.
    {
        auto a = Escrivao();
        auto b = Escrivao();
        const int status =
            Contar(QStringLiteral("select count(*) from tblProcessoStatusHistorico where "
                                  "intProcessoId = 128"));
        Resposta ra, rb;
        emSegundoPlano(
            *a, *b, [&] { rb = Arquivar(*b, 128, true); }, [&] { ra = Arquivar(*a, 128, true); });
        EXPECT_EQ(ra.interro, 0) << ra.msg.toStdString();
        EXPECT_EQ(rb.msg, QStringLiteral("O processo já se encontra Arquivado Definitivamente"));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoStatusHistorico where "
                                        "intProcessoId = 128")),
                  status + 1);
        EXPECT_EQ(Movimentos(128, 246), 1);
    }
    // Archiving a case being sent: the send first leaves it in transit and
    // the archive is refused; the archive first and the send is refused.
    for (bool enviaPrimeiro : {true, false}) {
        const int processo = enviaPrimeiro ? 124 : 127;
        auto a = Escrivao();
        auto b = Escrivao();
        const int usuario = UsuarioDe(*a);
        const auto enviar = [&](Conexao& c) {
            Query q(c,
                    QStringLiteral(
                        "select erro from sp_MovimentarProcesso_Lote(:lista, 2101, 123, 'Remessa', "
                        "'N', '', -1, '', -1, null, -1, 4, -1, -1, '', null, -1, null, '', -1, "
                        "-1, 'N', -1, 'N', '', '', 'N', -1, -1, '', null, null, null, :u, 'S')"));
            q.ParamByName("lista") = QString::number(processo);
            q.ParamByName("u") = usuario;
            q.Open();
            return q.FieldByName("erro").AsInteger();
        };
        int envio = -1;
        Resposta arquivo;
        if (enviaPrimeiro)
            emSegundoPlano(
                *a, *b, [&] { arquivo = Arquivar(*b, processo, false); },
                [&] { envio = enviar(*a); });
        else
            emSegundoPlano(
                *a, *b, [&] { envio = enviar(*b); },
                [&] { arquivo = Arquivar(*a, processo, false); });
        EXPECT_EQ(envio == 0, enviaPrimeiro) << processo;
        EXPECT_EQ(arquivo.interro == 0, !enviaPrimeiro) << arquivo.msg.toStdString();
        EXPECT_EQ(Movimentos(processo, 245) + Movimentos(processo, 123), 1) << processo;
    }
}

}  // namespace
