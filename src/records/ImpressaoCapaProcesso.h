#pragma once

class QWidget;

// The cover sheet of a case of the session's district: previews the cover
// and offers the back cover with the parties' articles; a case the district
// does not have, or a failure, is told in a message. The previews belong to
// `dono`.
void ImprimirCapaProcesso(QWidget* dono, int processoId);

// "Emitir Capa do Processo" of the pre-distribution and the registry-office
// menus: ask for a case, print its cover, ask again until cancelled.
void EmitirCapasProcesso(QWidget* dono);
