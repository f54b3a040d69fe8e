#include "shell/Inicializacao.h"

int main(int argc, char** argv) {
    AplicacaoLumora aplicacao(argc, argv);
    AplicacaoLumora::setApplicationName(QStringLiteral("lumorapg"));
    AplicacaoLumora::setApplicationVersion(QStringLiteral(LUMORAPG_VERSAO));
    try {
        return ExecutarPrograma(aplicacao);
    } catch (const std::exception& erro) {
        // Before and after the message loop nothing else would catch it.
        TratarExcecaoNaoTratada(QString::fromUtf8(erro.what()));
        return 1;
    }
}
