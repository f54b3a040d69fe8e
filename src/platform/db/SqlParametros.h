#pragma once

#include <QString>
#include <QStringList>

// SQL text written with named parameters (":intProcessoId") turned into the
// positional form that the server takes ("$1"). Colons inside string
// literals, quoted names, dollar-quoted bodies, comments and "::" casts are
// left alone; a name used twice gets one position.
struct SqlTraduzido {
    QByteArray texto;        // UTF-8, with $1..$n
    QStringList parametros;  // names in position order, as first written
};

SqlTraduzido TraduzirParametros(const QString& sql);
