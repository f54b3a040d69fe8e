/*
 * Judges in a fixed order whether a classification may be saved, missing choices first and the
 * court rule last, and returns the first refusal or nothing.
 */
#include "intake/CadastrarProcessoRegras.h"

std::optional<Recusa> RecusaClassificacaoProcesso(const DadosClassificacaoProcesso& dados) {
    const QString lista = QStringLiteral("strCompetencia");
    if (dados.Competencia.isEmpty() || !dados.ClasseDescrita || !dados.ClasseSelecionada)
        return Recusa{QStringLiteral("Selecione uma Competência e uma Classe para o processo."),
                      TipoMensagem::Informacao, -1, lista};
    if (dados.CompetenciaDaLista.isEmpty())
        return Recusa{
            QStringLiteral("Informe a competencia do processo. Competência não pode ser nula."),
            TipoMensagem::Informacao, -1, lista};
    if (dados.PeriodoExcepcional) return std::nullopt;
    // With a case of competence 5, typing 5 passes even without a court, while typing 7 passes
    // only when ProcessoComVara is true. A case that was not read falls through to the refusal.
    if (dados.ProcessoLido &&
        (dados.Competencia.toInt() == dados.CompetenciaDoProcesso || dados.ProcessoComVara))
        return std::nullopt;
    return Recusa{QStringLiteral("Não há informação de vara para este processo. Este "
                                 "procedimento somente deve ser feito pela redistribuição."),
                  TipoMensagem::Aviso,
                  -1,
                  {}};
}
