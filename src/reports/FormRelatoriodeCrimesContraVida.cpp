/*
 * Lists the period's cases that have a crimes-against-life subject, with a line of their movements
 * beneath. The statement is pieced together from fragments shared with other registry office
 * reports and two lateral joins: the inner one drops a case without a listed subject, and its
 * limit of 1 stops several subjects from repeating the case; the left one keeps a case without
 * movements. Preparar hands the statement to the base class, and at layout time the extra band
 * reads strMovimentos from the current row.
 */
#include "reports/FormRelatoriodeCrimesContraVida.h"

#include "framework/LancamentoRelatorio.h"

namespace {

// One row per case: its first crimes-against-life subject and, for each
// wording of its pronouncement (10953) and judgment (193) movements, the
// latest date, listed in date order.
const QString kSqlPrincipal =
    SqlColunasProcessoSecretaria() +
    QStringLiteral(
        ", asu.strProcessoAssunto,\n"
        "       mv.strMovimentos\n") +
    SqlProcessoNoCartorio() +
    QStringLiteral(
        "  join lateral (select a.strAssuntoCNJ as strProcessoAssunto\n"
        "                  from tblProcessoAssunto pa\n"
        "                  join tblAssuntoCNJ a on a.intAssuntoCNJId = pa.intAssuntoId\n"
        "                 where pa.intProcessoId = p.intProcessoId\n"
        "                   and pa.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
        "                   and pa.intAssuntoId in (3370, 3371, 3372, 9636, 9637, 9638)\n"
        "                 order by pa.intOrdem, pa.intProcessoAssuntoId\n"
        "                 limit 1) asu on true\n") +
    SqlVaraTipoAcaoEStatus() +
    QStringLiteral(
        "  left join lateral (\n"
        "        select string_agg(to_char(u.dtaMovimento, 'DD/MM/YYYY') || ' ' || u.strTipoMovimento,\n"
        "                          ', ' order by u.dtaMovimento, u.strTipoMovimento) as strMovimentos\n"
        "          from (select coalesce(m.strTipoMovimento, t.strTipoMovimentoCNJ) as strTipoMovimento,\n"
        "                       max(m.dtaMovimento) as dtaMovimento\n"
        "                  from tblMovimento m\n"
        "                  join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId\n"
        "                 where m.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
        "                   and m.intProcessoId = p.intProcessoId\n"
        "                   and m.intTipoMovimentoCNJId in (10953, 193)\n"
        "                   and m.bolCancelado = 'N'\n"
        "                 group by 1) u) mv on true\n"
        " where p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
        "   and p.dtaAbertura >= :dataInicial and p.dtaAbertura < :dataFinal\n"
        "--5\n"
        "--6\n"
        " order by c.strCartorio, p.intProcessoId");

}  // namespace

TFormRelatoriodeCrimesContraVida::TFormRelatoriodeCrimesContraVida()
    : TRelatorioProcessosSecretaria(true) {
    Titulo->texto = QStringLiteral("Relatorio de Crimes Contra a Vida");
    // A child of the detail band, so the movements print right beneath their case. With no
    // matching movement the aggregate is null, and the condition then suppresses the band instead
    // of printing a caption with nothing after the arrow.
    bandaMovimentos = &QRBand2->Filha().Altura(5);
    bandaMovimentos->ImprimirSe(
        [](const relatorio::Contexto& ctx) { return !ctx.Texto("strMovimentos").isEmpty(); });
    // The list grows with the number of distinct wordings, so the label is allowed to stretch
    // beyond its 4.5 height.
    qrlMovimentos = &bandaMovimentos
                         ->Formula(
                             [](const relatorio::Contexto& ctx) {
                                 // A case 1234 with one movement reads "Movimento(s) do Processo:
                                 // 1234 --> 05/03/2020 " and then the movement's wording; further
                                 // movements follow after a comma, in date order.
                                 return QStringLiteral("Movimento(s) do Processo: ") +
                                        ctx.Texto("intProcessoId") + QStringLiteral(" --> ") +
                                        ctx.Texto("strMovimentos");
                             },
                             5, 0, 272, 4.5)
                         .Nome(QStringLiteral("qrlMovimentos"))
                         .Tamanho(8)
                         .Italico()
                         .Esticar();
}

// Binds nothing itself: the district and the opening dates the statement asks for, and its markers
// --5 and --6, are left to PrepararBase.
void TFormRelatoriodeCrimesContraVida::Preparar(const FiltroPeriodoVara& filtro) {
    PrepararBase(kSqlPrincipal, filtro);
}
