#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

#include "framework/Recusa.h"

// What refuses the split of a case before anything is sent, and the texts
// the split shows.

struct DadosDesmembramento {
    bool NoSetorDoUsuario = true;
    int Selecionadas = 0;
    // Listed parties of the side shown that are not excluded.
    int NaoExcluidas = 0;
    bool ExcluidaSelecionada = false;
    QVariant JuizId;  // empty: none chosen
    QString Motivo;
};

// In order: the case outside the user's sector, nothing chosen, every party
// still in the case chosen, an excluded party chosen, no judge, no reason.
std::optional<Recusa> RecusaDesmembramento(const DadosDesmembramento& dados);

// The chosen links, in the order they were chosen: "12,7,30".
QString IdsDesmembramento(const QList<int>& escolhidas);

// The warning of a case that lies elsewhere.
QString AvisoForaDoSetor(const QString& numeroUnico);

// The box of a refused or failed split.
QString FalhaDesmembramento(const QString& mensagem);
// The box of a split done.
QString SucessoDesmembramento(const QString& numeroNovo);

// The number the success names: the unique number's digits padded to 25 and
// the origin unit padded to 4, as the register keeps them.
QString NumeroComZeros(const QString& numero, int tamanho);
