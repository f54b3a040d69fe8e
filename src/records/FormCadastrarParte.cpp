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

QString TFormCadastrarParte::ComandoPesquisaParte;

namespace {

// The code line's captions are bold.
QLabel* Negrito(QLabel* rotulo) {
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

// Runs a write of several statements in one transaction on the shared
// connection: committed when the writer returns, rolled back when it throws.
template <typename Escrita>
void EmTransacao(Conexao& conexao, Escrita escrita) {
    Transacao transacao(conexao);
    escrita();
    transacao.Confirmar();
}

}  // namespace

// ---------------------------------------------------------------- the form

QString TFormCadastrarParte::TextoSqlLista() {
    return kSqlListaPartes;
}

TFormCadastrarParte::TFormCadastrarParte(QWidget* dono) : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Cadastrar Parte"));
    Titulo->setText(QStringLiteral("Cadastrar  Parte"));
    Conexao& conexao = Sessao().Conexao;

    auto* layout = new QVBoxLayout(AreaCliente);
    auto* linhaCodigo = new QHBoxLayout;
    lblCodigo =
        Negrito(Rotulo(AreaCliente, QStringLiteral("lblCodigo"), QStringLiteral("Código:")));
    lblIdParte = Negrito(Rotulo(AreaCliente, QStringLiteral("lblIdParte"), {}));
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
    dadosParte_ = new TPaginaDadosParte;
    tsDadosParte = dadosParte_;
    complemento_ = new TPaginaComplementoParte;
    tsComplemento = complemento_;
    PageControl1->addTab(tsDadosParte, QStringLiteral("Dados da Parte"));
    PageControl1->addTab(tsComplemento, QStringLiteral("Complemento"));
    layout->addWidget(PageControl1);

    // ---- party data
    strParte = dadosParte_->strParte;
    strEndereco = dadosParte_->strEndereco;
    strComplemento = dadosParte_->strComplemento;
    strBairro = dadosParte_->strBairro;
    strCEP = dadosParte_->strCEP;
    intMunicipioId = dadosParte_->intMunicipioId;
    strFoneResidencial = dadosParte_->strFoneResidencial;
    strFoneComercial = dadosParte_->strFoneComercial;
    strCelular = dadosParte_->strCelular;
    strFax = dadosParte_->strFax;
    strEmail = dadosParte_->strEmail;
    lblNomeFantasia = dadosParte_->lblNomeFantasia;
    strNomeFantasia = dadosParte_->strNomeFantasia;
    intTipoParteId = dadosParte_->intTipoParteId;
    lblTipoOrgao = dadosParte_->lblTipoOrgao;
    bolPerfil = dadosParte_->bolPerfil;
    gbPessoaFisica = dadosParte_->gbPessoaFisica;
    strPai = dadosParte_->strPai;
    strMae = dadosParte_->strMae;
    strResponsavel = dadosParte_->strResponsavel;
    dtaNascimento = dadosParte_->dtaNascimento;
    intProfissaoId = dadosParte_->intProfissaoId;
    intNacionalidadeId = dadosParte_->intNacionalidadeId;
    intMunicipioNaturalidadeId = dadosParte_->intMunicipioNaturalidadeId;
    bolSexo = dadosParte_->bolSexo;
    intEstadoCivilId = dadosParte_->intEstadoCivilId;
    intGrauInstrucaoId = dadosParte_->intGrauInstrucaoId;
    strLocalTrabalho = dadosParte_->strLocalTrabalho;
    documentos_ = dadosParte_->documentos;
    gbDocumentos = documentos_;
    intTipoDocumentoId = documentos_->intTipoDocumentoId;
    strNumeroDocumento = documentos_->strNumeroDocumento;
    dtaEmissaoDocumento = documentos_->dtaEmissaoDocumento;
    strOrgaoExpedidor = documentos_->strOrgaoExpedidor;
    btnInserirDocumento = documentos_->btnInserirDocumento;
    btnApagarDocumento = documentos_->btnApagarDocumento;
    grdDocumentos = documentos_->grdDocumentos;
    SqlDocumentos = documentos_->SqlDocumentos;
    dsDocumentos = documentos_->dsDocumentos;
    CamposObrigatorios.Declarar({{strParte, kParteSemNome, tsDadosParte},
                                 {intMunicipioId, kParteSemMunicipio, tsDadosParte}});

    // ---- aliases and traits
    gbAlcunhas = complemento_->gbAlcunhas;
    strParteFisicaAlcunha = complemento_->strParteFisicaAlcunha;
    btnInserirAlcunha = complemento_->btnInserirAlcunha;
    btnApagarAlcunha = complemento_->btnApagarAlcunha;
    grdAlcunhas = complemento_->grdAlcunhas;
    gbCaracteristicas = complemento_->gbCaracteristicas;
    intGrupoCaracteristicaFisicaId = complemento_->intGrupoCaracteristicaFisicaId;
    intTipoCaracteristicaFisicaId = complemento_->intTipoCaracteristicaFisicaId;
    strParteFisicaCaracteristica = complemento_->strParteFisicaCaracteristica;
    btnInserirCaracteristica = complemento_->btnInserirCaracteristica;
    btnApagarCaracteristica = complemento_->btnApagarCaracteristica;
    grdCaracteristicas = complemento_->grdCaracteristicas;
    SqlAlcunhas = complemento_->SqlAlcunhas;
    dsAlcunhas = complemento_->dsAlcunhas;
    SqlCaracteristicas = complemento_->SqlCaracteristicas;
    dsCaracteristicas = complemento_->dsCaracteristicas;
    SqlGruposLivres = complemento_->SqlGruposLivres;
    SqlTiposCaracteristica = complemento_->SqlTiposCaracteristica;

    // ---- queries
    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(TextoSqlLista());
    SqlNaturalidade =
        new TADOQuery(this, QStringLiteral("SqlNaturalidade"), conexao, kSqlNaturalidade);
    SqlNaturalidade->AfterOpen = [this](TADOQuery& q) {
        intMunicipioNaturalidadeId->DefinirConsulta(q);
    };

    // The "&Local." button offers the search by name and by surname.
    auto* menuLocalizar = new QMenu(Localizar);
    menuLocalizar->setObjectName(QStringLiteral("PopupLocalizar"));
    menuLocalizar->addAction(QStringLiteral("Nome"), this, [this] { Pesquisar(false); });
    menuLocalizar->addAction(QStringLiteral("Sobrenome"), this, [this] { Pesquisar(true); });
    Localizar->setMenu(menuLocalizar);
    Localizar->setPopupMode(QToolButton::MenuButtonPopup);

    connect(intParteId, &QLineEdit::textChanged, lblIdParte, &QLabel::setText);
    for (QAbstractButton* botao : intTipoParteId->findChildren<QAbstractButton*>())
        connect(botao, &QAbstractButton::clicked, this, [this] { intTipoParteIdClick(); });
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int indice) { PageControl1Change(indice); });
    // The pages work on the party and the person the form shows.
    connect(intParteId, &QLineEdit::textChanged, documentos_,
            [this](const QString& id) { documentos_->DefinirParte(id.toInt()); });
    connect(intParteFisica, &QLineEdit::textChanged, complemento_,
            [this](const QString& id) { complemento_->DefinirPessoa(id.toInt()); });

    // No entry takes more than the column it is saved to stores.
    LimitarPelasColunas(
        this, QStringLiteral("tblParte"),
        {"strParte", "strEndereco", "strComplemento", "strBairro", "strCEP", "strFoneResidencial",
         "strFoneComercial", "strCelular", "strFax", "strEmail"});
    LimitarPelasColunas(this, QStringLiteral("tblParteFisica"),
                        {"strPai", "strMae", "strResponsavel", "strLocalTrabalho"});
    LimitarPelasColunas(this, QStringLiteral("tblParteJuridica"), {"strNomeFantasia"});
    LimitarPelasColunas(this, QStringLiteral("tblParteDocumento"), {"strOrgaoExpedidor"});
    LimitarPelaColuna(strNumeroDocumento, QStringLiteral("tblParteDocumento"),
                      QStringLiteral("strDocumento"));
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
    ParteIdInicial = 0;
}

void TFormCadastrarParte::PrepararListasReferencia() {
    dadosParte_->PrepararListasReferencia();
}

void TFormCadastrarParte::FormShow() {
    TFormBasico::FormShow();
    PageControl1->setTabVisible(PageControl1->indexOf(tsComplemento), false);
    PageControl1->setCurrentWidget(tsDadosParte);
    if (!intParteId->text().isEmpty()) {
        strParte->setEnabled(PermiteAlterarCadastro);
        if (!SqlPrincipal->Active()) {
            SqlPrincipal->setSql(kSqlUmaParte);
            SqlPrincipal->ParamByName("intParteId") = intParteId->text().toInt();
            SqlPrincipal->Open();
        }
        intTipoParteId->setEnabled(false);
        bolPerfil->setEnabled(false);
        gbDocumentos->show();
        Inserir->setEnabled(PermiteAlterarCadastro);
        Salvar->setEnabled(true);
        Apagar->setVisible(PermiteAlterarCadastro);
        Apagar->setText(QStringLiteral("&Apagar"));
        Apagar->setEnabled(true);
        Localizar->setEnabled(false);
        Fechar->setEnabled(true);
        if (!SqlPrincipal->IsEmpty() && ParteIdInicial > 0)
            SqlPrincipal->Locate("intParteId", ParteIdInicial);
        AutoNavegar();
        TravarEdicao();
        return;
    }
    ComandoPesquisaParte = SqlPrincipal->Sql();
    const int lembrado = ParteIdInicial;
    InserirClick();
    intTipoParteId->SetValue(QStringLiteral("1"));
    intTipoParteIdClick();
    Fechar->setEnabled(true);
    Apagar->setText(QStringLiteral("&Cancelar"));
    Apagar->setEnabled(false);
    if (!NomeInicial.isEmpty()) strParte->setText(NomeInicial);
    if (SqlPrincipal->Active() && !SqlPrincipal->IsEmpty() && lembrado > 0 &&
        SqlPrincipal->Locate("intParteId", lembrado))
        MostrarModoExistente();
    TravarEdicao();
}

void TFormCadastrarParte::TravarEdicao() {
    if (!SomenteConsulta) return;
    PermiteAlterarCadastro = false;
    for (QToolButton* comando :
         {Inserir, Salvar, Apagar, btnInserirDocumento, btnApagarDocumento, btnInserirAlcunha,
          btnApagarAlcunha, btnInserirCaracteristica, btnApagarCaracteristica})
        comando->setEnabled(false);
    for (QLineEdit* entrada : AreaCliente->findChildren<QLineEdit*>()) entrada->setReadOnly(true);
    for (QComboBox* lista : AreaCliente->findChildren<QComboBox*>()) lista->setEnabled(false);
    for (TwwRadioGroup* grupo : AreaCliente->findChildren<TwwRadioGroup*>())
        grupo->setEnabled(false);
}

void TFormCadastrarParte::FormClose(TCloseAction& Action) {
    TFormBasico::FormClose(Action);
    LimparNomeParte();
    ParteIdInicial = 0;
}

// ---------------------------------------------------------------- openers

void TFormCadastrarParte::SetParteId(int parteId) {
    ParteIdInicial = parteId;
}

void TFormCadastrarParte::SetNomeParte(const QString& nome) {
    NomeInicial = nome;
    NomePredefinido = true;
}

void TFormCadastrarParte::LimparNomeParte() {
    NomeInicial.clear();
}

void TFormCadastrarParte::ExibirParte() {
    if (ParteIdInicial < 1) {
        MensagemErro(QStringLiteral("Parte não informada"));
        return;
    }
    intParteId->setText(QString::number(ParteIdInicial));
    exec();
}

bool TFormCadastrarParte::CadastrarNovaParte() {
    intParteId->clear();
    exec();
    return IdDaParte() > 0;
}

int TFormCadastrarParte::IdDaParte() const {
    return intParteId->text().toInt();
}

std::unique_ptr<TRecParte> TFormCadastrarParte::ObterRecParte() {
    auto registro = std::make_unique<TRecParte>();
    registro->ParteId = IdDaParte();
    registro->Nome = strParte->text();
    const QString tipo = intTipoParteId->Value();
    registro->PessoaJuridica = tipo == QLatin1String("2");
    const int tipoDocumento = tipo == QLatin1String("1")   ? kDocumentoCPF
                              : tipo == QLatin1String("2") ? kDocumentoCNPJ
                                                           : 0;
    if (tipoDocumento == 0) return registro;
    Query documento(Sessao().Conexao, kSqlDocumentoDaParte);
    documento.ParamByName("intParteId") = registro->ParteId;
    documento.ParamByName("intTipoDocumentoId") = tipoDocumento;
    documento.Open();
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
    ParteIdInicial = 0;
    TFormBasico::InserirClick();
    Localizar->setEnabled(true);
    intTipoParteId->SetValue(QStringLiteral("1"));
    for (TwwDBLookupCombo* lista : {intMunicipioId, intProfissaoId, intMunicipioNaturalidadeId,
                                    intNacionalidadeId, intEstadoCivilId, intGrauInstrucaoId})
        lista->SetLookupValue(QStringLiteral("0"));
    bolSexo->SetItemIndex(-1);
    bolPerfil->SetItemIndex(-1);
    gbDocumentos->hide();
    PageControl1->setTabVisible(PageControl1->indexOf(tsComplemento), false);
    Fechar->setEnabled(true);
    strParte->setEnabled(true);
    intTipoParteId->setEnabled(true);
    bolPerfil->setEnabled(true);
    SqlDocumentos->Close();
    SqlAlcunhas->Close();
    SqlCaracteristicas->Close();
    intTipoParteIdClick();
    strParte->setFocus();
    Apagar->setText(QStringLiteral("&Cancelar"));
    Apagar->setEnabled(false);
}

void TFormCadastrarParte::MostrarModoExistente() {
    strParte->setEnabled(PermiteAlterarCadastro);
    Apagar->setText(QStringLiteral("&Apagar"));
    Apagar->setVisible(PermiteAlterarCadastro);
    Apagar->setEnabled(PermiteAlterarCadastro);
    intTipoParteId->setEnabled(false);
    bolPerfil->setEnabled(false);
    gbDocumentos->show();
    Inserir->setEnabled(true);
    AutoNavegar();
}

void TFormCadastrarParte::SqlPrincipalAfterScroll() {
    TFormBasico::SqlPrincipalAfterScroll();
    AutoNavegar();
}

void TFormCadastrarParte::AutoNavegar() {
    if (SqlPrincipal->Active() && !SqlPrincipal->IsEmpty()) {
        vinculo::CarregarCampos(this, *SqlPrincipal);
        const QString tipo = SqlPrincipal->FieldByName("intTipoParteId").AsString();
        gbPessoaFisica->setVisible(tipo == QLatin1String("1"));
        lblNomeFantasia->setVisible(tipo != QLatin1String("1"));
        strNomeFantasia->setVisible(tipo != QLatin1String("1"));
        lblTipoOrgao->setVisible(tipo == QLatin1String("3"));
        bolPerfil->setVisible(tipo == QLatin1String("3"));
        bolPerfil->SetValue(SqlPrincipal->FieldByName("bolPerfil").AsString());
    }
    AbrirSubRegistros();
}

void TFormCadastrarParte::AbrirSubRegistros() {
    LerDocumentos();
    LerComplemento();
    PageControl1->setTabVisible(
        PageControl1->indexOf(tsComplemento),
        !intParteFisica->text().isEmpty() && intParteFisica->text() != QLatin1String("0"));
}

void TFormCadastrarParte::LerDocumentos() {
    documentos_->Ler();
}

void TFormCadastrarParte::LerComplemento() {
    complemento_->Ler();
}

void TFormCadastrarParte::intTipoParteIdClick() {
    const QString tipo = intTipoParteId->Value();
    lblNomeFantasia->setVisible(tipo == QLatin1String("2") || tipo == QLatin1String("3"));
    strNomeFantasia->setVisible(tipo == QLatin1String("2") || tipo == QLatin1String("3"));
    gbPessoaFisica->setVisible(tipo == QLatin1String("1"));
    lblTipoOrgao->setVisible(tipo == QLatin1String("3"));
    bolPerfil->setVisible(tipo == QLatin1String("3"));
    if (tipo == QLatin1String("3")) bolPerfil->SetItemIndex(-1);
}

void TFormCadastrarParte::PageControl1Change(int indice) {
    if (PageControl1->widget(indice) != tsComplemento) return;
    if (intParteId->text().isEmpty()) {
        if (Confirmar(QStringLiteral("Deseja salvar a parte?")))
            SalvarClick();
        else
            PageControl1->setCurrentWidget(tsDadosParte);
        return;
    }
    if (!complemento_->Lida()) LerComplemento();
}

// ---------------------------------------------------------------- search

void TFormCadastrarParte::LocalizarClick() {
    Pesquisar(false);
}

void TFormCadastrarParte::Pesquisar(bool sobrenome) {
    if (ComandoPesquisaParte.isEmpty()) ComandoPesquisaParte = TextoSqlLista();
    SqlPrincipal->setSql(ComandoPesquisaParte);
    auto dialogo = TFormModelo::Criar<TFormPesquisar>(this);
    dialogo->ComandoPesquisa = ComandoPesquisaParte;
    dialogo->FormChamador = this;
    dialogo->Titulo->setText(sobrenome ? QStringLiteral("Pesquisar pelo Sobrenome da Parte")
                                       : QStringLiteral("Pesquisar pelo Nome da Parte"));
    if (sobrenome) dialogo->Label1->setText(QStringLiteral("SOBRENOME:"));
    dialogo->wwDBGrid1->SetSelected({QStringLiteral("strParte\t100\tNome Parte"),
                                     QStringLiteral("strEndereco\t100\tEndereço"),
                                     QStringLiteral("strBairro\t50\tBairro")});
    dialogo->exec();
    dialogo.reset();
    strParte->setEnabled(PermiteAlterarCadastro);
    Apagar->setText(QStringLiteral("&Apagar"));
    Apagar->setVisible(PermiteAlterarCadastro);
    Apagar->setEnabled(PermiteAlterarCadastro);
    if (SqlPrincipal->Active()) {
        intTipoParteId->setEnabled(false);
        gbDocumentos->show();
        Inserir->setEnabled(true);
        AutoNavegar();
    }
}

// ---------------------------------------------------------------- saving

void TFormCadastrarParte::SalvarClick() {
    RestaurarCorCampos();
    DadosCadastroParte dados;
    dados.Nome = strParte->text();
    dados.TipoParte = intTipoParteId->Value().toInt();
    dados.SexoEscolhido = bolSexo->ItemIndex() >= 0;
    dados.TipoOrgaoEscolhido = bolPerfil->ItemIndex() >= 0;
    const QVariant municipio = IdOuNulo(intMunicipioId);
    if (!municipio.isNull()) dados.MunicipioId = municipio.toInt();
    dados.Nascimento = TextoDigitado(dtaNascimento);
    if (const std::optional<Recusa> recusa = RecusaCadastroParte(dados)) {
        MostrarRecusa(*recusa);
        return;
    }
    // The birth date is kept as the register writes it.
    if (dados.TipoParte == kPessoaFisica && !dados.Nascimento.isEmpty())
        dtaNascimento->setText(
            DataDigitada(dados.Nascimento).toString(QStringLiteral("dd/MM/yyyy")));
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
    if (recusa.Aba >= 0) PageControl1->setCurrentIndex(recusa.Aba);
    auto* controle = recusa.Controle.isEmpty() ? nullptr : findChild<QWidget*>(recusa.Controle);
    if (!controle) return;
    // The choice groups keep their colour; an entry is drawn refused.
    if (qobject_cast<TwwRadioGroup*>(controle))
        controle->setFocus();
    else
        CamposObrigatorios.Recusar(controle);
}

bool TFormCadastrarParte::IncluirParte() {
    TSessao& sessao = Sessao();
    const QString tipo = intTipoParteId->Value();
    const bool fisica = tipo == QLatin1String("1");
    const QString nascimento = TextoDigitado(dtaNascimento);
    Query cadastro(sessao.Conexao, kSqlCadastrarParte);
    cadastro.ParamByName("intTipoParteId") = tipo.toInt();
    cadastro.ParamByName("strParte") = strParte->text();
    cadastro.ParamByName("strEndereco") = TextoOuNulo(strEndereco->text());
    cadastro.ParamByName("strComplemento") = TextoOuNulo(strComplemento->text());
    cadastro.ParamByName("strBairro") = TextoOuNulo(strBairro->text());
    cadastro.ParamByName("strCEP") = TextoOuNulo(TextoDigitado(strCEP));
    cadastro.ParamByName("intMunicipioId") = IdOuNulo(intMunicipioId);
    cadastro.ParamByName("strFoneResidencial") = TextoOuNulo(strFoneResidencial->text());
    cadastro.ParamByName("strFoneComercial") = TextoOuNulo(strFoneComercial->text());
    cadastro.ParamByName("strCelular") = TextoOuNulo(strCelular->text());
    cadastro.ParamByName("strFax") = TextoOuNulo(strFax->text());
    cadastro.ParamByName("strEmail") = TextoOuNulo(strEmail->text());
    cadastro.ParamByName("strPai") = fisica ? TextoOuNulo(strPai->text()) : QVariant();
    cadastro.ParamByName("strMae") = fisica ? TextoOuNulo(strMae->text()) : QVariant();
    cadastro.ParamByName("strResponsavel") =
        fisica ? TextoOuNulo(strResponsavel->text()) : QVariant();
    cadastro.ParamByName("dtaNascimento") =
        fisica && !nascimento.isEmpty() ? QVariant(QDateTime(DataDigitada(nascimento), QTime(0, 0)))
                                        : QVariant();
    cadastro.ParamByName("dtaNascimento").DataType = TipoCampo::DataHora;
    cadastro.ParamByName("intEstadoCivilId") = fisica ? IdOuNulo(intEstadoCivilId) : QVariant();
    cadastro.ParamByName("intNacionalidadeId") = fisica ? IdOuNulo(intNacionalidadeId) : QVariant();
    cadastro.ParamByName("intProfissaoId") = fisica ? IdOuNulo(intProfissaoId) : QVariant();
    cadastro.ParamByName("intGrauInstrucaoId") = fisica ? IdOuNulo(intGrauInstrucaoId) : QVariant();
    cadastro.ParamByName("strLocalTrabalho") =
        fisica ? TextoOuNulo(strLocalTrabalho->text()) : QVariant();
    // Only a natural person has a sex.
    cadastro.ParamByName("bolSexo") = fisica ? QVariant(bolSexo->Value()) : QVariant();
    cadastro.ParamByName("intMunicipioNaturalidadeId") =
        fisica ? IdOuNulo(intMunicipioNaturalidadeId) : QVariant();
    cadastro.ParamByName("strNomeFantasia") =
        fisica ? QVariant() : TextoOuNulo(strNomeFantasia->text());
    cadastro.ParamByName("intUsuarioId") = sessao.UsuarioId;
    cadastro.ParamByName("bolPerfil") =
        tipo == QLatin1String("3") ? QVariant(bolPerfil->Value()) : QVariant();
    cadastro.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;

    int erro = 0;
    QString mensagem;
    int novoId = 0;
    try {
        // The procedure writes the party and its sub-record together; a
        // refusal or a failure leaves none of them.
        EmTransacao(sessao.Conexao, [&] {
            cadastro.Open();
            erro = cadastro.FieldByName("erro").AsInteger();
            mensagem = cadastro.FieldByName("msg").AsString();
            novoId = cadastro.FieldByName("intParteId").AsInteger();
            if (erro != 0 || novoId <= 0)
                throw ErroBanco(mensagem.isEmpty() ? QStringLiteral("Parte não cadastrada.")
                                                   : mensagem);
        });
    } catch (const ErroBanco& falha) {
        intParteId->clear();
        if (erro != 0)
            MensagemErro(mensagem);
        else
            MostrarFalha(falha);
        return false;
    }
    MensagemInformacao(QStringLiteral("Dados salvos com sucesso."));
    intParteId->setText(QString::number(novoId));

    Query linha(sessao.Conexao, fisica ? kSqlIdParteFisica : kSqlIdParteJuridica);
    linha.ParamByName("intParteId") = novoId;
    linha.Open();
    const QString subRegistro =
        linha.IsEmpty() ? QStringLiteral("0") : linha.FieldByName("id").AsString();
    if (fisica) {
        intParteFisica->setText(subRegistro);
        LerComplemento();
    } else {
        intParteJuridicaId->setText(subRegistro);
    }
    return true;
}

bool TFormCadastrarParte::AlterarParte() {
    TSessao& sessao = Sessao();
    const QString tipo = intTipoParteId->Value();
    const int parteId = IdDaParte();
    try {
        EmTransacao(sessao.Conexao, [&] {
            // The name is written only by those allowed to change it.
            QString alterar = kSqlAlterarParte;
            alterar.replace(kMarcaNomeParte,
                            PermiteAlterarCadastro ? kFragmentoNomeParte : QString());
            Query parte(sessao.Conexao, alterar);
            parte.ParamByName("strEndereco") = TextoOuNulo(strEndereco->text());
            parte.ParamByName("strComplemento") = TextoOuNulo(strComplemento->text());
            parte.ParamByName("strBairro") = TextoOuNulo(strBairro->text());
            parte.ParamByName("strCEP") = TextoOuNulo(TextoDigitado(strCEP));
            parte.ParamByName("intMunicipioId") = IdOuNulo(intMunicipioId);
            parte.ParamByName("strFoneResidencial") = TextoOuNulo(strFoneResidencial->text());
            parte.ParamByName("strFoneComercial") = TextoOuNulo(strFoneComercial->text());
            parte.ParamByName("strCelular") = TextoOuNulo(strCelular->text());
            parte.ParamByName("strFax") = TextoOuNulo(strFax->text());
            parte.ParamByName("strEmail") = TextoOuNulo(strEmail->text());
            if (PermiteAlterarCadastro) parte.ParamByName("strParte") = strParte->text();
            parte.ParamByName("intTipoParteId") = tipo.toInt();
            parte.ParamByName("intParteId") = parteId;
            parte.ExecSQL();

            if (tipo != QLatin1String("1")) {
                Query juridica(sessao.Conexao, kSqlAlterarParteJuridica);
                juridica.ParamByName("strNomeFantasia") = TextoOuNulo(strNomeFantasia->text());
                juridica.ParamByName("intParteJuridicaId") = intParteJuridicaId->text().toInt();
                juridica.ParamByName("intParteId") = parteId;
                juridica.ExecSQL();
                GravarPerfilOrgao(parteId);
            } else {
                const QString nascimento = TextoDigitado(dtaNascimento);
                Query fisica(sessao.Conexao, kSqlAlterarParteFisica);
                fisica.ParamByName("strPai") = TextoOuNulo(strPai->text());
                fisica.ParamByName("strMae") = TextoOuNulo(strMae->text());
                fisica.ParamByName("strResponsavel") = TextoOuNulo(strResponsavel->text());
                fisica.ParamByName("dtaNascimento") =
                    nascimento.isEmpty()
                        ? QVariant()
                        : QVariant(QDateTime(DataDigitada(nascimento), QTime(0, 0)));
                fisica.ParamByName("dtaNascimento").DataType = TipoCampo::DataHora;
                fisica.ParamByName("intEstadoCivilId") = IdOuNulo(intEstadoCivilId);
                fisica.ParamByName("intMunicipioNaturalidadeId") =
                    IdOuNulo(intMunicipioNaturalidadeId);
                fisica.ParamByName("intNacionalidadeId") = IdOuNulo(intNacionalidadeId);
                fisica.ParamByName("intProfissaoId") = IdOuNulo(intProfissaoId);
                fisica.ParamByName("intGrauInstrucaoId") = IdOuNulo(intGrauInstrucaoId);
                fisica.ParamByName("strLocalTrabalho") = TextoOuNulo(strLocalTrabalho->text());
                fisica.ParamByName("bolSexo") = bolSexo->Value();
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
    if (SqlPrincipal->Active()) {
        if (PermiteAlterarCadastro) {
            QString texto = SqlPrincipal->Sql();
            texto.replace(kMarcaFiltro, kFiltroParteSalva);
            SqlPrincipal->setSql(texto);
            SqlPrincipal->ParamByName("intParteIdSalvo") = parteId;
            SqlPrincipal->Open();
        } else {
            SqlPrincipal->Close();
            SqlPrincipal->Open();
            SqlPrincipal->Locate("intParteId", parteId);
        }
    }
    MensagemInformacao(QStringLiteral("Dados salvos com sucesso."));
    return true;
}

void TFormCadastrarParte::GravarPerfilOrgao(int parteId) {
    if (intTipoParteId->Value() != QLatin1String("3")) return;
    Conexao& conexao = Sessao().Conexao;
    Query apagar(conexao, kSqlApagarPerfilOrgao);
    apagar.ParamByName("intParteId") = parteId;
    apagar.ExecSQL();
    Query inserir(conexao, kSqlInserirPerfilOrgao);
    inserir.ParamByName("intParteId") = parteId;
    inserir.ParamByName("bolPerfil") = bolPerfil->Value();
    inserir.ExecSQL();
}

void TFormCadastrarParte::BotoesAposSalvar() {
    LerDocumentos();
    intTipoParteId->setEnabled(false);
    bolPerfil->setEnabled(false);
    gbDocumentos->show();
    PageControl1->setTabVisible(PageControl1->indexOf(tsComplemento),
                                intTipoParteId->Value() == QLatin1String("1"));
    PageControl1->setCurrentWidget(tsDadosParte);
    gbDocumentos->setFocus();
    Inserir->setEnabled(PermiteAlterarCadastro);
    Fechar->setEnabled(true);
    Apagar->setText(QStringLiteral("&Apagar"));
    Apagar->setEnabled(PermiteAlterarCadastro);
    LimparNomeParte();
}

// ---------------------------------------------------------------- deleting

void TFormCadastrarParte::ApagarClick() {
    const int parteId = IdDaParte();
    if (!intParteId->text().isEmpty()) {
        // The register serves every district: a link anywhere keeps the party.
        Query vinculos(Sessao().Conexao, kSqlProcessosDaParte);
        vinculos.ParamByName("intParteId") = parteId;
        vinculos.Open();
        const int total = vinculos.FieldByName("totalProcesso").AsInteger();
        if (total > 0) {
            MensagemErro(QStringLiteral("A Parte não pode ser excluída! Ela já está vinculada a ") +
                         QString::number(total) + QStringLiteral(" processo(s)"));
            return;
        }
        if (Confirmar(QStringLiteral("Deseja apagar o registro!"))) {
            Conexao& conexao = Sessao().Conexao;
            try {
                EmTransacao(conexao, [&] {
                    for (const QString& instrucao : kSqlApagarParte) {
                        Query apagar(conexao, instrucao);
                        apagar.ParamByName("intParteId") = parteId;
                        apagar.ExecSQL();
                    }
                });
                intParteId->clear();
            } catch (const ErroBanco& falha) {
                MensagemErro(falha.mensagem());
                MensagemAviso(QStringLiteral("A Parte não pode ser excluída!"));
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
    intTipoParteId->setEnabled(false);
    ParteIdInicial = 0;
}

// ---------------------------------------------------------------- pages

QString TFormCadastrarParte::RemoverMascara(const QString& numero, int tipoDocumento) {
    return TPainelDocumentosParte::RemoverMascara(numero, tipoDocumento);
}

bool TFormCadastrarParte::ValidarCPFCNPJ(const QString& numero, int tipoDocumento) {
    return TPainelDocumentosParte::ValidarCPFCNPJ(numero, tipoDocumento);
}

QString TFormCadastrarParte::NumeroDocumentoExibido(const QString& numero, int tipoDocumento) {
    return TPainelDocumentosParte::NumeroDocumentoExibido(numero, tipoDocumento);
}

void TFormCadastrarParte::AplicarMascaraGrid(int tipoDocumento) {
    documentos_->AplicarMascara(tipoDocumento);
}

void TFormCadastrarParte::btnInserirDocumentoClick() {
    documentos_->InserirDocumentoClick();
}

void TFormCadastrarParte::btnApagarDocumentoClick() {
    documentos_->ApagarDocumentoClick();
}

void TFormCadastrarParte::btnInserirAlcunhaClick() {
    complemento_->InserirAlcunhaClick();
}

void TFormCadastrarParte::btnApagarAlcunhaClick() {
    complemento_->ApagarAlcunhaClick();
}

void TFormCadastrarParte::intGrupoCaracteristicaFisicaIdChange() {
    complemento_->GrupoCaracteristicaMudou();
}

void TFormCadastrarParte::btnInserirCaracteristicaClick() {
    complemento_->InserirCaracteristicaClick();
}

void TFormCadastrarParte::btnApagarCaracteristicaClick() {
    complemento_->ApagarCaracteristicaClick();
}
