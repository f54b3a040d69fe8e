/*
 * Interns the fonts and images that page items refer to by number, and answers questions about
 * pages already laid out. An item holds an index into the document's tables, so indices handed out
 * earlier stay right only while those tables grow at the end. The searches walk pages and items in
 * stored order and change nothing. The overlap check also measures each text by its font's ascent
 * and descent.
 */
#include "platform/relatorio/Documento.h"

#include <algorithm>

namespace relatorio {

namespace {

// Where a text's ink lies on the sheet, in mm.
struct Extensao {
    int indice;
    double esquerda, direita, topo, base;
};

}  // namespace

int Documento::IndiceFonte(const Fonte& fonte) {
    for (int i = 0; i < fontes.size(); ++i)
        if (fontes[i] == fonte) return i;
    fontes.append(fonte);
    return static_cast<int>(fontes.size()) - 1;
}

// Images match by cache key, which copies of one QImage share, so no pixels are compared. The same
// picture loaded twice has two keys and takes two entries.
int Documento::IndiceImagem(const QImage& imagem) {
    for (int i = 0; i < imagens.size(); ++i)
        if (imagens[i].cacheKey() == imagem.cacheKey()) return i;
    imagens.append(imagem);
    return static_cast<int>(imagens.size()) - 1;
}

QVector<Documento::Ocorrencia> Documento::Procurar(const QString& texto) const {
    QVector<Ocorrencia> achados;
    for (int p = 0; p < paginas.size(); ++p)
        for (int i = 0; i < paginas[p].itens.size(); ++i) {
            const ItemPagina& item = paginas[p].itens[i];
            if (item.tipo == ItemPagina::Tipo::Texto && item.texto == texto) achados.append({p, i});
        }
    return achados;
}

QVector<Documento::Ocorrencia> Documento::ProcurarTrecho(const QString& trecho) const {
    QVector<Ocorrencia> achados;
    for (int p = 0; p < paginas.size(); ++p)
        for (int i = 0; i < paginas[p].itens.size(); ++i) {
            const ItemPagina& item = paginas[p].itens[i];
            if (item.tipo == ItemPagina::Tipo::Texto && item.texto.contains(trecho))
                achados.append({p, i});
        }
    return achados;
}

// The page number is not checked here: it must be from 0 to NumeroPaginas() - 1.
QStringList Documento::Textos(int pagina) const {
    QStringList textos;
    for (const ItemPagina& item : paginas[pagina].itens)
        if (item.tipo == ItemPagina::Tipo::Texto) textos.append(item.texto);
    return textos;
}

QVector<ItemPagina> Documento::ItensDoElemento(int pagina, const QString& nome) const {
    QVector<ItemPagina> itens;
    for (const ItemPagina& item : paginas[pagina].itens)
        if (item.elemento == nome) itens.append(item);
    return itens;
}

QVector<Documento::Encontro> Documento::TextosQueSeEncontram(double espaco) const {
    // Lines that share less than this height are lines above one another
    // that merely touch.
    constexpr double kMesmaLinha = 0.3;
    QVector<Encontro> encontros;
    for (int p = 0; p < paginas.size(); ++p) {
        QVector<Extensao> extensoes;
        const QVector<ItemPagina>& itens = paginas[p].itens;
        for (int i = 0; i < itens.size(); ++i) {
            const ItemPagina& item = itens[i];
            if (item.tipo != ItemPagina::Tipo::Texto || item.texto.trimmed().isEmpty() ||
                item.fonte < 0)
                continue;
            double esquerda = item.origem.x();
            double direita = esquerda + item.largura;
            if (item.recortar) {
                esquerda = std::max(esquerda, item.ret.left());
                direita = std::min(direita, item.ret.right());
            }
            const Fonte& fonte = fontes[item.fonte];
            extensoes.append({i, esquerda, direita, item.origem.y() - Ascendente(fonte),
                              item.origem.y() + Descendente(fonte)});
        }
        // Ordered by left edge, the first of a pair never starts after the second, so comparing
        // the second's left with the first's right is enough. With espaco 0.5, a text ending at 40
        // mm meets one starting at 40.3 but not one starting at 40.5.
        std::sort(extensoes.begin(), extensoes.end(),
                  [](const Extensao& a, const Extensao& b) { return a.esquerda < b.esquerda; });
        for (int a = 0; a < extensoes.size(); ++a)
            for (int b = a + 1; b < extensoes.size(); ++b) {
                const Extensao& x = extensoes[a];
                const Extensao& y = extensoes[b];
                // The height both texts share; negative when one lies wholly above the other.
                const double altura = std::min(x.base, y.base) - std::max(x.topo, y.topo);
                if (altura <= kMesmaLinha) continue;
                if (y.esquerda < x.direita + espaco) encontros.append({p, x.indice, y.indice});
            }
    }
    return encontros;
}

}  // namespace relatorio
