#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "reports/GeradorMapa.h"
#include "reports/GeradorResumo.h"

class Conexao;
class QXmlStreamWriter;
class TGViewer;
class TGBand;
class TGDetailBand;
class TGText;

// A report of the generator: a definition, not data. A title and options,
// a principal band with the fields and captions placed on it, an optional
// group header and footer, filters and orderings, all naming columns of the
// table map only. Stored as one XML text per report in tblRelatorioGerador;
// a stored text is taken whole or refused, naming the first thing in it
// that the map or the generator does not know.

// Font of a placed element, as data.
struct FonteGerador {
    QString nome = QStringLiteral("Arial");
    int tamanho = 8;
    bool negrito = false;
    bool italico = false;
};

// What a stored report can hold, and so what the designer accepts: a font
// name of letters, digits, spaces, ".", "_" and "-" (at most 64), sizes 1 to
// 96; positions 0 to, and widths and heights 1 to, kMaximoPixelsGerador.
bool FonteGravavel(const FonteGerador& fonte);
inline constexpr int kMaximoPixelsGerador = 5000;

class TGViewerObj {
  public:
    virtual ~TGViewerObj() = default;
    virtual QString Descricao() const = 0;
    virtual QStringList LinhasXml() const;
    virtual void Desmarcar() {}
    virtual void Marcar() {}
    virtual void GravarAtributos(QXmlStreamWriter& xml) const;
};

enum class ResumoGerador { Normal = 0, Contagem = 1, Soma = 2, Media = 3 };

// A field placed on a band.
class TGLabel : public TGViewerObj {
  public:
    TGBand* banda = nullptr;
    TGField* campo = nullptr;
    QString titulo;
    ResumoGerador resumo = ResumoGerador::Normal;
    TGText* legenda = nullptr;
    QString nomeResumo;
    // Geometry on the design surface, pixels.
    int esquerda = 0, topo = 0, largura = 100;
    Qt::Alignment alinhamento = Qt::AlignLeft;
    FonteGerador fonte;

    QString Descricao() const override;
    void GravarAtributos(QXmlStreamWriter& xml) const override;
};

// A caption tied to a placed field, printing that field's title.
class TGText : public TGViewerObj {
  public:
    enum class Posicao { Esquerdo = 0, Superior = 1 };
    TGBand* banda = nullptr;
    TGLabel* alvo = nullptr;
    Posicao posicao = Posicao::Superior;
    int esquerda = 0, topo = 0, largura = 100;  // the width is not stored
    FonteGerador fonte;
    // The target as chosen in the inspector ("Centro.strParte"); empty: made
    // from the caption's band and its target.
    QString descricao;

    QString Descricao() const override;
    // The target's title, or the prompt to set one.
    QString Texto() const;
    void GravarAtributos(QXmlStreamWriter& xml) const override;
};

class TGBand : public TGViewerObj {
  public:
    enum class Tipo { Principal = 0, CabecalhoGrupo = 1, RodapeGrupo = 2 };
    TGBand(TGViewer& relatorio, Tipo tipo, QString nome)
        : relatorio(relatorio), tipo(tipo), nome(std::move(nome)) {}

    TGViewer& relatorio;
    Tipo tipo;
    QString nome;
    int altura = 50;
    std::vector<std::unique_ptr<TGLabel>> campos;
    std::vector<std::unique_ptr<TGText>> legendas;

    QString Descricao() const override;
    // Places a field: refuses a second field of the same column name
    // ("Esse campo já existe") and registers its table with the report.
    virtual TGLabel& AdicionarCampo(std::unique_ptr<TGLabel> campo);
    TGText& AdicionarLegenda(std::unique_ptr<TGText> legenda);
    TGLabel* CampoPorNome(const QString& coluna) const;
};

class TGGroupHeaderBand : public TGBand {
  public:
    TGGroupHeaderBand(TGViewer& r, TGDetailBand& principal, QString nome)
        : TGBand(r, Tipo::CabecalhoGrupo, std::move(nome)), principal(principal) {}
    TGDetailBand& principal;
};

class TGGroupFooterBand : public TGBand {
  public:
    TGGroupFooterBand(TGViewer& r, TGDetailBand& principal, QString nome)
        : TGBand(r, Tipo::RodapeGrupo, std::move(nome)), principal(principal) {}
    TGDetailBand& principal;
};

class TGDetailBand : public TGBand {
  public:
    TGDetailBand(TGViewer& r, QString nome) : TGBand(r, Tipo::Principal, std::move(nome)) {}
    std::unique_ptr<TGGroupHeaderBand> cabecalho;
    std::unique_ptr<TGGroupFooterBand> rodape;
    // The column on which groups break; none means no grouping.
    TGField* campoGrupo = nullptr;

    TGGroupHeaderBand& Cabecalho();
    TGGroupFooterBand& Rodape();
    // In a tabular report the first field also makes the group header, and
    // each field gets its column heading there.
    TGLabel& AdicionarCampo(std::unique_ptr<TGLabel> campo) override;
};

class TGOrderBy : public TGViewerObj {
  public:
    TGField* campo = nullptr;
    bool descendente = false;
    QString Descricao() const override;
    QStringList LinhasXml() const override;
};

// ------------------------------------------------------------------ filters

class TGFilterAttrib;

// The values a statement binds, in the order of their placeholders
// (:g1, :g2, ...), each typed by its column.
struct ParametrosGerador {
    QList<QVariant> valores;
    QString Marcar(const QVariant& valor) {
        valores << valor;
        return QStringLiteral(":g%1").arg(valores.size());
    }
};

class TGFilter : public TGViewerObj {
  public:
    explicit TGFilter(TGViewer& relatorio) : relatorio(relatorio) {}
    TGViewer& relatorio;
    bool ou = false;  // the connector to the next present filter: OR, else AND
    QString titulo;
    TGField* campo = nullptr;
    QString valor;
    bool agrupado = false;
    bool perguntado = false;
    bool negativo = false;
    bool obrigatorio = false;

    // The stored "type".
    virtual QString Tipo() const = 0;
    // The condition, its values appended to `parametros`; empty when the
    // filter adds nothing. Throws ErroGerador for a value that cannot be
    // used (a non-number in an integer column, a blank date).
    virtual QString CondicaoSql(ParametrosGerador& parametros) const = 0;
    virtual TGFilterAttrib Atributos() const;
    // Has a column and a value that is neither empty nor "--ALL--".
    virtual bool ComValor() const;
    QString TituloOuColuna() const;
    // Kind-specific attributes of the stored form.
    virtual void GravarEspecificos(QXmlStreamWriter& xml) const;
    void GravarAtributos(QXmlStreamWriter& xml) const override;
};

class TGFilterDefault : public TGFilter {
  public:
    using TGFilter::TGFilter;
    int operador = 0;  // into kOperadoresGerador
    QString Descricao() const override { return QStringLiteral("Filtro de Comparação"); }
    QString Tipo() const override { return QStringLiteral("default"); }
    QString CondicaoSql(ParametrosGerador& parametros) const override;
    void GravarEspecificos(QXmlStreamWriter& xml) const override;
};

class TGFilterBetween : public TGFilter {
  public:
    using TGFilter::TGFilter;
    QString valor2;
    QString Descricao() const override { return QStringLiteral("Filtro de intervalo"); }
    QString Tipo() const override { return QStringLiteral("between"); }
    QString CondicaoSql(ParametrosGerador& parametros) const override;
    bool ComValor() const override;
    void GravarEspecificos(QXmlStreamWriter& xml) const override;
};

class TGFilterLike : public TGFilter {
  public:
    enum class Posicao { IniciaEm, Contem, TerminaEm };
    using TGFilter::TGFilter;
    Posicao posicao = Posicao::Contem;
    QString Descricao() const override { return QStringLiteral("Filtro de Conteúdo"); }
    QString Tipo() const override { return QStringLiteral("like"); }
    QString CondicaoSql(ParametrosGerador& parametros) const override;
    void GravarEspecificos(QXmlStreamWriter& xml) const override;
};

class TGFilterNullable : public TGFilter {
  public:
    using TGFilter::TGFilter;
    QString Descricao() const override { return QStringLiteral("Filtro de Campo Nulo"); }
    QString Tipo() const override { return QStringLiteral("nullable"); }
    QString CondicaoSql(ParametrosGerador& parametros) const override;
};

class TGFilterXMLCombo : public TGFilter {
  public:
    using TGFilter::TGFilter;
    // The data set of the local reference-table cache, by name ("Vara.xml"
    // for cdsXMLVara): never a path.
    QString arquivo;
    QString Descricao() const override { return QStringLiteral("Filtro baseado em XML"); }
    QString Tipo() const override { return QStringLiteral("lookup"); }
    QString CondicaoSql(ParametrosGerador& parametros) const override;
    void GravarEspecificos(QXmlStreamWriter& xml) const override;
};

// One row of the designer's filter list.
struct TGFilterAttrib {
    QString conector, negativo, coluna, modo, teste, valor, obrigatorio, agrupado;
};

struct OperadorGerador {
    const char* nome;
    const char* simbolo;
};
inline constexpr OperadorGerador kOperadoresGerador[] = {
    {"Igual", "="},    {"Diferente", "<>"},    {"MaiorQue", ">"},
    {"MenorQue", "<"}, {"MaiorOuIgual", ">="}, {"MenorOuIgual", "<="},
};

// A typed value of a column, from the text the user typed or the stored
// definition holds: integers as numbers, amounts as "1.234,50" or
// "1234.50", dates day first; refuses what the type cannot take.
QVariant ValorGerador(const TGField& campo, const QString& texto, bool fimDoDia = false);

// The data set of the local reference-table cache (TdmXML) that a lookup
// filter may read, by its file's name or its own ("Vara.xml" or
// "cdsXMLVara" give "cdsXMLVara"); a path, or a name the cache does not
// keep, gives nothing. Without the cache module only the form is checked.
std::optional<QString> ListaLocalGerador(const QString& arquivo);
// The file names a lookup filter may choose ("Vara.xml", ...), those of the
// cache module's lists; none without it.
QStringList ListasLocaisGerador();

// ------------------------------------------------------------------ the report

struct DonoRelatorio {
    int intUsuarioId = 0;
    QString strUsuario;
    QDateTime dtaCriacao, dtaAlteracao;
    // The stored row's version when it was opened or last saved here.
    int intVersao = 0;
    // What the session may do with it (fnGeradorDireito): 1 open and run,
    // 2 also save over it and share it, 3 also delete it.
    int direito = 0;
};

// The question asked before saving over a report another saved at that time
// since it was opened here.
QString PerguntaSobrescreverRelatorio(const QDateTime& alteracao);

class TGViewer {
  public:
    explicit TGViewer(TGerador& gerador);
    ~TGViewer();
    TGViewer(const TGViewer&) = delete;
    TGViewer& operator=(const TGViewer&) = delete;

    TGerador& gerador;
    int intRelatorioId = 0;
    bool modificado = false;
    bool aberto = false;
    bool executando = false;
    bool tabular = true;
    bool filtroComarca = true;  // stored and edited; the district condition is always added
    bool paisagem = false;
    // "Quebrar página de grupo": each group starts on a new page.
    bool quebraPaginaGrupo = false;
    QString titulo;
    DonoRelatorio dono;
    std::unique_ptr<TGDetailBand> principal;
    std::vector<std::unique_ptr<TGFilter>> filtros;
    std::vector<std::unique_ptr<TGOrderBy>> ordenacoes;

    // Which footer column summarises how (kept with each footer field's kind).
    ResumosGerador resumos;

    void NovoRelatorio();
    // 0 portrait, 1 landscape (anything else counts as portrait); the bands
    // are laid out again (the bands hook fires).
    void DefinirOrientacao(int orientacao);
    int Orientacao() const { return paisagem ? 1 : 0; }
    // Adds or removes the group header or footer band. A band that goes
    // takes its fields and captions, the captions elsewhere tied to its
    // fields and its summaries; the selection is cleared and the bands hook
    // fires.
    void DefinirBandaGrupo(TGBand::Tipo tipo, bool existe);
    // Takes a placed field off its band with its own caption (its column
    // heading in a tabular report) and its summary; other captions tied to
    // it stay, untied. Its table leaves the report's tables when no band,
    // filter or ordering uses it any more.
    void RemoverCampo(TGLabel& campo);
    // Takes a caption off its band, untying its field.
    void RemoverLegenda(TGText& legenda);
    void RemoverFiltro(TGFilter& filtro);
    // A group footer field's summary kind, with its bookkeeping; a field of
    // another band only takes "Normal" (throws ErroGerador otherwise).
    void DefinirResumo(TGLabel& campo, ResumoGerador tipo);
    bool ValidarTitulo() const { return !titulo.trimmed().isEmpty(); }
    void Modificar() {
        if (!executando) modificado = true;
    }

    // Refuses a second ordering of one column ("Esse campo já existe na
    // ordenação").
    TGOrderBy& AdicionarOrdenacao(TGField& campo, bool descendente);
    void RemoverOrdenacao(TGOrderBy& ordenacao);
    TGFilterDefault& NovoFiltroComparacao();
    TGFilterBetween& NovoFiltroIntervalo();
    TGFilterLike& NovoFiltroConteudo();
    TGFilterNullable& NovoFiltroNulo();
    TGFilterXMLCombo& NovoFiltroXml();
    // Sets a filter's column and selects its table.
    void DefinirColunaFiltro(TGFilter& filtro, TGField& campo);
    TGFilter* FiltroPorColuna(const QString& coluna) const;
    bool Agrupado() const { return principal && principal->campoGrupo; }
    bool PodeExcluir(int intUsuarioIdDono) const;

    // The stored form.
    QString DefinicaoXml() const;
    // Takes a stored definition whole, or throws ErroGerador naming the
    // first unknown thing; nothing of it stays then.
    void LerDefinicao(const QString& xml);

    // Inserts (taking the id the server gives) or updates the stored row.
    // When another saved it since it was opened here, `sobrescrever` is
    // asked with the time of that save; without it, or when it answers no,
    // nothing is saved and false is returned. A stored report the session
    // may open but not save over, or that is gone, throws ErroGerador.
    bool SalvarRelatorio(Conexao& conexao,
                         const std::function<bool(const QDateTime&)>& sobrescrever = {});
    // Loads a stored report the session may read; false when there is none.
    bool AbrirRelatorio(Conexao& conexao, int intRelatorioId);

    // The values asked at run time are asked again at the next run.
    void LimparPerguntados();

  private:
    template <class F>
    F& NovoFiltro();
};
