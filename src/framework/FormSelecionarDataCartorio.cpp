/*
 * Asks for a period, a registry office and optional filters, each in a panel that can be hidden as
 * a unit. The constructor builds and wires the controls, FormCreate then resets the flags and
 * fills the lists that stay for the dialog's life, and each showing made by the program runs
 * FormShow, which reloads the statuses and may lock the office. btnImprimirClick checks the
 * choices, then either prints through the callback and stays open, or clears Cancelado and closes.
 * Closing goes through done and FormClose, which reset the flags for the next showing; Filtro
 * packs the period and office for the report.
 */
#include "framework/FormSelecionarDataCartorio.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/GeometriaJanela.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"

namespace {

// The district is bound as a parameter when FormCreate loads the list, so only its own offices are
// offered.
const QString kSqlCartorio = QStringLiteral(
    "select intCartorioId, strCartorio from tblCartorio"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strCartorio");

const QString kSqlVara = QStringLiteral(
    "select intVaraId, strVara from tblVara"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strVara");

// Takes no parameter: the statuses are the same for each district.
const QString kSqlProcessoStatus = QStringLiteral(
    "select intProcessoStatusId, strProcessoStatus from tblProcessoStatus"
    " order by strProcessoStatus");

// Hearing situations that are not a cancellation.
const QString kSqlSituacaoAudiencia = QStringLiteral(
    "select intAudienciaSituacaoId, strAudienciaSituacao from tblAudienciaSituacao"
    " where bolCancelado = 'N' order by strAudienciaSituacao");

// Competences (in upper case) and natures in one list, told apart by tipo.
const QString kSqlCompetenciaNatureza = QStringLiteral(
    "select 'C' || intCompetenciaId as chave, intCompetenciaId as id,"
    "       upper(strCompetencia) as nome, 'COMPETÊNCIA' as tipo"
    "  from tblCompetencia"
    " union all "
    "select 'N' || intNaturezaId, intNaturezaId, strNatureza, 'NATUREZA' from tblNatureza"
    " order by nome");

// Action types with their procedure and the national classes without
// sub-classes in one list, told apart by tipo.
const QString kSqlCNJTipo = QStringLiteral(
    "select 'T' || t.intTipoAcaoId as chave, t.intTipoAcaoId as id,"
    "       t.strTipoAcao || coalesce(' - ' || p.strProcedimento, '') as nome,"
    "       'TIPOACAO' as tipo"
    "  from tblTipoAcao t"
    "  left join tblProcedimento p on p.intProcedimentoId = t.intProcedimentoId"
    " union all "
    "select 'C' || c.intClasseCNJId, c.intClasseCNJId, c.strClasseCNJ, 'CLASSECNJ'"
    "  from tblClasseCNJ c"
    " where c.bolDesabilitado = 'N'"
    "   and not exists (select 1 from tblClasseCNJ f where f.intClasseCNJPaiId = c.intClasseCNJId)"
    " order by nome");

// Shared by the two merged lists, whose queries both name their text column nome. Their key is
// chave, a letter plus the id, because ids of two tables can coincide: competence 7 gives C7 and
// nature 7 gives N7. The letter C means a competence in one list and a national class in the
// other, so keys must not be carried between them.
const QString kNomeChave = QStringLiteral("nome\t40\tNome");

QCheckBox* NovaCaixa(QWidget* pai, const QString& nome, const QString& texto) {
    auto* caixa = new QCheckBox(texto, pai);
    caixa->setObjectName(nome);
    return caixa;
}

QWidget* NovoPainel(QWidget* pai, const QString& nome) {
    auto* painel = new QWidget(pai);
    painel->setObjectName(nome);
    return painel;
}

// A push button inside a QDialog is auto-default unless told otherwise, and Enter pressed in a
// field could then click it.
QPushButton* NovoBotao(QWidget* pai, const QString& nome, const QString& texto) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    botao->setAutoDefault(false);
    return botao;
}

// A panel of a caption, a list and its "all" box on one line.
void Linha(QWidget* painel, QGridLayout* grade, int linha, const QString& nomeRotulo,
           const QString& texto, QWidget* lista, QCheckBox* todos) {
    // Column 0 holds the caption, 1 the list and 2 the box. The constructor stretches column 1, so
    // the list takes the spare width.
    grade->addWidget(Rotulo(painel, nomeRotulo, texto), linha, 0);
    grade->addWidget(lista, linha, 1);
    grade->addWidget(todos, linha, 2);
}

}  // namespace

TFormSelecionarDataCartorio::TFormSelecionarDataCartorio(QWidget* dono) : QDialog(dono) {
    new TGeometriaJanela(this);
    setObjectName(QStringLiteral("FormSelecionarDataCartorio"));
    setWindowTitle(QStringLiteral("Selecionar Data e Secretaria"));

    lblPeriodo = Rotulo(this, QStringLiteral("lblPeriodo"), QStringLiteral("Período da Audiência"));
    DataInicial = new TwwDBDateTimePicker(this, QStringLiteral("DataInicial"));
    DataFinal = new TwwDBDateTimePicker(this, QStringLiteral("DataFinal"));
    DataInicial->DisplayFormat = DataFinal->DisplayFormat = QStringLiteral("dd/MM/yyyy");

    pnlCartorio = NovoPainel(this, QStringLiteral("pnlCartorio"));
    intCartorioId = NovaListaFiltro(pnlCartorio, QStringLiteral("intCartorioId"),
                                    QStringLiteral("intCartorioId"),
                                    {QStringLiteral("strCartorio\t40\tSecretaria")});
    CkCartorio = NovaCaixa(pnlCartorio, QStringLiteral("CkCartorio"), QStringLiteral("Todas"));
    auto* cartorio = new QGridLayout(pnlCartorio);
    cartorio->setContentsMargins(0, 0, 0, 0);
    Linha(pnlCartorio, cartorio, 0, QStringLiteral("lblCartorio"), QStringLiteral("Secretaria"),
          intCartorioId, CkCartorio);
    cartorio->setColumnStretch(1, 1);

    pnlVara = NovoPainel(this, QStringLiteral("pnlVara"));
    intVaraId = NovaListaFiltro(pnlVara, QStringLiteral("intVaraId"), QStringLiteral("intVaraId"),
                                {QStringLiteral("strVara\t40\tVara")});
    chkVara = NovaCaixa(pnlVara, QStringLiteral("chkVara"), QStringLiteral("Todas as Varas"));
    auto* vara = new QGridLayout(pnlVara);
    vara->setContentsMargins(0, 0, 0, 0);
    Linha(pnlVara, vara, 0, QStringLiteral("lblVara"), QStringLiteral("Vara"), intVaraId, chkVara);
    vara->setColumnStretch(1, 1);
    // Hidden until a launcher shows it. btnImprimirClick tests isHidden() on this panel, so no
    // court is demanded while it stays hidden.
    pnlVara->hide();

    pnlProcessoStatus = NovoPainel(this, QStringLiteral("pnlProcessoStatus"));
    IntProcessoStatusId = NovaListaFiltro(pnlProcessoStatus, QStringLiteral("IntProcessoStatusId"),
                                          QStringLiteral("intProcessoStatusId"),
                                          {QStringLiteral("strProcessoStatus\t40\tStatus")});
    chkProcessoStatus = NovaCaixa(pnlProcessoStatus, QStringLiteral("chkProcessoStatus"),
                                  QStringLiteral("Todos os status"));
    auto* status = new QGridLayout(pnlProcessoStatus);
    status->setContentsMargins(0, 0, 0, 0);
    Linha(pnlProcessoStatus, status, 0, QStringLiteral("lblProcessoStatus"),
          QStringLiteral("Status"), IntProcessoStatusId, chkProcessoStatus);
    status->setColumnStretch(1, 1);
    pnlProcessoStatus->hide();

    pnlSituacaoAudiencia = NovoPainel(this, QStringLiteral("pnlSituacaoAudiencia"));
    dbLkpSituacaoAudiencia =
        NovaListaFiltro(pnlSituacaoAudiencia, QStringLiteral("dbLkpSituacaoAudiencia"),
                        QStringLiteral("intAudienciaSituacaoId"),
                        {QStringLiteral("strAudienciaSituacao\t40\tSituação")});
    chkTodosSituacaoAudiencia = NovaCaixa(
        pnlSituacaoAudiencia, QStringLiteral("chkTodosSituacaoAudiencia"), QStringLiteral("Todas"));
    auto* situacao = new QGridLayout(pnlSituacaoAudiencia);
    situacao->setContentsMargins(0, 0, 0, 0);
    Linha(pnlSituacaoAudiencia, situacao, 0, QStringLiteral("lblSituacaoAudiencia"),
          QStringLiteral("Situação da Audiência"), dbLkpSituacaoAudiencia,
          chkTodosSituacaoAudiencia);
    situacao->setColumnStretch(1, 1);

    pnlCompetenciaClasse = NovoPainel(this, QStringLiteral("pnlCompetenciaClasse"));
    dbLkpCompetenciaNatureza =
        NovaListaFiltro(pnlCompetenciaClasse, QStringLiteral("dbLkpCompetenciaNatureza"),
                        QStringLiteral("chave"), {kNomeChave});
    chkTodosCompetencia = NovaCaixa(pnlCompetenciaClasse, QStringLiteral("chkTodosCompetencia"),
                                    QStringLiteral("Todos"));
    dbLkpCNJTipo = NovaListaFiltro(pnlCompetenciaClasse, QStringLiteral("dbLkpCNJTipo"),
                                   QStringLiteral("chave"), {kNomeChave});
    chkTodosCNJTipo =
        NovaCaixa(pnlCompetenciaClasse, QStringLiteral("chkTodosCNJTipo"), QStringLiteral("Todos"));
    auto* classificacao = new QGridLayout(pnlCompetenciaClasse);
    classificacao->setContentsMargins(0, 0, 0, 0);
    Linha(pnlCompetenciaClasse, classificacao, 0, QStringLiteral("lblCompetenciaNatureza"),
          QStringLiteral("Competência / Natureza"), dbLkpCompetenciaNatureza, chkTodosCompetencia);
    Linha(pnlCompetenciaClasse, classificacao, 1, QStringLiteral("lblCNJTipo"),
          QStringLiteral("Tipo de Ação / Classe CNJ"), dbLkpCNJTipo, chkTodosCNJTipo);
    classificacao->setColumnStretch(1, 1);

    cbRealizadas = NovaCaixa(this, QStringLiteral("cbRealizadas"), QStringLiteral("Só Realizadas"));
    // This box stands outside the panels, so a launcher that needs it shows it directly.
    cbRealizadas->hide();

    // Each "all" box starts checked, so an untouched panel filters nothing.
    for (QCheckBox* todos : {chkTodosSituacaoAudiencia, chkTodosCompetencia, chkTodosCNJTipo})
        todos->setChecked(true);
    // The lists are hidden by hand because setChecked does not emit clicked, so the click handlers
    // do not run for a change made in code. Code that changes one of these boxes later must also
    // update its list.
    dbLkpSituacaoAudiencia->hide();
    dbLkpCompetenciaNatureza->hide();
    dbLkpCNJTipo->hide();

    // clicked arrives after the box has changed, so the handlers read the new state.
    connect(CkCartorio, &QCheckBox::clicked, this, [this] { CkCartorioClick(); });
    connect(chkVara, &QCheckBox::clicked, this,
            [this] { intVaraId->setEnabled(!chkVara->isChecked()); });
    connect(chkProcessoStatus, &QCheckBox::clicked, this, [this] { chkProcessoStatusClick(); });
    connect(chkTodosSituacaoAudiencia, &QCheckBox::clicked, this,
            [this] { chkTodosSituacaoAudienciaClick(); });
    connect(chkTodosCompetencia, &QCheckBox::clicked, this, [this] { chkTodosCompetenciaClick(); });
    connect(chkTodosCNJTipo, &QCheckBox::clicked, this, [this] { chkTodosCNJTipoClick(); });

    btnImprimir = NovoBotao(this, QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"));
    btnCancelar = NovoBotao(this, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });

    Eventos = new TEventosControles(this);
    // Runs intCartorioIdExit when the office list is left; the name is the one given to the list
    // above.
    Eventos->Registrar({QStringLiteral("intCartorioId"), QuandoControle::Sair,
                        AcaoControle([this] { intCartorioIdExit(); })});

    auto* datas = new QHBoxLayout;
    datas->addWidget(DataInicial);
    datas->addWidget(new QLabel(QStringLiteral("a"), this));
    datas->addWidget(DataFinal);
    datas->addStretch();
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPeriodo);
    layout->addLayout(datas);
    // The cast gives the braced list a single element type, without which the loop would not
    // compile. Hidden widgets take no room in the layout, so only the panels a launcher shows
    // affect the height.
    for (QWidget* painel : {pnlCartorio, pnlVara, pnlProcessoStatus, pnlSituacaoAudiencia,
                            pnlCompetenciaClasse, static_cast<QWidget*>(cbRealizadas)})
        layout->addWidget(painel);
    layout->addLayout(botoes);
}

TFormSelecionarDataCartorio::~TFormSelecionarDataCartorio() = default;

void TFormSelecionarDataCartorio::FormCreate() {
    // Starting from true means that leaving without a confirmed period counts as cancelled, even
    // on the first showing, when FecharCancela is still false.
    Cancelado = true;
    // Criar runs this method before it returns the dialog, so launchers set FixarSecretaria and
    // ImprimirNoDialogo afterwards; values set earlier would be overwritten here.
    FixarSecretaria = true;
    ImprimirNoDialogo = false;
    // The district is read once. The court and office lists keep it for the life of the dialog,
    // and only the statuses are loaded again on each showing.
    const int comarca = Sessao().ComarcaId;
    CarregarListaFiltro(dbLkpCompetenciaNatureza, kSqlCompetenciaNatureza);
    CarregarListaFiltro(dbLkpCNJTipo, kSqlCNJTipo);
    CarregarListaFiltro(dbLkpSituacaoAudiencia, kSqlSituacaoAudiencia);
    CarregarListaFiltro(intVaraId, kSqlVara, {{"intMunicipioComarcaId", comarca}});
    CarregarListaFiltro(intCartorioId, kSqlCartorio, {{"intMunicipioComarcaId", comarca}});
}

void TFormSelecionarDataCartorio::FormShow() {
    CarregarListaFiltro(IntProcessoStatusId, kSqlProcessoStatus);
    // Selects the row with key 1 on each showing, replacing a status chosen in an earlier one.
    IntProcessoStatusId->SetLookupValue(QStringLiteral("1"));
    // Brings the list in line with the box, which a launcher may have checked in code without
    // firing its click handler.
    intCartorioId->setEnabled(!CkCartorio->isChecked());
    DataInicial->setFocus();
    TSessao& sessao = Sessao();
    // The office is locked only if the session has one, the pre-distribution menu is not visible
    // and the launcher left FixarSecretaria on. With CartorioId 12, the list is set to key "12",
    // the box is cleared so that Filtro reads the list, and both controls are disabled. This must
    // follow the line that enables the list by its box, or the list would be open again.
    if (sessao.CartorioId > 0 && !sessao.MenuVisivel(QStringLiteral("menuPreDistribuicao")) &&
        FixarSecretaria) {
        intCartorioId->SetLookupValue(QString::number(sessao.CartorioId));
        CkCartorio->setChecked(false);
        intCartorioId->setEnabled(false);
        CkCartorio->setEnabled(false);
    }
}

void TFormSelecionarDataCartorio::intCartorioIdExit() {
    // A yes takes the same path as the button, with all its checks; any other answer leaves the
    // dialog as it was.
    if (MessageDlg(QStringLiteral("Deseja imprimir?"), TipoMensagem::Informacao, Botoes::SimNao) ==
        Resposta::Sim)
        btnImprimirClick();
}

void TFormSelecionarDataCartorio::CkCartorioClick() {
    // The office and status lists are disabled while their box is checked and stay in view; the
    // three lists handled further down are hidden instead.
    intCartorioId->setEnabled(!CkCartorio->isChecked());
}

void TFormSelecionarDataCartorio::chkProcessoStatusClick() {
    IntProcessoStatusId->setEnabled(!chkProcessoStatus->isChecked());
}

void TFormSelecionarDataCartorio::chkTodosSituacaoAudienciaClick() {
    dbLkpSituacaoAudiencia->setVisible(!chkTodosSituacaoAudiencia->isChecked());
}

void TFormSelecionarDataCartorio::chkTodosCompetenciaClick() {
    dbLkpCompetenciaNatureza->setVisible(!chkTodosCompetencia->isChecked());
}

void TFormSelecionarDataCartorio::chkTodosCNJTipoClick() {
    dbLkpCNJTipo->setVisible(!chkTodosCNJTipo->isChecked());
}

// Each failed check shows a message and returns, leaving the dialog open and Cancelado untouched.
// The order matters: the dates are compared only once both are known to be filled in.
void TFormSelecionarDataCartorio::btnImprimirClick() {
    if (!DataPreenchida(DataInicial)) {
        ShowMessage(QStringLiteral("A data inicial deve ser preenchida"));
        DataInicial->setFocus();
        return;
    }
    if (!DataPreenchida(DataFinal)) {
        ShowMessage(QStringLiteral("A data final deve ser preenchida"));
        DataFinal->setFocus();
        return;
    }
    // Equal dates pass, so a single day is a valid period.
    if (DataFinal->Date() < DataInicial->Date()) {
        ShowMessage(QStringLiteral("A data final deve ser maior ou igual a data inicial"));
        DataInicial->setFocus();
        return;
    }
    // An office is required only if its panel is in use and "Todas" is not checked. isHidden()
    // reports the panel's own setting, whereas isVisible() would also depend on the windows around
    // it.
    if (!pnlCartorio->isHidden() && !CkCartorio->isChecked() && !IdEscolhido(intCartorioId)) {
        ShowMessage(QStringLiteral("A secretaria deve ser informada"));
        intCartorioId->setFocus();
        return;
    }
    if (!pnlVara->isHidden() && !chkVara->isChecked() && !IdEscolhido(intVaraId)) {
        ShowMessage(
            QStringLiteral("A Vara deve ser informada ou marcada a opção 'Todas as Varas' "));
        return;
    }
    // Printing from inside returns before Cancelado and FecharCancela change, so the dialog stays
    // open and a later close does not count as a confirmed period.
    if (ImprimirNoDialogo) {
        bool impresso = false;
        try {
            // An empty std::function throws when called, so it is tested first. A missing
            // callback, a false result and a caught exception all leave impresso false and end in
            // the same message below.
            impresso = ImprimirMovimentos && ImprimirMovimentos(*this);
        } catch (const std::exception& erro) {
            // The server's own words are for the log; the clerk gets ours.
            qWarning("TFormSelecionarDataCartorio: %s", erro.what());
        }
        if (!impresso)
            MensagemErro(QStringLiteral("Ocorreu um problema com o dispositivo de impressão."));
        return;
    }
    Cancelado = false;
    // Has to be cleared before close(), which reaches FormClose through reject() and done; if it
    // were still true, FormClose would set Cancelado back to true.
    FecharCancela = false;
    close();
}

void TFormSelecionarDataCartorio::btnCancelarClick() {
    Cancelado = true;
    ImprimirNoDialogo = false;
    close();
}

void TFormSelecionarDataCartorio::FormClose(TCloseAction&) {
    if (FecharCancela) Cancelado = true;
    // Printing inside the dialog lasts for one showing: a launcher that reuses the object must set
    // ImprimirNoDialogo again.
    ImprimirNoDialogo = false;
    // From here on, a close cancels unless btnImprimirClick clears the flag again.
    FecharCancela = true;
}

void TFormSelecionarDataCartorio::done(int resultado) {
    TCloseAction acao = TCloseAction::caHide;
    // FormClose goes first so that the flags are settled before QDialog::done hides the window and
    // a modal call returns to its caller.
    FormClose(acao);
    if (acao == TCloseAction::caNone) return;
    QDialog::done(resultado);
}

void TFormSelecionarDataCartorio::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Only showings made by the program count. Restoring a minimized window sends a spontaneous
    // event, and running FormShow for it would reset the chosen status.
    if (!evento->spontaneous()) FormShow();
}

// Checks nothing itself: the period is known to be valid only after btnImprimirClick has accepted
// it. The callback may call it too, since it runs after those checks.
FiltroPeriodoCartorio TFormSelecionarDataCartorio::Filtro() const {
    FiltroPeriodoCartorio filtro;
    // Keeps only the calendar day; a time held by the picker is dropped.
    filtro.inicio = DataInicial->Date().date();
    filtro.fim = DataFinal->Date().date();
    if (CkCartorio->isChecked()) {
        // The office id keeps its default here, and only the name says that all offices are meant.
        // With office 12 chosen, the other branch gives id 12 and the text shown in the list.
        filtro.nomeCartorio = QStringLiteral("TODAS AS SECRETARIAS");
    } else {
        filtro.cartorio = IdEscolhido(intCartorioId);
        filtro.nomeCartorio = intCartorioId->DisplayValue();
    }
    return filtro;
}
