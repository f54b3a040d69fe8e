/*
 * Exchanges form posts and XML replies with the journal's HTTP service. CarregarTipos fetches the
 * type list and hands it to LerTiposMateria; EnviarMateria encodes a matter with CorpoDaMateria,
 * posts it and hands the answer to LerRetorno. Both pass through Trocar, which blocks until the
 * reply ends and throws ErroDiario on failure, so the parsers see only the bodies of successful
 * replies. The client keeps just the base address and the time limit; each exchange has its own
 * network manager.
 */
#include "platform/DiarioOnline.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QXmlStreamReader>

namespace diario {

namespace {

// Operations are relative names: a leading slash would discard the base address's path when they
// are resolved.
const QString kOperacaoTipos =
    QStringLiteral("ServicosPg.recuperaTiposMaterias.mtw?encoding=UTF-8");
const QString kOperacaoGravar = QStringLiteral("ServicosPg.gravaMateria.mtw");

// The characters Windows-1252 places in 0x80..0x9F; the five unused bytes
// hold 0 and map nothing.
constexpr char16_t kCp1252Alto[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The Windows-1252 byte of a code point, or -1 when the code page lacks it.
int ByteCp1252(char32_t c) {
    // In these two ranges the byte equals the code point. The rest is searched in the table: the
    // euro sign, 0x20AC, sits at index 0 and gives 0x80. The control codes 0x80 to 0x9F are not in
    // it and give -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
    for (int i = 0; i < 32; ++i)
        if (kCp1252Alto[i] != 0 && kCp1252Alto[i] == c) return 0x80 + i;
    return -1;
}

bool SemCodificar(unsigned char b) {
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9')) return true;
    // "&", "=", "+" and "%" are not in the set, so they are escaped and a value cannot be mistaken
    // for a field boundary.
    return QByteArrayView("!$'()*-.@_").contains(char(b));
}

void AcrescentarByte(QByteArray& saida, unsigned char b) {
    static const char kHex[] = "0123456789abcdef";
    if (b == ' ') {
        saida.append('+');
    } else if (SemCodificar(b)) {
        saida.append(char(b));
    } else {
        saida.append('%');
        // High half first: "ã" is byte 0xE3 and becomes "%e3".
        saida.append(kHex[b >> 4]);
        saida.append(kHex[b & 0xF]);
    }
}

// Reads the children of the current type element up to its end.
void LerCamposTipo(QXmlStreamReader& xml, TipoMateria& tipo) {
    // Reading each child's text also consumes its end tag, so the loop stops at the type's own end
    // and the caller can go on to the next sibling. Unknown children are consumed and ignored; of
    // a repeated one the last counts.
    while (xml.readNextStartElement()) {
        const QStringView nomeFilho = xml.name();
        const QString texto = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (nomeFilho == u"id")
            tipo.id = texto;
        else if (nomeFilho == u"descricao")
            tipo.descricao = texto;
        else if (nomeFilho == u"nome")
            tipo.nome = texto;
        else if (nomeFilho == u"numero")
            tipo.numero = texto;
    }
}

}  // namespace

QUrl EnderecoBase(const QString& enderecoConfigurado) {
    QString endereco = enderecoConfigurado.trimmed();
    if (!endereco.contains(QStringLiteral("://")))
        endereco = QStringLiteral("http://") + endereco + QStringLiteral(":8080/diario/");
    // Without the final slash, resolving an operation would replace the last path segment instead
    // of adding to it.
    if (!endereco.endsWith(u'/')) endereco += u'/';
    return QUrl(endereco);
}

QByteArray CodificarValor(const QString& valor, bool html) {
    QByteArray saida;
    saida.reserve(valor.size() * 3);
    // Taken by code point, not by UTF-16 unit, so a character stored as a surrogate pair yields
    // one reference rather than two.
    for (const char32_t c : valor.toUcs4()) {
        const int b = ByteCp1252(c);
        if (b >= 0) {
            AcrescentarByte(saida, static_cast<unsigned char>(b));
        } else if (html) {
            // The reference goes through the same escaping: U+1F600 becomes "&#128512;" and is
            // sent as "%26%23128512%3b".
            for (const char r : QByteArray("&#") + QByteArray::number(quint32(c)) + ';')
                AcrescentarByte(saida, static_cast<unsigned char>(r));
        } else {
            AcrescentarByte(saida, '?');
        }
    }
    return saida;
}

QString ChaveDoHtml(const QString& html) {
    // The size counts UTF-16 units of the text before encoding, so a character outside the basic
    // plane counts as two. An eight-unit text hashes the string "8".
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::number(html.size()), QCryptographicHash::Md5)
            .toHex()
            .toUpper());
}

QByteArray CorpoDaMateria(const Materia& materia) {
    const auto campo = [](const char* nome, const QByteArray& valor) {
        return QByteArray(nome) + '=' + valor;
    };
    // Only codigoHtml is encoded as HTML; elsewhere a reference would show up as literal text. The
    // key is taken from the same unencoded codigoHtml, so the two must not be changed separately.
    const QList<QByteArray> campos = {
        campo("encoding", CodificarValor(materia.encoding)),
        campo("datas", CodificarValor(materia.datas)),
        campo("matricula", CodificarValor(materia.matricula)),
        campo("tipodocumento", CodificarValor(materia.tipodocumento)),
        campo("strnome", CodificarValor(materia.strnome)),
        campo("strnumero", CodificarValor(materia.strnumero)),
        campo("observacao", CodificarValor(materia.observacao)),
        campo("codigoHtml", CodificarValor(materia.codigoHtml, true)),
        campo("chave", CodificarValor(ChaveDoHtml(materia.codigoHtml))),
    };
    return campos.join('&');
}

QList<TipoMateria> LerTiposMateria(const QByteArray& xml) {
    QXmlStreamReader leitor(xml);
    QList<TipoMateria> tipos;
    if (!leitor.readNextStartElement()) return tipos;  // no document element
    bool encontrado = false;
    while (leitor.readNextStartElement()) {
        if (!encontrado && leitor.name() != u"tipodocumento") {
            // Skips the whole subtree; otherwise the next read would descend into this element's
            // children.
            leitor.skipCurrentElement();
            continue;
        }
        // From the first type on, every following sibling is a type.
        encontrado = true;
        TipoMateria tipo;
        LerCamposTipo(leitor, tipo);
        tipos.append(tipo);
    }
    // A document cut short keeps the types read so far, while other XML errors met in this loop
    // discard the list and throw.
    if (leitor.hasError() && leitor.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        throw ErroDiario(leitor.errorString().toStdString());
    return tipos;
}

RetornoDiario LerRetorno(const QByteArray& xml) {
    QXmlStreamReader leitor(xml);
    RetornoDiario retorno;
    bool temMensagem = false;
    // Looks at every depth. An "id" before the message is passed over, and one nested inside it is
    // swallowed with its text. Broken XML ends the loop without an exception, so either field may
    // come back empty.
    while (!leitor.atEnd()) {
        if (leitor.readNext() != QXmlStreamReader::StartElement) continue;
        if (!temMensagem && leitor.name() == u"mensagem") {
            retorno.mensagem =
                leitor.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            temMensagem = true;
        } else if (temMensagem && leitor.name() == u"id") {
            retorno.id = leitor.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            break;
        }
    }
    return retorno;
}

ClienteDiario::ClienteDiario(const QString& enderecoConfigurado)
    : base_(EnderecoBase(enderecoConfigurado)) {}

QUrl ClienteDiario::EnderecoOperacao(const QString& operacao) const {
    return base_.resolved(QUrl(operacao));
}

QList<TipoMateria> ClienteDiario::CarregarTipos() const {
    return LerTiposMateria(Trocar(EnderecoOperacao(kOperacaoTipos), nullptr));
}

RetornoDiario ClienteDiario::EnviarMateria(const Materia& materia) const {
    const QByteArray corpo = CorpoDaMateria(materia);
    return LerRetorno(Trocar(EnderecoOperacao(kOperacaoGravar), &corpo));
}

QByteArray ClienteDiario::Trocar(const QUrl& endereco, const QByteArray* corpo) const {
    if (!endereco.isValid() || endereco.host().isEmpty())
        throw ErroDiario("endereco do diario invalido");
    QNetworkAccessManager rede;
    QNetworkRequest pedido(endereco);
    // On time-out the reply finishes with an error, which also ends the wait below when the peer
    // stays silent.
    pedido.setTransferTimeout(TempoLimiteMs);
    // The certificate of an https peer is checked by Qt's defaults; no
    // error is ever ignored here.
    QNetworkReply* resposta = nullptr;
    // A null body means GET, otherwise a form POST.
    if (corpo) {
        pedido.setHeader(QNetworkRequest::ContentTypeHeader,
                         QStringLiteral("application/x-www-form-urlencoded"));
        resposta = rede.post(pedido, *corpo);
    } else {
        resposta = rede.get(pedido);
    }
    // The wait keeps the window live, as the journal's browser wait did.
    QEventLoop espera;
    QObject::connect(resposta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    // A reply already finished would never emit the signal again and the loop would not end. Keys
    // and clicks are held back meanwhile, so the user cannot start a second post during the first.
    if (!resposta->isFinished()) espera.exec(QEventLoop::ExcludeUserInputEvents);
    const QNetworkReply::NetworkError erro = resposta->error();
    const QString motivo = resposta->errorString();
    const QByteArray dados = resposta->readAll();
    resposta->deleteLater();
    // HTTP error statuses such as 404 arrive here too; the body that came with them is dropped.
    if (erro != QNetworkReply::NoError) throw ErroDiario(motivo.toStdString());
    return dados;
}

}  // namespace diario
