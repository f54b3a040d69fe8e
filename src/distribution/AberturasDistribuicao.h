#pragma once

class AbridoresMenu;

// The distribution-management screens on the main window's menus:
// redistributing a case, cancelling a distribution, reactivating a case,
// correcting a distribution's reason or judge, and the exceptional periods.
void RegistrarAberturasDistribuicao(AbridoresMenu& abridores);
