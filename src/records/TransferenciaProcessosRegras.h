#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The rules of moving every case of one lawyer or party to another, with no
// widget and no database.

// What "Salvar" of moving a lawyer's cases judges.
struct DadosTransferenciaAdvogado {
    bool OrigemComProcessos = false;  // the origin's cases were read and there are some
    bool DestinoLido = false;         // the destination's cases were read
    QString Origem;                   // the lawyers chosen (their keys)
    QString Destino;
};

// The first reason the cases cannot be moved; nothing when they can.
std::optional<Recusa> RecusaTransferenciaAdvogado(const DadosTransferenciaAdvogado& dados);

// What "Salvar" of moving a party's cases judges: the parties chosen (their
// keys; empty for a side still at its name edit).
struct DadosTransferenciaParte {
    QString Origem;
    QString Destino;
};

// The first reason the cases cannot be moved; nothing when they can. Merging
// a party into itself would delete its links.
std::optional<Recusa> RecusaTransferenciaParte(const DadosTransferenciaParte& dados);
