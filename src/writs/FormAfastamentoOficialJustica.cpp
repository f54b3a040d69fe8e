/*
 * Edits the leaves of bailiffs on top of the administration form, which supplies the main query,
 * the grid and the insert and save steps. The constructor builds the controls and queries,
 * FormShow gives the combos their lists and loads the fields, and SalvarClick checks the input
 * before handing over to the base save. A leave without an end is stored with a far limit taken
 * from LimitesAfastamento and is read back as null, so reading and writing depend on that same
 * function.
 */
#include "writs/FormAfastamentoOficialJustica.h"

#include <QDate>
#include <QFormLayout>
#include <QLabel>
#include <QToolButton>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/RecusaNaTela.h"
#include "writs/ZonasRegras.h"

namespace {

// An open-ended leave reads back with no end.
const QString kSqlAfastamentos = QStringLiteral(
    "select a.intAfastamentoOficialJusticaId, a.intMunicipioComarcaId, a.intOficialJusticaId,"
    "       a.intTipoAfastamentoId, a.dtaInicio,"
    "       case when a.dtaTermino >= :dtaTerminoAberto then null else a.dtaTermino end"
    "         as dtaTermino,"
    "       o.strOficialJustica, t.strTipoAfastamento"
    "  from tblAfastamentoOficialJustica a"
    "  join tblOficialJustica o on o.intOficialJusticaId = a.intOficialJusticaId"
    "  join tblTipoAfastamento t on t.intTipoAfastamentoId = a.intTipoAfastamentoId"
    " where a.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by o.strOficialJustica, a.dtaInicio desc, a.intAfastamentoOficialJusticaId");

// The bailiffs who serve the district: assigned to a zone of it, or on its
// duty roster.
const QString kSqlOficiais = QStringLiteral(
    "select o.intOficialJusticaId, o.strOficialJustica from tblOficialJustica o"
    " where exists (select from tblZonaGeograficaOficialJustica a"
    "                where a.intOficialJusticaId = o.intOficialJusticaId"
    "                  and a.intMunicipioComarcaId = :intMunicipioComarcaId)"
    "    or exists (select from tblPlantaoOficialJustica p"
    "                where p.intOficialJusticaId = o.intOficialJusticaId"
    "                  and p.intMunicipioComarcaId = :intMunicipioComarcaId)"
    " order by o.strOficialJustica, o.intOficialJusticaId");

// The id breaks ties, so types with equal names keep a stable order.
const QString kSqlTipos = QStringLiteral(
    "select intTipoAfastamentoId, strTipoAfastamento from tblTipoAfastamento"
    " order by strTipoAfastamento, intTipoAfastamentoId");

// Turns an empty or invalid picker into nullopt and drops the time of day, so the rules compare
// whole days and can tell a missing date from a given one.
std::optional<QDate> DataDoCampo(const TwwDBDateTimePicker* campo) {
    const QDateTime data = campo->Date();
    if (!data.isValid()) return std::nullopt;
    return data.date();
}

}  // namespace

TFormAfastamentoOficialJustica::TFormAfastamentoOficialJustica(QWidget* dono)
    : TFormBasicoAdministracao(dono) {
    Titulo->setText(QStringLiteral("Afastamento de Oficial de Justiça"));
    // These three buttons come from the base form and have no use on this screen.
    Consultar->hide();
    ToolButton7->hide();
    Imprimir->hide();

    auto* layout = new QFormLayout(AreaCliente);
    // The key edit stays hidden but must exist: FormCreate hands it to the base form as
    // CampoChave.
    intAfastamentoOficialJusticaId =
        new TwwDBEdit(AreaCliente, QStringLiteral("intAfastamentoOficialJusticaId"));
    intAfastamentoOficialJusticaId->hide();
    lblOficialJustica = Rotulo(AreaCliente, QStringLiteral("lblOficialJustica"),
                               QStringLiteral("Oficial de Justiça:"));
    intOficialJusticaId = new TwwDBLookupCombo(AreaCliente, QStringLiteral("intOficialJusticaId"));
    intOficialJusticaId->LookupField = QStringLiteral("intOficialJusticaId");
    // The entry holds three parts separated by tabs: the column, its width and its title. The
    // column name must match one returned by kSqlOficiais.
    intOficialJusticaId->Selected = {QStringLiteral("strOficialJustica\t50\tOficial de Justiça")};
    lblTipoAfastamento = Rotulo(AreaCliente, QStringLiteral("lblTipoAfastamento"),
                                QStringLiteral("Tipo Afastamento:"));
    intTipoAfastamentoId =
        new TwwDBLookupCombo(AreaCliente, QStringLiteral("intTipoAfastamentoId"));
    intTipoAfastamentoId->LookupField = QStringLiteral("intTipoAfastamentoId");
    intTipoAfastamentoId->Selected = {QStringLiteral("strTipoAfastamento\t40\tTipo Afastamento")};
    lblInicio = Rotulo(AreaCliente, QStringLiteral("lblInicio"), QStringLiteral("Início:"));
    dtaInicio = new TwwDBDateTimePicker(AreaCliente, QStringLiteral("dtaInicio"));
    lblTermino = Rotulo(AreaCliente, QStringLiteral("lblTermino"), QStringLiteral("Término:"));
    dtaTermino = new TwwDBDateTimePicker(AreaCliente, QStringLiteral("dtaTermino"));
    layout->addRow(lblOficialJustica, intOficialJusticaId);
    layout->addRow(lblTipoAfastamento, intTipoAfastamentoId);
    layout->addRow(lblInicio, dtaInicio);
    layout->addRow(lblTermino, dtaTermino);
    layout->addRow(intAfastamentoOficialJusticaId);

    Eventos->Registrar({QStringLiteral("intOficialJusticaId"), QuandoControle::Entrar,
                        AbrirListaAoEntrar(intOficialJusticaId)});

    SqlPrincipal->setSql(kSqlAfastamentos);
    // The query shows an end at or after this value as null. SalvarClick writes the open end from
    // the same function, starting from the leave's own date, so whatever it stores must not be
    // earlier than this limit or it would appear as a real end date.
    SqlPrincipal->ParamByName("dtaTerminoAberto") =
        LimitesAfastamento(QDate::currentDate(), std::nullopt).Termino;
    wwDBGrid1->SetSelected({QStringLiteral("strOficialJustica\t40\tOficial Justiça"),
                            QStringLiteral("strTipoAfastamento\t25\tTipo Afastamento"),
                            QStringLiteral("dtaInicio\t12\tData Início"),
                            QStringLiteral("dtaTermino\t12\tData Término")});
    // Both lookup queries share the main query's connection, and the form is passed as their
    // owner.
    SqlOficialJustica = new TADOQuery(this, QStringLiteral("SqlOficialJustica"),
                                      SqlPrincipal->Connection(), kSqlOficiais);
    SqlTipoAfastamento = new TADOQuery(this, QStringLiteral("SqlTipoAfastamento"),
                                       SqlPrincipal->Connection(), kSqlTipos);
}

void TFormAfastamentoOficialJustica::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    CampoChave = intAfastamentoOficialJusticaId;
    // The search column is the bailiff's name, which kSqlAfastamentos returns through its join.
    CampoLocalizar = QStringLiteral("strOficialJustica");
}

void TFormAfastamentoOficialJustica::FormShow() {
    TFormBasicoAdministracao::FormShow();
    // The combos get their queries before CarregarCampos, so that the ids of the current record
    // can be matched to names when the fields are loaded.
    intOficialJusticaId->DefinirConsulta(*SqlOficialJustica);
    intTipoAfastamentoId->DefinirConsulta(*SqlTipoAfastamento);
    CarregarCampos();
}

void TFormAfastamentoOficialJustica::InserirClick() {
    TFormBasicoAdministracao::InserirClick();
    // Focus moves after the base has started the new record, to the first field the user fills in.
    intOficialJusticaId->setFocus();
}

void TFormAfastamentoOficialJustica::SalvarClick() {
    DadosAfastamento dados;
    dados.Oficial = intOficialJusticaId->LookupValue();
    dados.Tipo = intTipoAfastamentoId->LookupValue();
    dados.Inicio = DataDoCampo(dtaInicio);
    dados.Termino = DataDoCampo(dtaTermino);
    // A refused leave stops here, before a parameter is touched or the base save runs, and the
    // typed values stay on the screen.
    if (const std::optional<Recusa> recusa = RecusaAfastamento(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // An empty end is written as the open end: the binding leaves a
    // parameter whose date field is empty as it is.
    if (!dados.Termino) {
        // Reading Inicio without a test relies on RecusaAfastamento having refused a leave with no
        // start; keep that rule if the checks change.
        const QDateTime aberto = LimitesAfastamento(*dados.Inicio, std::nullopt).Termino;
        // Both statements are prepared because the base save may run either the insert or the
        // update. FindParam can return null, hence the test before the assignment.
        for (TADOQuery* instrucao : {SqlInserir, SqlSalvar})
            if (Parametro* termino = instrucao->FindParam(u"dtaTermino")) *termino = aberto;
    }
    // Cleared first so that the test after the base save cannot see a true left over from an
    // earlier one.
    OperacaoOk = false;
    TFormBasicoAdministracao::SalvarClick();
    // Once saved there is nothing left to cancel: "Apagar" deletes again.
    if (OperacaoOk) Apagar->setText(QStringLiteral("&Apagar"));
}
