#pragma once

#include <QString>

// The statements of the central of writs' desk. Every list filters by the
// session's district (bound) and by the chooser's sector, bailiff or bundle
// (bound); a search replaces the marker line "--1" by one fixed condition
// whose value is bound too (mesa_secretaria::LerBusca reads it). No widget
// here.
namespace mesa_central {

// Tab 1: the sectors of the district with a sent bundle to the central
// holding a writ at 102 not yet received.
extern const QString kSqlSecretarias;
// Tab 1: those bundles of the chosen sector.
extern const QString kSqlLoteSec;
// Tab 1: the writs of the chosen bundle not yet received.
extern const QString kSqlMandadoSec;
// Tab 1's search: the writs of every such bundle of the district.
QString SqlBuscaSec();

// Tab 2: the bailiffs with a writ received from a registry office waiting
// for them, or in an open bundle to them.
extern const QString kSqlOficiais;
// Tab 2: the chosen bailiff's writs received (103) or redistributed (113)
// and not yet in a bundle to him.
extern const QString kSqlMandadoOJ;
// Tab 2: the writs in the open bundles to the chosen bailiff (104).
extern const QString kSqlLoteOJ;
QString SqlBuscaMandadoOJ();
QString SqlBuscaLoteOJ();

// Tab 3: the bailiffs' sent bundles back to the central holding a writ at
// 106 not yet received.
extern const QString kSqlLoteOJDev;
// Tab 3: the writs of the chosen bundle at 106 not yet received.
extern const QString kSqlMandadoOJDev;
QString SqlBuscaOJDev();

// Tab 4: the sectors with a writ whose outcome the central recorded, not
// yet in a sent bundle back to them.
extern const QString kSqlSetores;
// Tab 4: the chosen sector's writs with an outcome, in no bundle back.
extern const QString kSqlMandadoSecEnv;
// Tab 4: the writs in the open bundles back to the chosen sector.
extern const QString kSqlLoteSecEnv;
QString SqlBuscaMandadoSecEnv();
QString SqlBuscaLoteSecEnv();

// The statement without the named line (a chooser's condition the listing
// or a search leaves out).
QString Sem(const QString& sql, const QString& linha);
extern const QString kCondicaoOficial;
extern const QString kCondicaoSetor;

// The bundle functions, as the desk calls them. Every answer reads the
// columns "erro" and "MSG".
extern const QString kSqlReceberLote;
extern const QString kSqlReceberMandado;
extern const QString kSqlLoteCriarOficial;
extern const QString kSqlLoteCriarSetor;
extern const QString kSqlLoteIncluir;
extern const QString kSqlLoteRetirar;
extern const QString kSqlLoteCancelarAberto;
extern const QString kSqlEnviarLote;          // :intTipo 2 or 4
extern const QString kSqlLoteRemoverAbertos;  // :intTipo 2 or 4

}  // namespace mesa_central
