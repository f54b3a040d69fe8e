#pragma once

class AbridoresMenu;

// The postal receipts of a case and their situations, and the screens of
// the "Comissários" menu that are built.
void RegistrarAberturasComissarios(AbridoresMenu& abridores);
