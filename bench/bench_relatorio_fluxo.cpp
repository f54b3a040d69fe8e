// The flow reports over a busy year (the generated year of MovimentosBench.h:
// 200,000 cases and 5,000,000 movements), run by the registry office's clerk
// as the selection screens send them:
//   (a) "RELATÓRIO DE MOVIMENTAÇÕES" for one month, for the clerk's court
//       (a registry office's screen fixes the court of its office), every
//       movement type, written-off cases included;
//   (b) "Relatório Última Movimentação" for the clerk's registry office,
//       every CNJ type, any status, no idle-days condition (the 1000 longest
//       idle, from every case of the office).
//
// For each report, three times on the same warm data:
//   (1) the server's own time for the report's statement: EXPLAIN (ANALYZE)
//       of exactly the text and bound values that the report runs;
//   (2) opening that statement and reading every row's printed fields, as
//       the report does: within 1.5 times (1);
//   (3) the page model, Gerar(), which opens the statement again and lays
//       every row out: within 3 times (2).
// Before anything is timed, each report's answer is checked against what
// was generated, so a fast wrong answer cannot pass. The results are also
// printed as one JSON line per report.
//
// Options from the environment:
//   LUMORAPG_BENCH_MANTER=1   reuse the database of an earlier run when it
//                             holds the generated year (saves the minutes
//                             the data take to generate).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "MovimentosBench.h"
#include "reports/FormRelatorioMovimentoVaraAgrupado.h"
#include "reports/FormRelatorioProcessosParados.h"

namespace {

using bench::Motivo;
using movimentos::kPrimeiroMovimento;
using movimentos::kPrimeiroProcesso;
using movimentos::kProcessos;

// The month of the movements report: no demonstration movement falls in it.
const QDate kInicioMes(movimentos::kAno, 5, 1);
const QDate kFimMes(movimentos::kAno, 5, 31);

// Fields each report prints, as its bands read them.
const char* const kCamposMovimentos[] = {
    "strVara",      "strCompetencia", "strTipoMovimentoCNJ", "dtaMovimento",
    "strClasseCNJ", "strNumeroUnico", "strTipoMovimento",    "intProcessoId"};
const char* const kCamposParados[] = {"strProcessoStatus", "IntDiasParados", "strNumeroUnico",
                                      "StrTipoMovimento",  "DtaMovimento",   "descMovimento",
                                      "intprocessoid"};

// A court and its registry office, as the district lists them for the
// generated distributions.
struct VaraCartorio {
    int vara;
    int cartorio;
};

std::vector<VaraCartorio> VarasCartorios(Conexao& admin) {
    Query q(admin, QStringLiteral("select intVaraId, intCartorioId from tblVaraCartorio"
                                  " where intMunicipioComarcaId = :comarca"
                                  " order by intVaraCartorioId"));
    q.ParamByName(u"comarca") = bench::kComarca;
    q.Open();
    std::vector<VaraCartorio> lista;
    for (; !q.Eof(); q.Next()) lista.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsInteger()});
    return lista;
}

// Whether the clerk's session sees generated case g: a secret case only
// when it lies in the clerk's registry office.
bool Visivel(int g, const VaraCartorio& destino) {
    return g % 20 != 7 || destino.cartorio == movimentos::kCartorioEscrivao;
}

// The court of the clerk's registry office, as the selection screen fixes it.
int VaraDoEscrivao(Conexao& admin) {
    Query q(admin, QStringLiteral("select intVaraId from tblVaraCartorio where intCartorioId = "
                                  ":cartorio and intMunicipioComarcaId = :comarca"
                                  " order by intVaraCartorioId limit 1"));
    q.ParamByName(u"cartorio") = movimentos::kCartorioEscrivao;
    q.ParamByName(u"comarca") = bench::kComarca;
    q.Open();
    return q.Fields(0).AsInteger();
}

// ---------------------------------------------------------------- expected answers

// The uncancelled generated movements of the month in cases of `vara`.
int MovimentosEsperados(const std::vector<VaraCartorio>& lista, int vara) {
    int n = 0;
    for (int g = 1; g <= kProcessos; ++g) {
        const VaraCartorio& destino = lista[g % lista.size()];
        if (destino.vara != vara || !Visivel(g, destino)) continue;
        for (int s = 0; s < movimentos::kMovimentosPorProcesso; ++s) {
            const QDate dia = movimentos::DiaDoMovimento(g, s);
            if (dia >= kInicioMes && dia <= kFimMes && !movimentos::MovimentoCancelado(g, s)) ++n;
        }
    }
    return n;
}

// Demonstration movements of the district in the month; the chosen month
// must have none, or the generated count would not be the whole answer.
qint64 MovimentosDemonstracaoNoMes(Conexao& admin) {
    Query q(admin, QStringLiteral("select count(*) from tblMovimento where intMunicipioComarcaId "
                                  "= :comarca and intMovimentoId < :primeiro"
                                  " and dtaMovimento >= :inicio and dtaMovimento < :fim"));
    q.ParamByName(u"comarca") = bench::kComarca;
    q.ParamByName(u"primeiro") = kPrimeiroMovimento;
    q.ParamByName(u"inicio") = kInicioMes.startOfDay();
    q.ParamByName(u"fim") = kFimMes.addDays(1).startOfDay();
    q.Open();
    return q.Fields(0).AsLargeInt();
}

// The demonstration's cases of the clerk's registry office whose last
// movement is an uncancelled CNJ one (not older than the last of the old
// module), counted with aggregates rather than the report's own view.
qint64 CasosDemonstracaoDoCartorio(Conexao& admin) {
    Query q(admin,
            QStringLiteral(
                "select count(*) from tblProcessoReferencia pr"
                " join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId"
                "  and d.intMunicipioComarcaId = pr.intMunicipioComarcaId"
                " join tblProcesso p on p.intProcessoId = pr.intProcessoId"
                "  and p.intMunicipioComarcaId = pr.intMunicipioComarcaId"
                " join tblProcessoStatusHistorico psh"
                "  on psh.intProcessoStatusHistoricoId = pr.intProcessoStatusHistoricoId"
                "  and psh.intMunicipioComarcaId = pr.intMunicipioComarcaId"
                " join tblProcessoStatus ps on ps.intProcessoStatusId = psh.intProcessoStatusId"
                " cross join lateral (select max(m.dtaMovimento) as cnj from tblMovimento m"
                "  join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId"
                "  where m.intProcessoId = pr.intProcessoId"
                "  and m.intMunicipioComarcaId = pr.intMunicipioComarcaId"
                "  and m.bolCancelado = 'N') c"
                " cross join lateral (select max(a.dtaMovimentacao) as antigo"
                "  from tblMovimentacao a join tblTipoMovimentacao tm"
                "  on tm.intTipoMovimentacaoId = a.intTipoMovimentacaoId"
                "  where a.intProcessoId = pr.intProcessoId"
                "  and a.intMunicipioComarcaId = pr.intMunicipioComarcaId) v"
                " where pr.intMunicipioComarcaId = :comarca and pr.intProcessoId < :primeiro"
                " and d.intCartorioId = :cartorio"
                " and c.cnj is not null and (v.antigo is null or c.cnj >= v.antigo)"));
    q.ParamByName(u"comarca") = bench::kComarca;
    q.ParamByName(u"primeiro") = kPrimeiroProcesso;
    q.ParamByName(u"cartorio") = movimentos::kCartorioEscrivao;
    q.Open();
    return q.Fields(0).AsLargeInt();
}

// The problems found in the last-movement report's rows, none when all
// holds: as many cases as the office has (generated and demonstration),
// the list cut at the limit, ordered by status and then the longest idle,
// and each generated case listed with the day of its generated last
// movement and its generated status.
QStringList ConferirParados(Query& q, const std::vector<VaraCartorio>& lista, qint64 demonstracao,
                            qint64& listadas) {
    QStringList problemas;
    // The generated cases are open (status 1) or, a third of them, archived (3).
    Query nomes(q.Connection(), QStringLiteral("select intProcessoStatusId, strProcessoStatus"
                                               " from tblProcessoStatus"
                                               " where intProcessoStatusId in (1, 3)"));
    nomes.Open();
    QString aberto, arquivado;
    for (; !nomes.Eof(); nomes.Next())
        (nomes.Fields(0).AsInteger() == 1 ? aberto : arquivado) = nomes.Fields(1).AsString();
    qint64 gerados = 0;
    for (int g = 1; g <= kProcessos; ++g) {
        const VaraCartorio& destino = lista[g % lista.size()];
        if (destino.cartorio == movimentos::kCartorioEscrivao && Visivel(g, destino)) ++gerados;
    }
    const qint64 esperados = gerados + demonstracao;
    q.Open();
    const qint64 total = q.IsEmpty() ? 0 : q.FieldByName(u"intTotalLinhas").AsLargeInt();
    if (total != esperados)
        problemas << QStringLiteral("o cartório tem %1 processos, o relatório contou %2")
                         .arg(esperados)
                         .arg(total);
    listadas = std::min<qint64>(esperados, TFormRelatorioProcessosParados::kLimite);
    if (q.RecordCount() != listadas)
        problemas
            << QStringLiteral("%1 linhas listadas em vez de %2").arg(q.RecordCount()).arg(listadas);
    QString statusAnterior;
    int diasAnterior = 0;
    int conferidos = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString status = q.FieldByName(u"strProcessoStatus").AsString();
        const int dias = q.FieldByName(u"IntDiasParados").AsInteger();
        if (status == statusAnterior && dias > diasAnterior)
            problemas << QStringLiteral("linha %1 fora da ordem de dias parados").arg(q.RecNo());
        statusAnterior = status;
        diasAnterior = dias;
        const int g = q.FieldByName(u"intprocessoid").AsInteger() - kPrimeiroProcesso;
        if (g < 1) continue;
        ++conferidos;
        const QString dia =
            movimentos::DiaDoUltimoMovimento(g).toString(QStringLiteral("dd/MM/yyyy"));
        const QString& statusGerado = g % 3 == 0 ? arquivado : aberto;
        if (status != statusGerado)
            problemas << QStringLiteral("processo gerado %1: status %2, esperado %3")
                             .arg(g)
                             .arg(status, statusGerado);
        if (q.FieldByName(u"DtaMovimento").AsString() != dia)
            problemas << QStringLiteral("processo gerado %1: último movimento %2, esperado %3")
                             .arg(g)
                             .arg(q.FieldByName(u"DtaMovimento").AsString(), dia);
        if (problemas.size() > 10) break;
    }
    if (conferidos == 0) problemas << QStringLiteral("nenhum processo gerado listado");
    q.Close();
    return problemas;
}

// ---------------------------------------------------------------- the measures

// The reports, each prepared once for every benchmark.
bench::RelatorioMedido movimentosVara;
bench::RelatorioMedido ultimoMovimento;

// The names of a report's three measures: its own name and the measure's.
bench::NomesMedidas Nomes(const char* nome) {
    const std::string base(nome);
    return {base + "Servidor", base + "Leitura", base + "Modelo"};
}

// Prints one report's times and ratios, and its JSON line; true when both
// ratios are within their limits.
bool Relatar(ComparadorTempos& comparador, const char* nome, const char* titulo, qint64 linhas) {
    bench::TemposRelatorio t;
    if (!bench::LerTempos(comparador, Nomes(nome), t, nome)) return false;
    std::printf("\n%s: %lld linhas\n", titulo, static_cast<long long>(linhas));
    bench::ImprimirTempos(t);
    const QJsonObject json{{QStringLiteral("bench"), QStringLiteral("relatorio_fluxo")},
                           {QStringLiteral("relatorio"), QString::fromUtf8(nome)},
                           {QStringLiteral("linhas"), linhas},
                           {QStringLiteral("servidor_ms"), t.servidor},
                           {QStringLiteral("leitura_ms"), t.leitura},
                           {QStringLiteral("modelo_ms"), t.modelo},
                           {QStringLiteral("razao_leitura"), t.RazaoLeitura()},
                           {QStringLiteral("razao_modelo"), t.RazaoModelo()},
                           {QStringLiteral("ok"), t.Ok()}};
    std::printf("%s\n", QJsonDocument(json).toJson(QJsonDocument::Compact).constData());
    return t.Ok();
}

}  // namespace

int main(int argc, char** argv) {
    if (!AmbientePaginasPronto()) return 1;
    QGuiApplication aplicacao(argc, argv);
    // The machine that runs the benchmarks is often busy with other work: the
    // repetitions of the six benchmarks run in a random order of their own.
    bench::IniciarIntercalado(argc, argv);

    std::vector<VaraCartorio> lista;
    int vara = 0;
    qint64 esperadosMovimentos = 0;
    qint64 demonstracaoCartorio = 0;
    if (!bench::PrepararBanco(movimentos::kBanco, movimentos::AnoGerado, movimentos::GerarAno))
        return 1;
    try {
        Conexao admin;
        admin.Open(bench::ParametrosLongos(movimentos::kBanco));
        if (const qint64 demo = MovimentosDemonstracaoNoMes(admin); demo != 0) {
            std::fprintf(stderr,
                         "o mês escolhido tem %lld movimentos de demonstração: escolha outro\n",
                         static_cast<long long>(demo));
            return 1;
        }
        lista = VarasCartorios(admin);
        vara = VaraDoEscrivao(admin);
        esperadosMovimentos = MovimentosEsperados(lista, vara);
        demonstracaoCartorio = CasosDemonstracaoDoCartorio(admin);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha ao preparar o banco: %s\n", qPrintable(Motivo(e)));
        return 1;
    }

    TSessao sessao;
    // The reports take the session's connection when they are made.
    std::unique_ptr<TFormRelatorioMovimentoVaraAgrupado> movimentosRel;
    std::unique_ptr<TFormRelatorioProcessosParados> paradosRel;
    qint64 linhasParados = 0;
    try {
        bench::AbrirSessaoEscrivao(sessao, movimentos::kBanco);

        FiltroMovimentosVara fm;
        fm.inicio = kInicioMes;
        fm.fim = kFimMes;
        fm.vara = vara;
        movimentosRel = std::make_unique<TFormRelatorioMovimentoVaraAgrupado>();
        // Preparar opens the statement: a first run that warms the caches.
        movimentosRel->Preparar(fm);
        const qint64 linhas = movimentosRel->sqlPrincipal.RecordCount();
        movimentosRel->sqlPrincipal.Close();
        if (linhas != esperadosMovimentos) {
            std::fprintf(stderr, "o relatório de movimentações achou %lld linhas; o mês tem %lld\n",
                         static_cast<long long>(linhas),
                         static_cast<long long>(esperadosMovimentos));
            return 1;
        }
        movimentosVara = {movimentosRel.get(), kCamposMovimentos, std::size(kCamposMovimentos)};
        bench::ImprimirPlano("relatório de movimentações", movimentosRel->sqlPrincipal);

        FiltroUltimoMovimento fu;
        fu.cartorioId = sessao.CartorioId;
        paradosRel = std::make_unique<TFormRelatorioProcessosParados>();
        paradosRel->Preparar(fu);
        const QStringList problemas =
            ConferirParados(paradosRel->sqlPrincipal, lista, demonstracaoCartorio, linhasParados);
        if (!problemas.isEmpty()) {
            std::fprintf(stderr, "relatório de última movimentação:\n  %s\n",
                         qPrintable(problemas.join(QStringLiteral("\n  "))));
            return 1;
        }
        ultimoMovimento = {paradosRel.get(), kCamposParados, std::size(kCamposParados)};
        bench::ImprimirPlano("relatório de última movimentação", paradosRel->sqlPrincipal);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha ao preparar os relatórios: %s\n", qPrintable(Motivo(e)));
        return 1;
    }

    bench::RegistrarMedidas(&movimentosVara, Nomes("Movimentos"));
    bench::RegistrarMedidas(&ultimoMovimento, Nomes("UltimoMovimento"));
    ComparadorTempos comparador;
    benchmark::RunSpecifiedBenchmarks(&comparador);
    benchmark::Shutdown();

    const bool movimentosOk =
        Relatar(comparador, "Movimentos", "Relatório de movimentações de um mês, uma vara",
                esperadosMovimentos);
    const bool paradosOk =
        Relatar(comparador, "UltimoMovimento", "Relatório de última movimentação de um cartório",
                linhasParados);
    return movimentosOk && paradosOk ? 0 : 2;
}
