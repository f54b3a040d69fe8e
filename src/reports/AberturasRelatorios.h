#pragma once

class AbridoresMenu;

// The report dialogs on the main window's menus that search and print by
// themselves: the party case reports, the idle cases, the reception
// reports, the cases still with the judge and the carga receipts.
void RegistrarAberturasRelatorios(AbridoresMenu& abridores);
