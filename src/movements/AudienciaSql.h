#pragma once

#include <QString>

// The statements of the hearings form and of its pages.
namespace audiencia_sql {

extern const QString kSqlLista;
extern const QString kSqlJuiz;
extern const QString kSqlVaraDoProcesso;
extern const QString kSqlConciliador;
extern const QString kSqlTipoAudiencia;
extern const QString kSqlSituacao;
extern const QString kSqlDocumentos;
extern const QString kSqlSituacaoPrazo;
extern const QString kSqlFeriado;
extern const QString kSqlAudienciaAberta;
extern const QString kSqlModeloMovimento;
extern const QString kSqlCadastrar;
extern const QString kSqlExcluir;
extern const QString kSqlPapelMagistrado;

}  // namespace audiencia_sql
