#pragma once

class AbridoresMenu;

// Handing writs to the bailiff and receiving them back, from the
// secretariat's and the magistrate's menus and the bailiff's own.
void RegistrarAberturasEntrega(AbridoresMenu& abridores);
