#pragma once

#include "framework/FormBasicoProcessoVEC.h"
#include "penal/EscolhaProcessoVECRegras.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;
class TwwDBDateTimePicker;
class TwwDBLookupCombo;
class TMemo;

// "Apenso de Processo VEC": the execution cases appended to the case the
// penal-execution loop chose, each with its kind, date and observation, and
// the data of the appended case of the current row. The penal-execution menu
// appends, changes and removes them (its rights alone allow the writes).
class TFormApensoProcessoVEC : public TFormBasicoProcessoVEC {
    Q_OBJECT
  public:
    explicit TFormApensoProcessoVEC(QWidget* dono = nullptr);

    enum class Estado { Ocioso = 0, Edicao = 2, Inclusao = 3 };
    Estado EstadoAtual() const { return estado_; }

    QTabWidget* pgApenso;
    QWidget* tsApensos;
    QWidget* tsCadastrar;
    TwwDBGrid* grdApensos;
    TwwDBEdit* intApensoVECId;  // hidden key
    QLineEdit* edtNumeroProcessoVEC;
    TwwDBEdit* intProcessoApensoVECId;  // hidden
    TwwDBLookupCombo* intTipoApensoVECId;
    TwwDBDateTimePicker* dtaApensoVEC;
    TMemo* strObservacao;
    QLabel* lblSentenciadoApenso;
    QLabel* lblComarcaApenso;
    QLabel* lblVulgoApenso;
    QLabel* lblCrimeApenso;
    QLabel* lblRegimeApenso;
    QLabel* lblStatusApenso;

    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void SqlPrincipalAfterScroll() override;
    // Leaving "Processo:": the typed number looked up and, in insert, judged.
    void edtNumeroProcessoVECExit();

  private:
    void DataSource(Estado estado);
    void LimparCadastro();
    // Looks the number up and fills the labels; false when not found.
    bool MostrarApenso(const QString& numero, bool avisar);
    bool JaApensado(int apensoId) const;

    Estado estado_ = Estado::Ocioso;
};
