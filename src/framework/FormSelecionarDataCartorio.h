#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <utility>

#include "framework/FiltrosRelatorio.h"
#include "framework/FormModelo.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class TEventosControles;
class TwwDBDateTimePicker;
class TwwDBLookupCombo;

// The period and registry-office dialog: the movements per office, the
// cases with a defendant and the scheduled hearings. Launchers show the
// panels they need; with ImprimirNoDialogo, "&Imprimir" prints through
// ImprimirMovimentos and the dialog stays open for the next report.
class TFormSelecionarDataCartorio : public QDialog {
    Q_OBJECT
  public:
    explicit TFormSelecionarDataCartorio(QWidget* dono = nullptr);
    ~TFormSelecionarDataCartorio() override;

    // Builds the whole object, then runs FormCreate once.
    template <typename... Argumentos>
    static std::unique_ptr<TFormSelecionarDataCartorio> Criar(Argumentos&&... argumentos) {
        auto dialogo =
            std::make_unique<TFormSelecionarDataCartorio>(std::forward<Argumentos>(argumentos)...);
        dialogo->FormCreate();
        return dialogo;
    }

    bool Cancelado = true;
    // Closing the window other than by a valid "&Imprimir" cancels.
    bool FecharCancela = false;
    // The user's own office is fixed (unless the user works in the
    // pre-distribution).
    bool FixarSecretaria = true;
    bool ImprimirNoDialogo = false;
    // Shows the movements report of the dialog's choices; false, or an
    // exception, when it could not be printed.
    std::function<bool(TFormSelecionarDataCartorio&)> ImprimirMovimentos;

    // The period and office: "Todas" gives no office.
    FiltroPeriodoCartorio Filtro() const;

    QLabel* lblPeriodo;
    TwwDBDateTimePicker* DataInicial;
    TwwDBDateTimePicker* DataFinal;
    QWidget* pnlCartorio;
    TwwDBLookupCombo* intCartorioId;
    QCheckBox* CkCartorio;
    QWidget* pnlVara;
    TwwDBLookupCombo* intVaraId;
    QCheckBox* chkVara;
    QWidget* pnlProcessoStatus;
    TwwDBLookupCombo* IntProcessoStatusId;
    QCheckBox* chkProcessoStatus;
    QWidget* pnlSituacaoAudiencia;
    TwwDBLookupCombo* dbLkpSituacaoAudiencia;
    QCheckBox* chkTodosSituacaoAudiencia;
    QWidget* pnlCompetenciaClasse;
    // Rows carry "tipo" ("COMPETÊNCIA" or "NATUREZA") and "id".
    TwwDBLookupCombo* dbLkpCompetenciaNatureza;
    QCheckBox* chkTodosCompetencia;
    // Rows carry "tipo" ("TIPOACAO" or "CLASSECNJ") and "id".
    TwwDBLookupCombo* dbLkpCNJTipo;
    QCheckBox* chkTodosCNJTipo;
    QCheckBox* cbRealizadas;
    QPushButton* btnImprimir;
    QPushButton* btnCancelar;

    void FormCreate();
    void FormShow();
    void FormClose(TCloseAction& Action);
    void btnImprimirClick();
    void btnCancelarClick();
    void intCartorioIdExit();
    void CkCartorioClick();
    void chkTodosCNJTipoClick();
    void chkTodosCompetenciaClick();
    void chkTodosSituacaoAudienciaClick();
    void chkProcessoStatusClick();

    void done(int resultado) override;

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    TEventosControles* Eventos;
};
