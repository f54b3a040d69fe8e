#pragma once

#include <QList>
#include <functional>

class QWidget;

// The hearing form as the movement form opens it: from its "Audiências"
// button for the loaded case, and after a recording with "Cadastrar
// audiência" checked, once for each case of the batch the clerk confirms.
struct AudienciasDaMovimentacao {
    // Opens the hearing form modally on the case (juizId: the movement's
    // judge, 0 for none; aposSalvar: opened after saving movements, so a new
    // hearing starts at once and the form closes after one save). Tests
    // replace it.
    static std::function<void(QWidget* dono, int processoId, int juizId, bool aposSalvar)> Abrir;

    // Asks "Deseja cadastrar audiência para o processo " + number + "?" for
    // each case of the batch in order; Yes opens the form on it.
    static void OferecerAposSalvar(QWidget* dono, const QList<int>& lote, int juizId);
};
