/*
 * Shows the parties of a case above the event history of the current party, and links or unlinks
 * events. Two notions of "party" run side by side: the current row of SqlParte, which drives the
 * history grid and ApagarClick, and the ids in selecionadas_, which InserirClick passes to the
 * linking form. Scrolling the party grid rereads the history through SqlParteAfterScroll, while
 * space, Enter or a double click changes the selection. After either command the queries are read
 * again, so the flags and events on screen follow the database.
 */
#include "records/FormHistoricoParteProcesso.h"

#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/Sessao.h"
#include "framework/Vocabulario.h"
#include "platform/Mensagens.h"
#include "records/FormVincularHistorico.h"

namespace {

// clang-format off
const QString kSqlParte = QStringLiteral(
    "select tblprocessoparte.*, tblParte.strParte, tblTipoParticipacao.strTipoParticipacao,\n"
    "       case when tblParte.intTipoParteId = 1 then tblParteFisica.strMae\n"
    "            else tblParteJuridica.strNomeFantasia end as MaeFantasia,\n"
    "       tblQualificacao.strQualificacao\n"
    "  from tblprocessoparte\n"
    "  join tblParte on tblParte.intParteId = tblprocessoparte.intParteId\n"
    "  left join tblParteFisica on tblParteFisica.intParteId = tblParte.intParteId\n"
    "  left join tblParteJuridica on tblParteJuridica.intParteId = tblParte.intParteId\n"
    "  left join tblTipoParticipacao on tblTipoParticipacao.intTipoParticipacaoId = tblprocessoparte.intTipoParticipacaoId\n"
    "  left join tblQualificacao on tblQualificacao.intQualificacaoId = tblprocessoparte.intQualificacaoId\n"
    " where tblprocessoparte.intProcessoId = :intProcessoId\n"
    "   and tblprocessoparte.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by tblprocessoparte.intTipoParticipacaoId, tblprocessoparte.intProcessoParteId");

// Newest event first, with events of the same date and time ordered by the name of their type. The
// join drops a history row whose event type does not exist.
const QString kSqlParteHistorico = QStringLiteral(
    "select h.intProcessoParteHistoricoId, h.intProcessoParteId, h.dtaEvento, h.intTipoEventoId,\n"
    "       h.strComplemento, h.intGuiaVEP, h.dtaTransitoEmJulgado, tblTipoEvento.*\n"
    "  from tblProcessoParteHistorico h\n"
    "  join tblTipoEvento on tblTipoEvento.intTipoEventoId = h.intTipoEventoId\n"
    " where h.intProcessoParteId = :intProcessoParteId\n"
    " order by dtaEvento DESC, tblTipoEvento.strTipoEvento");

// The removal goes through a procedure that answers with a row: erro different from 0 means that
// it refused, and msg carries the text for the user.
const QString kSqlRemover = QStringLiteral(
    "select erro, msg from sp_RemoverHistoricoParte(:intProcessoParteHistoricoId, :intMunicipioComarcaId)");
// clang-format on

}  // namespace

TFormHistoricoParteProcesso::TFormHistoricoParteProcesso(QWidget* dono)
    : TFormBasicoProcesso(dono) {
    setWindowTitle(QStringLiteral("Histórico da Parte do Processo"));
    Titulo->setText(QStringLiteral("Histórico da Parte do Processo"));
    for (QToolButton* oculto : {Salvar, Imprimir, Localizar}) oculto->hide();
    Inserir->setText(QStringLiteral("&Vincular"));
    Apagar->setText(QStringLiteral("&Desvincular"));
    resize(1180, 700);

    auto* layout = new QVBoxLayout(AreaCliente);
    layout->addWidget(Rotulo(AreaCliente, QStringLiteral("lblPartes"), QStringLiteral("Partes")));
    GridPartes = new TwwDBGrid(AreaCliente, QStringLiteral("GridPartes"));
    GridPartes->SetSelected({QStringLiteral("strParte\t30\tParte"),
                             QStringLiteral("strTipoParticipacao\t16\tTipo de Participação"),
                             QStringLiteral("strQualificacao\t14\tstrQualificacao"),
                             QStringLiteral("MaeFantasia\t22\tFantasia ou Mâe"),
                             QStringLiteral("bolParteExcluida\t6\tExcluída"),
                             QStringLiteral("bolSegredoJustica\t10\tSegredo Justica"),
                             QStringLiteral("bolParteAutora\t6\tAutora"),
                             QStringLiteral("bolPreso\t6\tPreso")});
    layout->addWidget(GridPartes, 2);
    lblSelecionadas = Rotulo(AreaCliente, QStringLiteral("lblSelecionadas"), QString());
    lblSelecionadas->setWordWrap(true);
    layout->addWidget(lblSelecionadas);
    layout->addWidget(Rotulo(AreaCliente, QStringLiteral("lblEspacoSelecionar"),
                             QStringLiteral("{Pressione espaço para selecionar ou desmarcar}")));
    lblObs = Rotulo(AreaCliente, QStringLiteral("lblObs"),
                    QStringLiteral("Obs: A alteração do último historico só ficará disponível "
                                   "quando selecionada apenas uma parte."));
    lblObs->setWordWrap(true);
    layout->addWidget(lblObs);
    layout->addWidget(Rotulo(AreaCliente, QStringLiteral("lblHistoricoParte"),
                             QStringLiteral("Histórico da Parte")));
    GridHistorico = new TwwDBGrid(AreaCliente, QStringLiteral("GridHistorico"));
    GridHistorico->SetSelected({QStringLiteral("dtaEvento\t18\tData"),
                                QStringLiteral("strComplemento\t40\tComplemento"),
                                QStringLiteral("strTipoEvento\t30\tTipo de Evento"),
                                QStringLiteral("intGuiaVEP\t10\tGuia VEP"),
                                QStringLiteral("dtaTransitoEmJulgado\t18\tTrânsito em Julgado")});
    layout->addWidget(GridHistorico, 2);

    SqlParte = new TADOQuery(this, QStringLiteral("SqlParte"), Sessao().Conexao, kSqlParte);
    SqlParte->Tag = 1;
    DsSqlParte = new TDataSource(this, QStringLiteral("DsSqlParte"), SqlParte);
    GridPartes->SetDataSource(DsSqlParte);
    // Ties the history grid to the party grid: moving to another party reloads its events.
    SqlParte->AfterScroll = [this](TADOQuery&) { SqlParteAfterScroll(); };
    SqlParteHistorico = new TADOQuery(this, QStringLiteral("SqlParteHistorico"), Sessao().Conexao,
                                      kSqlParteHistorico);
    SqlParteHistorico->Tag = 1;
    DsSqlParteHistorico =
        new TDataSource(this, QStringLiteral("DsSqlParteHistorico"), SqlParteHistorico);
    GridHistorico->SetDataSource(DsSqlParteHistorico);
    SqlPrincipal->Tag = 1;

    connect(GridPartes, &QAbstractItemView::doubleClicked, this, [this] { GridPartesDblClick(); });
    // Space and both Enter keys do the same as a double click, all of them acting on the current
    // row.
    connect(GridPartes, &TwwDBGrid::TeclaPressionada, this,
            [this](int tecla, Qt::KeyboardModifiers) {
                if (tecla == Qt::Key_Space || tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
                    AlternarSelecao();
            });
    // How the linking form is shown is held in a replaceable function. The default blocks until
    // the form closes, and a replacement must also be done with the form when it returns, because
    // InserirClick destroys it right afterwards.
    MostrarFormEvento = [](TFormVincularHistorico& form) { form.exec(); };
}

// The selection is emptied before LerPartes, which writes the selected names into the label. The
// sector check comes last and can only take commands away.
void TFormHistoricoParteProcesso::FormShow() {
    TFormBasicoProcesso::FormShow();
    selecionadas_.clear();
    LerPartes();
    VerificarSetor();
}

// The commands stay as they are for the distribution sector, whatever the case, and for a user
// whose sector holds the case. Otherwise they are disabled, and both grids remain readable.
// Nothing here enables them again.
void TFormHistoricoParteProcesso::VerificarSetor() {
    if (Sessao().SetorId == setor::Distribuicao || ProcessoNoSetorDoUsuario(ProcessoId())) return;
    for (QToolButton* botao : {Inserir, Salvar, Apagar}) botao->setEnabled(false);
}

// Calls the scroll handler itself so that the history matches the current party after the
// reopening, without relying on a scroll notification. The label follows, as it takes the names
// from the rows just read.
void TFormHistoricoParteProcesso::LerPartes() {
    ReabrirDoProcesso(*SqlParte);
    SqlParteAfterScroll();
    MostrarSelecionadas();
}

void TFormHistoricoParteProcesso::SqlParteAfterScroll() {
    LerHistorico();
}

// The history query is closed, bound to the current party link and reopened. With no current party
// 0 is bound, so that the events of the previous party do not stay on screen.
void TFormHistoricoParteProcesso::LerHistorico() {
    SqlParteHistorico->Close();
    SqlParteHistorico->ParamByName("intProcessoParteId") =
        SqlParte->Active() && !SqlParte->IsEmpty()
            ? SqlParte->FieldByName("intProcessoParteId").AsInteger()
            : 0;
    SqlParteHistorico->Open();
}

// Keeps link ids rather than row numbers, so a selection survives a rereading of the list.
// removeOne reports whether it found the id, which makes one line a toggle: with 7 and 9 selected,
// pressing space on 9 leaves 7, and pressing it again appends 9.
void TFormHistoricoParteProcesso::AlternarSelecao() {
    if (!SqlParte->Active() || SqlParte->IsEmpty()) return;
    const int parte = SqlParte->FieldByName("intProcessoParteId").AsInteger();
    if (!selecionadas_.removeOne(parte)) selecionadas_.append(parte);
    MostrarSelecionadas();
}

void TFormHistoricoParteProcesso::GridPartesDblClick() {
    AlternarSelecao();
}

// Collects the names by walking the party query, so they appear in list order and not in the order
// of selection. An id that is no longer among the rows adds no name, though it stays in
// selecionadas_.
void TFormHistoricoParteProcesso::MostrarSelecionadas() {
    QStringList nomes;
    if (SqlParte->Active()) {
        const int atual = SqlParte->RecNo();
        for (SqlParte->First(); !SqlParte->Eof(); SqlParte->Next())
            if (selecionadas_.contains(SqlParte->FieldByName("intProcessoParteId").AsInteger()))
                nomes << SqlParte->FieldByName("strParte").AsString();
        // The walk ends past the last row; going back to the remembered record keeps the user's
        // place and the party that LerHistorico and ApagarClick work on. A record number of 0 or
        // less means that there was no row to return to.
        if (atual > 0) SqlParte->setRecNo(atual);
    }
    lblSelecionadas->setText(nomes.isEmpty() ? QString()
                                             : QStringLiteral("Selecionadas: ") +
                                                   nomes.join(QStringLiteral("; ")));
}

// Works on the selected parties, not on the current row, and hands over the ids, the event
// restriction and the case before the form is shown.
void TFormHistoricoParteProcesso::InserirClick() {
    if (selecionadas_.isEmpty()) {
        ShowMessage(QStringLiteral("Você deve selecionar as partes antes."));
        return;
    }
    auto form = TFormModelo::Criar<TFormVincularHistorico>(this);
    form->SelecionarPartes(selecionadas_);
    // From here only the events that change custody are recorded.
    form->SoEventosDeCustodia();
    form->IdProcesso = QString::number(ProcessoId());
    MostrarFormEvento(*form);
    // Releases the form before the lists are read again. The rereading happens however the user
    // left the form, and the selection is kept for a further event.
    form.reset();
    LerPartes();
}

// Removes one event, the current row of the history grid, from the current party. The selection
// made with space plays no part here.
void TFormHistoricoParteProcesso::ApagarClick() {
    if (!SqlParteHistorico->Active() || SqlParteHistorico->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja desvincular o Historico da parte ") +
                       SqlParte->FieldByName("strParte").AsString() + u'?',
                   TipoMensagem::Informacao, Botoes::SimNao) != Resposta::Sim)
        return;
    // The two kinds of failure end differently. A refusal by the procedure shows its message and
    // goes on to the rereading below, whereas a database error shows its message and returns with
    // the lists untouched.
    try {
        Query remover(Sessao().Conexao, kSqlRemover);
        remover.ParamByName("intProcessoParteHistoricoId") =
            SqlParteHistorico->FieldByName("intProcessoParteHistoricoId").AsInteger();
        remover.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        remover.Open();
        if (remover.FieldByName("erro").AsInteger() != 0)
            MensagemAviso(remover.FieldByName("msg").AsString());
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
        return;
    }
    // The flags may have changed with the event.
    const int atual = SqlParte->RecNo();
    ReabrirDoProcesso(*SqlParte);
    // The place is restored by record number after the reopening, and before LerHistorico, which
    // takes the party from the current row.
    if (atual > 0) SqlParte->setRecNo(atual);
    LerHistorico();
    MostrarSelecionadas();
    MostrarDadosProcesso(ProcessoId());
}

// Forgets the selection once the base class has handled the closing, so ids of this case are not
// carried into another showing of the same form.
void TFormHistoricoParteProcesso::FormClose(TCloseAction& Action) {
    TFormBasicoProcesso::FormClose(Action);
    selecionadas_.clear();
}
