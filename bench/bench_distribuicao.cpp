// Distributions per second on the embedded database: new cases drawn among
// the five courts of one competence of the demonstration district, through
// the program's own builder, by one workstation and by sixteen at once (each
// its own connection). Distributions of one competence wait for each other
// by design (the counters of the draw are locked), so the second figure
// shows what that costs.
//
// Not a test: run it with scripts/bench bench_distribuicao.
#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "../tests/support/EntradaDistribuicaoTeste.h"
#include "ComumBench.h"
#include "intake/ExecutarDistribuicao.h"
#include "platform/db/Migracoes.h"
#include "platform/db/Query.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_distribuicao");
constexpr int kClientes = 16;

EntradaDistribuicao Peticao() {
    EntradaDistribuicao e = PeticaoDeTeste(90, 90001);
    e.ParteAtiva = QStringLiteral("AUTORA DE TESTE");
    e.PartePassiva = QStringLiteral("RÉU DE TESTE");
    e.ValorAcao = 1000.0;
    return e;
}

// One connection per benchmark thread, opened before the timing starts.
std::vector<std::unique_ptr<Conexao>> conexoes;

void Distribuir(benchmark::State& state) {
    Conexao& conexao = *conexoes[state.thread_index()];
    const EntradaDistribuicao e = Peticao();
    for (auto _ : state) {
        auto linha = ExecutarDistribuicao(conexao, e);
        if (!linha || linha->FieldByName(u"intErro").AsInteger() != 0) {
            state.SkipWithError("a distribuição falhou");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void Preparar(Conexao& conexao) {
    conexao.Executar(
        QStringLiteral(
            "insert into tblCompetencia (intCompetenciaId, strCompetencia) values (90, 'Competência de Teste');"
            "insert into tblClasseCNJ (intClasseCNJId, strClasseCNJ, intClasseCNJPaiId, intClassificacaoId) "
            "  values (90001, 'Classe de Teste', 1, 1);"
            "insert into tblCompetenciaClasseCNJ (intCompetenciaId, intClasseCNJId) values (90, 90001);"
            "insert into tblCartorio (intCartorioId, intMunicipioComarcaId, strCartorio) "
            "  select 90 + i, 2101, 'Cartório de Teste ' || i from generate_series(0, 4) i;"
            "insert into tblVara (intVaraId, intMunicipioComarcaId, strVara, intUnidadeOrigemId) "
            "  select 90 + i, 2101, 'Vara de Teste ' || i, 4190 + i from generate_series(0, 4) i;"
            "insert into tblVaraCartorio (intVaraCartorioId, intMunicipioComarcaId, intVaraId, intCartorioId) "
            "  select 90 + i, 2101, 90 + i, 90 + i from generate_series(0, 4) i;"
            "insert into tblJuiz (intJuizId, strJuiz) select 90 + i, 'Juiz de Teste ' || i from generate_series(0, 4) i;"
            "insert into tblVaraJuiz (intVaraId, intMunicipioComarcaId, intJuizId, dtaInicio) "
            "  select 90 + i, 2101, 90 + i, timestamp '2020-01-01' from generate_series(0, 4) i;"
            "insert into tblCompetenciaVara (intCompetenciaId, intVaraId, intMunicipioComarcaId) "
            "  select 90, 90 + i, 2101 from generate_series(0, 4) i;"),
        600);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!AmbienteBenchPronto()) return 1;
    try {
        {
            Conexao postgres;
            postgres.Open(ParametrosBench());
            postgres.Executar(QStringLiteral("drop database if exists %1 with (force)").arg(kBanco),
                              600);
        }
        Migracoes::CriarBancoSeFaltar(ParametrosBench(), kBanco);
        {
            Conexao conexao;
            conexao.Open(ParametrosBench(kBanco));
            Migracoes migracoes(conexao);
            migracoes.AplicarPasta(QStringLiteral(LUMORAPG_DIR_MIGRACOES),
                                   Migracoes::Tipo::Migracao);
            migracoes.AplicarPasta(QStringLiteral(LUMORAPG_DIR_DEMO),
                                   Migracoes::Tipo::Demonstracao);
            Preparar(conexao);
        }
        for (int i = 0; i < kClientes; ++i) {
            conexoes.push_back(std::make_unique<Conexao>());
            conexoes.back()->Open(ParametrosBench(kBanco));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "preparação falhou: %s\n", e.what());
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("distribuicao/1_cliente", Distribuir)->UseRealTime()->MinTime(3.0);
    benchmark::RegisterBenchmark("distribuicao/16_clientes", Distribuir)
        ->Threads(kClientes)
        ->UseRealTime()
        ->MinTime(3.0);
    ComparadorTempos relatorio;
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    benchmark::Shutdown();

    // The time of an iteration is the wall time over the iterations of all
    // threads: the time one distribution takes out of the total.
    const auto porSegundo = [&](const char* nome) {
        const auto t = relatorio.tempos.find(nome);
        return (t == relatorio.tempos.end() || t->second <= 0) ? 0.0 : 1e9 / t->second;
    };
    std::printf("\nDistribuições por segundo\n");
    std::printf("  1 cliente:   %8.1f\n", porSegundo("distribuicao/1_cliente"));
    std::printf("  16 clientes: %8.1f\n", porSegundo("distribuicao/16_clientes"));
    return 0;
}
