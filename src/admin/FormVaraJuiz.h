#pragma once

#include "framework/FormBasicoAdministracao.h"

class QGroupBox;
class QLabel;
struct Recusa;

// "Vara Juiz": which judge serves which court of the district, in which
// situation and when. It guards what the distribution relies on: one
// titular per court and period, no two judges of one situation in a court
// at once, and no change of a period that would leave the judge's recorded
// activity outside it. The warnings stop a restricted operator; the
// unrestricted one sees them and may go on.
class TFormVaraJuiz : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormVaraJuiz(QWidget* dono = nullptr);

    TwwDBEdit* intVaraJuizId;  // hidden; the record key
    TwwRadioGroup* rgpStatus;
    TwwRadioGroup* rgpOrdem;
    QGroupBox* grpAdicionar;
    QLabel* lblVara;
    TwwDBLookupCombo* intVaraId;
    QLabel* lblJuiz;
    TwwDBLookupCombo* intJuizId;
    QLabel* lblSituacao;
    TwwDBLookupCombo* intTipoSituacaoJuizId;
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
    // The activity check of the selected link; false when the count failed
    // (told already), which blocks like activity found.
    bool VerificarAtividades(bool alterar, std::optional<Recusa>& aviso);
    bool Avisar(const Recusa& aviso);
    void Gravar(bool novo, int vara);
    void Navegando();
};
