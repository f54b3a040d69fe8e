/*
 * Fills a form's controls by object name and later gives the form up. A TFormModelo goes through
 * Liberar; another widget is deleted directly.
 */
#include "framework/EntregaProcesso.h"

#include <QCheckBox>
#include <QLineEdit>

#include "framework/FormModelo.h"

void EntregarProcesso(QWidget* form, const QString& campo, int id, bool marcarEscolha) {
    if (auto* edit = form->findChild<QLineEdit*>(campo)) edit->setText(QString::number(id));
    if (!marcarEscolha) return;
    // A form without this check box keeps just the id.
    if (auto* marca = form->findChild<QCheckBox*>(QStringLiteral("BolEscolherProcesso")))
        marca->setChecked(true);
}

void LiberarJanela(QWidget* form) {
    if (!form) return;
    if (auto* modelo = qobject_cast<TFormModelo*>(form)) {
        modelo->Liberar();
        return;
    }
    delete form;
}
