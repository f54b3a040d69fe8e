#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QVBoxLayout;
class QWidget;
class TArvoreClasses;
class TCaixaPesquisaClasse;
class TDBMemo;
class TEdit;
class TwwDBEdit;
class TwwDBLookupCombo;

// How a page that classifies a case lays out the common controls.
struct FormaSelecaoClasse {
    enum class Disposicao {
        // The code, "Descrição:" and the list; the search box with its result line; the
        // details captioned above each one.
        Peticao,
        // The search box on one line with short buttons, the details captioned beside each
        // line: the page stays short on the clerks' screen.
        Compacta,
        // Everything inside the box "Classificação CNJ ", below what the page puts above it:
        // the code and the list; the search box; the result line under the tree; the class
        // and glossary in short memos, the legal provision first.
        Alteracao,
    };
    Disposicao Forma = Disposicao::Peticao;
    // The competence row inside a group box of this title (the list first, then the code);
    // empty: a plain row, the code first.
    QString TituloCompetencia;
    // The caption of the competence list's column.
    QString ColunaCompetencia;
};

// What every page that classifies a case on the class tree shows: the competence (code and
// list), the box "Pesquisa de Classe CNJ", the tree with its total and the chosen class's
// details. A page derives from it: the base builds these controls in a column on the tab it is
// given and leaves the column and the body row (tree and details) open for what the page adds;
// the tree's controller is handed in by the getter `arvore`, as the search reads it. Each page
// keeps its own handlers.
class TSelecaoClasse : public QObject {
    Q_OBJECT
  public:
    TSelecaoClasse(QWidget* aba, const FormaSelecaoClasse& forma,
                   std::function<TArvoreClasses*()> arvore);

    QVBoxLayout* Coluna;  // the tab's column

    QGroupBox* gbClassificacao = nullptr;  // "Classificação CNJ ", in the alteration's form
    QGroupBox* gbCompetencia = nullptr;    // null on a plain competence row
    QHBoxLayout* LinhaCompetencia;
    TwwDBEdit* intCompetenciaId;
    TwwDBLookupCombo* strCompetencia;
    TCaixaPesquisaClasse* PesquisaClasse;
    QGroupBox* gbPesquisaClasse;  // the box PesquisaClasse
    TEdit* strValor;
    QPushButton* btnPesquisar;
    QRadioButton* rbCodigo;
    QRadioButton* rbTexto;
    QListWidget* cklPesquisa;
    QPushButton* btn1;
    QPushButton* btn2;
    QLabel* lblResultado;
    QTreeWidget* tv1;
    QLabel* lblTotal;
    TDBMemo* memClasseCNJ;
    TDBMemo* strGlossario;
    TEdit* strArtigo;
    TEdit* strDispositivoLegal;
    TEdit* strSigla;
    // The row of the tree and the details, for what the page puts beside them.
    QHBoxLayout* Corpo;
    // The details' column, for what the page puts below them.
    QVBoxLayout* Detalhes;

    // The tree's controller bound to this tree and these details.
    void LigarDetalhes(TArvoreClasses& arvore) const;
};
