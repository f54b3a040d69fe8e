// Bar codes: the bars that reach the page read back as the digits they
// encode, checked against the Interleaved 2 of 5 table itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/relatorio/CodigoBarras.h"
#include "platform/relatorio/Relatorio.h"

using namespace relatorio;

namespace {

// Interleaved 2 of 5: each digit is five elements, two of them wide.
const std::map<QString, QChar> kDigitos = {
    {"nnwwn", u'0'}, {"wnnnw", u'1'}, {"nwnnw", u'2'}, {"wwnnn", u'3'}, {"nnwnw", u'4'},
    {"wnwnn", u'5'}, {"nwwnn", u'6'}, {"nnnww", u'7'}, {"wnnwn", u'8'}, {"nwnwn", u'9'},
};

// Reads bars (left to right, in any unit) back into digits: the start
// pattern narrow bar, narrow space, narrow bar, narrow space; pairs of digits
// with the first in the bars and the second in the spaces between them; the
// stop pattern wide bar, narrow space, narrow bar. Empty when the bars do not
// follow the symbology.
QString LerInterleaved2de5(QVector<QRectF> barras) {
    std::sort(barras.begin(), barras.end(),
              [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    // Widths of bar, space, bar, space... from the first bar to the last.
    QVector<double> larguras;
    for (int i = 0; i < barras.size(); ++i) {
        if (i > 0) larguras.append(barras[i].left() - barras[i - 1].right());
        larguras.append(barras[i].width());
    }
    if (larguras.isEmpty()) return {};
    const double estreito = *std::min_element(larguras.begin(), larguras.end());
    QString elementos;
    for (const double largura : larguras) {
        const double razao = largura / estreito;
        if (std::abs(razao - 1) < 0.1)
            elementos += u'n';
        else if (razao >= 2 - 0.1 && razao <= 3 + 0.1)
            elementos += u'w';
        else
            return {};
    }
    // The last space of the symbol is not measured: the stop ends on a bar.
    if (!elementos.startsWith(QLatin1String("nnnn")) || !elementos.endsWith(QLatin1String("wnn")))
        return {};
    const QString meio = elementos.mid(4, elementos.size() - 7);
    if (meio.size() % 10 != 0) return {};
    QString digitos;
    for (int par = 0; par < meio.size(); par += 10) {
        QString barrasDoPar, espacosDoPar;
        for (int k = 0; k < 10; k += 2) {
            barrasDoPar += meio[par + k];
            espacosDoPar += meio[par + k + 1];
        }
        const auto a = kDigitos.find(barrasDoPar), b = kDigitos.find(espacosDoPar);
        if (a == kDigitos.end() || b == kDigitos.end()) return {};
        digitos += a->second;
        digitos += b->second;
    }
    return digitos;
}

TEST(CodigoBarras, Interleaved2de5SemDigitoVerificadorLeDeVolta) {
    // Sequence 123, check digits 04, year 2025, segment 8, court 06, origin 0001.
    const QString numero = QStringLiteral("00001230420258060001");
    const SimboloBarras simbolo = CodificarBarras(Simbologia::Interleaved2de5, numero);
    EXPECT_EQ(LerInterleaved2de5(simbolo.barras), numero);
    // Start (4) + ten pairs of 18 modules + stop (5), wide bars of 3 modules:
    // no check digit was added.
    EXPECT_DOUBLE_EQ(simbolo.modulos, 4 + 10 * 18 + 5);
    EXPECT_EQ(simbolo.texto, numero);
}

TEST(CodigoBarras, BarrasChegamAPaginaComoRetangulosDoElemento) {
    DadosLista dados({"intCodigoBarras"});
    dados.AdicionarLinha({QStringLiteral("98765432109876543210")});
    dados.AdicionarLinha({QString()});  // no number, no bars
    Relatorio rel;
    rel.Dados(dados);
    rel.Detalhe()
        .Altura(15)
        .CodigoBarras("intCodigoBarras", 114.6, 1, 69.6, 13.2)
        .LarguraModulo(0.381)
        .Nome("barras");

    const Documento doc = rel.Gerar();

    QVector<QRectF> barras;
    QStringList legendas;
    for (const ItemPagina& item : doc.ItensDoElemento(0, "barras")) {
        if (item.tipo == ItemPagina::Tipo::Retangulo) {
            EXPECT_EQ(item.preenchimento, QColor(Qt::black));
            barras.append(item.ret);
        } else if (item.tipo == ItemPagina::Tipo::Texto) {
            legendas.append(item.texto);
            EXPECT_EQ(doc.fontes[item.fonte], Fonte::CourierNew(8));
            EXPECT_EQ(item.alinhamento & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        }
    }
    EXPECT_EQ(LerInterleaved2de5(barras), "98765432109876543210");
    EXPECT_EQ(legendas, QStringList{"98765432109876543210"});
    // 189 modules of 0.381 mm, centred in the box.
    const double esquerda = std::min_element(barras.begin(), barras.end(), [](auto& a, auto& b) {
                                return a.left() < b.left();
                            })->left();
    EXPECT_NEAR(esquerda, 10 + 114.6 + (69.6 - 189 * 0.381) / 2, 0.001);
    const double narrow = std::min_element(barras.begin(), barras.end(), [](auto& a, auto& b) {
                              return a.width() < b.width();
                          })->width();
    EXPECT_NEAR(narrow, 0.381, 1e-6);
}

TEST(CodigoBarras, OutrasSimbologiasEDadosInvalidos) {
    struct Caso {
        Simbologia simbologia;
        QString dados;
        bool valido;
    };
    const Caso casos[] = {
        {Simbologia::Code128, "Processo 123/2024", true},
        {Simbologia::Padrao2de5, "123456", true},
        {Simbologia::Industrial2de5, "123456", true},
        {Simbologia::Itf14, "1234567890123", true},
        {Simbologia::Code39, "ABC-123", true},
        {Simbologia::Interleaved2de5, "12AB", false},
        {Simbologia::Padrao2de5, "12 34", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dados.toStdString());
        if (!caso.valido) {
            EXPECT_THROW(CodificarBarras(caso.simbologia, caso.dados), ErroRelatorio);
            continue;
        }
        const SimboloBarras simbolo = CodificarBarras(caso.simbologia, caso.dados);
        ASSERT_FALSE(simbolo.barras.isEmpty());
        for (const QRectF& barra : simbolo.barras) {
            // Whole modules, inside the symbol.
            EXPECT_NEAR(barra.width(), std::round(barra.width()), 1e-6);
            EXPECT_GE(barra.left(), 0);
            EXPECT_LE(barra.right(), simbolo.modulos + 1e-6);
        }
    }
}

TEST(CodigoBarras, NumeroInvalidoNoRelatorioFalhaAGeracao) {
    DadosLista dados({"codigo"});
    dados.AdicionarLinha({QStringLiteral("12A4")});
    Relatorio rel;
    rel.Dados(dados);
    rel.Detalhe().Altura(15).CodigoBarras("codigo", 0, 0, 60, 13);
    try {
        rel.Gerar();
        FAIL() << "sem exceção";
    } catch (const ErroRelatorio& erro) {
        EXPECT_TRUE(
            erro.mensagem().startsWith("Não foi possível gerar o código de barras de \"12A4\""))
            << erro.mensagem().toStdString();
    }
}

}  // namespace
