/*
 * Keeps the certificates of a district: one tab lists and filters them, the other enters or edits
 * one, with the cases attached to it. AtualizaSQL rebuilds and reopens the list, and MostraDados
 * copies its current row into the entry fields and opens that certificate's cases. The number box
 * is the shared state: NumeroAtual reads it, and saving, attaching cases, opening the document and
 * deleting act on that number. A certificate must be saved before cases or a document can be
 * attached. A filled issue date blocks changes, and issuing works on the certificates marked in
 * the list.
 */
#include "distribution/FormCadastrarCertidao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "distribution/CertidaoRegras.h"
#include "distribution/CertidaoSql.h"
#include "distribution/MarcacaoGrade.h"
#include "distribution/PaginaCadastroCertidao.h"
#include "distribution/PaginaConsultaCertidoes.h"
#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Documentos.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "records/FormEscolherProcessoNovo2.h"

// Hooks set from outside the form. Both are tested before use: without AbrirDocumento the document
// button does nothing, and without MostrarEmissao the certificates are still issued but their
// texts are not shown. AbrirDocumento receives the certificate number, the document model id and
// whether a document is already recorded.
std::function<void(QWidget*, int, int, bool)> TFormCadastrarCertidao::AbrirDocumento;
std::function<void(QWidget*, const QStringList&)> TFormCadastrarCertidao::MostrarEmissao;

using namespace SqlCertidao;

namespace {

// Turns an exception from the digit check into a plain "invalid", so it can be handed to
// RecusaCertidao as a yes/no test. The callers here pass tipo 1 for a CPF and 2 for a CNPJ.
bool CpfValido(const QString& digitos, int tipo) {
    try {
        return ValidarDigitosCPFCNPJ(digitos, tipo);
    } catch (const std::exception&) {
        return false;
    }
}

// Blank text becomes a null parameter instead of an empty string, and other text is trimmed: "  "
// gives null, " Ana " gives "Ana".
QVariant Nulo(const QString& texto) {
    return texto.trimmed().isEmpty() ? QVariant() : QVariant(texto.trimmed());
}

}  // namespace

TFormCadastrarCertidao::TFormCadastrarCertidao(QWidget* dono) : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormCadastrarCertidao"));
    setWindowTitle(QStringLiteral("Cadastrar Certidão"));
    Titulo->setText(QStringLiteral("Cadastrar Certidão"));
    resize(1000, 680);
    Localizar->hide();
    SqlPrincipal->Tag = 1;
    btDocumento = NovoBotao(ToolBar2, QStringLiteral("btDocumento"), QStringLiteral("Documento"));
    Clonar = NovoBotao(ToolBar2, QStringLiteral("Clonar"), QStringLiteral("Clonar"));

    TSessao& sessao = Sessao();
    SqlLista = new TADOQuery(this, QStringLiteral("SqlLista"), sessao.Conexao, kSqlLista);
    SqlLista->Tag = 1;
    sqlTipoCertidao =
        new TADOQuery(this, QStringLiteral("sqlTipoCertidao"), sessao.Conexao, kSqlTipos);
    sqlTipoCertidao->Tag = 1;
    sqlCertidaoProcesso =
        new TADOQuery(this, QStringLiteral("sqlCertidaoProcesso"), sessao.Conexao, kSqlCasos);
    sqlCertidaoProcesso->Tag = 1;

    auto* layout = new QGridLayout(AreaCliente);
    PageControl1 = NovasAbas(AreaCliente, QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 0, 0);
    tabConsultar =
        NovaAba(PageControl1, QStringLiteral("tabConsultar"), QStringLiteral("Consultar"));
    tabCadastrar =
        NovaAba(PageControl1, QStringLiteral("tabCadastrar"), QStringLiteral("Cadastrar"));
    // The order matters. CriarConsulta creates dbgCertidoes and CertidoesMarcadas, and
    // CriarCadastro registers the marking keys for both grids, so it needs them to exist. Both
    // also need the queries created above.
    CriarConsulta();
    CriarCadastro();

    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    connect(btDocumento, &QToolButton::clicked, this, [this] { btDocumentoClick(); });
    connect(Clonar, &QToolButton::clicked, this, [this] { ClonarClick(); });
    // Page 1 is tabCadastrar, because it is added second. Salvar, btDocumento and Clonar act on
    // the entry fields, so they are enabled on that page alone. The notice about an issued
    // certificate is skipped while inserting.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int pagina) {
        const bool cadastro = pagina == 1;
        for (QWidget* w : std::initializer_list<QWidget*>{Salvar, btDocumento, Clonar})
            w->setEnabled(cadastro);
        if (cadastro && !dtaEmissao->text().isEmpty() && !inserindo_)
            MensagemInformacao(
                QStringLiteral("Certidão já foi emitida. Não será permitido alterar."));
    });

    // Kept as a replaceable function so that InsereCertidaoProcesso depends on a list of ids and
    // not on the dialog. The result of exec() is not used: the choice is read from
    // ProcessosEscolhidos, so "12, 15" gives 12 and 15, and an empty text gives an empty list,
    // which the caller takes as nothing chosen.
    EscolherProcessos = [this](const QString& nome) {
        auto escolha = TFormModelo::Criar<TFormEscolherProcessoNovo2>(this);
        escolha->ModoEscolha = true;
        escolha->SelecaoMultipla = true;
        escolha->setWindowTitle(QStringLiteral("Consultar Processos"));
        if (auto* parte = escolha->findChild<QLineEdit*>(QStringLiteral("EdtParte")))
            parte->setText(nome);
        escolha->exec();
        QList<int> ids;
        for (const QString& id : escolha->ProcessosEscolhidos.split(u',', Qt::SkipEmptyParts))
            ids << id.trimmed().toInt();
        return ids;
    };
}

void TFormCadastrarCertidao::CriarConsulta() {
    auto* grade = new QGridLayout(tabConsultar);
    Consulta = new TPaginaConsultaCertidoes(
        tabConsultar, new TDataSource(this, QStringLiteral("DsSqlLista"), SqlLista));
    grade->addWidget(Consulta, 0, 0);
    dtpDataInicial = Consulta->dtpDataInicial;
    dtpDataFinal = Consulta->dtpDataFinal;
    edSitEmissao = Consulta->edSitEmissao;
    edNumCertidao = Consulta->edNumCertidao;
    edSolicitante = Consulta->edSolicitante;
    btFiltrar = Consulta->btFiltrar;
    btLimparFiltros = Consulta->btLimparFiltros;
    cbSelecionarTodas = Consulta->cbSelecionarTodas;
    dbgCertidoes = Consulta->dbgCertidoes;
    CertidoesMarcadas = new MarcacaoGrade(dbgCertidoes, SqlLista, QStringLiteral("intCertidaoId"));

    connect(btFiltrar, &QPushButton::clicked, this, [this] { AtualizaSQL(); });
    connect(btLimparFiltros, &QPushButton::clicked, this, [this] { LimpaFiltros(); });
    // Connected to clicked, which Qt does not emit for setChecked, so unticking the box from code
    // does not run this again. The list is reloaded first, so the marks apply to the rows of the
    // current filter; with no rows the box goes back to unticked.
    connect(cbSelecionarTodas, &QCheckBox::clicked, this, [this] {
        AtualizaSQL();
        if (cbSelecionarTodas->isChecked() && !SqlLista->IsEmpty())
            CertidoesMarcadas->MarcarTodas();
        else
            cbSelecionarTodas->setChecked(false);
    });
    // Moving through the list refreshes the entry page. percorrendo_ silences this while code
    // walks the rows; otherwise each step would refill the fields and reopen the cases query.
    SqlLista->AfterScroll = [this](TADOQuery&) {
        if (!percorrendo_) MostraDados();
    };
}

void TFormCadastrarCertidao::CriarCadastro() {
    auto* grade = new QGridLayout(tabCadastrar);
    Cadastro = new TPaginaCadastroCertidao(
        tabCadastrar,
        new TDataSource(this, QStringLiteral("DsSqlCertidaoProcesso"), sqlCertidaoProcesso));
    grade->addWidget(Cadastro, 0, 0);
    intCertidaoId = Cadastro->intCertidaoId;
    intTipoCertidaoComarcaId = Cadastro->intTipoCertidaoComarcaId;
    dtaCertidao = Cadastro->dtaCertidao;
    dtaEmissao = Cadastro->dtaEmissao;
    bolPositiva = Cadastro->bolPositiva;
    intPeriodoConsulta = Cadastro->intPeriodoConsulta;
    chrTipoSolicitante = Cadastro->chrTipoSolicitante;
    strSolicitante = Cadastro->strSolicitante;
    strCPFSolicitante = Cadastro->strCPFSolicitante;
    strRGSolicitante = Cadastro->strRGSolicitante;
    strOABSolicitante = Cadastro->strOABSolicitante;
    strMaeSolicitante = Cadastro->strMaeSolicitante;
    strPaiSolicitante = Cadastro->strPaiSolicitante;
    strConjuge = Cadastro->strConjuge;
    strCPFConjuge = Cadastro->strCPFConjuge;
    strRGConjuge = Cadastro->strRGConjuge;
    btProcessosSolicitante = Cadastro->btProcessosSolicitante;
    btProcessosConjuge = Cadastro->btProcessosConjuge;
    dbgProcessos = Cadastro->dbgProcessos;
    SelecionaTodosProc = Cadastro->SelecionaTodosProc;
    SpeedButton1 = Cadastro->SpeedButton1;
    ProcessosMarcados =
        new MarcacaoGrade(dbgProcessos, sqlCertidaoProcesso, QStringLiteral("intProcessoId"));

    // Fires when the index really changes. Code that sets the type to the value it already has
    // must call HabilitaCampos itself, as MostraDados and InserirClick do.
    connect(chrTipoSolicitante, &QComboBox::currentIndexChanged, this,
            [this] { HabilitaCampos(); });
    // These checks on leaving a field only warn and do not hold the focus. SalvarClick passes the
    // same CpfValido to RecusaCertidao, whose refusal does stop the save.
    Eventos->Registrar(
        {{QStringLiteral("strCPFSolicitante"), QuandoControle::Sair,
          [this] { strCPFSolicitanteExit(); }},
         {QStringLiteral("strCPFConjuge"), QuandoControle::Sair, [this] { strCPFConjugeExit(); }}});
    connect(btProcessosSolicitante, &QPushButton::clicked, this,
            [this] { InsereCertidaoProcesso(1); });
    connect(btProcessosConjuge, &QPushButton::clicked, this, [this] { InsereCertidaoProcesso(2); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SelecionaTodosProc, &QCheckBox::clicked, this, [this] {
        AbrirCasos();
        if (SelecionaTodosProc->isChecked() && !sqlCertidaoProcesso->IsEmpty())
            ProcessosMarcados->MarcarTodas();
        else
            SelecionaTodosProc->setChecked(false);
    });
    // Space, Return and Enter toggle the mark of the current row in either grid; other keys return
    // false as not handled. The marking pointer is copied into the lambda because the loop
    // variable is gone by the time a key is pressed.
    for (auto [grid, marcacao] :
         {std::pair{dbgProcessos, ProcessosMarcados}, std::pair{dbgCertidoes, CertidoesMarcadas}})
        Eventos->Registrar(
            {{grid->objectName(), QuandoControle::Tecla, [m = marcacao](QKeyEvent& tecla) {
                  if (tecla.key() != Qt::Key_Space && tecla.key() != Qt::Key_Return &&
                      tecla.key() != Qt::Key_Enter)
                      return false;
                  m->AlternarAtual();
                  return true;
              }}});
}

// The types are loaded before LimpaFiltros because that call ends in MostraDados, which selects a
// type in the combo. The flags are reset too, so a form shown again does not carry over an
// unfinished insertion or clone.
void TFormCadastrarCertidao::FormShow() {
    TFormBasico::FormShow();
    TSessao& sessao = Sessao();
    sqlTipoCertidao->Close();
    sqlTipoCertidao->ParamByName("intMunicipioId") = sessao.ComarcaId;
    sqlTipoCertidao->Open();
    intTipoCertidaoComarcaId->DefinirConsulta(*sqlTipoCertidao);
    dataPadrao_ = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    MostrarMensagemSalvo = true;
    clonando_ = false;
    inserindo_ = false;
    LimpaFiltros();
    PageControl1->setCurrentIndex(0);
    // Done explicitly because currentChanged is not emitted when the tab was already the first
    // one.
    for (QWidget* w : std::initializer_list<QWidget*>{Salvar, btDocumento, Clonar})
        w->setEnabled(false);
}

void TFormCadastrarCertidao::LimpaFiltros() {
    Consulta->LimparFiltros();
    AtualizaSQL();
}

// Reopens the list with the current filter and leaves it on the first row, so the entry fields are
// overwritten. A caller that needs a certificate afterwards must keep its number beforehand and
// call SelecionarCertidao.
void TFormCadastrarCertidao::AtualizaSQL() {
    const FiltroCertidoes filtro = Consulta->Filtro();
    const QStringList condicoes = CondicoesCertidoes(filtro);
    SqlLista->Close();
    // The conditions are appended with "and", so kSqlLista must already end inside a where clause.
    // Two conditions A and B give "   and A and B" before the ordering; none leaves the base query
    // as it is.
    SqlLista->setSql(kSqlLista +
                     (condicoes.isEmpty()
                          ? QString()
                          : QStringLiteral("   and ") + condicoes.join(QStringLiteral(" and "))) +
                     kOrdemLista);
    SqlLista->ParamByName("intMunicipioId") = Sessao().ComarcaId;
    const auto data = [](const QString& texto) {
        return QVariant(QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")));
    };
    // A parameter exists only when its condition went into the text above, so each one is looked
    // up before it is set. A new filter condition needs both its text in CondicoesCertidoes and
    // its value here.
    if (SqlLista->FindParam(u"intCertidaoId"))
        SqlLista->ParamByName("intCertidaoId") = edNumCertidao->text().trimmed().toInt();
    if (SqlLista->FindParam(u"dtaInicial"))
        SqlLista->ParamByName("dtaInicial") = data(filtro.DataInicial);
    if (SqlLista->FindParam(u"dtaFinal"))
        SqlLista->ParamByName("dtaFinal") = data(filtro.DataFinal);
    if (SqlLista->FindParam(u"strSolicitante"))
        SqlLista->ParamByName("strSolicitante") = filtro.Solicitante.trimmed();
    // Held over the opening, the reloading of the marks and the return to the first row, so that
    // the entry page is filled once, by the MostraDados call below, and not for each row passed.
    percorrendo_ = true;
    SqlLista->Open();
    CertidoesMarcadas->Recarregar();
    SqlLista->First();
    percorrendo_ = false;
    MostraDados();
}

// An empty or non-numeric box gives 0, which the rest of the form reads as a certificate not saved
// yet.
int TFormCadastrarCertidao::NumeroAtual() const {
    return intCertidaoId->text().trimmed().toInt();
}

// Walks the list until it meets the number and leaves the cursor there; if it is not listed, the
// cursor goes to the first row and the result is false. Either way the entry page is refreshed
// once, after the walk.
bool TFormCadastrarCertidao::SelecionarCertidao(int numero) {
    percorrendo_ = true;
    bool achou = false;
    for (SqlLista->First(); !SqlLista->Eof(); SqlLista->Next())
        if (SqlLista->FieldByName(u"intCertidaoId").AsInteger() == numero) {
            achou = true;
            break;
        }
    if (!achou) SqlLista->First();
    percorrendo_ = false;
    MostraDados();
    return achou;
}

// Clearing the number and the issue date is what turns the page into a new, unissued certificate
// for the checks made elsewhere. The type goes back to the first entry and the period to 20, the
// same defaults InserirClick sets.
void TFormCadastrarCertidao::LimparCampos() {
    for (QLineEdit* campo :
         {intCertidaoId, dtaCertidao, dtaEmissao, strSolicitante, strCPFSolicitante,
          strRGSolicitante, strOABSolicitante, strMaeSolicitante, strPaiSolicitante, strConjuge,
          strCPFConjuge, strRGConjuge})
        campo->clear();
    intTipoCertidaoComarcaId->Limpar();
    bolPositiva->setChecked(false);
    chrTipoSolicitante->setCurrentIndex(0);
    intPeriodoConsulta->setValue(20);
}

void TFormCadastrarCertidao::MostraDados() {
    // With no row to show, the cases query is closed too; SemCasos treats a closed query as having
    // no cases.
    if (!SqlLista->Active() || SqlLista->IsEmpty()) {
        LimparCampos();
        sqlCertidaoProcesso->Close();
        return;
    }
    const auto campo = [this](const char16_t* nome) { return SqlLista->FieldByName(nome); };
    intCertidaoId->setText(campo(u"intCertidaoId").AsString());
    dtaCertidao->setText(campo(u"dtaCertidao").AsDate().toString(QStringLiteral("dd/MM/yyyy")));
    // A null date must become empty text: the whole form decides whether a certificate was issued
    // by testing if this box is empty.
    dtaEmissao->setText(campo(u"dtaEmissao").IsNull()
                            ? QString()
                            : campo(u"dtaEmissao").AsDate().toString(QStringLiteral("dd/MM/yyyy")));
    intTipoCertidaoComarcaId->SetLookupValue(campo(u"intTipoCertidaoComarcaId").AsString());
    // The stored type counts from 1 and the combo from 0, so a stored 3 selects index 2. A stored
    // 0 would give -1, which means no selection, and is raised to 0.
    chrTipoSolicitante->setCurrentIndex(std::max(0, campo(u"chrTipoSolicitante").AsInteger() - 1));
    strSolicitante->setText(campo(u"strSolicitante").AsString());
    strCPFSolicitante->setText(campo(u"strCPFSolicitante").AsString());
    strRGSolicitante->setText(campo(u"strRGSolicitante").AsString());
    strOABSolicitante->setText(campo(u"strOABSolicitante").AsString());
    strMaeSolicitante->setText(campo(u"strMaeSolicitante").AsString());
    strPaiSolicitante->setText(campo(u"strPaiSolicitante").AsString());
    strConjuge->setText(campo(u"strConjuge").AsString());
    strCPFConjuge->setText(campo(u"strCPFConjuge").AsString());
    strRGConjuge->setText(campo(u"strRGConjuge").AsString());
    bolPositiva->setChecked(campo(u"bolPositiva").AsString() == QLatin1String("S"));
    intPeriodoConsulta->setValue(campo(u"intPeriodoConsulta").AsInteger());
    AbrirCasos();
    HabilitaCampos();
    // Locks the fields of an issued certificate. The early return for an empty list does not reach
    // this line, so InserirClick enables the page again by itself.
    tabCadastrar->setEnabled(dtaEmissao->text().isEmpty());
}

// Loads the cases of the number in the box, not of the list's current row, so the number must be
// in place first. The marks are reloaded after each opening to match the new rows.
void TFormCadastrarCertidao::AbrirCasos() {
    sqlCertidaoProcesso->Close();
    sqlCertidaoProcesso->ParamByName("intCertidaoId") = NumeroAtual();
    sqlCertidaoProcesso->ParamByName("intMunicipioId") = Sessao().ComarcaId;
    sqlCertidaoProcesso->Open();
    ProcessosMarcados->Recarregar();
}

void TFormCadastrarCertidao::HabilitaCampos() {
    Cadastro->HabilitarPorTipo();
}

void TFormCadastrarCertidao::strCPFSolicitanteExit() {
    const QString digitos = TPaginaCadastroCertidao::Digitos(strCPFSolicitante->text());
    if (digitos.isEmpty()) return;
    // Requester type "4" is identified by a CNPJ, the others by a CPF. The same box holds both, so
    // the type picks the check and the wording of the warning.
    const bool cnpj = chrTipoSolicitante->currentData().toString() == QLatin1String("4");
    if (!CpfValido(digitos, cnpj ? 2 : 1))
        MensagemAviso(cnpj ? QStringLiteral("CNPJ inválido") : QStringLiteral("CPF inválido"));
}

void TFormCadastrarCertidao::strCPFConjugeExit() {
    const QString digitos = TPaginaCadastroCertidao::Digitos(strCPFConjuge->text());
    if (!digitos.isEmpty() && !CpfValido(digitos, 1)) MensagemAviso(QStringLiteral("CPF inválido"));
}

// Prepares the page for a new certificate; nothing is written until Gravar. ClonarClick calls it
// as well, with clonando_ set, which skips the question.
void TFormCadastrarCertidao::InserirClick() {
    // Set before the tab changes below, because the tab handler reads it to decide on the notice
    // about issued certificates.
    inserindo_ = true;
    LimparCampos();
    sqlCertidaoProcesso->Close();
    // The caption is also the state: ApagarClick compares it with "&Cancelar" to choose between
    // cancelling the insertion and deleting. Changing the text here means changing it there.
    Apagar->setText(QStringLiteral("&Cancelar"));
    for (QWidget* w : std::initializer_list<QWidget*>{Inserir, Imprimir, Fechar})
        w->setEnabled(false);
    if (!clonando_ && !Confirmar(QStringLiteral("Deseja Iniciar Uma Nova Certidão ?"))) {
        Inserir->setEnabled(true);
        return;
    }
    tabCadastrar->setEnabled(true);
    PageControl1->setCurrentIndex(1);
    // The date is today's when the form is shown, and after a save it is the date of the
    // certificate last saved, which helps when entering several of the same day.
    dtaCertidao->setText(dataPadrao_);
    chrTipoSolicitante->setCurrentIndex(0);
    intPeriodoConsulta->setValue(20);
    dtaCertidao->setFocus();
    // The next successful save passes without a message; Gravar then turns the message back on.
    // ClonarClick sets it to true again, so a clone does announce its save.
    MostrarMensagemSalvo = false;
    Salvar->setEnabled(true);
    btDocumento->setEnabled(true);
    HabilitaCampos();
}

// Starts a new certificate with the requester data of the one on screen. The values are read first
// because InserirClick clears the fields. The number, the issue date, the positive flag and the
// cases are not carried over, and the certificate date is the form's default.
void TFormCadastrarCertidao::ClonarClick() {
    const int tipo = chrTipoSolicitante->currentIndex();
    const int periodo = intPeriodoConsulta->value();
    QStringList valores;
    const std::initializer_list<QLineEdit*> campos = {
        strSolicitante,    strCPFSolicitante, strRGSolicitante,
        strOABSolicitante, strMaeSolicitante, strPaiSolicitante,
        strConjuge,        strCPFConjuge,     strRGConjuge};
    for (QLineEdit* c : campos) valores << c->text();
    const QString tipoComarca = intTipoCertidaoComarcaId->LookupValue();
    clonando_ = true;
    InserirClick();
    clonando_ = false;
    chrTipoSolicitante->setCurrentIndex(tipo);
    intPeriodoConsulta->setValue(periodo);
    intTipoCertidaoComarcaId->SetLookupValue(tipoComarca);
    int i = 0;
    // The values are put back by position, so both loops must go over the same list in the same
    // order.
    for (QLineEdit* c : campos) c->setText(valores[i++]);
    Clonar->setEnabled(false);
    MostrarMensagemSalvo = true;
}

// Checks in order: issued, positive without cases, then the rules of RecusaCertidao. Gravar
// repeats none of these, so code calling it directly must make the checks it needs, as
// InsereCertidaoProcesso does.
void TFormCadastrarCertidao::SalvarClick() {
    if (NumeroAtual() > 0 && !dtaEmissao->text().isEmpty()) {
        MensagemInformacao(QStringLiteral("Certidão já emitida. Impossível alterar!"));
        return;
    }
    // Reopened so that the test below sees the cases now in the database. A new certificate has
    // none to load, as InserirClick closed the query.
    if (NumeroAtual() > 0) AbrirCasos();
    if (bolPositiva->isChecked() && SemCasos() &&
        !Confirmar(QStringLiteral("Certidão Ppositiva Sem Processos.\rSalvar Assim Mesmo ?"))) {
        // Declining unticks the flag and stops. Nothing is saved, and the user has to press Salvar
        // again to store it as negative.
        bolPositiva->setChecked(false);
        return;
    }
    if (const std::optional<Recusa> recusa = RecusaCertidao(LerDados(), &CpfValido)) {
        MostrarRecusaNaTela(this, *recusa, PageControl1);
        return;
    }
    Gravar();
}

// The test on Active comes first so that a closed query, as during an insertion, counts as having
// no cases.
bool TFormCadastrarCertidao::SemCasos() const {
    return !sqlCertidaoProcesso->Active() || sqlCertidaoProcesso->IsEmpty();
}

DadosCertidao TFormCadastrarCertidao::LerDados() const {
    return Cadastro->Dados();
}

// Saves what the checks passed: a positive certificate turned negative
// loses its cases (asked), the fields the requester type does not use are
// emptied, and the procedure saves the record.
bool TFormCadastrarCertidao::Gravar() {
    TSessao& sessao = Sessao();
    const bool semCasos = SemCasos();
    const DadosCertidao dados = LerDados();
    const QString tipo = dados.TipoSolicitante;
    // Asks only when the database still holds the certificate as positive, since the box may have
    // been changed without saving. Refusing ticks the box again and saves nothing. This method
    // deletes no case itself; it passes bolPositiva as "N" to the call below.
    if (NumeroAtual() > 0 && !bolPositiva->isChecked() && !semCasos) {
        Query gravada(sessao.Conexao, kSqlPositivaGravada);
        gravada.ParamByName("intCertidaoId") = NumeroAtual();
        gravada.ParamByName("intMunicipioId") = sessao.ComarcaId;
        gravada.Open();
        if (gravada.FieldByName(u"bolPositiva").AsString() == QLatin1String("S") &&
            !Confirmar(QStringLiteral("Certidão Negativa com Processos.\rOs Processos Serão "
                                      "Apagados da Certidão.\rDeseja Prosseguir ?"))) {
            bolPositiva->setChecked(true);
            return false;
        }
    }
    // What the requester type does not use is not kept.
    if (!UsaConjuge(tipo))
        for (QLineEdit* c : {strConjuge, strCPFConjuge, strRGConjuge}) c->clear();
    if (!UsaOab(tipo)) strOABSolicitante->clear();
    if (!UsaFiliacao(tipo))
        for (QLineEdit* c : {strRGSolicitante, strMaeSolicitante, strPaiSolicitante}) c->clear();

    Query chamada(sessao.Conexao, kSqlCadastrar);
    // A null number asks for a new certificate; the number is then read from the answer.
    chamada.ParamByName("intCertidaoId") = NumeroAtual() > 0 ? QVariant(NumeroAtual()) : QVariant();
    chamada.ParamByName("intMunicipioId") = sessao.ComarcaId;
    chamada.ParamByName("intTipoCertidaoComarcaId") = dados.TipoComarcaId.toInt();
    chamada.ParamByName("dtaCertidao") =
        QDate::fromString(dados.Data.trimmed(), QStringLiteral("dd/MM/yyyy"));
    chamada.ParamByName("chrTipoSolicitante") = tipo;
    chamada.ParamByName("strSolicitante") = Nulo(strSolicitante->text());
    // Taken from the data read at the start, while the names, RG and OAB are read from the boxes,
    // so that the fields emptied above go in as null.
    chamada.ParamByName("strCPFSolicitante") = Nulo(dados.Cpf);
    chamada.ParamByName("strRGSolicitante") = Nulo(strRGSolicitante->text());
    chamada.ParamByName("strOABSolicitante") = Nulo(strOABSolicitante->text());
    chamada.ParamByName("strMaeSolicitante") = Nulo(strMaeSolicitante->text());
    chamada.ParamByName("strPaiSolicitante") = Nulo(strPaiSolicitante->text());
    chamada.ParamByName("strConjuge") = Nulo(strConjuge->text());
    chamada.ParamByName("strCPFConjuge") =
        Nulo(TPaginaCadastroCertidao::Digitos(strCPFConjuge->text()));
    chamada.ParamByName("strRGConjuge") = Nulo(strRGConjuge->text());
    chamada.ParamByName("bolPositiva") =
        bolPositiva->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    chamada.ParamByName("intPeriodoConsulta") = intPeriodoConsulta->value();
    chamada.ParamByName("strLogin") = sessao.Login;
    chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
    const RespostaProcedimento r = ChamarProcedimento(chamada, {"erro", "MSG"});
    // Handled before any field of the answer is read. An error reported in the answer itself is
    // treated separately below, with its number and message.
    if (r.falhou) {
        MensagemInformacao(QStringLiteral("Não foi possível cadastrar a certidão!"));
        MostrarMensagemSalvo = true;
        Clonar->setEnabled(true);
        return false;
    }
    intCertidaoId->setText(chamada.FieldByName(u"intCertidaoId").AsString());
    if (!r.Ok()) {
        MensagemErro(QStringLiteral("Não foi possível cadastrar a certidão!\rErro N.:") +
                     QString::number(r.erro) + QStringLiteral("\rOcorreu um erro no ") +
                     r.mensagem);
        return false;
    }
    // Kept in a variable because AtualizaSQL refills the number box from the first row of the
    // list. For the same reason the date is remembered on the next line, before the list is
    // reloaded.
    const int numero = chamada.FieldByName(u"intCertidaoId").AsInteger();
    if (!dtaCertidao->text().isEmpty()) dataPadrao_ = dtaCertidao->text();
    inserindo_ = false;
    // A number left from an earlier search would tie the list to that certificate. The other
    // filters stay, so the saved one may still be missing, for example when its date is outside
    // the period.
    edNumCertidao->clear();
    AtualizaSQL();
    if (!SelecionarCertidao(numero)) {
        // Outside the list's filter: shown by its number.
        edNumCertidao->setText(QString::number(numero));
        AtualizaSQL();
    }
    // Undoes what InserirClick did to the buttons and to the caption of Apagar.
    for (QWidget* w : std::initializer_list<QWidget*>{Inserir, Imprimir, Fechar})
        w->setEnabled(true);
    Apagar->setText(QStringLiteral("&Apagar"));
    if (MostrarMensagemSalvo) MensagemInformacao(QStringLiteral("Certidão Salva Com Sucesso."));
    MostrarMensagemSalvo = true;
    Clonar->setEnabled(true);
    return true;
}

// Attaches chosen cases to the saved certificate. quem only decides whose name goes to the search:
// 2 for the spouse, otherwise the requester.
void TFormCadastrarCertidao::InsereCertidaoProcesso(int quem) {
    TSessao& sessao = Sessao();
    if (NumeroAtual() <= 0) {
        ShowMessage(QStringLiteral("Salve a certidão antes de pesquisar/inserir processos!"));
        return;
    }
    const QList<int> ids =
        EscolherProcessos(quem == 2 ? strConjuge->text() : strSolicitante->text());
    if (ids.isEmpty()) return;
    if (!Confirmar(QStringLiteral(
            "Incluir o(s) processo(s) selecionados na lista de processos desta certidão?")))
        return;
    // The list changes in one transaction.
    {
        Transacao transacao(sessao.Conexao);
        Query caso(sessao.Conexao, kSqlCasoDaComarca);
        Query incluir(sessao.Conexao, kSqlIncluirCaso);
        int segredo = -1;  // -1 not asked yet, 0 left out, 1 included
        for (int id : ids) {
            caso.Close();
            caso.ParamByName("intProcessoId") = id;
            caso.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
            caso.Open();
            // A case the district query does not return is passed over without a message.
            if (caso.IsEmpty()) continue;
            // Asked once per batch, at the first secret case. With 10 open and 11 and 12 secret,
            // the question comes at 11; a "no" leaves out 11 and 12 and still includes 10.
            if (caso.FieldByName(u"bolSegredoJustica").AsString() == QLatin1String("S")) {
                if (segredo < 0)
                    segredo = Confirmar(QStringLiteral("Há processo(s) em segredo de justiça entre "
                                                       "o(s) selecionado(s).\rConfirmar inclusão "
                                                       "dos mesmos (S/N) ?"))
                                  ? 1
                                  : 0;
                if (segredo == 0) continue;
            }
            incluir.ParamByName("intCertidaoId") = NumeroAtual();
            incluir.ParamByName("intProcessoId") = id;
            incluir.ParamByName("intMunicipioId") = sessao.ComarcaId;
            incluir.ParamByName("strLogUsuarioInc") = sessao.Login;
            incluir.ExecSQL();
        }
        // Confirmed after the whole loop, so an exception part way leaves before the inserts are
        // confirmed.
        transacao.Confirmar();
    }
    // When the flag is already ticked there is no change of kind to save, so reloading the grid is
    // enough.
    if (bolPositiva->isChecked()) {
        AbrirCasos();
        return;
    }
    // Cases make the certificate positive, without a message.
    bolPositiva->setChecked(true);
    AbrirCasos();
    // Saving here is a side effect of attaching cases. Gravar still writes all the fields on the
    // page, not just the flag, which is why they are checked first.
    MostrarMensagemSalvo = false;
    if (const std::optional<Recusa> recusa = RecusaCertidao(LerDados(), &CpfValido)) {
        MostrarRecusaNaTela(this, *recusa, PageControl1);
        return;
    }
    Gravar();
}

// Detaches the marked cases in one transaction. Nothing happens without marks, and the rest of the
// method matters only when the last case has gone.
void TFormCadastrarCertidao::SpeedButton1Click() {
    TSessao& sessao = Sessao();
    if (sqlCertidaoProcesso->IsEmpty() || ProcessosMarcados->Marcadas().isEmpty()) return;
    if (!Confirmar(QStringLiteral("Confirma exclusão do(s) processo(s)\rda lista de processsos da "
                                  "certidão ?")))
        return;
    {
        Transacao transacao(sessao.Conexao);
        Query excluir(sessao.Conexao, kSqlExcluirCaso);
        for (int id : ProcessosMarcados->Marcadas()) {
            excluir.ParamByName("intCertidaoId") = NumeroAtual();
            excluir.ParamByName("intProcessoId") = id;
            excluir.ParamByName("intMunicipioId") = sessao.ComarcaId;
            excluir.ExecSQL();
        }
        transacao.Confirmar();
    }
    SelecionaTodosProc->setChecked(false);
    AbrirCasos();
    if (!sqlCertidaoProcesso->IsEmpty()) return;
    // The stored flag is consulted, not the check box, which may hold an unsaved change.
    Query gravada(sessao.Conexao, kSqlPositivaGravada);
    gravada.ParamByName("intCertidaoId") = NumeroAtual();
    gravada.ParamByName("intMunicipioId") = sessao.ComarcaId;
    gravada.Open();
    if (gravada.FieldByName(u"bolPositiva").AsString() == QLatin1String("S") &&
        Confirmar(QStringLiteral("Não há mais nenhum processo associado a esta certidão. Deseja "
                                 "torná-la negativa?"))) {
        // Changes the flag by its own statement instead of going through Gravar, so other edits
        // still unsaved on the page are not written along with it.
        Query negativa(sessao.Conexao, kSqlTornarNegativa);
        negativa.ParamByName("intCertidaoId") = NumeroAtual();
        negativa.ParamByName("intMunicipioId") = sessao.ComarcaId;
        negativa.ExecSQL();
        bolPositiva->setChecked(false);
    }
}

void TFormCadastrarCertidao::btDocumentoClick() {
    if (!dtaEmissao->text().isEmpty()) {
        MensagemInformacao(QStringLiteral("Certidão já emitida. Impossível editar documento!"));
        return;
    }
    if (NumeroAtual() <= 0 || !AbrirDocumento) return;
    const int numero = NumeroAtual();
    // Stays 0 when the selected type is not in the list. Otherwise the type supplies one of two
    // models, depending on whether the certificate is positive or negative.
    int modelo = 0;
    for (sqlTipoCertidao->First(); !sqlTipoCertidao->Eof(); sqlTipoCertidao->Next())
        if (sqlTipoCertidao->FieldByName(u"intTipoCertidaoComarcaId").AsString() ==
            intTipoCertidaoComarcaId->LookupValue())
            modelo = sqlTipoCertidao
                         ->FieldByName(bolPositiva->isChecked() ? u"intDocumentoModeloId_positiva"
                                                                : u"intDocumentoModeloId_negativa")
                         .AsInteger();
    // True only if the list stands on this very certificate and shows "Sim" for its document; a
    // list on another row counts as no document.
    const bool existente =
        SqlLista->Active() && !SqlLista->IsEmpty() &&
        SqlLista->FieldByName(u"intCertidaoId").AsInteger() == numero &&
        SqlLista->FieldByName(u"bolDocumento").AsString() == QLatin1String("Sim");
    AbrirDocumento(this, numero, modelo, existente);
    // The reload picks up the new document state but moves to the first row, so the certificate is
    // selected again by the number saved above.
    AtualizaSQL();
    SelecionarCertidao(numero);
}

// Issues the certificates marked in the list, not the one on the entry page.
void TFormCadastrarCertidao::ImprimirClick() {
    if (!Confirmar(QStringLiteral("Após a emissão, a certidão não poderá mais ser alterada. "
                                  "Confirma emissão?")))
        return;
    TSessao& sessao = Sessao();
    QStringList ids;
    for (int id : CertidoesMarcadas->Marcadas()) ids << QString::number(id);
    QStringList textos;
    QList<int> semDocumento;
    if (!ids.isEmpty()) {
        Transacao transacao(sessao.Conexao);
        Query emitir(sessao.Conexao, kSqlEmitir);
        emitir.ParamByName("intMunicipioId") = sessao.ComarcaId;
        // The ids go in as one comma-separated text, such as "3,7".
        emitir.ParamByName("ids") = ids.join(u',');
        emitir.Open();
        // The statement returns a row per certificate handled: those with a null text are gathered
        // by number for the message, the others by text for display. The rows are read before the
        // transaction is confirmed.
        for (emitir.First(); !emitir.Eof(); emitir.Next()) {
            if (emitir.FieldByName(u"txtDocumento").IsNull())
                semDocumento << emitir.FieldByName(u"intCertidaoId").AsInteger();
            else
                textos << emitir.FieldByName(u"txtDocumento").AsString();
        }
        transacao.Confirmar();
    }
    // Also shown when nothing was marked, with an empty list and a count of 0. It comes after the
    // transaction block, so no transaction stays open while the user reads it.
    ShowMessage(MensagemEmissao(semDocumento, static_cast<int>(textos.size())));
    if (!textos.isEmpty() && MostrarEmissao) MostrarEmissao(this, textos);
    cbSelecionarTodas->setChecked(false);
    AtualizaSQL();
}

void TFormCadastrarCertidao::ApagarClick() {
    TSessao& sessao = Sessao();
    // The button has two roles, told apart by the caption that InserirClick, Gravar and voltar
    // set.
    const bool cancelar = Apagar->text() == QLatin1String("&Cancelar");
    // Leaves insertion mode. Reloading the list also replaces the abandoned entries with the data
    // of its first row.
    const auto voltar = [this] {
        inserindo_ = false;
        Apagar->setText(QStringLiteral("&Apagar"));
        for (QWidget* w : std::initializer_list<QWidget*>{Inserir, Imprimir, Fechar, Clonar})
            w->setEnabled(true);
        AtualizaSQL();
    };
    if (cancelar) {
        // With an empty list the insertion is cancelled without asking, because the first test
        // already decides.
        if (SqlLista->IsEmpty() || Confirmar(QStringLiteral("Deseja cancelar a inclusão?")))
            voltar();
        return;
    }
    if (NumeroAtual() <= 0) return;
    if (!dtaEmissao->text().isEmpty()) {
        MensagemInformacao(QStringLiteral("Certidão já emitida não pode ser excluída!"));
        return;
    }
    if (!Confirmar(QStringLiteral("Confirma exclusão da certidão?"))) return;
    try {
        Transacao transacao(sessao.Conexao);
        // The attached cases are removed before the certificate they refer to, and both deletions
        // are confirmed together.
        for (const QString& sql : {kSqlExcluirCasos, kSqlExcluir}) {
            Query excluir(sessao.Conexao, sql);
            excluir.ParamByName("intCertidaoId") = NumeroAtual();
            excluir.ParamByName("intMunicipioId") = sessao.ComarcaId;
            excluir.ExecSQL();
        }
        transacao.Confirmar();
    } catch (const ErroBanco&) {
        // By this point transacao has already been destroyed without being confirmed. The marks
        // are cleared and the list reloaded after a failure as well as after a success.
        MensagemErro(QStringLiteral("Não foi possível excluir a certidão!"));
    }
    CertidoesMarcadas->Limpar();
    AtualizaSQL();
}
