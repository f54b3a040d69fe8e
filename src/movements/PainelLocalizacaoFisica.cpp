/*
 * Shows the physical location of a case in a group box and lets the user type a new one over it.
 * The constructor builds the controls and leaves the box disabled; Reiniciar then runs the query
 * for a case and sets the box to its unchecked state. The rows stay open in the query afterwards,
 * so AposAbrir can fill the fields from them both right after the read and when the user gives up
 * a change.
 */
#include "movements/PainelLocalizacaoFisica.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "movements/MovimentacaoSql.h"

TPainelLocalizacaoFisica::TPainelLocalizacaoFisica(QWidget* pai) {
    pnlLocalizacao = new QGroupBox(pai);
    pnlLocalizacao->setObjectName(QStringLiteral("pnlLocalizacao"));
    sqlLocalizacaoFisica = new TADOQuery(pnlLocalizacao, QStringLiteral("sqlLocalizacaoFisica"),
                                         Sessao().Conexao, SqlMovimentacao::kSqlLocalizacaoFisica);
    sqlLocalizacaoFisica->Tag = 1;
    auto* local = new QGridLayout(pnlLocalizacao);
    local->setContentsMargins(4, 2, 4, 2);
    cbMudarLocalizacaoFisica =
        new TCheckBox(pnlLocalizacao, QStringLiteral("cbMudarLocalizacaoFisica"),
                      QStringLiteral("Mudar Localizacao Física do Processo Nº "));
    // The handler captures this, so the panel object must stay at the same address for as long as
    // the group box lives.
    QObject::connect(cbMudarLocalizacaoFisica, &QCheckBox::clicked, pnlLocalizacao,
                     [this] { MudarClicado(); });
    lblLocalizacao = Rotulo(pnlLocalizacao, QStringLiteral("lblLocalizacao"),
                            QStringLiteral("Localização Atual:"));
    strLocalizacao = new TEdit(pnlLocalizacao, QStringLiteral("strLocalizacao"));
    strLocalizacao->setMaxLength(500);
    strObservacao = new TMemo(pnlLocalizacao, QStringLiteral("strObservacao"));
    strObservacao->setTabChangesFocus(true);
    strObservacao->setMaximumHeight(40);
    // Not the list's fields: the panel loads them from its own query.
    strObservacao->Tag = 1;
    cbMudarLocalizacaoFisica->Tag = 1;
    local->addWidget(cbMudarLocalizacaoFisica, 0, 0, 1, 4);
    local->addWidget(lblLocalizacao, 1, 0);
    local->addWidget(strLocalizacao, 1, 1);
    local->addWidget(Rotulo(pnlLocalizacao, QStringLiteral("lblSituacaoLocalizacao"),
                            QStringLiteral("Situação:")),
                     1, 2);
    local->addWidget(strObservacao, 1, 3);
    local->setColumnStretch(1, 1);
    local->setColumnStretch(3, 1);
    // Disabling the box also disables the controls in it, so nothing can be typed until Reiniciar
    // enables it.
    pnlLocalizacao->setEnabled(false);
}

void TPainelLocalizacaoFisica::AposAbrir() {
    // A query not yet opened and a case with no location row both give empty fields.
    const bool vazia = !sqlLocalizacaoFisica->Active() || sqlLocalizacaoFisica->IsEmpty();
    strLocalizacao->setText(vazia ? QString()
                                  : sqlLocalizacaoFisica->FieldByName("strLocalizacao").AsString());
    strObservacao->setPlainText(
        vazia ? QString() : sqlLocalizacaoFisica->FieldByName("strObservacao").AsString());
}

void TPainelLocalizacaoFisica::Reiniciar(int processo, bool habilitado) {
    cbMudarLocalizacaoFisica->setText(QStringLiteral("Mudar Localizacao Física do Processo Nº ") +
                                      QString::number(processo));
    // setChecked does not emit clicked, so MudarClicado does not run here; the label and the
    // fields are put back by hand below.
    cbMudarLocalizacaoFisica->setChecked(false);
    lblLocalizacao->setText(QStringLiteral("Localização Atual:"));
    // Closed before the parameters change, so that Open reads the rows of the new case.
    sqlLocalizacaoFisica->Close();
    sqlLocalizacaoFisica->ParamByName("intProcessoId") = processo;
    sqlLocalizacaoFisica->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlLocalizacaoFisica->Open();
    AposAbrir();
    // Disabled on their own account, the fields stay so even when the box is enabled below, until
    // "Mudar" is checked.
    strLocalizacao->setEnabled(false);
    strObservacao->setEnabled(false);
    pnlLocalizacao->setEnabled(habilitado);
}

void TPainelLocalizacaoFisica::MudarClicado() {
    const bool mudar = cbMudarLocalizacaoFisica->isChecked();
    if (mudar) {
        lblLocalizacao->setText(QStringLiteral("Nova Localização:"));
        strLocalizacao->clear();
        strObservacao->clear();
    } else {
        lblLocalizacao->setText(QStringLiteral("Localização Atual:"));
        // Typed text is dropped and the rows already read are shown again, without a new query.
        AposAbrir();
    }
    strLocalizacao->setEnabled(mudar);
    strObservacao->setEnabled(mudar);
    // Comes after the enabling, since a disabled field cannot take the focus.
    if (mudar) strLocalizacao->setFocus();
}
