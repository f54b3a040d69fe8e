#include "platform/Documentos.h"
#include "records/FormCadastrarParte.h"

// A registered party as the register hands it back to the forms that open it.

QString TRecParte::RemoverMascara(const QString& texto) {
    return LimparDocumento(texto);
}

void TRecParte::SetCPF(const QString& numero) {
    const QString d = RemoverMascara(numero);
    Documento = d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
    PessoaJuridica = false;
}

void TRecParte::SetCNPJ(const QString& numero) {
    const QString d = RemoverMascara(numero);
    Documento = d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' +
                d.mid(12, 2);
    PessoaJuridica = true;
}
