#pragma once

#include <QString>

class Conexao;

// The SCRAM-SHA-256 verifier of a password, as the server keeps it for a
// login: made here, so that the password itself never appears in a statement
// the server could log. Throws ErroBanco when the client library cannot make
// it.
QString VerificadorScram(Conexao& conexao, const QString& login, const QString& senha);
