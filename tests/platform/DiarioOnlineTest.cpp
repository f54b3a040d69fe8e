/*
 * Exercises the diario client at two levels. The helpers for value encoding, key, address and
 * reply reading are compared with literal results, while whole calls run over a socket against a
 * DiarioFalso, which answers with its Resposta and keeps what it received in Pedidos. Those tests
 * set the answer first, make the call, then look at both the returned value and the recorded
 * request. MateriaExemplo supplies the submission they post, and the failure cases expect
 * ErroDiario.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>

#include "platform/DiarioOnline.h"
#include "support/CertificadoTeste.h"
#include "support/DiarioFalso.h"

namespace {

// The fields mix plain ASCII, accents, the euro sign and one character outside the Windows code
// page, so a single post passes through each encoding rule. Nothing is given for datas, which the
// expected body shows as an empty field. A change here must be matched in the literal body of
// PostaOsCamposNaOrdemELeORetorno.
diario::Materia MateriaExemplo() {
    diario::Materia m;
    m.matricula = QStringLiteral("escrivao@tj");
    m.tipodocumento = QStringLiteral("7");
    m.strnome = QStringLiteral("Ação de João");
    m.strnumero = QStringLiteral("0000123-45.2026.8.99.0001");
    m.observacao = QStringLiteral(" Usuario: escrivao - Setor: Cartório - Munic. 1");
    m.codigoHtml = QStringLiteral("<b>€ 中</b>");
    return m;
}

}  // namespace

TEST(DiarioOnline, CodificaValoresNoCodigoDaPaginaDoWindows) {
    struct Caso {
        QString valor;
        bool html;
        QByteArray esperado;
    };
    // A space becomes "+", the listed punctuation stays, and other bytes become "%" with
    // lower-case hex. The bytes are those of the Windows code page: "ç" is E7, the euro sign 80
    // and the long dash 97. In the HTML, U+4E2D turns into &#20013; and its "&", "#" and ";" are
    // then escaped in turn. A surrogate pair gives one reference, 128512, not two.
    const Caso casos[] = {
        {QStringLiteral("ç"), false, "%e7"},
        {QStringLiteral("a b"), false, "a+b"},
        {QStringLiteral("x@y"), false, "x@y"},
        {QStringLiteral("Az09!$'()*-._"), false, "Az09!$'()*-._"},
        {QStringLiteral("&=/%~"), false, "%26%3d%2f%25%7e"},
        {QStringLiteral("€—"), false, "%80%97"},
        // Outside the code page: a reference in the HTML, "?" elsewhere.
        {QStringLiteral("中"), false, "%3f"},
        {QStringLiteral("中"), true, "%26%2320013%3b"},
        {QString::fromUcs4(U"\U0001F600"), true, "%26%23128512%3b"},
        {QStringLiteral("\n"), false, "%0a"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(diario::CodificarValor(c.valor, c.html), c.esperado) << c.valor.toStdString();
}

TEST(DiarioOnline, ChaveEhOMd5DoTamanhoDoHtml) {
    // The digest is taken over the length written in decimal, not over the content: 1234
    // characters give the MD5 of "1234".
    EXPECT_EQ(diario::ChaveDoHtml(QString(1234, u'x')),
              QStringLiteral("81DC9BDB52D04DC20036DBD8313ED055"));
    // A null text has length 0 and so gives the MD5 of "0", not that of an empty string.
    EXPECT_EQ(diario::ChaveDoHtml(QString()), QStringLiteral("CFCD208495D565EF66E7DFF9F98764DA"));
}

TEST(DiarioOnline, EnderecoSemEsquemaEhOHostDoDiario) {
    // Without a scheme the host gets http, port 8080 and the /diario/ path. With one, the address
    // is kept and only a missing final slash is added, so that operation names can be appended
    // directly.
    EXPECT_EQ(diario::EnderecoBase(QStringLiteral("diario.tj")).toString(),
              QStringLiteral("http://diario.tj:8080/diario/"));
    EXPECT_EQ(diario::EnderecoBase(QStringLiteral("https://dj.tj/pub")).toString(),
              QStringLiteral("https://dj.tj/pub/"));
    EXPECT_EQ(diario::ClienteDiario(QStringLiteral("https://dj.tj/pub/"))
                  .EnderecoOperacao(QStringLiteral("ServicosPg.gravaMateria.mtw"))
                  .toString(),
              QStringLiteral("https://dj.tj/pub/ServicosPg.gravaMateria.mtw"));
}

TEST(DiarioOnline, PostaOsCamposNaOrdemELeORetorno) {
    // The variable hides the namespace of the same name only in ordinary lookup; before "::" C++
    // considers just namespaces, types and templates, so diario::ClienteDiario below still
    // compiles.
    DiarioFalso diario;
    // The id wanted is the first one after the first mensagem, at whatever depth: the 0 before it
    // and the 99 after 41 are both passed over, as is the second mensagem.
    diario.Resposta =
        "<?xml version=\"1.0\"?><retorno><id>0</id><mensagem>Matéria gravada</mensagem>"
        "<detalhe><id>41</id></detalhe><id>99</id><mensagem>outra</mensagem></retorno>";
    const diario::RetornoDiario r =
        diario::ClienteDiario(diario.Endereco()).EnviarMateria(MateriaExemplo());
    EXPECT_EQ(r.mensagem, QStringLiteral("Matéria gravada"));
    EXPECT_EQ(r.id, QStringLiteral("41"));

    ASSERT_EQ(diario.Pedidos.size(), 1);
    const QByteArray& pedido = diario.Pedidos.first();
    EXPECT_TRUE(pedido.startsWith("POST /diario/ServicosPg.gravaMateria.mtw HTTP/1.1\r\n"));
    // Header names are case-insensitive in HTTP, so the request is lowered before the comparison.
    EXPECT_TRUE(pedido.toLower().contains("content-type: application/x-www-form-urlencoded\r\n"));
    EXPECT_EQ(CorpoDe(pedido),
              "encoding=UTF-8&datas=&matricula=escrivao@tj&tipodocumento=7"
              "&strnome=A%e7%e3o+de+Jo%e3o&strnumero=0000123-45.2026.8.99.0001"
              "&observacao=+Usuario%3a+escrivao+-+Setor%3a+Cart%f3rio+-+Munic.+1"
              "&codigoHtml=%3cb%3e%80+%26%2320013%3b%3c%2fb%3e"
              "&chave=" +
                  diario::ChaveDoHtml(MateriaExemplo().codigoHtml).toLatin1());
}

TEST(DiarioOnline, RetornoSemMensagemOuSemId) {
    struct Caso {
        QByteArray xml;
        QString mensagem;
        QString id;
    };
    // A blank message reads as empty but still marks where the id search starts, hence "5"; with
    // no mensagem element the id is not taken at all. The id is kept as text, so "abc" passes.
    // Broken XML yields two empty fields instead of an exception.
    const Caso casos[] = {
        {"<r><mensagem>  </mensagem><id>5</id></r>", QString(), QStringLiteral("5")},
        {"<r><id>5</id></r>", QString(), QString()},
        {"<r><mensagem>ok</mensagem><id>abc</id></r>", QStringLiteral("ok"), QStringLiteral("abc")},
        {"<html>erro interno", QString(), QString()},
    };
    for (const Caso& c : casos) {
        const diario::RetornoDiario r = diario::LerRetorno(c.xml);
        EXPECT_EQ(r.mensagem, c.mensagem) << c.xml.toStdString();
        EXPECT_EQ(r.id, c.id) << c.xml.toStdString();
    }
}

TEST(DiarioOnline, ListaDeTiposComecaNoPrimeiroTipodocumento) {
    DiarioFalso diario;
    // The versao element stands before the first tipodocumento to show that leading elements don't
    // shift the fields of the first type.
    diario.Resposta =
        "<tipos><versao>3</versao><tipodocumento><id>1</id><descricao>Despacho</descricao>"
        "<nome>Nome das Partes</nome><numero>Número do Processo</numero></tipodocumento>"
        "<tipodocumento><id>2</id><descricao>Edital</descricao><nome>Data</nome>"
        "<numero>Número</numero></tipodocumento></tipos>";
    const QList<diario::TipoMateria> tipos =
        diario::ClienteDiario(diario.Endereco()).CarregarTipos();
    ASSERT_EQ(tipos.size(), 2);
    EXPECT_EQ(tipos[0].id, QStringLiteral("1"));
    EXPECT_EQ(tipos[0].descricao, QStringLiteral("Despacho"));
    EXPECT_EQ(tipos[0].nome, QStringLiteral("Nome das Partes"));
    EXPECT_EQ(tipos[0].numero, QStringLiteral("Número do Processo"));
    EXPECT_EQ(tipos[1].descricao, QStringLiteral("Edital"));
    ASSERT_EQ(diario.Pedidos.size(), 1);
    EXPECT_TRUE(diario.Pedidos.first().startsWith(
        "GET /diario/ServicosPg.recuperaTiposMaterias.mtw?encoding=UTF-8 HTTP/1.1\r\n"));
}

TEST(DiarioOnline, SilencioTerminaPeloTempoLimite) {
    DiarioFalso diario;
    diario.Silencioso = true;
    diario::ClienteDiario cliente(diario.Endereco());
    cliente.TempoLimiteMs = 300;
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_THROW(cliente.EnviarMateria(MateriaExemplo()), diario::ErroDiario);
    // The bound is far above the 300 ms limit to tolerate a slow machine. The single recorded
    // request shows that the post did arrive and was not repeated after the timeout.
    EXPECT_LT(relogio.elapsed(), 5000);
    EXPECT_EQ(diario.Pedidos.size(), 1);
}

TEST(DiarioOnline, HttpsRecusaCertificadoQueNaoSeVerifica) {
    ASSERT_TRUE(QSslSocket::supportsSsl());
    QTemporaryDir pasta;
    const QSslConfiguration configuracao = ConfiguracaoServidorTeste(pasta);
    // Without a usable certificate the handshake would fail for another reason, and the refusal
    // expected below would prove nothing.
    ASSERT_FALSE(configuracao.localCertificate().isNull());
    QSslServer servidor;
    servidor.setSslConfiguration(configuracao);
    DiarioFalso diario(&servidor);
    diario.Resposta = "<r><mensagem>ok</mensagem><id>1</id></r>";

    diario::ClienteDiario cliente(diario.Endereco("https"));
    cliente.TempoLimiteMs = 5000;
    EXPECT_THROW(cliente.EnviarMateria(MateriaExemplo()), diario::ErroDiario);
    // The refusal comes before any HTTP data is sent, so the submission never reaches the
    // unverified peer.
    EXPECT_TRUE(diario.Pedidos.isEmpty());

    // The same peer, once its certificate is trusted, is answered: the
    // refusal above was the verification's.
    const diario::RetornoDiario r = [&] {
        // The trust object lives only for this one call, so it is gone again when the lambda
        // returns.
        ConfiancaTeste confianca(configuracao.localCertificate());
        return cliente.EnviarMateria(MateriaExemplo());
    }();
    EXPECT_EQ(r.id, QStringLiteral("1"));
}
