#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "intake/SelecaoClasse.h"

class DataSetMemoria;
class QLabel;
class TdmXML;
class QWidget;
class TArvoreClasses;
class TEdit;

// The "Classificação" page of the petition alteration: the case's old classification, shown
// only, and its national competence and class, chosen on the class tree with its search
// (TSelecaoClasse's, in the alteration's form), with the reason for a change of class. It builds
// its controls on the tab it is given; the tree's controller is handed in by the getter `arvore`,
// as the search reads it.
class TPaginaAlteracaoClassificacao : public TSelecaoClasse {
    Q_OBJECT
  public:
    TPaginaAlteracaoClassificacao(QWidget* aba, std::function<TArvoreClasses*()> arvore);

    QLabel* lblNatureza;
    QLabel* lblTipoAcao;
    QLabel* lblDescricaoTipoAcao;
    QLabel* lblProcedimento;
    TEdit* strMotivo;

    // The tree's controller bound to this page's tree and details, on the class list `classes`.
    void LigarArvore(TArvoreClasses& arvore, DataSetMemoria& classes);
    // The competence list offers the competences the district's cases already have (every
    // competence when they have none).
    void OferecerCompetenciasDaComarca(TdmXML& cache);
    // The old classification shown as the case row holds it.
    void MostrarClassificacaoAntiga(const QString& natureza, const QString& tipoAcao,
                                    const QString& descricaoTipoAcao, const QString& procedimento);
    // The competence chosen in the list: its code in the edit, the tree on its classes.
    void strCompetenciaChange();
    // A typed competence code: the list on it, or the clerk told it does not exist.
    void intCompetenciaIdExit();

  private:
    std::function<TArvoreClasses*()> arvore_;
};
