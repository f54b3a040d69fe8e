#include "platform/relatorio/CodigoBarras.h"

#include <zint.h>

#include <memory>

#include "platform/relatorio/ErroRelatorio.h"

namespace relatorio {

namespace {

int CodigoZint(Simbologia simbologia) {
    switch (simbologia) {
        case Simbologia::Interleaved2de5:
            return BARCODE_C25INTER;
        case Simbologia::Code128:
            return BARCODE_CODE128;
        case Simbologia::Padrao2de5:
            return BARCODE_C25STANDARD;
        case Simbologia::Industrial2de5:
            return BARCODE_C25IND;
        case Simbologia::Iata2de5:
            return BARCODE_C25IATA;
        case Simbologia::DataLogic2de5:
            return BARCODE_C25LOGIC;
        case Simbologia::Itf14:
            return BARCODE_ITF14;
        case Simbologia::Code39:
            return BARCODE_CODE39;
    }
    return BARCODE_CODE128;
}

struct LiberarSimbolo {
    void operator()(zint_symbol* simbolo) const { ZBarcode_Delete(simbolo); }
};

}  // namespace

SimboloBarras CodificarBarras(Simbologia simbologia, const QString& dados) {
    std::unique_ptr<zint_symbol, LiberarSimbolo> simbolo(ZBarcode_Create());
    if (!simbolo) throw ErroRelatorio(QStringLiteral("Sem memória para o código de barras."));
    simbolo->symbology = CodigoZint(simbologia);
    simbolo->input_mode = UNICODE_MODE;
    simbolo->option_2 = 0;  // the 2 of 5 codes: no check digit added
    simbolo->show_hrt = 0;  // the text is the report's own element
    simbolo->whitespace_width = 0;
    simbolo->border_width = 0;
    simbolo->scale =
        0.5f;  // vector units of one module (the library's X-dimension is twice the scale)
    const QByteArray bytes = dados.toUtf8();
    const int erro = ZBarcode_Encode_and_Buffer_Vector(
        simbolo.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
        static_cast<int>(bytes.size()), 0);
    if (erro >= ZINT_ERROR)
        throw ErroRelatorio(
            QStringLiteral("Não foi possível gerar o código de barras de \"%1\": %2")
                .arg(dados, QString::fromLatin1(simbolo->errtxt)));
    const zint_vector* vetor = simbolo->vector;
    if (!vetor || simbolo->width <= 0 || vetor->width <= 0 || vetor->height <= 0)
        throw ErroRelatorio(
            QStringLiteral("Não foi possível gerar o código de barras de \"%1\".").arg(dados));

    // At that scale the vector output measures in modules; its width takes in
    // whatever the symbology draws around the bars (the bearer box of ITF-14).
    SimboloBarras resultado;
    resultado.modulos = vetor->width;
    for (const zint_vector_rect* r = vetor->rectangles; r; r = r->next) {
        if (r->colour > 0 && r->colour != 7) continue;  // only foreground (or black) bars
        resultado.barras.append(
            QRectF(r->x, r->y / vetor->height, r->width, r->height / vetor->height));
    }
    resultado.texto = QString::fromUtf8(reinterpret_cast<const char*>(simbolo->text));
    if (resultado.texto.isEmpty()) resultado.texto = dados;
    return resultado;
}

}  // namespace relatorio
