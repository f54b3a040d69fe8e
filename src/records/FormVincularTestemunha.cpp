/*
 * Searches the witness register by part of a name, links the witness of the found list's current
 * row to the case through a stored procedure, and unlinks the current row of the linked list with
 * a plain delete. The found list's current id is mirrored into the hidden intTestemunhaID edit as
 * the list scrolls, and that edit, not the visible name, is what a save sends. FormCreate has to
 * run before FormShow, because every search statement is made from the template it stores. A
 * successful link or unlink rereads the linked list, so the grid shows what the database holds.
 */
#include "records/FormVincularTestemunha.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "framework/Vocabulario.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "records/FormCadastrarTestemunha.h"
#include "records/VincularTestemunhaRegras.h"

namespace {

// clang-format off
// The witnesses of the register, one row per document; "--1" is where the
// name condition goes.
const QString kSqlTestemunha = QStringLiteral(
    "select tblTestemunha.intTestemunhaId, tblTestemunha.strTestemunha as \"Testemunha\",\n"
    "       tblTestemunhaDocumento.strNumeroDocumento as \"Doc\",\n"
    "       tblTestemunha.strMae as \"Mãe\", tblTestemunha.strPai as \"Pai\",\n"
    "       tblTestemunha.dtaNascimento::date as \"Dta.Nasc\",\n"
    "       concat_ws(', ', nullif(ltrim(tblTestemunha.strEndereco), ''),\n"
    "                 nullif(ltrim(tblTestemunha.strBairro), ''),\n"
    "                 nullif(ltrim(tblTestemunha.strComplemento), ''),\n"
    "                 nullif(ltrim(tblTestemunha.strCEP), '')) as \"Endereço\"\n"
    "  from tblTestemunha\n"
    "  left join tblTestemunhaDocumento on tblTestemunhaDocumento.intTestemunhaId = tblTestemunha.intTestemunhaId\n"
    " WHERE   1 = 1\n"
    "--1\n"
    " ORDER BY tblTestemunha.strTestemunha, tblTestemunha.intTestemunhaId");

// Names that contain the typed text, whatever its case.
const QString kCondicaoNome = QStringLiteral(" and tblTestemunha.strTestemunha ilike :strTestemunha");
// Nothing is listed until the user searches.
const QString kCondicaoNenhuma = QStringLiteral(" and false");

// The last three columns are not shown by wwDBGrid1, but ApagarClick needs intProcessoTestemunhaId
// from the current row to know which link to delete. Both joins are inner: a link without a
// matching witness or listing type does not appear.
const QString kSqlTestemunhaVinculada = QStringLiteral(
    "select tblTestemunha.strTestemunha as \"Testemunha\", tblTipoArrolamento.strTipoArrolamento as \"Arrolamento\",\n"
    "       tblProcessoTestemunha.intProcessoTestemunhaId, tblProcessoTestemunha.intMunicipioComarcaId,\n"
    "       tblProcessoTestemunha.intNumeroSequenciaTestemunha\n"
    "  from tblProcessoTestemunha\n"
    "  join tblTestemunha on tblTestemunha.intTestemunhaId = tblProcessoTestemunha.intTestemunhaId\n"
    "  join tblTipoArrolamento on tblTipoArrolamento.intTipoArrolamentoId = tblProcessoTestemunha.intTipoArrolamentoId\n"
    " where tblProcessoTestemunha.intProcessoId = :intProcessoId\n"
    "   and tblProcessoTestemunha.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by \"Testemunha\"");

// One link of the case, shown when the form opens.
const QString kSqlPrincipal = QStringLiteral(
    "select tblProcessoTestemunha.intMunicipioComarcaId, tblProcessoTestemunha.intProcessoId,\n"
    "       tblProcessoTestemunha.intProcessoTestemunhaId, tblInquerito.strNumero as strNumeroInquerito,\n"
    "       tblTestemunha.strTestemunha,\n"
    "       (select tblTipoDocumento.strTipoDocumento || '-' || d.strNumeroDocumento\n"
    "          from tblTestemunhaDocumento d\n"
    "          join tblTipoDocumento on tblTipoDocumento.intTipoDocumentoId = d.intTipoDocumentoId\n"
    "         where d.intTestemunhaId = tblTestemunha.intTestemunhaId\n"
    "         order by d.intTestemunhaDocumentoId limit 1) as \"Documento\",\n"
    "       tblTipoArrolamento.strTipoArrolamento, tblTestemunha.strPai, tblTestemunha.strMae,\n"
    "       tblProcessoTestemunha.intTipoArrolamentoId, tblProcessoTestemunha.intTestemunhaId\n"
    "  from tblProcessoTestemunha\n"
    "  join tblTestemunha on tblTestemunha.intTestemunhaId = tblProcessoTestemunha.intTestemunhaId\n"
    "  join tblTipoArrolamento on tblTipoArrolamento.intTipoArrolamentoId = tblProcessoTestemunha.intTipoArrolamentoId\n"
    "  left join tblInquerito on tblInquerito.intProcessoId = tblProcessoTestemunha.intProcessoId\n"
    "        and tblInquerito.intMunicipioComarcaId = tblProcessoTestemunha.intMunicipioComarcaId\n"
    " where tblProcessoTestemunha.intProcessoId = :intProcessoId2\n"
    "   and tblProcessoTestemunha.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by tblProcessoTestemunha.intNumeroSequenciaTestemunha\n"
    " limit 1");

// The combo takes its value from intTipoArrolamentoId and shows strTipoArrolamento, so both
// columns have to stay in the result.
const QString kSqlArrolamento = QStringLiteral(
    "Select * FROM tblTipoArrolamento ORDER BY strTipoArrolamento");

// Shown when the save is refused by the rules, declined at the question or turned down by the
// procedure. A failed call shows its own error instead.
const QString kTestemunhaNaoVinculada = QStringLiteral("A testemunha não fora vinculada!");

// The procedure answers with a row rather than an affected count: erro 0 means linked, any other
// value means turned down, with the reason in MSG. Vincular names both columns when it makes the
// call.
const QString kSqlVincular = QStringLiteral(
    "select erro, MSG from sp_VincularTestemunha(:intProcessoId, :intTestemunhaId,\n"
    "       :intTipoArrolamentoId, :intMunicipioComarcaId)");

// Deletes by the link's own key within the district, not by witness, so the witness stays in the
// register.
const QString kSqlDesvincular = QStringLiteral(
    "delete from tblProcessoTestemunha\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and intProcessoTestemunhaId = :intProcessoTestemunhaId");
// clang-format on

TwwDBEdit* EditOculto(QWidget* pai, const QString& nome) {
    // A hidden edit keeps an id as text on the form. Empty text read with toInt() gives 0, which
    // is how a missing id reaches the code that reads it.
    auto* edit = new TwwDBEdit(pai, nome);
    edit->hide();
    return edit;
}

}  // namespace

// The default opens the register modally, so the name is read only after exec() returns, when the
// user has closed it. An empty name makes btnTestemunhasClick stop without a search.
std::function<QString(QWidget*)> TFormVincularTestemunha::AbrirCadastroTestemunha =
    [](QWidget* dono) {
        auto cadastro = TFormModelo::Criar<TFormCadastrarTestemunha>(dono);
        cadastro->exec();
        return cadastro->NomeTestemunha();
    };

// Builds the controls first, then the queries and their data sources, and the event connections
// last, because each stage uses pointers set by the one before it. No query is opened here;
// FormShow does that once the case is known.
TFormVincularTestemunha::TFormVincularTestemunha(QWidget* dono) : TFormBasicoProcesso(dono) {
    setWindowTitle(QStringLiteral("Vincular Testemunha"));
    Titulo->setText(QStringLiteral("Vincular Testemunha"));
    resize(900, 640);
    Imprimir->hide();
    ToolButton1->hide();
    Consultar->hide();
    // The inherited delete button is relabelled because on this form it removes the link to the
    // case and not a record of the register.
    Apagar->setText(QStringLiteral("&Desvincular"));
    btnTestemunhas =
        NovoBotao(ToolBar2, QStringLiteral("btnTestemunhas"), QStringLiteral("&Testemunhas"));
    // Tests may take the register away.
    btnTestemunhas->setEnabled(static_cast<bool>(AbrirCadastroTestemunha));

    auto* grade = new QGridLayout(AreaCliente);
    lblTestemunha =
        Rotulo(AreaCliente, QStringLiteral("lblTestemunha"), QStringLiteral("Testemunha:"));
    strTestemunha = new TwwDBEdit(AreaCliente, QStringLiteral("strTestemunha"));
    strTestemunha->setToolTip(
        QStringLiteral("Informe o nome da Testemunha a ser vinculada ao Processo."));
    LinhaRotulada(grade, 0, 0, lblTestemunha, strTestemunha);
    dbGrdTestemunha = new TwwDBGrid(AreaCliente, QStringLiteral("dbGrdTestemunha"));
    dbGrdTestemunha->setToolTip(QStringLiteral("Lista de Testemunhas"));
    // Each entry is column name, width and heading, parted by tabs. The names have to match the
    // aliases of kSqlTestemunha, accents and dots included: renaming "Dta.Nasc" in only one of the
    // two places would break that column.
    dbGrdTestemunha->SetSelected(
        {QStringLiteral("Testemunha\t30\tTestemunha"), QStringLiteral("Doc\t14\tDoc"),
         QStringLiteral("Endereço\t30\tEndereço"), QStringLiteral("Mãe\t20\tMãe"),
         QStringLiteral("Pai\t20\tPai"), QStringLiteral("Dta.Nasc\t10\tDta.Nasc")});
    grade->addWidget(dbGrdTestemunha, 1, 0, 1, 2);
    lblArrolamento =
        Rotulo(AreaCliente, QStringLiteral("lblArrolamento"), QStringLiteral("Arrolado Por:"));
    intTipoArrolamentoID =
        new TwwDBLookupCombo(AreaCliente, QStringLiteral("intTipoArrolamentoID"));
    // The combo's value is the listing type's id while its list shows the name; SalvarClick hands
    // that id on as text and Vincular turns it into a number.
    intTipoArrolamentoID->LookupField = QStringLiteral("intTipoArrolamentoId");
    intTipoArrolamentoID->Selected = {QStringLiteral("strTipoArrolamento\t30\tArrolamento")};
    LinhaRotulada(grade, 2, 0, lblArrolamento, intTipoArrolamentoID);
    lblVinculadas =
        Rotulo(AreaCliente, QStringLiteral("lblVinculadas"), QStringLiteral("Vinculadas :"));
    grade->addWidget(lblVinculadas, 3, 0, 1, 2);
    wwDBGrid1 = new TwwDBGrid(AreaCliente, QStringLiteral("wwDBGrid1"));
    wwDBGrid1->setToolTip(QStringLiteral("Testemunhas Vinculadas"));
    wwDBGrid1->SetSelected({QStringLiteral("Testemunha\t40\tTestemunha"),
                            QStringLiteral("Arrolamento\t30\tArrolamento")});
    grade->addWidget(wwDBGrid1, 4, 0, 1, 2);
    grade->setColumnStretch(1, 1);
    // Rows 1 and 4 hold the two grids and share the spare height equally; the entry and label rows
    // keep their own.
    grade->setRowStretch(1, 1);
    grade->setRowStretch(4, 1);
    // FormCreate gives this edit to the base form as its key control, so it has to exist by the
    // time the constructor ends.
    intProcessoTestemunhaId = EditOculto(AreaCliente, QStringLiteral("intProcessoTestemunhaId"));
    intTestemunhaID = EditOculto(AreaCliente, QStringLiteral("intTestemunhaID"));
    intTestemunhaVazia = EditOculto(AreaCliente, QStringLiteral("intTestemunhaVazia"));

    Conexao& conexao = Sessao().Conexao;
    // Every list is read by the form itself, with its own parameters.
    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(kSqlPrincipal);
    SqlTestemunha = new TADOQuery(this, QStringLiteral("SqlTestemunha"), conexao);
    SqlTestemunha->Tag = 1;
    DsSqlTestemunha = new TDataSource(this, QStringLiteral("DsSqlTestemunha"), SqlTestemunha);
    dbGrdTestemunha->SetDataSource(DsSqlTestemunha);
    SQLTestemunhaVinculada = new TADOQuery(this, QStringLiteral("SQLTestemunhaVinculada"), conexao,
                                           kSqlTestemunhaVinculada);
    SQLTestemunhaVinculada->Tag = 1;
    DsSQLTestemunhaVinculada =
        new TDataSource(this, QStringLiteral("DsSQLTestemunhaVinculada"), SQLTestemunhaVinculada);
    wwDBGrid1->SetDataSource(DsSQLTestemunhaVinculada);
    SqlArrolamento =
        new TADOQuery(this, QStringLiteral("SqlArrolamento"), conexao, kSqlArrolamento);
    SqlArrolamento->Tag = 1;
    // Keeps intTestemunhaID in step with the row the user stands on. Without it a save would link
    // the witness that was current earlier, not the highlighted one.
    SqlTestemunha->AfterScroll = [this](TADOQuery&) { AtualizarTestemunhaAtual(); };

    connect(btnTestemunhas, &QToolButton::clicked, this, [this] { btnTestemunhasClick(); });
    connect(dbGrdTestemunha, &QAbstractItemView::doubleClicked, this,
            [this] { dbGrdTestemunhaDblClick(); });
    connect(wwDBGrid1, &QAbstractItemView::doubleClicked, this,
            [this] { dbGrdTestemunhaDblClick(); });
    // Enter in the name edit searches and, unlike the Localizar button, says so when nothing is
    // found. An empty or blank name is ignored silently here, while LocalizarClick asks for one.
    Eventos->Registrar(
        {{QStringLiteral("strTestemunha"), QuandoControle::Tecla, [this](QKeyEvent& tecla) {
              // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both
              // are tested.
              if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
              if (!strTestemunha->text().trimmed().isEmpty()) PesquisarTestemunha();
              return false;
          }}});
}

// The key control and the template are set before the base's FormCreate runs, so that they are
// already in place for whatever it does. searchTemplate_ itself is never changed afterwards: each
// search replaces "--1" in a copy.
void TFormVincularTestemunha::FormCreate() {
    CampoChave = intProcessoTestemunhaId;
    searchTemplate_ = kSqlTestemunha;
    TFormBasicoProcesso::FormCreate();
}

// Opens the case's first link, the listing types, an empty found list and the linked list, in that
// order and after the base's FormShow. A failure in any of them gives one warning and closes the
// form, so it is not used with only part of its lists.
void TFormVincularTestemunha::FormShow() {
    TFormBasicoProcesso::FormShow();
    try {
        SqlPrincipal->Close();
        // This statement calls its case parameter intProcessoId2, while the linked list uses
        // intProcessoId; the two names are not interchangeable.
        SqlPrincipal->ParamByName("intProcessoId2") = ProcessoId();
        SqlPrincipal->ParamByName("intMunicipioComarcaId") = intMunicipioComarcaId->text().toInt();
        SqlPrincipal->Open();
        SqlArrolamento->Close();
        SqlArrolamento->Open();
        intTipoArrolamentoID->DefinirConsulta(*SqlArrolamento);
        SqlTestemunha->Close();
        // The marker line becomes " and false", so the query opens with its columns but no rows.
        // Left in place, "--1" would be read as an SQL comment and the statement would list the
        // whole register.
        SqlTestemunha->setSql(
            QString(searchTemplate_).replace(QStringLiteral("--1"), kCondicaoNenhuma));
        SqlTestemunha->Open();
        LerVinculadas();
    } catch (const std::exception&) {
        MensagemAviso(QStringLiteral("Não foi possível Abrir a Tabela Principal"));
        Close();
        return;
    }
    // A case without links shows none (and keeps its case id).
    if (!SqlPrincipal->IsEmpty()) CarregarCampos();
    SqlPrincipal->Tag = 2;
    // Done last, so that the case's sector has the final say on the buttons after the base and the
    // loading above.
    AplicarSetor();
}

// Allows or blocks the buttons that change links, according to the user's sector. The search, the
// lists and the register button are not touched, so a user of another sector can still look.
void TFormVincularTestemunha::AplicarSetor() {
    // The distribution works on the cases of every sector and is not told the case's sector.
    const bool pode =
        Sessao().SetorId == setor::Distribuicao || ProcessoNoSetorDoUsuario(ProcessoId());
    // The same answer goes to all three buttons, and it is set both ways: a later call can enable
    // again what an earlier one disabled.
    for (QToolButton* botao : {Inserir, Salvar, Apagar}) botao->setEnabled(pode);
}

// Rereads the links of the case in the district. The query is closed first so that the new
// parameters apply to a fresh read. Errors are not caught here but pass to the caller; in FormShow
// they lead to its warning.
void TFormVincularTestemunha::LerVinculadas() {
    SQLTestemunhaVinculada->Close();
    SQLTestemunhaVinculada->ParamByName("intProcessoId") = ProcessoId();
    SQLTestemunhaVinculada->ParamByName("intMunicipioComarcaId") =
        intMunicipioComarcaId->text().toInt();
    SQLTestemunhaVinculada->Open();
}

// Copies the current found witness's id into the hidden edit, or empties the edit when the list is
// closed, empty or past its end. The emptying matters as much as the copy: an id left from an
// earlier search could otherwise be saved.
void TFormVincularTestemunha::AtualizarTestemunhaAtual() {
    if (SqlTestemunha->Active() && !SqlTestemunha->IsEmpty() && !SqlTestemunha->Eof())
        intTestemunhaID->setText(SqlTestemunha->FieldByName("intTestemunhaId").AsString());
    else
        intTestemunhaID->clear();
}

// Runs the name search and returns false only when the database failed, after showing the error.
// An empty result is still true, so the caller decides whether to mention it.
bool TFormVincularTestemunha::Pesquisar() {
    try {
        SqlTestemunha->Close();
        // The condition replaces the marker in a copy of the template, and the typed text travels
        // as a parameter, so quotes in a name such as D'Ávila cannot disturb the statement.
        SqlTestemunha->setSql(
            QString(searchTemplate_)
                .replace(QStringLiteral("--1"), kCondicaoNome, Qt::CaseInsensitive));
        SqlTestemunha->ParamByName("strTestemunha") =
            ParametroBuscaTestemunha(strTestemunha->text());
        SqlTestemunha->Open();
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
        return false;
    }
    // Called directly as well as through AfterScroll, so that a search without rows surely empties
    // the id of the previous one.
    AtualizarTestemunhaAtual();
    return true;
}

// The Enter key's search. A database error has already been shown by Pesquisar, so it returns at
// once; only a search that worked and found nobody gets the message and puts the focus back on the
// name.
void TFormVincularTestemunha::PesquisarTestemunha() {
    if (!Pesquisar()) return;
    if (SqlTestemunha->IsEmpty()) {
        ShowMessage(QStringLiteral("Não foram encontradas testemunhas."));
        strTestemunha->setFocus();
    }
}

// The button's search asks for a name before going to the database, since a blank one would not
// narrow the list. It leaves an empty result without a message.
void TFormVincularTestemunha::LocalizarClick() {
    if (strTestemunha->text().trimmed().isEmpty()) {
        MensagemInformacao(
            QStringLiteral("Favor informar o nome da Testemunha a ser vinculada ao Processo!"));
        return;
    }
    Pesquisar();
}

// Only the name is copied. The id needs nothing here, because scrolling to the row has already put
// it into intTestemunhaID. The check keeps a field from being read when the list is closed or
// empty.
void TFormVincularTestemunha::dbGrdTestemunhaDblClick() {
    if (SqlTestemunha->Active() && !SqlTestemunha->IsEmpty())
        strTestemunha->setText(SqlTestemunha->FieldByName("Testemunha").AsString());
}

// Starts a new link from nothing: name, found list, id and listing type. The id is cleared
// explicitly rather than left to the scroll event, so that a save right after this finds 0 and not
// the former witness.
void TFormVincularTestemunha::InserirClick() {
    strTestemunha->clear();
    SqlTestemunha->Close();
    intTestemunhaID->clear();
    intTipoArrolamentoID->SetLookupValue({});
    strTestemunha->setFocus();
}

// Checks the data, asks the user, links and then rereads the list. Each early return leaves the
// typed data as it was, so the user can correct it and save again.
void TFormVincularTestemunha::SalvarClick() {
    DadosVinculoTestemunha dados;
    // An empty id edit gives 0, so the rules see a missing witness as TestemunhaId 0.
    dados.TestemunhaId = intTestemunhaID->text().toInt();
    dados.Arrolamento = intTipoArrolamentoID->LookupValue();
    const std::optional<Recusa> recusa = RecusaVinculoTestemunha(dados);
    // The list of who listed the witness keeps its own colours: the refused
    // one while it is refused, white once it is not.
    const bool semArrolamento = recusa && recusa->Controle == intTipoArrolamentoID->objectName();
    intTipoArrolamentoID->setStyleSheet(semArrolamento ? QStringLiteral("background-color: #a6caf0")
                                                       : QStringLiteral("background-color: white"));
    if (recusa) {
        MostrarRecusaNaTela(this, *recusa);
        ShowMessage(kTestemunhaNaoVinculada);
        return;
    }
    // The found witness, or the linked one the form opened on.
    const QString nome = SqlTestemunha->Active() && !SqlTestemunha->IsEmpty()
                             ? SqlTestemunha->FieldByName("Testemunha").AsString()
                             : strTestemunha->text();
    // The question names the found list's current row in preference to the typed text. If the user
    // typed "Ana" and the list stands on "Ana Maria", it asks about "Ana Maria", the one whose id
    // will be sent.
    if (!Confirmar(QStringLiteral("Deseja vincular a testemunha ") + nome +
                   QStringLiteral(" ao processo ?"))) {
        ShowMessage(kTestemunhaNaoVinculada);
        return;
    }
    if (!Vincular(dados)) return;
    LerVinculadas();
    // Unlike InserirClick, this leaves the found list and intTestemunhaID as they are; only the
    // name and the listing type are emptied.
    strTestemunha->clear();
    intTipoArrolamentoID->SetLookupValue({});
    strTestemunha->setFocus();
}

// Has three outcomes: the call failed and its error is shown, the procedure turned the link down
// and its message is shown, or the witness is linked. Only the last returns true, and only then
// does SalvarClick reread the list and clear the entries.
bool TFormVincularTestemunha::Vincular(const DadosVinculoTestemunha& dados) {
    Query vincular(Sessao().Conexao, kSqlVincular);
    vincular.ParamByName("intProcessoId") = ProcessoId();
    vincular.ParamByName("intTestemunhaId") = dados.TestemunhaId;
    vincular.ParamByName("intTipoArrolamentoId") = dados.Arrolamento.toInt();
    vincular.ParamByName("intMunicipioComarcaId") = intMunicipioComarcaId->text().toInt();
    const RespostaProcedimento resposta = ChamarProcedimento(vincular, {"erro", "MSG"});
    // Tested before erro, because a call that failed brought no answer from the procedure to
    // judge.
    if (resposta.falhou) {
        MensagemErro(resposta.falha);
        return false;
    }
    if (resposta.erro != 0) {
        MensagemAviso(resposta.mensagem);
        ShowMessage(kTestemunhaNaoVinculada);
        return false;
    }
    return true;
}

// Works on the current row of the linked list, not on the found witness in intTestemunhaID. The
// check comes first because both the question and the delete read fields of that row.
void TFormVincularTestemunha::ApagarClick() {
    if (!SQLTestemunhaVinculada->Active() || SQLTestemunhaVinculada->IsEmpty()) {
        ShowMessage(QStringLiteral("Não existem testemunhas vinculadas ao processo!"));
        return;
    }
    if (!Confirmar(QStringLiteral("Deseja desvincular a testemunha ") +
                   SQLTestemunhaVinculada->FieldByName("Testemunha").AsString() +
                   QStringLiteral(" do processo ?")))
        return;
    try {
        Query desvincular(Sessao().Conexao, kSqlDesvincular);
        desvincular.ParamByName("intMunicipioComarcaId") = intMunicipioComarcaId->text().toInt();
        // The key is taken from the grid's row at the moment of the delete; the hidden
        // intProcessoTestemunhaId edit is not consulted.
        desvincular.ParamByName("intProcessoTestemunhaId") =
            SQLTestemunhaVinculada->FieldByName("intProcessoTestemunhaId").AsInteger();
        desvincular.ExecSQL();
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
        return;
    }
    // Reached only when the delete raised no error; after an error the list stays as it was.
    LerVinculadas();
    strTestemunha->setFocus();
}

// Brings the name from the register into the search edit, replacing what was typed even when the
// name comes back empty. A name that is not blank is then searched through the Localizar button,
// as if the user had clicked it.
void TFormVincularTestemunha::btnTestemunhasClick() {
    if (!AbrirCadastroTestemunha) return;
    strTestemunha->setText(AbrirCadastroTestemunha(this));
    if (!strTestemunha->text().trimmed().isEmpty()) Localizar->click();
}

// The base switches first and the sector rule is applied again after it, so the switch cannot
// leave the link buttons enabled for a user who may not use them.
void TFormVincularTestemunha::AlternarClick() {
    TFormBasicoProcesso::AlternarClick();
    AplicarSetor();
}
