/*
 * Prepares the two receipts offered after a movement, one for a single movement and one for a list
 * of cases, and previews them. Both create the report form on the stack, give it its data and then
 * pass it to the callback or to Visualizar, so the form lives only until that call returns and a
 * callback must not keep the reference. Exceptions become a message with their text and do not
 * reach the caller.
 */
#include "movements/ImpressoesMovimentacao.h"

#include <QDate>
#include <QStringList>

#include "movements/FormProtocoloEntrega.h"
#include "movements/FormRelatorioReciboMovimentacao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"

void ImprimirReciboMovimento(
    QWidget* pai, int movimentoId,
    const std::function<void(TFormRelatorioReciboMovimentacao&)>& AoMostrarRecibo) {
    // Zero and negative ids are turned away before any report is created.
    if (movimentoId <= 0) {
        MensagemErro(QStringLiteral("Número do movimento não informado."));
        return;
    }
    CursorEspera espera;
    try {
        TFormRelatorioReciboMovimentacao recibo;
        recibo.DefinirMovimento(movimentoId);
        if (AoMostrarRecibo)
            AoMostrarRecibo(recibo);
        else
            recibo.Visualizar(pai);
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Não foi possível gerar o recibo. ERRO: ") +
                     QString::fromUtf8(e.what()));
    }
}

void OferecerProtocoloEntrega(
    QWidget* pai, const QList<int>& lote, const QList<int>& apensos, int tipo, bool envio,
    const std::function<void(TFormProtocoloEntrega&)>& AoMostrarProtocolo) {
    QList<int> processos = lote;
    // Appended cases follow the batch, and one already listed is not repeated: a batch of 5,7 with
    // appended 7,9 gives 5,7,9, both in the question and in the protocol.
    for (int apenso : apensos)
        if (!processos.contains(apenso)) processos.append(apenso);
    QStringList ids;
    for (int id : std::as_const(processos)) ids << QString::number(id);
    if (!Confirmar(
            QStringLiteral(
                "Deseja imprimir o recibo dessa movimentação referente ao(s) processo(s) nº ") +
            ids.join(QLatin1Char(',')) + QLatin1Char('?')))
        return;
    try {
        TFormProtocoloEntrega protocolo;
        protocolo.LblDtaMovimento->texto =
            QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        protocolo.Titulo->texto = envio ? QStringLiteral("PROTOCOLO DE ENTREGA DE PROCESSOS")
                                        : QStringLiteral("PROTOCOLO DE DEVOLUÇÃO DE PROCESSOS");
        // The cases and the type are set before the main query is opened, and the query is opened
        // before the report is shown.
        protocolo.DefinirMovimentacao(processos, tipo);
        protocolo.sqlPrincipal.Open();
        protocolo.rel.Copias(2);
        if (AoMostrarProtocolo)
            AoMostrarProtocolo(protocolo);
        else
            protocolo.Visualizar(pai);
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Não foi possível gerar o recibo. ERRO: ") +
                     QString::fromUtf8(e.what()));
    }
}
