/*
 * Turns the typed code into a number, filters its keys, and decides whether a subject can be
 * linked and where a moved one lands.
 */
#include "records/VincularAssuntoRegras.h"

int CodigoDaPesquisa(const QString& texto) {
    bool ok = false;
    const int codigo = texto.trimmed().toInt(&ok);
    return ok ? codigo : 0;
}

bool CaractereAceitoNoCodigo(QChar caractere) {
    // Compares character codes, so control characters such as backspace (8) pass, and so do signs
    // below the digits, such as '-'.
    return caractere != u' ' && caractere.unicode() <= u'9';
}

std::optional<Recusa> RecusaVinculoAssunto(const DadosVinculoAssunto& dados) {
    if (dados.AssuntoId == 0) return Recusa{};
    if (dados.JaVinculados > 0)
        return Recusa{QStringLiteral("Assunto já cadastrado para esse processo."),
                      TipoMensagem::Informacao, -1, QString()};
    if (dados.TemFilhos) return Recusa{};
    return std::nullopt;
}

// Only the sign of passo counts. With total 5, order 2 and passo -1 give 1; order 1 stays 1, since
// 0 is out of range.
int OrdemMovida(int ordem, int total, int passo) {
    const int destino = ordem + (passo < 0 ? -1 : passo > 0 ? 1 : 0);
    return destino < 1 || destino > total || ordem < 1 || ordem > total ? ordem : destino;
}
