#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class TArvoreClasses;
class TCaixaPesquisaClasse;
class TEdit;
class TwwDBLookupCombo;

// The "Classificação" tab of "Cadastrar Custas Iniciais": the competence
// (its code and its list), the class search, the class tree and the chosen
// class's details, and "Avançar (F9)". The tree is the controller it is
// given: choosing a competence in the list shows its code and builds that
// competence's tree. Where "Avançar (F9)" leads is the form's to say.
class TPaginaClassificacaoCustas : public QWidget {
  public:
    TPaginaClassificacaoCustas(QWidget* pai, TArvoreClasses& arvore);

    TEdit* intCompetenciaId;
    TwwDBLookupCombo* strCompetencia;
    TCaixaPesquisaClasse* gbPesquisa;
    QTreeWidget* tvClasses;
    QPlainTextEdit* memClasse;
    QPlainTextEdit* strGlossario;
    QLineEdit* strArtigo;
    QLineEdit* strDispositivoLegal;
    QLineEdit* strSigla;
    QPushButton* btnAvancar;
};
