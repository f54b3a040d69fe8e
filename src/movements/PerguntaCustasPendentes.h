#pragma once

#include <QString>

class TFormBasico;

// The question the status screens ask when the case has pending costs. Yes goes on and marks
// the answer 'S' in `marca`; No shows `aviso`, disables Salvar and closes the form once its
// showing is over (so the loop that opened it goes on). False when the form must stop.
bool SeguirComCustasPendentes(TFormBasico& form, const QString& pergunta, const QString& aviso,
                              QString& marca);
