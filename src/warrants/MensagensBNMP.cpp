/*
 * Turns batches of warrants and status changes into SOAP XML for the BNMP service, and its replies
 * into one result per warrant. MontarEnvelope gives the operation element; MontarItens walks the
 * rows, adding a result and an item for each, and the Adicionar methods write into the current
 * item_. EscreverXml makes the bytes. LerRetorno then matches the reply to the results by padded
 * warrant number, and Gravar stores a result. MontarFalhaHttp gives an HTTP failure the shape of a
 * service fault, so LerRetorno reads both the same way.
 */
#include "warrants/MensagensBNMP.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>

#include "platform/db/Query.h"
#include "warrants/ClienteBNMP.h"

namespace {

const QString kNaoInformado = QStringLiteral("NAO INFORMADO");

// Blanks and control characters at both ends.
QString Aparar(const QString& texto) {
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && texto[inicio].unicode() <= 0x20) ++inicio;
    while (fim > inicio && texto[fim - 1].unicode() <= 0x20) --fim;
    return texto.mid(inicio, fim - inicio);
}

// A null date goes out as 30/12/1899, so a null column does not leave the element empty.
QString Data(const Campo& campo) {
    return campo.IsNull() ? QStringLiteral("30/12/1899")
                          : campo.AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

// Appends at the end, so the order of the calls is the order of the elements in the XML. Empty
// text adds no text node, which EscreverElemento then writes as an empty tag. The returned handle
// refers to the node in the tree, so children can still be added to it.
QDomElement Filho(QDomDocument& documento, QDomElement& pai, const QString& nome,
                  const QString& texto = {}) {
    QDomElement elemento = documento.createElement(nome);
    if (!texto.isEmpty()) elemento.appendChild(documento.createTextNode(texto));
    pai.appendChild(elemento);
    return elemento;
}

QString TextoJson(const QJsonObject& objeto, const char* chave) {
    const QJsonValue valor = objeto.value(QLatin1String(chave));
    // Ids may come as JSON numbers and are written as whole digits. A missing key, a null or a
    // boolean gives an empty string through toString.
    if (valor.isDouble()) return QString::number(valor.toInteger());
    return valor.toString();
}

QDomElement PrimeiroFilho(const QDomNode& pai, const QString& nome) {
    return pai.firstChildElement(nome);
}

}  // namespace

// ---------------------------------------------------------------- normaliser

QString NormalizarTexto(const QString& texto) {
    QString s = texto;
    // An HTML blank is a blank, not "&" and its name.
    s.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    struct Troca {
        const char16_t* de;
        const char16_t* por;
    };
    // Each step over the whole text, in this order.
    static const Troca kTabela[] = {
        {u"\u00B4`'", u""},
        {u"\u00E7", u"c"},
        {u"\u00C7", u"C"},
        {u"\u00E0\u00E1\u00E3\u00E2", u"a"},
        {u"\u00C0\u00C1\u00C2\u00C3", u"A"},
        {u"\u00E8\u00E9\u00EA\u00EB", u"e"},
        {u"\u00C9\u00CA\u00C8", u"E"},
        {u"\u00EC\u00ED\u00EE", u"i"},
        {u"\u00CC\u00CD\u00CE", u"I"},
        {u"\u00F5\u00F4\u00F3", u"o"},
        {u"\u00D3\u00D5\u00D4", u"O"},
        {u"\u00FA\u00FC", u"u"},
        {u"\u00DA\u00DC", u"U"},
        {u"\u00BA\u00B0", u"o."},
        {u"\u00AA", u"a."},
        {u"&\u00A7", u"paragrafo"},
        {u"\u000C", u" "},
        {u"\u00BC", u"1/4"},
        {u"\u00BD", u"1/2"},
    };
    // Each character of `de` is replaced on its own by the whole of `por`: "1ª Seção" becomes "1a.
    // Secao" and "nº 5" becomes "no. 5". Characters not in the table pass through this loop
    // unchanged.
    for (const Troca& troca : kTabela)
        for (const char16_t* c = troca.de; *c; ++c)
            s.replace(QChar(*c), QString::fromUtf16(troca.por));
    // The pair has to go before the lone '^' is removed; afterwards it could no longer match and
    // its first character would stay.
    s.replace(QStringLiteral("\u00A3^"), QString());
    s.remove(QChar(u'^'));
    s.replace(QChar(0x07), QChar(u'_'));
    s.remove(QChar(0xA0));
    s.replace(QChar(0x87), QChar(u'_'));
    // Trimmed last, because the replacements above can themselves leave blanks at the ends, as a
    // form feed does.
    return Aparar(s);
}

// ---------------------------------------------------------------- results

TBNMPResultado::TBNMPResultado(int envioId, const QString& numeroMandado)
    : EnvioId(envioId),
      NumeroMandado(PreencherNumero(numeroMandado)),
      DataEnvio(QDateTime::currentDateTime()) {}

// Pads on the left with zeros to 30 characters, so a number of 27 gets three; a longer one is left
// as it is. The stored number and the one looked up by Resultado both pass through here, so they
// match even when one lacks its leading zeros.
QString TBNMPResultado::PreencherNumero(const QString& numero) {
    QString preenchido = numero;
    while (preenchido.size() <= 29) preenchido.prepend(u'0');
    return preenchido;
}

// A warrant the service already has is stored without an error, while erro_ itself keeps the
// message.
QString TBNMPResultado::ErroGravado() const {
    if (erro_.contains(QStringLiteral("O mandado informado ja existe na base de dados do CNJ")))
        return {};
    return erro_;
}

void TBNMPResultado::Gravar(Conexao& conexao) const {
    Query gravar(
        conexao,
        QStringLiteral("select fnBNMPRetornoMandado(:envio, :numero, :erro, :protocolo, :data)"));
    gravar.ParamByName("envio") = EnvioId;
    gravar.ParamByName("numero") = NumeroMandado;
    gravar.ParamByName("erro") = ErroGravado();
    bool numerico = false;
    const qint64 protocolo = Protocolo.trimmed().toLongLong(&numerico);
    // A protocol that is empty or not a number is stored as 0; LerRetorno sets none when the reply
    // is a fault.
    gravar.ParamByName("protocolo") = numerico ? protocolo : qint64(0);
    gravar.ParamByName("data") = DataEnvio;
    gravar.Open();
}

// ---------------------------------------------------------------- the kinds of send

TBNMPEnvio::~TBNMPEnvio() = default;

// Ignores case and surrounding blanks and gives the first match, or null when the batch has no
// such warrant. The object stays owned by resultados_, so the pointer is dead after
// LimparResultados.
TBNMPResultado* TBNMPEnvio::Resultado(const QString& numero) const {
    const QString procurado = TBNMPResultado::PreencherNumero(numero.trimmed());
    for (const auto& resultado : resultados_)
        if (resultado->NumeroMandado.compare(procurado, Qt::CaseInsensitive) == 0)
            return resultado.get();
    return nullptr;
}

void TBNMPEnvio::LimparResultados() {
    while (!resultados_.empty()) resultados_.pop_back();
}

TBNMPResultado& TBNMPEnvio::NovoResultado(const QString& numero) {
    resultados_.push_back(std::make_unique<TBNMPResultado>(dono_->EnvioId(), numero));
    return *resultados_.back();
}

QDomDocument& TBNMPEnvio::Documento() const {
    return dono_->Documento();
}
QDomElement& TBNMPEnvio::Operacao() const {
    return dono_->Operacao();
}
const ConfiguracaoMensagensBNMP& TBNMPEnvio::Configuracao() const {
    return dono_->Configuracao().Mensagens;
}

// Writes into item_, so CriarColecao must have run. The default is used when nothing is left after
// trimming; the element is written even if the default is empty too.
void TBNMPEnvio::AdicionarTexto(const QString& nome, const QString& valor, const QString& padrao) {
    const QString aparado = Aparar(valor);
    Filho(Documento(), item_, nome, aparado.isEmpty() ? padrao : aparado);
}

// Blank gives "0"; otherwise only the digits 0 to 9 are kept, so "12-3.4" becomes "1234". A
// decimal part would run into the whole part, so the caller has to drop it first.
void TBNMPEnvio::AdicionarNumero(const QString& nome, const QString& valor) {
    const QString aparado = Aparar(valor);
    if (aparado.isEmpty()) {
        Filho(Documento(), item_, nome, QStringLiteral("0"));
        return;
    }
    QString digitos;
    for (QChar c : aparado)
        if (c >= u'0' && c <= u'9') digitos.append(c);
    Filho(Documento(), item_, nome, digitos);
}

QString TEnviarMandado::SqlSelecao() const {
    return QStringLiteral("select * from fnBNMPSelecionarMandados(:intEnvioId, :intQuantidade)");
}

// Each warrant gets its own mandados element directly under the operation, with no list element
// around them. item_ moves to the new one, and the fields added later go there until the next
// call.
void TEnviarMandado::CriarColecao() {
    item_ = Documento().createElement(QStringLiteral("mandados"));
    Operacao().appendChild(item_);
}

void TEnviarMandado::MontarItens(Query& lote) {
    for (lote.First(); !lote.Eof(); lote.Next()) {
        NovoResultado(lote.FieldByName("numeroMandado").AsString());
        CriarColecao();
        const auto texto = [&](const char* coluna) { return lote.FieldByName(coluna).AsString(); };
        AdicionarTexto(QStringLiteral("assuntoDelitoAlvara"),
                       NormalizarTexto(texto("assuntoDelitoPrincipal")));
        AdicionarTexto(QStringLiteral("dataMandado"), Data(lote.FieldByName("dataMandado")));
        AdicionarTexto(QStringLiteral("dataDelito"), Data(lote.FieldByName("dataDelito")));
        AdicionarTexto(QStringLiteral("dataValidade"), Data(lote.FieldByName("dataValidade")));
        AdicionarTexto(QStringLiteral("nomeMagistrado"), NormalizarTexto(texto("nomeMagistrado")));
        AdicionarTexto(QStringLiteral("tipoMagistrado"), texto("tipoMagistrado"));
        AdicionarTexto(QStringLiteral("numeroMandado"), texto("numeroMandado"));
        AdicionarNumero(QStringLiteral("numeroMandadoAnterior"), texto("numeroMandadoAnterior"));
        AdicionarTexto(QStringLiteral("penaImposta"), NormalizarTexto(texto("penaImposta")));
        AdicionarNumero(QStringLiteral("prazo"), texto("prazo"));
        AdicionarTexto(QStringLiteral("recaptura"), texto("recaptura"));
        AdicionarTexto(QStringLiteral("regimeCumprimentoPena"),
                       NormalizarTexto(texto("RegimeCumprimentoPena")));
        AdicionarTexto(QStringLiteral("tipoPrisao"), texto("tipoprisao"));
        AdicionarTexto(QStringLiteral("tipoSituacao"), texto("tipoSituacao"));
        // Whole units: the cents never reach the service as digits of the amount.
        const Campo fianca = lote.FieldByName("valorFianca");
        // 1500.75 goes out as 1500; with its cents, AdicionarNumero would make it 150075. A null
        // amount gives an empty text, which becomes "0".
        AdicionarNumero(QStringLiteral("valorFianca"),
                        fianca.IsNull()
                            ? QString()
                            : QString::number(static_cast<qint64>(std::trunc(fianca.AsFloat()))));
        AdicionarPessoa(lote);
        AdicionarProcesso(lote);
        AdicionarProcedimentosOrigem(lote);
        AdicionarOrgaoJulgador(lote);
    }
}

// The pessoa element is added before the null test, so a warrant without person data still carries
// an empty one, and its documents are then not sent either. Text that is not valid JSON gives an
// empty object, and the fields read from it come out empty.
void TEnviarMandado::AdicionarPessoa(Query& lote) {
    QDomDocument& doc = Documento();
    QDomElement pessoa = Filho(doc, item_, QStringLiteral("pessoa"));
    const Campo campoPessoa = lote.FieldByName("pessoa");
    if (campoPessoa.IsNull()) return;
    const QJsonObject p = QJsonDocument::fromJson(campoPessoa.AsString().toUtf8()).object();
    QString nascimento;
    const QString bruto = TextoJson(p, "dtaNascimento");
    if (!bruto.isEmpty()) {
        // "1980-05-12T00:00:00" gives "12/05/1980", and a time other than midnight is added, as in
        // "12/05/1980 14:30:00". Text that cannot be parsed leaves the element empty.
        const QDateTime data = QDateTime::fromString(bruto, Qt::ISODate);
        nascimento = data.date().toString(QStringLiteral("dd/MM/yyyy"));
        if (data.time() != QTime(0, 0))
            nascimento += data.time().toString(QStringLiteral(" HH:mm:ss"));
    }
    Filho(doc, pessoa, QStringLiteral("dataNascimento"), nascimento);
    Filho(doc, pessoa, QStringLiteral("genitores"), NormalizarTexto(TextoJson(p, "Genitor")));
    Filho(doc, pessoa, QStringLiteral("genitoras"), NormalizarTexto(TextoJson(p, "Genitora")));
    Filho(doc, pessoa, QStringLiteral("nacionalidades"), TextoJson(p, "nacionalidade"));
    const ConfiguracaoMensagensBNMP& conf = Configuracao();
    // For the one configured municipality the configured text is sent as it stands; the others get
    // the normalised name. An empty NaturalidadeFixa turns this off. The id is compared as text
    // because TextoJson returns text.
    const QString natural =
        !conf.NaturalidadeFixa.isEmpty() &&
                TextoJson(p, "idNatMuni") == QString::number(conf.MunicipioNaturalidadeFixaId)
            ? conf.NaturalidadeFixa
            : NormalizarTexto(TextoJson(p, "naturalidade"));
    Filho(doc, pessoa, QStringLiteral("naturalidades"), natural);
    Filho(doc, pessoa, QStringLiteral("nomes"), NormalizarTexto(TextoJson(p, "PessoaNome")));
    Filho(doc, pessoa, QStringLiteral("sexos"), TextoJson(p, "TipoSexo"));
    Filho(doc, pessoa, QStringLiteral("profissoes"));
    Filho(doc, pessoa, QStringLiteral("observacao"));
    Filho(doc, pessoa, QStringLiteral("fotografias"));
    Filho(doc, pessoa, QStringLiteral("numero"), QStringLiteral("0"));
    Filho(doc, pessoa, QStringLiteral("pais"), QStringLiteral("BR"));
    QDomElement endereco = Filho(doc, pessoa, QStringLiteral("endereco"));
    Filho(doc, endereco, QStringLiteral("logradouro"), NormalizarTexto(TextoJson(p, "logradouro")));
    Filho(doc, endereco, QStringLiteral("complemento"),
          NormalizarTexto(TextoJson(p, "complemento")));
    Filho(doc, endereco, QStringLiteral("bairro"), NormalizarTexto(TextoJson(p, "strbairro")));
    Filho(doc, endereco, QStringLiteral("cep"), TextoJson(p, "strcep").remove(u'-'));
    Filho(doc, endereco, QStringLiteral("cidade"), NormalizarTexto(TextoJson(p, "cidade")));
    Filho(doc, endereco, QStringLiteral("uf"), NormalizarTexto(TextoJson(p, "UF")));
    // The documents are a JSON array in a column of their own. An empty or malformed one gives no
    // elements; otherwise each entry becomes a documentos element directly under pessoa.
    const QJsonArray documentos =
        QJsonDocument::fromJson(lote.FieldByName("documentos").AsString().toUtf8()).array();
    for (const QJsonValue& valor : documentos) {
        const QJsonObject d = valor.toObject();
        QDomElement documento = Filho(doc, pessoa, QStringLiteral("documentos"));
        Filho(doc, documento, QStringLiteral("identificacao"),
              NormalizarTexto(TextoJson(d, "identificacao")));
        Filho(doc, documento, QStringLiteral("tipoDocumento"),
              NormalizarTexto(TextoJson(d, "TipoDocumento")));
        Filho(doc, documento, QStringLiteral("orgaoExpedidor"),
              NormalizarTexto(TextoJson(d, "orgaoExpedidor")));
    }
}

// codigoAssuntos is written first from the column of that name, then again under the same tag for
// the codes of the assuntos array.
void TEnviarMandado::AdicionarProcesso(Query& lote) {
    QDomDocument& doc = Documento();
    QDomElement processo = Filho(doc, item_, QStringLiteral("processo"));
    Filho(doc, processo, QStringLiteral("codigoClasseProcesual"),
          lote.FieldByName("codigoClasseProcesual").AsString());
    Filho(doc, processo, QStringLiteral("codigoAssuntos"),
          QString::number(lote.FieldByName("codigoAssuntos").AsInteger()));
    Filho(doc, processo, QStringLiteral("numeroProcessoR65"),
          lote.FieldByName("numeroProcessoR65").AsString());
    // An integer array as the server writes it: "{1,2,3}".
    QString assuntos = lote.FieldByName("assuntos").AsString();
    assuntos.remove(u'{').remove(u'}');
    int n = 0;
    for (const QString& assunto : assuntos.split(u',', Qt::SkipEmptyParts)) {
        // At most ten codes are taken from the array, so with the one above there can be eleven;
        // with twelve in the array the last two are left out. "{}" gives none, since empty parts
        // are skipped.
        if (++n > 10) break;
        Filho(doc, processo, QStringLiteral("codigoAssuntos"), assunto.trimmed());
    }
}

void TEnviarMandado::AdicionarProcedimentosOrigem(Query& lote) {
    QDomDocument& doc = Documento();
    QDomElement origem = Filho(doc, item_, QStringLiteral("procedimentosOrigem"));
    const QString tipo = lote.FieldByName("TipoProcedimentoOrigem").AsString();
    const QString nome = NormalizarTexto(lote.FieldByName("NomeProcedimentoOrigem").AsString());
    Filho(doc, origem, QStringLiteral("nomeTipoProcedimento"), nome.isEmpty() ? tipo : nome);
    Filho(doc, origem, QStringLiteral("numeroProcedimento"),
          lote.FieldByName("NumeroProcedimento").AsString());
    Filho(doc, origem, QStringLiteral("tipoProcedimentoOrigem"), tipo);
}

void TEnviarMandado::AdicionarOrgaoJulgador(Query& lote) {
    QDomDocument& doc = Documento();
    QDomElement orgao = Filho(doc, item_, QStringLiteral("orgaoJulgador"));
    Filho(doc, orgao, QStringLiteral("codigo"), lote.FieldByName("intMunicipioId").AsString());
    Filho(doc, orgao, QStringLiteral("municipio"),
          NormalizarTexto(lote.FieldByName("municipio").AsString()));
    Filho(doc, orgao, QStringLiteral("nome"),
          NormalizarTexto(lote.FieldByName("nomeVara").AsString()));
    Filho(doc, orgao, QStringLiteral("numeroGrauJurisdicao"), QStringLiteral("0"));
    Filho(doc, orgao, QStringLiteral("UF"), lote.FieldByName("UF").AsString());
}

QString TEnviarSituacaoMandado::SqlSelecao() const {
    return QStringLiteral("select * from fnBNMPSelecionarSituacoes(:intEnvioId, :intQuantidade)");
}

void TEnviarSituacaoMandado::CriarColecao() {
    item_ = Documento().createElement(QStringLiteral("situacoes"));
    Operacao().appendChild(item_);
}

void TEnviarSituacaoMandado::MontarItens(Query& lote) {
    for (lote.First(); !lote.Eof(); lote.Next()) {
        NovoResultado(lote.FieldByName("numeroMandado").AsString());
        CriarColecao();
        AdicionarTexto(QStringLiteral("numeroMandado"),
                       lote.FieldByName("numeroMandado").AsString());
        AdicionarTexto(QStringLiteral("numeroProcessoR65"),
                       lote.FieldByName("numeroProcessoR65").AsString());
        AdicionarTexto(QStringLiteral("tipoSituacao"), lote.FieldByName("tipoSituacao").AsString());
    }
}

// ---------------------------------------------------------------- envelope, fault, reply

QDomElement MontarEnvelope(QDomDocument& documento, const QString& operacao,
                           const ConfiguracaoMensagensBNMP& configuracao) {
    // QDomDocument is a shared handle: this puts a new tree in the caller's variable, and elements
    // taken from an earlier envelope do not belong to it. New items have to go under the element
    // returned here.
    documento = QDomDocument();
    documento.appendChild(documento.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement envelope = documento.createElement(QStringLiteral("soapenv:Envelope"));
    envelope.setAttribute(QStringLiteral("xmlns:soapenv"), QLatin1String(kNamespaceSoap));
    envelope.setAttribute(QStringLiteral("xmlns:mpws"), configuracao.NamespaceServico);
    documento.appendChild(envelope);
    Filho(documento, envelope, QStringLiteral("soapenv:Header"));
    QDomElement corpo = Filho(documento, envelope, QStringLiteral("soapenv:Body"));
    return Filho(documento, corpo, QStringLiteral("mpws:") + operacao);
}

namespace {

// Recurses through elements only: text that stands beside child elements is not written, and an
// element without element children is written as its text.
void EscreverElemento(QXmlStreamWriter& escritor, const QDomElement& elemento) {
    const QDomNamedNodeMap mapa = elemento.attributes();
    QList<QDomAttr> atributos;
    for (int i = 0; i < mapa.count(); ++i) atributos.append(mapa.item(i).toAttr());
    // QDomNamedNodeMap promises no order. Sorting by name, descending, makes the output
    // repeatable: xmlns:soapenv comes before xmlns:mpws.
    std::sort(atributos.begin(), atributos.end(),
              [](const QDomAttr& a, const QDomAttr& b) { return a.name() > b.name(); });
    const auto escreverAtributos = [&] {
        for (const QDomAttr& atributo : atributos)
            escritor.writeAttribute(atributo.name(), atributo.value());
    };
    if (!elemento.hasChildNodes()) {
        // The attributes must follow straight after writeEmptyElement, while the tag is still open
        // to them. The writer closes it itself, so writeEndElement must not be called for it.
        escritor.writeEmptyElement(elemento.tagName());
        escreverAtributos();
        return;
    }
    escritor.writeStartElement(elemento.tagName());
    escreverAtributos();
    if (elemento.firstChildElement().isNull()) {
        escritor.writeCharacters(elemento.text());
    } else {
        for (QDomElement filho = elemento.firstChildElement(); !filho.isNull();
             filho = filho.nextSiblingElement())
            EscreverElemento(escritor, filho);
    }
    escritor.writeEndElement();
}

}  // namespace

QByteArray EscreverXml(const QDomDocument& documento) {
    QByteArray saida;
    QXmlStreamWriter escritor(&saida);
    escritor.setAutoFormatting(true);
    escritor.setAutoFormattingIndent(2);
    // This writes the XML declaration. The walk starts at the root element, so the processing
    // instruction that MontarEnvelope added is not written a second time.
    escritor.writeStartDocument();
    EscreverElemento(escritor, documento.documentElement());
    escritor.writeEndDocument();
    return saida;
}

// Uses the literal env: prefix on the envelope, body and fault because LerRetorno finds the last
// two by those names. Code 503 with "HTTP/1.1 503 Service Unavailable" gives faultcode 503 and the
// reason "503 Service Unavailable".
QDomDocument MontarFalhaHttp(int codigo, const QString& texto,
                             const ConfiguracaoMensagensBNMP& configuracao) {
    QString motivo = texto;
    motivo.remove(QStringLiteral("HTTP/1.1"), Qt::CaseInsensitive);
    motivo = motivo.trimmed();
    QDomDocument falha;
    QDomElement envelope = falha.createElement(QStringLiteral("env:Envelope"));
    envelope.setAttribute(QStringLiteral("xmlns:env"), QLatin1String(kNamespaceSoap));
    falha.appendChild(envelope);
    Filho(falha, envelope, QStringLiteral("env:Header"));
    QDomElement corpo = Filho(falha, envelope, QStringLiteral("env:Body"));
    QDomElement fault = Filho(falha, corpo, QStringLiteral("env:Fault"));
    fault.setAttribute(QStringLiteral("xmlns:env"), QLatin1String(kNamespaceSoap));
    Filho(falha, fault, QStringLiteral("faultcode"), QString::number(codigo));
    Filho(falha, fault, QStringLiteral("faultstring"), motivo);
    QDomElement detalhe = Filho(falha, fault, QStringLiteral("detail"));
    QDomElement excecao = Filho(falha, detalhe, QStringLiteral("ns2:MandadoPrisaoException"));
    excecao.setAttribute(QStringLiteral("xmlns:ns2"), configuracao.NamespaceServico);
    Filho(falha, excecao, QStringLiteral("message"), motivo);
    return falha;
}

// Returns the results that the reply named, as pointers still owned by `envio`. A reply without a
// body, or with no entry that matches, returns an empty list and changes nothing, so the caller
// can tell from the list which warrants were answered.
std::vector<TBNMPResultado*> LerRetorno(const QDomDocument& retorno, const TBNMPEnvio& envio) {
    std::vector<TBNMPResultado*> nomeados;
    const QDomElement corpo = PrimeiroFilho(retorno.documentElement(), QStringLiteral("env:Body"));
    if (corpo.isNull()) return nomeados;
    const QDomElement falha = PrimeiroFilho(corpo, QStringLiteral("env:Fault"));
    // A fault concerns the whole batch, so every result gets the same text. Protocolo and
    // DataEnvio are left as they were.
    if (!falha.isNull() && falha.hasChildNodes()) {
        const QString texto = QStringLiteral("Erro ocorrido no CNJ: ") +
                              PrimeiroFilho(falha, QStringLiteral("faultstring")).text();
        for (const auto& resultado : envio.Resultados()) {
            resultado->SetErro(texto);
            nomeados.push_back(resultado.get());
        }
        return nomeados;
    }
    // Goes down through first children until it meets `return`, so the name of the wrapping reply
    // element does not matter. On a path without one it ends at a node with no children, and the
    // loop below finds no entries.
    QDomNode resultadoNo = corpo.firstChild();
    while (!resultadoNo.isNull() && resultadoNo.hasChildNodes() &&
           resultadoNo.nodeName() != u"return")
        resultadoNo = resultadoNo.firstChild();
    if (resultadoNo.isNull()) return nomeados;
    const QString protocolo = PrimeiroFilho(resultadoNo, QStringLiteral("numeroProtocolo")).text();
    const QString textoData =
        PrimeiroFilho(resultadoNo, QStringLiteral("dataEnvio")).text().trimmed();
    const QDateTime data = QDateTime::fromString(textoData, QStringLiteral("dd/MM/yyyy HH:mm:ss"));

    struct Achado {
        TBNMPResultado* resultado;
        QString erro;
    };
    // Filled first and applied after the loop, so an invalid date throws before any result has
    // been changed.
    std::vector<Achado> achados;
    for (QDomElement filho = resultadoNo.firstChildElement(); !filho.isNull();
         filho = filho.nextSiblingElement()) {
        const bool pendencia = filho.tagName() == u"pendencias";
        if (!pendencia && filho.tagName() != u"recebidos") continue;
        TBNMPResultado* resultado =
            envio.Resultado(PrimeiroFilho(filho, QStringLiteral("numeroMandado")).text());
        if (!resultado) continue;
        // Checked only once a known warrant is found: a reply that names none may lack a valid
        // date without failing.
        if (!data.isValid())
            throw ErroBNMP("dataEnvio invalida na resposta: " + textoData.toStdString());
        QString erro;
        if (pendencia) {
            // The entry and the text element inside it have the same name, so this reads
            // pendencias within pendencias.
            erro = PrimeiroFilho(filho, QStringLiteral("pendencias")).text().trimmed();
            erro.remove(u'\'');
            if (erro == u"- Classe nao informada")
                erro = QStringLiteral("- Classe CNJ nao informada");
        }
        achados.push_back({resultado, erro});
    }
    // A received entry carries an empty error. If the reply names a warrant twice, the last entry
    // stands and the pointer is returned twice.
    for (const Achado& achado : achados) {
        achado.resultado->Protocolo = protocolo;
        achado.resultado->DataEnvio = data;
        achado.resultado->SetErro(achado.erro);
        nomeados.push_back(achado.resultado);
    }
    return nomeados;
}
