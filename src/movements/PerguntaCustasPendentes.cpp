/*
 * Asks about pending costs and, on No, blocks saving and closes the status form.
 */
#include "movements/PerguntaCustasPendentes.h"

#include <QTimer>
#include <QToolButton>

#include "framework/FormBasico.h"
#include "platform/Mensagens.h"

bool SeguirComCustasPendentes(TFormBasico& form, const QString& pergunta, const QString& aviso,
                              QString& marca) {
    const bool seguir = Confirmar(pergunta);
    marca = QStringLiteral("S");
    if (seguir) return true;
    form.Salvar->setEnabled(false);
    ShowMessage(aviso);
    // Close waits for the event loop; if the form is destroyed first, the timer drops the call.
    QTimer::singleShot(0, &form, [&form] { form.Close(); });
    return false;
}
