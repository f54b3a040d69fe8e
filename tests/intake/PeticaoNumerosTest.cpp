// The two case numbers of the initial petition: the origin number whose
// check digits the database verifies, the typing rules of the six parts,
// and the reference entry's modes switched by Ctrl+F1 and Ctrl+F2.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>

#include "support/AmbientePeticao.h"

namespace {

using P = TFormCadastrarPeticaoInicial;

// 0001234-37.2025.8.26.0100 and 0000042-76.2019.8.13.0024, computed by hand
// with the national rule (98 minus the remainder by 97 of the number
// followed by "00").
const QString kValido = QStringLiteral("00012343720258260100");
// The parts sit at fixed places in the 20 digits: sequence at 0-6, check digits at 7-8, year at
// 9-12, segment at 13, court at 14-15 and origin unit at 16-19. Here the court reads 13 where
// kValido has 26.
const QString kValidoOutroTribunal = QStringLiteral("00000427620198130024");

// A key typed into a control, with its text, as the keyboard sends it.
void Digitar(QWidget* alvo, int tecla, const QString& texto = {}) {
    // Delivery is synchronous, so the event can live on the stack and the handlers have finished
    // when the function returns. The key goes to the given control even if another one holds the
    // focus.
    QKeyEvent pressionada(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(alvo, &pressionada);
}

// Characters typed one by one: each is inserted unless a handler takes it.
void DigitarTexto(QLineEdit* alvo, const QString& texto) {
    // The target stays the same for the whole text, even when a handler moves the focus halfway.
    // That is how a fifth digit can be aimed at a part that is already full.
    for (const QChar c : texto) {
        // Qt's codes of the printable ASCII keys are their upper-case characters.
        QKeyEvent pressionada(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(alvo, &pressionada);
    }
}

class PeticaoNumerosTest : public AmbientePeticao<> {
  protected:
    // Each test starts with the form open, the origin box ticked and no recorded messages.
    void SetUp() override {
        AmbientePeticao::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // test the lines below would go on with a form that may not exist.
        if (HasFatalFailure()) return;
        Abrir();
        // Qt gives keyboard focus only inside the active window; the hasFocus() checks of the
        // tests depend on this call.
        QApplication::setActiveWindow(form.get());
        form->Geral->bolComarcaOrigem->setChecked(true);
        // Messages recorded while opening are dropped here, because the tests compare the complete
        // list with what they expect.
        mensagens.Limpar();
    }

    QStringList Partes() const {
        QStringList textos;
        // The order is that of the written number and must match the one in PreencherOrigem, since
        // the tests compare the two lists position by position.
        for (QLineEdit* parte : {form->Geral->Origem->edPesquisa2, form->Geral->Origem->edDV2,
                                 form->Geral->Origem->edAno2, form->Geral->Origem->edJ2,
                                 form->Geral->Origem->edTR2, form->Geral->Origem->edUO2})
            textos.append(parte->text());
        return textos;
    }

    // Texts are set directly, so no key handler runs and the focus does not move. This lets a test
    // build incomplete numbers that typing would split across other parts.
    void PreencherOrigem(const QStringList& partes) {
        const QList<QLineEdit*> edits{form->Geral->Origem->edPesquisa2, form->Geral->Origem->edDV2,
                                      form->Geral->Origem->edAno2,      form->Geral->Origem->edJ2,
                                      form->Geral->Origem->edTR2,       form->Geral->Origem->edUO2};
        // value(i) gives an empty string past the end of the list. So {} empties all six parts,
        // and {"1"} fills the sequence and empties the other five.
        for (int i = 0; i < edits.size(); ++i) edits[i]->setText(partes.value(i));
    }

    // The distribution tab with a distribution by dependency chosen.
    void NaDependencia() {
        form->MostrarAba(P::AbaDistribuicao, true);
        form->AtivarAba(P::AbaDistribuicao);
        form->Classificacao->intCompetenciaId->setText(QStringLiteral("1"));
        // The type is chosen last, with the tab already shown and active and the competence filled
        // in. Type 2 shows the reference entry; type 1, used at the end of the hot key test, hides
        // it.
        EscolherTipo(2);
    }
};

// ---------------------------------------------------------------- origin number

TEST_F(PeticaoNumerosTest, VinteDigitosColadosSaoDivididosEConferidos) {
    // pelaTeclaEnter selects the trigger: the Enter key, or the exit handler called directly. Both
    // must split and check the pasted number in the same way.
    struct Caso {
        const char* nome;
        QString colado;
        bool pelaTeclaEnter;
        QStringList partes;
        QStringList mensagens;
        bool botaoLigado;
    };
    // A copy is needed because kValido is constant. Index 8 is the second of the two check digits,
    // so the other 18 digits stay as they were.
    QString errado = kValido;
    errado[8] = u'8';  // check digits 38 instead of 37
    // The third case shows that the split comes even when the check fails: the six parts are
    // filled with 38 in place, the message appears and the button stays on for another attempt.
    const Caso casos[] = {
        {"válido, Enter", kValido, true, {"0001234", "37", "2025", "8", "26", "0100"}, {}, false},
        {"de outro tribunal, ao sair",
         kValidoOutroTribunal,
         false,
         {"0000042", "76", "2019", "8", "13", "0024"},
         {},
         false},
        {"dígito errado",
         errado,
         true,
         {"0001234", "38", "2025", "8", "26", "0100"},
         {"O dígito verificador do número único digitado é inválido"},
         true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The previous case left its six parts filled; emptying them first makes sure that what is
        // read afterwards comes from this case's paste.
        PreencherOrigem({});
        form->Geral->Origem->edPesquisa2->setText(caso.colado);
        // Changing the text is enough to turn the button on; no key or exit handler has run yet.
        // It goes off again only when the number passes the check.
        EXPECT_TRUE(form->Geral->Origem->btnChecarProcessoNumeroUnico->isEnabled());
        if (caso.pelaTeclaEnter)
            Digitar(form->Geral->Origem->edPesquisa2, Qt::Key_Return, QStringLiteral("\r"));
        else
            form->Geral->Origem->edPesquisa2Exit();
        EXPECT_EQ(Partes(), caso.partes);
        EXPECT_EQ(Mensagens(), caso.mensagens);
        EXPECT_EQ(form->Geral->Origem->btnChecarProcessoNumeroUnico->isEnabled(), caso.botaoLigado);
    }
    // A validated number goes to the distribution with its separators.
    form->Geral->Origem->edDV2->setText(QStringLiteral("37"));
    // The last case left 38 in the check digits. With 37 put back the six parts form kValido
    // again, so this validation succeeds and turns the button off.
    form->Geral->Origem->btnChecarProcessoNumeroUnicoClick();
    EXPECT_FALSE(form->Geral->Origem->btnChecarProcessoNumeroUnico->isEnabled());
    EXPECT_EQ(form->Geral->Origem->NumeroUnicoOrigem(),
              QStringLiteral("0001234-37.2025.8.26.0100"));
    // Emptying all six parts also leaves nothing to validate.
    PreencherOrigem({"1"});
    // One filled part out of six already counts as a number waiting for validation.
    EXPECT_TRUE(form->Geral->Origem->btnChecarProcessoNumeroUnico->isEnabled());
    PreencherOrigem({});
    EXPECT_FALSE(form->Geral->Origem->btnChecarProcessoNumeroUnico->isEnabled());
    // With empty parts only the separators remain, one hyphen and four dots, so the result is
    // never an empty string and cannot be tested with isEmpty().
    EXPECT_EQ(form->Geral->Origem->NumeroUnicoOrigem(), QStringLiteral("-...."));
}

TEST_F(PeticaoNumerosTest, NumeroNaoConferidoImpedeADistribuicao) {
    QString errado = kValido;
    errado[8] = u'8';
    form->Geral->Origem->edPesquisa2->setText(errado);
    form->Geral->Origem->edPesquisa2Exit();
    // Reading the messages also empties the list. This discards the notice about the wrong check
    // digits, so that the comparison below sees only what saving reports.
    Mensagens();
    form->intClassificacaoId->setText(QStringLiteral("1"));
    form->Geral->IntMunicipioTermoId->SetLookupValue(QString::number(sessao->ComarcaId));
    // Saving starts from another tab on purpose: the final check of the current tab then proves
    // that the refusal brought the user back to the number.
    form->AtivarAba(P::AbaClassificacao);
    form->SalvarClick();
    EXPECT_EQ(Mensagens(),
              QStringList{QStringLiteral(
                  "Por favor, confirme a numeração única digitada para o processo oriundo de outra "
                  "comarca\re, em seguida, clique no botão \"validar\", ao lado.")});
    EXPECT_EQ(form->PagPeticaoInicial->currentIndex(), P::AbaProcesso);
}

TEST_F(PeticaoNumerosTest, CadaParteComSeuTamanho) {
    struct Caso {
        QStringList partes;
        QString mensagem;
    };
    // Each refused case spoils one part and leaves the other five correct, so the message can only
    // come from that part. The last case passes with "1234" because leading zeros do not change
    // the remainder by 97.
    const Caso casos[] = {
        {{"", "37", "2025", "8", "26", "0100"},
         QStringLiteral("O sequencial precisa ser digitado.")},
        {{"1234", "3", "2025", "8", "26", "0100"},
         QStringLiteral("O dígito verificador precisa ter 2 dígitos.")},
        {{"1234", "37", "25", "8", "26", "0100"}, QStringLiteral("O ano precisa ter 4 dígitos.")},
        {{"1234", "37", "2025", "", "26", "0100"},
         QStringLiteral("O segmento do judiciário precisa ter 1 dígito.")},
        {{"1234", "37", "2025", "8", "2", "0100"},
         QStringLiteral("O tribunal ou conselho precisa ter 2 dígitos.")},
        {{"1234", "37", "2025", "8", "26", "100"},
         QStringLiteral("A unidade de origem precisa ter 4 dígitos.")},
        // The sequence need not be padded.
        {{"1234", "37", "2025", "8", "26", "0100"}, QString()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensagem.toStdString());
        PreencherOrigem(caso.partes);
        form->Geral->Origem->btnChecarProcessoNumeroUnicoClick();
        // The records must be examined before Mensagens() empties them. For the accepted number
        // there are none, and the loop body does not run.
        for (const auto& registro : mensagens.registros)
            EXPECT_EQ(registro.tipo, TipoMensagem::Informacao);
        EXPECT_EQ(Mensagens(),
                  caso.mensagem.isEmpty() ? QStringList{} : QStringList{caso.mensagem});
        // The button mirrors the result: still on after a refusal, off once the number is
        // accepted.
        EXPECT_EQ(form->Geral->Origem->btnChecarProcessoNumeroUnico->isEnabled(),
                  !caso.mensagem.isEmpty());
    }
}

// ---------------------------------------------------------------- typing

TEST_F(PeticaoNumerosTest, DigitarAvancaEVoltaEntreAsPartes) {
    // Letters and the blank are refused; digits and the punctuation before
    // "0" are taken.
    form->Geral->Origem->edPesquisa2->setFocus();
    // "a" and the blank are dropped, while "/" stays because its code, 47, comes just before that
    // of "0", 48. The field is cleared afterwards so that the slash does not enter the number
    // checked at the end.
    DigitarTexto(form->Geral->Origem->edPesquisa2, QStringLiteral("12a 3/"));
    EXPECT_EQ(form->Geral->Origem->edPesquisa2->text(), QStringLiteral("123/"));
    form->Geral->Origem->edPesquisa2->clear();

    // Each part full moves on; a year with the segment filled skips to the
    // origin; Enter moves on; backspace in an empty part goes back.
    form->Geral->Origem->edDV2->setFocus();
    DigitarTexto(form->Geral->Origem->edDV2, QStringLiteral("37"));
    EXPECT_TRUE(form->Geral->Origem->edAno2->hasFocus());
    // The segment is still empty here, so the full year leads to it. The same typing is repeated
    // below with the segment filled and lands on the origin unit instead.
    DigitarTexto(form->Geral->Origem->edAno2, QStringLiteral("2025"));
    EXPECT_TRUE(form->Geral->Origem->edJ2->hasFocus());
    DigitarTexto(form->Geral->Origem->edJ2, QStringLiteral("8"));
    EXPECT_TRUE(form->Geral->Origem->edTR2->hasFocus());
    DigitarTexto(form->Geral->Origem->edTR2, QStringLiteral("26"));
    EXPECT_TRUE(form->Geral->Origem->edUO2->hasFocus());
    // The fifth digit is sent to a part that already holds its four, and must be lost without
    // replacing any of them.
    DigitarTexto(form->Geral->Origem->edUO2, QStringLiteral("01005"));
    EXPECT_EQ(form->Geral->Origem->edUO2->text(), QStringLiteral("0100"));
    form->Geral->Origem->edAno2->clear();
    form->Geral->Origem->edAno2->setFocus();
    DigitarTexto(form->Geral->Origem->edAno2, QStringLiteral("2025"));
    EXPECT_TRUE(form->Geral->Origem->edUO2->hasFocus());
    // The arrows move between parts that are both filled, "0100" and "26", unlike Backspace below,
    // which is tried in an emptied part.
    Digitar(form->Geral->Origem->edUO2, Qt::Key_Left);
    EXPECT_TRUE(form->Geral->Origem->edTR2->hasFocus());
    Digitar(form->Geral->Origem->edTR2, Qt::Key_Right);
    EXPECT_TRUE(form->Geral->Origem->edUO2->hasFocus());
    form->Geral->Origem->edPesquisa2->clear();
    form->Geral->Origem->edDV2->clear();
    form->Geral->Origem->edDV2->setFocus();
    Digitar(form->Geral->Origem->edDV2, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_TRUE(form->Geral->Origem->edPesquisa2->hasFocus());
    // Four digits do not fill the sequence, so the focus stays until Enter. With fewer than 20
    // digits Enter only moves on and does not split.
    DigitarTexto(form->Geral->Origem->edPesquisa2, QStringLiteral("1234"));
    Digitar(form->Geral->Origem->edPesquisa2, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(form->Geral->Origem->edDV2->hasFocus());
    DigitarTexto(form->Geral->Origem->edDV2, QStringLiteral("37"));
    // Enter in the origin checks the number.
    Digitar(form->Geral->Origem->edUO2, Qt::Key_Return, QStringLiteral("\r"));
    // The parts now read 1234, 37, 2025, 8, 26 and 0100, a valid number with an unpadded sequence.
    // Success gives no message, turns the button off and returns the focus to the sequence.
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_FALSE(form->Geral->Origem->btnChecarProcessoNumeroUnico->isEnabled());
    EXPECT_TRUE(form->Geral->Origem->edPesquisa2->hasFocus());
}

// ---------------------------------------------------------------- hot keys

TEST_F(PeticaoNumerosTest, CtrlF2NumeroAntigoECtrlF1VoltaAsSeisPartes) {
    EXPECT_EQ(form->Distribuidor->AtalhoNumeracaoUnica->key(), QKeySequence(Qt::CTRL | Qt::Key_F1));
    EXPECT_EQ(form->Distribuidor->AtalhoNumeroAntigo->key(), QKeySequence(Qt::CTRL | Qt::Key_F2));
    // With the window context a shortcut reacts only while its own window is active, so the keys
    // are not taken from other windows.
    EXPECT_EQ(form->Distribuidor->AtalhoNumeracaoUnica->context(), Qt::WindowShortcut);
    EXPECT_EQ(form->Distribuidor->AtalhoNumeroAntigo->context(), Qt::WindowShortcut);

    NaDependencia();
    // isHidden() tells whether the control itself was hidden, whatever tab is in front. The two
    // ASSERTs stop the test here, since the mode switches below need this starting state.
    ASSERT_FALSE(form->Distribuicao->edtPesquisa->isHidden());
    ASSERT_TRUE(form->Distribuicao->ReferenciaEmModoNumeroUnico());
    EXPECT_EQ(form->Distribuicao->edJ->text(), QStringLiteral("8"));
    EXPECT_EQ(form->Distribuicao->edTR->text(), QStringLiteral("26"));

    // The signal is emitted directly, which runs the connected handler without depending on how
    // the platform delivers the key.
    emit form->Distribuidor->AtalhoNumeroAntigo->activated();
    EXPECT_FALSE(form->Distribuicao->ReferenciaEmModoNumeroUnico());
    EXPECT_FALSE(form->Distribuicao->btnNumeroAntigo->isEnabled());
    // The single field widens from 77 to 246, with the check digit and origin unit parts hidden.
    EXPECT_EQ(form->Distribuicao->edtPesquisa->width(), 246);
    EXPECT_TRUE(form->Distribuicao->edDV->isHidden());
    EXPECT_TRUE(form->Distribuicao->edUO->isHidden());
    // The old number is typed whole; leaving it goes to the motive.
    DigitarTexto(form->Distribuicao->edtPesquisa, QStringLiteral("12345"));
    EXPECT_EQ(form->Distribuicao->edtPesquisa->text(), QStringLiteral("12345"));
    form->Distribuicao->edtPesquisaExit();
    EXPECT_TRUE(form->Distribuicao->strMotivo->hasFocus());

    // Ctrl+F1 on another tab does nothing.
    form->AtivarAba(P::AbaProcesso);
    // The signal arrives but the active tab decides: the mode and the typed "12345" must both
    // survive.
    emit form->Distribuidor->AtalhoNumeracaoUnica->activated();
    EXPECT_FALSE(form->Distribuicao->ReferenciaEmModoNumeroUnico());
    EXPECT_EQ(form->Distribuicao->edtPesquisa->text(), QStringLiteral("12345"));

    // On the distribution tab it returns to six parts, segment and court
    // kept, the rest emptied.
    form->AtivarAba(P::AbaDistribuicao);
    // A value is planted in the hidden part so that the emptying can be seen; otherwise the later
    // check on it would pass without proving anything.
    form->Distribuicao->edDV->setText(QStringLiteral("37"));
    emit form->Distribuidor->AtalhoNumeracaoUnica->activated();
    EXPECT_TRUE(form->Distribuicao->ReferenciaEmModoNumeroUnico());
    EXPECT_EQ(form->Distribuicao->edtPesquisa->width(), 77);
    EXPECT_FALSE(form->Distribuicao->edDV->isHidden());
    EXPECT_TRUE(form->Distribuicao->edtPesquisa->text().isEmpty());
    EXPECT_TRUE(form->Distribuicao->edDV->text().isEmpty());
    EXPECT_EQ(form->Distribuicao->edJ->text(), QStringLiteral("8"));
    EXPECT_EQ(form->Distribuicao->edTR->text(), QStringLiteral("26"));
    EXPECT_TRUE(form->Distribuicao->edtPesquisa->hasFocus());

    // In the unique-number mode 20 digits split over the reference's parts.
    form->Distribuicao->edtPesquisa->setText(kValidoOutroTribunal);
    // The court shown by default, 26, must give way to the 13 of the pasted number.
    Digitar(form->Distribuicao->edtPesquisa, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(form->Distribuicao->edtPesquisa->text(), QStringLiteral("0000042"));
    EXPECT_EQ(form->Distribuicao->edTR->text(), QStringLiteral("13"));
    EXPECT_EQ(form->Distribuicao->edUO->text(), QStringLiteral("0024"));

    // A type without a reference hides the entry; the hot keys then do nothing.
    form->Distribuicao->lkpTipoDistribuicaoId->setText(QStringLiteral("1"));
    form->Distribuicao->lkpTipoDistribuicaoIdExit();
    ASSERT_TRUE(form->Distribuicao->edtPesquisa->isHidden());
    // The handler is called directly with the hot key's number. In old-number mode the button
    // would be off, as seen above, so finding it on shows that the mode did not change.
    form->Distribuidor->WMHotKey(2);
    EXPECT_TRUE(form->Distribuicao->btnNumeroAntigo->isEnabled());
    EXPECT_TRUE(Mensagens().isEmpty());
}

}  // namespace
