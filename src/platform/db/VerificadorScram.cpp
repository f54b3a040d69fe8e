/*
 * Has libpq compute the password verifier on the client, using the connection it is given, and
 * returns it as a QString.
 */
#include "platform/db/VerificadorScram.h"

#include <libpq-fe.h>

#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"

QString VerificadorScram(Conexao& conexao, const QString& login, const QString& senha) {
    const QByteArray senhaUtf8 = senha.toUtf8();
    // The login is normalised, so " Ana " becomes "ana"; the password goes in exactly as given.
    const QByteArray loginUtf8 = login.trimmed().toLower().toUtf8();
    char* verificador = PQencryptPasswordConn(conexao.handle(), senhaUtf8.constData(),
                                              loginUtf8.constData(), "scram-sha-256");
    if (!verificador)
        throw ErroBanco(QString::fromUtf8(PQerrorMessage(conexao.handle())).trimmed());
    const QString texto = QString::fromLatin1(verificador);
    // libpq allocated the buffer, so its own function frees it, after the copy.
    PQfreemem(verificador);
    return texto;
}
