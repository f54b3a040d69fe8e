#pragma once

#include <QList>
#include <QString>

#include "records/FormResumoProcesso.h"

class QToolButton;

// The case summary over several cases (those an intake search found with
// the same parties), with a navigator between them. The caller restricts
// the case list (RestringirProcessos), gives SqlProcesso the district
// (parameter intMunicipioComarcaId), opens it and shows the form modally;
// the pages always show the current case.
class TFormResumoProcessos : public TFormResumoProcesso {
    Q_OBJECT
  public:
    explicit TFormResumoProcessos(QWidget* dono = nullptr);

    // The navigator.
    QToolButton* btnPrimeiro;  // "Primeiro Registro"
    QToolButton* btnAnterior;  // "Registro Anterior"
    QToolButton* btnProximo;   // "Próximo Registro"
    QToolButton* btnUltimo;    // "Último Registro"

    // Makes SqlProcesso list these cases of the district (in id order), each
    // id a bound parameter; closes it.
    void RestringirProcessos(const QList<int>& processos);

    // Handlers.
    virtual void PrimeiroClick();
    virtual void AnteriorClick();
    virtual void ProximoClick();
    virtual void UltimoClick();
    void FormClose() override;

  private:
    void RecarregarAtual();

    QString textoMovimentoOriginal_;
    bool exibido_ = false;
};
