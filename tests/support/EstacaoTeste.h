#pragma once

#include <QSettings>
#include <QTemporaryDir>

#include "support/BancoTeste.h"

// A workstation of its own for a test that logs on through the program's
// logon: machine settings pointing at the test database, the shared logon
// account in the installation settings, and the user's data folder, all in a
// folder that goes with the test.
class EstacaoTeste : public BancoTeste {
  protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pasta.isValid());
        const QString registro = pasta.path() + QStringLiteral("/registro.ini");
        const QString instalacao = pasta.path() + QStringLiteral("/instalacao.ini");
        qputenv("LUMORAPG_REGISTRO", registro.toUtf8());
        qputenv("LUMORAPG_INSTALACAO", instalacao.toUtf8());
        qputenv("XDG_DATA_HOME", pasta.path().toUtf8());
        QSettings maquina(registro, QSettings::IniFormat);
        maquina.setValue(QStringLiteral("3.0/Servidor"), Servidor());
        maquina.setValue(QStringLiteral("3.0/Database"), Banco());
        QSettings conta(instalacao, QSettings::IniFormat);
        conta.setValue(QStringLiteral("logon/login"), ParametrosLogon().login);
        conta.setValue(QStringLiteral("logon/senha"), ParametrosLogon().senha);
    }

    QTemporaryDir pasta;
};
