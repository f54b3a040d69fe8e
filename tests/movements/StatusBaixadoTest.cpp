// The name of status 7 in a database built from the schema alone, without
// the demonstration data that renames the codes: "Baixado" once every
// migration ran, and the migration that mends it replaces the name the
// earlier ones left.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "platform/db/Migracoes.h"
#include "platform/db/Query.h"
#include "support/BancoTemporario.h"
#include "support/BancoTeste.h"

namespace {

constexpr auto kMigracaoQueCorrige = "0171_reparos_fluxo.sql";

QString NomeDoStatus7(Conexao& conexao) {
    Query q(conexao, QStringLiteral("select strProcessoStatus from tblProcessoStatus where "
                                    "intProcessoStatusId = 7"));
    q.Open();
    return q.RecordCount() == 1 ? q.FieldByName("strProcessoStatus").AsString()
                                : QStringLiteral("(sem linha)");
}

class StatusBaixado : public BancoTeste {};

TEST_F(StatusBaixado, NomeDoStatus7SemDemonstracao) {
    BancoTemporario banco{ParametrosAdmin(),
                          QStringLiteral("t_status7_%1_%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(QRandomGenerator::global()->bounded(1000000))};
    ASSERT_TRUE(Migracoes::CriarBancoSeFaltar(ParametrosAdmin(), banco.nome));
    ParametrosConexao parametros = ParametrosAdmin();
    parametros.banco = banco.nome;
    Conexao conexao;
    conexao.Open(parametros);
    Migracoes migracoes(conexao);

    // The migrations before the mend, copied as they are.
    QTemporaryDir anteriores;
    ASSERT_TRUE(anteriores.isValid());
    const QDir pasta(Migracoes::PastaMigracoesPadrao());
    for (const QString& arquivo : pasta.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
        if (arquivo >= QLatin1String(kMigracaoQueCorrige)) continue;
        ASSERT_TRUE(QFile::copy(pasta.filePath(arquivo), anteriores.filePath(arquivo)));
    }
    migracoes.AplicarPasta(anteriores.path(), Migracoes::Tipo::Migracao);
    EXPECT_EQ(NomeDoStatus7(conexao).toStdString(), "Baixado Definitivamente");

    // Then the mend and every migration after it.
    const auto resto = migracoes.AplicarPasta(pasta.path(), Migracoes::Tipo::Migracao);
    EXPECT_EQ(resto.aplicados.value(0).toStdString(), kMigracaoQueCorrige);
    EXPECT_TRUE(resto.alterados.isEmpty());
    EXPECT_EQ(NomeDoStatus7(conexao).toStdString(), "Baixado");
}

}  // namespace
