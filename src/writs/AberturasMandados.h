#pragma once

class AbridoresMenu;

// The writs' screens on the main window's menus: issuing the writs of a case
// without the central of writs ("Gerar Expediente").
void RegistrarAberturasMandados(AbridoresMenu& abridores);
