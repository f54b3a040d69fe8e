#pragma once

#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

class Conexao;
class Query;
class TBNMPUpt;

// The messages of the exchange with the national warrant database: the SOAP
// 1.1 envelope, the two kinds of send with their items, the results of a
// batch and the text normaliser. The element names, their order and nesting
// and the default values are what the national service reads; they are
// written exactly, "codigoClasseProcesual" with one s included.

// A failure of the exchange that ends one send and leaves its warrants for a
// later run.
class ErroBNMP : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The free texts as the national service takes them: accents, apostrophes
// and signs folded to plain letters by the fixed table of the service's
// Latin-1 texts, "&nbsp;" a blank; trimmed of blanks and control characters.
QString NormalizarTexto(const QString& texto);

// Settings of the messages that the national service fixes per installation.
struct ConfiguracaoMensagensBNMP {
    // The namespace of the service's operations ("xmlns:mpws").
    QString NamespaceServico = QStringLiteral("http://www.cnj.jus.br/mpws");
    // One municipality of the home state goes with a fixed spelling.
    int MunicipioNaturalidadeFixaId = 1010;
    QString NaturalidadeFixa;
};

inline constexpr char kNamespaceSoap[] = "http://schemas.xmlsoap.org/soap/envelope/";

class TBNMPEnvio;

// One warrant of a batch and what the reply said of it.
class TBNMPResultado {
  public:
    TBNMPResultado(int envioId, const QString& numeroMandado);

    // The warrant number as the reply names it: left-padded with "0" to 30.
    static QString PreencherNumero(const QString& numero);

    void SetErro(const QString& erro) { erro_ = erro; }
    // The error that stays on the warrant: the service's "already exists"
    // means the warrant is there, so it counts as sent.
    QString ErroGravado() const;

    // Writes the result on the warrant, through the send's own function,
    // which takes it only for a warrant this open send selected.
    void Gravar(Conexao& conexao) const;

    int EnvioId;
    QString NumeroMandado;  // padded
    QDateTime DataEnvio;
    QString Protocolo;
    const QString& Erro() const { return erro_; }

  private:
    QString erro_;
};

// A kind of send: its selection, its operation and its items.
class TBNMPEnvio {
  public:
    virtual ~TBNMPEnvio();

    // The statement that selects the batch of the open send (parameters
    // :intEnvioId and :intQuantidade).
    virtual QString SqlSelecao() const = 0;
    virtual QString NomeOperacao() const = 0;
    virtual void DefinirTipo() = 0;
    // One result and one collection element per row of the batch.
    virtual void MontarItens(Query& lote) = 0;
    virtual void CriarColecao() = 0;

    void SetQuantidade(int quantidade) { quantidade_ = quantidade; }
    int Quantidade() const { return quantidade_; }
    // 0 warrants, 1 status changes.
    int Tipo() const { return tipo_; }
    // The send row's letter: "M" or "S".
    QString TipoEnvio() const { return tipo_ == 0 ? QStringLiteral("M") : QStringLiteral("S"); }

    const std::vector<std::unique_ptr<TBNMPResultado>>& Resultados() const { return resultados_; }
    // The result of a warrant number as the reply gives it (case-insensitive,
    // padded as the results are); null for a number not in the batch.
    TBNMPResultado* Resultado(const QString& numero) const;
    void LimparResultados();

    // The value trimmed; the default when nothing is left.
    void AdicionarTexto(const QString& nome, const QString& valor,
                        const QString& padrao = QStringLiteral("NAO INFORMADO"));
    // The value's digits; "0" for an empty value.
    void AdicionarNumero(const QString& nome, const QString& valor);

  protected:
    friend class TBNMPUpt;
    TBNMPResultado& NovoResultado(const QString& numero);
    QDomDocument& Documento() const;
    QDomElement& Operacao() const;
    const ConfiguracaoMensagensBNMP& Configuracao() const;
    TBNMPUpt* dono_ = nullptr;
    QDomElement item_;
    int tipo_ = 0;

  private:
    int quantidade_ = 0;
    std::vector<std::unique_ptr<TBNMPResultado>> resultados_;
};

// New arrest warrants ("enviarMandado", collection "mandados").
class TEnviarMandado : public TBNMPEnvio {
  public:
    QString SqlSelecao() const override;
    QString NomeOperacao() const override { return QStringLiteral("enviarMandado"); }
    void DefinirTipo() override { tipo_ = 0; }
    void MontarItens(Query& lote) override;
    void CriarColecao() override;

    void AdicionarPessoa(Query& lote);
    void AdicionarProcesso(Query& lote);
    void AdicionarProcedimentosOrigem(Query& lote);
    void AdicionarOrgaoJulgador(Query& lote);
};

// Status changes of warrants already sent ("enviarSituacaoMandado",
// collection "situacoes").
class TEnviarSituacaoMandado : public TBNMPEnvio {
  public:
    QString SqlSelecao() const override;
    QString NomeOperacao() const override { return QStringLiteral("enviarSituacaoMandado"); }
    void DefinirTipo() override { tipo_ = 1; }
    void MontarItens(Query& lote) override;
    void CriarColecao() override;
};

// The SOAP envelope of an operation; answers the operation element.
QDomElement MontarEnvelope(QDomDocument& documento, const QString& operacao,
                           const ConfiguracaoMensagensBNMP& configuracao);

// The document as it goes on the wire: UTF-8, two blanks of indent per level,
// an element without content closed at once. The attributes go in a fixed
// order (by name, descending: the envelope's namespace first), which the DOM
// itself does not keep.
QByteArray EscreverXml(const QDomDocument& documento);

// The fault the client writes itself when no reply body came: the status
// code and the status text, "HTTP/1.1" taken out of it.
QDomDocument MontarFalhaHttp(int codigo, const QString& texto,
                             const ConfiguracaoMensagensBNMP& configuracao);

// What a reply says of the warrants of a batch: each named result with its
// protocol, date and error. A fault gives every result its text. A reply
// naming a warrant of the batch with a date that is not "dd/MM/yyyy
// HH:mm:ss" throws ErroBNMP and changes no result.
std::vector<TBNMPResultado*> LerRetorno(const QDomDocument& retorno, const TBNMPEnvio& envio);
