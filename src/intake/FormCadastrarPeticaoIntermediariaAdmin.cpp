/*
 * Turns the reception form into the administration's one: it clears ModoRecepcao and runs
 * HabilitarTela at the end of the show, activate and scroll handlers. The base handler goes first
 * in each of them, so that HabilitarTela has the last word on which controls are enabled.
 */
#include "intake/FormCadastrarPeticaoIntermediariaAdmin.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "intake/PaginaCadastroPeticao.h"
#include "intake/PainelCustasPeticao.h"

TFormCadastrarPeticaoIntermediariaAdmin::TFormCadastrarPeticaoIntermediariaAdmin(QWidget* dono)
    : TFormCadastrarPeticaoIntermediaria(dono) {
    setWindowTitle(QStringLiteral("Alterar / Excluir Petição Intemediária"));
    Titulo->setText(QStringLiteral("Alterar / Excluir Petição Intemediária"));
    ToolBar3->show();
}

void TFormCadastrarPeticaoIntermediariaAdmin::FormCreate() {
    TFormCadastrarPeticaoIntermediaria::FormCreate();
    // Cleared after the base FormCreate, so nothing done there can set it back.
    ModoRecepcao = false;
}

void TFormCadastrarPeticaoIntermediariaAdmin::FormShow() {
    TFormCadastrarPeticaoIntermediaria::FormShow();
    HabilitarTela();
}

void TFormCadastrarPeticaoIntermediariaAdmin::FormActivate() {
    TFormCadastrarPeticaoIntermediaria::FormActivate();
    HabilitarTela();
}

void TFormCadastrarPeticaoIntermediariaAdmin::SqlPrincipalAfterScroll() {
    TFormCadastrarPeticaoIntermediaria::SqlPrincipalAfterScroll();
    HabilitarTela();
}

void TFormCadastrarPeticaoIntermediariaAdmin::ApagarClick() {
    TFormCadastrarPeticaoIntermediaria::ApagarClick();
    AbrirLista();
}

void TFormCadastrarPeticaoIntermediariaAdmin::HabilitarTela() {
    // List mode comes before the enabling below, so that whatever DataSource does to the controls
    // cannot undo it.
    DataSource(kModoLista);
    Apagar->setText(QStringLiteral("&Apagar"));
    for (QWidget* c : std::initializer_list<QWidget*>{
             Salvar, Fechar, Pagina->bolPlantao, Pagina->lblPlantao, Pagina->dtaPlantao,
             Pagina->bolParteNaoVinculada, Pagina->lblParte, Pagina->strParteNaoVinculada,
             Pagina->intProcessoParteId, Pagina->strObservacao, Pagina->lblObservacao,
             Pagina->lblTipoPeticao, Pagina->intTipoPeticaoId, Pagina->intQuantidadeDocumentos,
             Pagina->lblQuantidadeDocumentos})
        c->setEnabled(true);
    // ProcessoBaixado bars only new petitions; Salvar stays enabled for the listed ones.
    Inserir->setEnabled(!ProcessoBaixado);
    PageControl->setTabEnabled(PageControl->indexOf(tsPeticoes), true);
    // The slip and cost controls are shut last: they show their values here but take no input.
    for (QWidget* c : std::initializer_list<QWidget*>{
             Custas()->lblNumeroBoleto, Custas()->edtNumeroBoleto, Custas()->lblPagamento,
             Custas()->edtPagamento, Custas()->GridCustas})
        c->setEnabled(false);
}
