#pragma once

// What the benchmarks of the printed reports over a busy year share: one
// database with 200,000 cases opened in one year (one in ten an improbity
// action, national class 64) and 5,000,000 movements, made once and kept for
// every report that reads it (the clerk's logon, the kept database and the
// statement under EXPLAIN come from RelatorioBench.h).
#include <QDate>
#include <QString>

#include "DistritoBench.h"
#include "RelatorioBench.h"

namespace movimentos {

inline const QString kBanco = QStringLiteral("lumorapg_bench_movimentos");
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
// (g % 20 = 7, never an improbity action) is under secrecy. A third of the
// cases (g % 3 = 0) were archived later (status 3); the others are open
// (status 1).
//
// Case g's movement s (0..kMovimentosPorProcesso - 1) falls on day g % 365 + s
// of the year, at 08:00; it goes to the district's registry office and court
// listed at position g % (how many the district has), in the order of their
// link's id.
inline QDate DiaDoMovimento(int g, int s) {
    return QDate(kAno, 1, 1).addDays(g % 365 + s);
}
inline bool MovimentoCancelado(int g, int s) {
    return s == kMovimentosPorProcesso - 1 && g % 40 == 10;
}
// The day of the case's last uncancelled movement.
inline QDate DiaDoUltimoMovimento(int g) {
    const int s =
        kMovimentosPorProcesso - (MovimentoCancelado(g, kMovimentosPorProcesso - 1) ? 2 : 1);
    return DiaDoMovimento(g, s);
}

inline bool AnoGerado(Conexao& admin) {
    Query q(admin, QStringLiteral("select count(*) from tblProcesso where intProcessoId > :id"));
    q.ParamByName(u"id") = kPrimeiroProcesso;
    q.Open();
    return q.Fields(0).AsInteger() == kProcessos;
}

// The year's cases with their distribution to one of the district's registry
// offices (and a court it serves), status history (every case opened, a
// third archived later: the reports show the newest) and the reference rows;
// then the movements. Set-based, one statement a table.
inline void GerarAno(Conexao& admin) {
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

// The registry office and sector of the clerk the reports run as
// (bench::AbrirSessaoEscrivao): they decide which secret cases it sees.
constexpr int kCartorioEscrivao = 1;
constexpr int kSetorEscrivao = 2;

}  // namespace movimentos
