#pragma once

class AbridoresMenu;

// The draw of bailiffs to zones on the main window's menu: the draw itself,
// maximised, and the reprint of a past draw.
void RegistrarAberturasSorteio(AbridoresMenu& abridores);
