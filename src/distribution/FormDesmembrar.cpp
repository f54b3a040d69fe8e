/*
 * Moves chosen parties of one side of a case into a new case, then offers to print the new case's
 * receipt. When the form is shown it first tests whether the case is in the user's sector: if so,
 * judges and parties are loaded, otherwise the controls are locked. AbrirPartes fills the grid's
 * query, the exclusion flags and the marks together, and SalvarClick counts on these matching row
 * for row. SalvarClick gathers the choices, has the rule judge them, asks for confirmation, calls
 * the stored procedure and, on success, reloads the form for another split.
 */
#include "distribution/FormDesmembrar.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

#include "distribution/DesmembramentoRegras.h"
#include "distribution/MarcacaoGrade.h"
#include "framework/ChamadaProcedimento.h"
#include "framework/EventosControles.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "intake/FormComprovante.h"
#include "intake/FormComprovante3Vias.h"
#include "intake/FormSelecionaProcesso.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/relatorio/Relatorio.h"

namespace {

// The parties of one side of the case ('A' active, 'P' passive), in the
// order they were linked.
const QString kSqlPartes = QStringLiteral(
    "select pa.strParte, t.strTipoParticipacao, q.strQualificacao, pp.intProcessoParteId,\n"
    "       pp.bolSegredoJustica, pp.bolParteAutora, pp.bolParteExcluida, pp.bolPreso\n"
    "  from tblParte pa\n"
    "  join tblProcessoParte pp on pp.intParteId = pa.intParteId\n"
    "  join tblTipoParticipacao t on t.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    "  left join tblQualificacao q on q.intQualificacaoId = pp.intQualificacaoId\n"
    " where pp.intProcessoId = :intProcessoId and pp.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    "   and t.bolAtivoPassivo = :bolAtivoPassivo\n"
    " order by pp.intProcessoParteId");

// The judges of the case's court whose assignment has not ended.
const QString kSqlJuiz = QStringLiteral(
    "select distinct j.intJuizId, j.strJuiz\n"
    "  from tblVaraJuiz vj\n"
    "  join tblJuiz j on j.intJuizId = vj.intJuizId\n"
    " where vj.intVaraId = :intVaraId and vj.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and (vj.dtaTermino >= now() or vj.dtaTermino is null)\n"
    " order by j.strJuiz");

// The result row is read in two steps: ChamarProcedimento is given interro and MSG, then
// SalvarClick reads NovoProcessoID from the same query. A change to the procedure must keep all
// three names. The chosen links all travel in the single parameter strProcessoParteId.
const QString kSqlDesmembrar = QStringLiteral(
    "select * from sp_Desmembramento(:intProcessoId, :intMunicipioComarcaId, "
    ":strProcessoParteId, :strJustificativaExclusao, :intJuizId, :intUsuarioId)");

// Run with the new case's id, not the original's: once for the success message and again to fill
// the number boxes of the print dialog.
const QString kSqlNovoProcesso = QStringLiteral(
    "select strNumeroUnico, intNSequencial, intNDV, intNAno, intNUnidadeOrigemId\n"
    "  from tblProcesso\n"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");

const QString kTituloProtocolo =
    QStringLiteral("PROTOCOLO DE ENTREGA - RESULTADO DO DESMEMBRAMENTO");

// A split runs the whole distribution of the new case.
constexpr int kTempoLimiteDesmembramento = 600;

}  // namespace

// The two queries created here are only defined. SqlJuiz gets its parameters and is opened in
// FormShow, SqlProcessoPartes in AbrirPartes, because both depend on the case shown.
TFormDesmembrar::TFormDesmembrar(QWidget* dono) : TFormBasicoProcesso(dono) {
    setObjectName(QStringLiteral("FormDesmembrar"));
    setWindowTitle(QStringLiteral("Desmembrar Autos do Processo"));
    Titulo->setText(QStringLiteral("Desmembrar Autos do Processo"));
    resize(900, 700);
    for (QToolButton* botao : {Inserir, Imprimir, Apagar, Localizar}) botao->hide();
    ToolBar3->hide();
    QtdRegistros->hide();
    Salvar->setText(QStringLiteral("&Desmembrar"));
    SqlPrincipal->Tag = 1;  // the case comes through the header

    SqlProcessoPartes =
        new TADOQuery(this, QStringLiteral("SqlProcessoPartes"), Sessao().Conexao, kSqlPartes);
    SqlProcessoPartes->Tag = 1;
    SqlJuiz = new TADOQuery(this, QStringLiteral("SqlJuiz"), Sessao().Conexao, kSqlJuiz);
    SqlJuiz->Tag = 1;

    auto* grade = new QGridLayout(AreaCliente);
    lblAviso = new QLabel(AreaCliente);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    lblAviso->setWordWrap(true);
    grade->addWidget(lblAviso, 0, 0, 1, 2);

    auto* lblPartes =
        new QLabel(QStringLiteral("Partes do Processo a serem Desmembradas:"), AreaCliente);
    grade->addWidget(lblPartes, 1, 0);
    bolParteAtiva = new TCheckBox(AreaCliente, QStringLiteral("bolParteAtiva"),
                                  QStringLiteral("Desmembrar Partes Autoras"));
    bolParteAtiva->Tag = 1;
    grade->addWidget(bolParteAtiva, 1, 1, Qt::AlignRight);
    dbgProcessoParte = new TwwDBGrid(AreaCliente, QStringLiteral("dbgProcessoParte"));
    dbgProcessoParte->setToolTip(
        QStringLiteral("Escolha as Partes a serem Desmembradas do Processo"));
    // Each entry holds a field of kSqlPartes, a width and a title, parted by tabs, so a column
    // renamed in the query must be renamed here too.
    dbgProcessoParte->SetSelected({QStringLiteral("strParte\t40\tParte"),
                                   QStringLiteral("strTipoParticipacao\t16\tTipo Participação"),
                                   QStringLiteral("strQualificacao\t16\tQualificação"),
                                   QStringLiteral("bolSegredoJustica\t8\tSegredo Justiça"),
                                   QStringLiteral("bolParteAutora\t8\tParte Autora"),
                                   QStringLiteral("bolParteExcluida\t8\tParte Excluida"),
                                   QStringLiteral("bolPreso\t8\tRéu Preso")});
    dbgProcessoParte->SetDataSource(
        new TDataSource(this, QStringLiteral("DsSqlProcessoPartes"), SqlProcessoPartes));
    // Marks go by the id of the link between party and case, not by row position; these same ids
    // are what the procedure receives.
    PartesMarcadas = new MarcacaoGrade(dbgProcessoParte, SqlProcessoPartes,
                                       QStringLiteral("intProcessoParteId"));
    lblPartes->setBuddy(dbgProcessoParte);
    grade->addWidget(dbgProcessoParte, 2, 0, 1, 2);
    grade->setRowStretch(2, 1);
    grade->addWidget(
        new QLabel(QStringLiteral("Utilize a Barra de Espaço para selecionar partes"), AreaCliente),
        3, 0, 1, 2);

    intJuizId = new TwwDBLookupCombo(AreaCliente, QStringLiteral("intJuizId"));
    intJuizId->Tag = 1;
    // The combo lists names but yields the judge's id as text, which SalvarClick converts to a
    // number for the procedure.
    intJuizId->LookupField = QStringLiteral("intJuizId");
    intJuizId->Selected = {QStringLiteral("strJuiz\t40\tJuiz")};
    intJuizId->setToolTip(QStringLiteral("Informe o Juiz que autorizou o desmembramento"));
    auto* lblJuiz = new QLabel(QStringLiteral("Juiz:"), AreaCliente);
    lblJuiz->setBuddy(intJuizId);
    grade->addWidget(lblJuiz, 4, 0, 1, 2);
    grade->addWidget(intJuizId, 5, 0, 1, 2);

    strMotivo = new TMemo(AreaCliente, QStringLiteral("strMotivo"));
    strMotivo->Tag = 1;
    strMotivo->setToolTip(QStringLiteral(
        "Informe o motivo do Desmembramento e qualquer outra informação complementar"));
    auto* lblMotivo = new QLabel(QStringLiteral("Motivo Desmembramento:"), AreaCliente);
    lblMotivo->setBuddy(strMotivo);
    grade->addWidget(lblMotivo, 6, 0, 1, 2);
    grade->addWidget(strMotivo, 7, 0, 1, 2);
    grade->setRowStretch(7, 1);

    // Qt emits clicked for the user's action and not for setChecked, so code that changes the box
    // must call AbrirPartes itself to get the other side.
    connect(bolParteAtiva, &QCheckBox::clicked, this, [this] { bolParteAtivaClick(); });
    Eventos->Registrar(
        {{QStringLiteral("dbgProcessoParte"), QuandoControle::Tecla, [this](QKeyEvent& tecla) {
              // Qt has separate codes for the main Enter key (Key_Return) and the keypad one
              // (Key_Enter), so both are tested. The handler returns true just for the keys that
              // toggle the row.
              if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter &&
                  tecla.key() != Qt::Key_Space)
                  return false;
              AlternarLinhaAtual();
              return true;
          }}});
}

void TFormDesmembrar::FormShow() {
    TFormBasicoProcesso::FormShow();
    NovoProcesso = 0;
    TSessao& sessao = Sessao();
    // The order of the tests matters: the sector field is read only once the query is known to be
    // open and to hold a row. With no case loaded the result is false, the same as a case held by
    // another sector.
    noSetor_ = SqlProcesso->Active() && !SqlProcesso->IsEmpty() &&
               SqlProcesso->FieldByName(u"intSetorId").AsInteger() == sessao.SetorId;
    if (!noSetor_) {
        lblAviso->setText(AvisoForaDoSetor(
            SqlProcesso->Active() ? SqlProcesso->FieldByName(u"strNumeroUnico").AsString()
                                  : QString()));
        // Returning here leaves judges and parties unloaded. noSetor_ stays false and is also
        // handed to the rule in SalvarClick, so the check does not rest on the disabled buttons
        // alone.
        for (QWidget* controle : std::initializer_list<QWidget*>{
                 Inserir, Salvar, dbgProcessoParte, bolParteAtiva, intJuizId, strMotivo})
            controle->setEnabled(false);
        return;
    }
    lblAviso->clear();
    strMotivo->clear();
    intJuizId->Limpar();
    try {
        SqlJuiz->Close();
        // Judges are taken from the case's own court, so the list has to be reopened whenever the
        // form is shown for a case.
        SqlJuiz->ParamByName("intVaraId") = SqlProcesso->FieldByName(u"intVaraId").AsInteger();
        SqlJuiz->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        SqlJuiz->Open();
        intJuizId->DefinirConsulta(*SqlJuiz);
    } catch (const ErroBanco&) {
        MensagemErro(QStringLiteral("Não foi possível exibir os Dados dos Juízes do Processo."));
        return;
    }
    if (!AbrirPartes()) return;
    // This only informs: the form stays open with its parties listed, but there is no judge to
    // pick. It comes last so that the parties are already on screen behind the message.
    if (SqlJuiz->IsEmpty())
        MensagemInformacao(
            QStringLiteral("Nenhum Juiz, que esteja ativo, está relacionado à Vara do Processo."));
}

// Loads one side's parties and returns false, after telling the user, when the database fails.
// excluidas_ gets one flag per row in query order: rows with N, S, N give false, true, false.
// SalvarClick looks these flags up by row position, so nothing may reorder or filter one list
// without the other.
bool TFormDesmembrar::AbrirPartes() {
    // Emptied before the query runs, so flags of the side shown earlier cannot be mixed with the
    // new rows.
    excluidas_.clear();
    try {
        SqlProcessoPartes->Close();
        ParametrosDoProcesso(*SqlProcessoPartes);
        SqlProcessoPartes->ParamByName("bolAtivoPassivo") =
            bolParteAtiva->isChecked() ? QStringLiteral("A") : QStringLiteral("P");
        SqlProcessoPartes->Open();
        for (SqlProcessoPartes->First(); !SqlProcessoPartes->Eof(); SqlProcessoPartes->Next())
            excluidas_ << (SqlProcessoPartes->FieldByName(u"bolParteExcluida").AsString() ==
                           QLatin1String("S"));
        // The loop leaves the query past its last row; going back to the first gives the grid a
        // current row again.
        SqlProcessoPartes->First();
    } catch (const ErroBanco&) {
        // Needed on failure as well: the query was closed above, so the rows the marks were based
        // on are gone.
        PartesMarcadas->Recarregar();
        MensagemErro(QStringLiteral("Não foi possível exibir as Partes do Processo."));
        return false;
    }
    PartesMarcadas->Recarregar();
    return true;
}

const QList<int>& TFormDesmembrar::Escolhidas() const {
    return PartesMarcadas->Marcadas();
}

void TFormDesmembrar::AlternarLinhaAtual() {
    PartesMarcadas->AlternarAtual();
}

void TFormDesmembrar::bolParteAtivaClick() {
    AbrirPartes();
}

// Nothing reaches the database until the rule accepts the data and the clerk confirms. Each early
// return leaves the reason, the judge and the marks as they were, so the clerk can correct and try
// again.
void TFormDesmembrar::SalvarClick() {
    DadosDesmembramento dados;
    dados.NoSetorDoUsuario = noSetor_;
    // A copy, so the ids sent to the procedure are exactly those checked here, even if the marks
    // change meanwhile.
    const QList<int> escolhidas = Escolhidas();
    dados.Selecionadas = static_cast<int>(escolhidas.size());
    // Counts the parties on the side shown that are still in the case. With flags false, true,
    // false this is 2; marking the first two rows gives Selecionadas 2 and, through the loop
    // below, ExcluidaSelecionada true.
    dados.NaoExcluidas = static_cast<int>(std::count(excluidas_.begin(), excluidas_.end(), false));
    for (int id : escolhidas) {
        // Turns the link's id into its row position, which is the index into excluidas_. An id not
        // among the rows gives -1 and is passed over.
        const auto linha = PartesMarcadas->Linhas().indexOf(id);
        if (linha >= 0 && excluidas_[linha]) dados.ExcluidaSelecionada = true;
    }
    dados.JuizId = intJuizId->LookupValue();
    dados.Motivo = strMotivo->Text();
    if (const std::optional<Recusa> recusa = RecusaDesmembramento(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    if (!Confirmar(QStringLiteral("Tem certeza que deseja desmembrar a(s) parte(s) "
                                  "selecionada(s)?")))
        return;

    TSessao& sessao = Sessao();
    Query chamada(sessao.Conexao, kSqlDesmembrar);
    chamada.CommandTimeout = kTempoLimiteDesmembramento;
    chamada.ParamByName("intProcessoId") = ProcessoId();
    chamada.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    chamada.ParamByName("strProcessoParteId") = IdsDesmembramento(escolhidas);
    chamada.ParamByName("strJustificativaExclusao") = strMotivo->Text();
    chamada.ParamByName("intJuizId") = intJuizId->LookupValue().toInt();
    chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
    RespostaProcedimento r;
    {
        // The inner block ends the wait cursor with the call, before any message box opens.
        CursorEspera espera;
        r = ChamarProcedimento(chamada, {"interro", "MSG"});
    }
    // Two kinds of failure: falhou means the call itself went wrong and carries the error, while a
    // result that is not Ok is the procedure's own refusal with its message. Only after both tests
    // is NovoProcessoID read.
    if (r.falhou) {
        MostrarFalha(r.falha);
        return;
    }
    if (!r.Ok()) {
        MensagemErro(FalhaDesmembramento(r.mensagem));
        return;
    }
    NovoProcesso = chamada.FieldByName(u"NovoProcessoID").AsInteger();

    Query novo(sessao.Conexao, kSqlNovoProcesso);
    novo.ParamByName("intProcessoId") = NovoProcesso;
    novo.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    novo.Open();
    MensagemInformacao(
        SucessoDesmembramento(NumeroComZeros(novo.FieldByName(u"strNumeroUnico").AsString(), 25)));
    if (Confirmar(QStringLiteral("Deseja imprimir o protocolo do novo processo?")))
        ImprimirProtocolo(NovoProcesso);

    // The original case is loaded afresh, since parties have left it, and reason and judge are
    // emptied so they are not carried into a second split. A failed reload reports itself, so its
    // result is not tested.
    AbrirPartes();
    strMotivo->clear();
    intJuizId->Limpar();
    MostrarDadosProcesso(ProcessoId());
}

// Shows the case selection dialog with the new case's number already filled in and locked, then
// prints the receipt form picked there. SalvarClick calls it once the split has succeeded, so
// cancelling or a printing error does not affect the new case.
void TFormDesmembrar::ImprimirProtocolo(int novo) {
    TSessao& sessao = Sessao();
    Query numero(sessao.Conexao, kSqlNovoProcesso);
    numero.ParamByName("intProcessoId") = novo;
    numero.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    numero.Open();
    TFormSelecionaProcesso dialogo(this);
    dialogo.edtPesquisa->setText(numero.FieldByName(u"intNSequencial").AsString());
    dialogo.edDV->setText(numero.FieldByName(u"intNDV").AsString());
    dialogo.edAno->setText(numero.FieldByName(u"intNAno").AsString());
    dialogo.edUO->setText(NumeroComZeros(numero.FieldByName(u"intNUnidadeOrigemId").AsString(), 4));
    // All six parts of the number are locked, including edJ and edTR, which are not filled here,
    // so the dialog cannot be turned to another case.
    for (TEdit* parte : {dialogo.edtPesquisa, dialogo.edDV, dialogo.edAno, dialogo.edJ,
                         dialogo.edTR, dialogo.edUO})
        parte->setReadOnly(true);
    dialogo.btnNumeracaoUnica->setEnabled(false);
    dialogo.btnNumeroAntigo->setEnabled(false);
    // The case is known: the dialog only asks for the copies.
    dialogo.SomenteVias = true;
    dialogo.IdProcesso = QString::number(novo);
    dialogo.exec();
    if (dialogo.Cancelado) return;
    try {
        // Index 1 picks the three-copy receipt; any other value, including no choice at all, falls
        // to the plain one. Both get the same id and the same title in place of their own.
        if (dialogo.rdgImpressao->ItemIndex() == 1) {
            TFormComprovante3Vias recibo;
            recibo.IdProcesso = novo;
            for (relatorio::Texto* titulo : {recibo.Titulo1, recibo.Titulo3, recibo.Titulo4})
                titulo->texto = kTituloProtocolo;
            recibo.Imprimir(false, this);
        } else {
            TformComprovante recibo;
            recibo.IdProcesso = novo;
            recibo.Titulo->texto = kTituloProtocolo;
            recibo.Imprimir(false, this);
        }
    } catch (const relatorio::ErroRelatorio& erro) {
        // Errors stop here, so SalvarClick still goes on to reload the parties and the header.
        MensagemErro(erro.mensagem());
    } catch (const ErroBanco& erro) {
        MensagemErro(erro.mensagem());
    }
}
