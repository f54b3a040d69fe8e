/*
 * Takes in one petition at a time over a row of tabs and hands it to Distribuidor to be judged and
 * written. The constructor builds the pages, then ties their events; InserirClick empties them and
 * leaves the first tab showing, and the advance steps check the data before opening the next tab.
 * SalvarClick gathers a request and the data, then shows a refusal or writes. BoletoOpcional,
 * DentroExpediente and DataServidor are set along the way for the distribution. Code must change
 * tabs through AtivarAba and MostrarAba, or the check meant for the user's own moves runs.
 */
#include "intake/FormCadastrarPeticaoInicial.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/ArvoreClasses.h"
#include "framework/ChamadaProcedimento.h"
#include "framework/Componentes.h"
#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/FormatosSessao.h"
#include "framework/PainelAvisoGp412012.h"
#include "framework/Sessao.h"
#include "framework/VerificacoesBoleto.h"
#include "framework/dmXML.h"
#include "intake/AbaPeticao.h"
#include "intake/AbaPeticaoCustas.h"
#include "intake/AbaPeticaoDistribuicao.h"
#include "intake/AlterarPeticaoRegras.h"
#include "intake/PaginaPeticaoClassificacao.h"
#include "intake/PaginaPeticaoGeral.h"
#include "intake/PaginasPeticaoCartaInquerito.h"
#include "intake/PainelOrigemPeticao.h"
#include "intake/PartesPeticao.h"
#include "intake/PeticaoInicialDados.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/Mensagens.h"

using namespace DadosPeticaoInicial;

// ---------------------------------------------------------------- building

TFormCadastrarPeticaoInicial::TFormCadastrarPeticaoInicial(QWidget* dono) : TFormBasico(dono) {
    // LigarDistribuidor compares this name once a distribution is done: a form that carries
    // another one does not get the InserirClick made there.
    setObjectName(QStringLiteral("FormCadastrarPeticaoInicial"));
    Titulo->setText(QStringLiteral("Receber Petição Inicial"));
    setWindowTitle(Titulo->text());
    UFPadrao = ConfiguracaoInstalacao::Ler().UFPadrao;

    // One petition at a time: no record browsing, no search, no deletion.
    Inserir->setText(QStringLiteral("&Novo (F2)"));
    Inserir->hide();
    Salvar->setText(QStringLiteral("Distribuir (F3)"));
    Salvar->setEnabled(false);
    Imprimir->setText(QStringLiteral("&Imprimir (F11)"));
    Imprimir->setToolTip(QStringLiteral("Reimprimir Protocolo de Distribuição"));
    Localizar->hide();
    Localizar->setEnabled(false);
    Apagar->hide();
    Apagar->setEnabled(false);
    ToolBar3->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;

    Conexao& conexao = Sessao().Conexao;
    sqlComarcaOrigem =
        new TADOQuery(this, QStringLiteral("sqlComarcaOrigem"), conexao, kSqlComarcas);
    sqlTermoOrigem = new TADOQuery(this, QStringLiteral("sqlTermoOrigem"), conexao, kSqlTermos);
    // The type is declared because this parameter can be null: with no origin district chosen it
    // is cleared before opening, and a null alone does not tell what type it is.
    sqlTermoOrigem->ParamByName("intMunicipioPrincipalId").DataType = TipoCampo::Inteiro;
    SqlComarcaPrecatoria =
        new TADOQuery(this, QStringLiteral("SqlComarcaPrecatoria"), conexao, kSqlComarcas);
    SqlDistritoPolicial =
        new TADOQuery(this, QStringLiteral("SqlDistritoPolicial"), conexao, kSqlDistritosPoliciais);
    sqlUF = new TADOQuery(this, QStringLiteral("sqlUF"), conexao, kSqlUFs);
    SqlHorario = new TADOQuery(this, QStringLiteral("SqlHorario"), conexao);
    SqlHorario->Tag = 1;

    // In this order: LigarEventos dereferences the pages, their controls and Distribuidor, all
    // made by MontarFormulario.
    MontarFormulario();
    LigarEventos();

    // On a screen smaller than the page the client area scrolls.
    MostrarFocoNaPeticao(this);
}

// Defined in this source, where TPainelAvisoGp412012 is complete, as the smart pointer PainelAviso
// needs when it deletes its object.
TFormCadastrarPeticaoInicial::~TFormCadastrarPeticaoInicial() = default;

void TFormCadastrarPeticaoInicial::MontarFormulario() {
    pnlAviso = new QLabel(this);
    pnlAviso->setObjectName(QStringLiteral("pnlAviso"));
    pnlAviso->setAlignment(Qt::AlignCenter);
    pnlAviso->setWordWrap(true);
    pnlAviso->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold"));
    pnlAviso->hide();
    LayoutFormulario()->insertWidget(LayoutFormulario()->indexOf(Panel4) + 1, pnlAviso);

    intPeticaoInicialId = new TwwDBEdit(Panel4, QStringLiteral("intPeticaoInicialId"));
    strNumeroProcessoAntigo = new TwwDBEdit(Panel4, QStringLiteral("strNumeroProcessoAntigo"));
    intClasseCNJId = new TwwDBEdit(Panel4, QStringLiteral("intClasseCNJId"));
    intClassificacaoId = new TwwDBEdit(Panel4, QStringLiteral("intClassificacaoId"));
    // Hidden carriers of keys, kept as text between the steps. ClasseSelecionada writes the two
    // class ids, bolComarcaOrigemClick reads one of them back, and Distribuidor gets all four.
    for (TwwDBEdit* oculto :
         {intPeticaoInicialId, strNumeroProcessoAntigo, intClasseCNJId, intClassificacaoId}) {
        oculto->hide();
        LayoutTitulo()->addWidget(oculto);
    }

    auto* layoutCliente = new QVBoxLayout(AreaCliente);
    layoutCliente->setContentsMargins(4, 4, 4, 4);
    PagPeticaoInicial = new QTabWidget(AreaCliente);
    PagPeticaoInicial->setObjectName(QStringLiteral("PagPeticaoInicial"));
    layoutCliente->addWidget(PagPeticaoInicial);
    const auto novaAba = [this](const QString& nome, const QString& titulo) {
        auto* aba = new QWidget;
        aba->setObjectName(nome);
        PagPeticaoInicial->addTab(aba, titulo);
        return aba;
    };
    // Tabs are addressed by their index throughout the form, so the order of these calls must
    // agree with the Aba constants; a tab put in between shifts the indexes after it.
    TabProcesso = novaAba(QStringLiteral("TabProcesso"), QStringLiteral("Informações Gerais"));
    TabClassificacao = novaAba(QStringLiteral("TabClassificacao"), QStringLiteral("Classificação"));
    TabCartaPrecatoria =
        novaAba(QStringLiteral("TabCartaPrecatoria"), QStringLiteral("Carta Precatória/Ordem"));
    TabInquerito = novaAba(QStringLiteral("TabInquerito"), QStringLiteral("Inquérito"));

    LigacoesPartesPeticao partes;
    partes.UFPadrao = [this] { return UFPadrao; };
    partes.AvisoDocumentoAutor = [this](bool mostrar) {
        if (!PainelAviso) PainelAviso = std::make_unique<TPainelAvisoGp412012>();
        PainelAviso->SetPainel(pnlAviso);
        PainelAviso->Exibir(mostrar);
    };
    Geral = new TPaginaPeticaoGeral(TabProcesso, *Eventos, std::move(partes));
    Classificacao = new TPaginaPeticaoClassificacao(TabClassificacao, *Eventos);
    CartaPrecatoria = new TPaginaPeticaoCartaPrecatoria(TabCartaPrecatoria, *Eventos);
    Inquerito = new TPaginaPeticaoInquerito(TabInquerito, *Eventos);
    MontarCustas();
    MontarDistribuicao();

    // Last, because it takes the addresses of all the pages; Custas and Distribuicao are not set
    // until the two calls above have run.
    Distribuidor = new TDistribuicaoPeticao({.Janela = this,
                                             .Abas = PagPeticaoInicial,
                                             .Distribuir = Salvar,
                                             .intPeticaoInicialId = intPeticaoInicialId,
                                             .strNumeroProcessoAntigo = strNumeroProcessoAntigo,
                                             .intClasseCNJId = intClasseCNJId,
                                             .intClassificacaoId = intClassificacaoId,
                                             .intMunicipioComarcaId = intMunicipioComarcaId,
                                             .Geral = Geral,
                                             .Classificacao = Classificacao,
                                             .CartaPrecatoria = CartaPrecatoria,
                                             .Inquerito = Inquerito,
                                             .Custas = Custas,
                                             .Distribuicao = Distribuicao});
}

// The costs page is made after the pages before it have their controls, so that the focus
// runs through its controls in the order of the pages.
void TFormCadastrarPeticaoInicial::MontarCustas() {
    LigacoesAbaCustas ligacoes;
    ligacoes.CustasDevidas = [this] { return CustasDevidas(); };
    ligacoes.ValorAcao = [this] { return Geral->monValorAcao->text(); };
    ligacoes.Comarca = [this] { return intMunicipioComarcaId->text(); };
    ligacoes.AvancarParaDistribuicao = [this] {
        // Shown, then activated, then focused: activating runs the tab's enter handler, and the
        // focus set after it has the last word.
        MostrarAba(AbaDistribuicao, true);
        AtivarAba(AbaDistribuicao);
        FocarNaAba(TabDistribuicao, QStringLiteral("lkpTipoDistribuicaoId"));
    };
    ligacoes.BoletoDeOutroProcesso = [this] { Salvar->setEnabled(true); };
    ligacoes.AnotarErro = [](const QString& texto) { MensagemErro = texto; };
    Custas = new TAbaPeticaoCustas(*Eventos, std::move(ligacoes));
    TabCustas = Custas;
    PagPeticaoInicial->insertTab(AbaCustas, Custas, QStringLiteral("Custas"));
}

// The distribution page is made after the costs page, so that the focus runs through its
// controls in the order of the pages.
void TFormCadastrarPeticaoInicial::MontarDistribuicao() {
    LigacoesAbaDistribuicao ligacoes;
    ligacoes.Competencia = [this] { return Classificacao->intCompetenciaId->text(); };
    ligacoes.DistribuirHabilitado = [this] { return Salvar->isEnabled(); };
    ligacoes.HabilitarDistribuir = [this](bool habilitado) { Salvar->setEnabled(habilitado); };
    ligacoes.AbaAtiva = [this] { return PagPeticaoInicial->currentIndex() == AbaDistribuicao; };
    ligacoes.Ativar = [this] { AtivarAba(AbaDistribuicao); };
    // Leaving the motive because "Distribuir" runs is no reason to ask, nor is a new petition
    // that took the focus away and hid the motive (its handler runs once the move is done).
    ligacoes.MotivoDeixado = [this] {
        if (DistribuicaoFeita || Distribuidor->Distribuindo()) return;
        // isHidden tells whether the motive itself was hidden, not whether its page is merely out
        // of sight; the page is what the second test covers.
        if (Distribuicao->strMotivo->isHidden() ||
            PagPeticaoInicial->currentIndex() != AbaDistribuicao)
            return;
        ConfirmarDistribuicao();
    };
    Distribuicao = new TAbaPeticaoDistribuicao(*Eventos, std::move(ligacoes));
    TabDistribuicao = Distribuicao;
    PagPeticaoInicial->addTab(Distribuicao, QStringLiteral("Distribuição"));
}

// What the distributor tells: a refusal shown on its tab, the server's time kept, a new
// petition after a distribution on this desk (the external desk starts its own).
void TFormCadastrarPeticaoInicial::LigarDistribuidor() {
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    connect(Distribuidor, &TDistribuicaoPeticao::Recusada, this,
            [this](const Recusa& recusa) { MostrarRecusa(recusa); });
    connect(Distribuidor, &TDistribuicaoPeticao::DataServidorLida, this,
            [this](const QDateTime& agora) { DataServidor = agora; });
    connect(Distribuidor, &TDistribuicaoPeticao::Distribuido, this, [this] {
        // InserirClick leaves the first tab active, and DistribuicaoFeita then stays true until
        // the distribution tab is entered again; meanwhile MotivoDeixado does not ask.
        if (objectName() == QLatin1String("FormCadastrarPeticaoInicial")) InserirClick();
        DistribuicaoFeita = true;
    });
}

// ---------------------------------------------------------------- events

AcaoControle TFormCadastrarPeticaoInicial::Adiado(AcaoControle acao) {
    return AdiadoNaPeticao(this, std::move(acao));
}

// Turns a handler that takes the key code by reference into a filter on key events. The handler
// reports a used key by setting the code to 0, which makes the filter return true; a code left at,
// say, Qt::Key_A makes it return false.
AcaoTecla TFormCadastrarPeticaoInicial::TeclaPorCodigo(
    void (TFormCadastrarPeticaoInicial::*teclaBaixa)(int&)) {
    return [this, teclaBaixa](QKeyEvent& tecla) {
        int codigo = tecla.key();
        (this->*teclaBaixa)(codigo);
        return codigo == 0;
    };
}

// Entering and leaving are registered under the control's object name, clicks and changes through
// Qt signals. The check boxes use toggled, which fires for setChecked from code as well as for a
// click, but only when the state really changes.
void TFormCadastrarPeticaoInicial::LigarEventos() {
    Eventos->Registrar({Geral->dtaPlantao->objectName(), QuandoControle::Sair,
                        Adiado([this] { dtaPlantaoExit(); })});
    connect(Geral->bolComarcaOrigem, &QCheckBox::toggled, this,
            [this] { bolComarcaOrigemClick(); });
    Eventos->Registrar({Geral->Origem->intMunicipioComarcaOrigemId->objectName(),
                        QuandoControle::Entrar,
                        Adiado([this] { intMunicipioComarcaOrigemIdEnter(); })});
    connect(Geral->Origem->intMunicipioComarcaOrigemId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intMunicipioComarcaOrigemIdChange(); });
    Eventos->Registrar({Geral->Origem->intMunicipioComarcaOrigemId->objectName(),
                        QuandoControle::Sair,
                        Adiado([this] { intMunicipioComarcaOrigemIdExit(); })});
    Eventos->Registrar({Geral->Origem->IntMunicipioTermoOrigemId->objectName(),
                        QuandoControle::Entrar,
                        Adiado([this] { Geral->Origem->IntMunicipioTermoOrigemId->showPopup(); })});
    Eventos->Registrar({Geral->Origem->IntMunicipioTermoOrigemId->objectName(),
                        QuandoControle::Sair, Adiado([this] { IntMunicipioTermoOrigemIdExit(); })});
    Eventos->Registrar({Geral->IntMunicipioTermoId->objectName(), QuandoControle::Entrar,
                        Adiado([this] { Geral->IntMunicipioTermoId->showPopup(); })});
    Eventos->Registrar({Geral->IntMunicipioTermoId->objectName(), QuandoControle::Sair,
                        Adiado([this] { IntMunicipioTermoIdExit(); })});
    Eventos->Registrar({Geral->intQuantidadeDocumentos->objectName(), QuandoControle::Sair,
                        Adiado([this] { intQuantidadeDocumentosExit(); })});
    Eventos->Registrar({Geral->bolSegredoJustica->objectName(), QuandoControle::Sair,
                        Adiado([this] { bolSegredoJusticaExit(); })});
    connect(Geral->SBProcesso, &QPushButton::clicked, this, [this] { SBProcessoClick(); });

    // Connected after the tabs exist: adding the first tab to a QTabWidget makes it current and
    // emits this signal, which must not reach the form while it is being built.
    connect(PagPeticaoInicial, &QTabWidget::currentChanged, this,
            [this](int indice) { PagPeticaoInicialMudou(indice); });

    connect(Classificacao, &TPaginaPeticaoClassificacao::CompetenciaDigitada, this,
            [this](int competencia) { CompetenciaDigitada(competencia); });
    connect(Classificacao, &TPaginaPeticaoClassificacao::Avancar, this,
            [this] { SBClassificacaoClick(); });
    connect(CartaPrecatoria, &TPaginaPeticaoCartaPrecatoria::Avancar, this,
            [this] { SBCartaPrecatoriaClick(); });
    connect(CartaPrecatoria, &TPaginaPeticaoCartaPrecatoria::AtualizarComarcas, this, [this] {
        ReabrirLookup(SqlComarcaPrecatoria, CartaPrecatoria->intMunicipioCartaPrecatoriaId);
    });
    connect(Inquerito, &TPaginaPeticaoInquerito::Avancar, this, [this] { SBInqueritoClick(); });
    connect(Geral->bolAssistenciaJudiciaria, &QCheckBox::toggled, this,
            [this] { bolAssistenciaJudiciariaClick(); });
    connect(Geral->bolParteIsentaCustas, &QCheckBox::toggled, this,
            [this] { bolParteIsentaCustasClick(); });
    LigarDistribuidor();
}

// ---------------------------------------------------------------- life

void TFormCadastrarPeticaoInicial::FormCreate() {
    CampoChave = intPeticaoInicialId;
    AtivarAba(AbaProcesso);
    Geral->monValorAcao->setText(QStringLiteral("0,00"));
    TFormBasico::FormCreate();

    // The competence list unfiltered, the class tree on the cached class rows, the subject
    // tree when the petition names a subject.
    Classificacao->Ligar(PedeAssunto());
    Classificacao->Arvore->OnClasseSelecionada = [this](QTreeWidget* arvore) {
        ClasseSelecionada(arvore);
    };
}

void TFormCadastrarPeticaoInicial::FormShow() {
    TFormBasico::FormShow();
    // No query is passed, so each list takes the rows of the one ReabrirLookup holds for it; the
    // base FormShow has to come first because it opens them.
    ReabrirLookup(nullptr, CartaPrecatoria->intMunicipioCartaPrecatoriaId);
    ReabrirLookup(nullptr, Inquerito->intDistritoPolicialId);
    ReabrirLookup(nullptr, Geral->Partes->intUFId);

    SegredoAutomatico = false;
    AtivarAba(AbaProcesso);
    Custas->SelecionarLayoutBoleto(11);

    Classificacao->FiltrarCompetencias();
    ReabrirLookup(sqlComarcaOrigem, Geral->Origem->intMunicipioComarcaOrigemId);
    ReabrirLookup(sqlTermoOrigem, Geral->Origem->IntMunicipioTermoOrigemId);

    // The terms go in before InserirClick, which picks the term by itself when the list holds a
    // single row.
    Geral->PreencherTermos();
    InserirClick();

    const TSessao& sessao = Sessao();
    // A type 2 or type 3 district takes its principal municipality as the term; another one takes
    // the session's own district id.
    const int municipioDoTermo = (sessao.ComarcaTipo2 || sessao.ComarcaTipo3)
                                     ? sessao.MunicipioPrincipalId
                                     : sessao.ComarcaId;
    // With no row or one, the session's municipality is set as the term, replacing what
    // InserirClick chose; with two or more the list is emptied so that the clerk has to choose.
    if (Geral->IntMunicipioTermoId->Linhas().Linhas.size() < 2)
        Geral->IntMunicipioTermoId->SetLookupValue(QString::number(municipioDoTermo));
    else
        Geral->IntMunicipioTermoId->SetLookupValue({});

    // InserirClick leaves the two costs boxes alone outside common mode, so the exemption fixed
    // here holds for the petitions that follow. The tab is hidden explicitly because a box already
    // checked emits no toggled.
    if (!Sessao().ObterConfProcesso().EhModoComum()) {
        Geral->bolParteIsentaCustas->setChecked(true);
        Geral->bolParteIsentaCustas->setEnabled(false);
        MostrarAba(AbaCustas, false);
    }
}

// Opens the query again and hands its rows to the list; without a query,
// the list's own one (opened by the base form's show) is handed again. The
// list keeps its choice when the new rows still hold it.
void TFormCadastrarPeticaoInicial::ReabrirLookup(TADOQuery* consulta, TwwDBLookupCombo* lista) {
    if (consulta) {
        consulta->Close();
        // A parameter that was never given a value is bound as null, such as the origin district
        // in sqlTermoOrigem before one is chosen.
        for (int i = 0; i < consulta->ParamCount(); ++i)
            if (!consulta->Params(i).Atribuido()) consulta->Params(i).Clear();
        consulta->Open();
    }
    // The lists that can be refreshed without naming a query. A list missing here gives a null
    // source and is left as it is, as is one whose query is closed.
    const QHash<TwwDBLookupCombo*, TADOQuery*> fontes{
        {Geral->Origem->intMunicipioComarcaOrigemId, sqlComarcaOrigem},
        {Geral->Origem->IntMunicipioTermoOrigemId, sqlTermoOrigem},
        {CartaPrecatoria->intMunicipioCartaPrecatoriaId, SqlComarcaPrecatoria},
        {Inquerito->intDistritoPolicialId, SqlDistritoPolicial},
        {Geral->Partes->intUFId, sqlUF}};
    TADOQuery* fonte = consulta ? consulta : fontes.value(lista);
    if (fonte && fonte->Active()) lista->DefinirConsulta(*fonte);
}

void TFormCadastrarPeticaoInicial::FormClose(TCloseAction& Action) {
    Distribuicao->TipoDistribuicaoConfirmado = false;
    if (TdmXML* cache = dmXML()) cache->cdsXMLCompetencia.Close();
    TFormBasico::FormClose(Action);
}

void TFormCadastrarPeticaoInicial::FormDestroy() {
    TFormBasico::FormDestroy();
    // The tree empties its controls while they still exist.
    Classificacao->Arvore.reset();
    PainelAviso.reset();
}

// ---------------------------------------------------------------- new petition

void TFormCadastrarPeticaoInicial::InserirClick() {
    // Only common mode lets the clerk decide on the costs. The boxes are also enabled again
    // because in a type 2 district the petition before may have ended with the exemption locked.
    const bool modoComum = Sessao().ObterConfProcesso().EhModoComum();
    if (modoComum) {
        Geral->bolAssistenciaJudiciaria->setChecked(false);
        Geral->bolAssistenciaJudiciaria->setEnabled(true);
        Geral->bolParteIsentaCustas->setChecked(false);
        Geral->bolParteIsentaCustas->setEnabled(true);
        MostrarAba(AbaCustas, true);
    }

    // Nothing of the petition before reaches the next one, on any tab: a slip left on the
    // costs tab would be looked up again, and refused as another case's, as soon as the clerk
    // passed through it.
    Geral->bolPlantao->setChecked(false);
    Geral->dtaPlantao->clear();
    Geral->bolPlantaoClick();
    Geral->bolSegredoJustica->setChecked(false);
    SegredoAutomatico = false;
    Geral->bolComarcaOrigem->setChecked(false);
    // Called directly: setChecked emits nothing when the box was already clear, and the origin
    // panel must be hidden in either case.
    bolComarcaOrigemClick();
    Geral->Partes->Limpar();
    PainelAviso.reset();
    pnlAviso->hide();
    Geral->intQuantidadeDocumentos->setValue(0);
    Geral->intVolumes->setValue(0);
    Geral->strObservacao->clear();
    intPeticaoInicialId->clear();
    intClasseCNJId->clear();
    intClassificacaoId->clear();
    Classificacao->Limpar();
    CartaPrecatoria->Limpar();
    Inquerito->Limpar();
    Custas->Limpar();
    Distribuicao->Limpar();
    Distribuicao->TipoDistribuicaoConfirmado = false;

    MostrarAba(AbaProcesso, true);
    // Has to follow bolComarcaOrigemClick, which shows the costs tab whenever costs are due. The
    // tabs come back as the clerk advances.
    for (int aba = AbaClassificacao; aba <= AbaDistribuicao; ++aba) MostrarAba(aba, false);

    RestaurarCorCampos();
    CamposObrigatorios.RestaurarCores();
    Geral->monValorAcao->setText(QStringLiteral("0,00"));
    AtivarAba(AbaProcesso);
    Geral->bolPlantao->setFocus();

    // Office hours, by the server's clock at the start of the petition. A
    // petition started outside them can be filled in; distributing refuses
    // it. "Distribuir" is offered from the start, so that F3 on a petition not yet
    // complete tells the clerk what is missing and where, instead of doing nothing.
    Salvar->setEnabled(true);
    Conexao& conexao = Sessao().Conexao;
    Query agora(conexao, kSqlAgora);
    agora.Open();
    DataServidor = agora.FieldByName("datasistema").AsDateTime();
    // Judged once and carried into PedidoDistribuicao: a petition started within the hours keeps
    // that answer in its request even if it is distributed after them.
    DentroExpediente = DentroDoExpediente(conexao, intMunicipioComarcaId->text().toInt());
    if (!DentroExpediente) return;
    // Checking the box runs bolParteIsentaCustasClick, which locks the other box and hides the
    // costs tab; disabling it afterwards keeps the clerk from undoing it.
    if (Sessao().ComarcaTipo2) {
        Geral->bolParteIsentaCustas->setChecked(true);
        Geral->bolParteIsentaCustas->setEnabled(false);
    }
    if (Geral->IntMunicipioTermoId->Linhas().Linhas.size() == 1 &&
        Geral->IntMunicipioTermoId->LookupValue().isEmpty()) {
        const TabelaLookup& termos = Geral->IntMunicipioTermoId->Linhas();
        // The key column is found by name; should the rows lack that name, indexOf gives -1 and
        // the first column is used.
        const int chave = termos.Colunas.indexOf(QStringLiteral("intMunicipioId"));
        Geral->IntMunicipioTermoId->SetLookupValue(
            termos.Linhas.first().value(chave < 0 ? 0 : chave));
    }
}

// ---------------------------------------------------------------- keys

void TFormCadastrarPeticaoInicial::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    // F9 does what the advance button of the active tab does, checks included.
    if (Key == Qt::Key_F9) {
        switch (PagPeticaoInicial->currentIndex()) {
            case AbaProcesso:
                SBProcessoClick();
                break;
            case AbaClassificacao:
                SBClassificacaoClick();
                break;
            case AbaCartaPrecatoria:
                SBCartaPrecatoriaClick();
                break;
            case AbaInquerito:
                SBInqueritoClick();
                break;
            case AbaCustas:
                // The costs page keeps its button to itself, so it is found by name; click does
                // nothing on a disabled button.
                if (auto* avancar =
                        TabCustas->findChild<QAbstractButton*>(QStringLiteral("SBCustas")))
                    avancar->click();
                break;
            default:
                break;
        }
        // The key counts as used even on the distribution tab, where there is nothing to advance
        // to.
        Key = 0;
        return;
    }
    if (Key == Qt::Key_F11) {
        if (Imprimir->isEnabled()) Imprimir->click();
        Key = 0;
        return;
    }
    // F2 (a new petition), F3 (Distribuir, once), F12 and Enter.
    TFormBasico::FormKeyDown(Key, Shift);
}

// ---------------------------------------------------------------- tabs

void TFormCadastrarPeticaoInicial::AtivarAba(int indice) {
    // The former value is put back rather than false, because calls nest: setCurrentIndex emits
    // currentChanged at once, and its handlers may change tabs themselves. An outer call that set
    // the flag to true finds it still true when an inner one returns.
    const bool antes = mudandoAbaPeloCodigo_;
    mudandoAbaPeloCodigo_ = true;
    PagPeticaoInicial->setCurrentIndex(indice);
    mudandoAbaPeloCodigo_ = antes;
}

void TFormCadastrarPeticaoInicial::MostrarAba(int indice, bool visivel) {
    const bool antes = mudandoAbaPeloCodigo_;
    // Hiding the active tab makes QTabWidget move to another one and emit currentChanged; the flag
    // marks that move as the form's own.
    mudandoAbaPeloCodigo_ = true;
    PagPeticaoInicial->setTabVisible(indice, visivel);
    mudandoAbaPeloCodigo_ = antes;
}

bool TFormCadastrarPeticaoInicial::AbaVisivel(int indice) const {
    return PagPeticaoInicial->isTabVisible(indice);
}

void TFormCadastrarPeticaoInicial::FocarNaAba(QWidget* aba, const QString& nome) {
    if (auto* controle = aba->findChild<QWidget*>(nome)) controle->setFocus();
}

// A change the user asked for is first undone, so that the checks run with
// the page they judge still active (and their focus lands on it); only a
// change they allow is made again.
void TFormCadastrarPeticaoInicial::PagPeticaoInicialMudou(int indice) {
    const int anterior = abaAnterior_;
    // A user's move from AbaProcesso to AbaClassificacao arrives here with the latter already
    // active. AtivarAba(anterior) re-enters with the flag set and just records AbaProcesso; if the
    // checks pass, AtivarAba(indice) re-enters once more and runs the leave and enter handlers
    // below. A previous tab that has been hidden cannot be returned to, so that move goes through
    // unchecked.
    if (!mudandoAbaPeloCodigo_ && indice != anterior && AbaVisivel(anterior)) {
        AtivarAba(anterior);
        bool permitir = true;
        PagPeticaoInicialChanging(permitir);
        if (!permitir) return;
        AtivarAba(indice);
        return;
    }
    abaAnterior_ = indice;
    if (anterior == AbaProcesso && indice != AbaProcesso) TabProcessoExit();
    if (indice == AbaProcesso && anterior != AbaProcesso) TabProcessoEnter();
    if (indice == AbaClassificacao) TabClassificacaoShow();
    if (indice == AbaDistribuicao && anterior != AbaDistribuicao) TabDistribuicaoEnter();
}

void TFormCadastrarPeticaoInicial::PagPeticaoInicialChanging(bool& AllowChange) {
    Classificacao->rbTexto->setChecked(true);
    Classificacao->rbTextoClick();
    // Only an enabled SBProcesso brings the validation; TabProcessoEnter enables it whenever the
    // first tab is entered.
    if (Geral->SBProcesso->isEnabled() && !Geral->ValidarInformacoesGerais()) AllowChange = false;
}

void TFormCadastrarPeticaoInicial::TabProcessoEnter() {
    Geral->SBProcesso->setEnabled(true);
}

void TFormCadastrarPeticaoInicial::TabProcessoExit() {
    BoletoOpcional = Geral->bolComarcaOrigem->isChecked();
}

// Asked both by SBProcessoClick and by PedidoDistribuicao, so the parties are judged by the same
// rule on the page and at the distribution.
bool TFormCadastrarPeticaoInicial::PartePassivaOpcional() const {
    return false;
}

void TFormCadastrarPeticaoInicial::SBProcessoClick() {
    Geral->Partes->VerificarDocumentoAutor();
    DadosDistribuicaoPeticao partes;
    TDistribuicaoPeticao::LerPartes(*Geral, PartePassivaOpcional(), partes);
    if (const std::optional<Recusa> recusa = RecusaPartesPeticao(partes)) {
        MostrarRecusa(*recusa);
        return;
    }
    // The required fields come first: when one is empty, its message is shown and
    // ValidarInformacoesGerais is not called.
    if (!VerificarCamposObrigatorios() || !Geral->ValidarInformacoesGerais()) return;
    if (Geral->Partes->AmbasAsPartesInformadas()) Geral->Partes->VerificarMesmasPartes(false);
    MostrarAba(AbaClassificacao, true);
    AtivarAba(AbaClassificacao);
}

bool TFormCadastrarPeticaoInicial::CustasDevidas() const {
    return !Geral->bolAssistenciaJudiciaria->isChecked() &&
           !Geral->bolParteIsentaCustas->isChecked();
}

// Ticking one of the two boxes disables the other, so the clerk cannot tick both; unticking it
// gives the other back. The costs tab follows at once.
void TFormCadastrarPeticaoInicial::bolAssistenciaJudiciariaClick() {
    Geral->bolParteIsentaCustas->setEnabled(!Geral->bolAssistenciaJudiciaria->isChecked());
    MostrarAba(AbaCustas, CustasDevidas());
}

void TFormCadastrarPeticaoInicial::bolParteIsentaCustasClick() {
    Geral->bolAssistenciaJudiciaria->setEnabled(!Geral->bolParteIsentaCustas->isChecked());
    MostrarAba(AbaCustas, CustasDevidas());
}

bool TFormCadastrarPeticaoInicial::VerificarBoletoNaDistribuicao() {
    DadosDistribuicaoPeticao dados;
    // Only LerBoleto fills dados and only the BoletoConsultado step is set, so the slip is judged
    // here without the rest of the petition; the return value is true when nothing is refused.
    Distribuidor->LerBoleto(CustasDevidas(), BoletoOpcional, dados);
    PassosDistribuicaoPeticao passos;
    passos.BoletoConsultado = [this] { return Custas->BoletoAindaConsultado(); };
    const std::optional<Recusa> recusa = RecusaBoletoPeticao(dados, passos);
    if (recusa) MostrarRecusa(*recusa);
    return !recusa;
}

// The fork after the classification, the letter and the inquiry pages. With costs due the focus
// goes to the control the caller names: chkInternet from the classification, intBoletoId from the
// other two. Otherwise the costs tab is hidden and passed over.
void TFormCadastrarPeticaoInicial::AvancarParaCustasOuDistribuicao(const QString& focoCustas) {
    if (CustasDevidas()) {
        MostrarAba(AbaCustas, true);
        AtivarAba(AbaCustas);
        FocarNaAba(TabCustas, focoCustas);
        return;
    }
    MostrarAba(AbaCustas, false);
    MostrarAba(AbaDistribuicao, true);
    AtivarAba(AbaDistribuicao);
    FocarNaAba(TabDistribuicao, QStringLiteral("lkpTipoDistribuicaoId"));
}

// ---------------------------------------------------------------- distributing

void TFormCadastrarPeticaoInicial::TabDistribuicaoEnter() {
    // A new visit to the tab allows the question about distributing again, which a finished
    // distribution had switched off.
    DistribuicaoFeita = false;
    Distribuicao->TabDistribuicaoEnter();
}

void TFormCadastrarPeticaoInicial::ConfirmarDistribuicao() {
    if (Confirmar(QStringLiteral("Deseja distribuir?"))) SalvarClick();
}

// Accepts whichever court it is asked about. It is reached through the function stored in the
// request, so a number is passed but not looked at.
bool TFormCadastrarPeticaoInicial::VaraDeReferenciaAceita(int) {
    return true;
}

PedidoDistribuicaoPeticao TFormCadastrarPeticaoInicial::PedidoDistribuicao() {
    PedidoDistribuicaoPeticao pedido;
    pedido.PedeAssunto = PedeAssunto();
    pedido.PartePassivaOpcional = PartePassivaOpcional();
    pedido.CustasDevidas = CustasDevidas();
    pedido.BoletoOpcional = BoletoOpcional;
    pedido.DentroExpediente = DentroExpediente;
    pedido.DataServidor = DataServidor;
    pedido.VaraDeReferenciaAceita = [this](int vara) { return VaraDeReferenciaAceita(vara); };
    // PintarCamposObrigatorios, not VerificarCamposObrigatorios: it marks the empty field and
    // opens its tab but shows no message box of its own.
    pedido.CamposObrigatoriosPreenchidos = [this] { return PintarCamposObrigatorios(); };
    return pedido;
}

void TFormCadastrarPeticaoInicial::SalvarClick() {
    // One distribution at a time: leaving the motive, or F3 pressed again
    // while this one runs, does not start another.
    if (!Distribuidor->Comecar()) return;
    // Terminar must pair with a Comecar that succeeded, so the guard comes after the early return.
    // It then runs on each way out, refusal and exception included, with distribuido still false
    // unless Gravar said otherwise.
    bool distribuido = false;
    const auto aoSair = qScopeGuard([&] { Distribuidor->Terminar(distribuido); });
    try {
        const PedidoDistribuicaoPeticao pedido = PedidoDistribuicao();
        // Read once: the object the rules judge is the very one Gravar is given.
        const DadosDistribuicaoPeticao dados = Distribuidor->LerDados(pedido);
        const std::optional<Recusa> recusa =
            RecusaDistribuicaoPeticao(dados, Distribuidor->Passos(pedido));
        // The type is judged again next time unless its list is left again.
        Distribuicao->TipoDistribuicaoConfirmado = false;
        if (recusa) return MostrarRecusa(*recusa);
        distribuido = Distribuidor->Gravar(dados, pedido);
    } catch (const std::exception& excecao) {
        // A failed distribution is not a finished one, so leaving the motive may ask again.
        DistribuicaoFeita = false;
        // Reading the tabs, the checks' reads or the write: nothing of the
        // transaction is kept, the save rolled it back.
        MostrarFalha(excecao);
    }
}

void TFormCadastrarPeticaoInicial::MostrarRecusa(const Recusa& recusaDaRegra) {
    // RecusaNaAbaAlcancada can ask which tabs are visible, and the refusal it hands back is used
    // for the message, tab and focus alike.
    const Recusa recusa =
        RecusaNaAbaAlcancada(recusaDaRegra, [this](int aba) { return AbaVisivel(aba); });
    MostrarMensagemRecusa(recusa);
    // A negative tab means the refusal belongs to no page: the message is all there is.
    if (recusa.Aba < 0) return;
    // The costs tab is hidden while no costs are due; a refused slip shows it.
    if (recusa.Aba == AbaCustas) MostrarAba(AbaCustas, true);
    AtivarAba(recusa.Aba);
    if (recusa.Controle.isEmpty()) return;
    if (auto* controle = findChild<QWidget*>(recusa.Controle)) controle->setFocus();
}

void TFormCadastrarPeticaoInicial::ImprimirClick() {
    Distribuidor->ReimprimirProtocolo();
}

// ---------------------------------------------------------------- general data

bool TFormCadastrarPeticaoInicial::VerificarCamposObrigatorios() {
    if (PintarCamposObrigatorios()) return true;
    ShowMessage(QStringLiteral("Os campos em destaque devem ser preenchidos!"));
    return false;
}

bool TFormCadastrarPeticaoInicial::PintarCamposObrigatorios() {
    // Colours go back first, so a field filled since the last attempt loses its mark. Just the
    // first empty field is refused, not every one.
    CamposObrigatorios.RestaurarCores();
    const std::optional<CampoRecusado> vazio = CamposObrigatorios.PrimeiroVazio();
    if (!vazio) return true;
    // The page of the field is shown as the form's own code shows one, so that the user's
    // change check does not run.
    for (QWidget* pagina = vazio->controle; pagina; pagina = pagina->parentWidget())
        if (const int indice = PagPeticaoInicial->indexOf(pagina); indice >= 0) {
            // The loop climbs from the field to the first ancestor that is a page of the tab
            // widget; a field outside the tabs leaves the active tab alone.
            AtivarAba(indice);
            break;
        }
    CamposObrigatorios.Recusar(vazio->controle);
    return false;
}

void TFormCadastrarPeticaoInicial::intQuantidadeDocumentosExit() {
    if (!VerificarCamposObrigatorios()) Geral->Partes->strParteAtiva->setFocus();
}

void TFormCadastrarPeticaoInicial::dtaPlantaoExit() {
    const QString texto = Geral->dtaPlantao->text().trimmed();
    if (texto.isEmpty()) return;
    if (!TextoParaDataHora(texto).isValid()) {
        ShowMessage(QStringLiteral("Data inválida"));
        Geral->dtaPlantao->setFocus();
        return;
    }
    SqlHorario->Close();
    SqlHorario->setSql(kSqlDataPlantao);
    SqlHorario->ParamByName("Data") = texto;
    SqlHorario->Open();
    // A date later than dataatual is refused without calling EhPlantao; otherwise just the answer
    // 1 lets it stand.
    const bool futura = SqlHorario->FieldByName("dataplantao").AsDateTime() >
                        SqlHorario->FieldByName("dataatual").AsDateTime();
    SqlHorario->Close();
    // On-duty service covers what is outside office hours: weekends, nights
    // and the district's holidays.
    if (futura || EhPlantao(Sessao().Conexao, texto, intMunicipioComarcaId->text()) != 1) {
        ShowMessage(QStringLiteral("A data do plantão não é válida."));
        Geral->dtaPlantao->setFocus();
    }
}

void TFormCadastrarPeticaoInicial::bolComarcaOrigemClick() {
    const bool origem = Geral->bolComarcaOrigem->isChecked();
    Geral->Origem->Mostrar(origem);

    // The slip is optional when the box is ticked. When it is not, a class already chosen can
    // still make it so: bolExigeCustas "N" gives true, while another value or no row leaves false.
    BoletoOpcional = origem;
    const QString classe = intClasseCNJId->text().trimmed();
    if (!classe.isEmpty() && !origem) {
        Query exige(Sessao().Conexao, kSqlClasseExigeCustas);
        exige.ParamByName("intClasseCNJId") = classe.toInt();
        exige.Open();
        if (!exige.IsEmpty() &&
            exige.FieldByName("bolExigeCustas").AsString() == QLatin1String("N"))
            BoletoOpcional = true;
    }
    MostrarAba(AbaCustas, CustasDevidas());
}

void TFormCadastrarPeticaoInicial::intMunicipioComarcaOrigemIdEnter() {
    // Cleared on entering, set by intMunicipioComarcaOrigemIdChange and tested on leaving, so
    // passing through the list without a change does not reopen the terms.
    ComarcaOrigemAlterada = false;
    Geral->Origem->intMunicipioComarcaOrigemId->showPopup();
}

void TFormCadastrarPeticaoInicial::intMunicipioComarcaOrigemIdChange() {
    ComarcaOrigemAlterada = true;
}

void TFormCadastrarPeticaoInicial::intMunicipioComarcaOrigemIdExit() {
    if (!ComarcaOrigemAlterada) return;
    const QString comarca = Geral->Origem->intMunicipioComarcaOrigemId->LookupValue();
    // An emptied district binds null instead of the 0 that toInt would give for an empty text.
    if (comarca.isEmpty())
        sqlTermoOrigem->ParamByName("intMunicipioPrincipalId").Clear();
    else
        sqlTermoOrigem->ParamByName("intMunicipioPrincipalId") = comarca.toInt();
    ReabrirLookup(sqlTermoOrigem, Geral->Origem->IntMunicipioTermoOrigemId);
}

void TFormCadastrarPeticaoInicial::IntMunicipioTermoOrigemIdExit() {
    // An empty term is stored as "0" once the district was changed; without a change it stays
    // empty.
    if (ComarcaOrigemAlterada && Geral->Origem->IntMunicipioTermoOrigemId->LookupValue().isEmpty())
        Geral->Origem->IntMunicipioTermoOrigemId->SetLookupValue(QStringLiteral("0"));
}

void TFormCadastrarPeticaoInicial::IntMunicipioTermoIdExit() {
    if (ComarcaOrigemAlterada && Geral->IntMunicipioTermoId->LookupValue().isEmpty())
        Geral->IntMunicipioTermoId->SetLookupValue(QStringLiteral("0"));
}

void TFormCadastrarPeticaoInicial::bolSegredoJusticaExit() {}

// ---------------------------------------------------------------- classification

void TFormCadastrarPeticaoInicial::CompetenciaDigitada(int competencia) {
    // SegredoAutomatico remembers that the competence ticked the box. Moving from
    // kCompetenciaSegredo to another one then asks whether to keep it; the flag is cleared after
    // either answer, so the question comes once. With the flag false, a ticked box is left without
    // a question.
    if (competencia == kCompetenciaSegredo) {
        Geral->bolSegredoJustica->setChecked(true);
        SegredoAutomatico = true;
        return;
    }
    if (Geral->bolSegredoJustica->isChecked() && SegredoAutomatico) {
        if (!Confirmar(QStringLiteral("Manter o processo em segredo de Justiça?")))
            Geral->bolSegredoJustica->setChecked(false);
        SegredoAutomatico = false;
    }
}

void TFormCadastrarPeticaoInicial::TabClassificacaoShow() {
    Classificacao->rbTexto->setChecked(true);
    Classificacao->rbTextoClick();
    // A class chosen again may need another reference case.
    Distribuicao->LimparNumeroReferencia();
}

// One answer for three places: what Ligar is told about the subject tree, whether
// SBClassificacaoClick insists on a subject, and what the request tells the rules. A different
// answer has to hold for all of them.
bool TFormCadastrarPeticaoInicial::PedeAssunto() const {
    return true;
}

void TFormCadastrarPeticaoInicial::ClasseSelecionada(QTreeWidget* Sender) {
    QTreeWidgetItem* no = Sender ? Sender->currentItem() : nullptr;
    // No node selected leaves the class chosen before, and its tabs, as they are.
    if (!no) return;
    const int classe = TArvoreClasses::EstadoDoNo(no);
    intClassificacaoId->setText(Classificacao->ClassificacaoDaClasse(classe));
    intClasseCNJId->setText(QString::number(classe));
    // Both are hidden first, otherwise the tab of the class chosen before would stay when the new
    // class does not need it.
    MostrarAba(AbaCartaPrecatoria, false);
    MostrarAba(AbaInquerito, false);
    if (Classificacao->Competencia().toInt() == kCompetenciaSegredo) {
        Geral->bolSegredoJustica->setChecked(true);
        SegredoAutomatico = true;
    }
    // Visibility is more than display: SBClassificacaoClick picks the next page by asking which of
    // these tabs is visible.
    if (Contem(kClassesCartaPrecatoria, classe)) MostrarAba(AbaCartaPrecatoria, true);
    if (Contem(kClassesInquerito, classe)) MostrarAba(AbaInquerito, true);
}

void TFormCadastrarPeticaoInicial::SBClassificacaoClick() {
    if (!Geral->ValidarInformacoesGerais()) return;
    if (Classificacao->Competencia().isEmpty() || !Classificacao->ClasseEscolhida()) {
        MensagemInformacao(
            QStringLiteral("Selecione uma Competência e uma Classe para o processo."));
        AtivarAba(AbaClassificacao);
        return;
    }
    if (PedeAssunto() && Classificacao->AssuntoEscolhido() == 0) {
        MensagemInformacao(kSelecioneAssunto);
        AtivarAba(AbaClassificacao);
        Classificacao->tvAssuntos->setFocus();
        return;
    }
    // The letter page is tried before the inquiry page; with neither visible the step goes
    // straight to costs or distribution.
    if (AbaVisivel(AbaCartaPrecatoria)) {
        AtivarAba(AbaCartaPrecatoria);
        CartaPrecatoria->strNumeroCartaPrecatoria->setFocus();
        return;
    }
    if (AbaVisivel(AbaInquerito)) {
        AtivarAba(AbaInquerito);
        Inquerito->intDistritoPolicialId->setFocus();
        return;
    }
    AvancarParaCustasOuDistribuicao(QStringLiteral("chkInternet"));
}

void TFormCadastrarPeticaoInicial::SBCartaPrecatoriaClick() {
    // An incomplete page keeps the clerk on it; the same holds for the inquiry page below.
    if (CartaPrecatoria->Completa()) AvancarParaCustasOuDistribuicao(QStringLiteral("intBoletoId"));
}

void TFormCadastrarPeticaoInicial::SBInqueritoClick() {
    if (Inquerito->Completa()) AvancarParaCustasOuDistribuicao(QStringLiteral("intBoletoId"));
}
