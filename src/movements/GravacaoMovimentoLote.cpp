/*
 * Sends one movement for a whole list of cases to the database in a single statement and turns the
 * answer rows into ResultadoLote values. The caller fills DadosMovimentoLote beforehand, and its
 * fields are bound to the statement's parameters, with a few values fixed or adjusted here. The
 * call and the reading of its answer share one transaction, confirmed after the last row has been
 * read, so an exception on the way leaves it unconfirmed and goes on to the caller.
 */
#include "movements/GravacaoMovimentoLote.h"

#include "movements/MovimentacaoSql.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

QString SimNao(bool valor) {
    return valor ? QStringLiteral("S") : QStringLiteral("N");
}

}  // namespace

// A refused case does not throw: its row joins the list like the others, so the caller must look
// at erro and retorno of each line to learn what failed.
QList<ResultadoLote> GravarMovimentoLote(Conexao& conexao, const DadosMovimentoLote& d) {
    QList<ResultadoLote> linhas;
    // Declared before the query, so on leaving the function the query is destroyed first and the
    // transaction last.
    Transacao transacao(conexao);
    Query lote(conexao, SqlMovimentacao::kSqlMovimentarLote);
    lote.ParamByName("strListaProcesso") = d.strListaProcesso;
    lote.ParamByName("intMunicipioComarcaId") = d.intMunicipioComarcaId;
    lote.ParamByName("intTipoMovimentoCNJId") = d.intTipoMovimentoCNJId;
    lote.ParamByName("strMovimento") = d.strMovimento;
    lote.ParamByName("bolIsentaCustas") = QStringLiteral("N");
    lote.ParamByName("strJustificativaIsencaoCustas") = QString();
    lote.ParamByName("intJuizId") = d.intJuizId;
    lote.ParamByName("strListaProcessoParte") = d.strListaProcessoParte;
    lote.ParamByName("intMovimentoAnteriorId") = d.intMovimentoAnteriorId;
    lote.ParamByName("dtaMovimentoAnterior") = d.dtaMovimentoAnterior;
    lote.ParamByName("intSetorOrigemId") = d.intSetorOrigemId;
    lote.ParamByName("intSetorDestinoId") = d.intSetorDestinoId;
    lote.ParamByName("intTipoConclusaoId") = d.intTipoConclusaoId;
    lote.ParamByName("intDocumentoGrupoId") = d.intDocumentoGrupoId;
    lote.ParamByName("strAtoPublicado") = d.strAtoPublicado;
    lote.ParamByName("dtaPublicacao") = d.dtaPublicacao;
    lote.ParamByName("intSituacaoEventoId") = d.intSituacaoEventoId;
    lote.ParamByName("dtaEvento") = d.dtaEvento;
    lote.ParamByName("strLocalEvento") = d.strLocalEvento;
    lote.ParamByName("intDestinatarioId") = d.intDestinatarioId;
    lote.ParamByName("intTipoPeticaoId") = d.intTipoPeticaoId;
    lote.ParamByName("bolVistosEmCorreicao") = d.bolVistosEmCorreicao;
    lote.ParamByName("intEscrivaoId") = d.intEscrivaoId;
    lote.ParamByName("bolMudarLocalizacaoFisica") = SimNao(d.mudarLocalizacaoFisica);
    // With the flag off, the location and the note go as null strings, whatever the caller left in
    // those fields.
    lote.ParamByName("strLocalizacao") = d.mudarLocalizacaoFisica ? d.strLocalizacao : QString();
    lote.ParamByName("strObservacao") = d.mudarLocalizacaoFisica ? d.strObservacao : QString();
    lote.ParamByName("bolDeclinioCompetencia") = SimNao(d.declinioCompetencia);
    lote.ParamByName("intProcessoId_Apenso") = d.intProcessoIdApenso;
    lote.ParamByName("intVolumes_Apenso") = d.intVolumesApenso;
    lote.ParamByName("strAdvogado") = d.strAdvogado;
    lote.ParamByName("dtaTransitoJulgado") = d.dtaTransitoJulgado;
    lote.ParamByName("intMandadoId") = d.intMandadoId;
    lote.ParamByName("intPeticaoId") = d.intPeticaoId;
    lote.ParamByName("intUsuarioId") = d.intUsuarioId;
    lote.ParamByName("bolMostraSelect") = QStringLiteral("S");
    lote.Open();
    for (lote.First(); !lote.Eof(); lote.Next())
        linhas.append({lote.FieldByName("processo").AsInteger(),
                       lote.FieldByName("erro").AsInteger(),
                       lote.FieldByName("retorno").AsString()});
    // Rows that carry an error do not hold this back; otherwise one refused case would undo the
    // cases recorded beside it.
    transacao.Confirmar();
    return linhas;
}
