/*
 * Registers witnesses in tblTestemunha, with one page for the person's data and another for the
 * person's documents. The hidden id field decides the mode: empty means a new witness, which
 * Gravar inserts, and a number means an update of that row. InserirClick enters the first mode and
 * SqlPrincipalAfterScroll the second, each setting the buttons and the documents page to match.
 * Saving runs the checks, then Gravar, then Reler. While the documents page is current,
 * naDocumentos_ sends saving and deleting to the documents grid instead of the witness.
 */
#include "records/FormCadastrarTestemunha.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/FormPesquisar.h"
#include "framework/Sessao.h"
#include "framework/VinculoControles.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "records/DocumentosPessoaRegras.h"
#include "records/GradeDocumentosPessoa.h"

namespace {

// The witnesses whose names begin with the text searched; the sex as its
// list shows it, the birth date as the screen shows it.
const QString kSqlLista = QStringLiteral(
    "select intTestemunhaId, strTestemunha, strEndereco, strComplemento, strBairro, strCEP,"
    " intMunicipioId, strFoneResidencial, strFoneComercial, strCelular, strFax, strEmail, strPai,"
    " strMae, to_char(dtaNascimento, 'DD/MM/YYYY') as dtaNascimento, intEstadoCivilId,"
    " intNacionalidadeId, intProfissaoId, intGrauInstrucaoId, strLocalTrabalho,"
    " case bolSexo when 'M' then 'Masculino' when 'F' then 'Feminino' else '' end as bolSexo,"
    " intMunicipioNaturalidadeId, strResponsavel"
    " from tblTestemunha where strTestemunha like :Nome order by strTestemunha");

const QString kColunas = QStringLiteral(
    "strTestemunha, strEndereco, strComplemento, strBairro, strCEP, intMunicipioId,"
    " strFoneResidencial, strFoneComercial, strCelular, strFax, strEmail, strPai, strMae,"
    " dtaNascimento, intEstadoCivilId, intNacionalidadeId, intProfissaoId, intGrauInstrucaoId,"
    " strLocalTrabalho, bolSexo, intMunicipioNaturalidadeId, strResponsavel");

// The key is the identity column's, read back by the insert itself.
const QString kSqlInserir = QStringLiteral(
    "insert into tblTestemunha (strTestemunha, strEndereco, strComplemento, strBairro, strCEP,"
    " intMunicipioId, strFoneResidencial, strFoneComercial, strCelular, strFax, strEmail, strPai,"
    " strMae, dtaNascimento, intEstadoCivilId, intNacionalidadeId, intProfissaoId,"
    " intGrauInstrucaoId, strLocalTrabalho, bolSexo, intMunicipioNaturalidadeId, strResponsavel)"
    " values (:strTestemunha, :strEndereco, :strComplemento, :strBairro, :strCEP,"
    " :intMunicipioId, :strFoneResidencial, :strFoneComercial, :strCelular, :strFax, :strEmail,"
    " :strPai, :strMae, :dtaNascimento, :intEstadoCivilId, :intNacionalidadeId, :intProfissaoId,"
    " :intGrauInstrucaoId, :strLocalTrabalho, :bolSexo, :intMunicipioNaturalidadeId,"
    " :strResponsavel) returning intTestemunhaId");

// Uses the same parameter names as the insert, so one piece of code can bind both; only
// :intTestemunhaId is extra. The returning clause yields one row when the id exists and none when
// it doesn't, which is how Gravar notices a missing witness.
const QString kSqlAlterar = QStringLiteral(
    "update tblTestemunha set strTestemunha = :strTestemunha, strEndereco = :strEndereco,"
    " strComplemento = :strComplemento, strBairro = :strBairro, strCEP = :strCEP,"
    " intMunicipioId = :intMunicipioId, strFoneResidencial = :strFoneResidencial,"
    " strFoneComercial = :strFoneComercial, strCelular = :strCelular, strFax = :strFax,"
    " strEmail = :strEmail, strPai = :strPai, strMae = :strMae, dtaNascimento = :dtaNascimento,"
    " intEstadoCivilId = :intEstadoCivilId, intNacionalidadeId = :intNacionalidadeId,"
    " intProfissaoId = :intProfissaoId, intGrauInstrucaoId = :intGrauInstrucaoId,"
    " strLocalTrabalho = :strLocalTrabalho, bolSexo = :bolSexo,"
    " intMunicipioNaturalidadeId = :intMunicipioNaturalidadeId, strResponsavel = :strResponsavel"
    " where intTestemunhaId = :intTestemunhaId returning intTestemunhaId");

// Must run before kSqlApagar, so that no document row still refers to the witness when its own row
// goes.
const QString kSqlApagarDocumentos =
    QStringLiteral("delete from tblTestemunhaDocumento where intTestemunhaId = :intTestemunhaId");
const QString kSqlApagar =
    QStringLiteral("delete from tblTestemunha where intTestemunhaId = :intTestemunhaId");

}  // namespace

// Lets other code open the same list without repeating the query. :Nome is compared with like, so
// a search by prefix needs the wildcard in the value, as in MARIA%.
const QString& TFormCadastrarTestemunha::ComandoLista() {
    return kSqlLista;
}

TFormCadastrarTestemunha::TFormCadastrarTestemunha(QWidget* dono) : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Cadastrar Testemunha"));
    Titulo->setText(QStringLiteral("Cadastrar Testemunha"));
    pgTestemunha = NovasAbas(AreaCliente, QStringLiteral("pgTestemunha"));
    tabDadosTestemunha = NovaAba(pgTestemunha, QStringLiteral("tabDadosTestemunha"),
                                 QStringLiteral("Dados da Testemunha"));
    tabDocumentos =
        NovaAba(pgTestemunha, QStringLiteral("tabDocumentos"), QStringLiteral("Complemento"));
    intTestemunhaId = new TwwDBEdit(tabDadosTestemunha, QStringLiteral("intTestemunhaId"));
    intTestemunhaId->hide();
    ModeloCamposPessoa modelo;
    modelo.colunaNome = QStringLiteral("strTestemunha");
    modelo.legendaNome = QStringLiteral("Nome &Completo:");
    modelo.legendaEndereco = QStringLiteral("&Endereço:");
    modelo.legendaBairro = QStringLiteral("&Bairro:");
    modelo.legendaComplemento = QStringLiteral("Com&plemento:");
    modelo.legendaMunicipio = QStringLiteral("&Município:");
    modelo.legendaNascimento = QStringLiteral("&Data Nascimento:");
    modelo.legendaNaturalidade = QStringLiteral("&Natural de:");
    modelo.legendaSexo = QStringLiteral("&Sexo :");
    modelo.mascaraCep = QStringLiteral("99.999-999");
    // Has the same shape as the DD/MM/YYYY text that kSqlLista produces, for example 05/03/1980;
    // the two have to change together.
    modelo.mascaraNascimento = QStringLiteral("99/99/9999");
    // The same words that kSqlLista makes out of 'F' and 'M', so a sex read from the list matches
    // an entry here.
    modelo.sexos = {QStringLiteral("Feminino"), QStringLiteral("Masculino")};
    modelo.comResponsavel = true;
    strTestemunha = MontarCamposPessoa(tabDadosTestemunha, modelo);

    auto* docs = new QVBoxLayout(tabDocumentos);
    Documentos = new TGradeDocumentosPessoa(tabDocumentos, DonoDocumentos::Testemunha);
    docs->addWidget(Documentos);

    // Connected only after both pages and the grid exist, because the handler uses them and
    // building the tabs can itself change the current page.
    connect(pgTestemunha, &QTabWidget::currentChanged, this,
            [this](int pagina) { pgTestemunhaChange(pagina); });
}

QString TFormCadastrarTestemunha::NomeTestemunha() const {
    return strTestemunha->text();
}

// Gives 0 when the id field is empty or holds no number, which the form treats as a witness not
// yet saved.
int TFormCadastrarTestemunha::TestemunhaId() const {
    return intTestemunhaId->text().toInt();
}

void TFormCadastrarTestemunha::FormCreate() {
    // The key control and the search column are set before the base FormCreate, so they are
    // already in place while it runs.
    CampoChave = intTestemunhaId;
    CampoLocalizar = QStringLiteral("strTestemunha");
    TFormBasico::FormCreate();
    SqlPrincipal->Tag = 2;
    SqlPrincipal->setSql(kSqlLista);
    Imprimir->hide();
}

void TFormCadastrarTestemunha::FormShow() {
    TFormBasico::FormShow();
    // The data page has to be current before InserirClick, which returns at once while
    // naDocumentos_ is set. The form therefore opens ready for a new witness.
    pgTestemunha->setCurrentWidget(tabDadosTestemunha);
    strTestemunha->setFocus();
    InserirClick();
}

// Document rows need the key of a saved witness, so the page stays hidden until there is one; the
// tooltip on the tab gives the reason.
void TFormCadastrarTestemunha::MostrarDocumentos(bool visivel) {
    pgTestemunha->setTabVisible(pgTestemunha->indexOf(tabDocumentos), visivel);
    pgTestemunha->setTabToolTip(
        pgTestemunha->indexOf(tabDocumentos),
        visivel ? QString() : QStringLiteral("A Testemunha tem de ser salva..."));
}

// Puts the form in new-witness mode. It also serves as the last step of cancelling and of
// deleting, since both end with a blank form.
void TFormCadastrarTestemunha::InserirClick() {
    if (naDocumentos_) return;  // "&Novo" does nothing on the documents page
    TFormBasico::InserirClick();
    // The blank id is what makes the next Gravar insert instead of overwriting the witness shown
    // before.
    intTestemunhaId->clear();
    LimparListasPessoa();
    DefinirCor(strTestemunha, Qt::white);
    Documentos->Abrir(0);
    MostrarDocumentos(false);
    pgTestemunha->setCurrentWidget(tabDadosTestemunha);
    strTestemunha->setFocus();
    SqlPrincipal->Close();
    Apagar->setVisible(true);
    // The caption is also the state that ApagarClick tests: with nothing saved yet, the button
    // cancels the entry instead of deleting a row.
    Apagar->setText(QStringLiteral("&Cancelar"));
    Apagar->setEnabled(true);
    Localizar->setEnabled(true);
    Fechar->setEnabled(true);
    Salvar->setEnabled(true);
}

void TFormCadastrarTestemunha::LocalizarClick() {
    // Closed before the dialog opens, so that an active query afterwards can only come from the
    // search. If it is still closed, the method returns without loading anything.
    SqlPrincipal->Close();
    SqlPrincipal->setSql(kSqlLista);
    auto dialogo = TFormModelo::Criar<TFormPesquisar>(this);
    dialogo->ComandoPesquisa = kSqlLista;
    dialogo->FormChamador = this;
    dialogo->Titulo->setText(QStringLiteral("Pesquisar por Testemunha"));
    dialogo->wwDBGrid1->SetSelected({QStringLiteral("strTestemunha\t100\tNome Testemunha"),
                                     QStringLiteral("strEndereco\t100\tEndereço")});
    dialogo->exec();
    dialogo.reset();
    if (!SqlPrincipal->Active()) return;
    SqlPrincipalAfterScroll();
}

// Loads the current row into the controls and switches to existing-witness mode. With a closed or
// empty query only the base handler runs and the mode is left as it was.
void TFormCadastrarTestemunha::SqlPrincipalAfterScroll() {
    TFormBasico::SqlPrincipalAfterScroll();
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    vinculo::CarregarCampos(this, *SqlPrincipal);
    MostrarDocumentos(true);
    Inserir->setEnabled(true);
    Salvar->setEnabled(true);
    Apagar->setVisible(true);
    Apagar->setEnabled(true);
    Apagar->setText(QStringLiteral("&Apagar"));
    // Comes after CarregarCampos because TestemunhaId() reads the id field, which must already
    // hold the new row's key.
    Documentos->Abrir(TestemunhaId());
}

void TFormCadastrarTestemunha::SalvarClick() {
    if (naDocumentos_) {
        // On the documents page the button saves the document row.
        Documentos->PostarSeConfirmado();
        return;
    }
    if (const std::optional<Recusa> recusa = RecusaTestemunha(strTestemunha->text())) {
        DefinirCor(strTestemunha, clCampoAzul);
        MostrarMensagemRecusa(*recusa);
        strTestemunha->setFocus();
        return;
    }
    DefinirCor(strTestemunha, Qt::white);
    const QString nascimento = TextoDigitadoPessoa(dtaNascimento);
    // The birth date is optional: an empty one passes, and only a typed one has to be a real date.
    if (!nascimento.isEmpty() && !DataNascimentoDigitada(nascimento).isValid()) {
        ShowMessage(kDataInvalida);
        dtaNascimento->setFocus();
        return;
    }
    // Read before Gravar, which fills in the id field. For a new witness stored under key 57, the
    // field is empty here and reads 57 afterwards, so testing it later would never find a new one.
    const bool nova = intTestemunhaId->text().trimmed().isEmpty();
    if (!Gravar()) return;
    OperacaoOk = true;
    Apagar->setText(QStringLiteral("&Apagar"));
    Reler(TestemunhaId());
    if (nova) {
        // The page is shown before it is selected, because pgTestemunhaChange turns back from a
        // documents page that is hidden. The grid is then opened on the key just stored.
        MostrarDocumentos(true);
        pgTestemunha->setCurrentWidget(tabDocumentos);
        AbrirDocumentos();
    }
}

// Inserts or updates according to the id field and returns false, after a message, when nothing
// was stored. The id field is written only on success, so a failed save keeps its mode and can be
// repeated.
bool TFormCadastrarTestemunha::Gravar() {
    TSessao& sessao = Sessao();
    const bool nova = intTestemunhaId->text().trimmed().isEmpty();
    Query gravar(sessao.Conexao, nova ? kSqlInserir : kSqlAlterar);
    if (!nova) gravar.ParamByName("intTestemunhaId") = TestemunhaId();
    gravar.ParamByName("strTestemunha") = strTestemunha->text().trimmed().toUpper();
    PassarDadosPessoa(gravar, true);
    try {
        // Opened as a query instead of merely executed, because both statements return the key as
        // a row.
        gravar.Open();
    } catch (const ErroBanco& falha) {
        MostrarFalha(falha);
        return false;
    }
    if (gravar.IsEmpty()) {
        // Deleted by another workstation meanwhile.
        MensagemErro(QStringLiteral("A testemunha não foi encontrada. Utilize o botão Localizar."));
        return false;
    }
    // From here on a new witness counts as saved, and the next save is an update. After an update
    // the number is unchanged.
    intTestemunhaId->setText(gravar.FieldByName("intTestemunhaId").AsString());
    return true;
}

// Reopens the list on the saved name and moves to the saved row. A name typed as "Maria Lima"
// searches for MARIA LIMA%, which may bring longer names too, so Locate picks the row by its id.
void TFormCadastrarTestemunha::Reler(int id) {
    SqlPrincipal->Close();
    SqlPrincipal->setSql(kSqlLista);
    SqlPrincipal->ParamByName("Nome") = strTestemunha->text().trimmed().toUpper() + u'%';
    SqlPrincipal->Open();
    SqlPrincipal->Locate("intTestemunhaId", id);
    // Calls the base handler by name, so this line does not run the override, which would reload
    // the controls and reopen the documents.
    TFormBasico::SqlPrincipalAfterScroll();
}

void TFormCadastrarTestemunha::AbrirDocumentos() {
    Documentos->Abrir(TestemunhaId());
    Documentos->intTipoDocumentoId->setFocus();
}

void TFormCadastrarTestemunha::pgTestemunhaChange(int pagina) {
    const bool documentos = pgTestemunha->widget(pagina) == tabDocumentos;
    // Selecting the data page triggers this handler again for that page, so the outer call returns
    // without touching naDocumentos_.
    if (documentos && !pgTestemunha->isTabVisible(pgTestemunha->indexOf(tabDocumentos))) {
        pgTestemunha->setCurrentWidget(tabDadosTestemunha);
        return;
    }
    // naDocumentos_ still describes the page being left, so the grid is asked only when the user
    // really comes from the documents. It must be updated after this test.
    if (!documentos && naDocumentos_) Documentos->ConfirmarAoSairDaPagina();
    naDocumentos_ = documentos;
    Imprimir->setVisible(false);
    Apagar->setToolTip(documentos ? QStringLiteral("Cancelar/Apagar alterações/registro atual...")
                                  : QString());
    if (documentos) Apagar->setVisible(true);
}

// Has three meanings: on the documents page it acts on the grid, under "&Cancelar" it drops the
// entry, and otherwise it deletes the witness. The caption is compared literally, so a change to
// it must also be made where it is set.
void TFormCadastrarTestemunha::ApagarClick() {
    if (naDocumentos_) {
        Documentos->ApagarClick();
        return;
    }
    if (Apagar->text() == QLatin1String("&Cancelar")) {
        if (!Confirmar(QStringLiteral("Deseja cancelar as alterações?"))) return;
        InserirClick();
        return;
    }
    // The id is tested first, so no question appears when there is no saved witness to delete.
    if (TestemunhaId() <= 0 || !Confirmar(QStringLiteral("Deseja apagar o registro!"))) return;
    if (!ApagarTestemunha()) return;
    InserirClick();
}

bool TFormCadastrarTestemunha::ApagarTestemunha() {
    TSessao& sessao = Sessao();
    try {
        // The documents and the witness go together; a witness linked to a
        // case is refused by its links and keeps its documents.
        Transacao transacao(sessao.Conexao);
        Query documentos(sessao.Conexao, kSqlApagarDocumentos);
        documentos.ParamByName("intTestemunhaId") = TestemunhaId();
        documentos.ExecSQL();
        Query apagar(sessao.Conexao, kSqlApagar);
        apagar.ParamByName("intTestemunhaId") = TestemunhaId();
        apagar.ExecSQL();
        // Reached only when both deletions succeeded; an ErroBanco from either one skips it, and
        // the caller then leaves the witness on the screen.
        transacao.Confirmar();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
        return false;
    }
    return true;
}
