#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "intake/SelecaoClasse.h"

class QPushButton;
class QWidget;
class TArvoreClasses;
class TEventosControles;

// The "Classificação" page of the case registration: the competence, the national class chosen
// on the class tree with its search (TSelecaoClasse's, in its compact form), and "Salvar dados da
// Classificação", which writes both at once. It builds its controls on the tab it is given; the
// tree's controller is handed in by the getter `arvore`, as the search reads it, and the case by
// the number each save hands it.
class TPaginaClassificacaoProcesso : public TSelecaoClasse {
    Q_OBJECT
  public:
    TPaginaClassificacaoProcesso(QWidget* aba, std::function<TArvoreClasses*()> arvore);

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
    // The chosen competence and class written to the case `processoId`; the competence is then
    // closed for the rest of the showing. Failures are shown.
    void Gravar(int processoId);

  private:
    std::function<TArvoreClasses*()> arvore_;
};
