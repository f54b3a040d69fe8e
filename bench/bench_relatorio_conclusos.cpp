// The CNJ conclusos report ("Relatório de Processos Conclusos ao Juiz") over
// about 20,000 open conclusions: a database of its own with the generated
// district of DistritoBench.h (42,600 cases, half of them in the 1st registry
// office), each case with ten earlier movements, a finished conclusion cycle
// and an open conclusion, run by the 1st office's clerk with every judge,
// type, competence and class (row-level secrecy applies as it does for them).
//
// Three times, on the same warm data:
//   (1) the server's own time for the report's statement: EXPLAIN (ANALYZE)
//       of exactly the text and bound values that the report runs;
//   (2) opening that statement and reading every row's printed fields, as
//       the report does: within 1.5 times (1);
//   (3) the page model, Gerar(), which opens the statement again and lays
//       every row out: within 3 times (2).
// Also checks that the report listed exactly the generated conclusions it
// must, each once, so a fast wrong answer cannot pass.
//
// Options from the environment:
//   LUMORAPG_BENCH_MANTER=1   reuse the database of an earlier run when it
//                             holds the generated conclusions.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QSet>
#include <cstdio>
#include <iterator>
#include <memory>

#include "RelatorioBench.h"
#include "reports/FormRelatorioConclusoCNJ.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_conclusos");
constexpr int kProcessos = 42600;
constexpr int kMovimentosAnteriores = 10;
// Generated movement ids start far above the demonstration's.
constexpr int kPrimeiroMovimento = 10000000;

// Case g (bench::kPrimeiroProcesso onwards) is in the 1st registry office
// when g is even. Its open conclusion is not listed when the judge already
// returned it (g % 100 = 4), when no magistrate's movement came before it
// (g % 100 = 6: nor a finished cycle) or when its movement was cancelled
// (g % 100 = 8).
bool Listado(int g) {
    const int r = g % 100;
    return g % 2 == 0 && r != 4 && r != 6 && r != 8;
}

int Esperados() {
    int n = 0;
    for (int g = bench::kPrimeiroProcesso; g < bench::kPrimeiroProcesso + kProcessos; ++g)
        n += Listado(g) ? 1 : 0;
    return n;
}

// Fields the report prints, as its bands read them.
const char* const kCamposImpressos[] = {"dtamovimento",    "strtipomovimento", "strNumeroUnico",
                                        "intDiasConcluso", "strcompetencia",   "strclassecnj",
                                        "intprocessoid",   "strcartorio",      "strjuiz"};

bool ConclusoesGeradas(Conexao& admin) {
    return bench::Numero(admin, QStringLiteral("select count(*) from tblProtocoloProcessoConcluso "
                                               "where intProcessoId >= %1 and bolFinalizado = 'N'")
                                    .arg(bench::kPrimeiroProcesso)) == kProcessos;
}

// After the district: the earlier movements of every case (none of the
// magistrate's profile), a finished cycle (conclusion, the judge's
// decision, received back) and the open conclusion with the magistrate's
// movement a few days before it. Set-based, one statement a table.
void GerarConclusoes(Conexao& admin) {
    using bench::ExecutarRelatando;
    bench::GerarDistrito(admin, kProcessos);
    admin.Executar(QStringLiteral("set session_replication_role = replica"));
    const QString casos = QStringLiteral("generate_series(%1, %2) g")
                              .arg(bench::kPrimeiroProcesso)
                              .arg(bench::kPrimeiroProcesso + kProcessos - 1);
    // The movement of step `passo` (an SQL expression) of case g.
    const auto idDoPasso = [](const QString& passo) {
        return QStringLiteral("(%1 + %2 * %3 + (g - %4))")
            .arg(QString::number(kPrimeiroMovimento), QString::number(kProcessos), passo,
                 QString::number(bench::kPrimeiroProcesso));
    };
    ExecutarRelatando(
        admin, QStringLiteral("movimentos anteriores"),
        QStringLiteral(
            "insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId, "
            "dtaMovimento, intTipoMovimentoCNJId, strTipoMovimento, bolCancelado)\n"
            "select %1, 2101, g, timestamp '2019-01-01 09:00' + (g % 1000 + s * 30) * "
            "interval '1 day',\n"
            "       t.ids[1 + (g + s) % cardinality(t.ids)], 'Movimento ' || s, 'N'\n"
            "  from generate_series(0, %2 - 1) s cross join %3\n"
            " cross join (select array_agg(intTipoMovimentoCNJId order by "
            "intTipoMovimentoCNJId) as ids\n"
            "               from tblTipoMovimentoCNJ where intPerfilId is distinct from 1\n"
            "                and intTipoMovimentoCNJId <> 51) t")
            .arg(idDoPasso(QStringLiteral("s")), QString::number(kMovimentosAnteriores), casos));
    // Steps after the earlier movements: 10 and 11 the finished cycle, 12
    // the magistrate's movement before the open conclusion, 13 that
    // conclusion.
    const auto passo = [](int n) { return QString::number(kMovimentosAnteriores + n); };
    ExecutarRelatando(
        admin, QStringLiteral("ciclo de conclusão encerrado"),
        QStringLiteral(
            "insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId, "
            "dtaMovimento, intTipoMovimentoCNJId, strTipoMovimento, bolCancelado, "
            "intTipoConclusaoId)\n"
            "select %1, 2101, g, c.dta, 51, 'Conclusos para despacho', 'N', 1 from %3\n"
            " cross join lateral (select timestamp '2023-03-01 10:00' + (g % 300) * interval "
            "'1 day' as dta) c where g % 100 <> 6\n"
            "union all\n"
            "select %2, 2101, g, c.dta + interval '2 days', 193, 'Despacho', 'N', null from %3\n"
            " cross join lateral (select timestamp '2023-03-01 10:00' + (g % 300) * interval "
            "'1 day' as dta) c where g % 100 <> 6;\n"
            "insert into tblProtocoloProcessoConcluso (intProcessoId, intMunicipioComarcaId, "
            "intJuizId, intConclusoMovimentoId, intMagistradoMovimentoId, dtaConcluso, "
            "dtaConclusoRecebimento, dtaMagistrado, dtaMagistradoRecebimento, bolFinalizado)\n"
            "select g, 2101, 1 + g % 2, %1, %2, c.dta, c.dta + interval '1 hour', c.dta + "
            "interval '2 days', c.dta + interval '3 days', 'S' from %3\n"
            " cross join lateral (select timestamp '2023-03-01 10:00' + (g % 300) * interval "
            "'1 day' as dta) c where g % 100 <> 6")
            .arg(idDoPasso(passo(0)), idDoPasso(passo(1)), casos));
    ExecutarRelatando(
        admin, QStringLiteral("conclusões em aberto"),
        QStringLiteral(
            "insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId, "
            "dtaMovimento, intTipoMovimentoCNJId, strTipoMovimento, bolCancelado, "
            "intTipoConclusaoId)\n"
            "select %1, 2101, g, c.dta - interval '3 days', 193, 'Despacho', 'N', null from %3\n"
            " cross join lateral (select timestamp '2026-11-30 08:00' - (g % 700) * interval "
            "'1 day' + (g % 600) * interval '1 minute' as dta) c where g % 100 <> 6\n"
            "union all\n"
            "select %2, 2101, g, c.dta, 51, 'Conclusos para ' || (array['despacho', 'decisão', "
            "'sentença'])[1 + g % 3],\n"
            "       case when g % 100 = 8 then 'S' else 'N' end, 1 + g % 3 from %3\n"
            " cross join lateral (select timestamp '2026-11-30 08:00' - (g % 700) * interval "
            "'1 day' + (g % 600) * interval '1 minute' as dta) c;\n"
            "insert into tblProtocoloProcessoConcluso (intProcessoId, intMunicipioComarcaId, "
            "intJuizId, intConclusoMovimentoId, dtaConcluso, dtaConclusoRecebimento, "
            "dtaMagistrado, bolFinalizado)\n"
            "select g, 2101, 1 + g % 2, %2, c.dta,\n"
            "       case when g % 3 = 0 then c.dta + interval '1 hour' end,\n"
            "       case when g % 100 = 4 then c.dta + interval '1 day' end, 'N' from %3\n"
            " cross join lateral (select timestamp '2026-11-30 08:00' - (g % 700) * interval "
            "'1 day' + (g % 600) * interval '1 minute' as dta) c")
            .arg(idDoPasso(passo(2)), idDoPasso(passo(3)), casos));
    admin.Executar(QStringLiteral("reset session_replication_role"));
    ExecutarRelatando(admin, QStringLiteral("VACUUM ANALYZE"), QStringLiteral("vacuum analyze"));
}

// Every judge, type, competence and class, any number of days: what the
// clerk's office asks for most.
FiltroConclusoCNJ FiltroTodos() {
    FiltroConclusoCNJ f;
    f.cartorio = 1;
    return f;
}

// The problems of the report's answer: the generated conclusions listed
// must be exactly those that Listado() says, each once.
QStringList VerificarLinhas(Query& q) {
    QStringList problemas;
    QSet<int> vistos;
    int repetidos = 0, indevidos = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const int processo = q.FieldByName("intprocessoid").AsInteger();
        if (processo < bench::kPrimeiroProcesso) continue;  // the demonstration's own
        if (vistos.contains(processo)) ++repetidos;
        if (!Listado(processo)) ++indevidos;
        vistos.insert(processo);
    }
    if (repetidos)
        problemas << QStringLiteral("%1 processos listados mais de uma vez").arg(repetidos);
    if (indevidos) problemas << QStringLiteral("%1 processos listados sem dever").arg(indevidos);
    if (vistos.size() != Esperados())
        problemas << QStringLiteral("o relatório listou %1 processos gerados; deviam ser %2")
                         .arg(vistos.size())
                         .arg(Esperados());
    return problemas;
}

// The report, prepared once for every benchmark.
bench::RelatorioMedido medido;

}  // namespace

int main(int argc, char** argv) {
    if (!AmbientePaginasPronto()) return 1;
    QGuiApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!bench::PrepararBanco(kBanco, ConclusoesGeradas, GerarConclusoes)) return 1;

    TSessao sessao;
    // The report takes the session's connection when it is made.
    std::unique_ptr<TFormRelatorioConclusoCNJ> relatorio;
    int linhas = 0;
    try {
        bench::AbrirSessaoEscrivao(sessao, kBanco);
        relatorio = std::make_unique<TFormRelatorioConclusoCNJ>();
        relatorio->Preparar(FiltroTodos());
        relatorio->sqlPrincipal.CommandTimeout = 600;
        medido = {relatorio.get(), kCamposImpressos, std::size(kCamposImpressos)};
        if (!bench::PrimeiraLeitura(relatorio->sqlPrincipal, VerificarLinhas, linhas)) return 1;
        bench::ImprimirPlano("relatório", relatorio->sqlPrincipal);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha ao preparar o relatório: %s\n", qPrintable(bench::Motivo(e)));
        return 1;
    }

    bench::TemposRelatorio tempos;
    if (!bench::RodarMedidas(&medido, tempos)) return 1;
    std::printf("\n%d conclusões em aberto listadas (%d linhas; %d processos gerados)\n",
                Esperados(), linhas, kProcessos);
    bench::ImprimirTempos(tempos);
    return tempos.Ok() ? 0 : 2;
}
