#pragma once

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

#include "platform/relatorio/Relatorio.h"

class Query;

// What the case sheet and the complete record share: the statements of the
// lists of one case (parameters :intProcessoId and :intMunicipioComarcaId)
// and the way a list prints under its case, with its heading and captions.
namespace listas_processo {

extern const QString kSqlCartaPrecatoria;
extern const QString kSqlInquerito;
// The case's parties that were not excluded, with the mother's name of a
// natural person or the trade name of a legal one, passive after active.
extern const QString kSqlParte;
// The case's distributions, the newest first.
extern const QString kSqlDistribuicao;
// Only the distribution or distributions of the latest date.
extern const QString kSqlUltimaDistribuicao;
extern const QString kSqlPeticao;

// Closes the list and opens it again for the case, in the session's district.
void Reabrir(Query& lista, const QVariant& processoId);

// A bold caption and, right after it, the field (named as the field).
relatorio::Texto& Rotulado(relatorio::Banda& banda, const QString& legenda, const QString& campo,
                           double x, double y, double largura);
// The list's heading, with its column captions (text, x in mm) under it.
void TituloLista(relatorio::Secao& secao, const QString& titulo,
                 std::initializer_list<std::pair<QString, double>> colunas = {});
// A row of the list with the caption on its first row only.
void LinhaComLegenda(relatorio::Secao& secao, const QString& legenda, const QString& nomeLegenda,
                     const QString& campo, const QString& nomeCampo);
// Case number, opening date and complete national class in columns.
void LinhaProcesso(relatorio::Secao& secao, const QString& campoProcesso, const QString& prefixo);

relatorio::Secao& SecaoCartaPrecatoria(relatorio::Secao& secao);
relatorio::Secao& SecaoInquerito(relatorio::Secao& secao);
relatorio::Secao& SecaoPeticao(relatorio::Secao& secao);
// The distributions; the registry office's caption is "Secretaria:" or,
// with `legendaCartorio`, what it answers for the row.
relatorio::Secao& SecaoDistribuicao(relatorio::Secao& secao, const QString& legendaReferencia,
                                    const QString& campoReferencia,
                                    relatorio::Formula legendaCartorio);

}  // namespace listas_processo
