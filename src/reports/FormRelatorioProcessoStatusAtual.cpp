/*
 * Prepares one of two queries for the same inherited layout, chosen by the filter's mode. The
 * current-status query is assembled by replacing marker lines, and its parameters are bound only
 * where their condition was put in. The changes query calls a procedure with a fixed parameter
 * list, so there a missing choice travels as null. Both paths run after PrepararComum, set the
 * caption in labTitulo and leave the query closed.
 */
#include "reports/FormRelatorioProcessoStatusAtual.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// The cases with their current status; every optional condition stands on
// a marker line of its own, and the order on the last one.
const QString kSqlAtual = QStringLiteral(
    "select p.intProcessoId, p.intMunicipioComarcaId, p.dtaAbertura, p.intClasseCNJId as intClasseId,\n"
    "       coalesce(k.strClasseCNJ, ta.strTipoAcao) as strTipoAcao,\n"
    "       coalesce(upper(co.strCompetencia), n.strNatureza) as strCompetenciaNatureza,\n"
    "       upper(v.strVara) as strVara, n.strNatureza, ps.strProcessoStatus,\n"
    "       psh.intProcessoStatusId, um.DtaMovimento as dtaUltMovimento,\n"
    "       (current_date - um.DtaMovimento::date) as intQtdeDias,\n"
    "       um.StrTipoMovimento as strTipoMovimento,\n"
    "       lpad(p.strNumeroUnico, 25, '0') as strNumeroUnico, d.dtaDistribuicao, j.strJuiz\n"
    "  from tblProcesso p\n"
    "  join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId\n"
    "   and pr.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "  join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId\n"
    "   and d.intMunicipioComarcaId = pr.intMunicipioComarcaId\n"
    "  join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  join tblCartorio c on c.intCartorioId = d.intCartorioId\n"
    "   and c.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  join tblProcessoStatusHistorico psh\n"
    "    on psh.intProcessoStatusHistoricoId = pr.intProcessoStatusHistoricoId\n"
    "   and psh.intMunicipioComarcaId = pr.intMunicipioComarcaId\n"
    "  join tblProcessoStatus ps on ps.intProcessoStatusId = psh.intProcessoStatusId\n"
    "  left join tblJuiz j on j.intJuizId = d.intJuizId\n"
    "  left join tblCompetencia co on co.intCompetenciaId = p.intCompetenciaId\n"
    "  left join tblClasseCNJ k on k.intClasseCNJId = p.intClasseCNJId\n"
    "  left join tblNatureza n on n.intNaturezaId = p.intNaturezaId\n"
    "  left join tblTipoAcao ta on ta.intTipoAcaoId = p.intTipoAcaoId\n"
    "  left join viewUltimoMovimento um on um.intProcessoId = p.intProcessoId\n"
    "   and um.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    " where\n"
    "--1\n"
    "--3\n"
    "--4\n"
    "--5\n"
    "--6\n"
    "--8\n"
    "--9\n"
    " order by\n"
    "--7");

// The last four digits of the case number sort ahead of the whole number: 32000 comes before
// 12001, because "2000" is less than "2001". The full number at the end settles ties, so the order
// is the same on each run. Status and court lead in all three orders.
const QString kOrdemProcesso = QStringLiteral(
    " ps.strProcessoStatus, v.strVara, right(p.intProcessoId::text, 4), p.intProcessoId");
// Here strTipoAcao is the output column, that is, the CNJ class or, where there is none, the
// action type. PostgreSQL prefers an output name over a table column in order by, but only when it
// stands alone, so it must not be wrapped in an expression.
const QString kOrdemClasse = QStringLiteral(
    " ps.strProcessoStatus, v.strVara, strTipoAcao, right(p.intProcessoId::text, 4), p.intProcessoId");
const QString kOrdemDistribuicao = QStringLiteral(
    " ps.strProcessoStatus, v.strVara, d.dtaDistribuicao, right(p.intProcessoId::text, 4),"
    " p.intProcessoId");

// The parameter list is fixed, so each name must be bound on every call. The casts give the server
// a definite type even when the value is null.
const QString kSqlMudancas = QStringLiteral(
    "select * from sp_RelatorioMudancaStatusProcesso(:intMunicipioComarcaId::integer,"
    " :dtaInicial::timestamp , :dtaFinal::timestamp , :intProcessoStatusId::integer ,"
    " :intCartorioId::integer , :intNaturezaId::integer , :intCompetenciaId::integer ,"
    " :intTipoAcaoId::integer , :intClasseCNJId::integer , :bolBaixadoCustasPendente::char(1) ,"
    " :strOrdem::varchar)");

// A null that still carries the integer type, for a filter that was not chosen.
QVariant Nulo() {
    return QVariant(QMetaType(QMetaType::Int));
}

// Turns an optional id into a bindable value: 3 stays 3, and an empty one becomes null.
// TFormRelatorioProcessoStatus sends 0 for the same case, so the two procedures' conventions must
// not be mixed.
QVariant Valor(const std::optional<int>& id) {
    return id ? QVariant(*id) : Nulo();
}

}  // namespace

TFormRelatorioProcessoStatusAtual::TFormRelatorioProcessoStatusAtual()
    : TRelatorioStatusProcesso(QStringLiteral("RELATÓRIO DE STATUS ATUAL DO PROCESSO"), false) {}

// Only mode 4 leads to the changes procedure; any other value falls to the current-status
// statement.
void TFormRelatorioProcessoStatusAtual::Preparar(const FiltroStatusProcesso& filtro) {
    PrepararComum(filtro);
    if (filtro.modo == 4)
        PrepararMudancas(filtro);
    else
        PrepararAtual(filtro);
}

void TFormRelatorioProcessoStatusAtual::PrepararAtual(const FiltroStatusProcesso& filtro) {
    using lancamento::TrocarMarcador;
    // This condition is put in unconditionally: it directly follows "where" and so has no AND,
    // while the optional ones below start with AND and rely on it standing first. Without it the
    // statement would not parse.
    QString sql =
        TrocarMarcador(kSqlAtual, QStringLiteral("--1"),
                       QStringLiteral("p.intMunicipioComarcaId = :intMunicipioComarcaId"));
    // When no status is chosen the marker stays behind as an SQL comment and restricts nothing.
    // The other optional markers behave alike.
    if (filtro.status)
        sql = TrocarMarcador(sql, QStringLiteral("--3"),
                             QStringLiteral("AND psh.intProcessoStatusId = :intProcessoStatusId"));
    if (filtro.cartorio)
        sql = TrocarMarcador(sql, QStringLiteral("--4"),
                             QStringLiteral("AND c.intCartorioId = :intCartorioId"));
    // Both variants use the same parameter name on different columns, so the binding below needs
    // no second look at naturezaEscolhida. The next condition does the same with
    // intClasseTipoAcao.
    if (filtro.competencia)
        sql = TrocarMarcador(
            sql, QStringLiteral("--5"),
            filtro.naturezaEscolhida
                ? QStringLiteral("AND p.intNaturezaId = :intCompetenciaNatureza")
                : QStringLiteral("AND p.intCompetenciaId = :intCompetenciaNatureza"));
    if (filtro.classe)
        sql = TrocarMarcador(sql, QStringLiteral("--6"),
                             filtro.tipoAcaoEscolhido
                                 ? QStringLiteral("AND p.intTipoAcaoId = :intClasseTipoAcao")
                                 : QStringLiteral("AND p.intClasseCNJId = :intClasseTipoAcao"));
    // Only while status 7 is chosen, where the option is shown.
    const bool custas = filtro.soBaixadosCustasPendentes && filtro.status == 7;
    // The value is a literal in the condition, so there is nothing to bind for it further down.
    if (custas)
        sql = TrocarMarcador(sql, QStringLiteral("--8"),
                             QStringLiteral("AND p.bolBaixadoComCustasPendente = 'S'"));
    // A chosen judge counts only while mostrarJuiz is set. The judge tested is that of the
    // distribution, and the binding below repeats this double test.
    if (filtro.mostrarJuiz && filtro.juiz)
        sql = TrocarMarcador(sql, QStringLiteral("--9"),
                             QStringLiteral("AND d.intJuizId = :intJuizId"));
    // This marker must always be replaced, since an "order by" followed by nothing is invalid SQL.
    // Codes 2 and 3 have their own order; any other value sorts by case number.
    sql = TrocarMarcador(sql, QStringLiteral("--7"),
                         filtro.ordem == 2   ? kOrdemClasse
                         : filtro.ordem == 3 ? kOrdemDistribuicao
                                             : kOrdemProcesso);
    sqlPrincipal.Close();
    sqlPrincipal.setSql(sql);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    // From here each binding is guarded by the test that put its condition in. A condition added
    // above needs its partner here, or its parameter stays without a value.
    if (filtro.status) sqlPrincipal.ParamByName("intProcessoStatusId") = *filtro.status;
    if (filtro.cartorio) sqlPrincipal.ParamByName("intCartorioId") = *filtro.cartorio;
    if (filtro.competencia)
        sqlPrincipal.ParamByName("intCompetenciaNatureza") = *filtro.competencia;
    if (filtro.classe) sqlPrincipal.ParamByName("intClasseTipoAcao") = *filtro.classe;
    if (filtro.mostrarJuiz && filtro.juiz) sqlPrincipal.ParamByName("intJuizId") = *filtro.juiz;
    // The caption must follow the same codes as the order chosen above, with the case number again
    // as the fallback.
    labTitulo->texto = filtro.ordem == 3   ? QStringLiteral("Ordenado por Data de Distribuição")
                       : filtro.ordem == 2 ? QStringLiteral(" ordenado por Classe CNJ/Tipo Ação")
                                           : QStringLiteral(" ordenado por Nº do Processo Antigo");
}

// Unlike PrepararAtual, this path uses the filter's dates. It ignores the judge, for which the
// procedure has no parameter.
void TFormRelatorioProcessoStatusAtual::PrepararMudancas(const FiltroStatusProcesso& filtro) {
    // A missing final date makes the period a single day: a start of 10/05 alone gives 10/05
    // 00:00:00 to 10/05 23:59:59 once the second is taken off below.
    const lancamento::Periodo limites =
        lancamento::LimitesPeriodo(filtro.inicio, filtro.fim.value_or(filtro.inicio));
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlMudancas);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dtaInicial") = limites.inicio;
    // The last second of the final day: the procedure counts up to its end.
    sqlPrincipal.ParamByName("dtaFinal") = limites.fimExclusivo.addSecs(-1);
    sqlPrincipal.ParamByName("intProcessoStatusId") = Valor(filtro.status);
    sqlPrincipal.ParamByName("intCartorioId") = Valor(filtro.cartorio);
    // The single id goes to the parameter its flag names and the other one gets null. With
    // competencia 5 and naturezaEscolhida unset, intNaturezaId is null and intCompetenciaId is 5.
    // Class and action type follow the same pattern.
    sqlPrincipal.ParamByName("intNaturezaId") =
        filtro.naturezaEscolhida ? Valor(filtro.competencia) : Nulo();
    sqlPrincipal.ParamByName("intCompetenciaId") =
        filtro.naturezaEscolhida ? Nulo() : Valor(filtro.competencia);
    sqlPrincipal.ParamByName("intTipoAcaoId") =
        filtro.tipoAcaoEscolhido ? Valor(filtro.classe) : Nulo();
    sqlPrincipal.ParamByName("intClasseCNJId") =
        filtro.tipoAcaoEscolhido ? Nulo() : Valor(filtro.classe);
    const bool custas = filtro.soBaixadosCustasPendentes && filtro.status == 7;
    // Without the option a null string is sent, not "N" as in TFormRelatorioProcessoStatus.
    sqlPrincipal.ParamByName("bolBaixadoCustasPendente") =
        custas ? QVariant(QStringLiteral("S")) : QVariant(QMetaType(QMetaType::QString));
    // The procedure takes the order as text, so code 2 is sent as "2".
    sqlPrincipal.ParamByName("strOrdem") = QString::number(filtro.ordem);
    // The name is trimmed because it lands in the middle of the sentence: "JULGADO " gives
    // "RELATÓRIO DE PROCESSOS JULGADO POR PERÍODO". Without a status the title speaks of changed
    // statuses in general.
    QString titulo =
        filtro.status ? QStringLiteral("RELATÓRIO DE PROCESSOS ") + filtro.nomeStatus.trimmed() +
                            QStringLiteral(" POR PERÍODO ")
                      : QStringLiteral("RELATÓRIO DE PROCESSOS C/ STATUS ALTERADOS POR PERÍODO ");
    titulo += filtro.ordem == 2   ? QStringLiteral(" (Ordenado por Classe CNJ/Tipo Ação)")
              : filtro.ordem == 3 ? QStringLiteral(" (Ordenado por Data de Distribuição)")
                                  : QStringLiteral(" (Ordenado por Nº do Processo Antigo)");
    // In this mode the label carries a whole title with the order in brackets, where PrepararAtual
    // writes only the order.
    labTitulo->texto = titulo;
}
