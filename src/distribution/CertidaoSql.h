#pragma once

#include <QString>

// The statements of the certificate form, each written once. Values are
// bound parameters; the list's conditions are added by its filter.
namespace SqlCertidao {

// The district's certificates: the list of "Consultar"; its conditions are
// added by the filter.
extern const QString kSqlLista;

extern const QString kOrdemLista;
extern const QString kSqlTipos;
// The cases of a certificate, with the first party of the active side.
extern const QString kSqlCasos;

extern const QString kSqlCadastrar;
extern const QString kSqlPositivaGravada;
extern const QString kSqlCasoDaComarca;
extern const QString kSqlIncluirCaso;
extern const QString kSqlExcluirCaso;
extern const QString kSqlExcluirCasos;
extern const QString kSqlExcluir;
extern const QString kSqlTornarNegativa;
extern const QString kSqlEmitir;

}  // namespace SqlCertidao
