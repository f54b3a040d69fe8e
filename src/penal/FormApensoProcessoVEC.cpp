/*
 * Keeps the list of cases appended to the current penal-execution case and the form that adds,
 * changes and removes them. estado_ is the state shared by the handlers: DataSource sets it and
 * derives from it which buttons and fields are enabled. In an insertion, the typed number is
 * looked up on leaving the field, which fills the labels and the hidden id; that id, not the
 * number, is what the checks before saving use. RecusaApenso judges the entry twice, on leaving
 * the number and again on saving. After a save or a removal the screen returns to the list, in a
 * state that depends on whether rows remain.
 */
#include "penal/FormApensoProcessoVEC.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

using namespace escolha_vec;

namespace {

// The view is joined on the district as well as the id, so that a case of another district with
// the same id is not taken. Left joins keep an appended case in the list even when its kind or its
// number is not found. Newest first, with the id settling equal dates.
const QString kSqlPrincipal = QStringLiteral(
    "select a.intApensoVECId, a.intMunicipioComarcaId, a.intProcessoVECId, a.intProcessoApensoVECId,"
    " a.dtaApensoVEC, a.intTipoApensoVECId, a.strObservacao, t.strTipoApensoVEC, v.strNumeroProcessoVEC"
    " from tblApensoVEC a"
    " left join tblTipoApensoVEC t on t.intTipoApensoVECId = a.intTipoApensoVECId"
    " left join viewProcessoVEC v on v.intProcessoVECId = a.intProcessoApensoVECId"
    " and v.intMunicipioComarcaId = a.intMunicipioComarcaId"
    " where a.intMunicipioComarcaId = :intMunicipioComarcaId and a.intProcessoVECId = :intProcessoVECId"
    " order by a.dtaApensoVEC desc, a.intApensoVECId desc");

// The key comes from the database function, per district, within the insert itself, so the form
// has no key to send.
const QString kSqlInserir = QStringLiteral(
    "insert into tblApensoVEC (intApensoVECId, intMunicipioComarcaId, intProcessoVECId,"
    " intProcessoApensoVECId, dtaApensoVEC, intTipoApensoVECId, strObservacao)"
    " values (fnProximoApensoVEC(:intMunicipioComarcaId), :intMunicipioComarcaId, :intProcessoVECId,"
    " :intProcessoApensoVECId, :dtaApensoVEC, :intTipoApensoVECId, :strObservacao)");

// The appended case is not among the changed columns: it is fixed on insertion, which is why
// DataSource enables the number field in Inclusao alone. Replacing it takes a removal and a new
// insertion.
const QString kSqlSalvar = QStringLiteral(
    "update tblApensoVEC set strObservacao = :strObservacao, intTipoApensoVECId = :intTipoApensoVECId,"
    " dtaApensoVEC = :dtaApensoVEC"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and intApensoVECId = :intApensoVECId");

const QString kSqlApagar = QStringLiteral(
    "delete from tblApensoVEC where intApensoVECId = :intApensoVECId"
    " and intMunicipioComarcaId = :intMunicipioComarcaId");

const QString kSqlTipos = QStringLiteral(
    "select intTipoApensoVECId, strTipoApensoVEC from tblTipoApensoVEC order by strTipoApensoVEC");

// Used for a number typed by the user. It returns the same columns as kSqlProcessoPorId, which
// serves rows already stored; both fill the same labels, so a column added for a new label is
// needed in both.
const QString kSqlProcessoPorNumero = QStringLiteral(
    "select intProcessoVECId, strParte, strMunicipioComarca, strUFComarca, strVulgo, strCrime, strRegimePena,"
    " strProcessoVECStatus from viewProcessoVEC"
    " where strNumeroProcessoVEC = :strNumeroProcessoVEC and intMunicipioComarcaId = :intMunicipioComarcaId");

const QString kSqlProcessoPorId = QStringLiteral(
    "select intProcessoVECId, strParte, strMunicipioComarca, strUFComarca, strVulgo, strCrime, strRegimePena,"
    " strProcessoVECStatus from viewProcessoVEC"
    " where intProcessoVECId = :intProcessoVECId and intMunicipioComarcaId = :intMunicipioComarcaId");

// Shown by the labels until a case is found and again after LimparCadastro.
const QString kNaoInformado = QStringLiteral("NÃO INFORMADO");

}  // namespace

TFormApensoProcessoVEC::TFormApensoProcessoVEC(QWidget* dono) : TFormBasicoProcessoVEC(dono) {
    setObjectName(QStringLiteral("FormApensoProcessoVEC"));
    setWindowTitle(QStringLiteral("Apenso de Processo VEC"));
    Titulo->setText(QStringLiteral("Apenso de Processo VEC"));
    resize(900, 640);
    SqlPrincipal->setSql(kSqlPrincipal);
    SqlInserir->setSql(kSqlInserir);
    SqlSalvar->setSql(kSqlSalvar);
    SqlApagar->setSql(kSqlApagar);

    auto* corpo = new QVBoxLayout(AreaProcesso);
    corpo->setContentsMargins(0, 0, 0, 0);
    pgApenso = NovasAbas(AreaProcesso, QStringLiteral("pgApenso"));
    corpo->addWidget(pgApenso);
    tsApensos = NovaAba(pgApenso, QStringLiteral("tsApensos"), QStringLiteral("Apensos"));
    tsCadastrar = NovaAba(pgApenso, QStringLiteral("tsCadastrar"), QStringLiteral("Cadastrar"));
    auto* la = new QVBoxLayout(tsApensos);
    grdApensos = new TwwDBGrid(tsApensos, QStringLiteral("grdApensos"));
    // Each entry is field, width and heading, parted by tabs; the fields must be columns of
    // kSqlPrincipal.
    grdApensos->SetSelected({QStringLiteral("dtaApensoVEC\t12\tData"),
                             QStringLiteral("strNumeroProcessoVEC\t15\tProcesso Apenso"),
                             QStringLiteral("strTipoApensoVEC\t25\tTipo de Apenso"),
                             QStringLiteral("strObservacao\t40\tObservacao")});
    grdApensos->SetDataSource(DsSqlPrincipal);
    grdApensos->setToolTip(QStringLiteral("Duplo-clique para alterar o cadastro do apenso"));
    la->addWidget(grdApensos);

    auto* g = new QGridLayout(tsCadastrar);
    QWidget* p = tsCadastrar;
    // Hidden and left out of the layout, the key still needs a control because CampoChave points
    // to it.
    intApensoVECId = new TwwDBEdit(p, QStringLiteral("intApensoVECId"));
    intApensoVECId->hide();
    CampoChave = intApensoVECId;
    CampoLocalizar = QStringLiteral("strNumeroProcessoVEC");
    g->addWidget(new QLabel(QStringLiteral("Processo:"), p), 0, 0);
    edtNumeroProcessoVEC = new QLineEdit(p);
    edtNumeroProcessoVEC->setObjectName(QStringLiteral("edtNumeroProcessoVEC"));
    g->addWidget(edtNumeroProcessoVEC, 0, 1);
    intProcessoApensoVECId = new TwwDBEdit(p, QStringLiteral("intProcessoApensoVECId"));
    intProcessoApensoVECId->hide();
    g->addWidget(new QLabel(QStringLiteral("Tipo Apenso:"), p), 1, 0);
    intTipoApensoVECId = new TwwDBLookupCombo(p, QStringLiteral("intTipoApensoVECId"));
    // The combo looks up by the id and lists the description; both columns come from kSqlTipos,
    // loaded in FormCreate.
    intTipoApensoVECId->LookupField = QStringLiteral("intTipoApensoVECId");
    intTipoApensoVECId->Selected = {QStringLiteral("strTipoApensoVEC\t40\tTipo")};
    g->addWidget(intTipoApensoVECId, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Data Apenso:"), p), 2, 0);
    dtaApensoVEC = new TwwDBDateTimePicker(p, QStringLiteral("dtaApensoVEC"));
    g->addWidget(dtaApensoVEC, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Complemento:"), p), 3, 0);
    strObservacao = new TMemo(p, QStringLiteral("strObservacao"));
    strObservacao->setToolTip(QStringLiteral("Digite informações adicionais sobre a movimentação"));
    g->addWidget(strObservacao, 3, 1);
    auto* info = new QGroupBox(QStringLiteral("Informações do Processo"), p);
    auto* gi = new QGridLayout(info);
    int linha = 0;
    // Adds a caption and its value on one row and returns the value label. linha is captured by
    // reference and advances after the second widget, so the order of the calls below is the order
    // on screen.
    const auto rotulo = [&](const char* texto, const char* nome) {
        gi->addWidget(new QLabel(QString::fromUtf8(texto), info), linha, 0);
        auto* v = new QLabel(kNaoInformado, info);
        v->setObjectName(QString::fromLatin1(nome));
        gi->addWidget(v, linha++, 1);
        return v;
    };
    lblSentenciadoApenso = rotulo("Sentenciado:", "lblSentenciadoApenso");
    lblComarcaApenso = rotulo("Comarca:", "lblComarcaApenso");
    lblVulgoApenso = rotulo("Vulgo:", "lblVulgoApenso");
    lblCrimeApenso = rotulo("Crime:", "lblCrimeApenso");
    lblRegimeApenso = rotulo("Regime:", "lblRegimeApenso");
    lblStatusApenso = rotulo("Status:", "lblStatusApenso");
    g->addWidget(info, 4, 0, 1, 2);
    g->setRowStretch(5, 1);

    // The event is tied to the control by its object name, so this text must match the name set on
    // edtNumeroProcessoVEC above.
    Eventos->Registrar({QStringLiteral("edtNumeroProcessoVEC"), QuandoControle::Sair,
                        [this] { edtNumeroProcessoVECExit(); }});
}

void TFormApensoProcessoVEC::FormCreate() {
    TFormBasicoProcessoVEC::FormCreate();
    Query tipos(Sessao().Conexao, kSqlTipos);
    tipos.Open();
    intTipoApensoVECId->DefinirConsulta(tipos);
}

// The one place where estado_ changes. In Ocioso there is no row to work on, so saving is off and
// Apagar is hidden. In Inclusao the same button reads "&Cancelar", and Inserir and Fechar are off,
// so that the user ends the insertion by saving or cancelling.
void TFormApensoProcessoVEC::DataSource(Estado estado) {
    estado_ = estado;
    const bool inclusao = estado == Estado::Inclusao;
    const bool edicao = estado == Estado::Edicao;
    Inserir->setEnabled(!inclusao);
    Salvar->setEnabled(inclusao || edicao);
    Imprimir->setEnabled(false);  // nothing to print here
    Fechar->setEnabled(!inclusao);
    Apagar->setVisible(inclusao || edicao);
    Apagar->setText(inclusao ? QStringLiteral("&Cancelar") : QStringLiteral("&Apagar"));
    edtNumeroProcessoVEC->setEnabled(inclusao);
    intTipoApensoVECId->setEnabled(inclusao || edicao);
    dtaApensoVEC->setEnabled(inclusao || edicao);
    strObservacao->setEnabled(inclusao || edicao);
}

void TFormApensoProcessoVEC::FormShow() {
    TFormBasicoProcessoVEC::FormShow();
    pgApenso->setCurrentWidget(tsApensos);
    if (SqlPrincipal->IsEmpty()) {
        LimparCadastro();
        // LimparCadastro switches to tsCadastrar, so the list tab has to be chosen again after it.
        pgApenso->setCurrentWidget(tsApensos);
        DataSource(Estado::Ocioso);
    } else {
        SqlPrincipalAfterScroll();
        DataSource(Estado::Edicao);
    }
}

void TFormApensoProcessoVEC::FormClose(TCloseAction& Action) {
    TFormBasicoProcessoVEC::FormClose(Action);
    // caNone means the closing was refused; the form stays open and what was typed must be kept.
    if (Action != TCloseAction::caNone) LimparCadastro();
}

// Fills the number and the labels for the current row. FormShow and ApagarClick also call it
// directly, to refresh the labels without a move in the list. With no row it returns before
// touching them.
void TFormApensoProcessoVEC::SqlPrincipalAfterScroll() {
    TFormBasicoProcessoVEC::SqlPrincipalAfterScroll();
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    // The row's own case, by its id: numbers of any form show silently.
    edtNumeroProcessoVEC->setText(SqlPrincipal->FieldByName("strNumeroProcessoVEC").AsString());
    Query apenso(Sessao().Conexao, kSqlProcessoPorId);
    apenso.ParamByName("intProcessoVECId") =
        SqlPrincipal->FieldByName("intProcessoApensoVECId").AsInteger();
    apenso.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    apenso.Open();
    const bool achou = !apenso.IsEmpty();
    const auto t = [&](const char* c) {
        return achou ? apenso.FieldByName(c).AsString() : kNaoInformado;
    };
    lblSentenciadoApenso->setText(t("strParte"));
    // The two parts are joined only when a case was found; otherwise the label would read "NÃO
    // INFORMADO - NÃO INFORMADO".
    lblComarcaApenso->setText(achou ? t("strMunicipioComarca") + QStringLiteral(" - ") +
                                          t("strUFComarca")
                                    : kNaoInformado);
    lblVulgoApenso->setText(t("strVulgo"));
    lblCrimeApenso->setText(t("strCrime"));
    lblRegimeApenso->setText(t("strRegimePena"));
    lblStatusApenso->setText(t("strProcessoVECStatus"));
}

// Empties the entry fields and, as a side effect, moves to tsCadastrar; callers that want the list
// must select it afterwards. The number gets the focus in Inclusao alone, as it is disabled in the
// other states.
void TFormApensoProcessoVEC::LimparCadastro() {
    edtNumeroProcessoVEC->clear();
    intProcessoApensoVECId->clear();
    for (QLabel* l : {lblSentenciadoApenso, lblComarcaApenso, lblVulgoApenso, lblCrimeApenso,
                      lblRegimeApenso, lblStatusApenso})
        l->setText(kNaoInformado);
    intTipoApensoVECId->Limpar();
    dtaApensoVEC->clear();
    strObservacao->clear();
    pgApenso->setCurrentWidget(tsCadastrar);
    if (estado_ == Estado::Inclusao) edtNumeroProcessoVEC->setFocus();
}

// Tells whether this pair of cases is already stored in the district. The id must come from a
// finished lookup, as MostrarApenso leaves it in the hidden field.
bool TFormApensoProcessoVEC::JaApensado(int apensoId) const {
    Query lista(
        Sessao().Conexao,
        QStringLiteral(
            "select 1 from tblApensoVEC where intMunicipioComarcaId = :intMunicipioComarcaId"
            " and intProcessoVECId = :intProcessoVECId"
            " and intProcessoApensoVECId = :intProcessoApensoVECId"));
    lista.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    lista.ParamByName("intProcessoVECId") = ProcessoVECId();
    lista.ParamByName("intProcessoApensoVECId") = apensoId;
    lista.Open();
    return !lista.IsEmpty();
}

// On success the hidden id is filled along with the labels, and the later checks read it from
// there. On failure the whole entry is cleared, the typed number included, so that no id of an
// earlier lookup remains.
bool TFormApensoProcessoVEC::MostrarApenso(const QString& numero, bool avisar) {
    Query apenso(Sessao().Conexao, kSqlProcessoPorNumero);
    apenso.ParamByName("strNumeroProcessoVEC") = numero;
    apenso.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    apenso.Open();
    if (apenso.IsEmpty()) {
        if (avisar) MensagemAviso(kNaoLocalizado);
        LimparCadastro();
        return false;
    }
    const auto t = [&](const char* c) { return apenso.FieldByName(c).AsString(); };
    lblSentenciadoApenso->setText(t("strParte"));
    lblComarcaApenso->setText(t("strMunicipioComarca") + QStringLiteral(" - ") + t("strUFComarca"));
    lblVulgoApenso->setText(t("strVulgo"));
    lblCrimeApenso->setText(t("strCrime"));
    lblRegimeApenso->setText(t("strRegimePena"));
    lblStatusApenso->setText(t("strProcessoVECStatus"));
    intProcessoApensoVECId->setText(t("intProcessoVECId"));
    return true;
}

void TFormApensoProcessoVEC::edtNumeroProcessoVECExit() {
    if (edtNumeroProcessoVEC->text().trimmed().isEmpty()) return;
    const std::optional<QString> numero = NumeroVECDoApenso(edtNumeroProcessoVEC->text());
    // No value means the text could not be made into a number to look up. Both messages appear,
    // one after the other, before the entry is cleared.
    if (!numero) {
        MensagemAviso(kNumeroCurto);
        MensagemAviso(kNaoLocalizado);
        LimparCadastro();
        return;
    }
    // Writes back the form used for the search, so the user sees the number that was looked up.
    edtNumeroProcessoVEC->setText(*numero);
    // MostrarApenso has to run first, since it sets the id read below. Outside Inclusao the case
    // is shown without being judged.
    if (!MostrarApenso(*numero, true) || estado_ != Estado::Inclusao) return;
    DadosApenso dados;
    dados.inclusao = true;
    dados.processoId = ProcessoVECId();
    dados.apensoId = intProcessoApensoVECId->text().toInt();
    dados.jaApensado = JaApensado(dados.apensoId);
    dados.data = QDate::currentDate();  // the date is judged on saving
    if (const std::optional<Recusa> recusa = RecusaApenso(dados)) {
        // A refused case is cleared at once so that another number can be typed, whereas
        // SalvarClick keeps the entry for correction.
        MostrarMensagemRecusa(*recusa);
        LimparCadastro();
    }
}

void TFormApensoProcessoVEC::InserirClick() {
    TFormBasicoProcessoVEC::InserirClick();
    pgApenso->setCurrentWidget(tsCadastrar);
    // The state comes before the clearing: LimparCadastro gives the number the focus only in
    // Inclusao, and DataSource must have enabled the field by then.
    DataSource(Estado::Inclusao);
    LimparCadastro();
}

void TFormApensoProcessoVEC::SalvarClick() {
    DadosApenso dados;
    dados.inclusao = estado_ == Estado::Inclusao;
    dados.processoId = ProcessoVECId();
    // toInt gives 0 for an empty hidden field, so 0 stands for no case looked up.
    dados.apensoId = intProcessoApensoVECId->text().toInt();
    // Asked for insertions alone: when editing, the row being changed is itself the stored pair
    // and would count as a duplicate. With id 0 the query is skipped.
    dados.jaApensado = dados.inclusao && dados.apensoId > 0 && JaApensado(dados.apensoId);
    dados.data = dtaApensoVEC->Date().date();
    if (const std::optional<Recusa> recusa = RecusaApenso(dados)) {
        MostrarRecusaNaTela(this, *recusa, pgApenso);
        return;
    }
    TFormBasicoProcessoVEC::SalvarClick();
    // On failure the same state is applied again and the tab stays where it is, so the user can go
    // on from the entry.
    if (!OperacaoOk) {
        DataSource(estado_);
        return;
    }
    pgApenso->setCurrentWidget(tsApensos);
    DataSource(SqlPrincipal->IsEmpty() ? Estado::Ocioso : Estado::Edicao);
}

void TFormApensoProcessoVEC::ApagarClick() {
    TFormBasicoProcessoVEC::ApagarClick();
    pgApenso->setCurrentWidget(tsApensos);
    if (SqlPrincipal->IsEmpty()) {
        // Ocioso is set before the clearing, so that LimparCadastro does not send the focus to the
        // number field. Its change of tab is undone on the next line.
        DataSource(Estado::Ocioso);
        LimparCadastro();
        pgApenso->setCurrentWidget(tsApensos);
    } else {
        // After a cancelled insertion the fields were left blank by LimparCadastro; this brings
        // back the number and labels of the current row.
        SqlPrincipalAfterScroll();
        DataSource(Estado::Edicao);
    }
}
