/*
 * Runs a search list and a list of linked jurors side by side for one case. A search fills
 * SqlJurado, whose current row is mirrored into the hidden intJuradoID, and that id, not the typed
 * name, is what a save links. Unlinking works from the current row of the other list,
 * SQLJuradoVinculado. Both changes go straight to the database through a local Query, after the
 * clerk confirms, and LerVinculados then reads the linked list again. The sector of the case
 * decides whether the buttons for new, save and delete are enabled.
 */
#include "records/FormVincularJurado.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "records/VincularJuradoRegras.h"

namespace {

// clang-format off
// The jurors of the register whose names begin with the typed text, one row
// per document.
const QString kSqlJurado = QStringLiteral(
    "select tblJurado.intJuradoId, tblJurado.strJurado, tblTipoDocumento.strTipoDocumento,\n"
    "       tblJuradoDocumento.strNumeroDocumento, tblJurado.strMae, tblJurado.strPai,\n"
    "       tblJurado.dtaNascimento::date as dtaNascimento\n"
    "  from tblJurado\n"
    "  left join tblJuradoDocumento on tblJuradoDocumento.intJuradoId = tblJurado.intJuradoId\n"
    "  left join tblTipoDocumento on tblTipoDocumento.intTipoDocumentoId = tblJuradoDocumento.intTipoDocumentoId\n"
    " WHERE tblJurado.strJurado ilike :strJurado\n"
    " order by tblJurado.strJurado, tblJurado.intJuradoId");

// The quoted aliases are used as field names by wwDBGrid2 and by ApagarClick, so a renamed alias
// must change there too. intProcessoJuradoId is not shown in the grid but must stay selected,
// because the delete takes its key from it.
const QString kSqlJuradoVinculado = QStringLiteral(
    "select tblJurado.strJurado as \"Jurado\", tblProcessoJurado.bolSegredoJustica as \"Segredo de Justica\",\n"
    "       tblProcessoJurado.intProcessoJuradoId, tblProcessoJurado.intMunicipioComarcaId,\n"
    "       tblProcessoJurado.intNumeroSequenciaJurado\n"
    "  from tblProcessoJurado\n"
    "  join tblJurado on tblJurado.intJuradoId = tblProcessoJurado.intJuradoId\n"
    " where tblProcessoJurado.intProcessoId = :intProcessoId\n"
    "   and tblProcessoJurado.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by \"Jurado\"");

// One link of the case, shown when the form opens.
const QString kSqlPrincipal = QStringLiteral(
    "select tblProcessoJurado.intMunicipioComarcaId, tblProcessoJurado.intProcessoId,\n"
    "       tblProcessoJurado.intProcessoJuradoId, tblInquerito.strNumero as strNumeroInquerito,\n"
    "       tblJurado.strJurado, tblJurado.strPai, tblJurado.strMae, tblProcessoJurado.intJuradoId,\n"
    "       tblProcessoJurado.bolSegredoJustica\n"
    "  from tblProcessoJurado\n"
    "  join tblJurado on tblJurado.intJuradoId = tblProcessoJurado.intJuradoId\n"
    "  left join tblInquerito on tblInquerito.intProcessoId = tblProcessoJurado.intProcessoId\n"
    "        and tblInquerito.intMunicipioComarcaId = tblProcessoJurado.intMunicipioComarcaId\n"
    " where tblProcessoJurado.intProcessoId = :intProcessoId2\n"
    "   and tblProcessoJurado.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by tblProcessoJurado.intNumeroSequenciaJurado\n"
    " limit 1");

// The procedure answers with a row, erro and MSG, so SalvarClick opens this statement like a
// select instead of executing it.
const QString kSqlVincular = QStringLiteral(
    "select erro, MSG from sp_VincularJurado(:intProcessoId, :intJuradoId,\n"
    "       :bolSegredoJustica, :intMunicipioComarcaId)");

// Removes the link row alone; the juror stays in tblJurado and can be found and linked again.
const QString kSqlDesvincular = QStringLiteral(
    "delete from tblProcessoJurado\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and intProcessoJuradoId = :intProcessoJuradoId");
// clang-format on

TwwDBEdit* EditOculto(QWidget* pai, const QString& nome) {
    auto* edit = new TwwDBEdit(pai, nome);
    edit->hide();
    return edit;
}

}  // namespace

TFormVincularJurado::TFormVincularJurado(QWidget* dono) : TFormBasicoProcesso(dono) {
    Titulo->setText(QStringLiteral("Vincular Jurado ao Processo"));
    resize(900, 640);
    Imprimir->hide();
    ToolButton1->hide();

    auto* grade = new QGridLayout(AreaCliente);
    lblJurado = Rotulo(AreaCliente, QStringLiteral("lblJurado"), QStringLiteral("Jurado"));
    strJurado = new TwwDBEdit(AreaCliente, QStringLiteral("strJurado"));
    strJurado->setToolTip(QStringLiteral("Informe o nome do Jurado a ser vinculado ao Processo."));
    LinhaRotulada(grade, 0, 0, lblJurado, strJurado);
    wwDBGrid1 = new TwwDBGrid(AreaCliente, QStringLiteral("wwDBGrid1"));
    // Each entry holds field name, width and heading, separated by tabs. The field names must
    // match columns of kSqlJurado.
    wwDBGrid1->SetSelected({QStringLiteral("strJurado\t30\tJurado"),
                            QStringLiteral("strTipoDocumento\t14\tTipo Documento"),
                            QStringLiteral("strNumeroDocumento\t14\tNr.Documento"),
                            QStringLiteral("strMae\t20\tMãe"), QStringLiteral("strPai\t20\tPai"),
                            QStringLiteral("dtaNascimento\t10\tDta. Nasc.")});
    grade->addWidget(wwDBGrid1, 1, 0, 1, 2);
    bolSegredoJustica = new TCheckBox(AreaCliente, QStringLiteral("bolSegredoJustica"),
                                      QStringLiteral("Segredo de Justiça"));
    bolSegredoJustica->setToolTip(QStringLiteral("Informe se o Jurado é Segredo de Justiça."));
    grade->addWidget(bolSegredoJustica, 2, 1);
    lblVinculados =
        Rotulo(AreaCliente, QStringLiteral("lblVinculados"), QStringLiteral("Vinculados:"));
    grade->addWidget(lblVinculados, 3, 0, 1, 2);
    wwDBGrid2 = new TwwDBGrid(AreaCliente, QStringLiteral("wwDBGrid2"));
    wwDBGrid2->SetSelected({QStringLiteral("Jurado\t40\tJurado"),
                            QStringLiteral("Segredo de Justica\t18\tSegredo de Justica\tS/N")});
    grade->addWidget(wwDBGrid2, 4, 0, 1, 2);
    grade->setColumnStretch(1, 1);
    // Rows 1 and 4 hold the two grids and share the spare height equally.
    grade->setRowStretch(1, 1);
    grade->setRowStretch(4, 1);
    intJuradoID = EditOculto(AreaCliente, QStringLiteral("intJuradoID"));
    intJuradoVazia = EditOculto(AreaCliente, QStringLiteral("intJuradoVazia"));

    Conexao& conexao = Sessao().Conexao;
    // Every list is read by the form itself, with its own parameters.
    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(kSqlPrincipal);
    SqlJurado = new TADOQuery(this, QStringLiteral("SqlJurado"), conexao, kSqlJurado);
    SqlJurado->Tag = 1;
    DsSqlJurado = new TDataSource(this, QStringLiteral("DsSqlJurado"), SqlJurado);
    wwDBGrid1->SetDataSource(DsSqlJurado);
    SQLJuradoVinculado =
        new TADOQuery(this, QStringLiteral("SQLJuradoVinculado"), conexao, kSqlJuradoVinculado);
    SQLJuradoVinculado->Tag = 1;
    DsSQLJuradoVinculado =
        new TDataSource(this, QStringLiteral("DsSQLJuradoVinculado"), SQLJuradoVinculado);
    wwDBGrid2->SetDataSource(DsSQLJuradoVinculado);
    // Keeps intJuradoID in step with the found list, so SalvarClick can read the juror's id from
    // the edit at any time.
    SqlJurado->AfterScroll = [this](TADOQuery&) { AtualizarJuradoAtual(); };

    connect(wwDBGrid1, &QAbstractItemView::doubleClicked, this, [this] { wwDBGrid1DblClick(); });
    Eventos->Registrar(
        {{QStringLiteral("strJurado"), QuandoControle::Tecla, [this](QKeyEvent& tecla) {
              // Qt reports the main Return key and the keypad's Enter as different keys, so both
              // are tested. The search goes through the button's click, which does nothing while
              // the button is disabled.
              if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
              Localizar->click();
              return false;
          }}});
}

void TFormVincularJurado::FormCreate() {
    // The key field is an edit that nothing here fills, not intJuradoID, whose value changes as
    // the found list scrolls. It is set before the base's FormCreate runs.
    CampoChave = intJuradoVazia;
    TFormBasicoProcesso::FormCreate();
    // The window's caption is shorter than the heading drawn inside it.
    setWindowTitle(windowTitle().replace(Titulo->text(), QStringLiteral("Vincular Jurado")));
}

// The case's main row is read before the base's FormShow. If that fails, the form closes and none
// of the later steps run. A failure to read the linked list is only reported, and the form stays
// open.
void TFormVincularJurado::FormShow() {
    try {
        SqlPrincipal->Close();
        // The case parameter has its own name in this statement, intProcessoId2; the other
        // statements call it intProcessoId.
        SqlPrincipal->ParamByName("intProcessoId2") = ProcessoId();
        SqlPrincipal->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        SqlPrincipal->Open();
    } catch (const std::exception&) {
        MensagemErro(QStringLiteral("Não foi possível Abrir a Tabela Principal"));
        Close();
        return;
    }
    TFormBasicoProcesso::FormShow();
    try {
        SqlJurado->Close();
        LerVinculados();
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
    // A case without links shows none (and keeps its case id).
    if (!SqlPrincipal->IsEmpty()) CarregarCampos();
    // The found list starts empty: no juror is current.
    intJuradoID->clear();
    SqlPrincipal->Tag = 2;
    // Comes last, so that the sector rule has the final word on the buttons after the base and the
    // field loading have run.
    AplicarSetor();
}

// Localizar is not among the buttons set, so this rule leaves the search as it was even when the
// case is in another sector. ProcessoId() is read on each call, so the result follows the case
// shown at that moment.
void TFormVincularJurado::AplicarSetor() {
    // Every sector is checked here, the distribution included.
    const bool pode = ProcessoNoSetorDoUsuario(ProcessoId());
    for (QToolButton* botao : {Inserir, Salvar, Apagar}) botao->setEnabled(pode);
}

// Closing and opening again is what fetches the rows anew, so call this after each change to the
// links. Errors are passed on to the caller.
void TFormVincularJurado::LerVinculados() {
    SQLJuradoVinculado->Close();
    SQLJuradoVinculado->ParamByName("intProcessoId") = ProcessoId();
    SQLJuradoVinculado->ParamByName("intMunicipioComarcaId") =
        intMunicipioComarcaId->text().toInt();
    SQLJuradoVinculado->Open();
}

// Without a current row the edit is emptied, and SalvarClick then reads the id as 0, because
// toInt() of an empty text gives 0. A juror with two documents fills two rows of the list, but
// both carry the same intJuradoId, so either row leads to the same link.
void TFormVincularJurado::AtualizarJuradoAtual() {
    if (SqlJurado->Active() && !SqlJurado->IsEmpty() && !SqlJurado->Eof())
        intJuradoID->setText(SqlJurado->FieldByName("intJuradoId").AsString());
    else
        intJuradoID->clear();
}

void TFormVincularJurado::LocalizarClick() {
    // A name of blanks alone counts as missing. The return comes before the Close, so the results
    // of an earlier search stay as they were.
    if (strJurado->text().trimmed().isEmpty()) {
        MensagemInformacao(
            QStringLiteral("Favor informar o nome do Jurado a ser vinculado ao Processo!"));
        return;
    }
    try {
        SqlJurado->Close();
        // The statement adds no wildcard of its own, so the whole pattern has to come from this
        // function. With ilike, upper and lower case match each other.
        SqlJurado->ParamByName("strJurado") = ParametroBuscaJurado(strJurado->text());
        SqlJurado->Open();
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
    // Also reached after a failed search. The query was closed before the attempt, so the id of a
    // juror from the previous search does not linger.
    AtualizarJuradoAtual();
}

// Only copies the name into the search box. It links nothing, and the id already follows the
// current row.
void TFormVincularJurado::wwDBGrid1DblClick() {
    if (SqlJurado->Active() && !SqlJurado->IsEmpty())
        strJurado->setText(SqlJurado->FieldByName("strJurado").AsString());
}

// Prepares a new search without calling the base: the link is created by SalvarClick, so no record
// is started here. The linked list is left alone.
void TFormVincularJurado::InserirClick() {
    strJurado->clear();
    SqlJurado->Close();
    intJuradoID->clear();
    bolSegredoJustica->setChecked(false);
    strJurado->setFocus();
}

// Takes the name from the found list's current row, not from the search box, whose text may have
// been edited since the search. The list must be open and have a row.
bool TFormVincularJurado::ConfirmarJurado() {
    return Confirmar(QStringLiteral("Deseja vincular o Jurado: '") +
                     SqlJurado->FieldByName("strJurado").AsString() +
                     QStringLiteral("' ao processo ?"));
}

void TFormVincularJurado::SalvarClick() {
    // Passes on the id, 0 if no juror is current, and whether the found list has rows. This check
    // runs before ConfirmarJurado, which reads a field of that list.
    const DadosVinculoJurado dados{intJuradoID->text().toInt(),
                                   SqlJurado->Active() && !SqlJurado->IsEmpty()};
    if (const std::optional<Recusa> recusa = RecusaVinculoJurado(dados)) {
        MostrarMensagemRecusa(*recusa);
        return;
    }
    if (!ConfirmarJurado()) {
        ShowMessage(kJuradoNaoVinculado);
        return;
    }
    // The procedure keeps one link per juror: linked already, only the flag changes.
    try {
        Query vincular(Sessao().Conexao, kSqlVincular);
        vincular.ParamByName("intProcessoId") = ProcessoId();
        vincular.ParamByName("intJuradoId") = intJuradoID->text().toInt();
        vincular.ParamByName("bolSegredoJustica") =
            SegredoJusticaJurado(bolSegredoJustica->isChecked());
        vincular.ParamByName("intMunicipioComarcaId") = intMunicipioComarcaId->text().toInt();
        vincular.Open();
        // A refusal by the procedure arrives as a normal row with a nonzero erro, not as an
        // exception. The return skips the clearing below, so the name and the flag stay for
        // another try.
        if (vincular.FieldByName("erro").AsInteger() != 0) {
            MensagemAviso(vincular.FieldByName("MSG").AsString());
            ShowMessage(kJuradoNaoVinculado);
            return;
        }
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
        return;
    }
    // The found list stays open after a link, so another juror from the same search can be chosen
    // without searching again.
    LerVinculados();
    strJurado->clear();
    bolSegredoJustica->setChecked(false);
}

// Works on the current row of the linked list; the juror selected in the search plays no part.
// Declining the question leaves the link untouched.
void TFormVincularJurado::ApagarClick() {
    if (!SQLJuradoVinculado->Active() || SQLJuradoVinculado->IsEmpty()) {
        ShowMessage(QStringLiteral("Não existem jurados vinculados ao processo!"));
        return;
    }
    if (!Confirmar(QStringLiteral("Deseja desvincular o jurado ") +
                   SQLJuradoVinculado->FieldByName("Jurado").AsString() +
                   QStringLiteral(" do processo ?")))
        return;
    try {
        Query desvincular(Sessao().Conexao, kSqlDesvincular);
        desvincular.ParamByName("intMunicipioComarcaId") = intMunicipioComarcaId->text().toInt();
        desvincular.ParamByName("intProcessoJuradoId") =
            SQLJuradoVinculado->FieldByName("intProcessoJuradoId").AsInteger();
        desvincular.ExecSQL();
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
        return;
    }
    LerVinculados();
}

void TFormVincularJurado::AlternarClick() {
    TFormBasicoProcesso::AlternarClick();
    // Applied again after the base has run, so that the buttons match the sector of the case now
    // shown.
    AplicarSetor();
}
