// The load of a court's server: many workstations at once on a district of
// a million cases (two million parties with their documents), each its own
// connection logged on as the distribution desk, in a closed loop without
// pauses: nine in ten operations are case searches as the case query runs
// them (the session's scope, then a party's name from its start, a CPF, or
// a unique number), one in ten a distribution of a new case by draw through
// the program's own call, spread over four competences of five courts each.
// Levels of 50, 200 and 500 sessions, each for a minute, after one session
// distributing alone gives the rate of one workstation.
//
// For each level: operations per second, p50/p95/p99 latency of each kind,
// failures, and where the sessions waited (sampled from pg_stat_activity).
// After each level the distributions are checked: nothing lost (every
// success has its case, its one distribution and its counter increment),
// unique numbers unique, and the courts of each competence within one case
// of each other. Targets printed: at 200 sessions distributions at least
// half the one-session rate and a name search's p95 under 250 ms. A missed
// target is printed; a failure or a broken check makes the program fail.
//
// Not a test: run it with scripts/bench bench_carga. Options (or the
// environment variables in brackets):
//   --segundos=N     seconds per level (LUMORAPG_CARGA_SEGUNDOS, 60)
//   --sessoes=A,B,C  levels (LUMORAPG_CARGA_SESSOES, 50,200,500)
//   --processos=N    cases generated (LUMORAPG_CARGA_PROCESSOS, 1000000)
//   --distribuicoes=P  percentage of distributions (LUMORAPG_CARGA_DISTRIBUICOES, 10)
//   --reusar         keep the generated district after the run, and run on
//                    the one a previous --reusar run kept instead of making
//                    it again (LUMORAPG_CARGA_REUSAR=1)
// The cluster must take the sessions plus a few: scripts/bench starts it
// with room for 600.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QVariant>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>
#include <semaphore>
#include <thread>
#include <vector>

#include "ComumBench.h"
#include "DistritoBench.h"
#include "records/FormEscolherProcessoNovo2.h"

namespace {

using Relogio = std::chrono::steady_clock;

const QString kBanco = QStringLiteral("lumorapg_bench_carga");

// The case query's statements, as its search button runs them.
using escolha_processo::kSqlEscopoSessao;
using escolha_processo::kSqlPesquisaNumeroUnico;
using escolha_processo::kSqlPesquisaParte;

// clang-format off
// Values that exist in the generated district, drawn at random. A name's
// start is the name without its last surname: a first name, a middle name
// ("DAS DORES" is one) and a surname, shared by a few dozen parties.
const QString kSqlAmostraPartes = QStringLiteral(
    "select regexp_replace(pa.strParte, ' [^ ]+$', '') as prefixo, d.strDocumento\n"
    "  from tblParte pa\n"
    "  join tblParteDocumento d on d.intParteId = pa.intParteId and d.intTipoDocumentoId = 1\n"
    " where pa.intParteId >= :primeira\n"
    " order by random() limit 5000");

const QString kSqlAmostraNumeros = QStringLiteral(
    "select intNSequencial, intNDV, intNAno, intNUnidadeOrigemId from tblProcesso\n"
    " where intMunicipioComarcaId = 2101 and intProcessoId >= :primeiro\n"
    " order by random() limit 5000");

// Where the active sessions of the desk stand, once a second.
const QString kSqlEsperas = QStringLiteral(
    "select coalesce(wait_event_type, 'CPU') || ':' || coalesce(wait_event, '-') as espera, count(*) as n\n"
    "  from pg_stat_activity\n"
    " where datname = current_database() and usename = 'distribuidor' and state = 'active'\n"
    " group by 1");
// clang-format on

enum Tipo { Nome, Cpf, NumeroUnico, Distribuicao, kTipos };
const char* const kNomesTipos[kTipos] = {"nome (início)", "CPF", "número único", "distribuição"};

struct Amostras {
    std::vector<QString> prefixos;
    std::vector<QString> cpfs;
    struct Numero {
        int sequencial, dv, ano, origem;
    };
    std::vector<Numero> numeros;
};

// What the sessions of one level did.
struct Medidas {
    std::array<std::vector<double>, kTipos> ms;  // latency of every operation
    std::array<long, kTipos> noPrazo{};          // finished before the level's end
    std::array<long, kTipos> falhas{};
    std::array<long, kTipos> vazias{};  // searches that found nothing
    std::vector<int> processos;         // every case answered as distributed
    QStringList erros;                  // the first few

    void Juntar(Medidas& outra) {
        for (int t = 0; t < kTipos; ++t) {
            ms[t].insert(ms[t].end(), outra.ms[t].begin(), outra.ms[t].end());
            noPrazo[t] += outra.noPrazo[t];
            falhas[t] += outra.falhas[t];
            vazias[t] += outra.vazias[t];
        }
        processos.insert(processos.end(), outra.processos.begin(), outra.processos.end());
        for (const QString& e : outra.erros)
            if (erros.size() < 10) erros << e;
    }
};

void Definir(Query& q, QAnyStringView nome, const QVariant& valor) {
    if (valor.isValid())
        q.ParamByName(nome) = valor;
    else
        q.ParamByName(nome).Clear();
}

// One workstation: its connection, its statements and its draw of what to do.
class Estacao {
  public:
    Estacao(int indice, const Amostras& amostras)
        : indice_(indice), amostras_(amostras), aleatorio_(7919u * (indice + 1)) {}

    void Abrir() {
        bench::AbrirComoDistribuidor(conexao_, kBanco);
        escopo_ = std::make_unique<Query>(conexao_, kSqlEscopoSessao);
        escopo_->ParamByName(u"intCartorioId") = 0;
        escopo_->ParamByName(u"intSetorId") = 1;
        parte_ = std::make_unique<Query>(conexao_, kSqlPesquisaParte);
        numero_ = std::make_unique<Query>(conexao_, kSqlPesquisaNumeroUnico);
        // The scope of the consultation: the whole district, every status,
        // the desk's right to see excluded parties.
        for (Query* q : {parte_.get(), numero_.get()}) {
            Definir(*q, u"intMunicipioComarcaId", bench::kComarca);
            Definir(*q, u"intLayout", 1);
            Definir(*q, u"intAbrangencia", 8);
            Definir(*q, u"intCartorioId", {});
            Definir(*q, u"intSetorId", {});
            Definir(*q, u"bolExcepcional", {});
        }
        for (const char* nome : {"bolParteExcluida", "bolAtivoPassivo", "intCompetenciaId",
                                 "intProcessoStatusId", "dtaNascimento"})
            Definir(*parte_, QLatin1String(nome), {});
        // A workstation's session lives long: the first search of each kind,
        // which compiles the procedures in the session, is not measured.
        for (Tipo tipo : {Nome, Cpf, NumeroUnico}) Pesquisar(tipo);
    }

    // Operations until `fim`, `percentualDistribuicao` of them distributions.
    void Rodar(Relogio::time_point fim, int percentualDistribuicao, Medidas& m) {
        for (long n = 0; Relogio::now() < fim; ++n) {
            const bool distribuir = static_cast<int>(aleatorio_() % 100) < percentualDistribuicao;
            const Tipo tipo = distribuir ? Distribuicao : static_cast<Tipo>(aleatorio_() % 3);
            const auto inicio = Relogio::now();
            QString erro;
            bool vazia = false;
            try {
                if (tipo == Distribuicao) {
                    const bench::Distribuida d =
                        bench::Distribuir(conexao_,
                                          bench::kPrimeiraCompetencia +
                                              static_cast<int>(aleatorio_() % bench::kCompetencias),
                                          Escolher(amostras_.prefixos) +
                                              QStringLiteral(" AUTOR %1-%2").arg(indice_).arg(n),
                                          Escolher(amostras_.prefixos) +
                                              QStringLiteral(" RÉU %1-%2").arg(indice_).arg(n));
                    if (d.ok)
                        m.processos.push_back(d.processo);
                    else
                        erro = d.erro;
                } else {
                    vazia = Pesquisar(tipo) == 0;
                }
            } catch (const std::exception& e) {
                erro = QString::fromUtf8(e.what());
            }
            const auto termino = Relogio::now();
            m.ms[tipo].push_back(
                std::chrono::duration<double, std::milli>(termino - inicio).count());
            if (!erro.isEmpty()) {
                ++m.falhas[tipo];
                if (m.erros.size() < 3)
                    m.erros << QStringLiteral("%1: %2").arg(QString::fromUtf8(kNomesTipos[tipo]),
                                                            erro);
                continue;
            }
            if (vazia) ++m.vazias[tipo];
            if (termino <= fim) ++m.noPrazo[tipo];
        }
    }

    void Fechar() { conexao_.Close(); }

  private:
    template <typename T>
    const T& Escolher(const std::vector<T>& v) {
        return v[aleatorio_() % v.size()];
    }

    // The session's scope, then the search, every field of every row read as
    // the grid would. Answers the rows found.
    int Pesquisar(Tipo tipo) {
        escopo_->Open();
        Query* q = parte_.get();
        if (tipo == Nome) {
            Definir(*q, u"strParte", Escolher(amostras_.prefixos) + u'%');
            Definir(*q, u"intTipoDocumentoId", {});
            Definir(*q, u"strNumeroDocumento", {});
        } else if (tipo == Cpf) {
            Definir(*q, u"strParte", QStringLiteral("%"));
            Definir(*q, u"intTipoDocumentoId", 1);
            Definir(*q, u"strNumeroDocumento", Escolher(amostras_.cpfs));
        } else {
            q = numero_.get();
            const Amostras::Numero& n = Escolher(amostras_.numeros);
            Definir(*q, u"intNSequencial", n.sequencial);
            Definir(*q, u"intNDV", n.dv);
            Definir(*q, u"intNAno", n.ano);
            Definir(*q, u"intNUnidadeOrigemId", n.origem);
        }
        q->Open();
        qint64 soma = 0;
        for (; !q->Eof(); q->Next())
            for (int c = 0; c < q->FieldCount(); ++c) soma += q->Fields(c).AsString().size();
        return soma >= 0 ? q->RecordCount() : 0;
    }

    int indice_;
    const Amostras& amostras_;
    std::mt19937 aleatorio_;
    Conexao conexao_;
    std::unique_ptr<Query> escopo_, parte_, numero_;
};

struct Nivel {
    int sessoes = 0;
    int segundos = 0;
    Medidas medidas;
    QMap<QString, double> esperas;  // mean active sessions per wait
    int aberturasFalhas = 0;
    QStringList problemas;
};

// `sessoes` workstations for `segundos`; each opens its connection first,
// and the clock starts when all are open.
void Rodar(Nivel& nivel, const Amostras& amostras, int percentualDistribuicao) {
    std::vector<std::unique_ptr<Estacao>> estacoes;
    for (int i = 0; i < nivel.sessoes; ++i)
        estacoes.push_back(std::make_unique<Estacao>(i, amostras));
    std::mutex trava;
    std::counting_semaphore<> entrando(8);
    std::atomic<int> prontas{0};
    std::atomic<bool> largada{false};
    std::atomic<bool> terminou{false};
    Relogio::time_point fim;
    std::vector<std::thread> threads;
    for (int i = 0; i < nivel.sessoes; ++i) {
        threads.emplace_back([&, i] {
            Medidas m;
            bool aberta = true;
            try {
                // Workstations log on a few at a time, as they do at a
                // court in the morning, not hundreds in the same instant.
                entrando.acquire();
                estacoes[i]->Abrir();
                entrando.release();
            } catch (const std::exception& e) {
                entrando.release();
                aberta = false;
                const std::lock_guard<std::mutex> guarda(trava);
                ++nivel.aberturasFalhas;
                if (nivel.medidas.erros.size() < 10)
                    nivel.medidas.erros
                        << QStringLiteral("logon: %1").arg(QString::fromUtf8(e.what()));
            }
            ++prontas;
            while (!largada.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (aberta) {
                estacoes[i]->Rodar(fim, percentualDistribuicao, m);
                estacoes[i]->Fechar();
            }
            const std::lock_guard<std::mutex> guarda(trava);
            nivel.medidas.Juntar(m);
        });
    }
    while (prontas.load() < nivel.sessoes)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    fim = Relogio::now() + std::chrono::seconds(nivel.segundos);
    // Where the sessions wait, sampled once a second while the level runs.
    std::thread observador([&] {
        try {
            Conexao admin;
            admin.Open(bench::ParametrosLongos(kBanco));
            Query esperas(admin, kSqlEsperas);
            int amostras = 0;
            QMap<QString, double> soma;
            // Until the level's end: the operations still running after it
            // drain with fewer and fewer sessions.
            while (!terminou.load() && Relogio::now() < fim) {
                esperas.Open();
                for (; !esperas.Eof(); esperas.Next())
                    soma[esperas.FieldByName(u"espera").AsString()] +=
                        esperas.FieldByName(u"n").AsInteger();
                ++amostras;
                for (int i = 0; i < 10 && !terminou.load(); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            for (auto it = soma.begin(); it != soma.end(); ++it)
                nivel.esperas[it.key()] = it.value() / std::max(amostras, 1);
        } catch (const std::exception&) {
            // Only a view of the level; its absence changes no result.
        }
    });
    largada = true;
    for (auto& t : threads) t.join();
    terminou = true;
    observador.join();
}

void Imprimir(Nivel& nivel, double umCliente) {
    Medidas& m = nivel.medidas;
    std::printf("\n== %d sessões, %d s\n", nivel.sessoes, nivel.segundos);
    std::printf("  %s %9s %9s %9s %9s %9s %7s %7s\n", bench::Coluna("operação", 16).constData(),
                "feitas", "por s", "p50 ms", "p95 ms", "p99 ms", "falhas", "vazias");
    long buscas = 0;
    for (int t = 0; t < kTipos; ++t) {
        std::printf("  %s %9zu %9.1f %9.1f %9.1f %9.1f %7ld %7ld\n",
                    bench::Coluna(kNomesTipos[t], 16).constData(), m.ms[t].size(),
                    static_cast<double>(m.noPrazo[t]) / nivel.segundos,
                    bench::Percentil(m.ms[t], 50), bench::Percentil(m.ms[t], 95),
                    bench::Percentil(m.ms[t], 99), m.falhas[t],
                    t == Distribuicao ? 0L : m.vazias[t]);
        if (t != Distribuicao) buscas += m.noPrazo[t];
    }
    const double distribuicoes = static_cast<double>(m.noPrazo[Distribuicao]) / nivel.segundos;
    std::printf("  buscas: %.1f/s   distribuições: %.1f/s (%.2fx uma sessão sozinha)\n",
                static_cast<double>(buscas) / nivel.segundos, distribuicoes,
                umCliente > 0 ? distribuicoes / umCliente : 0.0);
    if (nivel.sessoes == 200) {
        const double p95 = bench::Percentil(m.ms[Nome], 95);
        std::printf(
            "  meta a 200 sessões: distribuições >= 0,50x uma sessão: %s; p95 da busca por "
            "nome < 250 ms: %s\n",
            bench::Meta(umCliente > 0 && distribuicoes >= 0.5 * umCliente),
            bench::Meta(p95 < 250.0));
    }
    QList<std::pair<double, QString>> esperas;
    for (auto it = nivel.esperas.cbegin(); it != nivel.esperas.cend(); ++it)
        esperas.append({it.value(), it.key()});
    std::sort(esperas.begin(), esperas.end(), std::greater<>());
    std::printf("  sessões ativas em média, por espera:");
    for (qsizetype i = 0; i < std::min<qsizetype>(esperas.size(), 6); ++i)
        std::printf(" %s %.1f;", esperas[i].second.toUtf8().constData(), esperas[i].first);
    std::printf("\n");
    for (const QString& e : m.erros) std::printf("  erro: %s\n", e.toUtf8().constData());
    if (nivel.problemas.isEmpty())
        std::printf("  verificações: nada perdido, números únicos, varas equilibradas\n");
    for (const QString& p : nivel.problemas) std::printf("  FALHOU: %s\n", p.toUtf8().constData());
    std::fflush(stdout);
}

QString Opcao(int argc, char** argv, const char* nome) {
    const QString prefixo = QStringLiteral("--%1=").arg(QLatin1String(nome));
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(prefixo)) return arg.mid(prefixo.size());
    }
    return {};
}

int Inteiro(int argc, char** argv, const char* nome, const char* variavel, int padrao) {
    bool ok = false;
    const int valor = Opcao(argc, argv, nome).toInt(&ok);
    return ok ? valor : bench::InteiroDoAmbiente(variavel, padrao);
}

// Whether a previous run kept a complete district of `processos` cases: the
// mark is written only after the district and its competences are ready.
bool DistritoGuardado(int processos) {
    try {
        Conexao postgres;
        postgres.Open(bench::ParametrosLongos(QStringLiteral("postgres")));
        Query marca(postgres,
                    QStringLiteral("select shobj_description(oid, 'pg_database') as marca "
                                   "from pg_database where datname = :banco"));
        marca.ParamByName(u"banco") = kBanco;
        marca.Open();
        return !marca.Eof() && marca.FieldByName(u"marca").AsString() ==
                                   QStringLiteral("distrito gerado: %1").arg(processos);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!AmbienteBenchPronto()) return 1;
    const int segundos =
        std::max(1, Inteiro(argc, argv, "segundos", "LUMORAPG_CARGA_SEGUNDOS", 60));
    const int processos =
        std::max(1000, Inteiro(argc, argv, "processos", "LUMORAPG_CARGA_PROCESSOS", 1000000));
    const int percentual = std::clamp(
        Inteiro(argc, argv, "distribuicoes", "LUMORAPG_CARGA_DISTRIBUICOES", 10), 0, 100);
    bool reusar = qEnvironmentVariableIntValue("LUMORAPG_CARGA_REUSAR") == 1;
    for (int i = 1; i < argc; ++i)
        if (QLatin1String(argv[i]) == QLatin1String("--reusar")) reusar = true;
    QString listaSessoes = Opcao(argc, argv, "sessoes");
    if (listaSessoes.isEmpty()) listaSessoes = qEnvironmentVariable("LUMORAPG_CARGA_SESSOES");
    if (listaSessoes.isEmpty()) listaSessoes = QStringLiteral("50,200,500");
    std::vector<int> niveis;
    for (const QString& s : listaSessoes.split(u',', Qt::SkipEmptyParts))
        if (s.trimmed().toInt() > 0) niveis.push_back(s.trimmed().toInt());

    bench::MensagensGuardadas mensagens;
    Amostras amostras;
    Conexao admin;
    try {
        if (reusar && DistritoGuardado(processos)) {
            std::printf("Banco %s: o distrito guardado de %d processos\n",
                        kBanco.toUtf8().constData(), processos);
            admin.Open(bench::ParametrosLongos(kBanco));
        } else {
            std::printf("Banco %s: migrações, distrito de demonstração e %d processos gerados\n",
                        kBanco.toUtf8().constData(), processos);
            QElapsedTimer relogio;
            relogio.start();
            bench::RecriarBanco(kBanco);
            std::printf("  %s %7.1f s\n", bench::Coluna("migrações e demonstração", 44).constData(),
                        relogio.elapsed() / 1000.0);
            admin.Open(bench::ParametrosLongos(kBanco));
            bench::GerarDistrito(admin, processos);
            bench::PrepararCompetencias(admin);
            admin.Executar(QStringLiteral("comment on database %1 is 'distrito gerado: %2'")
                               .arg(kBanco)
                               .arg(processos));
        }

        Query partes(admin, kSqlAmostraPartes);
        partes.CommandTimeout = 600;
        partes.ParamByName(u"primeira") = 2 * bench::kPrimeiroProcesso;
        partes.Open();
        for (; !partes.Eof(); partes.Next()) {
            amostras.prefixos.push_back(partes.FieldByName(u"prefixo").AsString());
            amostras.cpfs.push_back(partes.FieldByName(u"strDocumento").AsString());
        }
        Query numeros(admin, kSqlAmostraNumeros);
        numeros.CommandTimeout = 600;
        numeros.ParamByName(u"primeiro") = bench::kPrimeiroProcesso;
        numeros.Open();
        for (; !numeros.Eof(); numeros.Next())
            amostras.numeros.push_back({numeros.FieldByName(u"intNSequencial").AsInteger(),
                                        numeros.FieldByName(u"intNDV").AsInteger(),
                                        numeros.FieldByName(u"intNAno").AsInteger(),
                                        numeros.FieldByName(u"intNUnidadeOrigemId").AsInteger()});
        if (amostras.prefixos.empty() || amostras.numeros.empty())
            throw std::runtime_error("o distrito gerado não tem partes ou processos");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "preparação falhou: %s\n", e.what());
        return 1;
    }

    bool falhou = false;
    const auto verificar = [&](Nivel& nivel, const bench::Contagem& antes) {
        const Medidas& m = nivel.medidas;
        for (int t = 0; t < kTipos; ++t)
            if (m.falhas[t] > 0)
                nivel.problemas << QStringLiteral("%1 falhas de %2")
                                       .arg(m.falhas[t])
                                       .arg(QString::fromUtf8(kNomesTipos[t]));
        if (nivel.aberturasFalhas > 0)
            nivel.problemas
                << QStringLiteral("%1 sessões não conseguiram entrar").arg(nivel.aberturasFalhas);
        nivel.problemas << bench::VerificarDistribuicoes(admin, antes, m.processos);
        if (!nivel.problemas.isEmpty()) falhou = true;
    };

    // One session distributing alone: the rate of one workstation.
    Nivel sozinho;
    sozinho.sessoes = 1;
    sozinho.segundos = std::min(segundos, 10);
    double umCliente = 0.0;
    std::vector<Nivel> resultados;
    try {
        const bench::Contagem antes = bench::Contar(admin);
        Rodar(sozinho, amostras, 100);
        umCliente = static_cast<double>(sozinho.medidas.noPrazo[Distribuicao]) / sozinho.segundos;
        verificar(sozinho, antes);
        std::printf("\nUma sessão só distribuindo: %.1f distribuições/s (p50 %.2f ms)\n", umCliente,
                    bench::Percentil(sozinho.medidas.ms[Distribuicao], 50));
        for (const QString& p : sozinho.problemas)
            std::printf("  FALHOU: %s\n", p.toUtf8().constData());

        for (int sessoes : niveis) {
            Nivel nivel;
            nivel.sessoes = sessoes;
            nivel.segundos = segundos;
            const bench::Contagem antesNivel = bench::Contar(admin);
            Rodar(nivel, amostras, percentual);
            verificar(nivel, antesNivel);
            Imprimir(nivel, umCliente);
            resultados.push_back(std::move(nivel));
        }
    } catch (const std::exception& e) {
        std::printf("a carga parou: %s\n", e.what());
        falhou = true;
    }

    std::printf("\nResumo (%d processos; uma sessão sozinha: %.1f distribuições/s)\n", processos,
                umCliente);
    std::printf("  %s %12s %12s %12s %12s %12s %8s\n", bench::Coluna("sessões", 8).constData(),
                "buscas/s", "distrib./s", "nome p95 ms", "CPF p95 ms", "distr. p95", "falhas");
    for (Nivel& n : resultados) {
        long buscas = 0, falhas = n.aberturasFalhas;
        for (int t = 0; t < kTipos; ++t) {
            if (t != Distribuicao) buscas += n.medidas.noPrazo[t];
            falhas += n.medidas.falhas[t];
        }
        std::printf("  %8d %12.1f %12.1f %12.1f %12.1f %12.1f %8ld\n", n.sessoes,
                    static_cast<double>(buscas) / n.segundos,
                    static_cast<double>(n.medidas.noPrazo[Distribuicao]) / n.segundos,
                    bench::Percentil(n.medidas.ms[Nome], 95),
                    bench::Percentil(n.medidas.ms[Cpf], 95),
                    bench::Percentil(n.medidas.ms[Distribuicao], 95), falhas);
    }
    for (const QString& m : mensagens.Textos())
        std::printf("  mensagem do programa: %s\n", m.toUtf8().constData());
    admin.Close();
    if (falhou) {
        std::printf("\nVERIFICAÇÕES FALHARAM (o banco %s fica para exame)\n",
                    kBanco.toUtf8().constData());
        return 1;
    }
    std::printf("\nVerificações: nenhuma falha, nada perdido, varas equilibradas\n");
    // The generated district takes some gigabytes: it goes with the run,
    // unless it is kept for the next.
    if (!reusar) bench::ApagarBanco(kBanco);
    return 0;
}
