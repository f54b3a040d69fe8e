/*
 * Drives the form on which a user records the initial costs of a court case, first choosing
 * competence and class, then the value, counts, items and payment slip. The constructor builds the
 * controls, FormCreate links the class tree, and FormShow opens the lookups and starts a blank
 * account. Saves from the Salvar button, from leaving the calculation fields or from printing meet
 * in Gravar, which judges the input, writes it in one transaction and has the stored account shown
 * through CarregarConta. IdCustaAtual, CustaNova, CalculoAlterado and StatusAtual carry the state
 * between these steps, so a change to one handler usually has to respect the others.
 */
#include "costs/FormCadastrarCustasIniciaisManual.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "costs/CampoBoletoCustas.h"
#include "costs/ContasCustas.h"
#include "costs/ContasCustasRegras.h"
#include "costs/CustasIniciaisSql.h"
#include "costs/FormRelatorioContaCustaInicial.h"
#include "costs/PaginaClassificacaoCustas.h"
#include "costs/PainelContagensCustas.h"
#include "costs/PainelItensCustas.h"
#include "costs/PesquisaCustasIniciais.h"
#include "framework/ArvoreClasses.h"
#include "framework/CamposAzuis.h"
#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/EntradaNumeroProcesso.h"
#include "framework/EventosControles.h"
#include "framework/PesquisaClasse.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

using namespace custas_iniciais;

namespace {

const QString kTituloSim = QStringLiteral("Confirmação");

// Only an explicit Sim gives true; another way of leaving the question counts as a no.
bool Perguntar(const QString& texto) {
    return Mensagens().Mostrar(TipoMensagem::Confirmacao, texto, Botoes::SimNao, kTituloSim) ==
           Resposta::Sim;
}

// The account's items, then the account (inside the caller's transaction).
void ApagarConta(TSessao& sessao, int custasId) {
    // Opens no transaction of its own, so a caller without one could lose the items and keep the
    // account if the second statement failed.
    for (const QString& sql : {kSqlApagarItens, kSqlApagarConta}) {
        Query apagar(sessao.Conexao, sql);
        apagar.ParamByName("intCustasId") = custasId;
        apagar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        apagar.ExecSQL();
    }
}

// A count as typed: digits only; empty counts 0.
int Contagem(const TEdit* campo) {
    // Text that does not convert to an int also gives 0, and surrounding spaces are ignored: " 12
    // " counts 12.
    return campo->text().trimmed().toInt();
}

}  // namespace

TFormCadastrarCustasIniciaisManual::TFormCadastrarCustasIniciaisManual(QWidget* dono)
    : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormCadastrarCustasIniciaisManual"));
    setWindowTitle(QStringLiteral("Cadastrar Custas Iniciais"));
    Titulo->setText(QStringLiteral("Cadastrar Custas Iniciais"));
    resize(1000, 680);
    SqlPrincipal->Tag = 1;
    // The tree object has to exist before Construir runs, because the classification page is given
    // a reference to it.
    arvore_ = std::make_unique<TArvoreClasses>(Sessao().Conexao);
    Construir();
    // Handlers are registered by control name, so this follows Construir, which creates the
    // controls.
    RegistrarEventos();
}

// Defaulted here, where the header of TArvoreClasses is included, so that the owned tree object is
// destroyed with its type complete.
TFormCadastrarCustasIniciaisManual::~TFormCadastrarCustasIniciaisManual() = default;

void TFormCadastrarCustasIniciaisManual::Construir() {
    auto* layout = new QVBoxLayout(AreaCliente);
    abas = NovasAbas(AreaCliente, QStringLiteral("abas"));
    layout->addWidget(abas, 1);
    tsClassificacao =
        NovaAba(abas, QStringLiteral("tsClassificacao"), QStringLiteral("Classificação"));
    tsInformacoes =
        NovaAba(abas, QStringLiteral("tsInformacoes"), QStringLiteral("Informações Custas"));
    TSessao& sessao = Sessao();
    // The three lookup queries only receive their SQL here; FormShow opens them and ties them to
    // their combos.
    SqlCompetencia =
        new TADOQuery(this, QStringLiteral("SqlCompetencia"), sessao.Conexao, kSqlCompetencia);
    SqlRecebimento =
        new TADOQuery(this, QStringLiteral("SqlRecebimento"), sessao.Conexao, kSqlRecebimento);
    SqlTipoCalculo =
        new TADOQuery(this, QStringLiteral("SqlTipoCalculo"), sessao.Conexao, kSqlTipoCalculo);
    for (TADOQuery* q : {SqlCompetencia, SqlRecebimento, SqlTipoCalculo}) q->Tag = 1;
    ConstruirClassificacao();
    ConstruirInformacoes();
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    // The menu and its actions belong to the search object; the form members are shortcuts to
    // them. Both actions run the same search and differ only in the flag, true for the slip and
    // false for the payer.
    pesquisa_ = new TPesquisaCustasIniciais(this);
    MenuLocalizar = pesquisa_->MenuLocalizar;
    PorBoleto1 = pesquisa_->PorBoleto1;
    PorPagante1 = pesquisa_->PorPagante1;
    connect(PorBoleto1, &QAction::triggered, this, [this] { PesquisarCustas(true); });
    connect(PorPagante1, &QAction::triggered, this, [this] { PesquisarCustas(false); });
}

void TFormCadastrarCustasIniciaisManual::ConstruirClassificacao() {
    auto* layout = new QVBoxLayout(tsClassificacao);
    // The page creates the controls, and the members below point at them so that saving and
    // loading can reach them directly. Replacing a control inside the page later would leave these
    // pointers behind.
    auto* pagina = new TPaginaClassificacaoCustas(tsClassificacao, *arvore_);
    layout->addWidget(pagina);
    intCompetenciaId = pagina->intCompetenciaId;
    strCompetencia = pagina->strCompetencia;
    gbPesquisa = pagina->gbPesquisa;
    tvClasses = pagina->tvClasses;
    memClasse = pagina->memClasse;
    strGlossario = pagina->strGlossario;
    strArtigo = pagina->strArtigo;
    strDispositivoLegal = pagina->strDispositivoLegal;
    strSigla = pagina->strSigla;
    btnAvancar = pagina->btnAvancar;
    connect(btnAvancar, &QPushButton::clicked, this, [this] {
        // The tab is changed first, since a field on a page that is not showing cannot take the
        // focus at once.
        abas->setCurrentWidget(tsInformacoes);
        IntRecebimentoId->setFocus();
    });
}

// Lays out the second tab in grid rows 0 to 8, from receipt down to slip. Signals that depend on a
// changed value or a click are connected here, while the key and enter/leave rules are in
// RegistrarEventos.
void TFormCadastrarCustasIniciaisManual::ConstruirInformacoes() {
    auto* grade = new QGridLayout(tsInformacoes);
    IntRecebimentoId = new TwwDBLookupCombo(tsInformacoes, QStringLiteral("IntRecebimentoId"));
    IntRecebimentoId->LookupField = QStringLiteral("intRecebimentoId");
    IntRecebimentoId->Selected = {QStringLiteral("strRecebimento\t40\tRecebimento")};
    grade->addWidget(
        Rotulo(tsInformacoes, QStringLiteral("lblRecebimento"), QStringLiteral("Recebimento :")), 0,
        0);
    grade->addWidget(IntRecebimentoId, 0, 1);
    TEntradaNumeroProcesso::Opcoes opcoes;
    opcoes.atalhoNumeroUnico = QKeySequence(Qt::CTRL | Qt::Key_F1);
    opcoes.atalhoNumeroAntigo = QKeySequence(Qt::CTRL | Qt::Key_F2);
    opcoes.atalhosSomenteVisivel = true;
    entradaProcesso = new TEntradaNumeroProcesso(tsInformacoes, *Eventos, {}, opcoes);
    grade->addWidget(
        Rotulo(tsInformacoes, QStringLiteral("lblProcesso"), QStringLiteral("Processo :")), 1, 0);
    grade->addWidget(entradaProcesso, 1, 1, 1, 3);
    connect(entradaProcesso, &TEntradaNumeroProcesso::Confirmado, this,
            [this] { LocalizarProcesso(); });
    strPagante = new TEdit(tsInformacoes, QStringLiteral("strPagante"));
    strPagante->setMaxLength(200);
    grade->addWidget(
        Rotulo(tsInformacoes, QStringLiteral("lblPagante"), QStringLiteral("Autor Pagante :")), 2,
        0);
    grade->addWidget(strPagante, 2, 1, 1, 3);
    monAcao = new TEdit(tsInformacoes, QStringLiteral("monAcao"));
    grade->addWidget(
        Rotulo(tsInformacoes, QStringLiteral("lblValorAcao"), QStringLiteral("Valor Ação :")), 3,
        0);
    grade->addWidget(monAcao, 3, 1);
    strObservacao = new TEdit(tsInformacoes, QStringLiteral("strObservacao"));
    grade->addWidget(
        Rotulo(tsInformacoes, QStringLiteral("lblObservacao"), QStringLiteral("Observação :")), 4,
        0);
    grade->addWidget(strObservacao, 4, 1, 1, 3);
    IntTipoCalculoId = new TwwDBLookupCombo(tsInformacoes, QStringLiteral("IntTipoCalculoId"));
    IntTipoCalculoId->LookupField = QStringLiteral("intTipoCalculoId");
    IntTipoCalculoId->Selected = {QStringLiteral("strTipoCalculo\t40\tTipo de Cálculo")};
    grade->addWidget(Rotulo(tsInformacoes, QStringLiteral("lblTipoCalculo"),
                            QStringLiteral("Tipo de Cálculo :")),
                     5, 0);
    grade->addWidget(IntTipoCalculoId, 5, 1);
    // The value and the type are required: bold captions, the required
    // colour until a save finds one empty and paints it blue.
    for (QWidget* campo : {static_cast<QWidget*>(monAcao), static_cast<QWidget*>(IntTipoCalculoId)})
        TCamposObrigatorios::MarcarObrigatorio(campo);
    PintarCamposAzuis({{monAcao, false}, {IntTipoCalculoId, false}});
    // A change of type only marks the calculation as changed and rearranges the count fields;
    // zeroing the counts and saving wait until the combo is left.
    connect(IntTipoCalculoId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { TipoCalculoMudou(); });

    const PainelContagensCustas contagens = MontarPainelContagensCustas(tsInformacoes);
    pnlContagens = contagens.painel;
    IntCitacoesUrbanas = contagens.urbanas;
    IntCitacoesRurais = contagens.rurais;
    IntOutras = contagens.outras;
    lblOutras = contagens.rotuloOutras;
    grade->addWidget(pnlContagens, 6, 0, 1, 4);

    // The panel does the work on the items, but its buttons are handled here because each change
    // must also refresh the total and settle CalculoAlterado.
    pnlItens = new TPainelItensCustas(tsInformacoes, Sessao().Conexao);
    SqlItens = pnlItens->SqlItens;
    DsSqlItens = pnlItens->DsSqlItens;
    grdItens = pnlItens->grdItens;
    edtValorItem = pnlItens->edtValorItem;
    btnGravarItem = pnlItens->btnGravarItem;
    lblTotal = pnlItens->lblTotal;
    grade->addWidget(pnlItens, 7, 0, 1, 4);
    connect(btnGravarItem, &QPushButton::clicked, this, [this] { GravarItem(); });
    connect(pnlItens->btnIncluirItem, &QPushButton::clicked, this, [this] { IncluirItem(); });
    connect(pnlItens->btnApagarItem, &QPushButton::clicked, this, [this] { ApagarItem(); });
    connect(grdItens, &TwwDBGrid::TeclaPressionada, this,
            [this](int tecla, Qt::KeyboardModifiers modificadores) {
                // Delete without Ctrl is ignored here, so a stray key in the grid does not remove
                // an item.
                if (tecla == Qt::Key_Delete && (modificadores & Qt::ControlModifier)) ApagarItem();
            });

    chkCustasValidas = new QCheckBox(QStringLiteral("Custas Válidas"), tsInformacoes);
    chkCustasValidas->setObjectName(QStringLiteral("chkCustasValidas"));
    const CampoBoletoCustas boleto = MontarCampoBoletoCustas(tsInformacoes);
    rdgTipoBoleto = boleto.tipo;
    intNumeroBoleto = boleto.numero;
    grade->addWidget(chkCustasValidas, 8, 0);
    grade->addWidget(rdgTipoBoleto, 8, 1);
    grade->addWidget(Rotulo(tsInformacoes, QStringLiteral("lblNumeroBoleto"),
                            QStringLiteral("Número &Boleto :")),
                     8, 2);
    grade->addWidget(intNumeroBoleto, 8, 3);
    // The slip number can only be typed while the account is marked valid.
    connect(chkCustasValidas, &QCheckBox::toggled, this,
            [this](bool marcado) { intNumeroBoleto->setEnabled(marcado); });
    connect(IntRecebimentoId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { AtualizarRecebimento(); });
}

// A key handler returns true to refuse the key and false to let it through; the leave handlers
// tidy the text and decide when the calculation starts.
void TFormCadastrarCustasIniciaisManual::RegistrarEventos() {
    const auto somenteDigitos = [](QKeyEvent& tecla) {
        // Keys that carry no text, such as the arrows, pass. Otherwise the first character
        // decides: '7' gives false and is accepted, 'a' gives true and is refused, and codes 8
        // (Backspace) and 13 (Enter) are let through.
        if (tecla.text().isEmpty()) return false;
        const QChar c = tecla.text().at(0);
        return !(c.isDigit() || c == QChar(8) || c == QChar(13));
    };
    Eventos->Registrar(
        {{QStringLiteral("monAcao"), QuandoControle::Tecla,
          [this](QKeyEvent& tecla) {
              if (tecla.text().isEmpty()) return false;
              // Set before the key is judged, so even a refused character marks the calculation as
              // changed.
              CalculoAlterado = true;
              const TeclaValorCustas t = TeclaValorAcao(monAcao->text(), tecla.text().at(0));
              if (!t.Mensagem.isEmpty()) ShowMessage(t.Mensagem);
              // The rule may ask for the character before the cursor to be removed as well as
              // accept or refuse the new one.
              if (t.Apagar) monAcao->backspace();
              return !t.Aceitar;
          }},
         {QStringLiteral("monAcao"), QuandoControle::Sair,
          [this] {
              // The text is replaced by the form the rule returns, whether or not there is a
              // message to show.
              const ValorAoSair v = ValorAcaoAoSair(monAcao->text());
              if (!v.Mensagem.isEmpty()) ShowMessage(v.Mensagem);
              monAcao->setText(v.Texto);
          }},
         {QStringLiteral("IntTipoCalculoId"), QuandoControle::Entrar,
          [this] { tipoLembrado_ = IntTipoCalculoId->LookupValue().toInt(); }},
         {QStringLiteral("IntTipoCalculoId"), QuandoControle::Sair,
          [this] {
              const int tipo = IntTipoCalculoId->LookupValue().toInt();
              // Compared with the type remembered on entering, so passing through the combo
              // unchanged does not ask for a new calculation.
              if (tipo != tipoLembrado_) CalculoAlterado = true;
              for (TEdit* e : {IntCitacoesUrbanas, IntCitacoesRurais, IntOutras})
                  e->setText(QStringLiteral("0"));
              // A type without counts has no later field to wait for, so its calculation starts
              // here; the other types start it on leaving the last count field.
              if (TipoSemContagens(tipo)) CalcularCustas();
          }},
         {QStringLiteral("IntCitacoesUrbanas"), QuandoControle::Tecla, somenteDigitos},
         {QStringLiteral("IntCitacoesRurais"), QuandoControle::Tecla, somenteDigitos},
         {QStringLiteral("IntOutras"), QuandoControle::Tecla, somenteDigitos},
         {QStringLiteral("IntCitacoesUrbanas"), QuandoControle::Sair,
          [this] {
              if (IntCitacoesUrbanas->text().trimmed().isEmpty())
                  IntCitacoesUrbanas->setText(QStringLiteral("0"));
              CalculoAlterado = true;
          }},
         {QStringLiteral("IntCitacoesRurais"), QuandoControle::Sair,
          [this] {
              if (IntCitacoesRurais->text().trimmed().isEmpty())
                  IntCitacoesRurais->setText(QStringLiteral("0"));
              CalculoAlterado = true;
              // This is the last count field when IntOutras is hidden, so it starts the
              // calculation in its place. isHidden tells only of an explicit hide, so a tab that
              // is merely not in front does not affect the choice.
              if (IntOutras->isHidden()) CalcularCustas();
          }},
         {QStringLiteral("IntOutras"), QuandoControle::Sair,
          [this] {
              if (IntOutras->text().trimmed().isEmpty()) IntOutras->setText(QStringLiteral("0"));
              CalculoAlterado = true;
              CalcularCustas();
          }},
         {QStringLiteral("intNumeroBoleto"), QuandoControle::Sair, [this] { SairDoBoleto(); }}});
}

void TFormCadastrarCustasIniciaisManual::FormCreate() {
    // The base form's create step binds the main query, which this form does
    // not use.
    TFormModelo::FormCreate();
    // Without the XML module the data set gets neither a file name nor an integrity check, and the
    // tree is still linked below.
    if (TdmXML* cache = dmXML()) {
        cdsClasses_.FileName = cache->CaminhoArquivo(cache->cdsXMLCompetenciaClasse);
        // The pointer is captured, not the object, so the XML module must outlive any opening of
        // this data set.
        cdsClasses_.BeforeOpen = [cache](DataSetMemoria& dados) {
            return cache->VerificarIntegridade(dados);
        };
    }
    arvore_->ComarcaId = Sessao().ComarcaId;
    arvore_->LigarArvore(tvClasses);
    arvore_->LigarDetalhes(gbPesquisa->AcrescentarResultado(), nullptr, memClasse, strGlossario,
                           strArtigo, strDispositivoLegal, strSigla);
    arvore_->LigarDataSet(&cdsClasses_);
    // Selecting a node that is no valid class leaves the details as they were.
    arvore_->OnClasseSelecionada = [this](QTreeWidget*) {
        if (arvore_->ClasseValidaSelecionada()) arvore_->MostrarDetalhesClasse();
    };
}

void TFormCadastrarCustasIniciaisManual::FormShow() {
    // Closing before opening makes each show of the form read the lookup rows again.
    for (TADOQuery* q : {SqlCompetencia, SqlRecebimento, SqlTipoCalculo}) {
        q->Close();
        q->Open();
    }
    strCompetencia->DefinirConsulta(*SqlCompetencia);
    IntRecebimentoId->DefinirConsulta(*SqlRecebimento);
    IntTipoCalculoId->DefinirConsulta(*SqlTipoCalculo);
    CalculoAlterado = false;
    // Comes after the lookups are bound, because the blank account already selects a receipt, and
    // its row decides whether a case number may be entered.
    InserirClick();
}

// Puts the form in the state of an account not yet stored: id 0 and CustaNova set, so the next
// accepted Gravar creates one. It touches only the screen and the members, never the database,
// which lets the cancel and delete paths reuse it.
void TFormCadastrarCustasIniciaisManual::InserirClick() {
    IdCustaAtual = 0;
    StatusAtual = 0;
    CustaNova = true;
    SalvarAntesDeImprimir = true;
    CalculoAlterado = false;
    ProcessoId.clear();
    // A previously loaded account may have disabled both tabs through AplicarStatus, so they are
    // opened again before the fields are reset and focused.
    for (QWidget* aba : {tsClassificacao, tsInformacoes}) aba->setEnabled(true);
    abas->setCurrentWidget(tsClassificacao);
    arvore_->Limpar();
    for (TEdit* e : {intCompetenciaId, strPagante, monAcao, strObservacao}) e->clear();
    strCompetencia->Limpar();
    IntTipoCalculoId->Limpar();
    // A blank account starts with receipt 1 chosen, not with an empty combo.
    IntRecebimentoId->SetLookupValue(QStringLiteral("1"));
    for (TEdit* e : {IntCitacoesUrbanas, IntCitacoesRurais, IntOutras})
        e->setText(QStringLiteral("0"));
    // Items hang on a stored account id, so the panel stays closed and hidden until CarregarConta
    // has one.
    pnlItens->FecharItens();
    pnlItens->hide();
    lblTotal->setText(QStringLiteral("0,00"));
    chkCustasValidas->setChecked(false);
    MostrarBoletoCustas({rdgTipoBoleto, intNumeroBoleto}, QString());
    // Needed besides the unchecking above: a box that was already unchecked emits no toggled
    // signal, so its handler would not disable the field.
    intNumeroBoleto->setEnabled(false);
    Salvar->setEnabled(true);
    // This caption is also the mark of an unsaved account: ApagarClick compares the text, so the
    // two literals must change together.
    Apagar->setText(QStringLiteral("C&ancelar"));
    Apagar->show();
    Apagar->setEnabled(true);
    intCompetenciaId->setFocus();
}

// Runs both on the combo's signal and from CarregarConta, which has to clear CalculoAlterado again
// afterwards because nothing was edited.
void TFormCadastrarCustasIniciaisManual::TipoCalculoMudou() {
    CalculoAlterado = true;
    AplicarTipoCalculoCustas(
        {pnlContagens, IntCitacoesUrbanas, IntCitacoesRurais, IntOutras, lblOutras},
        IntTipoCalculoId->LookupValue().toInt());
}

// Does no arithmetic itself: it clears the counts that do not apply and hands over to Gravar,
// where a changed draft is computed by being created anew.
void TFormCadastrarCustasIniciaisManual::CalcularCustas() {
    // Counts the user cannot see must not be stored with old numbers. A hidden panel zeroes all
    // three, while a panel without a caption for the third zeroes only that one.
    if (pnlContagens->isHidden()) {
        for (TEdit* e : {IntCitacoesUrbanas, IntCitacoesRurais, IntOutras})
            e->setText(QStringLiteral("0"));
    } else if (lblOutras->text().isEmpty()) {
        IntOutras->setText(QStringLiteral("0"));
    }
    // Accounts whose status turns this flag off are never saved by merely leaving a field.
    if (SalvarAntesDeImprimir) Gravar();
}

void TFormCadastrarCustasIniciaisManual::AtualizarRecebimento() {
    // Only the value "N" rules out a case; anything else, an empty value included, leaves the
    // number entry enabled.
    const bool comProcesso =
        IntRecebimentoId->ValorDaColuna(QStringLiteral("bolExisteProcesso")) != u"N";
    entradaProcesso->setEnabled(comProcesso);
    // A case found earlier must not stay attached to a receipt that admits none.
    if (!comProcesso) ProcessoId.clear();
}

// Turns the typed number into a case id and tells the user when the case or its parties cannot be
// found. An old number is used as the id itself, while a unique number is looked up from its
// parts.
void TFormCadastrarCustasIniciaisManual::LocalizarProcesso() {
    TSessao& sessao = Sessao();
    if (entradaProcesso->ModoAtual() == TEntradaNumeroProcesso::Modo::NumeroAntigo) {
        ProcessoId = entradaProcesso->TextoNumero();
    } else {
        const PartesNumeroUnico partes = entradaProcesso->Partes();
        // The first part is filled up to seven digits and the sixth loses its leading zeros before
        // the lookup: 1234 goes as 0001234 and 0045 as 45.
        ProcessoId = sessao.BuscarIdProcesso(PreencherComZeros(partes[0], 7), partes[1], partes[2],
                                             SemZerosAEsquerda(partes[5]));
    }
    bool temPartes = false;
    // An empty id and "-1" both count as no case, so neither reaches the query.
    if (!ProcessoId.isEmpty() && ProcessoId != QStringLiteral("-1")) {
        // The old number is the case id as typed: a text that is no id
        // finds no parties.
        bool numero = false;
        const int processo = ProcessoId.toInt(&numero);
        if (numero) {
            Query partes(sessao.Conexao, kSqlPartesProcesso);
            partes.ParamByName("intProcessoId") = processo;
            partes.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
            partes.Open();
            // Only the existence of a row matters here; no party data is copied to the form.
            temPartes = !partes.IsEmpty();
        }
    }
    if (!temPartes) ShowMessage(QStringLiteral("Processo ou Partes inexistentes."));
}

QString TFormCadastrarCustasIniciaisManual::DigitosBoleto() const {
    return DigitosBoletoCustas({rdgTipoBoleto, intNumeroBoleto});
}

// A slip is required only for an account marked valid, so an unchecked box passes without looking
// at the number. Each refusal shows its own message, and callers need not add one.
bool TFormCadastrarCustasIniciaisManual::ValidarBoletoCustas() {
    if (!chkCustasValidas->isChecked()) return true;
    if (DigitosBoleto().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("É necessário preencher o número do boleto!"));
        return false;
    }
    // Only checked here: the slip is registered by the save, in its transaction.
    if (!BoletoNovoValido(Sessao().Conexao, Sessao().ComarcaId, intNumeroBoleto->text())) {
        ShowMessage(QStringLiteral("Boleto inválido!"));
        return false;
    }
    return true;
}

// Reads the items again from the database and does not add up the grid, so it must run after an
// item change has been written.
void TFormCadastrarCustasIniciaisManual::CalcularTotal() {
    if (IdCustaAtual <= 0) {
        lblTotal->setText(QStringLiteral("0,00"));
        return;
    }
    try {
        // The second section of the format shows a negative total in parentheses. If the read
        // fails, the label keeps its previous text.
        lblTotal->setText(LerItensDaConta(Sessao().Conexao, IdCustaAtual, Sessao().ComarcaId)
                              .Total.Formatar(u"#,##0.00;(#,##0.00)"));
    } catch (const ErroBanco&) {
        ShowMessage(QStringLiteral("Nao foi possivel abrir discriminacao das custas iniciais!"));
    }
}

// Takes one snapshot of the screen for the rules to judge, so they need not know the controls. For
// a stored account it also reads the items, which makes each call a database access.
DadosCustasIniciais TFormCadastrarCustasIniciaisManual::LerDados() {
    TSessao& sessao = Sessao();
    DadosCustasIniciais dados;
    dados.CodigoCompetencia = intCompetenciaId->text();
    // -1 stands for nothing chosen, which keeps an empty combo apart from an id of 0; Recusou
    // tests the type with the same convention.
    dados.CompetenciaLista =
        strCompetencia->LookupValue().isEmpty() ? -1 : strCompetencia->LookupValue().toInt();
    dados.ArvoreTemNos = tvClasses->topLevelItemCount() > 0;
    dados.FolhaSelecionada = arvore_->ClasseValidaSelecionada();
    dados.TipoCalculo =
        IntTipoCalculoId->LookupValue().isEmpty() ? -1 : IntTipoCalculoId->LookupValue().toInt();
    dados.ValorAcao = monAcao->text();
    dados.ContaExistente = IdCustaAtual > 0;
    dados.Validas = chkCustasValidas->isChecked();
    // An account not yet stored has no items to read, so the list and the total keep their
    // defaults.
    if (dados.ContaExistente) {
        const ItensDaConta itens = LerItensDaConta(sessao.Conexao, IdCustaAtual, sessao.ComarcaId);
        dados.Itens = itens.Itens;
        dados.Total = itens.Total;
    }
    return dados;
}

void TFormCadastrarCustasIniciaisManual::SalvarClick() {
    // The calculation trigger and Imprimir save through Gravar, which judges
    // the same rules again just before it writes.
    const DadosCustasIniciais dados = LerDados();
    if (Recusou(dados, RecusaCustasIniciais(dados))) return;
    Gravar();
}

// Returns true when the save must stop, after showing the reason. It also sets the field colours
// and the Fechar button, so it has to be called for an accepted input too, to undo an earlier
// refusal.
bool TFormCadastrarCustasIniciaisManual::Recusou(const DadosCustasIniciais& dados,
                                                 const std::optional<Recusa>& recusa) {
    if (!recusa || recusa->Mensagem == kCamposCalculoAzuis)
        PintarCamposAzuis({{monAcao, dados.ValorAcao.trimmed().isEmpty()},
                           {IntTipoCalculoId, dados.TipoCalculo < 0}});
    if (!recusa) {
        // An earlier refusal may have disabled the button, and FormClose reads its state to decide
        // whether to check again.
        Fechar->setEnabled(true);
        return false;
    }
    // The valid rule's refusals keep the form open until they are met.
    if (recusa->Aba < 0) Fechar->setEnabled(false);
    MostrarRecusaNaTela(this, *recusa, abas);
    return true;
}

// Must run inside Gravar's transaction. On success it sets IdCustaAtual before the commit, so
// Gravar has to put the old id back if a later step fails; on failure it has already shown the
// message.
bool TFormCadastrarCustasIniciaisManual::Criar(TSessao& sessao) {
    Query chamada(sessao.Conexao, kSqlCadastrar);
    chamada.ParamByName("comarca") = sessao.ComarcaId;
    chamada.ParamByName("tipo") = IntTipoCalculoId->LookupValue().toInt();
    // Text that cannot be read as an amount is sent as a default Dinheiro, so the parameter always
    // has a value.
    chamada.ParamByName("valor") =
        Dinheiro::DoTexto(monAcao->text()).value_or(Dinheiro()).TextoNumerico();
    chamada.ParamByName("urbanas") = Contagem(IntCitacoesUrbanas);
    chamada.ParamByName("rurais") = Contagem(IntCitacoesRurais);
    chamada.ParamByName("outras") = Contagem(IntOutras);
    chamada.ParamByName("usuario") = sessao.UsuarioId;
    chamada.ParamByName("competencia") = strCompetencia->LookupValue().toInt();
    chamada.ParamByName("recebimento") = IntRecebimentoId->LookupValue().toInt();
    chamada.ParamByName("pagante") = strPagante->text().trimmed();
    chamada.ParamByName("observacao") = strObservacao->text();
    // The current tree item is read only after the tree confirms a valid class; otherwise the
    // parameter is cleared, not given a made-up id.
    if (arvore_->ClasseValidaSelecionada())
        chamada.ParamByName("classe") = TArvoreClasses::EstadoDoNo(tvClasses->currentItem());
    else
        chamada.ParamByName("classe").Clear();
    const RespostaProcedimento r = ChamarProcedimento(chamada, {"erro", "MSG"});
    if (!r.Ok()) {
        // There are two kinds of failure: the call itself broke and carries its exception, or the
        // procedure answered with an error code and a text of its own.
        if (r.falhou) {
            MostrarFalha(r.falha);
        } else {
            MensagemErro(MensagemErroCustas(
                QStringLiteral("Não foi possível Inserir a Custa Inicial!"), r.erro, r.mensagem));
        }
        return false;
    }
    IdCustaAtual = chamada.FieldByName("intCustasId").AsInteger();
    CustaNova = false;
    return true;
}

// Returns true only once the transaction is committed. The optional flag tells ImprimirClick
// whether a failed save still allows printing what is already stored: a missing value leaves it
// true, while a valid rule refusal or a No to the confirmation sets it false.
bool TFormCadastrarCustasIniciaisManual::Gravar(bool* imprimirMesmoAssim) {
    if (imprimirMesmoAssim) *imprimirMesmoAssim = true;
    TSessao& sessao = Sessao();
    const DadosCustasIniciais dados = LerDados();
    const std::optional<Recusa> recusa = RecusaCustasIniciais(dados);
    if (Recusou(dados, recusa)) {
        // The valid rule's refusals also stop the printing.
        if (imprimirMesmoAssim && recusa->Aba < 0) *imprimirMesmoAssim = false;
        return false;
    }
    if (dados.Validas) {
        // The question and the slip check come before the transaction opens, so a No or an
        // unusable slip leaves the database untouched.
        if (!Perguntar(
                QStringLiteral("As Custas serão salvas com o status válido! Você tem certeza?\r"
                               "Com o status válido não será permitido :\r"
                               " * Alterar o dados da custa;\r"
                               " * Inserir/Alterar items da custa."))) {
            if (imprimirMesmoAssim) *imprimirMesmoAssim = false;
            return false;
        }
        if (!ValidarBoletoCustas()) {
            if (imprimirMesmoAssim) *imprimirMesmoAssim = false;
            return false;
        }
    }
    // Leaving without Confirmar undoes the database work but not the id that Criar puts in the
    // member, so the failing paths restore it from here.
    const int anterior = IdCustaAtual;
    try {
        Transacao transacao(sessao.Conexao);
        // A changed input computes the draft again: deleted and created anew in
        // this transaction, so a refused creation leaves it as it was.
        if (CalculoAlterado && IdCustaAtual > 0 && !dados.Validas) {
            // For example, draft 41 with a changed value is deleted here, Criar stores it as 42,
            // the update below is skipped, and after the commit 42 differs from 41, so the list is
            // opened on the new account. An account being marked valid is not computed again but
            // updated under its own id.
            ApagarConta(sessao, IdCustaAtual);
            CustaNova = true;
        }
        bool criada = false;
        if (CustaNova) {
            criada = true;
            if (!Criar(sessao)) {
                IdCustaAtual = anterior;
                // After a refused recalculation of draft 41 the flag goes back to false, as that
                // account still exists; with a previous id of 0 it stays true.
                CustaNova = anterior <= 0;
                return false;
            }
        }
        // Criar has already sent these fields, so a new draft skips the update. An existing
        // account needs it for its edits, and a new valid one needs it to receive its slip.
        if (!criada || dados.Validas) {
            QVariant boletoId;
            if (dados.Validas) {
                int boleto = 0;
                // Registered in the same transaction as the account, so if the update fails the
                // slip is undone with it.
                const RespostaProcedimento r = RegistrarBoletoDaConta(
                    sessao.Conexao, sessao.ComarcaId, IdCustaAtual, DigitosBoleto(), &boleto);
                if (!r.Ok()) {
                    if (r.falhou)
                        MostrarFalha(r.falha);
                    else
                        MensagemErro(MensagemErroCustas(
                            QStringLiteral("Não foi possível registrar o boleto das custas!"),
                            r.erro, r.mensagem));
                    IdCustaAtual = anterior;
                    if (imprimirMesmoAssim) *imprimirMesmoAssim = false;
                    return false;
                }
                boletoId = boleto;
            }
            Query atualizar(sessao.Conexao, kSqlAtualizar);
            atualizar.ParamByName("monAcao") =
                Dinheiro::DoTexto(monAcao->text()).value_or(Dinheiro()).TextoNumerico();
            atualizar.ParamByName("intCompetenciaId") = strCompetencia->LookupValue().toInt();
            atualizar.ParamByName("intRecebimentoId") = IntRecebimentoId->LookupValue().toInt();
            atualizar.ParamByName("strPagante") = strPagante->text().trimmed();
            atualizar.ParamByName("strObservacao") = strObservacao->text();
            // A QVariant never assigned is invalid, which here means the account is saved without
            // a slip.
            if (boletoId.isValid())
                atualizar.ParamByName("intBoletoId") = boletoId;
            else
                atualizar.ParamByName("intBoletoId").Clear();
            if (arvore_->ClasseValidaSelecionada())
                atualizar.ParamByName("intClasseCnjId") =
                    TArvoreClasses::EstadoDoNo(tvClasses->currentItem());
            else
                atualizar.ParamByName("intClasseCnjId").Clear();
            atualizar.ParamByName("IntTipoCalculoId") = IntTipoCalculoId->LookupValue().toInt();
            atualizar.ParamByName("urbanas") = Contagem(IntCitacoesUrbanas);
            atualizar.ParamByName("rurais") = Contagem(IntCitacoesRurais);
            atualizar.ParamByName("outras") = Contagem(IntOutras);
            atualizar.ParamByName("intCustasId") = IdCustaAtual;
            atualizar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
            atualizar.ExecSQL();
        }
        // Until this line, a return or an exception undoes the deletion, the creation, the slip
        // and the update together.
        transacao.Confirmar();
    } catch (const std::exception& erro) {
        IdCustaAtual = anterior;
        MostrarFalha(erro);
        return false;
    }
    // Cleared only after the commit, so a failed save leaves a changed draft due for calculation
    // at the next attempt.
    CalculoAlterado = false;
    // A new account (or one computed again) becomes the list the navigator
    // moves over; its opening loads it.
    if (IdCustaAtual != anterior)
        pesquisa_->AbrirConta(IdCustaAtual, sessao.ComarcaId);
    else
        CarregarConta(IdCustaAtual);
    return true;
}

// Fills the screen from the stored row, after a save, a search or a move of the navigator. The
// order matters: competence before class, type before counts, and the flag and status last.
void TFormCadastrarCustasIniciaisManual::CarregarConta(int custasId) {
    TSessao& sessao = Sessao();
    Query conta(sessao.Conexao, kSqlConta);
    conta.ParamByName("intCustasId") = custasId;
    conta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    conta.Open();
    // An account not found in this comarca leaves the screen and the current id as they were.
    if (conta.IsEmpty()) return;
    IdCustaAtual = custasId;
    CustaNova = false;
    StatusAtual = conta.FieldByName("intCustasReceitaStatusId").AsInteger();
    const QString competencia = conta.FieldByName("intCompetenciaId").AsString();
    // Accounts of the same competence keep the tree already shown; a different one must be set
    // before the class can be selected in it.
    if (!competencia.isEmpty() && competencia != strCompetencia->LookupValue()) {
        intCompetenciaId->setText(competencia);
        strCompetencia->SetLookupValue(competencia);
        arvore_->SetCompetencia(competencia.toInt());
    }
    if (const int classe = conta.FieldByName("intClasseCnjId").AsInteger(); classe > 0)
        arvore_->SelecionarClasse(classe);
    IntRecebimentoId->SetLookupValue(conta.FieldByName("intRecebimentoId").AsString());
    strPagante->setText(conta.FieldByName("strPagante").AsString());
    strObservacao->setText(conta.FieldByName("strObservacao").AsString());
    IntTipoCalculoId->SetLookupValue(conta.FieldByName("IntTipoCalculoId").AsString());
    // The type decides which count fields apply, so it is applied before the stored counts are
    // filled in.
    TipoCalculoMudou();
    MostrarContagensDaConta(
        {pnlContagens, IntCitacoesUrbanas, IntCitacoesRurais, IntOutras, lblOutras}, conta);
    // The box reflects the stored status, and its toggled signal in turn enables or disables the
    // slip number.
    chkCustasValidas->setChecked(StatusAtual == statuscustas::Valido);
    // The stored amount comes with a decimal point and the screen rule expects a comma, so
    // "1234.56" is passed on as "1234,56". Only the resulting text is used; a message from the
    // rule is not shown for loaded data.
    monAcao->setText(
        ValorAcaoAoSair(conta.FieldByName("monAcao").AsString().replace(u'.', u',')).Texto);
    // An account without a slip shows none (not the last account's).
    MostrarBoletoCustas({rdgTipoBoleto, intNumeroBoleto},
                        conta.FieldByName("intNumeroBoleto").AsString());
    pnlItens->AbrirItens(IdCustaAtual, sessao.ComarcaId);
    pnlItens->show();
    CalcularTotal();
    // Setting the type above marked the calculation as changed; without this reset, saving a draft
    // just loaded would delete and create it again.
    CalculoAlterado = false;
    AplicarStatus();
}

void TFormCadastrarCustasIniciaisManual::LocalizarClick() {
    PesquisarCustas(false);
}

void TFormCadastrarCustasIniciaisManual::PesquisarCustas(bool porBoleto) {
    int conta = 0;
    {
        // While this is true, SqlPrincipalAfterScroll ignores the moves made during the search,
        // and the chosen account is loaded once below. The rollback object restores the flag even
        // if the search throws.
        const QScopedValueRollback<bool> dialogo(pesquisando_, true);
        conta = pesquisa_->Pesquisar(porBoleto);
    }
    // No account was chosen, so the one on screen stays.
    if (conta <= 0) return;
    // A search opens the list anew: the navigator moves over all of it.
    for (QToolButton* b : {ButtonPrimeiro, ButtonPaginaAnterior, ButtonAnterior, ButtonProximo,
                           ButtonPaginaProximo, ButtonUltimo})
        b->setEnabled(true);
    CarregarConta(conta);
    Inserir->setEnabled(true);
}

// Moving the navigator shows the account under the cursor. The guards skip moves during a search
// and a list that is closed or empty, where there is no id to read.
void TFormCadastrarCustasIniciaisManual::SqlPrincipalAfterScroll() {
    TFormBasico::SqlPrincipalAfterScroll();
    if (pesquisando_ || !SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    const int conta = SqlPrincipal->FieldByName("intCustasId").AsInteger();
    if (conta > 0) CarregarConta(conta);
}

// Sets what the user may do with the loaded account from its status alone. CarregarConta calls it
// last, after the fields are filled.
void TFormCadastrarCustasIniciaisManual::AplicarStatus() {
    const EstadoConta estado = EstadoDaConta(StatusAtual);
    Apagar->setText(estado.Apagar);
    // An empty caption means the status offers neither deleting nor cancelling, so the button
    // disappears.
    Apagar->setVisible(!estado.Apagar.isEmpty());
    Apagar->setEnabled(true);
    for (QWidget* aba : {tsClassificacao, tsInformacoes}) aba->setEnabled(estado.Editavel);
    SalvarAntesDeImprimir = estado.SalvarAntesDeImprimir;
    Salvar->setEnabled(estado.Editavel);
    Inserir->setEnabled(true);
    Imprimir->setEnabled(true);
}

void TFormCadastrarCustasIniciaisManual::GravarItem() {
    // Nothing was written, so the total and the pending calculation stay as they are.
    if (!pnlItens->CorrigirValor()) return;
    // The corrected amount is kept: the next save does not compute again.
    CalculoAlterado = false;
    CalcularTotal();
}

void TFormCadastrarCustasIniciaisManual::IncluirItem() {
    // Items need a stored account, and the rule for valid costs is checked before adding;
    // ApagarItem checks it afterwards, because the removal itself can break it.
    if (IdCustaAtual <= 0 || !ValidarCustasValidas()) return;
    if (!pnlItens->Incluir()) return;
    CalculoAlterado = false;
    CalcularTotal();
}

void TFormCadastrarCustasIniciaisManual::ApagarItem() {
    if (!pnlItens->ApagarAtual()) return;
    // Left true, the flag would make the next save of a draft compute the account anew and bring
    // its items back without this deletion.
    CalculoAlterado = false;
    CalcularTotal();
    ValidarCustasValidas();
}

// Judges the account with its items read again from the database, and records the outcome in the
// Fechar button, which FormClose consults.
bool TFormCadastrarCustasIniciaisManual::ValidarCustasValidas() {
    const DadosCustasIniciais dados = LerDados();
    if (const std::optional<Recusa> recusa =
            RecusaCustasValidas(dados.Validas, dados.Itens, dados.Total)) {
        Fechar->setEnabled(false);
        MostrarRecusaNaTela(this, *recusa, abas);
        return false;
    }
    Fechar->setEnabled(true);
    return true;
}

// Checks again when the button is disabled, not relying on the old verdict, so the form closes as
// soon as the problem is solved. An account without an id is not held back.
void TFormCadastrarCustasIniciaisManual::FormClose(TCloseAction& Action) {
    // A failed "Custas Válidas" check keeps the form open until the account
    // meets it or the box is unchecked.
    if (!Fechar->isEnabled() && IdCustaAtual > 0 && !ValidarCustasValidas()) {
        // The base close is skipped as well, so nothing it does on closing happens while the form
        // stays open.
        Action = TCloseAction::caNone;
        return;
    }
    TFormBasico::FormClose(Action);
}

void TFormCadastrarCustasIniciaisManual::SairDoBoleto() {
    // Called for its message only: the result does not hold the user in the field.
    ValidarBoletoCustas();
    if (DigitosBoleto().trimmed().isEmpty()) return;
    Salvar->setEnabled(false);
    Inserir->setEnabled(true);
}

// One button has three meanings: drop an account not yet stored, cancel a valid one, or delete a
// draft. The caption is tested first, because a new account has no stored status to go by.
void TFormCadastrarCustasIniciaisManual::ApagarClick() {
    if (Apagar->text() == QStringLiteral("C&ancelar")) {
        if (Perguntar(QStringLiteral("Você deseja cancelar a inclusão das Custas?"))) {
            InserirClick();
            // Must follow InserirClick, which enables the button as part of its reset.
            Salvar->setEnabled(false);
        }
    } else if (StatusAtual == statuscustas::Valido) {
        CancelarCustas();
    } else {
        ApagarRascunho();
    }
}

// A valid account is cancelled together with its slip, under the user's id, and not deleted as a
// draft is. A failure leaves it on screen.
void TFormCadastrarCustasIniciaisManual::CancelarCustas() {
    if (!Perguntar(QStringLiteral("Você deseja cancelar as Custas?"))) return;
    TSessao& sessao = Sessao();
    if (!CancelarContaEBoleto(sessao.Conexao, sessao.ComarcaId, IdCustaAtual, sessao.UsuarioId)) {
        MensagemErro(QStringLiteral("Não foi possível Cancelar as Custas!"));
        return;
    }
    InserirClick();
}

// Items and account go in one transaction, so a database error leaves the draft whole, both stored
// and on screen.
void TFormCadastrarCustasIniciaisManual::ApagarRascunho() {
    if (!Perguntar(QStringLiteral("Deseja apagar o registro!"))) return;
    TSessao& sessao = Sessao();
    try {
        Transacao transacao(sessao.Conexao);
        ApagarConta(sessao, IdCustaAtual);
        transacao.Confirmar();
    } catch (const ErroBanco& erro) {
        MostrarFalha(erro);
        return;
    }
    InserirClick();
    Salvar->setEnabled(false);
}

// Saves first while the status asks for it, so the report shows the current input. When a save
// fails but the flag stays true, it goes on and prints the account as last stored.
void TFormCadastrarCustasIniciaisManual::ImprimirClick() {
    if (SalvarAntesDeImprimir) {
        bool imprimir = true;
        if (!Gravar(&imprimir) && !imprimir) return;
    }
    // The report is made from a stored account, so a new one whose save was refused prints
    // nothing.
    if (IdCustaAtual <= 0) return;
    ImprimirContaCustaInicial(this, IdCustaAtual, Sessao().ComarcaId);
}
