/*
 * Builds the openers of the writ reports and registers them under their menu item names. Three
 * small factories, Relatorio, Produtividade and SelecionaMandado, each turn a parameter into an
 * opener, so items that differ by kind, title, preparation or mode share one body. The two month
 * by month reports have functions of their own, which build the report, open its query and preview
 * it through LancarRelatorio. No state is kept between clicks: dialogs and reports are made anew
 * each time.
 */
#include "writs/AberturasRelatoriosMandados.h"

#include "framework/AbridoresMenu.h"
#include "framework/ControlesDados.h"
#include "framework/FormSelecionarData.h"
#include "framework/LancamentoRelatorio.h"
#include "writs/FormRelatoriosProdutividadeCentral.h"
#include "writs/FormSelecionaMandado.h"
#include "writs/FormSelecionarDataSecretaria.h"
#include "writs/FormSelecionarDataVaraOficial.h"

using namespace relatorio_mandados;

namespace {

// The filter dialog of one kind, shown until the clerk cancels it; from the
// bailiff's own menu the bailiff is the user's.
AbridorItem Relatorio(int tipo, const char* titulo, bool oficialDoUsuario = false) {
    // Captured by value because the opener runs long after Relatorio has returned. For titulo that
    // copies only the pointer, so a caller must pass text that lives as long as the registration,
    // as the literals and constants below do; the c_str() of a temporary would dangle.
    return [tipo, titulo, oficialDoUsuario](ServicosJanelaPrincipal& janela,
                                            const ItemMenuPrincipal&) {
        TFormSelecionarDataVaraOficial dialogo(janela.JanelaPrincipal());
        dialogo.PrepararTipo(tipo, QString::fromUtf8(titulo));
        // Comes after the kind is prepared and before the dialog is shown, so the clerk meets the
        // bailiff already set.
        if (oficialDoUsuario) dialogo.FixarOficialDoUsuario();
        dialogo.exec();
    };
}

// The bailiff productivity dialog, prepared as the menu wants it; the
// report runs once it closes accepted.
AbridorItem Produtividade(void (TFormSelecionarDataSecretaria::*preparar)()) {
    // The member pointer is the only thing kept; it is applied to a fresh dialog at each click, so
    // the choices of one run do not carry over to the next.
    return [preparar](ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
        TFormSelecionarDataSecretaria dialogo(janela.JanelaPrincipal());
        (dialogo.*preparar)();
        dialogo.exec();
        // The report takes the dialog itself, not copied values, so it must run while the dialog
        // is in scope, though its window is already closed.
        if (!dialogo.Cancelado) ImprimirProdutividadeOficial(dialogo);
    };
}

// The mode letter goes to the dialog's constructor as a QChar; the registrations below use 'G' and
// 'S'.
AbridorItem SelecionaMandado(char modo) {
    return [modo](ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
        TFormSelecionaMandado dialogo(QChar::fromLatin1(modo), janela.JanelaPrincipal());
        dialogo.exec();
    };
}

// The period first; the report of the zones month by month for it.
void LancarDistritoMesAMes(ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
    QWidget* dono = janela.JanelaPrincipal();
    auto dialogo = TFormSelecionarData::Criar<TFormSelecionarData>(dono);
    dialogo->exec();
    // Leaves before the dates are read, so a cancelled dialog creates no report and runs no query.
    if (dialogo->Cancelado) return;
    // Only the day is kept; a time held by the control is dropped from both ends of the period.
    const QDate inicio = dialogo->DataInicial->Date().date();
    const QDate fim = dialogo->DataFinal->Date().date();
    // Both lambdas capture locals by reference, so they are valid only while this function runs;
    // LancarRelatorio must be done with them when it returns.
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto relatorio = std::make_unique<TFormRelatorioExpedienteDistritoMesAMes>();
            // The period is set before sqlPrincipalBeforeOpen() and Open(), so both already find
            // it on the report.
            relatorio->PeriodoInicio = inicio;
            relatorio->PeriodoFim = fim;
            relatorio->sqlPrincipalBeforeOpen();
            relatorio->sqlPrincipal.Open();
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) { relatorio.Visualizar(dono); });
}

// Asks for no period, unlike the zones' report: the click goes straight to building the report.
// The order is sqlPrincipalBeforeOpen(), then Preparar(), then Open(), so whatever the first two
// set is in place when the query runs.
void LancarOficialMesAMes(ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
    QWidget* dono = janela.JanelaPrincipal();
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto relatorio = std::make_unique<TFormRelatorioProdutividadeOficialJusticaMesAMes>();
            relatorio->sqlPrincipalBeforeOpen();
            relatorio->Preparar();
            relatorio->sqlPrincipal.Open();
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) { relatorio.Visualizar(dono); });
}

// These three titles are shared by the general items and the bailiff's own, so both show the same
// text. They hold accented UTF-8 bytes, which Relatorio decodes with fromUtf8.
constexpr const char* kQuantitativo =
    "Relatório de Quantitativo de Mandados por Oficial de Justiça";
constexpr const char* kNaoDevolvidosTitulo =
    "Relatório de Mandados não Devolvidos Pelo Oficial de Justiça";
constexpr const char* kPorOficialTitulo = "Relatório de Mandados por Oficial de Justiça";

}  // namespace

void RegistrarAberturasRelatoriosMandados(AbridoresMenu& a) {
    // The registry office's and the central of writs' items.
    a.Registrar(QStringLiteral("OficiaisdeJustiaxMandados1Click"),
                Relatorio(kQuantitativoPorOficial, kQuantitativo));
    a.Registrar(QStringLiteral("SecretariasxMandadosNoDevolvidos1Click"),
                Relatorio(kNaoDevolvidos, kNaoDevolvidosTitulo));
    a.Registrar(QStringLiteral("OficiaisdeJustiaxMandadosUrgentes1Click"),
                Relatorio(kPorOficial, kPorOficialTitulo));
    a.Registrar(QStringLiteral("ExpedientesEntreguesaOficialdeJusita1Click"),
                Relatorio(kEntreguesAoOficial, "EXPEDIENTES ENTREGUES AO OFICIAL DE JUSTIÇA"));
    a.Registrar(QStringLiteral("SituaodeMandadosporSecretaria1Click"),
                Relatorio(kSituacaoPorSecretaria,
                          "Relatório Quantitativo de Situação Mandados por Secretaria"));
    // Also the magistrate's "Relatório de Expedientes / Oficial de Justiça".
    a.Registrar(QStringLiteral("RelatrioQuantitativodeSituaoMandadosporOficialdeJustia1Click"),
                Relatorio(kSituacaoPorOficial,
                          "Relatório Quantitativo de Situação Mandado por Oficial de Justiça"));
    // Every menu's productivity report, the bailiff's too, with no bailiff fixed.
    a.Registrar(QStringLiteral("ProdutividadeporOficialdeJustia1Click"),
                Relatorio(kProdutividade, "Relatório de Produtividade por Oficial de Justiça"));
    // The bailiff productivity of the registry office, the central and the bailiff.
    a.Registrar(QStringLiteral("ProdutividadedeOficialdeJustica1Click"),
                Produtividade(&TFormSelecionarDataSecretaria::PrepararSecretaria));
    // This name differs from the one above by a few letters only, yet selects PrepararCentral
    // instead of PrepararSecretaria; correcting the spelling of either would break the lookup by
    // name.
    a.Registrar(QStringLiteral("ProdutividadedeOficialJustia1Click"),
                Produtividade(&TFormSelecionarDataSecretaria::PrepararCentral));
    a.Registrar(QStringLiteral("ProdutividadedeOficialdeJustica2Click"),
                Produtividade(&TFormSelecionarDataSecretaria::PrepararOficialJustica));
    // The central of writs' productivity reports.
    a.Registrar(QStringLiteral("ProdutividadeGeral1Click"), SelecionaMandado('G'));
    a.Registrar(QStringLiteral("ProdutividadeSinttico1Click"), SelecionaMandado('S'));
    a.Registrar(QStringLiteral("ProdutividadeporDistrito1Click"), LancarDistritoMesAMes);
    a.Registrar(QStringLiteral("TFormRelatorioProdutividadeOficialJusticaMesAMes"),
                LancarOficialMesAMes);
    // The bailiff's own items.
    a.Registrar(QStringLiteral("OficiaisdeJustiaxMandados2Click"),
                Relatorio(kQuantitativoPorOficial, kQuantitativo, true));
    // The final true is the only difference from the "1Click" item: same kind and title, with
    // FixarOficialDoUsuario() called before the dialog is shown.
    a.Registrar(QStringLiteral("SecretariasxMandadosNoDevolvidos2Click"),
                Relatorio(kNaoDevolvidos, kNaoDevolvidosTitulo, true));
    a.Registrar(QStringLiteral("OficiaisdeJustiaxMandadosUrgentes2Click"),
                Relatorio(kPorOficial, kPorOficialTitulo, true));
}
