// The case sheet ("FICHA COMPLETA DO PROCESSO") of a case with a long life:
// a database of its own where the demonstration's case 321 is given 2,000
// more movements of both kinds (old-style and national; some national ones
// internal to the case's sector, every fiftieth cancelled), the sheet
// printed with every movement by a clerk of the case's own sector, so every
// movement not cancelled is laid out.
//
// Two times, on the same warm data:
//   (1) opening the sheet's movement statement and reading every printed
//       field of its rows: exactly the text and bound values the sheet ran
//       in its last print;
//   (2) the page model, Gerar(), which opens every list of the sheet again
//       and lays them out: within 3 times (1).
// Also checks that the sheet read and printed exactly the movements that
// are not cancelled, so a fast wrong answer cannot pass.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <memory>

#include "DistritoBench.h"
#include "framework/Sessao.h"
#include "platform/db/ErroBanco.h"
#include "reports/FormRelatorioCadastroProcesso.h"

namespace {

// The server's own words: whoever runs a benchmark needs them.
QString Motivo(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const ErroBanco*>(&e)) return erro->textoServidor();
    return QString::fromUtf8(e.what());
}

const QString kBanco = QStringLiteral("lumorapg_bench_ficha_processo");
constexpr int kProcesso = 321;
constexpr int kSetorDoProcesso = 2;
constexpr int kMovimentos = 2000;
// Generated ids start far above the demonstration's.
constexpr int kPrimeiroId = 5000000;

// Fields the sheet's movement band prints.
const char* const kCamposImpressos[] = {"dtaMovimentacao", "strTipoMovimentacao", "strMovimentacao",
                                        "intDiasMovAnterior"};

// Movement g (1..kMovimentos), 17 hours after the one before it from 2020
// on: old-style when g % 4 = 0, otherwise national, internal to the sector
// (type 9921) when g % 7 = 0 and cancelled when g % 50 = 3. Complements of
// one to a few lines, as clerks write them.
void GerarMovimentos(Conexao& admin) {
    const QString base =
        QStringLiteral(
            "generate_series(1, %1) g cross join lateral (select timestamp "
            "'2020-01-01 08:00' + g * interval '17 hours' as data, 'Movimento ' || g "
            "|| '. ' || repeat('Certifico e dou fé que os autos foram conferidos. ', "
            "g % 6) as texto) c")
            .arg(kMovimentos);
    bench::ExecutarRelatando(
        admin, QStringLiteral("movimentos do processo (2.000)"),
        QStringLiteral(
            "insert into tblMovimentacao (intMovimentacaoId, intMunicipioComarcaId, "
            "intProcessoId, dtaMovimentacao, intTipoMovimentacaoId, strMovimentacao)\n"
            "select %1 + g, 2101, %2, c.data, 1 + g % 2, c.texto from %3 where g % 4 = 0;\n"
            "insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId, "
            "dtaMovimento, intTipoMovimentoCNJId, strMovimento, bolCancelado, intSetorOrigemId, "
            "intSetorDestinoId)\n"
            "select %1 + g, 2101, %2, c.data, case when g % 7 = 0 then 9921 else 9920 end, "
            "c.texto,\n"
            "       case when g % 50 = 3 then 'S' else 'N' end, %4, %4\n"
            "  from %3 where g % 4 <> 0;\n"
            "analyze tblMovimentacao; analyze tblMovimento")
            .arg(kPrimeiroId)
            .arg(kProcesso)
            .arg(base)
            .arg(kSetorDoProcesso));
}

// What the sheet must print for the case, counted apart from its statement:
// every old-style movement and every national one not cancelled.
int MovimentosEsperados(Conexao& admin) {
    Query q(admin,
            QStringLiteral("select (select count(*) from tblMovimentacao where intProcessoId = "
                           ":id and intMunicipioComarcaId = 2101) +\n"
                           "       (select count(*) from tblMovimento where intProcessoId = :id "
                           "and intMunicipioComarcaId = 2101 and bolCancelado = 'N')"));
    q.ParamByName(u"id") = kProcesso;
    q.Open();
    return q.Fields(0).AsInteger();
}

// The registry office's clerk of the demonstration, logged on as the program
// does it, in the case's own sector.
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
    sessao.SetorId = kSetorDoProcesso;
    sessao.TermoCartorio = QStringLiteral("Cartório");
    sessao.TermoEscrivao = QStringLiteral("Escrivão");
    sessao.Registrar();
}

// The printed movements of a page model: one gap text for each.
int MovimentosImpressos(const relatorio::Documento& doc) {
    int impressos = 0;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, QStringLiteral("intDiasMovAnterior")))
            if (!item.texto.trimmed().isEmpty()) ++impressos;
    return impressos;
}

// The sheet, printed once before anything is timed.
TFormRelatorioCadastroProcesso* fichaPreparada = nullptr;

// (1) The movement statement of the last print, opened and every printed
// field of every row read.
void LeituraDasLinhas(benchmark::State& estado) {
    LerCamposImpressos(estado, fichaPreparada->sqlMovimentacao, kCamposImpressos);
}

// (2) The page model: the sheet opens its statements and lays them out.
void ModeloDePaginas(benchmark::State& estado) {
    int paginas = 0;
    for (auto _ : estado) {
        const relatorio::Documento doc = fichaPreparada->Gerar();
        paginas = doc.NumeroPaginas();
    }
    estado.counters["paginas"] = paginas;
}

}  // namespace

BENCHMARK(LeituraDasLinhas)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(ModeloDePaginas)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char** argv) {
    if (!AmbientePaginasPronto()) return 1;
    QGuiApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);

    int esperados = 0;
    try {
        std::printf("banco %s: migrações, distrito de demonstração e os movimentos gerados\n",
                    qPrintable(kBanco));
        bench::RecriarBanco(kBanco);
        Conexao admin;
        admin.Open(bench::ParametrosLongos(kBanco));
        GerarMovimentos(admin);
        esperados = MovimentosEsperados(admin);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha ao preparar o banco: %s\n", qPrintable(Motivo(e)));
        return 1;
    }

    TSessao sessao;
    // The sheet takes the session's connection when it is made.
    std::unique_ptr<TFormRelatorioCadastroProcesso> ficha;
    try {
        AbrirSessaoEscrivao(sessao);
        ficha = std::make_unique<TFormRelatorioCadastroProcesso>();
        ficha->ProcessoId = kProcesso;
        ficha->LimiteMovimentos = 0;
        // A first print prepares the movement statement and warms the
        // caches; the right answer is checked before anything is timed.
        const int impressos = MovimentosImpressos(ficha->Gerar());
        Query& movimentos = ficha->sqlMovimentacao;
        movimentos.Close();
        movimentos.Open();
        const int lidos = movimentos.RecordCount();
        movimentos.Close();
        if (impressos != esperados || lidos != esperados) {
            std::fprintf(stderr,
                         "a ficha leu %d e imprimiu %d movimentos; o processo tem %d não "
                         "cancelados\n",
                         lidos, impressos, esperados);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha ao preparar a ficha: %s\n", qPrintable(Motivo(e)));
        return 1;
    }
    fichaPreparada = ficha.get();

    ComparadorTempos comparador;
    benchmark::RunSpecifiedBenchmarks(&comparador);
    benchmark::Shutdown();

    const double leitura = comparador.tempos["LeituraDasLinhas"];
    const double modelo = comparador.tempos["ModeloDePaginas"];
    if (leitura <= 0 || modelo <= 0) {
        std::fprintf(stderr, "faltam tempos: rode os dois benchmarks\n");
        return 1;
    }
    const double razao = modelo / leitura;
    const bool ok = razao <= 3.0;
    std::printf(
        "\nficha do processo %d com %d movimentos impressos\n"
        "  (1) abrir e ler as linhas dos movimentos: %8.1f ms\n"
        "  (2) modelo de páginas, Gerar():           %8.1f ms   (2)/(1) = %.2f (limite 3,00) "
        "%s\n",
        kProcesso, esperados, leitura, modelo, razao, ok ? "OK" : "ACIMA DO LIMITE");
    return ok ? 0 : 2;
}
