/*
 * Adds two lines to a petition page for the original case: its old number, its unique number in
 * six parts, and its district and term of origin. Typing in any part enables the check button, and
 * a successful check disables it again, so the button's enabled state is the record that a number
 * still awaits checking; NumeroUnicoPendente reads it. The check first tests the length of each
 * part, then asks the database for the check digits and compares them. The panel starts hidden,
 * and Mostrar empties it whenever it is shown or hidden.
 */
#include "intake/PainelOrigemPeticao.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/Sessao.h"
#include "intake/AbaPeticao.h"
#include "intake/ExecutarDistribuicao.h"
#include "intake/ValoresPeticao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// The check digits of a unique number.
const QString kSqlDigitoNumeroUnico = QStringLiteral(
    "select lpad(fnCalculaMOD97((lpad(:sequencial, 7, '0') || :ano || :segmento"
    " || :tribunal)::numeric, (:origem)::numeric)::text, 2, '0') as DV");

// The line goes into the column supplied by the caller, so the order of calls is the order on the
// page.
QHBoxLayout* Linha(QVBoxLayout* coluna) {
    auto* linha = new QHBoxLayout;
    linha->setSpacing(4);
    coluna->addLayout(linha);
    return linha;
}

}  // namespace

TPainelOrigemPeticao::TPainelOrigemPeticao(QWidget* aba, QVBoxLayout* coluna,
                                           TEventosControles& eventos)
    : QObject(aba) {
    QHBoxLayout* linha = Linha(coluna);
    lblNumeroProcesso = Rotulo(aba, QStringLiteral("lblNumeroProcesso"),
                               QStringLiteral("Número Antigo Original Processo:"));
    intNumeroProcesso = new TwwDBEdit(aba, QStringLiteral("intNumeroProcesso"));
    intNumeroProcesso->setMaxLength(25);
    intNumeroProcesso->setMaximumWidth(180);
    lblNumeroUnicoOrigem = Rotulo(aba, QStringLiteral("lblNumeroUnicoOrigem"),
                                  QStringLiteral("Número Único Original Processo:"));
    linha->addWidget(lblNumeroProcesso);
    linha->addWidget(intNumeroProcesso);
    linha->addSpacing(12);
    linha->addWidget(lblNumeroUnicoOrigem);
    // The parts come back in the order of the names given, which the indexes below depend on.
    // SeparadoresOrigem is handed over here to receive the labels between the parts, which Mostrar
    // later shows and hides with them.
    const QList<TEdit*> origem = MontarNumeroUnicoNaPeticao(
        aba, linha,
        {QStringLiteral("edPesquisa2"), QStringLiteral("edDV2"), QStringLiteral("edAno2"),
         QStringLiteral("edJ2"), QStringLiteral("edTR2"), QStringLiteral("edUO2")},
        20, SeparadoresOrigem);
    edPesquisa2 = origem[0];
    edDV2 = origem[1];
    edAno2 = origem[2];
    edJ2 = origem[3];
    edTR2 = origem[4];
    edUO2 = origem[5];
    btnChecarProcessoNumeroUnico = new QToolButton(aba);
    btnChecarProcessoNumeroUnico->setObjectName(QStringLiteral("btnChecarProcessoNumeroUnico"));
    btnChecarProcessoNumeroUnico->setText(QStringLiteral("✓"));
    btnChecarProcessoNumeroUnico->setToolTip(
        QStringLiteral("Checar validade processo número único excepcional"));
    // No part has text yet, so there is nothing to check.
    btnChecarProcessoNumeroUnico->setEnabled(false);
    linha->addWidget(btnChecarProcessoNumeroUnico);
    linha->addStretch(1);

    linha = Linha(coluna);
    lblComarcaOrigem =
        Rotulo(aba, QStringLiteral("lblComarcaOrigem"), QStringLiteral("Comarca Origem:"));
    intMunicipioComarcaOrigemId =
        new TwwDBLookupCombo(aba, QStringLiteral("intMunicipioComarcaOrigemId"));
    intMunicipioComarcaOrigemId->LookupField = QStringLiteral("intMunicipioId");
    intMunicipioComarcaOrigemId->setMinimumWidth(220);
    lblTermoOrigem = Rotulo(aba, QStringLiteral("lblTermoOrigem"), QStringLiteral("Termo Origem:"));
    IntMunicipioTermoOrigemId =
        new TwwDBLookupCombo(aba, QStringLiteral("IntMunicipioTermoOrigemId"));
    IntMunicipioTermoOrigemId->LookupField = QStringLiteral("intMunicipioId");
    IntMunicipioTermoOrigemId->setMinimumWidth(220);
    linha->addWidget(lblComarcaOrigem);
    linha->addWidget(intMunicipioComarcaOrigemId);
    linha->addWidget(lblTermoOrigem);
    linha->addWidget(IntMunicipioTermoOrigemId);
    linha->addStretch(1);

    const QList<TEdit*> partes = PartesOrigem();
    for (int indice = 0; indice < partes.size(); ++indice) {
        // The lambdas hold copies of the list and the index, since both locals are gone by the
        // time a key arrives. The check is passed along so that the shared key handling can start
        // it.
        eventos.Registrar({partes[indice]->objectName(), QuandoControle::Tecla,
                           AcaoTecla([this, partes, indice](QKeyEvent& tecla) {
                               return TeclaNumeroUnicoNaPeticao(
                                   partes, indice, tecla, true,
                                   [this] { btnChecarProcessoNumeroUnicoClick(); });
                           })});
        // textEdited fires only for the user's typing. Clearing or filling the parts from code
        // therefore does not move the focus along the number.
        connect(partes[indice], &QLineEdit::textEdited, this,
                [partes, indice] { AvancarNumeroUnicoNaPeticao(partes, indice); });
    }
    // textChanged also fires for changes made by code, which keeps the button's state right when
    // the parts are cleared or filled without typing.
    for (TEdit* parte : partes)
        connect(parte, &QLineEdit::textChanged, this, [this] { edPesquisa2Change(); });
    eventos.Registrar({edPesquisa2->objectName(), QuandoControle::Sair,
                       AdiadoNaPeticao(this, [this] { edPesquisa2Exit(); })});
    connect(btnChecarProcessoNumeroUnico, &QToolButton::clicked, this,
            [this] { btnChecarProcessoNumeroUnicoClick(); });
    // Keys without text, such as the arrows, answer false; the emptiness test also has to come
    // before at(0), which needs at least one character. A character outside those allowed for a
    // number answers true.
    eventos.Registrar(
        {intNumeroProcesso->objectName(), QuandoControle::Tecla, [](QKeyEvent& tecla) {
             return !tecla.text().isEmpty() && !CaractereDeNumeroNaPeticao(tecla.text().at(0));
         }});
    // Has to stay last: it touches every control and separator created above.
    Mostrar(false);
}

// The order is that of the printed number. The key handling, the splitting of a number and the
// numeric test all work on this list.
QList<TEdit*> TPainelOrigemPeticao::PartesOrigem() const {
    return {edPesquisa2, edDV2, edAno2, edJ2, edTR2, edUO2};
}

// Empties the fields in both directions, so calling it with true on a panel already visible
// discards what was typed.
void TPainelOrigemPeticao::Mostrar(bool visivel) {
    intNumeroProcesso->clear();
    intMunicipioComarcaOrigemId->SetLookupValue({});
    IntMunicipioTermoOrigemId->SetLookupValue({});
    for (TEdit* parte : PartesOrigem()) parte->clear();
    // Each clear that changes a text runs edPesquisa2Change, which enables the button while later
    // parts still hold something. Disabling it after the loop settles the state.
    btnChecarProcessoNumeroUnico->setEnabled(false);
    for (QWidget* controle : std::initializer_list<QWidget*>{
             lblNumeroProcesso, intNumeroProcesso, lblNumeroUnicoOrigem, edPesquisa2, edDV2, edAno2,
             edJ2, edTR2, edUO2, btnChecarProcessoNumeroUnico, lblComarcaOrigem,
             intMunicipioComarcaOrigemId, lblTermoOrigem, IntMunicipioTermoOrigemId})
        controle->setVisible(visivel);
    for (QLabel* rotulo : SeparadoresOrigem) rotulo->setVisible(visivel);
}

// Parts 1234, 56, 2010, 8, 26 and 0100 give 1234-56.2010.8.26.0100; the sequence is not padded to
// seven places. With nothing typed the result is "-....", so it is never an empty string.
QString TPainelOrigemPeticao::NumeroUnicoOrigem() const {
    return edPesquisa2->text().trimmed() + u'-' + edDV2->text().trimmed() + u'.' +
           edAno2->text().trimmed() + u'.' + edJ2->text().trimmed() + u'.' +
           edTR2->text().trimmed() + u'.' + edUO2->text().trimmed();
}

// Copies without checking: the unique number is taken even while its check is pending, so
// NumeroUnicoPendente has to be asked beforehand. The old number is passed on as text, while the
// two places are converted to integers.
void TPainelOrigemPeticao::LerEntrada(EntradaDistribuicao& e) const {
    using ValoresPeticao::Inteiro;
    e.ProcessoIDOriginal = intNumeroProcesso->text();
    e.MunicipioComarcaIDOriginal = Inteiro(QStringLiteral("MunicipioComarcaIDOriginal"),
                                           intMunicipioComarcaOrigemId->LookupValue());
    e.MunicipioTermoIDOriginal = Inteiro(QStringLiteral("MunicipioTermoIDOriginal"),
                                         IntMunicipioTermoOrigemId->LookupValue());
    e.strNumeroUnico = NumeroUnicoOrigem();
}

// isHidden looks only at whether the button itself was hidden. isVisible would also be false while
// the tab is not the current one, and a pending number would then go unnoticed.
bool TPainelOrigemPeticao::NumeroUnicoPendente() const {
    return !btnChecarProcessoNumeroUnico->isHidden() && btnChecarProcessoNumeroUnico->isEnabled();
}

// Runs on each change of any part, so editing a number already checked makes it pending again.
// Only when all six are empty does the button go off.
void TPainelOrigemPeticao::edPesquisa2Change() {
    bool algumaParte = false;
    for (TEdit* parte : PartesOrigem()) algumaParte = algumaParte || !parte->text().isEmpty();
    btnChecarProcessoNumeroUnico->setEnabled(algumaParte);
}

// When the parts could be split from one entry, the check follows at once; otherwise leaving the
// sequence does nothing.
void TPainelOrigemPeticao::edPesquisa2Exit() {
    if (DividirNumeroUnicoNaPeticao(PartesOrigem())) btnChecarProcessoNumeroUnicoClick();
}

void TPainelOrigemPeticao::btnChecarProcessoNumeroUnicoClick() {
    struct Tamanho {
        TEdit* parte;
        int digitos;  // 0: any, but not empty
        const char* mensagem;
    };
    // Listed in the order of the number, so the first wrong part from the left is the one reported
    // and focused.
    const Tamanho tamanhos[] = {
        {edPesquisa2, 0, "O sequencial precisa ser digitado."},
        {edDV2, 2, "O dígito verificador precisa ter 2 dígitos."},
        {edAno2, 4, "O ano precisa ter 4 dígitos."},
        {edJ2, 1, "O segmento do judiciário precisa ter 1 dígito."},
        {edTR2, 2, "O tribunal ou conselho precisa ter 2 dígitos."},
        {edUO2, 4, "A unidade de origem precisa ter 4 dígitos."},
    };
    for (const Tamanho& t : tamanhos) {
        const int tamanho = t.parte->text().size();
        // The sequence passes with any length above zero, while the others need their exact
        // length: a year of 2010 passes, 10 does not. The text is not trimmed, so a space counts
        // as a character here.
        if (t.digitos == 0 ? tamanho > 0 : tamanho == t.digitos) continue;
        MensagemInformacao(QString::fromUtf8(t.mensagem));
        t.parte->setFocus();
        return;
    }

    // The check digits as the database computes them. Parts that are no digits, or a
    // sequence longer than its seven places, have none.
    QString calculado;
    const QString sequencial = edPesquisa2->text();
    // The SQL pads with lpad, which also cuts: 12345678 would become 1234567 and yield the digits
    // of another number. Longer sequences are therefore kept from the query.
    bool numerico = sequencial.size() <= 7;
    // A part with letters would break the cast to numeric and show up as a database error instead
    // of the warning about the digits.
    for (TEdit* parte : PartesOrigem()) numerico = numerico && SoDigitosNaPeticao(parte->text());
    if (numerico) {
        try {
            // For sequence 123, year 2010, segment 8 and tribunal 26 the first argument is
            // 00001232010826, and the origin goes in as a second number. The answer is padded to
            // two places, so 5 returns as 05 and can be compared as text with the two characters
            // of edDV2.
            Query digito(Sessao().Conexao, kSqlDigitoNumeroUnico);
            digito.ParamByName("sequencial") = sequencial;
            digito.ParamByName("ano") = edAno2->text();
            digito.ParamByName("segmento") = edJ2->text();
            digito.ParamByName("tribunal") = edTR2->text();
            digito.ParamByName("origem") = edUO2->text();
            digito.Open();
            calculado = digito.FieldByName("DV").AsString();
        } catch (const ErroBanco& erro) {
            // Returning here leaves the button enabled, so a number that could not be checked
            // stays pending.
            MensagemErro(erro.mensagem());
            return;
        }
    }
    // An empty result covers the parts that never reached the query as well as a null answer. The
    // warning leaves the button enabled and the number pending; only equal digits disable it.
    if (calculado.isEmpty() || calculado != edDV2->text())
        MensagemAviso(QStringLiteral("O dígito verificador do número único digitado é inválido"));
    else
        btnChecarProcessoNumeroUnico->setEnabled(false);
    // The focus returns to the sequence after a match and after a warning alike, so leaving it
    // runs edPesquisa2Exit again.
    edPesquisa2->setFocus();
}
