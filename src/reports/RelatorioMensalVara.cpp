/*
 * Builds a landscape table with twelve month columns and a row total, grouped by court, and binds
 * the query for one year. The constructor derives column positions from a few constants and uses
 * the month names both as field names and as keys for the sums. One closure computes the row total
 * for the detail line and for the court's footer, so both follow the same rule. A derived report
 * passes its statement to PrepararAno, which must run before the query is opened.
 */
#include "reports/RelatorioMensalVara.h"

#include "framework/Sessao.h"

namespace {

constexpr double kLarguraPagina = 277;
constexpr double kInicioMeses = 95;
constexpr double kLarguraMes = 13.5;
// 95 + 12 * 13.5 + 1 = 258, which leaves 277 - 258 = 19 for the total. Changing the month width or
// start moves the total column and shrinks or widens it by itself.
constexpr double kInicioTotal = kInicioMeses + 12 * kLarguraMes + 1;
constexpr double kLarguraTotal = kLarguraPagina - kInicioTotal;

// `mes` counts from 0: January starts at 95 and December at 95 + 11 * 13.5 = 243.5, ending at 257,
// 1 mm before the total.
double ColunaMes(int mes) {
    return kInicioMeses + mes * kLarguraMes;
}

}  // namespace

// These are the exact column names the statement must return, accent in "Março" included, in
// calendar order. The list is built on the first call and shared by reference afterwards.
const QStringList& TRelatorioMensalVara::Meses() {
    static const QStringList meses = {
        QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
        QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
        QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
        QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};
    return meses;
}

// Parallel to Meses(): the same index must mean the same month, since the heading and the field
// are placed by index.
const QStringList& TRelatorioMensalVara::TitulosMeses() {
    static const QStringList titulos = {
        QStringLiteral("Jan"), QStringLiteral("Fev"), QStringLiteral("Mar"), QStringLiteral("Abr"),
        QStringLiteral("Mai"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Ago"),
        QStringLiteral("Set"), QStringLiteral("Out"), QStringLiteral("Nov"), QStringLiteral("Dez")};
    return titulos;
}

TRelatorioMensalVara::TRelatorioMensalVara(const QString& titulo, relatorio::Formula descricao,
                                           const QString& campoTotal, bool totaisVara) {
    rel.Paisagem();
    Titulo->texto = titulo;
    // The base's bands are laid out for a portrait page: widen what spans it.
    Titulo->ret.setWidth(kLarguraPagina);
    QRSysData1->ret.moveRight(kLarguraPagina);
    QRSysData2->ret.moveRight(kLarguraPagina);
    forum->ret.setWidth(kLarguraPagina);
    endereco->ret.setWidth(kLarguraPagina);

    auto& faixaTitulo = rel.Titulo().Altura(17);
    JusticaEstadual =
        &faixaTitulo.Rotulo(QStringLiteral(" JUSTIÇA ESTADUAL"), 0, 0, kLarguraPagina, 5)
             .Nome(QStringLiteral("JusticaEstadual"))
             .Negrito()
             .Centro();
    Vara = &faixaTitulo.Rotulo({}, 0, 6, kLarguraPagina, 5).Nome(QStringLiteral("Vara")).Centro();
    Periodo = &faixaTitulo.Rotulo({}, 0, 11.5, kLarguraPagina, 5)
                   .Nome(QStringLiteral("Periodo"))
                   .Centro();

    auto& porVara = rel.AgruparPor(QStringLiteral("Vara"));
    auto& cabecalho = porVara.Cabecalho().Altura(12);
    cabecalho.Campo(QStringLiteral("Vara"), 0, 0.5, kLarguraPagina, 5)
        .Nome(QStringLiteral("grupoVara"))
        .Negrito();
    for (int m = 0; m < 12; ++m)
        cabecalho.Rotulo(TitulosMeses()[m], ColunaMes(m), 6, kLarguraMes, 5).Negrito().Direita();
    cabecalho.Rotulo(QStringLiteral("Total"), kInicioTotal, 6, kLarguraTotal, 5)
        .Negrito()
        .Direita();
    cabecalho.Linha(0, 11.5, kLarguraPagina, 11.5);

    QRBand2->Altura(5);
    // `descricao` is moved into the report and must not be used after this point.
    Descricao = &QRBand2->Formula(std::move(descricao), 0, 0, kInicioMeses - 2, 4.5)
                     .Nome(QStringLiteral("Descricao"));
    for (int m = 0; m < 12; ++m)
        QRBand2->Campo(Meses()[m], ColunaMes(m), 0, kLarguraMes, 4.5).Nome(Meses()[m]).Direita();
    // Captures `campoTotal` by value because the closure runs while printing, after the
    // constructor's reference argument may be gone. Text that is not a number converts to 0, so an
    // empty month adds nothing: "3", "" and "4" give 7.
    const auto totalDaLinha = [campoTotal](const relatorio::Contexto& c) {
        if (!campoTotal.isEmpty()) return c.Texto(campoTotal).toDouble();
        double soma = 0;
        for (const QString& mes : Meses()) soma += c.Texto(mes).toDouble();
        return soma;
    };
    TotalLinha = &QRBand2
                      ->Formula(
                          [totalDaLinha](const relatorio::Contexto& c) {
                              // The cast drops any fraction and keeps large totals in plain
                              // digits; QString::number on a double would turn 1234567 into
                              // 1.23457e+06.
                              return QString::number(static_cast<qint64>(totalDaLinha(c)));
                          },
                          kInicioTotal, 0, kLarguraTotal, 4.5)
                      .Nome(QStringLiteral("TotalLinha"))
                      .Direita();

    if (totaisVara) {
        auto& rodapeVara = porVara.Rodape().Altura(7);
        rodapeVara.Linha(0, 0.5, kLarguraPagina, 0.5);
        rodapeVara.Rotulo(QStringLiteral("Total"), 0, 1, 40, 5)
            .Nome(QStringLiteral("RotuloTotalVara"))
            .Negrito();
        for (int m = 0; m < 12; ++m) {
            // A separate sum for each month, tied to the court's group rather than to the whole
            // report.
            auto& soma = rel.Somar(Meses()[m], &porVara);
            rodapeVara.ValorTotal(soma, QStringLiteral("0"), ColunaMes(m), 1, kLarguraMes, 5)
                .Nome(QStringLiteral("Total") + Meses()[m])
                .Negrito()
                .Direita();
        }
        // Sums the row totals themselves, so where the row brings its own total column the footer
        // follows that column, even if it differs from the sum of the months.
        auto& somaGeral = rel.Principal().Somar(totalDaLinha, &porVara);
        rodapeVara.ValorTotal(somaGeral, QStringLiteral("0"), kInicioTotal, 1, kLarguraTotal, 5)
            .Nome(QStringLiteral("TotalVara"))
            .Negrito()
            .Direita();
    } else {
        // Without totals the footer is only a thin rule that closes the court's group.
        porVara.Rodape().Altura(3).Linha(0, 1, kLarguraPagina, 1);
    }
}

// The statement must contain all three parameters named below. They are bound after setSql because
// they belong to the new text, and the query is left closed.
void TRelatorioMensalVara::PrepararAno(const QString& sql, const FiltroEstatisticaAno& filtro) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(sql);
    sqlPrincipal.ParamByName("intVaraId") = filtro.vara;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("ano") = filtro.ano;
    Vara->texto = QStringLiteral("Vara: ") + filtro.nomeVara;
    Periodo->texto = QStringLiteral("REFERENTE AO ANO DE ") + QString::number(filtro.ano);
}
