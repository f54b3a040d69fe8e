/*
 * Reads the situation of a batch's cases in one query and archives them one at a time through a
 * database procedure. ArquivarCasoDoLote wraps the call of ChamarArquivarProcesso and the caller's
 * follow-up step in one transaction per case, so a refused case leaves those already confirmed as
 * they are. The procedure's error code decides whether anything is confirmed.
 */
#include "movements/ArquivamentoLote.h"

#include <QStringList>

#include "movements/ArquivamentoRegras.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

// The ids travel as one text parameter that the statement casts to an integer array.
const QString kSqlSituacao = QStringLiteral(
    "select v.intProcessoId, v.intProcessoStatusId, v.strProcessoStatus, v.intSetorId,\n"
    "       fnProcessoConclusoJuiz(v.intMunicipioComarcaId, v.intProcessoId) as bolConcluso\n"
    "  from viewProcesso v\n"
    " where v.intProcessoId = any(cast(:processos as integer[]))\n"
    "   and v.intMunicipioComarcaId = :intMunicipioComarcaId");

// The procedure is called through a select, so opening the query is what runs it, and its answer
// is read as a row.
const QString kSqlArquivar = QStringLiteral(
    "select * from SP_ArquivarProcesso(:intProcessoId, :intMunicipioComarcaId, :Status, :Juiz,"
    " :tipomovimento, :strMotivo, :bolIsentaCustas, :fase, :intUsuarioId,"
    " :BolBaixadoComCustasPendente, :bolBaixaAutomatica, :bolMostraSelect)");

// The phase an archiving records on the case's status entry.
constexpr int kFaseArquivamento = 10;

}  // namespace

QHash<int, SituacaoArquivamentoLote> LerSituacoesArquivamentoLote(Conexao& conexao, int comarcaId,
                                                                  const QList<int>& processos) {
    QHash<int, SituacaoArquivamentoLote> casos;
    QStringList ids;
    // Every requested id gets its entry before the query runs. A case the view does not return for
    // this district therefore stays in the result with only ProcessoId filled in, and a repeated
    // id ends up as a single entry.
    for (int processo : processos) {
        casos[processo].ProcessoId = processo;
        ids << QString::number(processo);
    }
    if (processos.isEmpty()) return casos;
    // One statement for the pass: the wide case view costs more to plan
    // than to run, once per case it was most of a batch's wait.
    Query situacao(conexao, kSqlSituacao);
    // Builds the array in PostgreSQL's text form: cases 12 and 15 become "{12,15}".
    situacao.ParamByName("processos") = QStringLiteral("{%1}").arg(ids.join(u','));
    situacao.ParamByName("intMunicipioComarcaId") = comarcaId;
    situacao.Open();
    for (; !situacao.Eof(); situacao.Next()) {
        SituacaoArquivamentoLote& caso = casos[situacao.FieldByName("intProcessoId").AsInteger()];
        caso.StatusId = situacao.FieldByName("intProcessoStatusId").AsInteger();
        caso.StatusNome = situacao.FieldByName("strProcessoStatus").AsString();
        caso.SetorId = situacao.FieldByName("intSetorId").AsInteger();
        caso.Concluso = situacao.FieldByName("bolConcluso").AsBoolean();
    }
    return casos;
}

// The flag definitivo sets the status, the movement type and the automatic write-off together, so
// the three always agree. No transaction is opened here; a caller that needs one opens it first,
// as ArquivarCasoDoLote does.
RespostaArquivamento ChamarArquivarProcesso(Conexao& conexao, const PedidoArquivamentoLote& pedido,
                                            int processoId, bool definitivo,
                                            const QString& custas) {
    Query arquivar(conexao, kSqlArquivar);
    arquivar.ParamByName("intProcessoId") = processoId;
    arquivar.ParamByName("intMunicipioComarcaId") = pedido.ComarcaId;
    arquivar.ParamByName("Status") =
        definitivo ? kStatusArquivadoDefinitivo : kStatusArquivadoProvisorio;
    arquivar.ParamByName("Juiz") = pedido.JuizId;
    arquivar.ParamByName("tipomovimento") =
        definitivo ? kMovimentoArquivoDefinitivo : kMovimentoArquivoProvisorio;
    arquivar.ParamByName("strMotivo") = pedido.Justificativa;
    arquivar.ParamByName("bolIsentaCustas") = pedido.IsentaCustas;
    arquivar.ParamByName("fase") = kFaseArquivamento;
    arquivar.ParamByName("intUsuarioId") = pedido.UsuarioId;
    arquivar.ParamByName("BolBaixadoComCustasPendente") = custas;
    arquivar.ParamByName("bolBaixaAutomatica") =
        definitivo ? QStringLiteral("S") : QStringLiteral("N");
    arquivar.ParamByName("bolMostraSelect") = QStringLiteral("S");
    arquivar.Open();
    return {arquivar.FieldByName("interro").AsInteger(), arquivar.FieldByName("msg").AsString()};
}

// Returns 0 when the case was archived and confirmed, otherwise the procedure's code; its message
// is dropped here. Confirmar is reached only after a code of 0 and a follow-up that did not throw.
int ArquivarCasoDoLote(Conexao& conexao, const PedidoArquivamentoLote& pedido, int processoId,
                       bool definitivo, const QString& custas,
                       const std::function<void()>& aposArquivar) {
    Transacao transacao(conexao);
    const int interro =
        ChamarArquivarProcesso(conexao, pedido, processoId, definitivo, custas).Erro;
    if (interro != 0) return interro;  // nothing archived, so nothing may land with it
    // The follow-up is optional. It runs before the confirmation so that what it writes on this
    // connection is confirmed together with the archiving.
    if (aposArquivar) aposArquivar();
    transacao.Confirmar();
    return 0;
}
