/*
 * Lays out the costs box of a petition in a four-column grid and offers small operations on it:
 * reading the slip number, fitting the field to the kind of slip, enabling the slip's controls and
 * showing a total. The constructor connects no signals, so the owner decides when each operation
 * runs. The radio group is the single source for the kind of slip; the mask and the width are
 * derived from it.
 */
#include "intake/PainelCustasPeticao.h"

#include <QGridLayout>
#include <QLabel>

#include "framework/Construtores.h"
#include "framework/FormatosSessao.h"

namespace {
// Eleven or seventeen digits, a hyphen and one more digit. The character after the semicolon
// stands for an unfilled place, and NumeroDigitado removes that same character, so the two must
// change together.
const QString kMascara11 = QStringLiteral("00000000000-0;_");
const QString kMascara17 = QStringLiteral("00000000000000000-0;_");
}  // namespace

TPainelCustasPeticao::TPainelCustasPeticao(QWidget* pai)
    : QGroupBox(QStringLiteral("Custas"), pai) {
    setObjectName(QStringLiteral("pnlCustas"));
    auto* grade = new QGridLayout(this);
    bolSemCustas = new TCheckBox(this, QStringLiteral("bolSemCustas"),
                                 QStringLiteral("Sem Custas (Advogado não juntou custas pagas)"));
    bolSemCustas->setToolTip(
        QStringLiteral("Advogado não juntou custas pagas no momento da interposição"));
    grade->addWidget(bolSemCustas, 0, 0, 1, 4);
    rgTipoBoleto =
        new TwwRadioGroup(this, QStringLiteral("rgTipoBoleto"), QStringLiteral("Tipo de Boleto"));
    // The order matters: Dezessete takes index 1 to mean seventeen digits.
    rgTipoBoleto->SetItems({QStringLiteral("11 Números"), QStringLiteral("17 Números")});
    rgTipoBoleto->SetEmLinha(true);
    // Index 0 agrees with the 11-digit mask and the width of 120 set below, so the panel starts
    // consistent without a call to AjustarMascara.
    rgTipoBoleto->SetItemIndex(0);
    grade->addWidget(rgTipoBoleto, 1, 0, 1, 2);
    chkInternet = new TCheckBox(this, QStringLiteral("chkInternet"), QStringLiteral("Internet"));
    grade->addWidget(chkInternet, 1, 2);
    lblNumeroBoleto =
        Rotulo(this, QStringLiteral("lblNumeroBoleto"), QStringLiteral("Número Boleto:"));
    edtNumeroBoleto = new TMaskEdit(this, QStringLiteral("edtNumeroBoleto"));
    edtNumeroBoleto->SetEditMask(kMascara11);
    edtNumeroBoleto->setFixedWidth(120);
    grade->addWidget(lblNumeroBoleto, 2, 0);
    grade->addWidget(edtNumeroBoleto, 2, 1);
    lblValorBoleto =
        Rotulo(this, QStringLiteral("lblValorBoleto"), QStringLiteral("Valor do Boleto (R$):"));
    monValorBoleto = new TwwDBEdit(this, QStringLiteral("monValorBoleto"));
    monValorBoleto->Tag = 1;
    grade->addWidget(lblValorBoleto, 2, 2);
    grade->addWidget(monValorBoleto, 2, 3);
    lblPagamento = Rotulo(this, QStringLiteral("lblPagamento"), QStringLiteral("Data Pagamento:"));
    edtPagamento = new TwwDBDateTimePicker(this, QStringLiteral("edtPagamento"));
    edtPagamento->Tag = 1;
    grade->addWidget(lblPagamento, 3, 0);
    grade->addWidget(edtPagamento, 3, 1);
    GridCustas = new TwwDBGrid(this, QStringLiteral("GridCustas"));
    GridCustas->SetSelected({QStringLiteral("strTipoCustas\t30\tTipo Custa"),
                             QStringLiteral("monCustasDiscriminacao\t12\tValor")});
    GridCustas->setMinimumHeight(90);
    grade->addWidget(GridCustas, 4, 0, 1, 4);
    lblTituloTotalCustas =
        Rotulo(this, QStringLiteral("lblTituloTotalCustas"), QStringLiteral("TOTAL CUSTAS"));
    lblTotalCustas = Rotulo(this, QStringLiteral("lblTotalCustas"), QStringLiteral("R$ 0,00"));
    grade->addWidget(lblTituloTotalCustas, 5, 2, Qt::AlignRight);
    grade->addWidget(lblTotalCustas, 5, 3);
    // The value and the payment date received the same Tag where they were created; the grid gets
    // none here.
    for (ControleDados* c : std::initializer_list<ControleDados*>{bolSemCustas, rgTipoBoleto,
                                                                  chkInternet, edtNumeroBoleto})
        c->Tag = 1;
}

// Any index other than 1 counts as the 11-digit kind.
bool TPainelCustasPeticao::Dezessete() const {
    return rgTipoBoleto->ItemIndex() == 1;
}

// An untouched mask leaves only its hyphen once the blanks are gone, and that is returned as
// empty. A full number such as 12345678901-2 comes back with its hyphen, and a partial 123 comes
// back as "123-", so a result that is not empty may still be incomplete.
QString TPainelCustasPeticao::NumeroDigitado() const {
    QString texto = edtNumeroBoleto->text();
    texto.remove(u'_');
    texto = texto.trimmed();
    return texto == QStringLiteral("-") ? QString() : texto;
}

// To be called after the kind of slip changes, as the radio group does not trigger it by itself.
void TPainelCustasPeticao::AjustarMascara() {
    edtNumeroBoleto->SetEditMask(Dezessete() ? kMascara17 : kMascara11);
    edtNumeroBoleto->setFixedWidth(Dezessete() ? 150 : 120);
}

// Leaves out bolSemCustas, monValorBoleto and GridCustas, whose state the caller sets separately.
// Disabling clears nothing: a typed number is still returned by NumeroDigitado.
void TPainelCustasPeticao::HabilitarBoleto(bool sim) {
    for (QWidget* c : std::initializer_list<QWidget*>{
             lblNumeroBoleto, edtNumeroBoleto, lblValorBoleto, chkInternet, lblPagamento,
             edtPagamento, lblTituloTotalCustas, lblTotalCustas, rgTipoBoleto})
        c->setEnabled(sim);
}

// Only the label changes; the total is not kept, so the caller passes it again whenever the items
// change.
void TPainelCustasPeticao::MostrarTotal(double total) {
    lblTotalCustas->setText(TextoDeMoeda(total));
}
