/*
 * Shows one case over a set of tabs and lets the clerk link items to it, unlink them and change
 * its class. FormShow and AlternarClick both run CarregarProcesso, which reads the case row and
 * fills the pages, and then AplicarRegrasAcesso, which may lock the form. That order matters,
 * because loading enables the buttons and clears somenteLeitura_. Linking, by menu or by function
 * key, goes through VincularAoProcesso and unlinking through DesvincularItem; both do nothing
 * while somenteLeitura_ is set.
 */
#include "intake/FormCadastrarProcesso.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "framework/ArvoreClasses.h"
#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/PainelAvisoGp412012.h"
#include "framework/PesquisaClasse.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "framework/Vocabulario.h"
#include "framework/dmXML.h"
#include "intake/AbaCartaPrecatoriaProcesso.h"
#include "intake/AbaInqueritoProcesso.h"
#include "intake/AbaPartesProcesso.h"
#include "intake/AbaUltimaDistribuicaoProcesso.h"
#include "intake/CadastrarProcessoRegras.h"
#include "intake/MenusVinculoProcesso.h"
#include "intake/PaginaClassificacaoProcesso.h"
#include "intake/PaginasListasProcesso.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "records/AberturasCadastroParte.h"
#include "records/FormAditarParteProcesso.h"
#include "records/FormExcluirParteProcesso.h"
#include "records/FormVincularAdvogado.h"
#include "records/FormVincularArma.h"
#include "records/FormVincularArtigo.h"
#include "records/FormVincularAssunto.h"
#include "records/FormVincularCda.h"
#include "records/FormVincularHistorico.h"
#include "records/FormVincularObjeto.h"
#include "records/FormVincularParteProcesso.h"
#include "records/FormVincularValor.h"
#include "records/ImpressaoCapaProcesso.h"

namespace {

// clang-format off
// The classification, status and registry office of the case.
const QString kSqlCaso = QStringLiteral(
    "select intCompetenciaId, intClasseCNJId, strClasseCNJ, intProcessoStatusId, intVaraId,"
    "       intCartorioId"
    "  from viewProcesso"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");

// Unlinking a party removes its lawyers, articles and history with it, and
// refuses the last party of a side: the database does it in one call.
const QString kSqlExcluirProcessoParte = QStringLiteral(
    "select erro, MSG from SP_ExcluirProcessoParte(:intProcessoParteId, :intMunicipioComarcaId)");

// Removing a subject renumbers the ones after it, under the case's subject lock.
const QString kSqlRemoverAssunto = QStringLiteral(
    "select fnRemoverProcessoAssunto(:intProcessoAssuntoId, :intMunicipioComarcaId)");

// This delete and the ones below name the link's key :id, whatever the column is called, so that
// DesvincularItem can run them all through one branch.
const QString kSqlDesvincularObjeto = QStringLiteral(
    "delete from tblProcessoObjeto"
    " where intProcessoObjetoId = :id and intMunicipioComarcaId = :intMunicipioComarcaId");
const QString kSqlDesvincularArma = QStringLiteral(
    "delete from tblProcessoArma"
    " where intProcessoArmaId = :id and intMunicipioComarcaId = :intMunicipioComarcaId");
const QString kSqlDesvincularValor = QStringLiteral(
    "delete from tblProcessoValor"
    " where intProcessoValorId = :id and intMunicipioComarcaId = :intMunicipioComarcaId");
const QString kSqlDesvincularCda = QStringLiteral(
    "delete from tblProcessoCda"
    " where IntProcessoCdaId = :id and IntMunicipioComarcaId = :intMunicipioComarcaId");
// The one delete here with no district parameter, which is why DesvincularItem asks FindParam
// before it sets one.
const QString kSqlDesvincularAdvogado = QStringLiteral(
    "delete from tblProcessoParteAdvogado where intProcessoParteAdvogadoId = :id");
const QString kSqlDesvincularArtigo = QStringLiteral(
    "delete from tblProcessoParteArtigo"
    " where intProcessoParteArtigoId = :id and intMunicipioComarcaId = :intMunicipioComarcaId");
// Removing an event recomputes the custody flags of the party and of the case,
// so removing the last arrest frees both; an event of a link of another
// district is not found.
const QString kSqlDesvincularHistorico = QStringLiteral(
    "select erro, msg from sp_RemoverHistoricoParte(:id, :intMunicipioComarcaId)");
// clang-format on

// Classes whose cases carry an inquiry, a precatory letter, debt certificates.
constexpr std::array kClassesInquerito{115, 279};
constexpr std::array kClassesCartaPrecatoria{261, 355, 478, 1455};
// Unlike the two lists above, this is compared with the stored class alone: CarregarProcesso shows
// the certificates' tab and menu items by it, and choosing another class in the tree leaves them
// as they are.
constexpr int kClasseCda = 1116;

// The competence whose group stays locked.
constexpr int kCompetenciaBloqueada = 50;

// The length is a template parameter so that both class lists, of two and of four codes, can be
// searched by the same function.
template <std::size_t N>
bool Contem(const std::array<int, N>& valores, int valor) {
    return std::find(valores.begin(), valores.end(), valor) != valores.end();
}

// The values are tab indexes of PaginaProcesso, so they must keep the order in which the
// constructor adds the tabs: PgPartes is 0 and PgCda is 9. Hiding a tab does not shift the others,
// as QTabWidget keeps the index of an invisible tab. A new tab needs its entry here at the same
// position.
enum Pagina {
    PgPartes,
    PgClassificacao,
    PgCartaPrecatoria,
    PgInquerito,
    PgUltimaDistribuicao,
    PgAssuntos,
    PgObjetos,
    PgArmas,
    PgValores,
    PgCda
};

}  // namespace

// Builds the buttons, menus, tabs and pages and connects them; no case is read yet. qryCaso gets
// its connection and SQL here but is opened by CarregarProcesso, and the class tree is made only
// in FormCreate.
TFormCadastrarProcesso::TFormCadastrarProcesso(QWidget* dono) : TFormBasicoProcesso(dono) {
    setWindowTitle(QStringLiteral("Cadastro do Processo"));
    Titulo->setText(QStringLiteral("Cadastro Processual"));
    resize(1100, 720);
    for (QToolButton* oculto : {Inserir, Apagar, Localizar, Consultar}) oculto->hide();
    SqlPrincipal->Tag = 1;

    Vincular = NovoBotao(ToolBar2, QStringLiteral("Vincular"), QStringLiteral("&Vincular"));
    Desvincular =
        NovoBotao(ToolBar2, QStringLiteral("Desvincular"), QStringLiteral("&Desvincular"));
    ExcluirParte =
        NovoBotao(ToolBar2, QStringLiteral("ExcluirParte"), QStringLiteral("Excluir Parte"));
    Enviar = NovoBotao(ToolBar2, QStringLiteral("Enviar"), QStringLiteral("Enviar"));
    Partes = NovoBotao(ToolBar2, QStringLiteral("Partes"), QStringLiteral("Partes"));
    // The pages save through their own buttons.
    Salvar->setEnabled(false);
    // Sending needs a case and the opener's leave to change its registration.
    Enviar->setEnabled(false);
    connect(Enviar, &QToolButton::clicked, this, [this] { EnviarClick(); });
    Menus = new TMenusVinculoProcesso(this, Vincular, Desvincular);
    // These members point at what Menus holds and are not copies: when CarregarProcesso hides
    // VincularCda, the item disappears from the menu itself.
    MenuVincular = Menus->MenuVincular;
    VincularCda = Menus->VincularCda;
    MenuDesvincular = Menus->MenuDesvincular;
    DesvincularParte = Menus->DesvincularParte;
    DesvincularCda = Menus->DesvincularCda;
    // The menus only report which item was picked. Sending it to VincularAoProcesso makes a menu
    // choice and a function key run the same code, with the same read-only check.
    connect(Menus, &TMenusVinculoProcesso::Vincular, this,
            [this](ItemVinculo item) { VincularAoProcesso(item); });
    connect(Menus, &TMenusVinculoProcesso::Desvincular, this,
            [this](ItemDesvinculo item) { DesvincularItem(item); });
    Imprimir->setText(QStringLiteral("Imprimir"));

    // These three are hidden and only hold values: the classification and class last picked in the
    // tree or loaded with the case, and the registry office of the loaded case.
    intClassificacaoId = new TwwDBEdit(Panel4, QStringLiteral("intClassificacaoId"));
    intClasseCNJId = new TwwDBEdit(Panel4, QStringLiteral("intClasseCNJId"));
    intcartorioid = new QLabel(Panel4);
    intcartorioid->setObjectName(QStringLiteral("intcartorioid"));
    for (QWidget* oculto :
         std::initializer_list<QWidget*>{intClassificacaoId, intClasseCNJId, intcartorioid})
        oculto->hide();

    auto* coluna = new QVBoxLayout(AreaCliente);
    coluna->setContentsMargins(0, 0, 0, 0);
    pnlAlertaPG412012 = new QLabel(AreaCliente);
    pnlAlertaPG412012->setObjectName(QStringLiteral("pnlAlertaPG412012"));
    coluna->addWidget(pnlAlertaPG412012);
    pnlAviso =
        new QLabel(QStringLiteral("{Pressione espaço para selecionar ou desmarcar}"), AreaCliente);
    pnlAviso->setObjectName(QStringLiteral("pnlAviso"));
    pnlAviso->hide();
    coluna->addWidget(pnlAviso);

    PaginaProcesso = new QTabWidget(AreaCliente);
    PaginaProcesso->setObjectName(QStringLiteral("PaginaProcesso"));
    coluna->addWidget(PaginaProcesso, 1);
    TabPartes = NovaAba(PaginaProcesso, QStringLiteral("TabPartes"), QStringLiteral("Partes"));
    TabClassificacao = NovaAba(PaginaProcesso, QStringLiteral("TabClassificacao"),
                               QStringLiteral("Classificação"));
    TabCartaPrecatoria = NovaAba(PaginaProcesso, QStringLiteral("TabCartaPrecatoria"),
                                 QStringLiteral("Carta Precatória/Ordem"));
    TabInquerito =
        NovaAba(PaginaProcesso, QStringLiteral("TabInquerito"), QStringLiteral("Inquérito"));
    TabUltimaDistribuicao = NovaAba(PaginaProcesso, QStringLiteral("TabUltimaDistribuicao"),
                                    QStringLiteral("Última Distribuição"));
    TabAssuntos =
        NovaAba(PaginaProcesso, QStringLiteral("TabAssuntos"), QStringLiteral("Assuntos"));
    TabObjetos = NovaAba(PaginaProcesso, QStringLiteral("TabObjetos"), QStringLiteral("Objetos"));
    TabArmas = NovaAba(PaginaProcesso, QStringLiteral("TabArmas"), QStringLiteral("Armas"));
    TabValores = NovaAba(PaginaProcesso, QStringLiteral("TabValores"), QStringLiteral("Valores"));
    TabCda = NovaAba(PaginaProcesso, QStringLiteral("TabCda"), QStringLiteral("CDAs"));

    qryCaso = new TADOQuery(this, QStringLiteral("qryCaso"), Sessao().Conexao, kSqlCaso);
    qryCaso->Tag = 1;
    MontarClassificacao();
    Listas =
        new TPaginasListasProcesso(this, TabAssuntos, TabObjetos, TabArmas, TabValores, TabCda);
    // Shortcuts to the queries and grids that Listas built. ReabrirListas, VincularAoProcesso and
    // DesvincularItem work on these same objects, so a reopened query is the one its page shows.
    qryAssuntos = Listas->qryAssuntos;
    qryObjetos = Listas->qryObjetos;
    qryArmas = Listas->qryArmas;
    qryValores = Listas->qryValores;
    qryCda = Listas->qryCda;
    grdAssuntos = Listas->grdAssuntos;
    grdObjetos = Listas->grdObjetos;
    grdArmas = Listas->grdArmas;
    grdValores = Listas->grdValores;
    grdCda = Listas->grdCda;
    AbaPartes = new TAbaPartesProcesso(TabPartes);
    (new QVBoxLayout(TabPartes))->addWidget(AbaPartes);
    AbaCartaPrecatoria = new TAbaCartaPrecatoriaProcesso(TabCartaPrecatoria);
    (new QVBoxLayout(TabCartaPrecatoria))->addWidget(AbaCartaPrecatoria);
    AbaInquerito = new TAbaInqueritoProcesso(TabInquerito);
    (new QVBoxLayout(TabInquerito))->addWidget(AbaInquerito);
    AbaUltimaDistribuicao = new TAbaUltimaDistribuicaoProcesso(TabUltimaDistribuicao);
    (new QVBoxLayout(TabUltimaDistribuicao))->addWidget(AbaUltimaDistribuicao);

    // Connected only after the tabs and their pages exist. QTabWidget emits currentChanged when
    // its first tab is added, and PaginaProcessoChange uses pages that would not have been created
    // at that point.
    connect(PaginaProcesso, &QTabWidget::currentChanged, this,
            [this](int pagina) { PaginaProcessoChange(pagina); });
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    connect(ExcluirParte, &QToolButton::clicked, this, [this] { ExcluirParteClick(); });
    connect(Partes, &QToolButton::clicked, this, [this] { PartesClick(); });
    connect(PaginaClassificacao->btnSalvarClassificacao, &QPushButton::clicked, this,
            [this] { btnSalvarClassificacaoClick(); });
    PaginaClassificacao->RegistrarEventos(*Eventos);
}

TFormCadastrarProcesso::~TFormCadastrarProcesso() = default;

// ---------------------------------------------------------------- building

void TFormCadastrarProcesso::MontarClassificacao() {
    // The page gets a function and not the tree itself, because arvore_ is still null while the
    // constructor runs. Each call reads the pointer anew, so the page sees the tree once
    // FormCreate has made it.
    PaginaClassificacao =
        new TPaginaClassificacaoProcesso(TabClassificacao, [this] { return arvore_.get(); });
}

// ---------------------------------------------------------------- life

void TFormCadastrarProcesso::FormCreate() {
    TFormBasicoProcesso::FormCreate();
    // The window's caption differs from the title line of the form.
    setWindowTitle(windowTitle().replace(Titulo->text(), QStringLiteral("Cadastro do Processo")));
    // dmXML may answer null; then the competence lookup and the file of cdsClasses_ are left unset
    // and the rest of the set-up still runs. The empty filter is only a start, as CarregarProcesso
    // sets one that fits the case's registry office.
    if (TdmXML* cache = dmXML()) {
        cache->FiltrarLookup(PaginaClassificacao->strCompetencia, cache->cdsXMLCompetencia,
                             QString());
        cdsClasses_.FileName = cache->CaminhoArquivo(cache->cdsXMLCompetenciaClasse);
        // The check is tied to the opening of the data set, not to this moment. The lambda keeps
        // the cache pointer, so the cache has to live as long as cdsClasses_ may be opened.
        cdsClasses_.BeforeOpen = [cache](DataSetMemoria& dados) {
            return cache->VerificarIntegridade(dados);
        };
    }
    // The tree must exist before LigarDetalhes, which takes a reference to it, and cdsClasses_ has
    // its file name and check before the tree is bound to it. The tree gets the address of a
    // member, so that member must not be replaced while the tree is in use.
    arvore_ = std::make_unique<TArvoreClasses>(Sessao().Conexao);
    PaginaClassificacao->LigarDetalhes(*arvore_);
    arvore_->LigarDataSet(&cdsClasses_);
    arvore_->OnClasseSelecionada = [this](QTreeWidget* arvore) {
        AplicarClasseSelecionada(arvore);
    };
    painelAviso_ = std::make_unique<TPainelAvisoGp412012>();
    painelAviso_->SetPainel(pnlAlertaPG412012);
}

// Shows the form on the current case. A failed load is reported and goes no further, and
// AplicarRegrasAcesso runs either way, so the rights are judged even when loading stopped halfway.
void TFormCadastrarProcesso::FormShow() {
    LimparDadosProcesso();
    // A known start for the tabs that depend on the class. The form may still carry the tabs of
    // the case shown before; CarregarProcesso decides on all three again once it knows the stored
    // class.
    PaginaProcesso->setTabVisible(PgCartaPrecatoria, false);
    PaginaProcesso->setTabVisible(PgInquerito, false);
    PaginaProcesso->setTabVisible(PgCda, true);
    TFormBasicoProcesso::FormShow();
    try {
        CarregarProcesso();
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
    AplicarRegrasAcesso();
}

// Fills the form from the case row: first the competences on offer, then the class tree, the pages
// and last the buttons. A case that is not found counts as competence, class and office 0, which
// leaves the classification empty and hides the tabs tied to a class. Errors are left to the
// caller to catch. The caller must also run AplicarRegrasAcesso afterwards, since this method ends
// with the form open for changes.
void TFormCadastrarProcesso::CarregarProcesso() {
    TSessao& sessao = Sessao();
    const int processo = ProcessoId();
    // The form is reused from case to case, so the query may still be open on the previous one; it
    // is closed before the parameters change and opened again with the new ones.
    qryCaso->Close();
    ParametrosDoProcesso(*qryCaso);
    qryCaso->Open();
    const bool achado = !qryCaso->IsEmpty();
    const int competencia = achado ? qryCaso->FieldByName("intCompetenciaId").AsInteger() : 0;
    const int classe = achado ? qryCaso->FieldByName("intClasseCNJId").AsInteger() : 0;
    const int cartorio = achado ? qryCaso->FieldByName("intCartorioId").AsInteger() : 0;
    intcartorioid->setText(achado ? qryCaso->FieldByName("intCartorioId").AsString() : QString());

    if (TdmXML* cache = dmXML()) {
        QString filtro;
        // In the exceptional period the filter comes from the district as a whole and the registry
        // office plays no part. Otherwise it is built from the office's own competences: an answer
        // of "3,8" becomes "intCompetenciaId IN ( 3,8 )". An empty answer cannot go between the
        // brackets, as an empty IN list is not valid, hence the separate condition on 0.
        if (sessao.PeriodoExcepcionalAberto) {
            filtro = FiltroCompetenciasComarca();
        } else {
            const QString competencias =
                arvore_->CompetenciasDoCartorio(sessao.ComarcaId, cartorio);
            // A registry office without courts offers no competence at all.
            filtro = competencias.isEmpty() ? QStringLiteral("intCompetenciaId = 0")
                                            : QStringLiteral("intCompetenciaId IN ( ") +
                                                  competencias + QStringLiteral(" )");
        }
        cache->FiltrarLookup(PaginaClassificacao->strCompetencia, cache->cdsXMLCompetencia, filtro);
    }

    // Emptied before the new values go in, so that a case without a class does not keep the class
    // of the case before it.
    arvore_->Limpar();
    intClassificacaoId->clear();
    intClasseCNJId->clear();
    // Both codes are needed. A case with a competence but class 0 is treated as not classified,
    // and the group is left enabled so that a competence can be chosen.
    if (competencia != 0 && classe != 0) {
        PaginaClassificacao->gbCompetencia->setEnabled(competencia != kCompetenciaBloqueada);
        PaginaClassificacao->strCompetencia->SetLookupValue(QString::number(competencia));
        // The competence goes into the tree before the class is looked for, since the tree was
        // emptied just above.
        arvore_->SetCompetencia(competencia);
        PaginaClassificacao->intCompetenciaId->setText(QString::number(competencia));
        arvore_->SelecionarClasse(classe);
        intClasseCNJId->setText(QString::number(classe));
        // This text is more than display: btnSalvarClassificacaoClick takes a description that is
        // not blank as the sign that a class is described.
        PaginaClassificacao->memClasseCNJ->setPlainText(
            qryCaso->FieldByName("strClasseCNJ").AsString());
    } else {
        PaginaClassificacao->gbCompetencia->setEnabled(true);
        PaginaClassificacao->strCompetencia->SetLookupValue({});
        PaginaClassificacao->intCompetenciaId->clear();
    }
    // Class 0 is in neither list, so a case without a class shows neither the inquiry nor the
    // letter tab.
    MostrarPaginasDaClasse(classe);
    // The debt certificates follow the stored class, not a class chosen now.
    PaginaProcesso->setTabVisible(PgCda, classe == kClasseCda);
    VincularCda->setVisible(classe == kClasseCda);

    AbaPartes->Abrir(processo, classe);
    MostrarAvisoPartesSemDocumento();
    // The letter and the inquiry are read when their page is opened.
    AbaCartaPrecatoria->Limpar();
    AbaInquerito->Limpar();
    AbaUltimaDistribuicao->Carregar(processo);
    // If the parties tab is already the current one, QTabWidget emits no currentChanged and
    // PaginaProcessoChange does not run. That is why the hint is shown by the next line as well.
    PaginaProcesso->setCurrentIndex(PgPartes);
    pnlAviso->setVisible(true);
    // The previous case may have left the form locked, so the flag, the buttons and the pages all
    // go back to writable here. AplicarRegrasAcesso then locks them again if this case calls for
    // it.
    somenteLeitura_ = false;
    for (QWidget* botao :
         std::initializer_list<QWidget*>{PaginaClassificacao->btnSalvarClassificacao, Vincular,
                                         Desvincular, Partes, AbaPartes->btnSalvarParte})
        botao->setEnabled(true);
    PaginasSomenteLeitura(false);
    DesvincularParte->setEnabled(PermiteMenuParte);
    // Removing parties and sending both take the two rights together: with PermiteAlterarCadastro
    // true and PermiteExcluirEnviar false, both buttons stay disabled. Sending also needs
    // AbrirEnvioProcesso to have been set.
    ExcluirParte->setEnabled(PermiteAlterarCadastro && PermiteExcluirEnviar);
    Enviar->setEnabled(static_cast<bool>(AbrirEnvioProcesso) && PermiteAlterarCadastro &&
                       PermiteExcluirEnviar);
    // The item appears only for a case of the certificates' class with at least one certificate
    // listed. Since this reads qryCda, the list has to be open on the same case by the time this
    // line runs.
    DesvincularCda->setVisible(classe == kClasseCda && qryCda->Active() && !qryCda->IsEmpty());
}

void TFormCadastrarProcesso::MostrarAvisoPartesSemDocumento() {
    TSessao& sessao = Sessao();
    const int processo = ProcessoId();
    // The && spares the query when there is no case; Exibir then gets false. It is called in both
    // outcomes, so a warning raised for one case does not stay up for the next.
    painelAviso_->Exibir(processo > 0 && TPainelAvisoGp412012::ExistemPartesSemDocumento(
                                             sessao.ComarcaId, processo, sessao.Conexao));
}

// Reads the parties again after an operation on them and judges the missing document warning anew,
// since the change may have added or settled such a party. It catches its own errors, because by
// then the operation is over and only the refresh has failed.
void TFormCadastrarProcesso::RecarregarPartes() {
    try {
        AbaPartes->ReabrirPartes();
        MostrarAvisoPartesSemDocumento();
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
}

// Called with the stored class on loading and with the picked class on each choice in the tree, so
// these tabs follow the choice before it is saved. For example, 1455 shows the letter tab and
// hides the inquiry, and 115 does the reverse.
void TFormCadastrarProcesso::MostrarPaginasDaClasse(int classe) {
    PaginaProcesso->setTabVisible(PgInquerito, Contem(kClassesInquerito, classe));
    PaginaProcesso->setTabVisible(PgCartaPrecatoria, Contem(kClassesCartaPrecatoria, classe));
}

// Covers the five lists of the case but not the parties, which RecarregarPartes reads. Errors pass
// to the caller, so calls to it sit inside a try block.
void TFormCadastrarProcesso::ReabrirListas() {
    for (TADOQuery* lista : {qryAssuntos, qryObjetos, qryArmas, qryValores, qryCda})
        ReabrirDoProcesso(*lista);
}

// Only takes away: each early return leaves the buttons as CarregarProcesso set them, and reaching
// the end locks the form. The form stays open when the status check answers true, when the
// distribution sector has a case on screen, or when the case is in the user's own sector. With no
// case, ProcessoId() is not above 0, so even the distribution sector ends up locked.
void TFormCadastrarProcesso::AplicarRegrasAcesso() {
    const TSessao& sessao = Sessao();
    const int processo = ProcessoId();
    if (!qryCaso->IsEmpty() &&
        AvisarSomenteAtualizacaoCadastral(qryCaso->FieldByName("intProcessoStatusId").AsInteger()))
        return;
    if (sessao.SetorId == setor::Distribuicao && processo > 0) return;
    // Without a case there is nothing to save.
    if (processo > 0 && ProcessoNoSetorDoUsuario(processo)) return;
    // Partes is not in this list: the parties' registration can still be opened from a locked
    // case, and PartesClick hands it a permission worked out separately.
    for (QWidget* botao : std::initializer_list<QWidget*>{
             Vincular, Salvar, Desvincular, ExcluirParte, Enviar,
             PaginaClassificacao->btnSalvarClassificacao, AbaPartes->btnSalvarParte})
        botao->setEnabled(false);
    PaginasSomenteLeitura(true);
    // Disabling buttons does not stop the function keys, which go from FormKeyDown straight to
    // VincularAoProcesso. This flag is what stops them.
    somenteLeitura_ = true;
}

// One function shared by all instances of the form and set from outside it. While it is empty,
// Enviar stays disabled and EnviarClick returns at once.
std::function<void(QWidget*, int)> TFormCadastrarProcesso::AbrirEnvioProcesso;

void TFormCadastrarProcesso::EnviarClick() {
    const int processo = ProcessoId();
    if (processo <= 0 || !AbrirEnvioProcesso || !PermiteAlterarCadastro || !PermiteExcluirEnviar)
        return;
    AbrirEnvioProcesso(this, processo);
}

// Covers the pages that have a read-only state of their own. The parties and the classification
// are held back through their save buttons, which the callers switch themselves.
void TFormCadastrarProcesso::PaginasSomenteLeitura(bool somenteLeitura) {
    AbaCartaPrecatoria->SetSomenteLeitura(somenteLeitura);
    AbaInquerito->SetSomenteLeitura(somenteLeitura);
    AbaUltimaDistribuicao->SetSomenteLeitura(somenteLeitura);
}

// Reads the letter or the inquiry only when its tab comes up, and again at every return to it, so
// the page starts from the stored data each time. The hint about the space key belongs to the
// parties tab alone. Without a case nothing is read.
void TFormCadastrarProcesso::PaginaProcessoChange(int pagina) {
    pnlAviso->setVisible(pagina == PgPartes);
    const int processo = ProcessoId();
    if (processo <= 0 || (pagina != PgCartaPrecatoria && pagina != PgInquerito)) return;
    try {
        if (pagina == PgCartaPrecatoria)
            AbaCartaPrecatoria->Carregar(processo);
        else
            AbaInquerito->Carregar(processo);
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
}

void TFormCadastrarProcesso::FormClose(TCloseAction& Action) {
    TFormBasicoProcesso::FormClose(Action);
    // The case loop shows the form again on the next case: nothing stays chosen.
    AbaPartes->LimparSelecao();
}

// Lets the base change the case and then compares the ids: when the case is still the same,
// nothing is read again. After a change, the access rules run even if loading failed, because the
// new case is already the current one.
void TFormCadastrarProcesso::AlternarClick() {
    const int antes = ProcessoId();
    TFormBasicoProcesso::AlternarClick();
    if (ProcessoId() == antes) return;
    try {
        // The lists come before CarregarProcesso because that method looks at qryCda to decide
        // whether DesvincularCda is shown; in the other order it would judge by the previous
        // case's certificates.
        ReabrirListas();
        CarregarProcesso();
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
    AplicarRegrasAcesso();
}

void TFormCadastrarProcesso::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    // The keys of the linking forms run their form and nothing else: the
    // base's own use of F2, F3 and F5 would act on the case a second time.
    static const QHash<int, ItemVinculo> kTeclas{
        {Qt::Key_F2, ItemVinculo::Parte},       {Qt::Key_F3, ItemVinculo::Objeto},
        {Qt::Key_F4, ItemVinculo::Arma},        {Qt::Key_F5, ItemVinculo::Valor},
        {Qt::Key_F6, ItemVinculo::AditarParte}, {Qt::Key_F7, ItemVinculo::Assunto},
        {Qt::Key_F8, ItemVinculo::Advogado},    {Qt::Key_F9, ItemVinculo::Artigo},
        {Qt::Key_F10, ItemVinculo::Historico}};
    // Keys outside the table go to the base unchanged. The table is static, so it is built once,
    // at the first key press.
    const auto item = kTeclas.constFind(Key);
    if (item == kTeclas.cend()) {
        TFormBasicoProcesso::FormKeyDown(Key, Shift);
        return;
    }
    // Key is a reference, so the 0 reaches the caller and marks the key as used. This happens
    // before the read-only check, so on a locked case F3, for one, does nothing at all and does
    // not fall back to the base's use of it.
    Key = 0;
    VincularAoProcesso(*item);
}

// Opens the linking form of the item on the current case and waits until it closes. Items of the
// case share the ending below the switch; items of a party leave through VincularAParte, which
// needs ticked parties and does its own refresh.
void TFormCadastrarProcesso::VincularAoProcesso(ItemVinculo item) {
    // A case the user may not change opens no linking form.
    if (somenteLeitura_) return;
    FormCriado<TFormBasicoProcesso> form;
    switch (item) {
        case ItemVinculo::Parte: {
            // Kept in a variable of its own type first, because PermiteAlterarCadastro has to be
            // set on it before it moves into the common pointer that the rest of the method uses.
            auto parte = TFormModelo::Criar<TFormVincularParteProcesso>(this);
            parte->PermiteAlterarCadastro = PermiteAlterarCadastro;
            form = std::move(parte);
            break;
        }
        case ItemVinculo::AditarParte:
            form = TFormModelo::Criar<TFormAditarParteProcesso>(this);
            break;
        case ItemVinculo::Objeto:
            form = TFormModelo::Criar<TFormVincularObjeto>(this);
            break;
        case ItemVinculo::Arma:
            form = TFormModelo::Criar<TFormVincularArma>(this);
            break;
        case ItemVinculo::Valor:
            form = TFormModelo::Criar<TFormVincularValor>(this);
            break;
        case ItemVinculo::Assunto:
            form = TFormModelo::Criar<TFormVincularAssunto>(this);
            break;
        case ItemVinculo::Cda:
            form = TFormModelo::Criar<TFormVincularCda>(this);
            break;
        case ItemVinculo::Advogado:
        case ItemVinculo::Artigo:
        case ItemVinculo::Historico:
            VincularAParte(item);
            return;
    }
    // The case is set before exec, which returns only when the form is closed. Its result is not
    // looked at, so the lists are read again even after a cancel.
    form->AbrirProcesso(ProcessoId());
    form->exec();
    form.reset();
    try {
        ReabrirListas();
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
}

// ---------------------------------------------------------------- competence

QString TFormCadastrarProcesso::FiltroCompetenciasComarca() {
    return TPaginaClassificacaoProcesso::FiltroCompetenciasComarca();
}

// This and the class search handlers below only pass the event on; the controls and the logic live
// in PaginaClassificacao.
void TFormCadastrarProcesso::strCompetenciaChange() {
    PaginaClassificacao->strCompetenciaChange();
}

void TFormCadastrarProcesso::intCompetenciaIdExit() {
    PaginaClassificacao->intCompetenciaIdExit();
}

// ---------------------------------------------------------------- class search

void TFormCadastrarProcesso::rbCodigoClick() {
    PaginaClassificacao->PesquisaClasse->PorCodigo();
}

void TFormCadastrarProcesso::rbTextoClick() {
    PaginaClassificacao->PesquisaClasse->PorTexto();
}

void TFormCadastrarProcesso::btnPesquisarClick() {
    PaginaClassificacao->PesquisaClasse->Pesquisar();
}

// Takes over the node picked in the tree: its state is the class code and its image number goes
// into intClassificacaoId. Nothing is saved here; only the hidden fields, the class tabs and the
// secrecy box change. Without a current node the earlier choice stands.
void TFormCadastrarProcesso::AplicarClasseSelecionada(QTreeWidget* arvore) {
    QTreeWidgetItem* no = arvore ? arvore->currentItem() : nullptr;
    if (!no) return;
    const int classe = TArvoreClasses::EstadoDoNo(no);
    intClassificacaoId->setText(QString::number(TArvoreClasses::ImagemDoNo(no)));
    intClasseCNJId->setText(QString::number(classe));
    MostrarPaginasDaClasse(classe);
    // Cases of this competence run under judicial secrecy.
    if (PaginaClassificacao->intCompetenciaId->text().trimmed() == u"6")
        AbaPartes->bolSegredoJustica->setChecked(true);
}

// Gathers what is on screen and what was read from the case into one plain structure, lets
// RecusaClassificacaoProcesso judge it and saves only when there is no refusal. A new rule can
// therefore be written there without touching the controls.
void TFormCadastrarProcesso::btnSalvarClassificacaoClick() {
    TPaginaClassificacaoProcesso& pagina = *PaginaClassificacao;
    const QTreeWidgetItem* no = pagina.tv1->currentItem();
    DadosClassificacaoProcesso dados;
    dados.Competencia = pagina.intCompetenciaId->text().trimmed();
    dados.CompetenciaDaLista = pagina.strCompetencia->LookupValue();
    dados.ClasseDescrita = !pagina.memClasseCNJ->toPlainText().trimmed().isEmpty();
    // In a Qt tree the current item need not be selected, for instance after the selection is
    // cleared, so both are asked for.
    dados.ClasseSelecionada = no && no->isSelected();
    dados.PeriodoExcepcional = Sessao().PeriodoExcepcionalAberto;
    dados.ProcessoLido = !qryCaso->IsEmpty();
    // Without a case row these two fields keep their initial values; ProcessoLido tells the rules
    // whether they mean anything. ProcessoComVara is worked out from null, so any court id, even
    // 0, counts as having one.
    if (dados.ProcessoLido) {
        dados.CompetenciaDoProcesso = qryCaso->FieldByName("intCompetenciaId").AsInteger();
        dados.ProcessoComVara = !qryCaso->FieldByName("intVaraId").IsNull();
    }
    if (const std::optional<Recusa> recusa = RecusaClassificacaoProcesso(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    pagina.Gravar(ProcessoId());
}

// ---------------------------------------------------------------- cover

void TFormCadastrarProcesso::ImprimirClick() {
    const int processo = ProcessoId();
    if (processo <= 0) {
        MensagemInformacao(QStringLiteral("Localize um processo."));
        return;
    }
    ImprimirCapaProcesso(this, processo);
}

// ---------------------------------------------------------------- parties

void TFormCadastrarProcesso::VincularAParte(ItemVinculo item) {
    // Acts on the parties ticked in the list, not on the row under the cursor, and hands all of
    // them to a single form. With none ticked it says so and opens nothing.
    const QList<int> selecionadas = AbaPartes->Selecionadas();
    if (selecionadas.isEmpty()) {
        ShowMessage(QStringLiteral("Você deve selecionar as partes antes."));
        return;
    }
    const QString processo = QString::number(ProcessoId());
    // Each form takes its parties through a method of its own, and they must be set before exec,
    // which blocks until the form is closed. Only the lawyer and history forms are given the case
    // number.
    switch (item) {
        case ItemVinculo::Advogado: {
            auto form = TFormModelo::Criar<TFormVincularAdvogado>(this);
            form->IdProcesso = processo;
            form->DefinirPartes(selecionadas);
            form->exec();
            break;
        }
        case ItemVinculo::Artigo: {
            auto form = TFormModelo::Criar<TFormVincularArtigo>(this);
            form->DefinirPartesSelecionadas(selecionadas);
            form->exec();
            break;
        }
        case ItemVinculo::Historico: {
            auto form = TFormModelo::Criar<TFormVincularHistorico>(this);
            form->SelecionarPartes(selecionadas);
            form->IdProcesso = processo;
            form->exec();
            break;
        }
        // VincularAoProcesso sends only the three items above, so this is reached only if another
        // caller passes something else; it returns without a refresh because nothing was opened.
        default:
            return;
    }
    // The party's lists and, after a history event (custody), the parties.
    RecarregarPartes();
}

// Removes the ticked parties through their own form. The right is asked again here, although it
// also governs the button.
void TFormCadastrarProcesso::ExcluirParteClick() {
    if (!PermiteExcluirEnviar) return;
    const QList<int> selecionadas = AbaPartes->Selecionadas();
    if (selecionadas.isEmpty()) {
        ShowMessage(QStringLiteral("Você deve selecionar as partes antes."));
        return;
    }
    // Asked before the form opens: text in the answer means that the ticked parties cannot all go,
    // and it is shown as the reason. An empty answer lets the removal go on.
    const QString falta = AbaPartes->FaltaParteAoExcluirSelecionadas();
    if (!falta.isEmpty()) {
        MensagemAviso(falta);
        return;
    }
    {
        // The inner block ends the form's life before the parties are read again below.
        auto form = TFormModelo::Criar<TFormExcluirParteProcesso>(this);
        form->SelecionarPartes(selecionadas);
        form->AbrirProcesso(ProcessoId());
        form->exec();
    }
    RecarregarPartes();
}

void TFormCadastrarProcesso::PartesClick() {
    const QList<int> partes = AbaPartes->PartesDoProcesso();
    if (partes.isEmpty()) return;
    // Noted before the form opens, because reading the parties again loses the current row. The
    // last line of the method uses it to put the cursor back; 0 means that there was no current
    // party and nothing is looked up.
    const int atual = AbaPartes->ProcessoParteAtual();
    const TSessao& sessao = Sessao();
    // Either the profile or the sector is enough: a user of another profile who works in the
    // distribution sector also gets true.
    const bool permite =
        sessao.PerfilId == perfil::Distribuicao || sessao.SetorId == setor::Distribuicao;
    AbrirCadastroPartesDoProcesso(this, partes, AbaPartes->ParteAtual(), permite);
    RecarregarPartes();
    if (atual > 0) AbaPartes->SqlParte->Locate("intProcessoParteId", atual);
}

// Unlinks the current row of one list. The switch only chooses the list, its key field, the
// question and the SQL; the checks, the question and the run come after it and are shared. A new
// item therefore needs a case here and, if its SQL answers rows, a branch further down.
void TFormCadastrarProcesso::DesvincularItem(ItemDesvinculo item) {
    if (somenteLeitura_) return;
    // The party takes another path: it has its own right, PermiteMenuParte, and a procedure whose
    // refusal is reported with an error number.
    if (item == ItemDesvinculo::Parte) {
        DesvincularParteDoProcesso();
        return;
    }
    const QString processo = QString::number(ProcessoId());
    const QString parte = AbaPartes->NomeParteAtual();
    // The current row of the list the item lives in, the question and the delete.
    TADOQuery* lista = nullptr;
    QString campo;
    QString pergunta;
    QString sql;
    // True for items that hang on a party and not on the case; it decides at the end what is read
    // again.
    bool daParte = false;
    switch (item) {
        case ItemDesvinculo::Objeto:
            lista = qryObjetos;
            campo = QStringLiteral("intProcessoObjetoId");
            pergunta = QStringLiteral("Deseja desvincular o objeto do processo ") + processo;
            sql = kSqlDesvincularObjeto;
            break;
        case ItemDesvinculo::Arma:
            lista = qryArmas;
            campo = QStringLiteral("intProcessoArmaId");
            pergunta = QStringLiteral("Deseja desvincular a arma do processo ") + processo;
            sql = kSqlDesvincularArma;
            break;
        case ItemDesvinculo::Valor:
            lista = qryValores;
            campo = QStringLiteral("intProcessoValorId");
            pergunta = QStringLiteral("Deseja desvincular o valor do processo ") + processo;
            sql = kSqlDesvincularValor;
            break;
        case ItemDesvinculo::Cda:
            lista = qryCda;
            campo = QStringLiteral("IntProcessoCdaId");
            pergunta = QStringLiteral("Deseja desvincular CDA do processo ") + processo;
            sql = kSqlDesvincularCda;
            break;
        case ItemDesvinculo::Assunto:
            lista = qryAssuntos;
            campo = QStringLiteral("intProcessoAssuntoId");
            // The question names the current subject, so it is built only when there is a row. On
            // an empty list it stays blank but is never shown, because the check after the switch
            // returns first. The lawyer's question below works the same way.
            if (!lista->IsEmpty())
                pergunta = QStringLiteral("Deseja desvincular o assunto ") +
                           lista->FieldByName("strProcessoAssunto").AsString() +
                           QStringLiteral(" do processo ") + processo;
            sql = kSqlRemoverAssunto;
            break;
        case ItemDesvinculo::Advogado:
            lista = AbaPartes->SqlAdvogados;
            campo = QStringLiteral("intProcessoParteAdvogadoId");
            if (lista->Active() && !lista->IsEmpty())
                pergunta = QStringLiteral("Deseja desvincular o advogado  ") +
                           lista->FieldByName("strAdvogado").AsString() +
                           QStringLiteral(" da parte ") + parte + u'?';
            sql = kSqlDesvincularAdvogado;
            daParte = true;
            break;
        case ItemDesvinculo::Artigo:
            lista = AbaPartes->SqlArtigos;
            campo = QStringLiteral("intProcessoParteArtigoId");
            pergunta = QStringLiteral("Deseja desvincular o Artigo da parte ") + parte + u'?';
            sql = kSqlDesvincularArtigo;
            daParte = true;
            break;
        case ItemDesvinculo::Historico:
            lista = AbaPartes->SqlHistorico;
            campo = QStringLiteral("intProcessoParteHistoricoId");
            pergunta = QStringLiteral("Deseja desvincular o Historico da parte ") + parte + u'?';
            sql = kSqlDesvincularHistorico;
            daParte = true;
            break;
        // Already sent to DesvincularParteDoProcesso above; the case is here so that the switch
        // names every item.
        case ItemDesvinculo::Parte:
            return;
    }
    // Nothing listed: nothing to unlink.
    if (!lista->Active() || lista->IsEmpty() || lista->RecNo() <= 0) return;
    // Read before the question is asked, so the id belongs to the same row that the question
    // describes.
    const int id = lista->FieldByName(campo).AsInteger();
    if (MessageDlg(pergunta, TipoMensagem::Informacao, Botoes::SimNao) != Resposta::Sim) return;
    try {
        Query executar(Sessao().Conexao, sql);
        // The SQL comes in three kinds. The subject's function and the history's procedure are
        // called by a select, so they need Open; the plain deletes answer no rows and use ExecSQL.
        if (item == ItemDesvinculo::Assunto) {
            executar.ParamByName("intProcessoAssuntoId") = id;
            executar.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
            executar.Open();
        } else if (item == ItemDesvinculo::Historico) {
            executar.ParamByName("id") = id;
            executar.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
            executar.Open();
            // A refusal arrives as an ordinary row with erro other than 0, not as an exception, so
            // it has to be read here. The list is read again in both outcomes.
            if (executar.FieldByName("erro").AsInteger() != 0)
                MensagemInformacao(executar.FieldByName("msg").AsString());
        } else {
            executar.ParamByName("id") = id;
            // FindParam answers null when the statement has no such parameter, as with the
            // lawyer's delete; the district is set only where the SQL asks for it.
            if (Parametro* comarca = executar.FindParam(u"intMunicipioComarcaId"))
                *comarca = Sessao().ComarcaId;
            executar.ExecSQL();
        }
        // A party's item is refreshed through the parties page, an item of the case by reopening
        // just its own list. Since this is inside the try block, a failed delete skips the refresh
        // and shows the error.
        if (daParte)
            AbaPartes->ReabrirPartes();
        else
            ReabrirDoProcesso(*lista);
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
}

// Unlinks the party under the cursor, not the ticked ones, after a yes from the user. Without a
// current party (0) or without PermiteMenuParte it returns silently.
void TFormCadastrarProcesso::DesvincularParteDoProcesso() {
    const int processoParte = AbaPartes->ProcessoParteAtual();
    if (processoParte == 0 || !PermiteMenuParte) return;
    if (MessageDlg(QStringLiteral("Deseja desvincular a parte ") + AbaPartes->NomeParteAtual() +
                       QStringLiteral(" do processo ") + QString::number(ProcessoId()),
                   TipoMensagem::Confirmacao, Botoes::SimNao) != Resposta::Sim)
        return;
    // Declared outside the try block so that the answer outlives the query: the query is gone
    // before a message box waits for the user.
    int erro = 0;
    QString mensagem;
    try {
        Query excluir(Sessao().Conexao, kSqlExcluirProcessoParte);
        excluir.ParamByName("intProcessoParteId") = processoParte;
        excluir.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        excluir.Open();
        erro = excluir.FieldByName("erro").AsInteger();
        mensagem = excluir.FieldByName("MSG").AsString();
    } catch (const std::exception& falha) {
        MensagemErro(MensagemDaExcecao(falha));
        return;
    }
    // Here the database answered and refused, while the catch above deals with a call that failed.
    // With erro 7 the text shows "Erro N.:7" followed by the procedure's own message. The parties
    // are not read again, as the method returns before that step.
    if (erro != 0) {
        MensagemErro(
            QStringLiteral("Não foi possível desvinculara a parte do processo !\rErro N.:") +
            QString::number(erro) + u'\r' + QStringLiteral(" Ocorreu um erro no ") + mensagem +
            u'\r' + QStringLiteral(" Por favor, tente novamente."));
        return;
    }
    MensagemInformacao(QStringLiteral("Operação feita com sucesso"));
    RecarregarPartes();
}
