// Texts measure with the metrics of the standard PDF fonts they print in,
// so that a right-aligned number ends at the same place on the screen, on
// paper and in the PDF.
#include <gtest/gtest.h>

#include "platform/relatorio/Fonte.h"

using namespace relatorio;

namespace {

TEST(FonteRelatorio, FamiliasMedemComoAsFontesPadraoDoPdf) {
    constexpr double kMmPorPonto = 25.4 / 72;
    struct Caso {
        Fonte fonte;
        const char16_t* texto;
        double emMilesimos;  // advance widths of the standard font, 1/1000 em
        const char* nomePdf;
        int escala;
    };
    const Caso casos[] = {
        {Fonte::Arial(10), u"A", 667, "Helvetica", 100},
        {Fonte::Arial(10, true), u"A", 722, "Helvetica-Bold", 100},
        {{"Arial", 12, false, true}, u"Ação", 667 + 500 + 556 + 556, "Helvetica-Oblique", 100},
        {{"Arial Narrow", 14, true, true}, u"A", 722 * 0.82, "Helvetica-BoldOblique", 82},
        {{"Times New Roman", 10}, u"a", 444, "Times-Roman", 100},
        {Fonte::CourierNew(8), u"0123", 4 * 600, "Courier", 100},
        {{"MS Sans Serif", 8}, u"1", 556, "Helvetica", 100},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.fonte.familia.toStdString());
        const double esperado = caso.emMilesimos / 1000 * caso.fonte.tamanho * kMmPorPonto;
        EXPECT_NEAR(LarguraTexto(caso.fonte, caso.texto), esperado, esperado * 0.005);
        EXPECT_EQ(NomeFontePdf(caso.fonte), QByteArray(caso.nomePdf));
        EXPECT_EQ(EscalaHorizontalPdf(caso.fonte), caso.escala);
    }
    // Lines as the layouts were drawn: a 10-point Arial line fits in 4 mm.
    EXPECT_NEAR(AlturaLinha(Fonte::Arial(10)), (0.905 + 0.212) * 10 * kMmPorPonto, 1e-9);
    EXPECT_LT(AlturaLinha(Fonte::Arial(10)), 4.0);
}

}  // namespace
