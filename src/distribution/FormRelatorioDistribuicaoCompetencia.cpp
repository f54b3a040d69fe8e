/*
 * Prints one year's distributions as a table of monthly counts, one line for each court within a
 * competence, with subtotals and grand totals. The query does the counting by month; the
 * constructor lays out headings, values and sums on the same column grid, driven by kMeses.
 * Preparar then builds the query text for the year and the optional competence, and must run
 * before the report, since the constructor sets no SQL.
 */
#include "distribution/FormRelatorioDistribuicaoCompetencia.h"

#include <QDate>

#include "distribution/RelatoriosDistribuicaoComum.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// Every distribution of the year counted in its month's column: one
// statement, no text built from the choice.
const QString kSqlPrincipal = QStringLiteral(
    "select c.strCompetencia, v.strVara,\n"
    "       count(*) filter (where extract(month from d.dtaDistribuicao) = 1) as Janeiro,\n"
    "       count(*) filter (where extract(month from d.dtaDistribuicao) = 2) as Fevereiro,\n"
    "       count(*) filter (where extract(month from d.dtaDistribuicao) = 3) as Marco,\n"
    "       count(*) filter (where extract(month from d.dtaDistribuicao) = 4) as Abril,\n"
    "       count(*) filter (where extract(month from d.dtaDistribuicao) = 5) as Maio,\n"
    "       count(*) filter (where extract(month from d.dtaDistribuicao) = 6) as Junho,\n"
    "       count(*) filter (where extract(month from d.dtaDistribuicao) = 7) as Julho,\n"
    "       count(*) filter (where extract(month from d.dtaDistribuicao) = 8) as Agosto,\n"
    "       count(*) filter (where extract(month from d.dtaDistribuicao) = 9) as Setembro,\n"
    "       count(*) filter (where extract(month from d.dtaDistribuicao) = 10) as Outubro,\n"
    "       count(*) filter (where extract(month from d.dtaDistribuicao) = 11) as Novembro,\n"
    "       count(*) filter (where extract(month from d.dtaDistribuicao) = 12) as Dezembro,\n"
    "       count(*) as totalH\n"
    "  from tblProcesso p\n"
    "  join tblDistribuicao d on d.intProcessoId = p.intProcessoId\n"
    "   and d.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "  left join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  left join tblCompetencia c on c.intCompetenciaId = p.intCompetenciaId\n"
    " where p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and d.dtaDistribuicao >= :dataInicial and d.dtaDistribuicao < :dataFinal\n"
    "--1\n"
    " group by c.strCompetencia, v.strVara\n"
    " order by c.strCompetencia, v.strVara");

// Ties a column heading to the query column that fills it. The campo text must match an alias in
// kSqlPrincipal, which is why March is "Marco" without the cedilla.
struct Mes {
    const char* titulo;
    const char* campo;
};
// Must stay in calendar order with twelve entries: the index places the column, and the loops
// below run over it.
constexpr Mes kMeses[] = {{"Jan", "Janeiro"}, {"Fev", "Fevereiro"}, {"Mar", "Marco"},
                          {"Abr", "Abril"},   {"Mai", "Maio"},      {"Jun", "Junho"},
                          {"Jul", "Julho"},   {"Ago", "Agosto"},    {"Set", "Setembro"},
                          {"Out", "Outubro"}, {"Nov", "Novembro"},  {"Dez", "Dezembro"}};
// Twelve columns of 14.5 starting at 82 end at 256, where the total column of 18 begins; it ends
// at 274, inside the 277 of the heading line.
constexpr double kPrimeiraColuna = 82;
constexpr double kColuna = 14.5;

// Left edge of a column counted from zero: X(0) is 82 for January, X(11) is 241.5 for December and
// X(12) is 256 for the total.
double X(int coluna) {
    return kPrimeiraColuna + coluna * kColuna;
}

}  // namespace

TFormRelatorioDistribuicaoCompetencia::TFormRelatorioDistribuicaoCompetencia() {
    relatorios_distribuicao::PaginaPaisagem(*this);
    rel.fontePadrao = relatorio::Fonte::Arial(8);
    QRLabel1->texto = QStringLiteral(" JUSTIÇA ESTADUAL");
    Titulo->texto = QStringLiteral("Relatório Distribuição Anual por Competência");
    QRBand1->Altura(34);
    Periodo = &QRBand1->Rotulo({}, 0, 21, 277, 5).Nome(QStringLiteral("Periodo")).Negrito();
    QRBand1->Rotulo(QStringLiteral("Competência/Vara"), 0, 28, 80, 5).Negrito();
    for (int i = 0; i < 12; ++i)
        QRBand1->Rotulo(QString::fromLatin1(kMeses[i].titulo), X(i), 28, kColuna - 1, 5)
            .Negrito()
            .Direita();
    QRBand1->Rotulo(QStringLiteral("Total"), X(12), 28, 18, 5).Negrito().Direita();
    QRBand1->Linha(0, 33.5, 277, 33.5);

    // Grouping relies on the query's order by strCompetencia, which keeps the courts of a
    // competence together. The left joins keep distributions with no matching competence or court,
    // so they still enter the totals.
    auto& porCompetencia = rel.AgruparPor(QStringLiteral("strCompetencia"));
    porCompetencia.Cabecalho()
        .Altura(6)
        .Campo(QStringLiteral("strCompetencia"), 0, 0.5, 200, 5)
        .Nome(QStringLiteral("strCompetencia"))
        .Negrito();
    QRBand2->Altura(4.5);
    QRBand2->Campo(QStringLiteral("strVara"), 4, 0, 76, 4).Nome(QStringLiteral("strVara"));
    auto& subtotais = porCompetencia.Rodape().Altura(6);
    subtotais.Rotulo(QStringLiteral("Sub-Totais"), 4, 0.5, 60, 5).Negrito();
    auto& totais = *QRBand3;
    QRLabel4->ret.moveTop(0.5);
    QRExpr1->visivel = false;
    // Thirteen passes: 0 to 11 are the months and 12 is totalH, so kMeses is read only while i is
    // below 12.
    for (int i = 0; i <= 12; ++i) {
        const QString campo =
            i < 12 ? QString::fromLatin1(kMeses[i].campo) : QStringLiteral("totalH");
        const double largura = i < 12 ? kColuna - 1 : 18;
        QRBand2->Campo(campo, X(i), 0, largura, 4).Nome(campo).Direita();
        // Each column has two sums, this one tied to the competence group and geral for the whole
        // report. Courts with 3 and 5 in January give 8 in SubJaneiro, and TotalJaneiro adds up
        // the competences.
        auto& soma = rel.Somar(campo, &porCompetencia);
        subtotais.ValorTotal(soma, QStringLiteral("0"), X(i), 0.5, largura, 5)
            .Nome(QStringLiteral("Sub") + campo)
            .Negrito()
            .Direita();
        auto& geral = rel.Somar(campo);
        totais.ValorTotal(geral, QStringLiteral("0"), X(i), 0.5, largura, 5)
            .Nome(QStringLiteral("Total") + campo)
            .Negrito()
            .Direita();
    }
    // Tall enough for the note below, which starts at 9 and is 4 high.
    rodape->Altura(13);
    rodape
        ->Rotulo(QStringLiteral("Obs.: Foram consideradas todas as distribuições dos processos"), 0,
                 9, 277, 4)
        .Nome(QStringLiteral("obs"))
        .Tamanho(7);
}

// An empty competencia means all competences. The SQL has to be set before the parameters are
// bound, because intCompetenciaId exists only in the filtered text.
void TFormRelatorioDistribuicaoCompetencia::Preparar(int ano,
                                                     const std::optional<int>& competencia) {
    sqlPrincipal.Close();
    // Starts from the untouched template on each call, so a filter from an earlier call does not
    // stay behind.
    QString sql = kSqlPrincipal;
    // The marker stands at the end of the where clause, so the condition can begin with "and".
    // Left in place, it is just an SQL comment.
    if (competencia)
        sql = lancamento::TrocarMarcador(
            sql, QStringLiteral("--1"),
            QStringLiteral("   and p.intCompetenciaId = :intCompetenciaId"));
    sqlPrincipal.setSql(sql);
    // The range must stay within one year: the query sorts by month number alone, so a wider range
    // would add January of two years into one column.
    const lancamento::Periodo limites =
        lancamento::LimitesPeriodo(QDate(ano, 1, 1), QDate(ano, 12, 31));
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dataInicial") = limites.inicio;
    sqlPrincipal.ParamByName("dataFinal") = limites.fimExclusivo;
    if (competencia) sqlPrincipal.ParamByName("intCompetenciaId") = *competencia;
    Periodo->texto = QStringLiteral("REFERENTE AO ANO DE ") + QString::number(ano);
}
