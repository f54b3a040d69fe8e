#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/TextoRico.h"

class QWidget;
class TFormVisualizarImpressao;

// The print of a writ ("Visualizar mandado"): for each case document of the
// writ, its bailiff right-aligned and the Interleaved 2 of 5 bar code of the
// writ's id (at least eight digits), then the document's text over as many pages as it
// takes; the court's heading tops every page in the preview.
struct ExpedienteMandado {
    QString Mandado;         // the id in at least eight digits, an even count: "00000123"
    QString OficialJustica;  // the active bailiff; empty when none
    QStringList Documentos;  // the stored texts of the writ's case documents
};

// Which of the writ's case documents its print carries: every one, or only
// the latest (the one a writ issued through the central goes out with).
enum class DocumentosDoMandado { Todos, Ultimo };

// The writ's print data in the session's district; no documents when the
// writ has none with text.
ExpedienteMandado LerExpedienteMandado(int mandadoId,
                                       DocumentosDoMandado quais = DocumentosDoMandado::Todos);

// The bar code of the digits as a picture: `modulo` pixels a module.
QImage ImagemCodigoBarras(const QString& digitos, int modulo = 2, int altura = 48);

// The rich-text document the preview pages: one part per case document,
// each on a new page.
DocumentoRico DocumentoExpediente(const ExpedienteMandado& expediente);

// "Visualizar mandado": the writ's print in the preview, maximised; a writ
// without documents is told so. `mostrar` stands for the preview's own
// showing (a test reads the pages there).
void VisualizarMandado(QWidget* dono, int mandadoId,
                       const std::function<void(TFormVisualizarImpressao&)>& mostrar = {},
                       DocumentosDoMandado quais = DocumentosDoMandado::Todos);
