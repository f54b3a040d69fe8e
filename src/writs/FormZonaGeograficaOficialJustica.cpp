/*
 * Lists and records the periods in which bailiffs serve the zones of the session's district. The
 * list's statement is put together from a fixed select, an optional filter and one of two orders,
 * and ReabrirLista runs it again whenever one of these changes or a row is added. Saving does not
 * go through the base form: SalvarClick checks the input, turns the dates into stored limits, and
 * numbers and inserts a row under a lock. A period without an end is stored with a limit date,
 * which the select turns back into an empty end.
 */
#include "writs/FormZonaGeograficaOficialJustica.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/NumeracaoChaves.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "writs/ZonasRegras.h"

namespace {

// An open-ended period reads back with no end.
const QString kSqlAtribuicoes = QStringLiteral(
    "select a.intZonaGeograficaOficialJusticaId, a.intZonaGeograficaId, a.intOficialJusticaId,"
    "       a.dtaInicio,"
    "       case when a.dtaTermino >= :dtaTerminoAberto then null else a.dtaTermino end"
    "         as dtaTermino,"
    "       a.intMunicipioComarcaId, a.intQtde, o.strOficialJustica, z.strZonaGeografica,"
    "       m.strMunicipio"
    "  from tblZonaGeograficaOficialJustica a"
    "  join tblOficialJustica o on o.intOficialJusticaId = a.intOficialJusticaId"
    "  join tblZonaGeografica z on z.intZonaGeograficaId = a.intZonaGeograficaId"
    "   and z.intMunicipioComarcaId = a.intMunicipioComarcaId"
    "  join tblMunicipio m on m.intMunicipioId = a.intMunicipioComarcaId"
    " where a.intMunicipioComarcaId = :intMunicipioComarcaId");
// Tests the stored end and not the select's dtaTermino, which is null for an open-ended period. A
// null end would never satisfy the between, and open-ended periods would vanish from the current
// ones.
const QString kFiltroAtuais = QStringLiteral(" and getdate() between a.dtaInicio and a.dtaTermino");
// Within the same zone and bailiff the latest start comes first, and the id settles equal starts.
// The other order only swaps the first two columns.
const QString kOrdemPorZona = QStringLiteral(
    " order by z.strZonaGeografica, o.strOficialJustica, a.dtaInicio desc,"
    " a.intZonaGeograficaOficialJusticaId");
const QString kOrdemPorOficial = QStringLiteral(
    " order by o.strOficialJustica, z.strZonaGeografica, a.dtaInicio desc,"
    " a.intZonaGeograficaOficialJusticaId");

// The value is selected because the zone's lookup shows it as a second column.
const QString kSqlZonas = QStringLiteral(
    "select intZonaGeograficaId, strZonaGeografica, monMandado from tblZonaGeografica"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by strZonaGeografica, intZonaGeograficaId");

// The district's own bailiffs.
const QString kSqlOficiais = QStringLiteral(
    "select intOficialJusticaId, strOficialJustica from tblOficialJustica"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by strOficialJustica, intOficialJusticaId");

// Assignment ids run across every district.
const QString kSqlProximaAtribuicao = QStringLiteral(
    "select coalesce(max(intZonaGeograficaOficialJusticaId), 0) + 1"
    "  as intZonaGeograficaOficialJusticaId from tblZonaGeograficaOficialJustica");

// The id is not worked out here: it comes from kSqlProximaAtribuicao, read under the same lock.
const QString kSqlIncluirAtribuicao = QStringLiteral(
    "insert into tblZonaGeograficaOficialJustica (intMunicipioComarcaId, intZonaGeograficaId,"
    " intOficialJusticaId, dtaInicio, dtaTermino, intQtde, intZonaGeograficaOficialJusticaId)"
    " values (:intMunicipioComarcaId, :intZonaGeograficaId, :intOficialJusticaId, :dtaInicio,"
    " :dtaTermino, :intQtde, :intZonaGeograficaOficialJusticaId)");

// These are positions in the list given to rgpOrdenacao->SetItems, so the two must change
// together.
constexpr int kPorZona = 0;
constexpr int kPorOficial = 1;

// An empty picker gives an invalid date, which becomes nullopt: for the end of a period that means
// open-ended. The time of day is dropped.
std::optional<QDate> DataDoCampo(const TwwDBDateTimePicker* campo) {
    const QDateTime data = campo->Date();
    if (!data.isValid()) return std::nullopt;
    return data.date();
}

}  // namespace

// The order of the steps matters: the option buttons and the filter must exist before MontarLista
// reads them, and the statement must be set before its parameter is given a value. The two lookup
// queries are only created here; FormShow hands them to their combos.
TFormZonaGeograficaOficialJustica::TFormZonaGeograficaOficialJustica(QWidget* dono)
    : TFormBasicoAdministracao(dono) {
    Titulo->setText(QStringLiteral("Distrito / Oficial de Justiça"));
    Consultar->hide();
    ToolButton7->hide();
    Imprimir->hide();

    auto* layout = new QVBoxLayout(AreaCliente);
    auto* grade = new QGridLayout;
    layout->addLayout(grade);
    intZonaGeograficaOficialJusticaId =
        new TwwDBEdit(AreaCliente, QStringLiteral("intZonaGeograficaOficialJusticaId"));
    intZonaGeograficaOficialJusticaId->hide();
    lblZonaGeografica =
        Rotulo(AreaCliente, QStringLiteral("lblZonaGeografica"), QStringLiteral("Distrito:"));
    intZonaGeograficaId =
        LinhaRotulada(grade, 0, 0, lblZonaGeografica,
                      new TwwDBLookupCombo(AreaCliente, QStringLiteral("intZonaGeograficaId")), 2);
    // LookupField names the column that holds the key. SalvarClick gets that key as text from
    // LookupValue, while the user sees the columns in Selected.
    intZonaGeograficaId->LookupField = QStringLiteral("intZonaGeograficaId");
    intZonaGeograficaId->Selected = {QStringLiteral("strZonaGeografica\t40\tZona Geográfica"),
                                     QStringLiteral("monMandado\t12\tValor Mandado")};

    grpAdicionar = new QGroupBox(QStringLiteral("Adicionar Oficial de Justiça"), AreaCliente);
    grpAdicionar->setObjectName(QStringLiteral("grpAdicionar"));
    auto* adicionar = new QGridLayout(grpAdicionar);
    lblOficialJustica = Rotulo(grpAdicionar, QStringLiteral("lblOficialJustica"),
                               QStringLiteral("Oficial de Justiça"));
    intOficialJusticaId =
        LinhaRotulada(adicionar, 0, 0, lblOficialJustica,
                      new TwwDBLookupCombo(grpAdicionar, QStringLiteral("intOficialJusticaId")), 5);
    intOficialJusticaId->LookupField = QStringLiteral("intOficialJusticaId");
    intOficialJusticaId->Selected = {QStringLiteral("strOficialJustica\t50\tOficial de Justiça")};
    lblInicio = Rotulo(grpAdicionar, QStringLiteral("lblInicio"), QStringLiteral("Início"));
    dtaInicio = LinhaRotulada(adicionar, 1, 0, lblInicio,
                              new TwwDBDateTimePicker(grpAdicionar, QStringLiteral("dtaInicio")));
    lblTermino = Rotulo(grpAdicionar, QStringLiteral("lblTermino"), QStringLiteral("Término"));
    dtaTermino = LinhaRotulada(adicionar, 1, 2, lblTermino,
                               new TwwDBDateTimePicker(grpAdicionar, QStringLiteral("dtaTermino")));
    lblQtde = Rotulo(grpAdicionar, QStringLiteral("lblQtde"), QStringLiteral("Quantidade"));
    intQtde = LinhaRotulada(adicionar, 1, 4, lblQtde,
                            new TSpinEdit(grpAdicionar, QStringLiteral("intQtde")));
    // Bounds the counter that SalvarClick writes to intQtde.
    intQtde->setRange(0, 10000);
    grade->addWidget(grpAdicionar, 1, 0, 1, 3);

    rgpOrdenacao = new TwwRadioGroup(AreaCliente, QStringLiteral("rgpOrdenacao"));
    rgpOrdenacao->SetItems({QStringLiteral("Distrito"), QStringLiteral("Oficial de Justiça")});
    rgpOrdenacao->SetEmLinha(true);
    // The list starts ordered by bailiff. This is set before the clicks are connected and before
    // MontarLista first reads it.
    rgpOrdenacao->SetItemIndex(kPorOficial);
    // The order and the filter shape the list; no column holds them.
    rgpOrdenacao->Tag = 1;
    chkFiltro = new TCheckBox(AreaCliente, QStringLiteral("chkFiltro"),
                              QStringLiteral("Mostrar só os registros atuais"));
    chkFiltro->Tag = 1;
    grade->addWidget(rgpOrdenacao, 2, 0, 1, 2);
    grade->addWidget(chkFiltro, 2, 2);
    grade->setColumnStretch(2, 1);
    // The buttons are looked up after SetItems has created them. The clicked signal comes from the
    // user's action and from the one button pressed, whereas toggled would also fire for the
    // button being switched off and reload the list twice.
    for (QRadioButton* opcao : rgpOrdenacao->findChildren<QRadioButton*>())
        connect(opcao, &QRadioButton::clicked, this, [this] { rgpOrdenacaoClick(); });
    connect(chkFiltro, &QCheckBox::clicked, this, [this] { chkFiltroClick(); });

    MontarLista();
    // The bound comes from the same function that SalvarClick uses for the end it stores. A period
    // saved without an end therefore meets the select's >= test and reads back with an empty end.
    SqlPrincipal->ParamByName("dtaTerminoAberto") =
        LimitesAtribuicao(QDate::currentDate(), std::nullopt).Termino;
    wwDBGrid1->SetSelected({QStringLiteral("strZonaGeografica\t30\tDistrito"),
                            QStringLiteral("strOficialJustica\t40\tOficial Justiça"),
                            QStringLiteral("dtaInicio\t12\tData Início"),
                            QStringLiteral("dtaTermino\t12\tData Término"),
                            QStringLiteral("strMunicipio\t25\tMunicípio")});
    SqlZonaGeografica = new TADOQuery(this, QStringLiteral("SqlZonaGeografica"),
                                      SqlPrincipal->Connection(), kSqlZonas);
    SqlOficialJustica = new TADOQuery(this, QStringLiteral("SqlOficialJustica"),
                                      SqlPrincipal->Connection(), kSqlOficiais);
}

void TFormZonaGeograficaOficialJustica::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    // SalvarClick writes the new id into this hidden editor itself, since it does not use the base
    // form's save.
    CampoChave = intZonaGeograficaOficialJusticaId;
    CampoLocalizar = QStringLiteral("strOficialJustica");
}

// The base step runs before the combos have their queries, so the fields are loaded once more at
// the end, when the zone and bailiff of the current row can be matched to the lookup lists.
void TFormZonaGeograficaOficialJustica::FormShow() {
    TFormBasicoAdministracao::FormShow();
    intZonaGeograficaId->DefinirConsulta(*SqlZonaGeografica);
    intOficialJusticaId->DefinirConsulta(*SqlOficialJustica);
    CarregarCampos();
}

// The statement is assembled from fixed fragments only.
void TFormZonaGeograficaOficialJustica::MontarLista() {
    QString sql = kSqlAtribuicoes;
    if (chkFiltro->isChecked()) sql += kFiltroAtuais;
    sql += rgpOrdenacao->ItemIndex() == kPorZona ? kOrdemPorZona : kOrdemPorOficial;
    // The open end's bound keeps its value across texts.
    SqlPrincipal->setSql(sql);
}

// The statement is set first, then its parameters, with the district last so that the session's
// always applies. A key of 0 means no row to look for; the ids given by SalvarClick start at 1, so
// 0 cannot be a real one.
void TFormZonaGeograficaOficialJustica::ReabrirLista(int chave) {
    MontarLista();
    PreencherParametros(*SqlPrincipal);
    SqlPrincipal->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPrincipal->Open();
    if (chave > 0) SqlPrincipal->Locate(u"intZonaGeograficaOficialJusticaId", chave);
}

void TFormZonaGeograficaOficialJustica::rgpOrdenacaoClick() {
    // The row that was current is not searched for again after the change of order or filter.
    ReabrirLista(0);
}

void TFormZonaGeograficaOficialJustica::chkFiltroClick() {
    ReabrirLista(0);
}

// Start and end both begin as today at midnight, which makes a period of a single day. To leave it
// open-ended the end has to be emptied. The zone is not touched at this level, only the bailiff is
// cleared.
void TFormZonaGeograficaOficialJustica::InserirClick() {
    TFormBasicoAdministracao::InserirClick();
    intOficialJusticaId->SetLookupValue(QString());
    const QDateTime hoje = QDate::currentDate().startOfDay();
    dtaInicio->SetDate(hoje);
    dtaTermino->SetDate(hoje);
}

void TFormZonaGeograficaOficialJustica::LocalizarClick() {
    TFormBasicoAdministracao::LocalizarClick();
    const QString zona = intZonaGeograficaId->LookupValue();
    // A chosen zone moves the list by its id after the base form's own search; with no zone
    // chosen, the result of that search stands.
    if (!zona.isEmpty()) SqlPrincipal->Locate(u"intZonaGeograficaId", zona.toInt());
}

// Every save adds an assignment: the one shown is never changed, so two
// overlapping periods of one bailiff are two rows.
void TFormZonaGeograficaOficialJustica::SalvarClick() {
    // Both keys are taken as text, so a combo with nothing chosen arrives at the check as an empty
    // string and not as a number.
    DadosAtribuicao dados;
    dados.Inicio = DataDoCampo(dtaInicio);
    dados.Termino = DataDoCampo(dtaTermino);
    dados.Zona = intZonaGeograficaId->LookupValue();
    dados.Oficial = intOficialJusticaId->LookupValue();
    if (const std::optional<Recusa> recusa = RecusaAtribuicao(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // The start is read without a test, so this line depends on the refusal above covering an
    // empty start. An empty end is allowed through and gets the open limit.
    const LimitesPeriodo periodo = LimitesAtribuicao(*dados.Inicio, dados.Termino);
    int chave = 0;
    try {
        // Ids run across the whole table: read and written under its lock.
        TravaNumeracao trava(SqlPrincipal->Connection(),
                             QStringLiteral("tblZonaGeograficaOficialJustica"));
        // With 41 as the largest id this gives 42, and on an empty table 0 + 1 = 1. Without the
        // lock two stations could read the same number before either had inserted its row.
        Query proxima(SqlPrincipal->Connection(), kSqlProximaAtribuicao);
        proxima.Open();
        chave = proxima.Fields(0).AsInteger();
        Query incluir(SqlPrincipal->Connection(), kSqlIncluirAtribuicao);
        incluir.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        incluir.ParamByName("intZonaGeograficaId") = dados.Zona.toInt();
        incluir.ParamByName("intOficialJusticaId") = dados.Oficial.toInt();
        incluir.ParamByName("dtaInicio") = periodo.Inicio;
        incluir.ParamByName("dtaTermino") = periodo.Termino;
        incluir.ParamByName("intQtde") = intQtde->value();
        incluir.ParamByName("intZonaGeograficaOficialJusticaId") = chave;
        incluir.ExecSQL();
        // Reached only when the insert did not throw; an error jumps to the catch with the lock
        // not concluded.
        trava.Concluir();
    } catch (const std::exception& erro) {
        // The fields keep what was typed and the list is not reloaded, so the save can be tried
        // again.
        MensagemErro(MensagemDaExcecao(erro));
        return;
    }
    // The hidden key now names the row just added, so the form no longer counts as holding an
    // unsaved record.
    intZonaGeograficaOficialJusticaId->setText(QString::number(chave));
    // The base form's save is not called, so the buttons and the caption are brought back to their
    // resting state here.
    for (QToolButton* botao : {Inserir, Localizar, Imprimir, Fechar}) botao->setEnabled(true);
    Apagar->setText(QStringLiteral("&Apagar"));
    // With the filter on, a period that starts tomorrow is not in the reloaded list, so the search
    // for its id finds no row even though it was saved.
    ReabrirLista(chave);
}
