/*
 * Lists the bailiff links of the session's district and lets the user add, close or delete them.
 * FormShow fills the two combos, and Recarregar rebuilds the list query in the chosen order and
 * returns to the current row. The hidden key edit is the state the handlers share: empty text
 * means a record not yet saved, otherwise it names the row to update, delete or find again. The
 * caption of the Apagar button is a second piece of state, telling browsing from entering a new
 * row. Saving and deleting first read the office's links and put them to the rules, and only then
 * write and reload.
 */
#include "admin/FormCartorioOficialJustica.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/SecretariasRegras.h"
#include "framework/Construtores.h"
#include "framework/InstrucoesTabela.h"
#include "framework/NumeracaoChaves.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// clang-format off
// The district's links, each with its state today and whether its office's
// courts send their writs through the central of writs.
const QString kSqlVinculos = QStringLiteral(
    "select co.intCartorioOficialJusticaId, co.intOficialJusticaId, o.strOficialJustica,"
    "       co.intCartorioId, c.strCartorio, co.dtaInicio, co.dtaTermino, co.intMunicipioComarcaId,"
    "       case when co.dtaTermino is null or co.dtaTermino > localtimestamp"
    "            then 'Ativo' else 'Inativo' end as strStatus,"
    "       coalesce((select max(v.bolUsaCentralMandados) from tblVaraCartorio vc"
    "                   join tblVara v on v.intVaraId = vc.intVaraId"
    "                                 and v.intMunicipioComarcaId = vc.intMunicipioComarcaId"
    "                  where vc.intCartorioId = co.intCartorioId"
    "                    and vc.intMunicipioComarcaId = co.intMunicipioComarcaId), 'N')"
    "           as bolUsaCentralMandados"
    "  from tblCartorioOficialJustica co"
    "  join tblOficialJustica o on o.intOficialJusticaId = co.intOficialJusticaId"
    "  join tblCartorio c on c.intCartorioId = co.intCartorioId"
    "                    and c.intMunicipioComarcaId = co.intMunicipioComarcaId"
    " where co.intMunicipioComarcaId = :intMunicipioComarcaId");
// clang-format on
const QString kOrdens[] = {
    QStringLiteral(" order by c.strCartorio, o.strOficialJustica, co.intCartorioId,"
                   " co.dtaInicio desc, co.intCartorioOficialJusticaId"),
    QStringLiteral(" order by o.strOficialJustica, c.strCartorio, co.intCartorioId,"
                   " co.dtaInicio desc, co.intCartorioOficialJusticaId"),
};

// Offices belong to one district, so this lookup is filtered by it; the rows come in key order,
// not by name.
const QString kSqlCartorios = QStringLiteral(
    "select intCartorioId, strCartorio from tblCartorio"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by intCartorioId");
// Bailiffs are not filtered by district here; the key breaks ties between equal names so the order
// is stable.
const QString kSqlOficiais = QStringLiteral(
    "select intOficialJusticaId, strOficialJustica from tblOficialJustica"
    " order by strOficialJustica, intOficialJusticaId");

// No filter on dates: closed links come back too, because the overlap rule needs past periods as
// well as current ones.
const QString kSqlDoCartorio = QStringLiteral(
    "select intCartorioOficialJusticaId, intOficialJusticaId, intCartorioId, dtaInicio, dtaTermino"
    "  from tblCartorioOficialJustica"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and intCartorioId = :intCartorioId");

// The key is the highest one in the whole table, across all districts, plus one: 41 gives 42. With
// no rows, max is null and coalesce makes the first key 1; the aggregate still yields one row, so
// the insert also works on an empty table. Two inserts numbering at once could pick the same key,
// which is why SalvarClick runs this under TravaNumeracao. An empty end text becomes null, an open
// link.
const QString kSqlInserir = QStringLiteral(
    "insert into tblCartorioOficialJustica (intCartorioOficialJusticaId, intOficialJusticaId,"
    " intCartorioId, dtaInicio, dtaTermino, intMunicipioComarcaId)"
    " select coalesce(max(intCartorioOficialJusticaId), 0) + 1, :intOficialJusticaId,"
    " :intCartorioId, to_date(:dtaInicio, 'DD/MM/YYYY'), to_date(nullif(:dtaTermino, ''), 'DD/MM/YYYY'),"
    " :intMunicipioComarcaId from tblCartorioOficialJustica"
    " returning intCartorioOficialJusticaId");
// The district is part of the condition but is not itself changed, so a key from another district
// updates nothing.
const QString kSqlAlterar = QStringLiteral(
    "update tblCartorioOficialJustica set intOficialJusticaId = :intOficialJusticaId,"
    " intCartorioId = :intCartorioId, dtaInicio = to_date(:dtaInicio, 'DD/MM/YYYY'),"
    " dtaTermino = to_date(nullif(:dtaTermino, ''), 'DD/MM/YYYY')"
    " where intCartorioOficialJusticaId = :intCartorioOficialJusticaId"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId");
// As in the update, key and district must both match, so a key of another district deletes no row.
const QString kSqlApagar = QStringLiteral(
    "delete from tblCartorioOficialJustica"
    " where intCartorioOficialJusticaId = :intCartorioOficialJusticaId"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId");

// Gives an invalid QDate when the text is empty or is not a real date in this form: "31/02/2024"
// fails, " 05/03/2024 " passes after trimming.
QDate DataDe(const QString& texto) {
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The typed end, empty when none was typed (an open link).
QString TextoData(const TwwDBDateTimePicker& data) {
    // Only text that parses as a date is passed on; the result goes to the SQL as typed, where
    // nullif turns the empty string into null.
    return DataDe(data.text()).isValid() ? data.text().trimmed() : QString();
}

}  // namespace

// The body only builds the controls and sets the SQL text; it opens no query, and the combos get
// their rows in FormShow.
TFormCartorioOficialJustica::TFormCartorioOficialJustica(QWidget* dono)
    : TFormBasicoAdministracao(dono) {
    Titulo->setText(QStringLiteral("Secretaria / Oficial de Justiça"));
    Consultar->hide();
    ToolButton7->hide();
    Imprimir->hide();

    auto* layout = new QVBoxLayout(AreaCliente);
    intCartorioOficialJusticaId =
        new TwwDBEdit(AreaCliente, QStringLiteral("intCartorioOficialJusticaId"));
    intCartorioOficialJusticaId->hide();
    auto* topo = new QHBoxLayout;
    rgpOrdem = new TwwRadioGroup(AreaCliente, QStringLiteral("rgpOrdem"),
                                 QStringLiteral("Ordem dos Registros no Grid "));
    rgpOrdem->Tag = 1;
    rgpOrdem->SetItems({QStringLiteral("Secretaria"), QStringLiteral("Oficial de Justiça")});
    rgpOrdem->SetEmLinha(true);
    // Index 0 must agree with kOrdens[0], which is used for the first query below.
    rgpOrdem->SetItemIndex(0);
    lblLegenda =
        Rotulo(AreaCliente, QStringLiteral("lblLegenda"), QStringLiteral("Em azul, os ativos"));
    topo->addWidget(rgpOrdem);
    topo->addWidget(lblLegenda);
    topo->addStretch(1);
    layout->addLayout(topo);

    grpAdicionar = new QGroupBox(QStringLiteral("Adicionar Oficial de Justiça"), AreaCliente);
    grpAdicionar->setObjectName(QStringLiteral("grpAdicionar"));
    auto* grade = new QGridLayout(grpAdicionar);
    lblCartorio = Rotulo(grpAdicionar, QStringLiteral("lblCartorio"), QStringLiteral("Cartório"));
    intCartorioId =
        LinhaRotulada(grade, 0, 0, lblCartorio,
                      new TwwDBLookupCombo(grpAdicionar, QStringLiteral("intCartorioId")));
    intCartorioId->LookupField = QStringLiteral("intCartorioId");
    intCartorioId->Selected = {QStringLiteral("strCartorio\t30\tCartório")};
    lblOficialJustica = Rotulo(grpAdicionar, QStringLiteral("lblOficialJustica"),
                               QStringLiteral("Oficial de Justiça"));
    intOficialJusticaId =
        LinhaRotulada(grade, 0, 2, lblOficialJustica,
                      new TwwDBLookupCombo(grpAdicionar, QStringLiteral("intOficialJusticaId")));
    intOficialJusticaId->LookupField = QStringLiteral("intOficialJusticaId");
    intOficialJusticaId->Selected = {QStringLiteral("strOficialJustica\t40\tOficial de Justiça")};
    lblInicio = Rotulo(grpAdicionar, QStringLiteral("lblInicio"), QStringLiteral("Início"));
    dtaInicio = LinhaRotulada(grade, 1, 0, lblInicio,
                              new TwwDBDateTimePicker(grpAdicionar, QStringLiteral("dtaInicio")));
    lblTermino = Rotulo(grpAdicionar, QStringLiteral("lblTermino"), QStringLiteral("Término"));
    dtaTermino = LinhaRotulada(grade, 1, 2, lblTermino,
                               new TwwDBDateTimePicker(grpAdicionar, QStringLiteral("dtaTermino")));
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    layout->addWidget(grpAdicionar);

    // The loop connects only buttons that already exist, so it has to come after SetItems. The
    // clicked signal answers the user's click and not a selection set by code, so SetItemIndex
    // does not trigger a reload.
    for (QRadioButton* opcao : rgpOrdem->findChildren<QRadioButton*>())
        connect(opcao, &QRadioButton::clicked, this, [this] { Recarregar(); });

    SqlPrincipal->setSql(kSqlVinculos + kOrdens[0]);
    wwDBGrid1->SetSelected({QStringLiteral("strStatus\t8\tStatus"),
                            QStringLiteral("bolUsaCentralMandados\t6\tCentral"),
                            QStringLiteral("dtaInicio\t10\tInício"),
                            QStringLiteral("dtaTermino\t10\tTérmino"),
                            QStringLiteral("strOficialJustica\t30\tOficial de Justiça"),
                            QStringLiteral("strCartorio\t30\tSecretaria")});
}

void TFormCartorioOficialJustica::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    // Novo, Recarregar and the save and delete handlers all read this same edit to know which
    // record they are on.
    CampoChave = intCartorioOficialJusticaId;
    CampoLocalizar = QStringLiteral("strCartorio");
}

// Both combos receive their rows before the base shows the form, and Navegando runs last so that
// its enabled states are the ones that remain.
void TFormCartorioOficialJustica::FormShow() {
    TSessao& sessao = Sessao();
    Query cartorios(sessao.Conexao, kSqlCartorios);
    cartorios.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    cartorios.Open();
    intCartorioId->DefinirConsulta(cartorios);
    Query oficiais(sessao.Conexao, kSqlOficiais);
    oficiais.Open();
    intOficialJusticaId->DefinirConsulta(oficiais);
    TFormBasicoAdministracao::FormShow();
    Navegando();
}

void TFormCartorioOficialJustica::Recarregar() {
    // Read before the query is closed, so the row can be found again in the new result. Empty text
    // converts to 0, which means there is no row to return to.
    const int atual = intCartorioOficialJusticaId->text().toInt();
    SqlPrincipal->Close();
    // Any index other than 1, including -1 for no choice, falls back to ordering by office, so the
    // array is never read out of range.
    SqlPrincipal->setSql(kSqlVinculos + kOrdens[rgpOrdem->ItemIndex() == 1 ? 1 : 0]);
    SqlPrincipal->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPrincipal->Open();
    if (atual) SqlPrincipal->Locate(u"intCartorioOficialJusticaId", atual);
    Navegando();
}

// A record counts as new as long as it has no key; SalvarClick ends that state by writing the
// saved key into the edit.
bool TFormCartorioOficialJustica::Novo() const {
    return intCartorioOficialJusticaId->text().trimmed().isEmpty();
}

// Browsing: only the period of a link changes, not its office or bailiff.
void TFormCartorioOficialJustica::Navegando() {
    // Resetting the caption also marks the form as browsing: SqlPrincipalAfterScroll and
    // ApagarClick compare this exact text, ampersand included.
    Apagar->setText(QStringLiteral("&Apagar"));
    for (QToolButton* botao : {Inserir, Salvar, Localizar, Apagar, Fechar}) botao->setEnabled(true);
    intCartorioId->setEnabled(false);
    intOficialJusticaId->setEnabled(false);
    // The start date can be typed only while there is no key; on a saved link it stays locked, and
    // the end date is left as it is here.
    dtaInicio->setEnabled(Novo());
}

void TFormCartorioOficialJustica::SqlPrincipalAfterScroll() {
    TFormBasicoAdministracao::SqlPrincipalAfterScroll();
    // A scroll can also happen while a new row is being entered. The caption is then not
    // "&Apagar", and skipping Navegando keeps the fields opened by InserirClick from being locked
    // again.
    if (Apagar->text() == QLatin1String("&Apagar")) Navegando();
}

// Reopens the fields that Navegando locks, since a new link needs its office, bailiff and start.
// Apagar stays enabled because it serves as the cancel button during entry.
void TFormCartorioOficialJustica::InserirClick() {
    TFormBasicoAdministracao::InserirClick();
    intOficialJusticaId->SetLookupValue({});
    intCartorioId->setEnabled(true);
    intOficialJusticaId->setEnabled(true);
    dtaInicio->setEnabled(true);
    Apagar->setEnabled(true);
}

// Returns every link of the office in the session's district, in no set order, or an empty list if
// it has none. A null end leaves Termino unset, which stands for an open link.
QList<VinculoOficial> TFormCartorioOficialJustica::VinculosDoCartorio(int cartorio) {
    Query q(Sessao().Conexao, kSqlDoCartorio);
    q.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    q.ParamByName("intCartorioId") = cartorio;
    q.Open();
    QList<VinculoOficial> vinculos;
    for (q.First(); !q.Eof(); q.Next()) {
        Periodo p{q.FieldByName(u"dtaInicio").Value().toDate()};
        if (!q.FieldByName(u"dtaTermino").IsNull())
            p.Termino = q.FieldByName(u"dtaTermino").Value().toDate();
        vinculos.append({q.FieldByName(u"intCartorioOficialJusticaId").AsInteger(),
                         q.FieldByName(u"intOficialJusticaId").AsInteger(),
                         q.FieldByName(u"intCartorioId").AsInteger(), p});
    }
    return vinculos;
}

void TFormCartorioOficialJustica::SalvarClick() {
    const DadosCartorioOficial dados{dtaInicio->text(), dtaTermino->text(),
                                     intCartorioId->LookupValue().toInt(),
                                     intOficialJusticaId->LookupValue().toInt()};
    // The typed fields are judged first, since the dates and ids taken from them feed the two
    // rules below.
    if (const std::optional<Recusa> recusa = RecusaCartorioOficial(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    const bool novo = Novo();
    // For a new link 0 stands for "no record of its own"; numbering starts at 1 in an empty table,
    // so it does not name a stored link.
    const int proprio = novo ? 0 : intCartorioOficialJusticaId->text().toInt();
    const QString termino = TextoData(*dtaTermino);
    Periodo periodo{DataDe(dados.Inicio)};
    // With "10/03/2025" typed, the period ends that day; with nothing typed, Termino stays unset
    // and the link is open.
    if (!termino.isEmpty()) periodo.Termino = DataDe(termino);
    const QList<VinculoOficial> vinculos = VinculosDoCartorio(dados.CartorioId);
    // The rule gets the end about to be saved, so closing a link is judged by its new state. The
    // final false marks a save; ApagarClick passes true. This refusal reloads the list before
    // showing its message, which the other two do not.
    if (const std::optional<Recusa> recusa = RecusaUnicoOficialAtivo(
            vinculos, proprio, dados.CartorioId, periodo.Termino, QDate::currentDate(), false)) {
        Recarregar();
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    if (const std::optional<Recusa> recusa = RecusaSobreposicaoOficial(
            vinculos, proprio, dados.CartorioId, dados.OficialId, periodo)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // Only a change to an existing record asks for confirmation, and it comes after the rules so
    // that the user is not asked about a save that would be refused.
    if (!novo && !ConfirmarAlteracaoDoRegistro(QString::number(proprio))) return;

    TSessao& sessao = Sessao();
    int salvo = proprio;
    try {
        // The lock is taken before the statement because the insert computes its key from the
        // table. If the statement throws, Concluir is skipped and trava is destroyed before the
        // handler shows the message.
        TravaNumeracao trava(sessao.Conexao, QStringLiteral("tblCartorioOficialJustica"));
        Query gravar(sessao.Conexao, novo ? kSqlInserir : kSqlAlterar);
        gravar.ParamByName("intOficialJusticaId") = dados.OficialId;
        gravar.ParamByName("intCartorioId") = dados.CartorioId;
        gravar.ParamByName("dtaInicio") = dados.Inicio.trimmed();
        gravar.ParamByName("dtaTermino") = termino;
        gravar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        if (novo) {
            // The insert is opened as a query because its returning clause yields a row with the
            // new key; the update returns no rows and is executed.
            gravar.Open();
            salvo = gravar.FieldByName(u"intCartorioOficialJusticaId").AsInteger();
        } else {
            gravar.ParamByName("intCartorioOficialJusticaId") = proprio;
            gravar.ExecSQL();
        }
        trava.Concluir();
    } catch (const ErroBanco& erro) {
        MensagemErro(MensagemDaExcecao(erro));
        return;
    }
    // Must precede Recarregar, which locates the row by this text. For a new link it would
    // otherwise still be empty and the saved row would not be selected.
    intCartorioOficialJusticaId->setText(QString::number(salvo));
    Recarregar();
}

void TFormCartorioOficialJustica::ApagarClick() {
    // Both cases are a cancel: entry in progress, or no saved record to delete. Navegando then
    // restores the caption and locks the fields.
    if (Apagar->text() == QLatin1String("&Cancelar") || Novo()) {
        TFormBasicoAdministracao::ApagarClick();
        Navegando();
        return;
    }
    const int proprio = intCartorioOficialJusticaId->text().toInt();
    // The office comes from the selected row of the list rather than from the combo, so the rule
    // looks at the office that is stored.
    const int cartorio = SqlPrincipal->FieldByName(u"intCartorioId").AsInteger();
    // Deleting the last active link would leave the office as closing it would.
    if (const std::optional<Recusa> recusa =
            RecusaUnicoOficialAtivo(VinculosDoCartorio(cartorio), proprio, cartorio, std::nullopt,
                                    QDate::currentDate(), true)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    if (!Confirmar(QStringLiteral("Deseja apagar o registro selecionado?"))) return;
    Query apagar(Sessao().Conexao, kSqlApagar);
    apagar.ParamByName("intCartorioOficialJusticaId") = proprio;
    apagar.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    apagar.ExecSQL();
    // The deleted key is cleared so that Recarregar reads 0 and does not search for a row that is
    // gone.
    intCartorioOficialJusticaId->clear();
    Recarregar();
}
