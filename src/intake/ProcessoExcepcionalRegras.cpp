/*
 * Judges whether a case can be registered as exceptional, stopping at the first check that fails,
 * so the order of the checks decides which message the clerk sees. Missing choices and numbers
 * come first, then the opening date, the reference case and finally the class. A refusal with a
 * message also names the control to mend and, in all but one case, its tab.
 */
#include "intake/ProcessoExcepcionalRegras.h"

// Kept apart from the chain below, so the period refusal can also be raised alone with the same
// text and focus.
Recusa RecusaForaDoPeriodoExcepcional() {
    return Recusa{QStringLiteral("O processo não pode ser cadastrado como excepcional. Data de "
                                 "Abertura não Pertence a um Período Excepcional"),
                  TipoMensagem::Simples, AbaProcesso, QStringLiteral("dtaAbertura")};
}

std::optional<Recusa> RecusaProcessoExcepcional(const DadosProcessoExcepcional& d) {
    if (!d.TermoEscolhido)
        return Recusa{QStringLiteral("Por favor, selecione o termo do processo."),
                      TipoMensagem::Aviso, AbaProcesso, QStringLiteral("IntMunicipioTermoId")};
    if (d.NumeroOrigemPorValidar)
        return Recusa{QStringLiteral("Por favor, confirme a numeração única digitada para o "
                                     "processo oriundo de outra comarca\re, em seguida, clique "
                                     "no botão \"validar\", ao lado."),
                      TipoMensagem::Informacao, AbaProcesso, QStringLiteral("edPesquisa2")};
    // The number is required only while its flag is set, and blanks alone count as empty. The
    // inquiry below follows the same rule.
    if (d.ComCartaPrecatoria && d.NumeroCartaPrecatoria.trimmed().isEmpty())
        return Recusa{QStringLiteral("Informe o nº da carta precatória"), TipoMensagem::Simples,
                      AbaCartaPrecatoria, QStringLiteral("strNumeroCartaPrecatoria")};
    if (d.ComInquerito && d.NumeroInquerito.trimmed().isEmpty())
        return Recusa{QStringLiteral("Informe o nº do inquérito"), TipoMensagem::Simples,
                      AbaInquerito, QStringLiteral("strNumeroInquerito")};
    // A blank date still refuses, with a default Recusa that has no message set here. It is not
    // nullopt, so callers must not take it for approval. Testing it first keeps a blank date from
    // getting the period or validity message.
    if (d.TextoAbertura.trimmed().isEmpty()) return Recusa{};
    // The period is judged before validity: a date that fails both gets the period message, and
    // the validity message appears only when AberturaNoPeriodo is true.
    if (!d.AberturaNoPeriodo) return RecusaForaDoPeriodoExcepcional();
    if (!d.AberturaValida)
        return Recusa{QStringLiteral(" Não foi possível cadastrar o processo excepcional!\r A "
                                     "data de abertura está inválida. Por favor, corrija e "
                                     "tente novamente."),
                      TipoMensagem::Simples, AbaProcesso, QStringLiteral("dtaAbertura")};
    switch (d.Referencia) {
        case ReferenciaExcepcional::Invalida:
            return Recusa{
                QStringLiteral("Distribuição por Dependencia!\rNúmero de processo inválido!"),
                TipoMensagem::Informacao, AbaDistribuicao, QStringLiteral("edtPesquisa")};
        case ReferenciaExcepcional::Inexistente:
            // The page stays: the clerk is already on the distribution page.
            return Recusa{QStringLiteral("Não existe nenhum processo com este número ou o "
                                         "processo referência possui outra competência!\rPor "
                                         "favor digite um número de processo válido!"),
                          TipoMensagem::Informacao, -1, QStringLiteral("edtPesquisa")};
        // Any other state of the reference passes on to the class check.
        default:
            break;
    }
    if (!d.ClasseCnjValida)
        return Recusa{QStringLiteral("Por favor, selecione uma Classe CNJ válida na árvore!"),
                      TipoMensagem::Simples, AbaClassificacao, QStringLiteral("tv1")};
    return std::nullopt;
}
