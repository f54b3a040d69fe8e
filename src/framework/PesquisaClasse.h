#pragma once

#include <QGroupBox>
#include <QString>
#include <functional>

class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class TArvoreClasses;
class TEdit;

// The class search shared by the screens that classify a case on the class
// tree: which texts a search by text reads, and the search itself.

// Creates the checkable choices "Artigo", "Classe", "Dispositivo legal" and
// "Termo do glossário" in the list, "Classe" checked.
void PreencherCamposPesquisaClasse(QListWidget* campos);

// A search by code reads no texts: the choices are hidden and unchecked; a
// search by text shows them again with "Classe" checked.
void MostrarCamposPesquisaClasse(QListWidget* campos, bool porTexto);

// Searches the tree by code (a valor that is no number finds nothing) or by
// the checked texts, shows the found class's details, and tells the tree's
// refusal in a message.
void PesquisarClasse(TArvoreClasses& arvore, bool porCodigo, const QString& valor,
                     const QListWidget& campos);

// The box "Pesquisa de Classe CNJ" of a page that classifies a case on the class tree: the
// search text, "Pesquisar", the "Código"/"Texto" mode, the texts searched, "<<" and ">>",
// wired to the tree the page gives (none yet: the buttons do nothing). Enter in the text
// searches; a search by code takes digits only.
class TCaixaPesquisaClasse : public QGroupBox {
    Q_OBJECT
  public:
    TCaixaPesquisaClasse(QWidget* pai, std::function<TArvoreClasses*()> arvore);

    TEdit* strValor;
    QPushButton* btnPesquisar;
    QRadioButton* rbCodigo;
    QRadioButton* rbTexto;
    QListWidget* cklPesquisa;
    QPushButton* btn1;  // "<<"
    QPushButton* btn2;  // ">>"
    // "Item n de m" or "Nenhuma ocorrência encontrada", for a page whose tree tells it there;
    // null until AcrescentarResultado.
    QLabel* lblResultado = nullptr;

    // Gives a page that names the box's controls as its own its pointers to them.
    void Expor(QGroupBox*& caixa, TEdit*& valor, QPushButton*& pesquisar, QRadioButton*& codigo,
               QRadioButton*& texto, QListWidget*& campos, QPushButton*& anterior,
               QPushButton*& proximo);
    // Puts the result line at the end of the box, once, and gives it.
    QLabel* AcrescentarResultado();
    // The texts searched side by side on one line: the box takes one line of a short page.
    void CamposEmLinha();

    void Pesquisar();
    void Anterior();
    void Proximo();
    // Back to a search by text, as the page shows it each time it is entered.
    void PorTexto();
    void PorCodigo();

  protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

  private:
    void Passo(bool proximo);
    QHBoxLayout* linha_;
    std::function<TArvoreClasses*()> arvore_;
};
