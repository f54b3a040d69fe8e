/*
 * Takes a court and a number of days and launches the idle-cases report with them. FormShow fills
 * the court list for the session's district and, when the session has a registry office, selects
 * that office's court and locks the choice. btnImprimirClick turns the widgets into an optional
 * court and a day count, then hands LancarRelatorio three callbacks: build, show and error text.
 * An empty optional goes to the report as "all courts", so a missing choice has to be caught
 * before the launch.
 */
#include "reports/FormSelecionarProcessosParados.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "reports/FormRelatorioProcessosParadosNaSecretaria.h"

namespace {

const QString kSqlVara = QStringLiteral(
    "select intVaraId, strVara from tblVara where intMunicipioComarcaId = :intMunicipioComarcaId order by strVara");
// An office may be linked to several courts; the lowest intVaraCartorioId wins, so the pick does
// not depend on row order.
const QString kSqlVaraCartorio = QStringLiteral(
    "select vc.intVaraId from tblVaraCartorio vc where vc.intCartorioId = :intCartorioId"
    " and vc.intMunicipioComarcaId = :intMunicipioComarcaId order by vc.intVaraCartorioId limit 1");

}  // namespace

TFormSelecionarProcessosParados::TFormSelecionarProcessosParados(QWidget* dono)
    : TDialogoFiltroRelatorio(dono, QStringLiteral("FormSelecionarProcessosParados"),
                              QStringLiteral("Selecionar Data e Secretaria")) {
    auto* lblVara = Rotulo(this, QStringLiteral("lblVara"), QStringLiteral("Vara"));
    intVaraId = NovaListaFiltro(this, QStringLiteral("intVaraId"), QStringLiteral("intVaraId"),
                                {QStringLiteral("strVara\t40\tVara")});
    lblVara->setBuddy(intVaraId);
    chkVara = new QCheckBox(QStringLiteral("Todas as Varas"), this);
    chkVara->setObjectName(QStringLiteral("chkVara"));
    // toggled also fires when code changes the box, so the list stays in step with it either way.
    connect(chkVara, &QCheckBox::toggled, this,
            [this](bool todas) { intVaraId->setEnabled(!todas); });
    auto* lblDias = Rotulo(this, QStringLiteral("lblDias"), QStringLiteral("Dias parados"));
    edtDiasParados = new QSpinBox(this);
    edtDiasParados->setObjectName(QStringLiteral("edtDiasParados"));
    // The lower bound of 1 spares btnImprimirClick a check for zero or negative days.
    edtDiasParados->setRange(1, 999999);
    lblDias->setBuddy(edtDiasParados);
    auto* grade = new QGridLayout;
    grade->addWidget(lblVara, 0, 0);
    grade->addWidget(intVaraId, 1, 0);
    grade->addWidget(chkVara, 1, 1);
    grade->addWidget(lblDias, 2, 0);
    grade->addWidget(edtDiasParados, 3, 0);
    grade->setColumnStretch(0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addLayout(LinhaBotoes());
    resize(420, 170);
}

void TFormSelecionarProcessosParados::FormShow() {
    TSessao& sessao = Sessao();
    CarregarListaFiltro(intVaraId, kSqlVara, {{"intMunicipioComarcaId", sessao.ComarcaId}});
    if (sessao.CartorioId > 0) {
        Query vara(sessao.Conexao, kSqlVaraCartorio);
        vara.ParamByName("intCartorioId") = sessao.CartorioId;
        vara.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        vara.Open();
        // Needs the list filled above. If the office has no court, nothing gets selected and, with
        // the box unticked, printing ends in the message asking for one.
        if (!vara.IsEmpty()) intVaraId->SetLookupValue(vara.FieldByName("intVaraId").AsString());
        // A registry office's user keeps to its court, found or not.
        intVaraId->setEnabled(false);
        chkVara->setEnabled(false);
    }
}

void TFormSelecionarProcessosParados::btnImprimirClick() {
    // An empty value can mean "box ticked" or "nothing chosen"; the next test lets the first
    // through and stops the second.
    const std::optional<int> vara = chkVara->isChecked() ? std::nullopt : IdEscolhido(intVaraId);
    if (!chkVara->isChecked() && !vara) {
        ShowMessage(
            QStringLiteral("A Vara deve ser informada ou marcada a opção 'Todas as Varas' "));
        return;
    }
    const int dias = edtDiasParados->value();
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            // vara and dias are locals captured by reference, so this callback must run before
            // btnImprimirClick returns.
            auto relatorio = std::make_unique<TFormRelatorioProcessosParadosNaSecretaria>();
            relatorio->Preparar(vara, dias);
            return relatorio;
        },
        [this](TFormRelatorioBasico& relatorio) {
            if (Mostrar)
                Mostrar(relatorio);
            else
                relatorio.Visualizar(this);
        },
        [](const QString& detalhe) {
            return QStringLiteral("Erro ao executar consulta de Processos Parados:\r") + detalhe;
        });
}
