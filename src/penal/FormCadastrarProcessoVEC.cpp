/*
 * Opens a penal execution case for a convict, or loads and edits one the convict already has.
 * DefinirApenado comes before showing, since FormShow opens the lists and goes straight into
 * insertion for that convict. estado_ decides which controls are open, while intProcessoVECId,
 * empty until a case is loaded or saved, decides between insert and update. Parties come through
 * one query, SqlPartes: AbrirPartes swaps its statement, and its current row fills intParteId
 * through SqlPartesAfterScroll. LerDados gathers the pages into one record for SalvarClick, and
 * MostrarProcesso goes the other way.
 */
#include "penal/FormCadastrarProcessoVEC.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "penal/FormCapaProcessoVEC.h"
#include "penal/FormVincularParteDoProcesso.h"
#include "penal/PaginaArtigosProcessoVEC.h"
#include "penal/PaginaCadastroProcessoVEC.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "records/AberturasCadastroParte.h"

using namespace instauracao_vec;

namespace {

// The label joins city and state, as in "Recife - PE", so that cities of the same name can be told
// apart. The alias strMunicipio is the column the district chooser shows.
const QString kSqlMunicipios = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio || ' - ' || u.strSigla as strMunicipio"
    " from tblMunicipio m join tblUF u on u.intUFId = m.intUFId order by m.strMunicipio");

// The columns of the party grid, shared by the case's parties and the search.
#define PARTES_COLUNAS                                                                \
    "select p.intParteId as Codigo, p.strParte as Nome, f.strMae as NomeMaeFantasia," \
    " f.strPai as Pai, f.dtaNascimento as Nascimento from tblParte p"                 \
    " join tblParteFisica f on f.intParteId = p.intParteId"

// The natural persons of a case of origin of the district.
const QString kSqlPartesDoProcesso =
    QStringLiteral(PARTES_COLUNAS
                   " join tblProcessoParte pp on pp.intParteId = p.intParteId"
                   " where pp.intProcessoId = :intProcessoId"
                   " and pp.intMunicipioComarcaId = :intMunicipioComarcaId"
                   " and p.intTipoParteId = 1 order by p.strParte");

// The district's natural persons whose name holds the text.
const QString kSqlPesquisaPartes =
    QStringLiteral(PARTES_COLUNAS
                   " where p.intMunicipioComarcaId = :intMunicipioComarcaId"
                   " and p.intTipoParteId = 1 and p.strParte ilike '%' || :strParte || '%'"
                   " order by p.strParte");

// The sentenced party of a case being edited.
const QString kSqlParteDoCaso =
    QStringLiteral(PARTES_COLUNAS
                   " where p.intParteId = :intParteId"
                   " and p.intMunicipioComarcaId = :intMunicipioComarcaId");

#undef PARTES_COLUNAS

// The name of a party the register just saved for the district.
const QString kSqlNomeParte = QStringLiteral(
    "select strParte from tblParte where intParteId = :intParteId"
    " and intMunicipioComarcaId = :intMunicipioComarcaId");

// A case record of the district by its id, with its court.
const QString kSqlProcessoDaComarca = QStringLiteral(
    "select intMunicipioComarcaId, strVara from viewProcesso where intProcessoId = :intProcessoId"
    " and intMunicipioComarcaId = :intMunicipioComarcaId");

// Only the presence of a row matters: ParteVinculada tests for it and reads no column.
const QString kSqlVinculada = QStringLiteral(
    "select 1 from tblApenadoParte where intApenadoId = :intApenadoId"
    " and intParteId = :intParteId and intMunicipioComarcaId = :intMunicipioComarcaId");

// The number the new case will most likely take; the database decides it
// again under the convict's lock when the case is saved.
const QString kSqlProximoSequencial = QStringLiteral(
    "select coalesce(max(intSeqApenado), 0) + 1 from tblProcessoVEC"
    " where intApenadoId = :intApenadoId and intMunicipioComarcaId = :intMunicipioComarcaId");

const QString kNaoCadastrado = QStringLiteral("Não foi possível cadastrar o Processo.");

// Empty or non-numeric text gives 0. The callers count on that: no party selected becomes ParteId
// 0, and an unsaved case has key 0.
int Inteiro(const TwwDBEdit* campo) {
    return campo->text().trimmed().toInt();
}

QDate DataDe(const TwwDBDateTimePicker* campo) {
    return campo->Date().date();
}

}  // namespace

TFormCadastrarProcessoVEC::TFormCadastrarProcessoVEC(QWidget* dono) : TFormBasicoVEC(dono) {
    setObjectName(QStringLiteral("FormCadastrarProcessoVEC"));
    setWindowTitle(QStringLiteral("Instauração da Execução"));
    Titulo->setText(QStringLiteral("Instauração da Execução"));
    resize(900, 620);
    for (QToolButton* b : {Localizar, VEC, Processo}) b->hide();
    ToolBar3->hide();
    Partes = NovoBotao(ToolBar2, QStringLiteral("Partes"), QStringLiteral("Pa&rtes"));
    Entidade = NovoBotao(ToolBar2, QStringLiteral("Entidade"), QStringLiteral("&Entidade"));
    Entidade->setEnabled(false);
    Entidade->hide();
    SqlPrincipal->Tag = 1;

    // This hidden field is the mark of a saved case. Empty means the next save inserts and there
    // is no cover to print; a number means the save updates that case.
    intProcessoVECId = new TwwDBEdit(AreaCliente, QStringLiteral("intProcessoVECId"));
    intProcessoVECId->hide();
    intProcessoVECId->Tag = 1;
    CampoChave = intProcessoVECId;
    // Tabs are added in the order Origem, Cadastro, Localização, Artigos. The kPagina constants,
    // the Avançar buttons and F9 go by tab index, so a tab added or moved here has to be matched
    // there.
    Paginas = NovasAbas(AreaCliente, QStringLiteral("Paginas"));
    CriarOrigem(NovaAba(Paginas, QStringLiteral("tsOrigem"), QStringLiteral("Origem do Processo")));
    tsCadastro = new TPaginaCadastroProcessoVEC(Paginas);
    Paginas->addTab(tsCadastro, QStringLiteral("Cadastro"));
    // The page's controls under the names the form's code reads.
    intCrimeId = tsCadastro->intCrimeId;
    intPenaAno = tsCadastro->intPenaAno;
    intPenaMes = tsCadastro->intPenaMes;
    intPenaDia = tsCadastro->intPenaDia;
    intRegimePenaId = tsCadastro->intRegimePenaId;
    dtaInicioPena = tsCadastro->dtaInicioPena;
    dtaTerminoPena = tsCadastro->dtaTerminoPena;
    bolPreso = tsCadastro->bolPreso;
    bolForagido = tsCadastro->bolForagido;
    bolPenaAlternativaMulta = tsCadastro->bolPenaAlternativaMulta;
    lblDiasMulta = tsCadastro->lblDiasMulta;
    intDiasMulta = tsCadastro->intDiasMulta;
    intInstituicaoId = tsCadastro->intInstituicaoId;
    bolMedidaSegurancaTratamentoAmbulatorial = tsCadastro->bolMedidaSegurancaTratamentoAmbulatorial;
    bolMedidaSegurancaInternacao = tsCadastro->bolMedidaSegurancaInternacao;
    strObservacao = tsCadastro->strObservacao;
    CriarLocalizacao(NovaAba(Paginas, QStringLiteral("tsLocalizacao"),
                             QStringLiteral("Localização do Processo")));
    tsArtigos = new TPaginaArtigosProcessoVEC(Paginas);
    Paginas->addTab(tsArtigos, QStringLiteral("Artigos"));

    Conexao& conexao = Sessao().Conexao;
    SqlMunicipios = new TADOQuery(this, QStringLiteral("SqlMunicipios"), conexao, kSqlMunicipios);
    SqlPartes = new TADOQuery(this, QStringLiteral("SqlPartes"), conexao, kSqlPesquisaPartes);
    for (TADOQuery* q : {SqlMunicipios, SqlPartes}) q->Tag = 1;
    // Both hooks are needed: the first keeps code, name and link status in step while the user
    // moves through the grid, the second fills them for the row that is current right after
    // opening. Closing is covered by neither, so FecharPartes calls the handler itself.
    SqlPartes->AfterScroll = [this](TADOQuery&) { SqlPartesAfterScroll(); };
    SqlPartes->AfterOpen = [this](TADOQuery&) { SqlPartesAfterScroll(); };
    grdPartesProcesso->SetDataSource(
        new TDataSource(grdPartesProcesso, QStringLiteral("dsSqlPartes"), SqlPartes));

    MostrarCapa = [](TFormCapaProcessoVEC& capa) { capa.Visualizar(); };
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    // Listening to one radio button is enough. The two share a parent and exclude each other, so
    // this one toggles whichever of them is picked. Setting the choice it already has emits
    // nothing, which is why several methods call rdgOrigemClick themselves.
    connect(rdgOrigemComarca, &QRadioButton::toggled, this, [this] { rdgOrigemClick(); });
    connect(Partes, &QToolButton::clicked, this, [this] { PartesClick(); });
    connect(btnCadastrarNovo, &QPushButton::clicked, this, [this] { PartesClick(); });
    connect(edtParte, &QLineEdit::textChanged, this, [this] { AtualizarBuscaPartes(); });
    connect(Paginas, &QTabWidget::currentChanged, this, [this] { AtualizarBuscaPartes(); });
    // numProcesso in the summary is a read-only copy of the number typed above. Clearing or
    // loading intNumeroConhecimento therefore updates it too, and no other code has to fill it.
    connect(intNumeroConhecimento, &QLineEdit::textChanged, numProcesso, &QLineEdit::setText);
    // Each handler captures its own target by value while the counter runs on: SBOrigem gets
    // kPaginaCadastro, SBCadastro the page after it and SBLocalizacao the one after that. The
    // order of the buttons in the list is thus the order of the pages.
    int pagina = kPaginaCadastro;
    for (QPushButton* b : {SBOrigem, tsCadastro->SBCadastro, SBLocalizacao})
        connect(b, &QPushButton::clicked, this,
                [this, proxima = pagina++] { Paginas->setCurrentIndex(proxima); });
    // Wraps an action so that it runs for Return on the main keyboard and Enter on the keypad. The
    // answer is false for every key, whether the action ran or not.
    const auto enter = [](auto acao) {
        return [acao](QKeyEvent& tecla) {
            if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
            acao();
            return false;
        };
    };
    // Controls are found by object name here, not by pointer. The strings must match the names
    // given when the controls were created, including dtaInicioPena, which belongs to the Cadastro
    // page.
    Eventos->Registrar(
        {{QStringLiteral("intNumeroConhecimento"), QuandoControle::Sair,
          [this] { intNumeroConhecimentoExit(); }},
         {QStringLiteral("strNumeroProcessoVEC"), QuandoControle::Sair,
          [this] { strNumeroProcessoVECExit(); }},
         {QStringLiteral("dtaInicioPena"), QuandoControle::Sair, [this] { dtaInicioPenaExit(); }},
         {QStringLiteral("intMunicipioOutraOrigemId"), QuandoControle::Tecla,
          [this](QKeyEvent&) {
              // Typing in the district chooser opens its list.
              intMunicipioOutraOrigemId->showPopup();
              return false;
          }},
         {QStringLiteral("edtParte"), QuandoControle::Tecla, enter([this] { edtParteEnter(); })}});
}

void TFormCadastrarProcessoVEC::CriarOrigem(QWidget* pagina) {
    auto* v = new QVBoxLayout(pagina);
    auto* origem = new QGroupBox(QStringLiteral("Origem do Processo"), pagina);
    origem->setObjectName(QStringLiteral("rdgOrigem"));
    auto* h = new QHBoxLayout(origem);
    rdgOrigemComarca =
        new QRadioButton(QStringLiteral("Processo de Conhecimento desta Comarca"), origem);
    rdgOrigemComarca->setObjectName(QStringLiteral("rdgOrigemComarca"));
    rdgOrigemOutra = new QRadioButton(QStringLiteral("Processo de Outra Origem"), origem);
    rdgOrigemOutra->setObjectName(QStringLiteral("rdgOrigemOutra"));
    // This is set while the page is being built, before the constructor connects toggled.
    // Connected earlier, it would run rdgOrigemClick while SqlPartes and the party grid do not
    // exist yet.
    rdgOrigemComarca->setChecked(true);
    bolExecucaoProvisoria = new QCheckBox(QStringLiteral("Execução Provisória"), origem);
    bolExecucaoProvisoria->setObjectName(QStringLiteral("bolExecucaoProvisoria"));
    bolCartaPrecatoria = new QCheckBox(QStringLiteral("Carta Precatória"), origem);
    bolCartaPrecatoria->setObjectName(QStringLiteral("bolCartaPrecatoria"));
    SBOrigem = BotaoTexto(origem, QStringLiteral("SBOrigem"), QStringLiteral("Avançar (F9)"));
    for (QWidget* w : std::initializer_list<QWidget*>{rdgOrigemComarca, rdgOrigemOutra,
                                                      bolExecucaoProvisoria, bolCartaPrecatoria})
        h->addWidget(w);
    h->addStretch();
    h->addWidget(SBOrigem);
    v->addWidget(origem);

    auto* info = new QGroupBox(QStringLiteral("Informações de Processo"), pagina);
    auto* g = new QGridLayout(info);
    // Makes a field with its label and places the pair in the grid. Columns go up in steps of two
    // (0, 2, 4) because label and field each take one.
    const auto campo = [&](int linha, int coluna, const char* rotulo, const char* nome) {
        auto* c = new TwwDBEdit(info, QString::fromLatin1(nome));
        LinhaRotulada(g, linha, coluna, new QLabel(QString::fromUtf8(rotulo), info), c);
        return c;
    };
    intApenadoId = campo(0, 0, "Apenado:", "intApenadoId");
    intSeqApenado = campo(0, 2, "Sequencial:", "intSeqApenado");
    strNumeroProcessoVEC = campo(0, 4, "Nº VEC:", "strNumeroProcessoVEC");
    for (TwwDBEdit* c : {intApenadoId, intSeqApenado, strNumeroProcessoVEC}) c->Tag = 1;
    // The number is typed over only to find a case of the convict to edit.
    intApenadoId->setReadOnly(true);
    intSeqApenado->setReadOnly(true);
    intNumeroConhecimento = campo(1, 0, "Nº Conhecimento:", "intNumeroConhecimento");
    intMunicipioOutraOrigemId =
        new TwwDBLookupCombo(info, QStringLiteral("intMunicipioOutraOrigemId"));
    // The chooser's value is the municipality id. intNumeroConhecimentoExit can therefore select
    // the district of a found case by passing its intMunicipioComarcaId.
    intMunicipioOutraOrigemId->LookupField = QStringLiteral("intMunicipioId");
    intMunicipioOutraOrigemId->Selected = {QStringLiteral("strMunicipio\t30\tComarca")};
    LinhaRotulada(g, 1, 2, new QLabel(QStringLiteral("Comarca:"), info), intMunicipioOutraOrigemId);
    strVaraOutraOrigem = campo(1, 4, "Vara:", "strVaraOutraOrigem");
    v->addWidget(info);

    auto* resumo = new QGroupBox(QStringLiteral("Resumo do Processo de Origem"), pagina);
    // AtivaCampos and DesativaCampos reach the summary through this box. A line edit placed in it
    // is switched and coloured with the rest, without being named there.
    grpResumo = resumo;
    g = new QGridLayout(resumo);
    const auto campoResumo = [&](int linha, int coluna, const char* rotulo, const char* nome) {
        auto* c = new TwwDBEdit(resumo, QString::fromLatin1(nome));
        LinhaRotulada(g, linha, coluna, new QLabel(QString::fromUtf8(rotulo), resumo), c);
        return c;
    };
    const auto data = [&](int linha, int coluna, const char* rotulo, const char* nome) {
        auto* c = new TwwDBDateTimePicker(resumo, QString::fromLatin1(nome));
        LinhaRotulada(g, linha, coluna, new QLabel(QString::fromUtf8(rotulo), resumo), c);
        return c;
    };
    strJuizOrigem = campoResumo(0, 0, "Juiz:", "strJuizOrigem");
    strVitima = campoResumo(0, 2, "Vítima:", "strVitima");
    strArtigo = campoResumo(1, 0, "Artigo:", "strArtigo");
    strLocalPraticaCrime = campoResumo(1, 2, "Local do Crime:", "strLocalPraticaCrime");
    dtaPraticaCrime = data(2, 0, "Data do Crime:", "dtaPraticaCrime");
    dtaSentenca = data(2, 2, "Data da Sentença:", "dtaSentenca");
    strDistritoPolicial = campoResumo(3, 0, "Distrito Policial:", "strDistritoPolicial");
    numProcesso = campoResumo(3, 2, "Processo:", "numProcesso");
    numProcesso->setReadOnly(true);
    numProcesso->Tag = 1;
    v->addWidget(resumo);

    auto* parte = new QGroupBox(QStringLiteral("Escolher Parte"), pagina);
    g = new QGridLayout(parte);
    edtParte = new TwwDBEdit(parte, QStringLiteral("edtParte"));
    edtParte->Tag = 1;
    LinhaRotulada(g, 0, 0, new QLabel(QStringLiteral("Pesquisa"), parte), edtParte, 2);
    btnCadastrarNovo =
        BotaoTexto(parte, QStringLiteral("btnCadastrarNovo"), QStringLiteral("Cadastrar Novo"));
    g->addWidget(btnCadastrarNovo, 0, 3);
    grdPartesProcesso = new TwwDBGrid(parte, QStringLiteral("grdPartesProcesso"));
    grdPartesProcesso->SetSelected(
        {QStringLiteral("Nome\t30\tNome"), QStringLiteral("NomeMaeFantasia\t25\tMãe"),
         QStringLiteral("Pai\t25\tPai"), QStringLiteral("Nascimento\t10\tNascimento"),
         QStringLiteral("Codigo\t8\tCódigo")});
    g->addWidget(grdPartesProcesso, 1, 0, 1, 4);
    const auto campoParte = [&](int linha, int coluna, const char* rotulo, const char* nome) {
        auto* c = new TwwDBEdit(parte, QString::fromLatin1(nome));
        LinhaRotulada(g, linha, coluna, new QLabel(QString::fromUtf8(rotulo), parte), c);
        return c;
    };
    // Code and name of the party are read-only because they mirror the current grid row. LerDados
    // takes the party of the case from this code, so text typed here would break the tie between
    // the two.
    intParteId = campoParte(2, 0, "Código:", "intParteId");
    strParte = campoParte(2, 2, "Parte:", "strParte");
    intParteId->setReadOnly(true);
    strParte->setReadOnly(true);
    strVulgo = campoParte(3, 0, "Vulgo:", "strVulgo");
    strStatusVinculo = new QLabel(parte);
    strStatusVinculo->setObjectName(QStringLiteral("strStatusVinculo"));
    LinhaRotulada(g, 3, 2, new QLabel(QStringLiteral("Status:"), parte), strStatusVinculo);
    v->addWidget(parte, 1);
}

void TFormCadastrarProcessoVEC::CriarLocalizacao(QWidget* pagina) {
    auto* g = new QGridLayout(pagina);
    int linha = 0;
    const auto campo = [&](const char* rotulo, const char* nome) {
        auto* c = new TwwDBEdit(pagina, QString::fromLatin1(nome));
        LinhaRotulada(g, linha++, 0, new QLabel(QString::fromUtf8(rotulo), pagina), c);
        return c;
    };
    strPredio = campo("Prédio:", "strPredio");
    strSala = campo("Sala:", "strSala");
    strEstante = campo("Estante:", "strEstante");
    strPrateleira = campo("Prateleira:", "strPrateleira");
    strCaixa = campo("Caixa:", "strCaixa");
    // After five fields linha is 5: row 5 takes the spare height and the button lands in row 6, at
    // the bottom of the page.
    g->setRowStretch(linha, 1);
    SBLocalizacao =
        BotaoTexto(pagina, QStringLiteral("SBLocalizacao"), QStringLiteral("Avançar (F9)"));
    g->addWidget(SBLocalizacao, linha + 1, 1, Qt::AlignRight);
}

// Only stores the id. It has to be called before the form is shown, as InserirClick uses it for
// the next number and the case search looks among this convict's cases.
void TFormCadastrarProcessoVEC::DefinirApenado(int apenadoId) {
    apenadoId_ = apenadoId;
}

void TFormCadastrarProcessoVEC::FormShow() {
    TFormBasicoVEC::FormShow();
    SqlMunicipios->Close();
    SqlMunicipios->Open();
    intMunicipioOutraOrigemId->DefinirConsulta(*SqlMunicipios);
    // The lists are opened before InserirClick, which clears the choosers and pages and then
    // starts the new case on top of them.
    tsCadastro->AbrirListas();
    tsArtigos->AbrirListas();
    Paginas->setCurrentIndex(kPaginaOrigem);
    // Only the penal-execution menu reaches this form, to open a case: it
    // starts in the insert state.
    InserirClick();
}

// Sets estado_ and opens or closes the controls for it. Insertion opens everything including the
// origin, editing leaves the origin closed, and idle closes the data pages. It does not load or
// clear the case's fields, which is left to Cancelar and MostrarProcesso.
void TFormCadastrarProcessoVEC::DataSource(Estado estado) {
    estado_ = estado;
    const bool insercao = estado == Estado::Insercao;
    const bool aberto = insercao || estado == Estado::Edicao;
    // "&Novo" starts again after a cancel; the base's delete is not this form's.
    Inserir->setEnabled(estado == Estado::Ocioso);
    Salvar->setEnabled(aberto);
    Imprimir->setEnabled(estado == Estado::Edicao);
    // A new case has to be saved or given up before the form can be closed. FormKeyDown reads this
    // same flag to choose what Esc does.
    Fechar->setEnabled(!insercao);
    Apagar->setEnabled(false);
    Apagar->setVisible(aberto);
    Apagar->setText(aberto ? QStringLiteral("&Cancelar") : QStringLiteral("&Apagar"));
    for (QWidget* w : std::initializer_list<QWidget*>{rdgOrigemComarca, rdgOrigemOutra,
                                                      strNumeroProcessoVEC, intNumeroConhecimento,
                                                      bolExecucaoProvisoria, bolCartaPrecatoria})
        w->setEnabled(insercao);
    // District and court are typed just for another origin; for a case of this district they come
    // from its record. rdgOrigemClick applies the same rule when the origin changes without a
    // change of state, so the two places must agree.
    const bool outra = rdgOrigemOutra->isChecked();
    intMunicipioOutraOrigemId->setEnabled(insercao && outra);
    strVaraOutraOrigem->setEnabled(insercao && outra);
    Paginas->widget(kPaginaCadastro)->setEnabled(aberto);
    Paginas->widget(kPaginaLocalizacao)->setEnabled(aberto);
    tsArtigos->Habilitar(aberto);
    if (insercao) {
        FecharPartes();
        tsArtigos->Mostrar({});
    }
}

// Empties the form and goes to idle without touching the database. The convict's id stays in its
// field. InserirClick also uses this to start from a blank form.
void TFormCadastrarProcessoVEC::Cancelar() {
    salvo_ = false;
    for (TwwDBEdit* c :
         {intProcessoVECId, intSeqApenado, strNumeroProcessoVEC, intNumeroConhecimento,
          strVaraOutraOrigem, strJuizOrigem, strVitima, strArtigo, strLocalPraticaCrime,
          strDistritoPolicial, edtParte, intParteId, strParte, strVulgo, strPredio, strSala,
          strEstante, strPrateleira, strCaixa})
        c->clear();
    intMunicipioOutraOrigemId->SetLookupValue(QString());
    for (TwwDBDateTimePicker* d : {dtaPraticaCrime, dtaSentenca}) d->Limpar();
    tsCadastro->Limpar();
    rdgOrigemComarca->setChecked(true);
    bolExecucaoProvisoria->setChecked(false);
    bolCartaPrecatoria->setChecked(false);
    // The radio button above emits nothing if it was already checked, so closing the parties and
    // locking the summary cannot be left to rdgOrigemClick and are done here as well.
    FecharPartes();
    DesativaCampos();
    tsArtigos->Mostrar({});
    tsArtigos->strComplemento->clear();
    // The state comes after the fields, because a toggled radio button has run rdgOrigemClick with
    // the old state and may have opened district and court; this closes them again.
    DataSource(Estado::Ocioso);
    Apagar->setText(QStringLiteral("&Apagar"));
    EsquecerDigitado();
}

// The order matters: Cancelar ends in the idle state, so insertion is set after it, and the
// proposed number is written after the fields have been cleared.
void TFormCadastrarProcessoVEC::InserirClick() {
    TFormBasicoVEC::InserirClick();
    Cancelar();
    DataSource(Estado::Insercao);
    Paginas->setCurrentIndex(kPaginaOrigem);
    TSessao& sessao = Sessao();
    Query proximo(sessao.Conexao, kSqlProximoSequencial);
    proximo.ParamByName("intApenadoId") = apenadoId_;
    proximo.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    proximo.Open();
    intApenadoId->setText(QString::number(apenadoId_));
    intSeqApenado->setText(proximo.Fields(0).AsString());
    // The number is convict, dot, sequence. Convict 57 with cases 1 and 2 gets 57.3 proposed; with
    // no case yet, the coalesce in the query makes it 57.1.
    strNumeroProcessoVEC->setText(intApenadoId->text() + u'.' + intSeqApenado->text());
    // Called directly because the origin may not have toggled. It runs with estado_ already at
    // insertion and so sets district, court, search and grid for the current choice.
    rdgOrigemClick();
    intNumeroConhecimento->setFocus();
    EsquecerDigitado();
}

void TFormCadastrarProcessoVEC::AtivaCampos() {
    grpResumo->setEnabled(true);
    for (QWidget* c : grpResumo->findChildren<QLineEdit*>())
        if (c != numProcesso) DefinirCor(c, Qt::white);
}

// Locks the summary and paints its fields in the colour used for closed ones. numProcesso is left
// out of the painting in both directions, as it is read-only in either case.
void TFormCadastrarProcessoVEC::DesativaCampos() {
    grpResumo->setEnabled(false);
    for (QWidget* c : grpResumo->findChildren<QLineEdit*>())
        if (c != numProcesso) DefinirCor(c, clMoneyGreen);
}

// Runs when the search text, the tab or the origin changes, since all three decide. For another
// origin, an empty search on the first page keeps the button closed, typing "Silva" opens it, and
// on a later page it is open even without text.
void TFormCadastrarProcessoVEC::AtualizarBuscaPartes() {
    // On the first page the register opens only to look for the typed name.
    const bool outra = rdgOrigemOutra->isChecked();
    Partes->setEnabled(outra && (Paginas->currentIndex() != kPaginaOrigem ||
                                 !edtParte->text().trimmed().isEmpty()));
}

// Starts the choice of origin over. Besides the radio button, InserirClick,
// intNumeroConhecimentoExit and MostrarProcesso call it. It empties district, court and the party
// list, so whoever calls it must fill those afterwards.
void TFormCadastrarProcessoVEC::rdgOrigemClick() {
    // The parties of another origin are searched by name; those of a case
    // of this district come from the case.
    FecharPartes();
    strVaraOutraOrigem->clear();
    intMunicipioOutraOrigemId->SetLookupValue(QString());
    DesativaCampos();
    const bool outra = rdgOrigemOutra->isChecked();
    const bool insercao = estado_ == Estado::Insercao;
    intMunicipioOutraOrigemId->setEnabled(insercao && outra);
    strVaraOutraOrigem->setEnabled(insercao && outra);
    // For a case of this district, search and grid start closed. The grid alone is opened again by
    // intNumeroConhecimentoExit once the case has been found.
    for (QWidget* w : std::initializer_list<QWidget*>{edtParte, grdPartesProcesso}) {
        w->setEnabled(outra);
        DefinirCor(w, outra ? QColor(Qt::white) : clMoneyGreen);
    }
    btnCadastrarNovo->setEnabled(outra);
    AtualizarBuscaPartes();
}

// With the query closed, the handler empties party code, name and status, so no party of an
// earlier search can be saved. The summary keeps its open or locked state; callers that need it
// locked call DesativaCampos too.
void TFormCadastrarProcessoVEC::FecharPartes() {
    SqlPartes->Close();
    SqlPartesAfterScroll();
}

// Runs one of the three party statements. Each takes the district plus one parameter, whose name
// is passed in, and yields the same columns, so the grid and the scroll handler work with any of
// them. Opening already selects a row and fills intParteId.
void TFormCadastrarProcessoVEC::AbrirPartes(const QString& sql, const QString& parametro,
                                            const QVariant& valor) {
    SqlPartes->Close();
    SqlPartes->setSql(sql);
    SqlPartes->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPartes->ParamByName(parametro) = valor;
    SqlPartes->Open();
}

// Looks up the case of origin when the user leaves its number. An empty number also drops the
// district, court and search text that went with it.
void TFormCadastrarProcessoVEC::intNumeroConhecimentoExit() {
    const QString numero = intNumeroConhecimento->text().trimmed();
    if (numero.isEmpty()) {
        intMunicipioOutraOrigemId->SetLookupValue(QString());
        strVaraOutraOrigem->clear();
        edtParte->clear();
        return;
    }
    // A saved case that has its party is not looked up again, because rdgOrigemClick below would
    // wipe the party and the court.
    if (salvo_ && !intParteId->text().isEmpty()) return;
    rdgOrigemClick();
    if (rdgOrigemOutra->isChecked()) return;
    // A case of this district is typed by its id: its natural persons are
    // the parties to choose from.
    bool ok = false;
    // A number such as "12A" does not convert and leaves ok false. A null is bound in its place,
    // which equals no id in SQL, and the test below reports the case as not found.
    const int processo = numero.toInt(&ok);
    Query existe(Sessao().Conexao, kSqlProcessoDaComarca);
    existe.ParamByName("intProcessoId") = ok ? QVariant(processo) : QVariant();
    existe.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    existe.Open();
    if (!ok || existe.Eof()) {
        ShowMessage(QStringLiteral("Processo não Localizado!"));
        return;
    }
    // The columns are read by position: 0 is the district and 1 the court, in the order
    // kSqlProcessoDaComarca selects them.
    intMunicipioOutraOrigemId->SetLookupValue(existe.Fields(0).AsString());
    strVaraOutraOrigem->setText(existe.Fields(1).AsString());
    AbrirPartes(kSqlPartesDoProcesso, QStringLiteral("intProcessoId"), processo);
    grdPartesProcesso->setEnabled(true);
    DefinirCor(grdPartesProcesso, Qt::white);
    // Comes after AbrirPartes because it walks the rows that call has just opened.
    VerificarPartesDoProcesso(processo);
}

void TFormCadastrarProcessoVEC::VerificarPartesDoProcesso(int processoId) {
    // The convict is one party of the case: exactly one of its parties is
    // linked to the convict.
    QStringList lista;
    QList<int> vinculadas;
    // Goes through all parties once, building the text list for the question and collecting the
    // linked codes. With parties 10, 11 and 12 and just 11 linked, the list has three lines and
    // vinculadas holds 11, which the grid then moves to.
    for (SqlPartes->First(); !SqlPartes->Eof(); SqlPartes->Next()) {
        const int parte = SqlPartes->FieldByName("Codigo").AsInteger();
        lista << QString::number(parte) + QStringLiteral(" - ") +
                     SqlPartes->FieldByName("Nome").AsString();
        if (ParteVinculada(parte)) vinculadas << parte;
    }
    if (vinculadas.size() == 1) {
        SqlPartes->Locate("Codigo", vinculadas.first());
        AtivaCampos();
        strVulgo->setFocus();
        return;
    }
    // With two or more linked parties the form cannot tell which one is the convict, so it picks
    // none: number and parties are cleared and the user starts again at the number.
    if (vinculadas.size() > 1) {
        ShowMessage(
            QStringLiteral("Existe mais de uma parte vinculada a este apenado e a este processo."));
        intNumeroConhecimento->clear();
        FecharPartes();
        intNumeroConhecimento->setFocus();
        return;
    }
    // No party is linked. The user may link one in a dialog; on refusal the number and the party
    // list are given up below.
    if (Confirmar(PerguntaVincularParte(lista))) {
        auto vincular = TFormModelo::Criar<TFormVincularParteDoProcesso>(this);
        vincular->DefinirProcesso(processoId, apenadoId_);
        vincular->exec();
        // A party linked now is read again at once.
        if (vincular->Vinculou()) {
            // The list is opened and checked again, so the new link takes the same path as an old
            // one. Another round starts only if the user again links a party in the dialog.
            // Closing the dialog without linking keeps number and list as they are.
            AbrirPartes(kSqlPartesDoProcesso, QStringLiteral("intProcessoId"), processoId);
            VerificarPartesDoProcesso(processoId);
        }
        return;
    }
    intNumeroConhecimento->clear();
    intNumeroConhecimento->setFocus();
    FecharPartes();
}

void TFormCadastrarProcessoVEC::strNumeroProcessoVECExit() {
    if (estado_ != Estado::Insercao) return;
    const QString numero = strNumeroProcessoVEC->text().trimmed();
    if (numero.isEmpty()) return;
    TSessao& sessao = Sessao();
    const std::optional<ProcessoCarregado> processo =
        CarregarProcessoVEC(sessao.Conexao, sessao.ComarcaId, apenadoId_, numero);
    // Not a case of the convict: the number the new case will take stays typed.
    if (!processo) return;
    salvo_ = true;
    MostrarProcesso(*processo);
    // Set after the loading, since rdgOrigemClick opens search and grid by origin alone, and this
    // call closes the origin fields and opens the data pages for editing.
    DataSource(Estado::Edicao);
    EsquecerDigitado();
}

void TFormCadastrarProcessoVEC::MostrarProcesso(const ProcessoCarregado& processo) {
    const DadosProcessoVEC& d = processo.Dados;
    // The state is set before the radio button, so that rdgOrigemClick, whether toggled or called
    // below, sees an edit and keeps district and court closed.
    estado_ = Estado::Edicao;
    intProcessoVECId->setText(QString::number(processo.ProcessoVECId));
    intSeqApenado->setText(QString::number(processo.Sequencial));
    strNumeroProcessoVEC->setText(processo.Numero);
    (d.OutraOrigem ? rdgOrigemOutra : rdgOrigemComarca)->setChecked(true);
    // Called even if the radio button did not change, and before district and court are filled,
    // because it clears both.
    rdgOrigemClick();
    intNumeroConhecimento->setText(d.NumeroConhecimento);
    if (d.MunicipioOutraOrigemId > 0)
        intMunicipioOutraOrigemId->SetLookupValue(QString::number(d.MunicipioOutraOrigemId));
    strVaraOutraOrigem->setText(d.VaraOutraOrigem);
    strJuizOrigem->setText(d.JuizOrigem);
    strVitima->setText(d.Vitima);
    strArtigo->setText(d.Artigo);
    strLocalPraticaCrime->setText(d.LocalPraticaCrime);
    strDistritoPolicial->setText(d.DistritoPolicial);
    dtaPraticaCrime->SetDate(d.PraticaCrime);
    dtaSentenca->SetDate(d.Sentenca);
    strVulgo->setText(d.Vulgo);
    bolExecucaoProvisoria->setChecked(d.ExecucaoProvisoria);
    tsCadastro->Mostrar(d);
    strPredio->setText(d.Predio);
    strSala->setText(d.Sala);
    strEstante->setText(d.Estante);
    strPrateleira->setText(d.Prateleira);
    strCaixa->setText(d.Caixa);
    // The party grid shows the case's sentenced party.
    AbrirPartes(kSqlParteDoCaso, QStringLiteral("intParteId"), d.ParteId);
    grdPartesProcesso->setEnabled(true);
    tsArtigos->Mostrar(d.Artigos);
}

void TFormCadastrarProcessoVEC::edtParteEnter() {
    const QString texto = edtParte->text().trimmed();
    // An empty text would turn the search pattern into '%%' and match every name in the district.
    if (texto.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AbrirPartes(kSqlPesquisaPartes, QStringLiteral("strParte"), texto);
    QApplication::restoreOverrideCursor();
    if (SqlPartes->IsEmpty()) ShowMessage(QStringLiteral("Nenhum registro Encontrado!"));
}

void TFormCadastrarProcessoVEC::PartesClick() {
    // A person missing from the register is registered there (with the
    // documents); the search then finds and shows the new person.
    const int nova = CadastrarPessoaFisica(this, edtParte->text());
    if (nova <= 0) return;
    // The name is read back from the database, since the register may have saved another one than
    // was typed in the search.
    Query nome(Sessao().Conexao, kSqlNomeParte);
    nome.ParamByName("intParteId") = nova;
    nome.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    nome.Open();
    if (nome.Eof()) return;
    edtParte->setText(nome.Fields(0).AsString());
    edtParteEnter();
    // The search goes by name and may find several people; the code moves the grid to the one just
    // registered.
    if (SqlPartes->Active()) SqlPartes->Locate("Codigo", nova);
}

// Asks the database on every call and keeps nothing, so a link made in the dialog a moment ago is
// seen. The grid, the check of a case's parties and the save all rely on it.
bool TFormCadastrarProcessoVEC::ParteVinculada(int parteId) const {
    Query q(Sessao().Conexao, kSqlVinculada);
    q.ParamByName("intApenadoId") = apenadoId_;
    q.ParamByName("intParteId") = parteId;
    q.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    q.Open();
    return !q.Eof();
}

void TFormCadastrarProcessoVEC::SqlPartesAfterScroll() {
    // A closed query and an empty result are treated alike. The cleared code reads as party 0 in
    // LerDados, which means no party.
    if (!SqlPartes->Active() || SqlPartes->IsEmpty()) {
        intParteId->clear();
        strParte->clear();
        strStatusVinculo->clear();
        return;
    }
    const int parte = SqlPartes->FieldByName("Codigo").AsInteger();
    intParteId->setText(QString::number(parte));
    strParte->setText(SqlPartes->FieldByName("Nome").AsString());
    const bool vinculada = ParteVinculada(parte);
    strStatusVinculo->setText(vinculada ? QStringLiteral("Parte VINCULADA")
                                        : QStringLiteral("Parte NÃO VINCULADA"));
    strStatusVinculo->setStyleSheet(vinculada ? QStringLiteral("color: blue")
                                              : QStringLiteral("color: red"));
    // The summary of the case of origin is typed for the convict's own party.
    if (vinculada)
        AtivaCampos();
    else
        DesativaCampos();
}

// Works out the end of the sentence when the start date is left, so years, months and days count
// if they were filled in by then. When TerminoDaPena gives no date, the end date in the field
// stays. The invalid QTime makes Qt use midnight.
void TFormCadastrarProcessoVEC::dtaInicioPenaExit() {
    if (const std::optional<QDate> termino = TerminoDaPena(
            DataDe(dtaInicioPena), Inteiro(intPenaAno), Inteiro(intPenaMes), Inteiro(intPenaDia)))
        dtaTerminoPena->SetDate(QDateTime(*termino, QTime()));
}

// F11 comes here without passing through the button, whose enabled state therefore does not
// protect this method; the key is tested here for both ways in.
void TFormCadastrarProcessoVEC::ImprimirClick() {
    // Only a saved case has a cover.
    if (intProcessoVECId->text().isEmpty()) return;
    try {
        TFormCapaProcessoVEC capa;
        capa.Preparar(Inteiro(intProcessoVECId), Sessao().ComarcaId);
        MostrarCapa(capa);
    } catch (const std::exception& erro) {
        // A cover that cannot be prepared or shown is told, not dropped.
        MensagemErro(QStringLiteral("Não foi possível imprimir a capa do processo: ") +
                     QString::fromUtf8(erro.what()));
    }
}

// Setting Key to 0 marks it as used, and the early returns keep it from the base class. F9 on the
// Artigos page has no next tab, so it falls through to the base like any other key.
void TFormCadastrarProcessoVEC::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    if (Key == Qt::Key_F11) {
        ImprimirClick();
        Key = 0;
        return;
    }
    if (Key == Qt::Key_F9 && Paginas->currentIndex() < kPaginaArtigos) {
        Paginas->setCurrentIndex(Paginas->currentIndex() + 1);
        Key = 0;
        return;
    }
    if (Key == Qt::Key_Escape) {
        // Esc closes where closing is allowed; while a new case is typed it
        // gives the case up instead.
        if (Fechar->isEnabled())
            Fechar->click();
        else
            Cancelar();
        Key = 0;
        return;
    }
    TFormBasicoVEC::FormKeyDown(Key, Shift);
}
// Reads the controls into a record and changes nothing. Empty numeric fields and an empty district
// become 0. ParteVinculada is not filled here, as it comes from the database; SalvarClick sets it
// before the record is checked.
DadosProcessoVEC TFormCadastrarProcessoVEC::LerDados() const {
    TSessao& sessao = Sessao();
    DadosProcessoVEC d;
    d.ComarcaId = sessao.ComarcaId;
    d.UsuarioId = sessao.UsuarioId;
    d.ApenadoId = apenadoId_;
    d.OutraOrigem = rdgOrigemOutra->isChecked();
    d.NumeroConhecimento = intNumeroConhecimento->text().trimmed();
    d.MunicipioOutraOrigemId = intMunicipioOutraOrigemId->LookupValue().toInt();
    d.VaraOutraOrigem = strVaraOutraOrigem->text();
    d.JuizOrigem = strJuizOrigem->text();
    d.Vitima = strVitima->text();
    d.Artigo = strArtigo->text();
    d.LocalPraticaCrime = strLocalPraticaCrime->text();
    d.DistritoPolicial = strDistritoPolicial->text();
    d.PraticaCrime = DataDe(dtaPraticaCrime);
    d.Sentenca = DataDe(dtaSentenca);
    d.ParteId = Inteiro(intParteId);
    d.Vulgo = strVulgo->text();
    d.ExecucaoProvisoria = bolExecucaoProvisoria->isChecked();
    tsCadastro->Ler(d);
    d.Predio = strPredio->text();
    d.Sala = strSala->text();
    d.Estante = strEstante->text();
    d.Prateleira = strPrateleira->text();
    d.Caixa = strCaixa->text();
    d.Artigos = tsArtigos->Artigos();
    // Articles taken off the list travel separately from those still on it, because their absence
    // from Artigos alone would not say which stored ones were removed.
    d.ArtigosRemovidos = tsArtigos->Removidos();
    return d;
}

// Checks first, then asks, then writes. A refusal by RecusaInstauracao or by the user returns
// before the database has been changed.
void TFormCadastrarProcessoVEC::SalvarClick() {
    DadosProcessoVEC dados = LerDados();
    // The link as the database holds it now.
    dados.ParteVinculada = dados.ParteId > 0 && ParteVinculada(dados.ParteId);
    if (const std::optional<Recusa> recusa =
            RecusaInstauracao(strNumeroProcessoVEC->text(), dados)) {
        MostrarRecusaNaTela(this, *recusa, Paginas);
        return;
    }
    TSessao& sessao = Sessao();
    // The key field decides, not estado_. A failed first save leaves it empty, so trying again is
    // still an insert; after a successful one the next save is an update.
    const bool novo = intProcessoVECId->text().isEmpty();
    // A party that has an execution case already is opened another only
    // when the clerk says so.
    if (novo) {
        // The question comes up only if another case was found for the party. Answering no gives
        // up the whole entry: Cancelar empties the form and leaves it idle, and a new case has to
        // be started with Novo.
        if (const std::optional<QString> outro =
                OutroProcessoDaParte(sessao.Conexao, sessao.ComarcaId, dados.ParteId);
            outro &&
            !Confirmar(PerguntaParteEmOutroProcesso(strParte->text(), dados.ParteId, *outro))) {
            Cancelar();
            Paginas->setCurrentIndex(kPaginaOrigem);
            return;
        }
    }
    int processo = Inteiro(intProcessoVECId);
    try {
        if (novo) {
            const ProcessoInstaurado instaurado = InstaurarProcessoVEC(sessao.Conexao, dados);
            processo = instaurado.ProcessoVECId;
            // The number shown so far was a proposal. If another case of the convict was saved
            // meanwhile, 57.3 on the screen may have become 57.4, so key, sequence and number are
            // replaced by what was stored.
            intProcessoVECId->setText(QString::number(processo));
            intSeqApenado->setText(QString::number(instaurado.Sequencial));
            strNumeroProcessoVEC->setText(instaurado.Numero);
        } else {
            AtualizarProcessoVEC(sessao.Conexao, processo, dados);
        }
    } catch (const ErroBanco&) {
        // Nothing of the save was kept; the form's own words tell it.
        ShowMessage(kNaoCadastrado);
        // The typed data stays in place for another try. Only database errors end here; other
        // exceptions go on to the caller.
        return;
    }
    // From now on, leaving the number of the case of origin does not start a new lookup while a
    // party is filled in.
    salvo_ = true;
    // The articles again with the keys the database gave them.
    tsArtigos->Mostrar(ArtigosDoProcesso(sessao.Conexao, sessao.ComarcaId, processo));
    // The case is now edited: its origin stays as saved.
    DataSource(Estado::Edicao);
    EsquecerDigitado();
}
