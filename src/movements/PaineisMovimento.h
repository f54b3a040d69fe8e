#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

#include "movements/MovimentacaoRegras.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;
class TCheckBox;
class TEdit;
class TEntradaNumeroProcesso;
class TEventosControles;
class TMaskEdit;
class TwwDBDateTimePicker;
class TwwDBEdit;
class TwwDBLookupCombo;
struct DadosMovimentoLote;

// A lookup list with its key column and the columns it shows.
TwwDBLookupCombo* NovaLista(QWidget* pai, const QString& nome, const QString& chave,
                            const QStringList& colunas);
// Fills a list from a statement run with the given parameters, keeping the
// value chosen when the new rows still hold it.
void PreencherLista(TwwDBLookupCombo* lista, const QString& sql,
                    const QList<QPair<const char*, QVariant>>& parametros);

// What the panels need to know of the case and the movement shown.
struct ContextoPaineis {
    int processo = 0;
    bool modoConsulta = true;
    // The case lies in the session's sector (party names are not masked).
    bool mesmoSetor = false;
    // The stored movement shown, when one is: its id and the decision it
    // refers to (0 when none is shown).
    int movimentoMostrado = 0;
    QVariant decisaoAnterior;
};

// The control that holds a detail a type asks for, and how it tells it holds
// nothing when the required-field group cannot read that from it (a list
// whose value names no row, a date that is no date); unset: the group reads it.
struct CampoDoDetalhe {
    QWidget* controle = nullptr;
    std::function<bool()> vazio;
};

// The controls of the detail panels, by the names the program knows them by.
struct ControlesPaineisMovimento {
    QFrame* pnlJuiz;
    QLabel* lblJuiz;
    TwwDBLookupCombo* intjuizid;
    TCheckBox* chkCadastrarAudiencia;
    TEdit* strEscrivao;
    QFrame* pnlSetorDestino;
    TwwDBLookupCombo* intSetorDestinoId;
    TCheckBox* BolDeclinioCompetencia;
    QLabel* lblAviso;
    QFrame* pnlTipoConclusao;
    TwwDBLookupCombo* intTipoConclusaoId;
    QFrame* pnlTipoPeticao;
    TwwDBLookupCombo* intTipoPeticaoId;
    QLabel* lblPeticaoIntermediaria;
    TwwDBLookupCombo* intPeticaoIntermediariaId;
    QFrame* pnlDocumento;
    TwwDBLookupCombo* intdocumentogrupoid;
    QLabel* lblMandados;
    TwwDBLookupCombo* intmandadoid;
    QPushButton* btnImpressaoExpediente;
    QFrame* pnlDestinatario;
    TwwDBLookupCombo* intdestinatarioid;
    QFrame* pnlOab;
    TEdit* strOab;
    TwwDBLookupCombo* strAdvogado;
    QFrame* pnlDtaHraLocal;
    TwwDBDateTimePicker* dtaEvento;
    TMaskEdit* edtHora;
    TwwDBEdit* strlocalevento;
    TwwDBLookupCombo* intSituacaoEventoid;
    QFrame* pnlApenso;
    TEntradaNumeroProcesso* entradaApenso;
    QPushButton* btnPesquisar;
    TEdit* qtdVolumes;
    QLabel* lblOk;
    QFrame* pnlDecisaoAnterior;
    TwwDBLookupCombo* strDecisaoAnterior;
    QLabel* lblDataDecisaoAnterior;
    QFrame* pnlMandadoOficio;
    QFrame* pnlTipoDistribuicao;
    QFrame* pnlAtoPublicado;
    TEdit* edtAtoPublicado;
    TwwDBDateTimePicker* dtaDataPublicado;
    QLabel* lblLivro;
    TEdit* strLivro;
    QLabel* lblFolha;
    TEdit* strFolha;
    QFrame* pnlParte;
    QListWidget* listParte;
    QFrame* pnlJulgamento;
    TwwDBDateTimePicker* dtaJulgamento;
};

// The detail panels of a movement (judge, destination sector, conclusion
// type, petition, document, addressee and lawyer, event, appended case,
// previous decision, act published, parties, judgment): they build their
// controls in one area, fill their lists, show what a type asks for and
// answer what was chosen. They know nothing of the form that hosts them;
// the form connects their controls to its handlers and asks them.
class TPaineisMovimento : public ControlesPaineisMovimento {
  public:
    TPaineisMovimento(QWidget* area, TEventosControles& eventos);

    QFrame* PainelDe(Painel painel) const { return paineis_.value(painel); }
    const QHash<Painel, QFrame*>& Todos() const { return paineis_; }

    // Every panel hidden; the hearing offer shown for the types of an act.
    void OcultarTodos(bool tipoDeAto);
    // Shows the panels of the type and the controls only some types use.
    void MostrarDoTipo(const FlagsTipoMovimento& flags, bool comPartes, int classeProcesso);
    // Fills the lists of the panels the type asks for.
    void CarregarListas(const FlagsTipoMovimento& flags, const ContextoPaineis& contexto);
    void CarregarJuizes(int tipo, const ContextoPaineis& contexto);
    void CarregarPartes(const ContextoPaineis& contexto);
    // The addressees; for the carga of classes 115 and 279 without the
    // addressee 3.
    void FiltrarDestinatarios(int classeProcesso, int tipo);

    // Reactions of the panels' own controls.
    void DocumentoMudou(int processo);
    void DestinatarioMudou();
    void OabSaiu();
    void AdvogadoMudou();
    void SetorDestinoMudou();
    void DeclinioClicado(int processo);
    // The date of the decision chosen; its text, for the description, when
    // one is chosen and the movement is being edited.
    std::optional<QString> DecisaoAnteriorMudou(bool editando);
    // Checks the appended case typed against the type (in the sector for an
    // appending, appended to the case for a removal, in the district
    // otherwise).
    void PesquisarApenso(int tipo, int processoPrincipal);
    // The number of the appended case, as the confirmation shows it.
    QString NumeroApenso() const;

    // The panel's control of a detail; none for the type, the location and
    // the description, which are not on the panels.
    CampoDoDetalhe Campo(DetalheMovimento detalhe) const;

    // The line on top of the description, and the book and page of an act.
    QString LinhaTopo(const FlagsTipoMovimento& f) const;
    QString Livro(const FlagsTipoMovimento& f) const;
    QString Folha(const FlagsTipoMovimento& f) const;
    // The panels' part of what the batch procedure receives.
    void Preencher(DadosMovimentoLote& dados, const FlagsTipoMovimento& f, bool protocoloSemSetor,
                   int setorSessao) const;

  private:
    int ApensoId() const;
    // A writ's document (type 581, group of writs) with a writ chosen in the list.
    bool MandadoEscolhido(const FlagsTipoMovimento& f) const;
    QHash<Painel, QFrame*> paineis_;
};
