#pragma once

class QLabel;
class Query;
class QWidget;
class TEdit;

// The counts a calculation type may charge by (urban and rural citations,
// and the type's own count, whose caption follows the type): one row of
// captions and fields, as both cost-account forms show it.
struct PainelContagensCustas {
    QWidget* painel;
    TEdit* urbanas;
    TEdit* rurais;
    TEdit* outras;
    QLabel* rotuloOutras;
};

PainelContagensCustas MontarPainelContagensCustas(QWidget* pai);

// The panel as calculation type `tipo` shows it: hidden or shown, the extra
// count with its caption or none; 0 and the types above 17 leave it as it was.
void AplicarTipoCalculoCustas(const PainelContagensCustas& painel, int tipo);

// The counts of a loaded account (its row's IntCitacoesUrbanas,
// IntCitacoesRurais and IntOutras).
void MostrarContagensDaConta(const PainelContagensCustas& painel, const Query& conta);
