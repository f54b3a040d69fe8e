#pragma once

#include <QString>

#include "framework/FormBasicoAdministracao.h"

class QLabel;
class QToolButton;

// "Configuração": the configuration rows (tblConfig) of the session's
// district, with the end of the installation period. Saving a row whose
// municipality changed moves the district's rows to the new municipality id;
// saving another installation date moves the end of the installation
// period. The row, the move and the period are written in one transaction.
// Configuration rows are never deleted.
class TFormConfiguracao : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormConfiguracao(QWidget* dono = nullptr);

    TwwDBEdit* intConfigId;  // the key, hidden
    TwwDBEdit* strForum;
    TwwDBEdit* strPathAtualizacao;
    QToolButton* btnPathAtualizacao;  // picks the update's manifest
    TwwDBEdit* strEndereco;
    TwwDBLookupCombo* intMunicipioId;
    TCheckBox* bolUsaCentralMandados;
    TwwDBDateTimePicker* dtaTermino;  // not bound: the installation period's end
    QLabel* pnlAguarde;               // shown while the district is moved
    TADOQuery* SqlMunicipio;

    // The municipality of the row when it became current, and the
    // installation date as shown when the form opened (or last saved).
    QString MunicipioLembrado;
    QString DataInstalacaoLembrada;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void SqlPrincipalAfterScroll() override;
    void SalvarClick() override;
    void ApagarClick() override;
    virtual void btnPathAtualizacaoClick();

  private:
    void LerPeriodoInstalacao();
    void MostrarAguarde(bool mostrar);
    void ReabrirLista(const QString& chave);
};
