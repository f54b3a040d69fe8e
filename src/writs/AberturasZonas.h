#pragma once

class AbridoresMenu;

// The central of writs' zones on the main window's menus: the zones with
// their neighbourhoods, the bailiffs' assignments to them, the kinds of
// leave and the leaves ("Administração da CM"), and the report of
// assignments.
void RegistrarAberturasZonas(AbridoresMenu& abridores);
