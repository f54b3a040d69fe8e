/*
 * Holds connection parameters and a database name for its destructor, which connects to that
 * server and drops the database; creating it is left to the test.
 */
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"

// A database a test makes for itself, dropped when this goes, whatever the
// test did.
struct BancoTemporario {
    ParametrosConexao servidor;
    QString nome;
    ~BancoTemporario() {
        try {
            ParametrosConexao postgres = servidor;
            // PostgreSQL refuses to drop the database a connection is using, so the drop runs from
            // another one.
            postgres.banco = QStringLiteral("postgres");
            Conexao conexao;
            conexao.Open(postgres);
            conexao.Executar(QStringLiteral("drop database if exists %1 with (force)")
                                 .arg(conexao.CitarIdentificador(nome)),
                             120);
        } catch (const ErroBanco& e) {
            ADD_FAILURE() << "não foi possível apagar " << nome.toStdString() << ": " << e.what();
        }
    }
};
