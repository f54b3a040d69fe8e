// The general report of the cost accounts ("Relatório Geral das Contas de
// Custas") over a busy district: 20 courts, 3,000 cases, 30,000 accounts with
// their slips (every other one paid) and 300,000 items, printed with no
// condition by the costs office's clerk (contador).
//
// Three times, on the same warm data:
//   (1) the server's own time for the report's statement: EXPLAIN (ANALYZE)
//       of exactly the text and bound values that the report runs;
//   (2) opening that statement and reading every row's printed fields;
//   (3) the page model, Gerar(), which opens the statement again and lays
//       every row out: within 3 times (2).
// Also checks that the report reads exactly the generated items, so a fast
// wrong answer cannot pass.
//
// Options from the environment:
//   LUMORAPG_BENCH_MANTER=1   reuse the database of an earlier run when it
//                             holds the generated items.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <iterator>
#include <memory>

#include "DistritoBench.h"
#include "LoteBench.h"
#include "RelatorioBench.h"
#include "costs/RelatoriosContasCustas.h"

namespace {

using bench::Motivo;

const QString kBanco = QStringLiteral("lumorapg_bench_relatorio_custas");
constexpr int kVaras = 20;
constexpr int kProcessos = 3000;
constexpr int kContasPorProcesso = 10;
constexpr int kItensPorConta = 10;
constexpr int kItens = kProcessos * kContasPorProcesso * kItensPorConta;
// Generated ids stay clear of the demonstration's.
constexpr int kPrimeiroProcesso = 9600000;
constexpr int kPrimeiraVara = 9590;

const char* const kCamposImpressos[] = {"strCartorio",
                                        "strVara",
                                        "strNumeroUnico",
                                        "monAcao",
                                        "strFaseCustas",
                                        "dtaCustas",
                                        "strTipoCustas",
                                        "intnumeroboleto",
                                        "dtaMovimento",
                                        "strTipoMovimentoCNJ",
                                        "monCustasDiscriminacao",
                                        "strBoletoStatus",
                                        "monCustasPagas"};

bench::RelatorioMedido medido;

bool Gerado(Conexao& admin) {
    Query q(admin, QStringLiteral("select count(*) as n from tblCustasDiscriminacao"
                                  " where intCustasId >= 96000000"));
    q.Open();
    return q.FieldByName("n").AsInteger() == kItens;
}

void Gerar(Conexao& admin) {
    const QString sql = QStringLiteral(
        "insert into tblVara (intVaraId, intMunicipioComarcaId, strVara)"
        " select %1 + v, 2101, 'Vara gerada ' || v from generate_series(1, %2) v;"
        "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, strNumeroUnico,"
        "                         bolSegredoJustica, monAcao)"
        " select %3 + p, 2101, lpad(p::text, 7, '0') || '-00.2025.8.26.4101', 'N', 1000 + p"
        "   from generate_series(1, %4) p;"
        "insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId,"
        "                             dtaDistribuicao, intTipoDistribuicaoId, intVaraId,"
        "                             intCartorioId, bolDistribuicaoOuRedistribuicao)"
        " select %3 + p, 2101, %3 + p, '2025-01-02', 1, %1 + 1 + p % %2, 1, 'D'"
        "   from generate_series(1, %4) p;"
        "insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId,"
        "                                   intDistribuicaoId)"
        " select %3 + p, 2101, %3 + p from generate_series(1, %4) p;"
        "insert into tblBoleto (intBoletoId, intNumeroBoleto, intMunicipioComarcaId,"
        "                       intBoletoStatusId, dtaBoleto, dtaPagamento, bolCustasOuReceita,"
        "                       intPrazoValidade)"
        " select 96000000 + c, 96000000000 + c, 2101, 1 + c % 2, '2025-02-01',"
        "        case when c % 2 = 1 then timestamp '2025-02-03 23:59:59' end, 'C', 30"
        "   from generate_series(1, %4 * %5) c;"
        "insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas,"
        "                       intBoletoId, intFaseCustasId, intCustasReceitaStatusId,"
        "                       monAcao, bolOrigemBoleto, intRecebimentoId)"
        " select 96000000 + c, 2101, %3 + 1 + (c - 1) / %5, timestamp '2025-02-01' + c * interval"
        "        '1 second', 96000000 + c, 2, 2, 1000, 'B', 1"
        "   from generate_series(1, %4 * %5) c;"
        "insert into tblCustasDiscriminacao (intCustasId, intMunicipioComarcaId, intTipoCustasId,"
        "                                    monCustasDiscriminacao)"
        " select 96000000 + c, 2101, 1 + i % 3, (c % 97) + i * 0.37"
        "   from generate_series(1, %4 * %5) c cross join generate_series(1, %6) i;"
        "analyze tblCustas; analyze tblCustasDiscriminacao; analyze tblBoleto;"
        "analyze tblProcesso; analyze tblDistribuicao; analyze tblProcessoReferencia");
    admin.Executar(sql.arg(kPrimeiraVara)
                       .arg(kVaras)
                       .arg(kPrimeiroProcesso)
                       .arg(kProcessos)
                       .arg(kContasPorProcesso)
                       .arg(kItensPorConta),
                   3600);
}

// Every generated item is read (the demonstration's own are few).
QStringList VerificarLinhas(Query& q) {
    if (q.RecordCount() >= kItens) return {};
    return {QStringLiteral("o relatório leu %1 itens; foram gerados %2")
                .arg(q.RecordCount())
                .arg(kItens)};
}

}  // namespace

int main(int argc, char** argv) {
    if (!AmbientePaginasPronto()) return 1;
    QGuiApplication aplicacao(argc, argv);
    bench::IniciarIntercalado(argc, argv);
    if (!bench::PrepararBanco(kBanco, Gerado, Gerar)) return 1;

    TSessao sessao;
    std::unique_ptr<TFormRelatorioBasico> relatorio;
    try {
        bench::AbrirComoBalcao(sessao.Conexao, kBanco, QStringLiteral("contador"),
                               QStringLiteral("perfil_contadoria"), -1, 6);
        sessao.ComarcaId = bench::kComarca;
        sessao.SetorId = 6;
        sessao.UsuarioId = 5;
        sessao.Registrar();
        relatorio = CriarRelatorioCustas(RelatorioCustas::Geral, QString(), {});
        medido = {relatorio.get(), kCamposImpressos, std::size(kCamposImpressos)};
        int linhas = 0;
        if (!bench::PrimeiraLeitura(relatorio->sqlPrincipal, VerificarLinhas, linhas)) return 1;
        bench::ImprimirPlano("relatório", relatorio->sqlPrincipal);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha ao preparar o relatório: %s\n", qPrintable(Motivo(e)));
        return 1;
    }

    bench::TemposRelatorio tempos;
    if (!bench::RodarMedidas(&medido, tempos)) return 1;
    std::printf("\n%d itens de %d contas em %d varas\n", kItens, kProcessos * kContasPorProcesso,
                kVaras);
    bench::ImprimirTempos(tempos);
    // The page model against the reading is this report's limit.
    return tempos.ModeloOk() ? 0 : 2;
}
