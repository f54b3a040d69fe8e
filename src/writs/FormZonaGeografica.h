#pragma once

#include "framework/FormBasicoAdministracao.h"

class QGroupBox;
class QLabel;
class QPushButton;
struct Recusa;

// "Distritos": the zones the district's central of writs serves by, each
// with its value paid per writ, whether it serves urgent writs on duty, and
// its neighbourhoods. A zone with neighbourhoods or with a bailiff assigned
// to it stays.
class TFormZonaGeografica : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormZonaGeografica(QWidget* dono = nullptr);

    TwwDBEdit* intZonaGeograficaId;  // hidden; the record key
    QLabel* lblZonaGeografica;
    TwwDBEdit* strZonaGeografica;
    QLabel* lblMandado;
    TwwDBEdit* monMandado;
    TCheckBox* bolEspecialPlantao;
    QGroupBox* grpBairros;
    QLabel* lblBairro;
    TEdit* strBairro;  // not bound to the zone
    QPushButton* btnIncluir;
    QPushButton* btnExcluir;
    TwwDBGrid* dbgZonaGeograficaBairro;

    TADOQuery* SqlZonaGeograficaBairro;
    TDataSource* DsSqlZonaGeograficaBairro;
    TADOQuery* SqlZonaGeograficaOficialJustica;

    // Handlers.
    void FormCreate() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void SqlPrincipalAfterScroll() override;
    void btnIncluirClick();
    void btnExcluirClick();
    // Leaving the value: false (after "Valor inválido.", the focus kept in
    // it) when the text is no number; otherwise it shows two decimals.
    bool monMandadoExit();

  private:
    void RegistroGravado();
    void MontarBairros();
    void ReabrirBairros();
    bool ZonaTemOficiais(int zona);
};
