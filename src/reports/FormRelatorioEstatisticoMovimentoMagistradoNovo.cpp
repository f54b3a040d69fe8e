/*
 * Counts a judge's acts per month, grouped by court, with totals for the court and for the judge.
 * The table kColunas drives the headings, the detail fields and both rows of totals, so the four
 * stay aligned. The constructor builds the layout once; Preparar binds the filter to the database
 * function and rewrites title and period, and has to run before printing.
 */
#include "reports/FormRelatorioEstatisticoMovimentoMagistradoNovo.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

const QString kSqlPrincipal = QStringLiteral(
    "select * from fnMovimentoMagistradoQuantitativo(:dtaInicial::date, :dtaFinal::date,"
    " :intMunicipioComarcaId::integer, :intJuizId::integer, :bolCriminal::char(1))");

const QString kTitulo = QStringLiteral("SENTENÇAS, DECISÕES E DESPACHOS DO MAGISTRADO");
const QString kFormatoTotal = QStringLiteral("#,###");

// The columns of the counts: heading, field, x.
struct Coluna {
    // Plain character pointers let the table be constexpr; the constructor turns them into
    // QString. Headings hold accents and are read as UTF-8, while field names are plain ASCII.
    const char* titulo;
    const char* campo;
    double x;
};
// Columns start 32 apart and are 30 wide, which leaves a gap of 2; the last ends at 156 + 30 =
// 186, inside the width of 190. A field named here must be a numeric column of the query, as it is
// also summed.
constexpr Coluna kColunas[] = {{"Decisão", "Decisao", 60},
                               {"Despacho", "Despacho", 92},
                               {"Sentença", "Sentenca", 124},
                               {"Total", "Total", 156}};
constexpr double kLargura = 30;

}  // namespace

TFormRelatorioEstatisticoMovimentoMagistradoNovo::
    TFormRelatorioEstatisticoMovimentoMagistradoNovo() {
    Titulo->texto = kTitulo;
    auto& faixaTitulo = rel.Titulo().Altura(7);
    Periodo = &faixaTitulo.Rotulo({}, 0, 1, 190, 5).Nome(QStringLiteral("Periodo")).Centro();

    // The group breaks on the court alone; the judge's name in its header is read from the row,
    // which fits because the query asks for a single judge.
    auto& porVara = rel.AgruparPor(QStringLiteral("strVara"));
    auto& cabecalho = porVara.Cabecalho().Altura(18);
    cabecalho.Rotulo(QStringLiteral("MAGISTRADO:"), 0, 1, 30, 5).Negrito();
    cabecalho.Campo(QStringLiteral("strJuiz"), 31, 1, 159, 5).Nome(QStringLiteral("strJuiz"));
    cabecalho.Rotulo(QStringLiteral("VARA:"), 0, 6.5, 30, 5).Negrito();
    cabecalho.Campo(QStringLiteral("strVara"), 31, 6.5, 159, 5).Nome(QStringLiteral("strVara"));
    cabecalho.Rotulo(QStringLiteral("Mês/Ano"), 0, 12, 40, 5).Negrito();
    for (const Coluna& c : kColunas)
        cabecalho.Rotulo(QString::fromUtf8(c.titulo), c.x, 12, kLargura, 5).Negrito().Direita();
    cabecalho.Linha(0, 17.5, 190, 17.5);

    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("intMesAno"), 0, 0, 40, 4.5).Nome(QStringLiteral("intMesAno"));
    for (const Coluna& c : kColunas)
        QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, kLargura, 4.5)
            .Nome(QString::fromLatin1(c.campo))
            .Direita();

    auto& rodapeVara = porVara.Rodape().Altura(8);
    rodapeVara.Rotulo(QStringLiteral("Total Vara:"), 0, 1, 40, 5).Negrito();
    QRBand3->Altura(14);
    QRBand3->Rotulo(QStringLiteral("Total Juiz:"), 0, 8, 40, 5).Negrito();
    // The judge's totals run over the whole report; the court's restart.
    for (const Coluna& c : kColunas) {
        const QString campo = QString::fromLatin1(c.campo);
        // Passing the group makes the sum restart with each court; the call without it below does
        // not. Sentences of 4 and 6 in one court and 5 in the next give court totals of 10 and 5,
        // and a judge's total of 15.
        rodapeVara.ValorTotal(rel.Somar(campo, &porVara), kFormatoTotal, c.x, 1, kLargura, 5)
            .Nome(QStringLiteral("TotalVara") + campo)
            .Negrito()
            .Direita();
        QRBand3->ValorTotal(rel.Somar(campo), kFormatoTotal, c.x, 8, kLargura, 5)
            .Nome(QStringLiteral("TotalJuiz") + campo)
            .Negrito()
            .Direita();
    }
    // The row count of the base says nothing here.
    QRLabel4->visivel = false;
    QRExpr1->visivel = false;
}

void TFormRelatorioEstatisticoMovimentoMagistradoNovo::Preparar(
    const FiltroEstatisticaMagistrado& filtro) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    sqlPrincipal.CommandTimeout = 300;
    sqlPrincipal.ParamByName("dtaInicial") = filtro.inicio;
    sqlPrincipal.ParamByName("dtaFinal") = filtro.fim;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("intJuizId") = filtro.juiz;
    // An empty result means no restriction by competence: it drives both the null parameter and
    // the plain title below.
    const std::optional<QString> criminal = MarcaCriminal(filtro.tipoCompetencia);
    // The null is given the type QString, so the parameter stays a text value whether or not a
    // mark is set.
    sqlPrincipal.ParamByName("bolCriminal") =
        criminal ? QVariant(*criminal) : QVariant(QMetaType(QMetaType::QString));
    // Rebuilt from kTitulo on each call, so the competence of an earlier Preparar is not kept or
    // added twice.
    Titulo->texto =
        criminal ? kTitulo + QStringLiteral(": COMPETÊNCIA ") + filtro.tipoCompetencia : kTitulo;
    Periodo->texto = lancamento::LegendaPeriodo(QStringLiteral("PERÍODO DE "), filtro.inicio,
                                                QStringLiteral(" A "), filtro.fim);
}
