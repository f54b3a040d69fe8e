#pragma once

#include <functional>

#include "framework/FormBasicoProcesso.h"

class QLabel;
class QLineEdit;
class QCheckBox;
class QTabWidget;
class QTextEdit;
class TFormResumoExpediente;

// "Consultar Mandado": every writ of one case with its current situation,
// and for the writ chosen its recipients, its bailiffs of the latest
// distribution, its steps and its document; a double click opens the
// writ's summary. Nothing on this screen writes.
class TFormControlarMandadoCM : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormControlarMandadoCM(QWidget* dono = nullptr);

    QTabWidget* PageControl1;
    QLineEdit* edtMandado;
    TwwDBGrid* wwDBGrid1;
    QLabel* lblModelo;
    QLabel* lblSituacao;
    QLabel* lblPrazo;
    QCheckBox* bolMandadoUrgente;
    QTextEdit* strObservacao;
    QLabel* lblDistrito;
    TwwDBGrid* grdPartes;
    TwwDBGrid* grdOficiais;
    TwwDBGrid* grdHistorico;
    QTextEdit* txtDocumento;
    TADOQuery* SqlMandadoParte;
    TADOQuery* sqlMandadoOficialJustica;
    TADOQuery* SqlMandadoHistorico;

    // How the writ's summary is shown (modal; the tests drive it instead).
    std::function<void(TFormResumoExpediente&)> MostrarResumo;

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;
    void SqlPrincipalAfterScroll() override;
    void LocalizarClick() override;
    void AbrirResumo();

  private:
    void CriarExpediente(QWidget* pagina);
    void CriarDetalhes(QWidget* pagina);
    void FecharDetalhes();
};
