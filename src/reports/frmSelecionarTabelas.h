#pragma once

#include <QDialog>
#include <QFrame>
#include <functional>
#include <vector>

#include "reports/GeradorMapa.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class TGViewer;

// A box that shows a table of the map and looks again when the table's
// selection changes.
class TGObservable : public QFrame, public ObservadorTabela {
  public:
    using QFrame::QFrame;
};

// A table box of "Selecione as tabelas que deseja": the table's title on top
// (white on grey, or black on sky blue while the table is selected) over the
// list of its column titles. Clicking the title selects the table, or takes
// the selection back, and tells `AoSelecionar`.
class TEntityPanel : public TGObservable {
  public:
    static constexpr int kLargura = 200;
    static constexpr int kAltura = 200;

    TEntityPanel(TGTable& tabela, int porLinha, QWidget* pai = nullptr);

    void ObservableUpdate() override;
    // The title's click.
    void Alternar();
    // Where display position p lies in a grid of `porLinha` boxes a row.
    static QPoint Posicao(int posicao, int porLinha);

    TGTable* Tabela() const { return Observada(); }
    QLabel* lblTitulo = nullptr;
    QListWidget* lstCampos = nullptr;
    std::function<void(TEntityPanel&)> AoSelecionar;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// "Selecione as tabelas que deseja": one box per visible table of the map,
// the names of the report's tables and the statement as it stands. "&Ok"
// closes with success; "Fechar" closes without, and says so when the report
// still has no table ("As tabelas não foram selecionadas").
class TfrmSelecionarTabelas : public QDialog {
  public:
    explicit TfrmSelecionarTabelas(QWidget* pai = nullptr);

    // Sized to 80 % of `janela` (when given), the boxes made again. False,
    // doing nothing, when the map holds no tables.
    bool Preparar(TGViewer& relatorio, const QWidget* janela = nullptr);
    // The list and the statement again (a box's click, the report-tables hook).
    void Atualizar();
    // Preparar and the dialog: true when it closed with "&Ok".
    bool Executar(TGViewer& relatorio, const QWidget* janela = nullptr);
    // After "Fechar": false, with the message, while the report has no table.
    bool Fechar();

    int PorLinha() const;
    const std::vector<TEntityPanel*>& Caixas() const { return caixas_; }

    QListWidget* lstTabelas = nullptr;
    QPlainTextEdit* mmSQL = nullptr;
    QScrollArea* scbTabelas = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnFechar = nullptr;

  protected:
    void reject() override;

  private:
    TGViewer* relatorio_ = nullptr;
    QWidget* area_ = nullptr;
    std::vector<TEntityPanel*> caixas_;
};
