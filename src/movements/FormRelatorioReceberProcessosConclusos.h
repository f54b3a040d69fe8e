#pragma once

#include <QString>

#include "framework/FormRelatorioBasico.h"
#include "framework/FormSelecionarDataVaraJuiz.h"

// The conclusions of the session office's cases, by registry office and
// judge: those awaiting or received in the judge's office, or returned to
// the secretariat. A caller sets Titulo, subTitulo and lblPeriodo (or drops
// the period line with EncurtarCabecalho), puts its conditions into the
// statement through Filtrar or gives a statement of its own, binds the
// district and the office, and previews.
class TFormRelatorioReceberProcessosConclusos : public TFormRelatorioBasico {
  public:
    TFormRelatorioReceberProcessosConclusos();

    // Fixed conditions on the conclusion's step for Filtrar.
    static const QString kAguardandoGabinete;
    static const QString kAguardandoSecretaria;

    relatorio::Texto* subTitulo;
    relatorio::Texto* lblPeriodo;

    // The report's own statement with the given fixed condition of the step
    // (one of the constants above, or empty for every open conclusion).
    void Filtrar(const QString& condicao);
    // No period: the page header loses the period line.
    void EncurtarCabecalho();
    // The main window's report of the choices of the court-and-judge dialog:
    // conclusions sent to the judge or returned to the secretariat, received
    // or not, moved within the period, of the chosen court's office (every
    // office without a court) and of the chosen judge; the captions follow
    // the choices. Binds every value and opens the statement.
    void Preparar(int comarcaId, const FiltroPeriodoVaraJuiz& filtro);
    // Binds the district and registry office and opens the statement.
    void Abrir(int comarcaId, int cartorioId);
};
