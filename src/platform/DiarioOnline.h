#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <stdexcept>

// The exchange with the court's electronic journal: the list of matter types,
// the post of one matter and the service's reply. The peer is an outside
// HTTP service; the address comes from the district's configuration, with
// its scheme when it names one (a bare host is the journal's usual
// "http://host:8080/diario/"). With https the peer's certificate is always
// verified.
namespace diario {

// One matter type of the journal: its code, the name shown to the user and
// the labels of the matter's name and number fields, which also say what is
// sent in them.
struct TipoMateria {
    QString id;
    QString descricao;
    QString nome;
    QString numero;
};

// The fields of one post, in the order the service reads them.
struct Materia {
    QString encoding = QStringLiteral("UTF-8");
    QString datas;
    QString matricula;
    QString tipodocumento;
    QString strnome;
    QString strnumero;
    QString observacao;
    QString codigoHtml;
};

// The service's answer: the first "mensagem" and the first "id" after it.
struct RetornoDiario {
    QString mensagem;
    QString id;
};

// A failed exchange (unreachable peer, refused certificate, time-out, an
// error status); the text is the peer's reason, for the log, not the clerk.
class ErroDiario : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The base address of the journal's operations for the configured address.
QUrl EnderecoBase(const QString& enderecoConfigurado);

// A value as the service decodes it: the text in Windows-1252, letters,
// digits and !$'()*-.@_ unchanged, a blank as "+", every other byte as "%"
// and two lower-case hex digits. A character Windows-1252 lacks becomes a
// numeric character reference when the value is HTML, "?" otherwise.
QByteArray CodificarValor(const QString& valor, bool html = false);

// The checksum the service asks of a post: the MD5 of the HTML's character
// count written in decimal.
QString ChaveDoHtml(const QString& html);

// The form-urlencoded body of a post.
QByteArray CorpoDaMateria(const Materia& materia);

// The matter types of a type list, from the first "tipodocumento" element
// under the document element and each following one.
QList<TipoMateria> LerTiposMateria(const QByteArray& xml);

// The message and id of the service's reply.
RetornoDiario LerRetorno(const QByteArray& xml);

class ClienteDiario {
  public:
    explicit ClienteDiario(const QString& enderecoConfigurado);

    // How long one exchange may take before it is abandoned.
    int TempoLimiteMs = 30000;

    QUrl EnderecoOperacao(const QString& operacao) const;
    QList<TipoMateria> CarregarTipos() const;
    RetornoDiario EnviarMateria(const Materia& materia) const;

  private:
    QByteArray Trocar(const QUrl& endereco, const QByteArray* corpo) const;
    QUrl base_;
};

}  // namespace diario
