// The load of a court's server: many workstations at once on a district of
// a million cases (two million parties with their documents), each its own
// connection, doing a registry office's day. Of every hundred actions:
//   - 46 case searches at the distribution desk, as the case query runs them
//     (the session's scope, then a party's name from its start 21, a CPF 10,
//     a unique number 15);
//   - 10 distributions of a new case by draw through the program's own call,
//     spread over four competences of five courts each (the desk);
//   - 6 movements of a case to the judge's office (the movement form's
//     call, type 123 to sector 4) and 3 sends of a case by protocol to it
//     (the send confirmation's call) by the registry office's clerk, and 9
//     receptions of what was sent or moved there, by the judge's office (the
//     reception confirmation's call);
//   - 9 sends of what the judge's office received back to the registry
//     office, and 9 receptions of them by the clerk (the same calls);
//   - 4 conclusions (a movement of type 51) by the clerk and 4 receptions of
//     a conclusion by the judge's office (the reception of conclusions'
//     call, after looking the conclusion up as its list does).
// The desk logs on as the distribution clerk, the office as the clerk of the
// 1st registry office (sector 2) and the judge's office as the judge
// (sector 4); the workstations are shared among the three in the proportion
// of their actions (56, 22 and 22 in a hundred). The clerk works on
// generated cases of his sector that nothing else touches: a movement, a
// send or a conclusion takes a case with nothing in flight (one received
// back first, else one never touched); a reception or a send back takes the
// oldest case waiting for it and, when none waits, counts as empty (and the
// workstation looks again a moment later). A concluded case stays with the
// judge. One session distributing alone first gives the rate of one
// workstation, and again just before each closed level (5 s, or the
// level's seconds if fewer), which is weighed against that rate. Then three shapes of load:
//   - closed loop: levels of 50, 200 and 500 sessions without pauses, each
//     firing its next operation the moment the last returns (the worst case);
//   - workstations that pause: 1,000 clerks who read and type for a random
//     time of mean 5 s (exponential, as TPC-C's keying and think times)
//     before each operation, about 200 operations a second offered;
//   - open loop: arrivals at a fixed offered rate (1,000 a second, a Poisson
//     process) whatever the answers, taken in turn by 200 workstations (each
//     arrival by one of its post), each operation timed from its arrival, so
//     a queue shows in the latency.
// Each level runs a minute, and starts from a vacuumed and analysed district
// (the time that takes is printed): run back to back, each level would
// otherwise meet the dead rows of the last one and autovacuum catching up
// with them.
//
// For each level: offered and served operations per second, p50/p95/p99
// latency of each kind, failures, each competence's p95 of a distribution,
// how long a distribution holds its competence's counters (from the moment
// the procedure takes their lock, which it records in the session, to the
// answer reaching the workstation, the commit included),
// where the sessions waited (sampled from pg_stat_activity), and the private
// memory per session of the server's sessions and of this client, and the
// distributions refused because their competence's counters stayed busy past
// the installation's wait (nothing written; overload, not a fault). After each
// level the distributions are checked: nothing lost (every success has its
// case, its one distribution and its counter increment), unique numbers
// unique, and the courts of each competence within one case of each other;
// and so is the registry office's work: every movement, send, reception,
// conclusion and reception of a conclusion answered as done has its row.
// Targets printed: in the closed loop distributions at 200 sessions at
// least 0.5x and at 500 at least 0.3x the one-session rate, no competence's
// p95 above twice another's; with pauses every operation's p95 under 100 ms.
// Each competence's rate is printed beside its p95: when the counters'
// queues stay full, each competence is served at the same rate and what
// differs is how many sessions happen to queue on it (a session that
// finishes picks its next competence at random, so each queue's length
// wanders with nothing pulling it back), which lengthens that competence's
// wait without starving it.
// A missed target is printed; a failure or a broken check makes the program
// fail.
//
// Not a test: run it with scripts/bench bench_carga. Options (or the
// environment variables in brackets):
//   --segundos=N     seconds per level (LUMORAPG_CARGA_SEGUNDOS, 60)
//   --formas=A,B     which shapes run: fechado, pausa, aberto
//                    (LUMORAPG_CARGA_FORMAS, all three)
//   --sessoes=A,B,C  closed-loop levels (LUMORAPG_CARGA_SESSOES, 50,200,500)
//   --estacoes=N     pausing workstations (LUMORAPG_CARGA_ESTACOES, 1000)
//   --pausa-ms=N     their mean pause (LUMORAPG_CARGA_PAUSA_MS, 5000)
//   --taxa=N         open-loop arrivals per second (LUMORAPG_CARGA_TAXA, 1000)
//   --estacoes-aberto=N  workstations taking them
//                    (LUMORAPG_CARGA_ESTACOES_ABERTO, 200)
//   --processos=N    cases generated (LUMORAPG_CARGA_PROCESSOS, 1000000)
//   --distribuicoes=P  percentage of distributions (LUMORAPG_CARGA_DISTRIBUICOES, 10);
//                    the other actions keep their shares of the rest
//   --casos-cartorio=N  generated cases of the registry office set aside for
//                    its actions (LUMORAPG_CARGA_CASOS_CARTORIO, 500000:
//                    about all a million-case district has; the cases sent
//                    back are taken again, and only conclusions keep theirs,
//                    so they last; a closed level that runs out says so
//                    under its verdict)
//   --reusar         keep the generated district after the run, and run on
//                    the one a previous --reusar run kept instead of making
//                    it again (LUMORAPG_CARGA_REUSAR=1)
// The cluster must take the sessions plus a few: scripts/bench starts it
// with room for 1,100.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QVariant>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <semaphore>
#include <thread>
#include <vector>

#include "ComumBench.h"
#include "DistritoBench.h"
#include "LoteBench.h"
#include "MovimentarLoteBench.h"
#include "movements/ProtocoloEnvioReceber.h"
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
    " where datname = current_database() and usename in ('distribuidor', 'escrivao', 'juiz')\n"
    "   and state = 'active'\n"
    " group by 1");
// clang-format on

enum Tipo {
    Nome,
    Cpf,
    NumeroUnico,
    Distribuicao,
    Movimento,
    Envio,
    RecebimentoEnvio,
    Conclusao,
    RecebimentoConclusao,
    Devolucao,
    RecebimentoDevolucao,
    kTipos
};
const char* const kNomesTipos[kTipos] = {
    "nome (início)", "CPF",       "número único",     "distribuição", "movimento",       "envio",
    "recebimento",   "conclusão", "receb. conclusão", "devolução",    "receb. devolução"};

// Who does an action: the distribution desk (searches and distributions),
// the registry office's clerk (movements, sends, conclusions and receptions
// of what came back) and the judge's office (receptions of what the office
// moved, sent and concluded, and the sends back).
enum Posto { Mesa, Cartorio, Gabinete, kPostos };
constexpr Posto kPostoDoTipo[kTipos] = {Mesa,     Mesa,     Mesa,     Mesa,     Cartorio, Cartorio,
                                        Gabinete, Cartorio, Gabinete, Gabinete, Cartorio};
// A registry office's day, in a hundred actions. What the judge's office
// received by movement or by protocol goes back to the registry office as
// often as it came.
constexpr int kPesoDoDia[kTipos] = {21, 10, 15, 10, 6, 3, 9, 4, 4, 9, 9};

// The share of each action in a level: distributions at the percentage
// asked for, the others keeping their shares of the day in the rest.
class Mistura {
  public:
    explicit Mistura(int percentualDistribuicao) {
        for (int t = 0; t < kTipos; ++t)
            peso_[t] = t == Distribuicao ? percentualDistribuicao
                                         : kPesoDoDia[t] * (100.0 - percentualDistribuicao) /
                                               (100.0 - kPesoDoDia[Distribuicao]);
    }

    // The post of workstation `i` of `n`: the posts take the workstations in
    // the proportion of their actions, the desk's first.
    Posto PostoDaEstacao(int i, int n) const {
        const double ponto = (i + 0.5) / std::max(n, 1) * Peso(kPostos);
        double acumulado = 0;
        for (int p = 0; p < kPostos; ++p) {
            acumulado += Peso(static_cast<Posto>(p));
            if (ponto < acumulado) return static_cast<Posto>(p);
        }
        return Mesa;
    }

    // An action of `posto` (kPostos: of any post) drawn by its share.
    Tipo Sortear(Posto posto, std::mt19937& aleatorio) const {
        const double total = Peso(posto);
        double ponto = std::uniform_real_distribution<double>(0.0, total)(aleatorio);
        Tipo ultimo = Nome;
        for (int t = 0; t < kTipos; ++t) {
            if (posto != kPostos && kPostoDoTipo[t] != posto) continue;
            if (peso_[t] <= 0) continue;
            ultimo = static_cast<Tipo>(t);
            if (ponto < peso_[t]) return ultimo;
            ponto -= peso_[t];
        }
        return ultimo;
    }

  private:
    double Peso(Posto posto) const {
        double soma = 0;
        for (int t = 0; t < kTipos; ++t)
            if (posto == kPostos || kPostoDoTipo[t] == posto) soma += peso_[t];
        return soma;
    }
    std::array<double, kTipos> peso_{};
};

struct Amostras {
    std::vector<QString> prefixos;
    std::vector<QString> cpfs;
    struct Numero {
        int sequencial, dv, ano, origem;
    };
    std::vector<Numero> numeros;
    // The movement types of a send from the registry office and of its
    // reception at the judge's office, and of the way back, as their profiles
    // have them.
    TProtocoloEnvioReceber::TipoMovimento envio, recebimento, devolucao, recebimentoDevolucao;
};

// The registry office's work in flight, shared by every workstation of a run:
// the cases set aside for the clerk, each taken once; what was sent or
// concluded and waits for the judge's office, what lies at the judge's office
// to go back, and what was sent back and waits for the registry office, each
// oldest first. A case received back is the clerk's again.
class Fluxo {
  public:
    explicit Fluxo(std::vector<int> casos) : casos_(std::move(casos)) {}

    // A case of the clerk's with nothing in flight (one received back first);
    // none once all were taken.
    std::optional<int> CasoLivre() {
        {
            const std::lock_guard<std::mutex> guarda(trava_);
            if (!deVolta_.empty()) {
                const int caso = deVolta_.front();
                deVolta_.pop_front();
                return caso;
            }
        }
        const std::size_t i = proximo_++;
        if (i >= casos_.size()) return std::nullopt;
        return casos_[i];
    }
    // Where a case goes once `feito` is done with it.
    void Aguardar(Tipo feito, int caso) {
        const std::lock_guard<std::mutex> guarda(trava_);
        switch (feito) {
            case Movimento:
            case Envio:
                enviados_.push_back(caso);
                break;
            case Conclusao:
                concluidos_.push_back(caso);
                break;
            case RecebimentoEnvio:
                noGabinete_.push_back(caso);
                break;
            case Devolucao:
                devolvidos_.push_back(caso);
                break;
            case RecebimentoDevolucao:
                deVolta_.push_back(caso);
                break;
            default:
                break;  // a received conclusion stays with the judge
        }
    }
    // The oldest case waiting for `acao` (a reception, or the way back).
    std::optional<int> Receber(Tipo acao) {
        const std::lock_guard<std::mutex> guarda(trava_);
        std::deque<int>& fila = acao == RecebimentoEnvio       ? enviados_
                                : acao == RecebimentoConclusao ? concluidos_
                                : acao == Devolucao            ? noGabinete_
                                                               : devolvidos_;
        if (fila.empty()) return std::nullopt;
        const int caso = fila.front();
        fila.pop_front();
        return caso;
    }

  private:
    const std::vector<int> casos_;
    std::atomic<std::size_t> proximo_{0};
    std::mutex trava_;
    std::deque<int> enviados_, concluidos_, noGabinete_, devolvidos_, deVolta_;
};

// What the sessions of one level did.
struct Medidas {
    std::array<std::vector<double>, kTipos> ms;  // latency of every operation
    std::array<long, kTipos> noPrazo{};          // finished before the level's end
    std::array<long, kTipos> falhas{};
    // Searches that found nothing; receptions with nothing waiting.
    std::array<long, kTipos> vazias{};
    std::vector<int> processos;  // every case answered as distributed
    // Every case of the registry office's actions answered as done, by action.
    std::array<std::vector<int>, kTipos> casos;
    // A distribution's latency by its competence, and below how many each
    // served: a competence starved by another is served less.
    std::array<std::vector<double>, bench::kCompetencias> msCompetencia;
    // Distributions of each competence done before the level's end.
    std::array<long, bench::kCompetencias> noPrazoCompetencia{};
    // How long each distribution held its competence's counters.
    std::vector<double> msTrava;
    long oferecidas = 0;  // actions asked for: begun, or arrived in the open loop
    // Distributions refused because the competence's counters stayed busy
    // past the installation's wait: nothing written, the clerk told to try
    // again; overload, not a fault.
    long recusasPorEspera = 0;
    long semCasoLivre = 0;  // the clerk's actions left undone: no case left
    QStringList erros;      // the first few

    void Juntar(Medidas& outra) {
        for (int t = 0; t < kTipos; ++t) {
            ms[t].insert(ms[t].end(), outra.ms[t].begin(), outra.ms[t].end());
            noPrazo[t] += outra.noPrazo[t];
            falhas[t] += outra.falhas[t];
            vazias[t] += outra.vazias[t];
            casos[t].insert(casos[t].end(), outra.casos[t].begin(), outra.casos[t].end());
        }
        for (int c = 0; c < bench::kCompetencias; ++c) {
            msCompetencia[c].insert(msCompetencia[c].end(), outra.msCompetencia[c].begin(),
                                    outra.msCompetencia[c].end());
            noPrazoCompetencia[c] += outra.noPrazoCompetencia[c];
        }
        msTrava.insert(msTrava.end(), outra.msTrava.begin(), outra.msTrava.end());
        oferecidas += outra.oferecidas;
        recusasPorEspera += outra.recusasPorEspera;
        semCasoLivre += outra.semCasoLivre;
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

// The clerk, his sector and the judge's office, as the demonstration has them.
constexpr int kEscrivao = 3;
constexpr int kSetorCartorio = 2;
constexpr int kJuiz = 4;
constexpr int kGabinete = 4;
constexpr int kTipoRemessa = 123;
constexpr int kTipoConclusos = 51;

// clang-format off
// The send and reception confirmations' call for one case.
const QString kSqlEnviarReceber = QStringLiteral(
    "select * from sp_EnviarReceberProcesso(2101, :intProcessoId, :intTipoMovimentoCNJId,"
    " :strTipoMovimento, :strMovimento, null, :IntSetorOrigemId, :IntSetorDestinoId, null, 'N',"
    " :strJustificativaIsencaoCustas, -1, 'N', :bolProtocolo, :intUsuarioId, null, null, null, 'S')");

// The open conclusion of a case, as the reception's list finds it.
const QString kSqlConclusaoAberta = QStringLiteral(
    "select c.intProtocoloProcessoConclusoId from tblProtocoloProcessoConcluso c\n"
    " where c.intMunicipioComarcaId = 2101 and c.intProcessoId = :processo\n"
    "   and c.bolFinalizado = 'N' and c.dtaConclusoRecebimento is null\n"
    " order by c.intProtocoloProcessoConclusoId desc limit 1");

const QString kSqlReceberConclusos = QStringLiteral(
    "select r.bolRecebido from sp_ReceberProcessosConclusos(:ids::integer[], 2101, 1, :usuario) r");

// When this session's last distribution took its competence's counters
// (seconds since the epoch, as the distribution records it).
const QString kSqlTravaTomada = QStringLiteral(
    "select current_setting('lumorapg.contadores_travados_em', true) as t");
// clang-format on

double SegundosDesdeEpoca(std::chrono::system_clock::time_point t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}

// One workstation: its connection, its statements and its draw of what to do.
class Estacao {
  public:
    Estacao(int indice, Posto posto, const Amostras& amostras, Fluxo& fluxo)
        : indice_(indice),
          posto_(posto),
          amostras_(amostras),
          fluxo_(fluxo),
          aleatorio_(7919u * (indice + 1)) {}

    Posto QualPosto() const { return posto_; }

    // Logs on; the registry office's first actions, which compile its
    // procedures in the session, go to the level's cases (`m`) untimed.
    void Abrir(Medidas& m) {
        if (posto_ == Cartorio) {
            bench::AbrirComoBalcao(conexao_, kBanco, QStringLiteral("escrivao"),
                                   QStringLiteral("perfil_cartorio"), 1, kSetorCartorio);
            movimentar_ = std::make_unique<Query>(conexao_, bench::kSqlMovimentarLote);
            enviar_ = std::make_unique<Query>(conexao_, kSqlEnviarReceber);
            // The first of each kind compiles the procedures in the session and
            // leaves the judge's office something to receive from the start.
            Medidas aquecimento;
            for (Tipo tipo : {Envio, Conclusao}) Trabalhar(tipo, aquecimento);
            if (!aquecimento.erros.isEmpty())
                throw std::runtime_error(aquecimento.erros.first().toStdString());
            for (Tipo tipo : {Envio, Conclusao})
                m.casos[tipo].insert(m.casos[tipo].end(), aquecimento.casos[tipo].begin(),
                                     aquecimento.casos[tipo].end());
            return;
        }
        if (posto_ == Gabinete) {
            bench::AbrirComoBalcao(conexao_, kBanco, QStringLiteral("juiz"),
                                   QStringLiteral("perfil_magistrado"), -1, kGabinete);
            receber_ = std::make_unique<Query>(conexao_, kSqlEnviarReceber);
            conclusao_ = std::make_unique<Query>(conexao_, kSqlConclusaoAberta);
            receberConclusos_ = std::make_unique<Query>(conexao_, kSqlReceberConclusos);
            return;
        }
        bench::AbrirComoDistribuidor(conexao_, kBanco);
        escopo_ = std::make_unique<Query>(conexao_, kSqlEscopoSessao);
        escopo_->ParamByName(u"intCartorioId") = 0;
        escopo_->ParamByName(u"intSetorId") = 1;
        parte_ = std::make_unique<Query>(conexao_, kSqlPesquisaParte);
        numero_ = std::make_unique<Query>(conexao_, kSqlPesquisaNumeroUnico);
        trava_ = std::make_unique<Query>(conexao_, kSqlTravaTomada);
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

    // What the workstation does next, by the shares of its post's actions.
    Tipo Sortear(const Mistura& mistura) { return mistura.Sortear(posto_, aleatorio_); }

    // One operation, timed from `desde` (when it was asked for: in the open
    // loop the arrival, so a wait in the queue counts); it counts as served
    // when it ends by `fim`.
    void Executar(Tipo tipo, Relogio::time_point desde, Relogio::time_point fim, Medidas& m) {
        QString erro;
        bool vazia = false;
        bool nadaAFazer = false;
        int competencia = -1;
        std::optional<std::chrono::system_clock::time_point> distribuida;
        try {
            if (tipo == Distribuicao) {
                competencia = static_cast<int>(aleatorio_() % bench::kCompetencias);
                ++feitas_;
                const bench::Distribuida d =
                    bench::Distribuir(conexao_, bench::kPrimeiraCompetencia + competencia,
                                      Escolher(amostras_.prefixos) +
                                          QStringLiteral(" AUTOR %1-%2").arg(indice_).arg(feitas_),
                                      Escolher(amostras_.prefixos) +
                                          QStringLiteral(" RÉU %1-%2").arg(indice_).arg(feitas_));
                if (d.ok) {
                    distribuida = std::chrono::system_clock::now();
                    m.processos.push_back(d.processo);
                } else {
                    erro = d.erro;
                }
            } else if (kPostoDoTipo[tipo] == Mesa) {
                vazia = Pesquisar(tipo) == 0;
            } else {
                const Trabalho t = Trabalhar(tipo, m);
                nadaAFazer = t == Trabalho::NadaAFazer;
                if (t == Trabalho::Falhou) return;
            }
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        if (nadaAFazer) {
            // Nothing waits at the judge's office (or no case is left for the
            // clerk): the screen shows an empty list, and the clerk looks
            // again a moment later.
            ++m.vazias[tipo];
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return;
        }
        const auto termino = Relogio::now();
        const double ms = std::chrono::duration<double, std::milli>(termino - desde).count();
        m.ms[tipo].push_back(ms);
        if (competencia >= 0) m.msCompetencia[competencia].push_back(ms);
        if (distribuida) MedirTrava(*distribuida, m);
        if (tipo == Distribuicao && erro.contains(QStringLiteral("tente de novo em instantes"))) {
            ++m.recusasPorEspera;
            return;
        }
        if (!erro.isEmpty()) {
            Falha(tipo, erro, m);
            return;
        }
        if (vazia) ++m.vazias[tipo];
        if (termino <= fim) {
            ++m.noPrazo[tipo];
            if (competencia >= 0) ++m.noPrazoCompetencia[competencia];
        }
    }

    // Operations until `fim`. With a pause, the clerk first reads and types
    // for a random time of that mean (exponential, as the keying and think
    // times of TPC-C), which the latency does not include.
    void Rodar(Relogio::time_point fim, const Mistura& mistura, double pausaMediaMs, Medidas& m) {
        std::exponential_distribution<double> pausa(pausaMediaMs > 0 ? 1.0 / pausaMediaMs : 1.0);
        while (Relogio::now() < fim) {
            if (pausaMediaMs > 0) {
                const auto acorda =
                    Relogio::now() + std::chrono::duration_cast<Relogio::duration>(
                                         std::chrono::duration<double, std::milli>(
                                             std::min(pausa(aleatorio_), 10 * pausaMediaMs)));
                std::this_thread::sleep_until(std::min(acorda, fim));
                if (Relogio::now() >= fim) break;
            }
            ++m.oferecidas;
            Executar(Sortear(mistura), Relogio::now(), fim, m);
        }
    }

    void Fechar() { conexao_.Close(); }

  private:
    template <typename T>
    const T& Escolher(const std::vector<T>& v) {
        return v[aleatorio_() % v.size()];
    }

    void Falha(Tipo tipo, const QString& erro, Medidas& m) {
        ++m.falhas[tipo];
        if (m.erros.size() < 3)
            m.erros << QStringLiteral("%1: %2").arg(QString::fromUtf8(kNomesTipos[tipo]), erro);
    }

    // The lock taken when the distribution recorded it, to the answer here.
    void MedirTrava(std::chrono::system_clock::time_point resposta, Medidas& m) {
        trava_->Open();
        bool ok = false;
        const double tomada = trava_->FieldByName(u"t").AsString().toDouble(&ok);
        if (ok) m.msTrava.push_back((SegundosDesdeEpoca(resposta) - tomada) * 1000.0);
    }

    enum class Trabalho { Feito, NadaAFazer, Falhou };

    // One action of the registry office or of the judge's office; a refusal
    // is counted as a failure here (the case was chosen to be accepted).
    Trabalho Trabalhar(Tipo tipo, Medidas& m) {
        const bool tomaLivre = tipo == Movimento || tipo == Envio || tipo == Conclusao;
        const std::optional<int> caso = tomaLivre ? fluxo_.CasoLivre() : fluxo_.Receber(tipo);
        if (!caso) {
            if (tomaLivre) ++m.semCasoLivre;
            return Trabalho::NadaAFazer;
        }
        QString recusa;
        if (tipo == Movimento || tipo == Conclusao) {
            bench::ParametrosMovimentarLote(
                *movimentar_, {*caso}, tipo == Movimento ? kTipoRemessa : kTipoConclusos,
                tipo == Movimento ? QStringLiteral("Ao gabinete.\n\n   Resp: escrivao")
                                  : QStringLiteral("Conclusos.\n\n   Resp: escrivao"),
                kSetorCartorio, tipo == Movimento ? kGabinete : -1, kEscrivao);
            movimentar_->Open();
            if (movimentar_->Eof())
                recusa = QStringLiteral("o processo %1 não voltou do lote").arg(*caso);
            else if (movimentar_->FieldByName(u"erro").AsInteger() != 0)
                recusa = movimentar_->FieldByName(u"retorno").AsString();
        } else if (tipo != RecebimentoConclusao) {
            // A send or a reception by protocol: to the judge's office, or
            // back from it to the registry office.
            const bool envio = tipo == Envio || tipo == Devolucao;
            const bool deVolta = tipo == Devolucao || tipo == RecebimentoDevolucao;
            const bool doCartorio = posto_ == Cartorio;
            const TProtocoloEnvioReceber::TipoMovimento& t =
                tipo == Envio              ? amostras_.envio
                : tipo == RecebimentoEnvio ? amostras_.recebimento
                : tipo == Devolucao        ? amostras_.devolucao
                                           : amostras_.recebimentoDevolucao;
            const QString login = doCartorio ? QStringLiteral("escrivao") : QStringLiteral("juiz");
            const int usuario = doCartorio ? kEscrivao : kJuiz;
            Query& q = doCartorio ? *enviar_ : *receber_;
            q.ParamByName(u"intProcessoId") = *caso;
            q.ParamByName(u"intTipoMovimentoCNJId") = t.id;
            q.ParamByName(u"strTipoMovimento") = t.nome;
            q.ParamByName(u"strMovimento") =
                envio ? TextoMovimentoEnvio(
                            t.descricao,
                            deVolta ? QStringLiteral("Cartório") : QStringLiteral("Gabinete"),
                            login, usuario)
                      : TextoMovimentoRecebimento(t.descricao, login, usuario);
            q.ParamByName(u"IntSetorOrigemId") = deVolta ? kGabinete : kSetorCartorio;
            q.ParamByName(u"IntSetorDestinoId") = deVolta ? kSetorCartorio : kGabinete;
            Definir(q, u"strJustificativaIsencaoCustas",
                    envio ? QVariant(QStringLiteral(" ")) : QVariant());
            q.ParamByName(u"bolProtocolo") = envio ? 1 : 2;
            q.ParamByName(u"intUsuarioId") = usuario;
            q.Open();
            if (q.FieldByName(u"erro").AsInteger() != 0) recusa = q.FieldByName(u"MSG").AsString();
        } else {
            conclusao_->ParamByName(u"processo") = *caso;
            conclusao_->Open();
            if (conclusao_->Eof()) {
                recusa = QStringLiteral("o processo %1 não tem conclusão aberta").arg(*caso);
            } else {
                receberConclusos_->ParamByName(u"ids") =
                    QStringLiteral("{%1}").arg(conclusao_->Fields(0).AsInteger());
                receberConclusos_->ParamByName(u"usuario") = kJuiz;
                receberConclusos_->Open();
                if (receberConclusos_->Eof() ||
                    receberConclusos_->FieldByName(u"bolRecebido").AsString() != u"S")
                    recusa =
                        QStringLiteral("a conclusão do processo %1 não foi recebida").arg(*caso);
            }
        }
        if (!recusa.isEmpty()) {
            Falha(tipo, recusa, m);
            return Trabalho::Falhou;
        }
        m.casos[tipo].push_back(*caso);
        fluxo_.Aguardar(tipo, *caso);
        return Trabalho::Feito;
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
    Posto posto_;
    long feitas_ = 0;
    const Amostras& amostras_;
    Fluxo& fluxo_;
    std::mt19937 aleatorio_;
    Conexao conexao_;
    std::unique_ptr<Query> escopo_, parte_, numero_, trava_;
    std::unique_ptr<Query> movimentar_, enviar_, receber_, conclusao_, receberConclusos_;
};

// How the workstations ask for work: a closed loop without pauses (the next
// operation the moment the last returns), workstations that pause as clerks
// do, or an open loop whose arrivals come at an offered rate whatever the
// answers (a pool of workstations takes them in turn).
enum class Forma { Fechado, Pausa, Aberto };

struct Nivel {
    Forma forma = Forma::Fechado;
    int sessoes = 0;
    int segundos = 0;
    double pausaMs = 0;  // Pausa: the mean pause before each operation
    double taxa = 0;     // Aberto: arrivals per second
    Medidas medidas;
    long naFilaAoFim = 0;            // Aberto: arrivals no workstation took in time
    QMap<QString, double> esperas;   // mean active sessions per wait
    double servidorKbPorSessao = 0;  // private memory of the server's sessions
    double clienteKbPorSessao = 0;   // the client's, above what it held before
    int aberturasFalhas = 0;
    // Closed loop: one session distributing alone just before the level, on
    // the machine as it is then.
    double umClienteAntes = 0;
    QStringList problemas;
};

// The private memory (clean and dirty pages no other process shares) of a
// process of this machine, in kB; 0 when it cannot be read.
double MemoriaPrivadaKb(const QString& pid) {
    QFile f(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    double kb = 0;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("Private_Clean:") || linha.startsWith("Private_Dirty:"))
            kb += linha.simplified().split(' ').value(1).toDouble();
    return kb;
}

const QString kSqlSessoes = QStringLiteral(
    "select pid::text as pid from pg_stat_activity\n"
    " where datname = current_database() and usename in ('distribuidor', 'escrivao', 'juiz')");

// The open loop's arrivals: when each came and what it asks for.
struct Chegada {
    Relogio::time_point quando;
    Tipo tipo;
};

class FilaChegadas {
  public:
    void Por(Chegada c) {
        {
            const std::lock_guard<std::mutex> guarda(trava_);
            fila_.push_back(c);
        }
        sinal_.notify_one();
    }
    // The next arrival, or none once the level is closed.
    std::optional<Chegada> Tirar() {
        std::unique_lock<std::mutex> guarda(trava_);
        sinal_.wait(guarda, [this] { return fechada_ || !fila_.empty(); });
        if (fechada_) return std::nullopt;
        Chegada c = fila_.front();
        fila_.pop_front();
        return c;
    }
    // Answers the arrivals left waiting.
    long Fechar() {
        long restantes;
        {
            const std::lock_guard<std::mutex> guarda(trava_);
            fechada_ = true;
            restantes = static_cast<long>(fila_.size());
        }
        sinal_.notify_all();
        return restantes;
    }

  private:
    std::mutex trava_;
    std::condition_variable sinal_;
    std::deque<Chegada> fila_;
    bool fechada_ = false;
};

// `sessoes` workstations for `segundos` in the level's shape; each opens its
// connection first, and the clock starts when all are open.
void Rodar(Nivel& nivel, const Amostras& amostras, Fluxo& fluxo, int percentualDistribuicao) {
    const double clienteAntesKb = MemoriaPrivadaKb(QStringLiteral("self"));
    const Mistura mistura(percentualDistribuicao);
    std::vector<std::unique_ptr<Estacao>> estacoes;
    for (int i = 0; i < nivel.sessoes; ++i)
        estacoes.push_back(std::make_unique<Estacao>(i, mistura.PostoDaEstacao(i, nivel.sessoes),
                                                     amostras, fluxo));
    std::mutex trava;
    std::counting_semaphore<> entrando(8);
    std::atomic<int> prontas{0};
    std::atomic<bool> largada{false};
    std::atomic<bool> terminou{false};
    Relogio::time_point fim;
    // The open loop's arrivals wait for a workstation of their post.
    std::array<FilaChegadas, kPostos> filas;
    std::vector<std::thread> threads;
    for (int i = 0; i < nivel.sessoes; ++i) {
        threads.emplace_back([&, i] {
            Medidas m;
            bool aberta = true;
            try {
                // Workstations log on a few at a time, as they do at a
                // court in the morning, not hundreds in the same instant.
                entrando.acquire();
                estacoes[i]->Abrir(m);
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
            if (aberta && nivel.forma == Forma::Aberto) {
                while (const std::optional<Chegada> c = filas[estacoes[i]->QualPosto()].Tirar())
                    estacoes[i]->Executar(c->tipo, c->quando, fim, m);
            } else if (aberta) {
                estacoes[i]->Rodar(fim, mistura, nivel.forma == Forma::Pausa ? nivel.pausaMs : 0.0,
                                   m);
            }
            if (aberta) estacoes[i]->Fechar();
            const std::lock_guard<std::mutex> guarda(trava);
            nivel.medidas.Juntar(m);
        });
    }
    while (prontas.load() < nivel.sessoes)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    const auto inicio = Relogio::now();
    fim = inicio + std::chrono::seconds(nivel.segundos);
    // Where the sessions wait, sampled once a second while the level runs;
    // halfway, the private memory of the server's sessions and the client's.
    std::thread observador([&] {
        try {
            Conexao admin;
            admin.Open(bench::ParametrosLongos(kBanco));
            Query esperas(admin, kSqlEsperas);
            Query sessoes(admin, kSqlSessoes);
            int amostras = 0;
            bool memoriaLida = false;
            QMap<QString, double> soma;
            // Until the level's end: the operations still running after it
            // drain with fewer and fewer sessions.
            while (!terminou.load() && Relogio::now() < fim) {
                esperas.Open();
                for (; !esperas.Eof(); esperas.Next())
                    soma[esperas.FieldByName(u"espera").AsString()] +=
                        esperas.FieldByName(u"n").AsInteger();
                ++amostras;
                if (!memoriaLida && Relogio::now() >= inicio + (fim - inicio) / 2) {
                    memoriaLida = true;
                    double kb = 0;
                    int n = 0;
                    for (sessoes.Open(); !sessoes.Eof(); sessoes.Next(), ++n)
                        kb += MemoriaPrivadaKb(sessoes.FieldByName(u"pid").AsString());
                    nivel.servidorKbPorSessao = n > 0 ? kb / n : 0;
                    nivel.clienteKbPorSessao =
                        (MemoriaPrivadaKb(QStringLiteral("self")) - clienteAntesKb) /
                        std::max(nivel.sessoes, 1);
                }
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
    if (nivel.forma == Forma::Aberto) {
        // Arrivals of a Poisson process at the offered rate: they come when
        // they come, however slow the answers are.
        std::mt19937 aleatorio(104729u);
        std::exponential_distribution<double> intervalo(std::max(nivel.taxa, 0.001));
        long chegadas = 0;
        for (auto proxima = inicio; proxima < fim;
             proxima += std::chrono::duration_cast<Relogio::duration>(
                 std::chrono::duration<double>(intervalo(aleatorio)))) {
            std::this_thread::sleep_until(proxima);
            const Tipo tipo = mistura.Sortear(kPostos, aleatorio);
            filas[kPostoDoTipo[tipo]].Por({proxima, tipo});
            ++chegadas;
        }
        std::this_thread::sleep_until(fim);
        for (FilaChegadas& fila : filas) nivel.naFilaAoFim += fila.Fechar();
        // The workstations count what they took; what was offered is every
        // arrival.
        nivel.medidas.oferecidas = chegadas;
    }
    for (auto& t : threads) t.join();
    terminou = true;
    observador.join();
}

QString Descricao(const Nivel& nivel) {
    switch (nivel.forma) {
        case Forma::Fechado:
            return QStringLiteral("%1 sessões sem pausa, %2 s")
                .arg(nivel.sessoes)
                .arg(nivel.segundos);
        case Forma::Pausa:
            return QStringLiteral("%1 estações com pausa média de %2 s, %3 s")
                .arg(nivel.sessoes)
                .arg(nivel.pausaMs / 1000.0, 0, 'f', 1)
                .arg(nivel.segundos);
        case Forma::Aberto:
            return QStringLiteral("chegadas a %1/s para %2 estações, %3 s")
                .arg(nivel.taxa, 0, 'f', 0)
                .arg(nivel.sessoes)
                .arg(nivel.segundos);
    }
    return {};
}

// The largest competence p95 over the smallest: 1 when every competence is
// served alike.
double DesequilibrioCompetencias(Medidas& m) {
    double menor = 0, maior = 0;
    bool primeiro = true;
    for (auto& amostras : m.msCompetencia) {
        if (amostras.empty()) continue;
        const double p95 = bench::Percentil(amostras, 95);
        menor = primeiro ? p95 : std::min(menor, p95);
        maior = primeiro ? p95 : std::max(maior, p95);
        primeiro = false;
    }
    return menor > 0 ? maior / menor : 0.0;
}

// How long the distributions held their competence's counters: from the
// moment the procedure took the lock to the answer at the workstation, the
// commit included; against the whole distribution, the share spent holding
// it.
void ImprimirTrava(Medidas& m) {
    if (m.msTrava.empty()) return;
    std::vector<double>& d = m.ms[Distribuicao];
    const double inteira = bench::Percentil(d, 50);
    const double segura = bench::Percentil(m.msTrava, 50);
    std::printf(
        "  trava do contador segura por distribuição: p50 %.2f ms, p95 %.2f ms, p99 %.2f ms "
        "(%.0f%% da distribuição na mediana)\n",
        segura, bench::Percentil(m.msTrava, 95), bench::Percentil(m.msTrava, 99),
        inteira > 0 ? 100.0 * segura / inteira : 0.0);
}

void Imprimir(Nivel& nivel, double umClienteNoInicio) {
    Medidas& m = nivel.medidas;
    const double umCliente = nivel.umClienteAntes > 0 ? nivel.umClienteAntes : umClienteNoInicio;
    std::printf("\n== %s\n", Descricao(nivel).toUtf8().constData());
    std::printf("  %s %9s %9s %9s %9s %9s %7s %7s\n", bench::Coluna("operação", 16).constData(),
                "feitas", "por s", "p50 ms", "p95 ms", "p99 ms", "falhas", "vazias");
    long buscas = 0, servidas = 0;
    bool todasNoLimite = true;
    for (int t = 0; t < kTipos; ++t) {
        const double p95 = bench::Percentil(m.ms[t], 95);
        std::printf("  %s %9zu %9.1f %9.1f %9.1f %9.1f %7ld %7ld\n",
                    bench::Coluna(kNomesTipos[t], 16).constData(), m.ms[t].size(),
                    static_cast<double>(m.noPrazo[t]) / nivel.segundos,
                    bench::Percentil(m.ms[t], 50), p95, bench::Percentil(m.ms[t], 99), m.falhas[t],
                    t == Distribuicao ? 0L : m.vazias[t]);
        if (t != Distribuicao) buscas += m.noPrazo[t];
        servidas += m.noPrazo[t];
        if (!m.ms[t].empty() && p95 >= 100.0) todasNoLimite = false;
    }
    std::vector<double> todas;
    for (auto& amostras : m.ms) todas.insert(todas.end(), amostras.begin(), amostras.end());
    const double oferecida = static_cast<double>(m.oferecidas) / nivel.segundos;
    const double servida = static_cast<double>(servidas) / nivel.segundos;
    std::printf(
        "  taxa oferecida: %.1f/s   servida: %.1f/s   todas as operações: p95 %.1f ms, p99 "
        "%.1f ms\n",
        oferecida, servida, bench::Percentil(todas, 95), bench::Percentil(todas, 99));
    if (nivel.forma == Forma::Aberto)
        std::printf("  chegadas ainda na fila ao fim: %ld\n", nivel.naFilaAoFim);
    if (m.recusasPorEspera > 0)
        std::printf("  distribuições recusadas pela espera do contador (nada gravado): %ld\n",
                    m.recusasPorEspera);
    if (m.semCasoLivre > 0)
        std::printf(
            "  ações do cartório sem processo livre (reserve mais com --casos-cartorio): "
            "%ld\n",
            m.semCasoLivre);
    ImprimirTrava(m);
    const double distribuicoes = static_cast<double>(m.noPrazo[Distribuicao]) / nivel.segundos;
    // Against one session alone only where the sessions could go as fast as
    // it: paused or paced work runs at the rate it is offered.
    if (nivel.forma == Forma::Fechado)
        std::printf(
            "  buscas: %.1f/s   distribuições: %.1f/s (%.2fx uma sessão sozinha, %.1f/s logo "
            "antes do nível)\n",
            static_cast<double>(buscas) / nivel.segundos, distribuicoes,
            umCliente > 0 ? distribuicoes / umCliente : 0.0, umCliente);
    else
        std::printf("  buscas: %.1f/s   distribuições: %.1f/s\n",
                    static_cast<double>(buscas) / nivel.segundos, distribuicoes);
    // Each competence's rate beside its p95: a competence starved by another
    // is served less, while one whose queue merely ran longer in this level
    // is served as often and waits longer.
    std::printf("  p95 da distribuição por competência (e por s):");
    for (int c = 0; c < bench::kCompetencias; ++c)
        std::printf(" %d: %.1f ms (%.1f/s);", bench::kPrimeiraCompetencia + c,
                    bench::Percentil(m.msCompetencia[c], 95),
                    static_cast<double>(m.noPrazoCompetencia[c]) / nivel.segundos);
    const double desequilibrio = DesequilibrioCompetencias(m);
    std::printf(" maior/menor %.2f\n", desequilibrio);
    std::printf("  memória privada por sessão: servidor %.1f MB, cliente %.1f MB\n",
                nivel.servidorKbPorSessao / 1024.0, nivel.clienteKbPorSessao / 1024.0);
    if (nivel.forma == Forma::Fechado && (nivel.sessoes == 200 || nivel.sessoes == 500)) {
        const double minimo = nivel.sessoes == 200 ? 0.5 : 0.3;
        std::printf(
            "  meta a %d sessões: distribuições >= %.2fx uma sessão: %s; nenhuma "
            "competência com p95 acima de 2x outra: %s\n",
            nivel.sessoes, minimo,
            bench::Meta(umCliente > 0 && distribuicoes >= minimo * umCliente),
            bench::Meta(desequilibrio > 0 && desequilibrio <= 2.0));
        // With the office's cases gone, the level ran searches and
        // distributions alone: its verdict is not the whole mix's.
        if (m.semCasoLivre > 0)
            std::printf(
                "  (sem a mistura inteira: o cartório ficou sem processos livres em parte do "
                "nível)\n");
    }
    if (nivel.forma == Forma::Pausa)
        std::printf("  meta com pausas: p95 de cada operação < 100 ms: %s\n",
                    bench::Meta(todasNoLimite));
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
    return bench::BancoComMarca(kBanco, QStringLiteral("distrito gerado: %1").arg(processos));
}

// clang-format off
// The registry office's cases: generated cases of the clerk's sector (even
// ids are in sector 2), active, not under secrecy, with nothing appended and
// hanging from no case, never moved (a district kept from an earlier run
// holds cases it moved), in a fixed random order.
const QString kSqlCasosCartorio = QStringLiteral(
    "select p.intProcessoId from tblProcesso p\n"
    " where p.intMunicipioComarcaId = 2101 and p.intSetorId = 2 and p.intProcessoId >= :primeiro\n"
    "   and p.bolSegredoJustica = 'N' and coalesce(p.intProcessoPrincipalId, 0) = 0\n"
    "   and not exists (select from tblProcessoApenso a where a.intMunicipioComarcaId = 2101\n"
    "                     and p.intProcessoId in (a.intProcessoPrincipalId, a.intProcessoApensadoId))\n"
    "   and exists (select from viewProcesso v where v.intProcessoId = p.intProcessoId\n"
    "                  and v.intMunicipioComarcaId = 2101 and v.intProcessoStatusId = 1)\n"
    "   and not exists (select from tblMovimento m where m.intMunicipioComarcaId = 2101\n"
    "                     and m.intProcessoId = p.intProcessoId)\n"
    " order by hashint4(p.intProcessoId), p.intProcessoId limit :quantos");

// The protocol movement type (1 send, 2 reception) of a user's profile in his
// sector: the first, as the confirmation screens take it.
const QString kSqlTipoProtocolo = QStringLiteral(
    "select t.intTipoMovimentoCNJId, t.strTipoMovimentoCNJ,"
    "       coalesce(t.strMovimentoCNJDescricao, t.strTipoMovimentoCNJ) as strDescricao\n"
    "  from tblUsuarioPerfil up\n"
    "  join tblTipoMovimentoCNJPerfil tp on tp.intPerfilId = up.intPerfilId\n"
    "  join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = tp.intTipoMovimentoCNJId\n"
    " where up.intUsuarioId = :usuario and up.intSetorId = :setor and up.intMunicipioId = 2101\n"
    "   and up.bolAtivo = 'S' and t.bolProtocolo = :protocolo\n"
    " order by t.intTipoMovimentoCNJId limit 1");

// Where the rows of the registry office's actions stood before a level: a
// case goes round (sent, returned, sent again), so a level's rows are those
// written after it began.
const QString kSqlMarcosCartorio = QStringLiteral(
    "select (select coalesce(max(intMovimentoId), 0) from tblMovimento) as movimento,\n"
    "       (select coalesce(max(intProtocoloProcessoId), 0) from tblProtocoloProcesso) as protocolo,\n"
    "       (select coalesce(max(intProtocoloProcessoConclusoId), 0) from tblProtocoloProcessoConcluso)\n"
    "         as concluso");

// The movements of one type to one sector written in a level for the cases
// of a list.
const QString kSqlMovimentosNivel = QStringLiteral(
    "select count(*) from tblMovimento m where m.intMunicipioComarcaId = 2101\n"
    "   and m.intMovimentoId > :desde and m.intTipoMovimentoCNJId = :tipo\n"
    "   and m.intSetorDestinoId = :destino and m.intProcessoId = any(:casos::integer[])");

// What the protocol and the conclusions kept of a level: the protocol rows to
// the judge's office and back written in it, the conclusions opened in it,
// and the conclusions received (a reception marks the conclusion's own row,
// which an earlier level may have opened; a case is concluded once).
const QString kSqlProtocoloNivel = QStringLiteral(
    "select (select count(*) from tblProtocoloProcesso pp where pp.intMunicipioComarcaId = 2101\n"
    "          and pp.intProtocoloProcessoId > :protocolo\n"
    "          and pp.intSetorDestinoId = 4 and pp.intProcessoId = any(:enviados::integer[])) as protocolos,\n"
    "       (select count(*) from tblProtocoloProcesso pp where pp.intMunicipioComarcaId = 2101\n"
    "          and pp.intProtocoloProcessoId > :protocolo\n"
    "          and pp.intSetorDestinoId = 2 and pp.intProcessoId = any(:devolvidos::integer[]))\n"
    "         as protocolosDevolucao,\n"
    "       (select count(*) from tblProtocoloProcessoConcluso c where c.intMunicipioComarcaId = 2101\n"
    "          and c.intProtocoloProcessoConclusoId > :concluso and c.dtaConcluso is not null\n"
    "          and c.intProcessoId = any(:concluidos::integer[])) as conclusoes,\n"
    "       (select count(*) from tblProtocoloProcessoConcluso c where c.intMunicipioComarcaId = 2101\n"
    "          and c.dtaConclusoRecebimento is not null\n"
    "          and c.intProcessoId = any(:conclusosRecebidos::integer[])) as conclusoesRecebidas");
// clang-format on

// Where the registry office's rows stood before a level.
struct MarcosCartorio {
    qint64 movimento = 0, protocolo = 0, concluso = 0;
};

MarcosCartorio LerMarcosCartorio(Conexao& admin) {
    Query q(admin, kSqlMarcosCartorio);
    q.CommandTimeout = 600;
    q.Open();
    return {q.FieldByName(u"movimento").AsLargeInt(), q.FieldByName(u"protocolo").AsLargeInt(),
            q.FieldByName(u"concluso").AsLargeInt()};
}

// The problems found in what the registry office's actions wrote in a level,
// none when every action answered as done left its row. A case goes round,
// and two actions may write movements of the same type to the same sector (a
// movement to the judge's office and a send by protocol), so the movements
// are counted by type and sector over the cases of every action that writes
// them: each action done on a case wrote one.
QStringList VerificarCartorio(Conexao& admin, const Medidas& m, const Amostras& amostras,
                              const MarcosCartorio& desde) {
    const auto lista = [](const std::vector<int>& casos) {
        return QLatin1Char('{') + bench::ListaIds(casos) + QLatin1Char('}');
    };
    struct Escrita {
        Tipo tipo;
        int tipoMovimento, destino;
    };
    const Escrita escritas[] = {
        {Movimento, kTipoRemessa, kGabinete},
        {Envio, amostras.envio.id, kGabinete},
        {RecebimentoEnvio, amostras.recebimento.id, kGabinete},
        {Devolucao, amostras.devolucao.id, kSetorCartorio},
        {RecebimentoDevolucao, amostras.recebimentoDevolucao.id, kSetorCartorio},
    };
    QMap<std::pair<int, int>, std::pair<std::vector<int>, QStringList>> porChave;
    for (const Escrita& e : escritas) {
        auto& [casos, acoes] = porChave[{e.tipoMovimento, e.destino}];
        casos.insert(casos.end(), m.casos[e.tipo].begin(), m.casos[e.tipo].end());
        acoes << QString::fromUtf8(kNomesTipos[e.tipo]);
    }
    QStringList problemas;
    Query movimentos(admin, kSqlMovimentosNivel);
    movimentos.CommandTimeout = 600;
    for (auto it = porChave.cbegin(); it != porChave.cend(); ++it) {
        movimentos.ParamByName(u"desde") = desde.movimento;
        movimentos.ParamByName(u"tipo") = it.key().first;
        movimentos.ParamByName(u"destino") = it.key().second;
        movimentos.ParamByName(u"casos") = lista(it.value().first);
        movimentos.Open();
        const qint64 feitos = static_cast<qint64>(it.value().first.size());
        const qint64 gravados = movimentos.Fields(0).AsLargeInt();
        movimentos.Close();
        if (gravados != feitos)
            problemas << QStringLiteral(
                             "%1 movimentos (tipo %2 ao setor %3: %4) respondidos como "
                             "feitos, mas %5 gravados")
                             .arg(feitos)
                             .arg(it.key().first)
                             .arg(it.key().second)
                             .arg(it.value().second.join(QStringLiteral(", ")))
                             .arg(gravados);
    }
    Query obra(admin, kSqlProtocoloNivel);
    obra.CommandTimeout = 600;
    obra.ParamByName(u"enviados") = lista(m.casos[Envio]);
    obra.ParamByName(u"devolvidos") = lista(m.casos[Devolucao]);
    obra.ParamByName(u"concluidos") = lista(m.casos[Conclusao]);
    obra.ParamByName(u"conclusosRecebidos") = lista(m.casos[RecebimentoConclusao]);
    obra.ParamByName(u"protocolo") = desde.protocolo;
    obra.ParamByName(u"concluso") = desde.concluso;
    obra.Open();
    const struct {
        const char* campo;
        Tipo tipo;
        const char* oque;
    } esperados[] = {
        {"protocolos", Envio, "linhas de protocolo"},
        {"protocolosDevolucao", Devolucao, "linhas de protocolo de devolução"},
        {"conclusoes", Conclusao, "conclusões"},
        {"conclusoesRecebidas", RecebimentoConclusao, "conclusões recebidas"},
    };
    for (const auto& e : esperados) {
        const qint64 feitos = static_cast<qint64>(m.casos[e.tipo].size());
        const qint64 gravados = obra.FieldByName(QLatin1String(e.campo)).AsLargeInt();
        if (gravados != feitos)
            problemas << QStringLiteral("%1 %2 respondidos como feitos, mas %3 gravados")
                             .arg(feitos)
                             .arg(QString::fromUtf8(e.oque))
                             .arg(gravados);
    }
    return problemas;
}

TProtocoloEnvioReceber::TipoMovimento TipoProtocolo(Conexao& admin, int usuario, int setor,
                                                    int protocolo) {
    Query q(admin, kSqlTipoProtocolo);
    q.ParamByName(u"usuario") = usuario;
    q.ParamByName(u"setor") = setor;
    q.ParamByName(u"protocolo") = QString::number(protocolo);
    q.Open();
    if (q.Eof())
        throw std::runtime_error(
            QStringLiteral("o perfil do usuário %1 não tem tipo de protocolo %2")
                .arg(usuario)
                .arg(protocolo)
                .toStdString());
    return {q.FieldByName(u"intTipoMovimentoCNJId").AsInteger(),
            q.FieldByName(u"strTipoMovimentoCNJ").AsString(),
            q.FieldByName(u"strDescricao").AsString()};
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
    QString formas = Opcao(argc, argv, "formas");
    if (formas.isEmpty()) formas = qEnvironmentVariable("LUMORAPG_CARGA_FORMAS");
    if (formas.isEmpty()) formas = QStringLiteral("fechado,pausa,aberto");
    const QStringList listaFormas = formas.split(u',', Qt::SkipEmptyParts);
    // The shapes that pause or pace their arrivals run first: the closed
    // loop's levels take the registry office's reserved cases the fastest
    // (each conclusion keeps one), and the shapes measured against absolute
    // targets must have the office busy throughout.
    std::vector<Nivel> niveis;
    if (listaFormas.contains(QStringLiteral("pausa"))) {
        Nivel n;
        n.forma = Forma::Pausa;
        n.sessoes = std::max(1, Inteiro(argc, argv, "estacoes", "LUMORAPG_CARGA_ESTACOES", 1000));
        n.pausaMs = std::max(1, Inteiro(argc, argv, "pausa-ms", "LUMORAPG_CARGA_PAUSA_MS", 5000));
        niveis.push_back(n);
    }
    if (listaFormas.contains(QStringLiteral("aberto"))) {
        Nivel n;
        n.forma = Forma::Aberto;
        n.taxa = std::max(1, Inteiro(argc, argv, "taxa", "LUMORAPG_CARGA_TAXA", 1000));
        n.sessoes = std::max(
            1, Inteiro(argc, argv, "estacoes-aberto", "LUMORAPG_CARGA_ESTACOES_ABERTO", 200));
        niveis.push_back(n);
    }
    if (listaFormas.contains(QStringLiteral("fechado")))
        for (const QString& s : listaSessoes.split(u',', Qt::SkipEmptyParts))
            if (s.trimmed().toInt() > 0) {
                Nivel n;
                n.sessoes = s.trimmed().toInt();
                niveis.push_back(n);
            }

    const int casosCartorio =
        std::max(0, Inteiro(argc, argv, "casos-cartorio", "LUMORAPG_CARGA_CASOS_CARTORIO", 500000));

    bench::MensagensGuardadas mensagens;
    Amostras amostras;
    std::unique_ptr<Fluxo> fluxo;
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
        amostras.envio = TipoProtocolo(admin, kEscrivao, kSetorCartorio, 1);
        amostras.recebimento = TipoProtocolo(admin, kJuiz, kGabinete, 2);
        amostras.devolucao = TipoProtocolo(admin, kJuiz, kGabinete, 1);
        amostras.recebimentoDevolucao = TipoProtocolo(admin, kEscrivao, kSetorCartorio, 2);
        Query casos(admin, kSqlCasosCartorio);
        casos.CommandTimeout = 600;
        casos.ParamByName(u"primeiro") = bench::kPrimeiroProcesso;
        casos.ParamByName(u"quantos") = casosCartorio;
        casos.Open();
        std::vector<int> livres;
        for (; !casos.Eof(); casos.Next())
            livres.push_back(casos.FieldByName(u"intProcessoId").AsInteger());
        std::printf("  %zu processos do cartório reservados às suas ações\n", livres.size());
        fluxo = std::make_unique<Fluxo>(std::move(livres));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "preparação falhou: %s\n", e.what());
        return 1;
    }

    bool falhou = false;
    const auto verificar = [&](Nivel& nivel, const bench::Contagem& antes,
                               const MarcosCartorio& desde) {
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
        nivel.problemas << VerificarCartorio(admin, m, amostras, desde);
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
        const MarcosCartorio desde = LerMarcosCartorio(admin);
        Rodar(sozinho, amostras, *fluxo, 100);
        umCliente = static_cast<double>(sozinho.medidas.noPrazo[Distribuicao]) / sozinho.segundos;
        verificar(sozinho, antes, desde);
        std::printf("\nUma sessão só distribuindo: %.1f distribuições/s (p50 %.2f ms)\n", umCliente,
                    bench::Percentil(sozinho.medidas.ms[Distribuicao], 50));
        ImprimirTrava(sozinho.medidas);
        for (const QString& p : sozinho.problemas)
            std::printf("  FALHOU: %s\n", p.toUtf8().constData());

        for (Nivel& nivel : niveis) {
            nivel.segundos = segundos;
            // Each level starts from the district as a steady day leaves it:
            // the rows the earlier levels wrote and left dead are vacuumed
            // and their statistics read, not left for autovacuum to take up
            // in the middle of the next level.
            QElapsedTimer vacuo;
            vacuo.start();
            admin.Executar(QStringLiteral("vacuum (analyze)"), 1800);
            std::printf("\n  VACUUM ANALYZE antes do nível: %.1f s\n", vacuo.elapsed() / 1000.0);
            // A closed level is weighed against one session distributing
            // alone just before it: the machine's own speed drifts over a
            // run (other work on its host), and against a rate taken
            // minutes earlier the drift would read as the load's doing.
            if (nivel.forma == Forma::Fechado) {
                Nivel base;
                base.sessoes = 1;
                base.segundos = std::min(segundos, 5);
                const bench::Contagem antesBase = bench::Contar(admin);
                const MarcosCartorio desdeBase = LerMarcosCartorio(admin);
                Rodar(base, amostras, *fluxo, 100);
                verificar(base, antesBase, desdeBase);
                nivel.umClienteAntes =
                    static_cast<double>(base.medidas.noPrazo[Distribuicao]) / base.segundos;
                for (const QString& p : base.problemas)
                    std::printf("  FALHOU (uma sessão antes do nível): %s\n",
                                p.toUtf8().constData());
            }
            const bench::Contagem antesNivel = bench::Contar(admin);
            const MarcosCartorio desdeNivel = LerMarcosCartorio(admin);
            Rodar(nivel, amostras, *fluxo, percentual);
            verificar(nivel, antesNivel, desdeNivel);
            Imprimir(nivel, umCliente);
            resultados.push_back(std::move(nivel));
        }
    } catch (const std::exception& e) {
        std::printf("a carga parou: %s\n", e.what());
        falhou = true;
    }

    std::printf("\nResumo (%d processos; uma sessão sozinha: %.1f distribuições/s)\n", processos,
                umCliente);
    std::printf("  %s %12s %12s %12s %10s %12s %12s %12s %12s %8s\n",
                bench::Coluna("forma", 44).constData(), "oferecidas/s", "servidas/s", "distrib./s",
                "x sozinha", "nome p95 ms", "distr. p95", "trava p95", "todas p99", "falhas");
    for (Nivel& n : resultados) {
        long servidas = 0, falhas = n.aberturasFalhas;
        std::vector<double> todas;
        for (int t = 0; t < kTipos; ++t) {
            servidas += n.medidas.noPrazo[t];
            falhas += n.medidas.falhas[t];
            todas.insert(todas.end(), n.medidas.ms[t].begin(), n.medidas.ms[t].end());
        }
        const double distribuicoes =
            static_cast<double>(n.medidas.noPrazo[Distribuicao]) / n.segundos;
        std::printf("  %s %12.1f %12.1f %12.1f %10s %12.1f %12.1f %12.2f %12.1f %8ld\n",
                    bench::Coluna(Descricao(n), 44).constData(),
                    static_cast<double>(n.medidas.oferecidas) / n.segundos,
                    static_cast<double>(servidas) / n.segundos, distribuicoes,
                    n.umClienteAntes > 0
                        ? QByteArray::number(distribuicoes / n.umClienteAntes, 'f', 2).constData()
                        : "-",
                    bench::Percentil(n.medidas.ms[Nome], 95),
                    bench::Percentil(n.medidas.ms[Distribuicao], 95),
                    bench::Percentil(n.medidas.msTrava, 95), bench::Percentil(todas, 99), falhas);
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
