/*
 * Decides whether data about clerks, bailiffs and their links to offices may be saved or deleted.
 * Each rule takes plain values, today's date and the stored links included, and returns either the
 * refusal to show or nothing when the operation may go on. Checks run in a fixed order and the
 * first that fails is the one reported, usually with the name of the control to correct. An id of
 * 0 stands for nothing chosen.
 */
#include "admin/SecretariasRegras.h"

namespace {

// Gives an invalid date for blank text, a day that does not exist or another format, so callers
// must test isValid before comparing.
QDate Data(const QString& texto) {
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// A date field with nothing typed may still hold its separators: "  /  /    " counts as empty,
// while "1 /  /    " does not and is then judged as a date.
bool Vazia(const QString& texto) {
    QString digitos = texto;
    digitos.remove(QLatin1Char('/')).remove(QLatin1Char(' '));
    return digitos.isEmpty();
}

Recusa Obrigatorio(const QString& linha, const QString& controle) {
    return Recusa{QStringLiteral("Campo obrigatório.\r") + linha, TipoMensagem::Simples, -1,
                  controle};
}

}  // namespace

std::optional<Recusa> RecusaCartorioOficial(const DadosCartorioOficial& dados) {
    const QDate inicio = Data(dados.Inicio);
    if (!inicio.isValid())
        return Obrigatorio(QStringLiteral("Informe a data inicial"), QStringLiteral("dtaInicio"));
    // A blank end is an open link and skips the check. Anything else typed must be a real date, so
    // an incomplete one is refused with the same message as an early one. With a start on the
    // 10th, an end on the 9th is refused and an end on the 10th passes.
    if (!Vazia(dados.Termino)) {
        const QDate termino = Data(dados.Termino);
        if (!termino.isValid() || termino < inicio)
            return Recusa{QStringLiteral("A data de término não pode ser menor que o início"),
                          TipoMensagem::Simples, -1, QStringLiteral("dtaTermino")};
    }
    if (dados.CartorioId == 0)
        return Obrigatorio(QStringLiteral("Informe o Cartório"), QStringLiteral("intCartorioId"));
    if (dados.OficialId == 0)
        return Obrigatorio(QStringLiteral("Informe o Oficial de Justiça"),
                           QStringLiteral("intOficialJusticaId"));
    return std::nullopt;
}

std::optional<Recusa> RecusaUnicoOficialAtivo(const QList<VinculoOficial>& vinculos, int proprioId,
                                              int cartorio, const std::optional<QDate>& termino,
                                              const QDate& hoje, bool excluindo) {
    // With today the 10th, an end on the 10th or before closes the link; an end on the 11th, or
    // none, leaves it open and needs no further check.
    const bool fechando = excluindo || (termino && *termino <= hoje);
    if (!fechando) return std::nullopt;
    if (excluindo) {
        // Deleting a link that does not serve today takes nobody away.
        bool ativo = false;
        // The link is found by its own id; one that is not in the list counts as not active, and
        // its deletion is not refused.
        for (const VinculoOficial& v : vinculos)
            if (v.Id == proprioId && PeriodoContem(v.Vigencia, hoje)) ativo = true;
        if (!ativo) return std::nullopt;
    }
    // One other active link is enough. If links 7 and 8 both serve office 3 today, closing 7
    // passes because of 8; if 8 belongs to office 4, closing 7 is refused.
    for (const VinculoOficial& v : vinculos)
        if (v.Id != proprioId && v.CartorioId == cartorio && PeriodoContem(v.Vigencia, hoje))
            return std::nullopt;
    return Recusa{QStringLiteral("Único Oficial em Atividade no Cartório.\rInsira outro oficial no "
                                 "cartorio. para poder realizar esta operação."),
                  TipoMensagem::Simples,
                  -1,
                  {}};
}

std::optional<Recusa> RecusaSobreposicaoOficial(const QList<VinculoOficial>& vinculos,
                                                int proprioId, int cartorio, int oficial,
                                                const Periodo& periodo) {
    // The link's own id is skipped, or changing a stored link would clash with the period it
    // already has.
    for (const VinculoOficial& v : vinculos)
        if (v.Id != proprioId && v.CartorioId == cartorio && v.OficialId == oficial &&
            PeriodosSobrepostos(v.Vigencia, periodo))
            return Recusa{QStringLiteral("O oficial de justiça selecionado já se encontra "
                                         "cadastrado para o período informado. Por favor, reveja "
                                         "ou informe outro período."),
                          TipoMensagem::Informacao, -1, QStringLiteral("dtaInicio")};
    return std::nullopt;
}

std::optional<Recusa> RecusaEscrivao(const DadosEscrivao& dados) {
    if (dados.Nome.trimmed().isEmpty())
        return Recusa{QStringLiteral("Campo escrivão deverá ser preenchido"), TipoMensagem::Simples,
                      -1, QStringLiteral("strEscrivao")};
    // The district comes from the session and not from a field, so this refusal names no control.
    if (dados.ComarcaId == 0)
        return Recusa{QStringLiteral("O Id do MunicipioComarca deverá ser preenchido"),
                      TipoMensagem::Simples,
                      -1,
                      {}};
    if (dados.MunicipioId == 0)
        return Recusa{QStringLiteral("O Municipio deverá ser válido"), TipoMensagem::Simples, -1,
                      QStringLiteral("intMunicipioId")};
    return std::nullopt;
}

std::optional<Recusa> RecusaOficial(const DadosOficial& dados) {
    // The order of this table is the order of the checks: with both name and CEP missing, the name
    // is reported. Texts of blanks alone count as missing.
    const struct {
        bool vazio;
        const char* mensagem;
        const char* controle;
    } obrigatorios[] = {
        {dados.Nome.trimmed().isEmpty(), "Você deve informar o nome", "strOficialJustica"},
        {dados.Matricula.trimmed().isEmpty(), "Você deve informar uma matrícula", "intMatricula"},
        {dados.Endereco.trimmed().isEmpty(), "Você deve informar um Endereço", "strEndereco"},
        {dados.Bairro.trimmed().isEmpty(), "Você deve informar um Bairro", "strBairro"},
        {dados.CEP.trimmed().isEmpty(), "Você deve informar um CEP", "strCEP"},
        {dados.MunicipioId == 0, "Você deve informar um Município", "intMunicipioId"},
    };
    for (const auto& o : obrigatorios)
        if (o.vazio)
            return Recusa{QString::fromUtf8(o.mensagem), TipoMensagem::Erro, -1,
                          QString::fromLatin1(o.controle)};
    if (dados.ParticipaCentral && dados.UsuarioId == 0)
        return Recusa{QStringLiteral("Você deve selecionar um usuário para o oficial de justiça "
                                     "poder participar da central de mandados."),
                      TipoMensagem::Erro, -1, QStringLiteral("intUsuarioId")};
    // The other holder matters only when an account is chosen; OutroComUsuario must be fetched for
    // that same account before the call.
    if (dados.UsuarioId != 0 && !dados.OutroComUsuario.isEmpty())
        return Recusa{QStringLiteral("O oficial de justiça ") + dados.OutroComUsuario +
                          QStringLiteral(" já está vinculado ao usuário informado."),
                      TipoMensagem::Erro, -1, QStringLiteral("intUsuarioId")};
    return std::nullopt;
}

// The number selects the reason: 2 or more speaks of linked cases, exactly 1 of a link to an
// office, and 0 lets the deletion go on.
std::optional<Recusa> RecusaExclusaoOficial(int vinculos) {
    if (vinculos >= 2)
        return Recusa{
            QStringLiteral("Não foi possível exlcuir o oficial de justiça, pois existe(m) "
                           "processo(s) vinculados a este oficial de justiça."),
            TipoMensagem::Informacao,
            -1,
            {}};
    if (vinculos == 1)
        return Recusa{QStringLiteral("Não foi possível excluir o oficial de justiça, pois este "
                                     "encontra-se vinculado a uma secretaria."),
                      TipoMensagem::Informacao,
                      -1,
                      {}};
    return std::nullopt;
}

std::optional<Recusa> RecusaCartorioEscrivao(const DadosCartorioEscrivao& dados) {
    const QDate inicio = Data(dados.Inicio);
    if (!inicio.isValid())
        return Obrigatorio(QStringLiteral("Informe a data inicial"), QStringLiteral("dtaInicio"));
    // Same date rule as for the bailiff's link: a blank end is open, and an end on the day of the
    // start is accepted.
    if (!Vazia(dados.Termino)) {
        const QDate termino = Data(dados.Termino);
        if (!termino.isValid() || termino < inicio)
            return Recusa{QStringLiteral("A data de término não pode ser menor que o início"),
                          TipoMensagem::Simples, -1, QStringLiteral("dtaTermino")};
    }
    if (dados.CartorioId == 0)
        return Obrigatorio(QStringLiteral("Informe a secretaria"), QStringLiteral("intCartorioId"));
    if (dados.EscrivaoId == 0)
        return Obrigatorio(QStringLiteral("Informe o(a) secretário(a)"),
                           QStringLiteral("intEscrivaoId"));
    return std::nullopt;
}
