#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "framework/Recusa.h"

// What refuses the cancel of a distribution and the reactivation of a case
// before anything is sent, and the texts both send.

// The case's latest status rows, when one of them is 4 to 8 (the first of
// them, newest first), the judge chosen and the reason typed.
struct DadosCancelamento {
    int StatusRecenteId = 0;  // 0: the latest rows hold none of 4 to 8
    QString StatusRecenteNome;
    QVariant JuizId;  // empty: none chosen
    QString Motivo;
};

// In order: a latest status of 4 to 8, no judge, a reason of blanks only.
std::optional<Recusa> RecusaCancelamento(const DadosCancelamento& dados);

// The reason the cancel records.
QString MotivoCancelamento(const QString& texto);

// The statuses a case may be reactivated from, and those that close the
// form at once.
bool PodeReativar(int status);
bool FechaReativacao(int status);

struct DadosReativacao {
    int StatusId = 0;
    QVariant JuizId;  // empty: none chosen
    bool JuizExterno = false;
    QString Justificativa;
};

// In order: a status outside 3, 4, 5, 7, 8, no judge (unless from outside),
// a justification of blanks only.
std::optional<Recusa> RecusaReativacao(const DadosReativacao& dados);

// The justification as the reactivation records it: the text, two line
// breaks and who answered for it.
QString JustificativaReativacao(const QString& texto, const QString& login);
