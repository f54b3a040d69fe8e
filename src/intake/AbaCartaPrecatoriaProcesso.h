#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class TEventosControles;
class TSpinEdit;
class TwwDBDateTimePicker;
class TwwDBEdit;
class TwwDBLookupCombo;

// The precatory letter of a registered case: the one letter the case has in
// the session's district, shown and saved on its own page of the case
// registration. The checks run when the clerk saves, not when a field is
// left, so the clerk may leave the page half filled.
class TAbaCartaPrecatoriaProcesso : public QWidget {
    Q_OBJECT
  public:
    explicit TAbaCartaPrecatoriaProcesso(QWidget* pai = nullptr);

    // Clears the controls and forgets the row being edited.
    void Limpar();
    // Shows the letter of the case in the session's district, if it has one.
    void Carregar(int intProcessoId);
    // A case the clerk may only read keeps its letter as it is.
    void SetSomenteLeitura(bool somenteLeitura);
    // "Salvar Dados da Precatória": checks the fields in the page's order and
    // writes the letter; true when it was saved.
    bool Salvar();

    TwwDBEdit* strNumero;
    TwwDBDateTimePicker* dtaExpedicao;
    TwwDBLookupCombo* intMunicipioId;  // "Comarca de Origem:"
    QPushButton* SpeedButton1;         // "Atualizar": reads the municipalities again
    TwwDBEdit* strDeprecante;
    TSpinEdit* strPrazoCumprimento;
    TwwDBEdit* intCartaPrecatoriaId;  // hidden: the row being edited, empty for a new one
    QPushButton* btnSalvarPrecatoria;

    int ProcessoId() const { return processoId_; }

  private:
    void Montar();
    void CarregarMunicipios();
    // A negative term becomes 0, with the error box; false when it was negative.
    bool CorrigirPrazo();

    TEventosControles* eventos_;
    int processoId_ = 0;
};
