/*
 * Decides whether a warrant's data can be accepted and gives the first refusal found, with its
 * message, its kind, the tab and the control concerned. The checks do no database or screen work:
 * the values they need, including today's date, come in the struct. The code also builds warrant
 * numbers and tells which control stays enabled after sending.
 */
#include "warrants/InformacoesMandadoPrisaoRegras.h"

namespace {

// The text goes through UTF-8 because the messages have accents; the control names are plain
// ASCII.
Recusa Erro(const char* texto, int aba, const char* controle) {
    return {QString::fromUtf8(texto), TipoMensagem::Erro, aba, QString::fromLatin1(controle)};
}

Recusa Informacao(const QString& texto, int aba, const char* controle) {
    return {texto, TipoMensagem::Informacao, aba, QString::fromLatin1(controle)};
}

}  // namespace

// Stops at the first failure, so the order of the tests is the order in which the clerk meets the
// messages. An id of 0 counts as not chosen, and nullopt means that nothing was refused.
std::optional<Recusa> RecusaInformacoesMandadoPrisao(const DadosInformacoesMandadoPrisao& d) {
    const QString hoje = d.Hoje.toString(QStringLiteral("dd/MM/yyyy"));
    if (d.SituacaoId == 0)
        return Erro("A situação do mandado de prisão deve ser informada.", 0,
                    "intTipoSituacaoMandadoPrisaoId");
    if (d.AssuntoId == 0) return Erro("O assunto deve ser informado.", 0, "intAssuntoCNJId");
    if (!d.Validade.isValid())
        return Erro("A data de validade deve ser preenchida.", 0, "dtaValidade");
    if (!d.Delito.isValid()) return Erro("A data do delito deve ser preenchida.", 0, "dtaDelito");
    // With today at 10/05, a validity of 10/05 is refused and 11/05 passes; the crime date below
    // is the reverse, 10/05 passing and 11/05 refused. Both dates are known to be valid here,
    // since blank ones returned above.
    if (d.Validade <= d.Hoje)
        return Informacao(
            QStringLiteral("A data de validade não pode ser menor ou igual à data de hoje (") +
                hoje + u')',
            0, "dtaValidade");
    if (d.Delito > d.Hoje)
        return Informacao(
            QStringLiteral("A data do delito não pode ser maior do que a data de hoje (") + hoje +
                u')',
            0, "dtaDelito");
    if (d.Sintese.trimmed().isEmpty())
        return Erro("A síntese da decisão deve ser preenchida.", 0, "strSinteseDecisao");
    if (d.JuizId == 0) return Erro("O juiz expedidor deve ser informado.", 0, "intJuizId");
    if (d.TipoOrigemId == 0)
        return Erro("O tipo de procedimento de origem deve ser informado.", 1,
                    "intTipoProcedimentoOrigemId");
    if (d.TipoOrigemId == kOrigemOutro && d.NomeOrigem.trimmed().isEmpty())
        return Informacao(
            QStringLiteral(
                "Quando o \"Tipo de Procedimento de Origem\" for igual a \"Outro\", o nome "
                "do tipo de procedimento deverá ser informado."),
            1, "strNomeProcedimentoOrigem");
    if (d.TipoPrisaoId == 0)
        return Erro("O tipo de prisão deve ser informado.", 1, "intTipoPrisaoid");
    if (d.TipoPrisaoId == kPrisaoTemporaria) {
        if (d.Prazo.trimmed().isEmpty())
            return Erro("Para prisão temporária, o prazo da prisão é obrigatório.", 1,
                        "intPrazoPrisao");
        if (d.Prazo.trimmed().size() > 5)
            return Erro("Prazo da prisão inválido. Não pode exceder 5 dígitos.", 1,
                        "intPrazoPrisao");
    }
    if (d.ProcessoParteId == 0) return Erro("Não há parte selecionada.", 2, "intProcessoParteId");
    if (!d.ParteTemDados)
        return Informacao(
            QStringLiteral("A parte deve ter pelo menos um dado informado.\nPor favor, atualize o "
                           "cadastro da parte selecionada."),
            2, "");
    // Tested last, so a revoked warrant with other gaps gets those messages first.
    if (d.SituacaoId == kSituacaoRevogado)
        return Informacao(
            QStringLiteral(
                "A situação \"revogado\" não é permitida para mandados ainda não enviados "
                "do BNMP."),
            0, "intTipoSituacaoMandadoPrisaoId");
    return std::nullopt;
}

QString NumeroMandadoPrisao(const QString& numeroUnico, int sequencia) {
    // Sequence 7 gives ".0007", and a full 25-character number makes 30 in all. The 4 is a minimum
    // width: 12345 would come out in full, making 31.
    return numeroUnico.left(25) + u'.' +
           QStringLiteral("%1").arg(sequencia, 4, 10, QLatin1Char('0'));
}

bool ControleHabilitadoMandadoEnviado(const QString& controle) {
    return controle == u"intTipoSituacaoMandadoPrisaoId";
}
