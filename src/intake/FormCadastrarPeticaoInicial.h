#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "framework/EventosControles.h"
#include "framework/FormBasico.h"
#include "intake/DistribuicaoPeticao.h"
#include "intake/PeticaoInicialRegras.h"

class Conexao;
class QLabel;
class QTabWidget;
class QTreeWidget;
class TAbaPeticaoCustas;
class TAbaPeticaoDistribuicao;
class TPaginaPeticaoGeral;
class TPaginaPeticaoCartaPrecatoria;
class TPaginaPeticaoClassificacao;
class TPaginaPeticaoInquerito;
class TPartesPeticao;
class TPainelAvisoGp412012;

// "Receber Petição Inicial": the distribution desk receives one initial
// petition at a time as a wizard over six tabs, each revealed by the
// "Avançar (F9)" of the one before once its checks pass. Nothing is written
// before the distribution; the record browsing of the base form is unused.
//
// The pages own their controls: the case of origin on the general page (TPainelOrigemPeticao),
// the parties and the lawyer (TPartesPeticao, group boxes the form places on the general page),
// the classification (TPaginaPeticaoClassificacao), the precatory letter and the inquiry
// (TPaginaPeticaoCartaPrecatoria, TPaginaPeticaoInquerito), the costs and the distribution
// (TAbaPeticaoCustas, TAbaPeticaoDistribuicao). The form keeps what crosses them: the tabs
// shown and the advance between them, and secrecy; "Distribuir", which reads every page, the
// protocol re-issue and the hot keys are TDistribuicaoPeticao's, which tells the form by its
// signals what to show.
class TFormCadastrarPeticaoInicial : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormCadastrarPeticaoInicial(QWidget* dono = nullptr);
    ~TFormCadastrarPeticaoInicial() override;

    // Page indices of PagPeticaoInicial.
    using Aba = AbaPeticaoInicial;
    using enum AbaPeticaoInicial;

    // ------------------------------------------------------------ controls

    QLabel* pnlAviso;  // the missing-document warning, below the title band

    // Hidden edits.
    TwwDBEdit* intPeticaoInicialId;  // the key control; the new case id after a distribution
    TwwDBEdit* strNumeroProcessoAntigo;
    TwwDBEdit* intClasseCNJId;      // title band: the chosen class
    TwwDBEdit* intClassificacaoId;  // title band: its classification

    QTabWidget* PagPeticaoInicial;
    QWidget* TabProcesso;
    QWidget* TabClassificacao;
    QWidget* TabCartaPrecatoria;
    QWidget* TabInquerito;
    QWidget* TabCustas;        // the costs tab, Custas
    QWidget* TabDistribuicao;  // the distribution tab, Distribuicao

    // The general page owns its controls, the case of origin and the parties among them.
    TPaginaPeticaoGeral* Geral;
    // The classification, precatory-letter and inquiry pages own their controls.
    TPaginaPeticaoClassificacao* Classificacao;
    TPaginaPeticaoCartaPrecatoria* CartaPrecatoria;
    TPaginaPeticaoInquerito* Inquerito;

    // Queries (read-only). Tag 0: opened by the base form's show.
    TADOQuery* sqlComarcaOrigem;
    TADOQuery* sqlTermoOrigem;
    TADOQuery* SqlComarcaPrecatoria;
    TADOQuery* SqlDistritoPolicial;
    TADOQuery* sqlUF;
    // Tag 1: the handlers run it.
    TADOQuery* SqlHorario;

    // ------------------------------------------------------------ state

    // The later steps of the wizard (costs, distribution) read and set these.
    bool DistribuicaoFeita = false;
    bool ComarcaOrigemAlterada = false;
    // Judged when a new petition starts, by the server's clock.
    bool DentroExpediente = false;
    bool BoletoOpcional = false;
    // The server's time when the new petition started within office hours.
    QDateTime DataServidor;
    std::unique_ptr<TPainelAvisoGp412012> PainelAviso;

    // Shared by every petition form of the session. Note that inside the
    // class this name hides the error box of the message service: that one
    // is called as ::MensagemErro.
    inline static QString MensagemErro;
    // Secrecy was checked by the competence, not by the user.
    inline static bool SegredoAutomatico = false;

    // The home state of bar numbers (installation setting "peticao/UFPadrao").
    QString UFPadrao;

    // ------------------------------------------------------------ handlers

    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormDestroy() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    // Starts a new petition.
    void InserirClick() override;

    // General data.
    virtual void dtaPlantaoExit();
    virtual void bolComarcaOrigemClick();
    virtual void intMunicipioComarcaOrigemIdEnter();
    virtual void intMunicipioComarcaOrigemIdChange();
    virtual void intMunicipioComarcaOrigemIdExit();
    virtual void IntMunicipioTermoOrigemIdExit();
    virtual void IntMunicipioTermoIdExit();
    virtual void intQuantidadeDocumentosExit();
    virtual void bolSegredoJusticaExit();
    virtual void SBProcessoClick();
    virtual void TabProcessoEnter();
    virtual void TabProcessoExit();
    // Before the user changes tab: false keeps the active one.
    virtual void PagPeticaoInicialChanging(bool& AllowChange);

    // Classification, precatory letter, inquiry: what the choice means for the other pages.
    virtual void TabClassificacaoShow();
    // A competence typed: its cases kept in secrecy, or the secrecy it set asked about.
    void CompetenciaDigitada(int competencia);
    virtual void SBClassificacaoClick();
    virtual void SBCartaPrecatoriaClick();
    virtual void SBInqueritoClick();

    // ------------------------------------------------------------ operations

    // Every field declared in CamposObrigatorios (a variant of the form declares some) holds a
    // value; else the message is shown (after the painting) and the answer is false.
    bool VerificarCamposObrigatorios();
    // The painting alone: the first empty required field drawn refused, its page shown and the
    // focus on it; the fields refused before drawn required again.
    bool PintarCamposObrigatorios();
    // The class tree's choice of a class.
    void ClasseSelecionada(QTreeWidget* Sender);
    // Whether the petition names the case's subject (the exceptional registration does not).
    virtual bool PedeAssunto() const;

    // Neither legal aid nor exemption from costs: the petition goes through
    // the costs tab.
    bool CustasDevidas() const;
    // The step after the classification, precatory-letter or inquiry tab:
    // the costs tab with the focus on the named control when costs are due,
    // else the distribution tab with the focus on its type code.
    void AvancarParaCustasOuDistribuicao(const QString& focoCustas);
    // Activates a page as the form's own code does (the user's change check
    // is not run).
    void AtivarAba(int indice);
    void MostrarAba(int indice, bool visivel);
    bool AbaVisivel(int indice) const;
    // Focuses the control of that name inside the page, when it is there.
    void FocarNaAba(QWidget* aba, const QString& nome);

    // --- distribution tab ---
    // The distribution tab is a class of its own (TAbaPeticaoDistribuicao) that owns the type of
    // distribution and what it needs; "Distribuir", the protocol re-issue and the hot keys are
    // the distributor's (TDistribuicaoPeticao), which reads every tab.
    TAbaPeticaoDistribuicao* Distribuicao;
    TDistribuicaoPeticao* Distribuidor;

    // The distribution page entered: the distribution is not done yet, and the page loads the
    // courts and types of the chosen competence.
    virtual void TabDistribuicaoEnter();
    // "Distribuir (F3)": the tabs read into the rules; a refusal is shown,
    // else the case is distributed.
    void SalvarClick() override;
    // What this form and the petition under way decide for the distribution.
    PedidoDistribuicaoPeticao PedidoDistribuicao();
    // Whether this desk may file a petition without a defendant (none here).
    virtual bool PartePassivaOpcional() const;
    // Whether a dependency may refer to a case of that court from this desk (any court here).
    virtual bool VaraDeReferenciaAceita(int vara);
    // A refusal's message, its tab and the focus on its control.
    void MostrarRecusa(const Recusa& recusa);
    // "&Imprimir (F11)": the delivery protocol of any case again.
    virtual void ImprimirClick();

    // "Deseja distribuir?"; Yes distributes.
    void ConfirmarDistribuicao();

  private:
    void MontarDistribuicao();
    void LigarDistribuidor();

  public:
    // --- end of distribution tab ---

    // --- costs tab ---
    // The payment slip of the initial costs; the page is TabCustas.
    TAbaPeticaoCustas* Custas;

    virtual void bolAssistenciaJudiciariaClick();
    virtual void bolParteIsentaCustasClick();

    // The slip rules of a distribution; a refusal is shown on the costs tab
    // with the focus on the number and answers false.
    bool VerificarBoletoNaDistribuicao();

  private:
    void MontarCustas();
    // --- end of costs tab ---

  private:
    void MontarFormulario();
    void LigarEventos();

    // Handlers of the form's event table. A handler of entering or leaving runs once the move
    // of the focus is complete.
    AcaoControle Adiado(AcaoControle acao);
    // A key-down handler that is given the key's code and sets it to 0 to swallow the key.
    AcaoTecla TeclaPorCodigo(void (TFormCadastrarPeticaoInicial::*teclaBaixa)(int&));

    void PagPeticaoInicialMudou(int indice);
    int abaAnterior_ = 0;
    bool mudandoAbaPeloCodigo_ = false;

    void ReabrirLookup(TADOQuery* consulta, TwwDBLookupCombo* lista);
    void OcultarAbasDeClasse();
};
