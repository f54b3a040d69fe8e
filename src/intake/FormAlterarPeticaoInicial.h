#pragma once

#include <QString>
#include <memory>

#include "framework/DataSetMemoria.h"
#include "framework/FormBasico.h"
#include "intake/AlterarPeticaoRegras.h"

class QTabWidget;
class QTreeWidget;
class TArvoreAssuntos;
class TArvoreClasses;
class TFormSelecionaProcesso;
class TPaginaAlteracaoAssuntos;
class TPaginaAlteracaoCarta;
class TPaginaAlteracaoClassificacao;
class TPaginaAlteracaoCustas;
class TPaginaAlteracaoInquerito;
class TPaginaAlteracaoProcesso;

// Edits the registration data of a case that entered as an initial petition and was
// distributed: loads the case, lets the clerk change it on six tabs and writes everything back
// in one call of the alteration procedure; the subjects are written at once by their buttons.
// The chooser loop of the main window hands the case in (AbrirProcesso) before each showing.
class TFormAlterarPeticaoInicial : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormAlterarPeticaoInicial(QWidget* dono = nullptr);
    ~TFormAlterarPeticaoInicial() override;

    // Hands the form its case, before it is shown.
    void AbrirProcesso(int processoId);
    // The form's case; 0 while none was handed in.
    int ProcessoId() const;

    // ------------------------------------------------------------ controls
    // Each tab is a page that builds and owns its controls; the form reaches them through the
    // page, and what crosses the pages (costs owed, the tabs shown, saving) is the form's.

    TPaginaAlteracaoProcesso* PaginaProcesso;
    TPaginaAlteracaoClassificacao* PaginaClassificacao;
    TPaginaAlteracaoAssuntos* PaginaAssuntos;
    TPaginaAlteracaoCarta* PaginaCarta;
    TPaginaAlteracaoInquerito* PaginaInquerito;
    TPaginaAlteracaoCustas* PaginaCustas;

    TwwDBEdit* intProcessoId;  // the key control
    TwwDBEdit* intClassificacaoId;
    TwwDBEdit* intClasseCNJId;

    QTabWidget* PagPeticaoInicial;
    QWidget* TabProcesso;
    QWidget* TabClassificacao;
    QWidget* TabAssunto;
    QWidget* TabCartaPrecatoria;
    QWidget* TabInquerito;
    QWidget* TabCustas;

    // The class rows of the classification's tree and the subject rows of the subject tree.
    DataSetMemoria cdsClasses{QStringLiteral("cdsClasses")};

    DataSetMemoria cdsXMLAssuntoCNJ{QStringLiteral("cdsXMLAssuntoCNJ")};

    TADOQuery* SqlComarcaOrigem;
    TADOQuery* SqlTermoOrigem;
    TADOQuery* SqlComarcaPrecatoria;
    TADOQuery* SqlDistrito;
    TADOQuery* sqlUF;

    // ------------------------------------------------------------ state

    std::unique_ptr<TArvoreClasses> ArvoreClasses;
    TArvoreAssuntos* ArvoreAssuntos = nullptr;
    int ClasseCNJCarregada = 0;
    bool CustasDispensadas = false;
    // A failed loading leaves Salvar off: a half-loaded form must not write blanks back.
    bool Carregado = false;
    // The competence code as it stood when the classification tab was entered.
    QString CompetenciaAnterior;
    // The origin district changed while its list had the focus.
    bool ComarcaOrigemAlterada = false;

    // ------------------------------------------------------------ handlers

    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void SalvarClick() override;
    virtual void ImprimirClick();
    // The protocol chooser holding the loaded case's number, closed to any other number.
    void PrepararReemissao(TFormSelecionaProcesso& dialogo);

    void bolPlantaoClick();
    void dtaPlantaoExit();
    void bolComarcaOrigemClick();
    void bolAssistenciaJudiciariaClick();
    void bolParteIsentaCustasClick();
    void strCompetenciaChange();
    void intCompetenciaIdExit();
    void rdgTipoBoletoClick();
    void intNumeroBoletoExit();
    void btnAdicionarAssuntoClick();
    void btnRemoverAssuntoClick();
    void btnSubirAssuntoClick();
    void btnDescerAssuntoClick();
    void PagPeticaoInicialChange(int anterior, int nova);
    void TabCustasShow();
    void intMunicipioComarcaOrigemIdExit();
    void CampoCartaObrigatorioExit(QWidget* campo);
    void intMunicipioCartaPrecatoriaIdExit();

    // ------------------------------------------------------------ operations

    bool ValidarDadosPeticao();
    // The sum of the items of SqlCustas; the list is left on its first row.
    double SomarCustas();
    // Fills the summary from SqlCustas when it carries an account.
    void SqlCustasAfterOpen();
    // May the page leave the inquiry tab: its number and police district given.
    bool PodeSairDoInquerito();
    bool CompetenciaDaVara();
    void CarregarProcesso();
    void AbrirAssuntos();
    bool AbaVisivel(int indice) const;
    void MostrarAba(int indice, bool visivel);

  private:
    void Montar();
    void LigarEventos();
    void ClasseSelecionada(QTreeWidget* arvore);
    void ClasseDefinida(QTreeWidget* arvore);
    void MostrarAbasDaClassificacao(int classificacao);
    void MostrarCustasSeDevidas();
    bool CustasDispensadasPara(int classe, bool comarcaOrigem);
    bool ProcessoDoEscolhedor(const QString& recusa);
    void MostrarRecusa(const Recusa& recusa);
    QString UFPadrao;
    int competenciaCarregada_ = 0;
    int varaId_ = 0;
    int cartorioId_ = 0;
    int abaAtual_ = 0;
    bool voltandoAba_ = false;
    // The form moves between tabs itself (checks, F9): the inquiry guard is the clerk's only.
    bool abaPeloPrograma_ = false;
};
