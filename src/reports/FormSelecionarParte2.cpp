/*
 * Reuses the base dialog's search, grid and printing frame, replacing only the statement and the
 * report built for the selected row.
 */
#include "reports/FormSelecionarParte2.h"

#include <QCheckBox>
#include <QGroupBox>
#include <memory>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "platform/Mensagens.h"
#include "reports/FormRelatorioOrigemTipificacao.h"

// Hiding pnlStatus is what makes the base FormShow skip loading the statuses and btnPesquisarClick
// skip the status check.
TFormSelecionarParte2::TFormSelecionarParte2(QWidget* dono) : TFormSelecionarParte(dono) {
    setObjectName(QStringLiteral("FormSelecionarParte2"));
    Titulo->setText(QStringLiteral("Tipificação da parte em Processos Criminais"));
    chkSomenteVara->setChecked(false);
    chkSomenteVara->hide();
    chkTodosStatus->setChecked(true);
    pnlStatus->hide();
}

// With an empty condition the %4 place vanishes, leaving just the two name parameters, so parties
// without cases are found too.
void TFormSelecionarParte2::PrepararPesquisa(const QString& nome) {
    SqlPartes->Close();
    SqlPartes->setSql(SqlPartesPorNome(QString()));
    SqlPartes->ParamByName("strParte1") = nome;
    SqlPartes->ParamByName("strParte2") = nome;
}

void TFormSelecionarParte2::btnImprimirClick() {
    int parteId = 0;
    if (!ParteSelecionada(parteId)) {
        MensagemAviso(
            QStringLiteral("Por favor, selecione uma parte para impressão do relatório."));
        return;
    }
    const relatorios_partes::Polo polo = PoloEscolhido();
    Imprimir([parteId, polo] {
        auto relatorio = std::make_unique<TFormRelatorioOrigemTipificacao>();
        relatorio->Preparar(parteId, polo);
        return relatorio;
    });
}
