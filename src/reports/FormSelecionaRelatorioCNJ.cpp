#include "reports/FormSelecionaRelatorioCNJ.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/JuizesDaVara.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "reports/FormRelatorioConclusoCNJ.h"

namespace {

// Competences and natures in one list; the key tells them apart ("C" or "N"
// and the id).
const QString kSqlCompetenciaNatureza = QStringLiteral(
    "select 'C' || intCompetenciaId as strChave, upper(strCompetencia) as strNome,"
    "       'COMPETÊNCIA' as STRTIPO from tblCompetencia"
    " union all"
    " select 'N' || intNaturezaId, strNatureza, 'NATUREZA' from tblNatureza"
    " order by strNome");

// Action types with their procedure ("T" and the id) and leaf CNJ classes
// ("C" and the id): every action type linked to a nature and every leaf
// class linked to a competence.
const QString kSqlClasseTodas = QStringLiteral(
    "select 'T' || ta.intTipoAcaoId as strChave,"
    "       ta.strTipoAcao || coalesce(' - ' || pr.strProcedimento, '') as strNome,"
    "       'TIPOACAO' as strtipo"
    "  from tblTipoAcao ta left join tblProcedimento pr on pr.intProcedimentoId = ta.intProcedimentoId"
    " where exists (select from tblClasseTipoAcao ct"
    "                 join tblNaturezaClasse nc on nc.intClasseId = ct.intClasseId"
    "                where ct.intTipoAcaoId = ta.intTipoAcaoId)"
    " union all"
    " select 'C' || cl.intClasseCNJId, cl.strClasseCNJ, 'CLASSECNJ' from tblClasseCNJ cl"
    " where not exists (select from tblClasseCNJ f where f.intClasseCNJPaiId = cl.intClasseCNJId)"
    "   and exists (select from tblCompetenciaClasseCNJ cc where cc.intClasseCNJId = cl.intClasseCNJId)"
    " order by strNome");

// The leaf CNJ classes of a competence.
const QString kSqlClasseDaCompetencia = QStringLiteral(
    "select 'C' || cl.intClasseCNJId as strChave, cl.strClasseCNJ as strNome,"
    "       'CLASSECNJ' as strtipo"
    "  from tblClasseCNJ cl"
    "  join tblCompetenciaClasseCNJ cc on cc.intClasseCNJId = cl.intClasseCNJId"
    " where cc.intCompetenciaId = :intCompetenciaId"
    "   and not exists (select from tblClasseCNJ f where f.intClasseCNJPaiId = cl.intClasseCNJId)"
    " order by strNome");

// The action types of a nature.
const QString kSqlTipoAcaoDaNatureza = QStringLiteral(
    "select distinct 'T' || ta.intTipoAcaoId as strChave,"
    "       ta.strTipoAcao || coalesce(' - ' || pr.strProcedimento, '') as strNome,"
    "       'TIPOACAO' as strtipo"
    "  from tblTipoAcao ta left join tblProcedimento pr on pr.intProcedimentoId = ta.intProcedimentoId"
    "  join tblClasseTipoAcao ct on ct.intTipoAcaoId = ta.intTipoAcaoId"
    "  join tblNaturezaClasse nc on nc.intClasseId = ct.intClasseId"
    " where nc.intNaturezaId = :intNaturezaId"
    " order by strNome");

// The list built in the constructor reads intTipoConclusaoId as its key and strTipoConclusao as
// its text from this result, so both columns must stay in the table.
const QString kSqlTipoConclusao =
    QStringLiteral("select * from tbltipoconclusao order by strTipoConclusao");

// The chosen key of a combined list: its letter and its id.
std::pair<QChar, int> Chave(const TwwDBLookupCombo* lista) {
    // "C12" gives the letter C and the id 12. An empty or one-character key gives the id 0, as
    // does a key whose tail is not a number, and the callers take 0 to mean that nothing is
    // chosen.
    const QString chave = lista->LookupValue();
    if (chave.size() < 2) return {QChar(), 0};
    return {chave.at(0), chave.mid(1).toInt()};
}

}  // namespace

TFormSelecionaRelatorioCNJ::TFormSelecionaRelatorioCNJ(QWidget* dono)
    : TDialogoFiltroRelatorio(dono, QStringLiteral("FormSelecionaRelatorioCNJ"),
                              QStringLiteral("Relatório CNJ - Processos Concluso ao Juiz")) {
    auto* grade = new QGridLayout;
    auto* lblCompetencia = Rotulo(this, QStringLiteral("lblCompetenciaNatureza"),
                                  QStringLiteral("Competência/Natureza"));
    // The prefixed strChave is the key because a competence and a nature may have the same numeric
    // id. The second column shows the clerk which of the two a name belongs to.
    dbLkpCompetenciaNatureza = NovaListaFiltro(
        this, QStringLiteral("dbLkpCompetenciaNatureza"), QStringLiteral("strChave"),
        {QStringLiteral("strNome\t50\tNome"), QStringLiteral("STRTIPO\t14\tTipo")});
    lblCompetencia->setBuddy(dbLkpCompetenciaNatureza);
    chkTodosCompetencia = new QCheckBox(QStringLiteral("Todos"), this);
    chkTodosCompetencia->setObjectName(QStringLiteral("chkTodosCompetencia"));
    auto* lblClasse =
        Rotulo(this, QStringLiteral("lblCNJTipo"), QStringLiteral("Classe CNJ/Tipo Ação"));
    dbLkpCNJTipo =
        NovaListaFiltro(this, QStringLiteral("dbLkpCNJTipo"), QStringLiteral("strChave"),
                        {QStringLiteral("strNome\t50\tNome"), QStringLiteral("strtipo\t12\tTipo")});
    lblClasse->setBuddy(dbLkpCNJTipo);
    chkTodosClasse = new QCheckBox(QStringLiteral("Todos"), this);
    chkTodosClasse->setObjectName(QStringLiteral("chkTodosClasse"));
    grade->addWidget(lblCompetencia, 0, 0);
    grade->addWidget(dbLkpCompetenciaNatureza, 1, 0);
    grade->addWidget(chkTodosCompetencia, 1, 1);
    grade->addWidget(lblClasse, 2, 0);
    grade->addWidget(dbLkpCNJTipo, 3, 0);
    grade->addWidget(chkTodosClasse, 3, 1);
    grade->setColumnStretch(0, 1);

    auto* lblDias =
        Rotulo(this, QStringLiteral("lblDiasConcluso"), QStringLiteral("Dias Concluso"));
    edDiasConcluso = new QLineEdit(this);
    edDiasConcluso->setObjectName(QStringLiteral("edDiasConcluso"));
    // The validator limits what can be typed, but the field may still be left empty;
    // btnImprimirClick then reads 0.
    edDiasConcluso->setValidator(new QIntValidator(0, 99999, edDiasConcluso));
    lblDias->setBuddy(edDiasConcluso);
    rbMaisDe = new QRadioButton(QStringLiteral("a Mais  de "), this);
    rbMaisDe->setObjectName(QStringLiteral("rbMaisDe"));
    rbMaisDe->setChecked(true);
    rbMenosDe = new QRadioButton(QStringLiteral("a Menos de  "), this);
    rbMenosDe->setObjectName(QStringLiteral("rbMenosDe"));
    auto* rgDias = new QGroupBox(this);
    rgDias->setObjectName(QStringLiteral("rgDias"));
    auto* dias = new QHBoxLayout(rgDias);
    // Adding the buttons to this layout moves them from the dialog into rgDias. Radio buttons
    // exclude each other within one parent, so this pair stays independent of the conclusion type
    // buttons in grpTipos.
    dias->addWidget(rbMaisDe);
    dias->addWidget(rbMenosDe);
    auto* linhaDias = new QHBoxLayout;
    linhaDias->addWidget(lblDias);
    linhaDias->addWidget(rgDias);
    linhaDias->addWidget(edDiasConcluso);
    linhaDias->addStretch();

    auto* grpTipos = new QGroupBox(this);
    grpTipos->setObjectName(QStringLiteral("grpTipos"));
    rbTodosTipos = new QRadioButton(QStringLiteral("Todos"), grpTipos);
    rbTodosTipos->setObjectName(QStringLiteral("rbTodosTipos"));
    rbTodosTipos->setChecked(true);
    rbTipoConclusao = new QRadioButton(QStringLiteral("Tipo Conclusão"), grpTipos);
    rbTipoConclusao->setObjectName(QStringLiteral("rbTipoConclusao"));
    cbTipos =
        NovaListaFiltro(grpTipos, QStringLiteral("cbTipos"), QStringLiteral("intTipoConclusaoId"),
                        {QStringLiteral("strTipoConclusao\t30\tTipo Conclusão")});
    // rbTodosTipos is the default, so the list starts disabled by hand; from then on it follows
    // the state of rbTipoConclusao.
    cbTipos->setEnabled(false);
    connect(rbTipoConclusao, &QRadioButton::toggled, cbTipos, &QWidget::setEnabled);
    auto* tipos = new QHBoxLayout(grpTipos);
    tipos->addWidget(rbTodosTipos);
    tipos->addWidget(rbTipoConclusao);
    tipos->addWidget(cbTipos, 1);

    grpJuiz = new QGroupBox(QStringLiteral("Juiz"), this);
    grpJuiz->setObjectName(QStringLiteral("grpJuiz"));
    chkTodosJuizes = new QCheckBox(QStringLiteral("Todos os Juízes"), grpJuiz);
    chkTodosJuizes->setObjectName(QStringLiteral("chkTodosJuizes"));
    intJuizId = NovaListaFiltro(
        grpJuiz, QStringLiteral("intJuizId"), QStringLiteral("intJuizId"),
        {QStringLiteral("strJuiz\t40\tJuiz"), QStringLiteral("status\t8\tSituação")});
    // The judge list is hidden rather than disabled, and its choice is kept. btnImprimirClick
    // therefore looks at the box first and ignores the list while the box is ticked.
    connect(chkTodosJuizes, &QCheckBox::toggled, this,
            [this](bool todos) { intJuizId->setVisible(!todos); });
    auto* juiz = new QHBoxLayout(grpJuiz);
    juiz->addWidget(chkTodosJuizes);
    juiz->addWidget(intJuizId, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addLayout(linhaDias);
    layout->addWidget(grpTipos);
    layout->addWidget(grpJuiz);
    layout->addLayout(LinhaBotoes());
    resize(560, 330);

    // These connections come last because the handlers reach across several controls, which must
    // all exist by the time a signal arrives.
    connect(chkTodosCompetencia, &QCheckBox::toggled, this,
            [this](bool todos) { TodosCompetenciaMudou(todos); });
    connect(chkTodosClasse, &QCheckBox::toggled, this,
            [this](bool todos) { TodosClasseMudou(todos); });
    connect(dbLkpCompetenciaNatureza, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { CompetenciaMudou(); });
}

void TFormSelecionaRelatorioCNJ::FormShow() {
    // The class list is loaded in full because the dialog opens with no competence restricting it.
    CarregarListaFiltro(cbTipos, kSqlTipoConclusao);
    CarregarListaFiltro(dbLkpCompetenciaNatureza, kSqlCompetenciaNatureza);
    CarregarListaFiltro(dbLkpCNJTipo, kSqlClasseTodas);
    // The court goes as a null of integer type, since this dialog offers no choice of court.
    CarregarListaFiltro(intJuizId, SqlJuizesComSituacao(),
                        {{"intMunicipioComarcaId", Sessao().ComarcaId},
                         {"intVaraId", QVariant(QMetaType(QMetaType::Int))}});
    // The handlers will not run for the changes below, so the state that goes with both boxes
    // being ticked is set by hand.
    dbLkpCompetenciaNatureza->setEnabled(false);
    dbLkpCNJTipo->setEnabled(false);
    // The blockers last until the end of the method. Without them, ticking the boxes would run the
    // handlers and load the class list a second time.
    const QSignalBlocker b1(chkTodosCompetencia), b2(chkTodosClasse);
    chkTodosCompetencia->setChecked(true);
    chkTodosClasse->setChecked(true);
}

void TFormSelecionaRelatorioCNJ::TodosCompetenciaMudou(bool todos) {
    if (todos) {
        // With every competence wanted, the old choice is cleared, because btnImprimirClick builds
        // the filter from the list's key and not from the box. The box is already ticked here, so
        // a change signal raised by the clearing would find CompetenciaMudou returning at once.
        dbLkpCompetenciaNatureza->setEnabled(false);
        dbLkpCompetenciaNatureza->Limpar();
        // The class list becomes usable again only if its own box does not already ask for all
        // classes.
        dbLkpCNJTipo->setEnabled(!chkTodosClasse->isChecked());
        chkTodosClasse->setEnabled(true);
        // Replaces a list that may have been narrowed to the previous competence or nature.
        CarregarListaFiltro(dbLkpCNJTipo, kSqlClasseTodas);
        return;
    }
    dbLkpCompetenciaNatureza->setEnabled(true);
    dbLkpCNJTipo->setEnabled(false);
    chkTodosClasse->setChecked(false);
    chkTodosClasse->setEnabled(false);
    // A key that is already chosen narrows the class list right away, without waiting for the
    // clerk to change it.
    if (!dbLkpCompetenciaNatureza->LookupValue().isEmpty()) CompetenciaMudou();
}

void TFormSelecionaRelatorioCNJ::CompetenciaMudou() {
    if (chkTodosCompetencia->isChecked()) return;
    const auto [tipo, id] = Chave(dbLkpCompetenciaNatureza);
    // No competence chosen means no class can be chosen either, so the box, the list and its value
    // are all reset.
    if (id == 0) {
        chkTodosClasse->setChecked(false);
        chkTodosClasse->setEnabled(false);
        dbLkpCNJTipo->setEnabled(false);
        dbLkpCNJTipo->Limpar();
        return;
    }
    chkTodosClasse->setEnabled(true);
    // A new competence drops a previous wish for all classes; the clerk has to pick a class or
    // tick the box again.
    chkTodosClasse->setChecked(false);
    dbLkpCNJTipo->setEnabled(true);
    // The key "C5" loads the leaf classes of competence 5 and "N5" the action types of nature 5.
    // The combined query produces no other letter, so the second branch is the nature.
    if (tipo == u'C')
        CarregarListaFiltro(dbLkpCNJTipo, kSqlClasseDaCompetencia, {{"intCompetenciaId", id}});
    else
        CarregarListaFiltro(dbLkpCNJTipo, kSqlTipoAcaoDaNatureza, {{"intNaturezaId", id}});
}

void TFormSelecionaRelatorioCNJ::TodosClasseMudou(bool todos) {
    dbLkpCNJTipo->setEnabled(!todos);
    // Clearing the list makes its id 0, which is how btnImprimirClick knows to leave the class out
    // of the filter. A value left behind would still restrict the report.
    if (todos) dbLkpCNJTipo->Limpar();
}

void TFormSelecionaRelatorioCNJ::btnImprimirClick() {
    // Both keys are split once here; the id decides whether something was chosen and the whole
    // pair goes into the filter.
    const auto competencia = Chave(dbLkpCompetenciaNatureza);
    const auto classe = Chave(dbLkpCNJTipo);
    // An empty list is accepted only when its box says that all are wanted. The same rule holds
    // for the class and the judge below.
    if (!chkTodosCompetencia->isChecked() && competencia.second == 0) {
        ShowMessage(QStringLiteral("É necessário selecionar a competência"));
        if (dbLkpCompetenciaNatureza->isVisible()) dbLkpCompetenciaNatureza->setFocus();
        return;
    }
    if (!chkTodosClasse->isChecked() && classe.second == 0) {
        ShowMessage(QStringLiteral("É necessário selecionar o tipo"));
        return;
    }
    // An empty optional has two meanings here, all judges or none chosen. The box separates them
    // in the next test, so only the first gets past it.
    const std::optional<int> juiz =
        chkTodosJuizes->isChecked() ? std::nullopt : IdEscolhido(intJuizId);
    if (!chkTodosJuizes->isChecked() && !juiz) {
        ShowMessage(QStringLiteral("É necessário selecionar o Juiz"));
        return;
    }
    // The list counts only while its radio button is on; a value left in the disabled list is
    // ignored.
    const std::optional<int> tipoConclusao =
        rbTipoConclusao->isChecked() ? IdEscolhido(cbTipos) : std::nullopt;
    // An empty field converts to 0.
    const int dias = edDiasConcluso->text().toInt();

    FiltroConclusoCNJ filtro;
    filtro.cartorio = Sessao().CartorioId;
    filtro.juiz = juiz;
    filtro.tipoConclusao = tipoConclusao;
    // The filter keeps the letter together with the id, for example C and 12, because the number
    // alone does not say which table it belongs to. With the id 0 the member stays as it was
    // initialised.
    if (competencia.second != 0) filtro.competenciaNatureza = competencia;
    if (classe.second != 0) filtro.classeTipoAcao = classe;
    filtro.dias = dias;
    // The two buttons exclude each other, so false here means fewer than the given days.
    filtro.maisDe = rbMaisDe->isChecked();

    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto relatorio = std::make_unique<TFormRelatorioConclusoCNJ>();
            relatorio->Preparar(filtro);
            // The main query is opened as part of building, so the display callback receives a
            // report whose query has already been run.
            relatorio->sqlPrincipal.Open();
            return relatorio;
        },
        [this](TFormRelatorioBasico& relatorio) {
            // Mostrar, when set, takes the place of the preview over this dialog.
            if (Mostrar)
                Mostrar(relatorio);
            else
                relatorio.Visualizar(this);
        });
}
