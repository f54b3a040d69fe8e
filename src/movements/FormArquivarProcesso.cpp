/*
 * Archives a single case, definitively or provisionally, through one stored procedure call.
 * FormShow reads the case's state through sqlSituacao, settles the pending-costs question first,
 * and then loads the judges and decides whether Salvar is enabled. SalvarClick reads that state
 * again, hands it with the typed fields to RecusaArquivamento, and asks its questions before
 * calling ChamarArquivarProcesso. The costs answer given at opening is kept in
 * BolBaixadoComCustasPendente and travels with that later call, so FormShow has to run before
 * SalvarClick.
 */
#include "movements/FormArquivarProcesso.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "framework/ChamadaProcedimento.h"
#include "framework/JuizesDaVara.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "framework/Vocabulario.h"
#include "movements/ArquivamentoLote.h"
#include "movements/ArquivamentoRegras.h"
#include "movements/CamposStatusProcesso.h"
#include "movements/PerguntaCustasPendentes.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"

namespace {

// What the checks read about the case: its state, where it lies, whether it
// is with the judge, in transit, has costs pending or is linked by appending.
const QString kSqlSituacao = QStringLiteral(
    "select v.intProcessoStatusId, v.strProcessoStatus, v.strNumeroUnico, v.intSetorId,\n"
    "       case when coalesce(r.intMovimentoRemessaId, 0) > "
    "coalesce(r.intMovimentoRecebimentoId, 0)\n"
    "            then 'S' else 'N' end as bolEmTransito,\n"
    "       case when fnProcessoConclusoJuiz(v.intMunicipioComarcaId, v.intProcessoId)\n"
    "            then 'S' else 'N' end as bolConcluso,\n"
    "       case when fnProcessoCustasPendentes(v.intMunicipioComarcaId, v.intProcessoId)\n"
    "            then 'S' else 'N' end as bolCustasPendentes\n"
    "  from viewProcesso v\n"
    "  left join tblProcessoReferencia r on r.intProcessoId = v.intProcessoId\n"
    "   and r.intMunicipioComarcaId = v.intMunicipioComarcaId\n"
    " where v.intProcessoId = :intProcessoId and v.intMunicipioComarcaId = :intMunicipioComarcaId");

// Counts the links in which the case stands on either side, principal or appended. The case
// parameter appears twice in the text but is bound once by name.
const QString kSqlApensado = QStringLiteral(
    "select count(*) as qtd from tblProcessoApenso\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and (intProcessoPrincipalId = :intProcessoId or intProcessoApensadoId = :intProcessoId)");

}  // namespace

TFormArquivarProcesso::TFormArquivarProcesso(QWidget* dono) : TFormBasicoProcesso(dono) {
    setObjectName(QStringLiteral("FormArquivarProcesso"));
    setWindowTitle(QStringLiteral("Arquivar Processo"));
    Titulo->setText(QStringLiteral("Arquivar Processo"));
    resize(900, 680);
    for (QToolButton* botao : {Inserir, Imprimir, Apagar, Localizar}) botao->hide();
    ToolBar3->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;  // nothing to list: the case comes through the header

    TSessao& sessao = Sessao();
    sqlJuiz = new TADOQuery(this, QStringLiteral("sqlJuiz"), sessao.Conexao, SqlJuizesDoProcesso());
    sqlJuiz->Tag = 1;
    // Kept as a member because FormShow and SalvarClick both read its fields after AbrirSituacao
    // has opened it.
    sqlSituacao = new TADOQuery(this, QStringLiteral("sqlSituacao"), sessao.Conexao, kSqlSituacao);
    sqlSituacao->Tag = 1;

    auto* grade = new QGridLayout(AreaCliente);
    const CamposStatusProcesso campos = CriarCamposStatusProcesso(AreaCliente, grade, 2);
    intJuizId = campos.Juiz;
    strMotivo = campos.Justificativa;
    ckIsentarCustas = campos.IsentarCustas;
    ckIsentarCustas->hide();

    rgArquivado =
        new TwwRadioGroup(AreaCliente, QStringLiteral("rgArquivado"), QStringLiteral("Arquivado"));
    rgArquivado->Tag = 1;
    rgArquivado->SetItems({QStringLiteral("Definitivo"), QStringLiteral("Provisório")});
    rgArquivado->SetEmLinha(true);
    // Starts with no option chosen, so the kind of archive has to be a deliberate choice;
    // rgArquivadoClick turns this -1 into a TipoMovimento of 0.
    rgArquivado->SetItemIndex(-1);
    grade->addWidget(rgArquivado, 1, 1);
    // The buttons are looked up as children of the group, so this has to come after SetItems has
    // given it its options. The clicked signal answers to clicks and not to a change of index made
    // in code, which is why SalvarClick calls rgArquivadoClick itself.
    for (QAbstractButton* botao : rgArquivado->findChildren<QAbstractButton*>())
        connect(botao, &QAbstractButton::clicked, this, [this] { rgArquivadoClick(); });
    // The kind of archive comes between the judge and the justification.
    setTabOrder(intJuizId, rgArquivado);
    setTabOrder(rgArquivado, strMotivo);
}

int TFormArquivarProcesso::Processo() const {
    return ProcessoId();
}

// Closes before binding so that each call fetches the state anew instead of keeping the rows of an
// earlier opening. It depends on Processo() already giving the case's id.
void TFormArquivarProcesso::AbrirSituacao() {
    sqlSituacao->Close();
    sqlSituacao->ParamByName("intProcessoId") = Processo();
    sqlSituacao->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlSituacao->Open();
}

void TFormArquivarProcesso::FormShow() {
    // Clears what an earlier showing left behind, so that a costs confirmation given for one case
    // is not sent with the next.
    Bloqueado = false;
    BolBaixadoComCustasPendente = QStringLiteral("N");
    TipoMovimento = 0;
    UltimoErro = -1;
    TSessao& sessao = Sessao();

    // Opened ahead of the base class's FormShow because the costs question decides whether the
    // rest of the form is loaded at all.
    AbrirSituacao();
    if (sqlSituacao->FieldByName("bolCustasPendentes").AsString() == QLatin1String("S")) {
        if (!SeguirComCustasPendentes(
                *this,
                QStringLiteral("ATENÇÃO: O processo informado possui custas pendentes. Confirma "
                               "o Arquivamento nestas condições ? "),
                QStringLiteral("As custas judiciais devem ser pagas ou canceladas antes do "
                               "processo ser arquivado"),
                BolBaixadoComCustasPendente)) {
            // Refusing leaves here, before the base FormShow and the judges' query; Bloqueado is
            // the trace of that refusal.
            Bloqueado = true;
            return;
        }
    }

    TFormBasicoProcesso::FormShow();
    sqlJuiz->Close();
    // The court comes from SqlProcesso, which belongs to the base class, so it is read after the
    // base FormShow has run.
    sqlJuiz->ParamByName("intVaraId") = SqlProcesso->FieldByName("intVaraId").AsInteger();
    sqlJuiz->ParamByName("intProcessoId") = Processo();
    sqlJuiz->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    sqlJuiz->Open();
    intJuizId->DefinirConsulta(*sqlJuiz);

    // Enabled first because an earlier showing may have switched it off; the two checks below can
    // then only take it away.
    Salvar->setEnabled(true);
    const int setor = SqlProcesso->FieldByName("intSetorId").AsInteger();
    // A case lying in another sector than the user's cannot be saved. Just the distribution sector
    // gets a message here; for other sectors the button is disabled silently.
    if (setor != sessao.SetorId) {
        Salvar->setEnabled(false);
        if (setor == setor::Distribuicao)
            ShowMessage(
                QStringLiteral("ATENÇÃO: O processo informado está na distribuição  e "
                               "não pode ser arquivado"));
    }
    // In transit means that the last dispatch has a higher id than the last receipt, a missing one
    // counting as 0. Dispatch 12 with receipt 9 gives 'S', dispatch 12 with receipt 15 gives 'N',
    // and a case with neither gives 0 > 0, so 'N'.
    if (sqlSituacao->FieldByName("bolEmTransito").AsString() == QLatin1String("S")) {
        Salvar->setEnabled(false);
        MensagemAviso(
            QStringLiteral("Este processo não encontra-se disponível para "
                           "arquivamento.  \rPor favor, Verifique últimas remessa e "
                           "recebimento."));
    }
}

// Translates the option's position into the movement type: 0 is definitive, 1 provisional, and
// anything else, including -1 for no choice, gives 0. The order must match the texts passed to
// SetItems.
void TFormArquivarProcesso::rgArquivadoClick() {
    switch (rgArquivado->ItemIndex()) {
        case 0:
            TipoMovimento = kMovimentoArquivoDefinitivo;
            break;
        case 1:
            TipoMovimento = kMovimentoArquivoProvisorio;
            break;
        default:
            TipoMovimento = 0;
            break;
    }
}

// A count(*) without grouping returns one row even when nothing matches, so the field can be read
// without testing for an empty result.
bool TFormArquivarProcesso::ProcessoApensado(int processoId) {
    Query apensos(Sessao().Conexao, kSqlApensado);
    apensos.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    apensos.ParamByName("intProcessoId") = processoId;
    apensos.Open();
    return apensos.FieldByName("qtd").AsInteger() > 0;
}

void TFormArquivarProcesso::SalvarClick() {
    TSessao& sessao = Sessao();
    // The case may have been moved, sent or archived by someone else while the form was open, so
    // the checks use a fresh reading and not the one from FormShow.
    AbrirSituacao();
    DadosArquivamento dados;
    dados.NumeroUnico = sqlSituacao->FieldByName("strNumeroUnico").AsString();
    dados.Concluso = sqlSituacao->FieldByName("bolConcluso").AsString() == QLatin1String("S");
    dados.EmTransito = sqlSituacao->FieldByName("bolEmTransito").AsString() == QLatin1String("S");
    dados.StatusId = sqlSituacao->FieldByName("intProcessoStatusId").AsInteger();
    dados.StatusNome = sqlSituacao->FieldByName("strProcessoStatus").AsString();
    dados.JuizId = intJuizId->LookupValue();
    dados.Opcao = rgArquivado->ItemIndex();
    dados.Justificativa = strMotivo->Text();
    // The first refusal ends the save before any question is asked. It also has to come before the
    // option is used below, where an index of -1 would be taken as provisional.
    if (const std::optional<Recusa> recusa = RecusaArquivamento(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    rgArquivadoClick();
    const bool definitivo = rgArquivado->ItemIndex() == 0;
    // The && means the arrest warrant warning is raised for a definitive archive and skipped for a
    // provisional one; a false answer cancels the save.
    if (definitivo &&
        !sessao.AvisarMandadosPrisao(QString::number(Processo()),
                                     QStringLiteral("arquivar processo definitivamente")))
        return;
    // A linked case gets a different question, since archiving it also undoes the link, and the
    // user has to accept that before going on.
    const QString pergunta =
        ProcessoApensado(Processo())
            ? QStringLiteral(
                  "Este processo está apensado a outro(s). A baixa deste processo "
                  "acarretará no seu desapensamento.\rDeseja continuar?")
            : QStringLiteral("Deseja Arquivar este Processo ?");
    if (!Confirmar(pergunta)) return;

    try {
        // Qt stacks override cursors, so each path out of the call restores it once: before the
        // result message on success, and first thing in the catch. Messages therefore appear with
        // the normal cursor.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        PedidoArquivamentoLote pedido;
        pedido.ComarcaId = sessao.ComarcaId;
        pedido.JuizId = intJuizId->LookupValue().toInt();
        pedido.UsuarioId = sessao.UsuarioId;
        pedido.Justificativa = JustificativaComResponsavel(strMotivo->Text(), sessao.Login);
        // The box is hidden by the constructor, so the user cannot change what is sent here.
        pedido.IsentaCustas =
            ckIsentarCustas->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
        const RespostaArquivamento resposta = ChamarArquivarProcesso(
            sessao.Conexao, pedido, Processo(), definitivo, BolBaixadoComCustasPendente);
        QApplication::restoreOverrideCursor();
        // Set only once the procedure has answered; if the call throws, the -1 from FormShow
        // remains and tells a failed call from a refusal.
        UltimoErro = resposta.Erro;
        if (UltimoErro != 0)
            ShowMessage(MensagemFalhaStatus(QStringLiteral("Não foi possível baixar o processo!"),
                                            UltimoErro, resposta.Mensagem));
        else
            ShowMessage(QStringLiteral("Operação feita com sucesso"));
    } catch (const std::exception& erro) {
        QApplication::restoreOverrideCursor();
        MostrarFalha(erro);
        return;
    }
    // Reached after a refusal by the procedure as well as after success. An exception returns
    // earlier and keeps the form open with its fields.
    Close();
}
