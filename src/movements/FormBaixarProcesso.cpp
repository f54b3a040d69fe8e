/*
 * Writes off a single case, from the checks on opening to the stored procedure's answer. The
 * constructor builds the queries and the panel once; FormShow empties the entry, reads the case's
 * state and may stop there, and otherwise loads the judges and the parties. SalvarClick reads the
 * state again, applies the entry rules, asks for confirmation and calls SP_BaixarProcesso.
 * BolBaixadoComCustasPendente carries the outcome of the pending-costs question from FormShow to
 * that call, so FormShow has to run before SalvarClick for every case.
 */
#include "movements/FormBaixarProcesso.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/ChamadaProcedimento.h"
#include "framework/JuizesDaVara.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "movements/ArquivamentoRegras.h"
#include "movements/BaixaRegras.h"
#include "movements/CamposStatusProcesso.h"
#include "movements/PerguntaCustasPendentes.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"

namespace {

// The pending-costs flag is computed by the database on every opening of the query, so it is as
// fresh as the status beside it. Both come back in one row, keyed by case and comarca together.
const QString kSqlSituacao = QStringLiteral(
    "select v.intProcessoStatusId, v.strProcessoStatus,\n"
    "       case when fnProcessoCustasPendentes(v.intMunicipioComarcaId, v.intProcessoId)\n"
    "            then 'S' else 'N' end as bolCustasPendentes\n"
    "  from viewProcesso v\n"
    " where v.intProcessoId = :intProcessoId and v.intMunicipioComarcaId = :intMunicipioComarcaId");

// The joins to documents and nicknames can yield several rows per party; the grouping folds them
// into one and max() keeps the greatest text. A party with 'CPF-1' and 'RG-2' shows 'RG-2'. The
// participation type is part of the grouping, so a party with two roles in the case gives two
// rows.
const QString kSqlPartesFisicas = QStringLiteral(
    "select pa.intParteId as Codigo, pa.strParte as Nome, pp.intTipoParticipacaoId,\n"
    "       tp.strTipoParticipacao as Participacao, 'Parte Física'::text as Tipo,\n"
    "       max(td.strTipoDocumento || '-' || pd.strDocumento) as Documento,\n"
    "       max(al.strParteFisicaAlcunha)::text as NomeFantasia_Alcunha,\n"
    "       pf.strMae as Mae, pf.strPai as Pai, to_char(pf.dtaNascimento, 'DD/MM/YYYY') as "
    "Nascimento\n"
    "  from tblProcessoParte pp\n"
    "  join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  left join tblParteDocumento pd on pd.intParteId = pa.intParteId\n"
    "  left join tblTipoDocumento td on td.intTipoDocumentoId = pd.intTipoDocumentoId\n"
    "  left join tblParteFisica pf on pf.intParteId = pa.intParteId\n"
    "  left join tblParteFisicaAlcunha al on al.intParteFisicaId = pf.intParteFisicaId\n"
    "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    " where pp.intProcessoId = :intProcessoId and pp.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    "   and pp.bolParteExcluida = 'N' and pa.intTipoParteId = 1\n"
    " group by pa.intParteId, pa.strParte, pp.intTipoParticipacaoId, tp.strTipoParticipacao,\n"
    "          pf.strMae, pf.strPai, pf.dtaNascimento\n");

// The second half of a union is matched to the first by position, so its ten columns must keep the
// order and types of kSqlPartesFisicas. The three nulls stand in the places of Mae, Pai and
// Nascimento, which a legal person lacks. Adding a column to one half requires adding it to the
// other.
const QString kSqlPartesJuridicas = QStringLiteral(
    "select pa.intParteId, pa.strParte, pp.intTipoParticipacaoId, tp.strTipoParticipacao,\n"
    "       'Parte Juridica'::text, max(td.strTipoDocumento || '-' || pd.strDocumento),\n"
    "       max(pj.strNomeFantasia)::text, null, null, null\n"
    "  from tblProcessoParte pp\n"
    "  join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  left join tblParteDocumento pd on pd.intParteId = pa.intParteId\n"
    "  left join tblTipoDocumento td on td.intTipoDocumentoId = pd.intTipoDocumentoId\n"
    "  left join tblParteJuridica pj on pj.intParteId = pa.intParteId\n"
    "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    " where pp.intProcessoId = :intProcessoId and pp.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    "   and pp.bolParteExcluida = 'N' and pa.intTipoParteId > 1\n"
    " group by pa.intParteId, pa.strParte, pp.intTipoParticipacaoId, tp.strTipoParticipacao\n");

const QString kSqlBaixar = QStringLiteral(
    "select * from SP_BaixarProcesso(:intProcessoId, :intMunicipioComarcaId, :Juiz, :strMotivo,"
    " :bolisentaCustas, :intUsuarioId, :BolBaixadoComCustasPendente, :bolMostraSelect)");

// Each entry holds field name, width and heading, separated by tabs. The field names are the
// aliases of the first select, because a union takes its column names from there.
const QStringList kColunasPartes = {
    QStringLiteral("Codigo\t8\tCódigo"),
    QStringLiteral("Nome\t30\tNome"),
    QStringLiteral("Participacao\t14\tParticipação"),
    QStringLiteral("Tipo\t12\tTipo Parte"),
    QStringLiteral("Documento\t16\tDocumento"),
    QStringLiteral("NomeFantasia_Alcunha\t20\tNome Fantasia ou Alcunha"),
    QStringLiteral("Mae\t20\tMãe"),
    QStringLiteral("Pai\t20\tPai"),
    QStringLiteral("Nascimento\t10\tData Nascimento"),
};

}  // namespace

// The sort can name columns only by position or output name after a union: 3 is the participation
// type id and 2 the party's name. The leading space and the line breaks in the pieces keep the
// joined SQL words apart.
QString TFormBaixarProcesso::MontarSqlPartes() {
    return kSqlPartesFisicas + QStringLiteral("union all\n") + kSqlPartesJuridicas +
           QStringLiteral(" order by 3, 2");
}

TFormBaixarProcesso::TFormBaixarProcesso(QWidget* dono) : TFormBasicoProcesso(dono) {
    setObjectName(QStringLiteral("FormBaixarProcesso"));
    setWindowTitle(QStringLiteral("Baixar Processo"));
    Titulo->setText(QStringLiteral("Baixar Processo"));
    resize(980, 720);
    for (QToolButton* botao : {Inserir, Imprimir, Apagar, Localizar}) botao->hide();
    ToolBar3->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;  // nothing to list: the case comes through the header

    TSessao& sessao = Sessao();
    sqlJuiz = new TADOQuery(this, QStringLiteral("sqlJuiz"), sessao.Conexao,
                            SqlJuizesQueServiramNaVara());
    sqlJuiz->Tag = 1;
    sqlSituacao = new TADOQuery(this, QStringLiteral("sqlSituacao"), sessao.Conexao, kSqlSituacao);
    sqlSituacao->Tag = 1;
    SqlParteVinculada =
        new TADOQuery(this, QStringLiteral("SqlParteVinculada"), sessao.Conexao, MontarSqlPartes());
    SqlParteVinculada->Tag = 1;
    dsParteVinculada = new TDataSource(this, QStringLiteral("dsParteVinculada"), SqlParteVinculada);

    // The green panel of the write-off.
    auto* painel = new QWidget(AreaCliente);
    painel->setObjectName(QStringLiteral("pnlBaixa"));
    painel->setAutoFillBackground(true);
    QPalette cores = painel->palette();
    cores.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0));
    painel->setPalette(cores);
    auto* externo = new QVBoxLayout(AreaCliente);
    externo->addWidget(painel, 1);

    auto* grade = new QGridLayout(painel);
    const CamposStatusProcesso campos = CriarCamposStatusProcesso(painel, grade, 2);
    intJuizId = campos.Juiz;
    strMotivo = campos.Justificativa;
    ckIsentarCustas = campos.IsentarCustas;
    // The shared builder creates the checkbox with the other fields; here it is given its own
    // cell, to the right in row 1.
    grade->addWidget(ckIsentarCustas, 1, 1);
    // The exemption comes between the judge and the justification.
    setTabOrder(intJuizId, ckIsentarCustas);
    setTabOrder(ckIsentarCustas, strMotivo);

    gbPartes = new QGroupBox(QStringLiteral(" Partes "), painel);
    gbPartes->setObjectName(QStringLiteral("gbPartes"));
    auto* partes = new QVBoxLayout(gbPartes);
    gridPartes = new TwwDBGrid(gbPartes, QStringLiteral("gridPartes"));
    gridPartes->SetSelected(kColunasPartes);
    gridPartes->SetDataSource(dsParteVinculada);
    gridPartes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    partes->addWidget(gridPartes);
    grade->addWidget(gbPartes, 4, 0, 1, 2);
    grade->setRowStretch(3, 1);
    grade->setRowStretch(4, 2);
}

int TFormBaixarProcesso::Processo() const {
    return ProcessoId();
}

// Closing before opening makes the query run again with the current case, so the status is read
// anew on showing and once more on saving.
void TFormBaixarProcesso::AbrirSituacao() {
    sqlSituacao->Close();
    sqlSituacao->ParamByName("intProcessoId") = Processo();
    sqlSituacao->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlSituacao->Open();
}

void TFormBaixarProcesso::AbrirPartes() {
    SqlParteVinculada->Close();
    SqlParteVinculada->ParamByName("intProcessoId") = Processo();
    SqlParteVinculada->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlParteVinculada->Open();
}

// The order matters: the entry is emptied first, then the state and the costs may end the opening
// early, and the judges and parties are loaded for a case that can go on.
void TFormBaixarProcesso::FormShow() {
    Bloqueado = false;
    BolBaixadoComCustasPendente = QStringLiteral("N");
    UltimoErro = -1;
    // The chooser's loop shows this one form for every case: each case
    // starts from an empty entry, not from the last case's.
    strMotivo->clear();
    ckIsentarCustas->setChecked(false);
    intJuizId->Limpar();

    AbrirSituacao();
    // A case its state keeps from being written off is refused as soon as it
    // is chosen, before the clerk types anything or is asked about its costs;
    // the chooser then asks for another case.
    if (const std::optional<Recusa> recusa =
            RecusaEstadoBaixa(sqlSituacao->FieldByName("intProcessoStatusId").AsInteger())) {
        // The close is queued with a zero timer because the form is still in the middle of being
        // shown; it runs once control returns to the event loop.
        Salvar->setEnabled(false);
        MostrarMensagemRecusa(*recusa);
        QTimer::singleShot(0, this, [this] { Close(); });
        return;
    }
    if (sqlSituacao->FieldByName("bolCustasPendentes").AsString() == QLatin1String("S")) {
        if (!SeguirComCustasPendentes(
                *this,
                QStringLiteral("ATENÇÃO: O processo informado possui custas pendentes. Confirma "
                               "a Baixa nestas condições ? "),
                QStringLiteral("As custas judiciais devem ser pagas ou canceladas antes do "
                               "processo ser baixado"),
                BolBaixadoComCustasPendente)) {
            // Leaving here skips the base class's FormShow and the loading of judges and parties;
            // Bloqueado lets the code that opened the form tell this outcome from a normal
            // opening.
            Bloqueado = true;
            return;
        }
    }

    TFormBasicoProcesso::FormShow();
    sqlJuiz->Close();
    // The court comes from SqlProcesso, which is read after the base class's FormShow has run; the
    // judge list is then limited to that court and comarca.
    sqlJuiz->ParamByName("intVaraId") = SqlProcesso->FieldByName("intVaraId").AsInteger();
    sqlJuiz->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlJuiz->Open();
    intJuizId->DefinirConsulta(*sqlJuiz);
    AbrirPartes();
    // The same form serves case after case, and a refused case left the button disabled, so it has
    // to be enabled again for the next one.
    Salvar->setEnabled(true);
}

void TFormBaixarProcesso::SalvarClick() {
    TSessao& sessao = Sessao();
    // The state is read again because another user may have changed the case while this form stood
    // open.
    AbrirSituacao();
    DadosBaixa dados;
    dados.StatusId = sqlSituacao->FieldByName("intProcessoStatusId").AsInteger();
    dados.JuizId = intJuizId->LookupValue();
    dados.Justificativa = strMotivo->Text();
    // A refusal leaves the form open with what was typed, so the clerk can correct the entry and
    // save again.
    if (const std::optional<Recusa> recusa = RecusaBaixa(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    if (!sessao.AvisarMandadosPrisao(QString::number(Processo()),
                                     QStringLiteral("baixar processo")))
        return;
    if (!Confirmar(QStringLiteral("Deseja Baixar Processo ?"))) return;

    Query baixar(sessao.Conexao, kSqlBaixar);
    baixar.ParamByName("intProcessoId") = Processo();
    baixar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    baixar.ParamByName("Juiz") = intJuizId->LookupValue().toInt();
    // The justification is stored together with the login of the user who saves, so the text sent
    // differs from the one in the box.
    baixar.ParamByName("strMotivo") = JustificativaComResponsavel(strMotivo->Text(), sessao.Login);
    baixar.ParamByName("bolisentaCustas") =
        ckIsentarCustas->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    baixar.ParamByName("intUsuarioId") = sessao.UsuarioId;
    baixar.ParamByName("BolBaixadoComCustasPendente") = BolBaixadoComCustasPendente;
    baixar.ParamByName("bolMostraSelect") = QStringLiteral("S");
    RespostaProcedimento resposta;
    {
        // The inner block ends the wait cursor before a message box can open below.
        CursorEspera espera;
        resposta = ChamarProcedimento(baixar, {"interro", "msg"});
    }
    // When the call itself fails there is no answer from the procedure: UltimoErro keeps the -1
    // set by FormShow and the form stays open for another try.
    if (resposta.falhou) {
        MostrarFalha(resposta.falha);
        return;
    }
    UltimoErro = resposta.erro;
    if (!resposta.Ok())
        MostrarRecusa(resposta, QStringLiteral("Não foi possível baixar o processo!"));
    else
        ShowMessage(QStringLiteral("Operação feita com sucesso"));
    // Once the procedure has answered, the form closes whether it accepted or refused; UltimoErro
    // remains for whoever opened the form.
    Close();
}
