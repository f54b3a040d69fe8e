#pragma once

#include <QString>

#include "framework/FormRelatorioBasico.h"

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
    // Binds the district and registry office and opens the statement.
    void Abrir(int comarcaId, int cartorioId);
};
