#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The page of the judgment's form that holds the fields its save judges
// (after "Julgamentos"): a refusal of one of them shows it.
inline constexpr int kAbaCadastroSentenca = 1;

// What "Salvar" of a judgment judges, as the screen holds it.
struct DadosSentenca {
    QString Prolatacao;          // the date as typed (dd/MM/yyyy)
    QString Juiz;                // keys of the lists, empty when nothing is chosen
    bool Nova = false;           // a judgment being entered, not one being changed
    QString TipoMovimento;       // only a new judgment takes its type
    bool TipoPedeParte = false;  // the type chosen names a party
    QString Parte;
    QString Documento;
    QString Descritiva;
};

// The date, the judge, the type and the party of a new judgment, the
// document, then the descriptive text: the first one missing refuses.
std::optional<Recusa> RecusaSentenca(const DadosSentenca& dados);
