#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

class QCheckBox;
class QLabel;
class QPushButton;
class TMaskEdit;
class TwwDBLookupCombo;

// The choices of the year dialog: a year of four digits, always one court,
// and a judge or none ("Todas os Juízes").
struct FiltroAnoVaraJuiz {
    int ano = 0;
    int vara = 0;
    QString nomeVara;
    std::optional<int> juiz;
    QString nomeJuiz;
};

// The year, court and judge of the monthly reports. The caller shows it
// modally and then reads Cancelado and Filtro().
class TFormSelecionarAnoVaraJuiz : public QDialog {
    Q_OBJECT
  public:
    explicit TFormSelecionarAnoVaraJuiz(QWidget* dono = nullptr);

    template <typename... Argumentos>
    static std::unique_ptr<TFormSelecionarAnoVaraJuiz> Criar(Argumentos&&... argumentos) {
        return std::make_unique<TFormSelecionarAnoVaraJuiz>(
            std::forward<Argumentos>(argumentos)...);
    }

    // True until a valid "&Imprimir".
    bool Cancelado = true;

    FiltroAnoVaraJuiz Filtro() const;

    QLabel* lblAno;
    TMaskEdit* Ano;
    QLabel* lblVara;
    TwwDBLookupCombo* intVaraId;
    QCheckBox* chkVara;
    QLabel* lblJuiz;
    TwwDBLookupCombo* intJuizId;
    QCheckBox* chkJuiz;
    QLabel* lblAviso;
    QPushButton* btnImprimir;
    QPushButton* btnCancelar;

    void FormShow();
    void btnImprimirClick();
    void btnCancelarClick();
    void intVaraIdChange();
    void chkJuizClick();
    // Key is the typed character; setting it to 0 keeps it from the control.
    void AnoKeyPress(QChar& Key);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

  private:
    // The year as typed, when it is four digits.
    std::optional<int> AnoDigitado() const;
};
