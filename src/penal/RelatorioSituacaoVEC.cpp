/*
 * Prints the district's execution cases that are in one chosen situation within a period. A table
 * of situations gives the dialog its choices, and the chosen position travels as a plain index
 * from the combo through the check of the fields to Sql. Sql picks one of two statements, one
 * testing a condition of the case and one looking for a movement of a kind. Both return the same
 * four columns and take the same three parameters, so the report's layout and Abrir serve either.
 */
#include "penal/RelatorioSituacaoVEC.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"
#include "penal/RelatoriosExecucaoComum.h"
#include "platform/Mensagens.h"

namespace relatorio_situacao_vec {

namespace {

// A situation of the case itself, dated by the case's registration.
const QString kSqlDoProcesso = QStringLiteral(
    "select v.strNumeroProcessoVEC, p.strParte, %1 as strCaixa, v.dtaProcessoVEC as dtaSituacao\n"
    "  from tblProcessoVEC v\n"
    "  left join tblParte p on p.intParteId = v.intParteId\n"
    " where v.intMunicipioComarcaId = :intMunicipioComarcaId and (%2)\n"
    "   and v.dtaProcessoVEC >= :dtaInicio and v.dtaProcessoVEC < :dtaFimExclusivo\n"
    " order by v.dtaProcessoVEC, v.strNumeroProcessoVEC");

// A situation a movement of a kind sets, dated by the movement.
const QString kSqlDaMovimentacao = QStringLiteral(
    "select v.strNumeroProcessoVEC, p.strParte, v.strCaixa, m.dtaMovimentacaoVEC as dtaSituacao\n"
    "  from tblProcessoVEC v\n"
    "  join tblMovimentacaoVEC m\n"
    "    on m.intProcessoVECId = v.intProcessoVECId and m.intMunicipioComarcaId = v.intMunicipioComarcaId\n"
    "  left join tblParte p on p.intParteId = v.intParteId\n"
    " where v.intMunicipioComarcaId = :intMunicipioComarcaId and m.intTipoMovimentacaoVECId = %1\n"
    "   and m.dtaMovimentacaoVEC >= :dtaInicio and m.dtaMovimentacaoVEC < :dtaFimExclusivo\n"
    " order by m.dtaMovimentacaoVEC, v.strNumeroProcessoVEC");

// When tipoMovimentacao is not 0, Sql reads neither condicao, which may then be null, nor
// comCaixa, because the movement statement selects the box in any case.
struct Situacao {
    const char* texto;
    int tipoMovimentacao;  // 0: a condition of the case
    const char* condicao;
    bool comCaixa;
};

// The position of a row is the number that Sql, Abrir and the combo share, so moving a row here
// moves it for all of them.
const Situacao kSituacoes[] = {
    {"PRESOS EM REGIME FECHADO", 0, "v.intRegimePenaId = 3", true},
    {"PRESOS EM REGIME SEMI-ABERTO", 0, "v.intRegimePenaId = 2", true},
    {"PRESOS EM REGIME ABERTO", 0, "v.intRegimePenaId = 1", true},
    {"APENADOS EM LIVRAMENTO CONDICIONAL", 0, "v.bolLivramentoCondicional = 'S'", true},
    {"APENADOS EM SURSIS", 7, nullptr, true},
    {"APENADOS EM INDULTO CONDICIONAL", 12, nullptr, true},
    {"APENADOS EM MEDIDA DE SEGURANÇA", 0,
     "v.bolMedidaSegurancaTratamentoAmbulatorial = 'S' or v.bolMedidaSegurancaInternacao = 'S'",
     false},
    {"APENADOS EM COMUTAÇÃO", 11, nullptr, true},
    {"APENADOS FORAGIDOS", 0, "v.bolForagido = 'S'", false},
    {"APENADOS COM MANDADO DE PRISÃO", 22, nullptr, true},
};

}  // namespace

const QStringList& Situacoes() {
    static const QStringList lista = [] {
        QStringList l;
        for (const Situacao& s : kSituacoes) l << QString::fromUtf8(s.texto);
        return l;
    }();
    return lista;
}

// Index 4, sursis, has kind 7 and gives the movement statement with that number, while index 8,
// foragidos, has kind 0 and gives the case statement with its condition. An index outside the
// table, such as -1, gives an empty string, which the dialog tests for.
QString Sql(int situacao) {
    if (situacao < 0 || situacao >= static_cast<int>(std::size(kSituacoes))) return {};
    const Situacao& s = kSituacoes[situacao];
    if (s.tipoMovimentacao) return kSqlDaMovimentacao.arg(s.tipoMovimentacao);
    // The condition lands inside parentheses, without which the "or" in the row at index 6 would
    // escape the filters on district and period. A row without a box selects a typed null, so the
    // field strCaixa still exists for the report.
    return kSqlDoProcesso.arg(
        s.comCaixa ? QStringLiteral("v.strCaixa") : QStringLiteral("null::varchar"),
        QString::fromUtf8(s.condicao));
}

// The gaps are gathered into one message: with no initial date and no choice it reads "Preencha os
// campos Data Inicial,Situação".
std::optional<QString> CamposFaltando(const QDate& inicial, const QDate& final, int situacao) {
    QStringList faltando;
    if (!inicial.isValid()) faltando << QStringLiteral("Data Inicial");
    if (!final.isValid()) faltando << QStringLiteral("Data Final");
    if (situacao < 0) faltando << QStringLiteral("Situação");
    if (faltando.isEmpty()) return std::nullopt;
    return QStringLiteral("Preencha os campos ") + faltando.join(u',');
}

}  // namespace relatorio_situacao_vec

using namespace relatorio_situacao_vec;

TFormRelatorioSituacaoVEC::TFormRelatorioSituacaoVEC() {
    QRBand1->Altura(28);
    periodo = &QRBand1->Rotulo(QString(), 0, 21, 190, 5).Nome(QStringLiteral("periodo"));
    auto& cabecalho = rel.CabecalhoColunas().Altura(6);
    QRBand2->Altura(5);
    // The heading kept is that of the fourth column, the date, because Abrir rewrites it; a column
    // put in before it would have to move the index 3.
    colunaData =
        relatorios_execucao::Colunas(cabecalho, *QRBand2,
                                     {{"Processo", "strNumeroProcessoVEC", 0, 35, false},
                                      {"Nome do Apenado", "strParte", 36, 90, false},
                                      {"Caixa", "strCaixa", 127, 30, false},
                                      {"Data de cadastro", "dtaSituacao", 158, 32, true}})[3];
    cabecalho.Linha(0, 5.5, 190, 5.5);
}

void TFormRelatorioSituacaoVEC::Abrir(int situacao, const QDate& inicial, const QDate& final) {
    const lancamento::Periodo p = lancamento::LimitesPeriodo(inicial, final);
    Titulo->texto = QStringLiteral("RELAÇÃO DE ") + Situacoes().value(situacao);
    periodo->texto = lancamento::LegendaPeriodo(QStringLiteral("Período de "), inicial,
                                                QStringLiteral(" a "), final);
    // The statement is recognised by its own text, as only the movement one contains
    // "dtaMovimentacaoVEC as". Rewording that alias or its spacing would give movement situations
    // the heading of the registration date without any error. Both outcomes set the text, so a
    // second Abrir on the same report does not keep an old heading.
    colunaData->texto = Sql(situacao).contains(QLatin1String("dtaMovimentacaoVEC as"))
                            ? QStringLiteral("Data da Situação")
                            : QStringLiteral("Data de cadastro");
    sqlPrincipal.Close();
    sqlPrincipal.setSql(Sql(situacao));
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dtaInicio") = p.inicio;
    // The statements compare this limit with <, so a date exactly equal to it is left out.
    sqlPrincipal.ParamByName("dtaFimExclusivo") = p.fimExclusivo;
    sqlPrincipal.Open();
}

TFormSelecionarSituacaoVEC::TFormSelecionarSituacaoVEC(QWidget* dono) : TFormSelecionarData(dono) {
    setObjectName(QStringLiteral("FormSelecionarSituacaoVEC"));
    setWindowTitle(QStringLiteral("Selecionar Situação"));
    lblTitulo->setText(QStringLiteral("Relatórios por Situação"));
    cmbEscolhaRelatorio = new QComboBox(this);
    cmbEscolhaRelatorio->setObjectName(QStringLiteral("cmbEscolhaRelatorio"));
    // Adding items to an empty combo makes the first one current, so the index has to be reset
    // after this line, not before it.
    cmbEscolhaRelatorio->addItems(Situacoes());
    // No item is chosen at first, although the first one is shown.
    cmbEscolhaRelatorio->setCurrentIndex(-1);
    cmbEscolhaRelatorio->setPlaceholderText(Situacoes().value(0));
    if (auto* corpo = qobject_cast<QVBoxLayout*>(layout())) {
        corpo->insertWidget(corpo->count() - 1, new QLabel(QStringLiteral("Situação"), this));
        corpo->insertWidget(corpo->count() - 1, cmbEscolhaRelatorio);
    }
}

void TFormSelecionarSituacaoVEC::btnImprimirClick() {
    const QDate inicial = DataInicial->Date().date();
    const QDate final = DataFinal->Date().date();
    const int situacao = cmbEscolhaRelatorio->currentIndex();
    if (const auto faltando = CamposFaltando(inicial, final, situacao)) {
        ShowMessage(*faltando);
        return;
    }
    // Index -1 has already been refused above, so this catches an index past the end of the table,
    // which needs the combo to hold more items than Situacoes gives.
    if (Sql(situacao).isEmpty()) {
        ShowMessage(QStringLiteral(
            "Ocorreu um erro ao identificar sua escolha!\nFoi cancelada a contrução do relatório."));
        return;
    }
    // The factory reads the dates and the choice by reference, so it has to run before this method
    // returns.
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto r = std::make_unique<TFormRelatorioSituacaoVEC>();
            r->Abrir(situacao, inicial, final);
            return r;
        },
        [&](TFormRelatorioBasico& r) {
            if (MostrarRelatorio)
                MostrarRelatorio(r);
            else
                r.Visualizar(this);
        });
}
