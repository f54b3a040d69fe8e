/*
 * Lays out and loads a report that lists, under each geographic zone, the bailiffs whose
 * assignment covers a whole period. The constructor builds the bands and ties them to columns of
 * the statement by name; Preparar then binds the session's district and the two dates, runs the
 * query and fills the caption kept in Periodo. A column renamed in the statement has to be renamed
 * in the layout too.
 */
#include "writs/FormRelatorioDistritoOficialJusticaCM.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// Both ends of the period must fall inside one and the same assignment row, limits included. An
// assignment from 1 to 31 March counts for 5 to 20 March but not for 20 March to 5 April. Two
// back-to-back assignments that cover the period between them don't count, as each row is tested
// alone.
const QString kSqlPrincipal = QStringLiteral(
    "select z.intzonageograficaid, z.strzonageografica, o.stroficialjustica,"
    "       a.dtaInicio, a.dtaTermino"
    "  from tbloficialjustica o"
    "  join tblzonageograficaoficialjustica a on a.intoficialjusticaid = o.intoficialjusticaid"
    "  join tblzonageografica z on z.intzonageograficaid = a.intzonageograficaid"
    "   and z.intmunicipiocomarcaid = a.intmunicipiocomarcaid"
    " where a.intmunicipiocomarcaid = :intmunicipiocomarcaid"
    "   and :dtaInicio between a.dtaInicio and a.dtaTermino"
    "   and :dtaTermino between a.dtaInicio and a.dtaTermino"
    " order by z.strzonageografica, z.intzonageograficaid, o.stroficialjustica");

}  // namespace

TFormRelatorioDistritoOficialJusticaCM::TFormRelatorioDistritoOficialJusticaCM() {
    Titulo->texto = QStringLiteral("DISTRITO / OFICIAL DE JUSTIÇA");
    Periodo = &rel.Titulo()
                   .Altura(6)
                   .Rotulo(QStringLiteral("PERÍODO"), 0, 0, 190, 5)
                   .Nome(QStringLiteral("Periodo"))
                   .Centro();

    auto& colunas = rel.CabecalhoColunas().Altura(6);
    // The zone heads its group in the first column, its bailiffs follow in the second.
    colunas.Rotulo(QStringLiteral("Distrito"), 0, 0, 70, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Oficial de Justiça"), 72, 0, 118, 5).Negrito();
    colunas.Linha(0, 5.5, 190, 5.5);

    // Grouped by id, not name, so two zones that share a name keep separate heads; the order by
    // puts the id right after the name, which keeps their rows apart.
    auto& porZona = rel.AgruparPor(QStringLiteral("intzonageograficaid"));
    porZona.Cabecalho()
        .Altura(6)
        .Campo(QStringLiteral("strzonageografica"), 0, 0.5, 70, 5)
        .Nome(QStringLiteral("strzonageografica"))
        .Negrito();
    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("stroficialjustica"), 72, 0, 118, 4.5)
        .Nome(QStringLiteral("stroficialjustica"))
        .Tamanho(9);
    QRLabel4->texto = QStringLiteral("Total:");
}

void TFormRelatorioDistritoOficialJusticaCM::Preparar(const QDate& inicio, const QDate& fim) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    sqlPrincipal.ParamByName("intmunicipiocomarcaid") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dtaInicio") = inicio.startOfDay();
    sqlPrincipal.ParamByName("dtaTermino") = fim.startOfDay();
    sqlPrincipal.Open();
    Periodo->texto = lancamento::LegendaPeriodo(QStringLiteral("PERÍODO DE "), inicio,
                                                QStringLiteral(" A "), fim);
}
