#pragma once

class AbridoresMenu;
class QWidget;

// The postal receipts of a case and their situations, and the screens of
// the "Comissários" menu that are built.
void RegistrarAberturasComissarios(AbridoresMenu& abridores);

// "Diligências" of the commissioners' menu: the chooser of the district's
// diligences, then the diligence screen.
void Diligncias1Click(QWidget* dono);
