#pragma once

#include <QString>

// The statements of the outcome of a returned writ, and the two lists of the
// central's desk it works on: the returned bundles not yet received and the
// writs of one of them still to take in.
namespace sqlrecebimento {

// The district's returned bundles still to be received; :intMunicipioComarcaId.
extern const QString kLotesDevolvidos;
// The writs of one returned bundle still to take in; :intMunicipioComarcaId and
// :intTransferenciaLoteId.
extern const QString kMandadosDevolvidos;
// The recipients of one writ with what the last outcome made of them.
extern const QString kDestinatarios;
extern const QString kReceber;

}  // namespace sqlrecebimento
