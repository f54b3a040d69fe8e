#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "platform/db/Conexao.h"
#include "support/ImpressaoQt.h"

// Where the test cluster of this run is (started by the CTest fixture).
struct ClusterTeste {
    QString servidor;  // socket folder
    QString admin;     // the cluster's administrator
    QString senhaAdmin;
    QString senhaLogon;                  // password of the shared logon account
    static const ClusterTeste& Atual();  // skips nothing: fails loudly when absent
};

// A fresh database for each test, copied from the migrated template with the
// demonstration district, dropped afterwards.
class BancoTeste : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    const QString& Banco() const { return banco_; }
    const QString& Servidor() const { return ClusterTeste::Atual().servidor; }
    ParametrosConexao ParametrosAdmin() const;
    ParametrosConexao ParametrosLogon() const;  // the shared logon account
    ParametrosConexao ParametrosUsuario(const QString& login, const QString& senha) const;
    // An open administrator connection to the test database.
    Conexao& Admin();
    // Runs fixed SQL as administrator.
    void ExecutarAdmin(const QString& sql);

  private:
    QString banco_;
    std::unique_ptr<Conexao> admin_;
};
