/*
 * Builds and runs the page where aliases and physical traits are added to, or deleted from, one
 * natural person. The person's id is stored first, and Ler then reopens the three queries that
 * depend on it; the query of trait kinds opens only when a group is picked. Inserts and deletes go
 * straight to the database through commands of their own, and after a successful one Ler runs
 * again so that the grids show the stored rows. An id of zero or less leaves the person's queries
 * closed.
 */
#include "records/PaginaComplementoParte.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "framework/Construtores.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "records/CadastroParteSql.h"
#include "records/EntradasCadastroParte.h"

using namespace cadastro_parte_sql;
using entradas_parte::Lookup;
using entradas_parte::TextoOuNulo;

TPaginaComplementoParte::TPaginaComplementoParte(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("tsComplemento"));
    // ---- aliases and traits
    auto* complemento = new QVBoxLayout(this);
    gbAlcunhas = new QGroupBox(QStringLiteral(" Alcunhas "), this);
    gbAlcunhas->setObjectName(QStringLiteral("gbAlcunhas"));
    auto* alcunhas = new QGridLayout(gbAlcunhas);
    strParteFisicaAlcunha = new TwwDBEdit(gbAlcunhas, QStringLiteral("strParteFisicaAlcunha"));
    strParteFisicaAlcunha->Tag = 1;
    btnInserirAlcunha = BotaoFerramenta(gbAlcunhas, QStringLiteral("btnInserirAlcunha"),
                                        QStringLiteral("+"), QStringLiteral("Inserir Parâmetro"));
    btnApagarAlcunha = BotaoFerramenta(gbAlcunhas, QStringLiteral("btnApagarAlcunha"),
                                       QStringLiteral("-"), QStringLiteral("Limpar"));
    grdAlcunhas = new TwwDBGrid(gbAlcunhas, QStringLiteral("grdAlcunhas"));
    // Rows are selected whole and cannot be edited in place: the two buttons above the grid are
    // the way to change aliases here.
    grdAlcunhas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAlcunhas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    alcunhas->addWidget(Rotulo(gbAlcunhas, {}, QStringLiteral("Alcunha:")), 0, 0);
    alcunhas->addWidget(strParteFisicaAlcunha, 0, 1);
    alcunhas->addWidget(btnInserirAlcunha, 0, 2);
    alcunhas->addWidget(btnApagarAlcunha, 0, 3);
    alcunhas->addWidget(grdAlcunhas, 1, 0, 1, 4);
    complemento->addWidget(gbAlcunhas);

    gbCaracteristicas = new QGroupBox(QStringLiteral(" Características Físicas "), this);
    gbCaracteristicas->setObjectName(QStringLiteral("gbCaracteristicas"));
    auto* tracos = new QGridLayout(gbCaracteristicas);
    // The column text holds field, width and caption, parted by tabs: here
    // StrGrupoCaracteristicaFisica, 30 wide, under "Tipo".
    intGrupoCaracteristicaFisicaId =
        Lookup(gbCaracteristicas, QStringLiteral("intGrupoCaracteristicaFisicaId"),
               QStringLiteral("intGrupoCaracteristicaFisicaId"),
               {QStringLiteral("StrGrupoCaracteristicaFisica\t30\tTipo")});
    intTipoCaracteristicaFisicaId =
        Lookup(gbCaracteristicas, QStringLiteral("intTipoCaracteristicaFisicaId"),
               QStringLiteral("intTipoCaracteristicaFisicaId"),
               {QStringLiteral("StrTipoCaracteristicaFisica\t30\tCaracterística")});
    strParteFisicaCaracteristica =
        new TwwDBEdit(gbCaracteristicas, QStringLiteral("strParteFisicaCaracteristica"));
    for (ControleDados* entrada : std::initializer_list<ControleDados*>{
             intGrupoCaracteristicaFisicaId, intTipoCaracteristicaFisicaId,
             strParteFisicaCaracteristica})
        entrada->Tag = 1;
    // The kinds depend on the group, so this combo stays disabled until GrupoCaracteristicaMudou
    // has a group to list them for.
    intTipoCaracteristicaFisicaId->setEnabled(false);
    btnInserirCaracteristica =
        BotaoFerramenta(gbCaracteristicas, QStringLiteral("btnInserirCaracteristica"),
                        QStringLiteral("+"), QStringLiteral("Inserir Parâmetro"));
    btnApagarCaracteristica =
        BotaoFerramenta(gbCaracteristicas, QStringLiteral("btnApagarCaracteristica"),
                        QStringLiteral("-"), QStringLiteral("Limpar"));
    grdCaracteristicas = new TwwDBGrid(gbCaracteristicas, QStringLiteral("grdCaracteristicas"));
    grdCaracteristicas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCaracteristicas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tracos->addWidget(Rotulo(gbCaracteristicas, {}, QStringLiteral("Tipo:")), 0, 0);
    tracos->addWidget(intGrupoCaracteristicaFisicaId, 1, 0);
    tracos->addWidget(Rotulo(gbCaracteristicas, {}, QStringLiteral("Característica:")), 0, 1);
    tracos->addWidget(intTipoCaracteristicaFisicaId, 1, 1);
    tracos->addWidget(Rotulo(gbCaracteristicas, {}, QStringLiteral("Obsrvação:")), 0, 2);
    tracos->addWidget(strParteFisicaCaracteristica, 1, 2);
    tracos->addWidget(btnInserirCaracteristica, 1, 3);
    tracos->addWidget(btnApagarCaracteristica, 1, 4);
    tracos->addWidget(grdCaracteristicas, 2, 0, 1, 5);
    complemento->addWidget(gbCaracteristicas);

    Conexao& conexao = Sessao().Conexao;
    // The queries are only created here. The constructor opens none of them, because their
    // parameters have no value until a person or a group is known.
    SqlAlcunhas = new TADOQuery(this, QStringLiteral("SqlAlcunhas"), conexao, kSqlAlcunhas);
    dsAlcunhas = new TDataSource(this, QStringLiteral("dsAlcunhas"), SqlAlcunhas);
    SqlCaracteristicas =
        new TADOQuery(this, QStringLiteral("SqlCaracteristicas"), conexao, kSqlCaracteristicas);
    dsCaracteristicas =
        new TDataSource(this, QStringLiteral("dsCaracteristicas"), SqlCaracteristicas);
    SqlGruposLivres =
        new TADOQuery(this, QStringLiteral("SqlGruposLivres"), conexao, kSqlGruposLivres);
    SqlTiposCaracteristica = new TADOQuery(this, QStringLiteral("SqlTiposCaracteristica"), conexao,
                                           kSqlTiposCaracteristica);
    for (TADOQuery* q : {SqlAlcunhas, SqlCaracteristicas, SqlGruposLivres, SqlTiposCaracteristica})
        q->Tag = 1;
    grdAlcunhas->SetSelected({QStringLiteral("strParteFisicaAlcunha\t40\tAlcunha")});
    grdAlcunhas->SetDataSource(dsAlcunhas);
    grdCaracteristicas->SetSelected(
        {QStringLiteral("StrGrupoCaracteristicaFisica\t20\tTipo"),
         QStringLiteral("StrTipoCaracteristicaFisica\t20\tCaracterística"),
         QStringLiteral("strParteFisicaCaracteristica\t40\tObservação")});
    grdCaracteristicas->SetDataSource(dsCaracteristicas);

    connect(btnInserirAlcunha, &QToolButton::clicked, this, [this] { InserirAlcunhaClick(); });
    connect(btnApagarAlcunha, &QToolButton::clicked, this, [this] { ApagarAlcunhaClick(); });
    // Picking a group is what fills the second combo; without this connection it would stay
    // disabled.
    connect(intGrupoCaracteristicaFisicaId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { GrupoCaracteristicaMudou(); });
    connect(btnInserirCaracteristica, &QToolButton::clicked, this,
            [this] { InserirCaracteristicaClick(); });
    connect(btnApagarCaracteristica, &QToolButton::clicked, this,
            [this] { ApagarCaracteristicaClick(); });
}

// Only stores the id. The grids keep the rows of the former person until Ler runs, while an insert
// would already use the new id, so call Ler right after this.
void TPaginaComplementoParte::DefinirPessoa(int parteFisicaId) {
    pessoa_ = parteFisicaId;
}

// Closes each query before giving it the new id, then opens it. The kinds query is left out
// because it depends on the chosen group and not on the person.
void TPaginaComplementoParte::Ler() {
    for (TADOQuery* q : {SqlAlcunhas, SqlCaracteristicas, SqlGruposLivres}) {
        q->Close();
        // The test comes after Close on purpose: with no person the queries end up closed, so no
        // rows of the former person remain and Lida answers false.
        if (pessoa_ <= 0) continue;
        q->ParamByName("intParteFisicaId") = pessoa_;
        q->Open();
    }
    if (SqlGruposLivres->Active())
        intGrupoCaracteristicaFisicaId->DefinirConsulta(*SqlGruposLivres);
    else
        intGrupoCaracteristicaFisicaId->DefinirLinhas({});
    // A group just used may have left the list of free ones, so the old choice is dropped rather
    // than kept with no matching row.
    intGrupoCaracteristicaFisicaId->SetLookupValue({});
}

// Ler opens the free groups last, so when that query is active the aliases and the traits were
// opened before it.
bool TPaginaComplementoParte::Lida() const {
    return SqlGruposLivres->Active();
}

// ---------------------------------------------------------------- aliases

void TPaginaComplementoParte::InserirAlcunhaClick() {
    // Without a person, or with only spaces typed, the click does nothing and shows no message.
    // The trim serves this test alone: the alias is stored as typed.
    if (pessoa_ <= 0 || strParteFisicaAlcunha->text().trimmed().isEmpty()) return;
    Query inserir(Sessao().Conexao, kSqlInserirAlcunha);
    inserir.ParamByName("strParteFisicaAlcunha") = strParteFisicaAlcunha->text();
    inserir.ParamByName("intParteFisicaId") = pessoa_;
    try {
        inserir.ExecSQL();
    } catch (const ErroBanco& falha) {
        // Leaving here keeps the typed alias in the edit, so the user can correct it or try again.
        MensagemErro(falha.mensagem());
        return;
    }
    strParteFisicaAlcunha->clear();
    Ler();
    // Ler reopened the query and lost the former position, so the cursor is sent to the last row.
    if (SqlAlcunhas->Active()) SqlAlcunhas->Last();
}

void TPaginaComplementoParte::ApagarAlcunhaClick() {
    if (!SqlAlcunhas->Active() || SqlAlcunhas->IsEmpty()) return;
    if (!Confirmar(QStringLiteral("Deseja apagar o registro!"))) return;
    Query apagar(Sessao().Conexao, kSqlApagarAlcunha);
    // The row to delete is the current one of the query behind the grid, so the id must be read
    // before Ler reopens that query.
    apagar.ParamByName("id") = SqlAlcunhas->FieldByName("intParteFisicaAlcunhaId").AsInteger();
    try {
        apagar.ExecSQL();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
    }
    // The list is read again after a failure too, unlike in the deletion of a trait, which stops
    // at its message.
    Ler();
}

// ---------------------------------------------------------------- physical traits

void TPaginaComplementoParte::GrupoCaracteristicaMudou() {
    // An empty choice converts to 0 and takes the branch that empties and disables the kinds.
    const int grupo = intGrupoCaracteristicaFisicaId->LookupValue().toInt();
    SqlTiposCaracteristica->Close();
    if (grupo <= 0) {
        intTipoCaracteristicaFisicaId->DefinirLinhas({});
        intTipoCaracteristicaFisicaId->setEnabled(false);
        return;
    }
    SqlTiposCaracteristica->ParamByName("intGrupoCaracteristicaFisicaId") = grupo;
    SqlTiposCaracteristica->Open();
    intTipoCaracteristicaFisicaId->DefinirConsulta(*SqlTiposCaracteristica);
    // A kind chosen earlier belonged to the former group, so it is cleared before the combo is
    // enabled.
    intTipoCaracteristicaFisicaId->SetLookupValue({});
    intTipoCaracteristicaFisicaId->setEnabled(true);
}

// Checks the group, then the kind, then the observation, and stops at the first one that fails.
// When there is no person Ler leaves the group list empty, so the group check is the one that ends
// the click.
void TPaginaComplementoParte::InserirCaracteristicaClick() {
    if (intGrupoCaracteristicaFisicaId->LookupValue().toInt() <= 0) {
        MensagemErro(QStringLiteral("Informe o tipo da característica física"));
        return;
    }
    if (intTipoCaracteristicaFisicaId->LookupValue().toInt() <= 0) {
        MensagemErro(QStringLiteral("Informe a característica física"));
        return;
    }
    // The rule hangs on the displayed text being exactly "OUTROS", capitals included; renaming
    // that kind in its table would switch the rule off. Other kinds may go without an observation.
    if (intTipoCaracteristicaFisicaId->DisplayValue() == QLatin1String("OUTROS") &&
        strParteFisicaCaracteristica->text().trimmed().isEmpty()) {
        MensagemErro(QStringLiteral("Essa característica requer uma observação"));
        return;
    }
    Query inserir(Sessao().Conexao, kSqlInserirCaracteristica);
    inserir.ParamByName("strParteFisicaCaracteristica") =
        TextoOuNulo(strParteFisicaCaracteristica->text());
    inserir.ParamByName("intParteFisicaId") = pessoa_;
    inserir.ParamByName("intTipoCaracteristicaFisicaId") =
        intTipoCaracteristicaFisicaId->LookupValue().toInt();
    try {
        inserir.ExecSQL();
    } catch (const ErroBanco&) {
        // The entries are kept after a failure, as the message asks the user to try again.
        MensagemErro(QStringLiteral("Erro ao cadastrar a característica física. Tente novamente!"));
        return;
    }
    // Ler also clears the chosen group, so the focus set below lands on a combo ready for the next
    // trait.
    Ler();
    strParteFisicaCaracteristica->clear();
    intGrupoCaracteristicaFisicaId->setFocus();
}

void TPaginaComplementoParte::ApagarCaracteristicaClick() {
    if (!SqlCaracteristicas->Active() || SqlCaracteristicas->IsEmpty()) return;
    if (!Confirmar(QStringLiteral("Deseja apagar a característica física selecionada?"))) return;
    Query apagar(Sessao().Conexao, kSqlApagarCaracteristica);
    // The id comes from the current row of the traits query, which is why an inactive or empty
    // query ends the method above.
    apagar.ParamByName("id") =
        SqlCaracteristicas->FieldByName("intParteFisicaCaracteristicaId").AsInteger();
    try {
        apagar.ExecSQL();
    } catch (const ErroBanco&) {
        MensagemErro(QStringLiteral("Erro ao apagar o registro."));
        return;
    }
    Ler();
}
