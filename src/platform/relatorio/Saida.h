#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/relatorio/Documento.h"

class QPainter;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

// Where laid-out pages go. The screen preview and the printers are painted
// by one routine (PintarPagina); the PDF file is written straight from the
// page model by the program's own writer (EscritorPdf.h), which keeps large
// reports fast. Failures throw ErroRelatorio with a message for the user.
namespace relatorio {

// Paints one page with `escala` device pixels per millimetre, the sheet's
// top left corner at the painter's origin.
void PintarPagina(const Documento& documento, int pagina, QPainter& pintor, double escala);

// Sets the printer to the document's paper and orientation, margins 0 (the
// pages carry their own margins) and its copy count.
void ConfigurarImpressora(QPrinter& impressora, const Documento& documento);

// Paints every page on a device already set to the document's page (a
// configured printer). Throws when the device refuses to start.
void ImprimirEm(const Documento& documento, QPagedPaintDevice& dispositivo);

// The print preview (JanelaPrevia), maximised, until the user closes it; its
// print button prints these pages and its "Salvar em PDF" button (object
// name "acaoSalvarPdf") writes them to a file the user chooses
// (EscolhaArquivo.h). A failure there is shown with MensagemErro, since no
// caller is waiting for it.
void Visualizar(const Documento& documento, QWidget* pai = nullptr);

// The preview's print button: the printer dialog, then the pages where the
// user chose, on the document's page; a failure is shown with MensagemErro.
void ImprimirDaPrevia(const Documento& documento, QWidget* pai);

// Asks for a file (the user's documents under the document's title offered)
// and writes the PDF there; a failure is shown with MensagemErro.
void SalvarPdfEscolhido(const Documento& documento);

// Prints through the printer dialog (false when cancelled) or straight to
// the default printer; with no default printer the dialog asks for one.
// A computer with no printer installed opens the preview instead (true
// when it was closed), where the sheet can still be saved as PDF. Throws
// when printing fails.
bool Imprimir(const Documento& documento, bool escolherImpressora = true, QWidget* pai = nullptr);

// The names of the printers installed on this computer.
QStringList ImpressorasInstaladas();
// Replaces where those names come from (tests); an empty function restores
// the system's list.
void DefinirImpressorasInstaladas(std::function<QStringList()> origem);

// Writes the PDF file (replacing it). Throws when it cannot be written.
void SalvarPdf(const Documento& documento, const QString& arquivo);

}  // namespace relatorio
