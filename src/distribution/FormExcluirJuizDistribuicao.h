#pragma once

#include <QList>

#include "framework/FormBasico.h"

class QListWidget;

// "Excluir Juiz da Distribuicao do Recurso": before an appeal is drawn the
// clerk names the judge who must not receive it, proposed as the judge of
// the case's latest judgment. The chosen judge goes to the distribution as
// the judge left out; 0 leaves nobody out.
class TFormExcluirJuizDistribuicao : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormExcluirJuizDistribuicao(QWidget* dono = nullptr);

    // The judge to leave out; 0: none.
    int JuizExcluido = 0;

    QListWidget* ListaJuizes;
    // The judge of the case's latest judgment (Tag 1).
    TADOQuery* SqlJulgamento;

    // Proposes the judge of the case's latest judgment among the district's
    // judges in office, shows the list modally and returns when it closes;
    // the caller then reads JuizExcluido.
    void SelecionarJuizExcluido(int comarcaId, int processoId);
    // The proposal and the list, without showing the form.
    void PrepararSelecao(int comarcaId, int processoId);

    void FormCreate() override;
    void ListaJuizesClick();
    void ListaJuizesDblClick();
    void SalvarClick() override;
    void FecharClick() override;

  private:
    void PreencherListaJuizes();

    // The judge of each item after the first, in the list's order.
    QList<int> juizes_;
};
