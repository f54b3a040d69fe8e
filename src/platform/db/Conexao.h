#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/db/ErroBanco.h"

struct pg_conn;
struct pg_result;

// Where and as whom to connect. The values are passed to libpq as separate
// keyword/value pairs, so no character of a password or a login can change
// what is connected to.
struct ParametrosConexao {
    QString servidor;  // host name, address, or the folder of a Unix socket
    QString banco;
    QString login;
    QString senha;
    int porta = 0;  // 0: libpq's default
    int tempoLimiteSegundos = 60;
};

// One libpq connection. Statements run through Query; this class owns the
// connection, the after-connect hook, the server notices and the answer to
// "how many transactions are open".
class Conexao {
  public:
    Conexao();
    ~Conexao();
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;

    // Opens the connection and runs AfterConnect. A failure of either leaves the
    // connection closed and throws ErroBanco.
    void Open(const ParametrosConexao& parametros);
    void Close();
    bool Connected() const;
    const ParametrosConexao& Parametros() const { return parametros_; }

    // Runs on every successful open, before Open returns.
    std::function<void(Conexao&)> AfterConnect;
    // Receives every notice or warning that the server sends (RAISE NOTICE,
    // RAISE WARNING, ...), after the statement that caused it has finished.
    std::function<void(const QString&)> InfoMessage;
    // Told of every statement the server refused, with its text, before the
    // failure is thrown: for the tools that watch what a screen ran.
    std::function<void(const DiagnosticoServidor&, const QString& instrucao)> AoFalhar;

    // 1 while a transaction is open on the connection (also when it has failed
    // and waits for its rollback), else 0.
    int TransacoesAbertas() const;
    bool TransacaoComErro() const;

    // While set, a statement of the data layer is sent without blocking: this
    // runs between the waits for the server's answer (every 50 ms), so a
    // window keeps painting and may ask to cancel; the notices that arrived
    // reach InfoMessage before each call. Unset, a statement blocks.
    std::function<void()> AoAguardar;
    // Asks the server to stop the statement running on the connection; the
    // statement then fails with SQLSTATE 57014 and the connection stays
    // usable. False when the request could not be sent.
    bool CancelarConsulta();

    // Runs fixed SQL text without parameters or rows (BEGIN, COMMIT, SET ...).
    void Executar(const QString& sql, int tempoLimiteSegundos = 30);

    // Quotes a name for the few statements that cannot take it as a parameter
    // (SET ROLE, ALTER ROLE).
    QString CitarIdentificador(const QString& nome) const;

    pg_conn* handle() const { return conn_; }

    // For the data layer: makes sure the server's statement time-out is the
    // given one before a statement runs (0 means none).
    void AjustarTempoLimite(int segundos);
    // Passes the notices gathered while a statement ran to InfoMessage.
    void DespacharAvisos();
    // Turns a failed result into the exception that describes it (and frees it).
    [[noreturn]] void LancarErro(pg_result* resultado, const QString& instrucao = {});

  private:
    static void ReceberAviso(void* arg, const pg_result* resultado);

    pg_conn* conn_ = nullptr;
    ParametrosConexao parametros_;
    QStringList avisosPendentes_;
    int tempoLimiteAtual_ = -1;
    bool tempoLimiteDentroDeTransacao_ = false;
};
