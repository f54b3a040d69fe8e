#pragma once

#include "framework/DataSetMemoria.h"
#include "framework/FormModelo.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;
class QTreeWidget;
class TArvoreAssuntos;
class TCaixaPesquisaAssunto;

// "Lista de Assuntos CNJ": the national subject tree with its search, to
// browse (from the main menu) or to choose one subject (the warrant's main
// crime), when the opener allows the choice.
class TFormListarAssuntoCNJ : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormListarAssuntoCNJ(QWidget* dono = nullptr);

    bool Escolhido = false;
    bool PermitirSelecao = false;

    // Shows the form modally; whether a subject was chosen.
    bool Selecionar();
    // The subject of the selected node (0 for none).
    int AssuntoSelecionado() const;
    TArvoreAssuntos* Arvore() const { return arvore_; }

    QTreeWidget* tv1;
    DataSetMemoria cdsXMLAssuntoCNJ{QStringLiteral("cdsXMLAssuntoCNJ")};
    QRadioButton* rbCodigo;
    QRadioButton* rbTexto;
    TCaixaPesquisaAssunto* gbPesquisa;
    QLineEdit* strValorAssunto;
    QLabel* lblTotal;
    QPlainTextEdit* memAssunto;
    QPlainTextEdit* mmGlossario;
    QLineEdit* strArtigo;
    QLineEdit* strDispositivoLegal;
    QToolButton* btnSelecionar;

    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void rbCodigoClick();
    void rbTextoClick();
    void btnPesquisarClick();
    void btnSelecionarClick();
    void tv1DblClick();

  private:
    TArvoreAssuntos* arvore_ = nullptr;
};
