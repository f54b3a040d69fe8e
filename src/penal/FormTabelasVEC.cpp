/*
 * Builds three table-editing forms on one base form: each constructor creates the row's controls
 * and gives the list its SQL and grid columns, and FormCreate then tells the base which control
 * holds the key and which column is searched. Two of the forms override SalvarClick to count rows
 * with the same description through Repetida, hand the result to a rule function, and reach the
 * base's SalvarClick only when no refusal comes back. The municipality combos start without rows
 * and are filled in FormShow, before the base's FormShow runs.
 */
#include "penal/FormTabelasVEC.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "penal/TabelasVECRegras.h"
#include "platform/db/Query.h"

using namespace tabelas_vec;

namespace {

// The left join keeps a municipality whose state is not found, with an empty strSigla. The state's
// name as second sort key gives municipalities of the same name in different states a fixed order.
const QString kSqlMunicipios = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio, u.strSigla"
    "  from tblMunicipio m left join tblUF u on u.intUFId = m.intUFId"
    " order by m.strMunicipio, u.strUF");

const QString kSqlLocais =
    QStringLiteral("select * from tblLocalCumprimentoPena order by strLocalCumprimentoPena");
// Another place with the description, both sides trimmed.
const QString kSqlLocalRepetido = QStringLiteral(
    "select count(*) from tblLocalCumprimentoPena"
    " where btrim(strLocalCumprimentoPena) = btrim(:strLocalCumprimentoPena)"
    "   and intLocalCumprimentoPenaId is distinct from cast(:intLocalCumprimentoPenaId as integer)");

const QString kSqlTipos =
    QStringLiteral("select * from tblTipoMovimentacaoVEC order by strTipoMovimentacaoVEC");
// "is distinct from" matters for a row not stored yet: its key is null, and a plain "<>" against
// null would match no row, so a repeated description would count as zero.
const QString kSqlTipoRepetido = QStringLiteral(
    "select count(*) from tblTipoMovimentacaoVEC"
    " where btrim(strTipoMovimentacaoVEC) = btrim(:strTipoMovimentacaoVEC)"
    "   and intTipoMovimentacaoVECId is distinct from cast(:intTipoMovimentacaoVECId as integer)");

// Any value of bolConvencional other than 'S' or 'N' leaves tipoPrograma null, so the grid cell
// has no text. The key closes the sort, which keeps programmes of equal name in a stable order.
const QString kSqlSaidas = QStringLiteral(
    "select s.*, m.strMunicipio, u.strSigla,"
    "       case s.bolConvencional when 'S' then 'Convencional' when 'N' then 'Especial' end"
    "           as tipoPrograma"
    "  from tblSaidaTemporaria s"
    "  left join tblMunicipio m on m.intMunicipioId = s.intMunicipioId"
    "  left join tblUF u on u.intUFId = m.intUFId"
    " where s.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by s.strSaidaTemporaria, s.intSaidaTemporariaId");

// The (trimmed) description another row than `chave` holds.
bool Repetida(const QString& sql, const char* campo, const char* chave, const QString& descricao,
              const QString& id) {
    // A count gives one row even when nothing matches, so the first field can be read below
    // without testing for the end of the result.
    Query q(Sessao().Conexao, sql);
    q.ParamByName(campo) = descricao;
    // A blank key means a new row and goes in as null, which excludes no row from the count. With
    // "7" the row 7 itself is left out, so saving it with its description unchanged is not a
    // repetition.
    q.ParamByName(chave) = id.trimmed().isEmpty() ? QVariant() : QVariant(id.trimmed().toInt());
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

// Creates the combo with its key column and its shown columns only; it has no rows until
// AbrirMunicipios runs. Each Selected entry is column, width and title parted by tabs.
TwwDBLookupCombo* ListaMunicipios(QWidget* pai) {
    auto* lista = new TwwDBLookupCombo(pai, QStringLiteral("intMunicipioId"));
    lista->LookupField = QStringLiteral("intMunicipioId");
    lista->Selected = {QStringLiteral("strMunicipio\t30\tMunicípio"),
                       QStringLiteral("strSigla\t4\tUF")};
    return lista;
}

// Runs the query anew at each call, and the forms call it from FormShow, so a municipality stored
// meanwhile is in the list the next time the form is shown.
void AbrirMunicipios(TwwDBLookupCombo* lista) {
    Query municipios(Sessao().Conexao, kSqlMunicipios);
    municipios.Open();
    lista->DefinirConsulta(municipios);
}

}  // namespace

// ---------------------------------------------------------------- places of serving

TFormLocalCumprimentoPena::TFormLocalCumprimentoPena(QWidget* dono)
    : TFormBasicoAdministracao(dono) {
    setObjectName(QStringLiteral("FormLocalCumprimentoPena"));
    setWindowTitle(QStringLiteral("Cadastro de Local de Cumprimento de Pena"));
    Titulo->setText(QStringLiteral("Cadastro de Locais de Cumprimento de Pena"));
    Imprimir->hide();
    Consultar->hide();
    ToolButton7->hide();
    // The places serve every district.
    intMunicipioComarcaId->Tag = 1;
    auto* layout = new QFormLayout(AreaCliente);
    intLocalCumprimentoPenaId =
        new TwwDBEdit(AreaCliente, QStringLiteral("intLocalCumprimentoPenaId"));
    // The key stays out of the layout and hidden, but it must exist: FormCreate names it as
    // CampoChave and SalvarClick reads its text to tell the row being edited from the others.
    intLocalCumprimentoPenaId->hide();
    strLocalCumprimentoPena = new TwwDBEdit(AreaCliente, QStringLiteral("strLocalCumprimentoPena"));
    strLocalCumprimentoPena->setMaxLength(200);
    layout->addRow(QStringLiteral("Local:"), strLocalCumprimentoPena);
    intMunicipioId = ListaMunicipios(AreaCliente);
    layout->addRow(QStringLiteral("Município:"), intMunicipioId);
    SqlPrincipal->setSql(kSqlLocais);
    wwDBGrid1->SetSelected(
        {QStringLiteral("strLocalCumprimentoPena\t60\tLocal de Cumprimento de Pena")});
}

// The controls were made in the constructor, so the key pointer is already valid here. Both fields
// are set after the base's FormCreate, so these values are the ones that stand.
void TFormLocalCumprimentoPena::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    CampoChave = intLocalCumprimentoPenaId;
    CampoLocalizar = QStringLiteral("strLocalCumprimentoPena");
}

void TFormLocalCumprimentoPena::FormShow() {
    AbrirMunicipios(intMunicipioId);
    TFormBasicoAdministracao::FormShow();
}

// The base's insert goes first, so the focus and the lookup value "0" set here are not undone by
// what it does to the controls.
void TFormLocalCumprimentoPena::InserirClick() {
    TFormBasicoAdministracao::InserirClick();
    strLocalCumprimentoPena->setFocus();
    intMunicipioId->SetLookupValue(QStringLiteral("0"));
}

// Both facts, the text and whether another row has it, are gathered before the rule function
// decides. On a refusal the base's SalvarClick is not reached and the form keeps what was typed.
void TFormLocalCumprimentoPena::SalvarClick() {
    DadosDescricao dados;
    dados.descricao = strLocalCumprimentoPena->text();
    dados.repetida =
        Repetida(kSqlLocalRepetido, "strLocalCumprimentoPena", "intLocalCumprimentoPenaId",
                 dados.descricao, intLocalCumprimentoPenaId->text());
    if (const std::optional<Recusa> recusa = RecusaLocalCumprimentoPena(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    TFormBasicoAdministracao::SalvarClick();
}

// ---------------------------------------------------------------- kinds of movement

TFormTipoMovimentacaoVEC::TFormTipoMovimentacaoVEC(QWidget* dono) : TFormBasicoAdministracao(dono) {
    setObjectName(QStringLiteral("FormTipoMovimentacaoVEC"));
    setWindowTitle(QStringLiteral("Tipo de Movimentação da VEC"));
    Titulo->setText(QStringLiteral("Tipo de Movimentação da VEC"));
    Imprimir->hide();
    Consultar->hide();
    ToolButton7->hide();
    intMunicipioComarcaId->Tag = 1;
    auto* grade = new QGridLayout(AreaCliente);
    intTipoMovimentacaoVECId =
        new TwwDBEdit(AreaCliente, QStringLiteral("intTipoMovimentacaoVECId"));
    intTipoMovimentacaoVECId->hide();
    grade->addWidget(new QLabel(QStringLiteral("Tipo de Movimentação :"), AreaCliente), 0, 0);
    strTipoMovimentacaoVEC = new TwwDBEdit(AreaCliente, QStringLiteral("strTipoMovimentacaoVEC"));
    strTipoMovimentacaoVEC->setMaxLength(200);
    grade->addWidget(strTipoMovimentacaoVEC, 0, 1, 1, 3);
    // One entry makes both a check box and a grid column, so a new flag needs only a line here,
    // provided the column exists in the table. The order sets the place in both; titulo is the
    // grid's heading and may be shorter than the check box's label.
    const struct {
        const char* coluna;
        const char* rotulo;
        const char* titulo;
    } marcas[] = {
        {"bolCapturado", "Capturado", "Capturado"},
        {"bolForagido", "Foragido", "Foragido"},
        {"bolPrisaoDomiciliar", "Prisão Domiciliar", "Prisão Domiciliar"},
        {"bolLivramentoCondicional", "Livramento Condicional", "Livramento Condicional"},
        {"bolRemicao", "Remição", "Remição"},
        {"bolPerdaRemicao", "Indica Perda da Remição", "Perda Remição"},
        {"bolRegimePena", "Muda Regime de Pena", "Regime Pena"},
        {"bolPeriodo", "Solicita Período", "Período"},
        {"bolArquivadoUnificacao", "Arquivado/Unificação", "Arquivado Unificação"},
        {"bolArquivadoExtincao", "Arquivado/Extinção", "Arquivado Extinção"},
        {"bolAutomatico", "Movimentação Automática", "Automático"},
    };
    QStringList colunas{QStringLiteral("intTipoMovimentacaoVECId\t5\tID"),
                        QStringLiteral("strTipoMovimentacaoVEC\t40\tTipo Movimentação")};
    int i = 0;
    // Four check boxes to a row, below the description in row 0: entry 0 goes to row 1, column 0;
    // entry 4 to row 2, column 0; entry 10 to row 3, column 2. The labels carry accents and are
    // read as UTF-8.
    for (const auto& m : marcas) {
        grade->addWidget(
            new TCheckBox(AreaCliente, QString::fromLatin1(m.coluna), QString::fromUtf8(m.rotulo)),
            1 + i / 4, i % 4);
        colunas << QString::fromLatin1(m.coluna) + QStringLiteral("\t8\t") +
                       QString::fromUtf8(m.titulo);
        ++i;
    }
    SqlPrincipal->setSql(kSqlTipos);
    wwDBGrid1->SetSelected(colunas);
}

void TFormTipoMovimentacaoVEC::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    CampoChave = intTipoMovimentacaoVECId;
    CampoLocalizar = QStringLiteral("strTipoMovimentacaoVEC");
}

// The description is checked as in the form of places, against this table and with its own rule
// function; the flags take no part in the check.
void TFormTipoMovimentacaoVEC::SalvarClick() {
    DadosDescricao dados;
    dados.descricao = strTipoMovimentacaoVEC->text();
    dados.repetida =
        Repetida(kSqlTipoRepetido, "strTipoMovimentacaoVEC", "intTipoMovimentacaoVECId",
                 dados.descricao, intTipoMovimentacaoVECId->text());
    if (const std::optional<Recusa> recusa = RecusaTipoMovimentacaoVEC(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    TFormBasicoAdministracao::SalvarClick();
}

// ---------------------------------------------------------------- temporary leave

TFormCadastrarSaidaTemporaria::TFormCadastrarSaidaTemporaria(QWidget* dono)
    : TFormBasicoAdministracao(dono) {
    setObjectName(QStringLiteral("FormCadastrarSaidaTemporaria"));
    setWindowTitle(QStringLiteral("Cadastro de Saída Temporária"));
    Titulo->setText(QStringLiteral("Cadastrar Saída Temporária"));
    auto* layout = new QFormLayout(AreaCliente);
    intSaidaTemporariaId = new TwwDBEdit(AreaCliente, QStringLiteral("intSaidaTemporariaId"));
    intSaidaTemporariaId->hide();
    strSaidaTemporaria = new TwwDBEdit(AreaCliente, QStringLiteral("strSaidaTemporaria"));
    strSaidaTemporaria->setMaxLength(200);
    layout->addRow(QStringLiteral("Programa"), strSaidaTemporaria);
    intMunicipioId = ListaMunicipios(AreaCliente);
    layout->addRow(QStringLiteral("Município"), intMunicipioId);
    // The row stores the letter in bolConvencional, while the list shows only strTipo; FormShow
    // supplies the rows that pair the two.
    bolConvencional = new TwwDBLookupCombo(AreaCliente, QStringLiteral("bolConvencional"));
    bolConvencional->LookupField = QStringLiteral("bolConvencional");
    bolConvencional->Selected = {QStringLiteral("strTipo\t20\tTipo de Programa")};
    layout->addRow(QStringLiteral("Tipo de Programa"), bolConvencional);
    SqlPrincipal->setSql(kSqlSaidas);
    wwDBGrid1->SetSelected({QStringLiteral("strSaidaTemporaria\t40\tNome do Programa ou Saída"),
                            QStringLiteral("strMunicipio\t25\tMunicípio"),
                            QStringLiteral("strSigla\t5\tSigla"),
                            QStringLiteral("tipoPrograma\t15\tTipo de Saída")});
}

void TFormCadastrarSaidaTemporaria::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    CampoChave = intSaidaTemporariaId;
    CampoLocalizar = QStringLiteral("strSaidaTemporaria");
}

void TFormCadastrarSaidaTemporaria::FormShow() {
    AbrirMunicipios(intMunicipioId);
    // The two choices are fixed rows and not a query. Values in a row follow the order of Colunas,
    // key first, and the keys must stay the 'S' and 'N' that kSqlSaidas tests.
    TabelaLookup tipos;
    tipos.Colunas = {QStringLiteral("bolConvencional"), QStringLiteral("strTipo")};
    tipos.Linhas = {{QStringLiteral("S"), TipoPrograma(QStringLiteral("S"))},
                    {QStringLiteral("N"), TipoPrograma(QStringLiteral("N"))}};
    bolConvencional->DefinirLinhas(tipos);
    TFormBasicoAdministracao::FormShow();
}

void TFormCadastrarSaidaTemporaria::InserirClick() {
    TFormBasicoAdministracao::InserirClick();
    strSaidaTemporaria->setFocus();
}

// After the base's own search, moves the cursor to the first row whose name starts with the text
// in the edit. The comparison is case-sensitive: "Natal" finds "Natal em casa" but not "natal". An
// empty text or a closed list leaves the cursor where the base put it.
void TFormCadastrarSaidaTemporaria::LocalizarClick() {
    TFormBasicoAdministracao::LocalizarClick();
    // Then the first programme whose name begins with what "Programa" holds.
    const QString inicio = strSaidaTemporaria->text();
    if (inicio.isEmpty() || !SqlPrincipal->Active()) return;
    // The return leaves the cursor on the row found. The prefix was copied beforehand, so it stays
    // the same whatever the moves do to the controls.
    for (SqlPrincipal->First(); !SqlPrincipal->Eof(); SqlPrincipal->Next())
        if (SqlPrincipal->FieldByName("strSaidaTemporaria").AsString().startsWith(inicio)) return;
    // Without a match the loop ends past the last row, so the cursor is brought back to the first.
    SqlPrincipal->First();
}
