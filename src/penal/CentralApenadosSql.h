#pragma once

#include <QString>

// The statements of the convict central. Each list keeps to the session's
// district (:intMunicipioComarcaId).
namespace central_apenados {

// The convict with the names of its regime, status and place, and the codes
// of sex, schooling and marital status decoded.
extern const QString kSqlApenado;
// The benefit dates the database computes for the convict.
extern const QString kSqlBeneficios;
// The convict's execution cases of both origins, newest first.
extern const QString kSqlProcessos;
// The parties of the case records linked to the convict.
extern const QString kSqlVinculados;
// The convict's own movements, newest first.
extern const QString kSqlMovimentacao;
// Where the current case's file has lain, newest first.
extern const QString kSqlLocalizacao;
// The convict's covers and certificates, newest number first.
extern const QString kSqlCapas;
extern const QString kSqlAtestados;
// The district's name, which a new certificate's texts write.
extern const QString kSqlNomeComarca;

}  // namespace central_apenados
