/*
 * Edits the zones of the session's district together with the neighbourhoods of the zone shown.
 * The base form moves between zones and writes the zone's row, while neighbourhoods are added and
 * deleted at once by statements of their own. Scrolling to a zone reloads its neighbourhoods by
 * way of ReabrirBairros, which the add and delete buttons also use to refresh the list. A
 * neighbourhood needs the id of a saved zone, so adding one to a new zone goes through SalvarClick
 * first. New ids are taken under a numbering lock, and the rules that refuse bad input come from
 * ZonasRegras.
 */
#include "writs/FormZonaGeografica.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/NumeracaoChaves.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "writs/ZonasRegras.h"

namespace {

// The join is an inner one, so a zone whose municipality has no row in tblMunicipio stays out of
// the list. The id at the end of the order keeps zones of equal name in a fixed sequence.
const QString kSqlZonas = QStringLiteral(
    "select z.intZonaGeograficaId, z.strZonaGeografica, z.monMandado, z.intMunicipioComarcaId,"
    "       m.strMunicipio, z.bolEspecialPlantao"
    "  from tblZonaGeografica z"
    "  join tblMunicipio m on m.intMunicipioId = z.intMunicipioComarcaId"
    " where z.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by z.strZonaGeografica, z.intZonaGeograficaId");

// The neighbourhoods of the current zone, by name.
const QString kSqlBairros = QStringLiteral(
    "select intZonaGeograficaBairroId, intZonaGeograficaId, strBairro, intMunicipioComarcaId"
    "  from tblZonaGeograficaBairro"
    " where intZonaGeograficaId = :intZonaGeograficaId"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by strBairro, intZonaGeograficaBairroId");

// Whether a bailiff is assigned to the zone, in any period.
const QString kSqlOficiaisDaZona = QStringLiteral(
    "select 1 from tblZonaGeograficaOficialJustica"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and intZonaGeograficaId = :intZonaGeograficaId"
    " limit 1");

// The zone just added: the district's largest id, read before the lock
// that numbered it ends.
const QString kSqlUltimaZona = QStringLiteral(
    "select max(intZonaGeograficaId) as intZonaGeograficaId from tblZonaGeografica"
    " where intMunicipioComarcaId = :intMunicipioComarcaId");

// A neighbourhood numbered one above the district's largest.
const QString kSqlIncluirBairro = QStringLiteral(
    "insert into tblZonaGeograficaBairro"
    " (intZonaGeograficaBairroId, intZonaGeograficaId, strBairro, intMunicipioComarcaId)"
    " select coalesce(max(intZonaGeograficaBairroId), 0) + 1, :intZonaGeograficaId, :strBairro,"
    "        :intMunicipioComarcaId"
    "   from tblZonaGeograficaBairro where intMunicipioComarcaId = :intMunicipioComarcaId");

// Neighbourhood ids are counted within each district, so the same id can stand in two of them.
// Without the district in the condition, deleting number 3 here could also delete another
// district's number 3.
const QString kSqlExcluirBairro = QStringLiteral(
    "delete from tblZonaGeograficaBairro"
    " where intZonaGeograficaBairroId = :intZonaGeograficaBairroId"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId");

// Written with a decimal comma, as the text of the field and not as a number.
const QString kValorInicial = QStringLiteral("0,00");

}  // namespace

// MontarBairros has to run before its box is laid out, its grid is given a data source and its
// buttons are connected, since it creates all of them. The neighbourhood and bailiff queries are
// only prepared here: ReabrirBairros and ZonaTemOficiais open them. Both share the main query's
// connection.
TFormZonaGeografica::TFormZonaGeografica(QWidget* dono) : TFormBasicoAdministracao(dono) {
    Titulo->setText(QStringLiteral("Distritos"));
    Consultar->hide();
    ToolButton7->hide();

    auto* layout = new QVBoxLayout(AreaCliente);
    auto* grade = new QGridLayout;
    layout->addLayout(grade);
    intZonaGeograficaId = new TwwDBEdit(AreaCliente, QStringLiteral("intZonaGeograficaId"));
    intZonaGeograficaId->hide();
    lblZonaGeografica =
        Rotulo(AreaCliente, QStringLiteral("lblZonaGeografica"), QStringLiteral("Distrito:"));
    strZonaGeografica =
        LinhaRotulada(grade, 0, 0, lblZonaGeografica,
                      new TwwDBEdit(AreaCliente, QStringLiteral("strZonaGeografica")), 3);
    strZonaGeografica->setMaxLength(50);
    lblMandado =
        Rotulo(AreaCliente, QStringLiteral("lblMandado"), QStringLiteral("Valor Mandado:"));
    monMandado = LinhaRotulada(grade, 1, 0, lblMandado,
                               new TwwDBEdit(AreaCliente, QStringLiteral("monMandado")));
    bolEspecialPlantao = new TCheckBox(AreaCliente, QStringLiteral("bolEspecialPlantao"),
                                       QStringLiteral("O distrito é plantão"));
    grade->addWidget(bolEspecialPlantao, 1, 2, 1, 2);
    grade->setColumnStretch(3, 1);
    MontarBairros();
    layout->addWidget(grpBairros, 1);

    // Handlers are tied to controls by object name, so renaming a control means changing its entry
    // here too. The key handlers answer true only for a key they have dealt with themselves.
    Eventos->Registrar(
        {{QStringLiteral("monMandado"), QuandoControle::Sair, [this] { monMandadoExit(); }},
         {QStringLiteral("monMandado"), QuandoControle::Tecla,
          [this](QKeyEvent& tecla) {
              // A typed point is replaced by the character TeclaValor gives for it, inserted at
              // the cursor.
              if (tecla.text() != QLatin1String(".")) return false;
              monMandado->insert(QString(TeclaValor(u'.')));
              return true;
          }},
         {QStringLiteral("strBairro"), QuandoControle::Tecla, [this](QKeyEvent& tecla) {
              // Qt tells the main Enter key (Key_Return) from the keypad's (Key_Enter); both add
              // the neighbourhood, so several can be typed in a row without the mouse.
              if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
              btnIncluirClick();
              return true;
          }}});

    SqlPrincipal->setSql(kSqlZonas);
    // Each entry holds the column, its width and its heading, split by tabs. The column must be
    // one that kSqlZonas selects.
    wwDBGrid1->SetSelected({QStringLiteral("intZonaGeograficaId\t6\tID"),
                            QStringLiteral("strZonaGeografica\t40\tDistrito"),
                            QStringLiteral("monMandado\t14\tValor Expediente"),
                            QStringLiteral("strMunicipio\t30\tMunicípio")});
    SqlZonaGeograficaBairro = new TADOQuery(this, QStringLiteral("SqlZonaGeograficaBairro"),
                                            SqlPrincipal->Connection(), kSqlBairros);
    DsSqlZonaGeograficaBairro =
        new TDataSource(this, QStringLiteral("DsSqlZonaGeograficaBairro"), SqlZonaGeograficaBairro);
    dbgZonaGeograficaBairro->SetDataSource(DsSqlZonaGeograficaBairro);
    SqlZonaGeograficaOficialJustica =
        new TADOQuery(this, QStringLiteral("SqlZonaGeograficaOficialJustica"),
                      SqlPrincipal->Connection(), kSqlOficiaisDaZona);
    SqlZonaGeograficaOficialJustica->Tag = 1;

    connect(btnIncluir, &QPushButton::clicked, this, [this] { btnIncluirClick(); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { btnExcluirClick(); });
}

// Builds the box with the neighbourhood's edit, its two buttons and the grid. The grid gets its
// data source later, once the constructor has created the query.
void TFormZonaGeografica::MontarBairros() {
    grpBairros = new QGroupBox(QStringLiteral("Bairros"), AreaCliente);
    grpBairros->setObjectName(QStringLiteral("grpBairros"));
    auto* grade = new QGridLayout(grpBairros);
    lblBairro = Rotulo(grpBairros, QStringLiteral("lblBairro"), QStringLiteral("Bairro:"));
    strBairro = new TEdit(grpBairros, QStringLiteral("strBairro"));
    // The neighbourhood is written by its own statement, never by the zone's.
    strBairro->Tag = 1;
    strBairro->setMaxLength(100);
    btnIncluir =
        BotaoTexto(grpBairros, QStringLiteral("btnIncluir"), QStringLiteral("Incluir &Bairro"));
    btnExcluir =
        BotaoTexto(grpBairros, QStringLiteral("btnExcluir"), QStringLiteral("E&xcluir Bairro"));
    dbgZonaGeograficaBairro = new TwwDBGrid(grpBairros, QStringLiteral("dbgZonaGeograficaBairro"));
    dbgZonaGeograficaBairro->SetSelected({QStringLiteral("strBairro\t40\tBairro"),
                                          QStringLiteral("intZonaGeograficaBairroId\t6\tID")});
    grade->addWidget(lblBairro, 0, 0);
    grade->addWidget(strBairro, 0, 1);
    grade->addWidget(btnIncluir, 0, 2);
    grade->addWidget(btnExcluir, 0, 3);
    grade->addWidget(dbgZonaGeograficaBairro, 1, 0, 1, 4);
    grade->setColumnStretch(1, 1);
}

// The key's editor is hidden, but its text matters: empty means the zone is not saved yet, which
// SalvarClick and btnIncluirClick both test.
void TFormZonaGeografica::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    CampoChave = intZonaGeograficaId;
    CampoLocalizar = QStringLiteral("strZonaGeografica");
    monMandado->setText(kValorInicial);
}

void TFormZonaGeografica::SqlPrincipalAfterScroll() {
    TFormBasicoAdministracao::SqlPrincipalAfterScroll();
    // While the main query's Tag is 1, a change of row reloads neither the value nor the
    // neighbourhoods.
    if (SqlPrincipal->Tag == 1) return;
    // Text that cannot be read as a value is left as the base form loaded it.
    if (const std::optional<QString> valor = ValorComDuasCasas(monMandado->text()))
        monMandado->setText(*valor);
    ReabrirBairros();
}

// The zone's id is not set by name here, so it has to come from PreencherParametros; the district
// is set afterwards and so is the session's whatever was filled in. The query is closed first
// because it may still hold another zone's rows.
void TFormZonaGeografica::ReabrirBairros() {
    SqlZonaGeograficaBairro->Close();
    PreencherParametros(*SqlZonaGeograficaBairro);
    SqlZonaGeograficaBairro->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlZonaGeograficaBairro->Open();
}

// Closing the list takes the previous zone's neighbourhoods off the screen, and ApagarClick then
// sees it as not open. The initial value is written after the base step so that it is what the new
// record starts with.
void TFormZonaGeografica::InserirClick() {
    TFormBasicoAdministracao::InserirClick();
    SqlZonaGeograficaBairro->Close();
    strBairro->clear();
    monMandado->setText(kValorInicial);
}

bool TFormZonaGeografica::monMandadoExit() {
    const std::optional<QString> valor = ValorComDuasCasas(monMandado->text());
    if (!valor) {
        // The two rules are asked separately: when RecusaValorDigitado has no refusal to give, the
        // answer is still false but nothing is shown. Either way the typed text stays as it was.
        if (const std::optional<Recusa> recusa = RecusaValorDigitado(monMandado->text()))
            MostrarRecusaNaTela(this, *recusa);
        return false;
    }
    monMandado->setText(*valor);
    return true;
}

// ---------------------------------------------------------------- save

void TFormZonaGeografica::SalvarClick() {
    // The name and the value are checked as typed, before the form or the database is touched.
    const DadosZona dados{strZonaGeografica->text(), monMandado->text()};
    if (const std::optional<Recusa> recusa = RecusaZona(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // Read before the save, because it decides between changing an existing zone and numbering a
    // new one.
    const QString chave = intZonaGeograficaId->text().trimmed();
    // The value may not have been through monMandadoExit yet, so it is put into its two-decimal
    // form here as well, before the base form saves.
    if (const std::optional<QString> valor = ValorComDuasCasas(monMandado->text()))
        monMandado->setText(*valor);

    // Cleared first, so that a true left by an earlier save cannot be taken for the result of this
    // one.
    OperacaoOk = false;
    if (!chave.isEmpty()) {
        TFormBasicoAdministracao::SalvarClick();
        if (OperacaoOk) RegistroGravado();
        // The list returns to the same zone whether or not the save succeeded.
        SqlPrincipal->Locate(u"intZonaGeograficaId", chave.toInt());
        return;
    }
    // The new zone is numbered, written and found again under the lock of
    // the zones, so the id read back is the one this save took.
    int nova = 0;
    {
        TravaNumeracao trava(SqlPrincipal->Connection(), QStringLiteral("tblZonaGeografica"));
        TFormBasicoAdministracao::SalvarClick();
        // A save that did not go through leaves without Concluir, and neither the button's caption
        // nor the place in the list changes.
        if (!OperacaoOk) return;
        // Reading the maximum finds the new zone only because ids grow within the district and the
        // lock is still held. Once it ended, another station's zone could be the largest.
        Query ultima(SqlPrincipal->Connection(), kSqlUltimaZona);
        ultima.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        ultima.Open();
        nova = ultima.FieldByName(u"intZonaGeograficaId").AsInteger();
        trava.Concluir();
    }
    // The caption and the search need no lock, which is why the id is kept in a variable declared
    // outside the block.
    RegistroGravado();
    SqlPrincipal->Locate(u"intZonaGeograficaId", nova);
}

// Once saved there is nothing left to cancel: "Apagar" deletes again.
void TFormZonaGeografica::RegistroGravado() {
    Apagar->setText(QStringLiteral("&Apagar"));
}

// ---------------------------------------------------------------- neighbourhoods

void TFormZonaGeografica::btnIncluirClick() {
    // The zone's name is checked along with the neighbourhood's, since a zone not saved yet may be
    // about to be saved.
    if (const std::optional<Recusa> recusa =
            RecusaBairro({strZonaGeografica->text(), strBairro->text()})) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // A zone not saved yet is saved first; a refused save adds nothing.
    if (intZonaGeograficaId->text().trimmed().isEmpty()) SalvarClick();
    // Read again, because the save just above may have given the zone its id.
    const QString zona = intZonaGeograficaId->text().trimmed();
    if (zona.isEmpty()) return;
    try {
        // The insert works out its own number from the maximum. With ids up to 7, two stations
        // adding at once without the lock could both arrive at 8; the first neighbourhood of a
        // district gets 0 + 1 = 1.
        TravaNumeracao trava(SqlPrincipal->Connection(), QStringLiteral("tblZonaGeograficaBairro"));
        Query incluir(SqlPrincipal->Connection(), kSqlIncluirBairro);
        incluir.ParamByName("intZonaGeograficaId") = zona.toInt();
        incluir.ParamByName("strBairro") = strBairro->text();
        incluir.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        incluir.ExecSQL();
        trava.Concluir();
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
        return;
    }
    // Reached only after a successful insert: on an error the typed name stays in the field to be
    // tried again.
    strBairro->clear();
    strBairro->setFocus();
    ReabrirBairros();
}

void TFormZonaGeografica::btnExcluirClick() {
    // There must be a current row to delete; after InserirClick the list is closed and the button
    // does nothing.
    if (!SqlZonaGeograficaBairro->Active() || SqlZonaGeograficaBairro->IsEmpty()) return;
    const QString bairro = SqlZonaGeograficaBairro->FieldByName(u"strBairro").AsString();
    if (!Confirmar(QStringLiteral("Tem certeza que deseja excluir o bairro") + bairro +
                   QStringLiteral("?")))
        return;
    try {
        // No numbering lock here, since a deletion takes no new id. The row deleted is the query's
        // current one.
        Query excluir(SqlPrincipal->Connection(), kSqlExcluirBairro);
        excluir.ParamByName("intZonaGeograficaBairroId") =
            SqlZonaGeograficaBairro->FieldByName(u"intZonaGeograficaBairroId").AsInteger();
        excluir.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        excluir.ExecSQL();
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
        return;
    }
    ReabrirBairros();
}

// ---------------------------------------------------------------- delete

bool TFormZonaGeografica::ZonaTemOficiais(int zona) {
    // Closed and opened again so that the answer is for this zone and not the last one asked
    // about. One row is enough, and a period already over counts as much as a current one.
    SqlZonaGeograficaOficialJustica->Close();
    SqlZonaGeograficaOficialJustica->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlZonaGeograficaOficialJustica->ParamByName("intZonaGeograficaId") = zona;
    SqlZonaGeograficaOficialJustica->Open();
    return !SqlZonaGeograficaOficialJustica->IsEmpty();
}

void TFormZonaGeografica::ApagarClick() {
    // The button has two roles, told apart by its caption. With another caption it cancels an
    // edit, so the checks for a deletion are skipped and the base form takes over.
    if (Apagar->text() == QLatin1String("&Apagar")) {
        DadosExclusaoZona dados;
        dados.BairrosAbertos = SqlZonaGeograficaBairro->Active();
        dados.Bairros = dados.BairrosAbertos ? SqlZonaGeograficaBairro->RecordCount() : 0;
        // Bailiffs are looked up only when the list is open and empty. With 3 neighbourhoods the
        // query is not run and TemOficiais keeps its default; with 0 it is run and its answer goes
        // to RecusaExclusaoZona.
        if (dados.BairrosAbertos && dados.Bairros == 0)
            dados.TemOficiais = ZonaTemOficiais(intZonaGeograficaId->text().toInt());
        if (const std::optional<Recusa> recusa = RecusaExclusaoZona(dados)) {
            MostrarRecusaNaTela(this, *recusa);
            return;
        }
    }
    TFormBasicoAdministracao::ApagarClick();
}
