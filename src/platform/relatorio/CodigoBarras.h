#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

namespace relatorio {

// The bar code symbologies the printed documents use, as libzint encodes
// them. The case bar code of covers, protocols and writs is Interleaved 2 of
// 5 without an added check digit.
enum class Simbologia {
    Interleaved2de5,  // digits; an odd count gets a leading zero
    Code128,
    Padrao2de5,  // 2 of 5 standard (matrix)
    Industrial2de5,
    Iata2de5,
    DataLogic2de5,
    Itf14,  // 13 digits and its check digit
    Code39,
};

// One encoded symbol: its bars as rectangles in module units (x and width in
// modules from the left end; y and height as fractions of the bar height,
// 0 at the top), the width in modules, and the human-readable text.
struct SimboloBarras {
    double modulos = 0;
    QVector<QRectF> barras;
    QString texto;
};

// Encodes the data; throws ErroRelatorio with the library's reason when the
// data does not fit the symbology (letters in an Interleaved 2 of 5...).
SimboloBarras CodificarBarras(Simbologia simbologia, const QString& dados);

}  // namespace relatorio
