/*
 * Colours each field by its empty flag, skipping null controls in the list.
 */
#include "framework/CamposAzuis.h"

#include "framework/ControlesDados.h"

void PintarCamposAzuis(std::initializer_list<std::pair<QWidget*, bool>> campos) {
    for (const auto& [controle, vazio] : campos)
        if (controle) DefinirCor(controle, vazio ? clCampoAzul : clCampoObrigatorio);
}
