#pragma once

#include <functional>

class QWidget;

// The window that changes a case's competence and national class, opened by
// the writ forms, the movement form and the pending-information check when a
// case has no class; it answers whether it saved a change, so the opener
// rereads the case's header. It lies in the distribution layer, far above
// this one, which installs it at start-up; empty until then.
struct AlteracaoCompetenciaClasse {
    static inline std::function<bool(QWidget* dono, int comarcaId, int processoId)> Abrir;
};
