#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <stdexcept>

#include "framework/PesquisaTextoArvore.h"

class Conexao;
class DataSetMemoria;

// A search or lookup the class tree cannot do: no search field chosen, no
// class code, a hit without a node in the tree. The host's error box shows
// mensagem().
class ErroArvoreClasses : public std::runtime_error {
  public:
    explicit ErroArvoreClasses(const QString& mensagem);
    const QString& mensagem() const { return mensagem_; }

  private:
    QString mensagem_;
};

// The national table of procedural classes of one competence shown as a
// tree, with its search, for the forms that classify a case. It owns no
// window: the host form hands it its tree view, the cached class list
// (dmXML's CompetenciaClasse list or a copy of it), its labels, memos and
// edits, and hears of the chosen class through the two events.
//
// Every row of the list is one link of an enabled class with a competence
// (or one row with no competence for a class without links); the tree shows
// the roots of every competence and, below them, the classes of Competencia.
// A node's text is "name <id>", its class id is the node's state index
// (EstadoDoNo) and its classification the node's image index (ImagemDoNo).
class TArvoreClasses : public QObject {
    Q_OBJECT
  public:
    // The connection serves CompetenciasDoCartorio only.
    explicit TArvoreClasses(Conexao& conexao, QObject* pai = nullptr);
    // Runs Limpar while the host's controls still exist.
    ~TArvoreClasses() override;

    // Binds the tree view: the selection stays visible, a click chooses a
    // class, Up and Down run ArvoreKeyDown first, the roots never collapse.
    void LigarArvore(QTreeWidget* arvore);
    // Binds the class list and opens it; its scroll and record filter become
    // this controller's (SelecionarNo, FiltrarRegistro).
    void LigarDataSet(DataSetMemoria* dados);
    QTreeWidget* Arvore() const { return arvore_; }
    DataSetMemoria* DataSet() const { return dados_; }

    // Controls of the host that show the search position, the number of
    // nodes and the details of the current class.
    // Names the controls above at once, as every class page has them all.
    void LigarDetalhes(QLabel* resultado, QLabel* total, QPlainTextEdit* classe,
                       QPlainTextEdit* glossario, QLineEdit* artigo, QLineEdit* dispositivoLegal,
                       QLineEdit* sigla);
    QPointer<QLabel> LabelResultado;
    QPointer<QLabel> LabelTotal;
    QPointer<QPlainTextEdit> MemoClasse;
    QPointer<QPlainTextEdit> MemoGlossario;
    QPointer<QLineEdit> EditArtigo;
    QPointer<QLineEdit> EditDispositivoLegal;
    QPointer<QLineEdit> EditSigla;

    // The user moved to another class (click, or a search hit).
    std::function<void(QTreeWidget* arvore)> OnClasseSelecionada;
    // A class became current, also when SelecionarClasse preselects one.
    std::function<void(QTreeWidget* arvore)> OnClasseDefinida;

    // Cache key of CompetenciasDoCartorio; hosts may preset ComarcaId.
    int ComarcaId = 0;
    int CartorioId = 0;
    // The competence whose classes the tree shows.
    int Competencia = 0;
    // The class last chosen in the tree (0: none).
    int ClasseId = 0;
    // The classification of the class chosen by SelecionarClasse.
    int ClassificacaoId = 0;

    // Sets Competencia and rebuilds the tree.
    void SetCompetencia(int competencia);
    // Rebuilds the tree of Competencia (which must be above 0) and selects
    // ClasseId again when the new tree holds it.
    void MontarArvore();
    // Preselects a stored class: keeps its id and classification and fires
    // OnClasseDefinida when the competence's tree holds it.
    void SelecionarClasse(int classeId);
    // The competences of the courts of a registry office (of every court of
    // the district when cartorioId <= 0), ids joined by ", ". The last pair
    // asked is answered again without a query.
    QString CompetenciasDoCartorio(int comarcaId, int cartorioId);

    // Classes of the competence whose chosen columns hold the text, without
    // regard to case or accents; each hit selects its node. Throws
    // ErroArvoreClasses when no column is chosen.
    void PesquisarTexto(const QString& texto, bool porArtigo, bool porClasse,
                        bool porDispositivoLegal, bool porGlossario);
    // The class of that id in the competence. Throws ErroArvoreClasses for 0.
    void PesquisarCodigo(int classeId);
    // Next and previous hit of the search (they stay on the last and first).
    void Proximo();
    void Anterior();
    // The details of the current row into the bound controls (all empty
    // when there is no current row).
    void MostrarDetalhesClasse();
    // The tree has nodes and the selected node has no children.
    bool ClasseValidaSelecionada() const;
    // Ends any search and empties every bound control and the tree.
    void Limpar();
    // The list filter of Competencia: "intCompetenciaId = n".
    QString FiltroCompetencia() const;

    // Upper case (Windows-1252 rules) with the accented vowels and the cedilla
    // folded to their plain letters; other characters stay.
    static QString RemoverAcentos(const QString& texto);

    // The state of a search, for the host's buttons and for tests.
    bool PesquisaAtiva() const { return pesquisa_.ativa; }
    int TotalEncontrado() const { return pesquisa_.total; }
    QString TextoPesquisa() const { return pesquisa_.texto; }
    QStringList CamposPesquisados() const { return pesquisa_.campos; }
    // The node of a class description, or null.
    QTreeWidgetItem* NoDaDescricao(const QString& descricao) const;
    // Class id and classification a node carries.
    static int EstadoDoNo(const QTreeWidgetItem* no);
    static int ImagemDoNo(const QTreeWidgetItem* no);

    // Handlers.
    // Up and Down on the tree (before the selection moves).
    void ArvoreKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void ArvoreClick();
    // Whether a node may collapse: every node but the roots.
    bool PermitirRecolher(const QTreeWidgetItem* no) const;
    // After each scroll of the list.
    void SelecionarNo();
    // The record filter of the list.
    bool FiltrarRegistro(const DataSetMemoria& dados, int linha) const;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void LimparFiltro();
    void ReselecionarClasse();
    void ReabrirComFiltro(const QString& filtro);
    QTreeWidgetItem* NovoNo(QTreeWidgetItem* pai);
    void AdicionarFilhos();
    void Disparar(const std::function<void(QTreeWidget*)>& evento);
    void SelecionarNoDaArvore(QTreeWidgetItem* no);

    Conexao& conexao_;
    QString competenciasCartorio_;
    bool cartorioConsultado_ = false;
    PesquisaTextoArvore pesquisa_;
    struct IndiceNos;
    std::unique_ptr<IndiceNos> indice_;
    QPointer<QTreeWidget> arvore_;
    DataSetMemoria* dados_ = nullptr;
};
