/*
 * Collects a period, a reception status, another sector and the choice to show the parties, then
 * builds and shows one of two protocol reports. FormShow loads the sectors of the session's
 * district and brings the captions into line with the chosen status. btnImprimirClick refuses
 * incomplete input, copies the controls into a FiltroProtocolo and hands LancarRelatorio one
 * callback that builds the report and one that shows it. TipoRelatorio drives both ends, so it has
 * to be set before the dialog is shown.
 */
#include "reports/FormSelecionaDataProtocolo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "reports/FormRelatorioProtocoloQuantitativo.h"

namespace {

// The inner join leaves out a sector that has no row in tblMunicipioSetor for the district.
// FormShow binds the parameter from the session.
const QString kSqlSetor = QStringLiteral(
    "select s.intSetorId, s.strSetor from tblSetor s join tblMunicipioSetor ms on ms.intSetorId = s.intSetorId"
    " where ms.intMunicipioId = :intMunicipioComarcaId order by s.strSetor");

}  // namespace

TFormSelecionaDataProtocolo::TFormSelecionaDataProtocolo(QWidget* dono)
    : TDialogoFiltroRelatorio(dono, QStringLiteral("FormSelecionaDataProtocolo"),
                              QStringLiteral("Selecione o período do protocolo")) {
    lblTipoRelatorio = Rotulo(this, QStringLiteral("lblTipoRelatorio"), QString());
    lblTipoRelatorio->setAlignment(Qt::AlignCenter);
    lblPeriodo =
        Rotulo(this, QStringLiteral("lblPeriodo"), QStringLiteral("Período de Recebimento"));
    dtaInicial = new TwwDBDateTimePicker(this, QStringLiteral("dtaInicial"));
    auto* lblA = Rotulo(this, QStringLiteral("lblA"), QStringLiteral("a"));
    dtaFinal = new TwwDBDateTimePicker(this, QStringLiteral("dtaFinal"));
    auto* grupo = new QGroupBox(QStringLiteral("Status de Recebimento"), this);
    grupo->setObjectName(QStringLiteral("rgStatusRecebimento"));
    auto* itens = new QHBoxLayout(grupo);
    const QString textos[3] = {QStringLiteral("Recebidos"), QStringLiteral("Não Recebidos"),
                               QStringLiteral("Enviados")};
    // The position in textos is the status code that Status() returns and the filter carries: 0
    // received, 1 not received, 2 sent. Changing the order of the texts changes what the captions
    // and the report receive.
    for (int i = 0; i < 3; ++i) {
        rgStatusRecebimento[i] = new QRadioButton(textos[i], grupo);
        rgStatusRecebimento[i]->setObjectName(QStringLiteral("rgStatusRecebimento%1").arg(i));
        itens->addWidget(rgStatusRecebimento[i]);
        // clicked fires for the user's action, not for setChecked. The default set below therefore
        // does not run the handler, which would use lblSetor before it is created; FormShow calls
        // the handler instead.
        connect(rgStatusRecebimento[i], &QRadioButton::clicked, this,
                [this] { rgStatusRecebimentoClick(); });
    }
    rgStatusRecebimento[0]->setChecked(true);
    lblSetor = Rotulo(this, QStringLiteral("lblSetor"), QStringLiteral("Setor de Origem"));
    intSetorId = NovaListaFiltro(this, QStringLiteral("intSetorId"), QStringLiteral("intSetorId"),
                                 {QStringLiteral("strSetor\t40\tSetor")});
    lblSetor->setBuddy(intSetorId);
    chkTodosSetores = new QCheckBox(QStringLiteral("Todos"), this);
    chkTodosSetores->setObjectName(QStringLiteral("chkTodosSetores"));
    // Ticking the box only disables the list and leaves its choice in place, so readers must test
    // the box before the list.
    connect(chkTodosSetores, &QCheckBox::toggled, this,
            [this](bool todos) { intSetorId->setEnabled(!todos); });
    chkPartes = new QCheckBox(QStringLiteral("Mostrar partes"), this);
    chkPartes->setObjectName(QStringLiteral("chkPartes"));
    chkPartes->setChecked(true);

    auto* grade = new QGridLayout;
    grade->addWidget(lblTipoRelatorio, 0, 0, 1, 4);
    grade->addWidget(lblPeriodo, 1, 0, 1, 4);
    grade->addWidget(dtaInicial, 2, 0);
    grade->addWidget(lblA, 2, 1);
    grade->addWidget(dtaFinal, 2, 2);
    grade->addWidget(grupo, 3, 0, 1, 4);
    grade->addWidget(lblSetor, 4, 0, 1, 4);
    grade->addWidget(intSetorId, 5, 0, 1, 3);
    grade->addWidget(chkTodosSetores, 5, 3);
    grade->addWidget(chkPartes, 6, 0, 1, 4);
    grade->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addLayout(LinhaBotoes());
    resize(460, 260);
}

int TFormSelecionaDataProtocolo::Status() const {
    // The buttons share one parent and so exclude each other; the first one found checked is the
    // status.
    for (int i = 0; i < 3; ++i)
        if (rgStatusRecebimento[i]->isChecked()) return i;
    return 0;
}

void TFormSelecionaDataProtocolo::FormShow() {
    CarregarListaFiltro(intSetorId, kSqlSetor, {{"intMunicipioComarcaId", Sessao().ComarcaId}});
    // The parties matter only to the listing. The box starts ticked and stays so while hidden, so
    // the count report's filter still carries mostrarPartes as true.
    chkPartes->setVisible(TipoRelatorio == 2);
    rgStatusRecebimentoClick();
}

void TFormSelecionaDataProtocolo::rgStatusRecebimentoClick() {
    // Status 2 looks at the sector from the sending side, so the other sector becomes the
    // destination. Statuses 1 and 2 are both dated by sending, only 0 by reception.
    const int status = Status();
    lblSetor->setText(status == 2 ? QStringLiteral("Setor de Destino")
                                  : QStringLiteral("Setor de Origem"));
    lblPeriodo->setText(status == 0 ? QStringLiteral("Período de Recebimento")
                                    : QStringLiteral("Período de Envio"));
}

FiltroProtocolo TFormSelecionaDataProtocolo::Filtro() const {
    FiltroProtocolo f;
    f.inicio = dtaInicial->Date().date();
    f.fim = dtaFinal->Date().date();
    f.status = Status();
    // With the box ticked, outroSetor keeps its initial value even if a sector is still selected
    // in the disabled list.
    if (!chkTodosSetores->isChecked()) f.outroSetor = IdEscolhido(intSetorId);
    f.setorSessao = Sessao().SetorId;
    f.nomeSetorSessao = Sessao().NomeSetor;
    f.mostrarPartes = chkPartes->isChecked();
    return f;
}

void TFormSelecionaDataProtocolo::btnImprimirClick() {
    // The checks run in the order of the fields and stop at the first failure, with the focus on
    // the field to correct. Both dates must be filled before they are compared.
    if (!DataPreenchida(dtaInicial)) {
        ShowMessage(QStringLiteral("A data inicial deve ser preenchida"));
        dtaInicial->setFocus();
        return;
    }
    if (!DataPreenchida(dtaFinal)) {
        ShowMessage(QStringLiteral("A data final deve ser preenchida"));
        dtaFinal->setFocus();
        return;
    }
    // Equal dates pass, so a period of a single day is accepted.
    if (dtaFinal->Date() < dtaInicial->Date()) {
        ShowMessage(QStringLiteral("A data inicial NÃO pode ser maior que a data final."));
        dtaInicial->setFocus();
        return;
    }
    if (!chkTodosSetores->isChecked() && !IdEscolhido(intSetorId)) {
        ShowMessage(QStringLiteral("O setor de origem deve ser informado"));
        intSetorId->setFocus();
        return;
    }
    // The building callback holds this filter by reference, so it can be used only while this
    // method is running.
    const FiltroProtocolo filtro = Filtro();
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            // Any value below 2 gives the count and any other the listing. The return type is
            // spelled out because the two branches return pointers to different classes.
            if (TipoRelatorio < 2) {
                auto relatorio = std::make_unique<TFormRelatorioProtocoloQuantitativo>();
                relatorio->Preparar(filtro);
                return relatorio;
            }
            auto relatorio = std::make_unique<TFormRelatorioProtocoloRelacao>();
            relatorio->Preparar(filtro);
            return relatorio;
        },
        [this](TFormRelatorioBasico& relatorio) {
            // A caller that sets Mostrar receives the report in place of the preview over this
            // dialog.
            if (Mostrar)
                Mostrar(relatorio);
            else
                relatorio.Visualizar(this);
        });
}
