/*
 * Builds and previews a landscape list of cases sent from one sector to another, fed by either of
 * two statements that return the same column names. One reads the cases just sent from their last
 * movement; the other rebuilds an earlier send from its protocol rows. The constructor lays out
 * the bands, then a Preparar method swaps, binds and opens the main statement. During generation
 * the sub-detail's start handler calls LerPartes, which reads the parties once per main result,
 * and then narrows them to the case being printed.
 */
#include "movements/FormRelatorioProtocoloEnviarReceber.h"

#include "framework/Sessao.h"
#include "framework/Vocabulario.h"
#include "movements/ProtocoloEnvioReceber.h"

namespace {

// The cases just sent, with their last movement (the dispatch just
// recorded), then their active appended cases; each principal is followed by
// its appended cases.
const QString kSqlEnviados = QStringLiteral(
    "select x.intprocessoid, x.strNumeroUnico, x.strClasseCNJ, x.dtaDistribuicao,"
    "       x.IntSetorOrigemId, x.StrSetorOrigem, x.IntSetorDestinoId, x.StrSetorDestino,"
    "       x.dtaUltimoMovimento"
    "  from ("
    " select p.intprocessoid, lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,"
    "        c.strClasseCNJ, d.dtaDistribuicao, m.intSetorOrigemId as IntSetorOrigemId,"
    "        so.strSetor as StrSetorOrigem, m.intSetorDestinoId as IntSetorDestinoId,"
    "        sd.strSetor as StrSetorDestino, m.dtaMovimento as dtaUltimoMovimento,"
    "        p.intProcessoId as intOrdem, 0 as intApenso"
    "   from tblProcesso p"
    "   join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId"
    "    and r.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "   join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId"
    "    and d.intMunicipioComarcaId = r.intMunicipioComarcaId"
    "   join tblMovimento m on m.intMovimentoId = r.intMovimentoId"
    "    and m.intMunicipioComarcaId = r.intMunicipioComarcaId"
    "   left join tblSetor so on so.intSetorId = m.intSetorOrigemId"
    "   left join tblSetor sd on sd.intSetorId = m.intSetorDestinoId"
    "   left join tblClasseCNJ c on c.intClasseCNJId = p.intClasseCNJId"
    "  where p.intProcessoId = any (:processosEnviados::integer[])"
    "    and p.intMunicipioComarcaId = :intMunicipioComarcaId"
    " UNION ALL"
    " select p.intprocessoid, lpad(coalesce(p.strNumeroUnico, ''), 25, '0'),"
    "        c.strClasseCNJ, d.dtaDistribuicao, m.intSetorOrigemId, so.strSetor,"
    "        m.intSetorDestinoId, sd.strSetor, m.dtaMovimento, a.intProcessoPrincipalId, 1"
    "   from tblprocessoapenso a"
    "   join tblProcesso p on p.intProcessoId = a.intProcessoApensadoId"
    "    and p.intMunicipioComarcaId = a.intMunicipioComarcaId"
    "   join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId"
    "    and r.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "   join tblProcessoStatusHistorico h on h.intProcessoStatusHistoricoId = "
    "r.intProcessoStatusHistoricoId"
    "    and h.intMunicipioComarcaId = r.intMunicipioComarcaId and h.intProcessoStatusId in (1, 2)"
    "   join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId"
    "    and d.intMunicipioComarcaId = r.intMunicipioComarcaId"
    "   join tblMovimento m on m.intMovimentoId = r.intMovimentoId"
    "    and m.intMunicipioComarcaId = r.intMunicipioComarcaId"
    "   left join tblSetor so on so.intSetorId = m.intSetorOrigemId"
    "   left join tblSetor sd on sd.intSetorId = m.intSetorDestinoId"
    "   left join tblClasseCNJ c on c.intClasseCNJId = p.intClasseCNJId"
    "  where a.intprocessoprincipalid = any (:processosEnviados::integer[])"
    "    and a.intMunicipioComarcaId = :intMunicipioComarcaId"
    " ) x order by x.intOrdem, x.intApenso, x.intprocessoid");

// A protocol sent earlier: its cases with the distribution current when it
// was sent, then their appended cases still active.
const QString kSqlProtocolo = QStringLiteral(
    "select x.intprocessoid, x.strNumeroUnico, x.strClasseCNJ, x.dtaDistribuicao,"
    "       x.IntSetorOrigemId, x.StrSetorOrigem, x.IntSetorDestinoId, x.StrSetorDestino,"
    "       x.dtaUltimoMovimento"
    "  from ("
    " select p.intprocessoid, lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,"
    "        c.strClasseCNJ, d.dtaDistribuicao, pp.intSetorOrigemId as IntSetorOrigemId,"
    "        so.strSetor as StrSetorOrigem, pp.intSetorDestinoId as IntSetorDestinoId,"
    "        sd.strSetor as StrSetorDestino, pp.dtaenvio as dtaUltimoMovimento,"
    "        p.intProcessoId as intOrdem, 0 as intApenso"
    "   from tblProtocoloProcesso pp"
    "   join tblprocesso p on p.intProcessoId = pp.intProcessoId"
    "    and p.intMunicipioComarcaId = pp.intMunicipioComarcaId"
    "   left join tblclassecnj c on c.intClasseCNJId = p.intClasseCNJId"
    "   join tblsetor so on so.intSetorId = pp.intSetorOrigemId"
    "   join tblsetor sd on sd.intSetorId = pp.intSetorDestinoId"
    "   join lateral (select dd.dtaDistribuicao from tbldistribuicao dd"
    "                  where dd.intProcessoId = p.intProcessoId"
    "                    and dd.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "                    and dd.dtaDistribuicao <= pp.dtaEnvio"
    "                  order by dd.dtaDistribuicao desc, dd.intDistribuicaoId desc limit 1) d on true"
    "  where pp.intMunicipioComarcaId = :intMunicipioComarcaId"
    "    and pp.intSetorOrigemId = :intSetorOrigemId and pp.intSetorDestinoId = :intSetorDestinoId"
    "    and pp.intUsuarioId = :intUsuarioId and pp.dtaEnvio = :dtaEnvio::timestamp"
    " UNION ALL"
    " select p.intprocessoid, lpad(coalesce(p.strNumeroUnico, ''), 25, '0'), c.strClasseCNJ,"
    "        d.dtaDistribuicao, pp.intSetorOrigemId, so.strSetor, pp.intSetorDestinoId,"
    "        sd.strSetor, pp.dtaenvio, pp.intProcessoId, 1"
    "   from tblProtocoloProcesso pp"
    "   join tblprocessoapenso a on a.intprocessoprincipalid = pp.intProcessoId"
    "    and a.intMunicipioComarcaId = pp.intMunicipioComarcaId"
    "   join tblprocesso p on p.intProcessoId = a.intProcessoApensadoId"
    "    and p.intMunicipioComarcaId = a.intMunicipioComarcaId"
    "   join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId"
    "    and r.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "   join tblProcessoStatusHistorico h on h.intProcessoStatusHistoricoId = "
    "r.intProcessoStatusHistoricoId"
    "    and h.intMunicipioComarcaId = r.intMunicipioComarcaId and h.intProcessoStatusId in (1, 2)"
    "   left join tblclassecnj c on c.intClasseCNJId = p.intClasseCNJId"
    "   join tblsetor so on so.intSetorId = pp.intSetorOrigemId"
    "   join tblsetor sd on sd.intSetorId = pp.intSetorDestinoId"
    "   join lateral (select dd.dtaDistribuicao from tbldistribuicao dd"
    "                  where dd.intProcessoId = p.intProcessoId"
    "                    and dd.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "                    and dd.dtaDistribuicao <= pp.dtaEnvio"
    "                  order by dd.dtaDistribuicao desc, dd.intDistribuicaoId desc limit 1) d on true"
    "  where pp.intMunicipioComarcaId = :intMunicipioComarcaId"
    "    and pp.intSetorOrigemId = :intSetorOrigemId and pp.intSetorDestinoId = :intSetorDestinoId"
    "    and pp.intUsuarioId = :intUsuarioId and pp.dtaEnvio = :dtaEnvio::timestamp"
    " ) x order by x.intOrdem, x.intApenso, x.intprocessoid");

// The parties still linked to the listed cases, read at once (one query, not
// one per case) and shown under each case.
const QString kSqlParte = QStringLiteral(
    "select tblprocessoparte.*, tblparte.strParte, tblTipoParticipacao.strTipoParticipacao,"
    "       tblTipoParticipacao.bolAtivoPassivo,"
    "       case when tblParte.inttipoparteid = 1 then pf.strMae else pj.strNomeFantasia end"
    "           as MaeFantasia"
    "  from tblprocessoparte"
    "  join tblparte on tblparte.intParteId = tblprocessoparte.intParteId"
    "  join tblTipoParticipacao on tblTipoParticipacao.intTipoParticipacaoId ="
    "       tblprocessoparte.intTipoParticipacaoId"
    "  left join tblpartefisica pf on pf.intParteId = tblparte.intParteId"
    "  left join tblpartejuridica pj on pj.intParteId = tblparte.intParteId"
    " where tblprocessoparte.intProcessoId = any(:Processos::int[])"
    "   and tblprocessoparte.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and tblprocessoparte.bolParteExcluida = 'N'"
    " order by tblprocessoparte.intProcessoId, tblTipoParticipacao.bolAtivoPassivo,"
    "          tblprocessoparte.intProcessoParteId, tblprocessoparte.intParteId");

}  // namespace

// partes_ reads through sqlParte, so sqlParte must be built first. Its earlier declaration in the
// class ensures that, since members are built in declaration order and not in the order written
// here. kSqlParte sorts by intProcessoId, the column partes_ groups by. No main statement is set
// here; a Preparar method supplies it.
TFormRelatorioProtocoloEnviarReceber::TFormRelatorioProtocoloEnviarReceber()
    : sqlParte(Sessao().Conexao, kSqlParte), partes_(sqlParte, QStringLiteral("intProcessoId")) {
    rel.Paisagem();
    Titulo->texto = QStringLiteral("Protocolo - Processos Enviados");
    QRBand1->Altura(30);
    QRBand1->Rotulo(QStringLiteral("Setor Origem:"), 0, 22, 25, 5).Negrito();
    StrSetorOrigem = &QRBand1->Campo(QStringLiteral("StrSetorOrigem"), 26, 22, 110, 5)
                          .Nome(QStringLiteral("StrSetorOrigem"));
    QRBand1->Rotulo(QStringLiteral("Setor Destino:"), 140, 22, 26, 5).Negrito();
    StrSetorDestino = &QRBand1->Campo(QStringLiteral("StrSetorDestino"), 167, 22, 110, 5)
                           .Nome(QStringLiteral("StrSetorDestino"));

    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
    };
    // Both statements supply these names, but dtaUltimoMovimento is the last movement's date for
    // cases just sent and the protocol's dtaEnvio for an earlier send. Each column starts one unit
    // after the previous one ends (0 + 60, then 61), and the last ends at 227 + 45 = 272, the
    // width of the grey strip and of the rule.
    const Coluna colunas[] = {{"Processo", "strNumeroUnico", 0, 60},
                              {"", "intprocessoid", 61, 18},
                              {"Classe CNJ", "strClasseCNJ", 80, 100},
                              {"Data de Envio", "dtaUltimoMovimento", 181, 45},
                              {"Data Distribuição", "dtaDistribuicao", 227, 45}};
    auto& cabecalho = rel.CabecalhoColunas().Altura(6);
    QRBand2->Altura(5);
    QRBand2->Retangulo(0, 0, 272, 5).Preenchimento(QColor(Qt::lightGray));
    for (const Coluna& c : colunas) {
        // intprocessoid has an empty title, so its values print without a heading.
        if (*c.titulo)
            cabecalho.Rotulo(QString::fromUtf8(c.titulo), c.x, 0, c.largura, 5).Negrito();
        QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0.5, c.largura, 4.5)
            .Nome(QString::fromLatin1(c.campo))
            .Tamanho(8);
    }
    cabecalho.Linha(0, 5.5, 272, 5.5);

    auto& partes = rel.Principal().SubDetalhe(partes_);
    // LerPartes comes first because the filter works on the rows it loads. The sector is tested
    // for each row, since in kSqlEnviados a row carries the sectors of its own last movement. The
    // filter takes the row's own id, so an appended case shows its own parties and not those of
    // its principal.
    partes.AoIniciar([this](const relatorio::Contexto& mestre) {
        LerPartes();
        // Only the distribution's protocols carry the parties.
        if (mestre.Campo(u"IntSetorOrigemId").AsInteger() == setor::Distribuicao)
            partes_.Filtrar(mestre.Campo(u"intprocessoid").AsLargeInt());
        else
            partes_.MostrarNenhuma();
    });
    QRBandPartes = &partes.Cabecalho().Altura(6);
    QRBandPartes->Rotulo(QStringLiteral("Partes:"), 5, 1, 30, 5).Negrito();
    auto& parte = partes.Detalhe().Altura(4.5);
    parte.Campo(QStringLiteral("strTipoParticipacao"), 10, 0, 50, 4.5)
        .Nome(QStringLiteral("strTipoParticipacao"))
        .Tamanho(8);
    parte.Campo(QStringLiteral("strParte"), 61, 0, 150, 4.5)
        .Nome(QStringLiteral("strParte"))
        .Tamanho(8);

    QRBand3->Altura(30);
    QRLabel4->texto = QStringLiteral("Total");
    QRBand3->Rotulo(QStringLiteral("processo(s)"), 51, 1, 30, 5);
    // Each rule is 110 long, from 10 to 120 and from 152 to 262. The sector name below has the
    // same start and width, so the two must be moved together to stay centred.
    QRBand3->Linha(10, 22, 120, 22);
    QRBand3->Linha(152, 22, 262, 22);
    QRBand3->Campo(QStringLiteral("StrSetorOrigem"), 10, 23, 110, 5).Centro();
    QRBand3->Campo(QStringLiteral("StrSetorDestino"), 152, 23, 110, 5).Centro();
}

void TFormRelatorioProtocoloEnviarReceber::LerPartes() {
    // Once per set of cases: read again only when the cases were.
    auto processos = sqlPrincipal.Result();
    // This compares pointers, not rows: the same result object means the same cases.
    // partesLidasDe_ shares ownership of that result, so a later result cannot take over its
    // address and be mistaken for it. The Active test forces a read on the first call and whenever
    // sqlParte has been closed.
    if (sqlParte.Active() && processos == partesLidasDe_) return;
    // Only the cases sent by the distribution sector print their parties;
    // with none the statement still runs, keeping the sub-detail's columns.
    QStringList ids;
    const relatorio::DadosQuery linhas(sqlPrincipal);
    const int processo = linhas.Coluna(u"intprocessoid");
    const int origem = linhas.Coluna(u"IntSetorOrigemId");
    // This is the same sector test as in the sub-detail's handler. The two must change together,
    // or a case would be filtered for parties that were never read.
    for (int l = 0; l < linhas.Linhas(); ++l)
        if (relatorio::ValorCampo(&linhas, l, origem).AsInteger() == setor::Distribuicao)
            ids.append(QString::number(relatorio::ValorCampo(&linhas, l, processo).AsLargeInt()));
    sqlParte.Close();
    // The value is a PostgreSQL array literal: ids 12 and 15 give {12,15}. Without ids it is {},
    // which any() matches to nothing, so the query opens with its columns and no rows. A repeated
    // id does not repeat parties, because any() only tests each row for membership.
    sqlParte.ParamByName("Processos") = u'{' + ids.join(u',') + u'}';
    sqlParte.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlParte.Open();
    // Recorded after Open, so that a read that throws is not remembered as done.
    partesLidasDe_ = std::move(processos);
}

// Lists the given cases whatever their status, and their appended cases only in status 1 or 2.
// Rows sort by principal, with the principal before its appended cases: for principals 10 and 20
// and case 5 appended to 20, the order is 10, 20, 5. Reference, distribution and movement are
// inner joins, so a case lacking one of them is not listed; a missing sector or class only leaves
// that column null.
void TFormRelatorioProtocoloEnviarReceber::PrepararEnviados(const QList<int>& enviados) {
    // The text changes on a closed query, and the parameters are bound after setSql because the
    // two statements do not share the same set of names.
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlEnviados);
    sqlPrincipal.ParamByName("processosEnviados") = ArrayProcessosEnviados(enviados);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.Open();
}

// Finds an earlier send by district, both sectors, user and exact moment. The distribution shown
// is the latest one not after dtaEnvio, the higher id winning a tie: with distributions on 3 and
// 20 March and a send on 10 March, 3 March is printed. A case with no distribution by then is
// dropped by the inner lateral join. The appended cases are the ones linked and in status 1 or 2
// when the statement runs, not when the protocol was sent.
void TFormRelatorioProtocoloEnviarReceber::PrepararProtocolo(int setorOrigemId, int setorDestinoId,
                                                             int usuarioId,
                                                             const QString& dtaEnvioCompleto) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlProtocolo);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("intSetorOrigemId") = setorOrigemId;
    sqlPrincipal.ParamByName("intSetorDestinoId") = setorDestinoId;
    sqlPrincipal.ParamByName("intUsuarioId") = usuarioId;
    // Tested for equality after the cast to timestamp, so the text must keep the stored fraction
    // of a second: a send stored at 10:15:30.123 is not found by 10:15:30.
    sqlPrincipal.ParamByName("dtaEnvio") = dtaEnvioCompleto;
    sqlPrincipal.Open();
}

void ImprimirProtocoloEnviados(QWidget* pai, const QList<int>& enviados) {
    // The report owns its queries and lives only in this call, so nothing may keep a pointer to it
    // or to its bands after Visualizar returns.
    TFormRelatorioProtocoloEnviarReceber relatorio;
    relatorio.PrepararEnviados(enviados);
    relatorio.Visualizar(pai);
}
