/*
 * Checks the fields of a judgment in a fixed order and answers the first refusal, with its message
 * and the control it concerns, or nullopt when nothing refuses.
 */
#include "movements/SentencaRegras.h"

#include <QDate>

namespace {

Recusa NoCadastro(const QString& mensagem, const QString& controle) {
    return Recusa{mensagem, TipoMensagem::Informacao, kAbaCadastroSentenca, controle};
}

}  // namespace

std::optional<Recusa> RecusaSentenca(const DadosSentenca& d) {
    // The typed text must be a real date in this exact format, so 31/02 is refused in any year.
    // This refusal carries page -1, while the others name the register page.
    if (!QDate::fromString(d.Prolatacao.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid())
        return Recusa{QStringLiteral("Data de Prolatação inválida!"), TipoMensagem::Informacao, -1,
                      QStringLiteral("dtaProlatacao")};
    if (d.Juiz.isEmpty())
        return NoCadastro(QStringLiteral("Juiz não selecionadao. Informe um Juiz!"),
                          QStringLiteral("intjuizid"));
    // Type and party are required only of a new judgment; a changed one goes on to the document.
    if (d.Nova && d.TipoMovimento.isEmpty())
        return NoCadastro(QStringLiteral("Escolha um Tipo de Movimento!"),
                          QStringLiteral("IntTipoMovimentoCNJId"));
    // A type that names a party is not recorded without one: its text would
    // name nobody.
    if (d.Nova && d.TipoPedeParte && d.Parte.isEmpty())
        return NoCadastro(QStringLiteral("Parte não selecionada. Informe a Parte!"),
                          QStringLiteral("intProcessoParteId"));
    if (d.Documento.isEmpty())
        return NoCadastro(
            QStringLiteral(
                "Documento não informado. Selecione ou crie um documento para a sentença!"),
            QStringLiteral("intDocumentoId"));
    // Blanks alone count as no text.
    if (d.Descritiva.trimmed().isEmpty())
        return NoCadastro(QStringLiteral("Digite a Descritiva da Sentença!"),
                          QStringLiteral("strDescritiva"));
    return std::nullopt;
}
