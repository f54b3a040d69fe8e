// The improbity report over a busy year: a database of its own with 200,000
// cases opened in one year (one in ten an improbity action, national class
// 64) and 5,000,000 movements, the report run for that year with "Listar
// somente Transito em Julgado" ticked and all courts, by the registry
// office's clerk (row-level secrecy applies as it does for them).
//
// Three times, on the same warm data:
//   (1) the server's own time for the report's statement: EXPLAIN (ANALYZE)
//       of exactly the text and bound values that the report runs;
//   (2) opening that statement and reading every row's printed fields, as
//       the report does: within 1.5 times (1);
//   (3) the page model, Gerar(), which opens the statement again and lays
//       every row out: within 3 times (2).
// Also checks that the report found exactly the generated final cases, so a
// fast wrong answer cannot pass.
//
// Options from the environment:
//   LUMORAPG_BENCH_MANTER=1   reuse the database of an earlier run when it
//                             holds the generated year (saves the minutes
//                             the data take to generate).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <memory>

#include "RelatorioBench.h"
#include "reports/FormRelatorioImprobidadeAdministrativa.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_improbidade");
constexpr int kAno = 2025;
constexpr int kProcessos = 200000;
constexpr int kMovimentosPorProcesso = 25;  // 5,000,000 movements
// Generated ids start far above the demonstration's.
constexpr int kPrimeiroProcesso = 1000000;
constexpr int kPrimeiroMovimento = 10000000;
// Case g (1..kProcessos) is an improbity action when g % 10 = 0; its last
// movement is a final judgment (848) when g % 20 = 0, a cancelled one when
// g % 40 = 10. Other cases get an 848 when g % 10 is 1 to 3, so the index
// holds many final judgments of other classes. One in twenty cases
// (g % 20 = 7, never an improbity action) is under secrecy.
constexpr int kEsperados = kProcessos / 20;

// Fields the report prints, as its bands read them.
const char* const kCamposImpressos[] = {"strCartorio",       "strNumeroUnico", "dtaAbertura",
                                        "strProcessoStatus", "intProcessoId",  "strClasse"};

bool AnoGerado(Conexao& admin) {
    Query q(admin, QStringLiteral("select count(*) from tblProcesso where intProcessoId > :id"));
    q.ParamByName(u"id") = kPrimeiroProcesso;
    q.Open();
    return q.Fields(0).AsInteger() == kProcessos;
}

// The year's cases with their distribution to one of the district's registry
// offices (and a court it serves), status history (every case opened, a
// third archived later: the report shows the newest) and the reference rows;
// then the movements. Set-based, one statement a table.
void GerarAno(Conexao& admin) {
    using bench::ExecutarRelatando;
    admin.Executar(
        QStringLiteral("set maintenance_work_mem = '512MB'; "
                       "set session_replication_role = replica"));
    const QString casos =
        QStringLiteral(
            "generate_series(1, %1) g cross join lateral (select %2 + g as id, "
            "timestamp '%3-01-01 08:00' + (g % 365) * interval '1 day' + (g % 600) * "
            "interval '1 minute' as abertura) c")
            .arg(kProcessos)
            .arg(kPrimeiroProcesso)
            .arg(kAno);
    ExecutarRelatando(
        admin, QStringLiteral("processos"),
        QStringLiteral(
            "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intNSequencial, "
            "intNDV, intNAno, intNUnidadeOrigemId, strNumeroUnico, dtaAbertura, intSetorId, "
            "bolSegredoJustica, intCompetenciaId, intClasseCNJId, intTipoAcaoId, "
            "intProcessoFaseId, monAcao, bolAssistenciaJudiciaria)\n"
            "select c.id, 2101, c.id, n.dv, %2, n.origem,\n"
            "       lpad(c.id::text, 7, '0') || '-' || lpad(n.dv::text, 2, '0') || '.%2.8.26.' "
            "|| n.origem,\n"
            "       c.abertura, 2 + g % 2, case when g % 20 = 7 then 'S' else 'N' end, 1 + g % 2,\n"
            "       case when g % 10 = 0 then 64 when g % 2 = 0 then 7 else 283 end,\n"
            "       case when g % 10 = 0 then 3 end, 1, (g % 1000) * 10.5,\n"
            "       case when g % 7 = 0 then 'S' else 'N' end\n"
            "  from %1\n"
            " cross join lateral (select 4101 + 9 * (g % 2) as origem) o\n"
            " cross join lateral (select o.origem, fnCalculaMOD97((lpad(c.id::text, 7, '0') || "
            "'%2' || '826')::numeric, o.origem) as dv) n")
            .arg(casos)
            .arg(kAno));
    ExecutarRelatando(
        admin, QStringLiteral("distribuições, status e referências"),
        QStringLiteral(
            "insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, "
            "intProcessoId, dtaDistribuicao, intTipoDistribuicaoId, intVaraId, intCartorioId, "
            "intJuizId)\n"
            "select c.id, 2101, c.id, c.abertura + interval '5 minutes', 1, vc.intVaraId,\n"
            "       vc.intCartorioId, 1\n"
            "  from %1\n"
            "  join lateral (select array_agg(intVaraCartorioId order by intVaraCartorioId) as "
            "ids from tblVaraCartorio where intMunicipioComarcaId = 2101) t on true\n"
            "  join tblVaraCartorio vc on vc.intMunicipioComarcaId = 2101\n"
            "   and vc.intVaraCartorioId = t.ids[1 + g % cardinality(t.ids)];\n"
            "insert into tblProcessoStatusHistorico (intProcessoStatusHistoricoId, "
            "intMunicipioComarcaId, intProcessoId, intProcessoStatusId, "
            "dtaProcessoStatusHistorico)\n"
            "select c.id, 2101, c.id, 1, c.abertura + interval '5 minutes' from %1\n"
            "union all\n"
            "select c.id + %2, 2101, c.id, 3, c.abertura + interval '200 days' from %1\n"
            " where g % 3 = 0;\n"
            "insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, "
            "intDistribuicaoId, intProcessoStatusHistoricoId)\n"
            "select c.id, 2101, c.id, case when g % 3 = 0 then c.id + %2 else c.id end from %1")
            .arg(casos)
            .arg(kProcessos));
    ExecutarRelatando(
        admin, QStringLiteral("movimentos (5.000.000)"),
        QStringLiteral(
            "insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId, "
            "dtaMovimento, intTipoMovimentoCNJId, bolCancelado)\n"
            "select %1 + s * %3 + g, 2101, %2 + g,\n"
            "       timestamp '%4-01-01 08:00' + (g % 365 + s) * interval '1 day',\n"
            "       case when s = %5 - 1 and (g % 20 = 0 or g % 40 = 10 or g % 10 between 1 and "
            "3) then 848\n"
            "            else t.ids[1 + (g + s) % cardinality(t.ids)] end,\n"
            "       case when s = %5 - 1 and g % 40 = 10 then 'S' else 'N' end\n"
            "  from generate_series(0, %5 - 1) s\n"
            " cross join generate_series(1, %3) g\n"
            " cross join (select array_agg(intTipoMovimentoCNJId order by intTipoMovimentoCNJId) "
            "as ids from tblTipoMovimentoCNJ where intTipoMovimentoCNJId <> 848) t")
            .arg(kPrimeiroMovimento)
            .arg(kPrimeiroProcesso)
            .arg(kProcessos)
            .arg(kAno)
            .arg(kMovimentosPorProcesso));
    admin.Executar(QStringLiteral("reset session_replication_role"));
    ExecutarRelatando(admin, QStringLiteral("VACUUM ANALYZE"), QStringLiteral("vacuum analyze"));
}

// The registry office's clerk of the demonstration, logged on as the program
// does it, as the current session of the district.
void AbrirSessaoEscrivao(TSessao& sessao) {
    ParametrosConexao p = ParametrosBench(kBanco);
    p.login = QStringLiteral("escrivao");
    p.senha = QStringLiteral("lumora");
    p.tempoLimiteSegundos = 120;
    sessao.Conexao.AfterConnect = [](Conexao& c) {
        c.Executar(QStringLiteral("SET ROLE ") +
                   c.CitarIdentificador(QStringLiteral("perfil_cartorio")));
    };
    sessao.Conexao.Open(p);
    sessao.ComarcaId = bench::kComarca;
    sessao.TermoCartorio = QStringLiteral("Cartório");
    sessao.TermoEscrivao = QStringLiteral("Escrivão");
    sessao.Registrar();
}

FiltroPeriodoVara FiltroAno() {
    FiltroPeriodoVara f;
    f.inicio = QDate(kAno, 1, 1);
    f.fim = QDate(kAno, 12, 31);
    f.somenteTransitoJulgado = true;
    return f;
}

// The report, prepared once for every benchmark.
TFormRelatorioImprobidadeAdministrativa* relatorioPreparado = nullptr;

// (1) Planning and execution as the server times them.
void TempoNoServidor(benchmark::State& estado) {
    for (auto _ : estado)
        estado.SetIterationTime(bench::MsNoServidor(relatorioPreparado->sqlPrincipal) / 1000.0);
}

// (2) The statement opened and every printed field of every row read.
void LeituraDasLinhas(benchmark::State& estado) {
    LerCamposImpressos(estado, relatorioPreparado->sqlPrincipal, kCamposImpressos);
}

// (3) The page model: the report opens its statement and lays it out.
void ModeloDePaginas(benchmark::State& estado) {
    int paginas = 0;
    for (auto _ : estado) {
        relatorioPreparado->sqlPrincipal.Close();
        const relatorio::Documento doc = relatorioPreparado->Gerar();
        paginas = doc.NumeroPaginas();
    }
    estado.counters["paginas"] = paginas;
}

}  // namespace

BENCHMARK(TempoNoServidor)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);
BENCHMARK(LeituraDasLinhas)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(ModeloDePaginas)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char** argv) {
    if (!AmbienteBenchPronto()) return 1;
    // The page model measures texts with the installed fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);

    if (!bench::PrepararBanco(kBanco, AnoGerado, GerarAno)) return 1;

    TSessao sessao;
    // The report takes the session's connection when it is made.
    std::unique_ptr<TFormRelatorioImprobidadeAdministrativa> relatorio;
    try {
        AbrirSessaoEscrivao(sessao);
        relatorio = std::make_unique<TFormRelatorioImprobidadeAdministrativa>();
        relatorio->Preparar(FiltroAno());
        relatorioPreparado = relatorio.get();
        // A first run warms the server's and the system's caches; the right
        // answer is checked before anything is timed.
        relatorio->sqlPrincipal.Open();
        const int linhas = relatorio->sqlPrincipal.RecordCount();
        relatorio->sqlPrincipal.Close();
        if (linhas != kEsperados) {
            std::fprintf(stderr, "o relatório achou %d processos; o ano gerado tem %d\n", linhas,
                         kEsperados);
            return 1;
        }
        std::printf("plano do relatório:\n%s\n",
                    qPrintable(bench::Explicar(relatorio->sqlPrincipal,
                                               QStringLiteral("analyze, buffers"))));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha ao preparar o relatório: %s\n", qPrintable(bench::Motivo(e)));
        return 1;
    }

    ComparadorTempos comparador;
    benchmark::RunSpecifiedBenchmarks(&comparador);
    benchmark::Shutdown();

    const double servidor = comparador.tempos["TempoNoServidor"];
    const double leitura = comparador.tempos["LeituraDasLinhas"];
    const double modelo = comparador.tempos["ModeloDePaginas"];
    if (servidor <= 0 || leitura <= 0 || modelo <= 0) {
        std::fprintf(stderr, "faltam tempos: rode os três benchmarks\n");
        return 1;
    }
    const double razaoLeitura = leitura / servidor;
    const double razaoModelo = modelo / leitura;
    const bool leituraOk = razaoLeitura <= 1.5;
    const bool modeloOk = razaoModelo <= 3.0;
    std::printf(
        "\n%d processos de improbidade transitados em %d (de %d processos, %d movimentos)\n"
        "  (1) servidor, EXPLAIN ANALYZE:   %8.1f ms\n"
        "  (2) abrir e ler as linhas:        %8.1f ms   (2)/(1) = %.2f (limite 1,50) %s\n"
        "  (3) modelo de páginas, Gerar():   %8.1f ms   (3)/(2) = %.2f (limite 3,00) %s\n",
        kEsperados, kAno, kProcessos, kProcessos * kMovimentosPorProcesso, servidor, leitura,
        razaoLeitura, leituraOk ? "OK" : "ACIMA DO LIMITE", modelo, razaoModelo,
        modeloOk ? "OK" : "ACIMA DO LIMITE");
    return leituraOk && modeloOk ? 0 : 2;
}
