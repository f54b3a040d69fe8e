#include "reports/FormSelecionarDataVaraMovimento.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// Limited to one district, the session's when FormShow binds it, so courts of other districts are
// not offered.
const QString kSqlVara = QStringLiteral(
    "select intVaraId, strVara from tblVara where intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by strVara");

// The court of the registry office in the district, the first one linked.
const QString kSqlVaraCartorio = QStringLiteral(
    "select vc.intVaraId from tblVaraCartorio vc where vc.intCartorioId = :intCartorioId"
    " and vc.intMunicipioComarcaId = :intMunicipioComarcaId order by vc.intVaraCartorioId limit 1");

// Every movement type, by its full description.
const QString kSqlTipoMovimento = QStringLiteral(
    "select intTipoMovimentoCNJId, StrTipoMovimentoCNJ, strMovimentoCNJDescricao,"
    " coalesce(strTipoMovimentoCNJDescricao, StrTipoMovimentoCNJ) as strTipoMovimentoCNJDescricao,"
    " bolProtocolo from tblTipoMovimentoCNJ order by 4");

// Competences and natures share the list; the key tells them apart.
const QString kSqlCompetenciaTodas = QStringLiteral(
    "select 'C:' || intCompetenciaId as chave, upper(strCompetencia) as strCompetencia,"
    " 'COMPETÊNCIA' as strTipo from tblCompetencia"
    " union all select 'N:' || intNaturezaId, strNatureza, 'NATUREZA' from tblNatureza order by 2");
// The court reaches its competences by a direct link, but its natures through the court's type.
// Both halves use the same two parameter names, so one value for each serves the whole statement.
// Order by 2 sorts the joined rows by name, mixing the two kinds.
const QString kSqlCompetenciaVara = QStringLiteral(
    "select 'C:' || c.intCompetenciaId as chave, upper(c.strCompetencia) as strCompetencia,"
    " 'COMPETÊNCIA' as strTipo from tblCompetencia c join tblCompetenciaVara cv"
    " on cv.intCompetenciaId = c.intCompetenciaId and cv.intVaraId = :intVaraId"
    " and cv.intMunicipioComarcaId = :intMunicipioComarcaId"
    " union all select 'N:' || n.intNaturezaId, n.strNatureza, 'NATUREZA' from tblNatureza n"
    " join tblNaturezaTipoVara nt on nt.intNaturezaId = n.intNaturezaId"
    " join tblVara v on v.intTipoVaraId = nt.intTipoVaraId and v.intVaraId = :intVaraId"
    " and v.intMunicipioComarcaId = :intMunicipioComarcaId order by 2");

// Action types (with their procedure) and leaf CNJ classes (with the first
// part of their path), all of them or those linked to a nature or competence.
const QString kSqlClasseBase = QStringLiteral(
    "select 'T:' || ta.intTipoAcaoId as chave,"
    " ta.strTipoAcao || coalesce(' (' || pc.strProcedimento || ')', '') as strNome, 'TIPOACAO' as strTipo"
    " from tblTipoAcao ta left join tblProcedimento pc on pc.intProcedimentoId = ta.intProcedimentoId"
    " where true\n--TIPOACAO\n"
    " union all select 'C:' || c.intClasseCNJId,"
    " c.strClasseCNJ || coalesce(' (' || nullif(btrim(split_part(c.strClasseCNJDescricao, '|', 1)), '') || ')', ''),"
    " 'CLASSECNJ' from tblClasseCNJ c"
    " where not exists (select 1 from tblClasseCNJ f where f.intClasseCNJPaiId = c.intClasseCNJId)\n--CLASSE\n"
    " order by 2");
// Replaces --TIPOACAO and brings a marker of its own. Left in place, --NATUREZA is an SQL comment
// up to the line break, so the test means "linked to some nature"; replaced, it means "linked to
// the chosen one". The line break after it keeps the closing parenthesis out of the comment.
const QString kSqlTipoAcaoDeNatureza = QStringLiteral(
    " and exists (select 1 from tblClasseTipoAcao cta join tblNaturezaClasse nc on nc.intClasseId = cta.intClasseId"
    " where cta.intTipoAcaoId = ta.intTipoAcaoId\n--NATUREZA\n)");
const QString kSqlNaturezaEscolhida = QStringLiteral(" and nc.intNaturezaId = :intNaturezaId");
// Works as the action-type condition does: with --COMPETENCIA left in, a class linked to some
// competence passes; with it replaced, just those of the chosen competence.
const QString kSqlClasseDeCompetencia = QStringLiteral(
    " and exists (select 1 from tblCompetenciaClasseCNJ cc where cc.intClasseCNJId = c.intClasseCNJId"
    "\n--COMPETENCIA\n)");
const QString kSqlCompetenciaEscolhida =
    QStringLiteral(" and cc.intCompetenciaId = :intCompetenciaId");
// Switches off one half of the class union, since a nature brings only action types and a
// competence only CNJ classes.
const QString kSqlNenhuma = QStringLiteral(" and false");

const QString kSqlAssunto = QStringLiteral(
    "select intAssuntoCNJId, strAssuntoCNJ from tblAssuntoCNJ order by strAssuntoCNJ");
const QString kSqlDestinatario = QStringLiteral(
    "select intDestinatarioId, strDestinatario from tblDestinatario order by strDestinatario");
// The sectors the session's sector sends to (1) or receives from (2).
const QString kSqlSetorDestino = QStringLiteral(
    "select s.intSetorId, s.strSetor from tblSetorRemessa r join tblSetor s on s.intSetorId = r.intSetorDestinoId"
    " join tblMunicipioSetor ms on ms.intSetorId = s.intSetorId and ms.intMunicipioId = :intMunicipioComarcaId"
    " where r.intSetorOrigemId = :intSetorId order by s.strSetor");
// Mirror of the statement above: the session's sector is now the destination, and the sectors that
// send to it are listed.
const QString kSqlSetorOrigem = QStringLiteral(
    "select s.intSetorId, s.strSetor from tblSetorRemessa r join tblSetor s on s.intSetorId = r.intSetorOrigemId"
    " join tblMunicipioSetor ms on ms.intSetorId = s.intSetorId and ms.intMunicipioId = :intMunicipioComarcaId"
    " where r.intSetorDestinoId = :intSetorId order by s.strSetor");
// One fixed row, so the disabled list can still show a text when the movement type involves no
// sector.
const QString kSqlSetorNenhum =
    QStringLiteral("select 0 as intSetorId, 'NÃO INFORMADO' as strSetor");

// The movement type that takes an addressee instead of a sector. AplicarTipoMovimento,
// btnImprimirClick and Filtro each test it before the protocol kind, and the three must stay in
// step.
constexpr int kTipoCarga = 493;

// Takes the number out of a prefixed key: "C:12" gives 12, while an empty key, "C:" or "C:x" gives
// none. The prefix is dropped here, so a caller that needs the kind must read it from LookupValue.
// "C:" means a competence in one list and a CNJ class in the other.
std::optional<int> IdDaChave(const TwwDBLookupCombo* lista) {
    const QString chave = lista->LookupValue();
    bool ok = false;
    const int id = chave.mid(2).toInt(&ok);
    if (chave.size() < 3 || !ok) return std::nullopt;
    return id;
}

// The parent widget owns the box. The initial mark is set before the constructor connects
// anything, so no handler runs for it.
QCheckBox* Caixa(QWidget* pai, const QString& nome, const QString& texto, bool marcada = false) {
    auto* caixa = new QCheckBox(texto, pai);
    caixa->setObjectName(nome);
    caixa->setChecked(marcada);
    return caixa;
}

}  // namespace

TFormSelecionarDataVaraMovimento::TFormSelecionarDataVaraMovimento(QWidget* dono)
    : TFormSelecionarData(dono) {
    setObjectName(QStringLiteral("FormSelecionarDataVaraMovimento"));
    setWindowTitle(QStringLiteral("Selecionar Data e Vara"));
    Cancelado = false;
    FecharAoImprimir = false;
    Label1->setText(QStringLiteral("Período do Movimento"));

    lblVara = Rotulo(this, QStringLiteral("lblVara"), QStringLiteral("Vara"));
    intVaraId = NovaListaFiltro(this, QStringLiteral("intVaraId"), QStringLiteral("intVaraId"),
                                {QStringLiteral("strVara\t40\tVara")});
    ChkVara = Caixa(this, QStringLiteral("ChkVara"), QStringLiteral("Todas"), true);

    lblTipoMovimento =
        Rotulo(this, QStringLiteral("lblTipoMovimento"), QStringLiteral("Tipo Movimento"));
    inttipomovimentocnj = new QLineEdit(this);
    inttipomovimentocnj->setObjectName(QStringLiteral("inttipomovimentocnj"));
    // At most nine digits, so the largest code, 999999999, still fits an int. The empty text is
    // accepted too, which lets editingFinished fire after the field is cleared.
    inttipomovimentocnj->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,9}")), inttipomovimentocnj));
    inttipomovimentocnj->setMaximumWidth(80);
    intTipoMovimentoCNJId = NovaListaFiltro(
        this, QStringLiteral("intTipoMovimentoCNJId"), QStringLiteral("intTipoMovimentoCNJId"),
        {QStringLiteral("strTipoMovimentoCNJDescricao\t60\tMovimento CNJ")});
    chkTodosTipoMovimento =
        Caixa(this, QStringLiteral("chkTodosTipoMovimento"), QStringLiteral("Todos"));
    btnArvore = new QToolButton(this);
    btnArvore->setObjectName(QStringLiteral("btnArvore"));
    btnArvore->setText(QStringLiteral("..."));
    btnArvore->setToolTip(QStringLiteral("Consultar árvore de Tipos de Movimentos."));

    lblCompetencia =
        Rotulo(this, QStringLiteral("lblCompetencia"), QStringLiteral("Competência/Natureza"));
    dbLkpCompetenciaNatureza = NovaListaFiltro(
        this, QStringLiteral("dbLkpCompetenciaNatureza"), QStringLiteral("chave"),
        {QStringLiteral("strCompetencia\t40\tCOMPETENCIA"), QStringLiteral("strTipo\t12\tTIPO")});
    chkTodosCompetencia =
        Caixa(this, QStringLiteral("chkTodosCompetencia"), QStringLiteral("Todos"), true);
    lblCNJTipo = Rotulo(this, QStringLiteral("lblCNJTipo"), QStringLiteral("Classe CNJ/Tipo Ação"));
    dbLkpCNJTipo = NovaListaFiltro(
        this, QStringLiteral("dbLkpCNJTipo"), QStringLiteral("chave"),
        {QStringLiteral("strNome\t50\tCLASSE CNJ/TIPO AÇÃO"), QStringLiteral("strTipo\t12\tTIPO")});
    chkTodosCNJTipo = Caixa(this, QStringLiteral("chkTodosCNJTipo"), QStringLiteral("Todos"), true);
    lblAssunto = Rotulo(this, QStringLiteral("lblAssunto"), QStringLiteral("Assunto CNJ"));
    intAssuntoCNJId =
        NovaListaFiltro(this, QStringLiteral("intAssuntoCNJId"), QStringLiteral("intAssuntoCNJId"),
                        {QStringLiteral("strAssuntoCNJ\t50\tAssunto")});
    chkTodosAssuntoCNJ =
        Caixa(this, QStringLiteral("chkTodosAssuntoCNJ"), QStringLiteral("Todos"), true);

    grpOrigemDestino = new QGroupBox(QStringLiteral("Origem/Destino"), this);
    grpOrigemDestino->setObjectName(QStringLiteral("grpOrigemDestino"));
    lblSetor = Rotulo(grpOrigemDestino, QStringLiteral("lblSetor"), QStringLiteral("Setor "));
    intSetorId =
        NovaListaFiltro(grpOrigemDestino, QStringLiteral("intSetorId"),
                        QStringLiteral("intSetorId"), {QStringLiteral("strSetor\t40\tSetor")});
    intDestinatarioId = NovaListaFiltro(grpOrigemDestino, QStringLiteral("intDestinatarioId"),
                                        QStringLiteral("intDestinatarioId"),
                                        {QStringLiteral("strDestinatario\t40\tDestinatário")});
    // The sector and addressee lists share one place in the group. AplicarTipoMovimento and
    // chkTodosTipoMovimentoClick show one and hide the other.
    intDestinatarioId->hide();
    auto* origem = new QHBoxLayout(grpOrigemDestino);
    origem->addWidget(lblSetor);
    origem->addWidget(intSetorId, 1);
    origem->addWidget(intDestinatarioId, 1);

    chkBaixados = Caixa(this, QStringLiteral("chkBaixados"),
                        QStringLiteral("Incluir baixados e redistribuídos"), true);
    chkCorreicao =
        Caixa(this, QStringLiteral("chkCorreicao"), QStringLiteral("Com vistos em correição"));
    rgTipoOrdenacao = new QGroupBox(QStringLiteral("Ordenar por"), this);
    rgTipoOrdenacao->setObjectName(QStringLiteral("rgTipoOrdenacao"));
    rbOrdemData = new QRadioButton(QStringLiteral("Data"), rgTipoOrdenacao);
    rbOrdemData->setObjectName(QStringLiteral("rgTipoOrdenacao0"));
    rbOrdemData->setChecked(true);
    rbOrdemNumero = new QRadioButton(QStringLiteral("Número do Processo"), rgTipoOrdenacao);
    rbOrdemNumero->setObjectName(QStringLiteral("rgTipoOrdenacao1"));
    auto* ordem = new QHBoxLayout(rgTipoOrdenacao);
    ordem->addWidget(rbOrdemData);
    ordem->addWidget(rbOrdemNumero);

    auto* grade = new QGridLayout;
    // The last item placed in each row advances the counter, so a new row has to keep its linha++
    // on its final item or the next row lands on top of it.
    int linha = 0;
    grade->addWidget(lblVara, linha, 0);
    grade->addWidget(intVaraId, linha, 1, 1, 2);
    grade->addWidget(ChkVara, linha++, 3);
    grade->addWidget(lblTipoMovimento, linha, 0);
    grade->addWidget(inttipomovimentocnj, linha, 1);
    grade->addWidget(intTipoMovimentoCNJId, linha, 2);
    auto* tipoFim = new QHBoxLayout;
    tipoFim->addWidget(btnArvore);
    tipoFim->addWidget(chkTodosTipoMovimento);
    grade->addLayout(tipoFim, linha++, 3);
    grade->addWidget(lblCompetencia, linha, 0);
    grade->addWidget(dbLkpCompetenciaNatureza, linha, 1, 1, 2);
    grade->addWidget(chkTodosCompetencia, linha++, 3);
    grade->addWidget(lblCNJTipo, linha, 0);
    grade->addWidget(dbLkpCNJTipo, linha, 1, 1, 2);
    grade->addWidget(chkTodosCNJTipo, linha++, 3);
    grade->addWidget(lblAssunto, linha, 0);
    grade->addWidget(intAssuntoCNJId, linha, 1, 1, 2);
    grade->addWidget(chkTodosAssuntoCNJ, linha++, 3);
    grade->addWidget(grpOrigemDestino, linha++, 0, 1, 4);
    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(chkBaixados);
    opcoes->addWidget(chkCorreicao);
    grade->addLayout(opcoes, linha++, 0, 1, 4);
    grade->addWidget(rgTipoOrdenacao, linha++, 0, 1, 4);
    grade->setColumnStretch(2, 1);
    // The cast relies on the base form having a vertical layout. Inserting at count() - 1 keeps
    // the base's last layout item below these fields.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertLayout(layout->count() - 1, grade);

    // The boxes are connected through clicked, which Qt emits for the user's action but not for
    // setChecked. Code that ticks a box must therefore call the matching handler itself, as
    // FormShow does.
    connect(ChkVara, &QCheckBox::clicked, this, [this] { ChkVaraClick(); });
    connect(intVaraId, &TwwDBLookupCombo::LookupValueMudou, this, [this] { intVaraIdChange(); });
    connect(chkTodosCompetencia, &QCheckBox::clicked, this, [this] { chkTodosCompetenciaClick(); });
    connect(dbLkpCompetenciaNatureza, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { dbLkpCompetenciaNaturezaChange(); });
    connect(chkTodosCNJTipo, &QCheckBox::clicked, this, [this] { chkTodosCNJTipoClick(); });
    connect(chkTodosAssuntoCNJ, &QCheckBox::clicked, this, [this] { chkTodosAssuntoCNJClick(); });
    connect(chkTodosTipoMovimento, &QCheckBox::clicked, this,
            [this] { chkTodosTipoMovimentoClick(); });
    connect(intTipoMovimentoCNJId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { AplicarTipoMovimento(); });
    connect(inttipomovimentocnj, &QLineEdit::editingFinished, this,
            [this] { inttipomovimentocnjExit(); });
    connect(btnArvore, &QToolButton::clicked, this, [this] { btnArvoreClick(); });
    auto* eventos = new TEventosControles(this);
    // The entry handler is tied to the list by its object name, so the name set at creation has to
    // stay in use here.
    eventos->Registrar({dbLkpCompetenciaNatureza->objectName(), QuandoControle::Entrar,
                        [this] { dbLkpCompetenciaNaturezaEnter(); }});
}

// Opens the list on entry, unless a court is still to be chosen. A disabled court list passes the
// test, because then either all courts are taken or the registry office has already set one.
void TFormSelecionarDataVaraMovimento::dbLkpCompetenciaNaturezaEnter() {
    // Without a court the list holds nothing to choose from.
    if (intVaraId->isEnabled() && !IdEscolhido(intVaraId)) {
        ShowMessage(QStringLiteral("Defina as opções de vara!"));
        intVaraId->setFocus();
        return;
    }
    // AbrirListaAoEntrar returns a callable, and the second pair of parentheses runs it at once.
    AbrirListaAoEntrar(dbLkpCompetenciaNatureza)();
}

// Fills the lists first, then puts the fields in their starting state, and applies the registry
// office's court last, since that overrides the state set for all courts.
void TFormSelecionarDataVaraMovimento::FormShow() {
    TFormSelecionarData::FormShow();
    TSessao& sessao = Sessao();
    CarregarListaFiltro(intVaraId, kSqlVara, {{"intMunicipioComarcaId", sessao.ComarcaId}});
    CarregarListaFiltro(intTipoMovimentoCNJId, kSqlTipoMovimento);
    CarregarListaFiltro(intAssuntoCNJId, kSqlAssunto);
    CarregarListaFiltro(intDestinatarioId, kSqlDestinatario);
    intVaraId->setEnabled(false);
    intAssuntoCNJId->setEnabled(false);
    chkTodosCompetenciaClick();
    chkTodosCNJTipo->setChecked(true);
    chkTodosCNJTipoClick();
    // The first type of the list starts chosen.
    const TabelaLookup& tipos = intTipoMovimentoCNJId->Linhas();
    // The column is looked up by its lower-case name although the statement writes it in mixed
    // case. If it is not found the index is -1, and the next test leaves the type unchosen.
    const qsizetype chave = tipos.Colunas.indexOf(QStringLiteral("inttipomovimentocnjid"), 0);
    if (!tipos.Linhas.isEmpty() && chave >= 0)
        intTipoMovimentoCNJId->SetLookupValue(tipos.Linhas[0][chave]);
    // Called directly so that the code field and the origin/destination group match the starting
    // type even if setting the value raised no change signal.
    AplicarTipoMovimento();
    // CartorioId has to be set before the form is shown to have effect. If the office has no court
    // linked in this district, the court stays open to choice.
    if (CartorioId > 0) {
        Query vara(sessao.Conexao, kSqlVaraCartorio);
        vara.ParamByName("intCartorioId") = CartorioId;
        vara.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        vara.Open();
        if (!vara.IsEmpty()) {
            // setChecked does not run ChkVaraClick, so the list's state and the competences are
            // set by hand below. The box must be unticked before CarregarCompetencias, which would
            // otherwise load those of all courts.
            ChkVara->setChecked(false);
            intVaraId->SetLookupValue(vara.FieldByName("intVaraId").AsString());
            intVaraId->setEnabled(false);
            // With both the box and the list disabled, the user cannot leave the office's court.
            ChkVara->setEnabled(false);
            CarregarCompetencias();
            DataInicial->setFocus();
        }
    }
}

void TFormSelecionarDataVaraMovimento::ChkVaraClick() {
    // The chosen court is not cleared when the box is ticked; Filtro does not read it while the
    // box stays ticked.
    intVaraId->setEnabled(!ChkVara->isChecked());
    CarregarCompetencias();
}

void TFormSelecionarDataVaraMovimento::intVaraIdChange() {
    CarregarCompetencias();
}

// Reloads the competences and natures for all courts, for the chosen one, or empties the list when
// no court is chosen. The box is tested first, so a court still held in the disabled list has no
// influence.
void TFormSelecionarDataVaraMovimento::CarregarCompetencias() {
    const QString escolhida = dbLkpCompetenciaNatureza->LookupValue();
    if (ChkVara->isChecked()) {
        CarregarListaFiltro(dbLkpCompetenciaNatureza, kSqlCompetenciaTodas);
    } else if (const std::optional<int> vara = IdEscolhido(intVaraId)) {
        CarregarListaFiltro(dbLkpCompetenciaNatureza, kSqlCompetenciaVara,
                            {{"intVaraId", *vara}, {"intMunicipioComarcaId", Sessao().ComarcaId}});
    } else {
        dbLkpCompetenciaNatureza->DefinirLinhas({});
    }
    // The classes depend on the chosen key, so they are refreshed only when the reload altered it.
    // If "C:5" is still chosen afterwards, the class list stays as it is.
    if (dbLkpCompetenciaNatureza->LookupValue() != escolhida) dbLkpCompetenciaNaturezaChange();
}

// Ticking the box loads the classes of every linked competence and nature and leaves the class
// list open for a choice. Unticking it hands over to the change handler, which keeps the class
// fields disabled until a key is chosen.
void TFormSelecionarDataVaraMovimento::chkTodosCompetenciaClick() {
    const bool todos = chkTodosCompetencia->isChecked();
    dbLkpCompetenciaNatureza->setEnabled(!todos);
    if (todos) {
        dbLkpCompetenciaNatureza->Limpar();
        chkTodosCNJTipo->setEnabled(true);
        chkTodosCNJTipo->setChecked(false);
        dbLkpCNJTipo->setEnabled(true);
        CarregarClasses();
    } else {
        dbLkpCompetenciaNaturezaChange();
    }
}

void TFormSelecionarDataVaraMovimento::dbLkpCompetenciaNaturezaChange() {
    // With all competences taken the classes do not depend on this list, so a change raised by
    // clearing it must not disable them or empty their list.
    if (chkTodosCompetencia->isChecked()) return;
    const bool escolhida = IdDaChave(dbLkpCompetenciaNatureza).has_value();
    chkTodosCNJTipo->setEnabled(escolhida);
    dbLkpCNJTipo->setEnabled(escolhida && !chkTodosCNJTipo->isChecked());
    if (escolhida)
        CarregarClasses();
    else
        dbLkpCNJTipo->DefinirLinhas({});
}

// Builds the class statement by replacing markers, then loads the list. Outside the "all" case the
// callers must make sure a valid key is chosen: the last branch puts in the competence condition
// even without a number, and its parameter would then have no value.
void TFormSelecionarDataVaraMovimento::CarregarClasses() {
    using lancamento::TrocarMarcador;
    QString sql = kSqlClasseBase;
    std::optional<int> natureza, competencia;
    if (chkTodosCompetencia->isChecked()) {
        // Only the outer markers are replaced here. The inner ones stay as SQL comments and no
        // parameter is needed, so unlinked action types and classes are still left out.
        sql = TrocarMarcador(sql, QStringLiteral("--TIPOACAO"), kSqlTipoAcaoDeNatureza);
        sql = TrocarMarcador(sql, QStringLiteral("--CLASSE"), kSqlClasseDeCompetencia);
    } else if (dbLkpCompetenciaNatureza->LookupValue().startsWith(u'N')) {
        natureza = IdDaChave(dbLkpCompetenciaNatureza);
        // --TIPOACAO goes first because its replacement brings in the --NATUREZA marker that the
        // next line needs. The competence branch has the same dependency between --CLASSE and
        // --COMPETENCIA.
        sql = TrocarMarcador(sql, QStringLiteral("--TIPOACAO"), kSqlTipoAcaoDeNatureza);
        sql = TrocarMarcador(sql, QStringLiteral("--NATUREZA"), kSqlNaturezaEscolhida);
        sql = TrocarMarcador(sql, QStringLiteral("--CLASSE"), kSqlNenhuma);
    } else {
        competencia = IdDaChave(dbLkpCompetenciaNatureza);
        sql = TrocarMarcador(sql, QStringLiteral("--TIPOACAO"), kSqlNenhuma);
        sql = TrocarMarcador(sql, QStringLiteral("--CLASSE"), kSqlClasseDeCompetencia);
        sql = TrocarMarcador(sql, QStringLiteral("--COMPETENCIA"), kSqlCompetenciaEscolhida);
    }
    Query consulta(Sessao().Conexao, sql);
    // Each parameter is bound only in the branch that put it into the statement.
    if (natureza) consulta.ParamByName("intNaturezaId") = *natureza;
    if (competencia) consulta.ParamByName("intCompetenciaId") = *competencia;
    consulta.Open();
    dbLkpCNJTipo->DefinirConsulta(consulta);
}

void TFormSelecionarDataVaraMovimento::chkTodosCNJTipoClick() {
    const bool todos = chkTodosCNJTipo->isChecked();
    if (todos) dbLkpCNJTipo->Limpar();
    // Also requires the box itself to be enabled, because a disabled box means that no competence
    // or nature has been chosen yet.
    dbLkpCNJTipo->setEnabled(!todos && chkTodosCNJTipo->isEnabled());
}

void TFormSelecionarDataVaraMovimento::chkTodosAssuntoCNJClick() {
    // Unlike the class list, the subject keeps its value while disabled, so unticking the box
    // brings the earlier choice back.
    intAssuntoCNJId->setEnabled(!chkTodosAssuntoCNJ->isChecked());
}

// Reads the kind from the chosen row: 1 asks for a destination sector, 2 for an origin sector, and
// other values for neither. Text that is not a number counts as 0.
int TFormSelecionarDataVaraMovimento::ProtocoloDoTipo() const {
    return intTipoMovimentoCNJId->ValorDaColuna(QStringLiteral("bolProtocolo")).toInt();
}

// Brings the code field and the origin/destination group in line with the chosen type. It may run
// twice for one choice, by signal and by direct call, which is harmless because it derives
// everything from the current selection.
void TFormSelecionarDataVaraMovimento::AplicarTipoMovimento() {
    if (chkTodosTipoMovimento->isChecked()) return;
    const std::optional<int> tipo = IdEscolhido(intTipoMovimentoCNJId);
    // Setting the text does not emit editingFinished, so this does not call back into
    // inttipomovimentocnjExit. With no type chosen the code is emptied as well.
    inttipomovimentocnj->setText(tipo ? QString::number(*tipo) : QString());
    const int protocolo = tipo ? ProtocoloDoTipo() : 0;
    try {
        // A carga or vista goes to an addressee, whatever the type's protocol kind.
        if (tipo == kTipoCarga) {
            intSetorId->hide();
            intDestinatarioId->show();
            lblSetor->setText(QStringLiteral("Destinatário"));
            grpOrigemDestino->setEnabled(true);
        } else if (protocolo == 1 || protocolo == 2) {
            // The list is loaded before anything is shown or hidden, so an exception here skips
            // the changes to visibility, label and enabling.
            CarregarListaFiltro(
                intSetorId, protocolo == 1 ? kSqlSetorDestino : kSqlSetorOrigem,
                {{"intMunicipioComarcaId", Sessao().ComarcaId}, {"intSetorId", Sessao().SetorId}});
            intDestinatarioId->hide();
            intSetorId->show();
            lblSetor->setText(protocolo == 1 ? QStringLiteral("Setor Destino")
                                             : QStringLiteral("Setor Origem"));
            grpOrigemDestino->setEnabled(true);
        } else {
            // Types with no sector get the single placeholder row, chosen by its key 0, in a
            // disabled group.
            CarregarListaFiltro(intSetorId, kSqlSetorNenhum);
            intSetorId->SetLookupValue(QStringLiteral("0"));
            intDestinatarioId->hide();
            intSetorId->show();
            lblSetor->setText(QStringLiteral("Setor "));
            grpOrigemDestino->setEnabled(false);
        }
    } catch (const std::exception& erro) {
        // A list that does not load leaves the group as it was; the OK
        // checks still refuse a missing sector.
        qWarning("TFormSelecionarDataVaraMovimento: %s", erro.what());
    }
}

// Turns a typed code into a choice in the list. An empty field leaves the current choice alone,
// and if no type ends up chosen for the code, AplicarTipoMovimento empties the field again.
void TFormSelecionarDataVaraMovimento::inttipomovimentocnjExit() {
    const QString codigo = inttipomovimentocnj->text().trimmed();
    if (codigo.isEmpty()) return;
    intTipoMovimentoCNJId->SetLookupValue(codigo);
    AplicarTipoMovimento();
}

void TFormSelecionarDataVaraMovimento::btnArvoreClick() {
    // Without a tree function set the button does nothing; giving up in the tree likewise keeps
    // the current type.
    if (!EscolherNaArvore) return;
    if (const std::optional<int> tipo = EscolherNaArvore(this, kSqlTipoMovimento)) {
        intTipoMovimentoCNJId->SetLookupValue(QString::number(*tipo));
        AplicarTipoMovimento();
    }
}

void TFormSelecionarDataVaraMovimento::chkTodosTipoMovimentoClick() {
    const bool todos = chkTodosTipoMovimento->isChecked();
    inttipomovimentocnj->setEnabled(!todos);
    intTipoMovimentoCNJId->setEnabled(!todos);
    btnArvore->setEnabled(!todos);
    grpOrigemDestino->setEnabled(!todos);
    // The group is put back by hand because AplicarTipoMovimento returns at once while this box is
    // ticked, including when clearing the list signals a change.
    if (todos) {
        inttipomovimentocnj->clear();
        intTipoMovimentoCNJId->Limpar();
        intSetorId->Limpar();
        intDestinatarioId->Limpar();
        intDestinatarioId->hide();
        intSetorId->show();
        lblSetor->setText(QStringLiteral("Setor"));
    } else {
        // Ticking the box emptied the code, so after unticking there is normally nothing to look
        // up and the user has to choose a type again.
        inttipomovimentocnjExit();
    }
}

void TFormSelecionarDataVaraMovimento::btnImprimirClick() {
    const auto recusar = [](QWidget* campo, const QString& texto) {
        ShowMessage(texto);
        // A disabled field cannot take the focus, so then only the message is shown.
        if (campo->isEnabled()) campo->setFocus();
    };
    if (!DataPreenchida(DataInicial) || !DataPreenchida(DataFinal)) {
        recusar(DataInicial, QStringLiteral("O(s) campos com data deve(m) ser preenchido(s)."));
        return;
    }
    // Runs only once both dates are known to be filled in. Equal dates pass, so a period of one
    // day is accepted.
    if (DataFinal->Date() < DataInicial->Date()) {
        recusar(DataInicial, QStringLiteral("A data inicial NÃO pode ser maior que a data final."));
        return;
    }
    if (!ChkVara->isChecked() && !IdEscolhido(intVaraId))
        return recusar(intVaraId, QStringLiteral("Escolha a vara."));
    if (!chkTodosCompetencia->isChecked() && !IdDaChave(dbLkpCompetenciaNatureza))
        return recusar(dbLkpCompetenciaNatureza, QStringLiteral("Escolha a competência."));
    if (!chkTodosCNJTipo->isChecked() && !IdDaChave(dbLkpCNJTipo))
        return recusar(dbLkpCNJTipo, QStringLiteral("Escolha a classe."));
    if (!chkTodosAssuntoCNJ->isChecked() && !IdEscolhido(intAssuntoCNJId))
        return recusar(intAssuntoCNJId, QStringLiteral("Escolha o assunto."));
    if (!chkTodosTipoMovimento->isChecked()) {
        const std::optional<int> tipo = IdEscolhido(intTipoMovimentoCNJId);
        if (!tipo)
            return recusar(intTipoMovimentoCNJId, QStringLiteral("Escolha o tipo de movimento."));
        const int protocolo = ProtocoloDoTipo();
        // Type 493 is checked for an addressee only, even when its protocol kind is 1 or 2; the
        // sector check below excludes it for that reason.
        if (*tipo == kTipoCarga && !IdEscolhido(intDestinatarioId))
            return recusar(intDestinatarioId, QStringLiteral("Escolha o destinatário."));
        if (*tipo != kTipoCarga && (protocolo == 1 || protocolo == 2) && intSetorId->isEnabled() &&
            !IdEscolhido(intSetorId))
            return recusar(intSetorId, QStringLiteral("Escolha o setor de origem/Destino."));
    }
    const FiltroMovimentosVara filtro = Filtro();
    // The maker holds the local filter by reference, so it has to run before this method returns.
    // The second function shows the report through MostrarRelatorio when a caller has set it,
    // otherwise as a preview over this form.
    lancamento::LancarRelatorio(
        [&filtro] {
            auto relatorio = std::make_unique<TFormRelatorioMovimentoVaraAgrupado>();
            relatorio->Preparar(filtro);
            return relatorio;
        },
        [this](TFormRelatorioBasico& relatorio) {
            if (MostrarRelatorio)
                MostrarRelatorio(relatorio);
            else
                relatorio.Visualizar(this);
        });
}

// Copies the choices without checking them. A field left empty here means "all", but it can also
// mean that nothing was chosen, so btnImprimirClick checks first.
FiltroMovimentosVara TFormSelecionarDataVaraMovimento::Filtro() const {
    FiltroMovimentosVara f;
    f.inicio = DataInicial->Date().date();
    f.fim = DataFinal->Date().date();
    if (!ChkVara->isChecked()) f.vara = IdEscolhido(intVaraId);
    if (!chkTodosTipoMovimento->isChecked()) {
        f.tipoMovimento = IdEscolhido(intTipoMovimentoCNJId);
        f.nomeTipoMovimento = intTipoMovimentoCNJId->DisplayValue();
        const int protocolo = ProtocoloDoTipo();
        // At most one of addressee, destination and origin is set. For type 493 with protocol kind
        // 1, only the addressee is filled in.
        if (f.tipoMovimento == kTipoCarga)
            f.destinatario = IdEscolhido(intDestinatarioId);
        else if (protocolo == 1)
            f.setorDestino = IdEscolhido(intSetorId);
        else if (protocolo == 2)
            f.setorOrigem = IdEscolhido(intSetorId);
    }
    if (!chkTodosCompetencia->isChecked()) {
        f.competencia = IdDaChave(dbLkpCompetenciaNatureza);
        // The number alone is ambiguous, so the kind travels beside it: "N:7" gives 7 with the
        // flag true, "C:7" gives 7 with it false.
        f.competenciaEhNatureza = dbLkpCompetenciaNatureza->LookupValue().startsWith(u'N');
    }
    if (!chkTodosCNJTipo->isChecked()) {
        f.classe = IdDaChave(dbLkpCNJTipo);
        // Same split for the classes: "T:12" is action type 12 and "C:12" is CNJ class 12.
        f.classeEhTipoAcao = dbLkpCNJTipo->LookupValue().startsWith(u'T');
    }
    if (!chkTodosAssuntoCNJ->isChecked()) f.assunto = IdEscolhido(intAssuntoCNJId);
    f.incluirBaixados = chkBaixados->isChecked();
    f.vistosEmCorreicao = chkCorreicao->isChecked();
    f.ordenarPorNumero = rbOrdemNumero->isChecked();
    return f;
}
