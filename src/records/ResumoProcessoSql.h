#pragma once

#include <QString>

// The statements of the case summary. Each reads one list of the case,
// bound by :intProcessoId and :intMunicipioComarcaId (those of one party's
// link also by :intProcessoParteId).
namespace resumo_processo {

// The case: its view, first origin, current location and main case.
extern const QString kSqlProcesso;
// The movements, numbered from the newest; a case of another sector appends
// kFiltroMovimentoVisivel, and every text ends with kOrdemMovimento.
extern const QString kSqlMovimento;
extern const QString kFiltroMovimentoVisivel;
extern const QString kOrdemMovimento;

extern const QString kSqlAssunto;
extern const QString kSqlLocalizacao;
extern const QString kSqlDependentes;
extern const QString kSqlDistribuicao;
extern const QString kSqlCartaPrecatoria;
extern const QString kSqlInquerito;
extern const QString kSqlPeticao;
extern const QString kSqlParte;
extern const QString kSqlParteAdvogado;
extern const QString kSqlParteHistorico;
extern const QString kSqlParteArtigo;
extern const QString kSqlCustas;
extern const QString kSqlDesmembrado;
extern const QString kSqlDependencia;
extern const QString kSqlConexao;
extern const QString kSqlConectadoA;
extern const QString kSqlApenso;
extern const QString kSqlDocumento;
extern const QString kSqlObjeto;
extern const QString kSqlArma;
extern const QString kSqlValor;
extern const QString kSqlCda;

}  // namespace resumo_processo
