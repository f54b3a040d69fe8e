/*
 * Asks for a period and launches the warrant list for it. The constructor gives the inherited date
 * pickers and buttons this dialog's own names, so both names point at the same widgets. A click
 * runs the base class's handling first and builds the report only if that cleared Cancelado;
 * ImprimirRelatorio can also be called directly.
 */
#include "warrants/FormSelecionaPeriodo.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>

#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "warrants/FormRelatorioMandadosPendentesBNMP.h"

TfrmSelecionaPeriodo::TfrmSelecionaPeriodo(QWidget* dono)
    : TFormSelecionarData(dono),
      dtaInicio(DataInicial),
      dtaFinal(DataFinal),
      btnConsultar(btnImprimir),
      btnFechar(btnCancelar) {
    setObjectName(QStringLiteral("frmSelecionaPeriodo"));
    setWindowTitle(QStringLiteral("Selecionar datas"));
    lblTitulo->hide();
    dtaInicio->setObjectName(QStringLiteral("dtaInicio"));
    dtaFinal->setObjectName(QStringLiteral("dtaFinal"));
    Label1->setText(QStringLiteral("I&nício"));
    Label1->setBuddy(dtaInicio);
    Label2->setText(QStringLiteral("Fin&al"));
    Label2->setBuddy(dtaFinal);
    btnConsultar->setObjectName(QStringLiteral("btnConsultar"));
    btnConsultar->setText(QStringLiteral("&Consultar"));
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setText(QStringLiteral("&Fechar"));
    MostrarRelatorio = [this](TFormRelatorioBasico& relatorio) { relatorio.Visualizar(this); };
}

void TfrmSelecionaPeriodo::FormCreate() {
    TFormSelecionarData::FormCreate();
    // Set after the base FormCreate so that these values stand. Enviados goes back to false here,
    // so a caller must choose the sent list after this call.
    FecharAoImprimir = false;
    Enviados = false;
    resize(260, 120);
    const QDateTime agora = QDateTime::currentDateTime();
    dtaInicio->SetDate(agora.addDays(-15));
    dtaFinal->SetDate(agora);
}

void TfrmSelecionaPeriodo::btnImprimirClick() {
    // Assumed cancelled until the base handler says otherwise; if it leaves the flag alone, no
    // report is built.
    Cancelado = true;
    TFormSelecionarData::btnImprimirClick();
    if (!Cancelado) ImprimirRelatorio();
}

bool TfrmSelecionaPeriodo::ImprimirRelatorio() {
    const QDate inicio = dtaInicio->Date().date();
    const QDate fim = dtaFinal->Date().date();
    // The first function builds the report with its query already open; the second shows it.
    return lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto relatorio = std::make_unique<TFormRelatorioMandadosPendentesBNMP>();
            if (Enviados)
                relatorio->PrepararEnviados(inicio, fim);
            else
                relatorio->PrepararPendentes();
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) { MostrarRelatorio(relatorio); });
}
