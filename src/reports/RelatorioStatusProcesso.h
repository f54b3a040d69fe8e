#pragma once

#include "framework/FormRelatorioBasico.h"
#include "platform/relatorio/Dados.h"
#include "reports/FiltroStatusProcesso.h"

// What the case-status reports share (landscape): groups by status (footer
// "Subtotal do Status " with the status and its count) and by court, the
// case's line, the "Juiz:" line when asked, the case's parties (read in one
// statement for every listed case) and the secrecy note.
class TRelatorioStatusProcesso : public TFormRelatorioBasico {
  public:
    // `comStatusAtual`: the detail also shows the case's current status.
    TRelatorioStatusProcesso(const QString& titulo, bool comStatusAtual);

    Query sqlParte;

    relatorio::Texto* LabCartorio;
    relatorio::Texto* labTitulo;
    relatorio::Banda* bandaJuiz;
    relatorio::Banda* bandaPartes;
    relatorio::Texto* notaSegredo;

  protected:
    // The office caption, the parties and judge options; for every report.
    void PrepararComum(const FiltroStatusProcesso& filtro);

  private:
    void LerPartes();

    relatorio::DadosAgrupados partes_;
    bool mostrarPartes_ = true;
};
