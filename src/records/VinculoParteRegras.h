#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The rules of linking a party to a case and of adding one to a case already
// distributed, with no widget and no database: the handlers read the screen
// and the party's links into these structs first.

// One link the party already has to the case.
struct VinculoExistente {
    int ProcessoParteId = 0;
    QString AtivoPassivo;   // the side of the link: "A" or "P"
    bool Excluida = false;  // the link was excluded (the party left the case)
};

// What "Salvar" of linking a party judges.
struct DadosVinculoParte {
    bool ParteSelecionada = false;     // the search shows a party to link
    QString TipoParticipacao;          // the participation chosen (the list's key)
    QString TipoParticipacaoId;        // its type column; empty when none matches
    QString Qualificacao;              // the qualification chosen
    QString Lado;                      // the side of the participation chosen
    bool TurmaRecursal = false;        // the court is an appeals panel
    QList<VinculoExistente> Vinculos;  // the party's links to the case
};

// The links that stop a new one: an appeals panel takes a party once on each
// side, any other court once while the link stands.
std::optional<Recusa> RecusaVinculosExistentes(const QList<VinculoExistente>& vinculos,
                                               bool turmaRecursal, const QString& lado);

// The first reason the party cannot be linked; nothing when it can.
std::optional<Recusa> RecusaVinculoParte(const DadosVinculoParte& dados);

// What "Salvar" of adding a party to a case judges.
struct DadosAditamentoParte {
    bool ParteSelecionada = false;     // the search shows a party to add
    QString TipoParticipacaoId;        // the type column of the participation chosen
    QString Qualificacao;              // the qualification chosen
    QString Justificativa;             // why the party is added, as typed
    QList<VinculoExistente> Vinculos;  // the party's links to the case (none for a witness)
};

// The first reason the party cannot be added; nothing when it can. An
// excluded link does not refuse: the save brings it back.
std::optional<Recusa> RecusaAditamentoParte(const DadosAditamentoParte& dados);

// The excluded link an addition brings back: the first one listed (the
// newest); 0 when there is none and a new link is written.
int VinculoParaReativar(const QList<VinculoExistente>& vinculos);
