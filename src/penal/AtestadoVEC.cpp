#include "penal/AtestadoVEC.h"

#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace atestado_vec {

void ExcluirAtestado(Conexao& conexao, int atestadoId, int comarcaId) {
    Transacao transacao(conexao);
    for (const char* tabela :
         {"tblProcessoVECAtestadoPrisao", "tblProcessoVECAtestadoRemicao", "tblProcessoVECAtestado"}) {
        Query q(conexao, QStringLiteral("delete from %1 where intProcessoVECAtestadoId = "
                                        ":intProcessoVECAtestadoId and intMunicipioComarcaId = "
                                        ":intMunicipioComarcaId")
                             .arg(QLatin1String(tabela)));
        q.ParamByName("intProcessoVECAtestadoId") = atestadoId;
        q.ParamByName("intMunicipioComarcaId") = comarcaId;
        q.ExecSQL();
    }
    transacao.Confirmar();
}

}  // namespace atestado_vec
