/*
 * Checks the helpers a starting program relies on: the marker path and version text from Sistema,
 * the form that tests the connection, the handler for unhandled exceptions and the installed Qt
 * translation. The first three tests run tables of inputs and name the failing row in the message.
 * The exception test points the data folder at a temporary one and records the messages, so it can
 * compare what the user saw with what reached the log. The translation test installs nothing
 * itself and depends on the test program having done so before.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "platform/Sistema.h"
#include "shell/FormTestarConexao.h"
#include "shell/Inicializacao.h"
#include "support/MensagensRoteiro.h"

namespace {

// The four characters include the point: ".exe" is replaced by ".dpr", while ".pg" counts only
// three and so gets ".dpr" appended. The search for the point must stop at the last folder
// separator, or "ana.lima" would be taken for an extension.
TEST(Sistema, MarcadorDeDesenvolvimentoTrocaExtensaoDeQuatroOuAcrescenta) {
    struct Caso {
        const char* executavel;
        const char* marcador;
    } casos[] = {
        {"/opt/lumorapg/bin/lumorapg", "/opt/lumorapg/bin/lumorapg.dpr"},
        {"C:/Korva/LumoraPG3.exe", "C:/Korva/LumoraPG3.dpr"},
        {"/usr/bin/lumora.pg", "/usr/bin/lumora.pg.dpr"},  // ".pg" is no four-character extension
        {"/home/ana.lima/bin/lumorapg",
         "/home/ana.lima/bin/lumorapg.dpr"},  // a point in the folder only
    };
    for (const auto& c : casos)
        EXPECT_EQ(Sistema::ArquivoMarcadorDesenvolvimento(QString::fromUtf8(c.executavel)),
                  QString::fromUtf8(c.marcador))
            << c.executavel;
}

// The parts are read as numbers, so "03.01.002" loses its zeros and becomes "3.1.2". Anything
// short of three parts gives an empty text, not a padded one.
TEST(Sistema, TextoDaVersaoTemTresNumeros) {
    struct Caso {
        const char* versao;
        const char* texto;
    } casos[] = {
        {"3.0.0", "3.0.0"}, {"3.12.7", "3.12.7"}, {"03.01.002", "3.1.2"}, {"3.0", ""}, {"", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(Sistema::TextoVersao(QString::fromUtf8(c.versao)), QString::fromUtf8(c.texto))
            << c.versao;
    // The program's own version is pinned here; raising it means changing this literal too.
    EXPECT_EQ(Sistema::VersaoArquivo(), QStringLiteral("3.0.0"));
    EXPECT_LE(Sistema::NomeComputador().size(), 15);
}

// Only this machine and a name that cannot resolve are ever pinged.
TEST(FormTestarConexao, ListaQuemRespondeAoEco) {
    // A server given as a socket folder counts as this machine and gives the same line as
    // 127.0.0.1. Once a central server is named, the first line speaks of the court instead of the
    // local server. A host that does not answer adds no line.
    struct Caso {
        const char* servidor;
        const char* central;
        QStringList linhas;
    } casos[] = {
        {"127.0.0.1", "", {QStringLiteral("O Servidor local está respondendo.")}},
        {"/var/run/postgresql", "", {QStringLiteral("O Servidor local está respondendo.")}},
        {"127.0.0.1",
         "127.0.0.1",
         {QStringLiteral("Servidor em Vila Quiraz está respondendo."),
          QStringLiteral("Servidor em Vila Quiraz está respondendo.")}},
        {"servidor-que-nao-existe.invalid", "central-que-nao-existe.invalid", {}},
    };
    for (const auto& c : casos) {
        TFormTestarConexao teste(QString::fromUtf8(c.servidor), QString::fromUtf8(c.central));
        // The list is read right after this call, so the form must finish its pings before
        // FormShow returns.
        teste.FormShow();
        QStringList linhas;
        for (int i = 0; i < teste.lstRespostas->count(); ++i)
            linhas.append(teste.lstRespostas->item(i)->text());
        EXPECT_EQ(linhas, c.linhas) << c.servidor << " / " << c.central;
    }
}

TEST(TratadorDeExcecoes, MostraERegistraOTextoComFormEControle) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // Must come before the handler runs, since the log read below is looked for under this folder.
    qputenv("XDG_DATA_HOME", pasta.path().toUtf8());
    MensagensRoteiro mensagens;

    QWidget form;
    form.setObjectName(QStringLiteral("FormCadastrarParte"));
    auto* campo = new QLineEdit(&form);
    campo->setObjectName(QStringLiteral("strParte"));
    (new QVBoxLayout(&form))->addWidget(campo);
    form.show();
    // The expected text names the active form and its focused control, so both are set explicitly
    // and the pending events are processed before the handler is called.
    QApplication::setActiveWindow(&form);
    campo->setFocus();
    QApplication::processEvents();

    TratarExcecaoNaoTratada(QStringLiteral("relation \"tblparte\" does not exist"));
    const QString esperado = QStringLiteral(
        "relation \"tblparte\" does not exist\n\nForm: FormCadastrarParte\nControle: strParte");

    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(mensagens.registros[0].texto, esperado);

    QFile log(pasta.path() + QStringLiteral("/lumorapg/erros.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString conteudo = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(conteudo.contains(esperado)) << conteudo.toStdString();
    EXPECT_TRUE(
        conteudo.startsWith(QStringLiteral("[") + QDate::currentDate().toString(Qt::ISODate)))
        << conteudo.toStdString();

    // A second failure is added, not written over the first.
    TratarExcecaoNaoTratada(QStringLiteral("segunda"));
    // The file is still open and stands at its end after the first read; going back to the start
    // rereads the first entry together with the added one.
    log.seek(0);
    const QString depois = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(depois.contains(esperado));
    EXPECT_TRUE(depois.contains(QStringLiteral("segunda\n\nForm: FormCadastrarParte")));
}

}  // namespace

// Qt's own dialogs (file choice, printers) show their buttons in Portuguese:
// the program installs Qt's translation when it starts.
TEST(Aplicacao, DialogosDoQtFalamPortugues) {
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"),
              QStringLiteral("Procurar em:"));
}
