// The writ lists the desks read, over 1,000,000 generated writs (MandadosBench.h:
// LUMORAPG_BENCH_MANDADOS, 100 bailiffs, every tenth writ through the central in
// bundles of 50), each run as the desk's own user: the past-bundles viewer's
// statements for each of its views (the list as the screen opens it, the bundles of
// one writ, the writs of one bundle, the report of past bundles, a bundle's
// protocol), the delivery and return desk's lists for bailiff 1 (with a day's work
// of their own: 500 writs issued today, 500 delivered, 500 returned; the three
// delivery lists also as they were before they selected on the writ row's
// situation), the writ form's list of one case, the writ query's searches (number,
// bailiff with a situation, case, party name, period with sector) as the registry
// office and as the central, the registry office's and bailiff 1's bundle desks
// (on a day of bundles of their own, GerarCentralDoDia), the summary of a writ
// that went through the four bundles, and the count of bailiff 1's overdue writs
// that his logon reads (every writ still out since 2025 is overdue: thousands).
//
// Each list is first checked: its rows against a plain count of the generated rows
// it must hold (a different route to the same answer, so a fast wrong list fails),
// and its plan must reach tblMandado, tblMandadoHistorico and
// tblTransferenciaDocumento through an index (no sequential scan). Then the medians
// of seven runs (21 for a list under 50 ms) from both ends: the statement opened and every field of
// every row read through the program's data layer, and the server's own planning and execution
// under EXPLAIN ANALYZE (timing off); their ratio within 1.5. The cost of a call that reads nothing
// (select 1 through the same layer) is printed beside them: for a list of a few milliseconds it is
// most of what the ratio adds.
//
// Options from the environment:
//   LUMORAPG_BENCH_MANTER=1   reuse the database of an earlier run that holds the
//                             generated writs.
//   LUMORAPG_BENCH_MANDADOS   generated writs (default 1000000).
//
// Not a test: run it with scripts/bench bench_consultas_mandados.
#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "MandadosBench.h"
#include "MedicaoBench.h"
#include "RelatorioBench.h"
#include "framework/FormModelo.h"
#include "writs/ConsultaMandadosRegras.h"
#include "writs/FormAvisoOJ.h"
#include "writs/FormERMandadoOficialJusticaSql.h"
#include "writs/FormEntregarMandadoSql.h"
#include "writs/FormExpedirMandado.h"
#include "writs/LotesMandadosConsultas.h"
#include "writs/MesaCentralSql.h"
#include "writs/MesaSecretariaSql.h"
#include "writs/ResumoMandadoSql.h"

namespace {

using lotes_mandados::AberturaLotes;
using lotes_mandados::FiltroLotes;
using lotes_mandados::FinalidadeLotes;
using lotes_mandados::VisaoLotes;
using relatorio_mandados::ConsultaMontada;

const QString kBanco = QStringLiteral("lumorapg_bench_consultas_mandados");
const bench::GeracaoMandados kGeracao{
    std::max(20000, bench::InteiroDoAmbiente("LUMORAPG_BENCH_MANDADOS", 1000000)), 10, 100};
constexpr int kHoje = 500;  // writs of each of today's three desk steps
constexpr double kLimiteRazao = 1.5;
constexpr int kRepeticoes = 7;

int PrimeiroDeHoje() {
    return bench::kPrimeiroMandado + kGeracao.mandados;
}

// A day's work of bailiff 1 at the 1st registry office, on the office's open cases
// (even, not secret): writs 1..500 issued, 501..1000 also delivered, 1001..1500
// also served; every step today.
void GerarDiaDaMesa(Conexao& admin) {
    admin.Executar(QStringLiteral("set session_replication_role = replica"));
    const QString hoje = QStringLiteral("generate_series(1, %1) i").arg(3 * kHoje);
    const QString passo = QStringLiteral("(1 + (i - 1) / %1)").arg(kHoje);
    bench::ExecutarRelatando(
        admin, QStringLiteral("o dia da mesa de entrega"),
        QStringLiteral(
            "insert into tblMandado (intMandadoId, intMunicipioComarcaId, intProcessoId,"
            " intDocumentoModeloId, intSetorId, dtaCriacao, bolFinalizado,"
            " intMandadoHistoricoSituacaoId)\n"
            "select %1 + i, 2101, %2 + 20 * (i % %5) + 4, 8, 2, date_trunc('day', localtimestamp),"
            " case when %3 = 3 then 'S' else 'N' end, case %3 when 1 then 1 when 2 then 2 else 18 end\n"
            "  from %4;\n"
            "insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId,"
            " dtaMandadoHistorico, intMandadoHistoricoSituacaoId)\n"
            "select %1 + i, 2101, date_trunc('day', localtimestamp) + s.n * interval '1 minute',"
            " s.situacao\n"
            "  from %4 cross join lateral (values (1, 1), (2, 2), (3, 18)) s(n, situacao)\n"
            " where s.n <= %3 order by i, s.n;\n"
            "insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId,"
            " intOficialJusticaId, dtaDistribuicao, intTipoDistribuicaoId)\n"
            "select %1 + i, 2101, 1, date_trunc('day', localtimestamp), 1 from %4")
            .arg(PrimeiroDeHoje())
            .arg(bench::kPrimeiroProcesso - 1)
            .arg(passo, hoje)
            .arg(kGeracao.Processos() / 20));
    admin.Executar(QStringLiteral("reset session_replication_role"));
}

// The bundle desks' day, on top of the delivery desk's: kNaCentral writs of the
// 1st registry office (bailiff 1, even cases that are not secret) in each of six
// places of the journey through the central, numbered after the delivery desk's:
//   1 at 101, for the central, in no bundle yet;
//   2 at 101, in the office's one open bundle;
//   3 at 108, in bundles of 50 the central sent back to the office, not received;
//   4 at 104, in bundles of 50 the central sent bailiff 1, not received;
//   5 at 105, received by bailiff 1 from such bundles, not bundled back;
//   6 at 105, received like 5 and in bailiff 1's one open return bundle.
// Each writ's steps run from 101 to its situation, a minute apart, today. The
// generated writs through the central (GerarLotesCentral) get their case's two
// parties as recipients.
constexpr int kNaCentral = 300;
constexpr int kGruposCentral = 6;
constexpr int kLotesCentralDoDia = 2 + 4 * (kNaCentral / bench::kMandadosPorLote);

int PrimeiroDaCentral() {
    return PrimeiroDeHoje() + 3 * kHoje;
}
int PrimeiroLoteDoDia() {
    return bench::kPrimeiroLote + 4 * bench::LotesPorTipo(kGeracao);
}
// The bundles of the day: the office's open one, bailiff 1's open return, and
// for groups 3 to 6 bundles at base 10, 20, 30, 40.
int LoteAberto(int tipo) {
    return PrimeiroLoteDoDia() + (tipo == 1 ? 1 : 2);
}
int LoteDoGrupo(int grupo, int j) {
    return PrimeiroLoteDoDia() + 10 * (grupo - 2) + j;
}

// SQL: writs primeiro + i for i in `serie` of the 1st registry office (bailiff
// 1, even cases that are not secret), sent through the central today, at
// `situacao` (an expression of i), with their steps from 101 a minute apart (an
// outcome's chain leaves out 108, the send back to the office).
QString MandadosNaCentralHoje(int primeiro, const QString& situacao, const QString& serie) {
    return QStringLiteral(
               "insert into tblMandado (intMandadoId, intMunicipioComarcaId, intProcessoId,"
               " intDocumentoModeloId, intSetorId, dtaCriacao, bolFinalizado,"
               " bolDistribuirParaCentral, intMandadoHistoricoSituacaoId)\n"
               "select %1 + i, 2101, %2 + 20 * (i % %3) + 8, 8, 2,"
               " date_trunc('day', localtimestamp), 'N', 'S', %4 from %5;\n"
               "insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId,"
               " dtaMandadoHistorico, intMandadoHistoricoSituacaoId)\n"
               "select %1 + i, 2101, date_trunc('day', localtimestamp) + (s - 100) * interval"
               " '1 minute', s\n"
               "  from %5 cross join lateral generate_series(101, %4) s\n"
               " where s <> 108 or %4 = 108 order by i, s;\n"
               "insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId,"
               " intOficialJusticaId, dtaDistribuicao, intTipoDistribuicaoId)\n"
               "select %1 + i, 2101, 1, date_trunc('day', localtimestamp), 1 from %5;\n")
        .arg(primeiro)
        .arg(bench::kPrimeiroProcesso - 1)
        .arg(kGeracao.Processos() / 20)
        .arg(situacao, serie);
}

void GerarCentralDoDia(Conexao& admin) {
    admin.Executar(QStringLiteral("set session_replication_role = replica"));
    const QString serie =
        QStringLiteral("generate_series(1, %1) i").arg(kGruposCentral * kNaCentral);
    const QString grupo = QStringLiteral("(1 + (i - 1) / %1)").arg(kNaCentral);
    const QString situacao = QStringLiteral("(array[101, 101, 108, 104, 105, 105])[%1]").arg(grupo);
    const QString lote = QStringLiteral("(((i - 1) %% %1) / %2)")
                             .arg(kNaCentral)
                             .arg(bench::kMandadosPorLote)
                             .replace(QStringLiteral("%%"), QStringLiteral("%"));
    const int porLote = kNaCentral / bench::kMandadosPorLote;
    bench::ExecutarRelatando(
        admin, QStringLiteral("o dia das mesas de lotes"),
        MandadosNaCentralHoje(PrimeiroDaCentral(), situacao, serie) +
            QStringLiteral(
                "insert into tblTransferenciaLote (intTransferenciaLoteId, intMunicipioComarcaId,"
                " intTipoLote, intTipoEnvioMandadoId, intSetorOrigemId, intSetorDestinoId,"
                " intOficialJusticaId, dtaEnvio, dtaRecebimento, strSituacao, intUsuarioOrigemId,"
                " intUsuarioDestinoId)\n"
                "select b.n, 2101, b.t, b.t, case b.t when 1 then 2 when 2 then 206 when 4 then 206 end,"
                " case b.t when 1 then 206 when 3 then 206 when 4 then 2 end,"
                " case when b.t in (2, 3) then 1 end,"
                " case when b.enviado then localtimestamp - interval '2 hours' end,"
                " case when b.recebido then localtimestamp - interval '1 hour' end,"
                " case when b.recebido then 'Recebido' when b.enviado then 'Enviado' else 'Pendente' end,"
                " 3, case when b.recebido then 206 end\n"
                "  from (select %6 as n, 1 as t, false as enviado, false as recebido\n"
                "        union all select %7, 3, false, false\n"
                "        union all select %8 + 10 * (g - 2) + j, case when g = 3 then 4 else 2 end,"
                " true, g >= 5\n"
                "          from generate_series(3, 6) g cross join generate_series(0, %9) j) b;\n"
                "insert into tblTransferenciaDocumento (intTransferenciaLoteId, intTipoLote,"
                " intNumeroDocumentoId, intMunicipioComarcaId, bolRecebido)\n"
                "select x.lote, x.tipo, %1 + i, 2101, x.recebido from %5\n"
                " cross join lateral (select %6 as lote, 1 as tipo, 'N' as recebido where %10 = 2\n"
                "   union all select %8 + 10 * (%10 - 2) + %11, case when %10 = 3 then 4 else 2 end,"
                " case when %10 >= 5 then 'S' else 'N' end where %10 >= 3\n"
                "   union all select %7, 3, 'N' where %10 = 6) x")
                .arg(PrimeiroDaCentral())
                .arg(serie)
                .arg(LoteAberto(1))
                .arg(LoteAberto(3))
                .arg(PrimeiroLoteDoDia())
                .arg(porLote - 1)
                .arg(grupo, lote));
    bench::ExecutarRelatando(
        admin, QStringLiteral("destinatários dos mandados da central"),
        QStringLiteral("insert into tblMandadoParte (intMandadoId, intMunicipioComarcaId,"
                       " intProcessoParteId)\n"
                       "select %1 + 10 * c - 7, 2101, 2 * (%2 + (10 * c - 8) % %3) + k\n"
                       "  from generate_series(1, %4) c cross join generate_series(0, 1) k")
            .arg(bench::kPrimeiroMandado)
            .arg(bench::kPrimeiroProcesso)
            .arg(kGeracao.Processos())
            .arg(bench::MandadosCentral(kGeracao)));
    admin.Executar(QStringLiteral("reset session_replication_role"));
}

// The central's own desk, on top of the bundle desks' day: kNaCentral writs of
// the 1st registry office (bailiff 1, even cases that are not secret) waiting at
// each of the six lists of its four tabs, numbered after the bundle desks'. Each
// group's writs went through the legs before its own in bundles of 50, sent and
// received; its last leg is as the table says:
//   1 at 102, in bundles from the office, sent, not received (tab 1);
//   2 at 103, received from the office, in no bundle to a bailiff (tab 2);
//   3 at 104, in the central's one open bundle to bailiff 1 (tab 2);
//   4 at 106, in bundles back from bailiff 1, sent, not received (tab 3);
//   5 at 109, the outcome recorded, in no bundle back to the office (tab 4);
//   6 at 109, in the central's one open bundle back to the office (tab 4).
// A writ's steps run from 101 to its situation (108 left out of an outcome's).
enum class Perna { Enviada, Recebida, Aberta };
struct GrupoMesaCentral {
    int situacao;
    Perna ultima;
    int pernas;  // the bundle kinds the writ went through: 1 to `pernas`
};
constexpr GrupoMesaCentral kGruposMesaCentral[] = {
    {102, Perna::Enviada, 1}, {103, Perna::Recebida, 1}, {104, Perna::Aberta, 2},
    {106, Perna::Enviada, 3}, {109, Perna::Recebida, 3}, {109, Perna::Aberta, 4},
};
constexpr int kNumGruposMesaCentral = int(std::size(kGruposMesaCentral));

int PrimeiroDaMesaCentral() {
    return PrimeiroDaCentral() + kGruposCentral * kNaCentral;
}
// Group g's (1-based) bundle j of kind `tipo`; an open leg has bundle 0 only.
int LoteDaMesaCentral(int g, int tipo, int j) {
    return PrimeiroLoteDoDia() + 100 * (g + 1) + 10 * tipo + j;
}
int LotesDaMesaCentral() {
    int n = 0;
    for (const GrupoMesaCentral& g : kGruposMesaCentral)
        n += (g.pernas - 1) * (kNaCentral / bench::kMandadosPorLote) +
             (g.ultima == Perna::Aberta ? 1 : kNaCentral / bench::kMandadosPorLote);
    return n;
}

void GerarMesaCentralDoDia(Conexao& admin) {
    admin.Executar(QStringLiteral("set session_replication_role = replica"));
    QStringList situacoes;
    for (const GrupoMesaCentral& g : kGruposMesaCentral) situacoes << QString::number(g.situacao);
    const QString serie =
        QStringLiteral("generate_series(1, %1) i").arg(kNumGruposMesaCentral * kNaCentral);
    const QString situacao = QStringLiteral("(array[%1])[1 + (i - 1) / %2]")
                                 .arg(situacoes.join(QLatin1Char(',')))
                                 .arg(kNaCentral);
    QString sql = MandadosNaCentralHoje(PrimeiroDaMesaCentral(), situacao, serie);
    // One bundle row set and one writ row set per leg of each group.
    const int porLote = kNaCentral / bench::kMandadosPorLote;
    for (int g = 1; g <= kNumGruposMesaCentral; ++g) {
        const GrupoMesaCentral& grupo = kGruposMesaCentral[g - 1];
        for (int tipo = 1; tipo <= grupo.pernas; ++tipo) {
            const Perna perna = tipo < grupo.pernas ? Perna::Recebida : grupo.ultima;
            const bool aberta = perna == Perna::Aberta;
            const bool recebida = perna == Perna::Recebida;
            const QString primeiro = QString::number(LoteDaMesaCentral(g, tipo, 0));
            const QString doMandado = aberta ? primeiro
                                             : QStringLiteral("%1 + (i - 1) / %2")
                                                   .arg(primeiro)
                                                   .arg(bench::kMandadosPorLote);
            sql +=
                QStringLiteral(
                    "insert into tblTransferenciaLote (intTransferenciaLoteId,"
                    " intMunicipioComarcaId, intTipoLote, intTipoEnvioMandadoId,"
                    " intSetorOrigemId, intSetorDestinoId, intOficialJusticaId, dtaEnvio,"
                    " dtaRecebimento, strSituacao, intUsuarioOrigemId, intUsuarioDestinoId)\n"
                    "select %1 + j, 2101, %2, %2, %3, %4, %5, %6, %7, %8, 3, %9\n"
                    "  from generate_series(0, %10) j;\n"
                    "insert into tblTransferenciaDocumento (intTransferenciaLoteId,"
                    " intTipoLote, intNumeroDocumentoId, intMunicipioComarcaId, bolRecebido)\n"
                    "select %11, %2, %12 + (%13 - 1) * %14 + i, 2101, '%15'\n"
                    "  from generate_series(1, %14) i;\n")
                    .arg(primeiro)
                    .arg(tipo)
                    .arg(tipo == 1   ? QStringLiteral("2")
                         : tipo == 3 ? QStringLiteral("null")
                                     : QString::number(bench::kSetorCentral))
                    .arg(tipo == 4   ? QStringLiteral("2")
                         : tipo == 2 ? QStringLiteral("null")
                                     : QString::number(bench::kSetorCentral))
                    .arg(tipo == 2 || tipo == 3 ? QStringLiteral("1") : QStringLiteral("null"))
                    .arg(aberta ? QStringLiteral("null")
                                : QStringLiteral("localtimestamp - interval '2 hours'"))
                    .arg(recebida ? QStringLiteral("localtimestamp - interval '1 hour'")
                                  : QStringLiteral("null"))
                    .arg(recebida ? QStringLiteral("'Recebido'")
                         : aberta ? QStringLiteral("'Pendente'")
                                  : QStringLiteral("'Enviado'"))
                    .arg(recebida ? QString::number(bench::kSetorCentral) : QStringLiteral("null"))
                    .arg(aberta ? 0 : porLote - 1)
                    .arg(doMandado)
                    .arg(PrimeiroDaMesaCentral())
                    .arg(g)
                    .arg(kNaCentral)
                    .arg(recebida ? QLatin1Char('S') : QLatin1Char('N'));
        }
    }
    bench::ExecutarRelatando(admin, QStringLiteral("o dia da mesa da central"), sql);
    admin.Executar(QStringLiteral("reset session_replication_role"));
}

bool Gerados(Conexao& admin) {
    return bench::Numero(admin, QStringLiteral("select count(*) from tblMandado where"
                                               " intMandadoId > %1")
                                    .arg(bench::kPrimeiroMandado)) ==
               kGeracao.mandados + 3 * kHoje +
                   (kGruposCentral + kNumGruposMesaCentral) * kNaCentral &&
           bench::Numero(admin, QStringLiteral("select count(*) from tblTransferenciaLote"
                                               " where intTransferenciaLoteId > %1")
                                    .arg(bench::kPrimeiroLote)) ==
               4 * bench::LotesPorTipo(kGeracao) + kLotesCentralDoDia + LotesDaMesaCentral();
}

void Gerar(Conexao& admin) {
    bench::GerarMandados(admin, kGeracao);
    bench::GerarLotesCentral(admin, kGeracao);
    GerarDiaDaMesa(admin);
    GerarCentralDoDia(admin);
    GerarMesaCentralDoDia(admin);
    bench::AnalisarTudo(admin);
}

// ---------------------------------------------------------------- the checks

// The values of column `campo` in the rows of `q`, and how often each came.
struct Valores {
    QList<int> lista;
    int repetidos = 0;
};
Valores ValoresDe(Query& q, const char* campo) {
    Valores v;
    QSet<int> vistos;
    for (q.First(); !q.Eof(); q.Next()) {
        const int x = q.FieldByName(campo).AsInteger();
        if (vistos.contains(x)) ++v.repetidos;
        vistos.insert(x);
        v.lista << x;
    }
    return v;
}

QList<int> Inteiros(Conexao& admin, const QString& sql) {
    Query q(admin, sql);
    q.CommandTimeout = 600;
    q.Open();
    QList<int> r;
    for (; !q.Eof(); q.Next()) r << q.Fields(0).AsInteger();
    return r;
}

// The list's `campo` is exactly `esperados`, in that order, once each.
std::function<QStringList(Query&)> Exatamente(const char* campo, QList<int> esperados) {
    return [campo, esperados](Query& q) {
        const Valores v = ValoresDe(q, campo);
        QStringList p;
        if (esperados.isEmpty()) p << QStringLiteral("a conferência não tem linhas esperadas");
        if (v.lista != esperados)
            p << QStringLiteral("%1: %2 linhas, esperadas %3 (primeira %4, esperada %5)")
                     .arg(QString::fromLatin1(campo))
                     .arg(v.lista.size())
                     .arg(esperados.size())
                     .arg(v.lista.value(0))
                     .arg(esperados.value(0));
        return p;
    };
}

// The generated writs of the list (above kPrimeiroMandado), once each, as many as
// the plain count; the demonstration's own writs are not counted.
std::function<QStringList(Query&)> MandadosGerados(qint64 esperados) {
    return [esperados](Query& q) {
        const Valores v = ValoresDe(q, "intMandadoId");
        qsizetype gerados = 0;
        for (int m : v.lista)
            if (m > bench::kPrimeiroMandado) ++gerados;
        QStringList p;
        if (esperados == 0) p << QStringLiteral("a conferência não tem linhas esperadas");
        if (v.repetidos) p << QStringLiteral("%1 mandados repetidos").arg(v.repetidos);
        if (gerados != esperados)
            p << QStringLiteral("listou %1 mandados gerados; deviam ser %2")
                     .arg(gerados)
                     .arg(esperados);
        return p;
    };
}

// A count of one row whose `campo` is `esperado`.
std::function<QStringList(Query&)> Contagem(const char* campo, qint64 esperado) {
    return [campo, esperado](Query& q) {
        QStringList p;
        if (esperado == 0) p << QStringLiteral("a conferência não tem linhas esperadas");
        q.First();
        if (q.RecordCount() != 1 || q.FieldByName(campo).AsInteger() != esperado)
            p << QStringLiteral("%1: %2 em %3 linhas, esperado %4")
                     .arg(QString::fromLatin1(campo))
                     .arg(q.RecordCount() ? q.FieldByName(campo).AsInteger() : 0)
                     .arg(q.RecordCount())
                     .arg(esperado);
        return p;
    };
}

// The list's `campo` above `piso` (the generated rows) is exactly `esperados`,
// in that order, once each; the demonstration's rows are left aside.
std::function<QStringList(Query&)> GeradosExatamente(const char* campo, int piso,
                                                     QList<int> esperados) {
    return [campo, piso, esperados](Query& q) {
        QList<int> acima;
        for (int x : ValoresDe(q, campo).lista)
            if (x > piso) acima << x;
        QStringList p;
        if (esperados.isEmpty()) p << QStringLiteral("a conferência não tem linhas esperadas");
        if (acima != esperados)
            p << QStringLiteral("%1: %2 linhas geradas, esperadas %3 (primeira %4, esperada %5)")
                     .arg(QString::fromLatin1(campo))
                     .arg(acima.size())
                     .arg(esperados.size())
                     .arg(acima.value(0))
                     .arg(esperados.value(0));
        return p;
    };
}

// As many rows as the plain count.
std::function<QStringList(Query&)> Linhas(qint64 esperadas) {
    return [esperadas](Query& q) {
        qint64 n = 0;
        for (q.First(); !q.Eof(); q.Next()) ++n;
        QStringList p;
        if (esperadas == 0) p << QStringLiteral("a conferência não tem linhas esperadas");
        if (n != esperadas) p << QStringLiteral("%1 linhas; deviam ser %2").arg(n).arg(esperadas);
        return p;
    };
}

// Sequential scans of the tables that the selective lists must reach by index.
QStringList Varreduras(const QString& plano) {
    static const QRegularExpression varredura(QStringLiteral(
        "Seq Scan on (tblmandado|tblmandadohistorico|tbltransferenciadocumento)\\b"));
    QStringList r;
    for (auto it = varredura.globalMatch(plano); it.hasNext();) r << it.next().captured(0);
    return r;
}

// ---------------------------------------------------------------- the lists

struct Lista {
    QString nome;
    Query* consulta;
    std::function<QStringList(Query&)> conferir;
    int linhas = 0;
    double cliente = 0;
    double servidor = 0;
    QStringList problemas;
};

double LerTudo(Query& q, int& linhas) {
    q.Close();
    return bench::TempoCliente(q, linhas);
}

// Seven runs of a list that takes a while; more of a short one, whose times the
// machine's noise moves more.
int RepeticoesPara(double ms) {
    return ms < 50 ? 3 * kRepeticoes : kRepeticoes;
}

// What one call costs whatever it reads: a statement of no work through the same
// data layer and connection, the median of many runs.
double CustoFixo(Conexao& conexao) {
    Query nada(conexao, QStringLiteral("select 1 as n"));
    nada.CommandTimeout = 600;
    std::vector<double> tempos;
    int linhas = 0;
    for (int i = 0; i < 101; ++i) tempos.push_back(LerTudo(nada, linhas));
    return bench::Mediana(tempos);
}

void Medir(Lista& l) {
    Query& q = *l.consulta;
    q.CommandTimeout = 600;
    try {
        q.Close();
        if (!bench::PrimeiraLeitura(q, l.conferir, l.linhas)) {
            l.problemas << QStringLiteral("resposta errada (ver acima)");
            return;
        }
        const QString plano = bench::Explicar(q, QStringLiteral("costs off"));
        for (const QString& v : Varreduras(plano))
            l.problemas << QStringLiteral("plano sem índice: %1").arg(v);
        if (!l.problemas.isEmpty())
            std::printf("plano de %s:\n%s\n", qPrintable(l.nome), qPrintable(plano));
        int linhas = 0;
        LerTudo(q, linhas);
        bench::MsNoServidor(q);
        std::vector<double> cliente, servidor;
        const int repeticoes = RepeticoesPara(bench::MsNoServidor(q));
        for (int i = 0; i < repeticoes; ++i) {
            cliente.push_back(LerTudo(q, linhas));
            servidor.push_back(bench::MsNoServidor(q));
        }
        q.Close();
        l.cliente = bench::Mediana(cliente);
        l.servidor = bench::Mediana(servidor);
        if (linhas != l.linhas)
            l.problemas << QStringLiteral("%1 linhas, antes %2").arg(linhas).arg(l.linhas);
        if (l.servidor <= 0 || l.cliente / l.servidor > kLimiteRazao)
            l.problemas << QStringLiteral("leitura %1 ms, servidor %2 ms: acima de %3x")
                               .arg(l.cliente, 0, 'f', 2)
                               .arg(l.servidor, 0, 'f', 2)
                               .arg(kLimiteRazao);
    } catch (const std::exception& e) {
        l.problemas << QStringLiteral("a lista parou: %1").arg(bench::Motivo(e));
    }
}

// A query of its own on `conexao` for an assembled statement.
std::unique_ptr<Query> Montada(Conexao& conexao, const ConsultaMontada& c) {
    auto q = std::make_unique<Query>(conexao, c.Sql);
    for (const auto& [nome, valor] : c.Parametros) q->ParamByName(nome) = valor;
    return q;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!AmbienteBenchPronto()) return 1;
    QElapsedTimer total;
    total.start();
    if (!bench::PrepararBanco(kBanco, Gerados, Gerar)) return 1;

    TSessao sessao;  // the 1st registry office's clerk, the program's session
    Conexao central, oficial, admin;
    std::vector<std::unique_ptr<Query>> consultas;
    std::vector<Lista> listas;
    FormCriado<TFormExpedirMandado> formulario;
    try {
        admin.Open(bench::ParametrosLongos(kBanco));
        bench::AbrirSessaoEscrivao(sessao, kBanco);
        bench::AbrirComoBalcao(central, kBanco, QStringLiteral("central"),
                               QStringLiteral("perfil_central_mandados"), -1, bench::kSetorCentral);
        bench::AbrirComoBalcao(oficial, kBanco, QStringLiteral("oficial"),
                               QStringLiteral("perfil_oficial"), 1, 2);
        const auto adicionar = [&](const QString& nome, Conexao& conexao, const ConsultaMontada& c,
                                   std::function<QStringList(Query&)> conferir) {
            consultas.push_back(Montada(conexao, c));
            listas.push_back({nome, consultas.back().get(), std::move(conferir)});
        };
        const auto lotes = [&](const QString& condicao, int limite) {
            return Inteiros(admin, QStringLiteral("select intTransferenciaLoteId from"
                                                  " tblTransferenciaLote where %1 order by 1 desc"
                                                  " limit %2")
                                       .arg(condicao)
                                       .arg(limite));
        };

        // The viewer's views, each as the screen opens it (the first ten bundles),
        // by the desk that has it.
        struct Visao {
            const char* nome;
            VisaoLotes visao;
            Conexao* conexao;
            const char* condicao;
        };
        const Visao visoes[] = {
            {"central: recebidos das secretarias", VisaoLotes::CentralRecebidosDasSecretarias,
             &central, "intTipoEnvioMandadoId = 1 and dtaEnvio is not null"},
            {"central: enviados aos oficiais", VisaoLotes::CentralEnviadosParaOficiais, &central,
             "intTipoEnvioMandadoId = 2 and dtaEnvio is not null"},
            {"central: recebidos dos oficiais", VisaoLotes::CentralRecebidosDeOficiais, &central,
             "intTipoEnvioMandadoId = 3 and dtaRecebimento is not null"},
            {"central: enviados às secretarias", VisaoLotes::CentralEnviadosParaSecretarias,
             &central, "intTipoEnvioMandadoId = 4 and dtaEnvio is not null"},
            {"secretaria: enviados à central", VisaoLotes::SecretariaEnviadosParaCentral,
             &sessao.Conexao,
             "intTipoEnvioMandadoId = 1 and dtaEnvio is not null and intSetorOrigemId = 2"},
            {"secretaria: recebidos da central", VisaoLotes::SecretariaRecebidosDaCentral,
             &sessao.Conexao,
             "intTipoEnvioMandadoId = 4 and dtaRecebimento is not null and intSetorDestinoId = 2"},
            {"oficial: recebidos da central", VisaoLotes::OficialRecebidosDaCentral, &oficial,
             "intTipoEnvioMandadoId = 2 and dtaRecebimento is not null and intOficialJusticaId = 1"},
            {"oficial: enviados à central", VisaoLotes::OficialEnviadosParaCentral, &oficial,
             "intTipoEnvioMandadoId = 3 and dtaEnvio is not null and intOficialJusticaId = 1"},
        };
        // A writ of bailiff 1's bundles: the first of bundle 0 (kPrimeiroMandado + 3).
        const int mandado = bench::kPrimeiroMandado + 3;
        for (const Visao& v : visoes) {
            const AberturaLotes abertura{v.visao, bench::kComarca, 2, 1};
            FiltroLotes lista;
            lista.Limite = 10;
            adicionar(
                QString::fromUtf8(v.nome), *v.conexao,
                lotes_mandados::ConsultaLotes(abertura, lista),
                Exatamente("intTransferenciaLoteId", lotes(QString::fromLatin1(v.condicao), 10)));
            FiltroLotes doMandado;
            doMandado.Mandado = mandado;
            adicionar(QString::fromUtf8(v.nome) + QStringLiteral(", de um mandado"), *v.conexao,
                      lotes_mandados::ConsultaLotes(abertura, doMandado),
                      Exatamente("intTransferenciaLoteId",
                                 lotes(QStringLiteral("%1 and intTransferenciaLoteId in (select"
                                                      " intTransferenciaLoteId from"
                                                      " tblTransferenciaDocumento where"
                                                      " intNumeroDocumentoId = %2)")
                                           .arg(QString::fromLatin1(v.condicao))
                                           .arg(mandado),
                                       10)));
        }
        // The report of past bundles, the central's first view, its 500 newest lines.
        {
            FiltroLotes antigos;
            antigos.Finalidade = FinalidadeLotes::RelatorioAntigos;
            antigos.Limite = 500;
            adicionar(
                QStringLiteral("central: relatório de lotes antigos (500 linhas)"), central,
                lotes_mandados::ConsultaLotes(
                    {VisaoLotes::CentralRecebidosDasSecretarias, bench::kComarca, 0, 0}, antigos),
                Exatamente(
                    "intMandadoId",
                    Inteiros(admin, QStringLiteral("select d.intNumeroDocumentoId from"
                                                   " tblTransferenciaDocumento d join"
                                                   " tblTransferenciaLote l using"
                                                   " (intTransferenciaLoteId) where"
                                                   " l.intTipoEnvioMandadoId = 1 and"
                                                   " l.dtaEnvio is not null order by"
                                                   " l.intTransferenciaLoteId desc,"
                                                   " d.intNumeroDocumentoId desc limit 500"))));
        }
        // The writs of one bundle (the lower grid) and its protocol.
        const int lote = bench::NumeroLote(kGeracao, 2, 0);
        const QList<int> doLote = Inteiros(
            admin, QStringLiteral("select intNumeroDocumentoId from tblTransferenciaDocumento"
                                  " where intTransferenciaLoteId = %1 order by 1 desc")
                       .arg(lote));
        adicionar(QStringLiteral("central: mandados de um lote"), central,
                  lotes_mandados::ConsultaMandadosDoLote(bench::kComarca, lote),
                  Exatamente("intMandadoId", doLote));
        adicionar(QStringLiteral("oficial: mandados de um lote"), oficial,
                  lotes_mandados::ConsultaMandadosDoLote(bench::kComarca, lote),
                  Exatamente("intMandadoId", doLote));
        adicionar(QStringLiteral("central: protocolo de um lote"), central,
                  lotes_mandados::ConsultaProtocoloLote(bench::kComarca, lote),
                  Exatamente("intMandadoId", doLote));

        // The delivery and return desk of the 1st registry office, bailiff 1.
        const auto mesa = [&](const char* nome, const QString& sql, const QString& esperados) {
            ConsultaMontada c;
            c.Sql = sql;
            c.Parametros = {{QStringLiteral("intMunicipioComarcaId"), bench::kComarca},
                            {QStringLiteral("intCartorioId"), 1},
                            {QStringLiteral("intOficialJusticaId"), 1}};
            if (sql.contains(QLatin1String(":strSetorOrigem")))
                c.Parametros << qMakePair(QStringLiteral("strSetorOrigem"),
                                          QVariant(QStringLiteral("Secretaria")))
                             << qMakePair(QStringLiteral("strOficialDestino"),
                                          QVariant(QStringLiteral("OFICIAL")));
            adicionar(
                QString::fromUtf8(nome), sessao.Conexao, c,
                MandadosGerados(bench::Numero(
                    admin, QStringLiteral("select count(*) from tblMandado md join"
                                          " tblMandadoOficialJustica mo using (intMandadoId,"
                                          " intMunicipioComarcaId) where mo.bolAtivo = 'S' and"
                                          " mo.intOficialJusticaId = 1 and md.intMandadoId > %1"
                                          " and %2")
                               .arg(bench::kPrimeiroMandado)
                               .arg(esperados))));
        };
        const QString hoje = QStringLiteral(
            "exists (select from tblMandadoHistorico h where h.intMandadoId = md.intMandadoId"
            " and h.intMandadoHistoricoSituacaoId = md.intMandadoHistoricoSituacaoId"
            " and h.dtaMandadoHistorico >= current_date)");
        mesa("entrega: expedidos ao oficial", sqlentrega::kExpedidos,
             QStringLiteral("md.intMandadoHistoricoSituacaoId = 1"));
        mesa("entrega: entregues hoje", sqlentrega::kEntreguesHoje,
             QStringLiteral("md.intMandadoHistoricoSituacaoId = 2 and ") + hoje);
        mesa("entrega: protocolo de hoje", sqlentrega::kProtocolo,
             QStringLiteral("md.intMandadoHistoricoSituacaoId = 2 and ") + hoje);
        mesa("devolução: a devolver", sqlentrega::kADevolver,
             QStringLiteral("md.intMandadoHistoricoSituacaoId = 2"));
        mesa("devolução: devolvidos hoje", sqlentrega::kDevolvidosHoje,
             QStringLiteral("md.intMandadoHistoricoSituacaoId between 3 and 99 and ") + hoje);
        // The same three lists as they were before they selected on the writ row's
        // situation: the latest step read for every active writ of the bailiff.
        const auto antes = [](QString sql) {
            return sql.replace(QStringLiteral("and md.intMandadoHistoricoSituacaoId ="),
                               QStringLiteral("and h.intMandadoHistoricoSituacaoId ="));
        };
        mesa("entrega: expedidos ao oficial (antes)", antes(sqlentrega::kExpedidos),
             QStringLiteral("md.intMandadoHistoricoSituacaoId = 1"));
        mesa("entrega: entregues hoje (antes)", antes(sqlentrega::kEntreguesHoje),
             QStringLiteral("md.intMandadoHistoricoSituacaoId = 2 and ") + hoje);
        mesa("entrega: protocolo de hoje (antes)", antes(sqlentrega::kProtocolo),
             QStringLiteral("md.intMandadoHistoricoSituacaoId = 2 and ") + hoje);

        const auto contar = [&](const QString& sql) { return bench::Numero(admin, sql); };
        const auto comValores = [](const QString& sql, QList<QPair<QString, QVariant>> valores) {
            ConsultaMontada c;
            c.Sql = sql;
            for (const auto& v : valores) c.Parametros << v;
            return c;
        };
        const QPair<QString, QVariant> comarca{QStringLiteral("intMunicipioComarcaId"),
                                               bench::kComarca};

        // The writ query's searches, as the registry office and as the central.
        {
            using consulta_mandados::FiltroConsultaMandados;
            struct Busca {
                const char* nome;
                FiltroConsultaMandados filtro;
                std::function<QStringList(Query&)> conferir;
                // The central's, where it differs: it sees no secret case's writ
                // that did not pass through it (no generated writ of a secret case does).
                std::function<QStringList(Query&)> conferirCentral = {};
            };
            const QString foraDoSegredo = QStringLiteral(
                " and md.intProcessoId in (select intProcessoId from tblProcesso where"
                " bolSegredoJustica = 'N')");
            const QString mandadosGerados =
                QStringLiteral(" md.intMandadoId > %1").arg(bench::kPrimeiroMandado);
            std::vector<Busca> buscas;
            {
                FiltroConsultaMandados f;
                f.Mandado = mandado;
                buscas.push_back(
                    {"consulta: por número", f,
                     Exatamente("intMandadoId",
                                Inteiros(admin, QStringLiteral("select intMandadoId from"
                                                               " tblMandado where intMandadoId"
                                                               " = %1")
                                                    .arg(mandado)))});
            }
            {
                FiltroConsultaMandados f;
                f.Oficial = consulta_mandados::Escolha{1, QStringLiteral("OFICIAL")};
                f.Situacao = consulta_mandados::Escolha{2, QStringLiteral("Entregue")};
                const QString contagem = QStringLiteral(
                                             "select count(*) from tblMandado md join"
                                             " tblMandadoOficialJustica mo using (intMandadoId,"
                                             " intMunicipioComarcaId) where mo.bolAtivo = 'S' and"
                                             " mo.intOficialJusticaId = 1 and"
                                             " md.intMandadoHistoricoSituacaoId = 2 and") +
                                         mandadosGerados;
                buscas.push_back({"consulta: oficial 1, situação 2", f,
                                  MandadosGerados(contar(contagem)),
                                  MandadosGerados(contar(contagem + foraDoSegredo))});
            }
            {
                const int caso = bench::kPrimeiroProcesso + 3;
                FiltroConsultaMandados f;
                f.ProcessoId = QString::number(caso);
                buscas.push_back(
                    {"consulta: por processo", f,
                     MandadosGerados(contar(QStringLiteral("select count(*) from tblMandado md"
                                                           " where md.intProcessoId = %1 and")
                                                .arg(caso) +
                                            mandadosGerados))});
            }
            {
                // A generated party's whole name, found wherever it is part of a name.
                Query nome(admin, QStringLiteral("select strParte from tblParte where intParteId"
                                                 " = %1")
                                      .arg(2 * (bench::kPrimeiroProcesso + 5)));
                nome.Open();
                FiltroConsultaMandados f;
                f.Parte = nome.Fields(0).AsString();
                Query casos(admin, QStringLiteral(
                                       "select count(*) from tblMandado md where md.intProcessoId"
                                       " in (select pp.intProcessoId from tblProcessoParte pp"
                                       " join tblParte pa using (intParteId) where"
                                       " strpos(fnNormalizarNome(pa.strParte),"
                                       " fnNormalizarNome(:nome)) > 0) and") +
                                       mandadosGerados);
                casos.ParamByName("nome") = f.Parte;
                casos.CommandTimeout = 600;
                casos.Open();
                buscas.push_back(
                    {"consulta: por parte", f, MandadosGerados(casos.Fields(0).AsInteger())});
            }
            {
                FiltroConsultaMandados f;
                f.DataInicial = QDate(2025, 3, 1);
                f.DataFinal = QDate(2025, 3, 2);
                f.Setor = consulta_mandados::Escolha{2, QStringLiteral("Cartório")};
                const QString contagem = QStringLiteral(
                                             "select count(*) from tblMandado md where"
                                             " md.dtaCriacao::date in ('2025-03-01', '2025-03-02')"
                                             " and md.intSetorId = 2 and") +
                                         mandadosGerados;
                buscas.push_back({"consulta: período e setor", f, MandadosGerados(contar(contagem)),
                                  MandadosGerados(contar(contagem + foraDoSegredo))});
            }
            for (const Busca& b : buscas) {
                const ConsultaMontada c =
                    consulta_mandados::MontarConsultaMandados(b.filtro, bench::kComarca);
                adicionar(QString::fromUtf8(b.nome) + QStringLiteral(" (secretaria)"),
                          sessao.Conexao, c, b.conferir);
                adicionar(QString::fromUtf8(b.nome) + QStringLiteral(" (central)"), central, c,
                          b.conferirCentral ? b.conferirCentral : b.conferir);
            }
        }

        // The registry office's bundle desk (sector 2) and bailiff 1's.
        {
            const QPair<QString, QVariant> setor{QStringLiteral("intSetorId"), 2};
            const QPair<QString, QVariant> oficial1{QStringLiteral("intOficialJusticaId"), 1};
            const QString gerados =
                QStringLiteral(" and md.intMandadoId > %1 and md.intSetorId = 2")
                    .arg(bench::kPrimeiroMandado);
            adicionar(QStringLiteral("secretaria: a enviar"), sessao.Conexao,
                      comValores(mesa_secretaria::kSqlAEnviar, {comarca, setor}),
                      MandadosGerados(contar(
                          QStringLiteral("select count(*) from tblMandado md where"
                                         " md.intMandadoHistoricoSituacaoId = 101 and"
                                         " md.bolDistribuirParaCentral = 'S' and md.intMandadoId"
                                         " not in (select intNumeroDocumentoId from"
                                         " tblTransferenciaDocumento)") +
                          gerados)));
            adicionar(QStringLiteral("secretaria: pendentes de envio"), sessao.Conexao,
                      comValores(mesa_secretaria::kSqlPendenteDeEnvio, {comarca, setor}),
                      MandadosGerados(contar(
                          QStringLiteral("select count(*) from tblMandado md join"
                                         " tblTransferenciaDocumento d on d.intNumeroDocumentoId ="
                                         " md.intMandadoId join tblTransferenciaLote l using"
                                         " (intTransferenciaLoteId) where l.intTipoLote = 1 and"
                                         " l.dtaEnvio is null and"
                                         " md.intMandadoHistoricoSituacaoId = 101") +
                          gerados)));
            const auto lotesGerados = [&](const QString& condicao) {
                return Inteiros(admin, QStringLiteral("select intTransferenciaLoteId from"
                                                      " tblTransferenciaLote where %1 and"
                                                      " intTransferenciaLoteId > %2 order by 1")
                                           .arg(condicao)
                                           .arg(bench::kPrimeiroLote));
            };
            const auto doLoteNaoRecebidos = [&](int lote) {
                return Inteiros(admin, QStringLiteral("select intNumeroDocumentoId from"
                                                      " tblTransferenciaDocumento where"
                                                      " intTransferenciaLoteId = %1 and"
                                                      " bolRecebido = 'N' order by 1")
                                           .arg(lote));
            };
            adicionar(QStringLiteral("secretaria: lotes a receber"), sessao.Conexao,
                      comValores(mesa_secretaria::kSqlLoteAReceber, {comarca, setor}),
                      GeradosExatamente("intTransferenciaLoteId", bench::kPrimeiroLote,
                                        lotesGerados(QStringLiteral(
                                            "intTipoLote = 4 and dtaEnvio is not null and"
                                            " dtaRecebimento is null and intSetorDestinoId = 2"))));
            const int loteSecretaria = LoteDoGrupo(3, 0);
            adicionar(
                QStringLiteral("secretaria: mandados de um lote a receber"), sessao.Conexao,
                comValores(
                    mesa_secretaria::kSqlMandadoAReceber,
                    {comarca, setor, {QStringLiteral("intTransferenciaLoteId"), loteSecretaria}}),
                Exatamente("intMandadoId", doLoteNaoRecebidos(loteSecretaria)));

            adicionar(
                QStringLiteral("oficial: lotes a receber"), oficial,
                comValores(sqlmesaoficial::kLotesAReceber, {comarca, oficial1}),
                GeradosExatamente("intTransferenciaLoteId", bench::kPrimeiroLote,
                                  lotesGerados(QStringLiteral(
                                      "intTipoLote = 2 and dtaEnvio is not null and"
                                      " dtaRecebimento is null and intOficialJusticaId = 1"))));
            const int loteOficial = LoteDoGrupo(4, 0);
            adicionar(
                QStringLiteral("oficial: mandados de um lote a receber"), oficial,
                comValores(
                    sqlmesaoficial::kMandadosAReceber,
                    {comarca, oficial1, {QStringLiteral("intTransferenciaLoteId"), loteOficial}}),
                Exatamente("intMandadoId", doLoteNaoRecebidos(loteOficial)));
            const QString doOficial1 =
                QStringLiteral(
                    "select count(*) from tblMandado md join tblMandadoOficialJustica mo using"
                    " (intMandadoId, intMunicipioComarcaId) where mo.bolAtivo = 'S' and"
                    " mo.intOficialJusticaId = 1 and md.intMandadoId > %1 and ")
                    .arg(bench::kPrimeiroMandado);
            adicionar(QStringLiteral("oficial: a enviar à central"), oficial,
                      comValores(sqlmesaoficial::kAEnviar, {comarca, oficial1}),
                      MandadosGerados(contar(
                          doOficial1 +
                          QStringLiteral("md.intMandadoHistoricoSituacaoId = 105 and"
                                         " md.intMandadoId in (select intNumeroDocumentoId from"
                                         " tblTransferenciaDocumento where intTipoLote = 2 and"
                                         " bolRecebido = 'S') and md.intMandadoId not in (select"
                                         " intNumeroDocumentoId from tblTransferenciaDocumento"
                                         " where intTipoLote = 3)"))));
            adicionar(
                QStringLiteral("oficial: pendentes de envio"), oficial,
                comValores(sqlmesaoficial::kPendentes, {comarca, oficial1}),
                MandadosGerados(contar(
                    doOficial1 +
                    QStringLiteral("md.intMandadoId in (select d.intNumeroDocumentoId from"
                                   " tblTransferenciaDocumento d join tblTransferenciaLote l"
                                   " using (intTransferenciaLoteId) where l.intTipoLote = 3"
                                   " and l.dtaEnvio is null and l.intOficialJusticaId = 1)"))));
        }

        // The central's desk, its four tabs as the central's clerk lists them:
        // the chooser's entries, the chosen entry's bundles or writs, each against
        // the generated rows read the plain way round.
        {
            const QPair<QString, QVariant> setor{QStringLiteral("intSetorId"), 2};
            const QPair<QString, QVariant> oficial1{QStringLiteral("intOficialJusticaId"), 1};
            const auto loteId = [](int lote) {
                return QPair<QString, QVariant>{QStringLiteral("intTransferenciaLoteId"), lote};
            };
            const QString gerados =
                QStringLiteral(" and md.intMandadoId > %1").arg(bench::kPrimeiroMandado);
            const QString emLote = QStringLiteral(
                " and md.intMandadoId in (select d.intNumeroDocumentoId from"
                " tblTransferenciaDocumento d join tblTransferenciaLote l using"
                " (intTransferenciaLoteId) where l.intTipoLote = %1 and %2)");
            const QString doOficial1 = QStringLiteral(
                " and md.intMandadoId in (select intMandadoId from tblMandadoOficialJustica"
                " where bolAtivo = 'S' and intOficialJusticaId = 1)");
            const auto mandadosCentral = [&](const QString& condicao) {
                return MandadosGerados(
                    contar(QStringLiteral("select count(*) from tblMandado md where"
                                          " md.intMunicipioComarcaId = %1 and ")
                               .arg(bench::kComarca) +
                           condicao + gerados));
            };
            // Tab 1: the office's sent bundles at 102.
            const QString aReceber = QStringLiteral(
                "l.dtaEnvio is not null and l.dtaRecebimento"
                " is null and d.bolRecebido = 'N'");
            adicionar(QStringLiteral("central: secretarias com lotes a receber"), central,
                      comValores(mesa_central::kSqlSecretarias, {comarca}),
                      Exatamente("intSetorId",
                                 Inteiros(admin, QStringLiteral(
                                                     "select distinct l.intSetorOrigemId from"
                                                     " tblTransferenciaLote l join"
                                                     " tblTransferenciaDocumento d using"
                                                     " (intTransferenciaLoteId) join tblMandado md"
                                                     " on md.intMandadoId = d.intNumeroDocumentoId"
                                                     " where l.intTipoLote = 1 and %1 and"
                                                     " md.intMandadoHistoricoSituacaoId = 102 and"
                                                     " md.intMunicipioComarcaId = %2 order by 1")
                                                     .arg(aReceber)
                                                     .arg(bench::kComarca))));
            const QList<int> lotesDaSecretaria = Inteiros(
                admin, QStringLiteral("select distinct l.intTransferenciaLoteId from"
                                      " tblTransferenciaLote l join tblTransferenciaDocumento d"
                                      " using (intTransferenciaLoteId) where l.intTipoLote = 1 and"
                                      " l.intSetorOrigemId = 2 and %1 and"
                                      " l.intTransferenciaLoteId > %2 order by 1")
                           .arg(aReceber)
                           .arg(bench::kPrimeiroLote));
            adicionar(QStringLiteral("central: lotes de uma secretaria"), central,
                      comValores(mesa_central::kSqlLoteSec, {comarca, setor}),
                      GeradosExatamente("intTransferenciaLoteId", bench::kPrimeiroLote,
                                        lotesDaSecretaria));
            const int loteSec = LoteDaMesaCentral(1, 1, 0);
            const auto doLote = [&](int lote) {
                return Inteiros(admin, QStringLiteral("select intNumeroDocumentoId from"
                                                      " tblTransferenciaDocumento where"
                                                      " intTransferenciaLoteId = %1 and"
                                                      " bolRecebido = 'N' order by 1")
                                           .arg(lote));
            };
            adicionar(QStringLiteral("central: mandados de um lote da secretaria"), central,
                      comValores(mesa_central::kSqlMandadoSec, {comarca, setor, loteId(loteSec)}),
                      Exatamente("intMandadoId", doLote(loteSec)));
            // Tab 2: received and waiting for a bailiff, and the open bundles to him.
            const QString recebidosDaSecretaria =
                QStringLiteral("md.intMandadoHistoricoSituacaoId in (103, 113)") +
                emLote.arg(1).arg(QStringLiteral("l.dtaEnvio is not null"));
            const QString noLoteAberto = QStringLiteral("md.intMandadoHistoricoSituacaoId = 104") +
                                         emLote.arg(2).arg(QStringLiteral("l.dtaEnvio is null"));
            adicionar(QStringLiteral("central: oficiais com mandados"), central,
                      comValores(mesa_central::kSqlOficiais, {comarca}),
                      Exatamente(
                          "intOficialJusticaId",
                          Inteiros(admin,
                                   QStringLiteral("select oj.intOficialJusticaId from"
                                                  " tblOficialJustica oj where exists (select from"
                                                  " tblMandado md join tblMandadoOficialJustica mo"
                                                  " using (intMandadoId, intMunicipioComarcaId)"
                                                  " where mo.bolAtivo = 'S' and"
                                                  " mo.intOficialJusticaId = oj.intOficialJusticaId"
                                                  " and md.intMunicipioComarcaId = %1 and ((%2) or"
                                                  " (%3))) order by oj.strOficialJustica")
                                       .arg(bench::kComarca)
                                       .arg(recebidosDaSecretaria, noLoteAberto))));
            adicionar(QStringLiteral("central: mandados recebidos para o oficial 1"), central,
                      comValores(mesa_central::kSqlMandadoOJ, {comarca, oficial1}),
                      mandadosCentral(recebidosDaSecretaria + doOficial1));
            adicionar(QStringLiteral("central: lote aberto ao oficial 1"), central,
                      comValores(mesa_central::kSqlLoteOJ, {comarca, oficial1}),
                      mandadosCentral(noLoteAberto + doOficial1));
            // Tab 3: the bailiffs' sent bundles back at 106.
            adicionar(
                QStringLiteral("central: lotes devolvidos pelos oficiais"), central,
                comValores(mesa_central::kSqlLoteOJDev, {comarca}),
                GeradosExatamente(
                    "intTransferenciaLoteId", bench::kPrimeiroLote,
                    Inteiros(admin, QStringLiteral("select distinct l.intTransferenciaLoteId from"
                                                   " tblTransferenciaLote l join"
                                                   " tblTransferenciaDocumento d using"
                                                   " (intTransferenciaLoteId) join tblMandado md"
                                                   " on md.intMandadoId = d.intNumeroDocumentoId"
                                                   " where l.intTipoLote = 3 and %1 and"
                                                   " md.intMandadoHistoricoSituacaoId = 106 and"
                                                   " l.intTransferenciaLoteId > %2 order by 1")
                                        .arg(aReceber)
                                        .arg(bench::kPrimeiroLote))));
            const int loteDev = LoteDaMesaCentral(4, 3, 0);
            adicionar(QStringLiteral("central: mandados de um lote devolvido"), central,
                      comValores(mesa_central::kSqlMandadoOJDev, {comarca, loteId(loteDev)}),
                      Exatamente("intMandadoId", doLote(loteDev)));
            // Tab 4: outcomes to send back to the office, and its open bundle.
            const QString comResultado = QStringLiteral(
                "md.intMandadoHistoricoSituacaoId in (select intMandadoHistoricoSituacaoId from"
                " tblMandadoHistoricoSituacao where bolAtivo = 'S' and bolSecretariaOuCentral ="
                " 'C' and bolMostraSituacao = 'S')");
            const QString semVolta =
                comResultado + emLote.arg(3).arg(QStringLiteral("l.dtaEnvio is not null")) +
                QStringLiteral(
                    " and md.intMandadoId not in (select intNumeroDocumentoId from"
                    " tblTransferenciaDocumento where intTipoLote = 4)");
            adicionar(QStringLiteral("central: setores com resultados"), central,
                      comValores(mesa_central::kSqlSetores, {comarca}),
                      Exatamente("intSetorId",
                                 Inteiros(admin, QStringLiteral("select distinct md.intSetorId"
                                                                " from tblMandado md where"
                                                                " md.intMunicipioComarcaId = %1"
                                                                " and %2 order by 1")
                                                     .arg(bench::kComarca)
                                                     .arg(semVolta))));
            adicionar(QStringLiteral("central: resultados a devolver ao setor 2"), central,
                      comValores(mesa_central::kSqlMandadoSecEnv, {comarca, setor}),
                      mandadosCentral(semVolta + QStringLiteral(" and md.intSetorId = 2")));
            adicionar(QStringLiteral("central: lote aberto ao setor 2"), central,
                      comValores(mesa_central::kSqlLoteSecEnv, {comarca, setor}),
                      mandadosCentral(QStringLiteral("md.intSetorId = 2") +
                                      emLote.arg(4).arg(QStringLiteral("l.dtaEnvio is null"))));
        }

        // The summary of a writ that went through the four bundles (the first of
        // bundle 0 of each kind), as the registry office.
        {
            const QPair<QString, QVariant> doMandado{QStringLiteral("intMandadoId"), mandado};
            adicionar(QStringLiteral("resumo: o mandado"), sessao.Conexao,
                      comValores(sqlresumo::kMandado, {comarca, doMandado}),
                      Exatamente("intMandadoId", {mandado}));
            adicionar(QStringLiteral("resumo: histórico"), sessao.Conexao,
                      comValores(sqlresumo::kHistorico, {comarca, doMandado}),
                      Linhas(contar(QStringLiteral("select count(*) from tblMandadoHistorico"
                                                   " where intMandadoId = %1")
                                        .arg(mandado))));
            adicionar(
                QStringLiteral("resumo: destinatários"), sessao.Conexao,
                comValores(sqlresumo::kDestinatarios, {comarca, doMandado}),
                Exatamente("intMandadoParteId",
                           Inteiros(admin, QStringLiteral("select mp.intMandadoParteId from"
                                                          " tblMandadoParte mp join tblParte pa on"
                                                          " pa.intParteId = mp.intProcessoParteId"
                                                          " where mp.intMandadoId = %1 order by"
                                                          " pa.strParte, 1")
                                               .arg(mandado))));
            const QList<int> seusLotes =
                Inteiros(admin, QStringLiteral("select intTransferenciaLoteId from"
                                               " tblTransferenciaDocumento where"
                                               " intNumeroDocumentoId = %1 order by 1")
                                    .arg(mandado));
            adicionar(QStringLiteral("resumo: lotes (%1)").arg(seusLotes.size()), sessao.Conexao,
                      comValores(sqlresumo::kLotes, {comarca, doMandado}),
                      Exatamente("intTransferenciaLoteId", seusLotes));
        }

        // The writ form's list of a case: its ten generated writs.
        const int caso = bench::kPrimeiroProcesso + 3;
        formulario = TFormModelo::Criar<TFormExpedirMandado>(nullptr);
        formulario->AbrirProcesso(caso);
        formulario->show();
        // The form's statement with the values it bound, on a query of its own: the
        // form's grid and the handlers of its query stay out of the reading.
        {
            Query& doFormulario = *formulario->SqlPrincipal;
            consultas.push_back(std::make_unique<Query>(sessao.Conexao, doFormulario.Sql()));
            for (int i = 0; i < doFormulario.ParamCount(); ++i)
                consultas.back()->ParamByName(doFormulario.Params(i).Name()) =
                    doFormulario.Params(i).Value();
        }
        listas.push_back(
            {QStringLiteral("expedir mandado: mandados do processo"), consultas.back().get(),
             MandadosGerados(bench::Numero(
                 admin, QStringLiteral("select count(*) from tblMandado where intProcessoId = %1"
                                       " and intMandadoId > %2 and intMandadoHistoricoSituacaoId"
                                       " between 1 and 99")
                            .arg(caso)
                            .arg(bench::kPrimeiroMandado)))});

        // The bailiff's logon: his overdue writs counted, as the notice counts them,
        // on his own workstation; checked against the writs whose newest step is 2 or
        // 102 and older than their deadline, read the other way round (from the writs).
        {
            ConsultaMontada c;
            c.Sql = TFormAvisoOJ::SqlMandadosAtrasados();
            c.Parametros = {{QStringLiteral("intMunicipioComarcaId"), bench::kComarca},
                            {QStringLiteral("intOficialJusticaId"), 1}};
            adicionar(
                QStringLiteral("logon do oficial: mandados em atraso"), oficial, c,
                Contagem("qtdMandAtrs",
                         bench::Numero(
                             admin, QStringLiteral(
                                        "select count(*) from tblMandado md"
                                        " where md.intMunicipioComarcaId = %1"
                                        "   and md.intMandadoHistoricoSituacaoId in (2, 102)"
                                        "   and exists (select from tblMandadoOficialJustica mo"
                                        "                where mo.intMandadoId = md.intMandadoId"
                                        "                  and mo.intMunicipioComarcaId = %1"
                                        "                  and mo.intOficialJusticaId = 1)"
                                        "   and exists (select from tblProcesso p"
                                        "                where p.intProcessoId = md.intProcessoId"
                                        "                  and p.intMunicipioComarcaId = %1)"
                                        "   and (select current_date - h.dtaMandadoHistorico::date"
                                        "          from tblMandadoHistorico h"
                                        "         where h.intMandadoHistoricoId ="
                                        "               (select max(x.intMandadoHistoricoId)"
                                        "                  from tblMandadoHistorico x"
                                        "                 where x.intMandadoId = md.intMandadoId"
                                        "                   and x.intMunicipioComarcaId = %1))"
                                        "       > md.intPrazo")
                                        .arg(bench::kComarca))));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha ao preparar as listas: %s\n", qPrintable(bench::Motivo(e)));
        return 1;
    }

    for (Lista& l : listas) Medir(l);
    double custoFixo = 0;
    try {
        custoFixo = CustoFixo(sessao.Conexao);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "select 1 falhou: %s\n", qPrintable(bench::Motivo(e)));
        return 1;
    }

    std::printf(
        "\nListas de mandados sobre %d mandados gerados (mediana de %d leituras,"
        " %d das listas abaixo de 50 ms)\n",
        kGeracao.mandados, kRepeticoes, 3 * kRepeticoes);
    std::printf("  %s %7s %10s %10s %7s\n", bench::Coluna("lista", 52).constData(), "linhas",
                "leitura", "servidor", "razão");
    QStringList problemas;
    for (const Lista& l : listas) {
        std::printf("  %s %7d %7.2f ms %7.2f ms %6.2fx %s\n", bench::Coluna(l.nome, 52).constData(),
                    l.linhas, l.cliente, l.servidor, l.servidor > 0 ? l.cliente / l.servidor : 0.0,
                    l.problemas.isEmpty() ? "OK" : "FALHOU");
        for (const QString& p : l.problemas) problemas << l.nome + QStringLiteral(": ") + p;
    }
    std::printf("  custo fixo de uma chamada (select 1 pela mesma camada): %.2f ms\n", custoFixo);
    std::printf("  tempo total do programa: %.1f s\n", total.elapsed() / 1000.0);
    formulario.reset();
    if (!ImprimirVerificacoes({}, problemas)) return 2;
    std::printf(
        "\nVerificações: cada lista conferida com a contagem direta, por índices,"
        " leitura dentro de %.1fx do servidor\n",
        kLimiteRazao);
    return 0;
}
