/*
 * Creates the slip controls shared by the cost-account forms, fills them from a stored number and
 * reads the digits back. The radio group decides the mask, so loading sets both from the number's
 * length and reading uses the group to choose how many digits to keep.
 */
#include "costs/CampoBoletoCustas.h"

#include <QAbstractButton>

#include "costs/ContasCustasRegras.h"
#include "framework/ControlesDados.h"

namespace {

const QString kMascaraCurta = QStringLiteral("99999999999-9");
const QString kMascaraLonga = QStringLiteral("99999999999999999-9");

bool Dezessete(const TwwRadioGroup* tipo) {
    return tipo->ItemIndex() == 1;
}

}  // namespace

CampoBoletoCustas MontarCampoBoletoCustas(QWidget* pai) {
    CampoBoletoCustas campo;
    campo.tipo =
        new TwwRadioGroup(pai, QStringLiteral("rdgTipoBoleto"), QStringLiteral("Tipo de Boleto "));
    campo.tipo->SetItems({QStringLiteral("11 Números"), QStringLiteral("17 Números")});
    campo.tipo->SetEmLinha(true);
    campo.tipo->SetItemIndex(0);
    campo.numero = new TMaskEdit(pai, QStringLiteral("intNumeroBoleto"));
    campo.numero->SetEditMask(kMascaraCurta);
    // findChildren returns only the buttons that exist now; any created later would not be
    // connected. The lambda copies campo, two pointers, because the local is gone by the time a
    // click arrives.
    for (QAbstractButton* botao : campo.tipo->findChildren<QAbstractButton*>())
        QObject::connect(botao, &QAbstractButton::clicked, campo.numero, [campo] {
            campo.numero->SetEditMask(Dezessete(campo.tipo) ? kMascaraLonga : kMascaraCurta);
            campo.numero->clear();
        });
    return campo;
}

void MostrarBoletoCustas(const CampoBoletoCustas& campo, const QString& numero) {
    const bool dezessete = numero.size() == 17;
    campo.tipo->SetItemIndex(dezessete ? 1 : 0);
    // The mask goes in before the text, since a 17-digit number does not fit the short one.
    campo.numero->SetEditMask(dezessete ? kMascaraLonga : kMascaraCurta);
    if (numero.isEmpty())
        campo.numero->clear();
    else
        campo.numero->setText(numero);
}

QString DigitosBoletoCustas(const CampoBoletoCustas& campo) {
    // Cuts at the mask's hyphen: "12345678901-2" gives "12345678901".
    return DigitosDoBoleto(campo.numero->text().section(u'-', 0, 0), Dezessete(campo.tipo));
}
