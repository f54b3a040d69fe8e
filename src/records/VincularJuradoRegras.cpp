/*
 * Prepares the values of a juror search and link, and refuses a save unless a juror is both chosen
 * and still listed.
 */
#include "records/VincularJuradoRegras.h"

QString ParametroBuscaJurado(const QString& nome) {
    // A blank name leaves "%" alone, which matches every name.
    return nome.trimmed() + u'%';
}

QString SegredoJusticaJurado(bool marcado) {
    return marcado ? QStringLiteral("S") : QStringLiteral("N");
}

const QString kJuradoNaoVinculado = QStringLiteral("O Jurado não fora vinculado!");

std::optional<Recusa> RecusaVinculoJurado(const DadosVinculoJurado& dados) {
    if (dados.JuradoId > 0 && dados.JuradoListado) return std::nullopt;
    return Recusa{kJuradoNaoVinculado, TipoMensagem::Simples, -1, QString()};
}
