/*
 * Collects the filters of the case-status reports, keeps the dependent lists consistent and
 * launches the report for the current Modo. Data flows downwards: the office decides which
 * competences and judges are listed, and the competence or nature decides which classes or action
 * types are. FormShow sets the starting state, so Modo, MostrarDataFinal and RestringirCartorio
 * must be set before the dialog is shown. btnImprimirClick validates the widgets, has Filtro copy
 * them into a plain structure, and passes that to the report, whose query and layout share one
 * progress object.
 */
#include "reports/Formselecionastatusprocesso2.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

#include "framework/ControlesDados.h"
#include "framework/JuizesDaVara.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/ProgressoRelatorio.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "reports/FormRelatorioProcessoStatus.h"
#include "reports/FormRelatorioProcessoStatusAtual.h"

namespace {

// Shared by the constructor and FormClose, which puts this title back.
const QString kTitulo = QStringLiteral("Seleção de Status do Processo");

// The district's offices, each with the lowest court linked to it.
const QString kSqlCartorio = QStringLiteral(
    "select c.intCartorioId, c.strCartorio,"
    "       (select min(vc.intVaraId) from tblVaraCartorio vc"
    "         where vc.intCartorioId = c.intCartorioId"
    "           and vc.intMunicipioComarcaId = c.intMunicipioComarcaId) as intVaraId"
    "  from tblCartorio c"
    " where c.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and (cast(:intCartorioId as integer) is null or c.intCartorioId = :intCartorioId)"
    " order by c.strCartorio");

// The competences of the office's court (every competence for "Todas") and
// the natures.
const QString kSqlCompetenciaNatureza = QStringLiteral(
    "select 'C' || c.intCompetenciaId as chave, c.intCompetenciaId as id,"
    "       upper(c.strCompetencia) as nome, 'COMPETÊNCIA' as tipo"
    "  from tblCompetencia c"
    " where cast(:intVaraId as integer) is null"
    "    or exists (select 1 from tblCompetenciaVara cv"
    "                where cv.intCompetenciaId = c.intCompetenciaId"
    "                  and cv.intVaraId = :intVaraId"
    "                  and cv.intMunicipioComarcaId = :intMunicipioComarcaId)"
    " union all "
    "select 'N' || intNaturezaId, intNaturezaId, strNatureza, 'NATUREZA' from tblNatureza"
    " order by nome");

// The leaf national classes linked to a competence (to any, when none is
// given) and, for every competence or a nature, the action types with their
// procedure.
const QString kSqlCNJTipo = QStringLiteral(
    "select 'T' || t.intTipoAcaoId as chave, t.intTipoAcaoId as id,"
    "       t.strTipoAcao || coalesce(' (' || p.strProcedimento || ')', '') as nome,"
    "       'TIPOACAO' as tipo"
    "  from tblTipoAcao t"
    "  left join tblProcedimento p on p.intProcedimentoId = t.intProcedimentoId"
    " where cast(:bolTiposAcao as char(1)) = 'S'"
    " union all "
    "select 'C' || c.intClasseCNJId, c.intClasseCNJId,"
    "       c.strClasseCNJ || coalesce(' (' || nullif(split_part(c.strClasseCNJDescricao, '|', 1),"
    " '') || ')', ''),"
    "       'CLASSECNJ'"
    "  from tblClasseCNJ c"
    " where not exists (select 1 from tblClasseCNJ f where f.intClasseCNJPaiId = c.intClasseCNJId)"
    "   and exists (select 1 from tblCompetenciaClasseCNJ cc"
    "                where cc.intClasseCNJId = c.intClasseCNJId"
    "                  and (cast(:intCompetenciaId as integer) is null"
    "                       or cc.intCompetenciaId = :intCompetenciaId))"
    " order by nome");

// No parameters: the status list does not depend on the other filters, so FormShow loads it once
// per opening.
const QString kSqlStatus = QStringLiteral(
    "select intProcessoStatusId, strProcessoStatus from tblProcessoStatus order by strProcessoStatus");

// The box belongs to pai, which deletes it, so callers keep a plain pointer.
QCheckBox* Caixa(QWidget* pai, const QString& nome, const QString& texto) {
    auto* caixa = new QCheckBox(texto, pai);
    caixa->setObjectName(nome);
    return caixa;
}

// A null that still carries the integer type. The queries above test their parameters with "is
// null" to drop a restriction, so this value means "do not filter". It is not the same as -1,
// which keeps the restriction on and compares ids with -1.
QVariant NuloInteiro() {
    return QVariant(QMetaType(QMetaType::Int));
}

}  // namespace

// Adapts the inherited date dialog instead of building a new one. It relies on the base
// constructor having installed a QVBoxLayout, into which the period label and the filter panel are
// inserted.
Tformselecionastatusprocesso2::Tformselecionastatusprocesso2(QWidget* dono)
    : TFormSelecionarData(dono) {
    setWindowTitle(kTitulo);
    // Keeps the dialog open after printing, so that the next report can start from the same
    // choices.
    FecharAoImprimir = false;
    Label1->hide();
    Label2->setText(QStringLiteral("a"));
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    lblPeriodo = new QLabel(QStringLiteral("Período do Movimento"), this);
    lblPeriodo->setObjectName(QStringLiteral("lblPeriodo"));
    layout->insertWidget(1, lblPeriodo);
    // Inserting at count() - 1 puts the panel just before the last item of the base layout: with
    // four items it goes in at index 3 and the old last one moves to 4.
    layout->insertWidget(layout->count() - 1, MontarFiltros());
}

// Creates the filter widgets in one grid and connects them at the very end, when all the pointers
// the handlers use are set. Must run once, from the constructor, since FormShow and the handlers
// use these pointers without checking them.
QWidget* Tformselecionastatusprocesso2::MontarFiltros() {
    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(0, 0, 0, 0);
    int linha = 0;
    // Places label, list and "all" box on the current row and moves on to the next, so the order
    // of the calls is the order on screen.
    const auto linhaFiltro = [&](QLabel* rotulo, TwwDBLookupCombo* lista, QCheckBox* todos) {
        grade->addWidget(rotulo, linha, 0);
        grade->addWidget(lista, linha, 1);
        grade->addWidget(todos, linha, 2);
        ++linha;
    };
    intCartorioId =
        NovaListaFiltro(painel, QStringLiteral("intCartorioId"), QStringLiteral("intCartorioId"),
                        {QStringLiteral("strCartorio\t40\tSecretaria")});
    chkTodosCartorios = Caixa(painel, QStringLiteral("chkTodosCartorios"), QStringLiteral("Todas"));
    linhaFiltro(new QLabel(QStringLiteral("Secretaria"), painel), intCartorioId, chkTodosCartorios);
    lblCompetencia = new QLabel(QStringLiteral("Competência/Natureza"), painel);
    lblCompetencia->setObjectName(QStringLiteral("lblCompetencia"));
    // The key is the prefixed chave, not the id, because competences and natures are numbered
    // separately: competence 5 is "C5" and nature 5 is "N5". With the bare id the two rows could
    // not be told apart.
    dbLkpCompetenciaNatureza = NovaListaFiltro(
        painel, QStringLiteral("dbLkpCompetenciaNatureza"), QStringLiteral("chave"),
        {QStringLiteral("nome\t40\tCOMPETENCIA"), QStringLiteral("tipo\t14\tTIPO")});
    chkTodosCompetencia =
        Caixa(painel, QStringLiteral("chkTodosCompetencia"), QStringLiteral("Todos"));
    linhaFiltro(lblCompetencia, dbLkpCompetenciaNatureza, chkTodosCompetencia);
    lblCNJTipo = new QLabel(QStringLiteral("Classe CNJ/Tipo Ação"), painel);
    lblCNJTipo->setObjectName(QStringLiteral("lblCNJTipo"));
    // Same scheme as the list above: "T" marks an action type and "C" a national class.
    dbLkpCNJTipo = NovaListaFiltro(
        painel, QStringLiteral("dbLkpCNJTipo"), QStringLiteral("chave"),
        {QStringLiteral("nome\t40\tCLASSE CNJ/TIPO AÇÃO"), QStringLiteral("tipo\t12\tTIPO")});
    chkTodosCNJTipo = Caixa(painel, QStringLiteral("chkTodosCNJTipo"), QStringLiteral("Todos"));
    linhaFiltro(lblCNJTipo, dbLkpCNJTipo, chkTodosCNJTipo);
    lblProcessoStatus = new QLabel(QStringLiteral("Status do Processo"), painel);
    lblProcessoStatus->setObjectName(QStringLiteral("lblProcessoStatus"));
    dbLkpProcessoStatus = NovaListaFiltro(painel, QStringLiteral("dbLkpProcessoStatus"),
                                          QStringLiteral("intProcessoStatusId"),
                                          {QStringLiteral("strProcessoStatus\t30\tStatus"),
                                           QStringLiteral("intProcessoStatusId\t5\tId")});
    chkProcessoStatus = Caixa(painel, QStringLiteral("chkProcessoStatus"), QStringLiteral("Todos"));
    linhaFiltro(lblProcessoStatus, dbLkpProcessoStatus, chkProcessoStatus);
    dbLkpJuiz =
        NovaListaFiltro(painel, QStringLiteral("dbLkpJuiz"), QStringLiteral("intJuizId"),
                        {QStringLiteral("strJuiz\t40\tJuiz"), QStringLiteral("status\t8\tStatus")});
    chkTodosJuiz = Caixa(painel, QStringLiteral("chkTodosJuiz"), QStringLiteral("Todos"));
    linhaFiltro(new QLabel(QStringLiteral("Juiz"), painel), dbLkpJuiz, chkTodosJuiz);

    auto* ordem = new QHBoxLayout;
    ordem->addWidget(new QLabel(QStringLiteral("Ordenar por"), painel));
    RbOrdemProc = new QRadioButton(QStringLiteral("Nº Processo Antigo"), painel);
    RbOrdemProc->setObjectName(QStringLiteral("RbOrdemProc"));
    // The three radio buttons share the parent painel, which makes them exclusive; ticking one
    // here ensures that an order is chosen from the start.
    RbOrdemProc->setChecked(true);
    RbOrdemClasse = new QRadioButton(QStringLiteral("Classe CNJ/Tipo Ação"), painel);
    RbOrdemClasse->setObjectName(QStringLiteral("RbOrdemClasse"));
    rbOrdemDataDistribuicao = new QRadioButton(QStringLiteral("Data de distribuição"), painel);
    rbOrdemDataDistribuicao->setObjectName(QStringLiteral("rbOrdemDataDistribuicao"));
    for (QWidget* w : {RbOrdemProc, RbOrdemClasse, rbOrdemDataDistribuicao}) ordem->addWidget(w);
    // The five filter rows took 0 to 4, so the order buttons land on row 5 and the options on row
    // 6, across all three columns.
    grade->addLayout(ordem, linha++, 0, 1, 3);
    auto* opcoes = new QHBoxLayout;
    chkMostraParte =
        Caixa(painel, QStringLiteral("chkMostraParte"), QStringLiteral("Mostrar Partes"));
    chkMostraParte->setChecked(true);
    chkMostrarJuiz =
        Caixa(painel, QStringLiteral("chkMostrarJuiz"), QStringLiteral("Mostrar Juiz"));
    ChkBaixadoCustaPendente = Caixa(painel, QStringLiteral("ChkBaixadoCustaPendente"),
                                    QStringLiteral("Só Baixados Custas Pendentes"));
    for (QWidget* w : {chkMostraParte, chkMostrarJuiz, ChkBaixadoCustaPendente})
        opcoes->addWidget(w);
    grade->addLayout(opcoes, linha++, 0, 1, 3);
    grade->setColumnStretch(1, 1);

    // clicked fires for the user's action but not for setChecked. Code that changes one of these
    // boxes must therefore call its handler itself, as FormShow and CarregarJuizes do; with
    // toggled, the resets in the handlers would trigger one another.
    connect(chkTodosCartorios, &QCheckBox::clicked, this, [this] { chkTodosCartoriosClick(); });
    connect(intCartorioId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intCartorioIdChange(); });
    connect(chkTodosCompetencia, &QCheckBox::clicked, this, [this] { chkTodosCompetenciaClick(); });
    connect(dbLkpCompetenciaNatureza, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { dbLkpCompetenciaNaturezaChange(); });
    connect(chkTodosCNJTipo, &QCheckBox::clicked, this, [this] { chkTodosCNJTipoClick(); });
    connect(chkProcessoStatus, &QCheckBox::clicked, this, [this] { chkProcessoStatusClick(); });
    connect(dbLkpProcessoStatus, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { dbLkpProcessoStatusChange(); });
    connect(chkTodosJuiz, &QCheckBox::clicked, this, [this] { chkTodosJuizClick(); });
    return painel;
}

// Resets the dialog for the current Modo. The order matters: the office is loaded and fixed first,
// because judges and competences are read from it, and the "all" boxes are set last, because their
// handlers reload or clear lists.
void Tformselecionastatusprocesso2::FormShow() {
    TSessao& sessao = Sessao();
    CarregarListaFiltro(dbLkpProcessoStatus, kSqlStatus);
    chkTodosCNJTipo->setChecked(false);
    chkTodosCNJTipo->setEnabled(false);
    dbLkpCNJTipo->setEnabled(false);
    // A clerk with an office of his own and without the pre-distribution
    // menu reports on his office only.
    const bool travar = RestringirCartorio && sessao.CartorioId > 0 &&
                        !sessao.MenuVisivel(QStringLiteral("menuPreDistribuicao"));
    // A locked session binds its own office and gets that one row at most; otherwise the null
    // opens the list to the whole district.
    CarregarListaFiltro(intCartorioId, kSqlCartorio,
                        {{"intMunicipioComarcaId", sessao.ComarcaId},
                         {"intCartorioId", travar ? QVariant(sessao.CartorioId) : NuloInteiro()}});
    if (travar) {
        // The selection comes after the load, as it has to match a row of the list. Clearing the
        // box matters too: left ticked, it would make Filtro ignore the office.
        intCartorioId->SetLookupValue(QString::number(sessao.CartorioId));
        chkTodosCartorios->setChecked(false);
    }
    intCartorioId->setEnabled(!travar);
    chkTodosCartorios->setEnabled(!travar);
    // The judge filter starts as "all" and locked; Modo 2 unlocks it below.
    chkTodosJuiz->setChecked(true);
    chkTodosJuiz->setEnabled(false);
    dbLkpJuiz->setEnabled(false);
    const bool periodo = Modo == 3 || Modo == 4;
    lblPeriodo->setVisible(periodo);
    DataInicial->setVisible(periodo);
    // Modo 3 shows the final date regardless of MostrarDataFinal; Modo 4 follows the flag; Modo 2
    // shows neither date.
    Label2->setVisible(Modo == 3 || (Modo == 4 && MostrarDataFinal));
    DataFinal->setVisible(Modo == 3 || (Modo == 4 && MostrarDataFinal));
    if (Modo == 2) {
        // Must be set before CarregarJuizes, which returns at once while the flag is false.
        FiltrarJuiz = true;
        chkTodosJuiz->setEnabled(true);
        CarregarJuizes();
    }
    CarregarCompetencias();
    chkProcessoStatus->setChecked(true);
    // setChecked raised no clicked signal, so the handler is called by hand to lock and clear the
    // list.
    chkProcessoStatusClick();
    chkTodosCompetencia->setChecked(true);
    chkTodosCompetenciaClick();
    // Has to follow chkTodosCompetenciaClick, which unticks this box; in the reverse order the
    // dialog would open with "all classes" off.
    chkTodosCNJTipo->setChecked(true);
    chkTodosCNJTipoClick();
    // Drops a tick left from an earlier opening; the box shows up again when its status is chosen.
    ChkBaixadoCustaPendente->setChecked(false);
    ChkBaixadoCustaPendente->hide();
}

// Reads the court from the intVaraId column of the selected office row, which holds the lowest
// linked court: links to 3 and 8 give 3. An office without a court yields no number and so an
// empty result. As empty has several causes, callers use CartorioDefinido or the "Todas" box to
// tell them apart.
std::optional<int> Tformselecionastatusprocesso2::VaraDoCartorio() const {
    if (chkTodosCartorios->isChecked() || !IdEscolhido(intCartorioId)) return std::nullopt;
    bool ok = false;
    const int vara = intCartorioId->ValorDaColuna(QStringLiteral("intVaraId")).toInt(&ok);
    return ok ? std::optional<int>(vara) : std::nullopt;
}

// True when the office question is answered, by a choice or by "Todas"; it says nothing about
// whether the office has a court.
bool Tformselecionastatusprocesso2::CartorioDefinido() const {
    return chkTodosCartorios->isChecked() || IdEscolhido(intCartorioId).has_value();
}

// Reloads the competences after a change of office. A court of 3 binds 3 and lists the competences
// linked to it, while "Todas" binds null and lists them all. The natures come along in each case,
// since their half of the query has no condition.
void Tformselecionastatusprocesso2::CarregarCompetencias() {
    if (!CartorioDefinido()) {
        // With no office chosen, -1 is bound instead of null: null would lift the court
        // restriction and offer every competence.
        dbLkpCompetenciaNatureza->Limpar();
        CarregarListaFiltro(dbLkpCompetenciaNatureza, kSqlCompetenciaNatureza,
                            {{"intVaraId", -1}, {"intMunicipioComarcaId", Sessao().ComarcaId}});
        return;
    }
    const std::optional<int> vara = VaraDoCartorio();
    CarregarListaFiltro(dbLkpCompetenciaNatureza, kSqlCompetenciaNatureza,
                        {{"intVaraId", vara ? QVariant(*vara) : NuloInteiro()},
                         {"intMunicipioComarcaId", Sessao().ComarcaId}});
}

void Tformselecionastatusprocesso2::CarregarJuizes() {
    if (!FiltrarJuiz) return;
    const std::optional<int> vara = VaraDoCartorio();
    // A missing court means "all judges" only with "Todas" ticked; otherwise there is no court to
    // list judges for, and the list is emptied.
    if (!chkTodosCartorios->isChecked() && !vara) {
        dbLkpJuiz->Limpar();
        return;
    }
    CarregarListaFiltro(dbLkpJuiz, SqlJuizesComSituacao(),
                        {{"intMunicipioComarcaId", Sessao().ComarcaId},
                         {"intVaraId", vara ? QVariant(*vara) : NuloInteiro()}});
    // A judge picked for the previous court may not belong to the new one, so a reload falls back
    // to "all".
    chkTodosJuiz->setChecked(true);
    chkTodosJuizClick();
}

// The box counts in VaraDoCartorio as much as the list does, so toggling it has to refresh the
// dependent lists as well.
void Tformselecionastatusprocesso2::chkTodosCartoriosClick() {
    intCartorioId->setEnabled(!chkTodosCartorios->isChecked());
    intCartorioIdChange();
}

void Tformselecionastatusprocesso2::intCartorioIdChange() {
    CarregarCompetencias();
    CarregarJuizes();
}

// Switches between all competences and a single one. Ticked, the class list opens at once with the
// leaf classes of any competence plus the action types. Unticked, it stays locked until
// dbLkpCompetenciaNaturezaChange sees a choice.
void Tformselecionastatusprocesso2::chkTodosCompetenciaClick() {
    if (chkTodosCompetencia->isChecked()) {
        dbLkpCompetenciaNatureza->setEnabled(false);
        dbLkpCompetenciaNatureza->SetLookupValue({});
        chkTodosCNJTipo->setEnabled(true);
        // The class list is about to be replaced and enabled, so the "all classes" box is cleared
        // to match.
        chkTodosCNJTipo->setChecked(false);
        dbLkpCNJTipo->setEnabled(true);
        CarregarListaFiltro(
            dbLkpCNJTipo, kSqlCNJTipo,
            {{"bolTiposAcao", QStringLiteral("S")}, {"intCompetenciaId", NuloInteiro()}});
        return;
    }
    // The competences depend on the office, so one is asked for first. A disabled office list is
    // skipped, as the user could not act on the message.
    if (intCartorioId->isEnabled() && !CartorioDefinido()) {
        MessageDlg(QStringLiteral("Você deve selecionar a secretaria antes."), TipoMensagem::Aviso,
                   Botoes::Ok);
        intCartorioId->setFocus();
        return;
    }
    dbLkpCompetenciaNatureza->setEnabled(true);
    dbLkpCNJTipo->setEnabled(false);
    chkTodosCNJTipo->setChecked(false);
    chkTodosCNJTipo->setEnabled(false);
    // Unlocks and loads the class list if a competence is already selected, and otherwise empties
    // it.
    dbLkpCompetenciaNaturezaChange();
}

void Tformselecionastatusprocesso2::dbLkpCompetenciaNaturezaChange() {
    // With "all" ticked, chkTodosCompetenciaClick owns the class list. Without this return, a
    // change signal caused by clearing the competence would empty or lock it.
    if (chkTodosCompetencia->isChecked()) return;
    const QString chave = dbLkpCompetenciaNatureza->LookupValue();
    if (chave.isEmpty()) {
        chkTodosCNJTipo->setChecked(false);
        chkTodosCNJTipo->setEnabled(false);
        dbLkpCNJTipo->setEnabled(false);
        dbLkpCNJTipo->Limpar();
        return;
    }
    chkTodosCNJTipo->setEnabled(true);
    chkTodosCNJTipo->setChecked(false);
    dbLkpCNJTipo->setEnabled(true);
    const bool natureza =
        dbLkpCompetenciaNatureza->ValorDaColuna(QStringLiteral("tipo")) == u"NATUREZA";
    // The id column holds the bare number behind the key. "C12" binds "N" and 12, giving the leaf
    // classes linked to competence 12. "N4" binds "S" and -1, giving the action types, while the
    // class half looks for competence -1 rather than for any.
    const int id = dbLkpCompetenciaNatureza->ValorDaColuna(QStringLiteral("id")).toInt();
    // A nature lists the action types; a competence its leaf classes.
    CarregarListaFiltro(dbLkpCNJTipo, kSqlCNJTipo,
                        {{"bolTiposAcao", QString::fromLatin1(natureza ? "S" : "N")},
                         {"intCompetenciaId", natureza ? QVariant(-1) : QVariant(id)}});
}

// The selected class is not cleared; Filtro and the check in btnImprimirClick ignore it while the
// box is ticked.
void Tformselecionastatusprocesso2::chkTodosCNJTipoClick() {
    dbLkpCNJTipo->setEnabled(!chkTodosCNJTipo->isChecked());
}

// Ends by calling the change handler directly, so that the option tied to the status is updated
// even if the selected value did not change.
void Tformselecionastatusprocesso2::chkProcessoStatusClick() {
    dbLkpProcessoStatus->setEnabled(!chkProcessoStatus->isChecked());
    if (chkProcessoStatus->isChecked()) dbLkpProcessoStatus->SetLookupValue({});
    dbLkpProcessoStatusChange();
}

// The extra option is offered for status 7 alone. With nothing chosen the optional is empty, which
// never equals 7, so the option is hidden. Hiding does not untick it, which is why Filtro also
// checks that it is shown.
void Tformselecionastatusprocesso2::dbLkpProcessoStatusChange() {
    ChkBaixadoCustaPendente->setVisible(!chkProcessoStatus->isChecked() &&
                                        IdEscolhido(dbLkpProcessoStatus) == 7);
}

void Tformselecionastatusprocesso2::chkTodosJuizClick() {
    dbLkpJuiz->setEnabled(!chkTodosJuiz->isChecked());
    if (chkTodosJuiz->isChecked()) dbLkpJuiz->SetLookupValue({});
}

// The focus moves only to an enabled widget, since a disabled one, such as a locked office list,
// cannot take it.
bool Tformselecionastatusprocesso2::Recusar(const QString& mensagem, QWidget* foco) {
    MessageDlg(mensagem, TipoMensagem::Aviso, Botoes::Ok);
    if (foco->isEnabled()) foco->setFocus();
    return false;
}

// Copies the widgets into a structure that the reports can use without the dialog. It validates
// nothing: a filter set to "all" or left unchosen keeps the initial value of its field.
// btnImprimirClick calls it after its own checks.
FiltroStatusProcesso Tformselecionastatusprocesso2::Filtro() const {
    FiltroStatusProcesso f;
    f.modo = Modo;
    // Copied in all modes, even where the field is hidden; modo travels with it.
    f.inicio = DataInicial->Date().date();
    // A hidden final date may still hold a value, so it is left out. isHidden is used because
    // isVisible would also be false whenever the dialog itself is not on screen.
    if (DataPreenchida(DataFinal) && !DataFinal->isHidden()) f.fim = DataFinal->Date().date();
    if (!chkProcessoStatus->isChecked()) {
        f.status = IdEscolhido(dbLkpProcessoStatus);
        f.nomeStatus = dbLkpProcessoStatus->DisplayValue();
    }
    if (!chkTodosCartorios->isChecked()) {
        f.cartorio = IdEscolhido(intCartorioId);
        f.nomeCartorio = intCartorioId->DisplayValue();
    }
    // One field carries the id of either kind and the flag says which: "N4" gives competencia 4
    // with naturezaEscolhida true, "C4" the same number with false.
    if (!chkTodosCompetencia->isChecked() && !dbLkpCompetenciaNatureza->LookupValue().isEmpty()) {
        f.competencia = dbLkpCompetenciaNatureza->ValorDaColuna(QStringLiteral("id")).toInt();
        f.naturezaEscolhida =
            dbLkpCompetenciaNatureza->ValorDaColuna(QStringLiteral("tipo")) == u"NATUREZA";
    }
    // Same pairing for the class: "T9" gives classe 9 with tipoAcaoEscolhido true.
    if (!chkTodosCNJTipo->isChecked() && !dbLkpCNJTipo->LookupValue().isEmpty()) {
        f.classe = dbLkpCNJTipo->ValorDaColuna(QStringLiteral("id")).toInt();
        f.tipoAcaoEscolhido = dbLkpCNJTipo->ValorDaColuna(QStringLiteral("tipo")) == u"TIPOACAO";
    }
    f.soBaixadosCustasPendentes =
        !ChkBaixadoCustaPendente->isHidden() && ChkBaixadoCustaPendente->isChecked();
    if (FiltrarJuiz && !chkTodosJuiz->isChecked()) f.juiz = IdEscolhido(dbLkpJuiz);
    // 1 is the fallback, used for the old case number.
    f.ordem = RbOrdemClasse->isChecked() ? 2 : rbOrdemDataDistribuicao->isChecked() ? 3 : 1;
    f.mostrarPartes = chkMostraParte->isChecked();
    f.mostrarJuiz = chkMostrarJuiz->isChecked();
    return f;
}

// Checks the choices from top to bottom and stops at the first one missing, so the user sees one
// message at a time. The filter is built only after all checks pass.
void Tformselecionastatusprocesso2::btnImprimirClick() {
    const bool periodo = Modo == 3 || Modo == 4;
    if (periodo && !DataPreenchida(DataInicial)) {
        Recusar(QStringLiteral("A data inicial deve ser preenchida"), DataInicial);
        return;
    }
    if (Modo == 4 && !DataPreenchida(DataFinal)) {
        Recusar(QStringLiteral("A data final deve ser preenchida"), DataFinal);
        return;
    }
    // Equal dates pass, so a period of one day is allowed. The comparison is skipped when the
    // final date is empty or hidden, as Filtro leaves it out then.
    if (periodo && DataPreenchida(DataFinal) && !DataFinal->isHidden() &&
        DataFinal->Date().date() < DataInicial->Date().date()) {
        Recusar(QStringLiteral("A data inicial NÃO pode ser maior que a data final."), DataInicial);
        return;
    }
    if (!CartorioDefinido()) {
        Recusar(QStringLiteral("O Cartório deve ser informado"), intCartorioId);
        return;
    }
    if (!chkProcessoStatus->isChecked() && !IdEscolhido(dbLkpProcessoStatus)) {
        Recusar(QStringLiteral("O status deve ser informado"), dbLkpProcessoStatus);
        return;
    }
    if (!chkTodosCompetencia->isChecked() && dbLkpCompetenciaNatureza->LookupValue().isEmpty()) {
        Recusar(QStringLiteral("A competência / natureza deve ser informada"),
                dbLkpCompetenciaNatureza);
        return;
    }
    if (!chkTodosCNJTipo->isChecked() && dbLkpCNJTipo->LookupValue().isEmpty()) {
        Recusar(QStringLiteral("A Classe CNJ / tipo ação deve ser informada"), dbLkpCNJTipo);
        return;
    }
    // Taken once, before the launch, so the report works from the values just checked.
    const FiltroStatusProcesso filtro = Filtro();
    // Declared outside the callbacks because the first one creates it and the second one uses it
    // to show the report.
    std::unique_ptr<TExecucaoRelatorio> execucao;
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            std::unique_ptr<TRelatorioStatusProcesso> relatorio;
            // Modo 3 has a report class of its own; the other modes share the second one and
            // differ by the modo inside the filter. Both end up in the common base pointer, which
            // gives access to the title and the main query.
            if (Modo == 3) {
                auto epoca = std::make_unique<TFormRelatorioProcessoStatus>();
                epoca->Preparar(filtro);
                relatorio = std::move(epoca);
            } else {
                auto atual = std::make_unique<TFormRelatorioProcessoStatusAtual>();
                atual->Preparar(filtro);
                relatorio = std::move(atual);
            }
            // The statement and then the layout run under one progress
            // window; cancelled, no report.
            execucao = std::make_unique<TExecucaoRelatorio>(this, relatorio->Titulo->texto);
            // Opening fails or is cancelled before any layout work; the null pointer tells the
            // launcher that there is no report to show.
            if (!execucao->Abrir(relatorio->sqlPrincipal)) return nullptr;
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) {
            if (AoMostrar) {
                // The progress object is destroyed first, so its window is not left over whatever
                // AoMostrar displays.
                execucao.reset();
                AoMostrar(relatorio);
            } else {
                execucao->Visualizar(relatorio, this);
            }
        });
}

// After the inherited closing, brings back the final date and its label, which FormShow may have
// hidden, and the title, so the next opening starts from the full form.
void Tformselecionastatusprocesso2::FormClose(TCloseAction& Action) {
    TFormSelecionarData::FormClose(Action);
    Label2->show();
    DataFinal->show();
    setWindowTitle(kTitulo);
}
