#include "intake/FormCadastrarPeticaoIntermediariaAdmin.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

TFormCadastrarPeticaoIntermediariaAdmin::TFormCadastrarPeticaoIntermediariaAdmin(QWidget* dono)
    : TFormCadastrarPeticaoIntermediaria(dono) {
    setWindowTitle(QStringLiteral("Alterar / Excluir Petição Intemediária"));
    Titulo->setText(QStringLiteral("Alterar / Excluir Petição Intemediária"));
    ToolBar3->show();
}

void TFormCadastrarPeticaoIntermediariaAdmin::FormCreate() {
    TFormCadastrarPeticaoIntermediaria::FormCreate();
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
    DataSource(kModoLista);
    Apagar->setText(QStringLiteral("&Apagar"));
    for (QWidget* c : std::initializer_list<QWidget*>{
             Salvar, Fechar, bolPlantao, lblPlantao, dtaPlantao, bolParteNaoVinculada, lblParte,
             strParteNaoVinculada, intProcessoParteId, strObservacao, lblObservacao, lblTipoPeticao,
             intTipoPeticaoId, intQuantidadeDocumentos, lblQuantidadeDocumentos})
        c->setEnabled(true);
    Inserir->setEnabled(!ProcessoBaixado);
    PageControl->setTabEnabled(PageControl->indexOf(tsPeticoes), true);
    for (QWidget* c : std::initializer_list<QWidget*>{lblNumeroBoleto, edtNumeroBoleto,
                                                      lblPagamento, edtPagamento, GridCustas})
        c->setEnabled(false);
}
