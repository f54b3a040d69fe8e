/*
 * Decides from data the caller has already gathered whether a cancel or a reactivation is refused,
 * and builds the texts recorded with them. Each check returns the first Recusa that applies, or
 * nullopt when none does, so a status refusal hides a missing judge, and a missing judge hides a
 * blank reason.
 */
#include "distribution/StatusDistribuicaoRegras.h"

namespace {

// A numeric id is judged by its text, so 0 counts as filled.
bool Vazio(const QVariant& valor) {
    return !valor.isValid() || valor.isNull() || valor.toString().trimmed().isEmpty();
}

}  // namespace

std::optional<Recusa> RecusaCancelamento(const DadosCancelamento& dados) {
    // Must come before the range test, which also holds 5 and would answer with the other wording.
    if (dados.StatusRecenteId == 5)
        return Recusa{QStringLiteral("Processo já está com ") + dados.StatusRecenteNome};
    if (dados.StatusRecenteId >= 4 && dados.StatusRecenteId <= 8)
        return Recusa{QStringLiteral("Este Processo está ") + dados.StatusRecenteNome};
    if (Vazio(dados.JuizId))
        return Recusa{QStringLiteral("Informe o juiz"), TipoMensagem::Simples, -1,
                      QStringLiteral("intJuizId")};
    if (dados.Motivo.trimmed().isEmpty())
        return Recusa{QStringLiteral("Informe a justificativa"), TipoMensagem::Simples, -1,
                      QStringLiteral("strMotivo")};
    return std::nullopt;
}

QString MotivoCancelamento(const QString& texto) {
    return QStringLiteral("CANCELADA A DISTRIBUIÇÃO - ") + texto;
}

// Status 6 is left out, so it blocks the reactivation as well as the cancel.
bool PodeReativar(int status) {
    return status == 3 || status == 4 || status == 5 || status == 7 || status == 8;
}

bool FechaReativacao(int status) {
    return status == 1 || status == 2 || status == 6;
}

std::optional<Recusa> RecusaReativacao(const DadosReativacao& dados) {
    if (!PodeReativar(dados.StatusId))
        return Recusa{QStringLiteral(
            "Este processo não se encontra em um desses estados: \r#sobrestado/extinto/baixado\r"
            "#arquivado definitivamente\r#ou com a distribuição cancelada")};
    // With JuizExterno set, JuizId is not looked at.
    if (!dados.JuizExterno && Vazio(dados.JuizId))
        return Recusa{QStringLiteral("Informe o juiz"), TipoMensagem::Simples, -1,
                      QStringLiteral("intJuizId")};
    if (dados.Justificativa.trimmed().isEmpty())
        return Recusa{QStringLiteral("Informe a justificativa"), TipoMensagem::Simples, -1,
                      QStringLiteral("strMotivo")};
    return std::nullopt;
}

QString JustificativaReativacao(const QString& texto, const QString& login) {
    return texto + QStringLiteral("\r\n\r\n   Resp: ") + login;
}
