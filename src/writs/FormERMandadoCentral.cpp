/*
 * Moves writs between the offices, the central desk and the bailiffs, one tab for each of the four
 * steps: receive from secretariats, send to bailiffs, receive back, return to secretariats. The
 * constructor describes each page to a reception or sending class and wires its controls to
 * handlers here. A handler reads the chosen bundle and writ from its page, runs one database step
 * through mesamandados, and then reopens the lists so the screen shows the server's state. Sending
 * tabs gather writs in an open bundle, which is dispatched, cancelled, or removed when the form
 * closes. The tab index decides what refreshing, listing and printing act on.
 */
#include "writs/FormERMandadoCentral.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <optional>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "movements/FormVisualizarImpressao.h"
#include "movements/ImpressaoMandado.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "writs/FormLotesRecebidosEnviadosCM.h"
#include "writs/FormReceberMandadoSecretaria.h"
#include "writs/FormRelatorioListagemMandados.h"
#include "writs/FormRelatorioProtocoloMandado.h"
#include "writs/MesaCentralSql.h"
#include "writs/MesaMandados.h"
#include "writs/MesaSecretariaSql.h"
#include "writs/PaginasMesaCentral.h"
#include "writs/ReceberMandadoSql.h"

using namespace mesa_central;
using mesa_secretaria::Busca;
using mesa_secretaria::ComBusca;
using mesa_secretaria::LerBusca;
using mesa_secretaria::TipoBusca;

namespace {

// Appended to the insert and bundle errors when the call itself failed. It carries its own leading
// break and space, so the texts it follows end without either.
const QString kContato =
    QStringLiteral("\r Se o erro persistir, entre em contato com o setor de informática.");
const QString kErroInserir = QStringLiteral("Erro ao inserir mandado para envio. Tente novamente.");
const QString kErroLote = QStringLiteral("Erro ao processar o lote de mandados. Tente novamente.");
const QString kErroPesquisa = QStringLiteral("Erro ao realizar pesquisa.");
const QString kNadaEncontrado = QStringLiteral("Nada encontrado.");
const QString kCentral = QStringLiteral("CENTRAL DE MANDADOS");
// The marker line given to Sem when a search or list SQL is reused for the printed listing, which
// runs with no typed search.
const QString kMarcador = QStringLiteral("--1\n");

// Each entry holds a field name, a width and a heading, split by tabs. The field name must match a
// column of the SQL paired with the list, here kSqlLoteSec.
const QStringList kColunasLotesSec = {QStringLiteral("intTransferenciaLoteId\t9\tNº Lote"),
                                      QStringLiteral("strSetor\t40\tSetor de Origem"),
                                      QStringLiteral("dtaEnvio\t18\tEnvio")};
// Same shape as the secretariats' bundles, but a returned bundle is known by the bailiff who
// brings it and not by an office of origin.
const QStringList kColunasLotesOJ = {QStringLiteral("intTransferenciaLoteId\t9\tNº Lote"),
                                     QStringLiteral("strOficialJustica\t40\tOficial de Justiça"),
                                     QStringLiteral("dtaEnvio\t18\tEnvio")};

// Shared by the two receiving tabs, so both kSqlMandadoSec and kSqlMandadoOJDev have to supply
// these fields.
const QStringList kColunasMandadosLote = {
    QStringLiteral("intTransferenciaLoteId\t7\tNº Lote"),
    QStringLiteral("intMandadoId\t9\tMandado"),
    QStringLiteral("intMandadoAntigoId\t9\tNº Mand. Antigo"),
    QStringLiteral("strNumeroUnico\t32\tNº Processo"),
    QStringLiteral("intProcessoId\t9\tNº Antigo"),
    QStringLiteral("bolMandadoUrgente\t7\tUrgente ?"),
    QStringLiteral("intPrazo\t6\tPrazo"),
    QStringLiteral("intDiasCriacao\t8\tDias (Criação)"),
    QStringLiteral("IntDiasParado\t8\tDias (Setor)"),
    QStringLiteral("IntDiasParaAudiencia\t8\tDias (Audiencia)"),
    QStringLiteral("dtaEnvio\t18\tEnvio"),
    QStringLiteral("strOficialJustica\t28\tOficial de Justiça"),
    QStringLiteral("strZonaGeografica\t16\tDistrito"),
    QStringLiteral("strGrupo\t18\tGrupo Documento"),
    QStringLiteral("strTitulo\t28\tTítulo Documento")};

// Shared by the upper lists of the two sending tabs. These writs are still waiting for a bundle,
// so there is no bundle number, and the date shown is that of receipt instead of dispatch.
const QStringList kColunasCandidatos = {QStringLiteral("intMandadoId\t9\tMandado"),
                                        QStringLiteral("intMandadoAntigoId\t9\tNº Mand. Antigo"),
                                        QStringLiteral("strNumeroUnico\t32\tNº Processo"),
                                        QStringLiteral("intProcessoId\t9\tNº Antigo"),
                                        QStringLiteral("intPrazo\t6\tPrazo"),
                                        QStringLiteral("intDiasCriacao\t8\tDias (Criação)"),
                                        QStringLiteral("IntDiasParado\t8\tDias (Setor)"),
                                        QStringLiteral("bolMandadoUrgente\t7\tUrgente ?"),
                                        QStringLiteral("IntDiasParaAudiencia\t8\tDias (Audiencia)"),
                                        QStringLiteral("dtaMandadoHistorico\t18\tRecebimento"),
                                        QStringLiteral("strOficialJustica\t28\tOficial de Justiça"),
                                        QStringLiteral("strZonaGeografica\t16\tDistrito"),
                                        QStringLiteral("strGrupo\t18\tGrupo Documento"),
                                        QStringLiteral("strTitulo\t28\tTítulo Documento")};

// Columns of the bundle being put together on a sending tab. The tab for bailiffs passes false and
// gets 12 columns; the tab for secretariats passes true and gets 13, with the situation in eighth
// place.
QStringList ColunasLoteAberto(bool comSituacao) {
    QStringList c = {QStringLiteral("intTransferenciaLoteId\t7\tNº Lote"),
                     QStringLiteral("intMandadoId\t9\tMandado"),
                     QStringLiteral("intMandadoAntigoId\t9\tNº Mand. Antigo"),
                     QStringLiteral("strNumeroUnico\t32\tNº Processo"),
                     QStringLiteral("intProcessoId\t9\tNº Antigo"),
                     QStringLiteral("intPrazo\t6\tPrazo"),
                     QStringLiteral("bolMandadoUrgente\t7\tUrgente ?")};
    // Appended at this point, between the fixed head and tail, because the order in the list is
    // the order of the columns.
    if (comSituacao) c << QStringLiteral("strMandadoHistoricoSituacao\t26\tSituação");
    c << QStringLiteral("strOficialJustica\t28\tOficial de Justiça")
      << QStringLiteral("strZonaGeografica\t16\tDistrito")
      << QStringLiteral("strGrupo\t18\tGrupo Documento")
      << QStringLiteral("strTitulo\t28\tTítulo Documento")
      << QStringLiteral("strUsuarioOrigem\t16\tUsuário Responsável");
    return c;
}

// The first row of a search over the district; false when none.
bool Buscar(Query& q, const QString& sql, const Busca& busca) {
    // The SQL goes in before the parameters, since they belong to it. The query is left open on
    // its first row, where callers read the keys, and it may be used again: PesquisarEnvio runs
    // two searches on one query.
    q.setSql(ComBusca(sql, busca));
    q.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    q.ParamByName(busca.Parametro) = busca.Valor;
    q.Open();
    return !q.IsEmpty();
}

// The combo's index is cast straight to TipoBusca, so the order of its items must follow the enum.
// An empty result means the text could not be read as that kind of search, and callers answer with
// the search error.
std::optional<Busca> BuscaDigitada(const QComboBox& tipo, const QLineEdit& texto) {
    return LerBusca(static_cast<TipoBusca>(tipo.currentIndex()), texto.text());
}

// A button's click and, where there is one, a grid's double click.
template <typename F>
void Ligar(QObject* dono, QPushButton* botao, F acao) {
    // The form is the context object of the connection, so Qt drops the connection when the form
    // is destroyed and the captured pointer is not used after that.
    QObject::connect(botao, &QPushButton::clicked, dono, acao);
}
// The overload for grids drops the clicked index: the action takes no arguments and reads the
// current row from the page. Double click thus runs the same handler, with the same checks, as the
// button.
template <typename F>
void Ligar(QObject* dono, QAbstractItemView* grade, F acao) {
    QObject::connect(grade, &QAbstractItemView::doubleClicked, dono, acao);
}

}  // namespace

// Builds the four pages, then wires them, then installs the default ways of showing windows. The
// order matters: the connections use the buttons the pages create, and DefinirReceberDoOficial at
// the end writes to paginaReceberOJ.
TFormERMandadoCentral::TFormERMandadoCentral(QWidget* dono) : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormERMandadoCentral"));
    setWindowTitle(QStringLiteral("Envio / Recebimento de Mandados - Central Mandados"));
    Titulo->setText(QStringLiteral("Entrega / Recebimento de Mandados - Central de Mandados"));
    resize(1180, 720);
    // The desk edits no record of its own, so the inherited record buttons and counter are hidden;
    // Imprimir and Consultar stay and are given new uses below.
    Inserir->hide();
    Salvar->hide();
    Localizar->hide();
    Apagar->hide();
    ToolBar3->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;

    pmImprimir = new QMenu(this);
    pmImprimir->setObjectName(QStringLiteral("pmImprimir"));
    Listagem1 =
        pmImprimir->addAction(QStringLiteral("Listagem"), this, [this] { Listagem1Click(); });
    Listagem1->setObjectName(QStringLiteral("Listagem1"));
    Expediente1 =
        pmImprimir->addAction(QStringLiteral("Expediente"), this, [this] { Expediente1Click(); });
    Expediente1->setObjectName(QStringLiteral("Expediente1"));
    Imprimir->setMenu(pmImprimir);
    // With InstantPopup a press opens the menu at once, so Imprimir has no action of its own and
    // the user picks the listing or the writ's document.
    Imprimir->setPopupMode(QToolButton::InstantPopup);
    Consultar->setText(QStringLiteral("&Mandado"));
    Consultar->setToolTip(QStringLiteral("Consulta Mandados"));

    auto* corpo = new QVBoxLayout(AreaCliente);
    auto* painel = new QWidget(AreaCliente);
    painel->setObjectName(QStringLiteral("pnlSetor"));
    // A plain child widget does not paint its background by default; without this the green Window
    // colour set below would not show.
    painel->setAutoFillBackground(true);
    QPalette verde = painel->palette();
    verde.setColor(QPalette::Window, QColor(0x8f, 0xd1, 0x8f));
    painel->setPalette(verde);
    auto* cabecalho = new QHBoxLayout(painel);
    cabecalho->addWidget(Rotulo(painel, QStringLiteral("lblSetor"), QStringLiteral("Setor:")));
    txtSetor = Rotulo(painel, QStringLiteral("txtSetor"), kCentral);
    QFont negrito = txtSetor->font();
    negrito.setBold(true);
    txtSetor->setFont(negrito);
    cabecalho->addWidget(txtSetor);
    cabecalho->addStretch(1);
    corpo->addWidget(painel);

    pcMandados = NovasAbas(AreaCliente, QStringLiteral("pcMandados"));
    tsRecberSec = NovaAba(pcMandados, QStringLiteral("tsRecberSec"),
                          QStringLiteral("1- Receber das SECRETARIAS"));
    tsEnviarOJ = NovaAba(pcMandados, QStringLiteral("tsEnviarOJ"),
                         QStringLiteral("2 - Enviar para  OFICIAL DE JUSTIÇA"));
    tsReceberOJ = NovaAba(pcMandados, QStringLiteral("tsReceberOJ"),
                          QStringLiteral("3 - Receber de OFICIAL DE JUSTIÇA"));
    tsEnviarSEC = NovaAba(pcMandados, QStringLiteral("tsEnviarSEC"),
                          QStringLiteral("4 - Devolver para SECRETARIAS"));
    corpo->addWidget(pcMandados, 1);

    // A page is described by its chooser (Escolha), its upper list and its lower list. On
    // receiving tabs the upper list holds bundles and the lower one the writs of the selected
    // bundle; on sending tabs the upper list holds waiting writs and the lower one the open
    // bundle.
    FeitioPaginaCentral sec;
    sec.Sufixo = QStringLiteral("ReceberSec");
    sec.Escolha = QStringLiteral("strSecretaria");
    sec.RotuloEscolha = QStringLiteral("Setor:");
    sec.ChaveEscolha = QStringLiteral("intSetorId");
    sec.ColunaEscolha = QStringLiteral("strSetor\t40\tSetor");
    sec.SqlEscolha = kSqlSecretarias;
    sec.NomeSuperior = QStringLiteral("sqlLoteSec");
    sec.TituloSuperior = QStringLiteral("Lotes com Mandados  a  Receber ");
    sec.SqlSuperior = kSqlLoteSec;
    sec.ColunasSuperior = kColunasLotesSec;
    sec.NomeInferior = QStringLiteral("sqlMandadoSec");
    sec.TituloInferior = QStringLiteral("Mandados do Lote selecionado");
    sec.SqlInferior = kSqlMandadoSec;
    sec.ColunasInferior = kColunasMandadosLote;
    paginaReceberSec = new TPaginaRecepcaoCentral(tsRecberSec, sec, true);
    (new QVBoxLayout(tsRecberSec))->addWidget(paginaReceberSec);

    FeitioPaginaCentral oj;
    oj.Sufixo = QStringLiteral("EnviarOficial");
    oj.Escolha = QStringLiteral("strOficialJustica");
    oj.RotuloEscolha = QStringLiteral("Oficial de Justiça:");
    oj.ChaveEscolha = QStringLiteral("intOficialJusticaId");
    oj.ColunaEscolha = QStringLiteral("strOficialJustica\t50\tOficial de Justiça");
    oj.SqlEscolha = kSqlOficiais;
    oj.NomeSuperior = QStringLiteral("sqlMandadoOJ");
    oj.TituloSuperior = QStringLiteral("Mandados a Entregar para o oficial");
    oj.SqlSuperior = kSqlMandadoOJ;
    oj.ColunasSuperior = kColunasCandidatos;
    oj.NomeInferior = QStringLiteral("sqlLoteOJ");
    oj.TituloInferior = QStringLiteral("Mandados selecionados para a entrega");
    oj.SqlInferior = kSqlLoteOJ;
    oj.ColunasInferior = ColunasLoteAberto(false);
    paginaEnviarOJ =
        new TPaginaEnvioCentral(tsEnviarOJ, oj,
                                {QStringLiteral("Adicionar à lista de mandados a serem entregues"),
                                 QStringLiteral("Retirar da lista de mandados a serem entregues"),
                                 QStringLiteral("Cancelar Lote")});
    (new QVBoxLayout(tsEnviarOJ))->addWidget(paginaEnviarOJ);

    // The chooser fields stay at their defaults here, unlike on the other three tabs: the returned
    // bundles are listed without first picking a bailiff.
    FeitioPaginaCentral dev;
    dev.Sufixo = QStringLiteral("ReceberOficial");
    dev.NomeSuperior = QStringLiteral("sqlLoteOJdev");
    dev.TituloSuperior = QStringLiteral("Lotes com Mandados  a  Receber ");
    dev.SqlSuperior = kSqlLoteOJDev;
    dev.ColunasSuperior = kColunasLotesOJ;
    dev.NomeInferior = QStringLiteral("sqlMandadoOJDev");
    dev.TituloInferior = QStringLiteral("Mandados do Lote selecionado");
    dev.SqlInferior = kSqlMandadoOJDev;
    dev.ColunasInferior = kColunasMandadosLote;
    paginaReceberOJ = new TPaginaRecepcaoCentral(tsReceberOJ, dev, false);
    // Receiving stays off until a receiving function is installed; the last statement of this
    // constructor does so through DefinirReceberDoOficial.
    paginaReceberOJ->PodeReceberMandado = false;
    (new QVBoxLayout(tsReceberOJ))->addWidget(paginaReceberOJ);

    FeitioPaginaCentral volta;
    volta.Sufixo = QStringLiteral("EnviarSec");
    volta.Escolha = QStringLiteral("strSetor");
    volta.RotuloEscolha = QStringLiteral("Setor:");
    volta.ChaveEscolha = QStringLiteral("intSetorId");
    volta.ColunaEscolha = QStringLiteral("strSetor\t40\tSetor");
    volta.SqlEscolha = kSqlSetores;
    volta.NomeSuperior = QStringLiteral("sqlMandadoSecEnv");
    volta.TituloSuperior = QStringLiteral("Mandados a Entregar para o oficial");
    volta.SqlSuperior = kSqlMandadoSecEnv;
    volta.ColunasSuperior = kColunasCandidatos;
    volta.NomeInferior = QStringLiteral("sqlLoteSecEnv");
    volta.TituloInferior = QStringLiteral("Mandados selecionados para a entrega");
    volta.SqlInferior = kSqlLoteSecEnv;
    volta.ColunasInferior = ColunasLoteAberto(true);
    paginaEnviarSec =
        new TPaginaEnvioCentral(tsEnviarSEC, volta,
                                {QStringLiteral("Adicionar à lista de mandados a serem enviados"),
                                 QStringLiteral("Retirar mandados da lista de entrega"),
                                 QStringLiteral("Retirar Mandados do Lote")});
    (new QVBoxLayout(tsEnviarSEC))->addWidget(paginaEnviarSec);

    // On this tab a double click on the upper grid receives the whole bundle, and one on the lower
    // grid receives a single writ. Enter in the search box does the same as the search button.
    TPaginaRecepcaoCentral* s = paginaReceberSec;
    Ligar(this, s->btnReceberLote, [this] { btnReceberLoteSecClick(); });
    Ligar(this, s->dbLotes, [this] { btnReceberLoteSecClick(); });
    Ligar(this, s->btnReceberMandado, [this] { btnReceberMandadoSecClick(); });
    Ligar(this, s->dbMandados, [this] { btnReceberMandadoSecClick(); });
    Ligar(this, s->btnPesquisar, [this] { btnPesquisarReceberSecClick(); });
    connect(s->edtPesquisa, &QLineEdit::returnPressed, this,
            [this] { btnPesquisarReceberSecClick(); });

    TPaginaEnvioCentral* o = paginaEnviarOJ;
    Ligar(this, o->btnPor, [this] { btnPorMandadoListaOJClick(); });
    Ligar(this, o->dbCandidatos, [this] { btnPorMandadoListaOJClick(); });
    Ligar(this, o->btnRetirar, [this] { btnRetirarMandadoListaOJClick(); });
    Ligar(this, o->dbLoteAberto, [this] { btnRetirarMandadoListaOJClick(); });
    Ligar(this, o->btnEnviar, [this] { btnEnviarOficialClick(); });
    Ligar(this, o->btnCancelarLote, [this] { btnCancelarLoteOJClick(); });
    Ligar(this, o->btnPesquisar, [this] { btnPesquisarEnviarOficialClick(); });
    connect(o->edtPesquisa, &QLineEdit::returnPressed, this,
            [this] { btnPesquisarEnviarOficialClick(); });

    // Writs come back from a bailiff one at a time, so only the single-writ button and grid are
    // wired, both ending in ReceberDoOficial.
    TPaginaRecepcaoCentral* d = paginaReceberOJ;
    Ligar(this, d->btnReceberMandado, [this] { btnReceberMandadoOJdevClick(); });
    Ligar(this, d->dbMandados, [this] { btnReceberMandadoOJdevClick(); });
    Ligar(this, d->btnPesquisar, [this] { btnPesquisarReceberOficialClick(); });
    connect(d->edtPesquisa, &QLineEdit::returnPressed, this,
            [this] { btnPesquisarReceberOficialClick(); });

    TPaginaEnvioCentral* v = paginaEnviarSec;
    Ligar(this, v->btnPor, [this] { btnPorMandadoSecEnvClick(); });
    Ligar(this, v->dbCandidatos, [this] { btnPorMandadoSecEnvClick(); });
    Ligar(this, v->btnRetirar, [this] { btnRetirarMandadoSecEnvClick(); });
    Ligar(this, v->dbLoteAberto, [this] { btnRetirarMandadoSecEnvClick(); });
    Ligar(this, v->btnEnviar, [this] { btnEnviaSecretariaClick(); });
    Ligar(this, v->btnCancelarLote, [this] { btnCancelarSecEnvioClick(); });
    Ligar(this, v->btnPesquisar, [this] { btnPesquisarEnviarSecClick(); });
    connect(v->edtPesquisa, &QLineEdit::returnPressed, this,
            [this] { btnPesquisarEnviarSecClick(); });

    // Both lists follow the order of the tabs, because the loop below uses the position as the
    // tab's index.
    const QList<QPushButton*> atualizar = {s->btnAtualizar, o->btnAtualizar, d->btnAtualizar,
                                           v->btnAtualizar};
    const QList<QPushButton*> antigos = {s->btnLotesAntigos, o->btnLotesAntigos, d->btnLotesAntigos,
                                         v->btnLotesAntigos};
    for (int aba = 0; aba < 4; ++aba) {
        Ligar(this, atualizar[aba], [this] { btnAtualizarClick(); });
        // The index is captured by value, so each button keeps its own. VisualizarLotes counts
        // from 1: the button of the third tab has index 2 and asks for 3.
        Ligar(this, antigos[aba], [this, aba] { VisualizarLotes(aba + 1); });
    }
    // Connected only now because QTabWidget also emits currentChanged when its first tab is added,
    // and pcMandadosChange needs all four pages to exist.
    connect(pcMandados, &QTabWidget::currentChanged, this, [this] { pcMandadosChange(); });

    // The reports, the bundle viewer and the outcome window are shown through these function
    // members, not by direct calls, so how a window is shown can be replaced without touching the
    // handlers. The defaults for the last two block in exec until the window is closed.
    MostrarRelatorio = [this](TFormRelatorioBasico& relatorio) { relatorio.Visualizar(this); };
    MostrarVisualizador = [](TFormLotesRecebidosEnviadosCM& visualizador) { visualizador.exec(); };
    MostrarResultado = [](TFormReceberMandadoSecretaria& resultado) { resultado.exec(); };
    DefinirReceberDoOficial([](TFormERMandadoCentral& mesa) { ReceberComResultado(mesa); });
}

// The outcome window on its own lists of the returned bundles and their
// writs, standing on the bundle and writ chosen here.
void TFormERMandadoCentral::ReceberComResultado(TFormERMandadoCentral& mesa) {
    TSessao& sessao = Sessao();
    const int lote = mesa.paginaReceberOJ->Lote();
    const int mandado = mesa.paginaReceberOJ->Mandado();
    auto resultado = TFormModelo::Criar<TFormReceberMandadoSecretaria>(&mesa);
    // The two queries are created with the outcome window as owner, so they go with it. They are
    // separate from the page's lists, so moving through them there does not move the selection
    // here.
    auto* lotes = new TADOQuery(resultado.get(), QStringLiteral("sqlLoteOJdev"), sessao.Conexao,
                                sqlrecebimento::kLotesDevolvidos);
    lotes->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    lotes->Open();
    // Locate needs an open list, so each query gets its parameters, is opened, and is then placed
    // on the row chosen at the desk.
    lotes->Locate("intTransferenciaLoteId", lote);
    auto* mandados = new TADOQuery(resultado.get(), QStringLiteral("sqlMandadoOJDev"),
                                   sessao.Conexao, sqlrecebimento::kMandadosDevolvidos);
    mandados->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    mandados->ParamByName("intTransferenciaLoteId") = lote;
    mandados->Open();
    mandados->Locate("intMandadoId", mandado);
    resultado->Abrir({lotes, mandados});
    mesa.MostrarResultado(*resultado);
}

// Installs the function that receives a returned writ. An empty function turns receiving off: the
// cast gives false, the page is told so and the button is disabled.
void TFormERMandadoCentral::DefinirReceberDoOficial(
    std::function<void(TFormERMandadoCentral&)> receber) {
    ReceberDoOficial = std::move(receber);
    paginaReceberOJ->PodeReceberMandado = static_cast<bool>(ReceberDoOficial);
    // The button needs both a receiving function and at least one writ in the list. A double click
    // on the grid does not pass through the button, so btnReceberMandadoOJdevClick checks both
    // again.
    paginaReceberOJ->btnReceberMandado->setEnabled(paginaReceberOJ->PodeReceberMandado &&
                                                   paginaReceberOJ->TemMandados());
}

void TFormERMandadoCentral::FormShow() {
    TFormBasico::FormShow();
    {
        // Going back to the first tab would otherwise run pcMandadosChange when another tab was
        // current, loading lists that are loaded just below. The block ends before that load, so
        // later tab changes are heard.
        const QSignalBlocker quieto(pcMandados);
        pcMandados->setCurrentIndex(0);
    }
    paginaReceberSec->AbrirEscolha(Sessao().ComarcaId);
    Listagem1->setEnabled(true);
    paginaReceberSec->edtPesquisa->setFocus();
}

void TFormERMandadoCentral::FormClose(TCloseAction& Action) {
    TFormBasico::FormClose(Action);
    // The base class may turn the close down by setting caNone. The form then stays in use, so its
    // open bundles must not be removed.
    if (Action == TCloseAction::caNone) return;
    // The bundles to bailiffs go silently (their writs back to 103); the
    // bundles back to the offices are told of.
    for (int tipo : {2, 4}) {
        // One statement runs once per kind, with 0 for bundle and writ because it concerns no
        // single one. The kinds are the same values Enviar gets: 2 for bailiffs, 4 for
        // secretariats.
        Query remover(Sessao().Conexao, kSqlLoteRemoverAbertos);
        mesamandados::ParametrosDoPasso(remover, 0, 0);
        remover.ParamByName("intTipo") = tipo;
        const RespostaProcedimento p = mesamandados::PassoDoLote(remover);
        // A failure is not the user's to act on: the bundles stay for the
        // next close, and the form closes all the same.
        if (tipo == 4 && !p.falhou && p.erro == 0 && remover.FieldByName("intQtde").AsInteger() > 0)
            MensagemInformacao(QStringLiteral(
                "Existem lotes de mandados criados e não enviados. Eles foram removidos."));
    }
}

// The first tab only reopens its bundles, keeping the secretariat already chosen, since FormShow
// filled its chooser. The other tabs fill theirs here, on each visit, so they show what earlier
// steps on other tabs have changed.
void TFormERMandadoCentral::pcMandadosChange() {
    CursorEspera espera;
    const int comarca = Sessao().ComarcaId;
    switch (pcMandados->currentIndex()) {
        case 0:
            paginaReceberSec->AbrirLotes();
            paginaReceberSec->edtPesquisa->setFocus();
            break;
        case 1:
            paginaEnviarOJ->AbrirEscolha(comarca);
            paginaEnviarOJ->edtPesquisa->setFocus();
            break;
        case 2:
            paginaReceberOJ->AbrirEscolha(comarca);
            paginaReceberOJ->edtPesquisa->setFocus();
            break;
        // Stands for index 3, the return to secretariats.
        default:
            paginaEnviarSec->AbrirEscolha(comarca);
            paginaEnviarSec->edtPesquisa->setFocus();
    }
    // The third tab has no listing, and Listagem1Click returns without doing anything there, so
    // the menu entry is disabled to match.
    Listagem1->setEnabled(pcMandados->currentIndex() != 2);
}

// A full refresh: on the first tab too the chooser is read again, where a mere change of tab
// rereads only the bundles.
void TFormERMandadoCentral::btnAtualizarClick() {
    const int comarca = Sessao().ComarcaId;
    switch (pcMandados->currentIndex()) {
        case 0:
            paginaReceberSec->AbrirEscolha(comarca);
            break;
        case 1:
            paginaEnviarOJ->AbrirEscolha(comarca);
            break;
        case 2:
            paginaReceberOJ->AbrirEscolha(comarca);
            break;
        default:
            paginaEnviarSec->AbrirEscolha(comarca);
    }
}

// ---------------------------------------------------------------- tab 1

void TFormERMandadoCentral::btnReceberLoteSecClick() {
    TPaginaRecepcaoCentral& p = *paginaReceberSec;
    const int lote = p.Lote();
    // Zero stands for no bundle selected, which also covers a double click on an empty grid.
    if (lote == 0) return;
    TSessao& sessao = Sessao();
    // Told before asking when another user received it since the list was
    // read; the engine tells it again when that happens meanwhile.
    Query recebido(sessao.Conexao, mesa_secretaria::kSqlLoteRecebido);
    recebido.ParamByName("intTransferenciaLoteId") = lote;
    recebido.Open();
    if (recebido.FieldByName("qtd").AsInteger() > 0) {
        MensagemInformacao(
            QStringLiteral("O lote nº %1 já foi recebido por outro usuário").arg(lote));
        // The list on screen is out of date in this case, so the page is read again from the
        // chooser down before leaving.
        p.AbrirEscolha(sessao.ComarcaId);
        return;
    }
    if (!Confirmar(QStringLiteral("Confirmar o recebimento de TODOS os mandados do lote nº %1?")
                       .arg(lote)))
        return;
    RespostaProcedimento r;
    {
        // The inner block limits the wait cursor to the database call, so it is gone before a
        // message appears.
        CursorEspera espera;
        Query chamada(sessao.Conexao, kSqlReceberLote);
        mesamandados::ParametrosDoPasso(chamada, lote, 0);
        r = mesamandados::PassoDoLote(chamada);
    }
    // Two kinds of failure are kept apart. When the call itself failed, the failure is shown and
    // the lists stay as they are. A nonzero erro is a refusal by the database: its reason is shown
    // and the lists are still reopened, as they may be stale.
    if (r.falhou) {
        MostrarFalha(QStringLiteral("FormERMandadoCentral.btnReceberLoteSecClick"));
        return;
    }
    if (r.erro != 0) mesamandados::MostrarPassoRecusado(r);
    p.AbrirLotes();
    // The secretariat without bundles leaves the chooser.
    if (!p.TemMandados() && p.Lote() == 0) p.AbrirEscolha(sessao.ComarcaId);
}

// Receives one writ and then rereads no more than needed. With two writs in the bundle, the first
// receipt reloads the writs and stops there; after the second the bundle is empty, so the bundles
// are reloaded, and if none is left the chooser is too.
void TFormERMandadoCentral::btnReceberMandadoSecClick() {
    TPaginaRecepcaoCentral& p = *paginaReceberSec;
    const int lote = p.Lote();
    const int mandado = p.Mandado();
    if (mandado == 0) return;
    TSessao& sessao = Sessao();
    if (!Confirmar(
            QStringLiteral("Receber o mandado nº %1 do lote nº %2 ?").arg(mandado).arg(lote)))
        return;
    RespostaProcedimento r;
    {
        CursorEspera espera;
        Query chamada(sessao.Conexao, kSqlReceberMandado);
        mesamandados::ParametrosDoPasso(chamada, lote, mandado);
        r = mesamandados::PassoDoLote(chamada);
    }
    if (r.falhou) {
        MostrarFalha(QStringLiteral("FormERMandadoCentral.btnReceberMandadoSecClick"));
        return;
    }
    if (r.erro != 0) mesamandados::MostrarPassoRecusado(r);
    p.AbrirMandados();
    if (p.TemMandados()) return;
    p.AbrirLotes();
    if (p.Lote() == 0) p.AbrirEscolha(sessao.ComarcaId);
}

// Finds a writ by the typed search, moves the page to it and starts its receipt. Blank text or a
// page without a bundle ends it silently.
void TFormERMandadoCentral::btnPesquisarReceberSecClick() {
    TPaginaRecepcaoCentral& p = *paginaReceberSec;
    if (p.edtPesquisa->text().trimmed().isEmpty() || p.Lote() == 0) return;
    const std::optional<Busca> busca = BuscaDigitada(*p.cmbTipoPesquisa, *p.edtPesquisa);
    if (!busca) {
        MensagemErro(kErroPesquisa);
        return;
    }
    try {
        Query achado(Sessao().Conexao);
        if (!Buscar(achado, SqlBuscaSec(), *busca)) {
            MensagemInformacao(kNadaEncontrado);
            p.edtPesquisa->setFocus();
            return;
        }
        // The writ's secretariat in the chooser, its bundle, the writ.
        p.AbrirEscolha(Sessao().ComarcaId, achado.FieldByName("intSetorOrigemId").AsInteger());
        // The selection goes from the outside in: chooser, bundle, writ. The lower list shows the
        // writs of the selected bundle, so the writ can be located only after its bundle.
        p.sqlLotes->Locate("intTransferenciaLoteId",
                           achado.FieldByName("intTransferenciaLoteId").AsInteger());
        p.sqlMandados->Locate("intMandadoId", achado.FieldByName("intMandadoId").AsInteger());
    } catch (const std::exception&) {
        MensagemErro(kErroPesquisa);
        return;
    }
    p.dbMandados->setFocus();
    // The search goes straight on to the receipt, which still asks for confirmation. It stands
    // outside the try block, so its own errors are not reported as search errors.
    btnReceberMandadoSecClick();
}

// ---------------------------------------------------------------- tabs 2 and 4

void TFormERMandadoCentral::Incluir(TPaginaEnvioCentral& p, bool paraOficial) {
    // With no writ waiting there is nothing to add. The same check covers the double click, which
    // does not depend on the button being enabled.
    if (!p.TemCandidatos()) return;
    // The destination's first writ starts the bundle; the next ones join it.
    const bool primeiro = !p.TemLote();
    // Three statements share this path. The first writ for a bailiff uses kSqlLoteCriarOficial,
    // the first for a secretariat kSqlLoteCriarSetor, and once the destination has an open bundle
    // both tabs use kSqlLoteIncluir.
    Query chamada(Sessao().Conexao, primeiro
                                        ? (paraOficial ? kSqlLoteCriarOficial : kSqlLoteCriarSetor)
                                        : kSqlLoteIncluir);
    mesamandados::ParametrosDoPasso(chamada, p.LoteAberto(), p.Candidato());
    // The statements do not all take a destination, so each parameter is bound only when the
    // chosen SQL has it. Both come from Escolhido, the key picked in the page's chooser.
    if (chamada.FindParam("intOficialJusticaId"))
        chamada.ParamByName("intOficialJusticaId") = p.Escolhido();
    if (chamada.FindParam("intSetorId")) chamada.ParamByName("intSetorId") = p.Escolhido();
    const RespostaProcedimento r = mesamandados::PassoDoLote(chamada);
    if (r.falhou)
        MensagemErro(kErroInserir + kContato);
    else if (r.erro != 0)
        mesamandados::MostrarPassoRecusado(r);
    // Reopened after success, refusal and failure alike, so the next writ is added according to
    // the bundle the server really holds.
    p.AbrirListas();
}

// Takes the selected writ out of the open bundle. Unlike CancelarLote it asks nothing, as the writ
// can be added again from the upper list.
void TFormERMandadoCentral::Retirar(TPaginaEnvioCentral& p) {
    if (!p.TemLote()) return;
    Query chamada(Sessao().Conexao, kSqlLoteRetirar);
    mesamandados::ParametrosDoPasso(chamada, p.LoteAberto(), p.MandadoDoLote());
    const RespostaProcedimento r = mesamandados::PassoDoLote(chamada);
    if (r.falhou)
        MensagemErro(kErroLote + kContato);
    else if (r.erro != 0)
        mesamandados::MostrarPassoRecusado(r);
    p.AbrirListas();
}

void TFormERMandadoCentral::CancelarLote(TPaginaEnvioCentral& p) {
    if (!p.TemLote()) return;
    // Read once and kept, so the number the user confirms is the number that is cancelled.
    const int lote = p.LoteAberto();
    if (!Confirmar(QStringLiteral("Confirma Cancelamento do Lote Nº %1").arg(lote))) return;
    Query chamada(Sessao().Conexao, kSqlLoteCancelarAberto);
    // The writ is passed as 0 because the step concerns the bundle as a whole.
    mesamandados::ParametrosDoPasso(chamada, lote, 0);
    const RespostaProcedimento r = mesamandados::PassoDoLote(chamada);
    if (r.falhou)
        MensagemErro(kErroLote + kContato);
    else if (r.erro != 0)
        mesamandados::MostrarPassoRecusado(r);
    p.AbrirListas();
}

void TFormERMandadoCentral::btnPorMandadoListaOJClick() {
    Incluir(*paginaEnviarOJ, true);
}
void TFormERMandadoCentral::btnRetirarMandadoListaOJClick() {
    Retirar(*paginaEnviarOJ);
}
void TFormERMandadoCentral::btnCancelarLoteOJClick() {
    CancelarLote(*paginaEnviarOJ);
}
// The false selects the secretariat's statement for starting a bundle; the rest is shared with the
// bailiffs' tab.
void TFormERMandadoCentral::btnPorMandadoSecEnvClick() {
    Incluir(*paginaEnviarSec, false);
}
void TFormERMandadoCentral::btnRetirarMandadoSecEnvClick() {
    Retirar(*paginaEnviarSec);
}
void TFormERMandadoCentral::btnCancelarSecEnvioClick() {
    CancelarLote(*paginaEnviarSec);
}

namespace {

// Sends the bundle of the kind; false when nothing was sent (told).
bool Enviar(int lote, int tipo, const QString& contexto) {
    Query chamada(Sessao().Conexao, kSqlEnviarLote);
    // Sending a bundle gets a time limit of its own, which must be set before PassoDoLote runs the
    // query.
    chamada.CommandTimeout = 120;
    mesamandados::ParametrosDoPasso(chamada, lote, 0);
    // Kind 2 comes from the bailiffs' tab and kind 4 from the secretariats' tab.
    chamada.ParamByName("intTipo") = tipo;
    RespostaProcedimento r;
    {
        CursorEspera espera;
        r = mesamandados::PassoDoLote(chamada);
    }
    if (r.falhou) {
        MostrarFalha(contexto);
        return false;
    }
    // A refusal that brings a text is shown with that text; one without falls to the general
    // message below.
    if (r.erro != 0 && !r.mensagem.isEmpty()) {
        mesamandados::MostrarPassoRecusado(r);
        return false;
    }
    // Having no error code is not enough: the answer must also carry a non-blank resultado. With
    // erro 0 and a resultado of spaces, the trimmed text is empty, so the send is reported as
    // failed and the caller prints no protocol.
    if (r.erro != 0 || chamada.FieldByName("resultado").AsString().trimmed().isEmpty()) {
        MensagemErro(QStringLiteral("Erro ao processar o envio dos expedientes. Tente novamente!"));
        return false;
    }
    return true;
}

}  // namespace

void TFormERMandadoCentral::btnEnviarOficialClick() {
    TPaginaEnvioCentral& p = *paginaEnviarOJ;
    if (!p.TemLote()) return;
    // Held for the whole method: the question, the send and the protocol must name the same
    // bundle, and after the send it is no longer the open one.
    const int lote = p.LoteAberto();
    if (!Confirmar(QStringLiteral("Confirmar envio do Lote Nº %1 para o oficial de justiça %2?")
                       .arg(lote)
                       .arg(p.TextoEscolhido())))
        return;
    // Enviar has already told the user why, so only the lists are read again and no protocol is
    // produced.
    if (!Enviar(lote, 2, QStringLiteral("FormERMandadoCentral.btnEnviarOficialClick"))) {
        p.AbrirListas();
        return;
    }
    // The bundle has already gone at this point. A failure in the protocol is told but undoes
    // nothing, and the lists are still reopened afterwards.
    try {
        TFormRelatorioProtocoloMandado protocolo;
        protocolo.AbrirLote(lote);
        MostrarRelatorio(protocolo);
    } catch (const std::exception&) {
        MensagemErro(QStringLiteral("Erro na geração do protocolo eletrônico!"));
    }
    p.AbrirListas();
    // The bailiff with nothing left waiting leaves the chooser.
    if (!p.TemCandidatos()) p.AbrirEscolha(Sessao().ComarcaId);
}

// Follows the same course as the send to a bailiff: confirm, send, show the protocol, reread. It
// differs in the kind passed and in when the chooser is read again.
void TFormERMandadoCentral::btnEnviaSecretariaClick() {
    TPaginaEnvioCentral& p = *paginaEnviarSec;
    if (!p.TemLote()) return;
    const int lote = p.PrimeiroLote();
    if (!Confirmar(
            QStringLiteral("Deseja enviar todos os mandados do lote Nº %1 para o setor '%2'?")
                .arg(lote)
                .arg(p.TextoEscolhido())))
        return;
    if (!Enviar(lote, 4, QStringLiteral("FormERMandadoCentral.btnEnviaSecretariaClick"))) {
        p.AbrirListas();
        return;
    }
    try {
        TFormRelatorioProtocoloMandado protocolo;
        protocolo.AbrirLote(lote);
        MostrarRelatorio(protocolo);
    } catch (const std::exception&) {
        MensagemErro(QStringLiteral("Erro na geração do protocolo eletrônico!"));
    }
    p.AbrirListas();
    // The chooser is reread only when the secretariat has neither waiting writs nor an open
    // bundle, so one that still has either remains selected.
    if (!p.TemCandidatos() && !p.TemLote()) p.AbrirEscolha(Sessao().ComarcaId);
}

// Looks for the writ first among those waiting, then among those already in an open bundle. A
// waiting writ is offered for inclusion; one already in a bundle is only selected, as there is
// nothing more to add.
void TFormERMandadoCentral::PesquisarEnvio(TPaginaEnvioCentral& p, bool paraOficial) {
    if (p.edtPesquisa->text().trimmed().isEmpty() || !p.TemCandidatos()) return;
    const std::optional<Busca> busca = BuscaDigitada(*p.cmbTipoPesquisa, *p.edtPesquisa);
    if (!busca) {
        MensagemErro(kErroPesquisa);
        return;
    }
    // The result column that holds the writ's destination, used to place the chooser whichever of
    // the two searches finds it.
    const char* chave = paraOficial ? "intOficialJusticaId" : "intSetorId";
    const int comarca = Sessao().ComarcaId;
    try {
        Query achado(Sessao().Conexao);
        if (Buscar(achado, paraOficial ? SqlBuscaMandadoOJ() : SqlBuscaMandadoSecEnv(), *busca)) {
            // The chooser must move to the writ's destination and the upper list to the writ
            // before Incluir runs, because Incluir takes both from the page. Otherwise it would
            // act on whatever was selected before.
            p.AbrirEscolha(comarca, achado.FieldByName(chave).AsInteger());
            p.sqlCandidatos->Locate("intMandadoId", achado.FieldByName("intMandadoId").AsInteger());
            if (Confirmar(QStringLiteral(
                    "Mandado encontrado. Inserir na lista de mandados a serem enviados?")))
                Incluir(p, paraOficial);
            // Focus returns to the search box whether or not the writ was included, ready for the
            // next number.
            p.edtPesquisa->setFocus();
            return;
        }
        // Reached only when the first search found nothing; the same query object takes the new
        // SQL.
        if (Buscar(achado, paraOficial ? SqlBuscaLoteOJ() : SqlBuscaLoteSecEnv(), *busca)) {
            p.AbrirEscolha(comarca, achado.FieldByName(chave).AsInteger());
            p.sqlLoteAberto->Locate("intMandadoId", achado.FieldByName("intMandadoId").AsInteger());
            p.dbLoteAberto->setFocus();
            return;
        }
    } catch (const std::exception&) {
        MensagemErro(kErroPesquisa);
        return;
    }
    // Both ways of finding a writ return inside the try block and errors return from the catch, so
    // this point means that both searches came back empty.
    MensagemInformacao(kNadaEncontrado);
    p.edtPesquisa->setFocus();
}

void TFormERMandadoCentral::btnPesquisarEnviarOficialClick() {
    PesquisarEnvio(*paginaEnviarOJ, true);
}
void TFormERMandadoCentral::btnPesquisarEnviarSecClick() {
    PesquisarEnvio(*paginaEnviarSec, false);
}

// ---------------------------------------------------------------- tab 3

void TFormERMandadoCentral::btnReceberMandadoOJdevClick() {
    if (!ReceberDoOficial || !paginaReceberOJ->TemMandados()) return;
    ReceberDoOficial(*this);
    // Reopened without asking how the receiving function ended, so the page is right whether the
    // writ was received or the window just closed.
    paginaReceberOJ->AbrirEscolha(Sessao().ComarcaId);
}

// Works on the lists already open: the tab has no chooser to move, so only the bundle and then the
// writ are located.
void TFormERMandadoCentral::btnPesquisarReceberOficialClick() {
    TPaginaRecepcaoCentral& p = *paginaReceberOJ;
    if (p.edtPesquisa->text().trimmed().isEmpty() || p.Lote() == 0) return;
    const std::optional<Busca> busca = BuscaDigitada(*p.cmbTipoPesquisa, *p.edtPesquisa);
    if (!busca) {
        MensagemErro(kErroPesquisa);
        return;
    }
    try {
        Query achado(Sessao().Conexao);
        if (!Buscar(achado, SqlBuscaOJDev(), *busca)) {
            MensagemInformacao(kNadaEncontrado);
            p.edtPesquisa->setFocus();
            return;
        }
        p.sqlLotes->Locate("intTransferenciaLoteId",
                           achado.FieldByName("intTransferenciaLoteId").AsInteger());
        p.sqlMandados->Locate("intMandadoId", achado.FieldByName("intMandadoId").AsInteger());
    } catch (const std::exception&) {
        MensagemErro(kErroPesquisa);
        return;
    }
    // ReceberComResultado reads the bundle and writ from the page, so locating them above is what
    // makes the outcome window open on the writ that was found.
    btnReceberMandadoOJdevClick();
    p.edtPesquisa->setFocus();
}

// ---------------------------------------------------------------- frame

void TFormERMandadoCentral::VisualizarLotes(int aba) {
    using lotes_mandados::VisaoLotes;
    // In the order of the tabs and indexed by aba - 1: tab 2 takes visoes[1], the bundles sent to
    // bailiffs. A new view has to keep that order.
    static const VisaoLotes visoes[] = {
        VisaoLotes::CentralRecebidosDasSecretarias, VisaoLotes::CentralEnviadosParaOficiais,
        VisaoLotes::CentralRecebidosDeOficiais, VisaoLotes::CentralEnviadosParaSecretarias};
    // Keeps the index within the four entries of the table.
    if (aba < 1 || aba > 4) return;
    auto visualizador = TFormModelo::Criar<TFormLotesRecebidosEnviadosCM>(this);
    lotes_mandados::AberturaLotes abertura;
    abertura.Visao = visoes[aba - 1];
    abertura.Comarca = Sessao().ComarcaId;
    visualizador->Abrir(abertura);
    MostrarVisualizador(*visualizador);
    // A cancelled send changes what waits on a sending tab, so only tabs 2 and 4 are reread, and
    // only when the viewer reports such a cancellation. The flag has its final value because the
    // default viewer call returns after the window is closed.
    if (!visualizador->EnvioCancelado) return;
    if (aba == 2) paginaEnviarOJ->AbrirEscolha(Sessao().ComarcaId);
    if (aba == 4) paginaEnviarSec->AbrirEscolha(Sessao().ComarcaId);
}

void TFormERMandadoCentral::Listagem1Click() {
    const int comarca = Sessao().ComarcaId;
    lotes_mandados::ConsultaMontada consulta;
    // The title names the central desk unless the first tab is current, which puts the chosen
    // secretariat in its place.
    QString titulo = QStringLiteral("LISTAGEM DE MANDADOS - ") + kCentral;
    QString situacao;
    switch (pcMandados->currentIndex()) {
        case 0: {
            TPaginaRecepcaoCentral& p = *paginaReceberSec;
            if (!p.TemMandados()) return;
            // The first tab prints the same SQL its lower list uses, so all three of its
            // parameters are supplied: district, selected bundle, and the office of origin read
            // from the current writ.
            consulta.Sql = Sem(kSqlMandadoSec, kMarcador);
            consulta.Parametros = {{QStringLiteral("intMunicipioComarcaId"), comarca},
                                   {QStringLiteral("intTransferenciaLoteId"), p.Lote()},
                                   {QStringLiteral("intSetorId"),
                                    p.sqlMandados->FieldByName("intSetorOrigemId").AsInteger()}};
            titulo = QStringLiteral("LISTAGEM DE MANDADOS - ") + p.TextoEscolhido();
            situacao = QStringLiteral("Situação: Receber da SECRETARIA");
            break;
        }
        case 1:
            if (!paginaEnviarOJ->TemCandidatos()) return;
            // The writs waiting for every bailiff.
            consulta.Sql = Sem(SqlBuscaMandadoOJ(), kMarcador);
            consulta.Parametros = {{QStringLiteral("intMunicipioComarcaId"), comarca}};
            situacao = QStringLiteral("Situação: Enviar para  OFICIAL DE JUSTIÇA");
            break;
        case 3:
            if (!paginaEnviarSec->TemCandidatos()) return;
            // Built like the bailiffs' case: the search SQL without a typed search needs just the
            // district and is not narrowed to the secretariat in the chooser.
            consulta.Sql = Sem(SqlBuscaMandadoSecEnv(), kMarcador);
            consulta.Parametros = {{QStringLiteral("intMunicipioComarcaId"), comarca}};
            situacao = QStringLiteral("Situação: Devolver para SECRETARIAS");
            break;
        // Covers the third tab, which has no listing; leaving here keeps an empty query from
        // reaching the report.
        default:
            return;
    }
    // Loading and showing are both inside, so a failure in either gives the same message and the
    // form carries on.
    try {
        CursorEspera espera;
        TFormRelatorioListagemMandados listagem;
        listagem.Abrir(consulta, titulo, situacao);
        MostrarRelatorio(listagem);
    } catch (const std::exception&) {
        MensagemErro(QStringLiteral("Erro ao carregar impressão"));
    }
}

void TFormERMandadoCentral::ImprimirExpediente(int mandado) {
    // Zero means the grid has no current writ.
    if (mandado == 0) return;
    try {
        // The writ's latest document is its text; earlier ones were drafts.
        ExpedienteMandado expediente = LerExpedienteMandado(mandado);
        if (expediente.Documentos.isEmpty()) {
            MensagemInformacao(QStringLiteral("Não há documento cadastrado para este mandado"));
            return;
        }
        // The list is cut down to its last entry, which is why the empty case has to be dealt with
        // first.
        expediente.Documentos = {expediente.Documentos.last()};
        auto previa = TFormModelo::Criar<TFormVisualizarImpressao>(this);
        previa->Carregar(DocumentoExpediente(expediente).Salvar());
        // The maximized flag is added to the present window state, so other flags already set are
        // kept.
        previa->setWindowState(previa->windowState() | Qt::WindowMaximized);
        previa->exec();
    } catch (const std::exception&) {
        MensagemErro(QStringLiteral("Erro ao carregar impressão"));
    }
}

// Chooses the writ to print from the current tab. The first tab needs no focus on its grid, while
// the third prints only when the writs grid has it.
void TFormERMandadoCentral::Expediente1Click() {
    switch (pcMandados->currentIndex()) {
        case 0:
            ImprimirExpediente(paginaReceberSec->Mandado());
            return;
        case 2:
            if (paginaReceberOJ->dbMandados->hasFocus())
                ImprimirExpediente(paginaReceberOJ->Mandado());
            return;
        default: {
            TPaginaEnvioCentral& p =
                pcMandados->currentIndex() == 1 ? *paginaEnviarOJ : *paginaEnviarSec;
            // A sending tab has two grids of writs, and the focused one tells which is meant. With
            // the focus elsewhere, in the search box for instance, nothing is printed.
            if (p.dbCandidatos->hasFocus())
                ImprimirExpediente(p.Candidato());
            else if (p.dbLoteAberto->hasFocus())
                ImprimirExpediente(p.MandadoDoLote());
        }
    }
}

// Takes the place of the base form's query action, since the button was renamed for looking up
// writs.
void TFormERMandadoCentral::ConsultarClick() {
    mesamandados::AbrirConsultaMandados(this);
}
