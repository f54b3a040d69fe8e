/*
 * Asks for a period and prints the report of distributions by dependency or prevention. The base
 * form judges the dates and answers through Cancelado; only an accepted period goes on to have the
 * report prepared, opened and shown.
 */
#include "distribution/FormSelecionarDataDistribuicao.h"

#include "distribution/FormRelatorioDistribuicaoDependenciaPrevencao.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"

TFormSelecionarDataDistribuicao::TFormSelecionarDataDistribuicao(QWidget* dono)
    : TFormSelecionarData(dono) {
    setObjectName(QStringLiteral("FormSelecionarDataDistribuicao"));
    setWindowTitle(QStringLiteral("Selecionar Datas Distribuição"));
}

void TFormSelecionarDataDistribuicao::FormShow() {
    TFormSelecionarData::FormShow();
    FecharAoImprimir = false;
}

void TFormSelecionarDataDistribuicao::btnImprimirClick() {
    // The base checks both dates and their order; a refused period prints
    // nothing and leaves Cancelado set.
    Cancelado = true;
    // Set on each print as well as on show, so that the accepted period does not close the dialog
    // when the base handler runs.
    FecharAoImprimir = false;
    TFormSelecionarData::btnImprimirClick();
    if (Cancelado) return;
    const QDate inicio = DataInicial->Date().date();
    const QDate fim = DataFinal->Date().date();
    // The query opens inside the first function, so the second one receives a report whose rows
    // are already there to show.
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto relatorio = std::make_unique<TFormRelatorioDistribuicaoDependenciaPrevencao>();
            relatorio->Preparar(inicio, fim);
            relatorio->sqlPrincipal.Open();
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) {
            if (MostrarRelatorio)
                MostrarRelatorio(relatorio);
            else
                relatorio.Visualizar(this);
        });
}
