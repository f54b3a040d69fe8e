#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The payment date of a slip, judged when the user leaves it: a business day
// of the district (DiaUtil, fetched by the handler: none when the lookup
// failed, which says so) that is not after the server's today.
struct DadosDataPagamento {
    QDate Data;
    std::optional<bool> DiaUtil;
    QDate Hoje;
};
std::optional<Recusa> RecusaDataPagamento(const DadosDataPagamento& dados);

// The save: the typed date (at 23:59:59) must be a date, and not before the
// slip's issue.
struct DadosReceberBoleto {
    QString DataTexto;
    QDateTime Emissao;  // invalid: the slip has none
};
std::optional<Recusa> RecusaReceberBoleto(const DadosReceberBoleto& dados);

// The moment a payment on that day counts: its last second.
QDateTime MomentoDoPagamento(const QDate& data);
