#include "writs/AberturasRelatoriosMandados.h"

#include "framework/AbridoresMenu.h"
#include "writs/FormSelecionarDataVaraOficial.h"

using namespace relatorio_mandados;

namespace {

// The filter dialog of one kind, shown until the clerk cancels it; from the
// bailiff's own menu the bailiff is the user's.
AbridorItem Relatorio(int tipo, const char* titulo, bool oficialDoUsuario = false) {
    return [tipo, titulo, oficialDoUsuario](ServicosJanelaPrincipal& janela,
                                            const ItemMenuPrincipal&) {
        TFormSelecionarDataVaraOficial dialogo(janela.JanelaPrincipal());
        dialogo.PrepararTipo(tipo, QString::fromUtf8(titulo));
        if (oficialDoUsuario) dialogo.FixarOficialDoUsuario();
        dialogo.exec();
    };
}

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
    // The bailiff's own items.
    a.Registrar(QStringLiteral("OficiaisdeJustiaxMandados2Click"),
                Relatorio(kQuantitativoPorOficial, kQuantitativo, true));
    a.Registrar(QStringLiteral("SecretariasxMandadosNoDevolvidos2Click"),
                Relatorio(kNaoDevolvidos, kNaoDevolvidosTitulo, true));
    a.Registrar(QStringLiteral("OficiaisdeJustiaxMandadosUrgentes2Click"),
                Relatorio(kPorOficial, kPorOficialTitulo, true));
}
