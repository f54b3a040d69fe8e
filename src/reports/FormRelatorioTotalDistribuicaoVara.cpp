/*
 * Counts the cases distributed in a period per court and prints them under a heading for each kind
 * of court, with a grand total and an explanatory note. The constructor lays out the bands once,
 * on top of those the base class provides; Preparar then builds the statement, binds its values
 * and words the captions. The rows come from cases, so a court without a distribution in the
 * period is not listed, while a court without a kind still is, thanks to the left join.
 */
#include "reports/FormRelatorioTotalDistribuicaoVara.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// A case counts for the court of its current distribution, when that
// distribution fell within the period.
const QString kSqlPrincipal = QStringLiteral(
    "select tv.strTipoVara, v.strVara, count(p.intProcessoId) as qtdDistribuidos\n"
    "  from tblProcesso p\n"
    "  join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId\n"
    "   and r.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "  join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId\n"
    "   and d.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
    "  join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  left join tblTipoVara tv on tv.intTipoVaraId = v.intTipoVaraId\n"
    " where p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and d.dtaDistribuicao >= :dataInicial and d.dtaDistribuicao < :dataFinal\n"
    "--1\n"
    "--2\n"
    " group by tv.strTipoVara, v.strVara\n"
    " order by tv.strTipoVara, v.strVara");

// These clauses take the place of the markers --1 and --2. A marker that stays is a plain SQL
// comment, so the statement is valid with neither, either or both filters. Each marker must stay
// alone on its line, or it would comment out the SQL after it.
const QString kSqlFiltroVara = QStringLiteral("   and v.intVaraId = :intVaraId");
const QString kSqlFiltroAssistencia =
    QStringLiteral("   and p.bolAssistenciaJudiciaria = :bolAssistenciaJudiciaria");

const QString kNotaEquidade = QStringLiteral(
    "O sistema distribui os processos de forma equitativa entre as varas, de acordo com a "
    "competência, exceto as competências exclusivas, conforme as normas dos serviços "
    "judiciários sobre a distribuição.");

}  // namespace

// The base class has created Titulo, QRBand2, QRBand3, QRLabel4 and QRExpr1 by this point; this
// constructor adjusts them and adds the bands and labels of its own.
TFormRelatorioTotalDistribuicaoVara::TFormRelatorioTotalDistribuicaoVara() {
    Titulo->texto = QStringLiteral("ESTATÍSTICA DE DISTRIBUIÇÃO POR VARA");

    auto& titulo = rel.Titulo().Altura(16);
    QRLabelCartorio = &titulo.Rotulo(QStringLiteral("CARTÓRIO DE DISTRIBUIÇÃO"), 0, 0, 190, 5)
                           .Nome(QStringLiteral("QRLabelCartorio"))
                           .Negrito()
                           .Centro();
    periodo = &titulo.Rotulo({}, 0, 5.5, 190, 5).Nome(QStringLiteral("periodo")).Centro();
    processo = &titulo.Rotulo({}, 0, 11, 190, 5).Nome(QStringLiteral("processo")).Centro();

    // The detail fields below repeat these left edges and widths (0/50, 52/100, 155/35), so a
    // change here has to be made there too. The last column ends at 155 + 35 = 190, where the rule
    // also ends.
    auto& colunas = rel.CabecalhoColunas().Altura(6);
    colunas.Rotulo(QStringLiteral("Tipo Vara"), 0, 0, 50, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Vara"), 52, 0, 100, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Qtd. Distribuído"), 155, 0, 35, 5).Negrito().Direita();
    colunas.Linha(0, 5.5, 190, 5.5);

    // The statement sorts by strTipoVara first, which brings the rows of a group together.
    auto& porTipo = rel.AgruparPor(QStringLiteral("strTipoVara"));
    porTipo.Cabecalho()
        .Altura(6)
        .Campo(QStringLiteral("strTipoVara"), 0, 0.5, 150, 5)
        .Nome(QStringLiteral("grupoTipoVara"))
        .Negrito();

    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("strTipoVara"), 0, 0, 50, 4.5)
        .Nome(QStringLiteral("strTipoVara"));
    QRBand2->Campo(QStringLiteral("strVara"), 52, 0, 100, 4.5).Nome(QStringLiteral("strVara"));
    QRBand2->Campo(QStringLiteral("qtdDistribuidos"), 155, 0, 35, 4.5)
        .Nome(QStringLiteral("qtdDistribuidos"))
        .Direita();

    somaDistribuidos = &rel.Somar(QStringLiteral("qtdDistribuidos"));
    // The note starts at 9 and is 14 high, so it ends at 23, just inside the band's 24.
    QRBand3->Altura(24);
    QRLabel4->texto = QStringLiteral("TOTAL");
    // The inherited expression is hidden because the sum registered above is shown in its place.
    QRExpr1->visivel = false;
    total = &QRBand3->ValorTotal(*somaDistribuidos, QStringLiteral("0"), 155, 1, 35, 5)
                 .Nome(QStringLiteral("total"))
                 .Negrito()
                 .Direita();
    QRBand3->Rotulo(kNotaEquidade, 0, 9, 190, 14)
        .Nome(QStringLiteral("nota"))
        .Tamanho(8)
        .Italico()
        .QuebrarLinhas();
}

// The text has to be complete before setSql, and setSql has to come before the values, since the
// filter parameters exist only when their clauses were put in.
void TFormRelatorioTotalDistribuicaoVara::Preparar(const FiltroPeriodoVara& filtro) {
    QString sql = kSqlPrincipal;
    const lancamento::Escolha vara = lancamento::EscolhaVara(filtro.vara, filtro.nomeVara);
    if (filtro.vara) sql = lancamento::TrocarMarcador(sql, QStringLiteral("--1"), kSqlFiltroVara);
    if (filtro.assistencia == 1 || filtro.assistencia == 2)
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--2"), kSqlFiltroAssistencia);

    sqlPrincipal.Close();
    sqlPrincipal.setSql(sql);
    // The statement compares with >= dataInicial and < dataFinal, so the end bound given to it is
    // the exclusive one, while the caption shows the dates as the user chose them.
    const lancamento::Periodo limites = lancamento::LimitesPeriodo(filtro.inicio, filtro.fim);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dataInicial") = limites.inicio;
    sqlPrincipal.ParamByName("dataFinal") = limites.fimExclusivo;
    // Must use the same test as the one that inserted the clause, as :intVaraId is otherwise not
    // in the statement. The same goes for the legal aid value below, where 1 gives 'S', 2 gives
    // 'N' and other values leave both clause and value out.
    if (filtro.vara) sqlPrincipal.ParamByName("intVaraId") = vara.valor;
    if (filtro.assistencia == 1 || filtro.assistencia == 2)
        sqlPrincipal.ParamByName("bolAssistenciaJudiciaria") =
            QString::fromLatin1(filtro.assistencia == 1 ? "S" : "N");

    periodo->texto = lancamento::LegendaPeriodo(QStringLiteral("PERÍODO DE "), filtro.inicio,
                                                QStringLiteral(" A "), filtro.fim);
    switch (filtro.assistencia) {
        case 1:
            processo->texto = QStringLiteral("PROCESSOS COM ASSISTÊNCIA JUDICIÁRIA");
            break;
        case 2:
            processo->texto = QStringLiteral("PROCESSOS SEM ASSISTÊNCIA JUDICIÁRIA");
            break;
        default:
            processo->texto = QStringLiteral("TODOS OS PROCESSOS");
    }
}
