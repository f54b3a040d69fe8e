/*
 * Cancels the distribution of the case chosen in the inherited header. Showing the form loads the
 * judges of the current district into the combo; saving reads the case's latest blocking status,
 * hands it with the judge and the reason to the rules function, asks for confirmation and only
 * then runs the stored procedure. A refusal or a "no" leaves the form open. UltimoErro carries the
 * outcome out of the form: -1 until the procedure answers, then its number, whatever it is, and
 * the form closes.
 */
#include "distribution/FormCancelarDistribuicao.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "distribution/MudancaStatusDistribuicao.h"
#include "distribution/StatusDistribuicaoRegras.h"
#include "framework/JuizesDaVara.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// The case's latest status rows that keep a distribution from being
// cancelled, newest first.
const QString kSqlStatusRecente = QStringLiteral(
    "select h.intProcessoStatusId, s.strProcessoStatus\n"
    "  from tblProcessoStatusHistorico h\n"
    "  join tblProcessoStatus s on s.intProcessoStatusId = h.intProcessoStatusId\n"
    " where h.intProcessoId = :intProcessoId and h.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and h.intProcessoStatusId in (4, 5, 6, 7, 8)\n"
    "   and h.dtaProcessoStatusHistorico = (select max(u.dtaProcessoStatusHistorico)\n"
    "                                         from tblProcessoStatusHistorico u\n"
    "                                        where u.intProcessoId = h.intProcessoId\n"
    "                                          and u.intMunicipioComarcaId = h.intMunicipioComarcaId)\n"
    " order by h.dtaProcessoStatusHistorico desc, h.intProcessoStatusHistoricoId desc");

// The procedure is selected from like a table, so its answer comes back as a row.
const QString kSqlCancelar = QStringLiteral(
    "select * from SP_CancelarDistribuicao(:intProcessoId, :intMunicipioComarcaId, :Juiz,"
    " :strMotivo, :bolisentaCustas, :strJustificativaIsencaoCustas, :intUsuarioId,"
    " :bolMostraSelect)");

}  // namespace

TFormCancelarDistribuicao::TFormCancelarDistribuicao(QWidget* dono) : TFormBasicoProcesso(dono) {
    setObjectName(QStringLiteral("FormCancelarDistribuicao"));
    setWindowTitle(QStringLiteral("Cancelar Distribuição"));
    Titulo->setText(QStringLiteral("Cancelar Distribuição"));
    resize(900, 680);
    for (QToolButton* botao : {Inserir, Imprimir, Apagar, Localizar}) botao->hide();
    ToolBar3->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;  // nothing to list: the case comes through the header

    // Only created here; FormShow sets the district and opens it.
    sqlJuiz = new TADOQuery(this, QStringLiteral("sqlJuiz"), Sessao().Conexao,
                            SqlJuizesAtivosDoDistrito());
    sqlJuiz->Tag = 1;

    auto* grade = new QGridLayout(AreaCliente);
    intJuizId = new TwwDBLookupCombo(AreaCliente, QStringLiteral("intJuizId"));
    intJuizId->Tag = 1;
    // The combo lists strJuiz but yields intJuizId as text, which SalvarClick turns into a number.
    intJuizId->LookupField = QStringLiteral("intJuizId");
    intJuizId->Selected = {QStringLiteral("strJuiz\t40\tJuiz")};
    auto* lblJuiz = new QLabel(QStringLiteral("Juiz"), AreaCliente);
    lblJuiz->setBuddy(intJuizId);
    grade->addWidget(lblJuiz, 0, 0);
    grade->addWidget(intJuizId, 1, 0);

    // The object name counts: SalvarClick looks up the control to paint by the name the refusal
    // carries.
    strMotivo = new TMemo(AreaCliente, QStringLiteral("strMotivo"));
    strMotivo->Tag = 1;
    auto* lblMotivo = new QLabel(QStringLiteral("Motivo Cancelamento"), AreaCliente);
    lblMotivo->setBuddy(strMotivo);
    grade->addWidget(lblMotivo, 2, 0);
    grade->addWidget(strMotivo, 3, 0);
    grade->setRowStretch(3, 1);

    // The cost exemption stays hidden: every cancel goes without it.
    ckIsentarCustas = new TCheckBox(AreaCliente, QStringLiteral("ckIsentarCustas"),
                                    QStringLiteral("Isentar Custas"));
    ckIsentarCustas->Tag = 1;
    ckIsentarCustas->hide();
    StrJustificativaIsencaoCustas =
        new TMemo(AreaCliente, QStringLiteral("StrJustificativaIsencaoCustas"));
    StrJustificativaIsencaoCustas->Tag = 1;
    StrJustificativaIsencaoCustas->setEnabled(false);
    StrJustificativaIsencaoCustas->hide();
    // toggled also fires when code changes the box, so the memo follows it either way.
    connect(ckIsentarCustas, &QCheckBox::toggled, this, [this] { ckIsentarCustasClick(); });
}

// Unchecking empties the memo as well, so a justification typed earlier does not travel with
// bolisentaCustas "N".
void TFormCancelarDistribuicao::ckIsentarCustasClick() {
    StrJustificativaIsencaoCustas->setEnabled(ckIsentarCustas->isChecked());
    if (!ckIsentarCustas->isChecked()) StrJustificativaIsencaoCustas->clear();
}

void TFormCancelarDistribuicao::FormShow() {
    // Reset on each showing, so the answer of an earlier cancel is not taken for this one.
    UltimoErro = -1;
    TFormBasicoProcesso::FormShow();
    // Closed first so that a second showing reads the judges again, for the district of the
    // session at that moment.
    sqlJuiz->Close();
    sqlJuiz->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlJuiz->Open();
    intJuizId->DefinirConsulta(*sqlJuiz);
}

void TFormCancelarDistribuicao::SalvarClick() {
    TSessao& sessao = Sessao();
    // Read once, so the case that is judged is also the one cancelled.
    const int processo = ProcessoId();
    Query status(sessao.Conexao, kSqlStatusRecente);
    status.ParamByName("intProcessoId") = processo;
    status.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    status.Open();
    DadosCancelamento dados;
    // No row means the latest status is outside 4 to 8, even if an older one was inside, and dados
    // keeps its defaults. If statuses 5 and 7 share the latest date with history ids 90 and 91,
    // the first row is 7 and that one is judged.
    if (status.RecordCount() > 0) {
        dados.StatusRecenteId = status.FieldByName("intProcessoStatusId").AsInteger();
        dados.StatusRecenteNome = status.FieldByName("strProcessoStatus").AsString();
    }
    dados.JuizId = intJuizId->LookupValue();
    dados.Motivo = strMotivo->Text();
    // Done before judging, or a field filled in since the last try would stay painted.
    CamposObrigatorios.RestaurarCores();
    if (const std::optional<Recusa> recusa = RecusaCancelamento(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        // The judge or the reason left out stays painted until the next try.
        if (!recusa->Controle.isEmpty())
            CamposObrigatorios.Recusar(findChild<QWidget*>(recusa->Controle));
        return;
    }
    if (!Confirmar(QStringLiteral("Deseja Cancelar a Distribuição ?"))) return;

    Query cancelar(sessao.Conexao, kSqlCancelar);
    cancelar.ParamByName("intProcessoId") = processo;
    cancelar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    cancelar.ParamByName("Juiz") = intJuizId->LookupValue().toInt();
    // The rules function judged the text as typed; what is sent is the result of
    // MotivoCancelamento.
    cancelar.ParamByName("strMotivo") = MotivoCancelamento(strMotivo->Text());
    cancelar.ParamByName("bolisentaCustas") =
        ckIsentarCustas->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    cancelar.ParamByName("strJustificativaIsencaoCustas") = StrJustificativaIsencaoCustas->Text();
    cancelar.ParamByName("intUsuarioId") = sessao.UsuarioId;
    cancelar.ParamByName("bolMostraSelect") = QStringLiteral("S");
    const std::optional<int> erro = ExecutarMudancaStatus(
        cancelar, QStringLiteral("Não foi possível cancelar a distribuicao!"));
    // Without an answer UltimoErro stays -1 and the form stays open for another try.
    if (!erro) return;
    UltimoErro = *erro;
    Close();
}
