/*
 * Writes the connections and disconnections of a main case to tblConexao in one transaction.
 * Connections go first, and a conflict there ends the work before anything is deleted. The insert
 * itself detects the conflict through its affected row count; a second query then finds out who
 * holds the case.
 */
#include "distribution/ConexaoProcessos.h"

#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

// The unique index on district and connected case makes a second
// workstation wait here for the first and then insert nothing.
const QString kSqlConectar = QStringLiteral(
    "insert into tblConexao (intMunicipioComarcaId, intProcessoPrincipalId, "
    "intProcessoConectadoId, dtaConexao)\n"
    "values (:intMunicipioComarcaId, :intProcessoPrincipalId, :intProcessoConectadoId, "
    "clock_timestamp())\n"
    "on conflict (intMunicipioComarcaId, intProcessoConectadoId) do nothing");

// The unique index on district and connected case means at most one row comes back.
const QString kSqlPrincipalAtual = QStringLiteral(
    "select intProcessoPrincipalId from tblConexao\n"
    " where intProcessoConectadoId = :intProcessoConectadoId\n"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId");

// Only this main case's row: a case that another main case holds is not
// this form's to undo.
const QString kSqlDesconectar = QStringLiteral(
    "delete from tblConexao\n"
    " where intProcessoConectadoId = :intProcessoConectadoId\n"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and intProcessoPrincipalId = :intProcessoPrincipalId");

}  // namespace

// Empty lists are accepted: their loops do nothing and the transaction is simply confirmed.
ResultadoConexao AplicarConexoes(Conexao& conexao, int comarca, int principal,
                                 const QList<int>& conectar, const QList<int>& desconectar,
                                 const ProgressoConexao& progresso) {
    Transacao transacao(conexao);
    Query inserir(conexao, kSqlConectar);
    Query atual(conexao, kSqlPrincipalAtual);
    for (int i = 0; i < conectar.size(); ++i) {
        const int processo = conectar[i];
        if (progresso) progresso(1, i + 1, processo);
        inserir.ParamByName(u"intMunicipioComarcaId") = comarca;
        inserir.ParamByName(u"intProcessoPrincipalId") = principal;
        inserir.ParamByName(u"intProcessoConectadoId") = processo;
        // An affected row means the connection is new. Zero means the case already has a row, and
        // the lines below find its main case.
        if (inserir.ExecSQL() > 0) continue;
        atual.Close();
        atual.ParamByName(u"intProcessoConectadoId") = processo;
        atual.ParamByName(u"intMunicipioComarcaId") = comarca;
        atual.Open();
        const int outro = atual.IsEmpty() ? 0 : atual.Fields(0).AsInteger();
        // With main case 100, a case 7 already held by 100 passes and the loop goes on. If 200
        // holds it, the connections made earlier in this call are undone too, and the message
        // names 7 and 200.
        if (outro != principal) {
            transacao.Desfazer();
            return {false, QStringLiteral("O processo %1 já está conectado ao processo %2")
                               .arg(processo)
                               .arg(outro)};
        }
    }
    Query apagar(conexao, kSqlDesconectar);
    for (int i = 0; i < desconectar.size(); ++i) {
        const int processo = desconectar[i];
        if (progresso) progresso(2, i + 1, processo);
        apagar.ParamByName(u"intProcessoConectadoId") = processo;
        apagar.ParamByName(u"intMunicipioComarcaId") = comarca;
        apagar.ParamByName(u"intProcessoPrincipalId") = principal;
        // The row count is not examined, so a case that is no longer connected to this main case
        // counts as done.
        apagar.ExecSQL();
    }
    transacao.Confirmar();
    return {true, {}};
}
