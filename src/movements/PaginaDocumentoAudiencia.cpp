/*
 * Shows a document as rich text in a single QTextEdit that fills the tab and refuses typing.
 */
#include "movements/PaginaDocumentoAudiencia.h"

#include <QTextEdit>
#include <QVBoxLayout>

TPaginaDocumentoAudiencia::TPaginaDocumentoAudiencia(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("tsDocumento"));
    auto* coluna = new QVBoxLayout(this);
    txtDocumento = new QTextEdit(this);
    txtDocumento->setObjectName(QStringLiteral("txtDocumento"));
    txtDocumento->setReadOnly(true);
    coluna->addWidget(txtDocumento);
}

void TPaginaDocumentoAudiencia::MostrarDocumento(const QString& html) {
    // Replaces whatever was shown before, so an empty string blanks the page.
    txtDocumento->setHtml(html);
}
