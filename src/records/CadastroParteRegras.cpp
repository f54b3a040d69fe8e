/*
 * Reads typed dates and judges the party register's data, returning the first refusal in a fixed
 * order. Which fields are required depends on the kind of party.
 */
#include "records/CadastroParteRegras.h"

#include <QRegularExpression>

QDate DataDigitada(const QString& texto) {
    static const QRegularExpression formato(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch partes = formato.match(texto.trimmed());
    if (!partes.hasMatch()) return {};
    int ano = partes.captured(3).toInt();
    if (partes.captured(3).size() == 2) {
        const int seculo = QDate::currentDate().year() / 100 * 100;
        // In 2030, 30 stays 2030, while 31 first gives 2031, lies ahead and becomes 1931.
        ano += seculo;
        if (ano > QDate::currentDate().year()) ano -= 100;
    }
    // The pattern checks only the shape; QDate itself turns a day such as 31/02 into an invalid
    // date, which callers detect with isValid.
    return QDate(ano, partes.captured(2).toInt(), partes.captured(1).toInt());
}

std::optional<Recusa> RecusaCadastroParte(const DadosCadastroParte& d) {
    const auto recusar = [](const QString& mensagem, const QString& controle, int aba = -1) {
        return Recusa{mensagem, TipoMensagem::Erro, aba, controle};
    };
    if (d.Nome.trimmed().isEmpty()) return recusar(kParteSemNome, QStringLiteral("strParte"));
    if (d.TipoParte == kPessoaFisica && !d.SexoEscolhido)
        return recusar(QStringLiteral("O sexo da parte é obrigatório!"), QStringLiteral("bolSexo"));
    if (d.TipoParte == kOrgaoGovernamental && !d.TipoOrgaoEscolhido)
        return recusar(QStringLiteral("Escolha o tipo do órgão!"), QStringLiteral("bolPerfil"));
    // Every list query joins the municipality: a party without one would
    // never be found again.
    if (!d.MunicipioId) return recusar(kParteSemMunicipio, QStringLiteral("intMunicipioId"));
    // A typed birth date is judged for a natural person only, and this refusal alone names a page.
    if (d.TipoParte == kPessoaFisica && !d.Nascimento.isEmpty() &&
        !DataDigitada(d.Nascimento).isValid())
        return recusar(QStringLiteral("Data Inválida!"), QStringLiteral("dtaNascimento"),
                       kAbaDadosParte);
    return std::nullopt;
}
