#pragma once

#include <QString>
#include <functional>
#include <stdexcept>

// What the server said about a failed statement, field by field, as libpq
// hands it over. The English text stays here (and in the error log); what a
// clerk reads is made from the SQLSTATE and the names.
struct DiagnosticoServidor {
    QString sqlState;
    QString texto;    // the server's primary message
    QString detalhe;  // "Key (strboleto)=(...) already exists." and the like
    QString tabela;
    QString coluna;
    QString restricao;  // constraint name
    QString contexto;   // where it happened: "PL/pgSQL function ... at RAISE"
};

// Every failure of the data layer is thrown as an ErroBanco: the text to show
// (always Portuguese), its SQLSTATE when the server gave one, and what kind of
// failure it was, which the logon needs to choose its message. A server's own
// wording is kept apart in textoServidor(), for the error log and the
// operator's tools, never for a message box.
class ErroBanco : public std::runtime_error {
  public:
    enum class Tipo {
        Comando,       // a statement failed on the server
        Parametro,     // a parameter was missing or unknown: nothing was sent
        Campo,         // a field name that the result does not have
        SemConexao,    // the server or the database could not be reached
        Autenticacao,  // the server refused the login or the password
        Conexao,       // any other failure while connecting
    };

    ErroBanco(QString mensagem, Tipo tipo = Tipo::Comando, QString sqlState = {});

    // A failure reported by the server: its message is translated here, once.
    static ErroBanco DoServidor(DiagnosticoServidor diagnostico, Tipo tipo = Tipo::Comando);
    // A connection that failed: libpq's text is kept, the clerk reads ours.
    static ErroBanco DaConexao(const QString& textoLibpq, Tipo tipo);

    const QString& mensagem() const { return mensagem_; }
    const QString& sqlState() const { return sqlState_; }
    Tipo tipo() const { return tipo_; }
    // The server's or libpq's own words; our own text when there were none.
    const QString& textoServidor() const {
        return diagnostico_.texto.isEmpty() ? mensagem_ : diagnostico_.texto;
    }
    const DiagnosticoServidor& diagnostico() const { return diagnostico_; }

  private:
    QString mensagem_;
    QString sqlState_;
    Tipo tipo_;
    DiagnosticoServidor diagnostico_;
};

// True when the message was written by one of our own procedures (RAISE in
// PL/pgSQL, in Portuguese), so it reaches the clerk as it is.
bool MensagemPropria(const DiagnosticoServidor& diagnostico);

// The Portuguese text for a server failure. `campo` is the caption of the
// field the failure is about, when the screen could tell it (empty otherwise).
QString TraduzirErroServidor(const DiagnosticoServidor& diagnostico, const QString& campo);

// The column a refusal is about: the server's column field, or the one named
// in a unique key's detail or in a constraint's conventional name.
QString ColunaDoErro(const DiagnosticoServidor& diagnostico);

// The screen layer tells which field a refusal is about (its caption on the
// open form); without it the message speaks of "um campo".
using NomeadorCampo = std::function<QString(const DiagnosticoServidor&)>;
void DefinirNomeadorCampo(NomeadorCampo nomeador);

// The text to show for any exception: the translated text for a database
// failure, the exception's text otherwise.
inline QString MensagemDaExcecao(const std::exception& erro) {
    if (const auto* banco = dynamic_cast<const ErroBanco*>(&erro)) return banco->mensagem();
    return QString::fromUtf8(erro.what());
}
