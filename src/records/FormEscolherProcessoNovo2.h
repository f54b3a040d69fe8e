#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/FormModelo.h"
#include "records/EscolherProcessoSql.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TBuscaProcesso;
class TPainelAvisoGp412012;

namespace escolha_processo {
class TPaginaAdvogado;
class TPaginaNumero;
class TPaginaOutros;
class TPaginaParte;
}  // namespace escolha_processo

// What the party report of the case query prints: the cases of one party in
// the district, on one side or both, narrowed to a competence and a status
// when they are chosen (0 when not).
struct FiltroRelatorioParte {
    int ParteId = 0;
    int ComarcaId = 0;
    QString Polo;  // "A", "P" or "%"
    int CompetenciaId = 0;
    QString Competencia;
    int StatusId = 0;
    QString Status;
};

// "Consultar Processos": where a user finds a case, by its number (unique,
// old or bar code), by a party (name, birth date, CPF/CNPJ), by a lawyer
// (name or OAB) or by a slip, precatory-letter or debt-certificate number.
// Every search is one call of one of the SP_EscolherProcesso_*_1 procedures,
// which keep judicial secrecy themselves; the grid masks the columns of the
// secret rows the session may not see, and such a case cannot be opened.
//
// Three ways of use:
//  - consultation: created, shown modally and freed (AbrirConsulta); a
//    chosen case shows its summary;
//  - chooser: the case loop of the main window sets ModoEscolha and the
//    three options and shows the one instance again and again; the chosen
//    case is left in ProcessoEscolhido (-1: none), Cancelado tells that the
//    user closed it with "Fechar";
//  - multiple chooser: ModoEscolha and SelecaoMultipla, a name put into
//    EdtParte; the ids of the selected rows come back in
//    ProcessosEscolhidos, each followed by a comma.
class TFormEscolherProcessoNovo2 : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormEscolherProcessoNovo2(QWidget* dono = nullptr);
    ~TFormEscolherProcessoNovo2() override;

    // Set by the callers before showing, read afterwards.
    bool ModoEscolha = false;
    bool SelecaoMultipla = false;
    bool ConsultaAmpliada = false;
    bool ConsultaExcepcional = false;
    bool FiltrarPorSetor = false;
    bool AcessoIrrestrito = false;  // computed at creation
    int ProcessoEscolhido = -1;
    QString ProcessosEscolhidos;
    bool Cancelado = false;

    // Forms of other areas that this one opens. Each button or item stays
    // disabled until the work that builds its form installs the opener.
    static std::function<void(QWidget* dono)> AbrirFaqNumeracaoUnica;
    static std::function<void(QWidget* dono, const FiltroRelatorioParte& filtro)>
        ImprimirRelatorioParte;
    static std::function<void(QWidget* dono, int advogadoId, int comarcaId)>
        ImprimirRelatorioAdvogado;
    static std::function<void(QWidget* dono, int parteId)> AlterarCadastroParte;

    // The consultation: created with the given owner, shown modally, freed.
    // The "Consultar" button of the record-editing forms opens this.
    static void AbrirConsulta(QWidget* dono);

    // The secrecy rule of the session for one case: true when the case is
    // not secret, or lies in the session's registry office, or the session
    // sees every secret case (sector 205, the accounting, pre-distribution
    // or external-distribution menu), or the psychosocial menu is shown and
    // the case lies in the session's sector.
    static bool SessaoVeProcesso(const QString& bolSegredoJustica, int cartorioId, int setorId);
    // The same rule for opening a case: false, with the warning, when the
    // case is secret and of another registry office.
    static bool PodeAbrirProcesso(const QString& bolSegredoJustica, int cartorioId, int setorId);
    // Whether the main window shows a menu of the menu bar.
    static bool MenuVisivel(const char* nome);

    // Pages and the number entry.
    QTabWidget* pgConsulta;
    QWidget* tabNumero;
    QWidget* tabParte;
    QWidget* tabAdvogado;
    QWidget* tabOutros;
    QFrame* pnlBuscaProcesso;
    TEdit* edtNumero;
    TEdit* edtDV;
    TEdit* edtAno;
    TEdit* edtJ;
    TEdit* edtTR;
    TEdit* edtSequencial;  // the origin unit
    TEdit* edtNumeroAntigo;
    TEdit* edtLeitor;
    QPushButton* btnNumeroAntigo;
    QPushButton* btnNumeracaoUnica;
    QPushButton* btnFaqNumeracaoUnica;
    TBuscaProcesso* BuscaProcesso;

    // Party page.
    TEdit* EdtParte;
    TwwDBDateTimePicker* dtaNascimento;
    QComboBox* intTipoDocumentoId;
    TMaskEdit* StrNumeroDocumento;
    QRadioButton* Todos;
    QRadioButton* Autor;
    QRadioButton* Reu;
    QCheckBox* chkCompetencia;
    TwwDBLookupCombo* dbLkpCompetencia;
    QCheckBox* chkProcessoStatus;
    TwwDBLookupCombo* dbLkpProcessoStatus;
    QCheckBox* cbSelecionaTudo;

    // Lawyer and other-information pages.
    TEdit* edtAdvogado;
    TEdit* edtOAB;
    TMaskEdit* edtBoleto;
    TEdit* edtPrecatoria;

    // Commands and results.
    QPushButton* btPesquisar;
    QPushButton* btnSelecionar;
    QPushButton* btDetalhar;
    QCheckBox* cbListaPartes;
    QPushButton* btnImprimir;
    QLabel* lbQtProcessos;
    QLabel* pnlAviso;
    QLabel* pnlCarregando;
    TwwDBGrid* grdProcessos;
    QMenu* PopupMenu1;
    QAction* AlterarCadastrodaParte1;
    QGroupBox* grpPartes;
    TwwDBGrid* grdPartes;

    TADOQuery* SqlPrincipal;
    TDataSource* dsPrincipal;
    TADOQuery* SqlParteVinculada;
    TDataSource* dsParteVinculada;
    TADOQuery* SqlCompetencia;
    TADOQuery* SqlProcessoStatus;

    std::unique_ptr<TPainelAvisoGp412012> PainelAviso;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void FecharClick() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    virtual void btPesquisarClick();
    virtual void btnSelecionarClick();
    virtual void btDetalharClick();
    virtual void btnImprimirClick();
    virtual void cbListaPartesClick();
    virtual void cbSelecionaTudoClick();
    virtual void SqlPrincipalAfterScroll();
    virtual void pgConsultaChange();
    virtual void intTipoDocumentoIdChange();
    // Checks the typed CPF/CNPJ; false (after the error) when it is invalid.
    virtual bool StrNumeroDocumentoExit();
    virtual void AlterarCadastrodaParte1Click();
    void PesquisarNumeroCompleto(TBuscaProcesso& busca);
    // True when the current row may be opened (with the warning otherwise).
    bool ValidaEscolhaProcesso();
    // Clears the search fields (Esc).
    void LimparCampos();

    // The text a cell of the result grid shows: the row's value, or the
    // secrecy mask for the columns the session may not see.
    QString TextoCelula(int linha, const QString& campo) const;
    // The rows selected in the grid, in the order they were selected.
    QList<int> LinhasSelecionadas() const { return ordemSelecao_; }

  private:
    void CriarControles();
    void PrepararNumero();
    QString PrefixoPadrao() const;
    void AbrirPesquisa();
    void MostrarPartes(bool mostrar);
    void ReabrirPartes();
    void FocarCampoDaPagina();
    void AtualizarImprimir();

    escolha_processo::TPaginaNumero* numero_ = nullptr;
    escolha_processo::TPaginaParte* parte_ = nullptr;
    escolha_processo::TPaginaAdvogado* advogado_ = nullptr;
    escolha_processo::TPaginaOutros* outros_ = nullptr;
    QString textoParteVinculada_;
    bool pesquisaPorParte_ = false;
    QList<int> ordemSelecao_;
};

// The chooser of the running case loop (null while none runs). The forms
// that the loop opens reach it here: the F5 case switch writes the next case
// into its ProcessoEscolhido, and some forms show it again.
TFormEscolherProcessoNovo2* FormEscolherProcessoNovo2();
void DefinirFormEscolherProcessoNovo2(TFormEscolherProcessoNovo2* escolha);
