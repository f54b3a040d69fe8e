/*
 * Two pages of the petition, one for a precatory letter and one for a police inquiry, built in
 * code on tabs received from outside. Each constructor lays out captioned controls, registers the
 * handlers for entering and leaving fields, and turns the advance button into the signal Avancar.
 * The button checks nothing itself: the receiver of the signal has to call Completa before moving
 * on and LerEntrada to collect the values. The controls are the only state, so Limpar resets a
 * page by emptying them.
 */
#include "intake/PaginasPeticaoCartaInquerito.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/FormatosSessao.h"
#include "framework/LimitesColunas.h"
#include "intake/AbaPeticao.h"
#include "intake/ExecutarDistribuicao.h"
#include "intake/ValoresPeticao.h"
#include "platform/Mensagens.h"

namespace {

// A captioned line of a page's column; the line is given for what goes beside the control.
QHBoxLayout* LinhaRotuladaPeticao(QWidget* aba, QVBoxLayout* coluna, const QString& rotulo,
                                  QWidget* controle) {
    // The line holds the caption at index 0, the control at 1 and a stretch at 2. A caller that
    // inserts something beside the control relies on this order.
    auto* linha = new QHBoxLayout;
    auto* texto = new QLabel(rotulo, aba);
    // The common minimum width makes the controls of successive lines start at the same place, as
    // long as no caption needs more than 150 pixels.
    texto->setMinimumWidth(150);
    linha->addWidget(texto);
    linha->addWidget(controle);
    linha->addStretch(1);
    coluna->addLayout(linha);
    return linha;
}

// Must be the last call on a column: the closing stretch takes the spare height and keeps the
// lines together at the top, so a line added afterwards would land at the bottom of the tab. The
// stretch before the button pushes it to the right.
QPushButton* Rodape(QWidget* aba, QVBoxLayout* coluna, const QString& nome) {
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    auto* avancar = new QPushButton(QStringLiteral("Avançar (F9)"), aba);
    avancar->setObjectName(nome);
    rodape->addWidget(avancar);
    coluna->addLayout(rodape);
    coluna->addStretch(1);
    return avancar;
}

// A required entry left empty: its message is shown, the focus goes to it and the answer is
// false.
bool ExigirTexto(QLineEdit* campo, const QString& mensagem) {
    // Spaces alone count as empty, but the text itself is not trimmed: " 12 " passes and
    // LerEntrada reads it with its spaces.
    if (!campo->text().trimmed().isEmpty()) return true;
    ShowMessage(mensagem);
    campo->setFocus();
    return false;
}

}  // namespace

// ---------------------------------------------------------------- precatory letter

TPaginaPeticaoCartaPrecatoria::TPaginaPeticaoCartaPrecatoria(QWidget* aba,
                                                             TEventosControles& eventos)
    : QObject(aba) {
    auto* coluna = new QVBoxLayout(aba);
    strNumeroCartaPrecatoria = new TwwDBEdit(aba, QStringLiteral("strNumeroCartaPrecatoria"));
    strNumeroCartaPrecatoria->setMinimumWidth(200);
    LimitarPelaColuna(strNumeroCartaPrecatoria, QStringLiteral("tblCartaPrecatoria"),
                      QStringLiteral("strNumero"));
    LinhaRotuladaPeticao(aba, coluna, QStringLiteral("Número:"), strNumeroCartaPrecatoria);
    dtaExpedicao = new TwwDBDateTimePicker(aba, QStringLiteral("dtaExpedicao"));
    LinhaRotuladaPeticao(aba, coluna, QStringLiteral("Data de Expedição:"), dtaExpedicao);
    // Days; the field has no bounds of its own, the advance refuses a negative deadline.
    strPrazoCumprimento = new TSpinEdit(aba, QStringLiteral("strPrazoCumprimento"));
    strPrazoCumprimento->setRange(-99999, 99999);
    LinhaRotuladaPeticao(aba, coluna, QStringLiteral("Prazo para Cumprimento:"),
                         strPrazoCumprimento);
    strDeprecante = new TwwDBEdit(aba, QStringLiteral("strDeprecante"));
    strDeprecante->setMinimumWidth(300);
    LimitarPelaColuna(strDeprecante, QStringLiteral("tblCartaPrecatoria"),
                      QStringLiteral("strDeprecante"));
    LinhaRotuladaPeticao(aba, coluna, QStringLiteral("Juiz da Comarca:"), strDeprecante);
    intMunicipioCartaPrecatoriaId =
        new TwwDBLookupCombo(aba, QStringLiteral("intMunicipioCartaPrecatoriaId"));
    // LookupValue yields the field named here, and LerEntrada converts it to an integer as the
    // district's id, so this has to stay the key and not the name shown.
    intMunicipioCartaPrecatoriaId->LookupField = QStringLiteral("intMunicipioId");
    intMunicipioCartaPrecatoriaId->setMinimumWidth(250);
    QHBoxLayout* linha = LinhaRotuladaPeticao(aba, coluna, QStringLiteral("Comarca de Origem:"),
                                              intMunicipioCartaPrecatoriaId);
    SpeedButton1 = new QPushButton(QStringLiteral("Atualizar"), aba);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    // Index 2 is the place of the stretch, so the button goes in before it and sits right beside
    // the combo. Appending it would send it to the far right of the line.
    linha->insertWidget(2, SpeedButton1);
    SBCartaPrecatoria = Rodape(aba, coluna, QStringLiteral("SBCartaPrecatoria"));

    connect(SBCartaPrecatoria, &QPushButton::clicked, this, [this] { emit Avancar(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { emit AtualizarComarcas(); });
    // Handlers are registered under the control's objectName, so the name given when the control
    // was built is what ties the event to it.
    eventos.Registrar({intMunicipioCartaPrecatoriaId->objectName(), QuandoControle::Entrar,
                       AdiadoNaPeticao(this, [this] { intMunicipioCartaPrecatoriaIdEnter(); })});
    eventos.Registrar({intMunicipioCartaPrecatoriaId->objectName(), QuandoControle::Sair,
                       AdiadoNaPeticao(this, [this] { intMunicipioCartaPrecatoriaIdExit(); })});
    eventos.Registrar({dtaExpedicao->objectName(), QuandoControle::Sair,
                       AdiadoNaPeticao(this, [this] { dtaExpedicaoExit(); })});
}

// Reads the controls as they stand and validates nothing, so Completa comes first. It fills only
// the letter's five fields and leaves the rest of `e` alone. The names passed to the conversions
// are those of the fields being filled, and date() drops the time of day.
void TPaginaPeticaoCartaPrecatoria::LerEntrada(EntradaDistribuicao& e) const {
    using namespace ValoresPeticao;
    e.MunicipioCartaPrecatoriaID = Inteiro(QStringLiteral("MunicipioCartaPrecatoriaID"),
                                           intMunicipioCartaPrecatoriaId->LookupValue());
    e.Expedicao = DataHora(QStringLiteral("Expedicao"), dtaExpedicao->text()).date();
    e.NumeroCartaPrecatoria = strNumeroCartaPrecatoria->text();
    e.Deprecante = strDeprecante->text();
    e.PrazoCumprimento = strPrazoCumprimento->value();
}

// The || stops at the first text that fails, so the clerk sees one message at a time and the focus
// stays on the field it names. The date and the district are not looked at here; their checks run
// when the clerk leaves those fields.
bool TPaginaPeticaoCartaPrecatoria::Completa() {
    if (!ExigirTexto(strNumeroCartaPrecatoria,
                     QStringLiteral("O campo NÚMERO DA CARTA PRECATÓRIA é obrigatório.")) ||
        !ExigirTexto(strDeprecante, QStringLiteral("O campo DEPRECANTE é obrigatório.")))
        return false;
    // Zero passes and is also what Limpar leaves, so an untouched deadline does not hold the page
    // back; -1 does.
    if (strPrazoCumprimento->value() < 0) {
        ShowMessage(QStringLiteral("O campo PRAZO PARA CUMPRIMENTO  é obrigatório."));
        strPrazoCumprimento->setFocus();
        return false;
    }
    return true;
}

// After this Completa answers false until the number and the judge are typed again. The deadline
// goes back to 0, a value that Completa accepts.
void TPaginaPeticaoCartaPrecatoria::Limpar() {
    strNumeroCartaPrecatoria->clear();
    strDeprecante->clear();
    dtaExpedicao->Limpar();
    strPrazoCumprimento->setValue(0);
    intMunicipioCartaPrecatoriaId->SetLookupValue({});
}

// Opens the list as soon as the combo is entered, so the clerk can choose without a further click.
void TPaginaPeticaoCartaPrecatoria::intMunicipioCartaPrecatoriaIdEnter() {
    intMunicipioCartaPrecatoriaId->showPopup();
}

// Runs on leaving the field, not on advancing: Completa does not repeat this check.
void TPaginaPeticaoCartaPrecatoria::intMunicipioCartaPrecatoriaIdExit() {
    ExigirEscolhaNaPeticao(intMunicipioCartaPrecatoriaId,
                           QStringLiteral("Deve ser selecionado uma comarca de origem."));
}

// Three outcomes: blank text returns silently, text that parses as a date returns silently, and
// anything else is reported and the focus is put back on the field.
void TPaginaPeticaoCartaPrecatoria::dtaExpedicaoExit() {
    // The expedition date may be left empty; a typed one must be a date.
    if (dtaExpedicao->text().trimmed().isEmpty()) return;
    if (TextoParaDataHora(dtaExpedicao->text()).isValid()) return;
    ShowMessage(QStringLiteral("Data Inválida!"));
    dtaExpedicao->setFocus();
}

// ---------------------------------------------------------------- inquiry

TPaginaPeticaoInquerito::TPaginaPeticaoInquerito(QWidget* aba, TEventosControles& eventos)
    : QObject(aba) {
    auto* coluna = new QVBoxLayout(aba);
    strNumeroInquerito = new TwwDBEdit(aba, QStringLiteral("strNumeroInquerito"));
    strNumeroInquerito->setMinimumWidth(200);
    LimitarPelaColuna(strNumeroInquerito, QStringLiteral("tblInquerito"),
                      QStringLiteral("strNumero"));
    LinhaRotuladaPeticao(aba, coluna, QStringLiteral("Número do Inquérito:"), strNumeroInquerito);
    dtaInquerito = new TwwDBDateTimePicker(aba, QStringLiteral("dtaInquerito"));
    LinhaRotuladaPeticao(aba, coluna, QStringLiteral("Data do Inquérito:"), dtaInquerito);
    intDistritoPolicialId = new TwwDBLookupCombo(aba, QStringLiteral("intDistritoPolicialId"));
    intDistritoPolicialId->LookupField = QStringLiteral("intDistritoPolicialId");
    intDistritoPolicialId->setMinimumWidth(250);
    LinhaRotuladaPeticao(aba, coluna, QStringLiteral("Distrito Policial:"), intDistritoPolicialId);
    dtaFato = new TwwDBDateTimePicker(aba, QStringLiteral("dtaFato"));
    LinhaRotuladaPeticao(aba, coluna, QStringLiteral("Data do Fato:"), dtaFato);
    strOrigem = new TwwDBEdit(aba, QStringLiteral("strOrigem"));
    strOrigem->setMinimumWidth(300);
    LimitarPelaColuna(strOrigem, QStringLiteral("tblInquerito"), QStringLiteral("strOrigem"));
    LinhaRotuladaPeticao(aba, coluna, QStringLiteral("Origem:"), strOrigem);
    // Called after the last line, because the footer also adds the stretch that closes the column.
    SBInquerito = Rodape(aba, coluna, QStringLiteral("SBInquerito"));

    connect(SBInquerito, &QPushButton::clicked, this, [this] { emit Avancar(); });
    eventos.Registrar({intDistritoPolicialId->objectName(), QuandoControle::Entrar,
                       AdiadoNaPeticao(this, [this] { intDistritoPolicialIdEnter(); })});
    eventos.Registrar({intDistritoPolicialId->objectName(), QuandoControle::Sair,
                       AdiadoNaPeticao(this, [this] { intDistritoPolicialIdExit(); })});
}

// Like the letter's page, this copies without checking and touches only the inquiry's five fields.
// Both dates lose their time of day, and the number and origin go over exactly as typed.
void TPaginaPeticaoInquerito::LerEntrada(EntradaDistribuicao& e) const {
    using namespace ValoresPeticao;
    e.DistritoPolicialID =
        Inteiro(QStringLiteral("DistritoPolicialID"), intDistritoPolicialId->LookupValue());
    e.DataInquerito = DataHora(QStringLiteral("DataInquerito"), dtaInquerito->text()).date();
    e.dtaFato = DataHora(QStringLiteral("dtaFato"), dtaFato->text()).date();
    e.strOrigem = strOrigem->text();
    e.NumeroInquerito = strNumeroInquerito->text();
}

// Only the number holds the advance back. The origin and both dates are not examined, and the
// police district is checked when its combo is left.
bool TPaginaPeticaoInquerito::Completa() {
    return ExigirTexto(strNumeroInquerito,
                       QStringLiteral("O campo NÚMERO DO INQUÉRITO é obrigatório."));
}

// Emptying the number makes Completa answer false again, so a cleared page cannot be advanced
// until a new number is typed.
void TPaginaPeticaoInquerito::Limpar() {
    strNumeroInquerito->clear();
    strOrigem->clear();
    dtaInquerito->Limpar();
    dtaFato->Limpar();
    intDistritoPolicialId->SetLookupValue({});
}

void TPaginaPeticaoInquerito::intDistritoPolicialIdEnter() {
    intDistritoPolicialId->showPopup();
}

// Paired with the enter handler: the list opens on arrival, and the choice is demanded on
// departure.
void TPaginaPeticaoInquerito::intDistritoPolicialIdExit() {
    ExigirEscolhaNaPeticao(intDistritoPolicialId,
                           QStringLiteral("Deve ser selecionado um distrito policial."));
}
