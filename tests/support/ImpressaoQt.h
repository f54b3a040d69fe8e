#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <ostream>

// Readable Qt values in GoogleTest's failure messages (found by argument-
// dependent look-up, so they must live in the namespace of the types).
inline void PrintTo(const QString& texto, std::ostream* saida) {
    *saida << '"' << texto.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* saida) {
    *saida << '"' << bytes.toStdString() << '"';
}
inline void PrintTo(const QVariant& valor, std::ostream* saida) {
    *saida << valor.typeName() << '(' << valor.toString().toStdString() << ')';
}
