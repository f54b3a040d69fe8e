#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The time of an event as typed in the "!90:00" mask: "hh:mm", hours 0 to
// 23 and minutes 0 to 59. Blanks (the mask's empty places) make it invalid.
bool HoraEventoValida(const QString& hora);

inline const QString kHoraEventoInvalida =
    QStringLiteral("Hora Inválida. Por favor, informe um Hora válida no Formato 99:99");

// What "&Salvar" of the event form judges before anything is written.
struct DadosEventoHistorico {
    bool Alterando = false;  // changing the latest event's complement: only that is saved
    int TipoEventoId = 0;    // 0: none chosen
    QDate Data;              // invalid: none
    QString Hora;            // as the mask shows it
    QDate Hoje;
};

// The first refusal of the save, naming the control to focus; nothing when
// the event may go to the database, which makes the checks that need the
// party's history.
std::optional<Recusa> RecusaEventoHistorico(const DadosEventoHistorico& dados);
