#pragma once

#include <QString>
#include <memory>

#include "framework/FormModelo.h"

class DataSetMemoria;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class Query;

// The national movement-type table as a tree of its last-level types with
// their ancestors, built from the cached type list, with the details of
// the chosen type and a search by code or text. The opener sets the inputs,
// shows it modally and, when Selecionou, takes CodigoSelecionado.
class TFormListarTipoMovimentacaoCNJ : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormListarTipoMovimentacaoCNJ(QWidget* dono = nullptr);
    ~TFormListarTipoMovimentacaoCNJ() override;

    // Inputs. With RestringirPerfil the search offers only the types the
    // session user records in the session sector; otherwise it searches
    // SqlBase (a statement of the opener, never the user's text).
    bool RestringirPerfil = true;
    QString SqlBase;
    QString CodigoInicial;
    // The cached type list; the session's cache when not set.
    DataSetMemoria* Cache = nullptr;

    // Outputs.
    bool Selecionou = false;
    QString CodigoSelecionado;

    // Controls.
    QToolButton* btnSelecionar;
    QTreeWidget* tvTipoMovimento;
    QPlainTextEdit* memDescricao;
    QLineEdit* edtDispositivoLegal;
    QLineEdit* edtArtigo;
    QPlainTextEdit* memGlossario;
    QPlainTextEdit* memTipoMovimento;
    QLineEdit* edtValor;
    QPushButton* btnPesquisar;
    QRadioButton* rbCodigo;
    QRadioButton* rbTexto;
    QListWidget* clbCampos;
    QFrame* pnlContador;
    QLabel* lblContador;
    QPushButton* btnAnterior;
    QPushButton* btnProximo;

    // Handlers.
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void MontarArvore();
    void tvTipoMovimentoChange();
    void tvTipoMovimentoDblClick();
    void btnSelecionarClick();
    void FecharClick() override;
    void rbCodigoClick();
    void rbTextoClick();
    void btnPesquisarClick();
    void btnAnteriorClick();
    void btnProximoClick();

    // The code a node stands for ("" for none).
    static QString CodigoDoNo(const QTreeWidgetItem* no);

  private:
    DataSetMemoria* DadosCache() const;
    void LimparDetalhes();
    void MostrarItemPesquisa();
    QString MontarSqlPesquisa(const QString& valor, bool& temCondicao) const;

    bool ArvorePronta = false;
    std::unique_ptr<Query> SqlPesquisa;
};
