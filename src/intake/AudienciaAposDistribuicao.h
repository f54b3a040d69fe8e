#pragma once

#include <functional>

class QWidget;

// After a distribution, a court of type 2 offers to schedule the new case's
// hearing, unless the case's class is classified 2 or 3. The hearing form
// lies above this layer: the shell installs AbrirAudiencia at start-up;
// empty until then (no offer is made).
struct AudienciaAposDistribuicao {
    static inline std::function<void(QWidget* dono, int processoId, int comarcaId)> AbrirAudiencia;

    // Asks "Deseja cadastrar audiência para essa petição?" when the court and
    // the class call for it, and on Yes opens the hearing form on the case.
    static void Oferecer(QWidget* dono, int processoId, int classeCNJId);
};
