// The national statistics reports on a generated state: ten districts of
// 50,000 cases each (500,000 cases), six movements a case (3,000,000
// movements), a status history (opening, and a closing status for a third
// of the cases), judgments for a third of the cases, a redistribution for a
// tenth, one subject a case. The reports run as the program runs them, in the
// first generated district, by the registry office's clerk (the six
// statistics) and by the judge (the two statements of a magistrate):
//   Justiça em Números, by national class and by national subject for the
//   year, all courts; monthly by class or action type, by movement type and
//   the RMA of the first court's year; the judge's quantitative and
//   descriptive statements for the year.
//
// For each report, on the same warm data:
//   (1) the server's own time for the report's call: EXPLAIN (ANALYZE) of
//       exactly the text and bound values that the report runs;
//   (2) the client's whole run: the statement opened and every row laid
//       out into pages (Gerar()): within 1.5 times (1).
// Then Justiça em Números of the first district, run as in (2) while the nine
// other districts' clerks run theirs over and over on their own connections:
// within 1.3 times its run alone.
// Before anything is timed, the answers of Justiça em Números and of the
// classes report are checked against what was generated, and every report
// must have rows. Each time is the median of five runs.
//
// Options from the environment:
//   LUMORAPG_BENCH_MANTER=1   reuse the database of an earlier run when it
//                             holds the generated districts.
#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "DistritoBench.h"
#include "RelatorioBench.h"
#include "reports/FormRelatorioDescritivoMovimentoMagistrado.h"
#include "reports/FormRelatorioEstatisticaCNJAssuntos.h"
#include "reports/FormRelatorioEstatisticaCNJClasses.h"
#include "reports/FormRelatorioEstatisticaQuantitativosPorClasseTipoAcao.h"
#include "reports/FormRelatorioEstatisticaQuantitativosPorMovimento.h"
#include "reports/FormRelatorioEstatisticasCNJ.h"
#include "reports/FormRelatorioEstatisticoMovimentoMagistradoNovo.h"
#include "reports/FormRelatorioEstatisticoRMA.h"

namespace {

using bench::Motivo;

const QString kBanco = QStringLiteral("lumorapg_bench_estatisticas");
// The generated districts: kPrimeiraComarca and the nine after it.
constexpr int kPrimeiraComarca = 9690;
constexpr int kComarcas = 10;
constexpr int kProcessosPorComarca = 50000;
constexpr int kMovimentosPorProcesso = 6;
constexpr int kVaras = 5;
constexpr int kAno = 2025;
const QDate kInicio(kAno, 1, 1);
const QDate kFim(kAno, 12, 31);

// ---------------------------------------------------------------- the generated state

// `g` runs over the cases of every district: district kPrimeiraComarca + g /
// kProcessosPorComarca, case 1 + g % kProcessosPorComarca of it.
const QString kCasos = QStringLiteral(
    "generate_series(0, %1) g cross join lateral (select %2 + g / %3 as comarca,"
    " 1 + g % %3 as id,"
    " timestamp '2024-01-01 08:00' + (g % 730) * interval '1 day' + (g % 600) * interval '1 minute'"
    " as abertura) c");

QString Casos() {
    return kCasos.arg(kComarcas * kProcessosPorComarca - 1)
        .arg(kPrimeiraComarca)
        .arg(kProcessosPorComarca);
}

bool EstadoGerado(Conexao& admin) {
    Query q(admin, QStringLiteral("select count(*) from tblMovimento where intMunicipioComarcaId"
                                  " between :primeira and :ultima"));
    q.ParamByName(u"primeira") = kPrimeiraComarca;
    q.ParamByName(u"ultima") = kPrimeiraComarca + kComarcas - 1;
    q.Open();
    return q.Fields(0).AsLargeInt() ==
           qint64(kComarcas) * kProcessosPorComarca * kMovimentosPorProcesso;
}

void GerarEstado(Conexao& admin) {
    using bench::ExecutarRelatando;
    admin.Executar(QStringLiteral(
        "set maintenance_work_mem = '512MB'; set session_replication_role = replica"));
    ExecutarRelatando(
        admin, QStringLiteral("comarcas e varas"),
        QStringLiteral(
            "insert into tblMunicipio (intMunicipioId, strMunicipio, intTipoComarcaId)\n"
            "select %1 + d, 'Comarca Gerada ' || (d + 1), 1 from generate_series(0, %2) d;\n"
            "insert into tblVara (intVaraId, intMunicipioComarcaId, strVara)\n"
            "select v, %1 + d, v || 'ª Vara Gerada'\n"
            "  from generate_series(0, %2) d cross join generate_series(1, %3) v")
            .arg(kPrimeiraComarca)
            .arg(kComarcas - 1)
            .arg(kVaras));
    ExecutarRelatando(
        admin, QStringLiteral("processos (500.000)"),
        QStringLiteral(
            "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intNSequencial, "
            "intNDV, intNAno, intNUnidadeOrigemId, strNumeroUnico, dtaAbertura, intSetorId, "
            "bolSegredoJustica, intCompetenciaId, intClasseCNJId, intTipoAcaoId, intNaturezaId, "
            "intProcessoFaseId, monAcao)\n"
            "select c.id, c.comarca, c.id, n.dv, 2024, 4101,\n"
            "       lpad(c.id::text, 7, '0') || '-' || lpad(n.dv::text, 2, '0') || '.2024.8.26.4101',\n"
            "       c.abertura, 2, 'N', 1 + g % 2, case when g % 2 = 0 then 7 else 283 end,\n"
            "       1 + g % 2, 1 + g % 2, 1, (g % 1000) * 10.5\n"
            "  from %1\n"
            " cross join lateral (select fnCalculaMOD97((lpad(c.id::text, 7, '0') || '2024826')"
            "::numeric, 4101) as dv) n")
            .arg(Casos()));
    ExecutarRelatando(
        admin, QStringLiteral("distribuições, redistribuições, status e referências"),
        QStringLiteral(
            "insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, "
            "intProcessoId, dtaDistribuicao, intTipoDistribuicaoId, intVaraId, intCartorioId, "
            "intJuizId, bolDistribuicaoOuRedistribuicao)\n"
            "select c.id, c.comarca, c.id, c.abertura + interval '5 minutes', 1, 1 + g % %2,\n"
            "       1 + g % 2, 1 + g % 2, 'D' from %1\n"
            "union all\n"
            "select c.id + %3, c.comarca, c.id, c.abertura + interval '100 days', 3,\n"
            "       1 + (g + 1) % %2, 1 + g % 2, 1 + g % 2, 'R' from %1 where g % 10 = 0;\n"
            "insert into tblProcessoStatusHistorico (intProcessoStatusHistoricoId, "
            "intMunicipioComarcaId, intProcessoId, intProcessoStatusId, "
            "dtaProcessoStatusHistorico)\n"
            "select c.id, c.comarca, c.id, 1, c.abertura + interval '5 minutes' from %1\n"
            "union all\n"
            "select c.id + %3, c.comarca, c.id, case when g % 2 = 0 then 7 else 8 end,\n"
            "       c.abertura + interval '200 days' from %1 where g % 3 = 0;\n"
            "insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, "
            "intDistribuicaoId, intProcessoStatusHistoricoId)\n"
            "select c.id, c.comarca, case when g % 10 = 0 then c.id + %3 else c.id end,\n"
            "       case when g % 3 = 0 then c.id + %3 else c.id end from %1")
            .arg(Casos())
            .arg(kVaras)
            .arg(kProcessosPorComarca));
    ExecutarRelatando(
        admin, QStringLiteral("movimentos (3.000.000)"),
        QStringLiteral(
            "insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId, "
            "dtaMovimento, intTipoMovimentoCNJId, bolCancelado, intJuizId)\n"
            "select c.id * %2 + s, c.comarca, c.id,\n"
            "       c.abertura + (s * 45 + g % 40) * interval '1 day',\n"
            "       t.ids[1 + (g + s) % cardinality(t.ids)],\n"
            "       case when (g + s) % 50 = 0 then 'S' else 'N' end, 1 + g % 2\n"
            "  from %1 cross join generate_series(0, %2 - 1) s\n"
            " cross join (select array_agg(intTipoMovimentoCNJId order by intTipoMovimentoCNJId)"
            " as ids from tblTipoMovimentoCNJ) t")
            .arg(Casos())
            .arg(kMovimentosPorProcesso));
    ExecutarRelatando(
        admin, QStringLiteral("sentenças e assuntos"),
        QStringLiteral(
            "insert into tblSentenca (intSentencaId, intMunicipioComarcaId, intProcessoId, "
            "dtaProlatacao, bolCancelada, intJuizId)\n"
            "select g + 1, c.comarca, c.id, c.abertura + interval '150 days', 'N', 1 + g % 2\n"
            "  from %1 where g % 3 = 0;\n"
            "insert into tblProcessoAssunto (intProcessoId, intMunicipioComarcaId, intAssuntoId, "
            "intOrdem)\n"
            "select c.id, c.comarca, a.ids[1 + g % cardinality(a.ids)], 1\n"
            "  from %1 cross join (select array_agg(intAssuntoCNJId order by intAssuntoCNJId)"
            " as ids from tblAssuntoCNJ) a")
            .arg(Casos()));
    admin.Executar(QStringLiteral("reset session_replication_role"));
    ExecutarRelatando(admin, QStringLiteral("sequências depois das linhas geradas"),
                      QStringLiteral("select setval(pg_get_serial_sequence('tblSentenca',"
                                     " 'intsentencaid'), (select max(intSentencaId) from"
                                     " tblSentenca))"));
    ExecutarRelatando(admin, QStringLiteral("VACUUM ANALYZE"), QStringLiteral("vacuum analyze"));
}

// ---------------------------------------------------------------- sessions

// The registry office's clerk or the judge of the demonstration, working in
// the generated district `comarca`, registered as the program's session.
void AbrirSessao(TSessao& sessao, bool juiz, int comarca) {
    if (juiz)
        bench::AbrirComoBalcao(sessao.Conexao, kBanco, QStringLiteral("juiz"),
                               QStringLiteral("perfil_magistrado"), -1, 4);
    else
        bench::AbrirComoBalcao(sessao.Conexao, kBanco, QStringLiteral("escrivao"),
                               QStringLiteral("perfil_cartorio"), 1, 2);
    sessao.ComarcaId = comarca;
    sessao.UsuarioId = juiz ? 4 : 3;
    sessao.SetorId = juiz ? 4 : 2;
    sessao.CartorioId = juiz ? -1 : 1;
    sessao.Registrar();
}

// ---------------------------------------------------------------- the reports

// What the first run of a report checks besides having rows.
enum class Conferencia { Nenhuma, JusticaEmNumeros, Classes };

struct Medido {
    const char* nome;
    bool juiz;
    Conferencia conferencia;
    std::function<std::unique_ptr<TFormRelatorioBasico>()> preparar;
};

template <class TRelatorio, class TFiltro>
std::function<std::unique_ptr<TFormRelatorioBasico>()> Preparado(const TFiltro& filtro) {
    return [filtro]() -> std::unique_ptr<TFormRelatorioBasico> {
        auto relatorio = std::make_unique<TRelatorio>();
        relatorio->Preparar(filtro);
        return relatorio;
    };
}

std::vector<Medido> Relatorios() {
    FiltroEstatisticaPeriodo periodo;
    periodo.inicio = kInicio;
    periodo.fim = kFim;
    periodo.nomeVara = QStringLiteral("TODAS AS VARAS");
    FiltroEstatisticaAno ano;
    ano.ano = kAno;
    ano.vara = 1;
    ano.nomeVara = QStringLiteral("1ª Vara Gerada");
    FiltroEstatisticaMagistrado magistrado;
    magistrado.inicio = kInicio;
    magistrado.fim = kFim;
    magistrado.juiz = 1;
    magistrado.tipoCompetencia = QStringLiteral("TODOS");
    return {
        {"Justiça em Números", false, Conferencia::JusticaEmNumeros,
         Preparado<TFormRelatorioEstatisticasCNJ>(periodo)},
        {"Por classe CNJ", false, Conferencia::Classes,
         Preparado<TFormRelatorioEstatisticaCNJClasses>(periodo)},
        {"Por assunto CNJ", false, Conferencia::Nenhuma,
         Preparado<TFormRelatorioEstatisticaCNJAssuntos>(periodo)},
        {"Mensal por classe / tipo ação", false, Conferencia::Nenhuma,
         Preparado<TFormRelatorioEstatisticaQuantitativosPorClasseTipoAcao>(ano)},
        {"Mensal por movimento", false, Conferencia::Nenhuma,
         Preparado<TFormRelatorioEstatisticaQuantitativosPorMovimento>(ano)},
        {"RMA", false, Conferencia::Nenhuma, Preparado<TFormRelatorioEstatisticoRMA>(ano)},
        {"Magistrado quantitativo", true, Conferencia::Nenhuma,
         Preparado<TFormRelatorioEstatisticoMovimentoMagistradoNovo>(magistrado)},
        {"Magistrado descritivo", true, Conferencia::Nenhuma,
         Preparado<TFormRelatorioDescritivoMovimentoMagistrado>(magistrado)},
    };
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The client's whole run, in milliseconds: the statement opened and laid out.
double RodadaCompleta(TFormRelatorioBasico& relatorio, int* paginas = nullptr) {
    QElapsedTimer relogio;
    relogio.start();
    relatorio.sqlPrincipal.Close();
    const relatorio::Documento doc = relatorio.Gerar();
    if (paginas) *paginas = doc.NumeroPaginas();
    return relogio.nsecsElapsed() / 1e6;
}

// ---------------------------------------------------------------- expected answers

qint64 Numero(Conexao& admin, const QString& sql) {
    Query q(admin, sql);
    q.Open();
    return q.Fields(0).AsLargeInt();
}

// The first distributions ('D') of the first district in the year, and the
// new cases of the year with a class.
QStringList ConferirJusticaEmNumeros(Conexao& admin, Query& q) {
    const qint64 esperado = Numero(
        admin, QStringLiteral("select count(*) from tblDistribuicao where intMunicipioComarcaId"
                              " = %1 and bolDistribuicaoOuRedistribuicao = 'D'"
                              " and dtaDistribuicao >= '%2-01-01' and dtaDistribuicao < '%3-01-01'")
                   .arg(kPrimeiraComarca)
                   .arg(kAno)
                   .arg(kAno + 1));
    qint64 contado = 0;
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(u"tipo").AsString() == QStringLiteral("Distribuídos"))
            contado += q.FieldByName(u"totalSemestre1").AsLargeInt() +
                       q.FieldByName(u"totalSemestre2").AsLargeInt();
    q.Close();
    if (contado == esperado && esperado > 0) return {};
    return {QStringLiteral("Justiça em Números: %1 distribuídos, o relatório contou %2")
                .arg(esperado)
                .arg(contado)};
}

QStringList ConferirClasses(Conexao& admin, Query& q) {
    const qint64 esperado =
        Numero(admin, QStringLiteral("select count(*) from tblDistribuicao d join tblProcesso p"
                                     " on p.intProcessoId = d.intProcessoId"
                                     " and p.intMunicipioComarcaId = d.intMunicipioComarcaId"
                                     " where d.intMunicipioComarcaId = %1"
                                     " and d.bolDistribuicaoOuRedistribuicao = 'D'"
                                     " and d.dtaDistribuicao >= '%2-01-01' and d.dtaDistribuicao"
                                     " < '%3-01-01' and p.intClasseCNJId is not null")
                          .arg(kPrimeiraComarca)
                          .arg(kAno)
                          .arg(kAno + 1));
    qint64 contado = 0;
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) contado += q.FieldByName(u"QuantidadePG").AsLargeInt();
    q.Close();
    if (contado == esperado && esperado > 0) return {};
    return {QStringLiteral("por classe: %1 casos novos com classe, o relatório somou %2")
                .arg(esperado)
                .arg(contado)};
}

// ---------------------------------------------------------------- the load of the nine others

// The nine other districts' clerks running their Justiça em Números again and
// again, each on its own connection, until `parar`.
class CargaDasOutras {
  public:
    explicit CargaDasOutras(std::atomic<bool>& parar) {
        for (int i = 1; i < kComarcas; ++i)
            threads_.emplace_back([this, &parar, comarca = kPrimeiraComarca + i] {
                try {
                    Conexao conexao;
                    bench::AbrirComoBalcao(conexao, kBanco, QStringLiteral("escrivao"),
                                           QStringLiteral("perfil_cartorio"), 1, 2);
                    Query q(conexao,
                            QStringLiteral("select * from sp_est_cnj_facade(:i, :f, null, :c)"));
                    q.CommandTimeout = 600;
                    q.ParamByName(u"i") = kInicio;
                    q.ParamByName(u"f") = kFim;
                    q.ParamByName(u"c") = comarca;
                    prontas_.fetch_add(1);
                    while (!parar.load()) {
                        q.Open();
                        q.Close();
                        rodadas_.fetch_add(1);
                    }
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "carga da comarca %d: %s\n", comarca,
                                 qPrintable(Motivo(e)));
                    prontas_.fetch_add(1);
                }
            });
        while (prontas_.load() < kComarcas - 1) std::this_thread::yield();
    }
    ~CargaDasOutras() {
        for (std::thread& t : threads_) t.join();
    }
    int Rodadas() const { return rodadas_.load(); }

  private:
    std::vector<std::thread> threads_;
    std::atomic<int> prontas_{0};
    std::atomic<int> rodadas_{0};
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!AmbienteBenchPronto()) return 2;
    if (!bench::PrepararBanco(kBanco, EstadoGerado, GerarEstado)) return 2;

    std::vector<Medido> relatorios = Relatorios();
    Conexao admin;
    admin.Open(bench::ParametrosLongos(kBanco));
    bool ok = true;
    std::printf("\n%d comarcas de %d processos, %d movimentos por processo; comarca medida %d\n",
                kComarcas, kProcessosPorComarca, kMovimentosPorProcesso, kPrimeiraComarca);
    double justicaSozinha = 0;
    for (bool juiz : {false, true}) {
        TSessao sessao;
        try {
            AbrirSessao(sessao, juiz, kPrimeiraComarca);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "logon: %s\n", qPrintable(Motivo(e)));
            return 2;
        }
        for (const Medido& m : relatorios) {
            if (m.juiz != juiz) continue;
            try {
                std::unique_ptr<TFormRelatorioBasico> relatorio = m.preparar();
                // The first run warms the caches and checks the answer.
                QStringList problemas;
                if (m.conferencia == Conferencia::JusticaEmNumeros)
                    problemas = ConferirJusticaEmNumeros(admin, relatorio->sqlPrincipal);
                else if (m.conferencia == Conferencia::Classes)
                    problemas = ConferirClasses(admin, relatorio->sqlPrincipal);
                int linhas = 0;
                bench::PrimeiraLeitura(
                    relatorio->sqlPrincipal, [](Query&) { return QStringList(); }, linhas);
                if (linhas == 0) problemas << QStringLiteral("%1: sem linhas").arg(m.nome);
                for (const QString& p : problemas) std::fprintf(stderr, "%s\n", qPrintable(p));
                if (!problemas.isEmpty()) {
                    ok = false;
                    continue;
                }
                std::vector<double> servidor, cliente;
                int paginas = 0;
                for (int i = 0; i < 5; ++i) {
                    servidor.push_back(bench::MsNoServidor(relatorio->sqlPrincipal));
                    cliente.push_back(RodadaCompleta(*relatorio, &paginas));
                }
                const double s = Mediana(servidor);
                const double c = Mediana(cliente);
                const bool dentro = c <= 1.5 * s;
                ok = ok && dentro;
                std::printf(
                    "\n%s: %d linhas, %d páginas\n"
                    "  (1) servidor, EXPLAIN ANALYZE:        %9.1f ms\n"
                    "  (2) rodada do cliente (abrir, Gerar): %9.1f ms   (2)/(1) = %.2f (limite "
                    "1,50) %s\n",
                    m.nome, linhas, paginas, s, c, c / s, bench::Limite(dentro));
                if (m.conferencia == Conferencia::JusticaEmNumeros) justicaSozinha = c;
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s: %s\n", m.nome, qPrintable(Motivo(e)));
                ok = false;
            }
        }
        // Justiça em Números of the first district while the nine others run theirs.
        if (!juiz && justicaSozinha > 0) {
            try {
                std::unique_ptr<TFormRelatorioBasico> relatorio = relatorios[0].preparar();
                RodadaCompleta(*relatorio);
                std::atomic<bool> parar{false};
                std::vector<double> tempos;
                int rodadasDasOutras = 0;
                {
                    CargaDasOutras carga(parar);
                    for (int i = 0; i < 5; ++i) tempos.push_back(RodadaCompleta(*relatorio));
                    parar = true;
                    rodadasDasOutras = carga.Rodadas();
                }
                const double sobCarga = Mediana(tempos);
                const bool dentro = sobCarga <= 1.3 * justicaSozinha;
                ok = ok && dentro;
                std::printf(
                    "\nJustiça em Números com as outras nove comarcas rodando (%d rodadas "
                    "delas):\n"
                    "  sozinha %9.1f ms, com as outras %9.1f ms   razão = %.2f (limite 1,30) %s\n",
                    rodadasDasOutras, justicaSozinha, sobCarga, sobCarga / justicaSozinha,
                    bench::Limite(dentro));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "carga: %s\n", qPrintable(Motivo(e)));
                ok = false;
            }
        }
    }
    return ok ? 0 : 1;
}
