/*
 * Prints seized items on a landscape page, grouped by case. The constructor widens the inherited
 * heading, adds a title band and sets up a group header per case with a detail line per item.
 * Preparar sets the office caption, binds the filter and opens the stored procedure whose rows
 * feed those bands.
 */
#include "reports/FormRelatorioArmaObjVlr.h"

#include "framework/Sessao.h"

namespace {

// One row per seized item of the district's cases of the office and status
// (NULL: all), ordered by case.
const QString kSqlPrincipal = QStringLiteral(
    "select * from SP_Relatorio_ArmaObjetoValor(:intMunicipioComarcaId, :intCartorioId,"
    " :intProcessoStatusId)");

// Full width of the landscape layout; the last column of each band takes what is left of it, such
// as 277 - 173 = 104 for the class.
constexpr double kLargura = 277;

}  // namespace

TFormRelatorioArmaObjVlr::TFormRelatorioArmaObjVlr() {
    rel.Paisagem();
    // The inherited heading is stretched to the wide page: setWidth keeps the left edge and
    // extends the field, while moveRight keeps the size and shifts the field to the new right
    // margin.
    Titulo->ret.setWidth(kLargura);
    QRSysData1->ret.moveRight(kLargura);
    QRSysData2->ret.moveRight(kLargura);
    forum->ret.setWidth(kLargura);
    endereco->ret.setWidth(kLargura);
    // The title prints in the title band, over the office; the heading's
    // own title only names the document.
    Titulo->texto = QStringLiteral("Relatório de Armas, Objetos e Valores ");
    Titulo->Visivel(false);

    bandaTitulo = &rel.Titulo().Altura(13);
    QRLabelTitulo =
        &bandaTitulo
             ->Rotulo(QStringLiteral("Relatório de Armas, Objetos e Valores "), 0, 0, kLargura, 6)
             .Nome(QStringLiteral("QRLabelTitulo"))
             .Familia(QStringLiteral("Arial"))
             .Tamanho(10)
             .Negrito()
             .Centro();
    // This caption is a starting value; Preparar replaces it.
    lblCartorio = &bandaTitulo->Rotulo(QStringLiteral("Todos os Cartórios"), 0, 7, kLargura, 5)
                       .Nome(QStringLiteral("lblCartorio"))
                       .Centro();

    auto& colunas = rel.CabecalhoColunas().Altura(6);
    colunas.Rotulo(QStringLiteral("Processo"), 0, 0, 22, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Número Ùnico"), 24, 0, 55, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Competência/Natureza"), 81, 0, 90, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Classe/Tipo Ação"), 173, 0, kLargura - 173, 5).Negrito();
    colunas.Linha(0, 5.5, kLargura, 5.5);

    // A new group starts when the case id changes from one row to the next, so the rows of a case
    // must arrive together or its heading would print again.
    porProcesso = &rel.AgruparPor(QStringLiteral("intProcessoId"));
    auto& cabecalho = porProcesso->Cabecalho().Altura(11);
    cabecalho.Campo(QStringLiteral("intprocessoid"), 0, 0.5, 22, 4.5)
        .Nome(QStringLiteral("intprocessoid"))
        .Tamanho(8);
    cabecalho.Campo(QStringLiteral("strNumeroUnico"), 24, 0.5, 55, 4.5)
        .Nome(QStringLiteral("strNumeroUnico"))
        .Tamanho(8)
        .Negrito();
    cabecalho.Campo(QStringLiteral("strCompetenciaNatureza"), 81, 0.5, 90, 4.5)
        .Nome(QStringLiteral("strCompetenciaNatureza"))
        .Tamanho(8);
    cabecalho.Campo(QStringLiteral("StrClasseCNJTipoAcao"), 173, 0.5, kLargura - 173, 4.5)
        .Nome(QStringLiteral("StrClasseCNJTipoAcao"))
        .Tamanho(8);
    // These item headings sit in the lower half of the case header, at the same x positions (10,
    // 52, 94) as the detail fields below. Move both together.
    cabecalho.Rotulo(QStringLiteral("Nº Inquérito"), 10, 6, 40, 4.5).Tamanho(8).Negrito();
    cabecalho.Rotulo(QStringLiteral("Tipo (Arma/Objeto/Valor)"), 52, 6, 40, 4.5)
        .Tamanho(8)
        .Negrito();
    cabecalho.Rotulo(QStringLiteral("Descrição"), 94, 6, kLargura - 94, 4.5).Tamanho(8).Negrito();

    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("strNumeroInquerito"), 10, 0, 40, 4.5)
        .Nome(QStringLiteral("strNumeroInquerito"))
        .Tamanho(8);
    QRBand2->Campo(QStringLiteral("strTipo"), 52, 0, 40, 4.5)
        .Nome(QStringLiteral("strTipo"))
        .Tamanho(8);
    // The description may run long, so this field can stretch beyond the band's normal height.
    QRBand2->Campo(QStringLiteral("strItem"), 94, 0, kLargura - 94, 4.5)
        .Nome(QStringLiteral("strItem"))
        .Tamanho(8)
        .Italico()
        .Esticar();

    // The inherited label and expression move to 207 and 247, toward the right edge of the wider
    // page.
    QRLabel4->ret.moveLeft(kLargura - 70);
    QRExpr1->ret.moveLeft(kLargura - 30);
}

// The caption is printed as given and is not checked against the office id, so the caller must
// pass a matching pair. A NULL office or status goes to the procedure unchanged, and the status
// appears nowhere in the heading.
void TFormRelatorioArmaObjVlr::Preparar(const QVariant& cartorio, const QString& nomeCartorio,
                                        const QVariant& status) {
    lblCartorio->texto = nomeCartorio;
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("intCartorioId") = cartorio;
    sqlPrincipal.ParamByName("intProcessoStatusId") = status;
    sqlPrincipal.Open();
}
