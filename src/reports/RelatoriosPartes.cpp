/*
 * Turns a party's side into the LIKE pattern the statements take, and widens the base form to a
 * landscape Letter page.
 */
#include "reports/RelatoriosPartes.h"

#include "framework/FormRelatorioBasico.h"

namespace relatorios_partes {

QString PadraoPolo(Polo polo) {
    switch (polo) {
        case Polo::Autor:
            return QStringLiteral("A");
        case Polo::Reu:
            return QStringLiteral("P");
        // Breaks to the return below, so a value outside the enum also gives '%', which matches
        // either side.
        case Polo::Todos:
            break;
    }
    return QStringLiteral("%");
}

double PaginaPaisagemCarta(TFormRelatorioBasico& r) {
    // Letter is 279.4 mm wide; the base form keeps 10 mm on each side.
    constexpr double kLargura = 259;
    r.rel.Papel(QPageSize::Letter).Paisagem();
    r.Titulo->ret.setWidth(kLargura);
    r.QRSysData1->ret.moveRight(kLargura);
    r.QRSysData2->ret.moveRight(kLargura);
    r.forum->ret.setWidth(kLargura);
    r.endereco->ret.setWidth(kLargura);
    return kLargura;
}

}  // namespace relatorios_partes
