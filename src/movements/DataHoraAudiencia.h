#pragma once

#include <QDateTime>
#include <QString>

class Campo;

// The hearing's dates are kept to the minute: the clerk types day, month,
// year, hours and minutes into the mask, and a hearing read back compares
// with what the mask can show.
namespace data_hora_audiencia {

extern const QString kFormatoDataHora;
extern const QString kMascaraDataHora;

QDateTime AoMinuto(const QDateTime& momento);
// The field's moment as the mask shows it; empty for a null field.
QString TextoDataHora(const Campo& campo);

}  // namespace data_hora_audiencia
