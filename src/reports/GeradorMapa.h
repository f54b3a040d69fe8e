#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class Conexao;
class TGerador;
class TGTable;
class TGViewerObj;

// The table map of the report generator: which tables and columns users may
// put in their own list reports, under which titles, and how the tables join.
// It is an XML document kept per district in tblConfig
// (strXMLTabelasGeradorRelatorio). A map is taken whole or not at all: every
// name must be a plain identifier, every table and column must exist in the
// program's schema, aliases are distinct, every join is declared on both
// tables and the case table is there with its secrecy and district columns,
// since every statement filters on them. Statements are built from these
// names only, always double-quoted.

// A refusal of the generator (a map, a stored report, a value that cannot be
// used), in the user's words.
class ErroGerador : public std::runtime_error {
  public:
    explicit ErroGerador(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    const QString& Mensagem() const { return mensagem_; }

  private:
    QString mensagem_;
};

// A plain SQL identifier: letters, digits and "_", not starting with a digit,
// at most 63 characters. Nothing else is ever written into a statement.
bool IdentificadorGerador(const QString& nome);
// The identifier as the statements write it: folded to lower case (the
// schema's names were created unquoted) and double-quoted.
QString CitarGerador(const QString& nome);

class TGBaseClass {
  public:
    virtual ~TGBaseClass() = default;
    // The entry as lines of XML text (a compact form, not the stored one).
    virtual QStringList TextoXml() const = 0;
};

// Column types of the map.
enum class TipoGerador { Texto = 0, Inteiro = 1, Decimal = 2, Logico = 3, Data = 4, DataHora = 5 };

class TGField : public TGBaseClass {
  public:
    TGTable* tabela = nullptr;
    TipoGerador tipo = TipoGerador::Texto;
    bool visivel = true;
    QString titulo;
    int tamanho = 15;
    QString nome;

    QStringList TextoXml() const override;
    // The alias of its table and its name, both quoted: "p"."strnumerounico".
    QString NomeQualificado() const;
    // The name of this column in a generated statement's result: unique in
    // the statement, since aliases are unique and names hold no point.
    QString NomeResultado() const;
    QString TipoTexto() const;
    QString FormatoExibicao() const;
};

class TGJoin : public TGBaseClass {
  public:
    TGTable* tabela = nullptr;
    QString tabelaDestino;
    QString campo;  // the column of the owning table
    QString cruzamento;
    bool exigeId = false;

    QStringList TextoXml() const override;
};

// What shows a table and must look again when its selection changes (the
// table boxes of the table-selection dialog).
// An observer leaves its table's list when it goes, and a table that goes
// first lets its observers know they watch nothing.
class ObservadorTabela {
  public:
    virtual ~ObservadorTabela();
    virtual void ObservableUpdate() = 0;
    TGTable* Observada() const { return observada_; }

  private:
    friend class TGTable;
    TGTable* observada_ = nullptr;
};

class TGTable : public TGBaseClass {
  public:
    TGTable() = default;
    ~TGTable() override;
    TGTable(const TGTable&) = delete;
    TGTable& operator=(const TGTable&) = delete;

    TGerador* gerador = nullptr;
    std::vector<std::unique_ptr<TGField>> campos;
    std::vector<std::unique_ptr<TGJoin>> juncoes;
    TGField* campoChave = nullptr;
    int posicao = 0;
    bool visivel = false;
    bool selecionada = false;
    QString nome;
    QString alias;
    QString titulo;

    QStringList TextoXml() const override;
    TGField* CampoPorNome(const QString& nome) const;
    TGField* CampoPorTitulo(const QString& titulo) const;
    TGJoin* JuncaoPara(const QString& tabela) const;
    // Every column, qualified, separated by " , ".
    QString ListaDeCampos() const;
    // Sets the selected flag, registers the table with the report and tells
    // every observer.
    void Selecionar(bool sim);
    // An observer is told until it is taken off (it must be, before it goes).
    void AdicionarObservador(ObservadorTabela& observador);
    void RetirarObservador(ObservadorTabela& observador);
    void AvisarObservadores();

  private:
    QList<ObservadorTabela*> observadores_;
};

// A node of the designer's palette: the root "Tabelas", its captions node
// "Rótulos" with "Título de Campo" (dragged to make a caption), then each
// visible table of the map with its visible columns. `imagem` is the index
// into the palette's pictures.
struct NoPaletaGerador {
    enum class Tipo { Raiz, Rotulos, TituloCampo, Tabela, Campo };
    Tipo tipo = Tipo::Raiz;
    QString texto;
    int imagem = 0;
    TGTable* tabela = nullptr;
    TGField* campo = nullptr;
    std::vector<NoPaletaGerador> filhos;
};

// What the designer window is told as the design changes. Each is optional.
struct AvisosGerador {
    std::function<void(const QString&)> titulo;      // the title changed
    std::function<void(TGViewerObj*)> objeto;        // an object was selected
    std::function<void(TGTable&)> tabelasRelatorio;  // a table joined the report
    std::function<void()> bandasOuOrdenacoes;        // bands or orderings changed
    std::function<void()> selecaoLimpa;              // nothing is selected any more
    std::function<void()> filtros;                   // the filters changed
    std::function<void()> antesDeImprimir;           // a run is about to be built
};

// Session values the generator needs.
struct SessaoGerador {
    int intUsuarioId = 0;
    int intPerfilId = 0;
    bool administrador = false;
    QString computador;
    QString login;
    int intComarcaId = 0;
};

class TGerador {
  public:
    TGerador() = default;
    TGerador(const TGerador&) = delete;
    TGerador& operator=(const TGerador&) = delete;

    void Configurar(const SessaoGerador& sessao) { sessao_ = sessao; }
    const SessaoGerador& Sessao() const { return sessao_; }

    // Parses and checks a map's text; nothing of it is kept when it is
    // refused. Answers the first fault, in the user's words, or nothing.
    std::optional<QString> LerMapa(const QString& xml);
    // Checks the map against the schema on the connection: every table or
    // view and column exists in the program's schema ("public"). Tables the
    // session's role may not read (or not every mapped column of) are left
    // out, with the joins to them; answers the first fault, or nothing.
    std::optional<QString> ConferirEsquema(Conexao& conexao);
    // Reads the session district's map from tblConfig, read-only, and does
    // both of the above. Throws ErroGerador naming the fault when refused.
    void CarregarMapa(Conexao& conexao);

    bool TemTabelas() const { return !tabelas_.empty(); }
    int Visiveis() const { return visiveis_; }
    const std::vector<std::unique_ptr<TGTable>>& Tabelas() const { return tabelas_; }
    // Names compared without regard to case; nullptr when absent.
    TGTable* TabelaPorNome(const QString& nome) const;
    TGTable* TabelaPorTitulo(const QString& titulo) const;
    TGTable* TabelaPorPosicao(int posicao) const;
    // "tabela.coluna", split at the first point; nullptr when absent.
    TGField* CampoPorNomeQualificado(const QString& nome) const;
    // The selected tables in map order; the first is the principal table.
    QList<TGTable*> TabelasSelecionadas() const;

    // The tables of the report being designed, each once.
    const QList<TGTable*>& TabelasRelatorio() const { return tabelasRelatorio_; }
    void RegistrarTabela(TGTable& tabela);
    void RetirarTabela(TGTable& tabela) { tabelasRelatorio_.removeAll(&tabela); }
    void LimparSelecao();

    // Told when a table joins the report (the report model marks itself
    // modified).
    std::function<void(TGTable&)> AoRegistrarTabela;

    // The designer window's hooks, and the calls that fire them (each does
    // nothing while its hook is not set).
    AvisosGerador avisos;
    void AvisarTitulo(const QString& titulo) const;
    void AvisarObjeto(TGViewerObj* objeto) const;
    void AvisarBandasOuOrdenacoes() const;
    void AvisarSelecaoLimpa() const;
    void AvisarFiltros() const;
    void AvisarAntesDeImprimir() const;

    // The palette as it stands: the fixed nodes, then the visible tables in
    // map order, each with its visible columns.
    NoPaletaGerador Paleta() const;

  private:
    SessaoGerador sessao_;
    std::vector<std::unique_ptr<TGTable>> tabelas_;
    QList<TGTable*> tabelasRelatorio_;
    int visiveis_ = 0;
};
