#pragma once

#include <QString>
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

    // An appeal just distributed: asks "Deseja cadastrar audiência para esse recurso?" in any
    // court and for any class, and on Yes opens the hearing form on it.
    static void OferecerParaRecurso(QWidget* dono, int processoId);

  private:
    static void Perguntar(QWidget* dono, int processoId, const QString& pergunta);
};
