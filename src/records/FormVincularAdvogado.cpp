/*
 * Links one lawyer to a set of parties of a case. The caller supplies the parties through
 * DefinirPartes; FormShow reads them, and moving through them lists the lawyers the current one
 * already has. A search, or the lawyer on the case's petition, fills the person lookup through the
 * shared query SqlAdvogado, and choosing a person loads the capacities that person holds.
 * SalvarClick checks the pair and has Gravar insert it for the parties. Pronto and gravando_ tell
 * intTipoAdvogadoIdExit whether leaving the capacity field should offer to save.
 */
#include "records/FormVincularAdvogado.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "records/FormCadastrarAdvogado.h"
#include "records/VincularAdvogadoRegras.h"

namespace {

// The parties the caller selected, of this case and district only.
const QString kSqlPartesProcesso = QStringLiteral(
    "select tblProcessoParte.intProcessoParteId, tblProcessoParte.intMunicipioComarcaId,"
    " tblParte.strParte, tblTipoParticipacao.strTipoParticipacao,"
    " tblProcessoParte.intTipoParticipacaoId, tblTipoParticipacao.bolAtivoPassivo"
    " from tblProcessoParte"
    " join tblParte on tblParte.intParteId = tblProcessoParte.intParteId"
    " join tblTipoParticipacao"
    "   on tblTipoParticipacao.intTipoParticipacaoId = tblProcessoParte.intTipoParticipacaoId"
    " where tblProcessoParte.intMunicipioComarcaId = :intMunicipioComarcaId"
    " and tblProcessoParte.intProcessoId = :intProcessoId"
    " and tblProcessoParte.intProcessoParteId = any(:Partes::integer[])"
    " order by tblParte.strParte, tblProcessoParte.intProcessoParteId");

// The state is outer-joined, so a lawyer without one still appears in the list, with strSigla
// blank.
const QString kSqlAdvogadoVinculado = QStringLiteral(
    "select tblAdvogado.strAdvogado, tblAdvogado.strOAB, tblUF.strSigla,"
    " tblProcessoParteAdvogado.intProcessoParteAdvogadoId, tblTipoAdvogado.strTipoAdvogado"
    " from tblProcessoParteAdvogado"
    " join tblAdvogado on tblAdvogado.intAdvogadoId = tblProcessoParteAdvogado.intAdvogadoId"
    " left join tblUF on tblUF.intUFId = tblAdvogado.intUFOABId"
    " join tblTipoAdvogado"
    "   on tblTipoAdvogado.intTipoAdvogadoId = tblProcessoParteAdvogado.intTipoAdvogadoId"
    " where tblProcessoParteAdvogado.intProcessoParteId = :intProcessoParteId"
    " order by tblProcessoParteAdvogado.intProcessoParteAdvogadoId");

// The search template: its marker lines take the conditions of a search.
const QString kSqlAdvogado = QStringLiteral(
    "select tblAdvogado.intAdvogadoId, tblAdvogado.strAdvogado, tblAdvogado.strOAB,"
    " cast(FListaTiposAdvogado(tblAdvogado.intAdvogadoId) as varchar(100)) as strTipoAdvogado,"
    " tblUF.strSigla"
    " from tblAdvogado"
    " left join tblUF on tblUF.intUFId = tblAdvogado.intUFOABId"
    " where 1 = 1\n"
    "--01\n"
    "--02\n"
    " order by tblAdvogado.strAdvogado");

// The lawyer named on the case's initial petition.
const QString kSqlAdvogadoPeticao = QStringLiteral(
    "select tblAdvogado.intAdvogadoId, tblAdvogado.strAdvogado, tblAdvogado.strOAB,"
    " cast(FListaTiposAdvogado(tblAdvogado.intAdvogadoId) as varchar(100)) as strTipoAdvogado,"
    " tblUF.strSigla"
    " from tblProcesso"
    " join tblAdvogado on tblAdvogado.intAdvogadoId = tblProcesso.intAdvogadoAutorId"
    " left join tblUF on tblUF.intUFId = tblAdvogado.intUFOABId"
    " where tblProcesso.intProcessoId = :intProcessoId"
    " and tblProcesso.intMunicipioComarcaId = :intMunicipioComarcaId"
    " and tblProcesso.intAdvogadoAutorId is not null");

// The capacities the person holds, by the register's flags.
const QString kSqlTipoAdvogado = QStringLiteral(
    "select tblTipoAdvogado.intTipoAdvogadoId, tblTipoAdvogado.strTipoAdvogado"
    " from tblTipoAdvogado"
    " join tblAdvogado on tblAdvogado.intAdvogadoId = :intAdvogadoId"
    " and ((tblTipoAdvogado.intTipoAdvogadoId = 1 and tblAdvogado.bolAdvogado = 'S')"
    "   or (tblTipoAdvogado.intTipoAdvogadoId = 2 and tblAdvogado.bolProcurador = 'S')"
    "   or (tblTipoAdvogado.intTipoAdvogadoId = 3 and tblAdvogado.bolDefensor = 'S')"
    "   or (tblTipoAdvogado.intTipoAdvogadoId = 4 and tblAdvogado.bolPromotor = 'S'))"
    " order by tblTipoAdvogado.strTipoAdvogado");

// A party that has the person already (in any capacity) keeps its link.
const QString kSqlInserirVinculo = QStringLiteral(
    "INSERT  INTO tblProcessoParteAdvogado (intProcessoParteId, intAdvogadoId,"
    " intTipoAdvogadoId) VALUES  (:intProcessoParteId, :intAdvogadoId, :intTipoAdvogadoId)"
    " on conflict (intProcessoParteId, intAdvogadoId) do nothing");

const QString kFalhaLeitura =
    QStringLiteral("Não foi possível exibir as informações de vinculação.");
const QString kNenhumAdvogado = QStringLiteral(
    "Nenhum advogado foi encontrado, com o Número da OAB ou o Nome do Advogado informados. "
    "Favor informar outros parâmetros para localizar advogados.");

bool TeclaEnter(const QKeyEvent& tecla) {
    return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}

}  // namespace

TFormVincularAdvogado::TFormVincularAdvogado(QWidget* dono) : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Vincular Advogado à Parte"));
    Titulo->setText(QStringLiteral("Vincular Advogado à Parte"));
    // Clears just the maximized flag and keeps the other window states, so that the size set next
    // can take effect.
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(820, 600);
    QWidget* t = AreaCliente;
    auto* layout = new QVBoxLayout(t);

    Conexao& conexao = Sessao().Conexao;
    SqlPartesProcesso = new TADOQuery(this, QStringLiteral("SqlPartesProcesso"), conexao);
    DsSqlPartesProcesso =
        new TDataSource(this, QStringLiteral("DsSqlPartesProcesso"), SqlPartesProcesso);
    SqlAdvogadoVinculado = new TADOQuery(this, QStringLiteral("SqlAdvogadoVinculado"), conexao);
    DsSqlAdvogadoVinculado =
        new TDataSource(this, QStringLiteral("DsSqlAdvogadoVinculado"), SqlAdvogadoVinculado);
    SqlAdvogado = new TADOQuery(this, QStringLiteral("SqlAdvogado"), conexao, kSqlAdvogado);
    SqlTipoAdvogado =
        new TADOQuery(this, QStringLiteral("SqlTipoAdvogado"), conexao, kSqlTipoAdvogado);
    for (TADOQuery* consulta :
         {SqlPartesProcesso, SqlAdvogadoVinculado, SqlAdvogado, SqlTipoAdvogado})
        consulta->Tag = 1;
    SqlPartesProcesso->setSql(kSqlPartesProcesso);
    SqlAdvogadoVinculado->setSql(kSqlAdvogadoVinculado);
    // The handlers are set before these queries are first opened, so the first read already goes
    // through them.
    SqlPartesProcesso->AfterScroll = [this](TADOQuery&) { SqlPartesProcessoAfterScroll(); };
    // SqlAdvogado runs both the manual search and the petition proposal, so this one handler fills
    // the lookup for either. No handler is set for closing: FecharPesquisa calls
    // SqlAdvogadoAfterClose itself.
    SqlAdvogado->AfterOpen = [this](TADOQuery&) { SqlAdvogadoAfterOpen(); };

    layout->addWidget(
        Rotulo(t, QStringLiteral("lblPartes"), QStringLiteral("Partes selecionadas:")));
    grdPartes = new TwwDBGrid(t, QStringLiteral("grdPartes"));
    grdPartes->SetSelected({QStringLiteral("strParte\t45\tParte"),
                            QStringLiteral("strTipoParticipacao\t25\tTipo Participação")});
    grdPartes->SetDataSource(DsSqlPartesProcesso);
    layout->addWidget(grdPartes, 1);

    layout->addWidget(Rotulo(t, QStringLiteral("lblAdvogadosVinculados"),
                             QStringLiteral("Advogados vinculados às partes acima:")));
    grdAdvogadosVinculados = new TwwDBGrid(t, QStringLiteral("grdAdvogadosVinculados"));
    grdAdvogadosVinculados->SetSelected(
        {QStringLiteral("strAdvogado\t40\tNome Advogado"), QStringLiteral("strOAB\t10\tOAB"),
         QStringLiteral("strSigla\t4\tUF"), QStringLiteral("strTipoAdvogado\t20\tCategoria")});
    grdAdvogadosVinculados->SetDataSource(DsSqlAdvogadoVinculado);
    layout->addWidget(grdAdvogadosVinculados, 1);

    gbPesquisa = new QGroupBox(QStringLiteral(" Pesquisa de advogados "), t);
    gbPesquisa->setObjectName(QStringLiteral("gbPesquisa"));
    auto* pesquisa = new QGridLayout(gbPesquisa);
    strOAB = new TEdit(gbPesquisa, QStringLiteral("strOAB"));
    strOAB->setMaxLength(20);
    strAdvogado = new TEdit(gbPesquisa, QStringLiteral("strAdvogado"));
    strAdvogado->setMaxLength(100);
    btnPesquisar =
        BotaoFerramenta(gbPesquisa, QStringLiteral("btnPesquisar"), QStringLiteral("Pesquisar"));
    LinhaRotulada(pesquisa, 0, 0, Rotulo(gbPesquisa, {}, QStringLiteral("Número da OAB:")), strOAB);
    LinhaRotulada(pesquisa, 0, 2, Rotulo(gbPesquisa, {}, QStringLiteral("Nome do Advogado:")),
                  strAdvogado);
    pesquisa->addWidget(btnPesquisar, 0, 4);
    pesquisa->setColumnStretch(3, 1);
    layout->addWidget(gbPesquisa);

    auto* escolha = new QGridLayout;
    lblAdvogado = Rotulo(t, QStringLiteral("lblAdvogado"), QStringLiteral("Advogado:"));
    intAdvogadoId = new TwwDBLookupCombo(t, QStringLiteral("intAdvogadoId"));
    // The id is what the lookup returns. The columns below are selected by both kSqlAdvogado and
    // kSqlAdvogadoPeticao, so either result fits the list; a column added here must be added to
    // both.
    intAdvogadoId->LookupField = QStringLiteral("intAdvogadoId");
    intAdvogadoId->Selected = {
        QStringLiteral("strAdvogado\t40\tNome do Advogado"), QStringLiteral("strOAB\t10\tNúm. OAB"),
        QStringLiteral("strSigla\t4\tUF"), QStringLiteral("strTipoAdvogado\t25\tCategoria")};
    lblTipoAdvogado =
        Rotulo(t, QStringLiteral("lblTipoAdvogado"), QStringLiteral("Tipo de Advogado:"));
    intTipoAdvogadoId = new TwwDBLookupCombo(t, QStringLiteral("intTipoAdvogadoId"));
    intTipoAdvogadoId->Tag = 1;
    intTipoAdvogadoId->LookupField = QStringLiteral("intTipoAdvogadoId");
    intTipoAdvogadoId->Selected = {QStringLiteral("strTipoAdvogado\t25\tTipo de Advogado")};
    LinhaRotulada(escolha, 0, 0, lblAdvogado, intAdvogadoId);
    LinhaRotulada(escolha, 1, 0, lblTipoAdvogado, intTipoAdvogadoId);
    escolha->setColumnStretch(1, 1);
    layout->addLayout(escolha);

    // Two hidden edits carry ids. This one serves as CampoChave; intProcessoParteId holds the
    // party last read or being written, set by LerVinculados and Gravar.
    intProcessoParteAdvogadoId = new TwwDBEdit(t, QStringLiteral("intProcessoParteAdvogadoId"));
    intProcessoParteAdvogadoId->hide();
    intProcessoParteId = new TwwDBEdit(t, QStringLiteral("intProcessoParteId"));
    intProcessoParteId->Tag = 1;
    intProcessoParteId->hide();

    ToolButton1 = NovoBotao(ToolBar2, QStringLiteral("ToolButton1"), QStringLiteral("&Advogados"));
    // Only Save, the register and Close serve here; New is clicked by the form itself.
    for (QWidget* oculto : std::initializer_list<QWidget*>{
             Inserir, Imprimir, Localizar, Apagar, Consultar, ToolButton6, ToolButton7, ToolBar3})
        oculto->hide();

    connect(btnPesquisar, &QToolButton::clicked, this, [this] { btnPesquisarClick(); });
    connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
    // Emptying the lookup in code may raise this signal too; intAdvogadoIdCloseUp returns at once
    // on an empty choice, so no capacities are read then.
    connect(intAdvogadoId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intAdvogadoIdCloseUp(); });

    // Both search fields share this handler, which returns true just for Enter, after the search
    // has run.
    const auto pesquisarComEnter = [this](QKeyEvent& tecla) {
        if (!TeclaEnter(tecla)) return false;
        LocalizarClick();
        return true;
    };
    // Object names tie each handler to its control. Escape in the person lookup goes back to a new
    // entry, and leaving the capacity field may offer to save.
    Eventos->Registrar({{QStringLiteral("strOAB"), QuandoControle::Tecla, pesquisarComEnter},
                        {QStringLiteral("strAdvogado"), QuandoControle::Tecla, pesquisarComEnter},
                        {QStringLiteral("intAdvogadoId"), QuandoControle::Tecla,
                         [this](QKeyEvent& tecla) {
                             if (tecla.key() != Qt::Key_Escape) return false;
                             InserirClick();
                             return true;
                         }},
                        {QStringLiteral("intTipoAdvogadoId"), QuandoControle::Sair,
                         [this] { intTipoAdvogadoIdExit(); }}});
}

// Must be called before the form is shown, because FormShow reads the parties from this list. The
// ids are intProcessoParteId values, which identify a party's link to a case, not intParteId
// values.
void TFormVincularAdvogado::DefinirPartes(const QList<int>& partes) {
    partes_ = partes;
}

void TFormVincularAdvogado::FormCreate() {
    Pronto = true;
    CampoChave = intProcessoParteAdvogadoId;
    intProcessoParteId->setText(QStringLiteral("0"));
    // Kept apart from SqlAdvogado's own command, which PropostaDaPeticao overwrites; each search
    // builds its text afresh from this template.
    modeloPesquisa_ = kSqlAdvogado;
    TFormBasico::FormCreate();
    SqlPrincipal->Tag = 1;
}

// Serves both the grid's query and the one in Gravar, so the parties written are selected by the
// same conditions as those shown. IdProcesso must hold the case number; toInt turns blank or
// non-numeric text into 0.
void TFormVincularAdvogado::LerPartes(Query& consulta) {
    QStringList ids;
    for (const int id : partes_) ids << QString::number(id);
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    consulta.ParamByName("intProcessoId") = IdProcesso.trimmed().toInt();
    // PostgreSQL reads this text as an array literal: ids 3 and 7 give {3,7}. An empty list gives
    // {}, which matches no row.
    consulta.ParamByName("Partes") = u'{' + ids.join(u',') + u'}';
    consulta.Open();
}

void TFormVincularAdvogado::FormShow() {
    // Person and capacity stay disabled until SqlAdvogado returns rows.
    ControlesDaPesquisa(false);
    try {
        // The parties are read before the base FormShow, so a database failure ends here without
        // preparing a new entry.
        LerPartes(*SqlPartesProcesso);
    } catch (const ErroBanco&) {
        // The reason stays in the server's log; the clerk is told what failed.
        MensagemErro(kFalhaLeitura);
        return;
    }
    TFormBasico::FormShow();
    InserirClick();
    Localizar->setEnabled(true);
    Fechar->setEnabled(true);
}

// ---------------------------------------------------------------- the current party

void TFormVincularAdvogado::SqlPartesProcessoAfterScroll() {
    // Without a current party the list of linked lawyers is closed, so those of an earlier party
    // do not remain on screen.
    if (SqlPartesProcesso->IsEmpty()) {
        SqlAdvogadoVinculado->Close();
        return;
    }
    LerVinculados();
    strOAB->setFocus();
    // A party that already has a lawyer gets no proposal, and neither does one reached while
    // Pronto is false, as after a refused or failed save. The search results are then left as they
    // are.
    if (!Pronto || !SqlAdvogadoVinculado->IsEmpty()) return;
    // The lawyer from the petition is proposed just for a participation whose bolAtivoPassivo is
    // A. For other values earlier results are cleared, so a lawyer proposed for one party does not
    // stay on offer for the next.
    if (SqlPartesProcesso->FieldByName("bolAtivoPassivo").AsString() != QLatin1String("A")) {
        FecharPesquisa();
        return;
    }
    PropostaDaPeticao();
}

// Shows what the current party has. Gravar leaves intProcessoParteId at the last party it wrote,
// so SalvarClick calls this afterwards to bring the field back to the current row.
void TFormVincularAdvogado::LerVinculados() {
    const int parte = SqlPartesProcesso->FieldByName("intProcessoParteId").AsInteger();
    intProcessoParteId->setText(QString::number(parte));
    SqlAdvogadoVinculado->ParamByName("intProcessoParteId") = parte;
    SqlAdvogadoVinculado->Open();
}

// Borrows SqlAdvogado by swapping in the petition command. LocalizarClick sets the SQL again
// before it opens the query, so the swap needs no undoing.
void TFormVincularAdvogado::PropostaDaPeticao() {
    SqlAdvogado->Close();
    SqlAdvogado->setSql(kSqlAdvogadoPeticao);
    SqlAdvogado->ParamByName("intProcessoId") = IdProcesso.trimmed().toInt();
    SqlAdvogado->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlAdvogado->Open();
    // SqlAdvogadoAfterOpen has already emptied and disabled the lookup for a result without rows,
    // so nothing is left to do and the user is not told.
    if (SqlAdvogado->IsEmpty()) return;
    MensagemInformacao(MensagemAdvogadoPeticao(SqlAdvogado->FieldByName("strAdvogado").AsString()));
    // The lawyer is offered, not chosen: the list opens and the user still has to pick the row.
    intAdvogadoId->setFocus();
    if (intAdvogadoId->isVisible()) intAdvogadoId->showPopup();
}

// ---------------------------------------------------------------- search

void TFormVincularAdvogado::ControlesDaPesquisa(bool habilitados) {
    for (QWidget* controle : std::initializer_list<QWidget*>{lblAdvogado, intAdvogadoId,
                                                             lblTipoAdvogado, intTipoAdvogadoId})
        controle->setEnabled(habilitados);
}

// Each new result drops the previous choice, so an id from an earlier search is not carried into a
// save. Rows enable the choosing controls; an empty result disables them.
void TFormVincularAdvogado::SqlAdvogadoAfterOpen() {
    intAdvogadoId->DefinirConsulta(*SqlAdvogado);
    intAdvogadoId->SetLookupValue({});
    ControlesDaPesquisa(!SqlAdvogado->IsEmpty());
}

void TFormVincularAdvogado::SqlAdvogadoAfterClose() {
    intAdvogadoId->DefinirLinhas({});
    intAdvogadoId->SetLookupValue({});
    ControlesDaPesquisa(false);
}

// Closing the query and clearing the lookup belong together: Close alone does not call
// SqlAdvogadoAfterClose, and the old rows would stay on offer.
void TFormVincularAdvogado::FecharPesquisa() {
    SqlAdvogado->Close();
    SqlAdvogadoAfterClose();
}

void TFormVincularAdvogado::btnPesquisarClick() {
    LocalizarClick();
}

void TFormVincularAdvogado::LocalizarClick() {
    // Old results go first, so a refused search leaves nothing from the previous one to choose.
    FecharPesquisa();
    const QString oab = strOAB->text().trimmed();
    const QString nome = strAdvogado->text().trimmed();
    if (const std::optional<Recusa> recusa = RecusaPesquisaAdvogado(oab, nome)) {
        MostrarMensagemRecusa(*recusa);
        strOAB->setFocus();
        return;
    }
    // The flags say which conditions the command takes. A marker line starts with --, an SQL
    // comment, so one left unused has no effect; the line breaks in the template keep it from
    // swallowing the order by.
    SqlAdvogado->setSql(ComandoPesquisaAdvogado(modeloPesquisa_, !oab.isEmpty(), !nome.isEmpty()));
    // Parameters are bound under the same tests as the flags above: with OAB 1234 and no name the
    // flags are true and false, and strOAB alone is bound. The two must stay in step, or a
    // condition would lack its value.
    if (!oab.isEmpty()) SqlAdvogado->ParamByName("strOAB") = PadraoContem(oab);
    if (!nome.isEmpty()) SqlAdvogado->ParamByName("strAdvogado") = PadraoContem(nome);
    SqlAdvogado->Open();
    if (SqlAdvogado->IsEmpty()) {
        MensagemInformacao(kNenhumAdvogado);
        return;
    }
    intAdvogadoId->setFocus();
    if (intAdvogadoId->isVisible()) intAdvogadoId->showPopup();
}

// An index of -1 means that no row is current, so the answer is empty whatever LookupValue says.
// An empty string is how callers recognise a missing choice.
QString TFormVincularAdvogado::Escolhido(const TwwDBLookupCombo* lista) {
    return lista->currentIndex() >= 0 ? lista->LookupValue() : QString();
}

// Loads the capacities of the person just chosen. An empty choice returns early and leaves the
// capacity list as it was.
void TFormVincularAdvogado::intAdvogadoIdCloseUp() {
    const QString advogado = Escolhido(intAdvogadoId);
    if (advogado.isEmpty()) return;
    SqlTipoAdvogado->ParamByName("intAdvogadoId") = advogado.toInt();
    SqlTipoAdvogado->Open();
    // A lone capacity is filled in for the user. With bolAdvogado alone set to S the query gives
    // one row and type 1 is selected; with bolAdvogado and bolDefensor both S it gives two, and
    // the field is left blank for the user to decide.
    intTipoAdvogadoId->DefinirConsulta(*SqlTipoAdvogado);
    // A capacity kept from another person is not this one's choice.
    intTipoAdvogadoId->SetLookupValue(
        SqlTipoAdvogado->RecordCount() == 1
            ? SqlTipoAdvogado->FieldByName("intTipoAdvogadoId").AsString()
            : QString());
}

// ---------------------------------------------------------------- new and save

void TFormVincularAdvogado::InserirClick() {
    // The base call comes first so that hiding Apagar, enabling Fechar and setting Pronto here
    // have the last word.
    TFormBasico::InserirClick();
    Apagar->hide();
    Fechar->setEnabled(true);
    Pronto = true;
}

// Saves the chosen pair for the selected parties. After a refusal or a database error it returns
// with Pronto still false, which is how intTipoAdvogadoIdExit learns that nothing was saved.
void TFormVincularAdvogado::SalvarClick() {
    // Closing the choice moves the focus off the capacity drop-down; that is
    // no leaving of the user's to ask about.
    const QScopedValueRollback<bool> gravando(gravando_, true);
    Pronto = false;
    DadosVinculoAdvogado dados;
    dados.AdvogadoId = Escolhido(intAdvogadoId);
    dados.TipoAdvogadoId = Escolhido(intTipoAdvogadoId);
    if (const std::optional<Recusa> recusa = RecusaVinculoAdvogado(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    const bool gravou = Gravar(dados.AdvogadoId.toInt(), dados.TipoAdvogadoId.toInt());
    // The party shown is the current one again, with what it has now.
    if (!SqlPartesProcesso->IsEmpty()) LerVinculados();
    // The linked lawyers are refreshed even after a failure, but the search is cleared only after
    // success, so a failed save can be tried again without choosing anew.
    if (!gravou) return;
    FecharPesquisa();
    InserirClick();
    Localizar->setEnabled(true);
    Pronto = true;
}

// Every selected party gets the person in one transaction: a failure at any
// party leaves none of them linked.
bool TFormVincularAdvogado::Gravar(int advogadoId, int tipoId) {
    TSessao& sessao = Sessao();
    try {
        Transacao transacao(sessao.Conexao);
        // A separate query reads the parties again, so the loop neither moves the grid's current
        // row nor sets off SqlPartesProcessoAfterScroll.
        Query partes(sessao.Conexao, kSqlPartesProcesso);
        LerPartes(partes);
        Query inserir(sessao.Conexao, kSqlInserirVinculo);
        for (; !partes.Eof(); partes.Next()) {
            intProcessoParteId->setText(partes.FieldByName("intProcessoParteId").AsString());
            inserir.ParamByName("intProcessoParteId") = intProcessoParteId->text().toInt();
            inserir.ParamByName("intAdvogadoId") = advogadoId;
            inserir.ParamByName("intTipoAdvogadoId") = tipoId;
            // A party already linked to this person adds no row and raises no error, so the loop
            // goes on: with parties 3, 7 and 9, of which 7 has the lawyer, two links are added.
            inserir.ExecSQL();
        }
        transacao.Confirmar();
    } catch (const ErroBanco& falha) {
        // ErroBanco alone is handled here; other exceptions go on to the caller. The false result
        // makes SalvarClick keep the user's choice.
        MostrarFalha(falha);
        return false;
    }
    return true;
}

// Offers to save when the user leaves the capacity field. It stays silent while Pronto is true,
// and also during a save, when FecharPesquisa disables this very field.
void TFormVincularAdvogado::intTipoAdvogadoIdExit() {
    if (Pronto || gravando_) return;
    if (!Confirmar(QStringLiteral("Deseja Salvar ?"))) return;
    SalvarClick();
    // A save refused again leaves the user on the form to choose what is missing.
    if (!Pronto) return;
    // Sim starts a new entry for the same parties, since partes_ is unchanged; another answer
    // closes the form.
    if (MessageDlg(QStringLiteral("Deseja vincular outro Advogado às partes selecionadas ?"),
                   TipoMensagem::Informacao, Botoes::SimNao) == Resposta::Sim)
        InserirClick();
    else
        Close();
}

// ---------------------------------------------------------------- the register

void TFormVincularAdvogado::ToolButton1Click() {
    // The register form is modal: exec returns once it is closed, and its fields must be copied
    // before reset destroys it.
    auto cadastro = TFormModelo::Criar<TFormCadastrarAdvogado>(this);
    cadastro->exec();
    strAdvogado->setText(cadastro->strAdvogado->text());
    strOAB->setText(cadastro->strOAB->text());
    cadastro.reset();
    // With a blank name no search runs. Otherwise LocalizarClick searches with the copied name and
    // OAB number, and the person still has to be picked from the result.
    if (!strAdvogado->text().trimmed().isEmpty()) LocalizarClick();
}
