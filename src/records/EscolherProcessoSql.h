#pragma once

#include <QString>

// The case query's statements. Every search is one call of one of the
// SP_EscolherProcesso_*_1 procedures and ends with the session's scope
// (layout, reach, registry office, sector, exceptional distribution).
namespace escolha_processo {

// The scope by which the database applies the secrecy rule.
extern const QString kSqlEscopoSessao;
// The searches by unique number, party, old number, lawyer and other data.
extern const QString kSqlPesquisaNumeroUnico;
extern const QString kSqlPesquisaParte;
extern const QString kSqlPesquisaNumeroAntigo;
extern const QString kSqlPesquisaAdvogado;
extern const QString kSqlPesquisaOutros;
// The lists of the party page's filters.
extern const QString kSqlCompetencias;
extern const QString kSqlProcessoStatus;
// The parties of one case, masked when the case is secret.
extern const QString kSqlParteVinculada;
// The parties of one case as the older chooser lists them: natural persons
// and the others, excluded parties left out, of the district. Unless the
// session reads without restriction (:bolAcessoIrrestrito 'S'), every value
// of a party whose link to the case is secret leaves the server masked.
extern const QString kSqlPartesEscolhaAntiga;
// The default origin unit of the number entry; with a registry office the
// text's "--1" is replaced by kFiltroVaraDoCartorio.
extern const QString kSqlUnidadeOrigem;
extern const QString kFiltroVaraDoCartorio;

}  // namespace escolha_processo
