#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QKeyEvent;
class QLabel;
class QToolButton;
class TADOQuery;
class TEdit;
class TEventosControles;
class TwwDBEdit;
class TwwDBLookupCombo;
class TwwDBRichEdit;

// What the distribution tab needs of the rest of the petition; the form installs each before
// the tab is used.
struct LigacoesAbaDistribuicao {
    // The competence id as the classification tab holds it (text; empty for none).
    std::function<QString()> Competencia;
    // "Distribuir (F3)" of the form's toolbar.
    std::function<bool()> DistribuirHabilitado;
    std::function<void(bool)> HabilitarDistribuir;
    // This page is the active one of the wizard.
    std::function<bool()> AbaAtiva;
    // This page activated as the form's own code does.
    std::function<void()> Ativar;
    // The motive was left: the form offers to distribute unless it is distributing now or
    // already did.
    std::function<void()> MotivoDeixado;
};

// The "Distribuição" page of the initial petition: the type of distribution and what it needs
// (a reference case typed in six parts or by its old number, a court and office, a motive).
// It builds and owns its controls and queries and answers their events in the form's event
// table; "Distribuir" itself, which reads every tab, stays with the form.
class TAbaPeticaoDistribuicao : public QWidget {
    Q_OBJECT
  public:
    TAbaPeticaoDistribuicao(TEventosControles& eventos, LigacoesAbaDistribuicao ligacoes);
    ~TAbaPeticaoDistribuicao() override;

    // ------------------------------------------------------------ controls

    TwwDBEdit* lkpTipoDistribuicaoId;         // the type's id typed by hand
    TwwDBLookupCombo* intTipoDistribuicaoId;  // "Tipo Distribuição"; value: the type id
    QLabel* lblProcessoReferencia;            // "Processo Referência:", type 2 only
    // The reference case (type 2): six parts, or the old number alone in the first edit.
    TEdit* edtPesquisa;
    TEdit* edDV;
    TEdit* edAno;
    TEdit* edJ;
    TEdit* edTR;
    TEdit* edUO;
    QList<QLabel*> SeparadoresReferencia;
    QToolButton* btnNumeracaoUnica;  // disabled: unique-number mode
    QToolButton* btnNumeroAntigo;    // disabled: old-number mode
    QToolButton* btnFaqNumeracaoUnica;
    TwwDBEdit* intProcessoReferenciaId;  // hidden; set when distributing
    QLabel* lblVara;                     // type 3 only
    TwwDBLookupCombo* intVaraId;
    QLabel* lblCartorio;
    TwwDBLookupCombo* intCartorioId;
    QLabel* lblMotivo;  // types other than 1 and 4
    TwwDBRichEdit* strMotivo;
    // Read-only, on the shared connection; the handlers run them.
    TADOQuery* SqlTipoDistribuicao;
    TADOQuery* SqlVara;
    TADOQuery* SqlCartorio;
    TADOQuery* SqlProcessoReferencia;

    // ------------------------------------------------------------ state

    // The type list was left with a type chosen; "Distribuir" judges it again next time.
    bool TipoDistribuicaoConfirmado = false;
    // The judge left out of the distribution (0: none). The initial petition leaves nobody
    // out; a court where that judge is in office is not offered for a directed distribution,
    // and the distribution receives the same judge.
    int JuizExcluidoId = 0;

    // ------------------------------------------------------------ variants

    // What leaving the reference case's id checks; the court of the competence when empty
    // (the external desk checks the sector's courts instead).
    std::function<void()> ConferirProcessoReferencia;

    // ------------------------------------------------------------ handlers

    // The page entered: the courts and the types of the chosen competence.
    void TabDistribuicaoEnter();
    // True swallows the key (Enter chooses the typed type).
    bool lkpTipoDistribuicaoIdKeyPress(QChar Key);
    void lkpTipoDistribuicaoIdExit();
    void intTipoDistribuicaoIdEnter();
    // A type chosen in the list or by its typed id.
    void intTipoDistribuicaoIdChange();
    void intTipoDistribuicaoIdExit();
    void intProcessoReferenciaIdExit();
    void intVaraIdEnter();
    void intVaraIdExit();
    void intCartorioIdEnter();
    void strMotivoExit();
    void btnNumeracaoUnicaClick();
    void btnNumeroAntigoClick();
    void btnFaqNumeracaoUnicaClick();
    void edtPesquisaExit();

    // ------------------------------------------------------------ operations

    // The type list of the chosen competence.
    void CarregarTiposDistribuicao();
    // The text of SqlVara: the courts of the competence that may take a case now (in service,
    // not closed by an exceptional period, without the left-out judge in office), of the
    // session's sector alone when SoDoSetor (parameter intSetorId).
    static QString SqlVaras(bool SoDoSetor);
    // SqlVara's parameters typed again after its text changed.
    void TiparParametrosVaras();
    // What a new petition empties on this page.
    void Limpar();
    // The first part of the reference entry (or the old number) emptied.
    void LimparNumeroReferencia();
    // Shows or hides the whole reference entry; showing it enters the unique-number mode.
    void ExibirNumeroReferencia(bool Exibir);
    bool ReferenciaEmModoNumeroUnico() const;
    // The chosen type's id; empty while the list shows none.
    QString TipoDistribuicaoEscolhido() const;
    // The type as "Distribuir" judges it: the chosen one while the list shows it, else the one
    // confirmed by leaving the list; none otherwise.
    std::optional<int> TipoParaDistribuicao() const;
    // The reference case's id from its entry; empty when nothing was typed, "-1" when no case
    // of the district has that unique number.
    QString IdProcessoReferencia();
    // The court of the reference case of that id when the district has the case under the
    // chosen competence (or under none); nothing when it has not, or when the text is no id.
    std::optional<int> VaraDoProcessoReferencia(const QString& id);

  private:
    void Montar();
    void LigarEventos(TEventosControles& eventos);
    // An empty type is refused with its message and the focus on the list.
    bool ConferirTipoDistribuicao();
    void ModoNumeroUnicoReferencia();
    void ModoNumeroAntigoReferencia();
    QList<TEdit*> PartesReferencia() const;
    // A lookup list given its query's rows again (parameters never set are sent as null).
    static void ReabrirLookup(TADOQuery* consulta, TwwDBLookupCombo* lista);

    LigacoesAbaDistribuicao ligacoes_;
    // A type was chosen since the list was last filled.
    bool tipoEscolhido_ = false;
};
