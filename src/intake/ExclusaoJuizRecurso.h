#pragma once

#include <functional>

class QWidget;

// The judge the clerk leaves out of an appeal's draw (0: nobody), asked by
// the distribution-management dialog, which lies above this layer: the
// shell installs it at start-up; empty until then.
struct ExclusaoJuizRecurso {
    static inline std::function<int(QWidget* dono, int comarcaId, int processoId)>
        SelecionarJuizExcluido;
};
