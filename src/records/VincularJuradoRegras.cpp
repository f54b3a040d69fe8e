#include "records/VincularJuradoRegras.h"

QString ParametroBuscaJurado(const QString& nome) {
    return nome.trimmed() + u'%';
}

QString SegredoJusticaJurado(bool marcado) {
    return marcado ? QStringLiteral("S") : QStringLiteral("N");
}
