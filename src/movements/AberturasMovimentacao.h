#pragma once

class AbridoresMenu;

// The movements' screens on the main window's menus: archiving, unarchiving
// and writing off (one case or a batch), hearings, judgments, documents and
// templates, the movement form and the movement-type table, and sending and
// receiving cases and conclusions.
void RegistrarAberturasMovimentacao(AbridoresMenu& abridores);
