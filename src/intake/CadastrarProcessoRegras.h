#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What "Salvar dados da Classificação" of the case registration judges: the page's choice as
// typed, and what the handler read of the session and of the case before it asks.
struct DadosClassificacaoProcesso {
    QString Competencia;             // the competence code typed, trimmed
    QString CompetenciaDaLista;      // the competence chosen in the list ("" when none)
    bool ClasseDescrita = false;     // the class's description is shown
    bool ClasseSelecionada = false;  // a node of the class tree is current and selected
    bool PeriodoExcepcional = false;
    bool ProcessoLido = false;  // the case's row was read (the two below are its values)
    int CompetenciaDoProcesso = 0;
    bool ProcessoComVara = false;
};

// The first reason the classification cannot be written; nothing when it can. A competence
// other than the case's is written only in an open exceptional period or to a case that
// already has a court: a case without one changes competence by its redistribution.
std::optional<Recusa> RecusaClassificacaoProcesso(const DadosClassificacaoProcesso& dados);
