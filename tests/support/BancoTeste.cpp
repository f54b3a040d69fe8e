/*
 * Reads the cluster's socket folder and passwords once per process from the folder named by
 * LUMORAPG_TESTE_DIR, then gives each test a copy of the template database under its own name.
 * SetUp must run before the connection parameters or Admin() are used, since they take the
 * database name from it; TearDown releases the administrator's connection and drops the copy.
 */
#include "support/BancoTeste.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

namespace {

QString LerArquivo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Trimming drops a final line break, which would otherwise become part of the password.
    return QString::fromUtf8(f.readAll()).trimmed();
}

ClusterTeste Carregar() {
    ClusterTeste c;
    const QString dir = qEnvironmentVariable("LUMORAPG_TESTE_DIR");
    if (dir.isEmpty()) return c;
    c.servidor = dir + QStringLiteral("/socket");
    c.admin = QStringLiteral("lumorapg_admin");
    // pgpass line: *:*:*:login:password
    const QString linha = LerArquivo(dir + QStringLiteral("/pgpass"));
    // Taking section 4 through the end keeps colons inside the password: *:*:*:login:a:b gives
    // a:b.
    c.senhaAdmin = linha.section(u':', 4);
    c.senhaLogon = LerArquivo(dir + QStringLiteral("/senha-logon"));
    return c;
}

}  // namespace

const ClusterTeste& ClusterTeste::Atual() {
    static const ClusterTeste cluster = Carregar();
    return cluster;
}

ParametrosConexao BancoTeste::ParametrosAdmin() const {
    const auto& c = ClusterTeste::Atual();
    return {c.servidor, banco_, c.admin, c.senhaAdmin};
}

ParametrosConexao BancoTeste::ParametrosLogon() const {
    const auto& c = ClusterTeste::Atual();
    return {c.servidor, banco_, QStringLiteral("lumorapg_logon"), c.senhaLogon};
}

ParametrosConexao BancoTeste::ParametrosUsuario(const QString& login, const QString& senha) const {
    return {ClusterTeste::Atual().servidor, banco_, login, senha};
}

void BancoTeste::SetUp() {
    const auto& c = ClusterTeste::Atual();
    ASSERT_FALSE(c.servidor.isEmpty())
        << "LUMORAPG_TESTE_DIR não definido: rode os testes pelo ctest";
    static QAtomicInt contador;
    // The process id separates test processes running in parallel and the counter separates tests
    // within one process, as in t_4711_0_52833.
    banco_ = QStringLiteral("t_%1_%2_%3")
                 .arg(QCoreApplication::applicationPid())
                 .arg(contador.fetchAndAddRelaxed(1))
                 .arg(QRandomGenerator::global()->bounded(1000000));
    Conexao postgres;
    postgres.Open({c.servidor, QStringLiteral("postgres"), c.admin, c.senhaAdmin});
    postgres.Executar(QStringLiteral("CREATE DATABASE %1 TEMPLATE lumorapg_modelo").arg(banco_),
                      120);
}

void BancoTeste::TearDown() {
    admin_.reset();
    // The name is still empty when SetUp stopped for lack of a cluster, so there is nothing to
    // drop.
    if (banco_.isEmpty()) return;
    const auto& c = ClusterTeste::Atual();
    try {
        Conexao postgres;
        postgres.Open({c.servidor, QStringLiteral("postgres"), c.admin, c.senhaAdmin});
        postgres.Executar(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(banco_),
                          120);
    } catch (const ErroBanco& e) {
        ADD_FAILURE() << "não foi possível apagar " << banco_.toStdString() << ": " << e.what();
    }
}

Conexao& BancoTeste::Admin() {
    // Opened at the first call, then shared by later calls until TearDown.
    if (!admin_) {
        admin_ = std::make_unique<Conexao>();
        admin_->Open(ParametrosAdmin());
    }
    return *admin_;
}

void BancoTeste::ExecutarAdmin(const QString& sql) {
    Admin().Executar(sql);
}
