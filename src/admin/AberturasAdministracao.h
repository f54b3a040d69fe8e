#pragma once

class AbridoresMenu;

// The administration's screens on the main window's menus ("Administração"
// and "Configuração Sistema"): the register of users.
void RegistrarAberturasAdministracao(AbridoresMenu& abridores);
