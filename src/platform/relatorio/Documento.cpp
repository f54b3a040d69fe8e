#include "platform/relatorio/Documento.h"

namespace relatorio {

int Documento::IndiceFonte(const Fonte& fonte) {
    for (int i = 0; i < fontes.size(); ++i)
        if (fontes[i] == fonte) return i;
    fontes.append(fonte);
    return static_cast<int>(fontes.size()) - 1;
}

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

}  // namespace relatorio
