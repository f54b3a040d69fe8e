/*
 * Reopens an archived case through a database function, once the input has passed the rules and
 * the user has agreed. Showing the form loads the judges of the case's court. Saving reads the
 * case's status afresh, hands it with the chosen judge and the reason to RecusaDesarquivamento,
 * asks for confirmation and then makes the call. UltimoErro keeps the outcome for whoever opened
 * the form.
 */
#include "movements/FormDesarquivarProcesso.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "framework/ChamadaProcedimento.h"
#include "framework/JuizesDaVara.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "movements/ArquivamentoRegras.h"
#include "movements/CamposStatusProcesso.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

const QString kSqlStatus = QStringLiteral(
    "select intProcessoStatusId from viewProcesso\n"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");

// Called through a select, so the procedure's answer comes back as a row whose interro and msg
// columns SalvarClick reads.
const QString kSqlDesarquivar = QStringLiteral(
    "select * from SP_DesarquivarProcesso(:intProcessoId, :intMunicipioComarcaId, :Juiz,"
    " :strMotivo, :bolIsentaCustas, :intUsuarioId, :bolMostraSelect)");

}  // namespace

TFormDesarquivarProcesso::TFormDesarquivarProcesso(QWidget* dono) : TFormBasicoProcesso(dono) {
    setObjectName(QStringLiteral("FormDesarquivarProcesso"));
    setWindowTitle(QStringLiteral("Desarquivar Processo"));
    Titulo->setText(QStringLiteral("Desarquivar Processo"));
    resize(900, 680);
    for (QToolButton* botao : {Inserir, Imprimir, Apagar, Localizar}) botao->hide();
    ToolBar3->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;  // nothing to list: the case comes through the header

    sqlJuiz =
        new TADOQuery(this, QStringLiteral("sqlJuiz"), Sessao().Conexao, SqlJuizesAtivosDaVara());
    sqlJuiz->Tag = 1;

    auto* grade = new QGridLayout(AreaCliente);
    const CamposStatusProcesso campos = CriarCamposStatusProcesso(AreaCliente, grade, 1);
    intJuizId = campos.Juiz;
    strMotivo = campos.Justificativa;
    ckIsentarCustas = campos.IsentarCustas;
    // Hidden, but its state still goes to the procedure as S or N, so the pointer must stay valid.
    ckIsentarCustas->hide();
}

void TFormDesarquivarProcesso::FormShow() {
    UltimoErro = -1;
    TFormBasicoProcesso::FormShow();
    // The base's FormShow comes first because the court is read from SqlProcesso. Closing before
    // binding lets the form be shown again for a case of another court without keeping the old
    // list of judges.
    sqlJuiz->Close();
    sqlJuiz->ParamByName("intVaraId") = SqlProcesso->FieldByName("intVaraId").AsInteger();
    sqlJuiz->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlJuiz->Open();
    intJuizId->DefinirConsulta(*sqlJuiz);
}

void TFormDesarquivarProcesso::SalvarClick() {
    TSessao& sessao = Sessao();
    const int processo = ProcessoId();
    // The status is queried at the moment of saving, so the rule judges what the database holds
    // now and not what it held when the form was shown.
    Query status(sessao.Conexao, kSqlStatus);
    status.ParamByName("intProcessoId") = processo;
    status.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    status.Open();
    DadosDesarquivamento dados;
    dados.StatusId = status.FieldByName("intProcessoStatusId").AsInteger();
    dados.JuizId = intJuizId->LookupValue();
    dados.Justificativa = strMotivo->Text();
    if (const std::optional<Recusa> recusa = RecusaDesarquivamento(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    if (!Confirmar(QStringLiteral(
            "Este processo está arquivado.\rVocê tem certeza que deseja desarquivá-lo?")))
        return;

    Query desarquivar(sessao.Conexao, kSqlDesarquivar);
    desarquivar.ParamByName("intProcessoId") = processo;
    desarquivar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    desarquivar.ParamByName("Juiz") = intJuizId->LookupValue().toInt();
    desarquivar.ParamByName("strMotivo") =
        JustificativaComResponsavel(strMotivo->Text(), sessao.Login);
    desarquivar.ParamByName("bolIsentaCustas") =
        ckIsentarCustas->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    desarquivar.ParamByName("intUsuarioId") = sessao.UsuarioId;
    desarquivar.ParamByName("bolMostraSelect") = QStringLiteral("S");
    RespostaProcedimento resposta;
    {
        // The inner block ends the wait cursor before a message box can appear.
        CursorEspera espera;
        resposta = ChamarProcedimento(desarquivar, {"interro", "msg"});
    }
    // A failed call leaves the form open with the input kept and UltimoErro still at -1. An answer
    // from the procedure, success or refusal, is stored, shown and then closes the form.
    if (resposta.falhou) {
        MostrarFalha(resposta.falha);
        return;
    }
    UltimoErro = resposta.erro;
    if (!resposta.Ok())
        MostrarRecusa(resposta, QStringLiteral("Não foi possível desarquivar o processo!"));
    else
        ShowMessage(QStringLiteral("Operação feita com sucesso"));
    Close();
}
