// Writs issued through the central of writs per second, in one run on one cluster: the 1st
// registry office's clerk (escrivao, sector 2) issues writs to the central through the
// program's call (sp_CadastrarExpedirMandadoCM: the direct issue, the writ's step 101 and the
// bailiff its zone's choice gives), from one workstation and from sixteen at once (threads,
// each its own connection and its own case, as sixteen desks work on sixteen cases), all to one
// zone and spread over eight zones of four bailiffs each. As the yardstick of what the machine
// and the cluster do, pgbench's built-in TPC-B-like script with one and with sixteen clients.
//
// Targets: one workstation at least 0.2x pgbench with one client (an issue writes a movement,
// a cost account, the writ, its step, its bailiff and the choice's record: several times a
// TPC-B transaction); sixteen on one zone at least the rate of one (the zone's assignments are
// locked by every choice, so that zone's issues take turns); sixteen over eight zones at least
// three times it. A missed target is printed and ends the program with 2; a broken check makes
// the program fail (1).
//
// Checks after each run, so that a fast wrong answer cannot pass: every call answered success;
// every writ answered issued stands at 101, sent to the central, with exactly one bailiff row,
// active, whose assignment is one of the writ's zone for that bailiff, and one choice record
// naming the same assignment; every assignment's counter equals the writs recorded on it (each
// issue raised one counter once); each zone's counters lie within the band the choice keeps
// (highest minus lowest at most six).
//
// Not a test: run it with scripts/bench bench_expedicao_central. Seconds per run:
// LUMORAPG_BENCH_SEGUNDOS (default 5).
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ComumBench.h"
#include "DistritoBench.h"
#include "LoteBench.h"
#include "platform/db/ErroBanco.h"

namespace {

using Relogio = std::chrono::steady_clock;

const QString kBanco = QStringLiteral("lumorapg_bench_expedicao_central");
const QString kBancoPgbench = QStringLiteral("lumorapg_bench_pgbench_expedicao");
constexpr int kClientes = 16;
constexpr int kZonas = 8;
constexpr int kOficiaisPorZona = 4;
// The benchmark's zones, bailiffs and assignments, far from the demonstration's ids.
constexpr int kPrimeiraZona = 9801;
constexpr int kPrimeiroOficial = 95001;
constexpr int kPrimeiraAlocacao = 980001;
constexpr int kEscrivao = 3;

QString Motivo(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const ErroBanco*>(&e)) return erro->textoServidor();
    return QString::fromUtf8(e.what());
}

// The issue as the central court's issuing window sends it: a writ of template 3 (served by a
// bailiff) to the central, in zone :zona, on case :processo, with costs.
const QString kSqlExpedir = QStringLiteral(
    "select intMandadoId, erro, MSG from sp_CadastrarExpedirMandadoCM(2101, :processo, 60, 2,"
    " 'Intimar', 'Intimar a parte.', null, 'N', 3, 10, 'N', 'Intimar.', :zona, null, 'N', 'N',"
    " null::text, 2, 'S', 'N', null::timestamp, null::numeric, null::integer, null::integer,"
    " null, null, null::integer, null::integer, null::numeric, null::integer, null::integer,"
    " null, null, null::integer, null, null, null::integer, null::timestamp, null::timestamp,"
    " null::timestamp, 'N', null::integer, null, null, 'N', 'N', :usuario)");

// The zones, each with its neighbourhood and four bailiffs taking part, assigned for the
// current period with empty counters.
void Gerar(Conexao& admin) {
    admin.Executar(
        QStringLiteral(
            "delete from tblAfastamentoOficialJustica;"
            "insert into tblZonaGeografica (intZonaGeograficaId, intMunicipioComarcaId,"
            " strZonaGeografica, monMandado, intQuantidadeOficialJustica)"
            " select %1 + z, 2101, 'ZONA DE CARGA ' || z, 10, %4 from generate_series(0, %3 - 1) z;"
            "insert into tblZonaGeograficaBairro (intZonaGeograficaBairroId, intMunicipioComarcaId,"
            " intZonaGeograficaId, strBairro) select %5 + z, 2101, %1 + z, 'Bairro de carga ' || z"
            " from generate_series(0, %3 - 1) z;"
            "insert into tblOficialJustica (intOficialJusticaId, strOficialJustica,"
            " bolParticipaCentralMandados, intMunicipioComarcaId)"
            " select %2 + i, 'OFICIAL DE CARGA ' || i, 'S', 2101 from generate_series(0, %3 * %4 - 1) i;"
            "insert into tblZonaGeograficaOficialJustica (intZonaGeograficaOficialJusticaId,"
            " intZonaGeograficaId, intOficialJusticaId, dtaInicio, dtaTermino,"
            " intMunicipioComarcaId, intQtde)"
            " select %5 + i, %1 + i / %4, %2 + i, current_date - 30,"
            " current_date + 60 + interval '23:59:59', 2101, 0 from generate_series(0, %3 * %4 - 1) i;"
            "analyze tblZonaGeografica; analyze tblOficialJustica;"
            " analyze tblZonaGeograficaOficialJustica")
            .arg(kPrimeiraZona)
            .arg(kPrimeiroOficial)
            .arg(kZonas)
            .arg(kOficiaisPorZona)
            .arg(kPrimeiraAlocacao),
        600);
}

struct Emissao {
    int mandado = 0;
    int erro = -1;
    QString msg;
};

Emissao Expedir(Conexao& conexao, int processo, int zona) {
    Query q(conexao, kSqlExpedir);
    q.ParamByName("processo") = processo;
    q.ParamByName("zona") = zona;
    q.ParamByName("usuario") = kEscrivao;
    q.Open();
    return {q.FieldByName("intMandadoId").AsInteger(), q.FieldByName("erro").AsInteger(),
            q.FieldByName("MSG").AsString()};
}

// The cases of the clerk's sector that are not secret and on which the issue is accepted
// (tried in a transaction that is rolled back), one for each workstation.
std::vector<int> CasosDosClientes(Conexao& escrivao, Conexao& admin) {
    Query candidatos(admin, QStringLiteral("select intProcessoId from tblProcesso"
                                           " where intMunicipioComarcaId = 2101 and intSetorId = 2"
                                           " and coalesce(bolSegredoJustica, 'N') <> 'S'"
                                           " order by intProcessoId"));
    candidatos.Open();
    std::vector<int> casos;
    for (; !candidatos.Eof() && static_cast<int>(casos.size()) < kClientes; candidatos.Next()) {
        const int processo = candidatos.FieldByName("intProcessoId").AsInteger();
        escrivao.Executar(QStringLiteral("begin"));
        const Emissao e = Expedir(escrivao, processo, kPrimeiraZona);
        escrivao.Executar(QStringLiteral("rollback"));
        if (e.erro == 0) casos.push_back(processo);
    }
    if (static_cast<int>(casos.size()) < kClientes)
        throw std::runtime_error("poucos processos do cartório aceitam a expedição");
    return casos;
}

struct Rodada {
    double porSegundo = 0.0;
    std::vector<int> mandados;  // every writ answered as issued
    int falhas = 0;
    QStringList erros;  // the first few
};

// `clientes` workstations issuing for `segundos`, workstation i on its own case; the n-th issue
// of workstation i goes to zone (i + n) modulo `zonas`. The rate counts what finished in time.
Rodada ExpedirPorSegundos(std::vector<std::unique_ptr<Conexao>>& conexoes,
                          const std::vector<int>& casos, int clientes, int zonas, int segundos) {
    Rodada rodada;
    std::mutex trava;
    std::atomic<int> prontas{0};
    std::atomic<long> noPrazo{0};
    std::atomic<bool> largada{false};
    Relogio::time_point fim;
    std::vector<std::thread> threads;
    for (int i = 0; i < clientes; ++i) {
        threads.emplace_back([&, i] {
            ++prontas;
            while (!largada.load()) std::this_thread::yield();
            std::vector<int> meus;
            int falhas = 0;
            QStringList erros;
            for (int n = 0; Relogio::now() < fim; ++n) {
                Emissao e;
                try {
                    e = Expedir(*conexoes[i], casos[i], kPrimeiraZona + (i + n) % zonas);
                } catch (const std::exception& erro) {
                    e.msg = Motivo(erro);
                }
                if (e.erro == 0) {
                    meus.push_back(e.mandado);
                    if (Relogio::now() <= fim) ++noPrazo;
                } else {
                    ++falhas;
                    if (erros.size() < 3) erros << e.msg;
                }
            }
            const std::lock_guard<std::mutex> guarda(trava);
            rodada.mandados.insert(rodada.mandados.end(), meus.begin(), meus.end());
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

// What the run's writs and the zones hold, as the file's head says.
QStringList Verificar(Conexao& admin, const std::vector<int>& mandados) {
    QStringList problemas;
    if (mandados.empty()) return {QStringLiteral("nenhum mandado expedido")};
    const QString lista = QLatin1Char('{') + bench::ListaIds(mandados) + QLatin1Char('}');
    const qint64 certos = bench::Numero(
        admin,
        QStringLiteral(
            "select count(*) from tblMandado m"
            " where m.intMandadoId = any('%1'::integer[]) and m.intMunicipioComarcaId = 2101"
            " and m.intMandadoHistoricoSituacaoId = 101 and m.bolDistribuirParaCentral = 'S'"
            " and (select count(*) from tblMandadoOficialJustica mo"
            "       where mo.intMandadoId = m.intMandadoId"
            "         and mo.intMunicipioComarcaId = m.intMunicipioComarcaId) = 1"
            " and exists (select from tblMandadoOficialJustica mo"
            "   join tblZonaGeograficaOficialJustica z"
            "     on z.intZonaGeograficaOficialJusticaId = mo.intZonaGeograficaOficialJusticaId"
            "   join tblEscolhaOficialRegistro r on r.intMandadoId = mo.intMandadoId"
            "    and r.intZonaGeograficaOficialJusticaId = z.intZonaGeograficaOficialJusticaId"
            "  where mo.intMandadoId = m.intMandadoId and mo.intMunicipioComarcaId = 2101"
            "    and mo.bolAtivo = 'S' and z.intOficialJusticaId = mo.intOficialJusticaId"
            "    and z.intZonaGeograficaId = m.intZonaGeograficaId)"
            " and (select count(*) from tblEscolhaOficialRegistro r"
            "       where r.intMandadoId = m.intMandadoId) = 1")
            .arg(lista));
    if (certos != static_cast<qint64>(mandados.size()))
        problemas << QStringLiteral(
                         "%1 de %2 mandados em 101 com um oficial da sua zona e uma"
                         " escolha registrada")
                         .arg(certos)
                         .arg(mandados.size());
    const qint64 contadoresErrados = bench::Numero(
        admin, QStringLiteral("select count(*) from tblZonaGeograficaOficialJustica z"
                              " where z.intZonaGeograficaOficialJusticaId between %1 and %2"
                              " and z.intQtde <> (select count(*) from tblMandadoOficialJustica mo"
                              "  where mo.intZonaGeograficaOficialJusticaId"
                              "        = z.intZonaGeograficaOficialJusticaId)")
                   .arg(kPrimeiraAlocacao)
                   .arg(kPrimeiraAlocacao + kZonas * kOficiaisPorZona - 1));
    if (contadoresErrados != 0)
        problemas << QStringLiteral(
                         "%1 designações com o contador diferente dos mandados que"
                         " receberam")
                         .arg(contadoresErrados);
    const qint64 faixa = bench::Numero(
        admin, QStringLiteral("select coalesce(max(d), 0) from (select max(intQtde) - min(intQtde)"
                              " as d from tblZonaGeograficaOficialJustica"
                              " where intZonaGeograficaId between %1 and %2"
                              " group by intZonaGeograficaId) z")
                   .arg(kPrimeiraZona)
                   .arg(kPrimeiraZona + kZonas - 1));
    if (faixa > 6)
        problemas << QStringLiteral("uma zona tem contadores %1 apartados (máximo 6)").arg(faixa);
    return problemas;
}

QString Pgbench() {
    const QString debian = QStringLiteral("/usr/lib/postgresql/15/bin/pgbench");
    if (QFile::exists(debian)) return debian;
    return QStandardPaths::findExecutable(QStringLiteral("pgbench"));
}

// Transactions per second of pgbench's TPC-B-like script with each client count, on a scratch
// database of the same cluster (scale 16, so that sixteen clients do not all update one
// branch); 0 when pgbench did not run.
std::vector<double> TpsPgbench(const std::vector<int>& clientes, int segundos) {
    std::vector<double> tps(clientes.size(), 0.0);
    const QString programa = Pgbench();
    if (programa.isEmpty()) {
        std::fprintf(stderr, "pgbench não encontrado\n");
        return tps;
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
    if (!rodar({QStringLiteral("-i"), QStringLiteral("-q"), QStringLiteral("-s"),
                QString::number(kClientes)},
               saida)) {
        std::fprintf(stderr, "pgbench -i falhou:\n%s\n", saida.toUtf8().constData());
    } else {
        for (std::size_t i = 0; i < clientes.size(); ++i) {
            const QString c = QString::number(clientes[i]);
            if (!rodar({QStringLiteral("-n"), QStringLiteral("-c"), c, QStringLiteral("-j"), c,
                        QStringLiteral("-T"), QString::number(segundos)},
                       saida)) {
                std::fprintf(stderr, "pgbench falhou:\n%s\n", saida.toUtf8().constData());
                continue;
            }
            const auto achado = QRegularExpression(QStringLiteral("tps = ([0-9.]+)")).match(saida);
            tps[i] = achado.hasMatch() ? achado.captured(1).toDouble() : 0.0;
        }
    }
    bench::ApagarBanco(kBancoPgbench);
    return tps;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!AmbienteBenchPronto()) return 1;
    const int segundos = std::max(1, bench::InteiroDoAmbiente("LUMORAPG_BENCH_SEGUNDOS", 5));
    bench::MensagensGuardadas mensagens;
    std::vector<std::unique_ptr<Conexao>> conexoes;
    std::vector<int> casos;
    Conexao admin;
    try {
        std::printf("Banco %s: migrações, demonstração, %d zonas de %d oficiais\n",
                    qPrintable(kBanco), kZonas, kOficiaisPorZona);
        bench::RecriarBanco(kBanco);
        admin.Open(bench::ParametrosLongos(kBanco));
        Gerar(admin);
        for (int i = 0; i < kClientes; ++i) {
            conexoes.push_back(std::make_unique<Conexao>());
            bench::AbrirComoBalcao(*conexoes.back(), kBanco, QStringLiteral("escrivao"),
                                   QStringLiteral("perfil_cartorio"), 1, 2);
        }
        casos = CasosDosClientes(*conexoes.front(), admin);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "preparação falhou: %s\n", qPrintable(Motivo(e)));
        return 1;
    }

    struct Fase {
        const char* nome;
        int clientes;
        int zonas;
        double porSegundo = 0.0;
    };
    Fase fases[] = {{"1 cliente, 1 zona", 1, 1},
                    {"1 cliente, 8 zonas", 1, kZonas},
                    {"16 clientes, 1 zona", kClientes, 1},
                    {"16 clientes, 8 zonas", kClientes, kZonas}};
    QStringList problemas;
    std::vector<int> todos;
    try {
        for (Fase& fase : fases) {
            Rodada rodada =
                ExpedirPorSegundos(conexoes, casos, fase.clientes, fase.zonas, segundos);
            fase.porSegundo = rodada.porSegundo;
            std::printf("  %s %8.1f expedições/s  (%zu expedidas, %d falhas)\n",
                        bench::Coluna(fase.nome, 24).constData(), rodada.porSegundo,
                        rodada.mandados.size(), rodada.falhas);
            std::fflush(stdout);
            if (rodada.falhas > 0)
                problemas << QStringLiteral("%1: %2 expedições falharam (%3)")
                                 .arg(QString::fromUtf8(fase.nome))
                                 .arg(rodada.falhas)
                                 .arg(rodada.erros.join(QStringLiteral("; ")));
            for (const QString& p : Verificar(admin, rodada.mandados))
                problemas << QString::fromUtf8(fase.nome) + QStringLiteral(": ") + p;
            todos.insert(todos.end(), rodada.mandados.begin(), rodada.mandados.end());
        }
        // Every run's writs together: none counted twice across runs.
        for (const QString& p : Verificar(admin, todos))
            problemas << QStringLiteral("todas as rodadas: ") + p;
    } catch (const std::exception& e) {
        problemas << QStringLiteral("a rodada parou: %1").arg(Motivo(e));
    }
    for (auto& c : conexoes) c->Close();
    admin.Close();

    const std::vector<double> tps = TpsPgbench({1, kClientes}, segundos);
    const double um = fases[0].porSegundo;
    const auto razao = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("\nExpedições à central por segundo (%d s cada rodada)\n", segundos);
    std::printf("  %s %8.1f  %5.2fx pgbench 1 cliente (meta >= 0,20x)  %s\n",
                bench::Coluna(fases[0].nome, 24).constData(), um, razao(um, tps[0]),
                bench::Meta(razao(um, tps[0]) >= 0.2));
    std::printf("  %s %8.1f  %5.2fx pgbench 1 cliente\n",
                bench::Coluna(fases[1].nome, 24).constData(), fases[1].porSegundo,
                razao(fases[1].porSegundo, tps[0]));
    std::printf("  %s %8.1f  %5.2fx um cliente (meta >= 1,00x), %5.2fx pgbench 16  %s\n",
                bench::Coluna(fases[2].nome, 24).constData(), fases[2].porSegundo,
                razao(fases[2].porSegundo, um), razao(fases[2].porSegundo, tps[1]),
                bench::Meta(razao(fases[2].porSegundo, um) >= 1.0));
    std::printf("  %s %8.1f  %5.2fx um cliente (meta >= 3,00x), %5.2fx pgbench 16  %s\n",
                bench::Coluna(fases[3].nome, 24).constData(), fases[3].porSegundo,
                razao(fases[3].porSegundo, um), razao(fases[3].porSegundo, tps[1]),
                bench::Meta(razao(fases[3].porSegundo, um) >= 3.0));
    std::printf("  %s %8.1f tps\n", bench::Coluna("pgbench TPC-B, 1 cliente", 24).constData(),
                tps[0]);
    std::printf("  %s %8.1f tps\n", bench::Coluna("pgbench TPC-B, 16 clientes", 24).constData(),
                tps[1]);
    if (!mensagens.Textos().isEmpty())
        problemas
            << QStringLiteral("o programa mostrou %1 mensagens").arg(mensagens.Textos().size());
    if (!ImprimirVerificacoes(mensagens.Textos(), problemas)) return 1;
    std::printf(
        "\nVerificações: nenhuma falha; cada mandado em 101 com um oficial da sua zona e uma"
        " escolha; cada contador igual aos mandados que recebeu; zonas dentro da faixa (<= 6)\n");
    bench::ApagarBanco(kBanco);
    const bool metas = razao(um, tps[0]) >= 0.2 && razao(fases[2].porSegundo, um) >= 1.0 &&
                       razao(fases[3].porSegundo, um) >= 3.0;
    return metas ? 0 : 2;
}
