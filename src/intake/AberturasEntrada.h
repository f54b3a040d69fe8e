#pragma once

class AbridoresMenu;

// The intake's screens on the main window's menus: the initial petitions
// (the desk's, the external desk's, the exceptional cases'), their
// alteration, the intermediate petitions and their sending, the appeal
// received from a small-claims case, and the case registration.
void RegistrarAberturasEntrada(AbridoresMenu& abridores);
