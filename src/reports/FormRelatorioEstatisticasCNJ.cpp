/*
 * Lays out a report of semester and yearly figures under three nested headings and fills it from
 * one database function. The constructor builds the bands once and keeps pointers to the labels
 * that change later. Preparar binds the query and writes the captions, and it also stores the year
 * in ano_. Two handlers run as bands print: one picks the column heading, the other decides which
 * figures of the row show and where. Both go by the row's bolAno, so heading and figures agree as
 * long as the rows of one group share that value.
 */
#include "reports/FormRelatorioEstatisticasCNJ.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

const QString kSqlPrincipal = QStringLiteral(
    "select * from sp_est_cnj_facade(:dtaInicial::date, :dtaFinal::date, :intVaraId::integer,"
    " :intMunicipioComarcaId::integer)");

// Where the figures print: the two semesters, and the yearly figure moved
// right under its heading.
constexpr double kColunaSemestre1 = 120;
constexpr double kColunaSemestre2 = 155;
constexpr double kColunaAno = 128;
constexpr double kLarguraFigura = 30;

}  // namespace

TFormRelatorioEstatisticasCNJ::TFormRelatorioEstatisticasCNJ() {
    Titulo->texto = QStringLiteral("Relatório Estatístico - Justiça em Números");

    auto& titulo = rel.Titulo().Altura(17);
    JusticaEstadual = &titulo.Rotulo(QStringLiteral(" JUSTIÇA ESTADUAL"), 0, 0, 190, 5)
                           .Nome(QStringLiteral("JusticaEstadual"))
                           .Negrito()
                           .Centro();
    Vara = &titulo.Rotulo({}, 0, 6, 190, 5).Nome(QStringLiteral("Vara")).Centro();
    Periodo = &titulo.Rotulo({}, 0, 11.5, 190, 5).Nome(QStringLiteral("Periodo")).Centro();

    // Each of the three groups breaks on its key (grupo1 to grupo3) but prints a separate name
    // field (strGrupo1 to strGrupo3), so the query has to return both.
    auto& grupo1 = rel.AgruparPor(QStringLiteral("grupo1"));
    grupo1.RepetirCabecalho();
    grupo1.Cabecalho()
        .Altura(7)
        .Campo(QStringLiteral("strGrupo1"), 0, 1, 190, 5)
        .Nome(QStringLiteral("strGrupo1"))
        .Negrito();
    grupo1.Rodape().Altura(3).Linha(0, 1, 190, 1);
    auto& grupo2 = rel.AgruparPor(QStringLiteral("grupo2"));
    grupo2.Cabecalho()
        .Altura(6)
        .Campo(QStringLiteral("strGrupo2"), 4, 0.5, 180, 5)
        .Nome(QStringLiteral("strGrupo2"))
        .Negrito();
    auto& grupo3 = rel.AgruparPor(QStringLiteral("grupo3"));
    auto& cabecalho3 = grupo3.Cabecalho().Altura(6);
    cabecalho3.Campo(QStringLiteral("strGrupo3"), 8, 0.5, 110, 5)
        .Nome(QStringLiteral("strGrupo3"))
        .Italico();
    // One label spans both semester columns: it starts at 120 and is 70 wide, while the second
    // figure ends at 155 + 30 = 185.
    Colunas = &cabecalho3.Rotulo({}, kColunaSemestre1, 0.5, 70, 5)
                   .Nome(QStringLiteral("Colunas"))
                   .Negrito();
    // The handler captures this and reads ano_ when the band prints, not now, when it is still 0.
    // Preparar must therefore have run before printing.
    cabecalho3.AntesDeImprimir([this](relatorio::EventoBanda& e) {
        Colunas->texto = e.contexto.Texto(QStringLiteral("bolAno")) == QLatin1String("S")
                             ? QStringLiteral("Ano ") + QString::number(ano_)
                             : QStringLiteral("1º Semestre  2º Semestre");
    });

    QRBand2->Altura(5);
    tipo = &QRBand2->Campo(QStringLiteral("tipo"), 12, 0, 105, 4.5).Nome(QStringLiteral("tipo"));
    // Shares its place with totalSemestre1; the handler below shows one of the two and hides the
    // other.
    Indefinido = &QRBand2->Rotulo(QStringLiteral("Indefinido"), kColunaSemestre1, 0, 60, 4.5)
                      .Nome(QStringLiteral("Indefinido"));
    totalSemestre1 =
        &QRBand2->Campo(QStringLiteral("totalSemestre1"), kColunaSemestre1, 0, kLarguraFigura, 4.5)
             .Nome(QStringLiteral("totalSemestre1"))
             .Direita();
    totalSemestre2 =
        &QRBand2->Campo(QStringLiteral("totalSemestre2"), kColunaSemestre2, 0, kLarguraFigura, 4.5)
             .Nome(QStringLiteral("totalSemestre2"))
             .Direita();
    QRBand2->AntesDeImprimir([this](relatorio::EventoBanda& e) {
        // The first figure alone marks a row as undefined. A semester row of 40 and 35 prints them
        // at 120 and 155; a yearly row of 75 prints it at 128 with the second figure hidden; a
        // first figure of -1 prints just "Indefinido".
        const bool indefinido = e.contexto.Texto(QStringLiteral("totalSemestre1")) == u"-1";
        const bool anual = e.contexto.Texto(QStringLiteral("bolAno")) == u"S";
        Indefinido->visivel = indefinido;
        totalSemestre1->visivel = !indefinido;
        totalSemestre2->visivel = !indefinido && !anual;
        // Set for both cases because the label is reused from row to row: without the reset, a
        // semester row after a yearly one would stay at 128.
        totalSemestre1->ret.moveLeft(anual ? kColunaAno : kColunaSemestre1);
    });
}

void TFormRelatorioEstatisticasCNJ::Preparar(const FiltroEstatisticaPeriodo& filtro) {
    // One choice feeds both the parameter and the caption, so the printed court is the one
    // queried.
    const lancamento::Escolha vara = lancamento::EscolhaVara(filtro.vara, filtro.nomeVara);
    // Taken from the first day alone: a period from 01/07/2023 to 30/06/2024 gives "Ano 2023".
    ano_ = filtro.inicio.year();
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    sqlPrincipal.CommandTimeout = 600;
    sqlPrincipal.ParamByName("dtaInicial") = filtro.inicio;
    sqlPrincipal.ParamByName("dtaFinal") = filtro.fim;
    sqlPrincipal.ParamByName("intVaraId") = vara.valor;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    Vara->texto = QStringLiteral("Vara: ") + vara.legenda;
    Periodo->texto = lancamento::LegendaPeriodo(QStringLiteral("PERÍODO DE "), filtro.inicio,
                                                QStringLiteral(" A "), filtro.fim);
}
