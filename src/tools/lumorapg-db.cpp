// lumorapg-db: creates a LumoraPG database when missing, applies the
// migrations not yet applied, optionally the demonstration district, and
// sets the password of the shared logon account.
//
//   lumorapg-db --servidor HOST_OU_PASTA_DO_SOCKET --login ADMIN --banco NOME
//               [--porta N] [--demo] [--senha-logon-arquivo ARQUIVO]
//               [--migracoes PASTA] [--dir-demo PASTA]
//
// The administrator's password comes from libpq's environment (PGPASSFILE or
// PGPASSWORD); it is never an argument. Exit codes: 0 done, 1 failed,
// 2 wrong use.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "platform/db/Conexao.h"
#include "platform/db/Migracoes.h"

namespace {

// Built on the first call and kept until the process ends, so all callers share one buffer. Text
// reaches stdout at a flush or when the stream is destroyed at exit.
QTextStream& Saida() {
    static QTextStream saida(stdout);
    return saida;
}

// Same arrangement for stderr. The two buffers are separate, so only the flushes fix the order in
// which their lines appear.
QTextStream& Erro() {
    static QTextStream erro(stderr);
    return erro;
}

// Applies one folder, then warns about each name the run reports in alterados. The warning does
// not alter the exit code. An ErroMigracao thrown by the run skips the warnings and is caught in
// Executar.
void AplicarAvisandoAlterados(Migracoes& migracoes, const QString& pasta, Migracoes::Tipo tipo) {
    const Migracoes::Relatorio relatorio = migracoes.AplicarPasta(pasta, tipo);
    for (const QString& nome : relatorio.alterados)
        Erro() << "Aviso: " << nome
               << " mudou depois de aplicado e não será aplicado de novo "
                  "(uma mudança vai numa migração nova).\n";
    Erro().flush();
}

// Does the work once main has accepted the command line, and returns the process exit code. The
// steps depend on their order: settings, password file, database, connection, migrations,
// demonstration, password.
int Executar(const QCommandLineParser& argumentos) {
    ParametrosConexao parametros;
    parametros.servidor = argumentos.value(QStringLiteral("servidor"));
    parametros.login = argumentos.value(QStringLiteral("login"));
    parametros.banco = argumentos.value(QStringLiteral("banco"));
    // Left empty: libpq takes it from PGPASSFILE or PGPASSWORD.
    parametros.senha.clear();
    // Without the option, porta keeps the default of ParametrosConexao.
    if (argumentos.isSet(QStringLiteral("porta"))) {
        bool ok = false;
        parametros.porta = argumentos.value(QStringLiteral("porta")).toInt(&ok);
        // Text that is no integer leaves ok false, and the range check stops the rest: 65535
        // passes, while 0, 65536 and "abc" end with code 2 before any server is contacted.
        if (!ok || parametros.porta <= 0 || parametros.porta > 65535) {
            Erro() << "lumorapg-db: porta inválida: " << argumentos.value(QStringLiteral("porta"))
                   << "\n";
            return 2;
        }
    }
    const QString pastaMigracoes = argumentos.isSet(QStringLiteral("migracoes"))
                                       ? argumentos.value(QStringLiteral("migracoes"))
                                       : Migracoes::PastaMigracoesPadrao();
    const QString pastaDemo = argumentos.isSet(QStringLiteral("dir-demo"))
                                  ? argumentos.value(QStringLiteral("dir-demo"))
                                  : Migracoes::PastaDemonstracaoPadrao();

    try {
        // Read first, so a missing file fails before anything is changed.
        QString senhaLogon;
        if (argumentos.isSet(QStringLiteral("senha-logon-arquivo")))
            senhaLogon = Migracoes::LerSenhaDeArquivo(
                argumentos.value(QStringLiteral("senha-logon-arquivo")));

        // Has to come before Open, which connects to this very database. The message appears only
        // when the call reports that it created one, so a repeated run stays quiet here.
        if (Migracoes::CriarBancoSeFaltar(parametros, parametros.banco))
            Saida() << "Banco " << parametros.banco << " criado.\n";

        Conexao conexao;
        // Caught apart from migration errors so that the message can name the database and server
        // that were tried.
        try {
            conexao.Open(parametros);
        } catch (const ErroBanco& e) {
            Erro() << "lumorapg-db: não foi possível conectar ao banco " << parametros.banco
                   << " em " << parametros.servidor << ": " << e.textoServidor() << "\n";
            return 1;
        }

        Migracoes migracoes(conexao);
        // Serves both folder runs below. Flushing at each name shows progress during a long run
        // and leaves the applied names on screen if a later one fails.
        migracoes.AoAplicar = [](const QString& nome) {
            Saida() << "Aplicado: " << nome << "\n";
            Saida().flush();
        };
        // The demonstration and the password are reached only when this returns without an
        // exception.
        AplicarAvisandoAlterados(migracoes, pastaMigracoes, Migracoes::Tipo::Migracao);
        if (argumentos.isSet(QStringLiteral("demo")))
            AplicarAvisandoAlterados(migracoes, pastaDemo, Migracoes::Tipo::Demonstracao);
        // senhaLogon is empty when the option was not given, and the account is then left alone.
        // Success is printed only if the call returns true.
        if (!senhaLogon.isEmpty() && migracoes.DefinirSenhaLogon(senhaLogon))
            Saida() << "Senha da conta de logon " << Migracoes::kPapelLogon << " definida.\n";
    } catch (const ErroMigracao& e) {
        Erro() << "lumorapg-db: " << e.mensagem() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumorapg-db"));

    QCommandLineParser argumentos;
    argumentos.setApplicationDescription(QStringLiteral(
        "Cria o banco do LumoraPG quando falta, aplica as migrações pendentes e, com --demo, a comarca "
        "de demonstração. A senha do administrador vem de PGPASSFILE ou PGPASSWORD."));
    argumentos.addHelpOption();
    argumentos.addOptions({
        {QStringLiteral("servidor"), QStringLiteral("Servidor, ou pasta do socket Unix."),
         QStringLiteral("servidor")},
        {QStringLiteral("login"), QStringLiteral("Login do administrador (dono do banco)."),
         QStringLiteral("login")},
        {QStringLiteral("banco"), QStringLiteral("Nome do banco."), QStringLiteral("banco")},
        {QStringLiteral("porta"), QStringLiteral("Porta do servidor."), QStringLiteral("porta")},
        {QStringLiteral("demo"), QStringLiteral("Carrega também a comarca de demonstração.")},
        {QStringLiteral("senha-logon-arquivo"),
         QStringLiteral("Arquivo cuja primeira linha é a senha da conta de logon lumorapg_logon."),
         QStringLiteral("arquivo")},
        {QStringLiteral("migracoes"), QStringLiteral("Pasta das migrações."),
         QStringLiteral("pasta")},
        {QStringLiteral("dir-demo"), QStringLiteral("Pasta da demonstração."),
         QStringLiteral("pasta")},
    });
    // parse, unlike process, neither prints nor exits on a bad option, which lets this program
    // return its own code 2.
    if (!argumentos.parse(QCoreApplication::arguments())) {
        Erro() << "lumorapg-db: " << argumentos.errorText() << "\n\n" << argumentos.helpText();
        return 2;
    }
    // parse does not act on the help option either. Testing it before the mandatory options lets
    // "--help" alone succeed with code 0.
    if (argumentos.isSet(QStringLiteral("help"))) {
        Saida() << argumentos.helpText();
        return 0;
    }
    // value() is empty for an option that was not given, so a missing option, an empty one and one
    // made of blanks are refused alike. The trimming is for this test only; Executar receives the
    // text as typed.
    for (const char* obrigatorio : {"servidor", "login", "banco"}) {
        if (argumentos.value(QLatin1String(obrigatorio)).trimmed().isEmpty()) {
            Erro() << "lumorapg-db: falta --" << obrigatorio << "\n\n" << argumentos.helpText();
            return 2;
        }
    }
    // A stray word is an error instead of being ignored. For example, --demo takes no value, so in
    // "--demo sim" the word "sim" lands here and ends with code 2.
    if (!argumentos.positionalArguments().isEmpty()) {
        Erro() << "lumorapg-db: argumento inesperado: " << argumentos.positionalArguments().first()
               << "\n";
        return 2;
    }
    return Executar(argumentos);
}
