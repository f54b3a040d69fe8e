// The screens' open times on a big district: the walk over every menu item
// of every menu role (the reach check's walk), on a district of
// LUMORAPG_TELAS_PROCESSOS generated cases (default 1,000,000; 0: the
// demonstration district alone). Each role's test user logs on through the
// program's logon window, the security step shows the role's menus, and
// every item the clerk can click is clicked; each window it opens is timed
// from the click (or, behind a case chooser, from the case chosen) to the
// window shown with its opening statements run and its first rows read,
// then answered and closed as the reach check does.
//
// Printed: every screen's open time, slowest first; the p95 over all and the
// number over one second; and the slowest ten with the statements their
// opening ran, slowest first, as the server logged them (every statement of
// the walk's sessions is logged with its duration: the database's
// log_min_duration_statement is 0 while the walk runs). Targets printed: p95
// at most 100 ms, none over 1 s (a clerk's perception limit is about
// 100 ms). A window that fails to open fails the program.
//
// Not a test: run it with scripts/bench bench_telas. Options (environment):
//   LUMORAPG_TELAS_PROCESSOS  generated cases (1000000; 0: the demonstration
//                             district alone, the quick run)
//   LUMORAPG_TELAS_REUSAR=1   keep the database after the run, and run on
//                             the one a previous such run kept
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "../tests/support/MotoristaMenus.h"
#include "../tests/support/PapeisTeste.h"
#include "ComumBench.h"
#include "DistritoBench.h"
#include "framework/GeometriaJanela.h"
#include "platform/db/Migracoes.h"
#include "shell/FormAviso.h"
#include "shell/FormLogon.h"
#include "shell/FormPrincipal.h"
#include "shell/Inicializacao.h"
#include "writs/FormAvisoOJ.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_telas");

// What ends the session or the program, or removes the user's files.
const QStringList kForaDoAlcance{QStringLiteral("Sair1"), QStringLiteral("EfetuarLogoff1"),
                                 QStringLiteral("Excluirarquivosdecache1")};

// One window opened from a menu item.
struct Abertura {
    QString rotulo;  // "role > item: window class"
    double ms = 0;
    int marcador = 0;  // the log marker that precedes its statements
};

// Answers and closes each window an item opens with the reach check's
// driver, and times each one: from the click or from the case chosen in a
// case chooser to the moment the window has shown and the event loop is back
// (its opening statements and first rows done). A window is answered only
// once it is timed.
class MotoristaMedido : public QObject {
  public:
    MotoristaMedido(int processoId, QString item, std::vector<Abertura>& aberturas, int marcador)
        : motorista_(processoId, item),
          item_(std::move(item)),
          aberturas_(aberturas),
          marcador_(marcador) {
        motorista_.pronto = [this](QDialog& dialogo) { return vistas_.value(&dialogo); };
        motorista_.aoEscolherProcesso = [this] { desde_.restart(); };
        qApp->installEventFilter(this);
        desde_.start();
    }
    ~MotoristaMedido() override { qApp->removeEventFilter(this); }

    const QStringList& Falhas() const { return motorista_.falhas; }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show) {
            auto* dialogo = qobject_cast<QDialog*>(objeto);
            if (dialogo && dialogo->isWindow() && !vistas_.contains(dialogo)) {
                vistas_.insert(dialogo, false);
                const QString classe = QString::fromLatin1(dialogo->metaObject()->className());
                // After the show, once the loop is back: what the window did
                // when it showed (its statements, its first rows) is done.
                QTimer::singleShot(0, this, [this, dialogo, classe] {
                    aberturas_.push_back({item_ + QStringLiteral(": ") + classe,
                                          desde_.nsecsElapsed() / 1e6, marcador_});
                    vistas_[dialogo] = true;
                });
            }
        }
        return false;
    }

  private:
    MotoristaMenus motorista_;
    QString item_;
    std::vector<Abertura>& aberturas_;
    int marcador_;
    QElapsedTimer desde_;
    QHash<QDialog*, bool> vistas_;  // shown, and timed
};

// A statement of the server's log: its duration and its text.
struct Instrucao {
    double ms = 0;
    QString texto;
};

// The statements the server logged after each marker of the walk, by the
// marker's number; only the walk's sessions (`pids`) count.
QHash<int, std::vector<Instrucao>> InstrucoesPorMarcador(const QString& log,
                                                         const QSet<QString>& pids) {
    static const QRegularExpression linha(QStringLiteral(
        R"(^\S+ \S+ \S+ \[(\d+)\] LOG:  duration: ([0-9.]+) ms  (?:statement|execute [^:]*): (.*)$)"));
    static const QRegularExpression marca(QStringLiteral(R"(lumorapg-bench-telas:(\d+))"));
    QHash<int, std::vector<Instrucao>> porMarcador;
    int atual = -1;
    Instrucao* ultima = nullptr;
    for (const QString& texto : log.split(u'\n')) {
        if (texto.startsWith(u'\t')) {
            // A statement of several lines goes on.
            if (ultima) ultima->texto += u' ' + texto.trimmed();
            continue;
        }
        ultima = nullptr;
        const auto m = linha.match(texto);
        if (!m.hasMatch() || !pids.contains(m.captured(1))) continue;
        const auto marcado = marca.match(m.captured(3));
        if (marcado.hasMatch()) {
            atual = marcado.captured(1).toInt();
            continue;
        }
        if (atual < 0) continue;
        auto& lista = porMarcador[atual];
        lista.push_back({m.captured(2).toDouble(), m.captured(3)});
        ultima = &lista.back();
    }
    return porMarcador;
}

// The logon through the program's window as `login` (password "lumora"),
// with the first profile offered; the session started from what it read.
// Empty when the user logged on, else why not.
QString Entrar(std::unique_ptr<TFormPrincipal>& principal, const QString& login) {
    principal.reset();
    TFormLogon logon;
    logon.Login->setText(login);
    logon.Senha->setText(QStringLiteral("lumora"));
    logon.Image2Click();
    if (logon.NaoLogado && !logon.ComboPerfil->isHidden()) logon.Image2Click();
    principal = std::make_unique<TFormPrincipal>();
    if (logon.NaoLogado) return QStringLiteral("logon recusado");
    if (!IniciarSessao(*principal, logon.Dados)) return QStringLiteral("sessão não iniciada");
    return {};
}

bool BancoGuardado(int processos) {
    return bench::BancoComMarca(kBanco, QStringLiteral("telas: %1 processos").arg(processos));
}

}  // namespace

int main(int argc, char** argv) {
    if (!AmbienteBenchPronto()) return 1;
    // The clerks' screen, 1366x768, with no display; the program's own
    // application class; the reference cache, the screens' sizes and the
    // user's files in a folder of this run.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=" LUMORAPG_RAIZ
                                                     "/tests/fixtures/tela-1366x768.json"));
    QTemporaryDir pasta;
    if (!pasta.isValid()) return 1;
    qputenv("LUMORAPG_CACHE_DIR", (pasta.path() + QStringLiteral("/cache")).toUtf8());
    qputenv("LUMORAPG_JANELAS", (pasta.path() + QStringLiteral("/janelas.ini")).toUtf8());
    qputenv("XDG_DATA_HOME", pasta.path().toUtf8());
    AplicacaoLumora app(argc, argv);
    // The notices shown at the logon of a registry office open from no menu.
    TFormAviso::Exibir = [](TFormAviso&) {};
    TFormAvisoOJ::Exibir = [](TFormAvisoOJ&) {};
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int processos =
        std::max(0, bench::InteiroDoAmbiente("LUMORAPG_TELAS_PROCESSOS", 1000000));
    const bool reusar = qEnvironmentVariableIntValue("LUMORAPG_TELAS_REUSAR") == 1;

    bench::MensagensGuardadas mensagens;
    Conexao admin;
    QStringList papeis;
    int processoId = 0;
    qint64 inicioLog = 0;
    try {
        if (reusar && BancoGuardado(processos)) {
            std::printf("Banco %s: o guardado de %d processos\n", kBanco.toUtf8().constData(),
                        processos);
            admin.Open(bench::ParametrosLongos(kBanco));
        } else {
            std::printf(
                "Banco %s: migrações, demonstração, usuários dos papéis e %d processos "
                "gerados\n",
                kBanco.toUtf8().constData(), processos);
            bench::RecriarBanco(kBanco);
            admin.Open(bench::ParametrosLongos(kBanco));
            QFile papeisTeste(QStringLiteral(LUMORAPG_RAIZ "/tests/fixtures/papeis_teste.sql"));
            if (!papeisTeste.open(QIODevice::ReadOnly))
                throw std::runtime_error("tests/fixtures/papeis_teste.sql não foi lido");
            admin.Executar(QString::fromUtf8(papeisTeste.readAll()), 600);
            if (processos > 0) bench::GerarDistrito(admin, processos);
            admin.Executar(QStringLiteral("comment on database %1 is 'telas: %2 processos'")
                               .arg(kBanco)
                               .arg(processos));
        }
        // The shared logon account's password, known to this workstation
        // alone, and the machine's settings pointing at the database.
        const QString senhaLogon = QUuid::createUuid().toString(QUuid::Id128);
        Migracoes(admin).DefinirSenhaLogon(senhaLogon);
        const QString registro = pasta.path() + QStringLiteral("/registro.ini");
        const QString instalacao = pasta.path() + QStringLiteral("/instalacao.ini");
        qputenv("LUMORAPG_REGISTRO", registro.toUtf8());
        qputenv("LUMORAPG_INSTALACAO", instalacao.toUtf8());
        {
            QSettings maquina(registro, QSettings::IniFormat);
            maquina.setValue(QStringLiteral("3.0/Servidor"), ParametrosBench(kBanco).servidor);
            maquina.setValue(QStringLiteral("3.0/Database"), kBanco);
            QSettings conta(instalacao, QSettings::IniFormat);
            conta.setValue(QStringLiteral("logon/login"), QStringLiteral("lumorapg_logon"));
            conta.setValue(QStringLiteral("logon/senha"), senhaLogon);
        }
        papeis = PapeisDeMenu(admin);
        Query caso(admin, QStringLiteral("select min(intProcessoId) from tblProcesso"));
        caso.Open();
        processoId = caso.Fields(0).AsInteger();
        // Every statement of the walk's sessions goes to the server's log
        // with its duration.
        admin.Executar(
            QStringLiteral("alter database %1 set log_min_duration_statement = 0").arg(kBanco));
        // The server's log, where scripts/pgcluster starts it: the data folder.
        Query tamanho(admin, QStringLiteral("select (pg_stat_file('servidor.log', true)).size"));
        tamanho.Open();
        inicioLog = tamanho.Fields(0).IsNull() ? -1 : tamanho.Fields(0).AsLargeInt();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "preparação falhou: %s\n", e.what());
        return 1;
    }

    std::vector<Abertura> aberturas;
    QStringList falhas;
    QSet<QString> pids;
    int marcador = 0;
    QElapsedTimer relogio;
    relogio.start();
    for (const QString& papel : papeis) {
        const UsuarioPapel usuario = UsuarioDoPapel(admin, papel);
        std::unique_ptr<TFormPrincipal> principal;
        const QString falha = Entrar(principal, usuario.login);
        if (!falha.isEmpty() || !principal->AplicarSeguranca()) {
            falhas << papel + QStringLiteral(": ") +
                          (falha.isEmpty() ? QStringLiteral("a segurança não abriu os menus")
                                           : falha);
            continue;
        }
        std::printf("  %s (%s)\n", papel.toUtf8().constData(), usuario.login.toUtf8().constData());
        Conexao& sessao = principal->Sessao.Conexao;
        Query pid(sessao, QStringLiteral("select pg_backend_pid()::text"));
        pid.Open();
        pids.insert(pid.Fields(0).AsString());
        for (const auto& [item, acao] : principal->Menu->Itens()) {
            const QString nome = QString::fromUtf8(item->nome);
            if (kForaDoAlcance.contains(nome) || !AoAlcance(*principal, *item, acao)) continue;
            QFile::remove(ArquivoGeometriaJanelas());
            // What the server logs from here on belongs to this item.
            Query marca(sessao,
                        QStringLiteral("select 'lumorapg-bench-telas:%1'::text").arg(++marcador));
            marca.Open();
            const QString rotulo = QStringLiteral("%1 > %2").arg(papel, nome);
            MotoristaMedido motorista(processoId, rotulo, aberturas, marcador);
            try {
                acao->trigger();
            } catch (const std::exception& erro) {
                falhas << rotulo + QStringLiteral(": exceção: ") + QString::fromUtf8(erro.what());
            }
            falhas += motorista.Falhas();
        }
    }
    const double segundosPasseio = relogio.elapsed() / 1000.0;

    QHash<int, std::vector<Instrucao>> instrucoes;
    try {
        admin.Executar(
            QStringLiteral("alter database %1 reset log_min_duration_statement").arg(kBanco));
        if (inicioLog < 0) throw std::runtime_error("servidor.log não está na pasta de dados");
        Query log(admin, QStringLiteral("select pg_read_file('servidor.log', :inicio, "
                                        "(pg_stat_file('servidor.log')).size - :inicio) as t"));
        log.CommandTimeout = 600;
        log.ParamByName(u"inicio") = inicioLog;
        log.Open();
        instrucoes = InstrucoesPorMarcador(log.Fields(0).AsString(), pids);
    } catch (const std::exception& e) {
        std::printf("o log do servidor não foi lido: %s\n", e.what());
    }

    std::sort(aberturas.begin(), aberturas.end(),
              [](const Abertura& a, const Abertura& b) { return a.ms > b.ms; });
    std::vector<double> tempos;
    for (const Abertura& a : aberturas) tempos.push_back(a.ms);
    const double p95 = bench::Percentil(tempos, 95);
    const long acimaDeUm = std::count_if(aberturas.begin(), aberturas.end(),
                                         [](const Abertura& a) { return a.ms > 1000.0; });
    std::printf(
        "\nTelas abertas pelos menus de %lld papéis num distrito de %d processos gerados "
        "(%zu janelas, %.0f s)\n",
        static_cast<long long>(papeis.size()), processos, aberturas.size(), segundosPasseio);
    for (const Abertura& a : aberturas)
        std::printf("  %9.1f ms  %s\n", a.ms, a.rotulo.toUtf8().constData());
    std::printf("\n  p95 %.1f ms; acima de 1 s: %ld\n", p95, acimaDeUm);
    std::printf("  meta: p95 <= 100 ms: %s; nenhuma acima de 1 s: %s\n", bench::Meta(p95 <= 100.0),
                bench::Meta(acimaDeUm == 0));
    std::printf("\nAs dez mais lentas, com as instruções da abertura (as mais lentas primeiro)\n");
    for (std::size_t i = 0; i < std::min<std::size_t>(10, aberturas.size()); ++i) {
        const Abertura& a = aberturas[i];
        std::printf("  %9.1f ms  %s\n", a.ms, a.rotulo.toUtf8().constData());
        std::vector<Instrucao> lista = instrucoes.value(a.marcador);
        std::sort(lista.begin(), lista.end(),
                  [](const Instrucao& x, const Instrucao& y) { return x.ms > y.ms; });
        double soma = 0;
        for (const Instrucao& s : lista) soma += s.ms;
        std::printf("             %zu instruções, %.1f ms no servidor\n", lista.size(), soma);
        for (std::size_t j = 0; j < std::min<std::size_t>(5, lista.size()); ++j)
            std::printf("    %9.2f ms  %s\n", lista[j].ms,
                        lista[j].texto.simplified().left(220).toUtf8().constData());
    }
    for (const QString& f : falhas) std::printf("  FALHOU: %s\n", f.toUtf8().constData());
    admin.Close();
    if (!falhas.isEmpty()) {
        std::printf("\nJANELAS QUE NÃO ABRIRAM (o banco %s fica para exame)\n",
                    kBanco.toUtf8().constData());
        return 1;
    }
    if (!reusar) bench::ApagarBanco(kBanco);
    return 0;
}
