#include "warrants/EnvioBNMP.h"

#include <QtGlobal>

bool EnviarMandadosBNMP(Conexao& conexao, int comarcaId, const QString& url,
                        const ConfiguracaoBNMP& configuracao) {
    if (url.trimmed().isEmpty() || configuracao.ArquivoChave.isEmpty()) return false;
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
