/*
 * Registers jurors and their identity documents on two pages that share one set of buttons. The
 * hidden key entry holds the state: blank or zero is a juror not yet registered, and the documents
 * page stays open only for a positive key. Saving checks the entries, calls the stored procedure,
 * takes the key it returns, rereads the juror and moves on to the documents. naDocumentacao_
 * remembers the page in view, so Salvar and Apagar act on the juror or on the documents grid
 * accordingly.
 */
#include "records/FormCadastrarJurado.h"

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
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "framework/VinculoControles.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "records/DocumentosPessoaRegras.h"
#include "records/GradeDocumentosPessoa.h"

namespace {

// The jurors whose names begin with the text searched; the sex as its list
// shows it, the birth date as the screen shows it.
const QString kSqlLista = QStringLiteral(
    "select intJuradoId, strJurado, strEndereco, strComplemento, strBairro, strCEP,"
    " intMunicipioId, strFoneResidencial, strFoneComercial, strCelular, strFax, strEmail, strPai,"
    " strMae, to_char(dtaNascimento, 'DD/MM/YYYY') as dtaNascimento, intEstadoCivilId,"
    " intNacionalidadeId, intProfissaoId, intGrauInstrucaoId, strLocalTrabalho,"
    " case bolSexo when 'M' then 'Masculino' when 'F' then 'Feminino' end as bolSexo,"
    " intMunicipioNaturalidadeId"
    " from tblJurado where strJurado like :Nome order by strJurado");

// Registers a new juror (no key) or alters the one with the key.
const QString kSqlCadastrar = QStringLiteral(
    "select * from sp_CadastrarJurado(:strJurado, :strEndereco, :strComplemento, :strBairro,"
    " :strCEP, :intMunicipioId, :strFoneResidencial, :strFoneComercial, :strCelular, :strFax,"
    " :strEmail, :strPai, :strMae, :dtaNascimento, :intEstadoCivilId, :intNacionalidadeId,"
    " :intProfissaoId, :intGrauInstrucaoId, :strLocalTrabalho, :bolSexo,"
    " :intMunicipioNaturalidadeId, :intUsuarioId, :intJuradoId)");

}  // namespace

const QString& TFormCadastrarJurado::ComandoLista() {
    return kSqlLista;
}

TFormCadastrarJurado::TFormCadastrarJurado(QWidget* dono) : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Cadastrar Jurado"));
    Titulo->setText(QStringLiteral("Cadastrar Jurado"));
    pgJurado = NovasAbas(AreaCliente, QStringLiteral("pgJurado"));
    tabDadosJurado =
        NovaAba(pgJurado, QStringLiteral("tabDadosJurado"), QStringLiteral("Dados do Jurado"));
    tabDocumentacao =
        NovaAba(pgJurado, QStringLiteral("tabDocumentacao"), QStringLiteral("Documentação"));
    intJuradoId = new TwwDBEdit(tabDadosJurado, QStringLiteral("intJuradoId"));
    intJuradoId->hide();
    ModeloCamposPessoa modelo;
    modelo.colunaNome = QStringLiteral("strJurado");
    modelo.legendaNome = QStringLiteral("Nome Completo:");
    modelo.legendaEndereco = QStringLiteral("Endereço:");
    modelo.legendaBairro = QStringLiteral("Bairro:");
    modelo.legendaComplemento = QStringLiteral("Complemento:");
    modelo.legendaMunicipio = QStringLiteral("Município:");
    modelo.legendaNascimento = QStringLiteral("Data de Nascimento:");
    modelo.legendaNaturalidade = QStringLiteral("Naturalidade:");
    modelo.legendaSexo = QStringLiteral("Sexo:");
    modelo.mascaraCep = QStringLiteral("99999-999");
    // Two or four digits of year.
    modelo.mascaraNascimento = QStringLiteral("99/99/9900");
    modelo.sexos = {QStringLiteral("Masculino"), QStringLiteral("Feminino")};
    // intEstadoCivilId is touched only after this call, which builds the person entries and
    // returns the one for the name.
    strJurado = MontarCamposPessoa(tabDadosJurado, modelo);
    // The juror's civil-state list has its own title.
    intEstadoCivilId->Selected = {QStringLiteral("strEstadoCivil\t30\tEstado Cívil")};

    auto* docs = new QVBoxLayout(tabDocumentacao);
    lblNomeCompleto = Rotulo(tabDocumentacao, QStringLiteral("lblNomeCompleto"), {});
    docs->addWidget(lblNomeCompleto);
    Documentos = new TGradeDocumentosPessoa(tabDocumentacao, DonoDocumentos::Jurado);
    docs->addWidget(Documentos);

    // Connected after the pages are in place: QTabWidget signals a change when its first page is
    // added, and the handler needs the finished form.
    connect(pgJurado, &QTabWidget::currentChanged, this,
            [this](int pagina) { pgJuradoChange(pagina); });
}

// A blank or non-numeric entry converts to 0, which the form treats as no juror.
int TFormCadastrarJurado::JuradoId() const {
    return intJuradoId->text().toInt();
}

void TFormCadastrarJurado::FormCreate() {
    CampoChave = intJuradoId;
    CampoLocalizar = QStringLiteral("strJurado");
    TFormBasico::FormCreate();
    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(kSqlLista);
    Imprimir->hide();
}

// Each showing starts on a blank new juror, whatever was on screen before.
void TFormCadastrarJurado::FormShow() {
    TFormBasico::FormShow();
    pgJurado->setCurrentWidget(tabDadosJurado);
    InserirClick();
    Fechar->setEnabled(true);
}

// Hiding a tab keeps its page and index, so the documents grid lives on while out of reach.
void TFormCadastrarJurado::MostrarDocumentacao(bool visivel) {
    pgJurado->setTabVisible(pgJurado->indexOf(tabDocumentacao), visivel);
}

void TFormCadastrarJurado::LimparDados() {
    LimparCampos();
    intJuradoId->clear();
    LimparListasPessoa();
}

void TFormCadastrarJurado::InserirClick() {
    // Leaving the documents page first lets pgJuradoChange call ConfirmarAoSairDaPagina while the
    // old juror's key is still on screen; the clearing below takes that key away.
    if (naDocumentacao_) pgJurado->setCurrentWidget(tabDadosJurado);
    TFormBasico::InserirClick();
    LimparDados();
    SqlPrincipal->Close();
    Localizar->setEnabled(true);
    MostrarDocumentacao(false);
    // Opening for key 0 leaves the grid without the previous juror.
    Documentos->Abrir(0);
    lblNomeCompleto->clear();
    pgJurado->setCurrentWidget(tabDadosJurado);
    Salvar->setEnabled(true);
    Apagar->setEnabled(true);
    Fechar->setEnabled(true);
    strJurado->setFocus();
}

void TFormCadastrarJurado::LocalizarClick() {
    SqlPrincipal->Close();
    SqlPrincipal->setSql(kSqlLista);
    auto dialogo = TFormModelo::Criar<TFormPesquisar>(this);
    dialogo->ComandoPesquisa = kSqlLista;
    dialogo->FormChamador = this;
    dialogo->Titulo->setText(QStringLiteral("Pesquisar pelo Nome do Jurado"));
    dialogo->wwDBGrid1->SetSelected({QStringLiteral("strJurado\t100\tNome"),
                                     QStringLiteral("strEndereco\t100\tEndereço"),
                                     QStringLiteral("strMae\t100\tNome Mãe")});
    dialogo->exec();
    // The dialog is gone before the screen is filled; a query left open is taken as the search's
    // result.
    dialogo.reset();
    if (SqlPrincipal->Active()) SqlPrincipalAfterScroll();
}

void TFormCadastrarJurado::SqlPrincipalAfterScroll() {
    TFormBasico::SqlPrincipalAfterScroll();
    // An empty or closed list leaves the loaded entries as they are.
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    vinculo::CarregarCampos(this, *SqlPrincipal);
    lblNomeCompleto->setText(strJurado->text());
    MostrarDocumentacao(true);
    Inserir->setEnabled(true);
    Salvar->setEnabled(true);
    Apagar->setEnabled(true);
    Apagar->setText(QStringLiteral("&Apagar"));
    // Must follow CarregarCampos, since JuradoId reads the key entry that the load fills.
    Documentos->Abrir(JuradoId());
}

// On the documents page this hands over to the grid and stops; on the data page it checks and
// writes the juror.
void TFormCadastrarJurado::SalvarClick() {
    if (naDocumentacao_) {
        Documentos->PostarSeConfirmado();
        return;
    }
    DadosJurado dados;
    dados.Nome = strJurado->text();
    dados.Sexo = bolSexo->currentText();
    dados.Nascimento = TextoDigitadoPessoa(dtaNascimento);
    if (const std::optional<Recusa> recusa = RecusaJurado(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    if (!Gravar()) return;
    // Set by hand, as this save does not go through the inherited SalvarClick.
    OperacaoOk = true;
    SqlPrincipal->Close();
    SqlPrincipal->ParamByName("Nome") = strJurado->text().trimmed().toUpper();
    SqlPrincipal->Open();
    // Namesakes can share the list, so the juror just saved is picked by key.
    SqlPrincipal->Locate("intJuradoId", JuradoId());
    SqlPrincipalAfterScroll();
    // The page change runs pgJuradoChange, which finds a positive key by now and asks nothing.
    pgJurado->setCurrentWidget(tabDocumentacao);
    Documentos->intTipoDocumentoId->setFocus();
    Inserir->setEnabled(true);
    Fechar->setEnabled(true);
}

// One procedure serves both cases, chosen by the key: with 12 on screen juror 12 is altered, with
// a blank entry a null goes and a new juror is made.
bool TFormCadastrarJurado::Gravar() {
    TSessao& sessao = Sessao();
    Query cadastrar(sessao.Conexao, kSqlCadastrar);
    cadastrar.ParamByName("strJurado") = strJurado->text().trimmed();
    PassarDadosPessoa(cadastrar, false);
    cadastrar.ParamByName("intUsuarioId") = sessao.UsuarioId;
    // The juror found is altered under its key; a new one takes the key the procedure gives.
    cadastrar.ParamByName("intJuradoId") = JuradoId() > 0 ? QVariant(JuradoId()) : QVariant();
    // A null value carries no type of its own, so the integer type is stated.
    cadastrar.ParamByName("intJuradoId").DataType = TipoCampo::Inteiro;
    const RespostaProcedimento resposta = ChamarProcedimento(cadastrar, {"erro", "msg"}, [&] {
        intJuradoId->setText(cadastrar.FieldByName("intJuradoId").AsString());
    });
    if (!resposta.Ok()) return MostrarRecusa(resposta);
    return true;
}

void TFormCadastrarJurado::pgJuradoChange(int pagina) {
    const bool documentacao = pgJurado->widget(pagina) == tabDocumentacao;
    // An unregistered juror has no key to hang documents on. The return to the data page calls
    // this handler again to no effect, since naDocumentacao_ is still false; a successful save
    // then opens the documents itself.
    if (documentacao && JuradoId() <= 0) {
        const bool salvar = Confirmar(QStringLiteral("Deseja salvar o jurado?"));
        pgJurado->setCurrentWidget(tabDadosJurado);
        if (salvar) SalvarClick();
        return;
    }
    // naDocumentacao_ still holds the previous page here, which is how a departure from the
    // documents is told; it is updated only afterwards.
    if (!documentacao && naDocumentacao_) Documentos->ConfirmarAoSairDaPagina();
    naDocumentacao_ = documentacao;
}

void TFormCadastrarJurado::ApagarClick() {
    // The documents grid has its own deletion; the clearing below is for the data page.
    if (naDocumentacao_) {
        Documentos->ApagarClick();
        return;
    }
    // This register deletes no juror: the data page is only cleared.
    LimparDados();
    SqlPrincipal->Close();
    MostrarDocumentacao(false);
    Documentos->Abrir(0);
    lblNomeCompleto->clear();
    Apagar->setText(QStringLiteral("&Cancelar"));
}
