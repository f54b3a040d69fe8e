#pragma once

class AbridoresMenu;

// The writ reports on the main window's menus (the registry office's
// "Submenu Mandados", the central of writs', the bailiff's and the
// magistrate's reports): one filter dialog, set up for the report's kind.
void RegistrarAberturasRelatoriosMandados(AbridoresMenu& abridores);
