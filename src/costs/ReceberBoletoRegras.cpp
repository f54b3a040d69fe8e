/*
 * Judges the payment date of a slip without touching the database: the caller brings in the
 * business-day answer, today's date and the issue date. Each function answers the first refusal
 * that applies, or none.
 */
#include "costs/ReceberBoletoRegras.h"

#include <QTime>

#include "framework/FormatosSessao.h"

namespace {

const QString kData = QStringLiteral("dtaPagamento");

Recusa Informar(const QString& mensagem) {
    return Recusa{mensagem, TipoMensagem::Informacao, -1, kData};
}

}  // namespace

QDateTime MomentoDoPagamento(const QDate& data) {
    return QDateTime(data, QTime(23, 59, 59));
}

std::optional<Recusa> RecusaDataPagamento(const DadosDataPagamento& d) {
    // Tested first because the next check reads the value, which is absent when the lookup failed.
    if (!d.DiaUtil.has_value())
        return Informar(
            QStringLiteral("Não foi possível verificar se a data de pagamento é dia útil."));
    if (!*d.DiaUtil)
        return Informar(QStringLiteral("A data de pagameneto do boleto tem que ser dia útil!"));
    if (d.Data > d.Hoje)
        return Informar(
            QStringLiteral("A data de pagameneto do boleto não pode ser maior que hoje!"));
    return std::nullopt;
}

std::optional<Recusa> RecusaReceberBoleto(const DadosReceberBoleto& d) {
    const QDateTime data = TextoParaDataHora(d.DataTexto.trimmed());
    if (!data.isValid()) return Informar(QStringLiteral("Digite uma data válida!"));
    // A slip issued on the 10th at 14:30 may be paid on the 10th, since 23:59:59 is later, but not
    // on the 9th. A typed time is ignored.
    if (d.Emissao.isValid() && d.Emissao > MomentoDoPagamento(data.date()))
        return Informar(
            QStringLiteral("A data de pagamento não pode ser menor que a data de emissão!"));
    return std::nullopt;
}
