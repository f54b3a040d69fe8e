#pragma once

#include <QString>
#include <functional>

#include "framework/FormRelatorioBasico.h"

class QWidget;

// "Apenados e Processos": each convict of the district not in liberty with
// its execution cases, the case of origin, the linked party, the sentence
// and regime of the case and its fine days.
class TFormRelatorioApenadosProcessos : public TFormRelatorioBasico {
  public:
    TFormRelatorioApenadosProcessos();
    // The convicts listed (the rows are their cases).
    int totalApenados = 0;
    void Abrir();
};

namespace relatorio_apenados_processos {

// Binds :intMunicipioComarcaId; ordered by the convict's name.
extern const QString kSql;

// The menu's launch: none listed gives "Nenhum resultado encontrado", a
// failure "Erro ao imprimir".
bool Imprimir(QWidget* dono, const std::function<void(TFormRelatorioBasico&)>& mostrar = {});

}  // namespace relatorio_apenados_processos
