/*
 * Refuses the archiving or unarchiving of a single case from values its caller has already read,
 * and builds the texts that go with the status change. Each refusal function runs its checks in a
 * fixed order and answers with the first that fails, or with nothing when the case may go on. The
 * case's own state is judged before the user's input, so nobody is asked to fill in fields for a
 * case that cannot be archived anyway.
 */
#include "movements/ArquivamentoRegras.h"

namespace {

// The states a case cannot be archived from.
bool StatusRecusaArquivamento(int status) {
    return status == 4 || status == 6 || status == 7 || status == 8;
}

}  // namespace

std::optional<Recusa> RecusaArquivamento(const DadosArquivamento& dados) {
    if (dados.Concluso)
        return Recusa{QStringLiteral("O processo nº ") + dados.NumeroUnico +
                          QStringLiteral(" está concluso ao juiz.  \rPor favor, solicite ao juiz "
                                         "que movimente o processo antes de tentar "
                                         "arquivá-lo/baixá-lo."),
                      TipoMensagem::Aviso};
    if (dados.EmTransito)
        return Recusa{QStringLiteral("O processo nº ") + dados.NumeroUnico +
                          QStringLiteral(" Não encontra-se disponível para arquivamento.  \rPor "
                                         "favor, Verifique últimas remessa e recebimento."),
                      TipoMensagem::Aviso};
    // StatusNome completes the sentence, so the caller must fill it together with StatusId.
    if (StatusRecusaArquivamento(dados.StatusId))
        return Recusa{QStringLiteral("O processo já se encontra ") + dados.StatusNome};
    if (dados.JuizId.trimmed().isEmpty())
        return Recusa{QStringLiteral("Informe o juiz"), TipoMensagem::Simples, -1,
                      QStringLiteral("intJuizId")};
    // The default of -1, no option chosen, is refused here, so past this point the option is 0 or
    // 1.
    if (dados.Opcao != 0 && dados.Opcao != 1)
        return Recusa{QStringLiteral("Escolha uma entre as duas opções: arquivado definitivo ou "
                                     "arquivado provisório"),
                      TipoMensagem::Simples, -1, QStringLiteral("rgArquivado")};
    if (dados.Justificativa.trimmed().isEmpty())
        return Recusa{QStringLiteral("Informe a justificativa"), TipoMensagem::Simples, -1,
                      QStringLiteral("strMotivo")};
    return std::nullopt;
}

std::optional<Recusa> RecusaDesarquivamento(const DadosDesarquivamento& dados) {
    // Only status 6 goes on; a definitively archived case, status 8, is refused like one never
    // archived.
    if (dados.StatusId != kStatusArquivadoProvisorio)
        return Recusa{QStringLiteral("Este processo não se encontra arquivado provisoriamente")};
    if (dados.JuizId.trimmed().isEmpty())
        return Recusa{
            QStringLiteral("Para concluir esta operação é obrigatório que você informe o juiz!"),
            TipoMensagem::Simples, -1, QStringLiteral("intJuizId")};
    if (dados.Justificativa.trimmed().isEmpty())
        return Recusa{QStringLiteral("Informe a justificativa"), TipoMensagem::Simples, -1,
                      QStringLiteral("strMotivo")};
    return std::nullopt;
}

QString JustificativaComResponsavel(const QString& texto, const QString& login) {
    return texto + QStringLiteral("\r\n\r\n   Resp: ") + login;
}

// The procedure's message lands right after "Ocorreu um erro no ", so it reads as the rest of that
// sentence. Lines are parted by a bare "\r".
QString MensagemFalhaStatus(const QString& inicio, int erro, const QString& mensagem) {
    return inicio + QStringLiteral("\rErro N.:") + QString::number(erro) +
           QStringLiteral("\r Ocorreu um erro no ") + mensagem +
           QStringLiteral("\r Por favor, tente novamente.");
}
