#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What "Salvar" of the location of a case (or of one of its items) judges.
struct DadosLocalizacao {
    QString Tipo;             // "P": the case files; otherwise the kind of item located
    QString ItemId;           // the item located, as the entry page holds it
    QString Localizacao;      // where it is, as typed
    int ProcessosNoLote = 0;  // cases of the batch list
};

// The first reason the location cannot be saved; nothing when it can. A
// batch locates case files only: an item belongs to its own case.
std::optional<Recusa> RecusaLocalizacao(const DadosLocalizacao& dados);
