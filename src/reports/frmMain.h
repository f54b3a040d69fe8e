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
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TFormRelatorioBasico;
class TGerador;
class TGViewer;
class TGViewerObj;

// "Gerador de Relatórios": the window in which users design, save, open and
// share their own reports over the district's table map. This first part
// holds the commands, the title, the palette of the map's tables and
// columns and the filter and ordering tabs; the design surface and the
// inspector come next.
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

  protected:
    void closeEvent(QCloseEvent* evento) override;
    // Drags from the palette over the lists.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    // A new engine over the district's map; false (after the message) when
    // the map is refused.
    bool PrepararGerador();
    void MontarPaleta();
    void PreencherOrdenacoes();
    // One row per filter of a visible column, numbered by its place among all
    // the report's filters (hidden ones count).
    void PreencherFiltros();

    std::unique_ptr<TGerador> gerador_;
    std::unique_ptr<TGViewer> relatorio_;
    TGViewerObj* inspecionado_ = nullptr;
};
