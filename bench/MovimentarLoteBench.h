#pragma once

// The movement form's call (sp_MovimentarProcesso_Lote) as the benchmarks
// make it: one statement for a list of cases, one row per case (processo,
// erro, retorno), every other field of the form left empty.
#include <QString>
#include <QVariant>
#include <vector>

#include "LoteBench.h"
#include "movements/MovimentacaoSql.h"
#include "platform/db/Query.h"

namespace bench {

// The movement form's own statement.
inline const QString& kSqlMovimentarLote = SqlMovimentacao::kSqlMovimentarLote;

// The form's parameters for the cases `ids`: a movement of `tipo` with
// `texto` from sector `origem` to `destino` (-1: the case stays where it is),
// recorded by `usuario`.
inline void ParametrosMovimentarLote(Query& q, const std::vector<int>& ids, int tipo,
                                     const QString& texto, int origem, int destino, int usuario) {
    q.ParamByName("strListaProcesso") = ListaIds(ids);
    q.ParamByName("intMunicipioComarcaId") = 2101;
    q.ParamByName("intTipoMovimentoCNJId") = tipo;
    q.ParamByName("strMovimento") = texto;
    q.ParamByName("bolIsentaCustas") = QStringLiteral("N");
    q.ParamByName("strJustificativaIsencaoCustas") = QString();
    q.ParamByName("intJuizId") = -1;
    q.ParamByName("strListaProcessoParte") = QString();
    q.ParamByName("intMovimentoAnteriorId") = -1;
    q.ParamByName("dtaMovimentoAnterior") = QVariant();
    q.ParamByName("intSetorOrigemId") = origem;
    q.ParamByName("intSetorDestinoId") = destino;
    q.ParamByName("intTipoConclusaoId") = -1;
    q.ParamByName("intDocumentoGrupoId") = -1;
    q.ParamByName("strAtoPublicado") = QString();
    q.ParamByName("dtaPublicacao") = QVariant();
    q.ParamByName("intSituacaoEventoId") = -1;
    q.ParamByName("dtaEvento") = QVariant();
    q.ParamByName("strLocalEvento") = QString();
    q.ParamByName("intDestinatarioId") = -1;
    q.ParamByName("intTipoPeticaoId") = -1;
    q.ParamByName("bolVistosEmCorreicao") = QStringLiteral("N");
    q.ParamByName("intEscrivaoId") = -1;
    q.ParamByName("bolMudarLocalizacaoFisica") = QStringLiteral("N");
    q.ParamByName("strLocalizacao") = QString();
    q.ParamByName("strObservacao") = QString();
    q.ParamByName("bolDeclinioCompetencia") = QStringLiteral("N");
    q.ParamByName("intProcessoId_Apenso") = -1;
    q.ParamByName("intVolumes_Apenso") = -1;
    q.ParamByName("strAdvogado") = QString();
    q.ParamByName("dtaTransitoJulgado") = QVariant();
    q.ParamByName("intMandadoId") = QVariant();
    q.ParamByName("intPeticaoId") = QVariant();
    q.ParamByName("intUsuarioId") = usuario;
    q.ParamByName("bolMostraSelect") = QStringLiteral("S");
}

}  // namespace bench
