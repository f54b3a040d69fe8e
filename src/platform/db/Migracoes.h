#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

#include "platform/db/Conexao.h"

// A migration (or demonstration file) that failed: its whole transaction was
// rolled back, the files before it stay applied.
class ErroMigracao : public std::runtime_error {
  public:
    ErroMigracao(QString mensagem, QString arquivo = {});
    const QString& mensagem() const { return mensagem_; }
    const QString& arquivo() const {
        return arquivo_;
    }  // file name, empty when no file is to blame

  private:
    QString mensagem_;
    QString arquivo_;
};

// Brings a database up to date: creates it when missing, applies the SQL
// files of a folder that it has not applied yet, in name order, each in its
// own transaction together with the row that records it, and sets the
// password of the shared logon account. Safe to run again: what is recorded
// is never applied twice.
class Migracoes {
  public:
    // What a folder holds and how its files are recorded.
    enum class Tipo {
        Migracao,      // NNNN_what.sql, the schema
        Demonstracao,  // *.sql, the demonstration district
    };

    struct Relatorio {
        QStringList aplicados;  // file names applied now
        QStringList alterados;  // applied earlier, whose text has changed since
    };

    // The record of applied files.
    static constexpr const char* kTabelaRegistro = "lumorapg_migracao";
    // The shared logon account.
    static constexpr const char* kPapelLogon = "lumorapg_logon";

    // Creates the database `banco` on the server of `servidor` (reached through
    // its "postgres" database with the login of `servidor`) when it does not
    // exist. True when it was created now.
    static bool CriarBancoSeFaltar(const ParametrosConexao& servidor, const QString& banco);

    // Works on an open connection to the database, as its owner.
    explicit Migracoes(Conexao& conexao);

    // Told of each file as soon as it is applied and recorded, so that what
    // was applied before a failure is known too.
    std::function<void(const QString& arquivo)> AoAplicar;

    // Applies the files of `pasta` not yet recorded. Runs alone: a second runner
    // on the same database waits for the first. Throws ErroMigracao.
    Relatorio AplicarPasta(const QString& pasta, Tipo tipo);

    // Sets the password of the shared logon account. The SCRAM verifier is made
    // here, so the password itself never reaches the server. False when the
    // account already had that password (nothing changed). Throws ErroMigracao.
    bool DefinirSenhaLogon(const QString& senha);

    // The first line of a file, without its line break. Throws ErroMigracao.
    static QString LerSenhaDeArquivo(const QString& caminho);

    // The schema and demonstration folders of the source tree this program
    // was built from.
    static QString PastaMigracoesPadrao();
    static QString PastaDemonstracaoPadrao();

  private:
    void CriarRegistro();
    QStringList ArquivosDaPasta(const QString& pasta, Tipo tipo) const;

    Conexao& conexao_;
};
