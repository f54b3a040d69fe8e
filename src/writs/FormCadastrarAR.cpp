/*
 * Shows the receipts of one case within the session's district and lets the user add, change and
 * delete them. The hidden intAvisoRecebimentoId field carries the state: empty, the next save
 * inserts; filled, a save or delete works on that row. A save runs in a fixed order: required
 * fields, the question about a repeated number, the write in Gravar, then Reabrir, which reloads
 * the list and returns to the saved row. The caption of the Apagar button tells browsing from
 * editing, so the same button can delete or be handed to the base form.
 */
#include "writs/FormCadastrarAR.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "writs/ComissariosRegras.h"

namespace {

// The join brings the situation's text for the grid. It is an inner join, so a receipt whose
// situation has no row in tblTipoSituacaoAR is not listed. The id breaks ties between receipts
// sent on the same date.
const QString kSqlPrincipal = QStringLiteral(
    "select a.intAvisoRecebimentoId, a.intProcessoId, a.intVaraId, a.intMunicipioComarcaId,"
    " a.strNumeroAR, a.dtaEnvio, a.dtaRetorno, a.strObjeto, a.intTipoSituacaoARId,"
    " a.strObservacao, t.strTipoSituacaoAR"
    " from tblAvisoRecebimento a"
    " join tblTipoSituacaoAR t on t.intTipoSituacaoARId = a.intTipoSituacaoARId"
    " where a.intProcessoId = :intProcessoId and a.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by a.dtaEnvio desc, a.intAvisoRecebimentoId desc");

const QString kSqlTipoSituacao = QStringLiteral(
    "select intTipoSituacaoARId, strTipoSituacaoAR from tblTipoSituacaoAR"
    " order by strTipoSituacaoAR");

// The same number in the district, the receipt itself left out.
const QString kSqlMesmoNumero = QStringLiteral(
    "select a.intProcessoId, p.strNumeroUnico from tblAvisoRecebimento a"
    " left join tblProcesso p on p.intProcessoId = a.intProcessoId"
    " and p.intMunicipioComarcaId = a.intMunicipioComarcaId"
    " where a.intMunicipioComarcaId = :intMunicipioComarcaId and a.strNumeroAR = :strNumeroAR"
    " and a.intAvisoRecebimentoId <> coalesce(:intAvisoRecebimentoId, 0)"
    " order by (a.intProcessoId = :intProcessoId) desc limit 1");

// intVaraId is written as a literal null, in line with the hidden field that stays empty. The
// returned key is how Gravar learns the id of a new receipt.
const QString kSqlInserir = QStringLiteral(
    "insert into tblAvisoRecebimento (intProcessoId, intVaraId, intMunicipioComarcaId,"
    " strNumeroAR, dtaEnvio, strObjeto, dtaRetorno, intTipoSituacaoARId, strObservacao)"
    " values (:intProcessoId, null, :intMunicipioComarcaId, :strNumeroAR, :dtaEnvio, :strObjeto,"
    " :dtaRetorno, :intTipoSituacaoARId, :strObservacao) returning intAvisoRecebimentoId");

// The case is not in the set list, so an edit cannot move a receipt to another case. When key and
// district match nothing, no row is returned, and Gravar reads that as a missing record.
const QString kSqlAlterar = QStringLiteral(
    "update tblAvisoRecebimento set strNumeroAR = :strNumeroAR, dtaEnvio = :dtaEnvio,"
    " strObjeto = :strObjeto, dtaRetorno = :dtaRetorno,"
    " intTipoSituacaoARId = :intTipoSituacaoARId, strObservacao = :strObservacao"
    " where intAvisoRecebimentoId = :intAvisoRecebimentoId"
    " and intMunicipioComarcaId = :intMunicipioComarcaId returning intAvisoRecebimentoId");

// Key and district must both match, so a key that belongs to another district deletes nothing.
const QString kSqlApagar = QStringLiteral(
    "delete from tblAvisoRecebimento where intAvisoRecebimentoId = :intAvisoRecebimentoId"
    " and intMunicipioComarcaId = :intMunicipioComarcaId");

const QString kObrigatorio = QStringLiteral("Campo Obrigatório");

// An empty picker gives an invalid date, which becomes a null that still has the date type. The
// time of day is dropped: 5 March 14:30 is bound as 5 March. This matters most for dtaretorno,
// which is not a required field.
QVariant DataOuNulo(const TwwDBDateTimePicker* campo) {
    const QDateTime data = campo->Date();
    return data.isValid() ? QVariant(data.date()) : QVariant(QMetaType(QMetaType::QDate));
}

}  // namespace

// Builds the widgets and prepares the situation query without opening it. Each input is named
// after a column of kSqlPrincipal, letter case aside, and this class never copies a row into them
// itself, so keep names and columns in step.
TFormCadastrarAR::TFormCadastrarAR(QWidget* dono) : TFormBasicoProcesso(dono) {
    setWindowTitle(QStringLiteral("Cadastrar Avisos de Recebimentos (AR)"));
    Titulo->setText(QStringLiteral("Cadastrar Avisos de Recebimentos (AR)"));
    Imprimir->hide();
    Localizar->hide();

    auto* painel = new QWidget(AreaCliente);
    painel->setObjectName(QStringLiteral("Panel1"));
    auto* grade = new QGridLayout(painel);
    intAvisoRecebimentoId = new TwwDBEdit(painel, QStringLiteral("intAvisoRecebimentoId"));
    intAvisoRecebimentoId->hide();
    intVaraId = new TwwDBEdit(painel, QStringLiteral("intVaraId"));
    intVaraId->hide();
    strNumeroAR = new TwwDBEdit(painel, QStringLiteral("strNumeroAR"));
    strNumeroAR->setMaxLength(30);
    grade->addWidget(Rotulo(painel, QStringLiteral("lblNumero"), QStringLiteral("Número:")), 0, 0);
    grade->addWidget(strNumeroAR, 0, 1);
    dtaenvio = new TwwDBDateTimePicker(painel, QStringLiteral("dtaenvio"));
    dtaenvio->setToolTip(QStringLiteral("Selecione a data do envio"));
    grade->addWidget(Rotulo(painel, QStringLiteral("lblEnvio"), QStringLiteral("Data Envio:")), 0,
                     2);
    grade->addWidget(dtaenvio, 0, 3);
    dtaretorno = new TwwDBDateTimePicker(painel, QStringLiteral("dtaretorno"));
    dtaretorno->setToolTip(QStringLiteral("Selecione a data do retorno"));
    grade->addWidget(Rotulo(painel, QStringLiteral("lblRetorno"), QStringLiteral("Data Retorno:")),
                     0, 4);
    grade->addWidget(dtaretorno, 0, 5);
    strObjeto = new TwwDBEdit(painel, QStringLiteral("strObjeto"));
    strObjeto->setMaxLength(200);
    grade->addWidget(Rotulo(painel, QStringLiteral("lblObjeto"), QStringLiteral("Objeto:")), 1, 0);
    grade->addWidget(strObjeto, 1, 1, 1, 3);
    inttiposituacaoarid = new TwwDBLookupCombo(painel, QStringLiteral("inttiposituacaoarid"));
    // LookupField is the column whose value LookupValue() hands to Gravar; the user sees only the
    // text column named in Selected.
    inttiposituacaoarid->LookupField = QStringLiteral("intTipoSituacaoARId");
    inttiposituacaoarid->Selected = {QStringLiteral("strTipoSituacaoAR\t40\tSituação")};
    grade->addWidget(Rotulo(painel, QStringLiteral("lblSituacao"), QStringLiteral("Situação:")), 1,
                     4);
    grade->addWidget(inttiposituacaoarid, 1, 5);
    strObservacao = new TwwDBRichEdit(painel, QStringLiteral("strObservacao"));
    strObservacao->setMaximumHeight(80);
    grade->addWidget(Rotulo(painel, QStringLiteral("lblObservacao"), QStringLiteral("Observação:")),
                     2, 0);
    grade->addWidget(strObservacao, 2, 1, 1, 5);

    wwDBGrid1 = new TwwDBGrid(AreaCliente, QStringLiteral("wwDBGrid1"));
    wwDBGrid1->SetDataSource(DsSqlPrincipal);
    // Each entry is column, width and heading, split by tabs: the first shows strNumeroAR, 15
    // wide, under "Número".
    wwDBGrid1->SetSelected(
        {QStringLiteral("strNumeroAR\t15\tNúmero"), QStringLiteral("dtaEnvio\t10\tEnvio"),
         QStringLiteral("dtaRetorno\t10\tRetorno"), QStringLiteral("strObjeto\t25\tObjeto"),
         QStringLiteral("strTipoSituacaoAR\t20\tSituação"),
         QStringLiteral("strObservacao\t25\tObservação")});
    auto* layout = new QVBoxLayout(AreaCliente);
    layout->addWidget(painel);
    layout->addWidget(wwDBGrid1, 1);

    SqlTipoSituacao = new TADOQuery(this, QStringLiteral("SqlTipoSituacao"), Sessao().Conexao);
    SqlTipoSituacao->Tag = 1;
    SqlTipoSituacao->setSql(kSqlTipoSituacao);
}

// The key field is set before the base FormCreate runs, so the base already finds it.
void TFormCadastrarAR::FormCreate() {
    CampoChave = intAvisoRecebimentoId;
    TabelaChave.clear();
    TFormBasicoProcesso::FormCreate();
    intVaraId->clear();
    SqlPrincipal->Tag = 2;
    SqlPrincipal->setSql(kSqlPrincipal);
    // In the order the user fills them.
    CamposObrigatorios.Declarar(
        {{strNumeroAR, kObrigatorio},
         {dtaenvio, kObrigatorio, nullptr, {}, [this] { return !dtaenvio->Date().isValid(); }},
         {strObjeto, kObrigatorio},
         {inttiposituacaoarid, kObrigatorio, nullptr, {}, [this] {
              // The predicate answers true when the field is missing. The combo is judged by its
              // chosen key, not by the text it shows, because Gravar turns that key into a number
              // and an empty one would become 0.
              return inttiposituacaoarid->LookupValue().isEmpty();
          }}});
}

// The situations are read again at each show and given to the combo before any receipt is
// displayed, so the list is ready when a row's situation has to be shown.
void TFormCadastrarAR::FormShow() {
    SqlTipoSituacao->Close();
    SqlTipoSituacao->Open();
    inttiposituacaoarid->DefinirConsulta(*SqlTipoSituacao);
    TFormBasicoProcesso::FormShow();
    Reabrir(0);
}

// Reloads the case's receipts. A positive manter puts the cursor back on that receipt; 0 leaves it
// where the opening put it. The scroll handler is then called by hand to bring the form in line
// with the current row, except when the list is empty.
void TFormCadastrarAR::Reabrir(int manter) {
    ReabrirDoProcesso(*SqlPrincipal);
    if (manter > 0) SqlPrincipal->Locate("intAvisoRecebimentoId", manter);
    if (!SqlPrincipal->IsEmpty()) SqlPrincipalAfterScroll();
}

// The key is cleared after the base has run, so nothing the base does can leave an old id behind.
// That empty key makes the next save an insert.
void TFormCadastrarAR::InserirClick() {
    TFormBasicoProcesso::InserirClick();
    intAvisoRecebimentoId->clear();
    intVaraId->clear();
    strNumeroAR->setFocus();
}

// Each check that fails returns before the buttons or the list are touched, so what was typed
// stays on screen for another try.
void TFormCadastrarAR::SalvarClick() {
    // The required fields, in order, are the first rule; the duplicate
    // number is a question, not a refusal.
    if (!CamposObrigatorios.Verificar()) return;
    // A receipt kept under the number it had asks nothing: the duplicate, if
    // any, was confirmed when it was saved.
    const QString chave = intAvisoRecebimentoId->text().trimmed();
    // The old number is read from the row SqlPrincipal stands on, and the key comparison proves
    // that this is the receipt being edited. Receipt 12 saved again with its number unchanged
    // skips the question; with a new number, or with an empty key, it goes to ConfirmarNumero.
    const bool mesmoNumeroDeAntes =
        !chave.isEmpty() && SqlPrincipal->Active() && !SqlPrincipal->IsEmpty() &&
        SqlPrincipal->FieldByName("intAvisoRecebimentoId").AsString() == chave &&
        SqlPrincipal->FieldByName("strNumeroAR").AsString() == strNumeroAR->text().trimmed();
    if (!mesmoNumeroDeAntes && !ConfirmarNumero(chave)) return;
    if (!Gravar()) return;
    OperacaoOk = true;
    // ApagarClick compares this caption letter by letter, ampersand included, to know that editing
    // is over.
    Apagar->setText(QStringLiteral("&Apagar"));
    Inserir->setEnabled(true);
    Fechar->setEnabled(true);
    EsquecerDigitado();
    // Gravar has just put the key in the hidden field, so a new receipt is also found after the
    // reload.
    Reabrir(intAvisoRecebimentoId->text().toInt());
}

// Returns true when the number is free, otherwise the user's answer. The query gives one row at
// most and puts this case first: if cases 7 and 9 both hold the number and 7 is open, the question
// speaks of this case, not of case 9.
bool TFormCadastrarAR::ConfirmarNumero(const QString& chave) {
    TSessao& sessao = Sessao();
    Query mesmo(sessao.Conexao, kSqlMesmoNumero);
    mesmo.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    mesmo.ParamByName("strNumeroAR") = strNumeroAR->text().trimmed();
    mesmo.ParamByName("intProcessoId") = ProcessoId();
    // A new receipt binds null, which the SQL turns into "<> 0"; receipt 12 gives "<> 12", so it
    // does not count as its own duplicate.
    mesmo.ParamByName("intAvisoRecebimentoId") =
        chave.isEmpty() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(chave.toInt());
    mesmo.Open();
    if (!mesmo.IsEmpty()) {
        const bool desse = mesmo.FieldByName("intProcessoId").AsInteger() == ProcessoId();
        const QString outro = mesmo.FieldByName("strNumeroUnico").AsString();
        return Confirmar(comissarios::PerguntaNumeroARDuplicado(desse, outro));
    }
    return true;
}

// Inserts or updates the receipt and leaves its key in the hidden field. On failure it shows the
// message itself and returns false, so the caller only has to stop.
bool TFormCadastrarAR::Gravar() {
    TSessao& sessao = Sessao();
    const bool novo = intAvisoRecebimentoId->text().trimmed().isEmpty();
    Query gravar(sessao.Conexao, novo ? kSqlInserir : kSqlAlterar);
    // The insert has no key parameter and the update has no case parameter, so only the one
    // present in the chosen SQL is bound.
    if (novo)
        gravar.ParamByName("intProcessoId") = ProcessoId();
    else
        gravar.ParamByName("intAvisoRecebimentoId") = intAvisoRecebimentoId->text().toInt();
    gravar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    gravar.ParamByName("strNumeroAR") = strNumeroAR->text().trimmed();
    gravar.ParamByName("dtaEnvio") = DataOuNulo(dtaenvio);
    gravar.ParamByName("dtaRetorno") = DataOuNulo(dtaretorno);
    gravar.ParamByName("strObjeto") = strObjeto->text().trimmed();
    gravar.ParamByName("intTipoSituacaoARId") = inttiposituacaoarid->LookupValue().toInt();
    gravar.ParamByName("strObservacao") = strObservacao->toHtml();
    try {
        // Open is used instead of ExecSQL because both statements return the key as a row.
        gravar.Open();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
        return false;
    }
    // An update that returns no row matched nothing, for example because the receipt was deleted
    // after the list was loaded.
    if (gravar.IsEmpty()) {
        MensagemErro(QStringLiteral("O aviso de recebimento não foi encontrado."));
        return false;
    }
    intAvisoRecebimentoId->setText(gravar.Fields(0).AsString());
    return true;
}

// Any caption other than "&Apagar" means the button has another role at the moment, and the base
// form handles the click.
void TFormCadastrarAR::ApagarClick() {
    if (Apagar->text() != QLatin1String("&Apagar")) {
        TFormBasicoProcesso::ApagarClick();
        return;
    }
    // Empty text converts to 0, so with no receipt loaded the method ends before asking anything.
    const int chave = intAvisoRecebimentoId->text().toInt();
    if (chave <= 0 || !Confirmar(QStringLiteral("Deseja apagar o registro!"))) return;
    TSessao& sessao = Sessao();
    Query apagar(sessao.Conexao, kSqlApagar);
    apagar.ParamByName("intAvisoRecebimentoId") = chave;
    apagar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    try {
        apagar.ExecSQL();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
        return;
    }
    // The case and the district stay what they were; only the receipt goes.
    const QString processo = intProcessoId->text();
    // This clears the case number too, which is why it was copied first and is put back on the
    // next line.
    LimparCampos();
    intProcessoId->setText(processo);
    // Without this the deleted id could be taken for a record to update. If receipts remain,
    // Reabrir then shows the current one.
    intAvisoRecebimentoId->clear();
    intVaraId->clear();
    Reabrir(0);
}
