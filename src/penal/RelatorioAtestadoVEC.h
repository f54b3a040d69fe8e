#pragma once

#include <QString>
#include <functional>

#include "framework/FormRelatorioBasico.h"

class QWidget;

// The cover of an execution case's file as the convict central prints it
// from one of its covers: the state and the judiciary, the court's address,
// the year the case was opened, the box the file lies in, the case, court,
// accused, article and sentence in the body and the filing text under
// "Autuação". One framed A4 page.
class TFormRelatorioCapaGuia : public TFormRelatorioBasico {
  public:
    TFormRelatorioCapaGuia();

    relatorio::Texto* corpo;  // the five prefixed lines

    // Opens the cover of the district.
    void Preparar(int capaId, int comarcaId);
};

// "ATESTADO DE PENA A CUMPRIR": the stored certificate, its convict's data,
// case and execution dates on the first page, then its imprisonments
// ("PRISÕES E SOLTURAS") and its remissions ("REMIÇÕES") as two groups, each
// printed even when empty, and at the end the lawyer and defender, the
// certifying text, the place and date and the signature. Later pages repeat
// a short head with the date and time.
class TFormRelatorioAtestado : public TFormRelatorioBasico {
  public:
    TFormRelatorioAtestado();

    relatorio::Texto* tituloGrupo;

    // Opens the certificate of the district.
    void Preparar(int atestadoId, int comarcaId);
};

namespace atestado_vec {

// The central's "Imprimir" of a cover or a certificate: the report made and
// shown (`mostrar`, the preview when empty). Any failure shows "Erro ao
// imprimir capa. Tente novamente." or "Erro ao imprimir atestado. Tente
// novamente."; answers whether it was shown.
bool ImprimirCapa(QWidget* dono, int capaId, int comarcaId,
                  const std::function<void(TFormRelatorioBasico&)>& mostrar = {});
bool ImprimirAtestado(QWidget* dono, int atestadoId, int comarcaId,
                      const std::function<void(TFormRelatorioBasico&)>& mostrar = {});

}  // namespace atestado_vec
