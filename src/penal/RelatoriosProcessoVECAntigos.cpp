/*
 * Prints execution cases registered in a period, either of one type or all of them. Both reports
 * share one statement template, a landscape layout and AbrirPeriodo, which binds the session's
 * district and the period and opens the query. The two dialogs drive them: the base dialog's click
 * handler runs first, Cancelado tells whether to go on, and the launcher then makes, opens and
 * shows the report. The index in kTipos links the dialog's list, the report's title and the
 * condition in the statement. The general report answers an empty period with a message instead of
 * a page.
 */
#include "penal/RelatoriosProcessoVECAntigos.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"
#include "penal/RelatoriosExecucaoComum.h"
#include "platform/Mensagens.h"

namespace relatorios_processo_vec_antigos {

namespace {

// A template: %1 takes a further condition or nothing, and has to be filled before the statement
// is run. The period includes its start and excludes its end, so with an end limit of 01/04 at
// midnight a case of 31/03 at 23:59 still counts. The left join keeps cases without a party, with
// a blank name.
const QString kSqlProcessos = QStringLiteral(
    "select v.strNumeroProcessoVEC, v.strCaixa, v.dtaProcessoVEC, p.strParte\n"
    "  from tblProcessoVEC v\n"
    "  left join tblParte p on p.intParteId = v.intParteId\n"
    " where v.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and v.dtaProcessoVEC >= :dtaInicio and v.dtaProcessoVEC < :dtaFimExclusivo\n"
    "%1"
    " order by v.dtaProcessoVEC, v.strNumeroProcessoVEC");

// The position in this table is the type's number throughout, so a new entry needs nothing more
// than its line here.
const struct {
    const char* texto;
    // Goes in between the where clause and the order by, hence the leading "and" and the closing
    // line break. For the alternative penalties one 'S' among the five columns is enough; nulls in
    // the others do not exclude the case.
    const char* condicao;
} kTipos[] = {
    {"EXECUÇÃO PROVISÓRIA", "   and v.bolExecucaoProvisoria = 'S'\n"},
    {"PENA ALTERNATIVA",
     "   and 'S' in (v.bolPenaAlternativaPecunia, v.bolPenaAlternativaServicos,"
     " v.bolPenaAlternativaInterdicaoDireito, v.bolPenaAlternativaFimSemana,"
     " v.bolPenaAlternativaMulta)\n"},
    {"PROCESSO EM EXTINÇÃO", "   and v.intProcessoVECStatusId = 3\n"},
};

// The name column takes what is left of the 277 units: with `xParte` at 103 it is 174 wide.
// `xData` has to leave room for the date's 30 units before it.
void Colunas(TFormRelatorioBasico& r, double xData, double xParte) {
    auto& cabecalho = r.rel.CabecalhoColunas().Altura(6);
    r.QRBand2->Altura(5);
    relatorios_execucao::Colunas(cabecalho, *r.QRBand2,
                                 {{"Processo", "strNumeroProcessoVEC", 0, 40, false},
                                  {"Caixa", "strCaixa", 41, 30, false},
                                  {"Data de cadastro", "dtaProcessoVEC", xData, 30, true},
                                  {"Nome do Apenado", "strParte", xParte, 277 - xParte, false}});
    cabecalho.Linha(0, 5.5, 277, 5.5);
}

void Paisagem(TFormRelatorioBasico& r) {
    r.rel.Paisagem();
    // The base lays the head out for portrait pages.
    r.Titulo->ret.setWidth(277);
    r.QRSysData1->ret.moveLeft(227);
    r.QRSysData2->ret.moveLeft(227);
}

// Closes the query first, so the same report can be opened again for another period. The statement
// has to contain the three parameters bound here.
void AbrirPeriodo(TFormRelatorioBasico& r, const QString& sql, const QDate& inicial,
                  const QDate& final) {
    const lancamento::Periodo p = lancamento::LimitesPeriodo(inicial, final);
    r.sqlPrincipal.Close();
    r.sqlPrincipal.setSql(sql);
    r.sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    r.sqlPrincipal.ParamByName("dtaInicio") = p.inicio;
    r.sqlPrincipal.ParamByName("dtaFimExclusivo") = p.fimExclusivo;
    r.sqlPrincipal.Open();
}

}  // namespace

// Must stay below kSqlProcessos: constants of one file are initialised in the order they are
// written, and this one is built from the other.
const QString kSqlGeral = kSqlProcessos.arg(QString());

const QStringList& Tipos() {
    static const QStringList lista = [] {
        QStringList l;
        for (const auto& t : kTipos) l << QString::fromUtf8(t.texto);
        return l;
    }();
    return lista;
}

// `tipo` has to be a valid index of kTipos, as it is used directly; the dialog turns away -1
// before getting here.
QString SqlTipo(int tipo) {
    return kSqlProcessos.arg(QString::fromLatin1(kTipos[tipo].condicao));
}

}  // namespace relatorios_processo_vec_antigos

using namespace relatorios_processo_vec_antigos;

TFormRelatorioTipoProcessoVEC::TFormRelatorioTipoProcessoVEC() {
    Paisagem(*this);
    Colunas(*this, 72, 103);
}

// Type 0 gives the title "RELAÇÃO DE EXECUÇÃO PROVISÓRIA". The title is set here and not in the
// constructor because it depends on the type.
void TFormRelatorioTipoProcessoVEC::Abrir(int tipo, const QDate& inicial, const QDate& final) {
    Titulo->texto = QStringLiteral("RELAÇÃO DE ") + Tipos().value(tipo);
    AbrirPeriodo(*this, SqlTipo(tipo), inicial, final);
}

TFormRelatorioGeralProcessoVEC::TFormRelatorioGeralProcessoVEC() {
    Paisagem(*this);
    Titulo->texto = QStringLiteral("Relatorio Geral de Processos ");
    auto& cabecalho = rel.CabecalhoColunas().Altura(6);
    QRBand2->Altura(5);
    // The same fields and positions as the report by type, with headings of its own.
    relatorios_execucao::Colunas(cabecalho, *QRBand2,
                                 {{"Nº Processo ", "strNumeroProcessoVEC", 0, 40, false},
                                  {"Nº Caixa ", "strCaixa", 41, 30, false},
                                  {"Data Processo", "dtaProcessoVEC", 72, 30, true},
                                  {"Nome do Apenado", "strParte", 103, 174, false}});
    cabecalho.Linha(0, 5.5, 277, 5.5);
}

void TFormRelatorioGeralProcessoVEC::Abrir(const QDate& inicial, const QDate& final) {
    AbrirPeriodo(*this, kSqlGeral, inicial, final);
}

namespace {

// Puts a caption and its control just before the last item of the dialog's layout. The position is
// counted anew for the second insert because the label has moved the last item: with 4 items the
// label goes to 3 and the control to 4, right under it. With another kind of layout nothing is
// inserted.
void Inserir(TFormSelecionarData& d, const QString& rotulo, QWidget* controle) {
    if (auto* corpo = qobject_cast<QVBoxLayout*>(d.layout())) {
        corpo->insertWidget(corpo->count() - 1, new QLabel(rotulo, &d));
        corpo->insertWidget(corpo->count() - 1, controle);
    }
}

}  // namespace

TFormSelecionarTipoProcessoVEC::TFormSelecionarTipoProcessoVEC(QWidget* dono)
    : TFormSelecionarData(dono) {
    setObjectName(QStringLiteral("FormSelecionarTipoProcessoVEC"));
    setWindowTitle(QStringLiteral("Selecionar Tipo de Processo"));
    lblTitulo->setText(QStringLiteral("Relatórios por Tipo Processo"));
    cmbTipoRelatorio = new QComboBox(this);
    cmbTipoRelatorio->setObjectName(QStringLiteral("cmbTipoRelatorio"));
    // Filled in the order of kTipos, so currentIndex() is the type's number without any
    // translation.
    cmbTipoRelatorio->addItems(Tipos());
    Inserir(*this, QStringLiteral("Tipo de Processo"), cmbTipoRelatorio);
}

void TFormSelecionarTipoProcessoVEC::btnImprimirClick() {
    TFormSelecionarData::btnImprimirClick();
    if (Cancelado) return;
    const int tipo = cmbTipoRelatorio->currentIndex();
    const QDate inicial = DataInicial->Date().date();
    const QDate final = DataFinal->Date().date();
    // QComboBox answers -1 when nothing is selected, and that cannot index the table of types.
    if (tipo < 0) return;
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto r = std::make_unique<TFormRelatorioTipoProcessoVEC>();
            r->Abrir(tipo, inicial, final);
            return r;
        },
        [&](TFormRelatorioBasico& r) {
            if (MostrarRelatorio)
                MostrarRelatorio(r);
            else
                r.Visualizar(this);
        });
}

TFormSelecionarDataVEC::TFormSelecionarDataVEC(QWidget* dono) : TFormSelecionarData(dono) {
    setObjectName(QStringLiteral("FormSelecionarDataVEC"));
    setWindowTitle(QStringLiteral("Relatório Geral"));
    lblTitulo->setText(QStringLiteral("Relatório Geral de Processos"));
}

void TFormSelecionarDataVEC::btnImprimirClick() {
    // Set before the base handler is called, so that it already holds while that handler runs.
    FecharAoImprimir = false;
    TFormSelecionarData::btnImprimirClick();
    // Since this method ends by leaving Cancelado true, a further click depends on the base
    // handler setting it anew before this test.
    if (Cancelado) return;
    const QDate inicial = DataInicial->Date().date();
    const QDate final = DataFinal->Date().date();
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto r = std::make_unique<TFormRelatorioGeralProcessoVEC>();
            r->Abrir(inicial, final);
            return r;
        },
        [&](TFormRelatorioBasico& r) {
            // The maker has just opened the query, so being at the end means the period has no
            // cases; the report is then dropped without being shown.
            if (r.sqlPrincipal.Eof()) {
                ShowMessage(
                    QStringLiteral("Não foram encontrados registros para os dados informados"));
                return;
            }
            if (MostrarRelatorio)
                MostrarRelatorio(r);
            else
                r.Visualizar(this);
        });
    // The dialog stays for another period.
    Cancelado = true;
}
