#pragma once

#include <QString>
#include <QStringList>

class Conexao;
class Query;

// Statements whose text the program did not write whole (a database
// variable of templates and case documents, a report of the generator): run
// read-only and timed under the session's profile role, so its rights and
// the secrecy rows hold and nothing can be written.

// Opens the query in a read-only transaction of its own with the given
// time-out, then ends that transaction; the rows stay with the query. Throws
// ErroBanco when a transaction is already open on the connection (inside it
// the statement could not be made read-only) or when the statement fails
// (a write: refused as read-only; too slow: cancelled); the connection
// stays usable.
void AbrirSomenteLeitura(Conexao& conexao, Query& consulta, int tempoLimiteSegundos);

// The values that a database variable's statement may name, as placeholders
// (":intprocessoid", ...), always bound as parameters.
struct ContextoVariavel {
    int intMunicipioComarcaId = 0;
    int intProcessoId = 0;  // the certificate id when the document is a certificate's
    QString strNumeroUnico;
    int intMandadoId = 0;
    int intUsuarioId = 0;
    bool certidao = false;
};

// Runs a variable's statement and answers its "campo" values. One SELECT, in
// a read-only transaction of its own with a time-out, under the session's
// profile role; placeholders it names are bound (NULL when `contexto` is
// absent, for the variable form's test). Throws ErroBanco with a Portuguese
// message when the statement is refused or fails.
QStringList ExecutarSqlVariavel(Conexao& conexao, const QString& sql,
                                const ContextoVariavel* contexto);
