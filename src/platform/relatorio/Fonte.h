#pragma once

#include <QFont>
#include <QString>
#include <QStringView>

namespace relatorio {

// A font of a report element, as the layouts name it: "Arial", 10 points,
// bold. Every family is printed through one of the three families that
// every PDF reader and printer has (Helvetica, Times, Courier) or the
// narrow Helvetica, chosen by its name: Arial and the other sans serifs are
// Helvetica, "... Narrow" and "... Condensed" the narrow Helvetica, Times
// and the serifs Times, Courier and the monospaced faces Courier. Arial,
// Times New Roman and Courier New have the metrics of those three, so texts
// measure the same on the screen, on paper and in the PDF.
struct Fonte {
    QString familia = QStringLiteral("Arial");
    double tamanho = 10;  // points
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;

    bool operator==(const Fonte& outra) const = default;

    // Shorthands for the usual declarations.
    static Fonte Arial(double tamanho, bool negrito = false) {
        return {QStringLiteral("Arial"), tamanho, negrito};
    }
    static Fonte CourierNew(double tamanho) { return {QStringLiteral("Courier New"), tamanho}; }
};

// The printing family a font falls into.
enum class FamiliaImpressa { Helvetica, HelveticaEstreita, Times, Courier };
FamiliaImpressa FamiliaDeImpressao(const QString& familia);

// Measures in millimetres, without kerning, as the page model places texts.
// MedidaFonte holds them for one font (what the layout keeps per element);
// the free functions look the font up on each call.
class MedidaFonte {
  public:
    explicit MedidaFonte(const Fonte& fonte);
    double Largura(QStringView texto) const;
    double Ascendente() const { return ascendente_; }
    double Descendente() const { return descendente_; }
    double AlturaLinha() const { return ascendente_ + descendente_; }

  private:
    class Larguras* larguras_;
    double mmPorEm_;
    double ascendente_;
    double descendente_;
};
double LarguraTexto(const Fonte& fonte, QStringView texto);
double Ascendente(const Fonte& fonte);   // baseline below the top of a line
double Descendente(const Fonte& fonte);  // bottom of a line below the baseline
double AlturaLinha(const Fonte& fonte);  // Ascendente + Descendente

// The Qt font that paints it on a device whose resolution turns points into
// pixels (printers, the preview, images).
QFont FonteQt(const Fonte& fonte);

// The standard PDF font that prints it ("Helvetica-BoldOblique") and the
// horizontal scale of its glyphs in percent (82 for the narrow family).
QByteArray NomeFontePdf(const Fonte& fonte);
int EscalaHorizontalPdf(const Fonte& fonte);

}  // namespace relatorio
