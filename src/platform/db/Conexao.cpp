/*
 * Wraps one libpq connection and turns its failures into ErroBanco exceptions. Open replaces any
 * earlier connection, and Executar then sets the time limit, runs the statement, passes on the
 * server's notices and checks the result, in that order. Notices are queued while libpq is working
 * and handed to InfoMessage afterwards. Failed statements go through LancarErro, which reports to
 * AoFalhar before it throws. The time limit last set is remembered, so the server is told only
 * when it changes or is no longer certain.
 */
#include "platform/db/Conexao.h"

#include <libpq-fe.h>

#include <QByteArray>
#include <vector>

namespace {

// libpq reports a failed connection only as text; the SQLSTATE of the server's
// refusal does not reach the client. These are the texts of libpq and of a
// server whose messages are in English (lc_messages = C).
ErroBanco::Tipo ClassificarFalhaDeConexao(const QString& mensagem) {
    const auto contem = [&](const char* trecho) {
        return mensagem.contains(QLatin1String(trecho), Qt::CaseInsensitive);
    };
    // Tested first, so a message with phrases of both groups counts as an authentication failure.
    // The role's name stands between the two fragments, as in: role "ana" does not exist.
    if (contem("password authentication failed") || contem("authentication failed") ||
        contem("no password supplied") || contem("password is missing") ||
        (contem("role \"") && contem("does not exist")))
        return ErroBanco::Tipo::Autenticacao;
    if ((contem("database \"") && contem("does not exist")) || contem("could not connect") ||
        contem("connection refused") || contem("no such file or directory") ||
        contem("could not translate host name") || contem("timeout expired") ||
        contem("is the server running") || contem("network is unreachable") ||
        contem("no route to host"))
        return ErroBanco::Tipo::SemConexao;
    return ErroBanco::Tipo::Conexao;
}

}  // namespace

Conexao::Conexao() = default;

Conexao::~Conexao() {
    Close();
}

void Conexao::Open(const ParametrosConexao& parametros) {
    Close();
    parametros_ = parametros;

    // These arrays must live until PQconnectdbParams returns, because the lists below hold only
    // pointers into them.
    const QByteArray servidor = parametros.servidor.trimmed().toUtf8();
    const QByteArray banco = parametros.banco.toUtf8();
    const QByteArray login = parametros.login.trimmed().toUtf8();
    const QByteArray senha = parametros.senha.toUtf8();
    const QByteArray porta = QByteArray::number(parametros.porta);
    const QByteArray tempoLimite = QByteArray::number(parametros.tempoLimiteSegundos);

    std::vector<const char*> chaves;
    std::vector<const char*> valores;
    const auto par = [&](const char* chave, const char* valor) {
        chaves.push_back(chave);
        valores.push_back(valor);
    };
    // Server and port are passed only when given; otherwise libpq uses its own defaults.
    if (!servidor.isEmpty()) par("host", servidor.constData());
    if (parametros.porta > 0) par("port", porta.constData());
    par("dbname", banco.constData());
    par("user", login.constData());
    par("password", senha.constData());
    par("connect_timeout", tempoLimite.constData());
    par("client_encoding", "UTF8");
    par("application_name", "LumoraPG");
    // Dates travel in ISO form between the program and the server; what the
    // clerk sees is formatted on our side.
    par("options", "-c DateStyle=ISO,DMY -c IntervalStyle=postgres");
    // libpq finds the end of both lists by the null key.
    chaves.push_back(nullptr);
    valores.push_back(nullptr);

    // The final 0 makes libpq take dbname literally; otherwise a name containing "=" could be read
    // as a whole connection string.
    conn_ = PQconnectdbParams(chaves.data(), valores.data(), 0);
    if (PQstatus(conn_) != CONNECTION_OK) {
        // A failed attempt still returns an object that has to be released, and its message must
        // be copied before PQfinish frees it.
        const QString mensagem = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
        PQfinish(conn_);
        conn_ = nullptr;
        throw ErroBanco::DaConexao(mensagem, ClassificarFalhaDeConexao(mensagem));
    }
    PQsetNoticeReceiver(conn_, &Conexao::ReceberAviso, this);
    // -1 means the session's limit is unknown, so the first statement sets it.
    tempoLimiteAtual_ = -1;

    if (AfterConnect) {
        try {
            // The connection is already usable here, so the callback may run statements. If it
            // throws, the session is closed and does not stay open half prepared.
            AfterConnect(*this);
        } catch (...) {
            Close();
            throw;
        }
    }
}

void Conexao::Close() {
    if (conn_) {
        PQfinish(conn_);
        conn_ = nullptr;
    }
    // Notices not yet handed out are dropped with the session they came from.
    avisosPendentes_.clear();
    tempoLimiteAtual_ = -1;
}

bool Conexao::Connected() const {
    return conn_ && PQstatus(conn_) == CONNECTION_OK;
}

int Conexao::TransacoesAbertas() const {
    if (!conn_) return 0;
    const PGTransactionStatusType estado = PQtransactionStatus(conn_);
    // PostgreSQL does not nest transactions, so the count is 0 or 1. A failed one still counts as
    // open, since it stays so until it is ended.
    return (estado == PQTRANS_INTRANS || estado == PQTRANS_INERROR) ? 1 : 0;
}

bool Conexao::TransacaoComErro() const {
    return conn_ && PQtransactionStatus(conn_) == PQTRANS_INERROR;
}

void Conexao::Executar(const QString& sql, int tempoLimiteSegundos) {
    if (!Connected())
        throw ErroBanco(QStringLiteral("Conexão com o banco de dados fechada."),
                        ErroBanco::Tipo::SemConexao);
    AjustarTempoLimite(tempoLimiteSegundos);
    PGresult* resultado = PQexec(conn_, sql.toUtf8().constData());
    // Done before the status is checked, so notices raised ahead of an error still reach
    // InfoMessage.
    DespacharAvisos();
    const ExecStatusType estado = PQresultStatus(resultado);
    // LancarErro takes over the result, frees it and never returns, so the PQclear below runs only
    // on success. An empty statement has neither status and counts as an error.
    if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK) LancarErro(resultado, sql);
    PQclear(resultado);
}

QString Conexao::CitarIdentificador(const QString& nome) const {
    if (!conn_)
        throw ErroBanco(QStringLiteral("Conexão com o banco de dados fechada."),
                        ErroBanco::Tipo::SemConexao);
    const QByteArray utf8 = nome.toUtf8();
    // Adds the surrounding quotes and doubles those inside, so a"b becomes "a""b". It needs the
    // connection for its encoding and returns null when the text is not valid in it.
    char* citado = PQescapeIdentifier(conn_, utf8.constData(), static_cast<size_t>(utf8.size()));
    if (!citado)
        throw ErroBanco::DoServidor({.texto = QString::fromUtf8(PQerrorMessage(conn_)).trimmed()});
    QString texto = QString::fromUtf8(citado);
    PQfreemem(citado);
    return texto;
}

void Conexao::AjustarTempoLimite(int segundos) {
    if (!conn_) return;
    const bool emTransacao = TransacoesAbertas() > 0;
    // A SET made inside a transaction is undone by its rollback; after such a
    // transaction has ended the value is set again rather than trusted.
    if (tempoLimiteDentroDeTransacao_ && !emTransacao) tempoLimiteAtual_ = -1;
    // Inside a failed transaction the server refuses a SET, which would hide the outcome of the
    // caller's own statement, perhaps the ROLLBACK.
    if (segundos == tempoLimiteAtual_ || TransacaoComErro()) return;
    // The server counts in milliseconds: 30 becomes 30000, and 0 turns the limit off. The product
    // is made in 64 bits because an int would overflow above 2147483 seconds.
    const QByteArray sql = "SET statement_timeout = " + QByteArray::number(qint64(segundos) * 1000);
    PGresult* resultado = PQexec(conn_, sql.constData());
    if (PQresultStatus(resultado) != PGRES_COMMAND_OK) LancarErro(resultado);
    PQclear(resultado);
    tempoLimiteAtual_ = segundos;
    tempoLimiteDentroDeTransacao_ = emTransacao;
}

void Conexao::ReceberAviso(void* arg, const PGresult* resultado) {
    auto* self = static_cast<Conexao*>(arg);
    const char* primaria = PQresultErrorField(resultado, PG_DIAG_MESSAGE_PRIMARY);
    // libpq calls this while a statement is still running, so the text is only queued; a handler
    // run here could use the connection in the middle of PQexec. The result belongs to libpq,
    // hence the copy.
    self->avisosPendentes_.append(
        primaria ? QString::fromUtf8(primaria)
                 : QString::fromUtf8(PQresultErrorMessage(resultado)).trimmed());
}

void Conexao::DespacharAvisos() {
    if (avisosPendentes_.isEmpty()) return;
    // Emptied before the handlers run, so an InfoMessage that executes a statement does not
    // deliver the same notices twice.
    const QStringList avisos = std::exchange(avisosPendentes_, {});
    if (!InfoMessage) return;
    for (const QString& aviso : avisos) InfoMessage(aviso);
}

void Conexao::LancarErro(PGresult* resultado, const QString& instrucao) {
    DiagnosticoServidor diagnostico;
    if (resultado) {
        // The field texts belong to the result, so each is copied before PQclear; a field the
        // server did not send becomes an empty string.
        const auto campo = [&](int codigo) {
            const char* valor = PQresultErrorField(resultado, codigo);
            return valor ? QString::fromUtf8(valor) : QString();
        };
        diagnostico.texto = campo(PG_DIAG_MESSAGE_PRIMARY);
        if (diagnostico.texto.isEmpty())
            diagnostico.texto = QString::fromUtf8(PQresultErrorMessage(resultado)).trimmed();
        diagnostico.sqlState = campo(PG_DIAG_SQLSTATE);
        diagnostico.detalhe = campo(PG_DIAG_MESSAGE_DETAIL);
        diagnostico.tabela = campo(PG_DIAG_TABLE_NAME);
        diagnostico.coluna = campo(PG_DIAG_COLUMN_NAME);
        diagnostico.restricao = campo(PG_DIAG_CONSTRAINT_NAME);
        diagnostico.contexto = campo(PG_DIAG_CONTEXT);
        PQclear(resultado);
    }
    // Covers a null result, which libpq returns when it could not even build one; the reason is
    // then found only on the connection.
    if (diagnostico.texto.isEmpty() && conn_)
        diagnostico.texto = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
    if (AoFalhar) AoFalhar(diagnostico, instrucao);
    // A connection lost during the statement is reported as SemConexao, whatever the error text
    // says.
    if (conn_ && PQstatus(conn_) != CONNECTION_OK)
        throw ErroBanco::DoServidor(std::move(diagnostico), ErroBanco::Tipo::SemConexao);
    throw ErroBanco::DoServidor(std::move(diagnostico));
}

bool Conexao::CancelarConsulta() {
    if (!conn_) return false;
    // The request travels over a connection of its own, so it can be sent while Executar waits for
    // its answer. True means only that it was sent; if it takes effect, the statement fails in
    // Executar with the server's error.
    PGcancel* cancelamento = PQgetCancel(conn_);
    if (!cancelamento) return false;
    char erro[256] = {};
    const int enviado = PQcancel(cancelamento, erro, static_cast<int>(sizeof erro));
    PQfreeCancel(cancelamento);
    return enviado == 1;
}
