#pragma once

#include <QList>
#include <functional>

class QWidget;
class TFormProtocoloEntrega;
class TFormRelatorioReciboMovimentacao;

// The prints of a movement. Each is previewed over the parent, or handed to
// the given stand-in when there is one; a print that cannot be built is told
// and undoes nothing that was recorded.

// The receipt of one carga or remittance movement.
void ImprimirReciboMovimento(
    QWidget* pai, int movimentoId,
    const std::function<void(TFormRelatorioReciboMovimentacao&)>& AoMostrarRecibo);

// The delivery (envio) or return protocol of the cases just sent or
// returned, the appended cases that moved along included, after asking.
void OferecerProtocoloEntrega(
    QWidget* pai, const QList<int>& lote, const QList<int>& apensos, int tipo, bool envio,
    const std::function<void(TFormProtocoloEntrega&)>& AoMostrarProtocolo);
