/*
 * Cuts moments to the minute and formats them for the hearing mask, so values compare as they are
 * shown.
 */
#include "movements/DataHoraAudiencia.h"

#include "platform/db/Query.h"

namespace data_hora_audiencia {

const QString kFormatoDataHora = QStringLiteral("dd/MM/yyyy HH:mm");
const QString kMascaraDataHora = QStringLiteral("99/99/9999 99:99;_");

QDateTime AoMinuto(const QDateTime& momento) {
    if (!momento.isValid()) return momento;
    // 14:35:48 becomes 14:35:00; an invalid moment was already returned unchanged above.
    return QDateTime(momento.date(), QTime(momento.time().hour(), momento.time().minute()));
}

QString TextoDataHora(const Campo& campo) {
    if (campo.IsNull()) return {};
    return AoMinuto(campo.AsDateTime()).toString(kFormatoDataHora);
}

}  // namespace data_hora_audiencia
