#pragma once

#include <QByteArray>

#include "platform/relatorio/Documento.h"

namespace relatorio {

// The document as a PDF file, written straight from the page model: texts
// in the standard PDF fonts (Helvetica, Times, Courier: every reader has
// them, and the layout measured with their metrics), lines, boxes and bar
// codes as vectors, pictures as compressed images; each page repeated for
// the document's copies. Qt's own PDF engine positions every glyph on its
// own and is tens of times slower on reports of thousands of rows; this
// writer emits one text operator per item.
QByteArray EscreverPdf(const Documento& documento);

}  // namespace relatorio
