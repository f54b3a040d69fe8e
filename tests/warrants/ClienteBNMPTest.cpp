// The exchange with the national warrant database against a fake SOAP
// service on 127.0.0.1: the request as the service reads it, byte for byte;
// what each kind of reply does to the warrants and to the send; the failures
// that leave the warrants for a later run without stopping the start-up; the
// lock that keeps a second send of a kind away; and the key, which goes on the
// wire and nowhere else.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSslServer>
#include <QTemporaryDir>

#include "support/CertificadoTeste.h"
#include "support/DiarioFalso.h"
#include "warrants/ClienteBNMP.h"
#include "warrants/EnvioBNMP.h"
#include "warrants/MandadosBNMPTeste.h"

namespace {

// Sixteen hexadecimal digits four times over, a text that would not turn up by chance: finding it
// in a row or a file below means the key itself was stored there.
const QString kChave =
    QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");
// The case's unique number, 25 characters, then a dot and four digits for the warrant. The
// expected request carries the whole as numeroMandado and the first 25 characters as
// numeroProcessoR65.
const QString kNumero = QStringLiteral("0000123-77.2024.8.26.4101.0001");
// Same case as kNumero and different in the last digit alone, so a reply is matched to the right
// warrant only if the whole number is compared.
const QString kSegundo = QStringLiteral("0000123-77.2024.8.26.4101.0002");

// The request of a batch of the demonstration's warrant of case 123 (party 1,
// its CPF and RG, subjects 10431 and 10433, the 1st civil court of Vila
// Quiraz), the texts folded by the normaliser.
const char kRequisicaoMandado[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:mpws="http://www.cnj.jus.br/mpws">
  <soapenv:Header/>
  <soapenv:Body>
    <mpws:enviarMandado>
      <chaveAcesso>@CHAVE@</chaveAcesso>
      <mandados>
        <assuntoDelitoAlvara>Crimes contra o Patrimonio</assuntoDelitoAlvara>
        <dataMandado>02/03/2026</dataMandado>
        <dataDelito>15/01/2026</dataDelito>
        <dataValidade>01/01/2046</dataValidade>
        <nomeMagistrado>Otavio Brandao Leal</nomeMagistrado>
        <tipoMagistrado>JUIZ_DIREITO</tipoMagistrado>
        <numeroMandado>0000123-77.2024.8.26.4101.0001</numeroMandado>
        <numeroMandadoAnterior>0</numeroMandadoAnterior>
        <penaImposta>No. 5 paragrafo 1/2</penaImposta>
        <prazo>0</prazo>
        <recaptura>N</recaptura>
        <regimeCumprimentoPena>Fechado</regimeCumprimentoPena>
        <tipoPrisao>PREVENTIVA</tipoPrisao>
        <tipoSituacao>AGUARDANDO_CUMPRIMENTO</tipoSituacao>
        <valorFianca>1500</valorFianca>
        <pessoa>
          <dataNascimento>12/04/1975</dataNascimento>
          <genitores>JOSE DA SILVA</genitores>
          <genitoras>ANA MARIA DA SILVA</genitoras>
          <nacionalidades/>
          <naturalidades/>
          <nomes>JOSE APARECIDO DA SILVA</nomes>
          <sexos>MASCULINO</sexos>
          <profissoes/>
          <observacao/>
          <fotografias/>
          <numero>0</numero>
          <pais>BR</pais>
          <endereco>
            <logradouro>RUA DO COMERCIO, 120</logradouro>
            <complemento>APTO 3</complemento>
            <bairro>CENTRO</bairro>
            <cep>63900000</cep>
            <cidade>Vila Quiraz</cidade>
            <uf>SV</uf>
          </endereco>
          <documentos>
            <identificacao>52998224725</identificacao>
            <tipoDocumento>CPF</tipoDocumento>
            <orgaoExpedidor/>
          </documentos>
          <documentos>
            <identificacao>2001009988</identificacao>
            <tipoDocumento>RG</tipoDocumento>
            <orgaoExpedidor/>
          </documentos>
        </pessoa>
        <processo>
          <codigoClasseProcesual>7</codigoClasseProcesual>
          <codigoAssuntos>3370</codigoAssuntos>
          <numeroProcessoR65>0000123-77.2024.8.26.4101</numeroProcessoR65>
          <codigoAssuntos>10431</codigoAssuntos>
          <codigoAssuntos>10433</codigoAssuntos>
        </processo>
        <procedimentosOrigem>
          <nomeTipoProcedimento>INQUERITO_POLICIAL</nomeTipoProcedimento>
          <numeroProcedimento>2</numeroProcedimento>
          <tipoProcedimentoOrigem>INQUERITO_POLICIAL</tipoProcedimentoOrigem>
        </procedimentosOrigem>
        <orgaoJulgador>
          <codigo>2101</codigo>
          <municipio>Vila Quiraz</municipio>
          <nome>1a. Vara Civel</nome>
          <numeroGrauJurisdicao>0</numeroGrauJurisdicao>
          <UF>SV</UF>
        </orgaoJulgador>
      </mandados>
    </mpws:enviarMandado>
  </soapenv:Body>
</soapenv:Envelope>
)";

// Fills the key's place in a copy of the template, which stays intact for the next call. It is
// called with the real key for the wire and with the mask for the stored copy, so the two expected
// texts can differ in nothing else.
QByteArray Requisicao(const QString& chave) {
    return QByteArray(kRequisicaoMandado).replace("@CHAVE@", chave.toLatin1());
}

// A reply of the service with protocol 9876. The items are pasted in as markup, unescaped, and may
// be empty, which answers without naming a warrant. The date goes day first; a test passes it year
// first to get a reply the client cannot accept.
QByteArray Retorno(const QByteArray& itens, const QByteArray& data = "04/05/2026 10:11:12") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Header/><env:Body>"
           "<ns2:enviarMandadoResponse xmlns:ns2=\"http://www.cnj.jus.br/mpws\"><return>"
           "<numeroProtocolo>9876</numeroProtocolo><dataEnvio>" +
           data + "</dataEnvio>" + itens +
           "</return></ns2:enviarMandadoResponse></env:Body></env:Envelope>";
}

// A SOAP fault with the given text as its faultstring. The tests send it without an HTTP error
// status, so the client has to recognise the fault from the body.
QByteArray Falha(const QByteArray& texto) {
    return "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Body><env:Fault>"
           "<faultcode>env:Server</faultcode><faultstring>" +
           texto + "</faultstring></env:Fault></env:Body></env:Envelope>";
}

// Adds to the warrants' environment a configuration whose folders lie in a temporary one, a
// session of a user who may send, and one call that runs a whole send. Tests prepare rows, set the
// fake service's reply, call Enviar and then read the database, the messages and the requests the
// service kept.
class ClienteBNMP : public AmbienteBNMP {
  protected:
    void SetUp() override {
        AmbienteBNMP::SetUp();
        // A fatal assertion leaves only the function it stands in, so a failed base SetUp still
        // returns here; going on would use a session that may not exist.
        if (HasFatalFailure()) return;
        // The folders are named, not created. The byte-for-byte test counts on that when it checks
        // that PastaArquivos does not exist after a send.
        configuracao.PastaCache = pasta.filePath(QStringLiteral("cache"));
        configuracao.PastaArquivos = pasta.filePath(QStringLiteral("arquivos"));
        // The registry office's clerk, whose profile runs the send.
        EntrarComo(kEscrivao);
    }

    // One send of warrants, or of status changes, to the fake service.
    void Enviar(const QString& url, bool situacoes = false, int tempoMs = 5000) {
        // Both kinds are declared before the client and so are destroyed after it, whichever of
        // them is handed over in SetEnvio.
        TEnviarMandado mandados;
        mandados.SetQuantidade(20);
        TEnviarSituacaoMandado alteracoes;
        alteracoes.SetQuantidade(10);
        TBNMPUpt cliente(sessao->Conexao, configuracao);
        // The same limit serves the connection and the reply, so a test with a silent server
        // shortens both with one argument.
        cliente.TempoConexaoMs = tempoMs;
        cliente.TempoRespostaMs = tempoMs;
        cliente.SetUrl(url);
        cliente.SetChaveAcesso(kChave);
        // A send of the same kind begun less than five minutes ago makes this one do nothing.
        // Tests that send more than once must therefore delete the earlier rows of tblEnvioBNMP
        // first.
        cliente.SetMinutosBloqueio(5);
        cliente.SetComarca(kComarca);
        // The two types are siblings and do not convert to each other; casting one to the base
        // lets the conditional give a reference to the base for both.
        cliente.SetEnvio(situacoes ? static_cast<TBNMPEnvio&>(alteracoes) : mandados);
        cliente.Enviar();
        // Copied out because the client ends with this function. Tests that call
        // EnviarMandadosBNMP directly leave this field untouched.
        ultimoErro = cliente.UltimoErro();
    }

    // bolStatusOperacao|strErro of the last send.
    QString UltimoEnvio() {
        // In SQL a null joined to a text makes the whole null, so the error is coalesced: a send
        // closed without one reads "C|". The highest id is taken as the last send.
        return Texto(QStringLiteral(
            "select bolStatusOperacao || '|' || coalesce(strErro, '') from tblEnvioBNMP"
            " order by intEnvioId desc limit 1"));
    }

    QTemporaryDir pasta;
    ConfiguracaoBNMP configuracao;
    QString ultimoErro;
};

// Needs no database: each row gives a text and the form the service accepts. Characters without a
// rule must come through unchanged, as the row with "ñ" and "Ë" shows, so a broader folding of
// accents would fail here.
TEST(NormalizarTexto, TabelaDoServico) {
    struct Caso {
        QString texto;
        QString esperado;
    };
    // In the first row "Nº" gives "No.", both "&" and "§" give "paragrafo", and the ordinal after
    // 2 gives "o.", hence "paragrafo2o.". Further down, "£^" goes as a pair while a lone "£"
    // stays; a control character between letters turns into "_", but a no-break space disappears
    // and a form feed becomes a blank. At the ends of a text, blanks and control characters are
    // dropped.
    const Caso casos[] = {
        {QStringLiteral("Artigo Nº 155 & §2º"),
         QStringLiteral("Artigo No. 155 paragrafo paragrafo2o.")},
        {QStringLiteral("Conceição d'Ávila, à ré"), QStringLiteral("Conceicao dAvila, a re")},
        {QStringLiteral("ÉÊÈ ÌÍÎ ÓÕÔ ÚÜ ìíî õôó úü èéêë àáãâ ÀÁÂÃ"),
         QStringLiteral("EEE III OOO UU iii ooo uu eeee aaaa AAAA")},
        {QStringLiteral("1ª vara, 20°"), QStringLiteral("1a. vara, 20o.")},
        {QStringLiteral("½ e ¼"), QStringLiteral("1/2 e 1/4")},
        {QStringLiteral("a\u00A3^b^c\u00A3d"), QStringLiteral("abc\u00A3d")},
        {QStringLiteral("x\u0007y\u0087z"), QStringLiteral("x_y_z")},
        {QStringLiteral("a\u00A0b\u000Cc"), QStringLiteral("ab c")},
        {QStringLiteral("ò ù û ï Ë ñ"), QStringLiteral("ò ù û ï Ë ñ")},
        // An HTML blank is a blank, not "paragrafo" and its name.
        {QStringLiteral("Rua&nbsp;Um"), QStringLiteral("Rua Um")},
        // Double-encoded text: the first of the two characters folds to A.
        {QStringLiteral("Cora\u00C3\u0087\u00C3\u0083o"), QStringLiteral("CoraA_A\u0083o")},
        {QStringLiteral(" \t\r\n texto \u0001\u000C"), QStringLiteral("texto")},
        {QStringLiteral("´`'"), QString()},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NormalizarTexto(c.texto), c.esperado) << c.texto.toStdString();
}

// Two rules of a warrant's result: its number is brought to a fixed width, and an error saying
// that the warrant is already there is not recorded, which lets the warrant count as sent.
TEST(TBNMPResultado, NumeroPreenchidoEErroQueContaComoEnviado) {
    // "123.0001" has 8 characters and gets 22 zeros on the left to reach 30, the length of a full
    // number such as kNumero, which therefore comes back as it is.
    EXPECT_EQ(TBNMPResultado::PreencherNumero(QStringLiteral("123.0001")),
              QStringLiteral("0000000000000000000000123.0001"));
    EXPECT_EQ(TBNMPResultado::PreencherNumero(kNumero), kNumero);
    // With 33 characters this is over the width: filling adds zeros but does not cut.
    const QString longo = kNumero + QStringLiteral("-01");
    EXPECT_EQ(TBNMPResultado::PreencherNumero(longo), longo);
    struct Caso {
        QString erro;
        QString gravado;
    };
    // The first two rows differ by the prefix and the final full stop, so the sentence has to be
    // found inside the error, not compared with the whole of it. The other two are real errors and
    // are kept word for word.
    const Caso casos[] = {
        {QStringLiteral("O mandado informado ja existe na base de dados do CNJ"), QString()},
        {QStringLiteral(
             "Erro ocorrido no CNJ: O mandado informado ja existe na base de dados do CNJ."),
         QString()},
        // A fault quoting the status operation is a fault.
        {QStringLiteral("Erro ocorrido no CNJ: falha em \"enviarSituacaoMandado\""),
         QStringLiteral("Erro ocorrido no CNJ: falha em \"enviarSituacaoMandado\"")},
        {QStringLiteral("- Classe CNJ nao informada"),
         QStringLiteral("- Classe CNJ nao informada")},
    };
    for (const Caso& c : casos) {
        // A new result for each row, so that an error set by the row before cannot influence this
        // one.
        TBNMPResultado r(1, kNumero);
        r.SetErro(c.erro);
        EXPECT_EQ(r.ErroGravado(), c.gravado) << c.erro.toStdString();
    }
}

// A failure at the HTTP level is given the shape of a SOAP fault, so its text can be read from
// faultstring like that of a fault the service itself wrote.
TEST(MontarFalhaHttp, CodigoETextoSemAVersao) {
    // The version "http/1.1" is in lower case here and must be gone from the texts, while the code
    // 500 stays in front of the reason.
    const QDomDocument falha =
        MontarFalhaHttp(500, QStringLiteral("http/1.1 500 Internal Server Error"), {});
    // Compared as text with an indentation of two, so the order of the elements and the namespaces
    // count as well as the values.
    EXPECT_EQ(falha.toString(2),
              QStringLiteral(
                  "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\">\n"
                  "  <env:Header/>\n"
                  "  <env:Body>\n"
                  "    <env:Fault xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\">\n"
                  "      <faultcode>500</faultcode>\n"
                  "      <faultstring>500 Internal Server Error</faultstring>\n"
                  "      <detail>\n"
                  "        <ns2:MandadoPrisaoException xmlns:ns2=\"http://www.cnj.jus.br/mpws\">\n"
                  "          <message>500 Internal Server Error</message>\n"
                  "        </ns2:MandadoPrisaoException>\n"
                  "      </detail>\n"
                  "    </env:Fault>\n"
                  "  </env:Body>\n"
                  "</env:Envelope>\n"));
}

// The request byte for byte; the key on the wire only, "****" in the stored
// copy; the reply's "recebidos" sends the warrant with its protocol and date.
TEST_F(ClienteBNMP, RequisicaoDoMandadoByteAByte) {
    // Gives the sentence a text that needs folding: "Nº 5 & ½" must arrive in penaImposta as "No.
    // 5 paragrafo 1/2".
    CriarMandado(96401, kNumero, QStringLiteral("N"),
                 QStringLiteral("strPenaImposta = 'Nº 5 & ½'"));
    DiarioFalso servico;
    servico.Resposta =
        Retorno("<recebidos><numeroMandado>" + kNumero.toLatin1() + "</numeroMandado></recebidos>");
    Enviar(servico.Endereco());
    // Fatal, because the next line takes the first request and an empty list has none.
    ASSERT_EQ(servico.Pedidos.size(), 1);
    const QByteArray& pedido = servico.Pedidos.first();
    EXPECT_TRUE(pedido.startsWith("POST /diario/ HTTP/1.1\r\n"));
    // Header names may be written in either case, so the request is lowered before the search; the
    // body is compared further down with its case intact.
    EXPECT_TRUE(pedido.toLower().contains("content-type: text/xml; charset=utf-8\r\n"));
    EXPECT_FALSE(pedido.toLower().contains("soapaction"));
    // The indentation and the final line break are part of the comparison, so a change in how the
    // XML is written fails here even when its content is the same.
    EXPECT_EQ(CorpoDe(pedido), Requisicao(kChave));

    EXPECT_TRUE(ultimoErro.isEmpty()) << ultimoErro.toStdString();
    EXPECT_EQ(UltimoEnvio(), QStringLiteral("C|"));
    // Estado joins the state, the send's id, the protocol and the error with bars. The id is
    // looked up, since the database numbers the sends; 9876 is the protocol in Retorno.
    EXPECT_EQ(Estado(kNumero),
              QStringLiteral("E|%1|9876|")
                  .arg(Contar(QStringLiteral("select max(intEnvioId) from tblEnvioBNMP"))));
    // The date recorded is the one in the reply, Retorno's default, and not the moment at which
    // the test ran.
    EXPECT_EQ(Texto(QStringLiteral(
                        "select to_char(dtaEnvio, 'DD/MM/YYYY HH24:MI:SS') from tblMandadoPrisao"
                        " where strNumeroMandadoPrisao = '%1'")
                        .arg(kNumero)),
              QStringLiteral("04/05/2026 10:11:12"));
    // No stored copy holds the key: the send row, the proxy log, the files.
    EXPECT_EQ(Texto(QStringLiteral("select xmlEnviado from tblEnvioBNMP")).toUtf8(),
              Requisicao(QLatin1String(kChaveMascarada)));
    // Shows that the reply was really stored, so the search for the key that follows has a text to
    // look through.
    EXPECT_TRUE(Texto(QStringLiteral("select xmlComprovanteEnvio from tblEnvioBNMP"))
                    .contains(u"<recebidos>"));
    // QString::arg replaces %1 and leaves the other signs alone, so the pattern becomes two
    // percent signs on each side of the key, which LIKE reads as one. The two XML columns are
    // joined without coalesce because the checks above found both filled; a null would take the
    // row out of the count.
    EXPECT_EQ(Contar(QStringLiteral(
                         "select count(*) from tblEnvioBNMP where xmlEnviado || xmlComprovanteEnvio"
                         " || coalesce(strErro, '') like '%%%1%%'")
                         .arg(kChave)),
              0);
    // Files are searched whatever their names, so one that the client starts to write there later
    // is covered as well.
    for (const QString& arquivo : QDir(configuracao.PastaCache).entryList(QDir::Files)) {
        QFile f(QDir(configuracao.PastaCache).filePath(arquivo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains(kChave.toLatin1())) << arquivo.toStdString();
    }
    // Outside development no request or reply file is written.
    EXPECT_FALSE(QDir(configuracao.PastaArquivos).exists());
}

// The birth place of the municipality with a fixed spelling goes with that
// spelling; any other, normalised from the register.
TEST_F(ClienteBNMP, NaturalidadeDeGrafiaFixa) {
    // Gives party 1 a birth place, for which the expected request above has an empty element. The
    // new municipality borrows the state of 2101, and the doubled quote is SQL's way of writing
    // one apostrophe.
    ExecutarAdmin(QStringLiteral(
        "insert into tblMunicipio (intMunicipioId, strMunicipio, intUFId)"
        " select 1010, 'São João d''El-Rei', intUFId from tblMunicipio where intMunicipioId = 2101;"
        " update tblParteFisica set intMunicipioNaturalidadeId = 1010 where intParteId = 1"));
    CriarMandado(96401, kNumero);
    struct Caso {
        QString grafia;
        QByteArray esperado;
    };
    // With a spelling configured, that text goes out as it is. With an empty one, the register's
    // "São João d'El-Rei" is normalised: the accents are folded and the apostrophe is dropped,
    // which gives "Sao Joao dEl-Rei".
    const Caso casos[] = {
        {QStringLiteral("SAO JOAO DEL REI"), "<naturalidades>SAO JOAO DEL REI</naturalidades>"},
        {QString(), "<naturalidades>Sao Joao dEl-Rei</naturalidades>"}};
    for (const Caso& c : casos) {
        // Without this the second round would find the first one's send, a moment old, and make no
        // request. The rows that link warrants to a send go before the sends.
        ExecutarAdmin(QStringLiteral("delete from tblEnvioBNMPMandado; delete from tblEnvioBNMP"));
        configuracao.Mensagens.NaturalidadeFixa = c.grafia;
        DiarioFalso servico;
        // A reply that names no warrant leaves it unsent, so the second round has the same warrant
        // to send again.
        servico.Resposta = Retorno("");
        Enviar(servico.Endereco());
        ASSERT_EQ(servico.Pedidos.size(), 1);
        EXPECT_TRUE(CorpoDe(servico.Pedidos.first()).contains(c.esperado))
            << c.esperado.toStdString();
    }
}

// Each kind of reply, on two warrants of one batch.
TEST_F(ClienteBNMP, CadaRetornoNosMandados) {
    // One reply of the service and what it must leave in three places: the first warrant, the
    // second and the send itself.
    struct Caso {
        const char* rotulo;
        QByteArray status;
        QByteArray resposta;
        QString primeiro;  // chrEnvio|protocol|strErro of kNumero
        QString segundo;   // of kSegundo
        QString envio;     // the send's bolStatusOperacao|strErro, "*" any error
    };
    const QByteArray n1 = kNumero.toLatin1(), n2 = kSegundo.toLatin1();
    // An error lands in one of two places. Pending items and SOAP or HTTP faults are written on
    // the warrants, and the send closes with no error. A reply that cannot be understood, for its
    // XML, its body or its date, leaves the warrants as they were and puts the error on the send.
    // A pending warrant also gets protocol 9876 but remains "N", whereas one the reply does not
    // name keeps 0. The number "outro" matches no warrant and changes nothing.
    const Caso casos[] = {
        {"recebido e pendente", "200 OK",
         Retorno(
             "<recebidos><numeroMandado>" + n1 +
             "</numeroMandado></recebidos><pendencias><numeroMandado>" + n2 +
             "</numeroMandado><pendencias>  O 'nome' da mae e obrigatorio  </pendencias></pendencias>"),
         "E|9876|", "N|9876|O nome da mae e obrigatorio", "C|"},
        {"ja existe conta como enviado", "200 OK",
         Retorno(
             "<pendencias><numeroMandado>" + n1.toLower() +
             "</numeroMandado><pendencias>O mandado informado ja existe na base de dados do CNJ</pendencias>"
             "</pendencias>"),
         "E|9876|", "N|0|", "C|"},
        {"classe nao informada", "200 OK",
         Retorno("<pendencias><numeroMandado>" + n2 +
                 "</numeroMandado><pendencias>- Classe nao informada</pendencias></pendencias>"
                 "<recebidos><numeroMandado>outro</numeroMandado></recebidos>"),
         "N|0|", "N|9876|- Classe CNJ nao informada", "C|"},
        {"falha do servico", "200 OK", Falha("Chave de acesso invalida"),
         "N|0|Erro ocorrido no CNJ: Chave de acesso invalida",
         "N|0|Erro ocorrido no CNJ: Chave de acesso invalida", "C|"},
        {"falha que cita a operacao", "200 OK", Falha("erro em \"enviarSituacaoMandado\""),
         "N|0|Erro ocorrido no CNJ: erro em \"enviarSituacaoMandado\"",
         "N|0|Erro ocorrido no CNJ: erro em \"enviarSituacaoMandado\"", "C|"},
        {"HTTP 500", "500 Internal Server Error", "<html>erro</html>",
         "N|0|Erro ocorrido no CNJ: 500 Internal Server Error",
         "N|0|Erro ocorrido no CNJ: 500 Internal Server Error", "C|"},
        {"resposta vazia", "200 OK", "", "N|0|Erro ocorrido no CNJ: 200 OK",
         "N|0|Erro ocorrido no CNJ: 200 OK", "C|"},
        {"resposta que nao e XML", "200 OK", "erro interno", "N|0|", "N|0|", "C|*"},
        {"resposta sem corpo SOAP", "200 OK",
         "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"/>", "N|0|", "N|0|",
         "C|*"},
        {"data do envio invalida", "200 OK",
         Retorno("<recebidos><numeroMandado>" + n1 + "</numeroMandado></recebidos>",
                 "2026-05-04 10:11:12"),
         "N|0|", "N|0|", "C|*"},
    };
    CriarMandado(96401, kNumero);
    CriarMandado(96402, kSegundo);
    DiarioFalso servico;
    for (const Caso& c : casos) {
        // Makes both warrants, 96401 and 96402, new again and forgets the previous send, which
        // would otherwise hold this one back for five minutes. A warrant already marked "E" would
        // also spoil the expected states.
        ExecutarAdmin(QStringLiteral(
            "delete from tblEnvioBNMPMandado; delete from tblEnvioBNMP;"
            " update tblMandadoPrisao set chrEnvio = 'N', strErro = null,"
            " intProtocoloEnvioBNMP = null, intEnvioId = null where intMandadoId > 96400"));
        servico.Status = c.status;
        servico.Resposta = c.resposta;
        // The messages are counted at the end of each round, so those of the round before must go.
        mensagens.Limpar();
        Enviar(servico.Endereco());
        // Takes out the send's id, which changes from round to round: "E|57|9876|" becomes
        // "E|9876|", the form used in the table.
        const auto semEnvio = [](QString estado) {
            return estado.section(u'|', 0, 0) + u'|' + estado.section(u'|', 2);
        };
        EXPECT_EQ(semEnvio(Estado(kNumero)), c.primeiro) << c.rotulo;
        EXPECT_EQ(semEnvio(Estado(kSegundo)), c.segundo) << c.rotulo;
        const QString envio = UltimoEnvio();
        // For "*" the wording is left open: "C|" alone has two characters, so a longer text means
        // that some error was recorded.
        if (c.envio.endsWith(u'*'))
            EXPECT_TRUE(envio.startsWith(QStringLiteral("C|")) && envio.size() > 2)
                << c.rotulo << envio.toStdString();
        else
            EXPECT_EQ(envio, c.envio) << c.rotulo;
        // Only a failed call shows its message.
        EXPECT_EQ(mensagens.registros.size(), c.status.startsWith("500") ? 1 : 0) << c.rotulo;
    }
}

// A status change that the service refuses stays changed, with its error;
// one received is sent.
TEST_F(ClienteBNMP, SituacaoRecusadaContinuaAlterada) {
    // "R" marks a warrant already known to the service whose status has changed; the send of
    // status changes picks it up.
    CriarMandado(96401, kNumero, QStringLiteral("R"));
    DiarioFalso servico;
    servico.Resposta = Falha("Mandado nao encontrado");
    Enviar(servico.Endereco(), true);
    ASSERT_EQ(servico.Pedidos.size(), 1);
    // A status change carries three fields, the warrant's number, the case's number and the
    // status, and none of the party's data that a full warrant takes.
    EXPECT_TRUE(
        CorpoDe(servico.Pedidos.first())
            .contains(
                "<situacoes>\n        <numeroMandado>" + kNumero.toLatin1() +
                "</numeroMandado>\n        <numeroProcessoR65>0000123-77.2024.8.26.4101"
                "</numeroProcessoR65>\n        <tipoSituacao>AGUARDANDO_CUMPRIMENTO</tipoSituacao>\n"
                "      </situacoes>"));
    // Joins the first and the last field and skips the send's id and the protocol: "R" followed by
    // the error, so the change is still there for a later send.
    EXPECT_EQ(Estado(kNumero).section(u'|', 0, 0) + Estado(kNumero).section(u'|', 3),
              QStringLiteral("RErro ocorrido no CNJ: Mandado nao encontrado"));
}

// Nothing to send: a send is still registered and closed, and the request
// holds the key alone.
TEST_F(ClienteBNMP, LoteVazioLevaSoAChave) {
    DiarioFalso servico;
    servico.Resposta = Retorno("");
    Enviar(servico.Endereco());
    ASSERT_EQ(servico.Pedidos.size(), 1);
    // The closing tag comes straight after the key: an empty batch must not leave an empty
    // mandados element behind.
    EXPECT_TRUE(CorpoDe(servico.Pedidos.first())
                    .contains("    <mpws:enviarMandado>\n      <chaveAcesso>" + kChave.toLatin1() +
                              "</chaveAcesso>\n    </mpws:enviarMandado>\n"));
    EXPECT_EQ(UltimoEnvio(), QStringLiteral("C|"));
}

// A recent send of the kind by any workstation: nothing of this one, not
// even a request.
TEST_F(ClienteBNMP, EnvioRecenteDoTipoPulaSemPedido) {
    CriarMandado(96401, kNumero);
    // The row is of the warrants' kind, "M", was begun two minutes ago and is already closed.
    // Being within the five minutes that Enviar sets is enough, even though that send has ended.
    ExecutarAdmin(QStringLiteral(
        "insert into tblEnvioBNMP (intMunicipioComarcaId, bolStatusOperacao, strTipoEnvio,"
        " dtaInicio) values (2101, 'C', 'M', localtimestamp - interval '2 minutes')"));
    DiarioFalso servico;
    servico.Resposta =
        Retorno("<recebidos><numeroMandado>" + kNumero.toLatin1() + "</numeroMandado></recebidos>");
    Enviar(servico.Endereco());
    EXPECT_TRUE(servico.Pedidos.isEmpty());
    // The one row is that inserted above: the skipped send did not register itself.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblEnvioBNMP")), 1);
    // Untouched: the id and the protocol read 0 when the warrant has had no send.
    EXPECT_EQ(Estado(kNumero), QStringLiteral("N|0|0|"));
}

// The peer's certificate and name are checked, and a silent peer is given
// up: nothing is sent, the send closes with its error, and the call returns.
TEST_F(ClienteBNMP, HttpsRecusadoOuSilencioDeixaOsMandados) {
    // Without TLS support the connections would fail for a reason other than the ones under test,
    // and the refusals would prove nothing.
    ASSERT_TRUE(QSslSocket::supportsSsl());
    CriarMandado(96401, kNumero);
    QTemporaryDir certificados;
    const QSslConfiguration certo = ConfiguracaoServidorTeste(certificados);
    // A certificate made in the same way but issued to another host name, so that the name check
    // can fail on its own.
    const QSslConfiguration outroNome = ConfiguracaoServidorTeste(
        certificados, QStringLiteral("outro.host"), QStringLiteral("DNS:outro.host"));
    ASSERT_FALSE(certo.localCertificate().isNull());
    ASSERT_FALSE(outroNome.localCertificate().isNull());
    const QByteArray recebido =
        Retorno("<recebidos><numeroMandado>" + kNumero.toLatin1() + "</numeroMandado></recebidos>");
    struct Caso {
        const char* rotulo;
        const QSslConfiguration* servidor;
        bool confiavel;
        bool silencioso;
    };
    // Each row spoils one thing. The first has the right name but an unknown issuer, the second a
    // trusted certificate with the wrong name, and the third a good certificate on a server that
    // takes the request and does not answer.
    const Caso casos[] = {
        {"autoridade desconhecida", &certo, false, false},
        {"nome de outro servidor", &outroNome, true, false},
        {"servidor em silencio", &certo, true, true},
    };
    for (const Caso& c : casos) {
        ExecutarAdmin(QStringLiteral("delete from tblEnvioBNMPMandado; delete from tblEnvioBNMP"));
        // Declared before the fake service that uses it, and so destroyed after it; the
        // certificate is set before the service is built on top.
        QSslServer servidor;
        servidor.setSslConfiguration(*c.servidor);
        DiarioFalso servico(&servidor);
        servico.Resposta = recebido;
        servico.Silencioso = c.silencioso;
        // Held by pointer so that the first row can go without it; it ends with the round, and the
        // next row starts with no certificate trusted from this one.
        std::unique_ptr<ConfiancaTeste> confianca;
        if (c.confiavel)
            confianca = std::make_unique<ConfiancaTeste>(c.servidor->localCertificate());
        mensagens.Limpar();
        // 400 ms for the connection and for the reply keep the silent row short; with the default
        // it would wait five seconds.
        Enviar(servico.Endereco("https"), false, 400);
        EXPECT_EQ(Estado(kNumero).left(2), QStringLiteral("N|")) << c.rotulo;
        EXPECT_TRUE(Estado(kNumero).startsWith(QStringLiteral("N|"))) << c.rotulo;
        EXPECT_EQ(UltimoEnvio().left(2), QStringLiteral("C|")) << c.rotulo;
        EXPECT_EQ(mensagens.registros.size(), 1) << c.rotulo;
        // In the two refused rows the handshake fails before the request is written, so the key in
        // its body does not reach the peer. The silent server does receive its request; what fails
        // there is the wait for the reply.
        EXPECT_EQ(servico.Pedidos.size(), c.silencioso ? 1 : 0) << c.rotulo;
    }
    // The same peer trusted and named answers: the refusals were the checks'.
    ExecutarAdmin(QStringLiteral("delete from tblEnvioBNMPMandado; delete from tblEnvioBNMP"));
    QSslServer servidor;
    servidor.setSslConfiguration(certo);
    DiarioFalso servico(&servidor);
    servico.Resposta = recebido;
    ConfiancaTeste confianca(certo.localCertificate());
    // Uses the default limit again, since this exchange has to complete.
    Enviar(servico.Endereco("https"));
    EXPECT_EQ(Estado(kNumero).left(2), QStringLiteral("E|"));
}

// The start-up send: only with the service's address, a key file that only
// its owner reads and a profile that runs the send; then the warrants and
// the status changes, once each.
TEST_F(ClienteBNMP, EnvioDaPartidaPedeChaveSoDoDono) {
    // One new warrant and one with a changed status, so both kinds of send have something to
    // carry.
    CriarMandado(96401, kNumero);
    CriarMandado(96402, kSegundo, QStringLiteral("R"));
    DiarioFalso servico;
    servico.Resposta =
        Retorno("<recebidos><numeroMandado>" + kNumero.toLatin1() + "</numeroMandado></recebidos>");
    configuracao.ArquivoChave = pasta.filePath(QStringLiteral("chave"));
    QFile chave(configuracao.ArquivoChave);
    ASSERT_TRUE(chave.open(QIODevice::WriteOnly));
    chave.write(kChave.toLatin1() + '\n');
    chave.close();

    // Reading by the group is the one right too many here, and it is enough for the send to be
    // declined.
    ASSERT_TRUE(chave.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                     QFileDevice::ReadGroup));
    EXPECT_FALSE(EnviarMandadosBNMP(sessao->Conexao, kComarca, servico.Endereco(), configuracao));
    EXPECT_FALSE(EnviarMandadosBNMP(sessao->Conexao, kComarca, QString(), configuracao));
    EXPECT_TRUE(servico.Pedidos.isEmpty());
    // Declining comes before a send is registered, so no row is left that would hold back a proper
    // send for the next minutes.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblEnvioBNMP")), 0);

    ASSERT_TRUE(chave.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // A profile without the send's service role does not try it.
    {
        // A second connection under a role's test user. The address and the key file are in order
        // by now, which leaves the profile as the reason for the refusal.
        Conexao semDireito;
        AbrirComoPerfil(semDireito, Banco(),
                        UsuarioDoPapel(Admin(), QStringLiteral("rolCartorio")));
        EXPECT_FALSE(EnviarMandadosBNMP(semDireito, kComarca, servico.Endereco(), configuracao));
        EXPECT_TRUE(servico.Pedidos.isEmpty());
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblEnvioBNMP")), 0);
    }
    EXPECT_TRUE(EnviarMandadosBNMP(sessao->Conexao, kComarca, servico.Endereco(), configuracao));
    // Both requests go out one right after the other: a recent send holds back its own kind only,
    // so the warrants' send does not block that of the status changes.
    ASSERT_EQ(servico.Pedidos.size(), 2);
    EXPECT_TRUE(CorpoDe(servico.Pedidos[0]).contains("<mpws:enviarMandado>"));
    EXPECT_TRUE(CorpoDe(servico.Pedidos[1]).contains("<mpws:enviarSituacaoMandado>"));
    // Kind and final state of each send in the order they were registered: warrants, closed, then
    // status changes, closed.
    EXPECT_EQ(Texto(QStringLiteral(
                  "select string_agg(strTipoEnvio || bolStatusOperacao, ',' order by intEnvioId)"
                  " from tblEnvioBNMP")),
              QStringLiteral("MC,SC"));
    // The fake service gives the same reply to both requests and names kNumero alone, so that is
    // the warrant whose state is checked.
    EXPECT_EQ(Estado(kNumero).left(2), QStringLiteral("E|"));
}

// The proxy: the cache's, else the district's (kept in the cache), else the
// error and the installation's default.
TEST_F(ClienteBNMP, ProxyDoCacheDaComarcaOuPadrao) {
    // Sets the host and no port; the 3128 expected below does not come from this test.
    configuracao.ProxyPadrao = QStringLiteral("proxy.padrao");
    {
        ExecutarAdmin(QStringLiteral("update tblConfig set strProxy = null, intProxyPorta = null"));
        TBNMPUpt cliente(sessao->Conexao, configuracao);
        // The proxy is settled here, before a send is asked for, so the message appears with this
        // call. The quotes at its end are empty because the district has no proxy.
        cliente.SetComarca(kComarca);
        ASSERT_EQ(mensagens.registros.size(), 1);
        EXPECT_EQ(
            mensagens.registros[0].texto,
            QStringLiteral(
                "Processo de envio de dados ao CNJ/BNMP prejudicado por falta de informações do "
                "proxy.\nInforme o erro ao suporte do LumoraPG para resolução do problema.\n\n"
                "Tentativa realizada para o proxy: ''"));
        EXPECT_EQ(cliente.Proxy().hostName(), QStringLiteral("proxy.padrao"));
        EXPECT_EQ(cliente.Proxy().port(), 3128);
    }
    {
        mensagens.Limpar();
        ExecutarAdmin(QStringLiteral(
            "update tblConfig set strProxy = 'proxy.comarca', intProxyPorta = 8080"));
        // A new client over the same cache folder. It finds the district's proxy, which shows that
        // the default used in the step before was not kept as if it were the district's.
        TBNMPUpt cliente(sessao->Conexao, configuracao);
        cliente.SetComarca(kComarca);
        EXPECT_TRUE(mensagens.registros.isEmpty());
        EXPECT_EQ(cliente.Proxy().hostName(), QStringLiteral("proxy.comarca"));
        EXPECT_EQ(cliente.Proxy().port(), 8080);
    }
    {
        // Kept in the cache, the district's change waits for the cache's end.
        ExecutarAdmin(QStringLiteral("update tblConfig set strProxy = 'outro', intProxyPorta = 1"));
        // Another new client, so the earlier proxy can't come from a field of the previous one.
        // The log tells where it was found, which the host name alone would not.
        TBNMPUpt cliente(sessao->Conexao, configuracao);
        cliente.SetComarca(kComarca);
        EXPECT_EQ(cliente.Proxy().hostName(), QStringLiteral("proxy.comarca"));
        EXPECT_TRUE(
            cliente.LogProxy().contains(QStringLiteral("Proxy já existe nas configurações")));
    }
}

}  // namespace
