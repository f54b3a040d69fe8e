#pragma once

#include <functional>

#include "framework/FormBasico.h"

class QGroupBox;
class QLabel;
class QPushButton;

// "Protocolo de processos enviados": the protocols the session's sector sent
// to one destination in a period, one row each, and the reprint of one.
class TFormProtocolosProcessosEnviados : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormProtocolosProcessosEnviados(QWidget* dono = nullptr);

    TwwDBLookupCombo* IntSetorOrigemId;
    TwwDBLookupCombo* IntSetorDestinoId;
    TwwDBDateTimePicker* DtaInicio;
    TwwDBDateTimePicker* DtaTermino;
    QPushButton* btnPesquisar;
    TwwDBGrid* dbgLotes;
    QLabel* lblQtdItens;

    TADOQuery* sqlSetorOrigem;
    TADOQuery* sqlSetorDestino;
    TADOQuery* SqlLotes;
    TDataSource* DsSqlLotes;

    // Previews a protocol (origin, destination, user, dtaEnvio text); the
    // default builds TFormRelatorioProtocoloEnviarReceber; replaced by tests.
    std::function<void(int origem, int destino, int usuario, const QString& dtaEnvio)>
        ReimprimirProtocolo;

    void FormShow() override;
    void PesquisarClick();
    void ImprimirClick();
};
