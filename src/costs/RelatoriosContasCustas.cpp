/*
 * Builds the three cost reports and runs the dialog that asks for their conditions.
 * LancarRelatorioCustas loops over the dialog; each accepted pass goes through
 * CriarRelatorioCustas, which makes the report form, gives it the statement from
 * ComandoRelatorioCustas and binds the values. The form constructors lay out bands and totals
 * without opening a query. Field names, groups and sort order have to agree: the fields are read
 * from the two views, and each grouping relies on the order by of its statement.
 */
#include "costs/RelatoriosContasCustas.h"

#include <QDialog>

#include "framework/FormModelo.h"
#include "framework/FormParametroConsulta.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

using relatorio::Banda;

namespace {

// clang-format off
const QString kSqlCustas = QStringLiteral(
    "select * from viewCustasMovimentacao\n"
    " where viewCustasMovimentacao.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and viewCustasMovimentacao.intBoletoStatusId in (1, 2)\n");
const QString kSqlReceitas = QStringLiteral(
    "select * from viewReceitaDiversa\n"
    " where viewReceitaDiversa.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and viewReceitaDiversa.intBoletoStatusId in (1, 2)\n");
// Vara and process come first because the general report groups by them: the rows of a group must
// arrive together, or one process could head several groups. The other columns fix the order
// inside a process.
const QString kOrdemGeral = QStringLiteral(
    " order by intVaraId, intProcessoId, dtaMovimento, intCustasId, intCustasDiscriminacaoId");
// Starts with the same two grouping columns, then keeps the items of one movement together and,
// within it, those of one slip status.
const QString kOrdemMovimentacao = QStringLiteral(
    " order by intVaraId, intProcessoId, intMovimentoId, intBoletoStatusId, intCustasId,"
    " intCustasDiscriminacaoId");
// This report has no groups, so the rows simply run by date; the two ids settle rows of equal
// date.
const QString kOrdemReceitas = QStringLiteral(" order by dtaReceita, intReceitaId, intReceitaDiscriminacaoId");
// clang-format on

const QString kMoeda = QStringLiteral("#,##0.00");
// Width that the two landscape reports fill. Their last columns end exactly on it: 258 + 19 and
// 257 + 20 both give 277.
constexpr double kLargura = 277;

// The wide page of the two reports of the items.
void Paisagem(TFormRelatorioBasico& r) {
    r.rel.Paisagem();
    // setWidth keeps the left edge and stretches the field, while moveRight keeps the width and
    // shifts the field until its right edge is at kLargura.
    r.Titulo->ret.setWidth(kLargura);
    r.QRSysData1->ret.moveRight(kLargura);
    r.QRSysData2->ret.moveRight(kLargura);
    r.forum->ret.setWidth(kLargura);
    r.endereco->ret.setWidth(kLargura);
}

// One column of a report, placed by `x` and `largura`. Colunas reads `titulo` and Detalhe reads
// `campo`, so a list meant for one of them leaves the other text empty. `valor` marks an amount.
struct Coluna {
    const char* titulo;
    const char* campo;
    double x, largura;
    bool valor;
};

// Prints the headings at height `y` of the band. The titles carry accents and are therefore
// converted from UTF-8; the field names in Detalhe are plain ASCII.
void Colunas(Banda& banda, double y, const std::initializer_list<Coluna>& colunas) {
    for (const Coluna& c : colunas) {
        auto& rotulo =
            banda.Rotulo(QString::fromUtf8(c.titulo), c.x, y, c.largura, 4.5).Tamanho(8).Negrito();
        if (c.valor) rotulo.Direita();
    }
}

void Detalhe(Banda& banda, const std::initializer_list<Coluna>& colunas) {
    for (const Coluna& c : colunas) {
        auto& campo = banda.Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 4.5)
                          .Nome(QString::fromLatin1(c.campo))
                          .Tamanho(8);
        // Amounts are formatted and set to the right, under their right-aligned heading; other
        // fields may wrap and stretch, so that a long description has room.
        if (c.valor)
            campo.Formato(kMoeda).Direita();
        else
            campo.QuebrarLinhas().Esticar();
    }
}

// Prints one total at the right of the landscape page: the caption runs from 137 to 237 and the
// amount from 239 to 277. `nome` names the amount's field.
void LinhaTotal(Banda& banda, const QString& rotulo, relatorio::Total& total, double y,
                const QString& nome) {
    banda.Rotulo(rotulo, kLargura - 140, y, 100, 5).Negrito().Direita();
    banda.ValorTotal(total, kMoeda, kLargura - 38, y, 38, 5).Nome(nome).Direita();
}

}  // namespace

// Joins the base select, the user's condition and the sort order, in the sequence SQL demands. A
// blank condition adds nothing, so the district's rows with status 1 or 2 are all listed.
QString ComandoRelatorioCustas(RelatorioCustas qual, const QString& condicao) {
    // The parentheses hold an "or" together: "a = 1 or b = 2" becomes "and (a = 1 or b = 2)", so
    // the district and status filters still apply to both sides.
    const QString filtro =
        condicao.trimmed().isEmpty() ? QString() : QStringLiteral("   and (") + condicao + u')';
    switch (qual) {
        case RelatorioCustas::Geral:
            return kSqlCustas + filtro + kOrdemGeral;
        case RelatorioCustas::MovimentacaoGeradora:
            return kSqlCustas + filtro + kOrdemMovimentacao;
        // Leaves the switch for the return below, which gives the function a value on every path.
        case RelatorioCustas::ReceitaDiversa:
            break;
    }
    return kSqlReceitas + filtro + kOrdemReceitas;
}

// The two reports on court costs read the same view, so they share one group of conditions.
QString GrupoConsultaRelatorioCustas(RelatorioCustas qual) {
    return qual == RelatorioCustas::ReceitaDiversa ? QStringLiteral("ReceitaDiversa")
                                                   : QStringLiteral("CustasMovimentacao");
}

TFormRelatorioGeralContaCustas::TFormRelatorioGeralContaCustas() {
    Paisagem(*this);
    Titulo->texto = QStringLiteral("Relatório Geral das Contas de Custas Judiciais");
    auto& topo = rel.CabecalhoColunas().Altura(6);
    topo.Rotulo(QStringLiteral("Cartório"), 0, 0.5, 25, 5).Negrito();
    topo.Campo(QStringLiteral("strCartorio"), 26, 0.5, kLargura - 26, 5)
        .Nome(QStringLiteral("strCartorio"));

    // The groups are created in the order of kOrdemGeral's first two columns, vara and then
    // process.
    auto& porVara = rel.AgruparPor(QStringLiteral("intVaraId"));
    auto& cabVara = porVara.Cabecalho().Altura(6);
    cabVara.Rotulo(QStringLiteral("Vara"), 0, 0.5, 20, 5).Negrito();
    cabVara.Campo(QStringLiteral("strVara"), 21, 0.5, kLargura - 21, 5)
        .Nome(QStringLiteral("strVara"))
        .Negrito();

    auto& porProcesso = rel.AgruparPor(QStringLiteral("intProcessoId"));
    // The 12 units hold two rows: the grey strip with the process from 0 to 6, and the column
    // headings from 7 to 11.5.
    auto& cabProcesso = porProcesso.Cabecalho().Altura(12);
    cabProcesso.Retangulo(0, 0, kLargura, 6).Preenchimento(QColor(0xE0, 0xE0, 0xE0));
    cabProcesso.Rotulo(QStringLiteral("Processo:"), 1, 0.5, 20, 5).Negrito();
    cabProcesso.Campo(QStringLiteral("strNumeroUnico"), 22, 0.5, 60, 5)
        .Nome(QStringLiteral("strNumeroUnico"));
    cabProcesso.Rotulo(QStringLiteral("Valor Ação:"), 90, 0.5, 25, 5).Negrito();
    cabProcesso.Campo(QStringLiteral("monAcao"), 116, 0.5, 35, 5)
        .Nome(QStringLiteral("monAcao"))
        .Formato(kMoeda)
        .Direita();
    // These positions are repeated in the Detalhe list below. A change of place or width has to be
    // made in both, or a heading no longer stands over its data.
    Colunas(cabProcesso, 7,
            {{"Fase", "", 0, 30, false},
             {"Data Custas", "", 31, 32, false},
             {"Tipo Custas", "", 64, 55, false},
             {"Boleto", "", 120, 32, false},
             {"Data Mov.", "", 153, 32, false},
             {"Movimentação", "", 186, 45, false},
             {"Valor Custas", "", 232, 25, true},
             {"Status", "", 258, 19, false}});

    QRBand2->Altura(5);
    Detalhe(*QRBand2, {{"", "strFaseCustas", 0, 30, false},
                       {"", "dtaCustas", 31, 32, false},
                       {"", "strTipoCustas", 64, 55, false},
                       {"", "intnumeroboleto", 120, 32, false},
                       {"", "dtaMovimento", 153, 32, false},
                       {"", "strTipoMovimentoCNJ", 186, 45, false},
                       {"", "monCustasDiscriminacao", 232, 25, true},
                       {"", "strBoletoStatus", 258, 19, false}});

    // Each sum is tied to a group, so it covers one process here and one vara below.
    totalProcesso = &rel.Somar(QStringLiteral("monCustasDiscriminacao"), &porProcesso);
    LinhaTotal(porProcesso.Rodape().Altura(7), QStringLiteral("Total de Custas do Processo"),
               *totalProcesso, 1, QStringLiteral("TotalProcesso"));
    totalVara = &rel.Somar(QStringLiteral("monCustasDiscriminacao"), &porVara);
    pagoVara = &rel.Somar(QStringLiteral("monCustasPagas"), &porVara);
    // 13 units leave room for two total lines, at 1 and at 7, each 5 high.
    auto& rodVara = porVara.Rodape().Altura(13);
    LinhaTotal(rodVara, QStringLiteral("Total de Custas dos Processo da Vara"), *totalVara, 1,
               QStringLiteral("TotalVara"));
    LinhaTotal(rodVara, QStringLiteral("Total de Custas Pagas dos Processo da Vara"), *pagoVara, 7,
               QStringLiteral("PagoVara"));
}

// Reads the same view as the general report but follows kOrdemMovimentacao. Paid amounts are
// totalled here by process and over the whole report, not by vara.
TFormRelatorioMovimentacaoGeradoraCustas::TFormRelatorioMovimentacaoGeradoraCustas() {
    Paisagem(*this);
    Titulo->texto = QStringLiteral("Movimentações Geradoras de Custas Judiciais");
    auto& porVara = rel.AgruparPor(QStringLiteral("intVaraId"));
    auto& cabVara = porVara.Cabecalho().Altura(7);
    cabVara.Retangulo(0, 0, kLargura, 6).Preenchimento(QColor(0xE0, 0xE0, 0xE0));
    cabVara.Rotulo(QStringLiteral("Vara"), 1, 0.5, 20, 5).Negrito();
    cabVara.Campo(QStringLiteral("strVara"), 22, 0.5, kLargura - 22, 5)
        .Nome(QStringLiteral("strVara"))
        .Negrito();

    auto& porProcesso = rel.AgruparPor(QStringLiteral("intProcessoId"));
    auto& cabProcesso = porProcesso.Cabecalho().Altura(12);
    cabProcesso.Rotulo(QStringLiteral("Processo"), 0, 0.5, 20, 5).Negrito();
    cabProcesso.Campo(QStringLiteral("strNumeroUnico"), 21, 0.5, 70, 5)
        .Nome(QStringLiteral("strNumeroUnico"));
    Colunas(cabProcesso, 7,
            {{"Prazo", "", 0, 12, false},
             {"Movimentação", "", 13, 55, false},
             {"Tipo Custa", "", 69, 50, false},
             {"Data Custa", "", 120, 30, false},
             {"Nº Boleto", "", 151, 30, false},
             {"Status", "", 182, 18, false},
             {"Valor Custa", "", 201, 24, true},
             {"Data Movimentação", "", 226, 30, false},
             {"Fase", "", 257, 20, false}});

    QRBand2->Altura(5);
    Detalhe(*QRBand2, {{"", "intPrazoValidade", 0, 12, false},
                       {"", "strTipoMovimentoCNJ", 13, 55, false},
                       {"", "strTipoCustas", 69, 50, false},
                       {"", "dtaCustas", 120, 30, false},
                       {"", "intnumeroboleto", 151, 30, false},
                       {"", "strBoletoStatus", 182, 18, false},
                       {"", "monCustasDiscriminacao", 201, 24, true},
                       {"", "dtaMovimento", 226, 30, false},
                       {"", "strFaseCustas", 257, 20, false}});

    totalProcesso = &rel.Somar(QStringLiteral("monCustasDiscriminacao"), &porProcesso);
    pagoProcesso = &rel.Somar(QStringLiteral("monCustasPagas"), &porProcesso);
    auto& rodProcesso = porProcesso.Rodape().Altura(13);
    LinhaTotal(rodProcesso, QStringLiteral("Total Custas Processo"), *totalProcesso, 1,
               QStringLiteral("TotalProcesso"));
    LinhaTotal(rodProcesso, QStringLiteral("Total Custas Pagas do Processo"), *pagoProcesso, 7,
               QStringLiteral("PagoProcesso"));
    // No group is given, so these two sums run over the whole report and are printed in its
    // closing band.
    totalGeral = &rel.Somar(QStringLiteral("monCustasDiscriminacao"));
    pagoGeral = &rel.Somar(QStringLiteral("monCustasPagas"));
    auto& sumario = rel.Sumario().Altura(14);
    LinhaTotal(sumario, QStringLiteral("Valor Total de Custas Originadas na Vara"), *totalGeral, 1,
               QStringLiteral("TotalGeral"));
    LinhaTotal(sumario, QStringLiteral("Valor Total de Custas Pagas Originárias na Vara"),
               *pagoGeral, 7, QStringLiteral("PagoGeral"));
}

// Paisagem is not called, so the base form's page is kept, and the columns end at 156 + 34 = 190,
// the width of the grey strip.
TFormRelatorioGeralReceitaDiversa::TFormRelatorioGeralReceitaDiversa() {
    Titulo->texto = QStringLiteral("Relatório Geral das Contas de Receita Diversa");
    auto& topo = rel.CabecalhoColunas().Altura(6);
    topo.Retangulo(0, 0, 190, 6).Preenchimento(QColor(0xE0, 0xE0, 0xE0));
    // One list serves headings and details alike, so each entry carries both a title and a field.
    const std::initializer_list<Coluna> colunas = {
        {"Data Receita", "dtaReceita", 0, 30, false},
        {"Tipo Custas", "strTipoReceita", 31, 50, false},
        {"Boleto", "intnumeroboleto", 82, 30, false},
        {"Valor Boleto", "monReceitaDiscriminacao", 113, 24, true},
        {"Status", "strBoletoStatus", 138, 17, false},
        {"Nome Pagante", "strPagante", 156, 34, false}};
    Colunas(topo, 0.5, colunas);
    QRBand2->Altura(5);
    Detalhe(*QRBand2, colunas);
    totalGeral = &rel.Somar(QStringLiteral("monReceitaDiscriminacao"));
    pagoGeral = &rel.Somar(QStringLiteral("monReceitaPaga"));
    auto& sumario = rel.Sumario().Altura(14);
    sumario.Rotulo(QStringLiteral("Total das Receitas"), 60, 1, 50, 5).Negrito().Direita();
    // Same position and width as the value column, 113 and 24, so the totals stand under the
    // amounts they add up.
    sumario.ValorTotal(*totalGeral, kMoeda, 113, 1, 24, 5)
        .Nome(QStringLiteral("TotalGeral"))
        .Direita();
    sumario.Rotulo(QStringLiteral("Total de Receitas Pagas"), 60, 7, 50, 5).Negrito().Direita();
    sumario.ValorTotal(*pagoGeral, kMoeda, 113, 7, 24, 5)
        .Nome(QStringLiteral("PagoGeral"))
        .Direita();
}

// The caller receives the report and owns it. Its query has its text and values by then but is not
// opened here.
std::unique_ptr<TFormRelatorioBasico> CriarRelatorioCustas(RelatorioCustas qual,
                                                           const QString& condicao,
                                                           const ValoresCondicao& valores) {
    std::unique_ptr<TFormRelatorioBasico> relatorio;
    switch (qual) {
        case RelatorioCustas::Geral:
            relatorio = std::make_unique<TFormRelatorioGeralContaCustas>();
            break;
        case RelatorioCustas::MovimentacaoGeradora:
            relatorio = std::make_unique<TFormRelatorioMovimentacaoGeradoraCustas>();
            break;
        case RelatorioCustas::ReceitaDiversa:
            relatorio = std::make_unique<TFormRelatorioGeralReceitaDiversa>();
            break;
    }
    // The text comes first because the parameters bound next are the placeholders in it.
    relatorio->sqlPrincipal.setSql(ComandoRelatorioCustas(qual, condicao));
    relatorio->sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    // `valores` belongs to the placeholders inside `condicao`, so both have to come from the same
    // pass of the dialog.
    VincularValoresCondicao(relatorio->sqlPrincipal, valores);
    return relatorio;
}

// Offers the dialog again after each report, so several can be run in a row. When `mostrar` is
// given the report is handed to it; otherwise the report's own Visualizar is called over `dono`.
void LancarRelatorioCustas(QWidget* dono, RelatorioCustas qual,
                           const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    auto dialogo = TFormModelo::Criar<TFormParametroConsulta>(dono);
    dialogo->Grupo = GrupoConsultaRelatorioCustas(qual);
    for (;;) {
        // Leaving the dialog by its window's close box ends the loop too.
        if (dialogo->exec() != QDialog::Accepted || dialogo->Fechado) break;
        // Both functions capture by reference and the first reads the dialog's condition, so they
        // have to run before the clearing below.
        lancamento::LancarRelatorio(
            [&]() -> std::unique_ptr<TFormRelatorioBasico> {
                return CriarRelatorioCustas(qual, dialogo->Condicao, dialogo->ValoresCondicao);
            },
            [&](TFormRelatorioBasico& relatorio) {
                if (mostrar)
                    mostrar(relatorio);
                else
                    relatorio.Visualizar(dono);
            });
        // The next pass starts without conditions; otherwise those of the last report could carry
        // over into it.
        dialogo->Condicao.clear();
        dialogo->ValoresCondicao.clear();
    }
}
