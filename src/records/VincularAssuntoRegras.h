#pragma once

#include <QChar>
#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The rules of linking a subject to a case, with no widget and no database.

// The subject code typed in the search box: the whole text as a number, 0
// when it is not one (the tree refuses 0).
int CodigoDaPesquisa(const QString& texto);

// While the search is by code, the box takes no character above '9' and no
// blank; every other key (digits, editing keys) passes.
bool CaractereAceitoNoCodigo(QChar caractere);

// What a save knows before it calls the procedure.
struct DadosVinculoAssunto {
    int AssuntoId = 0;       // the subject of the selected node; 0: none selected
    bool TemFilhos = false;  // the node has subjects below it
    int JaVinculados = 0;    // links of this subject to the case in the district
};

// The first reason not to link: no subject chosen and a subject with subjects
// below it stop silently (an empty message); a subject the case already has
// is told.
std::optional<Recusa> RecusaVinculoAssunto(const DadosVinculoAssunto& dados);

// The order a subject at `ordem` of `total` goes to when moved one place up
// (passo -1) or down (+1); the same order when it cannot move.
int OrdemMovida(int ordem, int total, int passo);
