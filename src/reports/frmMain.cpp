/*
 * Runs the report designer: a palette of tables, the design surface, the filter and ordering lists
 * and the inspector, all showing the one report in relatorio_, which works on the engine in
 * gerador_. User actions change that model, and AtualizarDesenho, PreencherFiltros and
 * AtualizarBotoes then refill the window from it; changes made by the engine arrive through the
 * hooks in avisos. inspecionado_ is a plain pointer into the model and has to be cleared before
 * its object is freed. Where report and engine are both dropped, the report goes first.
 */
#include "reports/frmMain.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "framework/ChamadaProcedimento.h"
#include "framework/FormRelatorioBasico.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "reports/ConfView.h"
#include "reports/DesenhoGerador.h"
#include "reports/ExecucaoGerador.h"
#include "reports/FormFiltroGerador.h"
#include "reports/GLoader.h"
#include "reports/GeradorRelatorio.h"
#include "reports/GeradorSql.h"
#include "reports/SuperficieGerador.h"
#include "reports/frmPermissoes.h"
#include "reports/frmPropriedades.h"
#include "reports/frmSelecionarFiltro.h"
#include "reports/frmSelecionarTabelas.h"

namespace {

const QString kSemTitulo = QStringLiteral("Você deve informar um título para o relatório");

QPushButton* Comando(QWidget* pai, QHBoxLayout* barra, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Push buttons in a QDialog are auto-default, so without this Enter in the title field would
    // press one of them.
    b->setAutoDefault(false);
    barra->addWidget(b);
    return b;
}

QTreeWidget* Lista(QWidget* pai, const char* nome, const QStringList& titulos) {
    auto* l = new QTreeWidget(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setRootIsDecorated(false);
    l->setHeaderLabels(titulos);
    return l;
}

}  // namespace

// No report or engine exists when this ends, so the last call disables what needs one and leaves
// Novo and Arquivo usable.
TfrmMain::TfrmMain(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("TfrmMain"));
    setWindowTitle(QStringLiteral("Gerador de Relatórios"));
    resize(1000, 700);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* topo = new QWidget(this);
    topo->setFixedHeight(41);
    topo->setStyleSheet(QStringLiteral("background-color: #c0c0c0;"));
    auto* barra = new QHBoxLayout(topo);
    btnNovo = Comando(topo, barra, "btnNovo", QStringLiteral("Novo"));
    btnAbrir = Comando(topo, barra, "btnAbrir", QStringLiteral("Arquivo"));
    btnSalvar = Comando(topo, barra, "btnSalvar", QStringLiteral("Salvar"));
    btnPropriedades = Comando(topo, barra, "btnPropriedades", QStringLiteral("Propriedades"));
    btnPermissoes = Comando(topo, barra, "btnPermissoes", QStringLiteral("Permissões"));
    btnDesagrupar = Comando(topo, barra, "btnDesagrupar", QStringLiteral("Desagrupar"));
    btnVisualizar = Comando(topo, barra, "btnVisualizar", QStringLiteral("Visualizar"));
    btnExcluir = Comando(topo, barra, "btnExcluir", QStringLiteral("Excluir"));
    // Hidden, though its click stays connected to the same action as Ctrl+Delete.
    btnExcluir->hide();
    btnTabelas = Comando(topo, barra, "btnTabelas", QStringLiteral("Escolher Tabelas"));
    btnTabelas->hide();
    barra->addStretch();
    layout->addWidget(topo);

    auto* corpo = new QHBoxLayout;
    tv1 = new QTreeWidget(this);
    tv1->setObjectName(QStringLiteral("tv1"));
    tv1->setHeaderHidden(true);
    tv1->setIndentation(10);
    tv1->setFixedWidth(216);
    corpo->addWidget(tv1);

    auto* centro = new QVBoxLayout;
    auto* cabecalho = new QWidget(this);
    cabecalho->setStyleSheet(
        QStringLiteral("background-color: #404040; color: white; font-family: 'Trebuchet MS';"));
    auto* linhaTitulo = new QHBoxLayout(cabecalho);
    linhaTitulo->addWidget(new QLabel(QStringLiteral("Título do Relatório"), cabecalho));
    edtNomeRelatorio = new QLineEdit(cabecalho);
    edtNomeRelatorio->setObjectName(QStringLiteral("edtNomeRelatorio"));
    edtNomeRelatorio->setStyleSheet(QStringLiteral("color: black; background-color: white;"));
    linhaTitulo->addWidget(edtNomeRelatorio, 1);
    lblModificado = new QLabel(QStringLiteral("Modificado"), cabecalho);
    lblModificado->setObjectName(QStringLiteral("lblModificado"));
    lblModificado->setStyleSheet(QStringLiteral("color: red;"));
    linhaTitulo->addWidget(lblModificado);
    centro->addWidget(cabecalho);
    scbRelatorio = new QScrollArea(this);
    scbRelatorio->setObjectName(QStringLiteral("scbRelatorio"));
    scbRelatorio->setStyleSheet(QStringLiteral("QScrollArea { background-color: #808080; }"));
    // The surface fixes its own size from the report's strips, so the scroll area must scroll it,
    // not resize it.
    scbRelatorio->setWidgetResizable(false);
    superficie = new TSuperficieGerador;
    // The surface tells a palette drag by its source widget; unset, it would refuse new fields and
    // captions.
    superficie->paleta = tv1;
    scbRelatorio->setWidget(superficie);
    centro->addWidget(scbRelatorio, 1);

    pgcListas = new QTabWidget(this);
    pgcListas->setObjectName(QStringLiteral("pgcListas"));
    // The order number has to stay in column 0: the row handler further down reads it to find the
    // filter.
    lvFiltros =
        Lista(pgcListas, "lvFiltros",
              {QStringLiteral("Ordem"), QStringLiteral("Conector"), QStringLiteral("Negativo"),
               QStringLiteral("Tabela - > Campo"), QStringLiteral("Teste"), QStringLiteral("Valor"),
               QStringLiteral("Tipo"), QStringLiteral("Obrigatório"), QStringLiteral("Agrupar")});
    lvOrdenados =
        Lista(pgcListas, "lvOrdenados",
              {QStringLiteral("Tabela"), QStringLiteral("Campo"), QStringLiteral("Ordem")});
    pgcListas->addTab(lvFiltros, QStringLiteral("Filtros"));
    pgcListas->addTab(lvOrdenados, QStringLiteral("Ordenação"));
    centro->addWidget(pgcListas);
    corpo->addLayout(centro, 1);

    // The inspector: the shown object's properties, headed by its description.
    auto* direita = new QVBoxLayout;
    lblInspector = new QLabel(QStringLiteral("Selecione um campo"), this);
    lblInspector->setObjectName(QStringLiteral("lblInspector"));
    direita->addWidget(lblInspector);
    lstInspector = new QTableWidget(0, 2, this);
    lstInspector->setObjectName(QStringLiteral("lstInspector"));
    lstInspector->setHorizontalHeaderLabels({QStringLiteral("Atributo"), QStringLiteral("Valor")});
    lstInspector->verticalHeader()->hide();
    lstInspector->horizontalHeader()->setStretchLastSection(true);
    direita->addWidget(lstInspector, 1);
    auto* painelInspetor = new QWidget(this);
    painelInspetor->setFixedWidth(223);
    painelInspetor->setLayout(direita);
    corpo->addWidget(painelInspetor);
    layout->addLayout(corpo, 1);

    // The palette's root stays open.
    connect(tv1, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* no) {
        if (no == tv1->topLevelItem(0)) tv1->expandItem(no);
    });
    tv1->setDragEnabled(true);
    tv1->setDragDropMode(QAbstractItemView::DragOnly);
    // Drag events reach an item view through its viewport, so the event filter is installed there
    // and ArrastoNaLista sees them before the list does.
    for (QTreeWidget* lista : {lvOrdenados, lvFiltros}) {
        lista->setAcceptDrops(true);
        lista->viewport()->setAcceptDrops(true);
        lista->viewport()->installEventFilter(this);
    }
    superficie->AoSelecionar = [this](TGViewerObj* objeto) { Inspecionar(objeto); };
    // The drop brings only the band and the point. The node is the palette's current item, the one
    // the drag started from.
    superficie->AoSoltarDaPaleta = [this](TGBand& banda, const QPoint& ponto) {
        SoltarEmBanda(banda, tv1->currentItem(), ponto);
    };
    superficie->AoMover = [this](TGViewerObj& objeto, const QPoint& ponto) {
        MoverNaBanda(objeto, ponto);
    };

    auto* excluir = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), this);
    connect(excluir, &QShortcut::activated, this, [this] { ExcluirInspecionado(); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { ExcluirInspecionado(); });
    // A row of a list shows its filter or ordering entry in the inspector.
    connect(lvFiltros, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* linha) {
        if (!relatorio_ || !linha) return;
        // The number shown leads to the filter, not the row's position, because PreencherFiltros
        // leaves rows out without renumbering. A second row numbered 3 means filtros[2].
        const int ordem = linha->text(0).toInt();
        if (ordem >= 1 && ordem <= static_cast<int>(relatorio_->filtros.size()))
            Inspecionar(relatorio_->filtros[static_cast<size_t>(ordem - 1)].get());
    });
    connect(lvOrdenados, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* linha) {
        if (!relatorio_ || !linha) return;
        const int i = lvOrdenados->indexOfTopLevelItem(linha);
        if (i >= 0 && i < static_cast<int>(relatorio_->ordenacoes.size()))
            Inspecionar(relatorio_->ordenacoes[static_cast<size_t>(i)].get());
    });
    connect(btnNovo, &QPushButton::clicked, this, [this] { Novo(); });
    connect(btnAbrir, &QPushButton::clicked, this, [this] { Arquivo(); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] { Salvar(); });
    connect(btnVisualizar, &QPushButton::clicked, this, [this] { Visualizar(); });
    connect(btnPermissoes, &QPushButton::clicked, this, [this] { Permissoes(); });
    connect(btnDesagrupar, &QPushButton::clicked, this, [this] { Desagrupar(); });
    // The dialog edits the report in place, so the surface and the buttons are refreshed when it
    // returns.
    connect(btnPropriedades, &QPushButton::clicked, this, [this] {
        if (!relatorio_ || !AbrirPropriedades) return;
        AbrirPropriedades(*relatorio_);
        AtualizarDesenho();
    });
    connect(btnTabelas, &QPushButton::clicked, this, [this] {
        if (!relatorio_ || !EscolherTabelas) return;
        EscolherTabelas(*relatorio_);
        // The palette comes first because it is filled from the engine's tables, which the dialog
        // may have changed.
        MontarPaleta();
        AtualizarDesenho();
    });
    // Leaving the title makes its trimmed text the report's title.
    connect(edtNomeRelatorio, &QLineEdit::editingFinished, this, [this] {
        if (!relatorio_) return;
        const QString titulo = edtNomeRelatorio->text().trimmed();
        edtNomeRelatorio->setText(titulo);
        // Only a real change marks the report, so walking through the field does not make
        // PodeFechar ask about saving.
        if (titulo != relatorio_->titulo) {
            relatorio_->titulo = titulo;
            relatorio_->Modificar();
        }
        AtualizarBotoes();
    });

    // The dialogs are made once with the window and reused.
    dlgFiltro_ = new TfrmSelecionarFiltro(this);
    dlgPropriedades_ = new TfrmPropriedades(this);
    dlgTabelas_ = new TfrmSelecionarTabelas(this);
    // The callers test these hooks before use, so an empty one opens nothing; for a filter that
    // means none is added.
    EscolherTipoFiltro = [this](TGViewer& relatorio, TGField& campo) {
        return dlgFiltro_->Executar(relatorio, campo);
    };
    AbrirPropriedades = [this](TGViewer& relatorio) { dlgPropriedades_->Executar(relatorio); };
    EscolherTabelas = [this](TGViewer& relatorio) { dlgTabelas_->Executar(relatorio, this); };
    // inspetor_ is looked up at each call, because PrepararGerador replaces it with every report.
    AoInspecionar = [this](TGViewerObj* objeto) {
        if (inspetor_) inspetor_->Mostrar(objeto);
    };
    AtualizarBotoes();
}

TfrmMain::~TfrmMain() {
    // The inspector and the engine's hooks let go before the window's widgets do.
    inspetor_.reset();
    // The hooks capture this window, so they are emptied before the engine is destroyed; a notice
    // sent during that could otherwise reach widgets already gone.
    if (gerador_) gerador_->avisos = {};
}

// Starts over with a fresh engine and report. What was open is lost, so callers ask PodeFechar
// first. The inspector refers to the report and the report to the engine, hence the order in which
// the old ones go. The new report is made only after the map is loaded; when that fails the user
// has seen the message, both pointers are null and the result is false.
bool TfrmMain::PrepararGerador() {
    edtNomeRelatorio->clear();
    Esvaziar();
    inspetor_.reset();
    relatorio_.reset();
    gerador_ = std::make_unique<TGerador>();
    TSessao& sessao = Sessao();
    gerador_->Configurar(SessaoGeradorDe(sessao));
    try {
        gerador_->CarregarMapa(sessao.Conexao);
    } catch (const ErroGerador& e) {
        MensagemErro(e.Mensagem());
        gerador_.reset();
        return false;
    } catch (const ErroBanco& e) {
        MostrarFalha(e);
        gerador_.reset();
        return false;
    }
    relatorio_ = std::make_unique<TGViewer>(*gerador_);
    inspetor_ = std::make_unique<TConfView>(*lstInspector, *relatorio_);
    // An edit in the inspector changes the model directly; AposEditar then brings the layout and
    // the drawing in line with it.
    inspetor_->AoEditar = [this](TGViewerObj& objeto) { AposEditar(objeto); };
    // What the engine, the dialogs and the inspector change reaches the window.
    AvisosGerador& avisos = gerador_->avisos;
    avisos.titulo = [this](const QString& titulo) { edtNomeRelatorio->setText(titulo.trimmed()); };
    avisos.objeto = [this](TGViewerObj* objeto) { Inspecionar(objeto); };
    avisos.selecaoLimpa = [this] { Inspecionar(nullptr); };
    avisos.bandasOuOrdenacoes = [this] {
        // unique_ptr::reset clears the pointer before it destroys the report, so a notice sent
        // during the destruction finds null here and does nothing.
        if (relatorio_) AtualizarDesenho();
    };
    avisos.filtros = [this] {
        if (relatorio_) PreencherFiltros();
    };
    // The table dialog knows the report only while it is open for it.
    const auto atualizarTabelas = [this] {
        if (dlgTabelas_->isVisible()) dlgTabelas_->Atualizar();
    };
    // The local lambda is captured by value, since it is gone by the time the hook is called.
    avisos.tabelasRelatorio = [atualizarTabelas](TGTable&) { atualizarTabelas(); };
    avisos.antesDeImprimir = atualizarTabelas;
    return true;
}

// Rebuilds the tree from nothing. The other methods rely on its shape: CampoDoNo takes third-level
// nodes as columns and finds them by their titles, and SoltarEmBanda takes the root's first child
// as the folder of captions, so "Rótulos" has to be added before the tables.
void TfrmMain::MontarPaleta() {
    // Pictures of the style: the tables as folders, their columns as files,
    // the captions as the detail and information views.
    QStyle* estilo = tv1->style();
    auto no = [](QTreeWidgetItem* no, const QIcon& icone) {
        no->setIcon(0, icone);
        return no;
    };
    tv1->clear();
    auto* raiz = no(new QTreeWidgetItem(tv1, {QStringLiteral("Tabelas")}),
                    estilo->standardIcon(QStyle::SP_DriveHDIcon));
    auto* rotulos = no(new QTreeWidgetItem(raiz, {QStringLiteral("Rótulos")}),
                       estilo->standardIcon(QStyle::SP_FileDialogDetailedView));
    no(new QTreeWidgetItem(rotulos, {QStringLiteral("Título de Campo")}),
       estilo->standardIcon(QStyle::SP_FileDialogInfoView));
    // Without an engine the palette still has its root and the captions.
    if (gerador_) {
        for (const auto& tabela : gerador_->Tabelas()) {
            if (!tabela->visivel) continue;
            auto* noTabela = no(new QTreeWidgetItem(raiz, {tabela->titulo}),
                                estilo->standardIcon(QStyle::SP_DirIcon));
            for (const auto& campo : tabela->campos)
                if (campo->visivel)
                    no(new QTreeWidgetItem(noTabela, {campo->titulo}),
                       estilo->standardIcon(QStyle::SP_FileIcon));
        }
    }
    tv1->expandAll();
}

// The list is cleared before the report is tested, so it also empties when there is no report.
void TfrmMain::PreencherOrdenacoes() {
    lvOrdenados->clear();
    if (!relatorio_) return;
    for (const auto& o : relatorio_->ordenacoes) {
        if (!o->campo) continue;
        new QTreeWidgetItem(lvOrdenados,
                            {o->campo->tabela->titulo, o->campo->titulo,
                             o->descendente ? QStringLiteral("DESC") : QStringLiteral("ASC")});
    }
}

void TfrmMain::PreencherFiltros() {
    lvFiltros->clear();
    if (!relatorio_) return;
    int ordem = 0;
    for (const auto& f : relatorio_->filtros) {
        // Counted before the test below, so the number stays the filter's position in the report.
        // With the second of three filters on a hidden column the rows read 1 and 3, and the row
        // handler still finds the right ones.
        ++ordem;
        if (!f->campo || !f->campo->visivel) continue;
        const TGFilterAttrib a = f->Atributos();
        new QTreeWidgetItem(lvFiltros, {QString::number(ordem), a.conector, a.negativo, a.coluna,
                                        a.teste, a.valor, a.modo, a.obrigatorio, a.agrupado});
    }
}

void TfrmMain::Novo() {
    if (!PodeFechar()) return;
    // When the engine cannot be prepared relatorio_ is null, and the calls below then empty the
    // window.
    if (PrepararGerador()) relatorio_->NovoRelatorio();
    MontarPaleta();
    PreencherFiltros();
    AtualizarDesenho();
    pgcListas->setCurrentIndex(0);
    AtualizarBotoes();
    edtNomeRelatorio->setFocus();
}

// The open report is dropped even when the user picks none; the window is then left without report
// or engine and the palette shows only its captions. That is why PodeFechar comes before the
// choice.
void TfrmMain::Arquivo() {
    if (!PodeFechar()) return;
    TGLoader loader(Sessao().Conexao);
    const std::optional<int> id = loader.EscolherRelatorio(this);
    Esvaziar();
    relatorio_.reset();
    gerador_.reset();
    if (id) AbrirRelatorio(*id);
    MontarPaleta();
    AtualizarDesenho();
}

// Gives true only when the report was loaded and is now shown. The previous report is replaced
// without a question, so the caller has to ask first, as Arquivo does. When loading fails the new
// report is dropped but the engine stays, so the palette keeps its tables while the surface is
// empty.
bool TfrmMain::AbrirRelatorio(int intRelatorioId) {
    if (!PrepararGerador()) return false;
    try {
        if (!relatorio_->AbrirRelatorio(Sessao().Conexao, intRelatorioId)) {
            MensagemErro(QStringLiteral("Relatório não encontrado"));
            relatorio_.reset();
        }
    } catch (const ErroGerador& e) {
        MensagemErro(e.Mensagem());
        relatorio_.reset();
    } catch (const ErroBanco& e) {
        MostrarFalha(e);
        relatorio_.reset();
    }
    if (relatorio_) edtNomeRelatorio->setText(relatorio_->titulo);
    MontarPaleta();
    PreencherFiltros();
    AtualizarDesenho();
    pgcListas->setCurrentIndex(0);
    AtualizarBotoes();
    return relatorio_ != nullptr;
}

// Takes the title from the field, since the call can come before editingFinished has passed it on
// to the report. The result is true only when SalvarRelatorio says it saved; PodeFechar hands that
// on, so a failed save keeps the report open.
bool TfrmMain::Salvar() {
    if (!relatorio_) return false;
    relatorio_->titulo = edtNomeRelatorio->text().trimmed();
    edtNomeRelatorio->setText(relatorio_->titulo);
    if (!relatorio_->ValidarTitulo()) {
        MensagemErro(kSemTitulo);
        edtNomeRelatorio->setFocus();
        return false;
    }
    bool salvo = false;
    try {
        // The question about saving over a stored report is passed in as a function, so the report
        // itself needs no dialog.
        salvo = relatorio_->SalvarRelatorio(Sessao().Conexao, [](const QDateTime& quando) {
            return Confirmar(PerguntaSobrescreverRelatorio(quando));
        });
    } catch (const ErroGerador& e) {
        MensagemErro(e.Mensagem());
    } catch (const ErroBanco& e) {
        MostrarFalha(e);
    }
    AtualizarBotoes();
    return salvo;
}

// Copies the title from the field as Salvar does, but does not refuse an empty one here. The first
// function asks the user to refine the filters, the second shows the form: through
// MostrarRelatorio when it is set, otherwise through the form's own preview.
bool TfrmMain::Visualizar() {
    if (!relatorio_) return false;
    relatorio_->titulo = edtNomeRelatorio->text().trimmed();
    return ExecutarRelatorioGerador(
        *relatorio_,
        [this] {
            TGFilterForm refinar(*relatorio_);
            return refinar.Executar(this);
        },
        [this](TFormRelatorioBasico& form) {
            if (MostrarRelatorio)
                MostrarRelatorio(form);
            else
                form.Visualizar(this);
        });
}

// Permissions belong to a stored report, so one whose number is below 1 opens nothing.
void TfrmMain::Permissoes() {
    if (!relatorio_ || relatorio_->intRelatorioId < 1) return;
    TfrmPermissoes dialogo(Sessao().Conexao, relatorio_->intRelatorioId, relatorio_->dono, this);
    dialogo.exec();
}

// Novo, Arquivo and the closing of the window call this before they drop the report and stop when
// it gives false. "Sim" gives Salvar's own result, so a save that fails keeps the report; "Não"
// gives up the changes; any other answer stays. An unmodified report is let go without a question.
bool TfrmMain::PodeFechar() {
    if (!relatorio_ || !relatorio_->modificado) return true;
    switch (
        MessageDlg(QStringLiteral("O relatório atual foi modificado. Deseja salvar as alterações?"),
                   TipoMensagem::Confirmacao, Botoes::SimNaoCancelar)) {
        case Resposta::Sim:
            relatorio_->titulo = edtNomeRelatorio->text().trimmed();
            if (!relatorio_->ValidarTitulo()) {
                MensagemErro(kSemTitulo + QLatin1Char('.'));
                return false;
            }
            return Salvar();
        case Resposta::Nao:
            return true;
        default:
            return false;
    }
}

// Works out each state from the report and the inspected object, so it can be called at any moment
// and has to be called after either changes.
void TfrmMain::AtualizarBotoes() {
    const bool aberto = relatorio_ != nullptr;
    btnSalvar->setEnabled(aberto);
    btnVisualizar->setEnabled(aberto);
    btnPropriedades->setEnabled(aberto);
    btnTabelas->setEnabled(aberto);
    edtNomeRelatorio->setEnabled(aberto);
    pgcListas->setEnabled(aberto);
    pgcListas->setVisible(aberto);
    // `aberto` stands first in the conditions so that a null relatorio_ is not read.
    btnDesagrupar->setEnabled(aberto && relatorio_->Agrupado());
    // Sharing is for who may save over the stored report.
    btnPermissoes->setEnabled(aberto && relatorio_->intRelatorioId > 0 &&
                              relatorio_->dono.direito >= 2);
    lblModificado->setVisible(aberto && relatorio_->modificado);
    btnExcluir->setEnabled(aberto && inspecionado_ != nullptr);
}

// Moves the selection from one object to another: the old one is unmarked while it still exists,
// the new one is marked, and the surface is drawn after that. inspecionado_ is set before the
// marking, so a notice from the engine that comes back with the same object ends at the first
// test.
void TfrmMain::Inspecionar(TGViewerObj* objeto) {
    if (inspecionado_ == objeto) return;
    if (inspecionado_) inspecionado_->Desmarcar();
    inspecionado_ = objeto;
    // What was marked here is undone by Desmarcar when the next object takes over.
    if (auto* filtro = dynamic_cast<TGFilter*>(objeto)) {
        // A filter has no look of its own; its table is marked selected.
        if (filtro->campo) filtro->campo->tabela->Selecionar(true);
    } else if (inspecionado_) {
        inspecionado_->Marcar();
    }
    // One object highlighted at a time: the surface is drawn with the new one.
    if (relatorio_ || !objeto) superficie->Mostrar(relatorio_.get(), inspecionado_);
    lblInspector->setText(inspecionado_
                              ? QStringLiteral(" Propriedades de ") + inspecionado_->Descricao()
                              : QStringLiteral("Selecione um campo"));
    if (AoInspecionar) AoInspecionar(inspecionado_);
    AtualizarBotoes();
}

// Lets go of the report just before a caller frees it. Inspecionar(nullptr) would not do: it
// returns at once when nothing is inspected, and otherwise draws the same report again, leaving
// strips that refer to its bands.
void TfrmMain::Esvaziar() {
    superficie->Mostrar(nullptr, nullptr);
    if (inspecionado_) inspecionado_->Desmarcar();
    inspecionado_ = nullptr;
    lblInspector->setText(QStringLiteral("Selecione um campo"));
    if (AoInspecionar) AoInspecionar(nullptr);
}

// The filter list is not refilled here; whoever changes the filters calls PreencherFiltros as
// well.
void TfrmMain::AtualizarDesenho() {
    superficie->Mostrar(relatorio_.get(), inspecionado_);
    PreencherOrdenacoes();
    AtualizarBotoes();
}

// Brings the layout in line with an edit made in the inspector. After a field is edited its
// captions are placed again and all bands are laid out; a caption concerns only its own band.
// Other objects need just the new drawing.
void TfrmMain::AposEditar(TGViewerObj& objeto) {
    if (!relatorio_) return;
    if (auto* campo = dynamic_cast<TGLabel*>(&objeto)) {
        desenho_gerador::PosicionarLegendasDe(*campo);
        desenho_gerador::DisporTodas(*relatorio_);
    } else if (auto* legenda = dynamic_cast<TGText*>(&objeto)) {
        desenho_gerador::PosicionarLegenda(*legenda);
        desenho_gerador::Dispor(*legenda->banda);
    }
    AtualizarDesenho();
}

// The grouping is undone in the model; the new drawing then shows the bands that are left and
// switches the button.
void TfrmMain::Desagrupar() {
    if (!relatorio_) return;
    desenho_gerador::Desagrupar(*relatorio_);
    AtualizarDesenho();
}

void TfrmMain::ExcluirInspecionado() {
    if (!relatorio_ || !inspecionado_) return;
    if (!Confirmar(QStringLiteral("Tem certeza?"))) return;
    // Kept apart because Inspecionar(nullptr) below clears inspecionado_.
    TGViewerObj* alvo = inspecionado_;
    // Tested before the selection is released, so a refused principal band stays selected.
    if (alvo == relatorio_->principal.get()) {
        MensagemErro(QStringLiteral("Você não pode excluir uma seção principal"));
        return;
    }
    // The inspector lets go of it before it is freed.
    Inspecionar(nullptr);
    // The object's dynamic type picks the removal that fits it. The branch taken may free `alvo`,
    // so nothing after this chain uses it.
    if (auto* ordenacao = dynamic_cast<TGOrderBy*>(alvo)) {
        relatorio_->RemoverOrdenacao(*ordenacao);
    } else if (dynamic_cast<TGFilter*>(alvo)) {
        // Erased straight from the report's own list, so the change has to be marked here by hand.
        std::erase_if(relatorio_->filtros, [&](const auto& f) { return f.get() == alvo; });
        relatorio_->Modificar();
    } else if (auto* campo = dynamic_cast<TGLabel*>(alvo)) {
        desenho_gerador::RemoverCampo(*campo);
    } else if (auto* legenda = dynamic_cast<TGText*>(alvo)) {
        desenho_gerador::RemoverLegenda(*legenda);
    } else if (auto* banda = dynamic_cast<TGBand*>(alvo)) {
        desenho_gerador::RemoverBandaGrupo(*banda);
    }
    desenho_gerador::Dispor(*relatorio_->principal);
    // Refilled because the filters after a removed one move up and get new numbers.
    PreencherFiltros();
    AtualizarDesenho();
}

// Finds the column a palette node stands for. The root and the tables lack a grandparent and give
// null. "Título de Campo" lies as deep as a column, but its parent "Rótulos" is looked up as a
// table title, so it gives null too unless a table has that title.
TGField* TfrmMain::CampoDoNo(const QTreeWidgetItem* no) const {
    if (!gerador_ || !no || !no->parent() || !no->parent()->parent()) return nullptr;
    if (no->parent()->parent()->parent()) return nullptr;  // deeper than a column
    TGTable* tabela = gerador_->TabelaPorTitulo(no->parent()->text(0));
    return tabela ? tabela->CampoPorTitulo(no->text(0)) : nullptr;
}

// A table has to be in the report before it can be ordered by, whereas SoltarEmFiltros brings it
// in. Gives true only when an entry was added; a node that is not a column is refused without a
// message.
bool TfrmMain::SoltarEmOrdenacao(const QTreeWidgetItem* no, const QPoint& ponto) {
    Q_UNUSED(ponto);  // an entry goes to the end of the list wherever it is dropped
    TGField* campo = CampoDoNo(no);
    if (!relatorio_ || !campo) return false;
    if (!gerador_->TabelasRelatorio().contains(campo->tabela)) {
        MensagemErro(QStringLiteral("Essa tabela não faz parte do relatório ainda."));
        return false;
    }
    try {
        relatorio_->AdicionarOrdenacao(*campo, false);
    } catch (const ErroGerador& e) {
        MensagemErro(e.Mensagem());
        return false;
    }
    PreencherOrdenacoes();
    AtualizarBotoes();
    return true;
}

// A column node places a field and a node under the first folder places a caption; the root, the
// tables and the folder itself are refused.
bool TfrmMain::SoltarEmBanda(TGBand& banda, const QTreeWidgetItem* no, const QPoint& ponto) {
    if (!relatorio_ || !no) return false;
    TGViewerObj* novo = nullptr;
    if (TGField* campo = CampoDoNo(no)) {
        try {
            novo = &desenho_gerador::ColocarCampo(banda, *campo, ponto);
        } catch (const ErroGerador& e) {
            MensagemErro(e.Mensagem());
            return false;
        }
    } else if (tv1->topLevelItem(0) && no->parent() &&
               no->parent() == tv1->topLevelItem(0)->child(0)) {
        novo = &desenho_gerador::ColocarLegenda(banda, ponto);  // "Título de Campo"
    } else {
        return false;
    }
    // Inspecionar returns at once when the object is already the inspected one, so the drawing is
    // refreshed by a call of its own.
    Inspecionar(novo);
    AtualizarDesenho();
    return true;
}

// Reached from inside the strip's drop handler. The new drawing replaces that strip, which the
// surface only schedules for deletion, so the handler can still finish.
void TfrmMain::MoverNaBanda(TGViewerObj& objeto, const QPoint& ponto) {
    if (!relatorio_) return;
    desenho_gerador::Mover(objeto, ponto);
    AtualizarDesenho();
}

// Gives true only when the dialog made a filter. An empty hook, a cancelled choice and an error
// all end with `novo` null, and the list is refilled in these cases too.
bool TfrmMain::SoltarEmFiltros(const QTreeWidgetItem* no, const QPoint& ponto) {
    Q_UNUSED(ponto);  // a filter goes to the end of the list wherever it is dropped
    TGField* campo = CampoDoNo(no);
    if (!relatorio_ || !campo) return false;
    // The column's table joins the report before its kind is chosen.
    if (!gerador_->TabelasRelatorio().contains(campo->tabela)) campo->tabela->Selecionar(true);
    TGFilter* novo = nullptr;
    try {
        if (EscolherTipoFiltro) novo = EscolherTipoFiltro(*relatorio_, *campo);
    } catch (const ErroGerador& e) {
        MensagemErro(e.Mensagem());
    }
    PreencherFiltros();
    if (novo) Inspecionar(novo);
    AtualizarBotoes();
    return novo != nullptr;
}

// Handles the palette's drags for both lists; true means the event goes no further. Enter and move
// end here even when refused, so the list's own handler cannot accept them, while a drop from
// elsewhere is passed on. The answer of `soltar` is not looked at: the drop counts as handled even
// when no entry came of it.
bool TfrmMain::ArrastoNaLista(
    QEvent* evento, const std::function<bool(const QTreeWidgetItem*, const QPoint&)>& soltar) {
    switch (evento->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* arrasto = static_cast<QDropEvent*>(evento);
            if (arrasto->source() == tv1)
                arrasto->acceptProposedAction();
            else
                arrasto->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* soltura = static_cast<QDropEvent*>(evento);
            if (soltura->source() != tv1) return false;
            soltura->acceptProposedAction();
            soltar(tv1->currentItem(), soltura->position().toPoint());
            return true;
        }
        default:
            return false;
    }
}

// Sends each list's viewport to its own drop method. What ArrastoNaLista gives back as unhandled
// goes to the base class, as do the events of other objects.
bool TfrmMain::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lvOrdenados->viewport())
        return ArrastoNaLista(evento,
                              [this](const QTreeWidgetItem* no, const QPoint& ponto) {
                                  return SoltarEmOrdenacao(no, ponto);
                              }) ||
               QDialog::eventFilter(objeto, evento);
    if (objeto == lvFiltros->viewport())
        return ArrastoNaLista(evento,
                              [this](const QTreeWidgetItem* no, const QPoint& ponto) {
                                  return SoltarEmFiltros(no, ponto);
                              }) ||
               QDialog::eventFilter(objeto, evento);
    return QDialog::eventFilter(objeto, evento);
}

// Closing a dialog only hides it unless it is set to delete itself, so the report and the engine
// are freed here and not left to the window's end.
void TfrmMain::closeEvent(QCloseEvent* evento) {
    if (!PodeFechar()) {
        evento->ignore();
        return;
    }
    // The strips and the inspected object point into the report, so they are let go first, then
    // the report, then the engine it was built on.
    Esvaziar();
    relatorio_.reset();
    gerador_.reset();
    lvFiltros->clear();
    lvOrdenados->clear();
    QDialog::closeEvent(evento);
}
