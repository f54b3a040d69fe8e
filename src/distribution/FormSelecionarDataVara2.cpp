/*
 * Extends the filter by action type with a status group and prints statistics instead of the
 * listing. The inherited handlers keep the court, competence and class lists in step; the status
 * list depends on none of them. On print the fields are first gathered as plain facts and checked,
 * and only an accepted set becomes the filter that the report receives together with the status.
 */
#include "distribution/FormSelecionarDataVara2.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "distribution/FormRelatorioProcessoDistribuidoVara2.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/RecusaNaTela.h"

using namespace relatorios_distribuicao;

namespace {

const QString kSqlStatusProcesso = QStringLiteral(
    "select intProcessoStatusId, strProcessoStatus from tblProcessoStatus order by strProcessoStatus");

}  // namespace

TFormSelecionarDataVara2::TFormSelecionarDataVara2(QWidget* dono)
    : TFormSelecionarProcessoTipoAcao(dono) {
    setObjectName(QStringLiteral("FormSelecionarDataVara2"));
    setWindowTitle(QStringLiteral("Relatório Estatístico de Processos Distribuídos"));
    // The base constructor hides this label and shortens the other one; both are undone here.
    Label1->show();
    Label2->setText(QStringLiteral("Data Final"));
    // Hidden but not removed, because the inherited Filtro() still reads it; it starts unchecked.
    chkMostraParte->hide();
    grpStatus = new QGroupBox(QStringLiteral("Status"), this);
    grpStatus->setObjectName(QStringLiteral("grpStatus"));
    dbLkpProcessoStatus = NovaListaFiltro(grpStatus, QStringLiteral("dbLkpProcessoStatus"),
                                          QStringLiteral("intProcessoStatusId"),
                                          {QStringLiteral("strProcessoStatus\t30\tStatus")});
    chkProcessoStatus = new QCheckBox(QStringLiteral("Todos"), grpStatus);
    chkProcessoStatus->setObjectName(QStringLiteral("chkProcessoStatus"));
    auto* linha = new QHBoxLayout(grpStatus);
    linha->addWidget(dbLkpProcessoStatus, 1);
    linha->addWidget(chkProcessoStatus);
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // Taking the index of the competence group puts the status right above it, below the court.
    layout->insertWidget(layout->indexOf(grpCompetenciaNatureza), grpStatus);
    connect(chkProcessoStatus, &QCheckBox::clicked, this, [this] { chkProcessoStatusClick(); });
}

void TFormSelecionarDataVara2::FormShow() {
    TFormSelecionarProcessoTipoAcao::FormShow();
    CarregarListaFiltro(dbLkpProcessoStatus, kSqlStatusProcesso);
    chkProcessoStatus->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand to clear and disable the
    // list.
    chkProcessoStatusClick();
    // The inherited FormShow has just disabled the class list, which is the state that goes with
    // this box ticked.
    chkTodosCNJTipo->setChecked(true);
    rbDistribuicao->setChecked(true);
    rbAssistTodos->setChecked(true);
}

void TFormSelecionarDataVara2::chkProcessoStatusClick() {
    if (chkProcessoStatus->isChecked()) dbLkpProcessoStatus->Limpar();
    dbLkpProcessoStatus->setEnabled(!chkProcessoStatus->isChecked());
}

// Each list gives two facts, whether its box for all is ticked and whether a row is chosen, so the
// rules can tell "all" from "nothing chosen yet".
DadosFiltroEstatistica TFormSelecionarDataVara2::DadosEstatistica() const {
    const DadosFiltroProcessoTipoAcao base = Dados();
    DadosFiltroEstatistica d;
    d.DataInicialPreenchida = base.DataInicialPreenchida;
    d.DataFinalPreenchida = base.DataFinalPreenchida;
    d.Inicio = base.Inicio;
    d.Fim = base.Fim;
    d.TodasVaras = base.TodasVaras;
    d.VaraEscolhida = base.VaraEscolhida;
    d.TodosStatus = chkProcessoStatus->isChecked();
    d.StatusEscolhido = IdEscolhido(dbLkpProcessoStatus).has_value();
    d.TodasCompetencias = base.TodasCompetencias;
    d.CompetenciaEscolhida = base.CompetenciaEscolhida;
    d.TodasClasses = base.TodasClasses;
    d.ClasseEscolhida = base.ClasseEscolhida;
    return d;
}

void TFormSelecionarDataVara2::btnImprimirClick() {
    if (const auto recusa = RecusaEstatistica(DadosEstatistica())) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    const FiltroProcessoTipoAcao filtro = Filtro();
    // No value means all statuses; the list is asked only when the box is clear.
    const std::optional<int> situacao =
        chkProcessoStatus->isChecked() ? std::nullopt : IdEscolhido(dbLkpProcessoStatus);
    const QString nomeSituacao = dbLkpProcessoStatus->DisplayValue();
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto relatorio = std::make_unique<TFormRelatorioProcessoDistribuidoVara2>();
            relatorio->Preparar(filtro, situacao, nomeSituacao);
            relatorio->sqlPrincipal.Open();
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) {
            if (MostrarRelatorio)
                MostrarRelatorio(relatorio);
            else
                relatorio.Visualizar(this);
        });
}
