#pragma once

#include <QWidget>

class QPushButton;
class TEventosControles;
class TwwDBDateTimePicker;
class TwwDBEdit;
class TwwDBLookupCombo;

// The police inquiry of a registered case: the one inquiry the case has in
// the session's district, shown and saved on its own page of the case
// registration. The checks run when the clerk saves, not when a field is
// left.
class TAbaInqueritoProcesso : public QWidget {
    Q_OBJECT
  public:
    explicit TAbaInqueritoProcesso(QWidget* pai = nullptr);

    // Clears the controls and forgets the row being edited.
    void Limpar();
    // Shows the inquiry of the case in the session's district, if it has one.
    void Carregar(int intProcessoId);
    // A case the clerk may only read keeps its inquiry as it is.
    void SetSomenteLeitura(bool somenteLeitura);
    // "Salvar Dados do Inquérito": checks the fields and writes the inquiry;
    // true when it was saved.
    bool Salvar();

    TwwDBEdit* strNumero;  // "Número do Inquérito:"
    TwwDBDateTimePicker* dtaInquerito;
    TwwDBLookupCombo* intDistritoPolicialId;
    TwwDBEdit* StrOrigem;
    TwwDBDateTimePicker* dtaFato;  // optional
    TwwDBEdit* IntInqueritoId;     // hidden: the row being edited, empty for a new one
    QPushButton* btnSalvarInquerito;

    int ProcessoId() const { return processoId_; }

  private:
    void Montar();
    void CarregarDistritos();

    TEventosControles* eventos_;
    int processoId_ = 0;
};
