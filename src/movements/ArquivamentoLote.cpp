#include "movements/ArquivamentoLote.h"

#include "movements/ArquivamentoRegras.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

const QString kSqlSituacao = QStringLiteral(
    "select v.intProcessoStatusId, v.strProcessoStatus, v.intSetorId,\n"
    "       fnProcessoConclusoJuiz(v.intMunicipioComarcaId, v.intProcessoId) as bolConcluso\n"
    "  from viewProcesso v\n"
    " where v.intProcessoId = :intProcessoId and v.intMunicipioComarcaId = :intMunicipioComarcaId");

const QString kSqlArquivar = QStringLiteral(
    "select * from SP_ArquivarProcesso(:intProcessoId, :intMunicipioComarcaId, :Status, :Juiz,"
    " :tipomovimento, :strMotivo, :bolIsentaCustas, :fase, :intUsuarioId,"
    " :BolBaixadoComCustasPendente, :bolBaixaAutomatica, :bolMostraSelect)");

// The phase an archiving records on the case's status entry.
constexpr int kFaseArquivamento = 10;

}  // namespace

SituacaoArquivamentoLote LerSituacaoArquivamentoLote(Conexao& conexao, int comarcaId,
                                                     int processoId) {
    Query situacao(conexao, kSqlSituacao);
    situacao.ParamByName("intProcessoId") = processoId;
    situacao.ParamByName("intMunicipioComarcaId") = comarcaId;
    situacao.Open();
    SituacaoArquivamentoLote caso;
    caso.ProcessoId = processoId;
    if (situacao.IsEmpty()) return caso;
    caso.StatusId = situacao.FieldByName("intProcessoStatusId").AsInteger();
    caso.StatusNome = situacao.FieldByName("strProcessoStatus").AsString();
    caso.SetorId = situacao.FieldByName("intSetorId").AsInteger();
    caso.Concluso = situacao.FieldByName("bolConcluso").AsBoolean();
    return caso;
}

int ArquivarCasoDoLote(Conexao& conexao, const PedidoArquivamentoLote& pedido, int processoId,
                       bool definitivo, const QString& custas,
                       const std::function<void()>& aposArquivar) {
    Transacao transacao(conexao);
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
    const int interro = arquivar.FieldByName("interro").AsInteger();
    if (interro != 0) return interro;  // nothing archived, so nothing may land with it
    if (aposArquivar) aposArquivar();
    transacao.Confirmar();
    return 0;
}
