/*
 * Registers the parties to lawsuits: natural persons, legal persons and public bodies, told apart
 * by type 1, 2 and 3. The form owns the buttons, the search and the writing of the party, while
 * its two pages hold the entries, the documents, the aliases and the traits. Hidden key entries
 * carry the state: a blank intParteId means a new party, and changes to the keys are signalled to
 * the pages. FormShow picks the mode from that key, so openers set or clear it before exec. Saving
 * inserts or updates in one transaction, then locks the type.
 */
#include "records/FormCadastrarParte.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/FormPesquisar.h"
#include "framework/LimitesColunas.h"
#include "framework/Sessao.h"
#include "framework/VinculoControles.h"
#include "platform/Documentos.h"
#include "platform/Mensagens.h"
#include "platform/db/Transacao.h"
#include "records/CadastroParteRegras.h"
#include "records/CadastroParteSql.h"
#include "records/EntradasCadastroParte.h"
#include "records/PaginaComplementoParte.h"
#include "records/PaginaDadosParte.h"
#include "records/PainelDocumentosParte.h"

using namespace cadastro_parte_sql;
using entradas_parte::IdOuNulo;
using entradas_parte::Lookup;
using entradas_parte::TextoDigitado;
using entradas_parte::TextoOuNulo;

// One copy serves all instances of the form, so the search statement outlives the window that
// stored it. FormShow stores it when opening for a new party, and Pesquisar fills it if it is
// still empty.
QString TFormCadastrarParte::ComandoPesquisaParte;

namespace {

// The code line's captions are bold.
QLabel* Negrito(QLabel* rotulo) {
    // The label hands out its font read-only, so a copy is changed and set back.
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

// Runs a write of several statements in one transaction on the shared
// connection: committed when the writer returns, rolled back when it throws.
template <typename Escrita>
void EmTransacao(Conexao& conexao, Escrita escrita) {
    // When escrita throws, Confirmar is skipped and the exception goes on to the caller, which has
    // to catch and report it. A writer that wants its work undone must therefore throw; returning
    // early would commit.
    Transacao transacao(conexao);
    escrita();
    transacao.Confirmar();
}

}  // namespace

// ---------------------------------------------------------------- the form

QString TFormCadastrarParte::TextoSqlLista() {
    return kSqlListaPartes;
}

// The order matters here: the pages have to exist before the required fields are declared, the
// signals connected and the column limits applied, because all of these reach into the pages'
// entries.
TFormCadastrarParte::TFormCadastrarParte(QWidget* dono) : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Cadastrar Parte"));
    Titulo->setText(QStringLiteral("Cadastrar  Parte"));
    Conexao& conexao = Sessao().Conexao;

    auto* layout = new QVBoxLayout(AreaCliente);
    auto* linhaCodigo = new QHBoxLayout;
    lblCodigo =
        Negrito(Rotulo(AreaCliente, QStringLiteral("lblCodigo"), QStringLiteral("Código:")));
    lblIdParte = Negrito(Rotulo(AreaCliente, QStringLiteral("lblIdParte"), {}));
    // Hidden keys of the party, of its legal-person record and of its natural-person record. They
    // are entries, not plain numbers, so that loading a row can fill them by name and their
    // textChanged signal can tell the pages.
    intParteId = new TwwDBEdit(AreaCliente, QStringLiteral("intParteId"));
    intParteJuridicaId = new TwwDBEdit(AreaCliente, QStringLiteral("intParteJuridicaId"));
    intParteFisica = new TwwDBEdit(AreaCliente, QStringLiteral("intParteFisica"));
    for (TwwDBEdit* oculto : {intParteId, intParteJuridicaId, intParteFisica}) oculto->hide();
    linhaCodigo->addWidget(lblCodigo);
    linhaCodigo->addWidget(lblIdParte);
    linhaCodigo->addStretch();
    auto* aviso = Rotulo(AreaCliente, QStringLiteral("lblAviso"),
                         QStringLiteral("AVISO: campos em negrito são obrigatórios "));
    linhaCodigo->addWidget(aviso);
    layout->addLayout(linhaCodigo);

    PageControl1 = new QTabWidget(AreaCliente);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Both pages are created without a parent; addTab places them under the tab widget, which then
    // owns them.
    tsDadosParte = new TPaginaDadosParte;
    tsComplemento = new TPaginaComplementoParte;
    PageControl1->addTab(tsDadosParte, QStringLiteral("Dados da Parte"));
    PageControl1->addTab(tsComplemento, QStringLiteral("Complemento"));
    layout->addWidget(PageControl1);

    // ---- party data
    CamposObrigatorios.Declarar({{tsDadosParte->strParte, kParteSemNome, tsDadosParte},
                                 {tsDadosParte->intMunicipioId, kParteSemMunicipio, tsDadosParte}});

    // ---- aliases and traits

    // ---- queries
    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(TextoSqlLista());
    // Only prepared here. The AfterOpen hook passes the rows to the birthplace list at each
    // opening of the query.
    SqlNaturalidade =
        new TADOQuery(this, QStringLiteral("SqlNaturalidade"), conexao, kSqlNaturalidade);
    SqlNaturalidade->AfterOpen = [this](TADOQuery& q) {
        tsDadosParte->intMunicipioNaturalidadeId->DefinirConsulta(q);
    };

    // The "&Local." button offers the search by name and by surname.
    auto* menuLocalizar = new QMenu(Localizar);
    menuLocalizar->setObjectName(QStringLiteral("PopupLocalizar"));
    menuLocalizar->addAction(QStringLiteral("Nome"), this, [this] { Pesquisar(false); });
    menuLocalizar->addAction(QStringLiteral("Sobrenome"), this, [this] { Pesquisar(true); });
    // In this mode the arrow part of the button opens the menu, while a click on the button itself
    // keeps its own action, the search by name in LocalizarClick.
    Localizar->setMenu(menuLocalizar);
    Localizar->setPopupMode(QToolButton::MenuButtonPopup);

    // textChanged also fires when code sets the text, unlike textEdited, so setting or clearing
    // the hidden key is enough to refresh the code shown at the top.
    connect(intParteId, &QLineEdit::textChanged, lblIdParte, &QLabel::setText);
    // The clicked signal follows a user's click and not a plain setChecked, so FormShow and
    // InserirClick call intTipoParteIdClick themselves after setting the type.
    for (QAbstractButton* botao : tsDadosParte->intTipoParteId->findChildren<QAbstractButton*>())
        connect(botao, &QAbstractButton::clicked, this, [this] { intTipoParteIdClick(); });
    // Connected after both pages were added, since the first addTab already changes the current
    // page.
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int indice) { PageControl1Change(indice); });
    // The pages work on the party and the person the form shows.
    connect(intParteId, &QLineEdit::textChanged, tsDadosParte->documentos,
            [this](const QString& id) { tsDadosParte->documentos->DefinirParte(id.toInt()); });
    // Aliases and traits belong to the natural person's record, hence a different key from the
    // documents above. A blank key converts to 0.
    connect(intParteFisica, &QLineEdit::textChanged, tsComplemento,
            [this](const QString& id) { tsComplemento->DefinirPessoa(id.toInt()); });

    // No entry takes more than the column it is saved to stores.
    LimitarPelasColunas(
        this, QStringLiteral("tblParte"),
        {"strParte", "strEndereco", "strComplemento", "strBairro", "strCEP", "strFoneResidencial",
         "strFoneComercial", "strCelular", "strFax", "strEmail"});
    // Each name in these lists is both the column and the object name of its entry, so renaming an
    // entry takes its limit away.
    LimitarPelasColunas(this, QStringLiteral("tblParteFisica"),
                        {"strPai", "strMae", "strResponsavel", "strLocalTrabalho"});
    LimitarPelasColunas(this, QStringLiteral("tblParteJuridica"), {"strNomeFantasia"});
    LimitarPelasColunas(this, QStringLiteral("tblParteDocumento"), {"strOrgaoExpedidor"});
    // The entry is called strNumeroDocumento but its column is strDocumento, so the pair is given
    // explicitly instead of through the list of shared names.
    LimitarPelaColuna(tsDadosParte->documentos->strNumeroDocumento,
                      QStringLiteral("tblParteDocumento"), QStringLiteral("strDocumento"));
    LimitarPelasColunas(this, QStringLiteral("tblParteFisicaAlcunha"), {"strParteFisicaAlcunha"});
    LimitarPelasColunas(this, QStringLiteral("tblParteFisicaCaracteristica"),
                        {"strParteFisicaCaracteristica"});
}

// ---------------------------------------------------------------- life

void TFormCadastrarParte::FormCreate() {
    TFormBasico::FormCreate();
    CampoChave = intParteId;
    CampoLocalizar = QStringLiteral("strParte");
    PrepararListasReferencia();
    NomePredefinido = false;
    // The remembered party is reset at creation, so SetParteId has an effect only when called
    // after FormCreate.
    ParteIdInicial = 0;
}

void TFormCadastrarParte::PrepararListasReferencia() {
    tsDadosParte->PrepararListasReferencia();
}

// Opens in one of two modes. With a key in intParteId, the party is loaded with its type locked
// and the search turned off. With a blank key, the form starts a new natural person, takes over a
// suggested name and, if the open list holds the remembered party, turns to that one. In both
// modes TravarEdicao comes last, because the steps before it enable the controls that it has to
// disable.
void TFormCadastrarParte::FormShow() {
    TFormBasico::FormShow();
    PageControl1->setTabVisible(PageControl1->indexOf(tsComplemento), false);
    PageControl1->setCurrentWidget(tsDadosParte);
    if (!intParteId->text().isEmpty()) {
        tsDadosParte->strParte->setEnabled(PermiteAlterarCadastro);
        // A query that is already open is kept with its rows; only a closed one is replaced by the
        // statement that reads this single party.
        if (!SqlPrincipal->Active()) {
            SqlPrincipal->setSql(kSqlUmaParte);
            SqlPrincipal->ParamByName("intParteId") = intParteId->text().toInt();
            SqlPrincipal->Open();
        }
        tsDadosParte->intTipoParteId->setEnabled(false);
        tsDadosParte->bolPerfil->setEnabled(false);
        tsDadosParte->documentos->show();
        Inserir->setEnabled(PermiteAlterarCadastro);
        Salvar->setEnabled(true);
        Apagar->setVisible(PermiteAlterarCadastro);
        Apagar->setText(QStringLiteral("&Apagar"));
        Apagar->setEnabled(true);
        Localizar->setEnabled(false);
        Fechar->setEnabled(true);
        if (!SqlPrincipal->IsEmpty() && ParteIdInicial > 0)
            SqlPrincipal->Locate("intParteId", ParteIdInicial);
        // Loads the row reached into the entries, whether or not Locate was needed to get there.
        AutoNavegar();
        TravarEdicao();
        return;
    }
    // The list statement is remembered for Pesquisar before later steps can replace the text in
    // SqlPrincipal.
    ComandoPesquisaParte = SqlPrincipal->Sql();
    // InserirClick sets ParteIdInicial to 0, so the party asked for is copied first. With 57
    // remembered, lembrado stays 57 and the Locate below can still look for it.
    const int lembrado = ParteIdInicial;
    InserirClick();
    tsDadosParte->intTipoParteId->SetValue(QStringLiteral("1"));
    intTipoParteIdClick();
    Fechar->setEnabled(true);
    Apagar->setText(QStringLiteral("&Cancelar"));
    Apagar->setEnabled(false);
    // The suggested name goes in after InserirClick has set up the blank entry, and only when the
    // opener gave one.
    if (!NomeInicial.isEmpty()) tsDadosParte->strParte->setText(NomeInicial);
    // The tests run left to right, so Locate is tried only on an open list with rows and for a
    // real key. When it fails, the form stays in new-party mode.
    if (SqlPrincipal->Active() && !SqlPrincipal->IsEmpty() && lembrado > 0 &&
        SqlPrincipal->Locate("intParteId", lembrado))
        MostrarModoExistente();
    TravarEdicao();
}

// Applies the consult-only mode; without SomenteConsulta it changes nothing. It has to follow any
// code that enables buttons, as the last setting wins.
void TFormCadastrarParte::TravarEdicao() {
    if (!SomenteConsulta) return;
    // Clearing the permission reaches further than the buttons below: later steps such as
    // Pesquisar read it and then keep the name disabled and Apagar hidden.
    PermiteAlterarCadastro = false;
    for (QToolButton* comando :
         {Inserir, Salvar, Apagar, tsDadosParte->documentos->btnInserirDocumento,
          tsDadosParte->documentos->btnApagarDocumento, tsComplemento->btnInserirAlcunha,
          tsComplemento->btnApagarAlcunha, tsComplemento->btnInserirCaracteristica,
          tsComplemento->btnApagarCaracteristica})
        comando->setEnabled(false);
    // findChildren descends through both pages, so entries added there later are covered too. Line
    // entries become read-only instead of disabled, which still lets their text be selected and
    // copied; combo boxes have no such state and are disabled.
    for (QLineEdit* entrada : AreaCliente->findChildren<QLineEdit*>()) entrada->setReadOnly(true);
    for (QComboBox* lista : AreaCliente->findChildren<QComboBox*>()) lista->setEnabled(false);
    for (TwwRadioGroup* grupo : AreaCliente->findChildren<TwwRadioGroup*>())
        grupo->setEnabled(false);
}

// The suggested name and the remembered party serve one opening only. intParteId is left alone
// here, so that CadastrarNovaParte can still read the key once exec returns.
void TFormCadastrarParte::FormClose(TCloseAction& Action) {
    TFormBasico::FormClose(Action);
    LimparNomeParte();
    ParteIdInicial = 0;
}

// ---------------------------------------------------------------- openers

void TFormCadastrarParte::SetParteId(int parteId) {
    // Only remembers the key. ExibirParte copies it to the hidden entry, and FormShow uses it to
    // find the row in an open list.
    ParteIdInicial = parteId;
}

QString TFormCadastrarParte::NomeParte() const {
    return tsDadosParte->strParte->text();
}

void TFormCadastrarParte::HabilitarNome(bool habilitado) {
    tsDadosParte->strParte->setEnabled(habilitado);
}

// FormShow uses the name only when it opens for a new party; for an existing one the stored name
// is shown.
void TFormCadastrarParte::SetNomeParte(const QString& nome) {
    NomeInicial = nome;
    NomePredefinido = true;
}

void TFormCadastrarParte::LimparNomeParte() {
    NomeInicial.clear();
}

// Shows the party given earlier to SetParteId. A key below 1 is refused with a message and the
// window does not open.
void TFormCadastrarParte::ExibirParte() {
    if (ParteIdInicial < 1) {
        MensagemErro(QStringLiteral("Parte não informada"));
        return;
    }
    // This filled key is what makes FormShow choose the existing-party mode.
    intParteId->setText(QString::number(ParteIdInicial));
    exec();
}

// Clears the key so that FormShow starts a new party, then judges the outcome by the key left
// behind. IncluirParte fills it only after its transaction has been committed, so closing without
// saving gives 0 and the result is false.
bool TFormCadastrarParte::CadastrarNovaParte() {
    intParteId->clear();
    exec();
    return IdDaParte() > 0;
}

// A blank entry gives 0, which callers can test as no party.
int TFormCadastrarParte::IdDaParte() const {
    return intParteId->text().toInt();
}

// Builds the opener's record from the screen, except for the document number, which is read from
// the database. Type 1 looks for the CPF and type 2 for the CNPJ; type 3 has neither and returns
// with only the key, name and kind. The caller owns the result.
std::unique_ptr<TRecParte> TFormCadastrarParte::ObterRecParte() {
    auto registro = std::make_unique<TRecParte>();
    registro->ParteId = IdDaParte();
    registro->Nome = tsDadosParte->strParte->text();
    const QString tipo = tsDadosParte->intTipoParteId->Value();
    registro->PessoaJuridica = tipo == QLatin1String("2");
    const int tipoDocumento = tipo == QLatin1String("1")   ? kDocumentoCPF
                              : tipo == QLatin1String("2") ? kDocumentoCNPJ
                                                           : 0;
    if (tipoDocumento == 0) return registro;
    Query documento(Sessao().Conexao, kSqlDocumentoDaParte);
    documento.ParamByName("intParteId") = registro->ParteId;
    documento.ParamByName("intTipoDocumentoId") = tipoDocumento;
    documento.Open();
    // A party without that document is still returned, with no number set. If there are several
    // rows, only the first one is read.
    if (!documento.IsEmpty()) {
        const QString numero = documento.FieldByName("strDocumento").AsString();
        if (tipoDocumento == kDocumentoCPF)
            registro->SetCPF(numero);
        else
            registro->SetCNPJ(numero);
    }
    return registro;
}

// ---------------------------------------------------------------- modes

void TFormCadastrarParte::InserirClick() {
    // Drops the opener's party, which is why FormShow takes its own copy before calling here.
    ParteIdInicial = 0;
    TFormBasico::InserirClick();
    Localizar->setEnabled(true);
    tsDadosParte->intTipoParteId->SetValue(QStringLiteral("1"));
    for (TwwDBLookupCombo* lista :
         {tsDadosParte->intMunicipioId, tsDadosParte->intProfissaoId,
          tsDadosParte->intMunicipioNaturalidadeId, tsDadosParte->intNacionalidadeId,
          tsDadosParte->intEstadoCivilId, tsDadosParte->intGrauInstrucaoId})
        lista->SetLookupValue(QStringLiteral("0"));
    // Index -1 is no choice. SalvarClick tests for an index of 0 or more, so an untouched group
    // reaches the rule as unanswered instead of as its first option.
    tsDadosParte->bolSexo->SetItemIndex(-1);
    tsDadosParte->bolPerfil->SetItemIndex(-1);
    // Documents and complement need a stored party to belong to, so both stay hidden until a save
    // or a found party brings them back.
    tsDadosParte->documentos->hide();
    PageControl1->setTabVisible(PageControl1->indexOf(tsComplemento), false);
    Fechar->setEnabled(true);
    tsDadosParte->strParte->setEnabled(true);
    tsDadosParte->intTipoParteId->setEnabled(true);
    tsDadosParte->bolPerfil->setEnabled(true);
    // Closing the three queries keeps the previous party's documents, aliases and traits from
    // staying behind a new one.
    tsDadosParte->documentos->SqlDocumentos->Close();
    tsComplemento->SqlAlcunhas->Close();
    tsComplemento->SqlCaracteristicas->Close();
    // Called after the type is set to 1, so that the fields shown match a natural person.
    intTipoParteIdClick();
    // The name was enabled above; a disabled entry could not take the focus.
    tsDadosParte->strParte->setFocus();
    Apagar->setText(QStringLiteral("&Cancelar"));
    Apagar->setEnabled(false);
}

// Turns the screen from new to existing party. Type and profile are locked because AlterarParte
// updates the natural- or legal-person record that is there and creates none of another type.
void TFormCadastrarParte::MostrarModoExistente() {
    tsDadosParte->strParte->setEnabled(PermiteAlterarCadastro);
    Apagar->setText(QStringLiteral("&Apagar"));
    Apagar->setVisible(PermiteAlterarCadastro);
    Apagar->setEnabled(PermiteAlterarCadastro);
    tsDadosParte->intTipoParteId->setEnabled(false);
    tsDadosParte->bolPerfil->setEnabled(false);
    tsDadosParte->documentos->show();
    Inserir->setEnabled(true);
    AutoNavegar();
}

// Each move to another row refills the entries and the pages.
void TFormCadastrarParte::SqlPrincipalAfterScroll() {
    TFormBasico::SqlPrincipalAfterScroll();
    AutoNavegar();
}

// Shows the current row. Visibility is set here from the stored type and not through
// intTipoParteIdClick, because that handler clears the choice in bolPerfil for type 3 and would
// wipe out the stored profile.
void TFormCadastrarParte::AutoNavegar() {
    if (SqlPrincipal->Active() && !SqlPrincipal->IsEmpty()) {
        vinculo::CarregarCampos(this, *SqlPrincipal);
        const QString tipo = SqlPrincipal->FieldByName("intTipoParteId").AsString();
        tsDadosParte->gbPessoaFisica->setVisible(tipo == QLatin1String("1"));
        tsDadosParte->lblNomeFantasia->setVisible(tipo != QLatin1String("1"));
        tsDadosParte->strNomeFantasia->setVisible(tipo != QLatin1String("1"));
        tsDadosParte->lblTipoOrgao->setVisible(tipo == QLatin1String("3"));
        tsDadosParte->bolPerfil->setVisible(tipo == QLatin1String("3"));
        // Set explicitly after the general load, from the text of the stored column.
        tsDadosParte->bolPerfil->SetValue(SqlPrincipal->FieldByName("bolPerfil").AsString());
    }
    // Runs even without a row, so that the pages follow whatever keys the hidden entries hold.
    AbrirSubRegistros();
}

// The complement page is offered only when a natural-person record exists. Both a blank key and 0
// count as none; IncluirParte writes 0 when it finds no record, so the page stays hidden then too.
void TFormCadastrarParte::AbrirSubRegistros() {
    LerDocumentos();
    LerComplemento();
    PageControl1->setTabVisible(
        PageControl1->indexOf(tsComplemento),
        !intParteFisica->text().isEmpty() && intParteFisica->text() != QLatin1String("0"));
}

void TFormCadastrarParte::LerDocumentos() {
    tsDadosParte->documentos->Ler();
}

void TFormCadastrarParte::LerComplemento() {
    tsComplemento->Ler();
}

// Type 1 shows the natural-person box, type 2 the trade name, and type 3 the trade name with the
// kind of body. Choosing type 3 also clears the kind, so the clerk has to pick one anew.
void TFormCadastrarParte::intTipoParteIdClick() {
    const QString tipo = tsDadosParte->intTipoParteId->Value();
    tsDadosParte->lblNomeFantasia->setVisible(tipo == QLatin1String("2") ||
                                              tipo == QLatin1String("3"));
    tsDadosParte->strNomeFantasia->setVisible(tipo == QLatin1String("2") ||
                                              tipo == QLatin1String("3"));
    tsDadosParte->gbPessoaFisica->setVisible(tipo == QLatin1String("1"));
    tsDadosParte->lblTipoOrgao->setVisible(tipo == QLatin1String("3"));
    tsDadosParte->bolPerfil->setVisible(tipo == QLatin1String("3"));
    if (tipo == QLatin1String("3")) tsDadosParte->bolPerfil->SetItemIndex(-1);
}

// Only entering the complement page matters. Without a stored party the clerk is asked to save; a
// no returns to the data page, and after a successful save BotoesAposSalvar does the same.
void TFormCadastrarParte::PageControl1Change(int indice) {
    if (PageControl1->widget(indice) != tsComplemento) return;
    if (intParteId->text().isEmpty()) {
        if (Confirmar(QStringLiteral("Deseja salvar a parte?")))
            SalvarClick();
        else
            PageControl1->setCurrentWidget(tsDadosParte);
        return;
    }
    // A page already read is not read again, which spares a trip to the database at each change of
    // page.
    if (!tsComplemento->Lida()) LerComplemento();
}

// ---------------------------------------------------------------- search

void TFormCadastrarParte::LocalizarClick() {
    Pesquisar(false);
}

// Searches by name or by surname. The flag changes only the dialog's title and label here; the
// statement is the same for both. The dialog gets this form as FormChamador, and afterwards an
// open SqlPrincipal is taken as the party found.
void TFormCadastrarParte::Pesquisar(bool sobrenome) {
    // Needed when the form was opened for an existing party, as that path of FormShow stores no
    // list statement.
    if (ComandoPesquisaParte.isEmpty()) ComandoPesquisaParte = TextoSqlLista();
    // SqlPrincipal may still hold the single-party statement from FormShow or the text altered by
    // AlterarParte, so the full list statement is put back before searching.
    SqlPrincipal->setSql(ComandoPesquisaParte);
    auto dialogo = TFormModelo::Criar<TFormPesquisar>(this);
    dialogo->ComandoPesquisa = ComandoPesquisaParte;
    dialogo->FormChamador = this;
    dialogo->Titulo->setText(sobrenome ? QStringLiteral("Pesquisar pelo Sobrenome da Parte")
                                       : QStringLiteral("Pesquisar pelo Nome da Parte"));
    if (sobrenome) dialogo->Label1->setText(QStringLiteral("SOBRENOME:"));
    // Each item is column, width and title, parted by tabs: strParte, 100 wide, headed Nome Parte.
    dialogo->wwDBGrid1->SetSelected({QStringLiteral("strParte\t100\tNome Parte"),
                                     QStringLiteral("strEndereco\t100\tEndereço"),
                                     QStringLiteral("strBairro\t50\tBairro")});
    dialogo->exec();
    // The dialog is destroyed before the form's own controls are changed.
    dialogo.reset();
    tsDadosParte->strParte->setEnabled(PermiteAlterarCadastro);
    Apagar->setText(QStringLiteral("&Apagar"));
    Apagar->setVisible(PermiteAlterarCadastro);
    Apagar->setEnabled(PermiteAlterarCadastro);
    // Without an open query there is no party to show, so the type stays as it was.
    if (SqlPrincipal->Active()) {
        tsDadosParte->intTipoParteId->setEnabled(false);
        tsDadosParte->documentos->show();
        Inserir->setEnabled(true);
        AutoNavegar();
    }
}

// ---------------------------------------------------------------- saving

void TFormCadastrarParte::SalvarClick() {
    // Removes the marks of an earlier refusal, so that only the field refused this time stands
    // out.
    RestaurarCorCampos();
    // The entries are copied into a plain structure, which lets the rules decide without knowing
    // the controls. One refusal at a time comes back, and nothing has been written at that point.
    DadosCadastroParte dados;
    dados.Nome = tsDadosParte->strParte->text();
    dados.TipoParte = tsDadosParte->intTipoParteId->Value().toInt();
    dados.SexoEscolhido = tsDadosParte->bolSexo->ItemIndex() >= 0;
    dados.TipoOrgaoEscolhido = tsDadosParte->bolPerfil->ItemIndex() >= 0;
    // With no municipality chosen, MunicipioId keeps its initial value in the structure.
    const QVariant municipio = IdOuNulo(tsDadosParte->intMunicipioId);
    if (!municipio.isNull()) dados.MunicipioId = municipio.toInt();
    dados.Nascimento = TextoDigitado(tsDadosParte->dtaNascimento);
    if (const std::optional<Recusa> recusa = RecusaCadastroParte(dados)) {
        MostrarRecusa(*recusa);
        return;
    }
    // The birth date is kept as the register writes it.
    if (dados.TipoParte == kPessoaFisica && !dados.Nascimento.isEmpty())
        tsDadosParte->dtaNascimento->setText(
            DataDigitada(dados.Nascimento).toString(QStringLiteral("dd/MM/yyyy")));
    // The key decides between update and insert. The buttons change only after success; a failure
    // leaves the entries on screen for another try.
    if (!intParteId->text().isEmpty()) {
        if (AlterarParte()) BotoesAposSalvar();
        return;
    }
    if (IncluirParte()) BotoesAposSalvar();
}

void TFormCadastrarParte::MostrarRecusa(const Recusa& recusa) {
    // The rule gives the order of the refusals (the sex of a person comes before the
    // municipality); the required-field group paints and focuses the field it refuses.
    MostrarMensagemRecusa(recusa);
    // The page is changed first, because a control on a page out of view could not usefully take
    // the focus. A negative Aba means the refusal is tied to no page.
    if (recusa.Aba >= 0) PageControl1->setCurrentIndex(recusa.Aba);
    // A refusal may name no control, or one that is not found; then the message alone is shown.
    auto* controle = recusa.Controle.isEmpty() ? nullptr : findChild<QWidget*>(recusa.Controle);
    if (!controle) return;
    // The choice groups keep their colour; an entry is drawn refused.
    if (qobject_cast<TwwRadioGroup*>(controle))
        controle->setFocus();
    else
        CamposObrigatorios.Recusar(controle);
}

// Writes a new party through the stored procedure and returns true once it is committed and its
// key is on screen. All parameters are bound for all types, with null for those that do not apply,
// since a single statement serves the three.
bool TFormCadastrarParte::IncluirParte() {
    TSessao& sessao = Sessao();
    const QString tipo = tsDadosParte->intTipoParteId->Value();
    const bool fisica = tipo == QLatin1String("1");
    const QString nascimento = TextoDigitado(tsDadosParte->dtaNascimento);
    Query cadastro(sessao.Conexao, kSqlCadastrarParte);
    cadastro.ParamByName("intTipoParteId") = tipo.toInt();
    cadastro.ParamByName("strParte") = tsDadosParte->strParte->text();
    cadastro.ParamByName("strEndereco") = TextoOuNulo(tsDadosParte->strEndereco->text());
    cadastro.ParamByName("strComplemento") = TextoOuNulo(tsDadosParte->strComplemento->text());
    cadastro.ParamByName("strBairro") = TextoOuNulo(tsDadosParte->strBairro->text());
    cadastro.ParamByName("strCEP") = TextoOuNulo(TextoDigitado(tsDadosParte->strCEP));
    cadastro.ParamByName("intMunicipioId") = IdOuNulo(tsDadosParte->intMunicipioId);
    cadastro.ParamByName("strFoneResidencial") =
        TextoOuNulo(tsDadosParte->strFoneResidencial->text());
    cadastro.ParamByName("strFoneComercial") = TextoOuNulo(tsDadosParte->strFoneComercial->text());
    cadastro.ParamByName("strCelular") = TextoOuNulo(tsDadosParte->strCelular->text());
    cadastro.ParamByName("strFax") = TextoOuNulo(tsDadosParte->strFax->text());
    cadastro.ParamByName("strEmail") = TextoOuNulo(tsDadosParte->strEmail->text());
    // From here on, the data of a natural person is sent only for type 1. Text left in a hidden
    // box after a change of type is thus not stored.
    cadastro.ParamByName("strPai") =
        fisica ? TextoOuNulo(tsDadosParte->strPai->text()) : QVariant();
    cadastro.ParamByName("strMae") =
        fisica ? TextoOuNulo(tsDadosParte->strMae->text()) : QVariant();
    cadastro.ParamByName("strResponsavel") =
        fisica ? TextoOuNulo(tsDadosParte->strResponsavel->text()) : QVariant();
    // The column takes date and time, so the day is sent at midnight: 05/03/1980 goes as 5 March
    // 1980, 00:00.
    cadastro.ParamByName("dtaNascimento") =
        fisica && !nascimento.isEmpty() ? QVariant(QDateTime(DataDigitada(nascimento), QTime(0, 0)))
                                        : QVariant();
    // A null carries no type, so the type is stated for the case without a birth date.
    cadastro.ParamByName("dtaNascimento").DataType = TipoCampo::DataHora;
    cadastro.ParamByName("intEstadoCivilId") =
        fisica ? IdOuNulo(tsDadosParte->intEstadoCivilId) : QVariant();
    cadastro.ParamByName("intNacionalidadeId") =
        fisica ? IdOuNulo(tsDadosParte->intNacionalidadeId) : QVariant();
    cadastro.ParamByName("intProfissaoId") =
        fisica ? IdOuNulo(tsDadosParte->intProfissaoId) : QVariant();
    cadastro.ParamByName("intGrauInstrucaoId") =
        fisica ? IdOuNulo(tsDadosParte->intGrauInstrucaoId) : QVariant();
    cadastro.ParamByName("strLocalTrabalho") =
        fisica ? TextoOuNulo(tsDadosParte->strLocalTrabalho->text()) : QVariant();
    // Only a natural person has a sex.
    cadastro.ParamByName("bolSexo") =
        fisica ? QVariant(tsDadosParte->bolSexo->Value()) : QVariant();
    cadastro.ParamByName("intMunicipioNaturalidadeId") =
        fisica ? IdOuNulo(tsDadosParte->intMunicipioNaturalidadeId) : QVariant();
    // The reverse of the fields above: a natural person has no trade name, so null is sent.
    cadastro.ParamByName("strNomeFantasia") =
        fisica ? QVariant() : TextoOuNulo(tsDadosParte->strNomeFantasia->text());
    cadastro.ParamByName("intUsuarioId") = sessao.UsuarioId;
    // Only type 3 has a profile; the others send null.
    cadastro.ParamByName("bolPerfil") =
        tipo == QLatin1String("3") ? QVariant(tsDadosParte->bolPerfil->Value()) : QVariant();
    cadastro.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;

    // These three live outside the writer so that the catch below can tell a refusal by the
    // procedure from a failure of the database.
    int erro = 0;
    QString mensagem;
    int novoId = 0;
    try {
        // The procedure writes the party and its sub-record together; a
        // refusal or a failure leaves none of them.
        EmTransacao(sessao.Conexao, [&] {
            // Opened and not just executed, because the procedure answers with a row holding erro,
            // msg and the new key.
            cadastro.Open();
            erro = cadastro.FieldByName("erro").AsInteger();
            mensagem = cadastro.FieldByName("msg").AsString();
            novoId = cadastro.FieldByName("intParteId").AsInteger();
            // Throwing is what undoes the transaction; a plain return would commit. An answer with
            // erro 0 but key 0 also counts as failed and, if msg is empty, gets the text given
            // here.
            if (erro != 0 || novoId <= 0)
                throw ErroBanco(mensagem.isEmpty() ? QStringLiteral("Parte não cadastrada.")
                                                   : mensagem);
        });
    } catch (const ErroBanco& falha) {
        // A blank key keeps the form in new-party mode, so the next save inserts again. If the
        // procedure set erro, its own message is shown; otherwise the exception goes to
        // MostrarFalha.
        intParteId->clear();
        if (erro != 0)
            MensagemErro(mensagem);
        else
            MostrarFalha(falha);
        return false;
    }
    MensagemInformacao(QStringLiteral("Dados salvos com sucesso."));
    // Filled only after the commit. The change of text also updates the code shown and gives the
    // documents panel its party.
    intParteId->setText(QString::number(novoId));

    // The procedure's answer is read only for the party's key, so the key of the sub-record is
    // looked up here. AlterarParte needs it for later updates.
    Query linha(sessao.Conexao, fisica ? kSqlIdParteFisica : kSqlIdParteJuridica);
    linha.ParamByName("intParteId") = novoId;
    linha.Open();
    const QString subRegistro =
        linha.IsEmpty() ? QStringLiteral("0") : linha.FieldByName("id").AsString();
    if (fisica) {
        // Setting the key passes the person to the complement page through textChanged, so it must
        // come before LerComplemento.
        intParteFisica->setText(subRegistro);
        LerComplemento();
    } else {
        intParteJuridicaId->setText(subRegistro);
    }
    return true;
}

// Updates the party, its sub-record and, for type 3, its profile in one transaction, so a failure
// in any of them leaves the stored party unchanged. Returns false after showing the failure; the
// entries stay on screen.
bool TFormCadastrarParte::AlterarParte() {
    TSessao& sessao = Sessao();
    const QString tipo = tsDadosParte->intTipoParteId->Value();
    const int parteId = IdDaParte();
    try {
        EmTransacao(sessao.Conexao, [&] {
            // The name is written only by those allowed to change it.
            QString alterar = kSqlAlterarParte;
            // The statement carries a marker where the name assignment belongs. It becomes that
            // assignment or nothing, so the strParte parameter is there only with the permission.
            alterar.replace(kMarcaNomeParte,
                            PermiteAlterarCadastro ? kFragmentoNomeParte : QString());
            Query parte(sessao.Conexao, alterar);
            parte.ParamByName("strEndereco") = TextoOuNulo(tsDadosParte->strEndereco->text());
            parte.ParamByName("strComplemento") = TextoOuNulo(tsDadosParte->strComplemento->text());
            parte.ParamByName("strBairro") = TextoOuNulo(tsDadosParte->strBairro->text());
            parte.ParamByName("strCEP") = TextoOuNulo(TextoDigitado(tsDadosParte->strCEP));
            parte.ParamByName("intMunicipioId") = IdOuNulo(tsDadosParte->intMunicipioId);
            parte.ParamByName("strFoneResidencial") =
                TextoOuNulo(tsDadosParte->strFoneResidencial->text());
            parte.ParamByName("strFoneComercial") =
                TextoOuNulo(tsDadosParte->strFoneComercial->text());
            parte.ParamByName("strCelular") = TextoOuNulo(tsDadosParte->strCelular->text());
            parte.ParamByName("strFax") = TextoOuNulo(tsDadosParte->strFax->text());
            parte.ParamByName("strEmail") = TextoOuNulo(tsDadosParte->strEmail->text());
            // Bound under the same condition that put the parameter into the statement; the two
            // tests must stay alike.
            if (PermiteAlterarCadastro)
                parte.ParamByName("strParte") = tsDadosParte->strParte->text();
            parte.ParamByName("intTipoParteId") = tipo.toInt();
            parte.ParamByName("intParteId") = parteId;
            parte.ExecSQL();

            // Types 2 and 3 share the legal-person record. GravarPerfilOrgao does its own test for
            // type 3 and returns at once for type 2.
            if (tipo != QLatin1String("1")) {
                Query juridica(sessao.Conexao, kSqlAlterarParteJuridica);
                juridica.ParamByName("strNomeFantasia") =
                    TextoOuNulo(tsDadosParte->strNomeFantasia->text());
                juridica.ParamByName("intParteJuridicaId") = intParteJuridicaId->text().toInt();
                juridica.ParamByName("intParteId") = parteId;
                juridica.ExecSQL();
                // Runs inside this transaction because it writes on the same shared connection.
                GravarPerfilOrgao(parteId);
            } else {
                const QString nascimento = TextoDigitado(tsDadosParte->dtaNascimento);
                Query fisica(sessao.Conexao, kSqlAlterarParteFisica);
                fisica.ParamByName("strPai") = TextoOuNulo(tsDadosParte->strPai->text());
                fisica.ParamByName("strMae") = TextoOuNulo(tsDadosParte->strMae->text());
                fisica.ParamByName("strResponsavel") =
                    TextoOuNulo(tsDadosParte->strResponsavel->text());
                // A blank entry clears the stored date by sending null; otherwise the day is sent
                // at midnight, as in IncluirParte.
                fisica.ParamByName("dtaNascimento") =
                    nascimento.isEmpty()
                        ? QVariant()
                        : QVariant(QDateTime(DataDigitada(nascimento), QTime(0, 0)));
                fisica.ParamByName("dtaNascimento").DataType = TipoCampo::DataHora;
                fisica.ParamByName("intEstadoCivilId") = IdOuNulo(tsDadosParte->intEstadoCivilId);
                fisica.ParamByName("intMunicipioNaturalidadeId") =
                    IdOuNulo(tsDadosParte->intMunicipioNaturalidadeId);
                fisica.ParamByName("intNacionalidadeId") =
                    IdOuNulo(tsDadosParte->intNacionalidadeId);
                fisica.ParamByName("intProfissaoId") = IdOuNulo(tsDadosParte->intProfissaoId);
                fisica.ParamByName("intGrauInstrucaoId") =
                    IdOuNulo(tsDadosParte->intGrauInstrucaoId);
                fisica.ParamByName("strLocalTrabalho") =
                    TextoOuNulo(tsDadosParte->strLocalTrabalho->text());
                fisica.ParamByName("bolSexo") = tsDadosParte->bolSexo->Value();
                fisica.ParamByName("intParteFisicaId") = intParteFisica->text().toInt();
                fisica.ParamByName("intParteId") = parteId;
                fisica.ExecSQL();
            }
        });
    } catch (const ErroBanco& falha) {
        // The refusal says which field, in the clerk's words.
        MensagemErro(QStringLiteral("Erro ao salvar dados da parte.\r\r") + falha.mensagem());
        return false;
    }
    LerDocumentos();
    // The open list still shows the values from before the save, so it is read again.
    if (SqlPrincipal->Active()) {
        // With the permission the name may have changed, and a list filtered by the old name could
        // lose the party. The filter marker is therefore replaced by the condition on the party's
        // own key.
        if (PermiteAlterarCadastro) {
            QString texto = SqlPrincipal->Sql();
            texto.replace(kMarcaFiltro, kFiltroParteSalva);
            SqlPrincipal->setSql(texto);
            SqlPrincipal->ParamByName("intParteIdSalvo") = parteId;
            SqlPrincipal->Open();
        } else {
            // Without the permission the name is unchanged, so the same statement is run again.
            // Reopening loses the position, hence the Locate by key.
            SqlPrincipal->Close();
            SqlPrincipal->Open();
            SqlPrincipal->Locate("intParteId", parteId);
        }
    }
    MensagemInformacao(QStringLiteral("Dados salvos com sucesso."));
    return true;
}

// Deleting and inserting works whether or not a profile was stored before. Both statements must
// run in the caller's transaction; on their own, a failed insert would leave the body without a
// profile.
void TFormCadastrarParte::GravarPerfilOrgao(int parteId) {
    if (tsDadosParte->intTipoParteId->Value() != QLatin1String("3")) return;
    Conexao& conexao = Sessao().Conexao;
    Query apagar(conexao, kSqlApagarPerfilOrgao);
    apagar.ParamByName("intParteId") = parteId;
    apagar.ExecSQL();
    Query inserir(conexao, kSqlInserirPerfilOrgao);
    inserir.ParamByName("intParteId") = parteId;
    inserir.ParamByName("bolPerfil") = tsDadosParte->bolPerfil->Value();
    inserir.ExecSQL();
}

// Puts the form into existing-party mode after either kind of save: type and profile are locked,
// the documents appear and take the focus, and the complement page is offered to natural persons
// only.
void TFormCadastrarParte::BotoesAposSalvar() {
    LerDocumentos();
    tsDadosParte->intTipoParteId->setEnabled(false);
    tsDadosParte->bolPerfil->setEnabled(false);
    tsDadosParte->documentos->show();
    PageControl1->setTabVisible(PageControl1->indexOf(tsComplemento),
                                tsDadosParte->intTipoParteId->Value() == QLatin1String("1"));
    // The documents lie on the data page, so it has to be in front before they can take the focus.
    PageControl1->setCurrentWidget(tsDadosParte);
    tsDadosParte->documentos->setFocus();
    Inserir->setEnabled(PermiteAlterarCadastro);
    Fechar->setEnabled(true);
    Apagar->setText(QStringLiteral("&Apagar"));
    Apagar->setEnabled(PermiteAlterarCadastro);
    // The suggested name has served its purpose once the party is stored.
    LimparNomeParte();
}

// ---------------------------------------------------------------- deleting

void TFormCadastrarParte::ApagarClick() {
    // The button has two roles, told apart by the key: with a stored party it deletes, and with a
    // blank key it cancels the entry in progress.
    const int parteId = IdDaParte();
    if (!intParteId->text().isEmpty()) {
        // The register serves every district: a link anywhere keeps the party.
        Query vinculos(Sessao().Conexao, kSqlProcessosDaParte);
        vinculos.ParamByName("intParteId") = parteId;
        vinculos.Open();
        const int total = vinculos.FieldByName("totalProcesso").AsInteger();
        // One linked lawsuit is enough to refuse, and the message tells how many there are: a
        // total of 3 reads as 3 processo(s).
        if (total > 0) {
            MensagemErro(QStringLiteral("A Parte não pode ser excluída! Ela já está vinculada a ") +
                         QString::number(total) + QStringLiteral(" processo(s)"));
            return;
        }
        if (Confirmar(QStringLiteral("Deseja apagar o registro!"))) {
            Conexao& conexao = Sessao().Conexao;
            try {
                // The statements run in the order of the list, each with the same party key. If
                // one fails, the exception undoes those before it, so the party is not left half
                // deleted.
                EmTransacao(conexao, [&] {
                    for (const QString& instrucao : kSqlApagarParte) {
                        Query apagar(conexao, instrucao);
                        apagar.ParamByName("intParteId") = parteId;
                        apagar.ExecSQL();
                    }
                });
                // Cleared only after the commit, so a failed deletion keeps the party on screen.
                // The change of text also tells the documents panel that its party is gone.
                intParteId->clear();
            } catch (const ErroBanco& falha) {
                MensagemErro(falha.mensagem());
                MensagemAviso(QStringLiteral("A Parte não pode ser excluída!"));
                // Returns before the button settings below, leaving Apagar ready for the party
                // that is still there.
                return;
            }
        }
    } else {
        if (Confirmar(QStringLiteral("Deseja cancelar as alterações?"))) CarregarCampos();
        if (SqlPrincipal->Active()) {
            SqlPrincipal->Close();
            SqlPrincipal->Open();
        }
        InserirClick();
    }
    Apagar->setText(QStringLiteral("&Cancelar"));
    Apagar->setEnabled(false);
    tsDadosParte->intTipoParteId->setEnabled(false);
    ParteIdInicial = 0;
}

// ---------------------------------------------------------------- pages

QString TFormCadastrarParte::RemoverMascara(const QString& numero, int tipoDocumento) {
    // The rules for document numbers live in the documents panel; the form only passes these calls
    // on, and a change of rule belongs there. No panel instance is needed for them.
    return TPainelDocumentosParte::RemoverMascara(numero, tipoDocumento);
}

bool TFormCadastrarParte::ValidarCPFCNPJ(const QString& numero, int tipoDocumento) {
    return TPainelDocumentosParte::ValidarCPFCNPJ(numero, tipoDocumento);
}

QString TFormCadastrarParte::NumeroDocumentoExibido(const QString& numero, int tipoDocumento) {
    return TPainelDocumentosParte::NumeroDocumentoExibido(numero, tipoDocumento);
}

// Unlike the three calls above, this one acts on the panel of this form, so the pages must have
// been built.
void TFormCadastrarParte::AplicarMascaraGrid(int tipoDocumento) {
    tsDadosParte->documentos->AplicarMascara(tipoDocumento);
}

// The document handlers only pass the click to the panel, which works on the party received
// through DefinirParte.
void TFormCadastrarParte::btnInserirDocumentoClick() {
    tsDadosParte->documentos->InserirDocumentoClick();
}

void TFormCadastrarParte::btnApagarDocumentoClick() {
    tsDadosParte->documentos->ApagarDocumentoClick();
}

// Aliases and traits are handled by the complement page in the same way, for the natural person
// received through DefinirPessoa.
void TFormCadastrarParte::btnInserirAlcunhaClick() {
    tsComplemento->InserirAlcunhaClick();
}

void TFormCadastrarParte::btnApagarAlcunhaClick() {
    tsComplemento->ApagarAlcunhaClick();
}

void TFormCadastrarParte::intGrupoCaracteristicaFisicaIdChange() {
    tsComplemento->GrupoCaracteristicaMudou();
}

void TFormCadastrarParte::btnInserirCaracteristicaClick() {
    tsComplemento->InserirCaracteristicaClick();
}

void TFormCadastrarParte::btnApagarCaracteristicaClick() {
    tsComplemento->ApagarCaracteristicaClick();
}
