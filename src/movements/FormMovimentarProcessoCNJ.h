#pragma once

#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "framework/FormBasicoProcesso.h"
#include "movements/GravacaoMovimento.h"
#include "movements/MovimentacaoRegras.h"
#include "movements/PaginaVincularArtigo.h"
#include "movements/PaginasMovimentacao.h"
#include "movements/PaineisMovimento.h"
#include "movements/PainelLocalizacaoFisica.h"

class QGroupBox;
class QListWidget;
class QMenu;
class QAction;
class QStyleOptionViewItem;
class TFormCadastrarProcesso;
class QPushButton;
class QTabWidget;
class QTimer;
struct DadosMovimentoLote;
struct MovimentoParaPublicar;
class TEntradaNumeroProcesso;
class TFormCancelarMovimento;
class TFormDjOnline;
class TFormPrePublicacao;
class TFormVisualizarImpressao;
class TFormEscolherProcessoNovo2;
class TFormProtocoloEntrega;
class TFormRelatorioReciboMovimentacao;
class TFormVincularAssunto;
class TPainelAvisoGp412012;

// "Movimentar Processo": the movements of one case by the national movement
// table. The list of stored movements (legacy and national), a new movement's
// type chosen by number, selector or tree with the detail panels the type
// asks for, and the batch of further cases that move with it. Novo is
// allowed by the case's last remittance and the sector where the case lies;
// Salvar records the movement for every case of the batch in one call.
// The tabs, the detail panels and the location panel build their own
// controls; the form holds them by their names (the Controles* bases) and
// connects them to its handlers, and the pages never reach back into it.
class TFormMovimentarProcessoCNJ : public TFormBasicoProcesso,
                                   public ControlesPaineisMovimento,
                                   public ControlesLocalizacaoFisica,
                                   public ControlesVincularArtigo,
                                   public ControlesListaMovimentos,
                                   public ControlesCadastroMovimento,
                                   public ControlesLoteMovimento,
                                   public ControlesFuncoesLaterais {
    Q_OBJECT
  public:
    explicit TFormMovimentarProcessoCNJ(QWidget* dono = nullptr);
    ~TFormMovimentarProcessoCNJ() override;

    // State.
    int ClasseCNJProcesso = 0;
    bool UltimoProtocoloEnvio = false;
    bool SolicitaPartes = false;
    bool ModoConsulta = true;
    QChar VistosEmCorreicao = QLatin1Char('N');
    QString CatalogoMovimentacao;
    QString CatalogoRetorno;
    bool ClasseAlterada = false;

    // The notice that parties of the case lack a CPF or CNPJ, above the tabs.
    QLabel* pnlAviso;
    std::unique_ptr<TPainelAvisoGp412012> PainelAviso;

    // Tabs.
    QTabWidget* pgMovimentarProcesso;
    // Checks shortly after show that the case loaded is the one asked for.
    QTimer* tmrVerificaProcessoAberto;

    // Queries.
    TADOQuery* SqlTipoMovimentoCNJ;
    TADOQuery* SqlMovimentacaoSetor;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void InserirClick() override;
    void SalvarClick() override;
    void btnCancelarMovimentoClick();
    void btLocalizarProcessoClick();
    // Shows the case chooser of "Localizar Processo"; a test answers it in its place.
    std::function<void(TFormEscolherProcessoNovo2&)> AoEscolherProcesso;
    // Shows the cancellation dialog; a test answers it in its place.
    std::function<void(TFormCancelarMovimento&)> AoAbrirCancelamento;
    // Stands for the delivery protocol's preview (tests read its page model).
    std::function<void(TFormProtocoloEntrega&)> AoMostrarProtocolo;
    // Stands for the movement receipt's preview.
    std::function<void(TFormRelatorioReciboMovimentacao&)> AoMostrarRecibo;
    // Show the journal's pre-publication and publication forms; a test
    // answers them in their place.
    std::function<void(TFormPrePublicacao&)> AoAbrirPrePublicacao;
    std::function<void(TFormDjOnline&)> AoAbrirPublicacoes;
    // Stands for the writ print's preview.
    std::function<void(TFormVisualizarImpressao&)> AoMostrarMandado;
    void intdocumentogrupoidChange();
    // "Visualizar mandado".
    void btnImpressaoExpedienteClick();

    // "Enviar DJ" and "Publicações".
    void btnEnviarDJClick();
    void ToolButton2Click();
    // The journal buttons are shown for the movement groups that publish.
    void MostrarBotoesPublicacao(int grupo);

    // The receipt of one carga or remittance movement, previewed.
    void ImprimirReciboMovimento(int movimentoId);
    void ApagarClick() override;
    void SqlPrincipalAfterScroll() override;
    void AlternarClick() override;
    void Cancelar2();
    void VerificarRemessaPendente();
    void VerificarSetorProcesso();
    // Shows the notice while a party of the loaded case lacks a CPF or CNPJ.
    void MostrarAvisoProcesso();
    // Stands for the subject form of the offer, at show, to link a subject to
    // a case without any.
    std::function<void(TFormVincularAssunto&)> AoAbrirVincularAssunto;
    void SpeedButton2Click();
    void pgMovimentarProcessoChange();
    void inttipomovimentocnjExit();
    void intTipoMovimentoCNJIdChange();
    void intTipoMovimentoCNJIdClick();
    void intTipoMovimentoCNJIdExit();
    void strOabExit();
    void btnPesquisarClick();
    void BtnAdcionarProcessoClick();
    void BtnRemoverProcessoClick();
    void TabMovLoteShow();
    void tmrVerificaProcessoAbertoTimer();

    // Panels.
    // Every detail panel hidden.
    void AjustarPaineis();
    // The batch list back to the loaded case alone.
    void ReiniciarLote();

    // ---- Side functions around a movement: the pending conclusion, the grid's
    // pop-up and colours, and the case registration.
    // The case's open conclusion record, read by ConsultarConclusoPendente.
    bool ExisteConclusaoAberta = false;
    bool ConclusoSemRecebimento = false;
    bool DevolucaoSemRecebimento = false;
    void ConsultarConclusoPendente();
    // Receives the case's open conclusion; reloads the list (on the same row)
    // when asked to.
    void ReceberConcluso(bool recarregar);
    void btnReceberConclusosClick();
    void PPmOpcoesPopup();
    void PPmniImprimirReciboClick();
    // The tool bar's "Imprimir": the receipt of the movement in the grid,
    // the one print a movement has; the others are told they have none.
    void ImprimirClick();
    void btnCadastrarProcessoClick();
    void btnCadastroProcessoClick();
    // Shows the registration hub; a test answers it in its place.
    std::function<void(TFormCadastrarProcesso&)> AoAbrirCadastroProcesso;
    // The physical location, changed with the movement: reads the latest
    // location again and leaves the panel unchecked, enabled
    // only while a movement is being edited.
    void ReiniciarLocalizacao(bool habilitado);
    void ProcurarClick() override;
    // Stands for the location form of "&Local.".
    std::function<void()> AoAbrirLocalizacao;
    // Articles linked to the parties after a denúncia (type 391).
    bool VincularArtigosPendente = false;
    void CarregarPartesDenunciadas();
    // Right after a type-391 recording: the parties of that movement, all
    // selected, ready to receive articles.
    void IniciarVinculacaoArtigos(int movimentoId);
    void intLeiIdExit();
    void btnVincularParteArtigoClick();
    void Button1Click();
    void TabVincularArtigoExit();
    // Cancelled movements in red, the day count right-aligned.
    void gridMovimentacoesDrawDataCell(int linha, const QString& campo,
                                       QStyleOptionViewItem& opcao) const;

  private:
    void CriarFuncoesLaterais();
    void CriarVincularArtigo();
    bool abaArtigoAtiva_ = false;
    void CriarListaMovimentos();
    void CriarCadastro();
    void CriarPaineis();
    void CriarLote();
    void AbrirCatalogo(const QString& sql);
    // The movement in the grid as the journal's pre-publication needs it.
    MovimentoParaPublicar MovimentoAPublicar() const;
    FlagsTipoMovimento FlagsDoTipoAtual() const;
    QString ColunaTipoAtual(const QString& coluna) const;
    void AplicarRegraPaineis(bool comPartes);
    // What the panels need of the case and of the movement shown.
    ContextoPaineis ContextoDosPaineis() const;
    int ProcessoCarregado() const { return ProcessoId(); }
    // The movement in the grid; 0 when the list is empty.
    int MovimentoDaLinha() const;

    std::unique_ptr<TPaineisMovimento> paineisMovimento_;
    std::unique_ptr<TPainelLocalizacaoFisica> localizacao_;
    std::unique_ptr<TPaginaVincularArtigo> paginaArtigo_;
    QString catalogoPerfil_;
    QString catalogoCompleto_;
    QString numeroCarregado_;
    // The cases of this batch already recorded by an attempt that failed for
    // others, by type: a new attempt of that type sends only the rest.
    GravadosDoLote gravadosLote_;

    void DeclararDetalhes();
    SituacaoDetalhes SituacaoDosDetalhes() const;
    // Whether the check of the details goes past the appending's question.
    bool conferirAposApenso_ = false;
    bool ValidarCadastro();
    QList<int> apensosProtocolo_;
    bool DetalhesPreenchidos(bool aposApenso);
    DadosMovimentoLote MovimentoDaTela(const QList<int>& enviar, const FlagsTipoMovimento& f,
                                       bool protocoloSemSetor) const;
    void VoltarAConsulta();
    // The list read again for the case.
    void RecarregarMovimentos();
    void LiberarBarra();
};
