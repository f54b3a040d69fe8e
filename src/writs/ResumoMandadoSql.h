#pragma once

#include <QString>

// The statements of a writ's summary, its sheet and the writs of a case:
// the writ, its recipients, its steps, its bundles, its bailiffs. Each
// reads by district and writ (or case), under the tables' secrecy rule.
namespace sqlresumo {

// The writ, one row: its data with the latest step's text, the bailiff, the
// template and group, the zone, the sector, the case's number.
extern const QString kMandado;
// The writ's steps by date: dtamandadohistorico, strmandadohistoricosituacao.
extern const QString kHistorico;
// The writ's recipients by name, with the party's custody flag ("Preso")
// and the kind of recipient.
extern const QString kDestinatarios;
// The bundles that carried the writ, by bundle.
extern const QString kLotes;
// The outcomes the central records, by name.
extern const QString kSituacoes;
// The justifications of an outcome, by name.
extern const QString kJustificativas;
// The change of a returned writ's outcome.
extern const QString kAlterarRecebimento;

// The writs of a case, newest first, each with its latest step.
extern const QString kMandadosDoProcesso;
// The bailiffs of the writ's latest distribution, by name.
extern const QString kOficiaisDoMandado;
// The writ's steps, newest first.
extern const QString kHistoricoDoMandado;

}  // namespace sqlresumo
