#pragma once

#include <QString>
#include <initializer_list>

class TADOQuery;

// The statements of the delivery and return windows and of the delivery
// protocol. Every value is a bound parameter; every list is of the session
// district. Case numbers are padded with '0' to 25 characters, as the quick
// search composes them.
namespace sqlentrega {

// The bailiffs serving the registry office now (or without an end).
extern const QString kOficiais;
// The writs issued (latest step 1) and given to the bailiff, with how many
// recipients each has.
extern const QString kExpedidos;
// The writs delivered to the bailiff today (latest step 2 of today).
extern const QString kEntreguesHoje;
// The delivery protocol: today's deliveries with the template and group.
extern const QString kProtocolo;
// The writs delivered and not returned (latest step by time: 2).
extern const QString kADevolver;
// The writs the bailiff returned today.
extern const QString kDevolvidosHoje;
// The outcomes offered.
extern const QString kResultados;
// The recipients of a writ with the name and kind of each.
extern const QString kDestinatarios;
// The bailiff of the session's user.
extern const QString kOficialDoUsuario;

extern const QString kEntregar;
extern const QString kCancelarEntrega;
extern const QString kDevolver;
extern const QString kCancelarDevolucao;

// Reopens a window's writ lists for the session's office and the bailiff
// chosen.
void ReabrirListasDoOficial(std::initializer_list<TADOQuery*> listas, int oficial);

}  // namespace sqlentrega
