// Distributions per second, in one run on one cluster: one workstation
// alone; sixteen at once on one competence; sixteen at once spread over four
// competences; and, as the yardstick of what the machine and the cluster do,
// pgbench's built-in TPC-B-like script with one client. Every workstation is
// its own connection, logged on as the distribution desk, and distributes
// new cases by draw through the program's own call. After each run the
// distributed cases are checked: each answered success is there with one
// distribution, unique numbers unique, and every competence's courts within
// one case of each other.
//
// Targets: sixteen on one competence at least the rate of one; sixteen over
// four competences at least three times it; one workstation at least 0.3x
// pgbench with one client. A missed target is printed; a broken check (a
// failed distribution, lost work, unbalanced courts, a repeated number)
// makes the program fail.
//
// Not a test: run it with scripts/bench bench_distribuicao. Seconds per run:
// --segundos=N or LUMORAPG_BENCH_SEGUNDOS (default 10).
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "ComumBench.h"
#include "DistritoBench.h"

namespace {

using Relogio = std::chrono::steady_clock;

const QString kBanco = QStringLiteral("lumorapg_bench_distribuicao");
const QString kBancoPgbench = QStringLiteral("lumorapg_bench_pgbench");
constexpr int kClientes = 16;

struct Rodada {
    double porSegundo = 0.0;
    std::vector<int> processos;  // every case answered as distributed
    int falhas = 0;
    QStringList erros;  // the first few
};

// `clientes` workstations distributing for `segundos`, workstation i on
// competence i modulo `competencias`. The rate counts what finished in time.
Rodada Distribuir(std::vector<std::unique_ptr<Conexao>>& conexoes, int clientes, int competencias,
                  int segundos) {
    Rodada rodada;
    std::mutex trava;
    std::atomic<int> prontas{0};
    std::atomic<long> noPrazo{0};
    std::vector<std::thread> threads;
    Relogio::time_point fim;
    std::atomic<bool> largada{false};
    for (int i = 0; i < clientes; ++i) {
        threads.emplace_back([&, i] {
            ++prontas;
            while (!largada.load()) std::this_thread::yield();
            std::vector<int> meus;
            int falhas = 0;
            QStringList erros;
            for (int n = 0; Relogio::now() < fim; ++n) {
                bench::Distribuida d;
                try {
                    d = bench::Distribuir(*conexoes[i],
                                          bench::kPrimeiraCompetencia + i % competencias,
                                          QStringLiteral("AUTORA %1-%2").arg(i).arg(n),
                                          QStringLiteral("RÉU %1-%2").arg(i).arg(n));
                } catch (const std::exception& e) {
                    d.erro = QString::fromUtf8(e.what());
                }
                if (d.ok) {
                    meus.push_back(d.processo);
                    if (Relogio::now() <= fim) ++noPrazo;
                } else {
                    ++falhas;
                    if (erros.size() < 3) erros << d.erro;
                }
            }
            const std::lock_guard<std::mutex> guarda(trava);
            rodada.processos.insert(rodada.processos.end(), meus.begin(), meus.end());
            rodada.falhas += falhas;
            rodada.erros << erros;
        });
    }
    while (prontas.load() < clientes) std::this_thread::yield();
    fim = Relogio::now() + std::chrono::seconds(segundos);
    largada = true;
    for (auto& t : threads) t.join();
    rodada.porSegundo = static_cast<double>(noPrazo.load()) / segundos;
    return rodada;
}

QString Pgbench() {
    const QString debian = QStringLiteral("/usr/lib/postgresql/15/bin/pgbench");
    if (QFile::exists(debian)) return debian;
    return QStandardPaths::findExecutable(QStringLiteral("pgbench"));
}

// Transactions per second of pgbench's TPC-B-like script with one client, on
// a scratch database of the same cluster; 0 when pgbench did not run.
double TpsPgbench(int segundos) {
    const QString programa = Pgbench();
    if (programa.isEmpty()) {
        std::fprintf(stderr, "pgbench não encontrado\n");
        return 0.0;
    }
    bench::ApagarBanco(kBancoPgbench);
    {
        Conexao postgres;
        postgres.Open(bench::ParametrosLongos(QStringLiteral("postgres")));
        postgres.Executar(
            QStringLiteral("create database ") + postgres.CitarIdentificador(kBancoPgbench), 600);
    }
    const ParametrosConexao p = ParametrosBench(kBancoPgbench);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("PGPASSFILE"),
                    qEnvironmentVariable("LUMORAPG_BENCH_DIR") + QStringLiteral("/pgpass"));
    const QStringList conexao{QStringLiteral("-h"), p.servidor, QStringLiteral("-U"), p.login};
    const auto rodar = [&](const QStringList& argumentos, QString& saida) {
        QProcess processo;
        processo.setProcessEnvironment(ambiente);
        processo.setProcessChannelMode(QProcess::MergedChannels);
        processo.start(programa, conexao + argumentos + QStringList{kBancoPgbench});
        processo.waitForFinished(600000);
        saida = QString::fromUtf8(processo.readAll());
        return processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0;
    };
    QString saida;
    double tps = 0.0;
    if (!rodar(
            {QStringLiteral("-i"), QStringLiteral("-q"), QStringLiteral("-s"), QStringLiteral("1")},
            saida)) {
        std::fprintf(stderr, "pgbench -i falhou:\n%s\n", saida.toUtf8().constData());
    } else if (!rodar({QStringLiteral("-n"), QStringLiteral("-c"), QStringLiteral("1"),
                       QStringLiteral("-j"), QStringLiteral("1"), QStringLiteral("-T"),
                       QString::number(segundos)},
                      saida)) {
        std::fprintf(stderr, "pgbench falhou:\n%s\n", saida.toUtf8().constData());
    } else {
        const auto achado = QRegularExpression(QStringLiteral("tps = ([0-9.]+)")).match(saida);
        tps = achado.hasMatch() ? achado.captured(1).toDouble() : 0.0;
    }
    bench::ApagarBanco(kBancoPgbench);
    return tps;
}

int Segundos(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QStringLiteral("--segundos=")))
            return std::max(1, arg.section(u'=', 1).toInt());
    }
    return std::max(1, bench::InteiroDoAmbiente("LUMORAPG_BENCH_SEGUNDOS", 10));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!AmbienteBenchPronto()) return 1;
    const int segundos = Segundos(argc, argv);
    bench::MensagensGuardadas mensagens;
    std::vector<std::unique_ptr<Conexao>> conexoes;
    Conexao admin;
    try {
        bench::RecriarBanco(kBanco);
        admin.Open(bench::ParametrosLongos(kBanco));
        bench::PrepararCompetencias(admin);
        for (int i = 0; i < kClientes; ++i) {
            conexoes.push_back(std::make_unique<Conexao>());
            bench::AbrirComoDistribuidor(*conexoes.back(), kBanco);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "preparação falhou: %s\n", e.what());
        return 1;
    }

    struct Fase {
        const char* nome;
        int clientes;
        int competencias;
        double porSegundo = 0.0;
    };
    Fase fases[] = {{"1 cliente, 1 competência", 1, 1},
                    {"16 clientes, 1 competência", kClientes, 1},
                    {"16 clientes, 4 competências", kClientes, bench::kCompetencias}};
    QStringList problemas;
    try {
        for (Fase& fase : fases) {
            const bench::Contagem antes = bench::Contar(admin);
            Rodada rodada = Distribuir(conexoes, fase.clientes, fase.competencias, segundos);
            fase.porSegundo = rodada.porSegundo;
            std::printf("  %s %8.1f distribuições/s  (%zu distribuídas, %d falhas)\n",
                        bench::Coluna(fase.nome, 30).constData(), rodada.porSegundo,
                        rodada.processos.size(), rodada.falhas);
            std::fflush(stdout);
            if (rodada.falhas > 0)
                problemas << QStringLiteral("%1: %2 distribuições falharam (%3)")
                                 .arg(QString::fromUtf8(fase.nome))
                                 .arg(rodada.falhas)
                                 .arg(rodada.erros.join(QStringLiteral("; ")));
            for (const QString& p : bench::VerificarDistribuicoes(admin, antes, rodada.processos))
                problemas << QString::fromUtf8(fase.nome) + QStringLiteral(": ") + p;
        }
    } catch (const std::exception& e) {
        problemas << QStringLiteral("a rodada parou: %1").arg(QString::fromUtf8(e.what()));
    }
    for (auto& c : conexoes) c->Close();
    admin.Close();

    const double tps = TpsPgbench(segundos);
    const double um = fases[0].porSegundo;
    const double razao16 = um > 0 ? fases[1].porSegundo / um : 0.0;
    const double razao4 = um > 0 ? fases[2].porSegundo / um : 0.0;
    const double razaoPg = tps > 0 ? um / tps : 0.0;
    std::printf("\nDistribuições por segundo (%d s cada rodada)\n", segundos);
    std::printf("  %s %8.1f\n", bench::Coluna(fases[0].nome, 30).constData(), um);
    std::printf("  %s %8.1f  %5.2fx um cliente (meta >= 1,00x)  %s\n",
                bench::Coluna(fases[1].nome, 30).constData(), fases[1].porSegundo, razao16,
                bench::Meta(razao16 >= 1.0));
    std::printf("  %s %8.1f  %5.2fx um cliente (meta >= 3,00x)  %s\n",
                bench::Coluna(fases[2].nome, 30).constData(), fases[2].porSegundo, razao4,
                bench::Meta(razao4 >= 3.0));
    std::printf("  %s %8.1f tps; um cliente de distribuição = %.2fx (meta >= 0,30x)  %s\n",
                bench::Coluna("pgbench TPC-B, 1 cliente", 30).constData(), tps, razaoPg,
                bench::Meta(razaoPg >= 0.3));
    if (!ImprimirVerificacoes(mensagens.Textos(), problemas)) return 1;
    std::printf(
        "\nVerificações: nenhuma falha, nada perdido, números únicos sem repetição, "
        "cada processo distribuído uma vez, varas equilibradas (diferença <= 1)\n");
    bench::ApagarBanco(kBanco);
    return 0;
}
