#pragma once

#include <QString>
#include <functional>

#include "framework/FormBasico.h"

class QMenu;
class QTabWidget;
class TFormLotesRecebidosEnviadosCM;
class TFormReceberMandadoSecretaria;
class TFormRelatorioBasico;
class TPaginaEnvioCentral;
class TPaginaRecepcaoCentral;

// "Envio / Recebimento de Mandados - Central Mandados": the desk at which
// the central of writs receives the registry offices' bundles (tab 1, 103),
// sends its bundles to the bailiffs (tab 2, 104), receives the writs the
// bailiffs bring back (tab 3, through the outcome form) and returns them to
// the registry offices (tab 4). Every list keeps to the session's district;
// every change is one step of the bundle functions, which check again,
// under their locks, what the desk read. Closing it removes the user's
// unsent bundles to bailiffs (silently) and back to the offices (told).
class TFormERMandadoCentral : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormERMandadoCentral(QWidget* dono = nullptr);
    void ConsultarClick() override;

    QLabel* txtSetor;
    QTabWidget* pcMandados;
    QWidget* tsRecberSec;
    QWidget* tsEnviarOJ;
    QWidget* tsReceberOJ;
    QWidget* tsEnviarSEC;
    TPaginaRecepcaoCentral* paginaReceberSec;
    TPaginaEnvioCentral* paginaEnviarOJ;
    TPaginaRecepcaoCentral* paginaReceberOJ;
    TPaginaEnvioCentral* paginaEnviarSec;
    QMenu* pmImprimir;
    QAction* Listagem1;
    QAction* Expediente1;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void pcMandadosChange();

    // Tab 1.
    void btnReceberLoteSecClick();
    void btnReceberMandadoSecClick();
    void btnPesquisarReceberSecClick();
    // Tab 2.
    void btnPorMandadoListaOJClick();
    void btnRetirarMandadoListaOJClick();
    void btnEnviarOficialClick();
    void btnCancelarLoteOJClick();
    void btnPesquisarEnviarOficialClick();
    // Tab 3.
    void btnReceberMandadoOJdevClick();
    void btnPesquisarReceberOficialClick();
    // Tab 4.
    void btnPorMandadoSecEnvClick();
    void btnRetirarMandadoSecEnvClick();
    void btnEnviaSecretariaClick();
    void btnCancelarSecEnvioClick();
    void btnPesquisarEnviarSecClick();

    void btnAtualizarClick();  // the current tab's
    // "Visualizar lotes antigos" of tab 1 to 4.
    void VisualizarLotes(int aba);
    void Listagem1Click();
    void Expediente1Click();

    // How a print is shown (a preview; the tests read it instead).
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;
    // How the past-bundles viewer is shown (modally; the tests drive it).
    std::function<void(TFormLotesRecebidosEnviadosCM&)> MostrarVisualizador;
    // The outcome of a writ back from its bailiff (tab 3's "Receber
    // Mandado"): given by whoever builds that form, on this desk's lists;
    // the button stays disabled while none is given.
    std::function<void(TFormERMandadoCentral&)> ReceberDoOficial;
    void DefinirReceberDoOficial(std::function<void(TFormERMandadoCentral&)> receber);
    // How the outcome window is shown (modally; the tests drive it).
    std::function<void(TFormReceberMandadoSecretaria&)> MostrarResultado;

  private:
    static void ReceberComResultado(TFormERMandadoCentral& mesa);
    void Incluir(TPaginaEnvioCentral& p, bool paraOficial);
    void Retirar(TPaginaEnvioCentral& p);
    void CancelarLote(TPaginaEnvioCentral& p);
    void PesquisarEnvio(TPaginaEnvioCentral& p, bool paraOficial);
    void ImprimirExpediente(int mandado);
    void AtualizarBotaoResultado();
};
