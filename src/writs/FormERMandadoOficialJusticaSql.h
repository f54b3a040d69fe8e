#pragma once

#include <QString>

// The statements of the bailiff's writ desk. The lists bind the session's
// district and the desk's bailiff; every change goes through the bundle
// steps of the database, which lock and check again what the lists showed.
namespace sqlmesaoficial {

// The bailiff the session's user is (the first, by id).
extern const QString kOficialDoUsuario;

// Page 1: the central's bundles holding an unreceived writ of this bailiff,
// and the writs of one of them.
extern const QString kLotesAReceber;
extern const QString kMandadosAReceber;
// The same writs over every bundle to receive, with a search condition.
QString MandadosAReceberPesquisa(const QString& condicao);

// Page 2: the writs received and not yet bundled back, and the writs in the
// bailiff's open return bundles.
extern const QString kAEnviar;
extern const QString kPendentes;
QString AEnviarPesquisa(const QString& condicao);
QString PendentesPesquisa(const QString& condicao);

// The search conditions by kind (0 writ or its old number, 1 unique case
// number, 2 case id), each on the parameter :valor.
QString CondicaoPesquisa(int tipo);

// The bundle steps.
extern const QString kReceberLote;
extern const QString kReceberMandado;
extern const QString kCriarLote;
extern const QString kIncluir;
extern const QString kRetirar;
extern const QString kCancelarAberto;
extern const QString kEnviar;
extern const QString kRemoverAbertos;

}  // namespace sqlmesaoficial
