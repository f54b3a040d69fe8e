#pragma once

class AbridoresMenu;

// The penal-execution screens on the main window's menus that need nothing
// of the window but an owner: the sentence calculator. The screens of the
// execution-case and convict loops are opened by the window's own loops.
void RegistrarAberturasPenal(AbridoresMenu& abridores);
