#pragma once

// The generated writs the writ benchmarks share, on the generated district of
// DistritoBench.h: every row made by a few set-based INSERT ... SELECT over
// generate_series, never a row per call.
//
// Writ w (1 to `mandados`) has the number kPrimeiroMandado + w; it belongs to
// case kPrimeiroProcesso + (w - 1) % cases, as that case's k-th writ for
// k = (w - 1) / cases; it was issued on a day of 2025 and delivered to its
// bailiff an hour later; a case's even writs were served (18) 1 to 20 days
// after, the odd ones are still out. The bailiffs: with two (the default),
// 1 and 2 by the writ's parity; with n more, bailiff 1 (one writ in n) and
// n - 1 generated bailiffs above kPrimeiroOficial, each serving the 1st
// registry office.
//
// On top of them, GerarLotesCentral sends every tenth writ through the central
// of writs: the four legs of its journey in bundles of kMandadosPorLote, all
// sent and received.

#include <QString>
#include <algorithm>

#include "DistritoBench.h"

namespace bench {

// Generated writ w has the number kPrimeiroMandado + w.
constexpr int kPrimeiroMandado = 5000000;
// Generated bailiffs are kPrimeiroOficial + 1 and on.
constexpr int kPrimeiroOficial = 1000;
// Generated bundles are numbered from kPrimeiroLote + 1.
constexpr int kPrimeiroLote = 2000000;
constexpr int kMandadosPorLote = 50;
constexpr int kSetorCentral = 206;

struct GeracaoMandados {
    int mandados = 200000;
    int porProcesso = 10;
    int oficiais = 2;
    int Processos() const { return std::max(2, mandados / porProcesso); }
};

// SQL: whether generated writ w was served (the even writs of each case).
inline QString Servido(const GeracaoMandados& g) {
    return QStringLiteral("((w - 1) / %1) % 2 = 0").arg(g.Processos());
}

// SQL: the bailiff of generated writ w (or of any number given for w).
inline QString OficialDe(const GeracaoMandados& g, const QString& w = QStringLiteral("w")) {
    if (g.oficiais <= 2) return QStringLiteral("(1 + %1 % 2)").arg(w);
    // Bailiff 1 takes runs of consecutive numbers, so his writs fall on
    // consecutive cases (one in twenty secret, both offices) as anyone's do.
    return QStringLiteral("(case when (%1 / %2) % %2 = 0 then 1 else %3 + 1 + %1 % (%2 - 1) end)")
        .arg(w)
        .arg(g.oficiais)
        .arg(kPrimeiroOficial);
}

inline bool MandadosGerados(Conexao& admin, const GeracaoMandados& g) {
    return Numero(admin, QStringLiteral("select count(*) from tblMandado where intMandadoId > %1")
                             .arg(kPrimeiroMandado)) == g.mandados;
}

// The district, then the writs, their steps and bailiffs as above; the loads
// run without triggers (the rows set the writ's situation themselves).
inline void GerarMandados(Conexao& admin, const GeracaoMandados& g) {
    GerarDistrito(admin, g.Processos());
    admin.Executar(QStringLiteral("set session_replication_role = replica"));
    if (g.oficiais > 2)
        ExecutarRelatando(
            admin, QStringLiteral("oficiais de justiça"),
            QStringLiteral(
                "insert into tblOficialJustica (intOficialJusticaId, strOficialJustica)\n"
                "select %1 + o, 'OFICIAL GERADO ' || o from generate_series(1, %2) o;\n"
                "insert into tblCartorioOficialJustica (intOficialJusticaId, intCartorioId,"
                " intMunicipioComarcaId, dtaInicio)\n"
                "select %1 + o, 1, 2101, timestamp '2020-01-01' from generate_series(1, %2) o")
                .arg(kPrimeiroOficial)
                .arg(g.oficiais - 1));
    const QString mandados = QStringLiteral("generate_series(1, %1) w").arg(g.mandados);
    const QString base =
        QStringLiteral("timestamp '2025-01-01 08:00' + ((w * 7) % 365) * interval '1 day'");
    ExecutarRelatando(
        admin, QStringLiteral("mandados"),
        QStringLiteral("insert into tblMandado (intMandadoId, intMunicipioComarcaId, intProcessoId,"
                       " intDocumentoModeloId, intPrazo, bolMandadoUrgente, intZonaGeograficaId,"
                       " dtaCriacao, intSetorId, bolFinalizado, intMandadoHistoricoSituacaoId)\n"
                       "select %1 + w, 2101, %2 + (w - 1) % %3, 8 + (w % 2), 10,"
                       " case when w % 10 = 0 then 'S' else 'N' end, 1 + w % 2, %4, 2,"
                       " case when %5 then 'S' else 'N' end,"
                       " case when %5 then 18 else 2 end\n"
                       "  from %6")
            .arg(kPrimeiroMandado)
            .arg(kPrimeiroProcesso)
            .arg(g.Processos())
            .arg(base, Servido(g), mandados));
    ExecutarRelatando(
        admin, QStringLiteral("passos (2 ou 3 por mandado)"),
        QStringLiteral("insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId,"
                       " dtaMandadoHistorico, intMandadoHistoricoSituacaoId)\n"
                       "select %1 + w, 2101, p.quando, p.situacao\n"
                       "  from %2\n"
                       " cross join lateral (values (%3, 1), (%3 + interval '1 hour', 2),\n"
                       "   (%3 + (1 + w % 20) * interval '1 day', 18)) p(quando, situacao)\n"
                       " where p.situacao <> 18 or %4\n"
                       " order by w, p.quando")
            .arg(kPrimeiroMandado)
            .arg(mandados, base, Servido(g)));
    ExecutarRelatando(
        admin, QStringLiteral("entregas aos oficiais"),
        QStringLiteral("insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId,"
                       " intOficialJusticaId, dtaDistribuicao, intTipoDistribuicaoId)\n"
                       "select %1 + w, 2101, %4, %3 + interval '1 hour', 1 from %2")
            .arg(kPrimeiroMandado)
            .arg(mandados, base, OficialDe(g)));
    admin.Executar(QStringLiteral("reset session_replication_role"));
}

// How many writs travel through the central: every tenth, w = 10 c - 7 for
// c = 1 .. Central(g); and the bundles of each kind they fill.
inline int MandadosCentral(const GeracaoMandados& g) {
    return g.mandados / 10;
}
inline int LotesPorTipo(const GeracaoMandados& g) {
    return (MandadosCentral(g) + kMandadosPorLote - 1) / kMandadosPorLote;
}
// The number of bundle b (0-based) of kind `tipo`.
inline int NumeroLote(const GeracaoMandados& g, int tipo, int b) {
    return kPrimeiroLote + (tipo - 1) * LotesPorTipo(g) + b + 1;
}

// The central's writs in their four kinds of bundle: kind 1 from the 1st
// registry office (sector 2) to the central, kind 2 to a bailiff (bundle b's
// is OficialDe(b)), kind 3 back from him, kind 4 back to the office; each
// kind's bundles a week apart from the previous kind's, every one sent and
// received the next day.
inline void GerarLotesCentral(Conexao& admin, const GeracaoMandados& g) {
    admin.Executar(QStringLiteral("set session_replication_role = replica"));
    const QString lotes =
        QStringLiteral("generate_series(0, %1) b cross join generate_series(1, 4) t")
            .arg(LotesPorTipo(g) - 1);
    ExecutarRelatando(
        admin, QStringLiteral("lotes da central (4 tipos)"),
        QStringLiteral(
            "insert into tblTransferenciaLote (intTransferenciaLoteId, intMunicipioComarcaId,"
            " intTipoLote, intTipoEnvioMandadoId, intSetorOrigemId, intSetorDestinoId,"
            " intOficialJusticaId, dtaEnvio, dtaRecebimento, strSituacao, intUsuarioOrigemId,"
            " intUsuarioDestinoId)\n"
            "select %1 + (t - 1) * %2 + b + 1, 2101, t, t,"
            " case t when 1 then 2 when 4 then %3 end,"
            " case t when 1 then %3 when 3 then %3 when 4 then 2 end,"
            " case when t in (2, 3) then %4 end,"
            " e.envio, e.envio + interval '1 day', 'Recebido', 3, 206\n"
            "  from %5\n"
            " cross join lateral (select timestamp '2025-01-01 09:00' + (b %% 300) * interval"
            " '1 day' + (t - 1) * interval '7 days' as envio) e")
            .arg(kPrimeiroLote)
            .arg(LotesPorTipo(g))
            .arg(kSetorCentral)
            .arg(OficialDe(g, QStringLiteral("b")), lotes)
            .replace(QStringLiteral("%%"), QStringLiteral("%")));
    ExecutarRelatando(
        admin, QStringLiteral("mandados nos lotes"),
        QStringLiteral(
            "insert into tblTransferenciaDocumento (intTransferenciaLoteId, intTipoLote,"
            " intNumeroDocumentoId, intMunicipioComarcaId, bolRecebido)\n"
            "select %1 + (t - 1) * %2 + (c - 1) / %3 + 1, t, %4 + 10 * c - 7, 2101, 'S'\n"
            "  from generate_series(1, %5) c cross join generate_series(1, 4) t")
            .arg(kPrimeiroLote)
            .arg(LotesPorTipo(g))
            .arg(kMandadosPorLote)
            .arg(kPrimeiroMandado)
            .arg(MandadosCentral(g)));
    admin.Executar(QStringLiteral("reset session_replication_role"));
}

inline void AnalisarTudo(Conexao& admin) {
    ExecutarRelatando(admin, QStringLiteral("VACUUM ANALYZE"), QStringLiteral("vacuum analyze"));
}

}  // namespace bench
