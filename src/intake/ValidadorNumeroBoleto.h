#pragma once

#include <QRegularExpression>
#include <QValidator>

// The picture of a typed slip number: the digits of its type (11 or 17), a hyphen and the check
// digit. The hyphen is put in when the digit after the last one of the number is typed. Shorter
// texts (and a text of the other type, left behind by a change of type) may still be corrected.
class ValidadorNumeroBoleto final : public QValidator {
  public:
    ValidadorNumeroBoleto(int digitos, QObject* pai) : QValidator(pai), digitos_(digitos) {}

    State validate(QString& texto, int& posicao) const override {
        static const QRegularExpression soDigitos(QStringLiteral("^\\d*$"));
        if (soDigitos.match(texto).hasMatch() && texto.size() == digitos_ + 1) {
            texto.insert(digitos_, u'-');
            if (posicao > digitos_) ++posicao;
            return Acceptable;
        }
        const QRegularExpression picture(QStringLiteral("^\\d{0,%1}(-\\d?)?$").arg(digitos_));
        if (!picture.match(texto).hasMatch()) return Invalid;
        const QRegularExpression completo(QStringLiteral("^\\d{%1}-\\d$").arg(digitos_));
        return completo.match(texto).hasMatch() ? Acceptable : Intermediate;
    }

  private:
    int digitos_;
};
