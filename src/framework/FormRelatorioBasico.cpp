/*
 * Builds the common layout of the printed reports once, in the constructor, and fills it with data
 * each time a report is generated. Preview, printing and PDF all go through rel, whose
 * antesDeGerar hook reopens the district query, opens the main query if needed and names the
 * document. The heading and footer texts are formulas that read the district row through
 * CampoComarca while the pages are laid out, so that query has to be open by then. Descendants
 * join in through the virtual handlers and by adding to the detail band.
 */
#include "framework/FormRelatorioBasico.h"

#include "framework/FormModelo.h"
#include "framework/Sessao.h"

namespace {

// The inner join needs a tblConfig row for the district; without one the result is empty and
// CampoComarca gives empty texts. The alias StrMunicipio is the name the heading asks for.
const QString kSqlComarca = QStringLiteral(
    "select tblConfig.*, 'COMARCA DE ' || upper(tblMunicipio.strMunicipio) as StrMunicipio "
    "from tblMunicipio "
    "inner join tblConfig on tblConfig.intMunicipioId = tblMunicipio.intMunicipioId "
    "where tblMunicipio.intMunicipioId = :intMunicipioComarcaId");

// Statements of a report may take long: five minutes before giving up.
constexpr int kTempoLimiteRelatorio = 300;

}  // namespace

// Both queries take the session's connection here, so the session must exist before a report is
// constructed. The formulas and the hook below capture this, which ties them to this one object.
TFormRelatorioBasico::TFormRelatorioBasico()
    : sqlPrincipal(Sessao().Conexao), sqlComarca(Sessao().Conexao, kSqlComarca) {
    sqlPrincipal.CommandTimeout = kTempoLimiteRelatorio;
    rel.Dados(sqlPrincipal).Margens(10).FontePadrao(relatorio::Fonte::Arial(10));
    rel.cabecalhoNaPrimeiraPagina = true;
    rel.rodapeNaUltimaPagina = true;
    // A main query without rows still yields a report, with its heading and a total.
    rel.imprimirSeVazio = true;
    rel.RegistrarConsulta(QStringLiteral("sqlComarca"), sqlComarca);

    QRBand1 = &rel.CabecalhoPagina().Altura(22);
    QRLabel1 =
        &QRBand1->Rotulo(QStringLiteral("PODER JUDICIÁRIO DO ESTADO DO SERRAVELA"), 0, 0, 130, 5)
             .Nome(QStringLiteral("QRLabel1"))
             .Negrito();
    QRDBText5 = &QRBand1
                     ->Formula(
                         [this](const relatorio::Contexto&) {
                             return CampoComarca(QStringLiteral("StrMunicipio"));
                         },
                         0, 6, 130, 5)
                     .Nome(QStringLiteral("QRDBText5"))
                     .Negrito();
    QRSysData1 = &QRBand1->Sistema(relatorio::ValorSistema::DataHora, 140, 0, 50, 5)
                      .Nome(QStringLiteral("QRSysData1"))
                      .Direita();
    QRSysData2 = &QRBand1
                      ->Sistema(relatorio::ValorSistema::NumeroPagina, 140, 6, 50, 5,
                                QStringLiteral("Página "))
                      .Nome(QStringLiteral("QRSysData2"))
                      .Direita();
    // The width of 190 is the whole printable line: 210 mm of A4 less two margins of 10. The title
    // ends at 14 + 6 = 20, inside the band's 22.
    Titulo = &QRBand1->Rotulo(QStringLiteral("TÍTULO"), 0, 14, 190, 6)
                  .Nome(QStringLiteral("Titulo"))
                  .Tamanho(12)
                  .Negrito()
                  .Centro();

    QRBand2 = &rel.Detalhe();

    // The counter is made before the summary band because QRExpr1 is built from it.
    linhasImpressas = &rel.Contar();
    QRBand3 = &rel.Sumario().Altura(7);
    QRLabel4 = &QRBand3->Rotulo(QStringLiteral("Total"), 0, 1, 20, 5)
                    .Nome(QStringLiteral("QRLabel4"))
                    .Negrito();
    QRExpr1 = &QRBand3->ValorTotal(*linhasImpressas, QStringLiteral("0"), 20, 1, 30, 5)
                   .Nome(QStringLiteral("QRExpr1"))
                   .Negrito();

    rodape = &rel.RodapePagina().Altura(9);
    forum = &rodape
                 ->Formula(
                     [this](const relatorio::Contexto&) {
                         return CampoComarca(QStringLiteral("strForum"));
                     },
                     0, 0, 190, 4)
                 .Nome(QStringLiteral("forum"))
                 .Tamanho(8)
                 .Italico();
    // Starts at 4.5, just under the forum line, and ends at 8.5, within the footer's height of 9.
    endereco = &rodape
                    ->Formula(
                        [this](const relatorio::Contexto&) {
                            return CampoComarca(QStringLiteral("strEndereco"));
                        },
                        0, 4.5, 190, 4)
                    .Nome(QStringLiteral("endereco"))
                    .Tamanho(8)
                    .Italico();

    // The order matters: QuickRepBeforePrint comes first, so a descendant can still prepare the
    // main query or change the title there. A main query that is already open is used as it
    // stands, without sqlPrincipalBeforeOpen. The document name is taken last and so follows such
    // a title change.
    rel.antesDeGerar = [this](relatorio::Relatorio&) {
        QuickRepBeforePrint();
        if (!sqlPrincipal.Active()) {
            sqlPrincipalBeforeOpen();
            sqlPrincipal.Open();
        }
        rel.nomeDocumento = Titulo->texto;
    };
}

TFormRelatorioBasico::~TFormRelatorioBasico() = default;

QString TFormRelatorioBasico::CampoComarca(const QString& campo) const {
    // A closed query or a missing row gives an empty text, so the heading or footer line prints
    // blank.
    if (!sqlComarca.Active() || sqlComarca.IsEmpty()) return {};
    return sqlComarca.FieldByName(campo).AsString();
}

void TFormRelatorioBasico::sqlPrincipalBeforeOpen() {
    // Takes the connection again just before the main query opens, so a report built earlier uses
    // the session's present one.
    sqlPrincipal.setConnection(Sessao().Conexao);
    sqlComarca.setConnection(Sessao().Conexao);
}

void TFormRelatorioBasico::QuickRepBeforePrint() {
    // Closed first, so that Open runs the statement again with the present district instead of
    // keeping the row of an earlier layout.
    sqlComarca.Close();
    sqlComarca.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlComarca.Open();
}

void TFormRelatorioBasico::QuickRepAfterPreview() {
    sqlComarca.Close();
}

relatorio::Documento TFormRelatorioBasico::Gerar() {
    return rel.Gerar();
}

void TFormRelatorioBasico::Visualizar(QWidget* pai) {
    // The destructor calls QuickRepAfterPreview however the preview ends, by return or by
    // exception. Gerar, Imprimir and SalvarPdf have no such step: after them the district query is
    // closed by the next QuickRepBeforePrint.
    struct FecharComarca {
        TFormRelatorioBasico* relatorio;
        ~FecharComarca() { relatorio->QuickRepAfterPreview(); }
    } aoFechar{this};
    rel.Visualizar(pai);
}

bool TFormRelatorioBasico::Imprimir(bool escolherImpressora, QWidget* pai) {
    return rel.Imprimir(escolherImpressora, pai);
}

void TFormRelatorioBasico::SalvarPdf(const QString& arquivo) {
    rel.SalvarPdf(arquivo);
}
