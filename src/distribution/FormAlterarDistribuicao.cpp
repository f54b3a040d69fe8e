/*
 * Shows the distributions of one case in a grid and lets the user change a single field of the
 * selected one: the reason in the plain window, the judge in the derived one. A boolean given to
 * the constructor picks the update statement, the confirmation text and the object name, while
 * both windows share the listing query and the fields. FormCreate fills the court, registry, clerk
 * and bailiff lists, and FormShow reloads judges and types before the base class shows the case.
 * The hidden intDistribuicaoId edit carries the id of the selected row. HabilitarEdicao reads it
 * to decide what may be edited, so it has to run again whenever the row may have changed.
 */
#include "distribution/FormAlterarDistribuicao.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// clang-format off
// Every distribution of the case, newest first. A distribution without a
// bailiff, a clerk or a judge recorded is listed all the same.
const QString kSqlDistribuicoes = QStringLiteral(
    "select d.intDistribuicaoId, d.intProcessoId, d.dtaDistribuicao, d.intVaraId, d.intCartorioId,\n"
    "       d.intOficialJusticaId, d.intJuizId, d.intEscrivaoId, d.intTipoDistribuicaoId, d.strMotivo,\n"
    "       d.intProcessoReferenciaId, d.intMunicipioComarcaId, t.strTipoDistribuicao, v.strVara,\n"
    "       c.strCartorio, o.strOficialJustica, j.strJuiz, e.strEscrivao, p.strNumeroUnico,\n"
    "       case when d.bolRedistribuicaoNormal = 'S' and d.bolDistribuicaoOuRedistribuicao = 'D'\n"
    "            then 'Distribuição Normal'\n"
    "            when d.bolRedistribuicaoNormal = 'S' and d.bolDistribuicaoOuRedistribuicao = 'R'\n"
    "            then 'Redistribuição Normal'\n"
    "            else 'Redistribuição por Erro' end as bolRedistribuicaoNormal,\n"
    "       case when d.bolDistribuicaoOuRedistribuicao = 'D' then 'Distribuição'\n"
    "            else 'Redistribuição' end as bolDistribuicaoOuRedistribuicao\n"
    "  from tblDistribuicao d\n"
    "  join tblProcesso p on p.intProcessoId = d.intProcessoId and p.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  left join tblTipoDistribuicao t on t.intTipoDistribuicaoId = d.intTipoDistribuicaoId\n"
    "  left join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  left join tblCartorio c on c.intCartorioId = d.intCartorioId and c.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  left join tblOficialJustica o on o.intOficialJusticaId = d.intOficialJusticaId\n"
    "  left join tblJuiz j on j.intJuizId = d.intJuizId\n"
    "  left join tblEscrivao e on e.intEscrivaoId = d.intEscrivaoId\n"
    " where d.intMunicipioComarcaId = :intMunicipioComarcaId and d.intProcessoId = :intProcessoId\n"
    " order by d.dtaDistribuicao desc, d.intDistribuicaoId desc");

// The row is matched by district as well as by id, the same pairing the joins of the listing use
// for its district tables.
const QString kSqlSalvarMotivo = QStringLiteral(
    "update tblDistribuicao set strMotivo = :strMotivo\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and intDistribuicaoId = :intDistribuicaoId");

// Only the case's current distribution takes another judge.
const QString kSqlSalvarJuiz = QStringLiteral(
    "update tblDistribuicao set intJuizId = :intJuizId\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and intDistribuicaoId = :intDistribuicaoId\n"
    "   and intDistribuicaoId = (select r.intDistribuicaoId from tblProcessoReferencia r\n"
    "                             where r.intProcessoId = tblDistribuicao.intProcessoId\n"
    "                               and r.intMunicipioComarcaId = tblDistribuicao.intMunicipioComarcaId)");

const QString kSqlTipos = QStringLiteral(
    "select intTipoDistribuicaoId, strTipoDistribuicao from tblTipoDistribuicao\n"
    " order by intTipoDistribuicaoId");

// The lists the cache keeps, read from the server when there is no cache.
const QString kSqlVaras = QStringLiteral(
    "select intVaraId, strVara from tblVara where intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by strVara");
const QString kSqlCartorios = QStringLiteral(
    "select intCartorioId, strCartorio from tblCartorio\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strCartorio");
// Clerks and bailiffs are listed without a district condition, so these two statements have no
// parameter; CarregarListas relies on FindParam to tell them from the court and registry ones.
const QString kSqlEscrivaes =
    QStringLiteral("select intEscrivaoId, strEscrivao from tblEscrivao order by strEscrivao");
const QString kSqlOficiais = QStringLiteral(
    "select intOficialJusticaId, strOficialJustica from tblOficialJustica\n"
    " order by intOficialJusticaId");

// The judges who ever sat at a court of the district.
const QString kSqlJuizes = QStringLiteral(
    "select distinct j.intJuizId, j.strJuiz from tblVaraJuiz vj\n"
    "  join tblJuiz j on j.intJuizId = vj.intJuizId\n"
    " where vj.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by j.strJuiz");
// clang-format on

}  // namespace

// Without the flag the window edits the reason; the judge variant reaches the other constructor
// through its own class.
TFormAlterarDistribuicao::TFormAlterarDistribuicao(QWidget* dono)
    : TFormAlterarDistribuicao(dono, false) {}

// Builds the whole window for both variants. The flag changes only the object name, the
// confirmation question and the statement in SqlSalvar; which field accepts input is left to
// HabilitarEdicao.
TFormAlterarDistribuicao::TFormAlterarDistribuicao(QWidget* dono, bool juiz)
    : TFormBasicoProcesso(dono) {
    setObjectName(juiz ? QStringLiteral("FormAlterarDistribuicaoJuiz")
                       : QStringLiteral("FormAlterarDistribuicao"));
    setWindowTitle(QStringLiteral("Alterar Distribuição"));
    Titulo->setText(QStringLiteral("Alterar Distribuição"));
    resize(980, 700);
    for (QToolButton* botao : {Inserir, Imprimir, Apagar, Localizar}) botao->hide();
    Confirmacao = juiz ? QStringLiteral("Deseja salvar Alteração do Juiz do Processo?")
                       : QStringLiteral("Deseja salvar o motivo da distribuição?");

    // Hidden, but the rest of the class depends on it: its text is the id of the current row, and
    // an empty text means there is no row to write.
    intDistribuicaoId = new TwwDBEdit(Panel4, QStringLiteral("intDistribuicaoId"));
    intDistribuicaoId->hide();
    LayoutTitulo()->addWidget(intDistribuicaoId);

    PageControl1 = NovasAbas(AreaCliente, QStringLiteral("PageControl1"));
    AreaCliente->layout()->setContentsMargins(0, 0, 0, 0);
    TabDistribuicoes =
        NovaAba(PageControl1, QStringLiteral("TabDistribuicoes"), QStringLiteral("Distribuições"));
    wwDBGrid1 = new TwwDBGrid(TabDistribuicoes, QStringLiteral("wwDBGrid1"));
    // Each entry holds the field name, the width and the heading, separated by tabs. The field
    // names must match the columns or aliases of kSqlDistribuicoes, so renaming an alias there
    // means renaming it here.
    wwDBGrid1->SetSelected(
        {QStringLiteral("intDistribuicaoId\t6\tID"), QStringLiteral("dtaDistribuicao\t16\tData"),
         QStringLiteral("strTipoDistribuicao\t14\tTipo"), QStringLiteral("strVara\t20\tVara"),
         QStringLiteral("strJuiz\t20\tJuiz"), QStringLiteral("strCartorio\t20\tCartório"),
         QStringLiteral("strEscrivao\t20\tEscrivão"),
         QStringLiteral("strOficialJustica\t20\tOficial Justiça"),
         QStringLiteral("intProcessoReferenciaId\t10\tProcesso Referência"),
         QStringLiteral("strMotivo\t30\tMotivo"),
         QStringLiteral("bolRedistribuicaoNormal\t18\tNormal / Erro"),
         QStringLiteral("bolDistribuicaoOuRedistribuicao\t18\tDistribuição / "
                        "Redistribuição")});
    wwDBGrid1->SetDataSource(DsSqlPrincipal);
    (new QVBoxLayout(TabDistribuicoes))->addWidget(wwDBGrid1);

    TabCadastrar =
        NovaAba(PageControl1, QStringLiteral("TabCadastrar"), QStringLiteral("Cadastrar"));
    auto* grade = new QGridLayout(TabCadastrar);
    int linha = 0;
    // Adds one captioned row to the grid and moves linha on, so the order of the calls is the
    // order on screen.
    auto entrada = [&](const QString& legenda, QWidget* controle) {
        auto* rotulo = new QLabel(legenda, TabCadastrar);
        rotulo->setBuddy(controle);
        grade->addWidget(rotulo, linha, 0, Qt::AlignTop);
        grade->addWidget(controle, linha, 1);
        ++linha;
        // Every field starts disabled. HabilitarEdicao later turns on the reason or the judge, and
        // the others only display the selected distribution.
        controle->setEnabled(false);
    };
    auto edicao = [&](const char* nome) {
        return new TwwDBEdit(TabCadastrar, QString::fromLatin1(nome));
    };
    // The name serves both as object name and as lookup key field, so it has to be the key column
    // of the list's query. For the courts, Selected becomes "strVara\t40\t", with an empty
    // heading.
    auto lista = [&](const char* nome, const char* coluna) {
        auto* combo = new TwwDBLookupCombo(TabCadastrar, QString::fromLatin1(nome));
        combo->LookupField = QString::fromLatin1(nome);
        combo->Selected = {QString::fromLatin1(coluna) + QStringLiteral("\t40\t")};
        return combo;
    };
    intJuizId = new TwwDBLookupCombo(TabCadastrar, QStringLiteral("intJuizId"));
    intJuizId->LookupField = QStringLiteral("intJuizId");
    intJuizId->Selected = {QStringLiteral("strJuiz\t40\tJuiz")};
    entrada(QStringLiteral("Juiz:"), intJuizId);
    entrada(QStringLiteral("Data:"), dtaDistribuicao = edicao("dtaDistribuicao"));
    entrada(QStringLiteral("Tipo Distribuição:"),
            intTipoDistribuicaoId = lista("intTipoDistribuicaoId", "strTipoDistribuicao"));
    strMotivo = new TMemo(TabCadastrar, QStringLiteral("strMotivo"));
    entrada(QStringLiteral("Motivo:"), strMotivo);
    entrada(QStringLiteral("Vara:"), intVaraId = lista("intVaraId", "strVara"));
    entrada(QStringLiteral("Cartório:"), intCartorioId = lista("intCartorioId", "strCartorio"));
    entrada(QStringLiteral("Escrivão:"), intEscrivaoId = lista("intEscrivaoId", "strEscrivao"));
    entrada(QStringLiteral("Oficial Justiça:"),
            intOficialJusticaId = lista("intOficialJusticaId", "strOficialJustica"));
    entrada(QStringLiteral("Processo Referência:"),
            intProcessoReferenciaId = edicao("intProcessoReferenciaId"));
    entrada(QStringLiteral("Distribuição/Redistribuição:"),
            bolDistribuicaoOuRedistribuicao = edicao("bolDistribuicaoOuRedistribuicao"));
    entrada(QStringLiteral("Normal/Erro:"),
            bolRedistribuicaoNormal = edicao("bolRedistribuicaoNormal"));
    grade->setColumnStretch(1, 1);
    // Row 3 is the reason, after judge, date and type in rows 0 to 2, so the memo takes the spare
    // height. Adding a field above it means changing this index.
    grade->setRowStretch(3, 1);
    sqlJuiz = new TADOQuery(this, QStringLiteral("sqlJuiz"), Sessao().Conexao, kSqlJuizes);
    sqlJuiz->Tag = 1;
    SqlTipoDistribuicao =
        new TADOQuery(this, QStringLiteral("SqlTipoDistribuicao"), Sessao().Conexao, kSqlTipos);
    SqlTipoDistribuicao->Tag = 1;
    SqlPrincipal->setSql(kSqlDistribuicoes);
    // Each statement writes a single column, and HabilitarEdicao must enable the matching control.
    SqlSalvar->setSql(juiz ? kSqlSalvarJuiz : kSqlSalvarMotivo);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { HabilitarEdicao(); });
}

void TFormAlterarDistribuicao::FormCreate() {
    // Set ahead of the base FormCreate, so the key field is already known while that runs.
    CampoChave = intDistribuicaoId;
    TFormBasicoProcesso::FormCreate();
    CarregarListas();
}

// Fills four lists once, at creation, from the cache when dmXML returns one and otherwise from the
// server. The judge and type lists are reloaded by FormShow instead.
void TFormAlterarDistribuicao::CarregarListas() {
    const int comarca = Sessao().ComarcaId;
    if (TdmXML* cache = dmXML()) {
        // For district 12 this gives "intMunicipioComarcaId = 12", the same restriction the
        // fallback statements make with a parameter.
        const QString daComarca = QStringLiteral("intMunicipioComarcaId = %1").arg(comarca);
        cache->FiltrarLookup(intVaraId, cache->cdsXMLVara, daComarca);
        cache->FiltrarLookup(intCartorioId, cache->cdsXMLCartorio, daComarca);
        cache->FiltrarLookup(intEscrivaoId, cache->cdsXMLEscrivao, QString());
        cache->FiltrarLookup(intOficialJusticaId, cache->cdsXMLOficialJustica, QString());
    } else {
        const std::pair<TwwDBLookupCombo*, const QString*> listas[] = {
            {intVaraId, &kSqlVaras},
            {intCartorioId, &kSqlCartorios},
            {intEscrivaoId, &kSqlEscrivaes},
            {intOficialJusticaId, &kSqlOficiais}};
        for (const auto& [combo, sql] : listas) {
            Query lista(Sessao().Conexao, *sql);
            // Only the court and registry statements name this parameter; for the other two the
            // pointer is null and the assignment is skipped.
            if (Parametro* p = lista.FindParam(u"intMunicipioComarcaId")) *p = comarca;
            lista.Open();
            combo->DefinirConsulta(lista);
        }
    }
}

void TFormAlterarDistribuicao::FormShow() {
    // Closed first so that the query runs again with the present district each time the window is
    // shown.
    sqlJuiz->Close();
    sqlJuiz->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlJuiz->Open();
    intJuizId->DefinirConsulta(*sqlJuiz);
    SqlTipoDistribuicao->Close();
    SqlTipoDistribuicao->Open();
    intTipoDistribuicaoId->DefinirConsulta(*SqlTipoDistribuicao);
    // The judge and type lists are filled before this call, so the combos already have their rows
    // when the base class shows the case.
    TFormBasicoProcesso::FormShow();
    PageControl1->setCurrentWidget(TabDistribuicoes);
    // The listing is sorted by descending date and then descending id, so the first row is the
    // newest distribution. The judge variant counts on this position after FormShow returns.
    if (SqlPrincipal->Active()) SqlPrincipal->First();
    HabilitarEdicao();
}

void TFormAlterarDistribuicao::SqlPrincipalAfterScroll() {
    // Read before the base handler runs, so the case opened below is the one that was current on
    // entry, whatever that handler changes.
    const int processo = ProcessoId();
    TFormBasicoProcesso::SqlPrincipalAfterScroll();
    if (processo > 0) AbrirProcesso(processo);
    HabilitarEdicao();
}

void TFormAlterarDistribuicao::HabilitarEdicao() {
    const bool haLinha = !intDistribuicaoId->text().isEmpty();
    strMotivo->setEnabled(haLinha);
    Salvar->setEnabled(haLinha);
}

// Salvar refuses nothing: the one field it writes takes any text or judge,
// the button is on only with a row to write, and the question confirms it.
void TFormAlterarDistribuicao::SalvarClick() {
    // Repeats the test behind the button's state, so a call arriving by another route with no row
    // selected ends before the question is asked.
    if (intDistribuicaoId->text().isEmpty()) return;
    if (!Confirmar(Confirmacao)) return;
    TFormBasicoProcesso::SalvarClick();
}

TFormAlterarDistribuicaoJuiz::TFormAlterarDistribuicaoJuiz(QWidget* dono)
    : TFormAlterarDistribuicao(dono, true) {}

void TFormAlterarDistribuicaoJuiz::FormShow() {
    // Cleared before the reload: while it is zero, this class's HabilitarEdicao keeps the judge
    // and Salvar off, and an id left from an earlier showing cannot match.
    UltimaDistribuicaoId = 0;
    TFormAlterarDistribuicao::FormShow();
    // The base FormShow has just moved to the newest row, so its id is the latest one. An empty
    // text converts to 0, which stands for a case without distributions. The state is then
    // computed again, because the id was not yet known during the base call.
    UltimaDistribuicaoId = intDistribuicaoId->text().toInt();
    HabilitarEdicao();
}

// The judge of the latest distribution only; without a distribution,
// nothing to save.
void TFormAlterarDistribuicaoJuiz::HabilitarEdicao() {
    // With 57 as the latest id, selecting row 57 enables the judge and selecting row 41 disables
    // it. The test against zero is needed because an empty id also converts to 0 and would
    // otherwise equal an unset UltimaDistribuicaoId.
    const bool ultima =
        UltimaDistribuicaoId != 0 && intDistribuicaoId->text().toInt() == UltimaDistribuicaoId;
    intJuizId->setEnabled(ultima);
    // Stays off even on the latest row, since the statement of this variant writes only the judge
    // and a typed reason would not be saved.
    strMotivo->setEnabled(false);
    Salvar->setEnabled(ultima);
}
