/*
 * Tests the settings, then the profile's role, then the key, and answers false at the first that
 * fails. Past those checks one client makes two sends in turn, warrants before status changes, and
 * the answer is true even when a send fails, with the failure left in the log.
 */
#include "warrants/EnvioBNMP.h"

#include <QtGlobal>

#include "platform/db/Query.h"

namespace {

// The send runs only for the profiles the installation trusted with it:
// they hold the service role that executes the send's functions.
bool PerfilEnviaMandados(Conexao& conexao) {
    try {
        Query direito(conexao,
                      QStringLiteral("select pg_has_role('lumorapg_envio_bnmp', 'USAGE')"));
        direito.Open();
        return direito.Fields(0).AsBoolean();
    } catch (const std::exception& erro) {
        // PostgreSQL raises an error when the named role does not exist, so such a database ends
        // here and counts as a refusal.
        qWarning("BNMP: %s", erro.what());
        return false;
    }
}

}  // namespace

bool EnviarMandadosBNMP(Conexao& conexao, int comarcaId, const QString& url,
                        const ConfiguracaoBNMP& configuracao) {
    if (url.trimmed().isEmpty() || configuracao.ArquivoChave.isEmpty()) return false;
    if (!PerfilEnviaMandados(conexao)) return false;
    QString motivo;
    const QString chave = LerChaveAcesso(configuracao.ArquivoChave, &motivo);
    if (chave.isEmpty()) {
        qWarning("BNMP: chave de acesso recusada: %s", qPrintable(motivo));
        return false;
    }
    try {
        TEnviarMandado mandados;
        mandados.SetQuantidade(20);
        TEnviarSituacaoMandado situacoes;
        situacoes.SetQuantidade(10);
        TBNMPUpt cliente(conexao, configuracao);
        cliente.SetUrl(url.trimmed());
        cliente.SetChaveAcesso(chave);
        cliente.SetMinutosBloqueio(5);
        cliente.SetComarca(comarcaId);
        // The casts give both pointers one type, which the braced list needs. An error kept in
        // UltimoErro is logged and the loop goes on; an exception ends both sends.
        for (TBNMPEnvio* envio :
             {static_cast<TBNMPEnvio*>(&mandados), static_cast<TBNMPEnvio*>(&situacoes)}) {
            cliente.SetEnvio(*envio);
            cliente.Enviar();
            if (!cliente.UltimoErro().isEmpty())
                qWarning("BNMP: envio %d: %s", cliente.EnvioId(), qPrintable(cliente.UltimoErro()));
        }
    } catch (const std::exception& erro) {
        qWarning("BNMP: %s", erro.what());
    }
    return true;
}
