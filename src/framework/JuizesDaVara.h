#pragma once

#include <QString>

// The judges of a court, one question per list a screen shows. Who sits at a
// court on a day is decided by the database (fnJuizesDaVara), so every
// screen lists the same people; these texts only pick the columns, filters
// and order a screen binds to. All of them take :intMunicipioComarcaId.

// The judges who sit at the court today (:intVaraId): intJuizId,
// dtatermino (end of the judge's latest period there, null while one has
// none) and strJuiz, by name.
const QString& SqlJuizesAtivosDaVara();

// Every judge who ever had a period at the court (:intVaraId), sitting or
// not, so that an old case can be named after the judge who decided it:
// intJuizId and strJuiz, by name.
const QString& SqlJuizesQueServiramNaVara();

// The judges who sit at the case's court (:intVaraId) today, and the
// case's own judge (:intProcessoId): intJuizId and strJuiz, by name.
const QString& SqlJuizesDoProcesso();

// As SqlJuizesDoProcesso, on the day :dta instead of today.
const QString& SqlJuizesDoProcessoNaData();

// The judges of the district's courts, of one court when :intVaraId is not
// null: one row per judge, strJuiz, intJuizId and status ("Ativo" when he
// sits at any of them today, else "Inativo"), the sitting ones first, then
// by name.
const QString& SqlJuizesComSituacao();

// The judges of the courts of a registry office (:intCartorioId): strJuiz,
// intJuizId, intVaraId, status ("Ativo" or "Inativo" at that court today)
// and intMunicipioComarcaId, one row per judge and court, the sitting ones
// first, then by name.
const QString& SqlJuizesDoCartorio();

// The judges who sit today at a court of the registry office
// (:intCartorioId), once each: intJuizId and strJuiz in upper case, by name.
const QString& SqlJuizesAtivosDoCartorio();

// The judges who sit today at any court of the district, once each:
// intJuizId and strJuiz, by name.
const QString& SqlJuizesAtivosDoDistrito();

// A condition on a court of a court list (its columns v.intMunicipioComarcaId and v.intVaraId):
// the judge :intJuizExcluidoId sits there today. False for a null judge, so a list that leaves
// out the courts of a judge excluded from a distribution leaves out none when nobody is.
const QString& SqlJuizExcluidoSentaNaVara();
