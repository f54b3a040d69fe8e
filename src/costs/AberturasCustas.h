#pragma once

class AbridoresMenu;

// The costs' screens on the main window's menus: the bank slip register.
void RegistrarAberturasCustas(AbridoresMenu& abridores);
