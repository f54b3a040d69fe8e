#pragma once

#include <QString>
#include <stdexcept>

// Every failure of the data layer is thrown as an ErroBanco: the server's own
// message (or ours, for faults found before anything is sent), its SQLSTATE
// when the server gave one, and what kind of failure it was, which the logon
// needs to choose its message.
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

    const QString& mensagem() const { return mensagem_; }
    const QString& sqlState() const { return sqlState_; }
    Tipo tipo() const { return tipo_; }

  private:
    QString mensagem_;
    QString sqlState_;
    Tipo tipo_;
};

// The text to show for any exception: the server's own message for a
// database failure, the exception's text otherwise.
inline QString MensagemDaExcecao(const std::exception& erro) {
    if (const auto* banco = dynamic_cast<const ErroBanco*>(&erro)) return banco->mensagem();
    return QString::fromUtf8(erro.what());
}
