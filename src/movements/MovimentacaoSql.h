#pragma once

#include <QString>

// The statements of the movement form and of its pages, each written once.
// Values are bound parameters; the two new-movement catalogues are the one
// template with a fixed condition put in place of its marker.
namespace SqlMovimentacao {

// The case's movements of both sources, newest first, with the columns the
// grid and the "Cadastrar" tab show.
extern const QString kSqlPrincipal;

// The types of the profile the user logged on with, in the session's sector
// and district.
extern const QString kSqlCatalogoPerfil;

// The template of the two new-movement catalogues: a user who holds profile
// 1 anywhere sees the types of every profile he holds in the session's
// sector and those of profile 4 used in that sector; anyone else the types
// of the profile he logged on with. A type linked to several profiles is
// offered once.
extern const QString kSqlCatalogoNovo;

// Every type, to show any stored movement's type.
extern const QString kSqlCatalogoCompleto;

// The markers of the template and the conditions put in their place.
extern const QString kMarcaMovAuto;
extern const QString kMarcaMovRemessa;
extern const QString kCondicaoMovAuto;
extern const QString kCondicaoMovRemessa;

// The case's latest send or return that stands.
extern const QString kSqlMovimentacaoSetor;

// Where the case's last remittance went, and whether that sector sends on.
extern const QString kSqlSetorProcesso;

// An active case of the session's sector, to be added to the batch.
extern const QString kSqlLocalizarProcesso;

extern const QString kSqlJuizes;

// The secretaries of the session's registry office in office today (a term
// without an end lasts).
extern const QString kSqlEscrivaes;

extern const QString kSqlSetores;

extern const QString kSqlTiposConclusao;
// Every document group, cancelled ones included: a movement may join an old writ.
extern const QString kSqlGruposDocumento;
extern const QString kSqlTiposPeticao;
extern const QString kSqlPeticoesAbertas;
// The case's writs not yet joined to a movement, newest first, with the
// first of their case documents.
extern const QString kSqlMandadosAbertos;
extern const QString kSqlDestinatarios;
extern const QString kSqlAdvogados;
extern const QString kSqlSituacoesEvento;
extern const QString kSqlDecisoesAnteriores;
// The case's parties; where the case lies in another sector, secrecy masks
// the names.
extern const QString kSqlPartes;
extern const QString kSqlPartesDoMovimento;
// The batch call: one movement of one type for every case of the list; one
// answer row per case (processo, erro, retorno).
extern const QString kSqlMovimentarLote;

// The case's latest conclusion while it is open.
extern const QString kSqlConclusaoAberta;

// The case's latest conclusion record, open or not: only an open one counts.
extern const QString kSqlConclusoPendente;
// Receives the case's open conclusion records: the judge's office (profile 1)
// the arrival, the secretariat (4) the return. Answers how many this call
// received; another workstation may have received them first.
extern const QString kSqlReceberConclusos;

// The case's latest physical location.
extern const QString kSqlLocalizacaoFisica;

// The case's parties, excluded ones included, or only those of one movement.
extern const QString kSqlPartesProcesso;
// One party's articles, oldest link first.
extern const QString kSqlArtigoVinculado;
extern const QString kSqlLeis;
extern const QString kSqlArtigosDaLei;
extern const QString kSqlVincularArtigo;
extern const QString kSqlDesvincularArtigo;
// The movement just recorded of a type, to learn its parties.
extern const QString kSqlUltimoMovimentoDoTipo;

// How many parties of a case are not excluded.
extern const QString kSqlContarPartes;

// The active case a case is appended to, with its number.
extern const QString kSqlPrincipalAtivo;

// The active cases appended to a case.
extern const QString kSqlApensosAtivos;

extern const QString kSqlDataHoje;

// How many subjects the case has.
extern const QString kSqlQtdAssunto;

// The appended case typed: in the session's sector (appending), appended to
// the case (removal, with its volumes), or any case of the district.
extern const QString kSqlApensoNoSetor;
extern const QString kSqlApensoDoPrincipal;
extern const QString kSqlApensoNaComarca;

// The document group of writs.
inline constexpr int kGrupoMandados = 2;

}  // namespace SqlMovimentacao
