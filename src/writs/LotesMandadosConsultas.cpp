/*
 * Assembles the SQL text and bound parameters for listing writ bundles, their writs and their
 * protocols; it runs no statement itself. ConsultaLotes takes the row of kVisoes for the chosen
 * view, joins its ends and conditions to shared fragments and returns text and parameters together
 * as a ConsultaMontada. The fragments depend on one another through table aliases such as Lote,
 * Doc, md and mo, so renaming one means changing each piece that uses it. The statements for one
 * bundle and for the protocols reuse the same joins without a view's conditions.
 */
#include "writs/LotesMandadosConsultas.h"

#include <QStringList>
#include <stdexcept>

namespace lotes_mandados {

namespace {

// What a view selects and where: its ends' names and its conditions, fixed
// texts whose only values are the named parameters.
struct Visao {
    VisaoLotes visao;
    // Holds accented letters, so SufixoTitulo decodes it as UTF-8, while the SQL texts below go
    // through fromLatin1 and have to stay plain ASCII.
    const char* sufixo;
    const char* origem;   // expression of strSetorOrigem
    const char* destino;  // expression of strSetorDestino
    // Joined after an "and", so it starts without one. A condition that names :intSetorId or
    // :intOficialJusticaId makes ConsultaLotes bind that value as well.
    const char* condicoes;
};

// In kinds 2 and 3 the central's end is a literal and the other end is a bailiff found through
// Lote.intOficialJusticaId; in kinds 1 and 4 both ends are sectors.
const Visao kVisoes[] = {
    {VisaoLotes::CentralRecebidosDasSecretarias, " - ENVIADOS PARA A CENTRAL DE MANDADOS",
     "so.strSetor", "sd.strSetor", "Lote.intTipoEnvioMandadoId = 1 and Lote.dtaEnvio is not null"},
    {VisaoLotes::CentralEnviadosParaOficiais, " - ENVIADOS PARA OFICIAIS DE JUSTIÇA",
     "'CENTRAL DE MANDADOS'::text", "ol.strOficialJustica",
     "Lote.intTipoEnvioMandadoId = 2 and Lote.dtaEnvio is not null"},
    {VisaoLotes::CentralRecebidosDeOficiais, " - RECEBIDOS DE OFICIAIS DE JUSTIÇA",
     "ol.strOficialJustica", "'CENTRAL DE MANDADOS'::text",
     "Lote.intTipoEnvioMandadoId = 3 and Lote.dtaRecebimento is not null"},
    {VisaoLotes::CentralEnviadosParaSecretarias, " - ENVIADOS PARA AS SECRETARIAS", "so.strSetor",
     "sd.strSetor", "Lote.intTipoEnvioMandadoId = 4 and Lote.dtaEnvio is not null"},
    {VisaoLotes::SecretariaEnviadosParaCentral, " - ENVIADOS PARA A CENTRAL DE MANDADOS",
     "so.strSetor", "sd.strSetor",
     "Lote.intTipoEnvioMandadoId = 1 and Lote.dtaEnvio is not null"
     " and Lote.intSetorOrigemId = :intSetorId"},
    {VisaoLotes::SecretariaRecebidosDaCentral, " - RECEBIDOS DA CENTRAL DE MANDADOS", "so.strSetor",
     "sd.strSetor",
     "Lote.intTipoEnvioMandadoId = 4 and Lote.dtaRecebimento is not null"
     " and Lote.intSetorDestinoId = :intSetorId"},
    {VisaoLotes::OficialRecebidosDaCentral, " - RECEBIDOS DA CENTRAL DE MANDADOS",
     "'CENTRAL DE MANDADOS'::text", "ol.strOficialJustica",
     "Lote.intTipoEnvioMandadoId = 2 and Lote.dtaRecebimento is not null"
     " and Lote.intOficialJusticaId = :intOficialJusticaId and Lote.intSetorDestinoId is null"},
    {VisaoLotes::OficialEnviadosParaCentral, " - ENVIADOS PARA A CENTRAL DE MANDADOS",
     "ol.strOficialJustica", "'CENTRAL DE MANDADOS'::text",
     "Lote.intTipoEnvioMandadoId = 3 and Lote.dtaEnvio is not null"
     " and Lote.intOficialJusticaId = :intOficialJusticaId and Lote.intSetorOrigemId is null"},
};

// Returns a reference into the static table, so no copy is made and it does not dangle. A value of
// VisaoLotes without a row throws instead of yielding a statement with no conditions, so a new
// view needs its row in kVisoes.
const Visao& DaVisao(VisaoLotes visao) {
    for (const Visao& v : kVisoes)
        if (v.visao == visao) return v;
    throw std::logic_error("visão de lotes desconhecida");
}

// The bundles, their writ rows, the writs and their active assignment; the
// bundle's own ends by name.
const QString kLoteEDocumentos = QStringLiteral(
    "  from tblTransferenciaLote Lote\n"
    "  join tblTransferenciaDocumento Doc on Doc.intTransferenciaLoteId = "
    "Lote.intTransferenciaLoteId\n"
    "  join tblMandado md on md.intMandadoId = Doc.intNumeroDocumentoId\n"
    "   and md.intMunicipioComarcaId = Doc.intMunicipioComarcaId\n"
    "  join tblMandadoOficialJustica mo on mo.intMandadoId = md.intMandadoId\n"
    "   and mo.intMunicipioComarcaId = md.intMunicipioComarcaId and mo.bolAtivo = 'S'\n");
// Left joins, because an end may be a sector or a bailiff and the other id may be null: a bundle
// to a bailiff, with intSetorDestinoId null, would vanish under an inner join to sd.
const QString kExtremos = QStringLiteral(
    "  left join tblSetor so on so.intSetorId = Lote.intSetorOrigemId\n"
    "  left join tblSetor sd on sd.intSetorId = Lote.intSetorDestinoId\n"
    "  left join tblOficialJustica ol on ol.intOficialJusticaId = Lote.intOficialJusticaId\n");
const QString kDe = kLoteEDocumentos + kExtremos;

// The list's bundles are those holding a writ the user sees, tested bundle by
// bundle from the newest: the list stops at its limit instead of joining every
// writ of the view's bundles first.
const QString kComMandadoVisivel = QStringLiteral(
    "   and exists (select from tblTransferenciaDocumento Doc\n"
    "                 join tblMandado md on md.intMandadoId = Doc.intNumeroDocumentoId\n"
    "                  and md.intMunicipioComarcaId = Doc.intMunicipioComarcaId\n"
    "                 join tblMandadoOficialJustica mo on mo.intMandadoId = md.intMandadoId\n"
    "                  and mo.intMunicipioComarcaId = md.intMunicipioComarcaId"
    " and mo.bolAtivo = 'S'\n"
    "                where Doc.intTransferenciaLoteId = Lote.intTransferenciaLoteId\n"
    "                  and md.intMunicipioComarcaId = :intMunicipioComarcaId)\n");

// Per writ: the case, the document and its group, the writ's bailiff, the
// zone, the sending user.
const QString kJuncoesMandado = QStringLiteral(
    "  join tblProcesso p on p.intProcessoId = md.intProcessoId\n"
    "   and p.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
    "  left join tblDocumentoModelo dm on dm.intDocumentoModeloId = md.intDocumentoModeloId\n"
    "   and dm.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
    "  left join tblDocumentoGrupo g on g.intDocumentoGrupoId = dm.intGrupoId\n"
    "  left join tblOficialJustica oj on oj.intOficialJusticaId = mo.intOficialJusticaId\n"
    "  left join tblZonaGeografica z on z.intZonaGeograficaId = md.intZonaGeograficaId\n"
    "   and z.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
    "  left join tblUsuario uo on uo.intUsuarioId = Lote.intUsuarioOrigemId\n");

// Pads on the left to 25 places: "123" becomes 22 zeros and 123, and a case without a number
// becomes 25 zeros rather than null. Needs the alias p, so only statements with kJuncoesMandado
// can use it.
const QString kNumeroUnico =
    QStringLiteral("lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico");

// Ends without a line break or a from clause so that ConsultaLotes can still append the columns of
// a writ.
QString ColunasLote(const Visao& v) {
    return QStringLiteral(
               "select Lote.intMunicipioComarcaId, Lote.intTransferenciaLoteId,"
               " Lote.intSetorOrigemId, Lote.dtaEnvio,\n"
               "       %1 as strSetorOrigem, %2 as strSetorDestino,"
               " Lote.intTipoEnvioMandadoId, Lote.dtaRecebimento")
        .arg(QString::fromLatin1(v.origem), QString::fromLatin1(v.destino));
}

}  // namespace

const QStringList kLimites = {QStringLiteral("10"),  QStringLiteral("20"),   QStringLiteral("30"),
                              QStringLiteral("50"),  QStringLiteral("75"),   QStringLiteral("100"),
                              QStringLiteral("200"), QStringLiteral("Todos")};

QString SufixoTitulo(VisaoLotes visao) {
    return QString::fromUtf8(DaVisao(visao).sufixo);
}

std::optional<int> LimiteEscolhido(const QString& item) {
    bool ok = false;
    const int n = item.toInt(&ok);
    if (ok && n > 0) return n;
    return std::nullopt;
}

// An empty list gives "{}", an array with no elements, so a comparison with any matches no row
// instead of breaking the syntax.
QString ListaInteiros(const QList<int>& valores) {
    QStringList textos;
    for (int v : valores) textos << QString::number(v);
    return QLatin1Char('{') + textos.join(QLatin1Char(',')) + QLatin1Char('}');
}

ConsultaMontada ConsultaLotes(const AberturaLotes& abertura, const FiltroLotes& filtro) {
    const Visao& v = DaVisao(abertura.Visao);
    ConsultaMontada c;
    QString sql = ColunasLote(v);
    // Decides both the joins and the ordering: the list form has no md outside its exists test, so
    // writ columns or an order by md.intMandadoId would fail there.
    const bool porMandado = filtro.Finalidade != FinalidadeLotes::Lista;
    if (filtro.Finalidade == FinalidadeLotes::RelatorioAntigos)
        sql += QStringLiteral(
                   ",\n       md.intMandadoId, md.intProcessoId, dm.strTitulo,"
                   " oj.strOficialJustica, ") +
               kNumeroUnico;
    else if (filtro.Finalidade == FinalidadeLotes::Protocolo)
        sql += QStringLiteral(
                   ",\n       md.intMandadoId, md.intProcessoId, md.intPrazo,"
                   " dm.strTitulo, g.strGrupo, uo.strUsuario as strUsuarioOrigem,"
                   " oj.strOficialJustica, z.strZonaGeografica, ") +
               kNumeroUnico;
    // One line per bundle, or one per writ of the bundles (a writ travels each
    // leg in one bundle and has one active assignment: no line twice).
    if (porMandado)
        sql += QLatin1Char('\n') + kDe + kJuncoesMandado +
               QStringLiteral(
                   " where Lote.intMunicipioComarcaId = :intMunicipioComarcaId\n"
                   "   and md.intMunicipioComarcaId = :intMunicipioComarcaId\n   and ") +
               QString::fromLatin1(v.condicoes) + QLatin1Char('\n');
    else
        sql +=
            QStringLiteral("\n  from tblTransferenciaLote Lote\n") + kExtremos +
            QStringLiteral(" where Lote.intMunicipioComarcaId = :intMunicipioComarcaId\n   and ") +
            QString::fromLatin1(v.condicoes) + QLatin1Char('\n') + kComMandadoVisivel;
    c.Parametros.append({QStringLiteral("intMunicipioComarcaId"), abertura.Comarca});
    // The leading colon makes this match the parameter and not a column such as so.intSetorId in
    // kExtremos, so the value is added just for the views whose conditions use it.
    if (sql.contains(QLatin1String(":intSetorId")))
        c.Parametros.append({QStringLiteral("intSetorId"), abertura.Setor});
    if (sql.contains(QLatin1String(":intOficialJusticaId")))
        c.Parametros.append({QStringLiteral("intOficialJusticaId"), abertura.Oficial});
    // Looks the writ up in a subquery with its own alias d, since Doc is not visible in the list
    // form. In the forms with one line per writ it selects whole bundles: a search for writ 7 in a
    // bundle of 5 writs still gives 5 lines, not 1.
    if (filtro.Mandado) {
        sql += QStringLiteral(
            "   and Lote.intTransferenciaLoteId in (select d.intTransferenciaLoteId"
            " from tblTransferenciaDocumento d where d.intNumeroDocumentoId = :intMandadoId)\n");
        c.Parametros.append({QStringLiteral("intMandadoId"), *filtro.Mandado});
    }
    if (filtro.Lote) {
        sql += QStringLiteral("   and Lote.intTransferenciaLoteId = :intTransferenciaLoteId\n");
        c.Parametros.append({QStringLiteral("intTransferenciaLoteId"), *filtro.Lote});
    }
    sql += porMandado ? QStringLiteral(
                            " order by Lote.intTransferenciaLoteId desc,"
                            " md.intMandadoId desc")
                      : QStringLiteral(" order by Lote.intTransferenciaLoteId desc");
    // Comes after the order by, so the highest bundle ids are kept. It counts lines, not bundles:
    // with a limit of 10 and two bundles of 8 writs each, the protocol and the report give 8 writs
    // of the first and 2 of the second.
    if (filtro.Limite) {
        sql += QStringLiteral(" limit :intLimite");
        c.Parametros.append({QStringLiteral("intLimite"), *filtro.Limite});
    }
    c.Sql = sql;
    return c;
}

// Has no condition of a view, so the bundle is found whatever its kind or state, as long as it
// belongs to the district.
ConsultaMontada ConsultaMandadosDoLote(int comarca, int lote) {
    ConsultaMontada c;
    // Subtracting two dates gives whole days: created on 1 March and read on 11 March is 10.
    // IntDiasParado is a typed null, so the column exists but holds no value.
    c.Sql = QStringLiteral(
                "select Lote.intTransferenciaLoteId, md.intMunicipioComarcaId, md.intMandadoId,\n"
                "       na.intMandadoAntigoId, md.intProcessoId, md.intPrazo,\n"
                "       (current_date - md.dtaCriacao::date) as IntDiasCriacao,\n"
                "       null::integer as IntDiasParado, md.bolMandadoUrgente, Lote.dtaEnvio,\n"
                "       oj.strOficialJustica, z.strZonaGeografica, g.strGrupo, dm.strTitulo, ") +
            kNumeroUnico + QLatin1Char('\n') + kDe + kJuncoesMandado +
            QStringLiteral(
                "  left join tblMandadoNumeroAntigo na on na.intMandadoId = md.intMandadoId\n"
                "   and na.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
                " where Lote.intTransferenciaLoteId = :intTransferenciaLoteId\n"
                "   and Lote.intMunicipioComarcaId = :intMunicipioComarcaId\n"
                "   and md.intMunicipioComarcaId = :intMunicipioComarcaId\n"
                " order by Lote.intTransferenciaLoteId desc, md.intMandadoId desc");
    c.Parametros = {{QStringLiteral("intTransferenciaLoteId"), lote},
                    {QStringLiteral("intMunicipioComarcaId"), comarca}};
    return c;
}

namespace {

// Body shared by both protocols. The condition is placed after an "and", so it starts without one
// and would need parentheses around an "or". The destination is the sector's name, or the
// bailiff's when there is no sector name.
QString Protocolo(const QString& condicao) {
    return QStringLiteral(
               "select md.intMandadoId, Lote.intTransferenciaLoteId, md.intProcessoId,"
               " md.intPrazo,\n"
               "       so.strSetor as strSetorOrigem,"
               " coalesce(sd.strSetor, ol.strOficialJustica) as strSetorDestino,"
               " Lote.dtaEnvio,\n"
               "       dm.strTitulo, g.strGrupo, uo.strUsuario as strUsuarioOrigem,"
               " oj.strOficialJustica, z.strZonaGeografica, ") +
           kNumeroUnico + QLatin1Char('\n') + kDe + kJuncoesMandado +
           QStringLiteral(
               " where Lote.intMunicipioComarcaId = :intMunicipioComarcaId\n"
               "   and md.intMunicipioComarcaId = :intMunicipioComarcaId\n   and ") +
           condicao + QStringLiteral("\n order by md.intMandadoId desc");
}

}  // namespace

// The kind is tested on the writ's row in the bundle, which picks one leg for a writ that has
// travelled several. The ids go as one array text, such as "{7,12}", so the statement does not
// change with their number; an empty list gives no rows.
ConsultaMontada ConsultaProtocoloMandados(int comarca, const QList<int>& mandados, int tipo) {
    ConsultaMontada c;
    c.Sql =
        Protocolo(QStringLiteral("Doc.intTipoLote = :intTipoLote"
                                 " and md.intMandadoId = any (cast(:mandados as integer[]))"));
    c.Parametros = {{QStringLiteral("intMunicipioComarcaId"), comarca},
                    {QStringLiteral("intTipoLote"), tipo},
                    {QStringLiteral("mandados"), ListaInteiros(mandados)}};
    return c;
}

ConsultaMontada ConsultaProtocoloLote(int comarca, int lote) {
    ConsultaMontada c;
    c.Sql = Protocolo(QStringLiteral("Lote.intTransferenciaLoteId = :intTransferenciaLoteId"));
    c.Parametros = {{QStringLiteral("intMunicipioComarcaId"), comarca},
                    {QStringLiteral("intTransferenciaLoteId"), lote}};
    return c;
}

}  // namespace lotes_mandados
