#pragma once

#include <QDomDocument>
#include <QNetworkProxy>
#include <QString>
#include <QStringList>

#include "warrants/MensagensBNMP.h"

class Conexao;

// The installation's settings of the exchange ([bnmp] of the installation
// file). The access key and the optional client certificate live in files
// that only their owner may read; a file that others may read is refused, so
// the key never sits where another account finds it.
struct ConfiguracaoBNMP {
    ConfiguracaoMensagensBNMP Mensagens;
    QString ArquivoChave;
    QString ArquivoCertificadoCliente;
    QString ArquivoChavePrivadaCliente;
    // Used when neither the cache nor the district names a proxy; empty: none.
    QString ProxyPadrao;
    int PortaProxyPadrao = 3128;
    // Development: the request and reply files are kept, the proxy is asked.
    bool Desenvolvimento = false;
    // Where the proxy cache and log live, and the development files.
    QString PastaCache;
    QString PastaArquivos;

    static ConfiguracaoBNMP Ler();
};

// The access key of a key file: 64 lower-case hexadecimal characters, the
// file readable by its owner only. Empty with the reason in `motivo` when
// refused.
QString LerChaveAcesso(const QString& arquivo, QString* motivo = nullptr);

// The text stored and logged in place of the key.
inline constexpr char kChaveMascarada[] = "****";

// The client of the national warrant database: one send of a kind at a time,
// each registered in the district's shared send records, whose lock keeps the
// district to one send of a kind per lock window however many workstations
// start. Nothing of a failed send stops its caller: the send is closed with
// its error and its warrants wait for a later run.
class TBNMPUpt {
  public:
    explicit TBNMPUpt(Conexao& conexao, ConfiguracaoBNMP configuracao = ConfiguracaoBNMP::Ler());
    ~TBNMPUpt();

    void SetUrl(const QString& url) { url_ = url; }
    void SetChaveAcesso(const QString& chave) { chave_ = chave; }
    void SetMinutosBloqueio(int minutos) { minutosBloqueio_ = minutos; }
    // The district, and with it the proxy.
    void SetComarca(int comarcaId);
    void SetEnvio(TBNMPEnvio& envio);
    // Runs the prepared send.
    void Enviar();

    // Limits of one exchange: to reach the service, and then for its reply.
    int TempoConexaoMs = 30000;
    int TempoRespostaMs = 120000;

    int EnvioId() const { return envioId_; }
    // The send of the same kind that kept the last Enviar from sending.
    int EnvioOcupadoId() const { return ocupadoId_; }
    QString TipoEnvio() const;
    QDomDocument& Documento() { return envio_doc_; }
    QDomElement& Operacao() { return operacao_; }
    const ConfiguracaoBNMP& Configuracao() const { return configuracao_; }
    // The request as it goes on the wire, and as it is kept (key masked).
    QByteArray XmlEnvio() const;
    QByteArray XmlEnvioMascarado() const;
    const QNetworkProxy& Proxy() const { return proxy_; }
    const QStringList& LogProxy() const { return logProxy_; }
    // The last failure of Enviar, for the caller's log (never the key).
    const QString& UltimoErro() const { return ultimoErro_; }

  private:
    void CarregarProxy();
    void AplicarProxy();
    void SalvarLogProxy() const;
    int VerificarERegistrarEnvio();
    QByteArray Postar(const QByteArray& corpo, int& codigo, QString& motivo);
    void ProcessarRetorno(const QDomDocument& retorno);
    void GravarArquivo(const QString& nome, const QByteArray& dados) const;

    Conexao& conexao_;
    ConfiguracaoBNMP configuracao_;
    TBNMPEnvio* envio_ = nullptr;
    QDomDocument envio_doc_;
    QDomElement operacao_;
    QDomElement chaveElemento_;
    int comarcaId_ = 0;
    int minutosBloqueio_ = 5;
    int envioId_ = 0;
    int ocupadoId_ = 0;
    QString url_;
    QString chave_;
    QNetworkProxy proxy_{QNetworkProxy::NoProxy};
    QStringList logProxy_;
    QString ultimoErro_;
};
