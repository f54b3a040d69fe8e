/*
 * Checks what is typed on the screens for zones, neighbourhoods, bailiff assignments and leaves,
 * and converts money and period ends between their typed, stored and compared forms. Each Recusa
 * function returns the first refusal that applies, with the name of the control concerned where
 * there is one, or nullopt when the data passes. An open end is an empty optional towards the
 * screen and 31/12/9999 inside a period's limits, so comparisons need no special case.
 */
#include "writs/ZonasRegras.h"

#include <QLocale>
#include <cmath>

#include "framework/FormatosSessao.h"

namespace {

Recusa Aviso(const QString& mensagem, const char* controle) {
    return Recusa{mensagem, TipoMensagem::Aviso, -1, QString::fromLatin1(controle)};
}

Recusa Simples(const QString& mensagem, const char* controle) {
    return Recusa{mensagem, TipoMensagem::Simples, -1, QString::fromLatin1(controle)};
}

// A required field of a period screen: the two lines of the refusal.
Recusa Obrigatorio(const QString& qual, const char* controle) {
    return Simples(QStringLiteral("Campo obrigatório.\r") + qual, controle);
}

const QString kTerminoAntesDoInicio =
    QStringLiteral("A data de término não pode ser menor que o início");

// A missing or invalid end counts as open and never as too early; an end equal to the start is
// accepted, which allows a one-day period.
bool TerminoAntesDoInicio(const std::optional<QDate>& inicio, const std::optional<QDate>& termino) {
    return inicio && termino && termino->isValid() && *termino < *inicio;
}

bool Preenchida(const std::optional<QDate>& data) {
    return data && data->isValid();
}

}  // namespace

// ---------------------------------------------------------------- money

QChar TeclaValor(QChar tecla) {
    // Turns the point into the decimal comma as it is typed, so 12.5 is entered as 12,5.
    return tecla == u'.' ? QChar(u',') : tecla;
}

// Failure is an empty optional, which keeps an unreadable text apart from a typed zero.
std::optional<double> NumeroDoValor(const QString& texto) {
    double numero = 0.0;
    if (!TextoParaNumero(texto, numero)) return std::nullopt;
    return numero;
}

std::optional<QString> ValorComDuasCasas(const QString& texto) {
    const std::optional<double> numero = NumeroDoValor(texto);
    if (!numero) return std::nullopt;
    QLocale formatos(QLocale::Portuguese, QLocale::Brazil);
    // Without this, 1234.5 would come out as "1.234,50" instead of "1234,50".
    formatos.setNumberOptions(QLocale::OmitGroupSeparator);
    // A rounded zero has no sign.
    const double centavos = std::round(*numero * 100.0);
    // For -0.004, the -0.4 cents round to -0.0, which still compares equal to 0.0, so the text is
    // "0,00" and not "-0,00".
    return formatos.toString(centavos == 0.0 ? 0.0 : centavos / 100.0, 'f', 2);
}

std::optional<Recusa> RecusaValorDigitado(const QString& texto) {
    if (ValorComDuasCasas(texto)) return std::nullopt;
    return Simples(QStringLiteral("Valor inválido."), "monMandado");
}

// ---------------------------------------------------------------- zones

std::optional<Recusa> RecusaZona(const DadosZona& dados) {
    if (dados.Zona.trimmed().isEmpty())
        return Aviso(QStringLiteral("Favor informar o Distrito!"), "strZonaGeografica");
    const QString valor = dados.Valor.trimmed();
    if (valor.isEmpty())
        return Aviso(QStringLiteral("Favor informar o Valor do Mandado!"), "monMandado");
    const std::optional<double> numero = NumeroDoValor(valor);
    if (!numero) return Simples(QStringLiteral("Valor inválido."), "monMandado");
    // Zero is a valid amount. The sign is tested on the number before rounding, so -0.001 is
    // refused although it would be shown as "0,00".
    if (*numero < 0)
        return Aviso(QStringLiteral("Valor do Mandado não pode ser menor que zero!"), "monMandado");
    return std::nullopt;
}

std::optional<Recusa> RecusaBairro(const DadosBairro& dados) {
    if (dados.Zona.trimmed().isEmpty())
        return Recusa{QStringLiteral("Favor informar o Distrito!"), TipoMensagem::Informacao, -1,
                      QStringLiteral("strZonaGeografica")};
    if (dados.Bairro.trimmed().isEmpty())
        return Aviso(QStringLiteral("Favor informar o Bairro!"), "strBairro");
    return std::nullopt;
}

// When the neighbourhood list is not open its count proves nothing, so deletion is refused just as
// if there were neighbourhoods.
std::optional<Recusa> RecusaExclusaoZona(const DadosExclusaoZona& dados) {
    // These two messages break their lines with a line feed and a carriage
    // return, unlike the others of these screens.
    if (!dados.BairrosAbertos || dados.Bairros > 0)
        return Recusa{QStringLiteral("Distrito não pode ser excluída.\n\r"
                                     "Há bairros vinculados a ele ou tabela vazia."),
                      TipoMensagem::Aviso, -1, QString()};
    if (dados.TemOficiais)
        return Recusa{QStringLiteral("Distrito não pode ser excluído.\n\r"
                                     "Há oficiais vinculados a ela."),
                      TipoMensagem::Aviso, -1, QString()};
    return std::nullopt;
}

// ---------------------------------------------------------------- periods

QDate TerminoEmAberto() {
    return QDate(9999, 12, 31);
}

// The reverse of the limits below: the open-end date, or anything later, is read back as no end,
// so 9999 does not reach the screen as a real date.
std::optional<QDate> TerminoLido(const QDate& termino) {
    if (!termino.isValid() || termino >= TerminoEmAberto()) return std::nullopt;
    return termino;
}

// The last day counts in full: an assignment ending on 10 March still contains 10 March at 18:00
// under PeriodoContem.
LimitesPeriodo LimitesAtribuicao(const QDate& inicio, const std::optional<QDate>& termino) {
    const QDate ultimo = Preenchida(termino) ? *termino : TerminoEmAberto();
    return {QDateTime(inicio, QTime(0, 0)), QDateTime(ultimo, QTime(23, 59, 59))};
}

// The end stays at midnight, unlike an assignment's: for a leave ending on 12 March, PeriodoContem
// accepts 12 March at 00:00 but not at 08:00. Swapping the two functions would shift the limit by
// almost a day.
LimitesPeriodo LimitesAfastamento(const QDate& inicio, const std::optional<QDate>& termino) {
    const QDate ultimo = Preenchida(termino) ? *termino : TerminoEmAberto();
    return {QDateTime(inicio, QTime(0, 0)), QDateTime(ultimo, QTime(0, 0))};
}

bool PeriodoContem(const LimitesPeriodo& periodo, const QDateTime& momento) {
    // Both limits belong to the period.
    return periodo.Inicio <= momento && momento <= periodo.Termino;
}

std::optional<Recusa> RecusaAtribuicao(const DadosAtribuicao& dados) {
    // The start is checked before the two dates are compared, because TerminoAntesDoInicio reports
    // nothing when the start is missing.
    if (!Preenchida(dados.Inicio))
        return Obrigatorio(QStringLiteral("Informe a data inicial"), "dtaInicio");
    if (TerminoAntesDoInicio(dados.Inicio, dados.Termino))
        return Simples(kTerminoAntesDoInicio, "dtaTermino");
    if (dados.Zona.trimmed().isEmpty())
        return Obrigatorio(QStringLiteral("Informe o Distrito."), "intZonaGeograficaId");
    if (dados.Oficial.trimmed().isEmpty())
        return Obrigatorio(QStringLiteral("Informe o Oficial de Justiça"), "intOficialJusticaId");
    return std::nullopt;
}

std::optional<Recusa> RecusaAfastamento(const DadosAfastamento& dados) {
    // The order of the checks decides which message appears when several fields are empty: here
    // the bailiff comes first, while RecusaAtribuicao begins with the start date.
    if (dados.Oficial.trimmed().isEmpty())
        return Obrigatorio(QStringLiteral("Informe o Oficial de Justiça"), "intOficialJusticaId");
    if (dados.Tipo.trimmed().isEmpty())
        return Obrigatorio(QStringLiteral("Informe o Tipo de Afastamento"), "intTipoAfastamentoId");
    if (!Preenchida(dados.Inicio))
        return Obrigatorio(QStringLiteral("Informe a data inicial"), "dtaInicio");
    if (TerminoAntesDoInicio(dados.Inicio, dados.Termino))
        return Simples(kTerminoAntesDoInicio, "dtaTermino");
    return std::nullopt;
}
