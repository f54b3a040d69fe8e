#pragma once

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QLineF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Dinheiro.h"
#include "platform/relatorio/CodigoBarras.h"
#include "platform/relatorio/Dados.h"
#include "platform/relatorio/Documento.h"
#include "platform/relatorio/ErroRelatorio.h"
#include "platform/relatorio/Fonte.h"
#include "platform/relatorio/Formatos.h"

class Query;
class QWidget;

// The printed reports of the program: banded reports over the rows of a
// query, described in code, laid out into pages (Documento) and then shown in
// the print preview, printed or saved as PDF.
//
// A report is a Relatorio with bands. Each band has a height and elements
// placed in millimetres from the band's top left corner:
//
//   relatorio::Relatorio rel;
//   rel.Dados(sqlPrincipal).Margens(10);                 // A4 portrait
//   auto& cab = rel.CabecalhoPagina().Altura(20);
//   cab.Rotulo("PODER JUDICIÁRIO DO ESTADO DO SERRAVELA", 0, 0, 120, 5).Negrito();
//   cab.Rotulo("TÍTULO", 0, 6, 190, 5).Nome("Titulo").Negrito().Centro();
//   cab.Sistema(relatorio::ValorSistema::PaginaDeTotal, 150, 0, 40, 5, "Página ").Direita();
//   auto& porVara = rel.AgruparPor("strVara");
//   porVara.Cabecalho().Altura(6).Campo("strVara", 0, 0, 120, 5).Negrito();
//   auto& det = rel.Detalhe().Altura(4.5);
//   det.Campo("strNumeroUnico", 0, 0, 45, 4);
//   det.Campo("monValor", 150, 0, 40, 4).Formato("#,##0.00").Direita();
//   auto& somaVara = rel.Somar("monValor", &porVara);    // restarts per court
//   porVara.Rodape().Altura(6).ValorTotal(somaVara, "#,##0.00", 150, 0, 40, 5).Direita();
//   auto& linhas = rel.Contar();
//   rel.Sumario().Altura(6).ValorTotal(linhas, "0", 20, 0, 20, 5);
//   rel.Visualizar();                                     // or Imprimir(), SalvarPdf(...)
//
// Order on a page: page header, the title band (first page only), the
// column header; then the body: group headers, detail rows (each followed by
// its sub-details), group footers, the summary at the end; the page footer
// at the bottom of every page. Band handlers (AntesDeImprimir) may change
// the texts, visibility and heights of elements and bands just before the
// band is laid out, as report handlers have always done; formulas and
// conditions read the row through their Contexto.
//
// More than one kind of page: Paisagem(), Papel(QPageSize::Letter), the
// same report several times on one sheet (Vias(3): "3 vias", each part
// told by Contexto::Via()), detail rows side by side (Colunas(3): labels),
// the whole document printed more than once (Copias(2)). A sub-detail
// (Principal().SubDetalhe(sqlPartes)) prints another query's rows under
// each row, linked by a key (Ligar) or reopened for it (AoIniciar).
//
// Gerar() lays the report out into a Documento, the page model that tests
// read and that Saida.h paints, prints and writes as PDF.
//
// Every failure (a field the data lacks, a bar code that cannot be encoded,
// a printer that refuses) is thrown as ErroRelatorio (or the data layer's
// ErroBanco when a query fails): nothing fails quietly.
namespace relatorio {

class Banda;
class Grupo;
class Relatorio;
class Secao;
class Total;
class Paginador;

// What formulas, conditions and handlers see while a band is laid out.
class Contexto {
  public:
    // The rows of the band's section (the main data for page bands, the
    // title and the summary); null when the report has none.
    FonteDados* Dados() const { return dados_; }
    // The current row of Dados() (0-based; -1 when there is none).
    int Linha() const;
    // A field of the current row; throws ErroRelatorio when there is no such
    // field. Texto() is Campo().AsString().
    ValorCampo Campo(QAnyStringView nome) const;
    QString Texto(QAnyStringView nome) const { return Campo(nome).AsString(); }
    // The master row's context in a sub-detail; null elsewhere.
    const Contexto* Mestre() const { return mestre_; }
    // Page (1-based, within the copy) where the band is being laid out.
    int Pagina() const;
    // Which of the copies on a sheet (1-based; see Relatorio::vias).
    int Via() const;
    // When the layout began: what "date and time of printing" shows.
    const QDateTime& Momento() const;
    // Rows of the section printed so far, this one included (1-based), and
    // the same within the innermost group (restarts with every group), as
    // the counters of "print the caption on the first line only".
    int Ordem() const { return ordem_; }
    int OrdemNoGrupo() const { return ordemNoGrupo_; }

  private:
    friend class Paginador;
    Contexto(const Paginador* paginador, FonteDados* dados, const Contexto* mestre)
        : paginador_(paginador), dados_(dados), mestre_(mestre) {}
    const Paginador* paginador_;
    FonteDados* dados_;
    const Contexto* mestre_;
    int ordem_ = 0;
    int ordemNoGrupo_ = 0;
};

using Formula = std::function<QString(const Contexto&)>;
using Condicao = std::function<bool(const Contexto&)>;

// ------------------------------------------------------------------ elements

class Elemento {
  public:
    enum class Tipo { Texto, Linha, Retangulo, Imagem, CodigoBarras };
    virtual ~Elemento() = default;
    Tipo tipo() const { return tipo_; }

    // Name by which handlers and tests find it (Relatorio::Achar).
    QString nome;
    // Position and size in mm from the band's top left corner.
    QRectF ret;
    bool visivel = true;
    // When set, the element prints only where it answers true.
    Condicao imprimirSe;

  protected:
    Elemento(Tipo tipo, const QRectF& ret) : ret(ret), tipo_(tipo) {}

  private:
    friend class Paginador;
    Tipo tipo_;
    // Column of `campo` in the data last read, so that rows do not look the
    // name up again.
    mutable const FonteDados* fonteLida_ = nullptr;
    mutable quint64 versaoLida_ = 0;
    mutable int colunaLida_ = -1;
    // Its font as the layout under way registered and measured it.
    mutable quint64 geracaoFonte_ = 0;
    mutable Fonte fonteRegistrada_;
    mutable int indiceFonte_ = -1;
    mutable std::optional<MedidaFonte> medidaFonte_;
};

// The builders every element shares, returning the element itself.
template <class Derivado>
class ElementoDe : public Elemento {
  public:
    Derivado& Nome(const QString& n) {
        nome = n;
        return Eu();
    }
    Derivado& Visivel(bool v) {
        visivel = v;
        return Eu();
    }
    Derivado& ImprimirSe(Condicao c) {
        imprimirSe = std::move(c);
        return Eu();
    }

  protected:
    using Elemento::Elemento;
    Derivado& Eu() { return static_cast<Derivado&>(*this); }
};

// Text: a fixed caption, a field of the row, or a formula. What it shows is
// the first that is set of: aposPaginar, formula, campo, texto.
class Texto : public ElementoDe<Texto> {
  public:
    Texto(const QRectF& ret, const Fonte& fonte) : ElementoDe(Tipo::Texto, ret), fonte(fonte) {}

    QString texto;
    // A field of the band's rows, shown through `formato` when it is set
    // (a numeric mask for numbers, a date mask for dates: Formatos.h) and
    // as the screens show it otherwise. NULL shows nothing.
    QString campo;
    QString formato;
    Formula formula;
    // Computed when every page is known: "page n of m".
    std::function<QString(int pagina, int totalPaginas)> aposPaginar;

    relatorio::Fonte fonte;
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignTop;
    // Breaks the text into lines at blanks to fit the width (lines beyond
    // the height are not shown). Line breaks in the text always break.
    bool quebrarLinhas = false;
    // Breaks into lines and grows to show them all: the band grows with it,
    // elements placed below it move down as much, and a band that no longer
    // fits continues on the next page.
    bool esticar = false;
    QColor cor = Qt::black;

    Texto& Formato(const QString& mascara) {
        formato = mascara;
        return *this;
    }
    Texto& ComFonte(const relatorio::Fonte& f) {
        fonte = f;
        return *this;
    }
    Texto& Familia(const QString& familia) {
        fonte.familia = familia;
        return *this;
    }
    Texto& Tamanho(double pontos) {
        fonte.tamanho = pontos;
        return *this;
    }
    Texto& Negrito(bool sim = true) {
        fonte.negrito = sim;
        return *this;
    }
    Texto& Italico(bool sim = true) {
        fonte.italico = sim;
        return *this;
    }
    Texto& Sublinhado(bool sim = true) {
        fonte.sublinhado = sim;
        return *this;
    }
    Texto& Esquerda() { return Horizontal(Qt::AlignLeft); }
    Texto& Direita() { return Horizontal(Qt::AlignRight); }
    Texto& Centro() { return Horizontal(Qt::AlignHCenter); }
    Texto& Meio() { return Vertical(Qt::AlignVCenter); }  // vertically centred
    Texto& Base() { return Vertical(Qt::AlignBottom); }   // at the bottom of its box
    Texto& QuebrarLinhas(bool sim = true) {
        quebrarLinhas = sim;
        return *this;
    }
    Texto& Esticar(bool sim = true) {
        esticar = sim;
        return *this;
    }
    Texto& Cor(const QColor& c) {
        cor = c;
        return *this;
    }

  private:
    Texto& Horizontal(Qt::Alignment a) {
        alinhamento = (alinhamento & Qt::AlignVertical_Mask) | a;
        return *this;
    }
    Texto& Vertical(Qt::Alignment a) {
        alinhamento = (alinhamento & Qt::AlignHorizontal_Mask) | a;
        return *this;
    }
};

// A straight line from ret.topLeft() to ret.bottomRight().
class Linha : public ElementoDe<Linha> {
  public:
    explicit Linha(const QLineF& linha) : ElementoDe(Tipo::Linha, QRectF(linha.p1(), linha.p2())) {}
    double espessura = 0.2;  // mm
    QColor cor = Qt::black;
    Linha& Espessura(double mm) {
        espessura = mm;
        return *this;
    }
    Linha& Cor(const QColor& c) {
        cor = c;
        return *this;
    }
};

// A box or frame; it stretches with the band when its bottom is the band's.
class Retangulo : public ElementoDe<Retangulo> {
  public:
    explicit Retangulo(const QRectF& ret) : ElementoDe(Tipo::Retangulo, ret) {}
    double espessura = 0.2;  // of the border, mm; 0 for none
    QColor cor = Qt::black;
    QColor preenchimento;  // invalid: not filled
    Retangulo& Espessura(double mm) {
        espessura = mm;
        return *this;
    }
    Retangulo& Cor(const QColor& c) {
        cor = c;
        return *this;
    }
    Retangulo& Preenchimento(const QColor& c) {
        preenchimento = c;
        return *this;
    }
};

// A picture, scaled into its box (keeping its proportions and centred,
// unless told otherwise).
class Imagem : public ElementoDe<Imagem> {
  public:
    Imagem(const QImage& imagem, const QRectF& ret)
        : ElementoDe(Tipo::Imagem, ret), imagem(imagem) {}
    QImage imagem;
    bool manterProporcao = true;
    Imagem& ManterProporcao(bool sim) {
        manterProporcao = sim;
        return *this;
    }
};

// A bar code of the text of a field, a formula or a fixed text, drawn as
// vector bars filling its box (or `larguraModulo` mm per module, centred),
// with the text below in `fonteTexto` when `mostrarTexto`. An empty value
// draws nothing; a value the symbology cannot encode fails the layout.
class CodigoBarras : public ElementoDe<CodigoBarras> {
  public:
    CodigoBarras(const QRectF& ret, relatorio::Simbologia simbologia)
        : ElementoDe(Tipo::CodigoBarras, ret), simbologia(simbologia) {}
    relatorio::Simbologia simbologia;
    QString campo;
    Formula formula;
    QString texto;
    bool mostrarTexto = true;
    relatorio::Fonte fonteTexto = Fonte::CourierNew(8);
    double larguraModulo = 0;  // mm; 0: the bars fill the width
    CodigoBarras& MostrarTexto(bool sim) {
        mostrarTexto = sim;
        return *this;
    }
    CodigoBarras& FonteTexto(const relatorio::Fonte& f) {
        fonteTexto = f;
        return *this;
    }
    CodigoBarras& LarguraModulo(double mm) {
        larguraModulo = mm;
        return *this;
    }
};

// System values of Banda::Sistema.
enum class ValorSistema {
    Data,           // dd/mm/yyyy of the printing
    Hora,           // hh:nn:ss
    DataHora,       // dd/mm/yyyy hh:nn:ss
    NumeroPagina,   // n
    TotalPaginas,   // m
    PaginaDeTotal,  // "n de m"
};

// ------------------------------------------------------------------ bands

// What a band's handlers receive. Clearing `imprimir` keeps the band (and
// its child bands) from printing this time.
struct EventoBanda {
    Banda& banda;
    const Contexto& contexto;
    bool imprimir = true;
};

class Banda {
  public:
    enum class Tipo {
        Titulo,
        CabecalhoPagina,
        CabecalhoColunas,
        CabecalhoSecao,
        CabecalhoGrupo,
        Detalhe,
        RodapeGrupo,
        RodapeSecao,
        Sumario,
        RodapePagina,
        Filha
    };
    ~Banda();
    Tipo tipo() const { return tipo_; }

    // mm; a band of height 0 shows none of its elements.
    double altura = 0;
    bool visivel = true;
    // Moves to a new page rather than split (a band only splits when a text
    // of it stretched beyond the page).
    bool manterJunto = false;
    // Moves to a new page unless the band and the next band's height fit
    // (group headers do, so that no header ends a page alone).
    bool manterComProxima = false;
    bool novaPaginaAntes = false;  // ignored on a page with nothing above yet
    bool novaPaginaDepois = false;
    Condicao imprimirSe;
    std::function<void(EventoBanda&)> antesDeImprimir;
    std::function<void(EventoBanda&)> aposImprimir;

    Banda& Altura(double mm) {
        altura = mm;
        return *this;
    }
    Banda& Visivel(bool sim) {
        visivel = sim;
        return *this;
    }
    Banda& ManterJunto(bool sim = true) {
        manterJunto = sim;
        return *this;
    }
    Banda& ManterComProxima(bool sim = true) {
        manterComProxima = sim;
        return *this;
    }
    Banda& NovaPaginaAntes(bool sim = true) {
        novaPaginaAntes = sim;
        return *this;
    }
    Banda& NovaPaginaDepois(bool sim = true) {
        novaPaginaDepois = sim;
        return *this;
    }
    Banda& ImprimirSe(Condicao c) {
        imprimirSe = std::move(c);
        return *this;
    }
    Banda& AntesDeImprimir(std::function<void(EventoBanda&)> f) {
        antesDeImprimir = std::move(f);
        return *this;
    }
    Banda& AposImprimir(std::function<void(EventoBanda&)> f) {
        aposImprimir = std::move(f);
        return *this;
    }

    // Elements, in mm from the band's top left corner. New texts take the
    // report's default font.
    Texto& Rotulo(const QString& texto, double x, double y, double largura, double altura);
    Texto& Campo(const QString& campo, double x, double y, double largura, double altura);
    Texto& Formula(relatorio::Formula formula, double x, double y, double largura, double altura);
    // A field that breaks into lines and stretches (long remarks).
    Texto& Memo(const QString& campo, double x, double y, double largura, double altura);
    // The value of a count or sum through a numeric mask.
    Texto& ValorTotal(const Total& total, const QString& formato, double x, double y,
                      double largura, double altura);
    // Printing date and time, page number, page count, "n de m", after the
    // prefix ("Página ").
    Texto& Sistema(ValorSistema valor, double x, double y, double largura, double altura,
                   const QString& prefixo = {});
    relatorio::Linha& Linha(double x1, double y1, double x2, double y2);
    relatorio::Retangulo& Retangulo(double x, double y, double largura, double altura);
    relatorio::Imagem& Imagem(const QImage& imagem, double x, double y, double largura,
                              double altura);
    relatorio::CodigoBarras& CodigoBarras(
        const QString& campo, double x, double y, double largura, double altura,
        relatorio::Simbologia simbologia = Simbologia::Interleaved2de5);

    // A band printed right after this one whenever this one prints.
    Banda& Filha();

    Elemento* Procurar(const QString& nome) const;
    const std::vector<std::unique_ptr<Elemento>>& Elementos() const { return elementos_; }
    const std::vector<std::unique_ptr<Banda>>& Filhas() const { return filhas_; }
    Banda* Pai() const { return pai_; }

  private:
    friend class Relatorio;
    friend class Secao;
    friend class Grupo;
    Banda(Relatorio& relatorio, Tipo tipo, Banda* pai = nullptr);
    template <class E>
    E& Adicionar(std::unique_ptr<E> elemento);

    Relatorio& relatorio_;
    Tipo tipo_;
    Banda* pai_;
    std::vector<std::unique_ptr<Elemento>> elementos_;
    std::vector<std::unique_ptr<Banda>> filhas_;
};

// ------------------------------------------------------------------ totals

// A count or an aggregate of the rows of a section, kept while the report is
// laid out: it takes each row whose detail band prints, before the band's
// elements are laid out (so a detail shows the running value). It restarts
// when its group starts, or with the section when it has no group (once per
// report for the main data, per master row for a sub-detail), unless it
// accumulates.
class Total {
  public:
    enum class Tipo { Contagem, Soma, Media, Minimo, Maximo };

    // Contagem: the rows; Soma, Media, Minimo, Maximo of the values (0 with
    // no rows).
    double Valor() const;
    // The sum of a column kept exactly, in centavos: while every value read
    // is a plain number of at most two decimals (money, whole numbers), none
    // once one is not, and for the other kinds and the sums of a formula.
    std::optional<Dinheiro> ValorDinheiro() const;
    qint64 Quantidade() const { return quantidade_; }
    // Never restarts (a running total across groups).
    Total& Acumular(bool sim = true) {
        acumular_ = sim;
        return *this;
    }

  private:
    friend class Secao;
    friend class Paginador;
    Total(Tipo tipo, QString campo, std::function<double(const Contexto&)> valor,
          const Grupo* grupo)
        : tipo_(tipo), campo_(std::move(campo)), valor_(std::move(valor)), grupo_(grupo) {}
    void Zerar();
    void Somar(double valor);
    // The same value's text (a null one empty), for the exact sum.
    void SomarTexto(const QString& texto);

    Tipo tipo_;
    QString campo_;
    std::function<double(const Contexto&)> valor_;
    const Grupo* grupo_;
    bool acumular_ = false;
    qint64 quantidade_ = 0;
    double soma_ = 0, minimo_ = 0, maximo_ = 0;
    Dinheiro somaExata_;
    bool exata_ = true;
    mutable const FonteDados* fonteLida_ = nullptr;
    mutable quint64 versaoLida_ = 0;
    mutable int colunaLida_ = -1;
};

// ------------------------------------------------------------------ groups and sections

// Rows with the same key (a field's text or a formula) form a group; groups
// of a section nest in the order they were added. The header prints before
// the group's first row, the footer after its last (with that last row
// current).
class Grupo {
  public:
    Banda& Cabecalho();  // keeps with the next band by default
    Banda& Rodape();
    bool novaPagina = false;  // each group starts a new page
    bool repetirCabecalho =
        false;  // header printed again at the top of each page the group continues on
    Grupo& NovaPagina(bool sim = true) {
        novaPagina = sim;
        return *this;
    }
    Grupo& RepetirCabecalho(bool sim = true) {
        repetirCabecalho = sim;
        return *this;
    }
    Banda* CabecalhoExistente() const { return cabecalho_.get(); }
    Banda* RodapeExistente() const { return rodape_.get(); }

  private:
    friend class Secao;
    friend class Paginador;
    Grupo(Relatorio& relatorio, QString campo, relatorio::Formula chave)
        : relatorio_(relatorio), campo_(std::move(campo)), chave_(std::move(chave)) {}
    Relatorio& relatorio_;
    QString campo_;
    relatorio::Formula chave_;
    std::unique_ptr<Banda> cabecalho_, rodape_;
    mutable const FonteDados* fonteLida_ = nullptr;
    mutable quint64 versaoLida_ = 0;
    mutable int colunaLida_ = -1;
};

// One level of data walked row by row: the report's main data, or a
// sub-detail (another query whose rows belong to the current row of its
// master, e.g. the parties of each case). A sub-detail prints after each
// printed row of its master: its header, its rows (with its own groups and
// sub-details), its footer; by default nothing at all when it has no rows.
class Secao {
  public:
    ~Secao();
    Banda& Cabecalho();
    Banda& Detalhe();
    Banda& Rodape();

    Grupo& AgruparPor(const QString& campo);
    Grupo& AgruparPor(relatorio::Formula chave);

    Secao& SubDetalhe(Query& dados);
    Secao& SubDetalhe(FonteDados& dados);
    // The sub-detail's rows for a master row are those whose campoDetalhe
    // equals the master's campoMestre (texts compared), in their order.
    Secao& Ligar(const QString& campoMestre, const QString& campoDetalhe);
    // Runs before the sub-detail prints for a master row (reopen its query
    // with the master's key, for instance); all its rows are then taken,
    // unless Ligar also applies.
    Secao& AoIniciar(std::function<void(const Contexto& mestre)> preparar);
    Secao& ImprimirSeVazia(bool sim = true);

    Total& Contar(const Grupo* zerarNoGrupo = nullptr);
    Total& Somar(const QString& campo, const Grupo* zerarNoGrupo = nullptr);
    Total& Somar(std::function<double(const Contexto&)> valor, const Grupo* zerarNoGrupo = nullptr);
    Total& Agregar(Total::Tipo tipo, const QString& campo, const Grupo* zerarNoGrupo = nullptr);

    FonteDados* Dados() const { return dados_; }

  private:
    friend class Relatorio;
    friend class Paginador;
    Secao(Relatorio& relatorio, FonteDados* dados) : relatorio_(relatorio), dados_(dados) {}
    Total& NovoTotal(Total::Tipo tipo, QString campo, std::function<double(const Contexto&)> valor,
                     const Grupo* grupo);

    Relatorio& relatorio_;
    FonteDados* dados_;
    std::unique_ptr<FonteDados> dadosProprios_;
    std::unique_ptr<Banda> cabecalho_, detalhe_, rodape_;
    std::vector<std::unique_ptr<Grupo>> grupos_;
    std::vector<std::unique_ptr<Secao>> subSecoes_;
    std::vector<std::unique_ptr<Total>> totais_;
    QString campoMestre_, campoDetalhe_;
    std::function<void(const Contexto&)> aoIniciar_;
    bool imprimirSeVazia_ = false;
};

// ------------------------------------------------------------------ the report

class Relatorio {
  public:
    Relatorio();
    ~Relatorio();
    Relatorio(const Relatorio&) = delete;
    Relatorio& operator=(const Relatorio&) = delete;

    // Title of the preview window and of the PDF.
    QString nomeDocumento;
    QPageSize::PageSizeId papel = QPageSize::A4;
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    QMarginsF margens{10, 10, 10, 10};  // mm: left, top, right, bottom
    // Detail rows of the main data side by side in columns (labels), left
    // to right, then the next row of columns.
    int colunas = 1;
    double espacoColunas = 0;  // mm between columns
    // Copies on one sheet ("3 vias"): the printable area is cut into `vias`
    // equal parts, one above the other (or side by side), and the whole
    // report is laid out into each part, Contexto::Via() telling which.
    int vias = 1;
    Qt::Orientation disposicaoVias = Qt::Vertical;
    // Copies of the whole document when printing and in the PDF.
    int copias = 1;
    bool cabecalhoNaPrimeiraPagina = true;
    bool rodapeNaUltimaPagina = true;
    // With no rows: still print the page with headers and the summary
    // (totals 0); when false, no page at all.
    bool imprimirSeVazio = true;
    // The font new texts take.
    relatorio::Fonte fontePadrao;
    // Before the layout (open queries, set captions) and after it.
    std::function<void(Relatorio&)> antesDeGerar;
    std::function<void(Relatorio&)> aposGerar;

    Relatorio& NomeDocumento(const QString& nome) {
        nomeDocumento = nome;
        return *this;
    }
    Relatorio& Papel(QPageSize::PageSizeId id) {
        papel = id;
        return *this;
    }
    Relatorio& Paisagem(bool sim = true) {
        orientacao = sim ? QPageLayout::Landscape : QPageLayout::Portrait;
        return *this;
    }
    Relatorio& Margens(double todas) {
        margens = QMarginsF(todas, todas, todas, todas);
        return *this;
    }
    Relatorio& Margens(double esquerda, double topo, double direita, double base) {
        margens = QMarginsF(esquerda, topo, direita, base);
        return *this;
    }
    Relatorio& Colunas(int n, double espaco = 0) {
        colunas = n;
        espacoColunas = espaco;
        return *this;
    }
    Relatorio& Vias(int n, Qt::Orientation disposicao = Qt::Vertical) {
        vias = n;
        disposicaoVias = disposicao;
        return *this;
    }
    Relatorio& Copias(int n) {
        copias = n;
        return *this;
    }
    Relatorio& FontePadrao(const relatorio::Fonte& fonte) {
        fontePadrao = fonte;
        return *this;
    }
    // The main rows. A query found closed is opened when the layout starts.
    // Without data the detail band prints once.
    Relatorio& Dados(Query& query);
    Relatorio& Dados(FonteDados& dados);

    Banda& Titulo();
    Banda& CabecalhoPagina();
    Banda& CabecalhoColunas();
    Banda& Sumario();
    Banda& RodapePagina();
    Secao& Principal() { return *principal_; }
    // Shorthands for the main data's section.
    Banda& Detalhe() { return principal_->Detalhe(); }
    Grupo& AgruparPor(const QString& campo) { return principal_->AgruparPor(campo); }
    Grupo& AgruparPor(relatorio::Formula chave) { return principal_->AgruparPor(std::move(chave)); }
    Secao& SubDetalhe(Query& dados) { return principal_->SubDetalhe(dados); }
    Total& Contar(const Grupo* zerarNoGrupo = nullptr) { return principal_->Contar(zerarNoGrupo); }
    Total& Somar(const QString& campo, const Grupo* zerarNoGrupo = nullptr) {
        return principal_->Somar(campo, zerarNoGrupo);
    }

    // The main data as a query (null when it is not one).
    Query* ConsultaPrincipal() const { return consultaPrincipal_; }
    // Other queries of the report, by name ("sqlComarca"), for code that
    // works on any report of a kind.
    void RegistrarConsulta(const QString& nome, Query& query);
    Query* Consulta(const QString& nome) const;

    // The element of that name in any band; throws ErroRelatorio when there
    // is none of that kind.
    template <class E = Texto>
    E& Achar(const QString& nome) const {
        if (auto* e = dynamic_cast<E*>(Procurar(nome))) return *e;
        throw ErroRelatorio(QStringLiteral("O relatório não tem o elemento '%1'.").arg(nome));
    }
    Elemento* Procurar(const QString& nome) const;

    // The sheet as it lies, in mm.
    QSizeF TamanhoPagina() const;

    // Runs antesDeGerar, lays the report out, runs aposGerar.
    Documento Gerar();
    // Lays out and opens the print preview (maximised) until it is closed;
    // printing from it prints these pages.
    void Visualizar(QWidget* pai = nullptr);
    // Lays out and prints: through the printer dialog (false when the user
    // cancels it) or straight to the default printer.
    bool Imprimir(bool escolherImpressora = true, QWidget* pai = nullptr);
    // Lays out and writes the PDF file.
    void SalvarPdf(const QString& arquivo);

  private:
    friend class Banda;
    friend class Paginador;
    Banda& BandaUnica(std::unique_ptr<Banda>& banda, Banda::Tipo tipo);
    void ParaCadaBanda(const std::function<void(const Banda&)>& fazer) const;

    std::unique_ptr<FonteDados> dadosProprios_;
    Query* consultaPrincipal_ = nullptr;
    std::unique_ptr<Secao> principal_;
    std::unique_ptr<Banda> titulo_, cabecalhoPagina_, cabecalhoColunas_, sumario_, rodapePagina_;
    std::vector<std::pair<QString, Query*>> consultas_;
};

}  // namespace relatorio
