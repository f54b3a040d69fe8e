// The distribution listings over a large district: 1,000,000 generated cases
// distributed over ten years (2016 to 2025) to the demonstration district's
// six courts, two parties each with a CPF, one in fifty cancelled, one in
// twenty-five by dependency and one in twenty-five redistributed. Two
// reports, run by the distribution desk (row-level secrecy applies as it
// does for them):
//   - "Relatório de Processos Distribuídos" for March 2025, every court,
//     with the parties (their one statement runs inside the page model);
//   - the yearly statistics by competence for 2025 (one statement of
//     monthly counts).
// For each, three times on the same warm data:
//   (1) the server's own time for the report's statement: EXPLAIN (ANALYZE)
//       of exactly the text and bound values that the report runs;
//   (2) opening that statement and reading every printed field of every
//       row: within 1.5 times (1);
//   (3) the page model, Gerar(): within 3 times (2).
// Each report's answer is checked against a plain count first, so a fast
// wrong answer cannot pass.
//
// Options from the environment:
//   LUMORAPG_BENCH_MANTER=1   reuse the database of an earlier run when it
//                             holds the generated cases.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <iterator>
#include <memory>

#include "DistritoBench.h"
#include "RelatorioBench.h"
#include "distribution/FormRelatorioDistribuicaoCompetencia.h"
#include "distribution/FormRelatorioProcessoTipoAcao.h"

namespace {

using bench::Motivo;

const QString kBanco = QStringLiteral("lumorapg_bench_relatorios_distribuicao");
// The generated ids run from kPrimeiro to kPrimeiro + kProcessos - 1. Gerado() counts from the
// same start, so the two constants and the ranges in Gerar() must change together.
constexpr int kProcessos = 1000000;
constexpr int kPrimeiro = bench::kPrimeiroProcesso;

// True only for an exact count, so a database with a partial load, or one made with another
// kProcessos, is not taken as generated.
bool Gerado(Conexao& admin) {
    Query q(admin, QStringLiteral("select count(*) from tblProcesso where intProcessoId >= :id"));
    q.ParamByName(u"id") = kPrimeiro;
    q.Open();
    return q.Fields(0).AsInteger() == kProcessos;
}

// Case g falls on day (g * 7) % 3650 of the ten years, at a minute of the
// working day; court and office by g % 6; parties 2g and 2g + 1.
void Gerar(Conexao& admin) {
    using bench::ExecutarRelatando;
    // In the replica role ordinary triggers and foreign key checks do not fire in this session.
    // The load is faster for it, but the status and reference rows have to be inserted by hand
    // below, and nothing checks that their ids match.
    admin.Executar(
        QStringLiteral("set maintenance_work_mem = '512MB'; "
                       "set session_replication_role = replica"));
    // generate_series includes both ends, hence the - 1. The text carries its own alias g, which
    // the statements below rely on.
    const QString casos =
        QStringLiteral("generate_series(%1, %2) g").arg(kPrimeiro).arg(kPrimeiro + kProcessos - 1);
    // As 7 and 3650 share no factor, 3,650 consecutive cases fall once on each day: 273 or 274
    // cases a day, about 8,500 in March 2025. The cast to bigint keeps g * 7 from overflowing. The
    // last day, 3649, is 2025-12-28, so no case leaves the ten years, and the opening times run
    // from 08:00 to 16:59. Competence, class and action type all follow the parity of g, so they
    // vary together.
    ExecutarRelatando(
        admin, QStringLiteral("processos"),
        QStringLiteral(
            "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intNSequencial, intNDV,"
            " intNAno, intNUnidadeOrigemId, strNumeroUnico, dtaAbertura, intSetorId,"
            " bolSegredoJustica, intCompetenciaId, intClasseCNJId, intTipoAcaoId, monAcao,"
            " bolAssistenciaJudiciaria)\n"
            "select g, 2101, g, 0, 2016 + n.dia / 365, 4101,\n"
            "       lpad(g::text, 7, '0') || '-00.' || (2016 + n.dia / 365) || '.8.26.4101',\n"
            "       timestamp '2016-01-01' + n.dia * interval '1 day' + (g % 540) * interval '1 minute'"
            " + interval '8 hours',\n"
            "       2, case when g % 20 = 0 then 'S' else 'N' end, 1 + g % 2,"
            " case when g % 2 = 0 then 283 else 7 end, 1 + g % 2, (g % 100000) * 10.5,\n"
            "       case when g % 3 = 0 then 'S' else 'N' end\n"
            "  from %1 cross join lateral (select (g::bigint * 7) % 3650 as dia) n")
            .arg(casos));
    // Needs the cases already inserted, as it reads their opening time; five minutes later is
    // still the same day. The distribution and the status of case g share the id offset + g, which
    // is how tblProcessoReferencia can point to both. Multiples of 50 are multiples of 25 too, so
    // each cancelled case is also one by dependency. Arrays count from 1: g % 6 = 4 takes the
    // fifth entries, court 12 and office 11. The space in "g % 25" matters, since QString::arg
    // would read %25 as a place marker.
    ExecutarRelatando(
        admin, QStringLiteral("distribuições, status e referências"),
        QStringLiteral(
            "insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId,"
            " dtaDistribuicao, intTipoDistribuicaoId, intVaraId, intCartorioId, intJuizId,"
            " intProcessoReferenciaId, strMotivo, intUsuarioId)\n"
            "select %2 + g, 2101, g, p.dtaAbertura + interval '5 minutes',\n"
            "       case g % 25 when 0 then 2 when 1 then 3 else 1 end,\n"
            "       (array[1, 2, 10, 11, 12, 30])[1 + g % 6], (array[1, 2, 10, 10, 11, 30])[1 + g % 6],"
            " 1,\n"
            "       case when g % 25 = 0 then g - 1 end,"
            " case when g % 25 = 1 then 'Redistribuição por impedimento' end, 2\n"
            "  from %1 join tblProcesso p on p.intProcessoId = g and p.intMunicipioComarcaId = 2101;\n"
            "insert into tblProcessoStatusHistorico (intProcessoStatusHistoricoId,"
            " intMunicipioComarcaId, intProcessoId, intProcessoStatusId)\n"
            "select %2 + g, 2101, g, case when g % 50 = 0 then 5 else 1 end from %1;\n"
            "insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId,"
            " intDistribuicaoId, intProcessoStatusHistoricoId)\n"
            "select g, 2101, %2 + g, %2 + g from %1")
            .arg(casos)
            .arg(bench::kDeslocamentoDistribuicao));
    // Two ids a case, ending at the odd id of the last one. Integer division undoes the numbering:
    // parties 2g and 2g + 1 both give p / 2 = g, the even one with participation type 1 and the
    // odd one with type 2.
    const QString partes = QStringLiteral("generate_series(%1, %2) p")
                               .arg(2 * kPrimeiro)
                               .arg(2 * (kPrimeiro + kProcessos) - 1);
    // The multiplier shares no factor with 10, so different parties get different 11-digit
    // numbers; bigint is needed because the product soon passes 32 bits. The two-argument arg()
    // fills both markers in one pass, so a percent sign in the generated name expression is not
    // mistaken for the second marker.
    ExecutarRelatando(
        admin, QStringLiteral("partes (2 por processo) e CPFs"),
        QStringLiteral(
            "insert into tblParte (intParteId, strParte, intTipoParteId, intMunicipioComarcaId)\n"
            "select p, %1, 1, 2101 from %2;\n"
            "insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento)\n"
            "select p, 1, lpad(((p::bigint * 104729) % 100000000000)::text, 11, '0') from %2;\n"
            "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId,"
            " intParteId, intTipoParticipacaoId)\n"
            "select p, 2101, p / 2, p, 1 + p % 2 from %2")
            .arg(bench::NomeGerado(QStringLiteral("p")), partes));
    // Back to the normal role before the sequence function runs, so that whatever follows on this
    // connection has its triggers and key checks again.
    admin.Executar(QStringLiteral("reset session_replication_role"));
    // Rows inserted with explicit ids do not advance the sequences, so a later insert that draws
    // its id from one could collide with a generated row.
    ExecutarRelatando(admin, QStringLiteral("sequências depois das linhas geradas"),
                      QStringLiteral("select fnAjustarSequenciasChaves()"));
    // Gives the planner statistics on the new rows before anything is timed. VACUUM refuses to run
    // inside a transaction, so it stands as a call of its own and Gerar() must not be wrapped in
    // one.
    ExecutarRelatando(admin, QStringLiteral("VACUUM ANALYZE"), QStringLiteral("vacuum analyze"));
}

const char* const kCamposListagem[] = {"strNumeroUnico",    "intProcessoId",  "dtaAbertura",
                                       "dtaDistribuicao",   "strCompetencia", "strClasseCNJ",
                                       "strprocessostatus", "strVara"};
const char* const kCamposAnual[] = {"strCompetencia", "strVara",  "Janeiro",
                                    "Marco",          "Dezembro", "totalH"};

// These hold plain pointers to the forms that main() owns and are themselves registered by
// address, so both must outlive the benchmark run.
bench::RelatorioMedido listagem;
bench::RelatorioMedido anual;
// The expected answers, at namespace scope so that the checks in main(), lambdas without captures,
// can read them. They must be filled before the first reading of each report.
int contadosListagem = 0;
int contadosAno = 0;

}  // namespace

int main(int argc, char** argv) {
    if (!AmbientePaginasPronto()) return 1;
    QGuiApplication aplicacao(argc, argv);
    bench::IniciarIntercalado(argc, argv);
    if (!bench::PrepararBanco(kBanco, Gerado, Gerar)) return 1;

    // Declared before the reports, so it is destroyed after them.
    TSessao sessao;
    std::unique_ptr<TFormRelatorioProcessoTipoAcao> porTipo;
    std::unique_ptr<TFormRelatorioDistribuicaoCompetencia> porAno;
    int linhasListagem = 0;
    int linhasAno = 0;
    try {
        bench::AbrirComoDistribuidor(sessao.Conexao, kBanco, 3600);
        sessao.ComarcaId = bench::kComarca;
        sessao.CartorioId = -1;
        sessao.SetorId = 205;
        sessao.UsuarioId = bench::kUsuarioDistribuidor;
        // The reports are built below without being handed a connection or a district, so the
        // session has to be complete and registered first.
        sessao.Registrar();
        {
            // Counted on the session's own connection, so row-level secrecy hides the same cases
            // from the count as from the report. Status 5 is what the generator gives cancelled
            // cases. The open upper bound takes in every hour of 31 March.
            Query q(sessao.Conexao,
                    QStringLiteral(
                        "select count(*) from viewProcesso where intMunicipioComarcaId = 2101"
                        " and intProcessoStatusId <> 5 and dtaDistribuicao >= '2025-03-01'"
                        " and dtaDistribuicao < '2025-04-01'"));
            q.Open();
            contadosListagem = q.Fields(0).AsInteger();
            // No status test here, unlike the count above: cancelled cases belong to the yearly
            // total. The join leaves out distributions whose case this user cannot see, and
            // matches on the district as well as the case id.
            Query a(sessao.Conexao,
                    QStringLiteral("select count(*) from tblDistribuicao d join tblProcesso p"
                                   " on p.intProcessoId = d.intProcessoId"
                                   " and p.intMunicipioComarcaId = d.intMunicipioComarcaId"
                                   " where d.intMunicipioComarcaId = 2101"
                                   " and d.dtaDistribuicao >= '2025-01-01'"
                                   " and d.dtaDistribuicao < '2026-01-01'"));
            a.Open();
            contadosAno = a.Fields(0).AsInteger();
        }
        relatorios_distribuicao::FiltroProcessoTipoAcao filtro;
        filtro.Inicio = QDate(2025, 3, 1);
        filtro.Fim = QDate(2025, 3, 31);
        filtro.MostrarPartes = true;
        porTipo = std::make_unique<TFormRelatorioProcessoTipoAcao>();
        porTipo->Preparar(filtro);
        listagem = {porTipo.get(), kCamposListagem, std::size(kCamposListagem)};
        // A wrong answer ends the program here, before any time is taken.
        if (!bench::PrimeiraLeitura(
                porTipo->sqlPrincipal,
                [](Query& q) {
                    // The listing has one row a case, so the number of rows can be compared
                    // directly.
                    if (q.RecordCount() == contadosListagem) return QStringList{};
                    return QStringList{QStringLiteral("a listagem achou %1 processos; são %2")
                                           .arg(q.RecordCount())
                                           .arg(contadosListagem)};
                },
                linhasListagem))
            return 1;
        bench::ImprimirPlano("relatório de processos distribuídos", porTipo->sqlPrincipal);

        porAno = std::make_unique<TFormRelatorioDistribuicaoCompetencia>();
        porAno->Preparar(2025, std::nullopt);
        anual = {porAno.get(), kCamposAnual, std::size(kCamposAnual)};
        if (!bench::PrimeiraLeitura(
                porAno->sqlPrincipal,
                [](Query& q) {
                    // Here a row is a group with monthly counts, so the number of rows says
                    // nothing about the cases; the row totals are added up instead. Two rows with
                    // totals of 40 and 60 stand for 100 distributions.
                    int soma = 0;
                    for (q.First(); !q.Eof(); q.Next()) soma += q.FieldByName("totalH").AsInteger();
                    if (soma == contadosAno) return QStringList{};
                    return QStringList{QStringLiteral("a estatística anual somou %1; são %2")
                                           .arg(soma)
                                           .arg(contadosAno)};
                },
                linhasAno))
            return 1;
        bench::ImprimirPlano("estatístico anual", porAno->sqlPrincipal);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha ao preparar os relatórios: %s\n", qPrintable(Motivo(e)));
        return 1;
    }

    // The names given here are the ones LerTempos() looks up after the run, so the "Listagem" and
    // "Anual" texts must stay the same in both places.
    bench::RegistrarMedidas(&listagem, bench::NomesDoRelatorio("Listagem"));
    bench::RegistrarMedidas(&anual, bench::NomesDoRelatorio("Anual"));
    ComparadorTempos comparador;
    benchmark::RunSpecifiedBenchmarks(&comparador);
    benchmark::Shutdown();

    bench::TemposRelatorio tListagem, tAnual;
    // Without a full set of times there is nothing to judge, so this exits with 1, as the failures
    // in preparation do.
    if (!bench::LerTempos(comparador, bench::NomesDoRelatorio("Listagem"), tListagem, "listagem") ||
        !bench::LerTempos(comparador, bench::NomesDoRelatorio("Anual"), tAnual, "anual"))
        return 1;
    std::printf(
        "\nRelatório de Processos Distribuídos, março de 2025, com partes: %d processos"
        " (de %d gerados)\n",
        linhasListagem, kProcessos);
    bench::ImprimirTempos(tListagem);
    std::printf("\nEstatística anual por competência, 2025: %d linhas, %d distribuições\n",
                linhasAno, contadosAno);
    bench::ImprimirTempos(tAnual);
    // Both reports are printed before the verdict. Exit code 2 means that valid times were taken
    // but at least one report went over its limits.
    return tListagem.Ok() && tAnual.Ok() ? 0 : 2;
}
