#pragma once

#include <QString>
#include <optional>

class Conexao;

// Checks that forms of several areas make on payment-slip numbers and on
// the moment of a filing. Slip numbers have 11 or 17 digits; typed with
// their check digit they read number, "-", one digit.

// Whether the check digit (modulo 11 over the number's digits, weights 2 to
// 9 from the right) is the given one. The given digit counts as its integer
// value ("07" is 7); a text that is no whole number counts as 0.
bool ValidarDvBoleto(const QString& numero, const QString& digito);

// Whether a text can be the number of a slip of any district: digits only,
// and no more of them than the slip column (bigint) holds.
bool EhNumeroDeBoleto(const QString& texto);

// The lookups that the slip checks share, the district's id as typed; the
// number must pass EhNumeroDeBoleto. The id of the district's slip of that
// number that is not cancelled (the lowest, should there be several), and
// the id of the district's registered series that holds the number (the
// lowest); none when there is none.
std::optional<int> BoletoNaoCanceladoDaComarca(Conexao& conexao, const QString& numero,
                                               const QString& comarcaId);
std::optional<int> SerieDaComarcaDoBoleto(Conexao& conexao, const QString& numero,
                                          const QString& comarcaId);

// The lock of one slip number of a district, taken inside the caller's open transaction and
// held to its end. Every path that gives a number to a new slip or ties it to a new case takes
// it before it looks the number up and writes: two workstations with one number then run one
// after the other, and the second finds what the first wrote. The distribution procedure takes
// the same lock. A number that fails EhNumeroDeBoleto is no slip and takes no lock; outside a
// transaction the call throws, since the lock would end with the statement.
void TravarNumeroBoleto(Conexao& conexao, const QString& comarcaId, const QString& numero);

// The id of a case of the district that already holds a slip of this number (in any status);
// none when no case holds one or the text is no slip number.
std::optional<int> ProcessoDoNumeroBoleto(Conexao& conexao, const QString& comarcaId,
                                          const QString& numero);

// The slip's intBoletoId (above 0) when the typed slip can be used in the
// district (and, with a case id, is tied to no other case); otherwise a
// warning and a negative code: -1 wrong check digit, -2 wrong length, -3
// not found or cancelled, -4 tied to another case, -5 outside every series
// of the district (11-digit numbers only). Texts typed by the user reach
// the statements only as parameters. Runs on the main window's connection
// or the given one; a database failure is thrown (ErroBanco).
int ValidarBoleto(const QString& boleto, const QString& comarcaId, const QString& processoId);
int ValidarBoleto(Conexao& conexao, const QString& boleto, const QString& comarcaId,
                  const QString& processoId);

// 0 when the moment (a "dd/mm/yyyy hh:mm[:ss]" text; empty: the server's
// current time) lies in office hours (Monday to Friday, 08:00 to 17:59) on
// no holiday of the district, 1 otherwise, -1 when the check failed (a text
// that is no date, a database error).
int EhPlantao(const QString& dataHora, const QString& comarcaId);
int EhPlantao(Conexao& conexao, const QString& dataHora, const QString& comarcaId);
