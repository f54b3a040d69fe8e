#pragma once

#include <functional>

#include "framework/FormBasico.h"
#include "writs/LotesMandadosConsultas.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class TFormRelatorioBasico;

// "Lotes de mandados enviados / recebidos": the bundles that left or reached
// a desk, newest first, with the writs of the selected one; the report of
// past bundles (the whole list shown, or the selected bundle), the bundle's
// protocol, and the cancelling of a sending nobody has received from yet.
//
// The desk that opens it calls Abrir with its view before showing it, and
// reads EnvioCancelado once it has closed.
class TFormLotesRecebidosEnviadosCM : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormLotesRecebidosEnviadosCM(QWidget* dono = nullptr);

    void Abrir(const lotes_mandados::AberturaLotes& abertura);
    bool EnvioCancelado = false;

    QComboBox* cmbQtdRegistros;
    QLineEdit* intMandadoId;
    QPushButton* btnLocalizarMandado;
    TwwDBGrid* dbgLotes;
    TwwDBGrid* dbgMandados;
    QPushButton* btnCancelarEnvio;
    QMenu* pmImpressao;
    TADOQuery* sqlLotes;
    TADOQuery* sqlMandados;

    void FormShow() override;
    void sqlLotesAfterScroll();
    void cmbQtdRegistrosChange();
    void btnLocalizarMandadoClick();
    void Listagem1Click();
    void Lote1Click();
    void Protocolo1Click();
    void btnCancelarEnvioClick();

    // How a print is shown (a preview; the tests read it instead).
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;

  private:
    // The list as shown now: the row limit, or the writ searched.
    lotes_mandados::FiltroLotes filtro_;
    lotes_mandados::AberturaLotes abertura_;

    void AbrirLotes(const lotes_mandados::FiltroLotes& filtro);
    int LoteSelecionado() const;
    void ImprimirAntigos(bool soSelecionado);
};
