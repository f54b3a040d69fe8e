#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// "Cancela Boleto": what the clerk typed and what the handler looked up
// before asking. BoletoId is the slip check's answer (above 0 the slip's id,
// otherwise its error); ProcessoDoBoleto the case of the district that holds
// the slip, if any.
struct DadosCancelaBoleto {
    QString Numero;
    int BoletoId = 0;
    QString Oficio;
    std::optional<int> ProcessoDigitado;
    std::optional<int> ProcessoDoBoleto;
};
std::optional<Recusa> RecusaCancelaBoleto(const DadosCancelaBoleto& dados);

// The case field, when the user leaves it: an integer, or nothing.
std::optional<Recusa> RecusaNumeroProcesso(const QString& texto);
// The typed case as a number; none when the field is empty.
std::optional<int> ProcessoDigitado(const QString& texto);
