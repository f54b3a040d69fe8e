#pragma once

#include <QString>
#include <functional>

#include "framework/FormBasico.h"

class QMenu;
class QTabWidget;
class TFormLotesRecebidosEnviadosCM;
class TFormRelatorioBasico;
class TPaginaEnviarSecretaria;
class TPaginaReceberSecretaria;

// "Envio / Recebimento de Mandados - Secretaria": the desk at which a sector
// that issues writs through the central of writs hands them to the central
// in bundles (page 1) and takes them back in the central's bundles (page 2,
// each writ received takes 115). It works on the session's district and
// sector only, and every bundle step goes through the bundle functions,
// which check again, under their locks, what the desk checked when it read
// its lists. Closing it removes the user's own unsent bundles.
class TFormERMandadoSecretaria : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormERMandadoSecretaria(QWidget* dono = nullptr);
    void ConsultarClick() override;

    QLabel* txtSetor;
    QTabWidget* pcMandados;
    QWidget* tsAEnviar;
    QWidget* tsAReceber;
    TPaginaEnviarSecretaria* paginaEnviar;
    TPaginaReceberSecretaria* paginaReceber;
    QMenu* pmImprimir;
    QAction* Listagem1;
    QAction* Expediente1;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void pcMandadosChange();

    // Page 1.
    void btnAdicionarClick();
    void btnRemoverClick();
    void btnEnviarClick();
    void btnCancelarLoteClick();
    void btnCancelarDistribuicaoClick();
    void btnAtualizar1Click();
    void btnPesquisarLotesSecCenClick();
    void btnPesquisarEnviarClick();
    void Listagem1Click();
    void Expediente1Click();
    // Page 2.
    void btnReceberLoteClick();
    void btnReceberClick();
    void btnAtualizar2Click();
    void btnPesquisarLotesCenSecClick();
    void btnPesquisarReceberClick();

    // How a print is shown (a preview; the tests read it instead).
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;
    // How the past-bundles viewer is shown (modally; the tests drive it).
    std::function<void(TFormLotesRecebidosEnviadosCM&)> MostrarVisualizador;

  private:
    void AbrirListasEnvio();
    void AbrirLotesAReceber();
    void ImprimirExpediente(int mandado);
    void VisualizarLotes(int visao);
};
