/*
 * Edits the initial petition of an existing case on a tabbed form. A hidden field holds the case
 * id; on show, one query row fills the tab pages, and the class, competence, court and office read
 * then stay as the baseline for the checks made on saving. Handlers pass clicks and field exits to
 * the pages and decide which tabs are visible, and that visibility in turn decides what is
 * validated and sent. Saving runs the rules in order, gathers the pages into one entry and makes a
 * single database call. Printing reissues the protocol of the loaded case.
 */
#include "intake/FormAlterarPeticaoInicial.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>

#include "admin/ArvoreAssuntos.h"
#include "admin/PesquisaAssunto.h"
#include "costs/Boletos.h"
#include "framework/ArvoreClasses.h"
#include "framework/ConfProcesso.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/FormBasicoProcesso.h"
#include "framework/PesquisaClasse.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "intake/AbaPeticao.h"
#include "intake/AbaPeticaoCustas.h"
#include "intake/AlterarPeticaoInicial.h"
#include "intake/FormSelecionaProcesso.h"
#include "intake/PaginaAlteracaoAssuntos.h"
#include "intake/PaginaAlteracaoClassificacao.h"
#include "intake/PaginaAlteracaoCustas.h"
#include "intake/PaginaAlteracaoProcesso.h"
#include "intake/PaginasAlteracaoCartaInquerito.h"
#include "intake/PartesPeticao.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "records/FormEscolherProcessoNovo2.h"

namespace {

// The case as the alteration edits it: its row of the case view with the origin, letter,
// inquiry and slip rows of the district.
const QString kSqlPrincipal = QStringLiteral(
    "select p.intProcessoId, p.intMunicipioComarcaId, p.strNumeroUnico, p.intNSequencial,"
    "       p.intNDV, p.intNAno, p.intNUnidadeOrigemId, p.bolPlantao, p.dtaPlantao,"
    "       p.bolAssistenciaJudiciaria, p.bolParteIsentaCustas, p.strNumeroProcessoAntigo,"
    "       p.bolExcepcional, p.bolSegredoJustica, p.bolComarcaOrigem, p.strParteAtiva,"
    "       p.intParteAutorId, p.strAdvogadoParteAtiva, p.intAdvogadoAutorId, p.strPartePassiva,"
    "       p.intParteReuId, p.bolReuPreso, p.intQuantidadeDocumentos, p.intVolumes, p.monAcao,"
    "       p.strObservacao, p.intCompetenciaId, p.intClasseCNJId, v.strClasseCNJ, v.intVaraId,"
    "       v.intCartorioId, v.intProcessoStatusId, v.strNatureza, v.strTipoAcao,"
    "       v.strDescricaoTipoAcao, v.strProcedimento, p.intBoletoId,"
    "       coalesce(p.intMunicipioId, p.intMunicipioComarcaId) as intMunicipioTermoId,"
    "       (select cl.intClassificacaoId from tblClasseCNJ cl"
    "         where cl.intClasseCNJId = p.intClasseCNJId) as intClassificacaoId,"
    "       o.intNumeroProcesso, o.intMunicipioComarcaOrigemId,"
    "       o.intMunicipioTermoId as tblprocessoOrigemintMunicipioTermoId,"
    "       c.intMunicipioId as intMunicipioCartaPrecatoriaId,"
    "       c.strNumero as strNumeroCartaPrecatoria, c.dtaExpedicao, c.strDeprecante,"
    "       c.strPrazoCumprimento, i.strNumero as strNumeroInquerito, i.dtaInquerito,"
    "       i.intDistritoPolicialId, i.dtaFato, i.strOrigem,"
    "       b.intNumeroBoleto::text as intNumeroBoleto, b.bolInternet, b.monValorBoleto,"
    "       b.dtaPagamento"
    "  from viewProcesso v"
    "  join tblProcesso p"
    "    on p.intProcessoId = v.intProcessoId and p.intMunicipioComarcaId = v.intMunicipioComarcaId"
    "  left join tblProcessoOrigem o"
    "    on o.intProcessoId = p.intProcessoId and o.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "  left join tblCartaPrecatoria c"
    "    on c.intProcessoId = p.intProcessoId and c.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "  left join tblInquerito i"
    "    on i.intProcessoId = p.intProcessoId and i.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "  left join tblBoleto b"
    "    on b.intBoletoId = p.intBoletoId and b.intMunicipioComarcaId = p.intMunicipioComarcaId"
    " where v.intProcessoId = :intProcessoId and v.intMunicipioComarcaId = :intMunicipioComarcaId");

// The districts (not the terms) of the state.
const QString kSqlComarcas = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio, u.strSigla"
    "  from tblMunicipio m left join tblUF u on u.intUFId = m.intUFId"
    " where m.intTipoComarcaId not in (2, 3) or m.intTipoComarcaId is null"
    " order by m.strMunicipio");

// The terms of a district of origin.
const QString kSqlTermos = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio, u.strSigla"
    "  from tblMunicipio m left join tblUF u on u.intUFId = m.intUFId"
    " where m.intMunicipioPrincipalId = :intMunicipioPrincipalId"
    " order by m.strMunicipio");

// The parameter is a comarca, so the list holds the police districts of that comarca alone, in
// order of name.
const QString kSqlDistritos = QStringLiteral(
    "select intDistritoPolicialId, strDistritoPolicial from tblDistritoPolicial"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strDistritoPolicial");

const QString kSqlUFs = QStringLiteral("select intUFId, strSigla from tblUF order by strSigla");

// Serves two readers: CustasDispensadasPara takes bolExigeCustas and ClasseSelecionada takes
// intClassificacaoId, so both columns have to stay in the list.
const QString kSqlClasse = QStringLiteral(
    "select bolExigeCustas, intClassificacaoId from tblClasseCNJ"
    " where intClasseCNJId = :intClasseCNJId");

// A count without grouping yields one row even when nothing matches, which is why
// CompetenciaDaVara reads the field without looking at the number of records.
const QString kSqlCompetenciaVara = QStringLiteral(
    "select count(*) as quantidade from tblCompetenciaVara"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and intCompetenciaId = :intCompetenciaId and intVaraId = :intVaraId");

// Whether a distribution quota row of the case's office takes the class.
const QString kSqlRedistribuir = QStringLiteral(
    "select distinct q.intCartorioId from tblQuantidadeDistribuicao q"
    "  join tblCompetenciaClasseCNJ cc on cc.intCompetenciaId = q.intCompetenciaId"
    " where cc.intClasseCNJId = :intClasseCNJId and q.intCartorioId = :intCartorioId"
    "   and q.intMunicipioComarcaId = :intMunicipioComarcaId");

// The competence of childhood and youth, whose cases are secret.
constexpr int kCompetenciaSegredo = 6;

// SalvarClick hands this text to the check that the case on this form is still the one picked on
// the previous screen.
const QString kMudouProcesso = QStringLiteral(
    "Não foi possível salvar a alteração. O número de processo carregado para esta tela é "
    "diferente do processo escolhido na tela anterior. Por favor, tente novamente, refazendo a "
    "pesquisa!");
// Empty, non-numeric or out-of-range text gives 0, which the callers treat as none: " 12 " gives
// 12, while "12a" and "" give 0.
int Inteiro(const QString& texto) {
    return texto.trimmed().toInt();
}

// The loading's wait cursor, restored however the loading ends.
struct CursorEspera {
    // Qt keeps override cursors on a stack, so this push needs exactly the one pop made in the
    // destructor; an early return or an exception still runs it.
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// ---------------------------------------------------------------- building

TFormAlterarPeticaoInicial::TFormAlterarPeticaoInicial(QWidget* dono) : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormAlterarPeticaoInicial"));
    Titulo->setText(QStringLiteral("Alterar Petição Inicial"));
    setWindowTitle(Titulo->text());
    // Read before Montar, which passes the value to the constructor of the case page.
    UFPadrao = ConfiguracaoInstalacao::Ler().UFPadrao;
    for (QToolButton* oculto : {Inserir, Localizar, Apagar}) {
        oculto->hide();
        oculto->setEnabled(false);
    }
    Imprimir->setText(QStringLiteral("&Imprimir"));
    ToolBar3->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(kSqlPrincipal);

    Conexao& conexao = Sessao().Conexao;
    // The queries are created here and given to their controls later: SqlTermoOrigem goes to the
    // case page inside Montar, the others when CarregarProcesso runs. SqlComarcaOrigem and
    // SqlComarcaPrecatoria share one text but are separate objects, so each lookup has its own
    // result set.
    SqlComarcaOrigem =
        new TADOQuery(this, QStringLiteral("SqlComarcaOrigem"), conexao, kSqlComarcas);
    SqlTermoOrigem = new TADOQuery(this, QStringLiteral("SqlTermoOrigem"), conexao, kSqlTermos);
    SqlTermoOrigem->Tag = 1;
    SqlComarcaPrecatoria =
        new TADOQuery(this, QStringLiteral("SqlComarcaPrecatoria"), conexao, kSqlComarcas);
    SqlDistrito = new TADOQuery(this, QStringLiteral("SqlDistrito"), conexao, kSqlDistritos);
    sqlUF = new TADOQuery(this, QStringLiteral("sqlUF"), conexao, kSqlUFs);

    // Has to exist before Montar, because the subjects page receives the pointer in its
    // constructor.
    ArvoreAssuntos = new TArvoreAssuntos(this);
    Montar();
    // Comes after Montar because the connections dereference the pages and their controls.
    LigarEventos();
    // Opens at the size of its tabs rather than over the whole screen: the clerk keeps the
    // case chooser in sight behind it.
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(1100, 720);
}

// Defaulted in the source file, where TArvoreClasses is a complete type, as deleting the tree that
// ArvoreClasses owns requires.
TFormAlterarPeticaoInicial::~TFormAlterarPeticaoInicial() = default;

// Builds the hidden key fields, the tabs and one page object per tab. The order in which the tabs
// are added gives them their indexes, and the AbaAlteracao constants address tabs by index in
// AbaVisivel, MostrarAba and setCurrentIndex, so a tab added or moved here must be matched there.
void TFormAlterarPeticaoInicial::Montar() {
    auto* coluna = new QVBoxLayout(AreaCliente);
    auto* ocultos = new QHBoxLayout;
    coluna->addLayout(ocultos);
    // These three fields are never seen by the clerk but carry state: ProcessoId,
    // ClasseSelecionada, ClasseDefinida and SalvarClick read or write the ids through their text.
    intProcessoId = new TwwDBEdit(AreaCliente, QStringLiteral("intProcessoId"));
    intClassificacaoId = new TwwDBEdit(AreaCliente, QStringLiteral("intClassificacaoId"));
    intClasseCNJId = new TwwDBEdit(AreaCliente, QStringLiteral("intClasseCNJId"));
    intClasseCNJId->Tag = 1;
    for (TwwDBEdit* oculto : {intProcessoId, intClassificacaoId, intClasseCNJId}) oculto->hide();

    PagPeticaoInicial = NovasAbas(AreaCliente, QStringLiteral("PagPeticaoInicial"));
    TabProcesso =
        NovaAba(PagPeticaoInicial, QStringLiteral("TabProcesso"), QStringLiteral("Processo"));
    TabClassificacao = NovaAba(PagPeticaoInicial, QStringLiteral("TabClassificacao"),
                               QStringLiteral("Classificação"));
    TabAssunto =
        NovaAba(PagPeticaoInicial, QStringLiteral("TabAssunto"), QStringLiteral("Assunto"));
    TabCartaPrecatoria = NovaAba(PagPeticaoInicial, QStringLiteral("TabCartaPrecatoria"),
                                 QStringLiteral("Carta Precatória/Ordem"));
    TabInquerito =
        NovaAba(PagPeticaoInicial, QStringLiteral("TabInquerito"), QStringLiteral("Inquérito"));
    TabCustas = NovaAba(PagPeticaoInicial, QStringLiteral("TabCustas"), QStringLiteral("Custas"));

    PaginaProcesso = new TPaginaAlteracaoProcesso(TabProcesso, *Eventos, UFPadrao, SqlTermoOrigem);

    // The class tree is created later, in FormCreate, so the page gets a function that fetches the
    // pointer when called. Passing the pointer itself would fix it at null.
    PaginaClassificacao =
        new TPaginaAlteracaoClassificacao(TabClassificacao, [this] { return ArvoreClasses.get(); });

    PaginaAssuntos = new TPaginaAlteracaoAssuntos(TabAssunto, ArvoreAssuntos);

    PaginaCarta = new TPaginaAlteracaoCarta(TabCartaPrecatoria);

    PaginaInquerito = new TPaginaAlteracaoInquerito(TabInquerito);

    PaginaCustas = new TPaginaAlteracaoCustas(TabCustas);
}

// Stores the key and nothing more; the case is read when FormShow calls CarregarProcesso. The id
// therefore has to be set before the form is shown.
void TFormAlterarPeticaoInicial::AbrirProcesso(int processoId) {
    intProcessoId->setText(QString::number(processoId));
}

int TFormAlterarPeticaoInicial::ProcessoId() const {
    return Inteiro(intProcessoId->text());
}

// Joins the controls to their handlers in two ways: Qt signals for clicks, lookups and tab
// changes, and Eventos for entering and leaving a field, where the control is found by its name.
void TFormAlterarPeticaoInicial::LigarEventos() {
    // The clicked signal comes from the user and not from setChecked, so filling the check boxes
    // in code does not run these handlers; the loading sets the dependent state itself.
    connect(PaginaProcesso->bolComarcaOrigem, &QCheckBox::clicked, this,
            [this] { bolComarcaOrigemClick(); });
    connect(PaginaProcesso->bolAssistenciaJudiciaria, &QCheckBox::clicked, this,
            [this] { bolAssistenciaJudiciariaClick(); });
    connect(PaginaProcesso->bolParteIsentaCustas, &QCheckBox::clicked, this,
            [this] { bolParteIsentaCustasClick(); });
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    // The signal carries the new index alone and arrives after the tab has changed, so the index
    // of the tab being left comes from abaAtual_.
    connect(PagPeticaoInicial, &QTabWidget::currentChanged, this,
            [this](int nova) { PagPeticaoInicialChange(abaAtual_, nova); });
    // Together with the Entrar and Sair entries below, this tells a real change from a mere visit:
    // entering the field lowers the flag, a new lookup value raises it, and the exit handler acts
    // only when it is up.
    connect(PaginaProcesso->intMunicipioComarcaOrigemId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { ComarcaOrigemAlterada = true; });
    connect(PaginaAssuntos->btnAdicionarAssunto, &QPushButton::clicked, this,
            [this] { btnAdicionarAssuntoClick(); });
    connect(PaginaAssuntos->btnRemoverAssunto, &QPushButton::clicked, this,
            [this] { btnRemoverAssuntoClick(); });
    connect(PaginaAssuntos->btnSubirAssunto, &QPushButton::clicked, this,
            [this] { btnSubirAssuntoClick(); });
    connect(PaginaAssuntos->btnDescerAssunto, &QPushButton::clicked, this,
            [this] { btnDescerAssuntoClick(); });
    // The exit handlers are wrapped in AdiadoNaPeticao, whereas the Entrar handler is registered
    // bare: it does nothing but lower the flag, which has to happen before the clerk can pick a
    // value.
    Eventos->Registrar(
        {{QStringLiteral("dtaPlantao"), QuandoControle::Sair,
          AdiadoNaPeticao(this, [this] { dtaPlantaoExit(); })},
         {QStringLiteral("intMunicipioComarcaOrigemId"), QuandoControle::Entrar,
          [this] { ComarcaOrigemAlterada = false; }},
         {QStringLiteral("intMunicipioComarcaOrigemId"), QuandoControle::Sair,
          AdiadoNaPeticao(this, [this] { intMunicipioComarcaOrigemIdExit(); })},
         {QStringLiteral("strNumeroCartaPrecatoria"), QuandoControle::Sair,
          AdiadoNaPeticao(
              this, [this] { CampoCartaObrigatorioExit(PaginaCarta->strNumeroCartaPrecatoria); })},
         {QStringLiteral("strDeprecante"), QuandoControle::Sair,
          AdiadoNaPeticao(this, [this] { CampoCartaObrigatorioExit(PaginaCarta->strDeprecante); })},
         {QStringLiteral("strPrazoCumprimento"), QuandoControle::Sair,
          AdiadoNaPeticao(this,
                          [this] { CampoCartaObrigatorioExit(PaginaCarta->strPrazoCumprimento); })},
         {QStringLiteral("intMunicipioCartaPrecatoriaId"), QuandoControle::Sair,
          AdiadoNaPeticao(this, [this] { intMunicipioCartaPrecatoriaIdExit(); })},
         {QStringLiteral("intCompetenciaId"), QuandoControle::Sair,
          AdiadoNaPeticao(this, [this] { intCompetenciaIdExit(); })},
         {QStringLiteral("intNumeroBoleto"), QuandoControle::Sair,
          AdiadoNaPeticao(this, [this] { intNumeroBoletoExit(); })},
         {QStringLiteral("monAcao"), QuandoControle::Sair,
          AdiadoNaPeticao(this, [this] { ReescreverValorNaPeticao(PaginaProcesso->monAcao); })},
         {QStringLiteral("monValorBoleto"), QuandoControle::Sair, AdiadoNaPeticao(this, [this] {
              ReescreverValorNaPeticao(PaginaCustas->monValorBoleto);
          })}});
}

// ---------------------------------------------------------------- life

void TFormAlterarPeticaoInicial::FormCreate() {
    CampoChave = intProcessoId;
    TFormBasico::FormCreate();
    TdmXML* cache = dmXML();
    if (cache) {
        // Both lists take their file from the cache and have the cache check their integrity
        // before they open. The lambdas hold the bare cache pointer, so the cache must outlive
        // this form's lists. With no cache neither list gets a file name.
        cdsClasses.FileName = cache->CaminhoArquivo(cache->cdsXMLCompetenciaClasse);
        cdsClasses.BeforeOpen = [cache](DataSetMemoria& dados) {
            return cache->VerificarIntegridade(dados);
        };
        cdsXMLAssuntoCNJ.FileName = cache->CaminhoArquivo(cache->cdsXMLAssuntoCNJ);
        cdsXMLAssuntoCNJ.BeforeOpen = [cache](DataSetMemoria& dados) {
            return cache->VerificarIntegridade(dados);
        };
    }
    // From here on the function given to the classification page in Montar returns a tree. The
    // tree has to exist before LigarArvore and before the two callbacks are set.
    ArvoreClasses = std::make_unique<TArvoreClasses>(Sessao().Conexao);
    PaginaClassificacao->LigarArvore(*ArvoreClasses, cdsClasses);
    // The two callbacks split the work: the first records the ids of the class and hides the tabs
    // that depend on it, the second shows the tab that its classification needs.
    ArvoreClasses->OnClasseSelecionada = [this](QTreeWidget* arvore) { ClasseSelecionada(arvore); };
    ArvoreClasses->OnClasseDefinida = [this](QTreeWidget* arvore) { ClasseDefinida(arvore); };

    // Without a cache the page gets null in place of the subject list, since there is no file to
    // read it from.
    PaginaAssuntos->LigarArvore(cache ? &cdsXMLAssuntoCNJ : nullptr);
}

void TFormAlterarPeticaoInicial::FormShow() {
    // While this is false, the tab handler neither holds the clerk on the inquiry tab nor opens
    // the costs account, and SalvarClick and ImprimirClick return at once. The tab changes made
    // while loading therefore have no side effects of that kind.
    Carregado = false;
    Salvar->setEnabled(false);
    Imprimir->setEnabled(false);
    CursorEspera espera;
    try {
        TFormBasico::FormShow();
        CarregarProcesso();
        // Reached only when the whole loading ended without an exception. A failure at any step
        // leaves the flag false, and saving and printing stay disabled below.
        Carregado = true;
    } catch (const std::exception& erro) {
        MensagemErro(QStringLiteral("Erro ao carregar informações do processo"));
        Q_UNUSED(erro);
    }
    Salvar->setEnabled(Carregado);
    Imprimir->setEnabled(Carregado);
    PagPeticaoInicial->setCurrentWidget(TabProcesso);
    PaginaProcesso->bolPlantao->setFocus();
    if (Carregado)
        AvisarSomenteAtualizacaoCadastral(
            SqlPrincipal->FieldByName(u"intProcessoStatusId").AsInteger());
}

// Loads the case in a fixed order: fill the lookups, blank what the previous case left, read the
// row, fill the pages, record the baseline for saving, then set the tabs, the class tree and the
// subjects. It reports failure by throwing, and FormShow turns that into a message.
void TFormAlterarPeticaoInicial::CarregarProcesso() {
    TSessao& sessao = Sessao();
    PagPeticaoInicial->setCurrentWidget(TabProcesso);

    // The terms of the district (of its principal municipality in a court of type 2).
    if (TdmXML* cache = dmXML()) {
        const int municipio = sessao.ComarcaTipo2 ? sessao.MunicipioPrincipalId : sessao.ComarcaId;
        cache->FiltrarLookup(PaginaProcesso->intMunicipioTermoId, cache->cdsXMLTermoOrigem,
                             QStringLiteral(" intMunicipioPrincipalId = ") +
                                 QString::number(municipio) +
                                 QStringLiteral(" AND intTipoComarcaId = 1"));
        PaginaClassificacao->OferecerCompetenciasDaComarca(*cache);
    }
    // The lookups get their lists before any value is selected in them further down.
    PaginaProcesso->intMunicipioComarcaOrigemId->DefinirConsulta(*SqlComarcaOrigem);
    PaginaCarta->intMunicipioCartaPrecatoriaId->DefinirConsulta(*SqlComarcaPrecatoria);
    PaginaInquerito->OferecerDistritos(*SqlDistrito);
    PaginaProcesso->Partes->intUFId->DefinirConsulta(*sqlUF);
    PaginaClassificacao->MostrarClassificacaoAntiga({}, {}, {}, {});
    // Blanked before the row is read, so a case that is not found does not leave the subjects and
    // the motive of the previous one on the screen.
    PaginaAssuntos->grdAssuntos->setRowCount(0);
    PaginaClassificacao->strMotivo->clear();
    PaginaCustas->Limpar();
    // Each case starts with both searches blank.
    PaginaClassificacao->PesquisaClasse->strValor->clear();
    PaginaAssuntos->PesquisaAssunto->strValorAssunto->clear();
    // Brings the remembered index in line with the tab selected at the start of the loading, so
    // that the next tab change reports the right previous tab.
    abaAtual_ = PagPeticaoInicial->currentIndex();

    SqlPrincipal->Close();
    SqlPrincipal->ParamByName("intProcessoId") = ProcessoId();
    SqlPrincipal->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    SqlPrincipal->Open();
    // The query filters by the session's comarca as well as by the id, so a case of another
    // comarca also ends here. FormShow catches the exception and keeps the form locked.
    if (SqlPrincipal->RecordCount() == 0) throw std::runtime_error("processo não encontrado");
    const auto campo = [this](const char16_t* nome) { return SqlPrincipal->FieldByName(nome); };

    const QString boleto = campo(u"intNumeroBoleto").AsString();
    PaginaCustas->EscolherTipoDoBoleto(boleto);
    CarregarCampos();
    // A null amount travels as an empty optional, which keeps a slip without a recorded amount
    // apart from one whose amount is 0.
    PaginaCustas->MostrarBoletoGravado(
        boleto, campo(u"bolInternet").AsString() == QLatin1String("S"),
        campo(u"monValorBoleto").IsNull() ? std::nullopt
                                          : std::optional(campo(u"monValorBoleto").AsFloat()));
    // A slip already recorded locks the page: a number such as "123" disables it, while an empty
    // number or "0" leaves it open for typing. MostrarCustasSeDevidas opens it again once the
    // number is blank.
    TabCustas->setEnabled(boleto.isEmpty() || boleto == QLatin1String("0"));

    // Amounts and the duty moment in the way the clerk types them.
    PaginaProcesso->monAcao->setText(TextoDeValorNaPeticao(campo(u"monAcao").AsFloat()));
    // Shown on a 24-hour clock without seconds, so half past two in the afternoon ends in "14:30".
    // A null moment becomes empty text and not some default date.
    PaginaProcesso->dtaPlantao->setText(
        campo(u"dtaPlantao").IsNull()
            ? QString()
            : campo(u"dtaPlantao").AsDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")));
    // Called by hand because no click happened: the state that depends on the duty box must follow
    // the value just loaded.
    bolPlantaoClick();

    Titulo->setText(QStringLiteral("Alterar Petição Inicial - Processo nº ") +
                    campo(u"strNumeroUnico").AsString() + QStringLiteral(" - ") +
                    campo(u"intProcessoId").AsString());
    setWindowTitle(Titulo->text());

    // The procedure is the case's own action type's.
    PaginaClassificacao->MostrarClassificacaoAntiga(
        campo(u"strNatureza").AsString(), campo(u"strTipoAcao").AsString(),
        campo(u"strDescricaoTipoAcao").AsString(), campo(u"strProcedimento").AsString());

    const bool origem = campo(u"bolComarcaOrigem").AsString() == QLatin1String("S");
    PaginaProcesso->CarregarOrigem(origem, campo(u"intMunicipioComarcaOrigemId").AsString(),
                                   campo(u"tblprocessoOrigemintMunicipioTermoId").AsString());
    PaginaProcesso->MostrarNumeroAntigo(campo(u"bolExcepcional").AsString() == QLatin1String("S"));

    // The class as recorded. SalvarClick compares it with the class in the hidden field and asks
    // for a motive when they differ, so it must keep the loaded value while the clerk browses the
    // tree.
    ClasseCNJCarregada = campo(u"intClasseCNJId").AsInteger();
    CustasDispensadas = CustasDispensadasPara(ClasseCNJCarregada, origem);
    // The competence, court and office as recorded feed the rules SalvarClick applies outside an
    // exceptional period. The handlers of this form leave them alone.
    competenciaCarregada_ = campo(u"intCompetenciaId").AsInteger();
    varaId_ = campo(u"intVaraId").AsInteger();
    cartorioId_ = campo(u"intCartorioId").AsInteger();

    const int classificacao = Inteiro(intClassificacaoId->text());
    MostrarAbasDaClassificacao(classificacao);
    // Decided from the row just read: both exemption flags must be "N" and the class or origin
    // must not waive the costs. After a click, MostrarCustasSeDevidas makes the same decision from
    // the check boxes.
    MostrarAba(AbaAlteracaoCustas,
               campo(u"bolAssistenciaJudiciaria").AsString() == QLatin1String("N") &&
                   campo(u"bolParteIsentaCustas").AsString() == QLatin1String("N") &&
                   !CustasDispensadas);
    // Legal aid and party exemption shut each other out: a ticked box disables the other, and the
    // click handlers keep the same rule afterwards.
    PaginaProcesso->bolParteIsentaCustas->setEnabled(
        !PaginaProcesso->bolAssistenciaJudiciaria->isChecked());
    PaginaProcesso->bolAssistenciaJudiciaria->setEnabled(
        !PaginaProcesso->bolParteIsentaCustas->isChecked());

    // An id of 0 is shown as blank, which Inteiro turns back into 0 when the text is read.
    PaginaClassificacao->intCompetenciaId->setText(
        competenciaCarregada_ ? QString::number(competenciaCarregada_) : QString());
    intClasseCNJId->setText(ClasseCNJCarregada ? QString::number(ClasseCNJCarregada) : QString());
    if (competenciaCarregada_) {
        PaginaClassificacao->strCompetencia->SetLookupValue(QString::number(competenciaCarregada_));
        // The competence is set before the class is selected, because the tree depends on the
        // competence. An error of the tree is shown and does not stop the loading: the recorded
        // class name, the term and the subjects are still filled in.
        try {
            ArvoreClasses->SetCompetencia(competenciaCarregada_);
            ArvoreClasses->SelecionarClasse(ClasseCNJCarregada);
        } catch (const ErroArvoreClasses& erro) {
            MensagemErro(erro.mensagem());
        }
        PaginaClassificacao->memClasseCNJ->setPlainText(campo(u"strClasseCNJ").AsString());
        if (competenciaCarregada_ == kCompetenciaSegredo)
            PaginaProcesso->bolSegredoJustica->setChecked(true);
    }
    // The query falls back on the comarca's own id when the case has no municipality, so such a
    // case shows the comarca as its term.
    PaginaProcesso->intMunicipioTermoId->SetLookupValue(campo(u"intMunicipioTermoId").AsString());
    AbrirAssuntos();
}

// Costs are not owed by a case from another district nor by a class that asks for none.
bool TFormAlterarPeticaoInicial::CustasDispensadasPara(int classe, bool comarcaOrigem) {
    // The origin decides by itself, so the class is not even looked up for a case from another
    // comarca.
    if (comarcaOrigem) return true;
    Query consulta(Sessao().Conexao, kSqlClasse);
    consulta.ParamByName("intClasseCNJId") = classe;
    consulta.Open();
    // A class without a row in the table counts as owing costs, and so does one whose flag is
    // anything but "N".
    return consulta.RecordCount() > 0 &&
           consulta.FieldByName(u"bolExigeCustas").AsString() == QLatin1String("N");
}

// Visibility is more than looks: ValidarDadosPeticao and SalvarClick ask here whether the letter
// and inquiry pages count for this case.
bool TFormAlterarPeticaoInicial::AbaVisivel(int indice) const {
    return PagPeticaoInicial->isTabVisible(indice);
}

void TFormAlterarPeticaoInicial::MostrarAba(int indice, bool visivel) {
    PagPeticaoInicial->setTabVisible(indice, visivel);
}

// Classification 3 shows the letter tab and 2 the inquiry tab, so the two are never visible
// together. Any other value, including the 0 of an empty field, hides both.
void TFormAlterarPeticaoInicial::MostrarAbasDaClassificacao(int classificacao) {
    MostrarAba(AbaAlteracaoCartaPrecatoria, classificacao == 3);
    MostrarAba(AbaAlteracaoInquerito, classificacao == 2);
}

// Applies the exemption boxes and CustasDispensadas to the costs tab, so the latter must be up to
// date before the call. Suppose slip 123 is recorded and legal aid is ticked: the tab is hidden,
// the number is cleared and the blank number re-enables the page. If the box is unticked later,
// the tab comes back empty and open for typing.
void TFormAlterarPeticaoInicial::MostrarCustasSeDevidas() {
    const bool devidas = !PaginaProcesso->bolAssistenciaJudiciaria->isChecked() &&
                         !PaginaProcesso->bolParteIsentaCustas->isChecked() && !CustasDispensadas;
    MostrarAba(AbaAlteracaoCustas, devidas);
    if (!devidas) PaginaCustas->intNumeroBoleto->clear();
    if (PaginaCustas->intNumeroBoleto->text().trimmed().isEmpty()) TabCustas->setEnabled(true);
}

void TFormAlterarPeticaoInicial::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    // F9 walks the clerk to the next tab that matters. From the case tab an inquiry or a letter
    // comes before the costs; from the classification tab it goes straight to the costs.
    if (Key == Qt::Key_F9) {
        // Marks the tab changes below as made by the program, so PagPeticaoInicialChange does not
        // apply the inquiry check to them. The old value returns when the block ends.
        const QScopedValueRollback<bool> programa(abaPeloPrograma_, true);
        const int aba = PagPeticaoInicial->currentIndex();
        const bool custas = !PaginaProcesso->bolAssistenciaJudiciaria->isChecked() &&
                            !PaginaProcesso->bolParteIsentaCustas->isChecked() &&
                            AbaVisivel(AbaAlteracaoCustas);
        // The order of the two conditions matters: ValidarDadosPeticao selects the case tab and
        // may show a refusal, so it must not run when F9 is pressed on another tab.
        if (aba == AbaAlteracaoProcesso && ValidarDadosPeticao()) {
            const int classificacao = Inteiro(intClassificacaoId->text());
            if (classificacao == 2) {
                PagPeticaoInicial->setCurrentIndex(AbaAlteracaoInquerito);
                PaginaInquerito->intDistritoPolicialId->setFocus();
            } else if (classificacao == 3) {
                PagPeticaoInicial->setCurrentIndex(AbaAlteracaoCartaPrecatoria);
                PaginaCarta->strNumeroCartaPrecatoria->setFocus();
            } else if (custas) {
                PagPeticaoInicial->setCurrentIndex(AbaAlteracaoCustas);
                PaginaCustas->intNumeroBoleto->setFocus();
            }
        } else if (aba == AbaAlteracaoClassificacao && custas) {
            PagPeticaoInicial->setCurrentIndex(AbaAlteracaoCustas);
            PaginaCustas->intNumeroBoleto->setFocus();
        }
        // The key is used up even when there was nowhere to go, and the base class does not see
        // it.
        Key = 0;
        return;
    }
    TFormBasico::FormKeyDown(Key, Shift);
}

// ---------------------------------------------------------------- field handlers

void TFormAlterarPeticaoInicial::bolPlantaoClick() {
    PaginaProcesso->bolPlantaoClick();
}

void TFormAlterarPeticaoInicial::dtaPlantaoExit() {
    PaginaProcesso->dtaPlantaoExit();
}

void TFormAlterarPeticaoInicial::bolComarcaOrigemClick() {
    PaginaProcesso->LimparOrigem();
    const bool origem = PaginaProcesso->bolComarcaOrigem->isChecked();
    PaginaProcesso->MostrarOrigem(origem);
    // Recomputed before the next call, because MostrarCustasSeDevidas reads the stored result and
    // does not consult the class itself.
    CustasDispensadas = CustasDispensadasPara(ClasseCNJCarregada, origem);
    MostrarCustasSeDevidas();
}

void TFormAlterarPeticaoInicial::bolAssistenciaJudiciariaClick() {
    // The other box is locked while this one is ticked, and bolParteIsentaCustasClick mirrors the
    // rule. The costs tab is then settled from both boxes.
    PaginaProcesso->bolParteIsentaCustas->setEnabled(
        !PaginaProcesso->bolAssistenciaJudiciaria->isChecked());
    MostrarCustasSeDevidas();
}

void TFormAlterarPeticaoInicial::bolParteIsentaCustasClick() {
    PaginaProcesso->bolAssistenciaJudiciaria->setEnabled(
        !PaginaProcesso->bolParteIsentaCustas->isChecked());
    MostrarCustasSeDevidas();
}

void TFormAlterarPeticaoInicial::strCompetenciaChange() {
    PaginaClassificacao->strCompetenciaChange();
}

void TFormAlterarPeticaoInicial::intCompetenciaIdExit() {
    PaginaClassificacao->intCompetenciaIdExit();
}

// Runs as the clerk moves through the tree. It copies the node's class and that class's
// classification into the hidden fields, which SalvarClick reads later.
void TFormAlterarPeticaoInicial::ClasseSelecionada(QTreeWidget* arvore) {
    QTreeWidgetItem* no = arvore ? arvore->currentItem() : nullptr;
    if (!no) return;
    const int classe = TArvoreClasses::EstadoDoNo(no);
    Query consulta(Sessao().Conexao, kSqlClasse);
    consulta.ParamByName("intClasseCNJId") = classe;
    consulta.Open();
    // A class without a row empties the field. Inteiro reads that as 0, so ClasseDefinida then
    // shows neither the letter nor the inquiry tab.
    intClassificacaoId->setText(consulta.RecordCount()
                                    ? consulta.FieldByName(u"intClassificacaoId").AsString()
                                    : QString());
    intClasseCNJId->setText(QString::number(classe));
    // Both stay hidden until ClasseDefinida settles the class, so a tab that belonged to the
    // previous class is not left on view meanwhile.
    MostrarAba(AbaAlteracaoCartaPrecatoria, false);
    MostrarAba(AbaAlteracaoInquerito, false);
}

void TFormAlterarPeticaoInicial::ClasseDefinida(QTreeWidget* arvore) {
    Q_UNUSED(arvore);
    // Relies on the classification that ClasseSelecionada wrote into the hidden field. The secrecy
    // box below is ticked for the secret competence and left as it stands for the others.
    MostrarAbasDaClassificacao(Inteiro(intClassificacaoId->text()));
    if (Inteiro(PaginaClassificacao->intCompetenciaId->text()) == kCompetenciaSegredo)
        PaginaProcesso->bolSegredoJustica->setChecked(true);
}

void TFormAlterarPeticaoInicial::rdgTipoBoletoClick() {
    PaginaCustas->rdgTipoBoletoClick();
}

void TFormAlterarPeticaoInicial::intNumeroBoletoExit() {
    // The claim's value goes along as typed, so the page works with what is on the screen and not
    // with the recorded amount.
    PaginaCustas->ConsultarBoletoDigitado(ProcessoId(), PaginaProcesso->monAcao->text());
}

// ---------------------------------------------------------------- costs summary

double TFormAlterarPeticaoInicial::SomarCustas() {
    return PaginaCustas->SomarCustas();
}

void TFormAlterarPeticaoInicial::SqlCustasAfterOpen() {
    PaginaCustas->MostrarConta(PaginaProcesso->monAcao->text());
}

// The recorded slip's account, the first time the tab is entered.
void TFormAlterarPeticaoInicial::TabCustasShow() {
    PaginaCustas->AbrirContaGravada(SqlPrincipal->FieldByName(u"intNumeroBoleto").AsString(),
                                    PaginaProcesso->monAcao->text());
}

// ---------------------------------------------------------------- tabs and field exits

void TFormAlterarPeticaoInicial::PagPeticaoInicialChange(int anterior, int nova) {
    // The setCurrentIndex further down emits currentChanged again before it returns. This flag
    // stops that inner call from running the checks a second time.
    if (voltandoAba_) return;
    // The inquiry page may hold the clerk back only when the clerk is the one leaving, the case is
    // loaded and the tab is still visible. Moves made by the program and the hiding of the tab
    // pass freely.
    if (anterior == AbaAlteracaoInquerito && nova != anterior && Carregado && !abaPeloPrograma_ &&
        AbaVisivel(AbaAlteracaoInquerito) && !PodeSairDoInquerito()) {
        // By now the tab has already changed, so refusing means going back. The return leaves
        // abaAtual_ untouched, and it still names the inquiry tab for the next change.
        voltandoAba_ = true;
        PagPeticaoInicial->setCurrentIndex(AbaAlteracaoInquerito);
        voltandoAba_ = false;
        return;
    }
    abaAtual_ = nova;
    if (nova == AbaAlteracaoClassificacao) {
        // Remembers the competence as it stood when the classification tab was entered.
        CompetenciaAnterior = PaginaClassificacao->intCompetenciaId->text().trimmed();
        PaginaClassificacao->PesquisaClasse->PorTexto();
    } else if (nova == AbaAlteracaoCustas && Carregado) {
        // Waits for the loading to finish, because TabCustasShow reads the slip number from the
        // case row.
        TabCustasShow();
    }
}

bool TFormAlterarPeticaoInicial::PodeSairDoInquerito() {
    return PaginaInquerito->PodeSair();
}

void TFormAlterarPeticaoInicial::CampoCartaObrigatorioExit(QWidget* campo) {
    TPaginaAlteracaoCarta::CampoObrigatorioExit(campo);
}

void TFormAlterarPeticaoInicial::intMunicipioCartaPrecatoriaIdExit() {
    PaginaCarta->intMunicipioCartaPrecatoriaIdExit();
}

// The terms of the origin district chosen now.
void TFormAlterarPeticaoInicial::intMunicipioComarcaOrigemIdExit() {
    // Leaving the field without a new choice must not touch the term, or a visit with the Tab key
    // would erase the one already recorded.
    if (!ComarcaOrigemAlterada) return;
    ComarcaOrigemAlterada = false;
    PaginaProcesso->AbrirTermosDaOrigem(
        Inteiro(PaginaProcesso->intMunicipioComarcaOrigemId->LookupValue()));
    // The term belonged to the former district, so it is blanked and the clerk chooses again from
    // the list just opened.
    PaginaProcesso->intMunicipioTermoOrigemId->SetLookupValue({});
}

// ---------------------------------------------------------------- subjects

bool TFormAlterarPeticaoInicial::ProcessoDoEscolhedor(const QString& recusa) {
    return ProcessoDoEscolhedorNaAlteracao(ProcessoId(), recusa);
}

void TFormAlterarPeticaoInicial::AbrirAssuntos() {
    PaginaAssuntos->Abrir(ProcessoId());
}

void TFormAlterarPeticaoInicial::btnAdicionarAssuntoClick() {
    PaginaAssuntos->Adicionar(ProcessoId());
}

void TFormAlterarPeticaoInicial::btnRemoverAssuntoClick() {
    PaginaAssuntos->Remover(ProcessoId());
}

void TFormAlterarPeticaoInicial::btnSubirAssuntoClick() {
    // The last argument is a step in the list: -1 moves the subject one place up, and
    // btnDescerAssuntoClick passes 1 for one place down.
    PaginaAssuntos->Mover(ProcessoId(), -1);
}

void TFormAlterarPeticaoInicial::btnDescerAssuntoClick() {
    PaginaAssuntos->Mover(ProcessoId(), 1);
}

// ---------------------------------------------------------------- saving

void TFormAlterarPeticaoInicial::MostrarRecusa(const Recusa& recusa) {
    // Showing a refusal may switch tabs, and the inquiry check must not block that. The rollback
    // restores the previous value, not false, so a call from within ValidarDadosPeticao leaves the
    // outer flag raised.
    const QScopedValueRollback<bool> programa(abaPeloPrograma_, true);
    MostrarRecusaNaTela(this, recusa, PagPeticaoInicial);
}

// Collects the state of the pages into one plain structure and lets RecusaValidacaoAlteracao judge
// it. A refusal is shown here, so callers just stop on false. The case tab is selected on the way,
// even when nothing is refused.
bool TFormAlterarPeticaoInicial::ValidarDadosPeticao() {
    const QScopedValueRollback<bool> programa(abaPeloPrograma_, true);
    PagPeticaoInicial->setCurrentIndex(AbaAlteracaoProcesso);
    DadosValidacaoAlteracao d;
    PaginaProcesso->LerValidacao(d);
    d.CompetenciaEscolhida = Inteiro(PaginaClassificacao->strCompetencia->LookupValue()) > 0;
    d.ClasseValida = ArvoreClasses->ClasseValidaSelecionada();
    QTreeWidgetItem* assunto = PaginaAssuntos->tvAssuntos->currentItem();
    d.ArvoreAssuntosComNos = PaginaAssuntos->tvAssuntos->topLevelItemCount() > 0;
    // A subject that has children is a group in the tree and not a final choice; with nothing
    // selected this is false.
    d.AssuntoSelecionadoComFilhos = assunto && assunto->childCount() > 0;
    d.ProcessoComAssunto = PaginaAssuntos->grdAssuntos->rowCount() > 0;
    // The visibility travels with the page's values, so the rules can tell a letter that does not
    // apply from one left blank.
    d.AbaCartaVisivel = AbaVisivel(AbaAlteracaoCartaPrecatoria);
    PaginaCarta->LerValidacao(d);
    d.AbaInqueritoVisivel = AbaVisivel(AbaAlteracaoInquerito);
    PaginaInquerito->LerValidacao(d);
    if (const std::optional<Recusa> recusa = RecusaValidacaoAlteracao(d)) {
        MostrarRecusa(*recusa);
        return false;
    }
    return true;
}

bool TFormAlterarPeticaoInicial::CompetenciaDaVara() {
    Query consulta(Sessao().Conexao, kSqlCompetenciaVara);
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    consulta.ParamByName("intCompetenciaId") =
        Inteiro(PaginaClassificacao->strCompetencia->LookupValue());
    consulta.ParamByName("intVaraId") = varaId_;
    consulta.Open();
    // True for exactly one matching row; no row, or more than one, gives false.
    return consulta.FieldByName(u"quantidade").AsInteger() == 1;
}

// Checks from the cheapest to the fullest: form loaded, same case as chosen, term, competence,
// distribution rules, page validation, slip and motive. The first refusal ends the attempt before
// anything is sent.
void TFormAlterarPeticaoInicial::SalvarClick() {
    if (!Carregado) return;
    if (!ProcessoDoEscolhedor(kMudouProcesso)) return;
    TSessao& sessao = Sessao();
    if (PaginaProcesso->intMunicipioTermoId->LookupValue().isEmpty()) {
        MensagemAviso(QStringLiteral("Por favor, informe o termo do processo."));
        return;
    }
    if (PaginaClassificacao->strCompetencia->LookupValue().isEmpty()) {
        MensagemAviso(QStringLiteral("Informe a competência."));
        return;
    }
    const int classe = Inteiro(intClasseCNJId->text());
    // In an open exceptional period the rules on competence, court and distribution are skipped,
    // while the checks that follow still apply.
    if (!sessao.PeriodoExcepcionalAberto) {
        DadosRegrasAlteracao regras;
        regras.CompetenciaEscolhida = Inteiro(PaginaClassificacao->strCompetencia->LookupValue());
        regras.CompetenciaCarregada = competenciaCarregada_;
        regras.VaraId = varaId_;
        // The database is asked only when the competence has changed. With the same competence the
        // value stays false, and the loaded and chosen ids in the structure show why.
        regras.CompetenciaDaVara =
            regras.CompetenciaEscolhida != regras.CompetenciaCarregada && CompetenciaDaVara();
        Query redistribuir(sessao.Conexao, kSqlRedistribuir);
        redistribuir.ParamByName("intClasseCNJId") = classe;
        redistribuir.ParamByName("intCartorioId") = cartorioId_;
        redistribuir.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        redistribuir.Open();
        // One quota row for the case's own office under a competence that takes the class is
        // enough.
        regras.ClasseDistribuivel = redistribuir.RecordCount() > 0;
        if (const std::optional<Recusa> recusa = RecusaForaDoPeriodoExcepcional(regras)) {
            MostrarRecusa(*recusa);
            return;
        }
    }
    if (!ValidarDadosPeticao()) return;
    // Done after the validation and before LerEntrada, so a moment typed earlier is not sent once
    // the duty box has been unticked.
    if (!PaginaProcesso->bolPlantao->isChecked()) PaginaProcesso->dtaPlantao->clear();

    // Asked again with the class chosen now. CustasDispensadas was worked out from the loaded
    // class and may no longer hold.
    const bool custasExigidas =
        !CustasDispensadasPara(classe, PaginaProcesso->bolComarcaOrigem->isChecked());
    const qint64 boleto =
        NumeroBoletoEnviado(PaginaCustas->intNumeroBoleto->text(), PaginaCustas->DigitosBoleto());
    // A slip number of 0 means none was given. That is accepted when legal aid, party exemption,
    // the class or the origin waives the costs.
    if (boleto == 0 && !PaginaProcesso->bolAssistenciaJudiciaria->isChecked() &&
        !PaginaProcesso->bolParteIsentaCustas->isChecked() && custasExigidas) {
        MensagemInformacao(QStringLiteral("Por favor, informe o número do boleto!"));
        return;
    }
    // Compared with the recorded class, so picking another class and returning to the first needs
    // no motive. A motive made of blanks counts as missing.
    if (classe != ClasseCNJCarregada &&
        PaginaClassificacao->strMotivo->text().trimmed().isEmpty()) {
        MensagemInformacao(QStringLiteral(
            "A Classe CNJ foi alterada, mas não foi informado o motivo. Por favor, informe o "
            "motivo da alteração e salve novamente."));
        // Lets the jump to the motive field through even if the clerk pressed save while on the
        // inquiry tab.
        const QScopedValueRollback<bool> programa(abaPeloPrograma_, true);
        PagPeticaoInicial->setCurrentIndex(AbaAlteracaoClassificacao);
        PaginaClassificacao->strMotivo->setFocus();
        return;
    }

    EntradaAlteracaoPeticao e;
    e.MunicipioComarcaId = sessao.ComarcaId;
    e.ProcessoId = ProcessoId();
    e.NovaClasseCNJId = classe;
    e.NovaCompetenciaId = Inteiro(PaginaClassificacao->intCompetenciaId->text());
    e.Motivo = PaginaClassificacao->strMotivo->text().trimmed();
    PaginaProcesso->LerEntrada(e);
    e.ClassificacaoId = Inteiro(intClassificacaoId->text());
    // The letter and inquiry pages are read only while their tabs are visible. Otherwise those
    // fields of the entry keep their initial values, even if something was typed before the class
    // changed.
    if (AbaVisivel(AbaAlteracaoCartaPrecatoria)) PaginaCarta->LerEntrada(e);
    if (AbaVisivel(AbaAlteracaoInquerito)) PaginaInquerito->LerEntrada(e);
    PaginaCustas->LerEntrada(e);
    e.UsuarioId = sessao.UsuarioId;

    int erro = 0;
    QString msg;
    try {
        // Declared inside the try block so that the normal cursor is back before any message
        // opens: the object is destroyed both on leaving the block and on the way to the handler.
        CursorEspera espera;
        std::unique_ptr<Query> resposta = ExecutarAlteracaoPeticao(sessao.Conexao, e);
        erro = resposta->FieldByName(u"erro").AsInteger();
        msg = resposta->FieldByName(u"MSG").AsString();
    } catch (const std::exception& falha) {
        // The call failed without an answer, so the form stays open with what was typed and the
        // clerk can save again.
        MensagemErro(MensagemDaExcecao(falha));
        return;
    }
    if (erro != 0)
        MensagemErro(QStringLiteral("Não foi possível alterar a petição inicial do processo!\n"
                                    "Erro N.:") +
                     QString::number(erro) + QStringLiteral("\n Ocorreu um erro no ") + msg +
                     QStringLiteral("\n Por favor, tente novamente."));
    else
        MensagemInformacao(QStringLiteral("Operação feita com sucesso"));
    // Reached after any answer of the server, whether erro was 0 or not.
    close();
}

// ---------------------------------------------------------------- re-issue

void TFormAlterarPeticaoInicial::PrepararReemissao(TFormSelecionaProcesso& dialogo) {
    dialogo.ImprimirDireto = true;
    const auto campo = [this](const char16_t* nome) {
        return SqlPrincipal->FieldByName(nome).AsString();
    };
    // The parts come from the row as it was loaded, not from the controls being edited.
    dialogo.edtPesquisa->setText(campo(u"intNSequencial"));
    dialogo.edDV->setText(campo(u"intNDV"));
    dialogo.edAno->setText(campo(u"intNAno"));
    dialogo.edUO->setText(campo(u"intNUnidadeOrigemId"));
    // Two of the boxes, edJ and edTR, are locked without being filled here, so they keep what the
    // dialog itself put in them.
    for (TEdit* parte : {dialogo.edtPesquisa, dialogo.edDV, dialogo.edAno, dialogo.edJ,
                         dialogo.edTR, dialogo.edUO})
        parte->setReadOnly(true);
    dialogo.btnNumeracaoUnica->setEnabled(false);
}

void TFormAlterarPeticaoInicial::ImprimirClick() {
    // PrepararReemissao reads the case row, which is there only after a complete loading.
    if (!Carregado) return;
    TFormSelecionaProcesso dialogo(this);
    PrepararReemissao(dialogo);
    // Blocks until the dialog closes; the choice is then read from Cancelado, and the protocol is
    // printed by the same dialog object, which is still alive.
    dialogo.exec();
    if (dialogo.Cancelado) return;
    dialogo.ImprimirProtocolo({true, QStringLiteral("Sec. de Vara")});
}
