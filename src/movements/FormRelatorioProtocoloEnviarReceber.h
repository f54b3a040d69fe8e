#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "framework/FormRelatorioBasico.h"

class QWidget;

// The protocol of one send: the cases with their class and dates (the parties
// too when they come from the distribution sector), the appended cases that
// travelled with them, and a line for each of the two sectors at the end.
class TFormRelatorioProtocoloEnviarReceber : public TFormRelatorioBasico {
  public:
    TFormRelatorioProtocoloEnviarReceber();

    // The cases just sent (and their active appended cases), as they are now.
    void PrepararEnviados(const QList<int>& enviados);
    // A protocol sent earlier: origin, destination, user and its dtaEnvio as
    // "yyyy-mm-dd hh:mi:ss.mmm"; the distribution current at that moment.
    void PrepararProtocolo(int setorOrigemId, int setorDestinoId, int usuarioId,
                           const QString& dtaEnvioCompleto);

    // The parties of every case the protocol lists, read in one query.
    Query sqlParte;
    relatorio::Texto* StrSetorOrigem;
    relatorio::Texto* StrSetorDestino;
    relatorio::Banda* QRBandPartes;

  private:
    // sqlParte's rows shown one case at a time under each case.
    relatorio::DadosAgrupados partes_;
    // The cases whose parties sqlParte holds.
    std::shared_ptr<const Resultado> partesLidasDe_;
    // Reads the parties of the listed cases, unless read for these rows.
    void LerPartes();
};

// Previews the protocol of the ids just sent. Throws when the report cannot
// be built.
void ImprimirProtocoloEnviados(QWidget* pai, const QList<int>& enviados);
