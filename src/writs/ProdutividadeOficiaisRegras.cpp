/*
 * Turns plain filter values into refusals, captions, corrected periods and month columns for the
 * productivity reports. The functions share no state and do not read the clock: where today
 * matters it comes in as an argument. ColunasMeses takes its headings from AbreviaturaMes; the
 * others stand alone.
 */
#include "writs/ProdutividadeOficiaisRegras.h"

#include <algorithm>

namespace produtividade {

std::optional<Recusa> RecusaFiltroProdutividade(const DadosFiltroProdutividade& d) {
    if (!d.DataInicialPreenchida)
        return Recusa{QStringLiteral("A data inicial deve ser preenchida"), TipoMensagem::Simples,
                      -1, QStringLiteral("DataInicial")};
    if (!d.DataFinalPreenchida)
        return Recusa{QStringLiteral("A data final deve ser preenchida"), TipoMensagem::Simples, -1,
                      QStringLiteral("DataFinal")};
    // Compared only after both dates are known to be filled in; equal dates pass, as a period of
    // one day.
    if (d.Fim < d.Inicio)
        return Recusa{QStringLiteral("A data final deve ser maior ou igual a data inicial"),
                      TipoMensagem::Simples, -1, QStringLiteral("DataFinal")};
    if (!d.TodasSecretarias && !d.SecretariaEscolhida)
        return Recusa{QStringLiteral("A secretaria deve ser informada"), TipoMensagem::Simples, -1,
                      QStringLiteral("intCartorioId")};
    if (!d.TodosOficiais && !d.OficialEscolhido)
        return Recusa{QStringLiteral("O oficial de justiça deve ser informado"),
                      TipoMensagem::Simples, -1, QStringLiteral("intOficialJusticaId")};
    return std::nullopt;
}

QString LegendaPeriodoProdutividade(const QDate& inicio, const QDate& fim) {
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return QStringLiteral("Período: ") + inicio.toString(formato) + QStringLiteral(" de ") +
           fim.toString(formato);
}

std::pair<QDate, QDate> PeriodoPadraoProdutividade(const QDate& hoje) {
    const QDate primeiro(hoje.year(), hoje.month(), 1);
    // Thirty days on is not the month's end: 01/01 gives 31/01, but 01/04 gives 01/05.
    return {primeiro, primeiro.addDays(30)};
}

std::optional<CorrecaoPeriodo> CorrecaoDatasInvalidas(const QDate& inicio, const QDate& fim,
                                                      const QDate& hoje) {
    if (fim < inicio) return CorrecaoPeriodo{fim, fim};
    if (fim > hoje) return CorrecaoPeriodo{inicio, hoje};
    return std::nullopt;
}

QString AbreviaturaMes(int mes) {
    static const char* const kMeses[12] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                           "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    // Expects a month from 1 up: 12 takes index 11, "Dez".
    return QString::fromLatin1(kMeses[(mes - 1) % 12]);
}

std::array<ColunaMes, 12> ColunasMeses(const QDate& inicio, const QDate& fim) {
    std::array<ColunaMes, 12> colunas;
    // Counting from the first of the month keeps addMonths from clamping a day such as the 31st in
    // shorter months.
    const QDate primeiroMes(inicio.year(), inicio.month(), 1);
    for (int k = 0; k < 12; ++k) {
        const QDate mes = primeiroMes.addMonths(k);
        ColunaMes& c = colunas[static_cast<std::size_t>(k)];
        c.Titulo = AbreviaturaMes(mes.month()) + u'/' + QString::number(mes.year());
        const QDate ultimoDoMes = mes.addMonths(1).addDays(-1);
        // From 15/11/2010 to 10/01/2011 the columns count 15 to 30 November, all December and 1 to
        // 10 January; the other nine keep only their titles.
        c.Contada = fim.isValid() && mes <= fim;
        if (c.Contada) {
            c.Inicio = std::max(mes, inicio);
            c.Fim = std::min(ultimoDoMes, fim);
        }
    }
    return colunas;
}

}  // namespace produtividade
