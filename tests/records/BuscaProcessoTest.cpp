/*
 * Drives the case number entry through real key events in a shown window, then checks the
 * database's check digits against separate arithmetic. The fixture builds the panel and its edits,
 * binds them to the entry and counts its search and mode callbacks. Keys go to whichever control
 * has the focus, so the tests follow the entry as it moves the focus, pads parts, switches modes
 * and asks for a search. Window activation has to come first, since without it no control would
 * receive the keys. The last part needs no widgets, only the database.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>

#include "platform/Documentos.h"
#include "platform/db/Query.h"
#include "records/BuscaProcesso.h"
#include "support/BancoTeste.h"
#include "support/ImpressaoQt.h"
#include "support/InstalacaoTeste.h"

namespace {

// Keys as the keyboard sends them: the press and the release each go to
// the control that has the focus at that moment.
void Enviar(QEvent::Type tipo, int tecla, Qt::KeyboardModifiers modificadores,
            const QString& texto) {
    // Looked up anew for each event, because a press that fills a part moves the focus and the
    // release then belongs to the next control.
    QWidget* alvo = QApplication::focusWidget();
    ASSERT_NE(alvo, nullptr) << "nenhum controle com o foco";
    QKeyEvent evento(tipo, tecla, modificadores, texto);
    // sendEvent delivers before it returns, so the event can live on the stack and the tests can
    // check the effects at once.
    QApplication::sendEvent(alvo, &evento);
}

void Tecla(int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier,
           const QString& texto = {}) {
    Enviar(QEvent::KeyPress, tecla, modificadores, texto);
    Enviar(QEvent::KeyRelease, tecla, modificadores, texto);
}

void Digitar(const QString& texto) {
    for (const QChar c : texto) {
        // Qt's codes for Latin letters are those of the capitals, so "a" is sent as Key_A with the
        // text "a".
        int tecla = c.toUpper().unicode();
        if (c.isDigit()) tecla = Qt::Key_0 + c.digitValue();
        Tecla(tecla, Qt::NoModifier, QString(c));
    }
}

// A host window: its panel, the eight edits, and the entry bound to them.
class BuscaProcessoTeste : public ::testing::Test {
  protected:
    void SetUp() override {
        janela = std::make_unique<QWidget>();
        janela->resize(400, 80);
        painel = new QFrame(janela.get());
        painel->setObjectName(QStringLiteral("pnlNumero"));
        painel->setGeometry(0, 0, 400, 60);
        const auto novo = [this](const char* nome) {
            // The panel is the parent and deletes the edits, and the window deletes the panel; the
            // fixture's raw pointers own nothing.
            auto* edit = new QLineEdit(painel);
            edit->setObjectName(QLatin1String(nome));
            return edit;
        };
        sequencial = novo("edtSequencial");
        dv = novo("edtDV");
        ano = novo("edtAno");
        j = novo("edtJ");
        tr = novo("edtTR");
        uo = novo("edtUO");
        antigo = novo("edtNumeroAntigo");
        leitor = novo("edtLeitor");

        busca = new TBuscaProcesso(janela.get());
        // These replace the codes taken from the installation, so that the expected numbers
        // contain 8.26 wherever the tests run.
        busca->SegmentoJustica = QStringLiteral("8");
        busca->CodigoTribunal = QStringLiteral("26");
        busca->UnidadeOrigemPadrao = 100;
        // The panel goes in before the edits, because binding an edit checks that it lies in the
        // panel and throws if it does not.
        busca->SetPainel(painel);
        busca->SetEditSequencial(sequencial);
        busca->SetEditDV(dv);
        busca->SetEditAno(ano);
        busca->SetEditJ(j);
        busca->SetEditTR(tr);
        busca->SetEditUO(uo);
        busca->SetEditNumeroAntigo(antigo);
        busca->SetEditLeitor(leitor);
        busca->OnPesquisar = [this](TBuscaProcesso&) { ++pesquisas; };
        busca->OnModoAlterado = [this](TBuscaProcesso&) { ++mudancasModo; };

        janela->show();
        janela->activateWindow();
        QElapsedTimer relogio;
        relogio.start();
        // Activation arrives through the event loop, not from the call above. The loop feeds it
        // for at most 3 seconds, and the assertion after it then stops a test that would have no
        // focus to type into.
        while (QApplication::activeWindow() != janela.get() && relogio.elapsed() < 3000)
            QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), janela.get());
        busca->Ativar();
        // A mode change reported during activation must not count, so that the tests see only the
        // changes they cause.
        mudancasModo = 0;
    }

    QWidget* Focado() const { return QApplication::focusWidget(); }

    std::unique_ptr<QWidget> janela;
    QFrame* painel = nullptr;
    QLineEdit *sequencial, *dv, *ano, *j, *tr, *uo, *antigo, *leitor;
    TBuscaProcesso* busca = nullptr;
    int pesquisas = 0;
    int mudancasModo = 0;
};

TEST_F(BuscaProcessoTeste, LigacaoDasPartes) {
    // The six parts stand in a row, each starting 8 pixels after the one before ends: 8 + 50 + 8 =
    // 66 for the check digits, 66 + 20 + 8 = 94 for the year. The reader and the old number share
    // one place, which works because the modes show one of them at a time. A maximum of 0 means
    // the length is not checked.
    const struct {
        QLineEdit* edit;
        int maximo;
        int esquerda;
        int largura;
        int ordem;
    } partes[] = {
        {leitor, 20, 8, 200, 0}, {sequencial, 7, 8, 50, 1}, {dv, 2, 66, 20, 2},
        {ano, 4, 94, 32, 3},     {j, 1, 134, 14, 4},        {tr, 2, 156, 20, 5},
        {uo, 4, 184, 32, 6},     {antigo, 0, 8, 200, 7},
    };
    for (const auto& parte : partes) {
        QLineEdit* edit = parte.edit;
        SCOPED_TRACE(edit->objectName().toStdString());
        if (parte.maximo > 0) {
            EXPECT_EQ(edit->maxLength(), parte.maximo);
        }
        EXPECT_EQ(edit->x(), parte.esquerda);
        EXPECT_EQ(edit->y(), 16);
        EXPECT_EQ(edit->width(), parte.largura);
        EXPECT_EQ(busca->Ordem(edit), parte.ordem);
    }
    // Mode 0 after Ativar: the six parts, J and TR with the installation's
    // codes, the focus in the sequence.
    EXPECT_EQ(busca->ModoNumeracao(), TBuscaProcesso::ModoNumeroUnico);
    EXPECT_FALSE(sequencial->isHidden());
    EXPECT_TRUE(antigo->isHidden());
    EXPECT_TRUE(leitor->isHidden());
    EXPECT_EQ(j->text(), QStringLiteral("8"));
    EXPECT_EQ(tr->text(), QStringLiteral("26"));
    EXPECT_EQ(Focado(), sequencial);

    // A child of the window but not of the panel, which is what the binding must refuse. Being
    // declared after the window exists, it is destroyed first and takes itself out of its parent.
    QLineEdit fora(janela.get());
    fora.setObjectName(QStringLiteral("edtFora"));
    try {
        busca->SetEditDV(&fora);
        FAIL() << "ligou um campo fora do painel";
    } catch (const std::invalid_argument& erro) {
        EXPECT_EQ(
            QString::fromUtf8(erro.what()),
            QStringLiteral("O campo de texto \"edtFora\" não está localizado no painel informado"));
    }
}

TEST_F(BuscaProcessoTeste, DigitacaoCorreDoAnoParaAOrigemEPesquisa) {
    Digitar(QStringLiteral("1234567"));
    EXPECT_EQ(Focado(), dv);
    Digitar(QStringLiteral("89"));
    EXPECT_EQ(Focado(), ano);
    Digitar(QStringLiteral("2010"));
    // Segment and court are the installation's own: straight to the origin,
    // which shows the default origin unit.
    EXPECT_EQ(Focado(), uo);
    // The default fills the field without counting as typed input, so it starts no search by
    // itself. It stays at three digits until Enter pads it to four.
    EXPECT_EQ(uo->text(), QStringLiteral("100"));
    EXPECT_EQ(pesquisas, 0);
    EXPECT_EQ(busca->GetNumeroProcesso(), QStringLiteral("1234567-89.2010.8.26.100"));

    Tecla(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(uo->text(), QStringLiteral("0100"));
    EXPECT_EQ(Focado(), uo);
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(busca->GetNumeroProcesso(), QStringLiteral("1234567-89.2010.8.26.0100"));
    // 20 digits in parts of 7, 2, 4, 1, 2 and 4, plus five separators.
    EXPECT_EQ(busca->GetNumeroProcesso().size(), 25);
    const ParametrosNumeroProcesso parametros = busca->ParametrosNumero();
    // J and TR are left out of the search values; only the four parts that vary within one court
    // are passed.
    EXPECT_EQ(parametros.Valores, (QStringList{"1234567", "89", "2010", "0100"}));
    EXPECT_EQ(parametros.Texto(), QStringLiteral("1234567, 89, 2010, 0100"));
    EXPECT_EQ(busca->UltimaOrdem, -1);
}

TEST_F(BuscaProcessoTeste, EnterPassaDeParteEmParteESequenciaIncompletaGanhaZeros) {
    Digitar(QStringLiteral("123"));
    Tecla(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(Focado(), dv);
    // Leaving the part with Enter pads it on the left to its full seven digits.
    EXPECT_EQ(sequencial->text(), QStringLiteral("0000123"));
    EXPECT_EQ(busca->GetNumeroProcesso(), QString());  // parts still empty
    // Letters are dropped in mode 0.
    Digitar(QStringLiteral("a4b5"));
    // Only 4 and 5 reach the field, and the second of them fills it, so the focus moves on
    // although four keys were typed.
    EXPECT_EQ(dv->text(), QStringLiteral("45"));
    EXPECT_EQ(Focado(), ano);
}

TEST_F(BuscaProcessoTeste, VoltarComShiftTabAbreOUltimoDigito) {
    Digitar(QStringLiteral("1234567"));
    ASSERT_EQ(Focado(), dv);
    Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focado(), sequencial);
    // Going back into a full part drops its last digit. Otherwise the field would already hold its
    // maximum of 7 and the next digit typed could not enter; with it dropped, the 9 completes the
    // part and moves the focus on again.
    EXPECT_EQ(sequencial->text(), QStringLiteral("123456"));
    Digitar(QStringLiteral("9"));
    EXPECT_EQ(sequencial->text(), QStringLiteral("1234569"));
    EXPECT_EQ(Focado(), dv);
}

TEST_F(BuscaProcessoTeste, OrigemCompletadaDepoisDeUmaPesquisaLimpaEmVezDePesquisar) {
    // The 13 digits fill 7 + 2 + 4 places and run through three fields with no Enter between them.
    Digitar(QStringLiteral("1234567892010"));
    ASSERT_EQ(Focado(), uo);
    busca->MarcarPesquisaRealizada();
    EXPECT_EQ(busca->UltimaOrdem, -1);
    Tecla(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(pesquisas, 0);
    // With a search already marked as done, Enter empties the origin and clears the mark instead
    // of searching again. The other parts stay, so typing a new origin is enough to look up a
    // sister number.
    EXPECT_EQ(uo->text(), QString());
    EXPECT_FALSE(busca->PesquisaRealizada);
    Digitar(QStringLiteral("0200"));
    // The fourth digit fills the origin and starts the search by itself, without Enter.
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(busca->GetNumeroProcesso(), QStringLiteral("1234567-89.2010.8.26.0200"));
}

TEST_F(BuscaProcessoTeste, ColarNumeroSeparaAsPartes) {
    // Everything but digits is dropped, and a short run is padded with zeros on the left to 20
    // places before it is cut into 7, 2, 4, 1, 2 and 4. So "123" ends up in the origin as 0123 and
    // leaves the other parts at zero.
    const struct {
        const char* colado;
        QStringList partes;
        const char* digitos;
    } casos[] = {
        {"0001234-56.2010.8.26.0100",
         {"0001234", "56", "2010", "8", "26", "0100"},
         "00012345620108260100"},
        {"123", {"0000000", "00", "0000", "0", "00", "0123"}, "00000000000000000123"},
        {"Proc. 0000001-30.2010.8.26.0100 (principal)",
         {"0000001", "30", "2010", "8", "26", "0100"},
         "00000013020108260100"},
        // A longer run: the first 20 digits are used, the run is kept whole.
        {"0000001302010826010099",
         {"0000001", "30", "2010", "8", "26", "0100"},
         "0000001302010826010099"},
    };
    for (const auto& caso : casos) {
        // Starting each row in the old number mode shows that pasting switches back to the parts
        // by itself.
        busca->SetModoNumeracao(TBuscaProcesso::ModoNumeroAntigo);
        busca->ColarNumero(QString::fromLatin1(caso.colado));
        EXPECT_EQ(busca->ModoNumeracao(), TBuscaProcesso::ModoNumeroUnico) << caso.colado;
        EXPECT_EQ((QStringList{sequencial->text(), dv->text(), ano->text(), j->text(), tr->text(),
                               uo->text()}),
                  caso.partes)
            << caso.colado;
        // The clipboard is rewritten with the digits alone. In the last row it keeps all 22, while
        // the number below uses the first 20.
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromLatin1(caso.digitos));
        EXPECT_EQ(SomenteDigitos(busca->GetNumeroProcesso()),
                  QString::fromLatin1(caso.digitos).left(20));
    }
    // Without a digit nothing changes.
    busca->ColarNumero(QStringLiteral("sem número"));
    // The origin still holds the value from the last row of the table.
    EXPECT_EQ(uo->text(), QStringLiteral("0100"));
}

TEST_F(BuscaProcessoTeste, CtrlVColaEPesquisaUmaVez) {
    QApplication::clipboard()->setText(QStringLiteral("0001234-56.2010.8.26.0100"));
    // The text is the control character that comes with Ctrl+V on a keyboard. The one key press
    // must both fill the parts and search, and do so once, though filling the origin can start a
    // search too.
    Tecla(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(busca->GetNumeroProcesso(), QStringLiteral("0001234-56.2010.8.26.0100"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("00012345620108260100"));

    // In the old-number mode the text goes as it is into the old number.
    Tecla(Qt::Key_F2);
    QApplication::clipboard()->setText(QStringLiteral("4711"));
    Tecla(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_EQ(antigo->text(), QStringLiteral("4711"));
    // Pasting an old number searches as well, so the count goes from 1 to 2.
    EXPECT_EQ(pesquisas, 2);
}

TEST_F(BuscaProcessoTeste, LeitorDeCodigoDeBarras) {
    Tecla(Qt::Key_F7);
    EXPECT_EQ(busca->ModoNumeracao(), TBuscaProcesso::ModoLeitor);
    EXPECT_EQ(Focado(), leitor);
    // One digit short of the 20 of a full number, so nothing may happen yet; the next digit
    // completes the code.
    Digitar(QStringLiteral("0001234562010826010"));
    EXPECT_EQ(leitor->text().size(), 19);
    EXPECT_EQ(pesquisas, 0);
    Digitar(QStringLiteral("0"));
    EXPECT_EQ(pesquisas, 1);
    // After a full code the entry goes back to the parts by itself and the digits are spread over
    // them.
    EXPECT_EQ(busca->ModoNumeracao(), TBuscaProcesso::ModoNumeroUnico);
    EXPECT_EQ(busca->GetNumeroProcesso(), QStringLiteral("0001234-56.2010.8.26.0100"));
    EXPECT_TRUE(leitor->isHidden());
}

TEST_F(BuscaProcessoTeste, TeclasDeModo) {
    const struct {
        int tecla;
        int modo;
        QLineEdit* primeiro;
    } casos[] = {
        {Qt::Key_F2, TBuscaProcesso::ModoNumeroAntigo, antigo},
        {Qt::Key_F7, TBuscaProcesso::ModoLeitor, leitor},
        {Qt::Key_F3, TBuscaProcesso::ModoNumeroUnico, sequencial},
    };
    Digitar(QStringLiteral("12"));
    busca->MarcarPesquisaRealizada();
    for (const auto& caso : casos) {
        const int antes = mudancasModo;
        Tecla(caso.tecla);
        EXPECT_EQ(busca->ModoNumeracao(), caso.modo);
        EXPECT_EQ(mudancasModo, antes + 1);
        EXPECT_EQ(Focado(), caso.primeiro);
        EXPECT_FALSE(caso.primeiro->isHidden());
        EXPECT_FALSE(busca->PesquisaRealizada);
    }
    // The "12" typed at the start is gone, whereas J and TR show the installation's codes again.
    EXPECT_EQ(sequencial->text(), QString());
    EXPECT_EQ(j->text(), QStringLiteral("8"));
    EXPECT_EQ(tr->text(), QStringLiteral("26"));

    // The key is passed by reference. A key that is no mode key gives false and stays as it was, a
    // mode key gives true and is set to 0 so the caller has nothing left to handle, and a key
    // already at 0 also gives true.
    int tecla = Qt::Key_F5;
    EXPECT_FALSE(busca->TeclaModo(tecla));
    EXPECT_EQ(tecla, Qt::Key_F5);
    tecla = 0;
    EXPECT_TRUE(busca->TeclaModo(tecla));
    tecla = Qt::Key_F2;
    EXPECT_TRUE(busca->TeclaModo(tecla));
    EXPECT_EQ(tecla, 0);
}

TEST_F(BuscaProcessoTeste, NumeroAntigoAceitaLetrasEEnterPesquisa) {
    Tecla(Qt::Key_F2);
    ASSERT_EQ(Focado(), antigo);
    Digitar(QStringLiteral("12ab"));
    EXPECT_EQ(antigo->text(), QStringLiteral("12ab"));
    EXPECT_EQ(busca->GetNumeroProcesso(), QStringLiteral("12ab"));
    Tecla(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(pesquisas, 1);
    // An old number is searched as one value, letters included, not as the four parts.
    EXPECT_EQ(busca->ParametrosNumero().Valores, QStringList{QStringLiteral("12ab")});
}

TEST(BuscaProcessoInstalacao, SegmentoETribunalVemDaInstalacao) {
    // Has to be in place before the entry is built, because the entry has its codes straight after
    // construction.
    const InstalacaoTeste instalacao(QStringLiteral("8"), QStringLiteral("19"));
    TBuscaProcesso busca;
    EXPECT_EQ(busca.SegmentoJustica, QStringLiteral("8"));
    EXPECT_EQ(busca.CodigoTribunal, QStringLiteral("19"));
}

// ---------------------------------------------------------------- check digits by the database

// ISO 7064 MOD 97-10 over the digits, one digit at a time: independent of
// the database's numeric arithmetic.
int Resto97(const QString& digitos) {
    int resto = 0;
    // Reducing at each digit keeps the value at or below 96 * 10 + 9 = 969, so a number of any
    // length fits an int. For "100" the remainder runs 1, 10, 3.
    for (const QChar c : digitos) resto = (resto * 10 + c.digitValue()) % 97;
    return resto;
}

class DigitosNumeroUnico : public BancoTeste {};

TEST_F(DigitosNumeroUnico, CalculadosPeloBancoConferemComOPadrao) {
    const struct {
        const char* sequencial;
        const char* ano;
        const char* j;
        const char* tr;
        const char* origem;
    } casos[] = {
        {"0000001", "2010", "8", "26", "0100"}, {"1234567", "2010", "8", "26", "0100"},
        {"0000100", "2009", "8", "26", "0001"}, {"9999999", "2099", "9", "99", "9999"},
        {"0000000", "0000", "0", "00", "0000"}, {"7654321", "2024", "8", "19", "2101"},
    };
    Query consulta(Admin(), QStringLiteral("select fnCalculaMOD97(:numero, :origem) as dv"));
    for (const auto& caso : casos) {
        const QString sequencia = QString::fromLatin1(caso.sequencial) +
                                  QString::fromLatin1(caso.ano) + QString::fromLatin1(caso.j) +
                                  QString::fromLatin1(caso.tr);
        const QString origem = QString::fromLatin1(caso.origem);
        // The check digits are 98 minus the remainder of the number with 00 in their place. For
        // 0000001, 2010, 8, 26 and 0100 the remainder is 68, which gives 30. The result lies
        // between 2 and 98, and the row of zeros gives 98.
        const int esperado = 98 - Resto97(sequencia + origem + QStringLiteral("00"));

        // Called as the forms call it: sequence, year, J and TR joined into
        // one integer, and the origin.
        consulta.ParamByName("numero") = sequencia.toLongLong();
        consulta.ParamByName("origem") = origem.toInt();
        consulta.Open();
        // A result below 10 comes back as one digit. Without the zero in front, the number joined
        // below would be one place short and its remainder wrong.
        const QString dv = consulta.FieldByName("dv").AsString().rightJustified(2, u'0');
        consulta.Close();
        EXPECT_EQ(dv.toInt(), esperado) << caso.sequencial;
        // The whole number with its check digits at the end leaves 1.
        EXPECT_EQ(Resto97(sequencia + origem + dv), 1) << caso.sequencial;
        EXPECT_EQ(dv.size(), 2);
    }
}

}  // namespace
