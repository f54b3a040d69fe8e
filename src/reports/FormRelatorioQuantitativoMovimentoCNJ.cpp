/*
 * Counts the movements of a period per national type and wording, for one registry office or for
 * all. The statement does the filtering and counting, the group header shows the type, and the
 * detail rows show its wordings with their quantities. Preparar adds the office condition when one
 * is chosen, sets and binds the statement, and writes the period and office captions.
 */
#include "reports/FormRelatorioQuantitativoMovimentoCNJ.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// The case's office is that of its current distribution (viewProcesso),
// which also hides the cases the user may not see.
const QString kSqlPrincipal = QStringLiteral(
    "select t.intTipoMovimentoCNJId,\n"
    "       coalesce(t.strMovimentoCNJDescricao, t.strTipoMovimentoCNJ) as strMovimentoCNJDescricao,\n"
    "       coalesce(m.strTipoMovimento, t.strTipoMovimentoCNJ) as strTipoMovimento,\n"
    "       count(*) as intQuantidade\n"
    "  from tblMovimento m\n"
    "  join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId\n"
    "  join viewProcesso vp on vp.intProcessoId = m.intProcessoId\n"
    "   and vp.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    " where m.intMunicipioComarcaId = :IntMunicipioComarcaId\n"
    "   and m.dtaMovimento >= :dataInicial and m.dtaMovimento < :dataFinal\n"
    "   and m.bolCancelado = 'N'\n"
    "   and t.bolVisibilidadeExterna = 'S'\n"
    "--1\n"
    " group by t.intTipoMovimentoCNJId, 2, 3\n"
    " order by 2, t.intTipoMovimentoCNJId, 3");

// Takes the place of the "--1" line, which stands just before the group by because the condition
// must still belong to the where clause. When no office is chosen the marker remains as an SQL
// comment.
const QString kSqlFiltroCartorio = QStringLiteral("   and vp.intCartorioId = :IntCartorioId");

}  // namespace

TFormRelatorioQuantitativoMovimentoCNJ::TFormRelatorioQuantitativoMovimentoCNJ() {
    Titulo->texto = QStringLiteral("QUANTITATIVO DE MOVIMENTOS");

    auto& titulo = rel.Titulo().Altura(12);
    Periodo = &titulo.Rotulo({}, 0, 0, 190, 5).Nome(QStringLiteral("Periodo")).Centro();
    Secretaria = &titulo.Rotulo({}, 0, 6, 190, 5).Nome(QStringLiteral("Secretaria")).Centro();

    // The group breaks on the type id, not on its description. The statement sorts by description
    // and then by id, so two types with the same description still come as separate, unbroken
    // groups.
    auto& porTipo = rel.AgruparPor(QStringLiteral("intTipoMovimentoCNJId"));
    auto& cabecalhoTipo = porTipo.Cabecalho().Altura(7);
    cabecalhoTipo.Rotulo(QStringLiteral("Tipo Movimento CNJ:"), 0, 1, 38, 5).Negrito();
    cabecalhoTipo.Campo(QStringLiteral("intTipoMovimentoCNJId"), 39, 1, 14, 5)
        .Nome(QStringLiteral("intTipoMovimentoCNJId"))
        .Negrito();
    cabecalhoTipo.Campo(QStringLiteral("strMovimentoCNJDescricao"), 54, 1, 136, 5)
        .Nome(QStringLiteral("strMovimentoCNJDescricao"))
        .Negrito()
        .Esticar();

    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("strTipoMovimento"), 10, 0, 145, 4.5)
        .Nome(QStringLiteral("strTipoMovimento"));
    QRBand2->Campo(QStringLiteral("intQuantidade"), 160, 0, 30, 4.5)
        .Nome(QStringLiteral("intQuantidade"))
        .Direita();

    // The rows are already counts, so the total adds up their quantities: wordings with 3 and 5
    // movements give 8, not 2.
    somaQuantidade = &rel.Somar(QStringLiteral("intQuantidade"));
    // The note below the total starts at 8 and is 5 high, so the band has to reach beyond 13.
    QRBand3->Altura(14);
    QRExpr1->visivel = false;
    total = &QRBand3->ValorTotal(*somaQuantidade, QStringLiteral("0"), 160, 1, 30, 5)
                 .Nome(QStringLiteral("total"))
                 .Negrito()
                 .Direita();
    QRBand3
        ->Rotulo(QStringLiteral("A  data considerada para a sentença é a data do movimento"), 0, 8,
                 190, 5)
        .Nome(QStringLiteral("nota"))
        .Tamanho(8)
        .Italico();
}

void TFormRelatorioQuantitativoMovimentoCNJ::Preparar(const FiltroPeriodoCartorio& filtro) {
    // The choice carries a value and a caption. The caption is printed in either case, the value
    // is bound only when an office was chosen.
    const lancamento::Escolha cartorio =
        lancamento::EscolhaCartorio(filtro.cartorio, filtro.nomeCartorio);
    QString sql = kSqlPrincipal;
    // The same test guards the binding of IntCartorioId below; the condition and its parameter
    // must come and go together.
    if (filtro.cartorio)
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--1"), kSqlFiltroCartorio);

    sqlPrincipal.Close();
    sqlPrincipal.setSql(sql);
    // The statement compares the end with "<", so it needs the exclusive limit. For a period
    // ending on 31 January, binding the 31st itself would leave out that whole day.
    const lancamento::Periodo limites = lancamento::LimitesPeriodo(filtro.inicio, filtro.fim);
    sqlPrincipal.ParamByName("IntMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dataInicial") = limites.inicio;
    sqlPrincipal.ParamByName("dataFinal") = limites.fimExclusivo;
    if (filtro.cartorio) sqlPrincipal.ParamByName("IntCartorioId") = cartorio.valor;

    // The caption uses the dates as chosen, so the reader does not see the exclusive end.
    Periodo->texto = lancamento::LegendaPeriodo(QStringLiteral("Período: "), filtro.inicio,
                                                QStringLiteral(" a "), filtro.fim);
    Secretaria->texto = cartorio.legenda;
}
