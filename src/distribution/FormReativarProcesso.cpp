/*
 * Puts a case back in progress by calling a stored procedure for it. When shown, the form loads
 * the judges of the case's court and reads the case's status; a status that does not admit
 * reactivation gives a message, locks the entries and closes the form. On save the status is read
 * again, the entries go through the refusal rules and the user confirms before the procedure is
 * called. UltimoErro carries the outcome of that call and is reset each time the form is shown.
 */
#include "distribution/FormReativarProcesso.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "distribution/MudancaStatusDistribuicao.h"
#include "distribution/StatusDistribuicaoRegras.h"
#include "framework/JuizesDaVara.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// Used on show to lock the form and on save by StatusAtual; only the first use needs the status
// text, for its message.
const QString kSqlStatus = QStringLiteral(
    "select intProcessoStatusId, strProcessoStatus from viewProcesso\n"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");

const QString kSqlReativar = QStringLiteral(
    "select * from SP_ReativarProcesso(:intProcessoId, :intMunicipioComarcaId, :Juiz,"
    " :strMotivo, :bolIsentaCustas, :intUsuarioId, :bolMostraSelect)");

}  // namespace

TFormReativarProcesso::TFormReativarProcesso(QWidget* dono) : TFormBasicoProcesso(dono) {
    setObjectName(QStringLiteral("FormReativarProcesso"));
    setWindowTitle(QStringLiteral("Reativar Processo"));
    Titulo->setText(QStringLiteral("Reativar Processo"));
    resize(900, 680);
    for (QToolButton* botao : {Inserir, Imprimir, Apagar, Localizar}) botao->hide();
    ToolBar3->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;  // nothing to list: the case comes through the header

    sqlJuiz =
        new TADOQuery(this, QStringLiteral("sqlJuiz"), Sessao().Conexao, SqlJuizesAtivosDaVara());
    sqlJuiz->Tag = 1;

    auto* grade = new QGridLayout(AreaCliente);
    intJuizId = new TwwDBLookupCombo(AreaCliente, QStringLiteral("intJuizId"));
    intJuizId->Tag = 1;
    intJuizId->LookupField = QStringLiteral("intJuizId");
    intJuizId->Selected = {QStringLiteral("strJuiz\t40\tJuiz")};
    auto* lblJuiz = new QLabel(QStringLiteral("Juiz"), AreaCliente);
    lblJuiz->setBuddy(intJuizId);
    grade->addWidget(lblJuiz, 0, 0);
    grade->addWidget(intJuizId, 1, 0);
    bolJuizExterno = new TCheckBox(AreaCliente, QStringLiteral("bolJuizExterno"),
                                   QStringLiteral("Juiz externo"));
    bolJuizExterno->Tag = 1;
    grade->addWidget(bolJuizExterno, 1, 1);
    // toggled also fires when code changes the box, so FormShow unticking it runs
    // bolJuizExternoClick; setting the state it already has fires nothing.
    connect(bolJuizExterno, &QCheckBox::toggled, this, [this] { bolJuizExternoClick(); });

    strMotivo = new TMemo(AreaCliente, QStringLiteral("strMotivo"));
    strMotivo->Tag = 1;
    auto* lblMotivo = new QLabel(QStringLiteral("Justificativa"), AreaCliente);
    lblMotivo->setBuddy(strMotivo);
    grade->addWidget(lblMotivo, 2, 0, 1, 2);
    grade->addWidget(strMotivo, 3, 0, 1, 2);
    grade->setRowStretch(3, 1);
    grade->setColumnStretch(0, 1);

    ckIsentarCustas = new TCheckBox(AreaCliente, QStringLiteral("ckIsentarCustas"),
                                    QStringLiteral("Isentar Custas"));
    ckIsentarCustas->Tag = 1;
    ckIsentarCustas->hide();
}

// A judge from outside the court is recorded as judge 0.
void TFormReativarProcesso::bolJuizExternoClick() {
    // The judge is dropped in both directions: ticking discards the one chosen, and unticking
    // makes the user choose again.
    intJuizId->setCurrentIndex(-1);
    intJuizId->setEnabled(!bolJuizExterno->isChecked());
}

// Reads the status from the database at the moment of the call, so a change made elsewhere while
// the form was open is seen by the save.
int TFormReativarProcesso::StatusAtual() const {
    Query status(Sessao().Conexao, kSqlStatus);
    status.ParamByName("intProcessoId") = ProcessoId();
    status.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    status.Open();
    return status.FieldByName("intProcessoStatusId").AsInteger();
}

void TFormReativarProcesso::FormShow() {
    // Reset before anything else, so a form that closes without an answer from the procedure
    // leaves -1 here and not the code of an earlier use.
    UltimoErro = -1;
    TFormBasicoProcesso::FormShow();
    bolJuizExterno->setChecked(false);
    bolJuizExterno->setEnabled(true);
    // Enabled explicitly because a previous showing may have locked these controls, and an already
    // unticked box does not run the handler that enables the list.
    intJuizId->setEnabled(true);
    strMotivo->setEnabled(true);
    Salvar->setEnabled(true);
    sqlJuiz->Close();
    sqlJuiz->ParamByName("intVaraId") = SqlProcesso->FieldByName("intVaraId").AsInteger();
    sqlJuiz->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlJuiz->Open();
    intJuizId->DefinirConsulta(*sqlJuiz);

    // A case in progress or provisionally archived has nothing to reactivate.
    Query status(Sessao().Conexao, kSqlStatus);
    status.ParamByName("intProcessoId") = ProcessoId();
    status.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    status.Open();
    if (FechaReativacao(status.FieldByName("intProcessoStatusId").AsInteger())) {
        ShowMessage(QStringLiteral("Processo com status ") +
                    status.FieldByName("strProcessoStatus").AsString() +
                    QStringLiteral(" não pode ser reativado"));
        for (QWidget* controle :
             std::initializer_list<QWidget*>{intJuizId, bolJuizExterno, strMotivo, Salvar})
            controle->setEnabled(false);
        // A zero timer puts the close off until control is back in the event loop, so the form is
        // not closed in the middle of its own show handling.
        QTimer::singleShot(0, this, [this] { Close(); });
    }
}

void TFormReativarProcesso::SalvarClick() {
    TSessao& sessao = Sessao();
    DadosReativacao dados;
    dados.StatusId = StatusAtual();
    dados.JuizId = intJuizId->LookupValue();
    dados.JuizExterno = bolJuizExterno->isChecked();
    dados.Justificativa = strMotivo->Text();
    if (const std::optional<Recusa> recusa = RecusaReativacao(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    if (!Confirmar(QStringLiteral("Deseja Reativar este Processo ?"))) return;

    Query reativar(sessao.Conexao, kSqlReativar);
    reativar.ParamByName("intProcessoId") = ProcessoId();
    reativar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    reativar.ParamByName("Juiz") = dados.JuizExterno ? 0 : intJuizId->LookupValue().toInt();
    reativar.ParamByName("strMotivo") = JustificativaReativacao(strMotivo->Text(), sessao.Login);
    reativar.ParamByName("bolIsentaCustas") =
        ckIsentarCustas->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    reativar.ParamByName("intUsuarioId") = sessao.UsuarioId;
    reativar.ParamByName("bolMostraSelect") = QStringLiteral("S");
    const std::optional<int> erro =
        ExecutarMudancaStatus(reativar, QStringLiteral("Não foi possível reativar o processo!"));
    // Without an answer the form stays open and UltimoErro is untouched; with one, whatever its
    // value, the code is kept and the form closes.
    if (!erro) return;
    UltimoErro = *erro;
    Close();
}
