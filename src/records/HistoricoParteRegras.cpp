/*
 * Judges a typed event without touching the database: the time by pattern and range, the rest by a
 * chain of checks that stops at the first refusal. Their order decides which message the clerk
 * sees when several fields are wrong.
 */
#include "records/HistoricoParteRegras.h"

#include <QRegularExpression>

bool HoraEventoValida(const QString& hora) {
    static const QRegularExpression kFormato(QStringLiteral("^([0-9]{2}):([0-9]{2})$"));
    // Trimming turns " 9:30" into "9:30", which fails the two-digit pattern; "24:00" fits the
    // pattern but fails the hour's range.
    const QRegularExpressionMatch partes = kFormato.match(hora.trimmed());
    if (!partes.hasMatch()) return false;
    return partes.captured(1).toInt() <= 23 && partes.captured(2).toInt() <= 59;
}

std::optional<Recusa> RecusaEventoHistorico(const DadosEventoHistorico& dados) {
    // Must stay first, so that a change passes even when the fields checked below are empty.
    if (dados.Alterando) return std::nullopt;
    if (dados.TipoEventoId <= 0)
        return Recusa{
            QStringLiteral("Favor escolher o evento a ser vinculado à(s) parte(s) selecionada(s)."),
            TipoMensagem::Aviso, -1, QStringLiteral("intTipoEventoId")};
    if (!dados.Data.isValid())
        return Recusa{QStringLiteral("Favor preencher a data do evento."), TipoMensagem::Aviso, -1,
                      QStringLiteral("dtaDtaEvento")};
    if (!HoraEventoValida(dados.Hora))
        return Recusa{kHoraEventoInvalida, TipoMensagem::Simples, -1, QStringLiteral("HorEvento")};
    // An arrest in flagrante has already happened.
    if (dados.TipoEventoId == 6 && dados.Data > dados.Hoje)
        return Recusa{QStringLiteral("Esse tipo de evento não pode ser cadastrado em data futura."),
                      TipoMensagem::Aviso, -1, QStringLiteral("dtaDtaEvento")};
    return std::nullopt;
}
