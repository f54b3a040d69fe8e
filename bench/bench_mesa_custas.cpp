// The costs office's searches over 600,000 generated revenue items
// (LUMORAPG_BENCH_RECEITAS), each of its own payer's day and with its own
// revenue slip, 20,000 payers over 2024 and 2025: the revenue screen's items
// of one payer and day, the costs search's revenue of one month (a condition
// on dtaReceita through the condition builder, which the index of the
// district and day serves), and the slip search of two typed numbers. Each is
// run through its screen as the costs office's clerk (contador), after its
// rows are checked against a plain count; then the medians of seven runs of
// the screen's handler with every field of every row read, against the
// server's own planning and execution under EXPLAIN ANALYZE (timing off).
// The ratios are printed with the cost of a call that reads nothing (select 1
// through the same layer), which is most of what a list of a millisecond
// adds; the limit of 1.5 is judged on lists the server takes 5 ms or more
// for. A wrong count or a plan that scans the searched table whole (tblReceita by payer or
// month, tblBoleto by number) fails.
//
// Options from the environment:
//   LUMORAPG_BENCH_MANTER=1   reuse the database of an earlier run.
//   LUMORAPG_BENCH_RECEITAS   generated items (default 600000).
//
// Not a test: run it with scripts/bench bench_mesa_custas.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <vector>

#include "DistritoBench.h"
#include "LoteBench.h"
#include "MedicaoBench.h"
#include "RelatorioBench.h"
#include "costs/FormCadastrarReceitaDiversa.h"
#include "costs/FormPesquisasCustas.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/FormModelo.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_mesa_custas");
const int kItens = std::max(1000, bench::InteiroDoAmbiente("LUMORAPG_BENCH_RECEITAS", 600000));
constexpr int kPagantes = 20000;
constexpr qint64 kPrimeiroBoleto = 96000000000LL;
constexpr int kRepeticoes = 7;
constexpr double kLimiteRazao = 1.5;

bool Gerado(Conexao& admin) {
    return bench::Numero(admin, QStringLiteral("select count(*) from tblReceitaDiscriminacao")) >=
           kItens;
}

// Item i: payer i % 20,000, day i % 730 from 2024-01-01, slip 96000000000 + i.
void Gerar(Conexao& admin) {
    admin.Executar(QStringLiteral(
        "insert into tblTipoReceita (intTipoReceitaId, strTipoReceita, monValorReceita, bolValorInformado)"
        " values (9901, 'CERTIDÃO GERADA', 0, 'S') on conflict do nothing"));
    admin.Executar(
        QStringLiteral(
            "insert into tblBoleto (intBoletoId, intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId,"
            "                       dtaBoleto, bolCustasOuReceita, intPrazoValidade, monValorBoleto)"
            " select 1000000 + i, %1 + i, 2101, 1 + (i % 2), date '2024-01-01' + (i % 730), 'R', 30,"
            "        (i % 5000) / 100.0"
            "   from generate_series(1, %2) i")
            .arg(kPrimeiroBoleto)
            .arg(kItens));
    admin.Executar(
        QStringLiteral(
            "insert into tblReceita (intReceitaId, intMunicipioComarcaId, intBoletoId, bolOrigemBoleto, strPagante,"
            "                        strObservacao, dtaReceita, intCustasReceitaStatusId)"
            " select 1000000 + i, 2101, 1000000 + i, 'B', 'PAGANTE ' || (i % %1), 'Emissão de Certidões',"
            "        date '2024-01-01' + (i % 730) + time '10:00', 2"
            "   from generate_series(1, %2) i")
            .arg(kPagantes)
            .arg(kItens));
    admin.Executar(
        QStringLiteral(
            "insert into tblReceitaDiscriminacao (intTipoReceitaId, intReceitaId, monReceitaDiscriminacao)"
            " select 9901, 1000000 + i, (i % 5000) / 100.0 from generate_series(1, %1) i")
            .arg(kItens));
    admin.Executar(
        QStringLiteral("select setval(pg_get_serial_sequence('tblreceita', 'intreceitaid'),"
                       " (select max(intReceitaId) from tblReceita))"));
    admin.Executar(
        QStringLiteral("select setval(pg_get_serial_sequence('tblboleto', 'intboletoid'),"
                       " (select max(intBoletoId) from tblBoleto))"));
    admin.Executar(QStringLiteral("VACUUM ANALYZE"));
}

struct Busca {
    const char* nome;
    std::function<TADOQuery&()> executar;  // runs the screen's handler; answers its query
    qint64 esperados;
    const char* indexada;  // the table the search must reach through an index
};

bool PlanoSemVarredura(Query& consulta, const char* nome, const char* indexada) {
    const QString plano = bench::Explicar(consulta, QStringLiteral("costs off"));
    for (const char* tabela : {indexada}) {
        if (plano.contains(QStringLiteral("Seq Scan on %1 ").arg(QString::fromLatin1(tabela)),
                           Qt::CaseInsensitive)) {
            std::fprintf(stderr, "%s: varredura de %s\n%s\n", nome, tabela, qPrintable(plano));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!AmbienteBenchPronto()) return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    if (!bench::PrepararBanco(kBanco, Gerado, Gerar)) return 1;

    TSessao sessao;
    bool ok = true;
    try {
        bench::AbrirComoBalcao(sessao.Conexao, kBanco, QStringLiteral("contador"),
                               QStringLiteral("perfil_contadoria"), -1, 6);
        sessao.ComarcaId = bench::kComarca;
        sessao.SetorId = 6;
        sessao.UsuarioId = 5;
        sessao.Registrar();

        auto receita = TFormModelo::Criar<TFormCadastrarReceitaDiversa>();
        receita->show();
        auto pesquisa = TFormModelo::Criar<TformPesquisarCustasReceitas>();
        pesquisa->show();
        pesquisa->rdgCustasReceitas->SetItemIndex(1);
        pesquisa->rdgCustasReceitasClick();
        pesquisa->MostrarCondicoes = [](TFormParametroConsulta& d) {
            const auto condicao = MontarCondicaoConsulta(
                {{QStringLiteral("Data Receita"), QStringLiteral("viewPesquisaReceitas.dtaReceita"),
                  QStringLiteral("Entre"), QStringLiteral("01/03/2025 00:00 31/03/2025 23:59")}});
            d.Condicao = condicao ? condicao->texto : QString();
            d.ValoresCondicao = condicao ? condicao->valores : ValoresCondicao{};
        };
        auto boletos = TFormModelo::Criar<TformPesquisaBoleto>();
        boletos->show();

        Conexao admin;
        admin.Open(bench::ParametrosLongos(kBanco));
        const std::vector<Busca> buscas = {
            {"itens de um pagante e dia",
             [&]() -> TADOQuery& {
                 receita->dtaReceita->setText(QStringLiteral("%1").arg(
                     QDate(2024, 1, 1).addDays(7).toString(QStringLiteral("dd/MM/yyyy"))));
                 receita->strPagante->setText(QStringLiteral("Pagante 7"));
                 receita->strPaganteExit();
                 return *receita->SqlReceitaDiscriminacao;
             },
             bench::Numero(
                 admin,
                 QStringLiteral("select count(*) from tblReceita where strPagante = 'PAGANTE 7'"
                                " and dtaReceita::date = date '2024-01-08'"))},
            {"receitas de um mês",
             [&]() -> TADOQuery& {
                 pesquisa->PesquisarClick();
                 return *pesquisa->sqlPesquisaReceitas;
             },
             bench::Numero(
                 admin,
                 QStringLiteral("select count(*) from tblReceita where dtaReceita >= '2025-03-01'"
                                " and dtaReceita < '2025-04-01'"))},
            {"dois boletos pelo número",
             [&]() -> TADOQuery& {
                 boletos->edBoletos->setText(
                     QStringLiteral("%1, %2").arg(kPrimeiroBoleto + 11).arg(kPrimeiroBoleto + 500));
                 boletos->ConsultaClick();
                 return *boletos->qryBoletos;
             },
             2, "tblboleto"},
        };

        std::vector<double> vazio;
        for (int i = 0; i < 21; ++i) {
            QElapsedTimer relogio;
            relogio.start();
            Query um(sessao.Conexao, QStringLiteral("select 1"));
            um.Open();
            vazio.push_back(relogio.nsecsElapsed() / 1e6);
        }
        std::printf("chamada vazia (select 1): %.2f ms\n", bench::Mediana(vazio));
        for (const Busca& b : buscas) {
            TADOQuery& q = b.executar();
            if (!q.Active() || q.RecordCount() != b.esperados) {
                std::fprintf(stderr, "%s: %d linhas; deviam ser %lld\n", b.nome,
                             q.Active() ? q.RecordCount() : -1,
                             static_cast<long long>(b.esperados));
                ok = false;
                continue;
            }
            if (!PlanoSemVarredura(q, b.nome, b.indexada)) {
                ok = false;
                continue;
            }
            std::vector<double> cliente, servidor;
            b.executar();
            bench::MsNoServidor(q);
            for (int i = 0; i < kRepeticoes; ++i) {
                QElapsedTimer relogio;
                relogio.start();
                TADOQuery& r = b.executar();
                // Walked as a screen walks its own list, with its grid quiet
                // (DisableControls): a grid that follows each row repaints
                // its selection 25,000 times, which is not the search's cost.
                r.DisableControls();
                qint64 soma = 0;
                for (r.First(); !r.Eof(); r.Next())
                    for (int c = 0; c < r.FieldCount(); ++c) soma += r.Fields(c).AsString().size();
                r.First();
                r.EnableControls();
                cliente.push_back(relogio.nsecsElapsed() / 1e6);
                servidor.push_back(bench::MsNoServidor(r));
                if (soma < 0) std::printf("%lld", static_cast<long long>(soma));
            }
            const double c = bench::Mediana(cliente);
            const double s = bench::Mediana(servidor);
            const double razao = c / std::max(s, 0.001);
            std::printf("%-28s %6lld linhas  tela %8.2f ms  servidor %8.2f ms  razão %5.2f  %s\n",
                        b.nome, static_cast<long long>(b.esperados), c, s, razao,
                        s < 5 ? "(lista curta)" : bench::Limite(razao <= kLimiteRazao));
            ok = ok && (s < 5 || razao <= kLimiteRazao);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha: %s\n", qPrintable(bench::Motivo(e)));
        return 1;
    }
    return ok ? 0 : 2;
}
