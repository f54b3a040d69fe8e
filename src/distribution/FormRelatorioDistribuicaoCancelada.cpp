/*
 * Lists the distributions of one district in a period whose case has status 5 in its history, with
 * a block of labelled fields for each. The constructor sets up the page, the fixed query and the
 * bands once. Preparar then supplies what changes from run to run: the district, the date limits
 * and the two caption texts. It has to be called before the report runs, because the constructor
 * gives the query parameters no values.
 */
#include "distribution/FormRelatorioDistribuicaoCancelada.h"

#include "distribution/RelatoriosDistribuicaoComum.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// Every distribution of the period whose case had its distribution
// cancelled at some time; a case with several cancellations is still one
// line per distribution.
const QString kSqlDistribuicao = QStringLiteral(
    "select 5 as intProcessoStatusId, d.*, v.strVara, j.strJuiz, c.strCartorio,"
    " oj.strOficialJustica, m.strMunicipio,\n"
    "       n.strNatureza, ta.strTipoAcao, pc.strProcedimento, p.monAcao,"
    " td.strTipoDistribuicao, e.strEscrivao,\n"
    "       lpad(p.strNumeroUnico, greatest(25, length(p.strNumeroUnico)), '0') as strNumeroUnico\n"
    "  from tblDistribuicao d\n"
    "  join tblProcesso p on p.intProcessoId = d.intProcessoId\n"
    "   and p.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  join tblCartorio c on c.intCartorioId = d.intCartorioId\n"
    "   and c.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  join tblMunicipio m on m.intMunicipioId = d.intMunicipioComarcaId\n"
    "  left join tblOficialJustica oj on oj.intOficialJusticaId = d.intOficialJusticaId\n"
    "  left join tblJuiz j on j.intJuizId = d.intJuizId\n"
    "  left join tblNatureza n on n.intNaturezaId = p.intNaturezaId\n"
    "  left join tblTipoAcao ta on ta.intTipoAcaoId = p.intTipoAcaoId\n"
    "  left join tblProcedimento pc on pc.intProcedimentoId = p.intProcedimentoId\n"
    "  left join tblTipoDistribuicao td on td.intTipoDistribuicaoId = d.intTipoDistribuicaoId\n"
    "  left join tblEscrivao e on e.intEscrivaoId = d.intEscrivaoId\n"
    " where d.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and d.dtaDistribuicao >= :dataInicial and d.dtaDistribuicao < :dataFinal\n"
    "   and exists (select from tblProcessoStatusHistorico h\n"
    "                where h.intProcessoId = d.intProcessoId\n"
    "                  and h.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "                  and h.intProcessoStatusId = 5)\n"
    " order by d.dtaDistribuicao, d.intDistribuicaoId");

}  // namespace

TFormRelatorioDistribuicaoCancelada::TFormRelatorioDistribuicaoCancelada() {
    relatorios_distribuicao::PaginaPaisagem(*this);
    rel.fontePadrao = relatorio::Fonte::Arial(8);
    Titulo->texto = QStringLiteral("RELATÓRIO DE DISTRIBUIÇÕES CANCELADAS");
    // The query text never changes, so it is set once here and Preparar only binds parameters.
    sqlPrincipal.setSql(kSqlDistribuicao);
    QRBand1->Altura(27);
    QRBand1->Rotulo(QStringLiteral("PERÍODO DE "), 0, 21, 20, 5).Negrito();
    // Created with no text; the pointer is kept so that Preparar can write the start date into it,
    // as it does the end date through LabFinal.
    LabInicial = &QRBand1->Rotulo({}, 20, 21, 20, 5).Nome(QStringLiteral("LabInicial")).Negrito();
    QRBand1->Rotulo(QStringLiteral("A"), 41, 21, 4, 5).Negrito();
    LabFinal = &QRBand1->Rotulo({}, 46, 21, 20, 5).Nome(QStringLiteral("LabFinal")).Negrito();

    QRBand2->Altura(26);
    QRBand2->Rotulo(QStringLiteral("Processo"), 0, 0, 16, 4.5).Negrito();
    // The query pads this number with zeros on the left to 25 characters, so one of 20 gets five
    // zeros. A longer number keeps its full length, which a fixed lpad to 25 would cut.
    QRBand2->Campo(QStringLiteral("strNumeroUnico"), 17, 0, 55, 4.5)
        .Nome(QStringLiteral("strNumeroUnico"));
    QRBand2->Campo(QStringLiteral("intProcessoId"), 73, 0, 20, 4.5)
        .Nome(QStringLiteral("intProcessoId"));
    // The second item of each row must be a column of the query. Judge, officer, class names and
    // clerk come from left joins, so a distribution without them is still listed with the value
    // empty, while Vara and Cartório are inner joins.
    relatorios_distribuicao::CamposRotulados(
        *QRBand2,
        {
            {"Vara", "strVara", 0, 5, 130},
            {"Cartório", "strCartorio", 140, 5, 137},
            {"Data", "dtaDistribuicao", 0, 10, 60},
            {"Juiz", "strJuiz", 70, 10, 110},
            {"Oficial de Justiça", "strOficialJustica", 190, 10, 87},
            {"Natureza", "strNatureza", 0, 15, 80},
            {"Tipo Ação", "strTipoAcao", 90, 15, 90},
            {"Procedimento", "strProcedimento", 190, 15, 87},
            {"Tipo Distribuição", "strTipoDistribuicao", 0, 20, 130},
            {"Escrivão", "strEscrivao", 140, 20, 137},
        },
        30);
    QRBand2->Linha(0, 25.5, 277, 25.5);
}

// Closes the query before binding, so that a second call with other dates does not work on the
// earlier result.
void TFormRelatorioDistribuicaoCancelada::Preparar(const QDate& inicio, const QDate& fim) {
    sqlPrincipal.Close();
    const lancamento::Periodo limites = lancamento::LimitesPeriodo(inicio, fim);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dataInicial") = limites.inicio;
    sqlPrincipal.ParamByName("dataFinal") = limites.fimExclusivo;
    // The captions take the dates as asked, not the query limits: the upper limit is exclusive and
    // would not show the last day of the period.
    LabInicial->texto = inicio.toString(QStringLiteral("dd/MM/yyyy"));
    LabFinal->texto = fim.toString(QStringLiteral("dd/MM/yyyy"));
}
