// Taking in a writ of a bailiff's return bundle with its outcome, in the
// database, as the central's clerk: what it writes (the served flags, the
// returned-writ movement and the step that carries it, the justification,
// the warrant, the receipt, the bundle received with its last writ), every
// refusal leaving nothing, and two workstations on one bundle.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/AmbienteSessao.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"
#include "writs/MandadoDeTeste.h"

namespace {

// Drives sp_ReceberResultadoMandado against a real database and compares the rows it leaves with
// expected text. The fixture opens one session for the clerk who issues writs and one for the
// central that takes them in; Devolvido builds a returned writ alone in its bundle, Receber calls
// the function, and Estado condenses the affected tables into one string. The tests go from
// accepted outcomes, through refusals compared with a snapshot, to two sessions competing for the
// demonstration bundle. In that last test the second half relies on the writ committed in the
// first.
struct Resposta {
    // Starts at -1 so that an answer never filled in cannot pass for success, which is 0.
    int erro = -1;
    QString msg;
    int movimento = 0;
    QString loteRecebido;
};

// Calls the function through a select on the given connection and reads its single answer row.
// Refusals come back as an error number and a message in that row, not as an exception. The
// parties travel as a PostgreSQL array literal, "{}" for none, and a null justificativa means no
// justification. Locks taken by the call last until the transaction ends, so a caller that wants
// to hold them must open a Transacao first.
Resposta Receber(Conexao& c, int lote, int mandado, int situacao, const QVariant& justificativa,
                 const QString& obs, const QString& partes) {
    // The casts give the null justification and the textual array the types the function's
    // parameters need.
    Query q(c, QStringLiteral(
                   "select * from sp_ReceberResultadoMandado(2101, :lote, :mandado, :situacao,"
                   " :justificativa::integer, :obs, :partes::integer[], :usuario)"));
    q.ParamByName("lote") = lote;
    q.ParamByName("mandado") = mandado;
    q.ParamByName("situacao") = situacao;
    q.ParamByName("justificativa") = justificativa;
    q.ParamByName("obs") = obs;
    q.ParamByName("partes") = partes;
    q.ParamByName("usuario") = UsuarioDaConexao(c);
    q.Open();
    return {q.FieldByName("interro").AsInteger(), q.FieldByName("MSG").AsString(),
            q.FieldByName("intMovimentoId").AsInteger(),
            q.FieldByName("bolLoteRecebido").AsString()};
}

// The demonstration's return bundle and its three writs.
constexpr int kLote = 9212;
// A writ of kLote with three recipients; the bundle's other two writs are 9142 and 9143, used as
// plain numbers in the last test.
constexpr int kTresPartes = 9141;

// Tests act through the two role sessions, while ExecutarAdmin arranges rows that those roles
// would normally reach through other screens.
class ReceberResultadoMandadoBanco : public AmbienteSessao {
  protected:
    void SetUp() override {
        AmbienteSessao::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the sessions would be opened on an environment that failed to start. GoogleTest
        // then skips the test body, which dereferences both pointers unchecked.
        if (HasFatalFailure()) return;
        escrivao = Estacao(Banco(), kEscrivao);
        central = Estacao(Banco(), kCentral);
    }

    QString Texto(const QString& sql) { return Valor(sql).toString(); }

    // The pair of keys that Receber needs to find the writ inside its bundle.
    struct Devolucao {
        int lote;
        int mandado;
    };
    // A writ of case 123 with the recipients ANA, BRUNO and CARLOS, carried
    // by bailiff 1 to 106 and sent back alone in a return bundle, with the
    // warrant state `envio` (none when empty). The road's steps belong to
    // other screens: the test writes what they leave.
    Devolucao Devolvido(const QString& envio) {
        const int mandado = ExpedirMandadoDeTeste(*escrivao, kEscrivao.usuarioId);
        // arg replaces each occurrence of the lowest marker, so the first call fills every %1 with
        // the writ and the second every %2 with the state. An empty envio marks the writ 'N' and
        // inserts no warrant row; "E" marks it 'S' and inserts a warrant that Estado would show as
        // E1. The document row finds its bundle by the highest id, so it must follow the bundle's
        // insert directly.
        ExecutarAdmin(
            QStringLiteral(
                "insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId,"
                " intOficialJusticaId) values (%1, 2101, 1);"
                " insert into tblMandadoParte (intMandadoId, intMunicipioComarcaId, strOutraParte,"
                " intTipoOutraParteId) values (%1, 2101, 'ANA', 5), (%1, 2101, 'BRUNO', 5),"
                " (%1, 2101, 'CARLOS', 5);"
                " insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId,"
                " intMandadoHistoricoSituacaoId) select %1, 2101, s from unnest(array[101, 102, 103,"
                " 104, 105, 106]) s;"
                " update tblMandado set dtaCumprimento = '2025-07-08 16:00',"
                " bolMandadoPrisao = case when '%2' = '' then 'N' else 'S' end"
                " where intMandadoId = %1;"
                " insert into tblMandadoPrisao (intMandadoId, intMunicipioComarcaId,"
                " intTipoSituacaoMandadoPrisaoId, chrEnvio) select %1, 2101, 1, '%2' where '%2' <> '';"
                " insert into tblTransferenciaLote (intMunicipioComarcaId, intTipoLote,"
                " intTipoEnvioMandadoId, intSetorDestinoId, intOficialJusticaId, dtaEnvio,"
                " intUsuarioOrigemId) values (2101, 3, 3, 206, 1, '2025-07-08 16:00', 0);"
                " insert into tblTransferenciaDocumento (intTransferenciaLoteId, intTipoLote,"
                " intNumeroDocumentoId, intMunicipioComarcaId) select max(intTransferenciaLoteId),"
                " 3, %1, 2101 from tblTransferenciaLote")
                .arg(mandado)
                .arg(envio));
        // The bundle inserted just above has the highest id, and nothing else adds one before this
        // query.
        return {
            Contar(QStringLiteral("select max(intTransferenciaLoteId) from tblTransferenciaLote")),
            mandado};
    }
    // The ids of the writ's first `quantas` recipients by name, as an array.
    QString Partes(int mandado, int quantas) {
        // The limit applies to the names in order before the ids are joined, so two recipients of
        // a Devolvido writ means ANA and BRUNO, which is why the expected flags read SSN. With
        // zero the aggregate is null and the coalesce turns it into "{}", a valid empty array.
        return Texto(
            QStringLiteral("select '{' || coalesce(string_agg(intMandadoParteId::text, ','),"
                           " '') || '}' from (select intMandadoParteId from tblMandadoParte"
                           " where intMandadoId = %1 order by coalesce(strOutraParte, '')"
                           " limit %2) p")
                .arg(mandado)
                .arg(quantas));
    }
    // Every row a receipt may write.
    QString Estado() {
        // Meant for comparison before and after, not against a fixed text. The aggregates are
        // ordered because PostgreSQL promises no row order, and an unchanged table must give the
        // same string. An unset served flag is written as '-', since string_agg skips nulls and
        // the flag would otherwise vanish from the text. History and movements are only counted,
        // as a receipt adds rows to them.
        return Texto(QStringLiteral(
            "select (select count(*) from tblMandadoHistorico) || '/' || (select count(*) from tblMovimento)"
            " || '/' || (select coalesce(string_agg(coalesce(bolIntimado, '-'), '' order by intMandadoParteId),"
            "     '') from tblMandadoParte)"
            " || '/' || (select string_agg(intMandadoHistoricoSituacaoId || ':'"
            "     || coalesce(intTipoJustificativaMandadoId, 0) || ':' || coalesce(dtaCumprimento::text, ''),"
            "     ',' order by intMandadoId) from tblMandado)"
            " || '/' || (select string_agg(chrEnvio || intTipoSituacaoMandadoPrisaoId, ','"
            "     order by intMandadoId) from tblMandadoPrisao)"
            " || '/' || (select string_agg(bolRecebido, '' order by intTransferenciaDocumentoId)"
            "     from tblTransferenciaDocumento)"
            " || '/' || (select count(*) from tblTransferenciaLote where dtaRecebimento is not null)"));
    }

    std::unique_ptr<Conexao> escrivao;
    std::unique_ptr<Conexao> central;
};

// Each outcome of a writ sent back alone: the served flags it sets, its step
// at the end of the writ's road carrying the movement, the movement's text
// (the observation only when there is one), the
// justification, the warrant, the fulfilment date the return gave, the
// receipt and the bundle received with it.
TEST_F(ReceberResultadoMandadoBanco, ResultadoDoMandado) {
    // selecionadas is how many recipients are passed in; intimados is the flags expected in name
    // order, and prisao the warrant's sending letter with its situation number. 114 serves just
    // the selected ones, 109 serves all three with none selected, and 110 serves none. The warrant
    // starts at situation 1, so E1 becomes R3 on fulfilment and N1 becomes N2 otherwise.
    const struct {
        const char* nome;
        int situacao;
        int selecionadas;
        int justificativa;
        const char* obs;
        const char* envio;
        const char* intimados;
        const char* prisao;
    } casos[] = {
        {"parcial com duas das três partes", 114, 2, 0, "visto", "", "SSN", ""},
        {"cumprido: todas, mandado de prisão já enviado", 109, 0, 0, "", "E", "SSS", "R3"},
        {"não cumprido justificado, observação em branco", 110, 0, 2, "  \n ", "N", "NNN", "N2"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new writ and bundle for each case, so no outcome depends on the one before.
        const Devolucao d = Devolvido(QString::fromLatin1(caso.envio));
        // A zero justification in the table is sent as a null, not as the number 0.
        const Resposta r =
            Receber(*central, d.lote, d.mandado, caso.situacao,
                    caso.justificativa ? QVariant(caso.justificativa) : QVariant(),
                    QString::fromUtf8(caso.obs), Partes(d.mandado, caso.selecionadas));
        // Fatal because the checks below look rows up by the movement id, which means something
        // only after success.
        ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
        // The writ is alone in its bundle, so taking it in completes the bundle at once.
        EXPECT_EQ(r.loteRecebido, QStringLiteral("S"));
        EXPECT_EQ(Texto(QStringLiteral("select string_agg(bolIntimado, '' order by strOutraParte)"
                                       " from tblMandadoParte where intMandadoId = %1")
                            .arg(d.mandado)),
                  QString::fromLatin1(caso.intimados));
        // Steps above 105 leave the 106 that Devolvido wrote, which has no movement and reads
        // 106:0, and what the receipt added. For the first case the text is "106:0,114:" followed
        // by the movement id, so a second added step or a wrong order would fail.
        EXPECT_EQ(Texto(QStringLiteral(
                            "select string_agg(h.intMandadoHistoricoSituacaoId || ':'"
                            " || coalesce(h.intMovimentoId, 0), ',' order by"
                            " h.intMandadoHistoricoId) from tblMandadoHistorico h"
                            " where h.intMandadoId = %1 and h.intMandadoHistoricoSituacaoId > 105")
                            .arg(d.mandado)),
                  QStringLiteral("106:0,%1:%2").arg(caso.situacao).arg(r.movimento));
        // Trimming only decides whether the observation appears; the text expected in the movement
        // is the untrimmed one. "  \n " therefore yields no observation block, while "visto"
        // yields one between the heading and the Resp line.
        const QString obs = QString::fromUtf8(caso.obs);
        // The arg call binds to the last literal alone, so a percent sign in the observation would
        // not be taken for a marker.
        EXPECT_EQ(
            Texto(QStringLiteral("select m.intTipoMovimentoCNJId || '|' || m.strMovimento from"
                                 " tblMovimento m where m.intMovimentoId = %1")
                      .arg(r.movimento)),
            QStringLiteral(
                "106|Mandado devolvido devolvido por Rogério Pimentel Vasconcelos\r\n\r\n") +
                (obs.trimmed().isEmpty()
                     ? QString()
                     : QStringLiteral("Observação: \r\n") + obs + QStringLiteral("\r\n\r\n")) +
                QStringLiteral("Resp: %1").arg(kCentral.usuarioId));
        // The first case gives "114|0|08/07/2025 16:00|" and the second "109|0|08/07/2025
        // 16:00|R3". The date is the one Devolvido stored, so the receipt must not replace it with
        // its own time.
        EXPECT_EQ(
            Texto(QStringLiteral("select m.intMandadoHistoricoSituacaoId || '|'"
                                 " || coalesce(m.intTipoJustificativaMandadoId, 0) || '|'"
                                 " || to_char(m.dtaCumprimento, 'DD/MM/YYYY HH24:MI') || '|'"
                                 " || coalesce((select string_agg(chrEnvio ||"
                                 " intTipoSituacaoMandadoPrisaoId, ',') from tblMandadoPrisao p"
                                 " where p.intMandadoId = m.intMandadoId), '')"
                                 " from tblMandado m where m.intMandadoId = %1")
                      .arg(d.mandado)),
            QStringLiteral("%1|%2|08/07/2025 16:00|%3")
                .arg(caso.situacao)
                .arg(caso.justificativa)
                .arg(QString::fromLatin1(caso.prisao)));
        // Devolvido leaves the destination user and the receipt date unset, so both values here
        // come from the receipt. A boolean joined to text reads "true" in PostgreSQL.
        EXPECT_EQ(Texto(QStringLiteral(
                            "select d.bolRecebido || '|' || l.intUsuarioDestinoId || '|'"
                            " || (l.dtaRecebimento is not null) from tblTransferenciaDocumento d"
                            " join tblTransferenciaLote l using (intTransferenciaLoteId)"
                            " where d.intTransferenciaLoteId = %1")
                            .arg(d.lote)),
                  QStringLiteral("S|%1|true").arg(kCentral.usuarioId));
    }
}

// What a receipt refuses, each leaving every row as it was; a movement that
// cannot be recorded undoes the whole receipt, the served flags too.
TEST_F(ReceberResultadoMandadoBanco, RecusasNaoGravamNada) {
    // A second bundle whose writ is flagged as received directly in the table. It serves three
    // cases: a writ from another bundle, a writ already taken in, and a recipient that belongs to
    // another writ.
    const Devolucao recebido = Devolvido({});
    ExecutarAdmin(QStringLiteral("update tblTransferenciaDocumento set bolRecebido = 'S'"
                                 " where intTransferenciaLoteId = %1")
                      .arg(recebido.lote));
    const QString n = QString::number(kTresPartes);
    // The error number groups the refusals: 2 for a bundle that is gone, 8 for a writ not in the
    // bundle or already received, 3 for an outcome that is incomplete or not allowed. In the last
    // case the array is not empty, but its id belongs to another writ, so it counts as no
    // selection and gets the same message as "{}".
    const struct {
        const char* nome;
        int lote;
        int mandado;
        int situacao;
        QVariant justificativa;
        QString partes;
        int erro;
        QString mensagem;
    } casos[] = {
        {"lote que não existe mais",
         999999,
         kTresPartes,
         109,
         {},
         QStringLiteral("{}"),
         2,
         QStringLiteral("O lote nº 999999 não existe mais. Tente novamente.")},
        {"mandado de outro lote",
         kLote,
         recebido.mandado,
         109,
         {},
         QStringLiteral("{}"),
         8,
         QStringLiteral("O mandado nº %1 não está no lote nº %2.")
             .arg(recebido.mandado)
             .arg(kLote)},
        {"mandado já recebido",
         recebido.lote,
         recebido.mandado,
         109,
         {},
         QStringLiteral("{}"),
         8,
         QStringLiteral("O mandado nº %1 já foi recebido por outro usuário").arg(recebido.mandado)},
        {"situação que não é da central",
         kLote,
         kTresPartes,
         18,
         {},
         QStringLiteral("{}"),
         3,
         QStringLiteral("Selecione a situação!")},
        {"situação sem justificativa",
         kLote,
         kTresPartes,
         110,
         {},
         QStringLiteral("{}"),
         3,
         QStringLiteral("Selecione a justificativa!")},
        {"parcial sem parte selecionada",
         kLote,
         kTresPartes,
         114,
         {},
         QStringLiteral("{}"),
         3,
         QStringLiteral("Você deve selecionar pelo menos uma parte intimada \rpara devolver com a "
                        "situação Cumprido Parcialmente (Central).")},
        {"parte de outro mandado",
         kLote,
         kTresPartes,
         114,
         {},
         Partes(recebido.mandado, 1),
         3,
         QStringLiteral("Você deve selecionar pelo menos uma parte intimada \rpara devolver com a "
                        "situação Cumprido Parcialmente (Central).")},
    };
    // Taken after the arrangement above, so the prepared rows are part of the reference. One
    // snapshot serves the whole loop because no case may change it.
    const QString antes = Estado();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Resposta r = Receber(*central, caso.lote, caso.mandado, caso.situacao,
                                   caso.justificativa, QStringLiteral("obs"), caso.partes);
        EXPECT_EQ(r.erro, caso.erro);
        EXPECT_EQ(r.msg, caso.mensagem);
        // Compared inside the loop, so the trace names the first case that left something behind.
        EXPECT_EQ(Estado(), antes);
    }

    // Created after the loop, so the earlier cases meet the function without it. The trigger makes
    // the movement's insert fail in the middle of a receipt.
    ExecutarAdmin(QStringLiteral(
        "create function fnRecusaMovimentoTeste() returns trigger language plpgsql as"
        " $$ begin raise exception 'movimento recusado'; end $$;"
        " create trigger trgRecusaMovimentoTeste before insert on tblMovimento"
        " for each row execute function fnRecusaMovimentoTeste()"));
    // These arguments would be accepted without the trigger: the writ is still open and two of its
    // own recipients are selected.
    const Resposta r = Receber(*central, kLote, kTresPartes, 114, {}, QStringLiteral("obs"),
                               Partes(kTresPartes, 2));
    // The function turns the database exception into an answer with error 9. The message is
    // searched, not compared whole, because only the trigger's own words are fixed here.
    EXPECT_EQ(r.erro, 9);
    EXPECT_TRUE(r.msg.contains(QStringLiteral("movimento recusado"))) << r.msg.toStdString();
    EXPECT_EQ(Estado(), antes);
}

// Two workstations of the central on the demonstration's return bundle.
// One writ taken in twice: the second waits for the first's locks and is
// told it was taken in; one movement stands. Then the bundle's last two
// writs at once: the second waits for the bundle and, finding nothing left,
// receives the bundle; the first, who still saw the other writ, did not.
TEST_F(ReceberResultadoMandadoBanco, DuasEstacoesNoMesmoLote) {
    // A connection of its own for the same user, since a session never waits for locks it holds
    // itself.
    auto outraEstacao = Estacao(Banco(), kCentral);
    const int movimentosAntes = Contar(QStringLiteral("select count(*) from tblMovimento"));
    // Shared by both halves; the callbacks write segunda through a reference capture.
    Resposta primeira, segunda;
    {
        // Keeps the first receipt's locks after Receber returns; outside a transaction they would
        // be released when the statement ended, and the second station would have nothing to wait
        // for.
        auto transacao = std::make_unique<Transacao>(*central);
        primeira = Receber(*central, kLote, kTresPartes, 109, {}, QStringLiteral("a"),
                           QStringLiteral("{}"));
        ASSERT_EQ(primeira.erro, 0) << primeira.msg.toStdString();
        // The helper gets the second session's server process id, the commit that releases the
        // first, and the second receipt as callbacks. The commit is left to the helper because the
        // wait can only be seen while the first transaction is still open.
        EXPECT_TRUE(SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(*outraEstacao), [&] { transacao->Confirmar(); },
            [&] {
                // Asks for a different outcome with one recipient, so any trace of this call would
                // show in the flags checked below.
                segunda = Receber(*outraEstacao, kLote, kTresPartes, 114, {}, QStringLiteral("b"),
                                  Partes(kTresPartes, 1));
            }));
    }
    // Two of the bundle's three writs are still out at this point.
    EXPECT_EQ(primeira.loteRecebido, QStringLiteral("N"));
    EXPECT_EQ(segunda.erro, 8);
    EXPECT_EQ(segunda.msg,
              QStringLiteral("O mandado nº %1 já foi recebido por outro usuário").arg(kTresPartes));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMovimento")), movimentosAntes + 1);
    // 109 served the three recipients and the refused 114 changed none of them. The aggregate
    // needs no order because the letters expected are equal.
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(bolIntimado, '') from tblMandadoParte"
                                   " where intMandadoId = %1")
                        .arg(kTresPartes)),
              QStringLiteral("SSS"));

    {
        // Needs the first half committed: with 9141 received, 9142 and 9143 are the last two writs
        // of the bundle.
        auto transacao = std::make_unique<Transacao>(*central);
        primeira =
            Receber(*central, kLote, 9142, 109, {}, QStringLiteral("a"), QStringLiteral("{}"));
        ASSERT_EQ(primeira.erro, 0) << primeira.msg.toStdString();
        EXPECT_TRUE(SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(*outraEstacao), [&] { transacao->Confirmar(); },
            [&] {
                // Another writ than the first station's, so the contention is over the bundle, not
                // over the writ.
                segunda = Receber(*outraEstacao, kLote, 9143, 110, 1, QStringLiteral("b"),
                                  QStringLiteral("{}"));
            }));
    }
    // segunda still held error 8 from the first half, so a 0 shows that this call ran and
    // succeeded.
    ASSERT_EQ(segunda.erro, 0) << segunda.msg.toStdString();
    EXPECT_EQ(primeira.loteRecebido, QStringLiteral("N"));
    EXPECT_EQ(segunda.loteRecebido, QStringLiteral("S"));
    // The three letters are the bundle's three writs, 9141 from the first half and the two taken
    // in here, and the bundle must show them received together with its own user, situation and
    // date.
    EXPECT_EQ(Texto(QStringLiteral("select intUsuarioDestinoId || '|' || strSituacao || '|'"
                                   " || (dtaRecebimento is not null) || '|' || (select"
                                   " string_agg(bolRecebido, '') from tblTransferenciaDocumento d"
                                   " where d.intTransferenciaLoteId = l.intTransferenciaLoteId)"
                                   " from tblTransferenciaLote l where intTransferenciaLoteId = %1")
                        .arg(kLote)),
              QStringLiteral("%1|Recebido|true|SSS").arg(kCentral.usuarioId));
}

}  // namespace
