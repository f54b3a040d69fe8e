/*
 * Counts cases by court type, court, competence and status for a period, and adds to each court a
 * line with the cases still in progress from before it. The statement is a template: Preparar
 * starts from it at each call, swaps the `--n` markers for the conditions the filter asks for, and
 * then binds the values. A marker left in place is just an SQL comment, so an absent filter needs
 * no condition. The constructor sets only the layout, so the report has no statement until
 * Preparar has run.
 */
#include "distribution/FormRelatorioProcessoDistribuidoVara2.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

using namespace relatorios_distribuicao;

namespace {

// The counts of the period, then each court's cases in progress from
// before it; every optional condition on its marker line, values bound.
const QString kSqlPrincipal = QStringLiteral(
    "select tv.strTipoVara, v.strVara, ps.strProcessoStatus,\n"
    "       coalesce(comp.strCompetencia, nat.strNatureza) as strCompetencia,\n"
    "       count(*) as qtd, count(*) as qtd2\n"
    "  from tblProcesso p\n"
    "  join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId\n"
    "   and pr.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "  join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId\n"
    "   and d.intMunicipioComarcaId = pr.intMunicipioComarcaId\n"
    "  join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  join tblTipoVara tv on tv.intTipoVaraId = v.intTipoVaraId\n"
    "  left join tblCompetencia comp on comp.intCompetenciaId = p.intCompetenciaId\n"
    "  left join tblNatureza nat on nat.intNaturezaId = p.intNaturezaId\n"
    "  join tblProcessoStatusHistorico psh on psh.intProcessoStatusHistoricoId = pr.intProcessoStatusHistoricoId\n"
    "   and psh.intMunicipioComarcaId = pr.intMunicipioComarcaId\n"
    "  join tblProcessoStatus ps on ps.intProcessoStatusId = psh.intProcessoStatusId\n"
    " where p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "--2\n"
    "--3\n"
    "--4\n"
    "--5\n"
    "--6\n"
    "--8\n"
    " group by tv.strTipoVara, v.strVara, coalesce(comp.strCompetencia, nat.strNatureza),"
    " ps.strProcessoStatus\n"
    "union all\n"
    "select tv.strTipoVara, v.strVara, ' PROCESSOS REMANESCENTES(TRAMITANDO)', '', count(*), 0\n"
    "  from tblProcesso p\n"
    "  join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId\n"
    "   and pr.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "  join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId\n"
    "   and d.intMunicipioComarcaId = pr.intMunicipioComarcaId\n"
    "  join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  join tblTipoVara tv on tv.intTipoVaraId = v.intTipoVaraId\n"
    "  join tblProcessoStatusHistorico psh on psh.intProcessoStatusHistoricoId = pr.intProcessoStatusHistoricoId\n"
    "   and psh.intMunicipioComarcaId = pr.intMunicipioComarcaId\n"
    " where p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "--7\n"
    "   and psh.intProcessoStatusId = 1\n"
    "--4\n"
    "--8\n"
    " group by tv.strTipoVara, v.strVara\n"
    " order by 1, 2, 4, 3");

// The second half of the union selects '' as its competence, and that emptiness is what marks its
// rows. The same value places them: the order is court type, court, competence, status, and an
// empty text sorts before the named competences, so the remaining cases open their court's block.
bool Remanescente(const relatorio::Contexto& c) {
    return c.Texto("strCompetencia").isEmpty();
}

}  // namespace

TFormRelatorioProcessoDistribuidoVara2::TFormRelatorioProcessoDistribuidoVara2() {
    Titulo->texto = QStringLiteral("Relatório Estatístico de Processos Distribuídos");
    // The five captions below are 5 apart, the last ending at 46, just inside this height; they
    // stay empty until Preparar describes the chosen filter in them.
    QRBand1->Altura(47);
    periodo = &QRBand1->Rotulo({}, 0, 21, 190, 5).Nome(QStringLiteral("periodo"));
    status = &QRBand1->Rotulo({}, 0, 26, 190, 5).Nome(QStringLiteral("status"));
    compnat = &QRBand1->Rotulo({}, 0, 31, 190, 5).Nome(QStringLiteral("compnat"));
    classetip = &QRBand1->Rotulo({}, 0, 36, 190, 5).Nome(QStringLiteral("classetip"));
    assistencia = &QRBand1->Rotulo({}, 0, 41, 190, 5).Nome(QStringLiteral("assistencia"));

    // The groups nest as type, court and competence, in the order of the statement's first three
    // sort columns; changing one without the other would split a group into several pieces. The
    // status has no group, as it is the detail line itself.
    auto& porTipo = rel.AgruparPor(QStringLiteral("strTipoVara"));
    auto& cabecalhoTipo = porTipo.Cabecalho().Altura(6);
    cabecalhoTipo.Rotulo(QStringLiteral("Tipo Vara:"), 0, 0.5, 20, 5).Negrito();
    cabecalhoTipo.Campo(QStringLiteral("strTipoVara"), 21, 0.5, 150, 5)
        .Nome(QStringLiteral("strTipoVara"))
        .Negrito();
    auto& porVara = rel.AgruparPor(QStringLiteral("strVara"));
    auto& cabecalhoVara = porVara.Cabecalho().Altura(6);
    cabecalhoVara.Rotulo(QStringLiteral("Vara:"), 5, 0.5, 12, 5).Negrito();
    cabecalhoVara.Campo(QStringLiteral("strVara"), 18, 0.5, 150, 5).Nome(QStringLiteral("strVara"));
    auto& porCompetencia = rel.AgruparPor(QStringLiteral("strCompetencia"));
    auto& cabecalhoCompetencia = porCompetencia.Cabecalho().Altura(5.5);
    cabecalhoCompetencia
        .Formula(
            [](const relatorio::Contexto& c) {
                // The remaining cases have no competence to name, so their header band prints
                // without text.
                return Remanescente(c)
                           ? QString()
                           : QStringLiteral("Competência: ") + c.Texto("strCompetencia");
            },
            10, 0.5, 170, 4.5)
        .Nome(QStringLiteral("lblCompetencia"));

    QRBand2->Altura(4.5);
    QRBand2->Campo(QStringLiteral("strProcessoStatus"), 15, 0, 120, 4)
        .Nome(QStringLiteral("strProcessoStatus"));
    // The line shows qtd while the totals add qtd2. The two are equal for the period's rows and
    // differ only for the remaining cases, which are shown but not added.
    QRBand2->Campo(QStringLiteral("qtd"), 140, 0, 30, 4).Nome(QStringLiteral("qtd")).Direita();

    // The remaining cases add 0 to every total (qtd2).
    auto& somaCompetencia = rel.Somar(QStringLiteral("qtd2"), &porCompetencia);
    auto& rodapeCompetencia = porCompetencia.Rodape().Altura(5.5);
    // A total for the remaining cases would print 0 under an empty competence name, so their group
    // has no footer.
    rodapeCompetencia.imprimirSe = [](const relatorio::Contexto& c) { return !Remanescente(c); };
    rodapeCompetencia
        .Formula(
            [](const relatorio::Contexto& c) {
                return QStringLiteral("Total Competência: ") + c.Texto("strCompetencia");
            },
            10, 0.5, 125, 4.5)
        .Nome(QStringLiteral("lblTotalCompetencia"));
    rodapeCompetencia.ValorTotal(somaCompetencia, QStringLiteral("0"), 140, 0.5, 30, 4.5)
        .Nome(QStringLiteral("TotalCompetencia"))
        .Direita();
    // With 40 remaining cases and two statuses of 10 and 5 in the period, the court's lines read
    // 40, 10 and 5, but its total is 0 + 10 + 5 = 15.
    auto& somaVara = rel.Somar(QStringLiteral("qtd2"), &porVara);
    auto& rodapeVara = porVara.Rodape().Altura(6);
    rodapeVara
        .Formula(
            [](const relatorio::Contexto& c) {
                return QStringLiteral("Total Vara: ") + c.Texto("strVara");
            },
            5, 0.5, 130, 5)
        .Negrito();
    rodapeVara.ValorTotal(somaVara, QStringLiteral("0"), 140, 0.5, 30, 5)
        .Nome(QStringLiteral("TotalVara"))
        .Negrito()
        .Direita();
    auto& somaTipo = rel.Somar(QStringLiteral("qtd2"), &porTipo);
    auto& rodapeTipo = porTipo.Rodape().Altura(7);
    rodapeTipo
        .Formula(
            [](const relatorio::Contexto& c) {
                return QStringLiteral("Total Tipo Vara: ") + c.Texto("strTipoVara");
            },
            0, 1, 135, 5)
        .Negrito();
    rodapeTipo.ValorTotal(somaTipo, QStringLiteral("0"), 140, 1, 30, 5)
        .Nome(QStringLiteral("TotalTipoVara"))
        .Negrito()
        .Direita();
    // With this band hidden, the notes go into rodape, raised to 18 to hold them: they stand at 9
    // and 13, the second ending at 17.
    QRBand3->Visivel(false);
    rodape->Altura(18);
    rodape
        ->Rotulo(
            QStringLiteral("Obs.:Este relatório mostra apenas a distribuição atual do processo"), 0,
            9, 190, 4)
        .Tamanho(7);
    rodape
        ->Rotulo(QStringLiteral(
                     "Obs.:Para este relatório conta apenas a distribuição atual do processo"),
                 0, 13, 190, 4)
        .Tamanho(7);
}

void TFormRelatorioProcessoDistribuidoVara2::Preparar(const FiltroProcessoTipoAcao& f,
                                                      const std::optional<int>& situacao,
                                                      const QString& nomeSituacao) {
    sqlPrincipal.Close();
    const QString coluna =
        f.PorAbertura ? QStringLiteral("p.dtaAbertura") : QStringLiteral("d.dtaDistribuicao");
    // Works on a copy, so the template keeps its markers and a second call with other filters does
    // not inherit the conditions of the first.
    QString sql = kSqlPrincipal;
    sql = lancamento::TrocarMarcador(
        sql, QStringLiteral("--2"),
        QStringLiteral("   and %1 >= :dataInicial and %1 < :dataFinal").arg(coluna));
    // Uses the same date column as the period's condition and the opposite side of dataInicial, so
    // no case falls in both halves: with a period from 1 March, one dated 28 February can only be
    // a remaining case and one dated 1 March is counted in the period.
    sql = lancamento::TrocarMarcador(sql, QStringLiteral("--7"),
                                     QStringLiteral("   and %1 < :dataInicial").arg(coluna));
    // The chosen status narrows only the period's counts; the remaining cases are fixed at status
    // 1 in the template.
    if (situacao)
        sql = lancamento::TrocarMarcador(
            sql, QStringLiteral("--3"),
            QStringLiteral("   and psh.intProcessoStatusId = :intStatus"));
    // This marker stands in both halves of the union, so the condition is needed in both places;
    // they share the one parameter.
    if (f.Vara)
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--4"),
                                         QStringLiteral("   and v.intVaraId = :intVaraId"));
    // Only the first half has this marker. The second joins neither the competence nor the nature
    // table, so this condition could not be used there as written.
    if (f.Competencia)
        sql = lancamento::TrocarMarcador(
            sql, QStringLiteral("--5"),
            f.TipoDaCompetencia == TipoCompetencia::Natureza
                ? QStringLiteral("   and nat.intNaturezaId = :intCompetenciaId")
                : QStringLiteral("   and comp.intCompetenciaId = :intCompetenciaId"));
    if (f.Classe)
        sql = lancamento::TrocarMarcador(
            sql, QStringLiteral("--6"),
            f.TipoDaClasse == TipoClasse::TipoAcao
                ? QStringLiteral("   and p.intTipoAcaoId = :intClasseId")
                : QStringLiteral("   and p.intClasseCNJId = :intClasseId"));
    // A value other than S or N leaves the marker as a comment, and cases with and without legal
    // aid are both counted.
    if (f.Assistencia == u'S')
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--8"),
                                         QStringLiteral("   and p.bolAssistenciaJudiciaria = 'S'"));
    else if (f.Assistencia == u'N')
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--8"),
                                         QStringLiteral("   and p.bolAssistenciaJudiciaria = 'N'"));
    // The finished text must be set before binding, because the parameter names come from the
    // conditions just put into it.
    sqlPrincipal.setSql(sql);
    const lancamento::Periodo limites = lancamento::LimitesPeriodo(f.Inicio, f.Fim);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dataInicial") = limites.inicio;
    sqlPrincipal.ParamByName("dataFinal") = limites.fimExclusivo;
    // The tests here repeat those that added the conditions, so a value is bound only when its
    // name is in the statement; a new optional filter needs both.
    if (situacao) sqlPrincipal.ParamByName("intStatus") = *situacao;
    if (f.Vara) sqlPrincipal.ParamByName("intVaraId") = *f.Vara;
    if (f.Competencia) sqlPrincipal.ParamByName("intCompetenciaId") = *f.Competencia;
    if (f.Classe) sqlPrincipal.ParamByName("intClasseId") = *f.Classe;

    const QString formato = QStringLiteral("dd/MM/yyyy");
    periodo->texto = (f.PorAbertura ? QStringLiteral("Período de abertura: ")
                                    : QStringLiteral("Período de distribuição: ")) +
                     f.Inicio.toString(formato) + QStringLiteral(" e ") + f.Fim.toString(formato);
    status->texto =
        situacao ? QStringLiteral("Status: ") + nomeSituacao : QStringLiteral("Status: Todos");
    // The type flag that chose the condition's column also chooses the word in the caption, so the
    // header names the same kind of filter that was applied.
    if (!f.Competencia)
        compnat->texto = QStringLiteral("Competência/Natureza: todas");
    else
        compnat->texto =
            (f.TipoDaCompetencia == TipoCompetencia::Natureza ? QStringLiteral("Natureza: ")
                                                              : QStringLiteral("Competência: ")) +
            f.NomeCompetencia;
    if (!f.Classe)
        classetip->texto = QStringLiteral("ClasseCNJ/Tipoação: todas");
    else
        classetip->texto =
            (f.TipoDaClasse == TipoClasse::TipoAcao ? QStringLiteral("Tipoação: ")
                                                    : QStringLiteral("ClasseCNJ: ")) +
            f.NomeClasse;
    assistencia->texto = LegendaAssistencia(f);
}
