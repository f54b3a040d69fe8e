#pragma once

#include <QChar>
#include <QString>

// The heading of the message that lists the empty required fields of the screens that link
// weapons, objects, values and debt certificates to a case.
extern const QString kCamposAzuis;

// What a key typed in an amount edit does.
enum class TeclaValor {
    Aceita,          // the edit takes it
    Descartada,      // the edit never sees it
    ValorIncorreto,  // the text before it reads as no number: "Valor incorreto" is shown and
                     // the key erases the character before the cursor instead
};

// The backspace as the amount filter sees it.
inline constexpr QChar kRetrocesso = QChar(8);

// Judges a character key typed in an amount edit whose text, before the key, is textoAntes.
// Letters are dropped; a text that no longer reads as a number (decimal comma) turns the key
// into a backspace; otherwise only digits, the comma and the backspace pass.
TeclaValor JulgarTeclaValor(const QString& textoAntes, QChar tecla);
