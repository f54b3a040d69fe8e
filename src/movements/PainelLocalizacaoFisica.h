#pragma once

class QGroupBox;
class QLabel;
class QWidget;
class TADOQuery;
class TCheckBox;
class TEdit;
class TMemo;

// The case's physical location on the "Cadastrar" tab: the latest one shown,
// or, once "Mudar" is checked, the new one typed to go with the movement.
// The controls of the physical-location panel.
struct ControlesLocalizacaoFisica {
    QGroupBox* pnlLocalizacao;
    TCheckBox* cbMudarLocalizacaoFisica;
    QLabel* lblLocalizacao;
    TEdit* strLocalizacao;
    TMemo* strObservacao;
    TADOQuery* sqlLocalizacaoFisica;
};

class TPainelLocalizacaoFisica : public ControlesLocalizacaoFisica {
  public:
    explicit TPainelLocalizacaoFisica(QWidget* pai);

    // Reads the latest location of the case again and leaves the panel
    // unchecked, enabled only while a movement is being edited.
    void Reiniciar(int processo, bool habilitado);
    // The fields of the location read.
    void AposAbrir();
    // "Mudar": the fields cleared for the new location, or back to the latest.
    void MudarClicado();
};
