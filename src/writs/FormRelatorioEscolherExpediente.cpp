/*
 * Prints a landscape list of writs chosen by a query that the caller has already built. The
 * constructor fixes the bands and reads the cells through formulas on column names. Abrir puts the
 * criteria text in the label made there, applies the query to sqlPrincipal and opens it.
 */
#include "writs/FormRelatorioEscolherExpediente.h"

TFormRelatorioEscolherExpediente::TFormRelatorioEscolherExpediente() {
    rel.Paisagem();
    Titulo->texto = QStringLiteral("Relatório de Mandados por Filtro:");
    Titulo->ret.setWidth(277);
    QRSysData1->ret.moveLeft(227);
    QRSysData2->ret.moveLeft(227);
    QRBand1->Altura(28);
    LblParametros =
        &QRBand1->Rotulo(QString(), 0, 21, 277, 5).Nome(QStringLiteral("LblParametros"));

    // Positions leave a gap of 1 between columns: the first ends at 22 and the next starts at 23.
    // The last ends at 240 + 37 = 277, the width given to the title and the rule.
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
    } const colunas[] = {{"Mandado nº", "intMandadoId", 0, 22},
                         {"Processo nº", "IntProcessoId", 23, 25},
                         {"Oficial de justiça", "strOficialJustica", 49, 60},
                         {"Grupo", "strGrupo", 110, 35},
                         {"Documento", "strTitulo", 146, 60},
                         {"Data", "dtacriacao", 207, 32},
                         {"Distrito", "strZonaGeografica", 240, 37}};
    auto& cabecalho = rel.CabecalhoColunas().Altura(6);
    // Twice the height of a text line, as the warrant number is printed at 5, below the row of
    // columns.
    QRBand2->Altura(10);
    for (const Coluna& c : colunas) {
        cabecalho.Rotulo(QString::fromUtf8(c.titulo), c.x, 0, c.largura, 5).Negrito();
        // Copied into the formula below, which runs after this loop has ended and c is gone.
        const QString campo = QString::fromLatin1(c.campo);
        QRBand2
            ->Formula([campo](const relatorio::Contexto& ctx) { return ctx.Texto(campo); }, c.x, 0,
                      c.largura, 5)
            .Nome(campo)
            .Tamanho(8);
    }
    // Only a warrant with its number has the second line.
    QRBand2
        ->Formula(
            [](const relatorio::Contexto& ctx) {
                const QString numero = ctx.Texto(QStringLiteral("strNumeroMandadoPrisao"));
                return numero.trimmed().isEmpty()
                           ? QString()
                           : QStringLiteral("Mandado de prisão nº ") + numero;
            },
            0, 5, 150, 5)
        .Nome(QStringLiteral("strNumeroMandadoPrisao"))
        .Tamanho(8);
    cabecalho.Linha(0, 5.5, 277, 5.5);
}

void TFormRelatorioEscolherExpediente::Abrir(const consulta_mandados::ConsultaMontada& consulta,
                                             const QString& parametros) {
    LblParametros->texto = parametros;
    relatorio_mandados::AplicarConsulta(consulta, sqlPrincipal);
    sqlPrincipal.Open();
}
