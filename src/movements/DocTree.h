#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class Query;
class QTreeWidget;
class QTreeWidgetItem;
class TDocTree;

// One row of the template query.
struct TDocRec {
    int DocumentoModeloId = 0;  // 0: the group has no template
    int DocumentoGrupoId = 0;
    int SubGrupoId = 0;  // 0 or less: no subgroup
    QString Secretaria;
    QString Dominio;
    QString Grupo;
    QString SubGrupo;
    QString Titulo;  // "SEM DOCUMENTOS" when the group has no template
    bool SomenteLeitura = false;
    bool Generico = false;
};

// One node of the template tree, beside its visual node.
struct TDocNode {
    enum Tipos { Raiz = 0, Ramo = 1, SubGrupo = 2, Modelo = 3, SemDocumentos = 4 };
    QString Texto;
    TDocTree* Arvore = nullptr;
    int Id = 0;  // group (1), subgroup (2), template (3, 4)
    int GrupoId = -1;
    bool SomenteLeitura = false;
    int Tipo = Raiz;
    TDocNode* Pai = nullptr;
    QList<TDocNode*> Filhos;  // in insertion order
    QTreeWidgetItem* NoVisual = nullptr;
    bool Generico = false;
};

extern const QString kSemDocumentos;

// The templates the session's sector may use, in a tree view: the sector's
// and the district's generic ones, by domain, group and subgroup. Keeps the
// nodes behind the visual items, searches titles and moves templates.
//
// Levels come from the row's fields, never from a joined caption, so a "#"
// in a title is just a character. Folders are found by caption (case-blind);
// templates by id, so two templates of one title stay two leaves.
class TDocTree : public QObject {
    Q_OBJECT
  public:
    TDocTree();
    ~TDocTree() override;

    QString TextoBusca;
    const QString TextoPadraoBusca = QStringLiteral("Procurar documento");
    QList<QTreeWidgetItem*> Ocorrencias;
    int OcorrenciaAtual = -1;
    int SetorId = 0;
    int ComarcaId = 0;
    bool EditarGenericos = false;

    std::function<void()> OnCarregar;
    std::function<void()> OnLocalizar;
    std::function<void()> OnLimparBusca;

    void SetArvore(QTreeWidget* arvore);
    void SetConsulta(Query* consulta);
    QTreeWidget* Arvore() const { return arvore_; }
    TDocNode* Raiz() const { return raiz_.get(); }

    void Carregar();
    void Localizar(const QString& texto);
    void Proxima();
    void Anterior();
    void PrimeiraOcorrencia();
    int QuantidadeOcorrencias() const { return int(Ocorrencias.size()); }
    QString TextoBuscado() const { return TextoBusca; }
    int PosicaoOcorrencia() const { return OcorrenciaAtual + 1; }
    bool BuscaAtiva() const { return !TextoBusca.isEmpty(); }

    TDocNode* NoSelecionado() const;
    TDocNode* NoDe(QTreeWidgetItem* item) const { return nos_.value(item); }
    // The node of a path of captions below the root (folders) or, at the
    // end, a template's caption.
    TDocNode* NoPorCaminho(const QStringList& caminho) const;
    // The template node of an id, or null.
    TDocNode* NoModelo(int id) const;
    // Selects a node (and shows it).
    void Selecionar(TDocNode* no);

    // Moves a template to a group or subgroup; false when refused or cancelled.
    bool Mover(TDocNode* arrastado, TDocNode* alvo);

    static QString MontarSql();

  private:
    void AdicionarRegistro(const TDocRec& registro);
    void IrPara(int indice);
    void Coletar(TDocNode* no, const QString& texto);

    QTreeWidget* arvore_ = nullptr;
    Query* consulta_ = nullptr;
    std::unique_ptr<TDocNode> raiz_;
    std::vector<std::unique_ptr<TDocNode>> todos_;
    QHash<QTreeWidgetItem*, TDocNode*> nos_;
};
