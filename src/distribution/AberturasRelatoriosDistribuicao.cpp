/*
 * Connects the distribution's report entries on the main menu to their dialogs, and runs four of
 * those reports from the choice of period to the display. Each of the four launches runs a modal
 * dialog, stops with false if it was cancelled, copies the choices into locals and gives
 * LancarRelatorio two functions: one builds the report and opens its query, the other shows it
 * through Mostrar. The handlers that run a dialog themselves read nothing back from it, so
 * whatever follows the user's choice there happens inside the dialog.
 */
#include "distribution/AberturasRelatoriosDistribuicao.h"

#include <QCheckBox>
#include <QDate>

#include "distribution/FormRelatorioDistribuicaoCancelada.h"
#include "distribution/FormRelatorioDistribuicaoCompetencia.h"
#include "distribution/FormRelatorioProcessoDistribuido.h"
#include "distribution/FormRelatorioTotalProcessoCompetencia.h"
#include "distribution/FormRelsDistExterna.h"
#include "distribution/FormSelecionarAnoCompetencia.h"
#include "distribution/FormSelecionarDataDistribuicao.h"
#include "distribution/FormSelecionarDataSegredo.h"
#include "distribution/FormSelecionarDataVara2.h"
#include "distribution/FormSelecionarProcessoTipoAcao.h"
#include "distribution/FrmRelatorioDistribuicoesCartorio.h"
#include "framework/AbridoresMenu.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// Calling an empty std::function throws std::bad_function_call, so it is tested first. The menu
// handlers below pass no `mostrar` and so end in the preview owned by `dono`; a caller that passes
// one receives the built report and no preview opens.
void Mostrar(QWidget* dono, const std::function<void(TFormRelatorioBasico&)>& mostrar,
             TFormRelatorioBasico& relatorio) {
    if (mostrar)
        mostrar(relatorio);
    else
        relatorio.Visualizar(dono);
}

}  // namespace

// The other three launches follow the same steps. Both lambdas capture by reference, so they are
// valid only while this call runs: if they were kept and called later, `inicio`, `fim` and
// `mostrar` would dangle.
bool LancarDistribuicoesCanceladas(QWidget* dono,
                                   const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    auto dialogo = TFormSelecionarData::Criar<TFormSelecionarData>(dono);
    dialogo->exec();
    // Cancelling is read from the dialog's flag, not from the result of exec(), and has to be
    // checked before the dates are taken.
    if (dialogo->Cancelado) return false;
    const QDate inicio = dialogo->DataInicial->Date().date();
    const QDate fim = dialogo->DataFinal->Date().date();
    return lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto relatorio = std::make_unique<TFormRelatorioDistribuicaoCancelada>();
            // Preparar comes before Open because the period has to be in the report when its query
            // runs. Doing both in the builder keeps them within LancarRelatorio's run, and the
            // returned pointer hands over the report's ownership.
            relatorio->Preparar(inicio, fim);
            relatorio->sqlPrincipal.Open();
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) { Mostrar(dono, mostrar, relatorio); });
}

bool LancarProcessosDistribuidos(QWidget* dono,
                                 const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    // The derived dialog is named in Criar's template argument because `chkSegredo`, read below
    // with the dates, is needed from it as a third choice.
    auto dialogo = TFormSelecionarData::Criar<TFormSelecionarDataSegredo>(dono);
    dialogo->exec();
    if (dialogo->Cancelado) return false;
    const QDate inicio = dialogo->DataInicial->Date().date();
    const QDate fim = dialogo->DataFinal->Date().date();
    const bool comSegredo = dialogo->chkSegredo->isChecked();
    return lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto relatorio = std::make_unique<TFormRelatorioProcessoDistribuido>();
            relatorio->Preparar(inicio, fim, comSegredo);
            relatorio->sqlPrincipal.Open();
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) { Mostrar(dono, mostrar, relatorio); });
}

bool LancarDistribuicaoAnualCompetencia(QWidget* dono,
                                        const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    TFormSelecionarAnoCompetencia dialogo(dono);
    dialogo.exec();
    if (dialogo.Cancelado) return false;
    const int ano = dialogo.AnoEscolhido();
    // An empty optional goes to Preparar unchanged, so "no competence" stays distinct from every
    // number, 0 included.
    const std::optional<int> competencia = dialogo.Competencia();
    return lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto relatorio = std::make_unique<TFormRelatorioDistribuicaoCompetencia>();
            relatorio->Preparar(ano, competencia);
            relatorio->sqlPrincipal.Open();
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) { Mostrar(dono, mostrar, relatorio); },
        [](const QString& detalhe) {
            // Only this launch passes a third function, which makes the failure text from the
            // detail: "abc" gives kFalhaRelatorio, two carriage returns and "Mensagem: abc". The
            // others rely on LancarRelatorio's default.
            return lancamento::kFalhaRelatorio + QStringLiteral("\r\rMensagem: ") + detalhe;
        });
}

// Uses the same plain period dialog as LancarDistribuicoesCanceladas; the two differ only in the
// report type they build.
bool LancarProcessosTramitandoCompetencia(
    QWidget* dono, const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    auto dialogo = TFormSelecionarData::Criar<TFormSelecionarData>(dono);
    dialogo->exec();
    if (dialogo->Cancelado) return false;
    const QDate inicio = dialogo->DataInicial->Date().date();
    const QDate fim = dialogo->DataFinal->Date().date();
    return lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto relatorio = std::make_unique<TFormRelatorioTotalProcessoCompetencia>();
            relatorio->Preparar(inicio, fim);
            relatorio->sqlPrincipal.Open();
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) { Mostrar(dono, mostrar, relatorio); });
}

void RegistrarAberturasRelatoriosDistribuicao(AbridoresMenu& a) {
    // "Relatório de Distribuições Canceladas" and "Relatório de Processos
    // Distribuídos com Partes" of the distribution's reports.
    a.Registrar(QStringLiteral("RelatriosdeProcessoscomDistribuioCancelada1Click"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    // The bool is dropped: after a cancelled dialog the menu has nothing more to
                    // do.
                    LancarDistribuicoesCanceladas(j.JanelaPrincipal());
                });
    a.Registrar(QStringLiteral("RelatriodeProcessosDistribudos1Click"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    LancarProcessosDistribuidos(j.JanelaPrincipal());
                });
    // "Relatório de Processos Distribuídos" of the secretariat, the magistrate,
    // the distribution and the external distribution: a user of a registry
    // office reports on his office's courts and cases only.
    a.Registrar(QStringLiteral("RelatriodeProcessosDistribudosporTipodeAo1Click"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    auto dialogo = TFormSelecionarData::Criar<TFormSelecionarProcessoTipoAcao>(
                        j.JanelaPrincipal());
                    // Both settings go between Criar and exec(), since exec() returns only once
                    // the dialog is closed and a later change would miss the user's choice.
                    dialogo->CkVara->setEnabled(false);
                    // Read at the click, not at registration, so the filter follows the session as
                    // it is when the dialog opens.
                    dialogo->CartorioFiltro = Sessao().CartorioId;
                    dialogo->exec();
                });
    // "Relatório Estatístico de Processos Distribuídos" of the secretariat and of
    // the distribution: a user of a registry office counts his office's courts.
    a.Registrar(QStringLiteral("RelatrioEstatsticodeProcessosDistribudos1Click"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    auto dialogo =
                        TFormSelecionarData::Criar<TFormSelecionarDataVara2>(j.JanelaPrincipal());
                    // Set before exec() for the same reason as above; `CkVara` is not touched for
                    // this dialog.
                    dialogo->CartorioFiltro = Sessao().CartorioId;
                    dialogo->exec();
                });
    // "Relatório de Distribuições" and "Relatório de Petições Intermediárias" of
    // the secretariat, the magistrate and the distributions.
    a.Registrar(QStringLiteral("RelatriodeDistribuies1Click"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    // The first argument is all that separates this entry from the next: the same
                    // form gets 1 here and 2 for the intermediate petitions.
                    TfrmRelatorioDistribuicoesCartorio(1, j.JanelaPrincipal()).exec();
                });
    a.Registrar(QStringLiteral("RelatriodePetiesIntermedirias1Click"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    TfrmRelatorioDistribuicoesCartorio(2, j.JanelaPrincipal()).exec();
                });
    // The two statistics by competence of the distribution's reports.
    a.Registrar(QStringLiteral("MnuRelatorioDistribuicaoCompetenciaClick"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    LancarDistribuicaoAnualCompetencia(j.JanelaPrincipal());
                });
    a.Registrar(QStringLiteral("RelatorioEstatisticodeProcessosporCompetenciaClick"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    LancarProcessosTramitandoCompetencia(j.JanelaPrincipal());
                });
    // "Relatório de Processos por Grupo de Ação" of the external distribution.
    a.Registrar(QStringLiteral("TFormRelsDistExterna"), AbrirModal<TFormRelsDistExterna>());
    // "Relatório de Distribuição por Dependência e  Prevenção".
    a.Registrar(QStringLiteral("TFormSelecionarDataDistribuicao"), [](ServicosJanelaPrincipal& j,
                                                                      const ItemMenuPrincipal&) {
        // The owning pointer is a temporary, so the dialog lives until exec() has returned and is
        // destroyed at the end of the statement.
        TFormSelecionarData::Criar<TFormSelecionarDataDistribuicao>(j.JanelaPrincipal())->exec();
    });
}
