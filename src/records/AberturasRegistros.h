#pragma once

class AbridoresMenu;

// The case records' screens on the main window's menus: the party, lawyer,
// article, witness and juror registers, the transfers of cases between
// lawyers and parties, the case query, and the case loops of the location,
// the parties' history and the juror and witness links.
void RegistrarAberturasRegistros(AbridoresMenu& abridores);
