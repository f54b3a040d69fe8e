/*
 * Lists the hearings of the session's district, narrows them by a condition built in a dialog, and
 * opens the chosen one in the hearing form. Showing the form first runs the unconditioned listing
 * and then brings up the dialog; a confirmed condition rebuilds the same base select with an extra
 * clause. Both listings go through SqlPrincipal, which feeds the grid, so a double click works on
 * whichever result is current. The opening step is a replaceable function that receives the case
 * and hearing ids.
 */
#include "movements/FormConsultarAudiencia.h"

#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/CondicaoConsultaRegras.h"
#include "framework/FormParametroConsulta.h"
#include "framework/Sessao.h"
#include "movements/FormCadastrarAudiencia.h"
#include "platform/Mensagens.h"

namespace {

// clang-format off
// The catalogue's "Audiencia" fields name tblProcesso, tblJuiz, tblAudiencia,
// tblTipoAudiencia, tblAudienciaSituacao, tblParte, tblAdvogado and
// tblConciliador; the parties and lawyers are outer-joined so that a
// condition may name them without losing hearings of cases that have none.
const QString kSqlPrincipal = QStringLiteral(
    "select distinct tblAudiencia.intAudienciaId, tblAudiencia.intProcessoId, tblJuiz.strJuiz,\n"
    "       tblAudiencia.dtaDesignada, tblTipoAudiencia.strTipoAudiencia, tblAudiencia.strLocal,\n"
    "       tblAudiencia.dtaRealizada, tblConciliador.strConciliador,\n"
    "       tblAudienciaSituacao.strAudienciaSituacao, tblAudiencia.strObservacao,\n"
    "       lpad(tblProcesso.strNumeroUnico, 25, '0') as strNumeroUnico\n"
    "  from tblAudiencia\n"
    "  join ViewProcesso tblProcesso on tblProcesso.intProcessoId = tblAudiencia.intProcessoId\n"
    "       and tblProcesso.intMunicipioComarcaId = tblAudiencia.intMunicipioComarcaId\n"
    "  join tblJuiz on tblJuiz.intJuizId = tblAudiencia.intJuizId\n"
    "  join tblTipoAudiencia on tblTipoAudiencia.intTipoAudienciaId = tblAudiencia.intTipoAudienciaId\n"
    "  join tblAudienciaSituacao\n"
    "       on tblAudienciaSituacao.intAudienciaSituacaoId = tblAudiencia.intAudienciaSituacaoId\n"
    "  left join ViewComarca on ViewComarca.intMunicipioComarcaId = tblAudiencia.intMunicipioComarcaId\n"
    "  left join ViewTermo on ViewTermo.intTermoId = tblAudiencia.intMunicipioComarcaId\n"
    "  left join tblConciliador on tblConciliador.intConciliadorId = tblAudiencia.intConciliadorId\n"
    "  left join tblProcessoParte on tblProcessoParte.intProcessoId = tblAudiencia.intProcessoId\n"
    "       and tblProcessoParte.intMunicipioComarcaId = tblAudiencia.intMunicipioComarcaId\n"
    "       and tblProcessoParte.bolParteExcluida = 'N'\n"
    "  left join tblParte on tblParte.intParteId = tblProcessoParte.intParteId\n"
    "  left join tblProcessoParteAdvogado\n"
    "       on tblProcessoParteAdvogado.intProcessoParteId = tblProcessoParte.intProcessoParteId\n"
    "  left join tblAdvogado on tblAdvogado.intAdvogadoId = tblProcessoParteAdvogado.intAdvogadoId\n");
// The condition is one parenthesised term, so that an "or" of the dialog
// never escapes the district's clause.
const QString kSqlCondicao = QStringLiteral(" WHERE (%1)\n");
// Starts with "and" because it follows the parenthesised condition. It keeps each search inside
// one district and puts the latest designated date first.
const QString kSqlComarca = QStringLiteral(
    "   and tblAudiencia.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " ORDER BY dtaDesignada DESC ");
// The counterpart for a listing without a condition: it brings its own WHERE, so it must not be
// combined with the two fragments above.
const QString kSqlSoComarca = QStringLiteral(
    " WHERE tblAudiencia.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " ORDER BY dtaDesignada DESC ");
// clang-format on

const QString kNenhumaAudiencia = QStringLiteral(
    "Nenhuma audiência para alterar. Clique no botão Localizar (Local.) para "
    "tentar novamente.");
const QString kListaVazia =
    QStringLiteral("Nenhuma audiência para alterar. Clique no botão Localizar (Local.) novamente.");

// Opens the hearing form modally on one case and brings up one of its hearings. The selection is
// queued before exec and runs inside the modal loop; the form lives until exec returns, which
// keeps the captured pointer valid.
void AbrirNoFormulario(QWidget* dono, int processoId, int audienciaId) {
    auto form = TFormModelo::Criar<TFormCadastrarAudiencia>(dono);
    form->AbrirProcesso(processoId);
    // The listing only holds hearings of the session's district, so that same district is handed
    // to the form.
    form->intMunicipioComarcaId->setText(QString::number(Sessao().ComarcaId));
    TFormCadastrarAudiencia* f = form.get();
    // Once shown the form lists the case's hearings; then the chosen one
    // goes to the "Cadastrar" tab.
    QTimer::singleShot(0, f, [f, audienciaId] {
        // If the form's list is not open or does not contain the hearing, nothing is selected and
        // the user stays on the case's list.
        if (f->SqlPrincipal->Active() && f->SqlPrincipal->Locate("intAudienciaId", audienciaId))
            f->dbgAudienciasDblClick();
    });
    form->exec();
}

}  // namespace

// Held in a variable so that a caller can put another way of opening in its place; it applies to
// all instances of the form.
std::function<void(QWidget*, int, int)> TFormConsultarAudiencia::AbrirAudiencia = AbrirNoFormulario;

TFormConsultarAudiencia::TFormConsultarAudiencia(QWidget* dono) : TFormBasico(dono) {
    Titulo->setText(QStringLiteral("Consultar Audiências"));
    setWindowTitle(QStringLiteral("Consultar Audiências"));
    resize(1000, 560);
    for (QWidget* w : std::initializer_list<QWidget*>{Inserir, Salvar, Apagar, Imprimir}) w->hide();
    auto* coluna = new QVBoxLayout(AreaCliente);
    // A hidden field that carries the base select; the listing methods read it and fall back to
    // the constant when it is empty.
    edtSqlInicial = new TEdit(AreaCliente, QStringLiteral("edtSqlInicial"));
    edtSqlInicial->hide();
    dbgAudiencias = new TwwDBGrid(AreaCliente, QStringLiteral("dbgAudiencias"));
    coluna->addWidget(dbgAudiencias, 1);
    SqlPrincipal->Tag = 1;
    // The joins to parties and lawyers multiply rows, but none of their columns is selected, so
    // "distinct" folds them back: a hearing whose case has two parties yields two joined rows and
    // one grid line. Adding a party or lawyer column to the select would make the repeats visible.
    SqlPrincipal->setSql(kSqlPrincipal);
    SqlPrincipal->CommandTimeout = 300;
    dbgAudiencias->SetDataSource(DsSqlPrincipal);
    connect(dbgAudiencias, &QAbstractItemView::doubleClicked, this,
            [this] { dbgAudienciasDblClick(); });
}

void TFormConsultarAudiencia::FormShow() {
    TFormBasico::FormShow();
    // Each entry holds the field name, the width and the heading, separated by tabs; the names
    // must match columns of the base select.
    QStringList colunas = {QStringLiteral("strNumeroUnico\t25\tNº Processo"),
                           QStringLiteral("intProcessoId\t10\tNº Antigo"),
                           QStringLiteral("strJuiz\t25\tJuiz"),
                           QStringLiteral("dtaDesignada\t18\tData Designada"),
                           QStringLiteral("strTipoAudiencia\t20\tTipo de Audiência"),
                           QStringLiteral("strLocal\t20\tLocal"),
                           QStringLiteral("dtaRealizada\t18\tData Realizada"),
                           QStringLiteral("strAudienciaSituacao\t18\tSituação")};
    // The select returns the conciliator in every district, but the column is shown only where the
    // session has ComarcaTipo2 set.
    if (Sessao().ComarcaTipo2) colunas << QStringLiteral("strConciliador\t25\tConciliador");
    dbgAudiencias->SetSelected(colunas);
    edtSqlInicial->setText(kSqlPrincipal);
    // The grid is never empty behind the dialog: the district's hearings are
    // listed first, and a dialog left without a condition keeps them.
    ListarDaComarca();
    // The condition dialog comes up at once, after the form is on screen.
    QTimer::singleShot(0, this, [this] { LocalizarClick(); });
}

void TFormConsultarAudiencia::LocalizarClick() {
    auto dialogo = TFormModelo::Criar<TFormParametroConsulta>(this);
    dialogo->Grupo = QStringLiteral("Audiencia");
    dialogo->Condicao.clear();
    dialogo->exec();
    // Closing the dialog or leaving it without a condition returns before the query is touched, so
    // the rows already listed stay on screen.
    if (dialogo->Fechado || dialogo->Condicao.isEmpty()) return;
    Pesquisar(dialogo->Condicao, dialogo->ValoresCondicao);
    // Tested only after a search, so an empty initial listing brings up no message of its own.
    if (SqlPrincipal->IsEmpty()) MensagemAviso(kNenhumaAudiencia);
}

void TFormConsultarAudiencia::ConsultarClick() {
    LocalizarClick();
}

// Lists all hearings of the district. The statement is replaced while the query is closed, and the
// parameter is set afterwards because it belongs to the new text.
void TFormConsultarAudiencia::ListarDaComarca() {
    SqlPrincipal->Close();
    SqlPrincipal->setSql((edtSqlInicial->text().isEmpty() ? kSqlPrincipal : edtSqlInicial->text()) +
                         kSqlSoComarca);
    SqlPrincipal->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPrincipal->Open();
}

// Runs the base select with the dialog's condition. The condition text and its values come from
// the same dialog run and must be passed together, since the values are bound to the parameters
// that the text names.
void TFormConsultarAudiencia::Pesquisar(const QString& condicao, const ValoresCondicao& valores) {
    SqlPrincipal->Close();
    SqlPrincipal->setSql(edtSqlInicial->text().isEmpty() ? kSqlPrincipal : edtSqlInicial->text());
    // With the condition "a = 1 or b = 2" the statement ends in "WHERE (a = 1 or b = 2) and
    // tblAudiencia.intMunicipioComarcaId = ...". The substitution is made on the small fragment
    // alone, so the base select is never scanned for place markers.
    SqlPrincipal->setSql(SqlPrincipal->Sql() + kSqlCondicao.arg(condicao) + kSqlComarca);
    SqlPrincipal->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    VincularValoresCondicao(*SqlPrincipal, valores);
    SqlPrincipal->Open();
}

// Opens the hearing of the current row. The check comes first because without an open, non-empty
// result there is no row to read the ids from.
void TFormConsultarAudiencia::dbgAudienciasDblClick() {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) {
        MensagemAviso(kListaVazia);
        return;
    }
    const int processo = SqlPrincipal->FieldByName("intProcessoId").AsInteger();
    const int audiencia = SqlPrincipal->FieldByName("intAudienciaId").AsInteger();
    // An empty function is allowed and makes the double click do nothing.
    if (AbrirAudiencia) AbrirAudiencia(this, processo, audiencia);
}
