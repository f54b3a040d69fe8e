#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What "Salvar" of the slip series register judges.
struct DadosSerieBoleto {
    QString SerieInicial;  // digits as typed
    QString SerieFinal;
    // The district already has a series touching these numbers. Judged only
    // for a new series, under the table's lock, just before it is written.
    bool Sobreposta = false;
};

// A series end has 11 or 17 digits (the two slip layouts); the refusal
// names the field `controle`.
std::optional<Recusa> RecusaTamanhoSerie(const QString& serie, const QString& controle);

// The first reason the series cannot be saved; nothing when it can.
std::optional<Recusa> RecusaSerieBoleto(const DadosSerieBoleto& dados);

// A series whose numbers a slip of any district already uses stays.
std::optional<Recusa> RecusaExclusaoSerie(bool boletoUtilizado);
