#include "records/ItensProcessoRegras.h"

#include "framework/FormatosSessao.h"

const QString kCamposAzuis = QStringLiteral("Os campos de cor azul tem de ser preenchidos!");

namespace {

// A number in the program's format; a comma just typed at the end, with no decimals yet,
// still reads as the number being written.
bool LeComoNumero(const QString& texto) {
    double numero = 0.0;
    if (TextoParaNumero(texto, numero)) return true;
    return texto.endsWith(u',') && TextoParaNumero(texto + u'0', numero);
}

}  // namespace

TeclaValor JulgarTeclaValor(const QString& textoAntes, QChar tecla) {
    // "A" to "z", the six signs between the two alphabets too.
    if (tecla.unicode() >= 65 && tecla.unicode() <= 122) return TeclaValor::Descartada;
    if (!textoAntes.isEmpty() && !LeComoNumero(textoAntes)) return TeclaValor::ValorIncorreto;
    if (tecla == kRetrocesso || tecla == u',' || (tecla >= u'0' && tecla <= u'9'))
        return TeclaValor::Aceita;
    return TeclaValor::Descartada;
}
