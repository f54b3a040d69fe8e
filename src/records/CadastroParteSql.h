/*
 * Declares the SQL texts of the party register, with values bound by named parameters. They are
 * built at program start-up, so another file's global initialisers must not read them.
 */
#pragma once

#include <QString>
#include <QStringList>

// The statements of the party register and of its pages.
namespace cadastro_parte_sql {

extern const QString kSqlUmaParte;
extern const QString kSqlListaPartes;
// Left in place, the marker is an SQL comment and the query runs without the extra filter.
extern const QString kMarcaFiltro;
extern const QString kFiltroParteSalva;
extern const QString kSqlDocumentos;
extern const QString kSqlAlcunhas;
extern const QString kSqlCaracteristicas;
extern const QString kSqlGruposLivres;
extern const QString kSqlTiposCaracteristica;
extern const QString kSqlNaturalidade;
extern const QString kSqlDocumentoDaParte;
extern const QString kSqlCadastrarParte;
extern const QString kSqlIdParteFisica;
extern const QString kSqlIdParteJuridica;
extern const QString kSqlAlterarParteJuridica;
extern const QString kSqlAlterarParteFisica;
extern const QString kSqlApagarPerfilOrgao;
extern const QString kSqlInserirPerfilOrgao;
extern const QString kSqlProcessosDaParte;
extern const QString kSqlInserirDocumento;
extern const QString kSqlApagarDocumento;
extern const QString kSqlInserirAlcunha;
extern const QString kSqlApagarAlcunha;
extern const QString kSqlInserirCaracteristica;
extern const QString kSqlApagarCaracteristica;
extern const QString kSqlAlterarParte;
extern const QString kFragmentoNomeParte;
// The marker includes its line break, as the fragment does, so replacing it swaps one whole line.
extern const QString kMarcaNomeParte;
// Aliases and traits are found through tblParteFisica, so they must go before that row does.
extern const QStringList kSqlApagarParte;

}  // namespace cadastro_parte_sql
