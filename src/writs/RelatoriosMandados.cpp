/*
 * Builds the SQL, parameters and captions of eight writ reports from one filter. Each statement is
 * put together from shared join fragments and carries numbered comment lines as markers;
 * MontarConsulta picks the statement by type, and a Montagem swaps markers for clauses while it
 * gathers the values those clauses name. AplicarConsulta then loads the result into a query.
 * RecusaFiltroMandados is the check to run beforehand, since MontarConsulta does not validate the
 * filter. The fragments depend on each other's table aliases, so their order within a statement
 * matters.
 */
#include "writs/RelatoriosMandados.h"

#include <stdexcept>

#include "framework/LancamentoRelatorio.h"
#include "platform/db/Query.h"

namespace relatorio_mandados {

namespace {

// ---------------------------------------------------------------- pieces of the statements

// The case's number as the reports line it up: zeros in front up to 25
// characters, never cut when it is longer.
const QString kNumeroUnicoAlinhado =
    QStringLiteral("repeat('0', greatest(25 - length(p.strNumeroUnico), 0)) || p.strNumeroUnico");

// From the writ to the registry office its case is distributed to.
const QString kCadeiaCartorio = QStringLiteral(
    "  join tblProcesso p on p.intProcessoId = m.intProcessoId"
    " and p.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  join tblProcessoReferencia pr on pr.intProcessoId = m.intProcessoId"
    " and pr.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId"
    " and d.intMunicipioComarcaId = pr.intMunicipioComarcaId\n"
    "  join tblCartorio c on c.intCartorioId = d.intCartorioId"
    " and c.intMunicipioComarcaId = d.intMunicipioComarcaId\n");

// The writ's latest hand-over to a bailiff, and the bailiff.
const QString kUltimaEntregaOficial = QStringLiteral(
    "  join lateral (select x.* from tblMandadoOficialJustica x"
    " where x.intMandadoId = m.intMandadoId and x.intMunicipioComarcaId = m.intMunicipioComarcaId"
    " order by x.dtaDistribuicao desc, x.intMandadoOficialJusticaId desc limit 1) moj on true\n");
// Reads the alias moj, so it must follow the join that defines it. Being an inner join, it drops a
// writ whose hand-over has no matching bailiff.
const QString kOficial = QStringLiteral(
    "  join tblOficialJustica oj on oj.intOficialJusticaId = moj.intOficialJusticaId\n");

// The writ's latest step (the key ascends as the steps are written) and its
// situation. Joined as a row of the steps, so that a period or a situation
// reaches the writs through the steps' index by situation and day.
const QString kUltimoPasso = QStringLiteral(
    "  join tblMandadoHistorico mh on mh.intMandadoId = m.intMandadoId"
    " and mh.intMunicipioComarcaId = m.intMunicipioComarcaId"
    " and mh.intMandadoHistoricoId = (select max(h.intMandadoHistoricoId)"
    " from tblMandadoHistorico h where h.intMandadoId = m.intMandadoId"
    " and h.intMunicipioComarcaId = m.intMunicipioComarcaId)\n"
    "  join tblMandadoHistoricoSituacao mhs"
    " on mhs.intMandadoHistoricoSituacaoId = mh.intMandadoHistoricoSituacaoId\n");

// A left join, so a writ without a zone stays in the report with a null zone; where the report
// groups by zone, those writs form a group of their own for each bailiff.
const QString kZona = QStringLiteral(
    "  left join tblZonaGeografica zg on zg.intZonaGeograficaId = m.intZonaGeograficaId"
    " and zg.intMunicipioComarcaId = m.intMunicipioComarcaId\n");

// Defines dg, the alias kClausulaGrupo needs. A writ without a model or group is kept with nulls,
// until that clause is applied: a null group matches no chosen key.
const QString kModeloGrupo = QStringLiteral(
    "  left join tblDocumentoModelo dm on dm.intDocumentoModeloId = m.intDocumentoModeloId"
    " and dm.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  left join tblDocumentoGrupo dg on dg.intDocumentoGrupoId = dm.intGrupoId\n");

// The situations of a writ that came back from its bailiff.
const QString kSituacoesDevolucao =
    QStringLiteral("10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 109, 110, 111, 114");

// ---------------------------------------------------------------- clauses

// Only the writs of an office whose court works with the central of writs.
// Asked as a question, so that an office of two courts counts its writs once.
const QString kClausulaCentral = QStringLiteral(
    "   and exists (select 1 from tblVaraCartorio vc join tblVara v on v.intVaraId = vc.intVaraId"
    " and v.intMunicipioComarcaId = vc.intMunicipioComarcaId"
    " where vc.intCartorioId = c.intCartorioId and vc.intMunicipioComarcaId = c.intMunicipioComarcaId"
    " and v.bolUsaCentralMandados = 'S')");
// Like the other clauses here it opens with "and", so its marker must come after a condition that
// is already in the where.
const QString kClausulaCartorio = QStringLiteral("   and c.intCartorioId = :intCartorioId");
// Tests the hand-over row's bailiff, so it fits a statement that defines moj.
const QString kClausulaOficialEntrega =
    QStringLiteral("   and moj.intOficialJusticaId = :intOficialJusticaId");
// Same parameter as kClausulaOficialEntrega but read from the bailiff's row; the two select alike
// where oj is joined on moj's key, as kOficial does.
const QString kClausulaOficial =
    QStringLiteral("   and oj.intOficialJusticaId = :intOficialJusticaId");
const QString kClausulaUrgente = QStringLiteral("   and m.bolMandadoUrgente = 'S'");
// Narrows the latest step's situation on top of the statement's own conditions. Choosing 16 in a
// report that excludes 16 and 112 therefore gives no rows.
const QString kClausulaSituacao =
    QStringLiteral("   and mh.intMandadoHistoricoSituacaoId = :intMandadoHistoricoSituacaoId");
const QString kClausulaGrupo =
    QStringLiteral("   and dg.intDocumentoGrupoId = :intDocumentoGrupoId");
// Whole days: from the first day's midnight up to the midnight after the last.
QString ClausulaPeriodo(const QString& coluna) {
    // One arg call fills both places marked %1, so the two comparisons are sure to name the same
    // column. The text only names :dtaInicio and :dtaFim; Montagem::Limites supplies their values.
    return QStringLiteral("   and %1 >= :dtaInicio and %1 < :dtaFim").arg(coluna);
}
const QString kDataPasso = QStringLiteral("mh.dtaMandadoHistorico");
// Must stay above kSqlPartesIntimadas, which passes it to ClausulaPeriodo while being initialized
// itself: constants at namespace level in one source file are initialized in the order they are
// defined, and a later one would still be unset. The same holds for the join fragments and the
// statements built from them.
const QString kDataEntrega = QStringLiteral("moj.dtaDistribuicao");

// ---------------------------------------------------------------- statements

// 1: the writs of each bailiff by zone, but the cancelled ones.
const QString kSqlQuantitativoPorOficial =
    QStringLiteral(
        "select oj.strOficialJustica, zg.strZonaGeografica, oj.intOficialJusticaId,"
        " count(1) as TOTAL\n"
        "  from tblMandado m\n") +
    kCadeiaCartorio + kUltimaEntregaOficial + kOficial + kZona + kUltimoPasso +
    QStringLiteral(
        " where m.intMunicipioComarcaId = :intMunicipioComarcaId\n"
        "   and mh.intMandadoHistoricoSituacaoId not in (16, 112)\n"
        "--1\n--2\n--3\n--4\n--6\n"
        " group by oj.strOficialJustica, zg.strZonaGeografica, oj.intOficialJusticaId\n"
        " order by oj.strOficialJustica, zg.strZonaGeografica");

// 2: the writs still with their bailiff, with the delay counted from the day
// they were sent and the days to the case's next hearing. The writ row's own
// situation (always its latest step's) narrows the writs by its index first:
// without it the server walks every step of the situations for the period.
const QString kSqlNaoDevolvidos =
    QStringLiteral("select m.intProcessoId, ") + kNumeroUnicoAlinhado +
    QStringLiteral(
        " as strNumeroUnico, m.intMandadoId, moj.dtaDistribuicao,"
        " upper(oj.strOficialJustica) as strOficialJustica, zg.strZonaGeografica,"
        " to_char(env.dtaEnvio, 'DD/MM/YYYY') as dtaEnvio, m.intPrazo,"
        " (current_date - (env.dtaEnvio::date + m.intPrazo)) as IntDiasCriacao,"
        " mhs.strMandadoHistoricoSituacao, c.strCartorio, c.intCartorioId, dm.strTitulo,"
        " dg.strGrupo, aud.diasParaProxAudiencia as IntDiasParaAudiencia,"
        " oj.bolParticipaCentralMandados\n"
        "  from tblMandado m\n") +
    kCadeiaCartorio + kUltimaEntregaOficial + kOficial + kUltimoPasso + kZona +
    QStringLiteral(
        "  left join lateral (select max(h.dtaMandadoHistorico) as dtaEnvio"
        " from tblMandadoHistorico h where h.intMandadoId = m.intMandadoId"
        " and h.intMunicipioComarcaId = m.intMunicipioComarcaId"
        " and h.intMandadoHistoricoSituacaoId in (2, 102)) env on true\n"
        "  left join lateral (select min(a.dtaDesignada::date - current_date)"
        " as diasParaProxAudiencia from tblAudiencia a"
        " where a.intProcessoId = m.intProcessoId"
        " and a.intMunicipioComarcaId = m.intMunicipioComarcaId"
        " and a.dtaDesignada >= getdate() and a.dtaRealizada is null) aud on true\n") +
    kModeloGrupo +
    QStringLiteral(
        " where m.intMunicipioComarcaId = :intMunicipioComarcaId\n"
        "   and m.bolFinalizado = 'N'\n"
        "   and m.intMandadoHistoricoSituacaoId in (2, 104, 105)\n"
        "   and mh.intMandadoHistoricoSituacaoId in (2, 104, 105)\n"
        "--1\n--2\n--3\n--4\n--5\n--6\n--7\n"
        " order by c.intCartorioId, c.strCartorio, oj.strOficialJustica,"
        " moj.dtaDistribuicao desc");

// 3: the writs of each bailiff, one by one, but the cancelled ones.
const QString kSqlPorOficial =
    QStringLiteral("select m.intProcessoId, ") + kNumeroUnicoAlinhado +
    QStringLiteral(
        " as strNumeroUnico, m.intMandadoId, moj.dtaDistribuicao, oj.strOficialJustica,"
        " lower(zg.strZonaGeografica) as strZonaGeografica, m.intPrazo,"
        " (current_date - moj.dtaDistribuicao::date) as IntDiasdistribuicao,"
        " mhs.strMandadoHistoricoSituacao as ultimasituacao, lower(c.strCartorio) as strcartorio,"
        " c.intCartorioId\n"
        "  from tblMandado m\n") +
    kCadeiaCartorio + kUltimaEntregaOficial + kOficial + kUltimoPasso + kZona +
    QStringLiteral(
        " where m.intMunicipioComarcaId = :intMunicipioComarcaId\n"
        "   and mhs.intMandadoHistoricoSituacaoId not in (16, 112)\n"
        "--1\n--2\n--3\n--4\n--5\n--6\n"
        " order by oj.strOficialJustica, m.intMandadoId");

// 4: the recipients each bailiff served and did not serve.
const QString kSqlPartesIntimadas =
    QStringLiteral(
        "select oj.strOficialJustica,"
        " count(*) filter (where mp.bolIntimado = 'S') as QtdIntimada,"
        " count(*) filter (where mp.bolIntimado = 'N') as QtdNaoIntimada\n"
        "  from tblMandado m\n") +
    kCadeiaCartorio + kUltimaEntregaOficial + kOficial + kUltimoPasso +
    QStringLiteral(
        "  join tblMandadoParte mp on mp.intMandadoId = m.intMandadoId"
        " and mp.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
        " where m.intMunicipioComarcaId = :intMunicipioComarcaId\n") +
    ClausulaPeriodo(kDataEntrega) +
    QStringLiteral(
        "\n   and mh.intMandadoHistoricoSituacaoId not in (16, 112)\n"
        "--1\n--2\n--3\n--4\n"
        " group by oj.strOficialJustica\n"
        " order by oj.strOficialJustica");

// 5: the writs handed to the bailiffs and not yet back, with the day of the
// hand-over.
const QString kSqlEntreguesAoOficial =
    QStringLiteral(
        "select distinct m.intProcessoId, m.intMandadoId, ent.dtaMandadoHistorico,"
        " (current_date - ent.dtaMandadoHistorico::date) as intDias, m.intPrazo,"
        " m.bolMandadoUrgente, mhs.strMandadoHistoricoSituacao as ultsituacao,"
        " mhs.intMandadoHistoricoSituacaoId, moj.dtaDistribuicao as dtaMandadoExpedido,"
        " oj.strOficialJustica, dg.strGrupo, ") +
    kNumeroUnicoAlinhado +
    QStringLiteral(
        " as strNumeroUnico, zg.strZonaGeografica\n"
        "  from tblMandado m\n") +
    kCadeiaCartorio + kUltimoPasso + kUltimaEntregaOficial + kOficial + kModeloGrupo + kZona +
    QStringLiteral(
        "  join lateral (select max(h.dtaMandadoHistorico) as dtaMandadoHistorico"
        " from tblMandadoHistorico h where h.intMandadoId = m.intMandadoId"
        " and h.intMunicipioComarcaId = m.intMunicipioComarcaId"
        " and h.intMandadoHistoricoSituacaoId in (2, 104)) ent on true\n"
        " where m.intMunicipioComarcaId = :intMunicipioComarcaId\n"
        "   and m.intMandadoHistoricoSituacaoId in (2, 104, 105)\n"
        "   and mh.intMandadoHistoricoSituacaoId in (2, 104, 105)\n"
        "--1\n--2\n--3\n--4\n--5\n"
        " order by oj.strOficialJustica, m.intMandadoId");

// 6: the writs of each office by their current situation.
const QString kSqlSituacaoPorSecretaria =
    QStringLiteral(
        "select c.strCartorio as strVara, mhs.intMandadoHistoricoSituacaoId,"
        " mhs.strMandadoHistoricoSituacao, count(*) as Quantidade\n"
        "  from tblMandado m\n") +
    kCadeiaCartorio + kUltimoPasso + kUltimaEntregaOficial +
    QStringLiteral(
        " where m.intMunicipioComarcaId = :intMunicipioComarcaId\n"
        "--1\n--2\n--3\n"
        " group by c.strCartorio, mhs.intMandadoHistoricoSituacaoId,"
        " mhs.strMandadoHistoricoSituacao\n"
        " order by c.strCartorio, mhs.intMandadoHistoricoSituacaoId");

// 7: the writs of each bailiff by current situation, within each office.
const QString kSqlSituacaoPorOficial =
    QStringLiteral(
        "select c.intCartorioId, c.strCartorio, oj.strOficialJustica,"
        " mhs.strMandadoHistoricoSituacao, count(*) as Total\n"
        "  from tblMandado m\n") +
    kCadeiaCartorio + kUltimaEntregaOficial + kOficial + kUltimoPasso +
    QStringLiteral(
        " where m.intMunicipioComarcaId = :intMunicipioComarcaId\n"
        "--1\n--2\n--3\n--4\n"
        " group by c.intCartorioId, c.strCartorio, oj.strOficialJustica,"
        " mhs.strMandadoHistoricoSituacao\n"
        " order by c.strCartorio, c.intCartorioId, oj.strOficialJustica,"
        " mhs.strMandadoHistoricoSituacao");

// 8: every writ a bailiff brought back, with the days he kept it: read from
// the returns (the writ's latest return step), so that a period reaches them
// through the steps' index by situation and day.
const QString kSqlProdutividade =
    QStringLiteral(
        "select mu.strMunicipio, oj.intMatricula, oj.intOficialJusticaId, oj.strOficialJustica,"
        " m.intProcessoId, ") +
    kNumeroUnicoAlinhado +
    QStringLiteral(
        " as strNumeroUnico, c.strCartorio, m.intMandadoId,"
        " to_char(ent.dtaEntrega, 'DD/MM/YYYY HH24:MI:SS') as dtaEntregaAoOficial,"
        " to_char(mh.dtaMandadoHistorico, 'DD/MM/YYYY HH24:MI:SS') as dtaDevolucaoDoOficial,"
        " (mh.dtaMandadoHistorico::date - ent.dtaEntrega::date) as intDifDias,"
        " mhs.strMandadoHistoricoSituacao\n"
        "  from tblMandadoHistorico mh\n"
        "  join tblMandado m on m.intMandadoId = mh.intMandadoId"
        " and m.intMunicipioComarcaId = mh.intMunicipioComarcaId\n"
        "  join tblMunicipio mu on mu.intMunicipioId = m.intMunicipioComarcaId\n") +
    kCadeiaCartorio +
    QStringLiteral(
        "  join lateral (select x.* from tblMandadoOficialJustica x"
        " where x.intMandadoId = m.intMandadoId and x.intMunicipioComarcaId = m.intMunicipioComarcaId"
        " order by x.intMandadoOficialJusticaId desc limit 1) moj on true\n") +
    kOficial +
    QStringLiteral(
        "  join tblMandadoHistoricoSituacao mhs"
        " on mhs.intMandadoHistoricoSituacaoId = mh.intMandadoHistoricoSituacaoId\n"
        "  join lateral (select max(h.dtaMandadoHistorico) as dtaEntrega"
        " from tblMandadoHistorico h where h.intMandadoId = m.intMandadoId"
        " and h.intMunicipioComarcaId = m.intMunicipioComarcaId"
        " and h.intMandadoHistoricoSituacaoId in (2, 6, 104)) ent on ent.dtaEntrega is not null\n"
        " where m.intMunicipioComarcaId = :intMunicipioComarcaId\n"
        "   and mh.intMunicipioComarcaId = :intMunicipioComarcaId\n"
        "   and mh.intMandadoHistoricoSituacaoId in (") +
    kSituacoesDevolucao +
    QStringLiteral(
        ")\n"
        "   and mh.intMandadoHistoricoId = (select max(h.intMandadoHistoricoId)"
        " from tblMandadoHistorico h where h.intMandadoId = mh.intMandadoId"
        " and h.intMunicipioComarcaId = mh.intMunicipioComarcaId"
        " and h.intMandadoHistoricoSituacaoId in (") +
    kSituacoesDevolucao +
    QStringLiteral(
        "))\n"
        "--1\n--2\n--3\n--4\n"
        " order by oj.strOficialJustica, c.intCartorioId, c.strCartorio, mh.dtaMandadoHistorico");

// ---------------------------------------------------------------- assembly

// Gathers the statement's text and values while its markers are replaced.
class Montagem {
  public:
    // Keeps a reference to the filter, not a copy, so the filter must outlive this object. The
    // district is bound at once because each statement asks for it unconditionally.
    Montagem(const QString& sql, const FiltroMandados& filtro) : f_(filtro) {
        consulta_.Sql = sql;
        Valor(QStringLiteral("intMunicipioComarcaId"), filtro.Comarca);
    }
    // The marker's line becomes the fragment when `aplicar`; otherwise it
    // stays a comment.
    void Trocar(const char* marcador, bool aplicar, const QString& fragmento) {
        // A marker left alone is harmless to the server, being an SQL comment. The fragment may
        // hold several lines, but each clause needs the marker to stand on a line of its own.
        if (aplicar)
            consulta_.Sql =
                lancamento::TrocarMarcador(consulta_.Sql, QString::fromLatin1(marcador), fragmento);
    }
    // Text and value go in under the same condition, so the statement does not name a parameter
    // without a value, nor the reverse. With office 7 the marker becomes the clause and
    // intCartorioId is bound to 7; with no office neither happens. The test is on presence, so a
    // key of 0 would still filter. Oficial, Situacao and Grupo work the same way.
    void Cartorio(const char* marcador) {
        Trocar(marcador, f_.Cartorio.has_value(), kClausulaCartorio);
        if (f_.Cartorio) Valor(QStringLiteral("intCartorioId"), *f_.Cartorio);
    }
    // The clause comes from the caller because it must use an alias the chosen statement defines,
    // while the parameter's name is the same for both clauses.
    void Oficial(const char* marcador, const QString& clausula) {
        Trocar(marcador, f_.Oficial.has_value(), clausula);
        if (f_.Oficial) Valor(QStringLiteral("intOficialJusticaId"), *f_.Oficial);
    }
    void Situacao(const char* marcador) {
        Trocar(marcador, f_.Situacao.has_value(), kClausulaSituacao);
        if (f_.Situacao) Valor(QStringLiteral("intMandadoHistoricoSituacaoId"), *f_.Situacao);
    }
    void Grupo(const char* marcador) {
        Trocar(marcador, f_.Grupo.has_value(), kClausulaGrupo);
        if (f_.Grupo) Valor(QStringLiteral("intDocumentoGrupoId"), *f_.Grupo);
    }
    // This clause and the one for the central compare with constants, so there is no value to
    // bind.
    void Urgente(const char* marcador) { Trocar(marcador, f_.Urgentes, kClausulaUrgente); }
    void Central(const char* marcador) { Trocar(marcador, f_.CentralMandados, kClausulaCentral); }
    // The period on the column the filter chose: the step's date, or the
    // hand-over's.
    QString Periodo(const QString& colunaPasso) const {
        // When the filter asks for the hand-over's date, the column passed in is ignored, so a
        // statement using this must define moj. Take a writ handed over on 20/02 whose latest step
        // is of 05/03: a period covering March finds it by the step's date and not by the
        // hand-over's.
        return ClausulaPeriodo(f_.PeriodoDistribuicao ? kDataEntrega : colunaPasso);
    }
    // Needed once for each statement that contains a period clause, and to be left out when the
    // clause is. The upper bound is exclusive, to match the "<" of ClausulaPeriodo: binding the
    // last day's own midnight would lose what happened during that day.
    void Limites() {
        const lancamento::Periodo limites = lancamento::LimitesPeriodo(f_.Inicio, f_.Fim);
        Valor(QStringLiteral("dtaInicio"), limites.inicio);
        Valor(QStringLiteral("dtaFim"), limites.fimExclusivo);
    }
    ConsultaMontada Resultado() const { return consulta_; }

  private:
    // The order of the pairs does not matter, since AplicarConsulta assigns them by name.
    void Valor(const QString& nome, const QVariant& valor) {
        consulta_.Parametros.append({nome, valor});
    }
    const FiltroMandados& f_;
    ConsultaMontada consulta_;
};

QString Dias(const FiltroMandados& f) {
    return f.Inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") +
           f.Fim.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

// ---------------------------------------------------------------- the filter's checks

std::optional<Recusa> RecusaFiltroMandados(const DadosFiltroMandados& d) {
    // A report of the current situation has no period, so the dates are neither required nor
    // compared.
    if (!d.SituacaoAtual) {
        // One missing date is enough to refuse, and the control named is the first date's even
        // when only the last is missing.
        if (!d.DataInicialPreenchida || !d.DataFinalPreenchida)
            return Recusa{QStringLiteral("Informe o período."), TipoMensagem::Simples, -1,
                          QStringLiteral("DataInicial")};
        // Equal dates are accepted and mean a single day.
        if (d.Fim < d.Inicio)
            return Recusa{
                QStringLiteral(
                    "Período incorreto. Data final não pode ser menor que a data inicial."),
                TipoMensagem::Simples, -1, QStringLiteral("DataFinal")};
    }
    if (!d.TodasSecretarias && !d.SecretariaEscolhida)
        return Recusa{QStringLiteral("Informe a secretaria."), TipoMensagem::Simples, -1,
                      QStringLiteral("CkSecretaria")};
    // The report by office has no bailiff clause in MontarConsulta, so no bailiff is demanded for
    // it.
    if (!d.TodosOficiais && d.Tipo != kSituacaoPorSecretaria && !d.OficialEscolhido)
        return Recusa{QStringLiteral("Informe o oficial de justiça."), TipoMensagem::Simples, -1,
                      QStringLiteral("ckOficial")};
    if (!d.TodosGrupos && !d.GrupoEscolhido)
        return Recusa{QStringLiteral("Informe o Grupo Documento."), TipoMensagem::Simples, -1,
                      QStringLiteral("chkDocGrupoTodos")};
    // Also independent of the type, so TodasSituacoes must be set for reports that do not filter
    // by situation.
    if (!d.TodasSituacoes && !d.SituacaoEscolhida)
        return Recusa{QStringLiteral("Informe a Situação do Mandado."), TipoMensagem::Simples, -1,
                      QStringLiteral("chkSituacaoTodas")};
    return std::nullopt;
}

// ---------------------------------------------------------------- statements

ConsultaMontada MontarConsulta(const FiltroMandados& f) {
    // Each case must handle the markers of its own statement, because the same number means
    // different clauses in different statements: "--1" is the office in one and the central in
    // another.
    switch (f.Tipo) {
        case kQuantitativoPorOficial: {
            Montagem m(kSqlQuantitativoPorOficial, f);
            m.Cartorio("--1");
            m.Oficial("--2", kClausulaOficialEntrega);
            // The statement has no separate marker for urgent writs, so this one takes both
            // clauses: the urgent one on its own line when asked for, then the period, which this
            // report requires.
            m.Trocar("--3", true,
                     (f.Urgentes ? kClausulaUrgente + u'\n' : QString()) + m.Periodo(kDataPasso));
            m.Limites();
            m.Central("--4");
            m.Situacao("--6");
            return m.Resultado();
        }
        case kNaoDevolvidos: {
            // The delay this statement computes is today less the sending day plus the term. Sent
            // on 01/03 with a term of 10 days, a writ shows 4 on 15/03 and -6 on 05/03, so a
            // negative figure means days still left.
            Montagem m(kSqlNaoDevolvidos, f);
            m.Central("--1");
            m.Grupo("--2");
            // For the current situation the marker stays a comment, and the next line then binds
            // no dates; the two conditions must change together.
            m.Trocar("--3", !f.SituacaoAtual, m.Periodo(kDataPasso));
            if (!f.SituacaoAtual) m.Limites();
            m.Cartorio("--4");
            m.Urgente("--5");
            m.Situacao("--6");
            m.Oficial("--7", kClausulaOficialEntrega);
            return m.Resultado();
        }
        // The days shown run from the latest hand-over to today, whichever date the period is
        // applied to.
        case kPorOficial: {
            Montagem m(kSqlPorOficial, f);
            m.Cartorio("--1");
            m.Urgente("--2");
            m.Oficial("--3", kClausulaOficialEntrega);
            m.Trocar("--4", true, m.Periodo(kDataPasso));
            m.Limites();
            m.Central("--5");
            m.Situacao("--6");
            return m.Resultado();
        }
        case kPartesIntimadas: {
            // Always the hand-over's period, whatever the radio says.
            Montagem m(kSqlPartesIntimadas, f);
            // No marker is replaced for the period, since the statement already contains its
            // clause on moj.dtaDistribuicao; only the two values are missing.
            m.Limites();
            m.Cartorio("--1");
            m.Oficial("--2", kClausulaOficialEntrega);
            m.Urgente("--3");
            m.Central("--4");
            return m.Resultado();
        }
        case kEntreguesAoOficial: {
            Montagem m(kSqlEntreguesAoOficial, f);
            m.Central("--1");
            m.Cartorio("--2");
            m.Urgente("--3");
            m.Oficial("--4", kClausulaOficialEntrega);
            // Uses the latest step at 2 or 104 instead of the writ's latest step, which may be a
            // 105 written afterwards. With a 104 on 03/05 and a 105 on 05/05, a period from 01/05
            // to 04/05 still finds the writ. A filter set to the hand-over's date overrides this
            // column.
            m.Trocar("--5", true, m.Periodo(QStringLiteral("ent.dtaMandadoHistorico")));
            m.Limites();
            return m.Resultado();
        }
        case kSituacaoPorSecretaria: {
            Montagem m(kSqlSituacaoPorSecretaria, f);
            m.Central("--1");
            // The hand-over's date can be chosen here too, which is why the statement joins moj
            // although it shows no bailiff. That inner join also leaves out writs without a
            // hand-over.
            m.Trocar("--2", true, m.Periodo(kDataPasso));
            m.Limites();
            m.Cartorio("--3");
            return m.Resultado();
        }
        case kSituacaoPorOficial: {
            Montagem m(kSqlSituacaoPorOficial, f);
            m.Cartorio("--1");
            // Bailiffs are filtered through oj, whose name the rows are grouped by.
            m.Oficial("--2", kClausulaOficial);
            m.Trocar("--3", true, m.Periodo(kDataPasso));
            m.Limites();
            m.Central("--4");
            return m.Resultado();
        }
        case kProdutividade: {
            // The period is always the return's day.
            Montagem m(kSqlProdutividade, f);
            // In this statement mh is the writ's latest return step, not its latest step of any
            // kind, so a later step that is not a return does not hide the writ. A writ without a
            // step at 2, 6 or 104 is left out, as it has no delivery to count from; delivered on
            // 03/03 and returned on 10/03, it shows 7 days.
            m.Cartorio("--1");
            m.Oficial("--2", kClausulaOficial);
            // Calls ClausulaPeriodo directly, since Periodo would switch to the hand-over's date
            // when the filter asks for it.
            m.Trocar("--3", true, ClausulaPeriodo(kDataPasso));
            m.Limites();
            QStringList finais;
            if (f.CentralMandados) finais << kClausulaCentral;
            if (f.Urgentes) finais << kClausulaUrgente;
            // One marker serves two optional clauses. With neither wanted the list is empty and
            // the marker stays a comment; with both, each takes its own line.
            m.Trocar("--4", !finais.isEmpty(), finais.join(u'\n'));
            return m.Resultado();
        }
        default:
            // A new report type needs its own case above, otherwise asking for it ends in this
            // exception.
            throw std::logic_error("Tipo de relatório de mandados desconhecido.");
    }
}

// Replaces whatever the query held and does not open it, which is left to the caller. The text is
// set before the values because the parameter names belong to that text.
void AplicarConsulta(const ConsultaMontada& consulta, Query& query) {
    query.Close();
    query.setSql(consulta.Sql);
    for (const auto& [nome, valor] : consulta.Parametros) query.ParamByName(nome) = valor;
}

// ---------------------------------------------------------------- captions

QString LegendaPeriodo(const FiltroMandados& f) {
    // Same condition under which MontarConsulta leaves the period out of this report, so the
    // caption does not show dates that were not applied.
    if (f.Tipo == kNaoDevolvidos && f.SituacaoAtual)
        return QStringLiteral("Situação Atual - Independente de datas");
    QString prefixo;
    // Tested before the types below so that a filter by hand-over date takes this caption for them
    // as well: kEntreguesAoOficial reaches its own wording only when PeriodoDistribuicao is false.
    if (f.Tipo == kPartesIntimadas || f.Tipo == kProdutividade || f.PeriodoDistribuicao)
        prefixo = QStringLiteral("Período de Distribuição Expediente: de ");
    else if (f.Tipo == kEntreguesAoOficial)
        prefixo = QStringLiteral("Período de Entrega Expediente: de ");
    else if (f.Tipo == kNaoDevolvidos || f.Tipo == kSituacaoPorSecretaria)
        prefixo = QStringLiteral("Período de Movimentação Expediente: de ");
    else
        prefixo = QStringLiteral("Período de Movimentação Expediente: de: ");
    // The prefix ends in "de ", which Dias completes, as in "de 01/03/2024 a 31/03/2024".
    return prefixo + Dias(f);
}

QString LegendaSecretaria(const FiltroMandados& f) {
    // The name is used as it came in the filter, so whoever sets Cartorio must set NomeCartorio
    // too, or the caption is blank.
    if (f.Cartorio) return f.NomeCartorio;
    if (f.Tipo == kSituacaoPorOficial || f.Tipo == kProdutividade)
        return QStringLiteral("Todas as Secretarias");
    return QStringLiteral("Todas as secretarias");
}

QString LegendaTipoMandado(const FiltroMandados& f) {
    // The first three types caption even an unrestricted list and add the situation when one is
    // chosen. The next three say something only for urgent writs, and the remaining types, whose
    // statements have no urgent clause, get an empty caption.
    switch (f.Tipo) {
        case kQuantitativoPorOficial:
        case kNaoDevolvidos:
        case kPorOficial: {
            QString texto =
                f.Urgentes ? QStringLiteral("Mandados Urgentes") : QStringLiteral("Todos Mandados");
            if (f.Situacao) texto += QStringLiteral(": ") + f.NomeSituacao;
            return texto;
        }
        case kPartesIntimadas:
        case kEntreguesAoOficial:
            return f.Urgentes ? QStringLiteral("Urgentes") : QString();
        case kProdutividade:
            return f.Urgentes ? QStringLiteral("Mandados Urgentes") : QString();
        default:
            return {};
    }
}

// Only an exact "S" adds the suffix; an empty value or a lower case "s" leaves the name as it is.
QString NomeOficialDoRelatorio(const QString& nome, const QString& participaCentral) {
    if (participaCentral == QStringLiteral("S"))
        return nome + QStringLiteral(" (central de mandados)");
    return nome;
}

// ---------------------------------------------------------------- the productivity file

const QString kCabecalhoCsvProdutividade = QStringLiteral(
    "COMARCA;MATRICULA;OFICIAL DE JUSTIÇA;NO.PROCESSO;NUMERO UNICO;SECRETARIA DO PROCESSO;"
    "MANDADO;Data Entrega ao Oficial;Data Devolução Oficial;Qtde de Dias;Status do Mandado");

// Result columns of kSqlProdutividade, in the order of the eleven headings of
// kCabecalhoCsvProdutividade. The two lists are matched only by position, so a column added,
// removed or moved in one must be changed at the same place in the other, along with the array's
// size.
const char* const kCamposCsvProdutividade[11] = {"strMunicipio",
                                                 "intMatricula",
                                                 "strOficialJustica",
                                                 "intProcessoId",
                                                 "strNumeroUnico",
                                                 "strCartorio",
                                                 "intMandadoId",
                                                 "dtaEntregaAoOficial",
                                                 "dtaDevolucaoDoOficial",
                                                 "intDifDias",
                                                 "strMandadoHistoricoSituacao"};

// Only words the question; it does not look at whether the file exists. The "\r" puts the path on
// a line of its own.
QString PerguntaAbrirCsv(const QString& arquivo) {
    return QStringLiteral("Deseja abrir arquivo de exportação para EXCEL criado na pasta: \r") +
           arquivo + QStringLiteral(" ?");
}

}  // namespace relatorio_mandados
