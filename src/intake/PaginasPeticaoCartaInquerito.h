#pragma once

#include <QObject>

struct EntradaDistribuicao;
class QPushButton;
class QWidget;
class TEventosControles;
class TSpinEdit;
class TwwDBDateTimePicker;
class TwwDBEdit;
class TwwDBLookupCombo;

// The pages of the initial petition that some classes ask for: the precatory letter and the
// police inquiry. Each builds and owns its controls on the tab it is given and judges its own
// entries; the advance to the next page is the form's, asked for by the signal Avancar.

class TPaginaPeticaoCartaPrecatoria : public QObject {
    Q_OBJECT
  public:
    TPaginaPeticaoCartaPrecatoria(QWidget* aba, TEventosControles& eventos);

    TwwDBEdit* strNumeroCartaPrecatoria;
    TwwDBDateTimePicker* dtaExpedicao;
    TSpinEdit* strPrazoCumprimento;
    TwwDBEdit* strDeprecante;
    TwwDBLookupCombo* intMunicipioCartaPrecatoriaId;
    QPushButton* SpeedButton1;  // "Atualizar": the districts read again (signal AtualizarComarcas)
    QPushButton* SBCartaPrecatoria;

    // What the distribution takes of the letter.
    void LerEntrada(EntradaDistribuicao& e) const;
    // The number, the judge and a deadline that is not negative; the first failure is told
    // and focused, and the answer is false.
    bool Completa();
    void Limpar();

    void intMunicipioCartaPrecatoriaIdEnter();
    void intMunicipioCartaPrecatoriaIdExit();
    void dtaExpedicaoExit();

  signals:
    void AtualizarComarcas();
    void Avancar();
};

class TPaginaPeticaoInquerito : public QObject {
    Q_OBJECT
  public:
    TPaginaPeticaoInquerito(QWidget* aba, TEventosControles& eventos);

    TwwDBEdit* strNumeroInquerito;
    TwwDBDateTimePicker* dtaInquerito;
    TwwDBLookupCombo* intDistritoPolicialId;
    TwwDBDateTimePicker* dtaFato;
    TwwDBEdit* strOrigem;
    QPushButton* SBInquerito;

    // What the distribution takes of the inquiry.
    void LerEntrada(EntradaDistribuicao& e) const;
    // The inquiry's number; when missing it is told and focused, and the answer is false.
    bool Completa();
    void Limpar();

    void intDistritoPolicialIdEnter();
    void intDistritoPolicialIdExit();

  signals:
    void Avancar();
};
