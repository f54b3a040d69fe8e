#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;
class TArvoreClasses;
class TCaixaPesquisaClasse;
class TEventosControles;
class TDBMemo;
class TEdit;
class TwwDBEdit;
class TwwDBLookupCombo;

// The "Classificação" page of the case registration: the competence, the national class chosen
// on the class tree with its search, and "Salvar dados da Classificação", which writes both at
// once. It builds its controls on the tab it is given; the tree's controller is handed in by
// the getter `arvore`, as the search reads it, and the case by the number each save hands it.
class TPaginaClassificacaoProcesso : public QObject {
    Q_OBJECT
  public:
    TPaginaClassificacaoProcesso(QWidget* aba, std::function<TArvoreClasses*()> arvore);

    QGroupBox* gbCompetencia;
    TwwDBLookupCombo* strCompetencia;
    TwwDBEdit* intCompetenciaId;
    QTreeWidget* tv1;
    QLabel* lblTotal;
    TCaixaPesquisaClasse* PesquisaClasse;
    QGroupBox* gbPesquisaClasse;  // the box PesquisaClasse
    TEdit* strValor;
    QRadioButton* rbCodigo;
    QRadioButton* rbTexto;
    QListWidget* cklPesquisa;
    QPushButton* btnPesquisar;
    QPushButton* btn1;
    QPushButton* btn2;
    QLabel* lblResultado;
    TDBMemo* memClasseCNJ;
    TEdit* strArtigo;
    TEdit* strDispositivoLegal;
    TEdit* strSigla;
    TDBMemo* strGlossario;
    QPushButton* btnSalvarClassificacao;

    // The competence code's keys (digits and backspace only) and its exit, in the form's event
    // table.
    void RegistrarEventos(TEventosControles& eventos);

    // The competences of the district's cases, as a list filter ("" when none).
    static QString FiltroCompetenciasComarca();

    // The competence chosen in the list: its code in the edit, the tree on its classes.
    void strCompetenciaChange();
    // A typed competence code: the list on it, or the clerk told it was not found.
    void intCompetenciaIdExit();
    // A competence and a class are chosen; otherwise the clerk is told what is missing and the
    // answer is false.
    bool EscolhaCompleta();
    // The chosen competence and class written to the case `processoId`; the competence is then
    // closed for the rest of the showing. Failures are shown.
    void Gravar(int processoId);

  private:
    std::function<TArvoreClasses*()> arvore_;
};
