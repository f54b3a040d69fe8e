#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QPoint;
class TGField;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;
class TGFilter;
class QTreeWidget;
class QTreeWidgetItem;
class TFormRelatorioBasico;
class TGerador;
class TGViewer;
class TGViewerObj;
class TGBand;
class TSuperficieGerador;
class TConfView;
class TfrmPropriedades;
class TfrmSelecionarFiltro;
class TfrmSelecionarTabelas;
class TGTable;

// "Gerador de Relatórios": the window in which users design, save, open and
// share their own reports over the district's table map: the commands, the
// title, the palette of the map's tables and columns, the design surface
// with a strip per band, and the filter and ordering tabs. Columns are
// dragged from the palette onto a band, the filter list or the ordering
// list; each target has one drop function that Qt's drag and drop calls.
class TfrmMain : public QDialog {
  public:
    explicit TfrmMain(QWidget* pai = nullptr);
    ~TfrmMain() override;

    // "Novo": a new report over a freshly loaded map.
    void Novo();
    // "Arquivo": a stored report chosen from the list.
    void Arquivo();
    // Opens a stored report by id, the list's choice (false: none opened).
    bool AbrirRelatorio(int intRelatorioId);
    // "Salvar": refused without a title; a report another saved since it was
    // opened asks before it is overwritten; the server refuses who may not
    // save over it.
    bool Salvar();
    // "Visualizar": the values asked at run time, then the report through
    // MostrarRelatorio (the preview when not set). Answers whether it was shown.
    bool Visualizar();
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;
    // "Permissões", for who may save over the stored report.
    void Permissoes();
    // The close prompt: true when the action may go on.
    bool PodeFechar();
    void AtualizarBotoes();

    // The object the inspector shows (a filter, an ordering entry, a band, a
    // field), selected from the lists and the surface; null for none.
    void Inspecionar(TGViewerObj* objeto);
    TGViewerObj* Inspecionado() const { return inspecionado_; }
    // Ctrl+Delete or the hidden "Excluir": the shown object, after
    // "Tem certeza?"; the principal band stays.
    void ExcluirInspecionado();

    // The palette's column of a node (its parent names the table), or null
    // for any other node.
    TGField* CampoDoNo(const QTreeWidgetItem* no) const;
    // A palette node dropped on the ordering list: a column of a table of the
    // report becomes an ascending entry; false when nothing was added.
    bool SoltarEmOrdenacao(const QTreeWidgetItem* no, const QPoint& ponto);
    // A palette node dropped on a band at a point of its strip: a column
    // becomes a placed field ("Esse campo já existe" for a second one of its
    // name), "Título de Campo" an untied caption; other nodes add nothing.
    // The new object is selected. False when nothing was added.
    bool SoltarEmBanda(TGBand& banda, const QTreeWidgetItem* no, const QPoint& ponto);
    // A field or caption of the surface dragged to a point of its band.
    void MoverNaBanda(TGViewerObj& objeto, const QPoint& ponto);
    // A palette node dropped on the filter list: a column is offered to the
    // filter-kind dialog (EscolherTipoFiltro); the kind chosen becomes a new
    // filter, shown in the inspector. False when none was added.
    bool SoltarEmFiltros(const QTreeWidgetItem* no, const QPoint& ponto);
    // "Desagrupar": the report no longer breaks in groups.
    void Desagrupar();
    // After a band, field, caption or ordering changed: the surface and the
    // ordering list drawn again, the buttons updated.
    void AtualizarDesenho();
    // After the inspector changed an object: a field's captions are placed
    // again beside it and its band laid out, a caption placed and its band
    // laid out (a band or an ordering keeps what was set); then drawn again.
    void AposEditar(TGViewerObj& objeto);

    // The filter-kind dialog "Escolha de Tipo de Filtro" for a column dropped
    // on the filter list: the filter the kind chosen made, appended to the
    // report (desenho_gerador::CriarFiltro makes one from a choice), or null
    // when cancelled. It and the three below start as the designer's own
    // dialogs and inspector; tests put their answers in their place.
    std::function<TGFilter*(TGViewer&, TGField&)> EscolherTipoFiltro;
    // The report's "Propriedades" dialog; the surface is drawn again after it.
    std::function<void(TGViewer&)> AbrirPropriedades;
    // The hidden "Escolher Tabelas" dialog; the palette and the surface are
    // made again after it.
    std::function<void(TGViewer&)> EscolherTabelas;
    // Told the object the inspector is to show (null: empty it): the
    // inspector on lstInspector, headed by lblInspector.
    std::function<void(TGViewerObj*)> AoInspecionar;
    // One row per filter of a visible column, numbered by its place among all
    // the report's filters (hidden ones count).
    void PreencherFiltros();

    TGViewer* Relatorio() const { return relatorio_.get(); }
    TGerador* Gerador() const { return gerador_.get(); }

    QPushButton* btnNovo = nullptr;
    QPushButton* btnAbrir = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnPropriedades = nullptr;
    QPushButton* btnPermissoes = nullptr;
    QPushButton* btnDesagrupar = nullptr;
    QPushButton* btnVisualizar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnTabelas = nullptr;
    QTreeWidget* tv1 = nullptr;
    QLineEdit* edtNomeRelatorio = nullptr;
    QLabel* lblModificado = nullptr;
    QTabWidget* pgcListas = nullptr;
    QTreeWidget* lvFiltros = nullptr;
    QTreeWidget* lvOrdenados = nullptr;
    QScrollArea* scbRelatorio = nullptr;
    QTableWidget* lstInspector = nullptr;  // "Atributo", "Valor"
    QLabel* lblInspector = nullptr;
    TSuperficieGerador* superficie = nullptr;

  protected:
    void closeEvent(QCloseEvent* evento) override;
    // Drags from the palette over the two lists.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    // A new engine over the district's map; false (after the message) when
    // the map is refused.
    bool PrepararGerador();
    void MontarPaleta();
    // Before the report goes: nothing drawn, nothing in the inspector.
    void Esvaziar();
    // A palette drag over a list's viewport, dropped through `soltar`.
    bool ArrastoNaLista(QEvent* evento,
                        const std::function<bool(const QTreeWidgetItem*, const QPoint&)>& soltar);
    void PreencherOrdenacoes();

    std::unique_ptr<TGerador> gerador_;
    std::unique_ptr<TGViewer> relatorio_;
    std::unique_ptr<TConfView> inspetor_;  // goes before the report it shows
    TfrmSelecionarFiltro* dlgFiltro_ = nullptr;
    TfrmPropriedades* dlgPropriedades_ = nullptr;
    TfrmSelecionarTabelas* dlgTabelas_ = nullptr;
    TGViewerObj* inspecionado_ = nullptr;
};
