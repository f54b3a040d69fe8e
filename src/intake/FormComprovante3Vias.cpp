/*
 * Builds the receipt with suffixes 1, 3 and 4, exposing each copy's title.
 */
#include "intake/FormComprovante3Vias.h"

TFormComprovante3Vias::TFormComprovante3Vias()
    : TformComprovante(QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}) {
    Titulo1 = copias_[0].titulo;
    Titulo3 = copias_[1].titulo;
    Titulo4 = copias_[2].titulo;
}
