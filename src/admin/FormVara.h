#pragma once

#include <functional>

#include "framework/FormBasicoAdministracao.h"

class QLabel;
class TFormRelatorioBasico;

// "Cadastrar Vara": the courts of the district, numbered within it, each
// with its type and whether its writs go through the central of writs.
class TFormVara : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormVara(QWidget* dono = nullptr);

    TwwDBEdit* intVaraId;  // hidden; the record key
    QLabel* lblTipoVara;
    TwwDBLookupCombo* intTipoVaraId;
    QLabel* lblVara;
    TwwDBEdit* strVara;
    TCheckBox* bolUsaCentralMandados;

    // How the printed list is shown; the print preview unless a test looks
    // at the pages instead.
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void SalvarClick() override;
    void ImprimirClick();
};

// "Vara Cartório": which registry office serves which court of the
// district; a court and an office are linked once.
class TFormVaraCartorio : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormVaraCartorio(QWidget* dono = nullptr);

    TwwDBEdit* intVaraCartorioId;  // hidden; the record key
    QLabel* lblVara;
    TwwDBLookupCombo* intVaraId;
    QLabel* lblCartorio;
    TwwDBLookupCombo* intCartorioId;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
};
