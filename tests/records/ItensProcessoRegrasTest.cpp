// The key filter of an amount typed into the debt certificate screen: letters dropped, only
// digits, the comma and the backspace pass, and a text that no longer reads as a number turns
// the next key into a backspace.

#include <gtest/gtest.h>

#include "records/ItensProcessoRegras.h"

namespace {

TEST(ItensProcessoRegras, TeclaDoValor) {
    struct Caso {
        const char* antes;
        QChar tecla;
        TeclaValor esperado;
    } casos[] = {
        {"", u'7', TeclaValor::Aceita},
        {"1", u',', TeclaValor::Aceita},
        {"1,", u'5', TeclaValor::Aceita},  // the comma just typed still reads as a number
        {"1,5", u',', TeclaValor::Aceita},
        {"12", kRetrocesso, TeclaValor::Aceita},
        {"", u'a', TeclaValor::Descartada},
        {"", u'Z', TeclaValor::Descartada},
        {"1", u'[', TeclaValor::Descartada},  // between the two alphabets
        {"1", u'.', TeclaValor::Descartada},
        {"1", u'-', TeclaValor::Descartada},
        {"", u' ', TeclaValor::Descartada},
        {"1,5,", u'3', TeclaValor::ValorIncorreto},
        {"1,5,", u',', TeclaValor::ValorIncorreto},
        {"1,5,", kRetrocesso, TeclaValor::ValorIncorreto},
        {"1,5,", u'x', TeclaValor::Descartada},  // a letter is dropped before the text is read
        {"abc", u'1', TeclaValor::ValorIncorreto},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(JulgarTeclaValor(QString::fromUtf8(caso.antes), caso.tecla), caso.esperado)
            << "antes \"" << caso.antes << "\", tecla " << static_cast<int>(caso.tecla.unicode());
}

}  // namespace
