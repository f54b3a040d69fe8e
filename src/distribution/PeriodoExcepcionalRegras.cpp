/*
 * Checks an exceptional period as entered and composes its reason text; both functions work on
 * their arguments alone.
 */
#include "distribution/PeriodoExcepcionalRegras.h"

// Stops at the first failing check, so the clerk gets one message at a time; the last value of the
// refusal names the field concerned.
std::optional<Recusa> RecusaPeriodoExcepcional(const DadosPeriodoExcepcional& dados) {
    if (!dados.Inicio.isValid())
        return Recusa{QStringLiteral("O(s) campos com data deve(m) ser preenchido(s)."),
                      TipoMensagem::Simples, -1, QStringLiteral("dtaInicio")};
    if (!dados.Termino.isValid())
        return Recusa{QStringLiteral("O(s) campos com data deve(m) ser preenchido(s)."),
                      TipoMensagem::Simples, -1, QStringLiteral("dtaTermino")};
    // Both dates are known to be valid by now; equal dates pass, giving a period of one day.
    if (dados.Inicio > dados.Termino)
        return Recusa{QStringLiteral("A data inicial NÃO pode ser maior que a data final."),
                      TipoMensagem::Simples, -1, QStringLiteral("dtaInicio")};
    if (dados.NumeroOficio.trimmed().isEmpty())
        return Recusa{QStringLiteral("Informe o número e a data do ofício."), TipoMensagem::Simples,
                      -1, QStringLiteral("strNumeroOficio")};
    if (!dados.DataOficio.isValid())
        return Recusa{QStringLiteral("Informe o número e a data do ofício."), TipoMensagem::Simples,
                      -1, QStringLiteral("dtaOficio")};
    return std::nullopt;
}

// Number " 12/2024 " with 5 March 2024 gives "Ofício 12/2024 de 05/03/2024".
QString MotivoPeriodoExcepcional(const QString& numeroOficio, const QDate& dataOficio) {
    return QStringLiteral("Ofício ") + numeroOficio.trimmed() + QStringLiteral(" de ") +
           dataOficio.toString(QStringLiteral("dd/MM/yyyy"));
}
