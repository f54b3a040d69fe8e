#pragma once

// The main window's penal-execution loops choose their case with
// TFormEscolherProcessoVEC and their convict with TFormEscolherApenado.
void InstalarEscolhasPenal();

class AbridoresMenu;

// The screens of the penal-execution case loop on the main window's menus.
void RegistrarAberturasLacoPenal(AbridoresMenu& abridores);
