/*
 * Lays out the filter dialog of the prisoners report, reads the choices and launches the report.
 * The constructor creates the controls, FormShow fills the two lists and sets the starting
 * choices, and btnImprimirClick has Filtro turn the controls into a FiltroReusPresos before
 * anything is built. An incomplete choice stops the launch with a message and leaves the dialog as
 * it was. A user tied to one court gets that court fixed in FormShow, so Filtro needs no special
 * case for him.
 */
#include "reports/FormFiltroRelatorioPrisaoDecretada.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"

namespace {

// FormShow binds the parameter to the session's district, so the list offers that district's
// courts alone.
const QString kSqlVara = QStringLiteral(
    "select intVaraId, strVara from tblVara"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strVara");
const QString kSqlProcessoStatus = QStringLiteral(
    "select intProcessoStatusId, strProcessoStatus from tblProcessoStatus"
    " order by strProcessoStatus");

}  // namespace

TFormFiltroRelatorioPrisaoDecretada::TFormFiltroRelatorioPrisaoDecretada(QWidget* dono)
    : TDialogoFiltroRelatorio(dono, QStringLiteral("FormFiltroRelatorioPrisaoDecretada"),
                              QStringLiteral("Relatório de Réus Presos")) {
    auto* agrupar = new QGroupBox(QStringLiteral(" Agrupar por :"), this);
    agrupar->setObjectName(QStringLiteral("rgAgrupar"));
    rbParte = new QRadioButton(QStringLiteral("Parte"), agrupar);
    rbParte->setObjectName(QStringLiteral("rbParte"));
    rbVaraParte = new QRadioButton(QStringLiteral("Vara / Parte"), agrupar);
    rbVaraParte->setObjectName(QStringLiteral("rbVaraParte"));
    // "Vara / Parte" is the starting grouping. Both buttons have the parent agrupar, so Qt
    // unchecks one when the other is checked, and Filtro can decide by rbParte alone.
    rbVaraParte->setChecked(true);
    auto* itens = new QHBoxLayout(agrupar);
    itens->addWidget(rbParte);
    itens->addWidget(rbVaraParte);

    auto* lblVara = Rotulo(this, QStringLiteral("lblVara"), QStringLiteral("Vara"));
    intVaraId = NovaListaFiltro(this, QStringLiteral("intVaraId"), QStringLiteral("intVaraId"),
                                {QStringLiteral("strVara\t40\tVara")});
    lblVara->setBuddy(intVaraId);
    chkTodasVaras = new QCheckBox(QStringLiteral("Todas as Varas"), this);
    chkTodasVaras->setObjectName(QStringLiteral("chkTodasVaras"));
    // toggled also fires when code changes the box, so the setChecked(false) in FormShow brings a
    // hidden list back.
    connect(chkTodasVaras, &QCheckBox::toggled, this,
            [this](bool todas) { intVaraId->setVisible(!todas); });

    auto* lblStatus = Rotulo(this, QStringLiteral("lblStatus"), QStringLiteral("Status"));
    IntProcessoStatusId = NovaListaFiltro(this, QStringLiteral("IntProcessoStatusId"),
                                          QStringLiteral("intProcessoStatusId"),
                                          {QStringLiteral("strProcessoStatus\t30\tStatus")});
    lblStatus->setBuddy(IntProcessoStatusId);
    chkTodosStatus = new QCheckBox(QStringLiteral("Todos os status"), this);
    chkTodosStatus->setObjectName(QStringLiteral("chkTodosStatus"));
    // The status list is greyed out rather than hidden and keeps its choice, which Filtro ignores
    // while the box is checked.
    connect(chkTodosStatus, &QCheckBox::toggled, this,
            [this](bool todos) { IntProcessoStatusId->setEnabled(!todos); });

    chkIncluirRemetidos =
        new QCheckBox(QStringLiteral("Incluir Processos Remetidos ao Tribunal"), this);
    chkIncluirRemetidos->setObjectName(QStringLiteral("chkIncluirRemetidos"));
    chkIncluirRemetidos->setChecked(true);

    // The grid starts without a parent; the addLayout call below hands it to the dialog's main
    // layout, which then owns it.
    auto* grade = new QGridLayout;
    grade->addWidget(lblVara, 0, 0);
    grade->addWidget(intVaraId, 1, 0);
    grade->addWidget(chkTodasVaras, 1, 1);
    grade->addWidget(lblStatus, 2, 0);
    grade->addWidget(IntProcessoStatusId, 3, 0);
    grade->addWidget(chkTodosStatus, 3, 1);
    grade->setColumnStretch(0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(agrupar);
    layout->addLayout(grade);
    layout->addWidget(chkIncluirRemetidos);
    layout->addLayout(LinhaBotoes());
    resize(440, 240);
}

void TFormFiltroRelatorioPrisaoDecretada::FormShow() {
    CarregarListaFiltro(IntProcessoStatusId, kSqlProcessoStatus);
    IntProcessoStatusId->SetLookupValue(QStringLiteral("1"));
    CarregarListaFiltro(intVaraId, kSqlVara, {{"intMunicipioComarcaId", Sessao().ComarcaId}});
    // A registry office's user reports on the court his office serves.
    if (const std::optional<int> vara = VaraDoCartorioDoUsuario()) {
        // The court is chosen after the list is loaded. Unchecking and disabling the "all" box
        // matters as much as disabling the list: with the box checked, Filtro would leave the
        // court out and the report would cover every court.
        intVaraId->SetLookupValue(QString::number(*vara));
        intVaraId->setEnabled(false);
        chkTodasVaras->setChecked(false);
        chkTodasVaras->setEnabled(false);
    }
}

// Checks the court first, then the status, and stops at the first missing choice, so the clerk
// gets one message at a time. An empty vara or status in the result means "all", which is why a
// missing choice must return nullopt instead of passing through.
std::optional<FiltroReusPresos> TFormFiltroRelatorioPrisaoDecretada::Filtro() {
    FiltroReusPresos filtro;
    filtro.porVara = !rbParte->isChecked();
    if (!chkTodasVaras->isChecked()) {
        filtro.vara = IdEscolhido(intVaraId);
        if (!filtro.vara) {
            ShowMessage(QStringLiteral("Selecione alguma Vara"));
            return std::nullopt;
        }
    }
    if (!chkTodosStatus->isChecked()) {
        filtro.status = IdEscolhido(IntProcessoStatusId);
        if (!filtro.status) {
            ShowMessage(QStringLiteral("Selecione algum status ou Marca Todas"));
            return std::nullopt;
        }
        filtro.nomeStatus = IntProcessoStatusId->DisplayValue();
    }
    filtro.incluirRemetidosTribunal = chkIncluirRemetidos->isChecked();
    filtro.maisDeDiasPreso = MaisDeDiasPreso;
    return filtro;
}

void TFormFiltroRelatorioPrisaoDecretada::btnImprimirClick() {
    const std::optional<FiltroReusPresos> filtro = Filtro();
    if (!filtro) return;
    // The builder captures the local filtro by reference, so it has to run before this method
    // returns. The grouping goes in at construction, the other choices through Preparar.
    lancamento::LancarRelatorio(
        [&] {
            auto relatorio = std::make_unique<TFormRelatorioPrisaoDecretada>(filtro->porVara);
            relatorio->Preparar(*filtro);
            return std::unique_ptr<TFormRelatorioBasico>(std::move(relatorio));
        },
        [this](TFormRelatorioBasico& relatorio) {
            // An empty std::function tests false, which selects the preview with this dialog as
            // its parent.
            if (Mostrar)
                Mostrar(relatorio);
            else
                relatorio.Visualizar(this);
        });
}
