/*
 * Turns the filter of the writ search into a statement with its parameters, a printable line of
 * criteria and the cancel rule. MontarConsultaMandados starts from a base select bound to one
 * district and, for each criterion present, appends a fixed condition together with the parameter
 * that condition names, so typed values reach the statement only as parameters. TemParametro and
 * TextoParametros read the same filter fields, so a new criterion has to be added to all three
 * functions. Nothing is kept between calls.
 */
#include "writs/ConsultaMandadosRegras.h"

#include "framework/CondicaoConsultaRegras.h"

namespace consulta_mandados {

const QString kSemParametro = QStringLiteral("Digite pelo menos um parâmetro para ser pesquisado.");
const QString kNenhumEncontrado = QStringLiteral("Não foram encontrados processos.");
const QString kPesquisando = QStringLiteral("Aguarde um Pouco. Pesquisando...");
const QString kJaCancelado =
    QStringLiteral("Não é possível cancelar o expediente: expediente já cancelado");
const QString kNaoPodeCancelar = QStringLiteral(
    "O expediente não pode ser cancelado.\rPara ser cancelado, não deve ser recedido pelo oficial"
    " de justiça.");
const QString kSemMotivo = QStringLiteral("É necessário informar o motivo do cancelamento.");

namespace {

// The writ with its former number, latest bailiff (the active one first),
// case, template, group, zone, sector, situation and warrant number. A
// party criterion looks at every party of the case but lists the writ once.
const QString kSqlBase = QStringLiteral(
    "select md.intMandadoId, na.intMandadoAntigoId, md.dtaCriacao as dtacriacao,"
    " md.intProcessoId as IntProcessoId, oj.strOficialJustica, dm.strTitulo, dg.strGrupo,"
    " zg.strZonaGeografica, st.strSetor as strsetor,"
    " hs.strMandadoHistoricoSituacao as strmandadohistoricosituacao,"
    " lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,"
    " md.intMandadoHistoricoSituacaoId, coalesce(md.intCustasId, 0) as intCustasId,"
    " md.bolMandadoUrgente, dm.intGrupoId as intDocumentoGrupoId, md.intMunicipioComarcaId,"
    " mo.intOficialJusticaId, md.intZonaGeograficaId, md.bolMandadoPrisao,"
    " mp.strNumeroMandadoPrisao"
    " from tblMandado md"
    " join tblProcesso p on p.intProcessoId = md.intProcessoId"
    " and p.intMunicipioComarcaId = md.intMunicipioComarcaId"
    " left join tblMandadoNumeroAntigo na on na.intMandadoId = md.intMandadoId"
    " and na.intMunicipioComarcaId = md.intMunicipioComarcaId"
    " left join lateral (select x.intOficialJusticaId from tblMandadoOficialJustica x"
    " where x.intMandadoId = md.intMandadoId and x.intMunicipioComarcaId = md.intMunicipioComarcaId"
    " order by x.bolAtivo desc, x.intMandadoOficialJusticaId desc limit 1) mo on true"
    " left join tblOficialJustica oj on oj.intOficialJusticaId = mo.intOficialJusticaId"
    " left join tblMandadoHistoricoSituacao hs"
    " on hs.intMandadoHistoricoSituacaoId = md.intMandadoHistoricoSituacaoId"
    " left join tblZonaGeografica zg on zg.intZonaGeograficaId = md.intZonaGeograficaId"
    " and zg.intMunicipioComarcaId = md.intMunicipioComarcaId"
    " left join tblDocumentoModelo dm on dm.intDocumentoModeloId = md.intDocumentoModeloId"
    " and dm.intMunicipioComarcaId = md.intMunicipioComarcaId"
    " left join tblDocumentoGrupo dg on dg.intDocumentoGrupoId = dm.intGrupoId"
    " left join tblSetor st on st.intSetorId = md.intSetorId"
    " left join tblMandadoPrisao mp on mp.intMandadoId = md.intMandadoId"
    " and mp.intMunicipioComarcaId = md.intMunicipioComarcaId"
    " where md.intMunicipioComarcaId = :intMunicipioComarcaId");

// The typed number is the writ's id or its old number: both become the ids
// to read, so the writ is found by its key and not by reading every writ.
const QString kCondMandado = QStringLiteral(
    " and md.intMandadoId = any (array(select :intMandadoId::integer union"
    " select x.intMandadoId from tblMandadoNumeroAntigo x where x.intMandadoAntigoId ="
    " :intMandadoId and x.intMunicipioComarcaId = :intMunicipioComarcaId))");
// The latest bailiff is one the writ was ever given to: the bailiff's own
// writs are read first, and only theirs have their latest bailiff looked up.
const QString kCondOficial = QStringLiteral(
    " and mo.intOficialJusticaId = :intOficialJusticaId and md.intMandadoId = any (array(select"
    " y.intMandadoId from tblMandadoOficialJustica y where y.intOficialJusticaId ="
    " :intOficialJusticaId and y.intMunicipioComarcaId = :intMunicipioComarcaId))");
// Matches the internal case id, not the unique number that the select list returns padded to 25
// characters.
const QString kCondProcesso = QStringLiteral(" and md.intProcessoId = :intProcessoId");
const QString kCondSituacao =
    QStringLiteral(" and md.intMandadoHistoricoSituacaoId = :intMandadoHistoricoSituacaoId");
// An exists test adds no rows, whereas a join to the parties would repeat a writ that has two
// matching names. Both sides pass through fnNormalizarNome so that they are compared in the same
// form; the wildcards arrive inside the bound value.
const QString kCondParte = QStringLiteral(
    " and exists (select from tblProcessoParte pp join tblParte pa on pa.intParteId = pp.intParteId"
    " where pp.intProcessoId = md.intProcessoId and pp.intMunicipioComarcaId ="
    " md.intMunicipioComarcaId and fnNormalizarNome(pa.strParte) like fnNormalizarNome(:strParte))");
const QString kCondDataInicial = QStringLiteral(" and md.dtaCriacao >= :dtaInicial");
// Strictly less than, because the bound value is the start of the day after the last one wanted.
const QString kCondDataFinal = QStringLiteral(" and md.dtaCriacao < :dtaFinal");
const QString kCondSetor = QStringLiteral(" and md.intSetorId = :intSetorId");
// Sorts by position: column 1 is md.intMandadoId, so putting another column first in kSqlBase
// would change the order of the list.
const QString kOrdem = QStringLiteral(" order by 1 desc");

}  // namespace

// Central is the only mode tested for; any other value gets "S".
QString CodigoSituacoesDoModo(ModoConsulta modo) {
    return modo == ModoConsulta::Central ? QStringLiteral("C") : QStringLiteral("S");
}

// The two pairs of situations do not overlap, so a writ at 103 can be cancelled in Central mode
// but not in Secretaria, and one at 101 the other way round. Any situation outside the pairs is
// refused in both modes.
bool CancelarHabilitado(ModoConsulta modo, int situacao) {
    return modo == ModoConsulta::Central ? (situacao == 103 || situacao == 104)
                                         : (situacao == 101 || situacao == 102);
}

// Tests presence, not validity: a ProcessoId of "-1" counts as a criterion although it finds
// nothing, and so does a Mandado of 0. Parte is a plain string, so being empty is what marks it as
// not given; the test does not trim it, and a single space counts.
bool TemParametro(const FiltroConsultaMandados& f) {
    return f.Mandado || f.Oficial || f.Situacao || f.ProcessoId || !f.Parte.isEmpty() ||
           f.DataInicial || f.DataFinal || f.Setor;
}

// Each piece brings its own leading space, so writ 12 with a final date of 5 March 2024 gives
// "PARÂMETROS:  Mandado = 12 Data <= 05/03/2024". List choices show their name, not their id, and
// the final date is shown as chosen, not as the next day that the statement compares with.
QString TextoParametros(const FiltroConsultaMandados& f) {
    QString texto = QStringLiteral("PARÂMETROS: ");
    if (f.Mandado) texto += QStringLiteral(" Mandado = ") + QString::number(*f.Mandado);
    if (f.Oficial) texto += QStringLiteral(" Oficial Justiça =") + f.Oficial->Nome;
    if (f.ProcessoId) texto += QStringLiteral(" Processo = ") + *f.ProcessoId;
    if (f.Situacao) texto += QStringLiteral(" Situação = ") + f.Situacao->Nome;
    if (!f.Parte.isEmpty()) texto += QStringLiteral(" Parte = ") + f.Parte;
    if (f.DataInicial)
        texto +=
            QStringLiteral(" Data >= ") + f.DataInicial->toString(QStringLiteral("dd/MM/yyyy"));
    if (f.DataFinal)
        texto += QStringLiteral(" Data <= ") + f.DataFinal->toString(QStringLiteral("dd/MM/yyyy"));
    if (f.Setor) texto += QStringLiteral(" Setor = ") + f.Setor->Nome;
    return texto;
}

// The district is bound unconditionally because the base select and several conditions use it.
// With an empty filter nothing else is added and the statement selects every writ of the district;
// TemParametro lets a caller detect that case first.
ConsultaMontada MontarConsultaMandados(const FiltroConsultaMandados& f, int comarca) {
    ConsultaMontada c;
    c.Sql = kSqlBase;
    c.Parametros.append({QStringLiteral("intMunicipioComarcaId"), comarca});
    // The value is appended once although kCondMandado names it twice; the bailiff's id below
    // works the same way.
    if (f.Mandado) {
        c.Sql += kCondMandado;
        c.Parametros.append({QStringLiteral("intMandadoId"), *f.Mandado});
    }
    if (f.Oficial) {
        c.Sql += kCondOficial;
        c.Parametros.append({QStringLiteral("intOficialJusticaId"), f.Oficial->Id});
    }
    if (f.ProcessoId) {
        // A number that names no case ("-1", or text that is no id) finds nothing.
        bool ok = false;
        // toInt clears ok for empty text, for "12a" and for a number too large for an int, while "
        // 45 " is trimmed and gives 45. In the failed cases the condition stays in the statement
        // with -1 bound; leaving it out would widen the search to every case.
        const int processo = f.ProcessoId->trimmed().toInt(&ok);
        c.Sql += kCondProcesso;
        c.Parametros.append({QStringLiteral("intProcessoId"), ok ? processo : -1});
    }
    if (f.Situacao) {
        c.Sql += kCondSituacao;
        c.Parametros.append({QStringLiteral("intMandadoHistoricoSituacaoId"), f.Situacao->Id});
    }
    if (!f.Parte.isEmpty()) {
        c.Sql += kCondParte;
        // The percent signs are added after PadraoLiteral has handled the name, so they stay
        // wildcards and the typed text may match anywhere in the party's name.
        c.Parametros.append({QStringLiteral("strParte"),
                             QStringLiteral("%") + PadraoLiteral(f.Parte) + QStringLiteral("%")});
    }
    if (f.DataInicial) {
        c.Sql += kCondDataInicial;
        c.Parametros.append({QStringLiteral("dtaInicial"), f.DataInicial->startOfDay()});
    }
    if (f.DataFinal) {
        c.Sql += kCondDataFinal;
        // The last day is included whole: 31 March becomes the start of 1 April, and with the
        // strict comparison a writ created on 31 March at 23:59 is still listed.
        c.Parametros.append({QStringLiteral("dtaFinal"), f.DataFinal->addDays(1).startOfDay()});
    }
    if (f.Setor) {
        c.Sql += kCondSetor;
        c.Parametros.append({QStringLiteral("intSetorId"), f.Setor->Id});
    }
    // The conditions all begin with "and" to continue the where clause of the base, so the
    // ordering can only come after the last of them.
    c.Sql += kOrdem;
    return c;
}

}  // namespace consulta_mandados
