#pragma once

#include "framework/FormBasicoAdministracao.h"

class QGroupBox;
class QLabel;
struct VinculoOficial;

// "Secretaria / Oficial de Justiça": which bailiff serves which registry
// office of the district, and when. A bailiff's links to one office never
// share a day, and an office is never left without an active bailiff by
// closing or deleting the last active link.
class TFormCartorioOficialJustica : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormCartorioOficialJustica(QWidget* dono = nullptr);

    TwwDBEdit* intCartorioOficialJusticaId;  // hidden; the record key
    TwwRadioGroup* rgpOrdem;
    QLabel* lblLegenda;
    QGroupBox* grpAdicionar;
    QLabel* lblCartorio;
    TwwDBLookupCombo* intCartorioId;
    QLabel* lblOficialJustica;
    TwwDBLookupCombo* intOficialJusticaId;
    QLabel* lblInicio;
    TwwDBDateTimePicker* dtaInicio;
    QLabel* lblTermino;
    TwwDBDateTimePicker* dtaTermino;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void SqlPrincipalAfterScroll() override;
    void Recarregar();

  private:
    bool Novo() const;
    QList<VinculoOficial> VinculosDoCartorio(int cartorio);
    void Navegando();
};
