#pragma once

#include <QString>

// The statement a cover of the convict central prints from: the chosen
// cover of the session's district, whatever its number among its case's
// covers, with the year its case was opened (ano, empty for a cover of no
// case) and the box and date of the case's newest location (strCaixa,
// dtaProcessoVECLocalizacao; empty when the file was never placed) and the
// court's address of the district's configuration (strEndereco).
namespace capa_vec {

extern const QString kSqlCapaGuia;

}  // namespace capa_vec
