#pragma once

#include <QString>
#include <memory>

#include "framework/DataSetMemoria.h"
#include "framework/FormBasicoProcesso.h"

class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class TArvoreAssuntos;

// "Vincular Assunto ao Processo": the national subjects of one case in their
// order (the first is the main subject), moved one place up or down, and new
// subjects chosen in the subject tree, searched by code or by text.
//
// Openers set intProcessoId to the case, show the form modally, free it and
// read their own list of subjects again.
class TFormVincularAssunto : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormVincularAssunto(QWidget* dono = nullptr);
    ~TFormVincularAssunto() override;

    QTabWidget* PageControl1;
    QWidget* tsVinculados;  // "Assuntos Já Vinculados"
    QWidget* tsVincular;    // "Vincular"

    // The linked subjects.
    TADOQuery* qryProcessoAssunto;  // Tag 1
    TwwDBGrid* grdAssuntos;
    QPushButton* btnUp;
    QPushButton* btnDown;
    QPushButton* BitBtn2;  // "Remover": never shown

    // The tree and the chosen subject's details.
    QTreeWidget* tvAssuntos;
    QPlainTextEdit* mmAssunto;
    QPlainTextEdit* mmGlossario;
    QLineEdit* edtArtigo;
    QLineEdit* edtDispositivoLegal;
    QLabel* lblTotal;

    // The search.
    QGroupBox* gbPesquisa;
    QLineEdit* strValorAssunto;
    QPushButton* btnPesquisar;
    QPushButton* btn1;  // "<<"
    QPushButton* btn2;  // ">>"
    QLabel* lblItem;
    QRadioButton* rbCodigo;
    QRadioButton* rbTexto;
    QGroupBox* gbCampos;     // "Campos selecionados"
    QListWidget* lstCampos;  // "Assunto", "Artigo", "Dispositivo legal", "Termo do glossário"

    // The cached national subject list the tree shows.
    DataSetMemoria cdsAssuntoCNJ{QStringLiteral("cdsAssuntoCNJ")};
    TArvoreAssuntos* Arvore() const { return arvore_; }

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void btnUpClick();
    void btnDownClick();
    void btnPesquisarClick();
    void rbCodigoClick();
    void rbTextoClick();
    void btn1Click();
    void btn2Click();
    // Shows or hides the field list, checks or unchecks its four items, and
    // focuses the search text.
    void MostrarOpcoesPesquisa(bool mostrar);
    // Reads the case's subjects again and makes the row of that order
    // current (none: the first).
    void LerAssuntos(int ordemAtual = 0);

  private:
    void CriarControles();
    void Mover(int passo);
    // Runs a search of the tree, showing its refusal as an error.
    void Pesquisar(const std::function<void()>& busca);

    TArvoreAssuntos* arvore_ = nullptr;
};
