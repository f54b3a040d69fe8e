/*
 * Lays out the fields of one petition in a grid and switches them between their alternative
 * states. MostrarPlantao and MostrarParteNaoVinculada adapt the page to its two check boxes, and
 * Limpar returns both parts to their unchecked state and empties the entries. The constructor
 * connects neither box, so whoever owns the page must call these methods when a box changes. It
 * also leaves both filer controls and the duty moment visible, so Limpar or the two Mostrar
 * methods should run before the page is first used.
 */
#include "intake/PaginaCadastroPeticao.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "framework/Construtores.h"
#include "intake/PainelCustasPeticao.h"

namespace {
// HH is the 24-hour clock, so half past two in the afternoon is written 14:30. The control's
// display format and the text set by MostrarPlantao share this constant and must stay in
// agreement.
const QString kFormatoDataHora = QStringLiteral("dd/MM/yyyy HH:mm");

// A money field takes a typed point as the decimal comma.
void VirgulaDecimal(QLineEdit* valor) {
    // textEdited fires for the user's edits and not for setText, so the correction below does not
    // trigger itself. Typing "1234.5" leaves "1234,5" in the field.
    QObject::connect(valor, &QLineEdit::textEdited, valor, [valor](const QString& texto) {
        if (!texto.contains(u'.')) return;
        // setText moves the cursor to the end, so its position is saved and put back. One
        // character replaces another, so the old position still fits, even when the point was
        // typed in the middle.
        const int cursor = valor->cursorPosition();
        QString corrigido = texto;
        valor->setText(corrigido.replace(u'.', u','));
        valor->setCursorPosition(cursor);
    });
}
}  // namespace

TPaginaCadastroPeticao::TPaginaCadastroPeticao(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("tsCadastrar"));
    auto* grade = new QGridLayout(this);
    auto* linhaPlantao = new QHBoxLayout;
    bolPlantao = new TCheckBox(this, QStringLiteral("bolPlantao"),
                               QStringLiteral("Petição entrou no Plantão"));
    lblPlantao = Rotulo(this, QStringLiteral("lblPlantao"), QStringLiteral("Data / Hora:"));
    dtaPlantao = new TwwDBDateTimePicker(this, QStringLiteral("dtaPlantao"));
    dtaPlantao->DisplayFormat = kFormatoDataHora;
    dtaPlantao->setPlaceholderText(QStringLiteral("dd/mm/aaaa hh:mm"));
    linhaPlantao->addWidget(bolPlantao);
    linhaPlantao->addWidget(lblPlantao);
    linhaPlantao->addWidget(dtaPlantao);
    linhaPlantao->addStretch(1);
    grade->addLayout(linhaPlantao, 0, 0, 1, 2);

    bolParteNaoVinculada = new TCheckBox(this, QStringLiteral("bolParteNaoVinculada"),
                                         QStringLiteral("Pessoa Não Vinculada ao Processo "));
    grade->addWidget(bolParteNaoVinculada, 1, 1);
    lblParte = Rotulo(this, QStringLiteral("lblParte"), QStringLiteral("Parte Autora:"));
    intProcessoParteId = new TwwDBLookupCombo(this, QStringLiteral("intProcessoParteId"));
    intProcessoParteId->LookupField = QStringLiteral("intProcessoParteId");
    intProcessoParteId->Selected = {QStringLiteral("strParte\t40\tParte"),
                                    QStringLiteral("strTipoParticipacao\t20\tParticipação")};
    strParteNaoVinculada = new TwwDBEdit(this, QStringLiteral("strParteNaoVinculada"));
    strParteNaoVinculada->setMaxLength(200);
    // The party's list and the free-text edit share one row with equal stretch, so whichever of
    // them is visible fills its width.
    auto* linhaParte = new QHBoxLayout;
    linhaParte->addWidget(intProcessoParteId, 1);
    linhaParte->addWidget(strParteNaoVinculada, 1);
    grade->addWidget(lblParte, 2, 0);
    grade->addLayout(linhaParte, 2, 1);

    lblTipoPeticao =
        Rotulo(this, QStringLiteral("lblTipoPeticao"), QStringLiteral("Tipo Petição:"));
    intTipoPeticaoId = new TwwDBLookupCombo(this, QStringLiteral("intTipoPeticaoId"));
    intTipoPeticaoId->LookupField = QStringLiteral("intTipoPeticaoId");
    intTipoPeticaoId->Selected = {QStringLiteral("strTipoPeticao\t40\tTipo Petição")};
    grade->addWidget(lblTipoPeticao, 3, 0);
    grade->addWidget(intTipoPeticaoId, 3, 1);

    lblQuantidadeDocumentos = Rotulo(this, QStringLiteral("lblQuantidadeDocumentos"),
                                     QStringLiteral("Qtde. Documentos:"));
    intQuantidadeDocumentos = new TSpinEdit(this, QStringLiteral("intQuantidadeDocumentos"));
    // The lower limit of 0 keeps negative counts out, and Limpar returns to that value.
    intQuantidadeDocumentos->setRange(0, 10000);
    grade->addWidget(lblQuantidadeDocumentos, 4, 0);
    grade->addWidget(intQuantidadeDocumentos, 4, 1, Qt::AlignLeft);

    lblObservacao = Rotulo(this, QStringLiteral("lblObservacao"), QStringLiteral("Observação:"));
    strObservacao = new TMemo(this, QStringLiteral("strObservacao"));
    strObservacao->setMaximumHeight(90);
    grade->addWidget(lblObservacao, 5, 0, Qt::AlignTop);
    grade->addWidget(strObservacao, 5, 1);

    pnlDjo = new QGroupBox(QStringLiteral("Depósito Judicial"), this);
    pnlDjo->setObjectName(QStringLiteral("pnlDjo"));
    auto* linhaDjo = new QHBoxLayout(pnlDjo);
    ValorDJO = new TwwDBEdit(pnlDjo, QStringLiteral("ValorDJO"));
    dtaDJO = new TwwDBDateTimePicker(pnlDjo, QStringLiteral("dtaDJO"));
    linhaDjo->addWidget(
        Rotulo(pnlDjo, QStringLiteral("lblValorDJO"), QStringLiteral("Valor  (R$):")));
    linhaDjo->addWidget(ValorDJO);
    linhaDjo->addWidget(Rotulo(pnlDjo, QStringLiteral("lblDataDJO"), QStringLiteral("Data:")));
    linhaDjo->addWidget(dtaDJO);
    linhaDjo->addStretch(1);
    grade->addWidget(pnlDjo, 6, 0, 1, 2);

    pnlCustas = new TPainelCustasPeticao(this);
    grade->addWidget(pnlCustas, 7, 0, 1, 2);
    // The empty row below the last panel takes the spare height, which keeps the fields together
    // at the top when the page grows.
    grade->setRowStretch(8, 1);

    // These four edits are placed in no layout and stay hidden; they carry values along with the
    // petition without showing them to the clerk.
    intBoletoId = new TwwDBEdit(this, QStringLiteral("intBoletoId"));
    intPeticaoIntermediariaId = new TwwDBEdit(this, QStringLiteral("intPeticaoIntermediariaId"));
    dtaPeticaIntermediaria = new TwwDBEdit(this, QStringLiteral("dtaPeticaIntermediaria"));
    bolCartorio = new TwwDBEdit(this, QStringLiteral("bolCartorio"));
    for (TwwDBEdit* e :
         {intBoletoId, intPeticaoIntermediariaId, dtaPeticaIntermediaria, bolCartorio})
        e->hide();
    // The list names the page's own data controls, including the hidden ones. Controls inside
    // pnlCustas are not tagged here, and a data control added to the page has to be added to this
    // list to carry the tag.
    for (ControleDados* c : std::initializer_list<ControleDados*>{
             bolPlantao, dtaPlantao, bolParteNaoVinculada, intProcessoParteId, strParteNaoVinculada,
             intTipoPeticaoId, intQuantidadeDocumentos, strObservacao, ValorDJO, dtaDJO,
             intBoletoId, intPeticaoIntermediariaId, dtaPeticaIntermediaria, bolCartorio})
        c->Tag = 1;
    VirgulaDecimal(ValorDJO);
    // This must come after pnlCustas is created, since the value's edit belongs to that panel.
    VirgulaDecimal(pnlCustas->monValorBoleto);
}

// Only the label and the visibility change; the control that becomes hidden keeps its content, so
// a reader must consult the box to know which of the two applies.
void TPaginaCadastroPeticao::MostrarParteNaoVinculada(bool naoVinculada) {
    lblParte->setText(naoVinculada ? QStringLiteral("Peticionário:")
                                   : QStringLiteral("Parte Autora:"));
    intProcessoParteId->setVisible(!naoVinculada);
    strParteNaoVinculada->setVisible(naoVinculada);
}

void TPaginaCadastroPeticao::MostrarPlantao(bool plantao) {
    lblPlantao->setVisible(plantao);
    dtaPlantao->setVisible(plantao);
    // Each call with true overwrites the field with the current moment. A recorded moment must
    // therefore be set after this call, or it is lost.
    if (plantao)
        dtaPlantao->setText(QDateTime::currentDateTime().toString(kFormatoDataHora));
    else
        dtaPlantao->clear();
}

void TPaginaCadastroPeticao::Limpar() {
    {
        // The blockers keep the boxes from emitting signals while they are unchecked, so handlers
        // attached to them do not run halfway through the clearing. They end with the inner block,
        // and the visibility those boxes govern is then set by hand below.
        const QSignalBlocker b1(bolPlantao);
        const QSignalBlocker b2(bolParteNaoVinculada);
        bolPlantao->setChecked(false);
        bolParteNaoVinculada->setChecked(false);
    }
    // Without its key the page no longer points at the petition it showed before.
    intPeticaoIntermediariaId->clear();
    dtaPlantao->clear();
    dtaPlantao->hide();
    lblPlantao->hide();
    strParteNaoVinculada->clear();
    strParteNaoVinculada->hide();
    // Together with the hidden edit and the label text, this is the state
    // MostrarParteNaoVinculada(false) gives; a change there has to be repeated here.
    intProcessoParteId->show();
    lblParte->setText(QStringLiteral("Parte Autora:"));
    intProcessoParteId->SetLookupValue({});
    strObservacao->clear();
    intQuantidadeDocumentos->setValue(0);
    // The slip's number and payment date live in the costs panel but belong to the petition, so
    // they are emptied along with intBoletoId.
    pnlCustas->edtNumeroBoleto->clear();
    intBoletoId->clear();
    pnlCustas->edtPagamento->clear();
    ValorDJO->clear();
    dtaDJO->clear();
}
