#pragma once

#include <QHash>
#include <QRectF>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

#include "platform/relatorio/Relatorio.h"

namespace relatorio {

// While one lives, each page the layouts of its thread finish is told to it
// with the number of pages laid out so far (the first copy's): the progress
// window of a long report shows it, and may stop the layout by throwing from
// the call. One made inside another hides the outer one until it ends.
class AcompanhamentoPaginas {
  public:
    explicit AcompanhamentoPaginas(std::function<void(int paginas)> aoTerminarPagina);
    ~AcompanhamentoPaginas();
    AcompanhamentoPaginas(const AcompanhamentoPaginas&) = delete;
    AcompanhamentoPaginas& operator=(const AcompanhamentoPaginas&) = delete;

    // Called by the layout.
    static void PaginaTerminada(int paginas);

  private:
    std::function<void(int)> aoTerminarPagina_;
    AcompanhamentoPaginas* anterior_;
};

// Lays a report out into pages (the layout behind Relatorio::Gerar). One
// pass per copy on the sheet; each copy fills its own part of every sheet.
class Paginador {
  public:
    explicit Paginador(Relatorio& relatorio);
    Documento Executar();

    // For Contexto.
    int PaginaAtual() const { return paginaDaVia_ + 1; }
    int ViaAtual() const { return via_ + 1; }
    const QDateTime& Momento() const { return momento_; }

  private:
    // A band evaluated for one printing: its items relative to the band's
    // top left corner, which of them may be cut by a page break, and the
    // texts that wait for the page count.
    struct Montagem {
        QVector<ItemPagina> itens;
        QVector<bool> divisivel;
        QVector<std::pair<int, const Texto*>> adiados;
        double altura = 0;
        bool cresceu = false;
        void Limpar() {
            itens.clear();
            divisivel.clear();
            adiados.clear();
            altura = 0;
            cresceu = false;
        }
    };
    // A text waiting for the page count: item `item` of page `pagina`
    // (0-based; the copy's page and the sheet are one).
    struct Adiado {
        int pagina;
        int item;
        const Texto* elemento;
    };
    struct GrupoAtivo {
        const Grupo* grupo;
        Contexto* contexto;
    };
    enum class Zona { Pagina, Corpo };

    void ExecutarVia();
    void ProcessarSecao(Secao& secao, Contexto& contexto);
    QVector<int> LinhasDaSecao(Secao& secao, const Contexto& contexto);
    QString ChaveDoGrupo(const Grupo& grupo, const Contexto& contexto) const;
    void AtualizarTotais(Secao& secao, const Contexto& contexto);
    void ZerarTotais(Secao& secao, const Grupo* grupo);

    bool ImprimirBanda(Banda& banda, Contexto& contexto,
                       const std::function<void()>& aoImprimir = {});
    Zona ZonaDe(const Banda& banda) const;
    bool EhDetalheEmColunas(const Banda& banda) const;

    void IniciarPagina();
    void FinalizarPagina(bool ultima);
    void NovaPagina();
    void FecharLinhaDeColunas();

    // Evaluation of a band. Elements are placed from the band's left edge (the column's, for
    // details side by side), so the evaluation needs no width.
    void Montar(const Banda& banda, const Contexto& contexto, Montagem& montagem);
    void MontarTexto(const Texto& texto, const Contexto& contexto, const QStringList* linhasProntas,
                     double deslocamento, double alturaFinal, Montagem& montagem);
    void MontarCodigoBarras(const relatorio::CodigoBarras& codigo, const Contexto& contexto,
                            double deslocamento, Montagem& montagem);
    QString ValorDoTexto(const Texto& texto, const Contexto& contexto) const;
    QString TextoDoCampo(const Elemento& elemento, const QString& campo, const QString& formato,
                         const Contexto& contexto) const;
    void AdicionarLinhaDeTexto(Montagem& montagem, const Texto& texto, const QString& linha,
                               const QRectF& caixa, double topoLinha, bool adiado);
    // The element's font: its index in the document's table and its
    // measures, kept in the element for this layout.
    struct FonteDoElemento {
        int indice;
        const MedidaFonte& medida;
    };
    FonteDoElemento FonteDe(const Elemento* elemento, const Fonte& fonte);

    // Placement of an evaluated band on the pages.
    void Colocar(const Banda& banda, Montagem& montagem);
    // Moves the items onto the current page at (x, y).
    void Assentar(Montagem& montagem, double x, double y);
    double PontoDeCorte(const Montagem& montagem, double disponivel) const;
    // Cuts `montagem` at `corte`: what lies above goes to `primeira`, the
    // rest stays, moved up to start at 0.
    void Dividir(Montagem& montagem, double corte, Montagem& primeira) const;

    Relatorio& rel_;
    Documento doc_;
    QDateTime momento_;
    // One buffer per level of bands printing inside one another.
    std::vector<std::unique_ptr<Montagem>> montagens_;
    int profundidade_ = 0;
    // Tells this layout's registrations in the elements from earlier ones.
    const quint64 geracao_;
    // The version of the source the band being evaluated reads.
    mutable const FonteDados* fonteDaVersao_ = nullptr;
    mutable quint64 versaoDaFonte_ = 0;
    // The last bar code encoded (copies and repeated rows encode once).
    std::unique_ptr<SimboloBarras> ultimoSimbolo_;
    Simbologia ultimaSimbologia_ = Simbologia::Interleaved2de5;
    QString ultimosDados_;

    // The part of the sheet the current copy lays out into.
    int via_ = 0;
    QRectF area_;
    double limite_ = 0;  // where the page footer begins
    double alturaRodape_ = 0;
    // The current page.
    int paginaDaVia_ = -1;
    int paginasDaVia_ = 0;
    double y_ = 0;
    // Nothing but the page's own bands above yet (the title excepted).
    bool corpoVazio_ = true;
    bool tituloNaPagina_ = false;
    bool quebraPendente_ = false;
    bool iniciandoPagina_ = false;
    double alturaProxima_ = 0;
    // Detail rows side by side.
    int coluna_ = 0;
    double topoLinhaColunas_ = 0;
    double alturaLinhaColunas_ = 0;

    Contexto* contextoPrincipal_ = nullptr;
    std::vector<GrupoAtivo> gruposAtivos_;
    QVector<Adiado> adiados_;
    // Sub-detail rows by their link key, per source and version.
    struct Indice {
        const FonteDados* fonte = nullptr;
        quint64 versao = 0;
        int coluna = -1;
        QHash<QString, QVector<int>> linhas;
    };
    QHash<const Secao*, Indice> indices_;
};

}  // namespace relatorio
