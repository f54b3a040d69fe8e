#pragma once

#include "framework/FormBasicoAdministracao.h"

// The reference tables of the penal-execution court kept by their own
// forms: the places where sentences are served and the district's
// temporary-leave programmes (penal-execution administration), and the kinds
// of movement (the system's configuration). Each lists its table and edits
// one row through controls named after the columns; the places and kinds
// refuse a description another row has.

class TFormLocalCumprimentoPena : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormLocalCumprimentoPena(QWidget* dono = nullptr);

    TwwDBEdit* intLocalCumprimentoPenaId;  // hidden key
    TwwDBEdit* strLocalCumprimentoPena;
    TwwDBLookupCombo* intMunicipioId;

    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
};

class TFormTipoMovimentacaoVEC : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormTipoMovimentacaoVEC(QWidget* dono = nullptr);

    TwwDBEdit* intTipoMovimentacaoVECId;  // hidden key
    TwwDBEdit* strTipoMovimentacaoVEC;

    void FormCreate() override;
    void SalvarClick() override;
};

class TFormCadastrarSaidaTemporaria : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormCadastrarSaidaTemporaria(QWidget* dono = nullptr);

    TwwDBEdit* intSaidaTemporariaId;  // hidden key
    TwwDBEdit* strSaidaTemporaria;
    TwwDBLookupCombo* intMunicipioId;
    TwwDBLookupCombo* bolConvencional;

    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void LocalizarClick() override;
    // Salvar is judged by its base: the table has no rule of its own.
};
