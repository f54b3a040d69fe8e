/*
 * Adds to the period dialog a check box for listing secret cases too.
 */
#include "distribution/FormSelecionarDataSegredo.h"

#include <QCheckBox>
#include <QVBoxLayout>

TFormSelecionarDataSegredo::TFormSelecionarDataSegredo(QWidget* dono) : TFormSelecionarData(dono) {
    setObjectName(QStringLiteral("FormSelecionarDataSegredo"));
    setWindowTitle(QStringLiteral("Selecionar Datas"));
    chkSegredo = new QCheckBox(QStringLiteral("Mostrar Processo em Segredo de Justiça"), this);
    chkSegredo->setObjectName(QStringLiteral("chkSegredo"));
    // The cast is unchecked: it needs the base form to keep a QVBoxLayout with at least two items.
    static_cast<QVBoxLayout*>(layout())->insertWidget(2, chkSegredo);
}
