#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class Conexao;
class QDialog;
class QPushButton;
class QTreeWidget;
class QWidget;

// One listed stored report.
struct TGLoaderItem {
    int intRelatorioId = 0;
    QString strTitulo;
    QDateTime dtaCriacao, dtaAlteracao;
    int intUsuarioId = 0;
    int intPerfilId = 0;
};

// "Carregar configurações de relatório": the stored reports the session may
// open (the server's row policies choose them; the list adds no filter of
// its own), newest change first, to open one or to delete one.
class TGLoader {
  public:
    explicit TGLoader(Conexao& conexao);
    ~TGLoader();
    TGLoader(const TGLoader&) = delete;
    TGLoader& operator=(const TGLoader&) = delete;

    // Reads the list again; with rows the first is selected.
    void Preencher();
    // Preencher, the dialog, and the chosen report's id, or none.
    std::optional<int> EscolherRelatorio(QWidget* pai = nullptr);
    // "&Excluir": the report of the selected row, after the question; the
    // server refuses who may not delete it. Deleted, the dialog closes
    // without a choice.
    void ExcluirSelecionado();
    // "&Abrir" or a double click: the selected row's report is chosen.
    void AbrirSelecionado();

    QDialog& Janela() { return *janela_; }
    QTreeWidget* lvRelatorios = nullptr;
    QPushButton* btnAbrir = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnNovo = nullptr;
    QPushButton* btnExcluir = nullptr;

    std::vector<TGLoaderItem> itens;
    int intRelatorioId = 0;  // 0 until a report is chosen
    QString strTitulo;

  private:
    const TGLoaderItem* Selecionado() const;

    Conexao& conexao_;
    std::unique_ptr<QDialog> janela_;
};
