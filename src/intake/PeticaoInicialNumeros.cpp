// The number of the case a petition from another district comes from,
// typed in six parts, whose check digits the database verifies; and the
// hot keys Ctrl+F1 and Ctrl+F2, which switch the reference entry of the
// distribution tab between its modes.

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>

#include "framework/Sessao.h"
#include "intake/AbaPeticao.h"
#include "intake/AbaPeticaoDistribuicao.h"
#include "intake/FormCadastrarPeticaoInicial.h"
#include "platform/Mensagens.h"

namespace {

// The check digits of a unique number.
const QString kSqlDigitoNumeroUnico = QStringLiteral(
    "select lpad(fnCalculaMOD97((lpad(:sequencial, 7, '0') || :ano || :segmento"
    " || :tribunal)::numeric, (:origem)::numeric)::text, 2, '0') as DV");

}  // namespace

// ---------------------------------------------------------------- wiring

QList<TEdit*> TFormCadastrarPeticaoInicial::PartesOrigem() const {
    // The order is that of the written number: sequence, check digits, year, segment, court,
    // origin unit. The wiring passes each field's position in this list to the key and advance
    // helpers, so reordering it changes which field they act on.
    return {edPesquisa2, edDV2, edAno2, edJ2, edTR2, edUO2};
}

// Each handler captures the list and index by value, because both locals are gone by the time a
// key arrives.
void TFormCadastrarPeticaoInicial::LigarEventosNumeros() {
    const QList<TEdit*> partes = PartesOrigem();
    for (int indice = 0; indice < partes.size(); ++indice) {
        Eventos->Registrar({partes[indice]->objectName(), QuandoControle::Tecla,
                            AcaoTecla([this, partes, indice](QKeyEvent& tecla) {
                                return TeclaNumeroUnicoNaPeticao(
                                    partes, indice, tecla, true,
                                    [this] { btnChecarProcessoNumeroUnicoClick(); });
                            })});
        // textEdited fires only for the clerk's own typing, so text set by code does not trigger
        // the advance.
        connect(partes[indice], &QLineEdit::textEdited, this,
                [partes, indice] { AvancarNumeroUnicoNaPeticao(partes, indice); });
    }
    // textChanged also fires for text set by code, so the check button follows clearing and
    // filling by the program too.
    for (TEdit* parte : partes)
        connect(parte, &QLineEdit::textChanged, this, [this] { edPesquisa2Change(); });
    Eventos->Registrar(
        {edPesquisa2->objectName(), QuandoControle::Sair, Adiado([this] { edPesquisa2Exit(); })});
    connect(btnChecarProcessoNumeroUnico, &QToolButton::clicked, this,
            [this] { btnChecarProcessoNumeroUnicoClick(); });
    connect(AtalhoNumeracaoUnica, &QShortcut::activated, this, [this] { WMHotKey(1); });
    connect(AtalhoNumeroAntigo, &QShortcut::activated, this, [this] { WMHotKey(2); });
}

void TFormCadastrarPeticaoInicial::WMHotKey(int id) {
    if (id == 1) Distribuicao->btnNumeracaoUnicaClick();
    if (id == 2) Distribuicao->btnNumeroAntigoClick();
}

// ---------------------------------------------------------------- origin entry

void TFormCadastrarPeticaoInicial::edPesquisa2Change() {
    // One filled part is enough to enable the button. An incomplete number is then refused by the
    // check itself, which names the part at fault.
    bool algumaParte = false;
    for (TEdit* parte : PartesOrigem()) algumaParte = algumaParte || !parte->text().isEmpty();
    btnChecarProcessoNumeroUnico->setEnabled(algumaParte);
}

// Leaving the first field starts the check only when the split helper returns true; otherwise the
// clerk goes on to the other parts undisturbed.
void TFormCadastrarPeticaoInicial::edPesquisa2Exit() {
    if (DividirNumeroUnicoNaPeticao(PartesOrigem())) btnChecarProcessoNumeroUnicoClick();
}

// Parts 0001234, 55, 2020, 8, 10 and 0001 give "0001234-55.2020.8.10.0001". The separators are
// there even with all parts blank, which gives "-....", so an empty entry cannot be recognised by
// isEmpty() on the result.
QString TFormCadastrarPeticaoInicial::NumeroUnicoOrigem() const {
    return edPesquisa2->text().trimmed() + u'-' + edDV2->text().trimmed() + u'.' +
           edAno2->text().trimmed() + u'.' + edJ2->text().trimmed() + u'.' +
           edTR2->text().trimmed() + u'.' + edUO2->text().trimmed();
}

void TFormCadastrarPeticaoInicial::btnChecarProcessoNumeroUnicoClick() {
    struct Tamanho {
        TEdit* parte;
        int digitos;  // 0: any, but not empty
        const char* mensagem;
    };
    const Tamanho tamanhos[] = {
        {edPesquisa2, 0, "O sequencial precisa ser digitado."},
        {edDV2, 2, "O dígito verificador precisa ter 2 dígitos."},
        {edAno2, 4, "O ano precisa ter 4 dígitos."},
        {edJ2, 1, "O segmento do judiciário precisa ter 1 dígito."},
        {edTR2, 2, "O tribunal ou conselho precisa ter 2 dígitos."},
        {edUO2, 4, "A unidade de origem precisa ter 4 dígitos."},
    };
    // The table is walked in the order of the number and stops at the first bad part, so the clerk
    // gets one message with the focus on that field. A check digit typed as "7" has size 1, not 2,
    // and is refused here before the database is asked.
    for (const Tamanho& t : tamanhos) {
        const int tamanho = t.parte->text().size();
        if (t.digitos == 0 ? tamanho > 0 : tamanho == t.digitos) continue;
        MensagemInformacao(QString::fromUtf8(t.mensagem));
        t.parte->setFocus();
        return;
    }

    // The check digits as the database computes them. Parts that are no
    // digits, or a sequence longer than its seven places, have none.
    QString calculado;
    const QString sequencial = edPesquisa2->text();
    // The query pads the sequence with lpad, so "1234" counts as "0001234", but lpad would cut an
    // eight-digit one to seven and compute the digits of another number.
    bool numerico = sequencial.size() <= 7;
    // The SQL casts the joined parts to numeric, which fails on other characters; such input skips
    // the query.
    for (TEdit* parte : PartesOrigem()) numerico = numerico && SoDigitosNaPeticao(parte->text());
    if (numerico) {
        try {
            Query digito(Sessao().Conexao, kSqlDigitoNumeroUnico);
            digito.ParamByName("sequencial") = sequencial;
            digito.ParamByName("ano") = edAno2->text();
            digito.ParamByName("segmento") = edJ2->text();
            digito.ParamByName("tribunal") = edTR2->text();
            digito.ParamByName("origem") = edUO2->text();
            digito.Open();
            calculado = digito.FieldByName("DV").AsString();
        } catch (const ErroBanco& erro) {
            ::MensagemErro(erro.mensagem());
            // With no verdict, the button keeps its state and the check can be run again.
            return;
        }
    }
    // Both sides are compared as text, which works because the query pads its result to two
    // places: 7 comes back as "07". After a match the button stays disabled until
    // edPesquisa2Change sees a part change.
    if (calculado.isEmpty() || calculado != edDV2->text())
        MensagemAviso(QStringLiteral("O dígito verificador do número único digitado é inválido"));
    else
        btnChecarProcessoNumeroUnico->setEnabled(false);
    edPesquisa2->setFocus();
}
