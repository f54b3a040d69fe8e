#pragma once

class AbridoresMenu;

// The registry office's lists of the exchange with the national warrant
// database ("Submenu Mandados"): the warrants sent in a period and those
// whose last send failed.
void RegistrarAberturasMandadosPrisao(AbridoresMenu& abridores);
