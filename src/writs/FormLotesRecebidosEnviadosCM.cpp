/*
 * Lists bundles of writs sent between sectors with the writs of the selected bundle below, prints
 * them and cancels a sending. Abrir stores what to show and has to come before FormShow, which
 * opens the list. Each opening of the bundles goes through AbrirLotes, which keeps the filter in
 * filtro_ for the printouts and for reopening after a cancellation. A change of the bundle list or
 * of its current row runs sqlLotesAfterScroll, which loads the writs and decides whether the
 * cancel button shows.
 */
#include "writs/FormLotesRecebidosEnviadosCM.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "writs/FormRelatorioLotesMandadosAntigos.h"
#include "writs/FormRelatorioProtocoloMandado.h"

using namespace lotes_mandados;

namespace {

const QString kTituloLabel = QStringLiteral("Visualização de lotes antigos");

// Each entry is column name, width and heading parted by tabs. The names must be columns of
// ConsultaLotes; intTransferenciaLoteId and dtaRecebimento are also read by the code below.
const QStringList kColunasLotes = {QStringLiteral("intTransferenciaLoteId\t10\tNº Lote"),
                                   QStringLiteral("strSetorOrigem\t40\tSetor Origem"),
                                   QStringLiteral("dtaEnvio\t18\tEnvio"),
                                   QStringLiteral("dtaRecebimento\t18\tRecebimento")};
const QStringList kColunasMandados = {QStringLiteral("intTransferenciaLoteId\t8\tNº Lote"),
                                      QStringLiteral("intMandadoId\t10\tMandado"),
                                      QStringLiteral("intMandadoAntigoId\t10\tNº Mand. Antigo"),
                                      QStringLiteral("strNumeroUnico\t32\tNº Processo"),
                                      QStringLiteral("intProcessoId\t9\tNº Antigo"),
                                      QStringLiteral("intPrazo\t6\tPrazo"),
                                      QStringLiteral("IntDiasCriacao\t8\tDias (Criação)"),
                                      QStringLiteral("IntDiasParado\t8\tDias (Setor)"),
                                      QStringLiteral("bolMandadoUrgente\t7\tUrgente ?"),
                                      QStringLiteral("dtaEnvio\t18\tEnvio"),
                                      QStringLiteral("strOficialJustica\t30\tOficial de Justiça"),
                                      QStringLiteral("strZonaGeografica\t20\tDistrito"),
                                      QStringLiteral("strGrupo\t20\tGrupo Documento"),
                                      QStringLiteral("strTitulo\t30\tTítulo Documento")};

// Whether a writ of the bundle was received already.
const QString kSqlAlgumRecebido = QStringLiteral(
    "select count(*) as intRecebidos from tblTransferenciaDocumento"
    " where intTransferenciaLoteId = :intTransferenciaLoteId and bolRecebido = 'S'");
// Answers with a code in erro and a text in MSG, the two columns that ChamarProcedimento is told
// to read.
const QString kSqlCancelarEnvio = QStringLiteral(
    "select erro, MSG from LoteCancelarEnvio(:intTransferenciaLoteId, :intMunicipioComarcaId,"
    " :intUsuarioId)");

}  // namespace

TFormLotesRecebidosEnviadosCM::TFormLotesRecebidosEnviadosCM(QWidget* dono) : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormLotesRecebidosEnviadosCM"));
    setWindowTitle(QStringLiteral("Lotes de mandados enviados / recebidos"));
    Titulo->setText(kTituloLabel);
    resize(1000, 640);
    // These controls come from TFormBasico and serve the editing of single records, which this
    // window does not do.
    Inserir->hide();
    Salvar->hide();
    Apagar->hide();
    Localizar->hide();
    ToolBar3->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;

    TSessao& sessao = Sessao();
    sqlLotes = new TADOQuery(this, QStringLiteral("sqlLotes"), sessao.Conexao);
    sqlLotes->Tag = 1;
    sqlMandados = new TADOQuery(this, QStringLiteral("sqlMandados"), sessao.Conexao);
    sqlMandados->Tag = 1;
    // Both events are needed: the writs must follow the selected row, and also a list just opened,
    // even one without rows. The handler uses sqlMandados and btnCancelarEnvio, so sqlLotes must
    // not be opened before the constructor has made them; FormShow is the first to do so.
    sqlLotes->AfterScroll = [this](TADOQuery&) { sqlLotesAfterScroll(); };
    sqlLotes->AfterOpen = [this](TADOQuery&) { sqlLotesAfterScroll(); };

    pmImpressao = new QMenu(this);
    pmImpressao->setObjectName(QStringLiteral("pmImpressao"));
    pmImpressao->addAction(QStringLiteral("Listagem completa"), this, [this] { Listagem1Click(); })
        ->setObjectName(QStringLiteral("Listagem1"));
    pmImpressao->addAction(QStringLiteral("Lote selecionado"), this, [this] { Lote1Click(); })
        ->setObjectName(QStringLiteral("Lote1"));
    pmImpressao->addSeparator();
    pmImpressao->addAction(QStringLiteral("Protocolo"), this, [this] { Protocolo1Click(); })
        ->setObjectName(QStringLiteral("Protocolo1"));
    Imprimir->setMenu(pmImpressao);
    // A click on the print button opens the menu at once, as there is no single default printout.
    Imprimir->setPopupMode(QToolButton::InstantPopup);

    auto* corpo = new QVBoxLayout(AreaCliente);
    auto* filtro = new QHBoxLayout;
    filtro->addWidget(Rotulo(AreaCliente, QStringLiteral("lblMostrar"), QStringLiteral("Mostrar")));
    cmbQtdRegistros = new QComboBox(AreaCliente);
    cmbQtdRegistros->setObjectName(QStringLiteral("cmbQtdRegistros"));
    cmbQtdRegistros->addItems(kLimites);
    filtro->addWidget(cmbQtdRegistros);
    filtro->addWidget(
        Rotulo(AreaCliente, QStringLiteral("lblRegistros"), QStringLiteral("registros")));
    filtro->addSpacing(30);
    QLabel* rotuloMandado =
        Rotulo(AreaCliente, QStringLiteral("lblMandado"), QStringLiteral("Mandado"));
    filtro->addWidget(rotuloMandado);
    intMandadoId = new QLineEdit(AreaCliente);
    intMandadoId->setObjectName(QStringLiteral("intMandadoId"));
    rotuloMandado->setBuddy(intMandadoId);
    filtro->addWidget(intMandadoId);
    btnLocalizarMandado =
        BotaoTexto(AreaCliente, QStringLiteral("btnLocalizarMandado"), QStringLiteral("Localizar"));
    filtro->addWidget(btnLocalizarMandado);
    filtro->addStretch(1);
    btnCancelarEnvio = BotaoTexto(AreaCliente, QStringLiteral("btnCancelarEnvio"),
                                  QStringLiteral("Cancelar Lote"));
    btnCancelarEnvio->hide();
    filtro->addWidget(btnCancelarEnvio);
    corpo->addLayout(filtro);

    // Builds a titled group with a grid tied to one query. The object names derive from nome, so
    // dbgLotes gives grpdbgLotes and DsdbgLotes. With stretches of 2 and 3, the bundles get two
    // fifths of the spare height and the writs three fifths.
    auto grade = [this, corpo](const QString& nome, const QString& titulo, TADOQuery* q,
                               const QStringList& colunas, int esticar) {
        auto* grupo = new QGroupBox(titulo, AreaCliente);
        grupo->setObjectName(QStringLiteral("grp") + nome);
        auto* layout = new QVBoxLayout(grupo);
        auto* g = new TwwDBGrid(grupo, nome);
        g->SetSelected(colunas);
        g->SetDataSource(new TDataSource(this, QStringLiteral("Ds") + nome, q));
        // Whole rows, one at a time, since printing and cancelling act on a single bundle.
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        layout->addWidget(g, 1);
        corpo->addWidget(grupo, esticar);
        return g;
    };
    dbgLotes =
        grade(QStringLiteral("dbgLotes"), QStringLiteral("Lotes"), sqlLotes, kColunasLotes, 2);
    dbgMandados =
        grade(QStringLiteral("dbgMandados"), QStringLiteral("Mandados do Lote selecionado"),
              sqlMandados, kColunasMandados, 3);

    // activated is emitted for the user's choice and not for setCurrentIndex, so the reset in
    // FormShow does not open the list a second time. Picking the same entry again also counts and
    // so refreshes the list.
    connect(cmbQtdRegistros, &QComboBox::activated, this, [this] { cmbQtdRegistrosChange(); });
    connect(btnLocalizarMandado, &QPushButton::clicked, this,
            [this] { btnLocalizarMandadoClick(); });
    connect(btnCancelarEnvio, &QPushButton::clicked, this, [this] { btnCancelarEnvioClick(); });
    // Held as a callable so that both printing methods show their report through one place. By
    // default it opens a preview.
    MostrarRelatorio = [this](TFormRelatorioBasico& r) { r.Visualizar(this); };
}

void TFormLotesRecebidosEnviadosCM::Abrir(const AberturaLotes& abertura) {
    abertura_ = abertura;
    // Built from the constant and not from the current title, so a second call does not add a
    // second suffix.
    Titulo->setText(kTituloLabel + SufixoTitulo(abertura.Visao));
}

// Starts each showing afresh: no cancellation noted, the first limit chosen and no search by writ.
void TFormLotesRecebidosEnviadosCM::FormShow() {
    TFormBasico::FormShow();
    EnvioCancelado = false;
    // A district of 0 stands for the session's. It is settled before AbrirLotes because the
    // queries for bundles and writs, and later the cancellation, all read it from abertura_.
    if (!abertura_.Comarca) abertura_.Comarca = Sessao().ComarcaId;
    cmbQtdRegistros->setCurrentIndex(0);
    FiltroLotes f;
    f.Limite = LimiteEscolhido(cmbQtdRegistros->currentText());
    AbrirLotes(f);
}

// The filter is remembered as applied, so later steps use what the list shows and not what the
// controls hold by then. Opening sqlLotes also loads the writs, through AfterOpen.
void TFormLotesRecebidosEnviadosCM::AbrirLotes(const FiltroLotes& filtro) {
    filtro_ = filtro;
    relatorio_mandados::AplicarConsulta(ConsultaLotes(abertura_, filtro), *sqlLotes);
    sqlLotes->Open();
}

// Gives 0 when the list is closed or empty; callers take 0 as no bundle selected.
int TFormLotesRecebidosEnviadosCM::LoteSelecionado() const {
    if (!sqlLotes->Active() || sqlLotes->IsEmpty()) return 0;
    return sqlLotes->FieldByName("intTransferenciaLoteId").AsInteger();
}

void TFormLotesRecebidosEnviadosCM::sqlLotesAfterScroll() {
    const int lote = LoteSelecionado();
    relatorio_mandados::AplicarConsulta(ConsultaMandadosDoLote(abertura_.Comarca, lote),
                                        *sqlMandados);
    sqlMandados->Open();
    // Cancelling is offered while the bundle has no receipt date. The test for 0 comes first
    // because without a row there is no field to read.
    btnCancelarEnvio->setVisible(lote != 0 && sqlLotes->FieldByName("dtaRecebimento").IsNull());
}

// The limit and the search by writ are alternatives, so the writ number is cleared to match the
// list. The wait cursor lasts until ampulheta leaves scope, after the list has opened.
void TFormLotesRecebidosEnviadosCM::cmbQtdRegistrosChange() {
    intMandadoId->clear();
    CursorEspera ampulheta;
    FiltroLotes f;
    f.Limite = LimiteEscolhido(cmbQtdRegistros->currentText());
    AbrirLotes(f);
}

void TFormLotesRecebidosEnviadosCM::btnLocalizarMandadoClick() {
    const QString texto = intMandadoId->text().trimmed();
    // An empty search goes back to the list by limit.
    if (texto.isEmpty()) return cmbQtdRegistrosChange();
    bool ok = false;
    const int mandado = texto.toInt(&ok);
    // "123" passes; "12a" and a number too large for an int both fail here, and the list stays as
    // it was.
    if (!ok) {
        MensagemErro(QStringLiteral("'%1' não é um valor inteiro válido.").arg(texto));
        return;
    }
    // A fresh filter with the writ alone: the limit chosen in the combo is not applied to the
    // search.
    FiltroLotes f;
    f.Mandado = mandado;
    AbrirLotes(f);
}

// Starts from the filter of the list on screen, changes its purpose to the report and, if asked,
// narrows it to the selected bundle. A number typed but not yet searched has no effect on the
// print.
void TFormLotesRecebidosEnviadosCM::ImprimirAntigos(bool soSelecionado) {
    if (LoteSelecionado() == 0) return;
    FiltroLotes f = filtro_;
    f.Finalidade = FinalidadeLotes::RelatorioAntigos;
    if (soSelecionado) f.Lote = LoteSelecionado();
    try {
        // The report lives in this block, so MostrarRelatorio has to be done with it when it
        // returns.
        TFormRelatorioLotesMandadosAntigos relatorio;
        relatorio.Abrir(ConsultaLotes(abertura_, f), Titulo->text());
        MostrarRelatorio(relatorio);
    } catch (const std::exception&) {
        // The print's own failure is told in its words; the list stays.
        MensagemErro(QStringLiteral("Erro ao carregar impressão"));
    }
}

void TFormLotesRecebidosEnviadosCM::Listagem1Click() {
    ImprimirAntigos(false);
}

void TFormLotesRecebidosEnviadosCM::Lote1Click() {
    ImprimirAntigos(true);
}

void TFormLotesRecebidosEnviadosCM::Protocolo1Click() {
    const int lote = LoteSelecionado();
    try {
        // Thrown so that a missing selection ends in the same message as a failed print.
        if (lote == 0) throw std::runtime_error("nenhum lote selecionado");
        // Unlike ImprimirAntigos, this begins with an empty filter: the protocol covers one whole
        // bundle, whatever limit or writ search the list was opened with.
        FiltroLotes f;
        f.Finalidade = FinalidadeLotes::Protocolo;
        f.Lote = lote;
        TFormRelatorioProtocoloMandado protocolo;
        protocolo.AbrirConsulta(ConsultaLotes(abertura_, f));
        MostrarRelatorio(protocolo);
    } catch (const std::exception&) {
        // Told in the protocol's words, an empty list included.
        MensagemErro(QStringLiteral("Erro na geração do protocolo eletrônico!"));
    }
}

// Checks, confirms, calls the procedure and reopens the list with the same filter, whether the
// cancellation was accepted or refused.
void TFormLotesRecebidosEnviadosCM::btnCancelarEnvioClick() {
    const int lote = LoteSelecionado();
    if (lote == 0) return;
    TSessao& sessao = Sessao();
    // The database is asked anew because the list may be out of date, and because the list shows a
    // receipt date per bundle while this counts single writs: one received out of five is enough
    // to stop.
    Query recebidos(sessao.Conexao, kSqlAlgumRecebido);
    recebidos.ParamByName("intTransferenciaLoteId") = lote;
    recebidos.Open();
    if (recebidos.FieldByName("intRecebidos").AsInteger() > 0) {
        MensagemInformacao(
            QStringLiteral("Impossível cancelar o lote selecionado uma vez que pelo "
                           "menos um mandado que compõe esse lote já foi recebido"));
        return;
    }
    if (MessageDlg(QStringLiteral("Cancelar o envio do lote nº %1?").arg(lote),
                   TipoMensagem::Confirmacao, Botoes::SimNao) == Resposta::Nao)
        return;
    Query chamada(sessao.Conexao, kSqlCancelarEnvio);
    chamada.ParamByName("intTransferenciaLoteId") = lote;
    // The district the window was opened for, which may differ from the session's.
    chamada.ParamByName("intMunicipioComarcaId") = abertura_.Comarca;
    chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
    const RespostaProcedimento r = ChamarProcedimento(chamada, {"erro", "MSG"});
    if (!r.Ok()) {
        MostrarRecusa(r);
        // The refusal may mean that the bundle has changed meanwhile, so the list is read again;
        // EnvioCancelado is left as it was.
        AbrirLotes(filtro_);
        return;
    }
    // Notes that at least one sending was cancelled during this showing. A later refusal does not
    // undo it; FormShow does.
    EnvioCancelado = true;
    AbrirLotes(filtro_);
}
