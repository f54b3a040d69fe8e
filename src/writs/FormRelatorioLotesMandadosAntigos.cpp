/*
 * Prints writs in portrait, grouped by the bundle they travelled in. The constructor sets up a
 * group on intTransferenciaLoteId whose head carries the bundle's data, and a detail line with the
 * writ's; Abrir sets the line under the title, applies the caller's statement and opens it. The
 * statement has to keep the rows of a bundle together, as nothing here sorts them.
 */
#include "writs/FormRelatorioLotesMandadosAntigos.h"

TFormRelatorioLotesMandadosAntigos::TFormRelatorioLotesMandadosAntigos() {
    Titulo->texto = QStringLiteral("LOTES DE MANDADOS ANTIGOS");
    QRBand1->Altura(28);
    lblTipo = &QRBand1
                   ->Rotulo(QStringLiteral("RECEBIDO DAS SECRETARIAS PELA CENTRAL DE MANDADOS"), 0,
                            21, 190, 5)
                   .Nome(QStringLiteral("lblTipo"))
                   .Negrito()
                   .Centro();

    auto& porLote = rel.AgruparPor(QStringLiteral("intTransferenciaLoteId")).RepetirCabecalho();
    // The head is 7 high so that the text, from 1 to 6, and the rule at 6.5 both fit.
    auto& cabecaLote = porLote.Cabecalho().Altura(7);
    cabecaLote.Rotulo(QStringLiteral("Lote: "), 0, 1, 12, 5).Negrito();
    cabecaLote.Campo(QStringLiteral("intTransferenciaLoteId"), 12, 1, 20, 5)
        .Nome(QStringLiteral("intTransferenciaLoteId"));
    cabecaLote.Rotulo(QStringLiteral("Setor: "), 36, 1, 14, 5).Negrito();
    // The bundle's other end: the sector (or bailiff) it came from.
    cabecaLote.Campo(QStringLiteral("strSetorOrigem"), 50, 1, 90, 5)
        .Nome(QStringLiteral("strSetorOrigem"));
    cabecaLote.Rotulo(QStringLiteral("Data:"), 142, 1, 12, 5).Negrito();
    cabecaLote.Campo(QStringLiteral("dtaEnvio"), 154, 1, 36, 5).Nome(QStringLiteral("dtaEnvio"));
    cabecaLote.Linha(0, 6.5, 190, 6.5);

    QRBand2->Altura(5);
    // Starts at 4 to set the writs in from their bundle's head, and ends at 132 + 58 = 190, where
    // the head's rule ends.
    struct Coluna {
        const char* campo;
        double x, largura;
    } const colunas[] = {{"intMandadoId", 4, 18},
                         {"strNumeroUnico", 23, 52},
                         {"strOficialJustica", 76, 55},
                         {"strTitulo", 132, 58}};
    for (const Coluna& c : colunas)
        QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 5)
            .Nome(QString::fromLatin1(c.campo))
            .Tamanho(8);
}

void TFormRelatorioLotesMandadosAntigos::Abrir(const lotes_mandados::ConsultaMontada& consulta,
                                               const QString& tipo) {
    lblTipo->texto = tipo;
    relatorio_mandados::AplicarConsulta(consulta, sqlPrincipal);
    sqlPrincipal.Open();
}
