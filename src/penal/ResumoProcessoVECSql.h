#pragma once

#include <QString>

// The statements of the execution case's summary, its header and its cover;
// each filters by the case (intProcessoVECId) and the session's district
// (intMunicipioComarcaId).
namespace resumo_vec {

// The case with its names; strPenaAplicada "2 ANO(S) , 3 MÊS(ES) , 25 DIA(S) ".
extern const QString kSqlProcessoVEC;
// Newest first.
extern const QString kSqlMovimentacaoVEC;
// One movement (intMovimentacaoVECId) with its type's flags and its regime.
extern const QString kSqlAdicionalMovimentacaoVEC;
extern const QString kSqlArtigoVEC;
// The cases of origin (bolUnificado 'N') and the unified ones ('S'):
// parameter bolUnificado.
extern const QString kSqlProcessosRelacionados;
// The appended cases both ways: the other case with strTipo 'Apenso' or
// 'Principal', newest first.
extern const QString kSqlProcessoApensoVEC;
extern const QString kSqlCalculoPena;
// The days from dtaHoje to the release and to each fraction of the whole
// days from the start of the sentence to the release (never below 0), from
// the latest calculation.
extern const QString kSqlValoresCalculados;
// The origins' numbers and kinds, for the header's lookup.
extern const QString kSqlRelacionados;
// The cover's main query: as kSqlProcessoVEC with "MES(S)".
extern const QString kSqlCapa;

}  // namespace resumo_vec
