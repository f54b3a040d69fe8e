#pragma once

#include <QStringList>

// The certificate form reaches the document form's certificate mode and the
// print preview, which sit in the movements layer, through its hooks.
void InstalarCertidoes();

struct DocumentoRico;

// The emitted certificates as one document for the preview: the first one's
// page set-up, each text starting on a page of its own.
DocumentoRico CertidoesEmPaginas(const QStringList& textos);
