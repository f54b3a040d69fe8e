/*
 * Sends batches of warrants to the national database and records the outcome of each send. The
 * caller sets the key, then SetEnvio builds the envelope with it; SetComarca picks the district
 * and proxy, and Enviar does the rest. Enviar registers the send, fills the envelope from a query,
 * posts it, stores both documents, saves the results and closes the record. Errors on that path
 * end up in ultimoErro_ and in the send record. The proxy steps and the sends share one log,
 * logProxy_.
 */
#include "warrants/ClienteBNMP.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QStandardPaths>
#include <QTimer>

#include "framework/dmXML.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

// One of these bits is enough to refuse a file, write and execute included: mode 0600 or 0400
// passes, 0640 does not.
constexpr QFileDevice::Permissions kLidoPorOutros =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// A file of the installation's secrets: readable by its owner only.
bool ArquivoSoDoDono(const QString& caminho, QString* motivo) {
    // isFile is false for a folder as well as for a path that does not exist, so both get the same
    // reason.
    const QFileInfo info(caminho);
    if (caminho.isEmpty() || !info.isFile()) {
        if (motivo) *motivo = QStringLiteral("arquivo não encontrado: ") + caminho;
        return false;
    }
    if (info.permissions() & kLidoPorOutros) {
        if (motivo)
            *motivo = QStringLiteral("o arquivo pode ser lido por outros usuários: ") + caminho;
        return false;
    }
    return true;
}

// Failure is signalled by an empty array, which is also what an empty file gives; callers
// therefore test for emptiness, and motivo is filled only when the file was refused or could not
// be opened.
QByteArray LerArquivoSecreto(const QString& caminho, QString* motivo) {
    if (!ArquivoSoDoDono(caminho, motivo)) return {};
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        if (motivo) *motivo = QStringLiteral("arquivo ilegível: ") + caminho;
        return {};
    }
    return arquivo.readAll();
}

}  // namespace

ConfiguracaoBNMP ConfiguracaoBNMP::Ler() {
    const QSettings arquivo(ConfiguracaoInstalacao::CaminhoArquivo(), QSettings::IniFormat);
    const auto texto = [&](const char* chave, const QString& padrao = {}) {
        return arquivo.value(QLatin1String(chave), padrao).toString().trimmed();
    };
    ConfiguracaoBNMP c;
    // The default already held by the member is passed as the fallback, so an absent key leaves it
    // as it was.
    c.Mensagens.NamespaceServico = texto("bnmp/namespace", c.Mensagens.NamespaceServico);
    c.Mensagens.MunicipioNaturalidadeFixaId = arquivo
                                                  .value(QStringLiteral("bnmp/naturalidadeFixaId"),
                                                         c.Mensagens.MunicipioNaturalidadeFixaId)
                                                  .toInt();
    c.Mensagens.NaturalidadeFixa = texto("bnmp/naturalidadeFixa");
    c.ArquivoChave = texto("bnmp/arquivoChave");
    c.ArquivoCertificadoCliente = texto("bnmp/certificadoCliente");
    c.ArquivoChavePrivadaCliente = texto("bnmp/chavePrivadaCliente");
    c.ProxyPadrao = texto("bnmp/proxyPadrao");
    // The fallback covers an absent key only; a value that is no number becomes 0 through toInt.
    c.PortaProxyPadrao = arquivo.value(QStringLiteral("bnmp/portaProxyPadrao"), 3128).toInt();
    c.Desenvolvimento = arquivo.value(QStringLiteral("bnmp/desenvolvimento"), false).toBool();
    c.PastaCache = TdmXML::PastaCache();
    c.PastaArquivos = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                      QStringLiteral("/lumorapg/bnmp");
    return c;
}

QString LerChaveAcesso(const QString& arquivo, QString* motivo) {
    // Trimmed before the format test because a text file usually ends in a line break, which would
    // otherwise count against the 64 characters.
    const QString chave = QString::fromLatin1(LerArquivoSecreto(arquivo, motivo)).trimmed();
    if (chave.isEmpty()) return {};
    // Anchored at both ends: 63 digits, 65 digits or an upper-case "A" are all refused. The
    // expression is compiled once and reused.
    static const QRegularExpression kFormato(QStringLiteral("^[0-9a-f]{64}$"));
    if (!kFormato.match(chave).hasMatch()) {
        if (motivo)
            *motivo =
                QStringLiteral("a chave de acesso não tem 64 dígitos hexadecimais minúsculos");
        return {};
    }
    return chave;
}

// The connection is held by reference and must outlive this object.
TBNMPUpt::TBNMPUpt(Conexao& conexao, ConfiguracaoBNMP configuracao)
    : conexao_(conexao), configuracao_(std::move(configuracao)) {}

TBNMPUpt::~TBNMPUpt() {
    SalvarLogProxy();
}

QString TBNMPUpt::TipoEnvio() const {
    return envio_ ? envio_->TipoEnvio() : QString();
}

// ---------------------------------------------------------------- proxy

void TBNMPUpt::SetComarca(int comarcaId) {
    // The district is stored first because CarregarProxy queries by it. CarregarProxy then has to
    // run before AplicarProxy, which reads the cache.ini that the former may have just written.
    comarcaId_ = comarcaId;
    CarregarProxy();
    AplicarProxy();
}

void TBNMPUpt::CarregarProxy() {
    if (configuracao_.PastaCache.isEmpty()) return;
    QDir().mkpath(configuracao_.PastaCache);
    QSettings ini(QDir(configuracao_.PastaCache).filePath(QStringLiteral("cache.ini")),
                  QSettings::IniFormat);
    // The presence of the key decides, even if its value is empty. Once it is there the database
    // is not asked, so a changed tblConfig row is read again only after the key is removed from
    // cache.ini.
    if (ini.contains(QStringLiteral("PROXY/server"))) {
        logProxy_ << QStringLiteral("Proxy já existe nas configurações");
        SalvarLogProxy();
        return;
    }
    Query config(conexao_,
                 QStringLiteral("select strProxy, intProxyPorta from tblConfig"
                                " where intMunicipioId = :comarca order by intConfigId limit 1"));
    config.ParamByName("comarca") = comarcaId_;
    config.Open();
    const QString proxy = config.IsEmpty() ? QString() : config.FieldByName("strProxy").AsString();
    logProxy_ << QStringLiteral("Tentativa com ") + proxy;
    SalvarLogProxy();
    // Both columns must be filled for the pair to be cached. An empty but non-null strProxy counts
    // as filled, and AplicarProxy later takes it as a direct connection.
    if (!config.IsEmpty() && !config.FieldByName("strProxy").IsNull() &&
        !config.FieldByName("intProxyPorta").IsNull()) {
        ini.setValue(QStringLiteral("PROXY/server"), proxy);
        ini.setValue(QStringLiteral("PROXY/port"), config.FieldByName("intProxyPorta").AsInteger());
        // Forces the write now, so that status() can report its failure. Such a failure is only
        // logged.
        ini.sync();
        if (ini.status() != QSettings::NoError)
            logProxy_ << QStringLiteral("Aconteceu um erro ao escrever o proxy ") + proxy +
                             QStringLiteral(" no .ini");
        logProxy_ << QStringLiteral("Fechou o arquivo");
        SalvarLogProxy();
        return;
    }
    // Warns without stopping: SetComarca goes on to AplicarProxy, which falls back to ProxyPadrao.
    MensagemErro(
        QStringLiteral(
            "Processo de envio de dados ao CNJ/BNMP prejudicado por falta de informações do "
            "proxy.\nInforme o erro ao suporte do LumoraPG para resolução do problema.\n\n"
            "Tentativa realizada para o proxy: '%1'")
            .arg(proxy));
    logProxy_ << QStringLiteral("Encontrou o erro com ") + proxy;
}

// Chooses the proxy in order of preference: the cached pair, then the configured default. In
// development the user may put the default back over the cached one.
void TBNMPUpt::AplicarProxy() {
    logProxy_ << QStringLiteral("Abriu ini para leitura");
    QString servidor = configuracao_.ProxyPadrao;
    int porta = configuracao_.PortaProxyPadrao;
    if (!configuracao_.PastaCache.isEmpty()) {
        const QSettings ini(QDir(configuracao_.PastaCache).filePath(QStringLiteral("cache.ini")),
                            QSettings::IniFormat);
        // The fallback applies only when the key is absent, so an empty cached server wins over
        // ProxyPadrao and means no proxy.
        servidor = ini.value(QStringLiteral("PROXY/server"), servidor).toString().trimmed();
        porta = ini.value(QStringLiteral("PROXY/port"), porta).toInt();
    }
    logProxy_ << QStringLiteral("Achou ") + servidor;
    // The left operand is tested first, so outside development the question is not shown.
    if (configuracao_.Desenvolvimento &&
        Confirmar(QStringLiteral("Atribuir proxy da comarca em ambiente de testes?"))) {
        servidor = configuracao_.ProxyPadrao;
        porta = configuracao_.PortaProxyPadrao;
        logProxy_ << QStringLiteral("Atribuiu o proxy padrão para o ambiente de testes");
    }
    // An empty server is a district that reaches the service directly.
    proxy_ = servidor.isEmpty()
                 ? QNetworkProxy(QNetworkProxy::NoProxy)
                 : QNetworkProxy(QNetworkProxy::HttpProxy, servidor, static_cast<quint16>(porta));
    logProxy_ << QStringLiteral("atribuiu ") + servidor;
    SalvarLogProxy();
}

void TBNMPUpt::SalvarLogProxy() const {
    if (configuracao_.PastaCache.isEmpty()) return;
    QDir().mkpath(configuracao_.PastaCache);
    QFile arquivo(QDir(configuracao_.PastaCache).filePath(QStringLiteral("log-envio-proxy.txt")));
    // The whole log is rewritten at each call, so the file mirrors logProxy_ and does not grow
    // across runs. A file that cannot be opened is passed over, so logging does not stop a send.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
    arquivo.write(logProxy_.join(u'\n').toUtf8() + '\n');
}

// ---------------------------------------------------------------- one send

void TBNMPUpt::SetEnvio(TBNMPEnvio& envio) {
    // Cleared so that EnvioId and EnvioOcupadoId do not answer with the ids of an earlier send.
    envioId_ = 0;
    ocupadoId_ = 0;
    // Only the address is kept: the object must live until Enviar has finished with it.
    envio_ = &envio;
    envio.dono_ = this;
    envio.DefinirTipo();
    operacao_ = MontarEnvelope(envio_doc_, envio.NomeOperacao(), configuracao_.Mensagens);
    // The key is copied into the document here, ahead of the items that Enviar adds.
    // SetChaveAcesso must therefore have been called before; a later call does not change this
    // envelope.
    chaveElemento_ = envio_doc_.createElement(QStringLiteral("chaveAcesso"));
    chaveElemento_.appendChild(envio_doc_.createTextNode(chave_));
    operacao_.appendChild(chaveElemento_);
}

QByteArray TBNMPUpt::XmlEnvio() const {
    return EscreverXml(envio_doc_);
}

QByteArray TBNMPUpt::XmlEnvioMascarado() const {
    // A deep copy, because envio_doc_ must keep the real key for the request itself.
    QDomDocument copia = envio_doc_.cloneNode(true).toDocument();
    const QDomNodeList chaves = copia.elementsByTagName(QStringLiteral("chaveAcesso"));
    for (int i = 0; i < chaves.size(); ++i) {
        // All child nodes go before the mask is added, so no part of the key survives in a second
        // node, and the fixed mask does not show its length.
        QDomElement chave = chaves.at(i).toElement();
        while (chave.hasChildNodes()) chave.removeChild(chave.firstChild());
        chave.appendChild(copia.createTextNode(QLatin1String(kChaveMascarada)));
    }
    return EscreverXml(copia);
}

void TBNMPUpt::GravarArquivo(const QString& nome, const QByteArray& dados) const {
    // Outside development nothing is written to disk.
    if (!configuracao_.Desenvolvimento || configuracao_.PastaArquivos.isEmpty()) return;
    QDir().mkpath(configuracao_.PastaArquivos);
    QFile arquivo(QDir(configuracao_.PastaArquivos).filePath(nome));
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    // Narrowed to the owner before the first byte is written, so the content does not sit in the
    // file under wider permissions.
    arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    arquivo.write(dados);
}

// Leaves the choice to the database function, which gets the district, kind and lock minutes
// together. A result of 0 means that no send was opened, and ocupadoId_ then holds the id reported
// as busy.
int TBNMPUpt::VerificarERegistrarEnvio() {
    Query abrir(conexao_,
                QStringLiteral("select * from fnBNMPAbrirEnvio(:comarca, :tipo, :minutos)"));
    abrir.ParamByName("comarca") = comarcaId_;
    abrir.ParamByName("tipo") = envio_->TipoEnvio();
    abrir.ParamByName("minutos") = minutosBloqueio_;
    abrir.Open();
    ocupadoId_ = abrir.FieldByName("intEnvioOcupadoId").AsInteger();
    return abrir.FieldByName("intEnvioId").AsInteger();
}

// Works in two stages. If registering fails there is no record to close, so only ultimoErro_ is
// set. After that, an exception closes the record with its text, and the caller learns of it
// through UltimoErro.
void TBNMPUpt::Enviar() {
    ultimoErro_.clear();
    if (!envio_) return;
    try {
        envioId_ = VerificarERegistrarEnvio();
    } catch (const std::exception& erro) {
        ultimoErro_ = QString::fromUtf8(erro.what());
        envioId_ = 0;
        return;
    }
    // Another workstation's send of this kind is recent: nothing of this one.
    if (envioId_ == 0) return;

    // An empty text closes the send without an error.
    const auto fechar = [this](const QString& erro) {
        Query fecha(conexao_, QStringLiteral("select fnBNMPFecharEnvio(:envio, :erro)"));
        fecha.ParamByName("envio") = envioId_;
        fecha.ParamByName("erro") = erro;
        fecha.Open();
    };
    const auto gravarDocumentos = [this](const QString& comprovante) {
        Query grava(conexao_, QStringLiteral(
                                  "select fnBNMPGravarDocumentos(:envio, :enviado, :comprovante)"));
        grava.ParamByName("envio") = envioId_;
        grava.ParamByName("enviado") = QString::fromUtf8(XmlEnvioMascarado());
        // Null stands for no reply at all and is stored as SQL null, which keeps it distinct from
        // a reply text.
        if (comprovante.isNull())
            grava.ParamByName("comprovante").Clear();
        else
            grava.ParamByName("comprovante") = comprovante;
        grava.Open();
    };
    try {
        Query lote(conexao_, envio_->SqlSelecao());
        lote.ParamByName("intEnvioId") = envioId_;
        lote.ParamByName("intQuantidade") = envio_->Quantidade();
        lote.Open();
        envio_->MontarItens(lote);

        const QString arquivo = QStringLiteral("envio-bnmp-%1.xml").arg(envioId_);
        GravarArquivo(arquivo, XmlEnvioMascarado());
        logProxy_ << QStringLiteral("Conectando a ") + url_;
        SalvarLogProxy();
        int codigo = 0;
        QString motivo;
        // The only use of the unmasked request in this method; the file and the database get the
        // masked one.
        const QByteArray resposta = Postar(XmlEnvio(), codigo, motivo);
        logProxy_ << QStringLiteral("Conectou a ") + url_;
        SalvarLogProxy();

        QDomDocument retorno;
        // Three cases follow: a reply that parses is stored as XML, one that does not is stored
        // escaped inside an erro element and ends the send, and an empty one is stored as null and
        // replaced by a failure document.
        if (!resposta.isEmpty()) {
            GravarArquivo(QStringLiteral("sent-") + arquivo, resposta);
            if (!retorno.setContent(resposta)) {
                // Kept as it came, for whoever looks at the send.
                gravarDocumentos(QStringLiteral("<erro>") +
                                 QString::fromUtf8(resposta).toHtmlEscaped() +
                                 QStringLiteral("</erro>"));
                throw ErroBNMP("a resposta do CNJ não é XML");
            }
            // The indent of -1 adds no white space to the stored text.
            gravarDocumentos(retorno.toString(-1));
        } else {
            gravarDocumentos(QString());
            // Built from the status code and reason, so that a failed exchange passes through the
            // same body check and ProcessarRetorno as a real reply.
            retorno = MontarFalhaHttp(codigo, motivo, configuracao_.Mensagens);
        }
        // A reply with no body to read names no warrant: the send closes
        // with why, and its warrants wait.
        if (retorno.documentElement()
                .firstChildElement(QStringLiteral("env:Body"))
                .firstChild()
                .isNull())
            throw ErroBNMP("a resposta do CNJ não tem env:Body com conteúdo");
        // Comes before the closing, so a send is closed without error only after its results were
        // saved.
        ProcessarRetorno(retorno);
        fechar(QString());
    } catch (const std::exception& erro) {
        // Taken before the closing is tried, so a second failure there does not hide the first
        // cause.
        ultimoErro_ = QString::fromUtf8(erro.what());
        try {
            fechar(ultimoErro_);
        } catch (const std::exception&) {
            // The lock window closes it for the next run.
        }
    }
    // Reached after success and after failure alike, but not by the early returns above, where no
    // batch was loaded.
    envio_->LimparResultados();
}

// Posts and waits, so the caller sees a plain blocking call. An empty result means no usable body,
// with the cause in motivo; codigo stays 0 when no HTTP status arrived.
QByteArray TBNMPUpt::Postar(const QByteArray& corpo, int& codigo, QString& motivo) {
    codigo = 0;
    motivo.clear();
    const QUrl endereco(url_);
    // QUrl accepts relative text, so the host is tested too: "servico/envio" is valid as a URL but
    // has no host.
    if (!endereco.isValid() || endereco.host().isEmpty()) {
        motivo = QStringLiteral("Endereço do BNMP inválido");
        ShowMessage(motivo);
        return {};
    }
    QNetworkAccessManager rede;
    rede.setProxy(proxy_);
    QNetworkRequest pedido(endereco);
    pedido.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml; charset=utf-8"));
    // Follows redirects, but not one from https down to http.
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        QNetworkRequest::NoLessSafeRedirectPolicy);
    pedido.setTransferTimeout(TempoRespostaMs);
    // The peer's certificate and host name are always checked.
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!configuracao_.ArquivoCertificadoCliente.isEmpty()) {
        QString erro;
        const QByteArray certificado =
            LerArquivoSecreto(configuracao_.ArquivoCertificadoCliente, &erro);
        const QByteArray chave = LerArquivoSecreto(configuracao_.ArquivoChavePrivadaCliente, &erro);
        // The certificate and its key are useful only together, so the lack of either stops the
        // request before anything is sent.
        if (certificado.isEmpty() || chave.isEmpty()) {
            motivo = QStringLiteral("Certificado do cliente recusado: ") + erro;
            ShowMessage(motivo);
            return {};
        }
        // Both files are read as PEM, and the private key as RSA.
        ssl.setLocalCertificate(QSslCertificate(certificado, QSsl::Pem));
        ssl.setPrivateKey(QSslKey(chave, QSsl::Rsa, QSsl::Pem));
    }
    pedido.setSslConfiguration(ssl);

    QNetworkReply* resposta = rede.post(pedido, corpo);
    QEventLoop espera;
    // Covers the time until the request has been sent; requestSent stops it. From there the
    // transfer timeout set above applies. With the defaults, a request not sent within 30000 ms is
    // aborted, while one that was sent may wait up to 120000 ms without data.
    QTimer limiteConexao;
    limiteConexao.setSingleShot(true);
    bool semConexao = false;
    QObject::connect(&limiteConexao, &QTimer::timeout, resposta, [&] {
        // Marks the abort as a connection timeout, since the reply's own error text would only
        // speak of a cancelled operation. The abort emits finished, which ends the wait.
        semConexao = true;
        resposta->abort();
    });
    QObject::connect(resposta, &QNetworkReply::requestSent, &limiteConexao, &QTimer::stop);
    QObject::connect(resposta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    limiteConexao.start(TempoConexaoMs);
    // A reply that had already finished would not emit the signal again, and the loop would not
    // end. User input is held back during the wait, so a click cannot start something else in the
    // middle of a send.
    if (!resposta->isFinished()) espera.exec(QEventLoop::ExcludeUserInputEvents);
    limiteConexao.stop();

    const QNetworkReply::NetworkError erro = resposta->error();
    codigo = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString frase =
        resposta->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    QByteArray dados = resposta->readAll();
    const QString mensagem = semConexao
                                 ? QStringLiteral("Tempo esgotado ao conectar a ") + endereco.host()
                                 : resposta->errorString();
    resposta->deleteLater();
    if (erro != QNetworkReply::NoError) {
        // An error status delivers no body: what counts is its status line.
        logProxy_ << QStringLiteral("ERRO:") << mensagem;
        SalvarLogProxy();
        ShowMessage(mensagem);
        // With a status, the reason looks like "HTTP/1.1 503 Service Unavailable"; with codigo 0
        // no server answered, and the network message takes its place.
        motivo = codigo > 0 ? QStringLiteral("HTTP/1.1 %1 %2").arg(codigo).arg(frase) : mensagem;
        return {};
    }
    // A successful status with no body also needs a reason, because Enviar treats every empty
    // result as a failure.
    if (dados.isEmpty()) motivo = QStringLiteral("HTTP/1.1 %1 %2").arg(codigo).arg(frase);
    return dados;
}

void TBNMPUpt::ProcessarRetorno(const QDomDocument& retorno) {
    const std::vector<TBNMPResultado*> nomeados = LerRetorno(retorno, *envio_);
    // A reply that matches no item opens no transaction.
    if (nomeados.empty()) return;
    Transacao transacao(conexao_);
    // The results go in one transaction, and Confirmar is reached only if each Gravar returned.
    // The pointers must still be valid here, which is why Enviar calls LimparResultados
    // afterwards.
    for (const TBNMPResultado* resultado : nomeados) resultado->Gravar(conexao_);
    transacao.Confirmar();
}
