#pragma once

#include <QString>
#include <optional>

// The plain rules of the last-distribution page of the case registration: the texts of the slip
// lookup's codes, the slip number by its type, and the slip's value as typed and as stored.

// The text shown after "Erro N.: " for a negative code of the slip lookup; empty for a code
// without one.
QString TextoCodigoBoletoUltimaDistribuicao(int codigo);

// The number of digits of a slip type: 17 for "17 Números", 11 otherwise.
int DigitosDoTipoBoleto(int indiceTipo);
// The type (0 "11 Números", 1 "17 Números") of a stored number: 17 digits, else 11.
int TipoDoNumeroBoleto(const QString& numeroSemDigito);
// The number edit's width in pixels for a slip type.
int LarguraNumeroBoleto(int digitos);

// The typed slip without its check digit: the first 11 or 17 characters.
QString NumeroBoletoSemDigito(const QString& digitado, int digitos);
// The check digit of a slip number (modulo 11, weights 2 to 9 from the right; remainders 0 and
// 1 give 0).
int DigitoVerificadorBoleto(const QString& numeroSemDigito);
// A stored number as the page shows it: the number, a hyphen and its check digit.
QString NumeroBoletoComDigito(const QString& numeroSemDigito);

// A typed value written back with two decimals and a comma ("12,5" -> "12,50"); empty stays
// empty; none when the text is no number.
std::optional<QString> ValorBoletoFormatado(const QString& digitado);
// The typed value as the statement carries it; none when empty or no number.
std::optional<double> ValorBoletoParaBanco(const QString& digitado);
