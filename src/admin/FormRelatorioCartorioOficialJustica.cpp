/*
 * Prints the links between bailiffs and registry offices, one group per office. The constructor
 * fixes the layout once, while QuickRepBeforePrint supplies the query and its district for each
 * printing. The two meet only through column names: each field placed in a band must exist under
 * that name in kSqlVinculos.
 */
#include "admin/FormRelatorioCartorioOficialJustica.h"

#include "framework/Sessao.h"

namespace {

// Offices are matched by number and district together, so an office with the same number elsewhere
// cannot slip in. The bailiff's key is joined to his name, as in "NAME (12)", which tells
// namesakes apart. Sorting by office first keeps each group's rows together.
const QString kSqlVinculos = QStringLiteral(
    "select co.intCartorioId, c.strCartorio,"
    "       o.strOficialJustica || ' (' || o.intOficialJusticaId || ')' as strOficialJustica,"
    "       to_char(co.dtaInicio, 'DD/MM/YYYY') as dtaInicio,"
    "       to_char(co.dtaTermino, 'DD/MM/YYYY') as dtaTermino"
    "  from tblCartorioOficialJustica co"
    "  join tblOficialJustica o on o.intOficialJusticaId = co.intOficialJusticaId"
    "  join tblCartorio c on c.intCartorioId = co.intCartorioId"
    "   and c.intMunicipioComarcaId = co.intMunicipioComarcaId"
    "  join tblMunicipio m on m.intMunicipioId = co.intMunicipioComarcaId"
    " where co.intCartorioId > 0 and co.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by co.intCartorioId, co.dtaInicio, o.strOficialJustica, co.intCartorioOficialJusticaId");

}  // namespace

TFormRelatorioCartorioOficialJustica::TFormRelatorioCartorioOficialJustica() {
    Titulo->texto = QStringLiteral("Relatório de Cartório e Oficial de Justiça");

    auto& colunas = rel.CabecalhoColunas().Altura(6);
    // Headings and detail fields share the same left edges and widths (0, 140 and 166); change
    // them in pairs or the columns drift apart.
    colunas.Rotulo(QStringLiteral("Oficial de Justiça"), 0, 0, 136, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Data Início"), 140, 0, 24, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Data Término"), 166, 0, 24, 5).Negrito();
    colunas.Linha(0, 5.5, 190, 5.5);

    // Groups by number while printing the name, so two offices with equal names stay separate.
    auto& porCartorio = rel.AgruparPor(QStringLiteral("intCartorioId"));
    porCartorio.Cabecalho()
        .Altura(6)
        .Campo(QStringLiteral("strCartorio"), 0, 0.5, 190, 5)
        .Nome(QStringLiteral("strCartorio"))
        .Negrito();
    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("strOficialJustica"), 0, 0, 136, 4.5)
        .Nome(QStringLiteral("strOficialJustica"))
        .Tamanho(9);
    QRBand2->Campo(QStringLiteral("dtaInicio"), 140, 0, 24, 4.5)
        .Nome(QStringLiteral("dtaInicio"))
        .Tamanho(9);
    QRBand2->Campo(QStringLiteral("dtaTermino"), 166, 0, 24, 4.5)
        .Nome(QStringLiteral("dtaTermino"))
        .Tamanho(9);
}

void TFormRelatorioCartorioOficialJustica::QuickRepBeforePrint() {
    TFormRelatorioBasico::QuickRepBeforePrint();
    // Read again for every printing, for the district of the session.
    sqlPrincipal.Close();
    // The text is set before the parameter, because the parameter belongs to this statement.
    sqlPrincipal.setSql(kSqlVinculos);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
}
