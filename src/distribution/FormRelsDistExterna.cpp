/*
 * Dialog that takes a period, an action group or all groups, and a report type, then makes and
 * shows the matching report. Showing the dialog loads the group list of the session's district. On
 * cmdVisualizar, Dados collects what was filled in for RecusaGrupoAcao to judge; if nothing is
 * refused, Filtro turns the same controls into the report's filter. LancarRelatorio receives two
 * functions, one that makes the report and one that shows it.
 */
#include "distribution/FormRelsDistExterna.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "distribution/RelEstatisticoGrupoAcao.h"
#include "distribution/RelGrupoAcaoVara.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"

using namespace relatorios_distribuicao;

namespace {

const QString kSqlGrupoAcao = QStringLiteral(
    "select intGrupoAcaoId, strGrupoAcao from tblGrupoAcao"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strGrupoAcao");

}  // namespace

// Creates and wires the controls but loads no data, which is left to FormShow. The check box uses
// clicked, which fires on user action and not on setChecked, so code that sets it has to call
// chkTodosClick itself.
TFormRelsDistExterna::TFormRelsDistExterna(QWidget* dono) : QDialog(dono) {
    setObjectName(QStringLiteral("FormRelsDistExterna"));
    setWindowTitle(QStringLiteral("Relatórios"));
    DataInicial = new TwwDBDateTimePicker(this, QStringLiteral("DataInicial"));
    DataFinal = new TwwDBDateTimePicker(this, QStringLiteral("DataFinal"));
    DataInicial->DisplayFormat = DataFinal->DisplayFormat = QStringLiteral("dd/MM/yyyy");
    intGrupoAcaoId =
        NovaListaFiltro(this, QStringLiteral("intGrupoAcaoId"), QStringLiteral("intGrupoAcaoId"),
                        {QStringLiteral("strGrupoAcao\t40\tGrupo de Ação")});
    chkTodos = new QCheckBox(QStringLiteral("Todos os grupos de ação"), this);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    rdgRelatorio = new TwwRadioGroup(this, QStringLiteral("rdgRelatorio"),
                                     QStringLiteral("Tipo de Relatório"));
    // The order matters: cmdVisualizarClick takes index 1 as the synthetic report and anything
    // else as the analytic one.
    rdgRelatorio->SetItems(
        {QStringLiteral("Analítico (Completo)"), QStringLiteral("Sintético (Totalização)")});
    rdgRelatorio->SetItemIndex(0);
    cmdVisualizar =
        BotaoTexto(this, QStringLiteral("cmdVisualizar"), QStringLiteral("&Visualizar"));
    cmdFechar = BotaoTexto(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    LabAguarde = Rotulo(this, QStringLiteral("LabAguarde"), QStringLiteral("Aguarde..."));
    LabAguarde->hide();
    connect(chkTodos, &QCheckBox::clicked, this, [this] { chkTodosClick(); });
    connect(cmdVisualizar, &QPushButton::clicked, this, [this] { cmdVisualizarClick(); });
    connect(cmdFechar, &QPushButton::clicked, this, [this] { reject(); });

    auto* grade = new QGridLayout;
    grade->addWidget(Rotulo(this, QStringLiteral("lblDataInicial"), QStringLiteral("Data Inicial")),
                     0, 0);
    grade->addWidget(Rotulo(this, QStringLiteral("lblDataFinal"), QStringLiteral("Data Final")), 0,
                     1);
    grade->addWidget(DataInicial, 1, 0);
    grade->addWidget(DataFinal, 1, 1);
    grade->addWidget(Rotulo(this, QStringLiteral("lblGrupoAcao"), QStringLiteral("Grupo de Ação")),
                     2, 0);
    grade->addWidget(intGrupoAcaoId, 3, 0, 1, 2);
    grade->addWidget(chkTodos, 4, 0, 1, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdVisualizar);
    botoes->addWidget(cmdFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addWidget(rdgRelatorio);
    layout->addLayout(botoes);
    layout->addWidget(LabAguarde);
}

void TFormRelsDistExterna::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; skipping them avoids reloading the list and moving the focus in the middle of use.
    if (!evento->spontaneous()) FormShow();
}

void TFormRelsDistExterna::FormShow() {
    CarregarListaFiltro(intGrupoAcaoId, kSqlGrupoAcao,
                        {{"intMunicipioComarcaId", Sessao().ComarcaId}});
    DataInicial->setFocus();
}

// Clears the chosen group when "all" is checked, so no stale choice remains; unchecking enables
// the list again, still empty.
void TFormRelsDistExterna::chkTodosClick() {
    if (chkTodos->isChecked()) intGrupoAcaoId->Limpar();
    intGrupoAcaoId->setEnabled(!chkTodos->isChecked());
}

// Records whether each control was filled in, apart from its value, so that RecusaGrupoAcao can
// tell a missing date or group from a given one.
DadosFiltroGrupoAcao TFormRelsDistExterna::Dados() const {
    DadosFiltroGrupoAcao d;
    d.DataInicialPreenchida = DataPreenchida(DataInicial);
    d.DataFinalPreenchida = DataPreenchida(DataFinal);
    d.Inicio = DataInicial->Date().date();
    d.Fim = DataFinal->Date().date();
    d.TodosGrupos = chkTodos->isChecked();
    d.GrupoEscolhido = IdEscolhido(intGrupoAcaoId).has_value();
    return d;
}

// Meant for input that RecusaGrupoAcao has accepted. An empty Grupo stands for all groups, but an
// unchecked box with nothing chosen leaves it empty as well, so the filter alone cannot tell the
// two apart.
FiltroGrupoAcao TFormRelsDistExterna::Filtro() const {
    FiltroGrupoAcao f;
    f.Inicio = DataInicial->Date().date();
    f.Fim = DataFinal->Date().date();
    if (!chkTodos->isChecked()) f.Grupo = IdEscolhido(intGrupoAcaoId);
    f.Cartorio = Sessao().CartorioId;
    return f;
}

void TFormRelsDistExterna::cmdVisualizarClick() {
    if (const auto recusa = RecusaGrupoAcao(Dados())) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    const FiltroGrupoAcao filtro = Filtro();
    const bool sintetico = rdgRelatorio->ItemIndex() == 1;
    LabAguarde->show();
    // Both functions capture the locals by reference, so they have to run before this method
    // returns.
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            std::unique_ptr<TFormRelatorioBasico> relatorio;
            if (sintetico) {
                // Keeps the concrete type long enough to call its own Preparar; ownership then
                // moves to the base pointer that both branches return.
                auto r = std::make_unique<TRelEstatisticoGrupoAcao>();
                r->Preparar(filtro);
                relatorio = std::move(r);
            } else {
                auto r = std::make_unique<TRelGrupoAcaoVara>();
                r->Preparar(filtro);
                relatorio = std::move(r);
            }
            // Opened after Preparar has set the statement up, so the report already has its rows
            // when it is handed over to be shown.
            relatorio->sqlPrincipal.Open();
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) {
            // An unset std::function tests as false, which selects the preview with this dialog as
            // its owner.
            if (MostrarRelatorio)
                MostrarRelatorio(relatorio);
            else
                relatorio.Visualizar(this);
        });
    LabAguarde->hide();
}
