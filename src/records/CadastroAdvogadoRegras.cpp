/*
 * Checks the data of a person in the lawyer register and, separately, the form of an e-mail
 * address. The register check stops at the first refusal and returns it with the control to
 * correct. The e-mail check works the other way round: it runs through all its stages, and each
 * later failure replaces the message of an earlier one. Nothing is stored or looked up here, so
 * whether a number is repeated must be known beforehand.
 */
#include "records/CadastroAdvogadoRegras.h"

#include <QRegularExpression>

#include "platform/Documentos.h"

namespace {

const QString kFimEmail = QStringLiteral("\r\nInforme um e-mail válido ou deixe em branco.");

// Callers pass the positions beside an @ or a dot, which can be -1 or the length of the text; both
// count as no valid neighbour. Only unaccented letters and digits pass.
bool NaClasse(const QString& texto, qsizetype posicao) {
    if (posicao < 0 || posicao >= texto.size()) return false;
    const QChar c = texto[posicao];
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool PontoOuHifen(QChar c) {
    return c == u'.' || c == u'-';
}

}  // namespace

std::optional<Recusa> RecusaCadastroAdvogado(const DadosCadastroAdvogado& dados) {
    if (!dados.Advogado && !dados.Defensor && !dados.Promotor && !dados.Procurador)
        return Recusa{QStringLiteral("Escolha um tipo"), TipoMensagem::Simples, -1,
                      QStringLiteral("bolAdvogado")};
    if (dados.Advogado) {
        if (dados.OAB.trimmed().isEmpty())
            return Recusa{QStringLiteral("Favor informar o número da OAB do Advogado."),
                          TipoMensagem::Simples, -1, QStringLiteral("strOAB")};
        if (dados.UF.trimmed().isEmpty())
            return Recusa{QStringLiteral("Favor informar a UF do número da da OAB do Advogado."),
                          TipoMensagem::Simples, -1, QStringLiteral("intUFOABId")};
        // Asked only once number and state are both present, since the repetition concerns the
        // pair.
        if (dados.OABRepetida)
            return Recusa{
                QStringLiteral("OAB já cadastrada para esta UF. Utilize o botão Localizar."),
                TipoMensagem::Simples, -1, QStringLiteral("strOAB")};
    } else if (!dados.OAB.trimmed().isEmpty() || !dados.UF.trimmed().isEmpty()) {
        return Recusa{QStringLiteral("Não preencher OAB e UF da OAB quando não for Advogado."),
                      TipoMensagem::Simples, -1, QStringLiteral("strOAB")};
    }
    if (dados.Nome.trimmed().isEmpty())
        return Recusa{QStringLiteral("Favor informar o campo nome."), TipoMensagem::Simples, -1,
                      QStringLiteral("strAdvogado")};
    // An empty CPF is accepted. A filled one must have lost its mask already, because dots or a
    // hyphen fail the eleven-digit pattern.
    if (!dados.CPF.isEmpty() && !ValidarCPFAdvogado(dados.CPF))
        return Recusa{QStringLiteral("CPF inválido"), TipoMensagem::Simples, -1,
                      QStringLiteral("edtCPF")};
    return std::nullopt;
}

QString RemoverMascaraAdvogado(const QString& texto) {
    QString limpo = texto;
    limpo.remove(u'.');
    limpo.remove(u'-');
    limpo.remove(u'/');
    limpo.remove(u' ');
    return limpo;
}

bool ValidarCPFAdvogado(const QString& texto) {
    static const QRegularExpression onzeDigitos(QStringLiteral("^[0-9]{11}$"));
    if (!onzeDigitos.match(texto).hasMatch()) return false;
    return ValidarDigitosCPFCNPJ(texto, kDocumentoCPF);
}

std::optional<QString> ErroEmail(const QString& email) {
    // Overwritten by each later failure: "@b" first gets the message about its start, then the one
    // about the character before the @, and ends with the one about the missing dot. An empty
    // address also ends there, so a caller that allows a blank must not ask.
    std::optional<QString> erro;
    const qsizetype n = email.size();
    if (n > 0 && (email[0] == u'@' || email[0] == u',' || email[0] == u';'))
        erro = QStringLiteral("Caractere(s) inválido(s) no início do e-mail.") + kFimEmail;

    const qsizetype arrobas = email.count(u'@');
    if (arrobas == 0) {
        erro = QStringLiteral("Símbolo @ não foi encontrado.") + kFimEmail;
    } else if (arrobas == 1) {
        const qsizetype p = email.indexOf(u'@');
        if (!NaClasse(email, p - 1))
            erro = QStringLiteral("Caractere(s) inválido(s) antes do símbolo @.") + kFimEmail;
        else if (!NaClasse(email, p + 1))
            erro = QStringLiteral("Caractere(s) inválido(s) depois do símbolo @.") + kFimEmail;
    } else {
        erro = QStringLiteral("Excesso do símbolo @.") + kFimEmail +
               QStringLiteral(" Encontrado(s): %1.").arg(arrobas);
    }

    const QString agrupamento =
        QStringLiteral("Agrupamento de caractere(s) inválido(s) a esqueda do @.") + kFimEmail;
    for (qsizetype i = 1; i < n; ++i)
        if (email[i] == u'-' && PontoOuHifen(email[i - 1])) erro = agrupamento;

    const qsizetype ultimaArroba = email.lastIndexOf(u'@');
    // Without an @ the count starts at index 0, so every dot but one in first place falls on the
    // right side.
    const qsizetype inicioDireita = ultimaArroba >= 0 ? ultimaArroba : 0;
    qsizetype pontos = 0, direita = 0, ultimoPonto = -1;
    for (qsizetype i = 0; i < n; ++i) {
        if (email[i] != u'.') continue;
        ++pontos;
        if (i > inicioDireita) ++direita;
        ultimoPonto = i;
        if (i > 0 && PontoOuHifen(email[i - 1])) erro = agrupamento;
    }
    const qsizetype esquerda = pontos - direita;

    if (pontos == 0) {
        // Past this branch at least one dot exists, so the text is not empty and email[n - 1] is a
        // valid index.
        erro = QStringLiteral("Não existe ponto(s) digitado(s).") + kFimEmail;
    } else if (email[n - 1] == u'.') {
        erro = QStringLiteral("Ponto encontrado no final do e-mail.") + kFimEmail;
    } else if (n >= 2 && email[n - 2] == u'.') {
        erro = QStringLiteral("Ausência de caractere(s) após o último ponto.") + kFimEmail;
    } else if (direita >= 3) {
        erro = QStringLiteral("Excesso de ponto(s) a direita do @.") + kFimEmail +
               QStringLiteral(" Encontrado(s): %1\nEncontrado(s) a direita do @: %2.")
                   .arg(pontos)
                   .arg(direita);
    } else {
        const qsizetype sufixo = n - 1 - ultimoPonto;
        const bool formaAceita = (sufixo == 3 && direita == 1) || (sufixo == 2 && direita == 2) ||
                                 (sufixo == 2 && direita == 1) ||
                                 (sufixo >= 4 && (direita == 1 || direita == 2));
        if (formaAceita) {
            if (!NaClasse(email, ultimoPonto - 1))
                erro = QStringLiteral("Caractere(s) inválido(s) antes do ponto.") + kFimEmail;
            else if (!NaClasse(email, ultimoPonto + 1))
                erro = QStringLiteral("Caractere(s) inválido(s) depois do ponto.") + kFimEmail;
        } else {
            erro = QStringLiteral("Ponto(s) disposto(s) de forma errada após o @.") + kFimEmail +
                   QStringLiteral(
                       "\nEncontrado(s) a esquerda do @: %1\nEncontrado(s) a direita "
                       "do @: %2.")
                       .arg(esquerda)
                       .arg(direita);
        }
    }
    return erro;
}
