#pragma once

#include <QDate>
#include <QString>

// The texts a new certificate of sentence to be served starts from.
namespace atestado_vec {

// The sentence as the certificate writes it: "2 anos, 3 meses e 10 dias.",
// "1 ano e 1 mes.", "4 meses", "12 dias."; empty for no sentence.
QString TextoPena(int anos, int meses, int dias);

// The month's name as the place-and-date line writes it ("Março"); empty
// outside 1 to 12.
QString NomeDoMes(int mes);

// The placeholders of the default texts filled: "xCOMARCAx" the district's
// name, "xDIAx" the day without a leading zero, "xMESx" the month's name,
// "xANOx" the four-digit year.
QString PreencherTexto(QString texto, const QString& comarca, const QDate& hoje);

}  // namespace atestado_vec
