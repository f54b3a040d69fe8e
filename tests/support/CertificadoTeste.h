#pragma once

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

// A self-signed certificate made for this run only, for a server on
// 127.0.0.1: `nome` is its subject's common name and `alternativo` its
// subjectAltName ("IP:127.0.0.1" names the test server, "DNS:outro.host" some
// other host). Answers the server's configuration, or a null certificate when
// openssl failed.
inline QSslConfiguration ConfiguracaoServidorTeste(
    const QTemporaryDir& pasta, const QString& nome = QStringLiteral("127.0.0.1"),
    const QString& alternativo = QStringLiteral("IP:127.0.0.1")) {
    const QString chave = pasta.filePath(nome + QStringLiteral("-k.pem"));
    const QString certificado = pasta.filePath(nome + QStringLiteral("-c.pem"));
    QSslConfiguration configuracao = QSslConfiguration::defaultConfiguration();
    if (QProcess::execute(QStringLiteral("openssl"),
                          {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                           QStringLiteral("/CN=") + nome, "-addext",
                           QStringLiteral("subjectAltName=") + alternativo, "-keyout", chave,
                           "-out", certificado}) != 0)
        return configuracao;
    QFile arquivoChave(chave), arquivoCertificado(certificado);
    if (!arquivoChave.open(QIODevice::ReadOnly) || !arquivoCertificado.open(QIODevice::ReadOnly))
        return configuracao;
    configuracao.setLocalCertificate(QSslCertificate(&arquivoCertificado, QSsl::Pem));
    configuracao.setPrivateKey(QSslKey(&arquivoChave, QSsl::Rsa, QSsl::Pem));
    return configuracao;
}

// The default configuration trusting a test certificate while it lives.
class ConfiancaTeste {
  public:
    explicit ConfiancaTeste(const QSslCertificate& certificado)
        : padrao_(QSslConfiguration::defaultConfiguration()) {
        QSslConfiguration confiando = padrao_;
        confiando.addCaCertificate(certificado);
        QSslConfiguration::setDefaultConfiguration(confiando);
    }
    ~ConfiancaTeste() { QSslConfiguration::setDefaultConfiguration(padrao_); }
    ConfiancaTeste(const ConfiancaTeste&) = delete;
    ConfiancaTeste& operator=(const ConfiancaTeste&) = delete;

  private:
    QSslConfiguration padrao_;
};
