#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "costs/Boletos.h"

// The slip number followed by its check digit, as the clerk types it.
inline QString ComDigito(const QString& numero) {
    for (int digito = 0; digito <= 9; ++digito)
        if (DigitoBoletoValido(numero, QString::number(digito)))
            return numero + QStringLiteral("-") + QString::number(digito);
    ADD_FAILURE() << "sem dígito para " << numero.toStdString();
    return numero;
}
