/*
 * Exercises the program's self-update and the checks the main window makes on clock and version.
 * The first group publishes a small build in a temporary folder, writes a manifest of SHA-256
 * digests for it, runs AtualizadorPrograma against a second folder and compares that folder's
 * content and the log. The second group builds a real TFormPrincipal on the test database, logged
 * on as the registry office's clerk, and calls VerificarDataHora and VerificarAtualizacao
 * directly. Messages are collected instead of answered by hand and a restart is merely counted, so
 * each check is judged by its return value, its texts and the files it leaves.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "platform/db/Query.h"
#include "shell/FormPrincipal.h"
#include "shell/VerificacaoAtualizacao.h"
#include "support/AmbienteSessao.h"
#include "support/BancoTeste.h"
#include "support/MensagensRoteiro.h"

namespace {

// Expected word for word, with its double space and \r\n, because the last test compares the whole
// list of texts.
const QString kNovaVersao = QStringLiteral(
    "Existe uma nova versão. o atualizador irá executar  \r\nagora. Siga os passos indicados na "
    "tela.");

// Gives 64 lowercase hexadecimal digits, the first column of a manifest line.
QByteArray Sha256(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The ASSERT leaves just this helper when the file can't be opened; the calling test is marked as
// failed but carries on.
void Escrever(const QString& caminho, const QByteArray& conteudo) {
    // QFile creates the file but not its folders, and paths such as lib/liblumora.so need one.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    arquivo.write(conteudo);
}

// A missing file reads as an empty string, so a search in a log that was never written fails as an
// expectation without a separate check.
QString Ler(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
}

// Every file under a folder with its bytes.
QMap<QString, QByteArray> Conteudo(const QString& pasta) {
    // Keys are paths relative to the folder, such as lib/liblumora.so, so that a snapshot can be
    // compared with another one or with a literal map. A file that can't be opened is left out.
    QMap<QString, QByteArray> arquivos;
    // Hidden files are included so that a leftover copy with a dot name also breaks the
    // comparison.
    QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile arquivo(caminho);
        if (arquivo.open(QIODevice::ReadOnly))
            arquivos.insert(QDir(pasta).relativeFilePath(caminho), arquivo.readAll());
    }
    return arquivos;
}

// ------------------------------------------------------------ the update itself

// A published build (origem) and an installed one (instalacao), in folders
// of the test.
class Atualizacao : public ::testing::Test {
  protected:
    // Two files exist on both sides with different bytes and dados/novo.txt is published alone, so
    // an update has to replace and to add. No manifest is written here: each test publishes its
    // own before it runs the updater.
    void SetUp() override {
        ASSERT_TRUE(raiz.isValid());
        Escrever(Origem(QStringLiteral("lumorapg")), kExecutavel);
        // The installed lumorapg is written below without execute permission, so the test that
        // finds it executable afterwards proves that the update brought the permission along.
        QFile::setPermissions(Origem(QStringLiteral("lumorapg")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                  QFile::ReadUser | QFile::ExeUser);
        Escrever(Origem(QStringLiteral("lib/liblumora.so")), kBiblioteca);
        Escrever(Origem(QStringLiteral("dados/novo.txt")), kNovo);
        Escrever(Instalado(QStringLiteral("lumorapg")), "versao antiga do executavel");
        Escrever(Instalado(QStringLiteral("lib/liblumora.so")), "biblioteca antiga");
    }

    QString Origem(const QString& arquivo = {}) const {
        return raiz.path() + QStringLiteral("/origem/") + arquivo;
    }
    QString Instalado(const QString& arquivo = {}) const {
        return raiz.path() + QStringLiteral("/instalacao/") + arquivo;
    }
    // Kept beside the installed folder, not in it, or the log itself would show up in
    // Conteudo(Instalado()).
    QString Log() const { return raiz.path() + QStringLiteral("/WUPDATE.LOG"); }

    // Both separators of the sha256sum format appear, two spaces and a space with an asterisk, so
    // the updater has to read either. The order matters to the refusal test, which replaces the
    // line at index 1, the library's.
    QStringList LinhasCorretas() const {
        return {QString::fromLatin1(Sha256(kExecutavel)) + QStringLiteral("  lumorapg"),
                QString::fromLatin1(Sha256(kBiblioteca)) + QStringLiteral("  lib/liblumora.so"),
                QString::fromLatin1(Sha256(kNovo)) + QStringLiteral(" *dados/novo.txt")};
    }
    // Overwrites the previous manifest, so a test can publish one after another in a loop.
    void Publicar(const QStringList& linhas) {
        Escrever(Origem(QLatin1String(AtualizadorPrograma::kManifesto)),
                 linhas.join(u'\n').toUtf8() + '\n');
    }
    AtualizadorPrograma Atualizador(const QString& caminho = {}) const {
        return AtualizadorPrograma(caminho.isEmpty() ? Origem() : caminho, Instalado(), Log());
    }

    const QByteArray kExecutavel = "executavel da versao nova";
    const QByteArray kBiblioteca = "biblioteca da versao nova";
    const QByteArray kNovo = "arquivo que a versao nova acrescenta";
    // The folder is deleted with the fixture, and gtest builds a new fixture for each test, so
    // files don't pass from one test to the next.
    QTemporaryDir raiz;
};

TEST_F(Atualizacao, ManifestoQueConfereSubstituiTodosOsArquivos) {
    Publicar(QStringList{QStringLiteral("# versao 3.10.0")} + LinhasCorretas());
    // The update path may name the folder or the manifest in it.
    for (const QString& caminho :
         {Origem(), Origem(QLatin1String(AtualizadorPrograma::kManifesto))}) {
        SCOPED_TRACE(caminho.toStdString());
        AtualizadorPrograma atualizador = Atualizador(caminho);
        // Compared as text, "3.9.12" would come after "3.10.0"; the answer is yes only when the
        // second part is compared as a number, 10 against 9. An equal or a later installed version
        // is not offered an update.
        EXPECT_TRUE(atualizador.HaNovaVersao(QStringLiteral("3.9.12")));
        EXPECT_FALSE(atualizador.HaNovaVersao(QStringLiteral("3.10.0")));
        EXPECT_FALSE(atualizador.HaNovaVersao(QStringLiteral("3.10.1")));
        EXPECT_EQ(atualizador.VersaoDisponivel(), QStringLiteral("3.10.0"));
    }

    AtualizadorPrograma atualizador = Atualizador();
    ASSERT_TRUE(atualizador.Atualizar()) << Ler(Log()).toStdString();
    const QMap<QString, QByteArray> instalados = Conteudo(Instalado());
    // Comparing the whole map also catches files that should not be there, such as temporary
    // copies.
    EXPECT_EQ(instalados,
              (QMap<QString, QByteArray>{{QStringLiteral("lumorapg"), kExecutavel},
                                         {QStringLiteral("lib/liblumora.so"), kBiblioteca},
                                         {QStringLiteral("dados/novo.txt"), kNovo}}));
    EXPECT_TRUE(QFileInfo(Instalado(QStringLiteral("lumorapg"))).isExecutable());
    const QString log = Ler(Log());
    EXPECT_TRUE(log.contains(QStringLiteral("Atualizado: lib/liblumora.so"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Atualização concluída: versão 3.10.0.")))
        << log.toStdString();
}

// Any flaw of the published update refuses all of it: nothing installed
// changes, nothing is added, no copy is left behind, and the log says why.
TEST_F(Atualizacao, ManifestoQueNaoConfereNaoSubstituiNada) {
    const QStringList corretas = LinhasCorretas();
    const QString versao = QStringLiteral("# versao 3.10.0");
    QStringList resumoErrado = corretas;
    // The line stays well formed, with a valid digest of other bytes, so the refusal has to come
    // from comparing the file's content and not from reading the line.
    resumoErrado[1] =
        QString::fromLatin1(Sha256("outra biblioteca")) + QStringLiteral("  lib/liblumora.so");
    // In the cases of the missing file and of the two outside paths, the bad line comes after
    // three correct ones. An updater that copied while it read would already have changed the
    // installation by then, so these cases demand that everything is verified first. The motivo is
    // a fragment looked for in the log.
    struct Caso {
        const char* nome;
        QStringList manifesto;
        const char* motivo;
    } casos[] = {
        {"resumo que não confere", QStringList{versao} + resumoErrado,
         "não confere com o manifesto"},
        {"arquivo que não foi publicado",
         QStringList{versao} + corretas +
             QStringList{QString::fromLatin1(Sha256("x")) + QStringLiteral("  faltando.bin")},
         "não encontrado"},
        {"caminho para fora da pasta",
         QStringList{versao} + corretas +
             QStringList{QString::fromLatin1(Sha256(kNovo)) + QStringLiteral("  ../fora.txt")},
         "inválida"},
        {"caminho absoluto",
         QStringList{versao} + corretas +
             QStringList{QString::fromLatin1(Sha256(kNovo)) + QStringLiteral("  ") + raiz.path() +
                         QStringLiteral("/fora.txt")},
         "inválida"},
        {"linha que não é do manifesto", QStringList{versao, QStringLiteral("lumorapg")} + corretas,
         "inválida"},
        {"sem a versão", corretas, "não informa a versão"},
    };
    // Taken once, before the loop, so that each case is held to the original installation and not
    // to what an earlier case left.
    const QMap<QString, QByteArray> antes = Conteudo(Instalado());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Three cases share the reason "inválida"; without this removal a line logged by an
        // earlier case could satisfy a later one.
        QFile::remove(Log());
        Publicar(c.manifesto);
        AtualizadorPrograma atualizador = Atualizador();
        EXPECT_FALSE(atualizador.Atualizar());
        EXPECT_EQ(Conteudo(Instalado()), antes);
        // Both outside paths lead here: ../fora.txt seen from instalacao, and the absolute one.
        // The snapshot above doesn't cover this place.
        EXPECT_FALSE(QFileInfo::exists(raiz.path() + QStringLiteral("/fora.txt")));
        EXPECT_TRUE(Ler(Log()).contains(QString::fromUtf8(c.motivo))) << Ler(Log()).toStdString();
    }
}

// ------------------------------------------------------------ the main window's checks

// A main window on a test database, its connection a user's (the checks
// run after every logon, whatever the profile: the registry office's clerk
// here), and the user's data folder (where WUPDATE.LOG goes) in a folder of
// the test.
class VerificacoesJanela : public BancoTeste {
  protected:
    void SetUp() override {
        BancoTeste::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before the window is built.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pasta.isValid());
        // Set before the window is built, so that paths taken from these variables during
        // construction already lead to the test's folder.
        qputenv("XDG_DATA_HOME", pasta.path().toUtf8());
        qputenv("LUMORAPG_REGISTRO", (pasta.path() + QStringLiteral("/registro.ini")).toUtf8());
        principal = std::make_unique<TFormPrincipal>();
        // Cleared before Open so that no handler of the window runs on connecting; the role and
        // the session values are set by hand below.
        principal->Sessao.Conexao.AfterConnect = nullptr;
        principal->Sessao.Conexao.Open(
            ParametrosUsuario(QString::fromLatin1(kEscrivao.login), QStringLiteral("lumora")));
        // A role is a name in the statement, not a bound value, so it is quoted as an identifier.
        principal->Sessao.Conexao.Executar(
            QStringLiteral("set role ") +
            principal->Sessao.Conexao.CitarIdentificador(QString::fromLatin1(kEscrivao.papel)));
        // These two values must match the ones PublicarVersao binds, or the session and the
        // configuration row would speak of different districts.
        principal->Sessao.ComarcaId = 2101;
        principal->Sessao.ConfigId = 1;
        // Counts the request instead of restarting the test program; the tests below expect zero.
        principal->ReiniciarPrograma = [this] { ++reinicios; };
    }
    void TearDown() override {
        // The window goes first because it holds an open connection to the test database.
        principal.reset();
        BancoTeste::TearDown();
    }

    // The configuration row as the security step reads it, with this version.
    void PublicarVersao(const QString& versao) {
        Query publicar(
            Admin(),
            QStringLiteral("update tblConfig set strVersao = :versao where intConfigId = 1"));
        publicar.ParamByName("versao") = versao;
        publicar.ExecSQL();
        // An open query keeps the row it has already read, so it is closed and opened again to
        // bring in the version just written.
        principal->SqlConfig.Close();
        principal->SqlConfig.ParamByName("intMunicipioComarcaId") = 2101;
        principal->SqlConfig.ParamByName("intconfigid") = 1;
        principal->SqlConfig.Open();
    }

    QTemporaryDir pasta;
    MensagensRoteiro mensagens;
    std::unique_ptr<TFormPrincipal> principal;
    int reinicios = 0;
};

// More than ten minutes between the workstation's clock and the server's,
// either way, ends the program; ten are accepted. The server's time is the
// test's, set relative to the workstation's time of the check.
TEST_F(VerificacoesJanela, RelogioDeMaisDeDezMinutosEncerra) {
    // A negative number puts the server behind, so the workstation is ahead: -600 sits exactly on
    // the limit and passes, -660 does not. The case of a whole day has the same time of day on
    // both sides, so comparing hours and minutes alone would wrongly accept it.
    struct Caso {
        const char* nome;
        int segundosServidor;  // the server's clock relative to the workstation's
        bool aceita;
    } casos[] = {
        {"mesma hora", 0, true},
        {"computador 10 minutos adiantado", -600, true},
        {"computador 11 minutos adiantado", -660, false},
        {"computador 10 minutos atrasado", 600, true},
        {"computador 11 minutos atrasado", 660, false},
        {"computador um dia adiantado", -86400, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        mensagens.Limpar();
        QDateTime servidor;
        // The server's time is derived from the very instant the check hands over. A second
        // reading of the clock would differ by some milliseconds and could push the ten-minute
        // cases past the limit. The result is kept because the message must show it. The lambda
        // holds references to locals of this turn, so it is replaced in the next one and cleared
        // after the loop.
        principal->HoraServidorSimulada = [&](const QDateTime& estacao) {
            servidor = estacao.addSecs(c.segundosServidor);
            return servidor;
        };
        EXPECT_EQ(principal->VerificarDataHora(), c.aceita);
        if (c.aceita) {
            EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Ultima().toStdString();
            continue;
        }
        ASSERT_EQ(mensagens.registros.size(), 1);
        EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Erro);
        EXPECT_EQ(mensagens.registros[0].texto,
                  QStringLiteral(
                      "A data e hora do seu computador apresenta diferença em relação à data do "
                      "servidor.\rAtualize-a para ") +
                      servidor.toString(QStringLiteral("dd/MM/yyyy HH:mm")) +
                      QStringLiteral(" ou chame o suporte do Korva.\rO Lumora PG será fechado."));
    }

    // The real server's clock, also from a session in a far time zone.
    principal->HoraServidorSimulada = nullptr;
    mensagens.Limpar();
    EXPECT_TRUE(principal->VerificarDataHora());
    // Fourteen hours ahead of UTC: a server time read without its offset would normally be hours
    // away from the workstation's and be refused.
    principal->Sessao.Conexao.Executar(QStringLiteral("set time zone 'Pacific/Kiritimati'"));
    EXPECT_TRUE(principal->VerificarDataHora());
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Ultima().toStdString();
}

// The version the district has in production, compared part by part as
// numbers; an empty one is no version published, and the test server
// compares nothing.
TEST_F(VerificacoesJanela, VersaoEmProducao) {
    // Read from the program itself, so the cases hold for whatever version is being built.
    const QString propria = principal->ObterVersao();
    ASSERT_FALSE(propria.isEmpty());
    QStringList partes = propria.split(u'.');
    QStringList comZeros;
    // 3.9.12 becomes 03.09.012, different as text but equal part by part. This has to run before
    // the last part is changed below.
    for (const QString& parte : partes) comZeros.append(QStringLiteral("0") + parte);
    // Raises the last part by one, 3.9.12 to 3.9.13, the smallest difference the check has to
    // notice.
    partes.last() = QString::number(partes.last().toInt() + 1);
    const QString outra = partes.join(u'.');
    struct Caso {
        const char* nome;
        QString versao;
        bool servidorTeste;
        bool continua;
    } casos[] = {
        {"nenhuma versão publicada", QString(), false, true},
        {"só brancos", QStringLiteral("  "), false, true},
        {"a mesma versão", propria, false, true},
        {"a mesma, escrita com zeros", comZeros.join(u'.'), false, true},
        {"a mesma, com uma parte a mais", propria + QStringLiteral(".0"), false, true},
        {"outra versão", outra, false, false},
        {"outra versão no servidor de teste", outra, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        mensagens.Limpar();
        PublicarVersao(c.versao);
        principal->Sessao.EmServidorTeste = c.servidorTeste;
        // False means that the program is to be closed; true lets the logon go on, and then no
        // message may have been shown.
        EXPECT_EQ(principal->VerificarAtualizacao(), c.continua);
        if (c.continua) {
            EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Ultima().toStdString();
            continue;
        }
        ASSERT_EQ(mensagens.registros.size(), 1);
        EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Erro);
        EXPECT_EQ(mensagens.registros[0].texto,
                  QStringLiteral(
                      "A versão utilizada deste aplicativo não corresponde à versão em produção!\r"
                      "Versão deste aplicativo : ") +
                      propria + QStringLiteral("\rVersão atual: ") + c.versao +
                      QStringLiteral("\r O Aplicativo será fechado!"));
    }
    // A version that differs from production closes the program without asking for a restart.
    EXPECT_EQ(reinicios, 0);
}

// A newer build whose manifest does not match is announced, refused and
// reported; nothing reaches the program's folder and the program goes on.
// On the test server the update is not even looked at.
TEST_F(VerificacoesJanela, AtualizacaoRecusadaNaoSubstituiNadaEOProgramaContinua) {
    QTemporaryDir publicada;
    ASSERT_TRUE(publicada.isValid());
    const QString nome = QStringLiteral("arquivo_da_atualizacao_recusada.bin");
    Escrever(publicada.filePath(nome), "conteudo publicado");
    // The version is far above the program's own, so the update is surely offered, and the digest
    // belongs to other bytes than the published file's, so it must then be refused.
    Escrever(publicada.filePath(QLatin1String(AtualizadorPrograma::kManifesto)),
             "# versao 999.0.0\n" + Sha256("outro conteudo") + "  " + nome.toUtf8() + "\n");
    principal->Sessao.CaminhoAtualizacao = publicada.path();
    // With no production version to compare, the results below come from the update alone.
    PublicarVersao({});
    // This is the real folder of the running test program, where a wrongly accepted update would
    // land; the distinctive name keeps it from being mistaken for another file.
    const QString instalado = QDir(QCoreApplication::applicationDirPath()).filePath(nome);
    const QString log = pasta.path() + QStringLiteral("/lumorapg/WUPDATE.LOG");

    // The test server goes first because its proof is that no log exists, and the refusal below
    // writes one.
    principal->Sessao.EmServidorTeste = true;
    EXPECT_TRUE(principal->VerificarAtualizacao());
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Ultima().toStdString();
    EXPECT_FALSE(QFileInfo::exists(log));

    principal->Sessao.EmServidorTeste = false;
    // True in spite of the failed update: the user is told and keeps working with the installed
    // version.
    EXPECT_TRUE(principal->VerificarAtualizacao());
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{kNovaVersao, QStringLiteral("Failed to download updates")}));
    ASSERT_EQ(mensagens.registros.size(), 2);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Informacao);
    EXPECT_EQ(mensagens.registros[1].tipo, TipoMensagem::Erro);
    EXPECT_EQ(reinicios, 0);
    EXPECT_FALSE(QFileInfo::exists(instalado));
    // A copy under this suffix, left beside the target, would mean the refusal came after copying
    // had begun without cleaning up.
    EXPECT_FALSE(QFileInfo::exists(instalado + QStringLiteral(".wupdate")));
    EXPECT_TRUE(Ler(log).contains(QStringLiteral("não confere com o manifesto")))
        << Ler(log).toStdString();
}

}  // namespace
