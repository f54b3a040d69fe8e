#pragma once

#include <QList>

#include "records/VinculoParteRegras.h"

class TSessao;

// The party's links to the case in the session's district, the newest
// first, each with the side of its participation and whether it is excluded:
// what the rules of linking and amending a party judge.
QList<VinculoExistente> VinculosDaParte(TSessao& sessao, int processoId, int parteId);
