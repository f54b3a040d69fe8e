#pragma once

#include <functional>

#include "framework/FormBasico.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
struct RespostaProcedimento;
class TFormLotesRecebidosEnviadosCM;
class TFormRelatorioBasico;

// The bailiff's writ desk: on its first page he receives the bundles the
// central of writs sent him, whole or writ by writ; on its second he puts the
// writs he served in one return bundle and sends it to the central. Every
// change is one bundle step of the database, which checks again what the
// lists showed; the desk itself writes nothing. It works for the bailiff the
// user is and lists only that bailiff's writs.
class TFormERMandadoOficialJustica : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormERMandadoOficialJustica(QWidget* dono = nullptr);
    void ConsultarClick() override;

    QLabel* txtOficialJustica;
    QTabWidget* pcMandados;
    QWidget* tsAReceber;
    QWidget* tsAEnviar;

    TADOQuery* sqlOficialJustica;
    TADOQuery* sqlLoteAReceber;
    TADOQuery* sqlMandadoAReceber;
    TADOQuery* sqlAEnviar;
    TADOQuery* sqlPendenteDeEnvio;
    TwwDBGrid* dbAReceber;
    TwwDBGrid* dbListaMandados;
    TwwDBGrid* dbAEnviar;
    TwwDBGrid* dbPendentesAEnviar;

    QPushButton* btnReceberTodos;
    QPushButton* btnReceber;
    QPushButton* btnAtualizar1;
    QPushButton* btnPesquisarLotesCenOfi;
    QComboBox* cmbTipoPesquisaReceber;
    QLineEdit* edtPesquisaReceber;
    QPushButton* btnPesquisarReceber;
    QPushButton* btnAdicionar;
    QPushButton* btnCancelar;
    QPushButton* btnEnviar;
    QPushButton* btnCancelarLote;
    QPushButton* btnAtualizar2;
    QPushButton* btnPesquisarLotesOfiCen;
    QComboBox* cmbTipoPesquisaEnviar;
    QLineEdit* edtPesquisaEnviar;
    QPushButton* btnPesquisarEnviar;
    QAction* Listagem1;
    QAction* Expediente1;

    // The bailiff the desk works for (0 when the user is none).
    int OficialJusticaId() const { return oficial_; }

    // How the protocol of a sent bundle is shown (a preview; the tests read
    // it instead), and how the past-bundles viewer is shown (modally).
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;
    std::function<void(TFormLotesRecebidosEnviadosCM&)> MostrarLotesAntigos;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

    void btnReceberTodosClick();
    void btnReceberClick();
    void btnAtualizar1Click();
    void btnPesquisarReceberClick();
    void btnAdicionarClick();
    void btnCancelarClick();
    void btnEnviarClick();
    void btnCancelarLoteClick();
    void btnAtualizar2Click();
    void btnPesquisarEnviarClick();
    void btnPesquisarLotesCenOfiClick();
    void btnPesquisarLotesOfiCenClick();

  private:
    void ConstruirAReceber();
    void ConstruirAEnviar();
    bool LerOficial();
    void AbrirLotes(int manterLote = 0);
    void AbrirMandadosDoLote();
    void AbrirListasEnvio();
    void Habilitar();
    // A bundle step on the current pending row's bundle; false when it was refused.
    bool PassoNoLote(const QString& sql, bool comMandado, const QString& falha);
    void ImprimirProtocolo(int lote);
    // Shows the desk's past bundles of one view; true when a sending was
    // cancelled there.
    bool VerLotesAntigos(bool enviados);
    bool Recusado(const RespostaProcedimento& r, const QString& falha);

    int oficial_ = 0;
    QString nomeOficial_;
};
