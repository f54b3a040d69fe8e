// The six-part case-number entry the batch and search screens share: the number's rules as
// plain functions, then the keys on a form of its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/EntradaNumeroProcesso.h"
#include "framework/FormModelo.h"

namespace {

TEST(NumeroUnicoTest, DividirSoVinteCaracteres) {
    const auto partes = DividirNumeroUnico(QStringLiteral("00012345620208050001"));
    ASSERT_TRUE(partes);
    EXPECT_EQ(*partes, (PartesNumeroUnico{"0001234", "56", "2020", "8", "05", "0001"}));
    for (const char* texto :
         {"0001234562020805000", "000123456202080500012", "0001234-56.2020.8.05.0001", ""})
        EXPECT_FALSE(DividirNumeroUnico(QString::fromLatin1(texto))) << texto;
}

TEST(NumeroUnicoTest, MontarEPreencher) {
    EXPECT_EQ(MontarNumeroUnico({"1234", "56", "2020", "8", "05", "1"}),
              QStringLiteral("0001234-56.2020.8.05.0001"));
    EXPECT_EQ(MontarNumeroUnico({" 1234 ", "56", "2020", "8", "05", " 12 "}),
              QStringLiteral("0001234-56.2020.8.05.0012"));
    EXPECT_EQ(PreencherComZeros(QStringLiteral("0001234-56.2020.8.05.0001"), 25).size(), 25);
    EXPECT_EQ(PreencherComZeros(QStringLiteral("42"), 5), QStringLiteral("00042"));
    const std::pair<const char*, const char*> zeros[] = {
        {"0012", "12"}, {"000", "0"}, {" 7 ", "7"}, {"100", "100"}, {"", ""}};
    for (const auto& [texto, esperado] : zeros)
        EXPECT_EQ(SemZerosAEsquerda(QString::fromLatin1(texto)), QString::fromLatin1(esperado));
}

TEST(NumeroUnicoTest, CaracteresQuePassam) {
    for (QChar c : QStringLiteral("0123456789.-/!"))
        EXPECT_TRUE(CaracterePermitidoNumero(c)) << QString(c).toStdString();
    for (QChar c : QStringLiteral(" aZ:;é"))
        EXPECT_FALSE(CaracterePermitidoNumero(c)) << QString(c).toStdString();
}

// Two entries on one form, as the movement form has them.
class TFormEntradas : public TFormModelo {
  public:
    TFormEntradas() {
        auto* layout = new QVBoxLayout(AreaCliente);
        lote = new TEntradaNumeroProcesso(
            AreaCliente, *Eventos, {},
            {QKeySequence(Qt::CTRL | Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_F2)});
        TEntradaNumeroProcesso::Nomes nomes;
        nomes.numero = QStringLiteral("txtProcesso");
        for (QString* nome :
             {&nomes.dv, &nomes.ano, &nomes.segmento, &nomes.tribunal, &nomes.origem,
              &nomes.botaoNumeroUnico, &nomes.botaoNumeroAntigo, &nomes.botaoAjuda})
            *nome += u'2';
        TEntradaNumeroProcesso::Opcoes opcoes;
        opcoes.atalhoNumeroUnico = QKeySequence(Qt::CTRL | Qt::Key_F3);
        opcoes.atalhoNumeroAntigo = QKeySequence(Qt::CTRL | Qt::Key_F4);
        opcoes.atalhosSomenteVisivel = true;
        opcoes.pontoAvanca = true;
        apenso = new TEntradaNumeroProcesso(AreaCliente, *Eventos, nomes, opcoes);
        layout->addWidget(lote);
        layout->addWidget(apenso);
        layout->addWidget(new TEdit(AreaCliente, QStringLiteral("edtOutro")));
    }
    TEntradaNumeroProcesso* lote;
    TEntradaNumeroProcesso* apenso;
};

// Stays on the administrator's session: the keys of a scratch form, no statement.
class EntradaNumeroProcessoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        form = TFormModelo::Criar<TFormEntradas>();
        form->show();
        QApplication::setActiveWindow(form.get());
    }
    void TearDown() override {
        form.reset();
        AmbienteFormularios::TearDown();
    }

    // Each character typed on the focused control, as the keyboard sends it.
    static void Digitar(const QString& texto) {
        for (QChar c : texto) {
            QWidget* alvo = QApplication::focusWidget();
            ASSERT_NE(alvo, nullptr);
            QKeyEvent tecla(QEvent::KeyPress, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A,
                            Qt::NoModifier, QString(c));
            QApplication::sendEvent(alvo, &tecla);
        }
    }
    static QString Focado() {
        QWidget* focado = QApplication::focusWidget();
        return focado ? focado->objectName() : QString();
    }
    void Atalho(int tecla) {
        for (QShortcut* atalho : form->findChildren<QShortcut*>())
            if (atalho->key() == QKeySequence(Qt::CTRL | tecla)) emit atalho->activated();
    }

    FormCriado<TFormEntradas> form;
};

// Typing a whole number part by part: each full part moves on, the year skips the segment the
// installation filled, letters never enter, and Enter on the origin unit confirms.
TEST_F(EntradaNumeroProcessoTest, DigitarParteAParte) {
    TEntradaNumeroProcesso& e = *form->lote;
    int confirmado = 0;
    QObject::connect(&e, &TEntradaNumeroProcesso::Confirmado, [&confirmado] { ++confirmado; });
    e.EditParte(3)->clear();  // no segment: the year moves to it
    e.EditParte(4)->clear();
    e.FocarNumero();
    Digitar(QStringLiteral("12a34"));
    EXPECT_EQ(e.TextoNumero(), QStringLiteral("1234"));
    Tecla(e.EditNumero(), Qt::Key_Return);
    EXPECT_EQ(Focado(), QStringLiteral("edDV"));
    EXPECT_EQ(confirmado, 0);
    Digitar(QStringLiteral("56"));
    EXPECT_EQ(Focado(), QStringLiteral("edAno"));
    Digitar(QStringLiteral("2020"));
    EXPECT_EQ(Focado(), QStringLiteral("edJ"));
    Digitar(QStringLiteral("8"));
    EXPECT_EQ(Focado(), QStringLiteral("edTR"));
    Digitar(QStringLiteral("05"));
    EXPECT_EQ(Focado(), QStringLiteral("edUO"));
    Digitar(QStringLiteral("1"));
    Tecla(e.EditParte(5), Qt::Key_Return);
    EXPECT_EQ(confirmado, 1);
    EXPECT_EQ(e.NumeroUnico(), QStringLiteral("0001234-56.2020.8.05.0001"));

    // With the segment filled the year goes straight to the origin unit.
    e.LimparParaProximo();
    EXPECT_EQ(e.Partes()[3], QStringLiteral("8"));
    EXPECT_TRUE(e.TextoNumero().isEmpty());
    e.EditParte(2)->setFocus();
    Digitar(QStringLiteral("2021"));
    EXPECT_EQ(Focado(), QStringLiteral("edUO"));
}

// Backspace in an empty part goes back, Enter and the arrows walk the parts in unique-number
// mode; the arrows stay the edit's own in old-number mode.
TEST_F(EntradaNumeroProcessoTest, TeclasQueAndamEntreAsPartes) {
    TEntradaNumeroProcesso& e = *form->lote;
    struct Caso {
        const char* de;
        int tecla;
        const char* para;
    };
    const Caso casos[] = {
        {"edAno", Qt::Key_Backspace, "edDV"},   {"edDV", Qt::Key_Backspace, "edtProcesso"},
        {"edUO", Qt::Key_Backspace, "edTR"},    {"edJ", Qt::Key_Return, "edTR"},
        {"edtProcesso", Qt::Key_Right, "edDV"}, {"edTR", Qt::Key_Right, "edUO"},
        {"edAno", Qt::Key_Left, "edDV"},        {"edDV", Qt::Key_Left, "edtProcesso"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.de) + " -> " + caso.para);
        auto* de = form->findChild<QLineEdit*>(QString::fromLatin1(caso.de));
        ASSERT_NE(de, nullptr);
        if (caso.tecla == Qt::Key_Backspace) de->clear();
        de->setFocus();
        Tecla(de, caso.tecla);
        EXPECT_EQ(Focado(), QString::fromLatin1(caso.para));
    }
    e.SetModo(TEntradaNumeroProcesso::Modo::NumeroAntigo);
    e.FocarNumero();
    Tecla(e.EditNumero(), Qt::Key_Right);
    EXPECT_EQ(Focado(), QStringLiteral("edtProcesso"));
}

// Twenty digits in the number edit are split and confirmed on Enter and on leaving it; a
// formatted number is not split.
TEST_F(EntradaNumeroProcessoTest, VinteDigitosColados) {
    TEntradaNumeroProcesso& e = *form->lote;
    int confirmado = 0;
    QObject::connect(&e, &TEntradaNumeroProcesso::Confirmado, [&confirmado] { ++confirmado; });
    e.FocarNumero();
    e.SetTextoNumero(QStringLiteral("00012345620208050001"));
    Tecla(e.EditNumero(), Qt::Key_Return);
    ASSERT_EQ(confirmado, 1);
    EXPECT_EQ(e.Partes(), (PartesNumeroUnico{"0001234", "56", "2020", "8", "05", "0001"}));

    e.SetTextoNumero(QStringLiteral("00098765420218050002"));
    e.FocarNumero();
    form->findChild<QLineEdit*>(QStringLiteral("edtOutro"))->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(confirmado, 2);
    EXPECT_EQ(e.NumeroUnico(), QStringLiteral("0009876-54.2021.8.05.0002"));

    e.SetTextoNumero(QStringLiteral("0001234-56.2020.8"));
    e.FocarNumero();
    Tecla(e.EditNumero(), Qt::Key_Return);
    EXPECT_EQ(confirmado, 2);
    EXPECT_EQ(Focado(), QStringLiteral("edDV"));
}

// Old-number mode widens the number over the other parts and confirms on Enter; the buttons
// and the mode keys show and switch the mode, the panel entry's keys only while it shows.
TEST_F(EntradaNumeroProcessoTest, ModosEAtalhos) {
    TEntradaNumeroProcesso& lote = *form->lote;
    TEntradaNumeroProcesso& apenso = *form->apenso;
    EXPECT_FALSE(lote.BotaoNumeroUnico()->isEnabled());
    EXPECT_EQ(lote.BotaoNumeroUnico()->toolTip(),
              QStringLiteral("Pesquisar pela numeração nova (Ctrl + F1)"));
    EXPECT_EQ(apenso.BotaoNumeroAntigo()->toolTip(),
              QStringLiteral("Pesquisar pela numeação antiga (Ctrl + F4)"));

    Atalho(Qt::Key_F2);
    EXPECT_EQ(lote.ModoAtual(), TEntradaNumeroProcesso::Modo::NumeroAntigo);
    EXPECT_EQ(lote.EditNumero()->width(), 246);
    EXPECT_TRUE(lote.EditParte(1)->isHidden());
    EXPECT_TRUE(lote.BotaoNumeroUnico()->isEnabled());
    EXPECT_FALSE(lote.BotaoNumeroAntigo()->isEnabled());
    EXPECT_EQ(Focado(), QStringLiteral("edtProcesso"));
    int confirmado = 0;
    QObject::connect(&lote, &TEntradaNumeroProcesso::Confirmado, [&confirmado] { ++confirmado; });
    Digitar(QStringLiteral("123"));
    Tecla(lote.EditNumero(), Qt::Key_Return);
    EXPECT_EQ(confirmado, 1);
    Atalho(Qt::Key_F1);
    EXPECT_EQ(lote.ModoAtual(), TEntradaNumeroProcesso::Modo::NumeroUnico);
    EXPECT_EQ(lote.EditNumero()->width(), 77);

    apenso.hide();
    Atalho(Qt::Key_F4);
    EXPECT_EQ(apenso.ModoAtual(), TEntradaNumeroProcesso::Modo::NumeroUnico);
    apenso.show();
    Atalho(Qt::Key_F4);
    EXPECT_EQ(apenso.ModoAtual(), TEntradaNumeroProcesso::Modo::NumeroAntigo);
    EXPECT_EQ(Focado(), QStringLiteral("txtProcesso"));
    EXPECT_EQ(lote.ModoAtual(), TEntradaNumeroProcesso::Modo::NumeroUnico);
}

// The entry that takes only digits: "." moves to the next part, "-" from the sequential to the
// check digits, and neither enters the text.
TEST_F(EntradaNumeroProcessoTest, PontoEHifenAvancam) {
    TEntradaNumeroProcesso& e = *form->apenso;
    e.FocarNumero();
    Digitar(QStringLiteral("12-3.a"));
    EXPECT_EQ(e.Partes()[0], QStringLiteral("12"));
    EXPECT_EQ(e.Partes()[1], QStringLiteral("3"));
    EXPECT_EQ(Focado(), QStringLiteral("edAno2"));
    EXPECT_TRUE(e.Partes()[2].isEmpty());
}

// A number typed key by key, each key pressed and released on whatever part has the focus then,
// lands digit by digit in its parts: twenty digits in a row, the written form with its
// separators, Tab after each part, or the short sequential and Enter; over the installation's
// segment and court or without them; on both entries (the second takes only digits).
TEST_F(EntradaNumeroProcessoTest, NumeroDigitadoTeclaATeclaCaiEmCadaParte) {
    struct Caso {
        bool apenso;
        bool segmentoDaInstalacao;
        const char* teclas;
        PartesNumeroUnico partes;
    };
    const PartesNumeroUnico completo{"0001234", "56", "2025", "8", "05", "0001"};
    const Caso casos[] = {
        {false, true, "00012345620258050001", completo},
        {false, false, "00012345620258050001", completo},
        {false, true, "0001234-56.2025.8.05.0001", completo},
        {true, true, "0001234-56.2025.8.05.0001", completo},
        {true, false, "00012345620258050001", completo},
        {false, true, "0001234\t56\t2025\t0001", completo},
        {false,
         true,
         "1234\r562025"
         "1",
         {"1234", "56", "2025", "8", "05", "1"}},
        {true, false, "1234-56.2025.8.05.1", {"1234", "56", "2025", "8", "05", "1"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.teclas) + (caso.apenso ? " (second entry)" : "") +
                     (caso.segmentoDaInstalacao ? " over 8.05" : ""));
        TEntradaNumeroProcesso& e = caso.apenso ? *form->apenso : *form->lote;
        e.LimparParaProximo();
        e.EditParte(3)->setText(caso.segmentoDaInstalacao ? QStringLiteral("8") : QString());
        e.EditParte(4)->setText(caso.segmentoDaInstalacao ? QStringLiteral("05") : QString());
        e.FocarNumero();
        for (QChar c : QString::fromLatin1(caso.teclas)) {
            const int tecla = c.isDigit()  ? Qt::Key_0 + c.digitValue()
                              : c == u'-'  ? Qt::Key_Minus
                              : c == u'.'  ? Qt::Key_Period
                              : c == u'\t' ? Qt::Key_Tab
                                           : Qt::Key_Return;
            const QString texto = c == u'\t' ? QStringLiteral("\t") : QString(c);
            for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QWidget* alvo = QApplication::focusWidget();
                ASSERT_NE(alvo, nullptr);
                QKeyEvent evento(tipo, tecla, Qt::NoModifier, texto);
                QApplication::sendEvent(alvo, &evento);
            }
        }
        EXPECT_EQ(e.Partes(), caso.partes);
        EXPECT_EQ(Focado(), e.EditParte(5)->objectName());
    }
}

}  // namespace
