/*
 * Decides whether a case may join the list of connections, answering the first rule it breaks
 * along with the control to focus. It only compares values fetched beforehand.
 */
#include "distribution/ConexaoRegras.h"

std::optional<Recusa> RecusaConexao(const DadosConexao& d) {
    const QString principal = QStringLiteral("edtProcessoPrincipal");
    const QString processo = QStringLiteral("edtProcesso");
    const auto recusa = [](const QString& texto, const QString& controle) {
        return Recusa{texto, TipoMensagem::Aviso, -1, controle};
    };
    // Comes first because the later comparisons need a loaded main case.
    if (d.Principal <= 0) return recusa(QStringLiteral("Escolha o Processo Principal."), principal);
    if (d.Processo < 0) return recusa(QStringLiteral("Número de Processo Inválido."), processo);
    if (d.Processo == d.Principal)
        return recusa(QStringLiteral("O Processo Principal não pode se conectado a ele mesmo."),
                      principal);
    if (d.NaLista) return recusa(QStringLiteral("Processo Já Conectado."), processo);
    if (!d.TemDistribuicao)
        return recusa(QStringLiteral("Processo %1 Não Existe!").arg(d.Processo), processo);
    // Any existing connection refuses the case, even one to this same main case; the message gives
    // its number.
    if (d.PrincipalDoProcesso >= 1)
        return recusa(
            QStringLiteral("Processo Já Está Conectado ao Processo %1").arg(d.PrincipalDoProcesso),
            processo);
    if (d.VaraDoProcesso != d.VaraPrincipal)
        return recusa(QStringLiteral("Este Processo é de Outra Vara."), processo);
    if (d.StatusDoProcesso != kStatusTramitando)
        return recusa(QStringLiteral("Status do Processo Inválido!!"), processo);
    return std::nullopt;
}
