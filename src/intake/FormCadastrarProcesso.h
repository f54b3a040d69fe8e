#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "framework/DataSetMemoria.h"
#include "framework/FormBasicoProcesso.h"
#include "intake/MenusVinculoProcesso.h"

class QLabel;
class QAction;
class QMenu;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class TArvoreClasses;
class TPainelAvisoGp412012;
class TAbaCartaPrecatoriaProcesso;
class TAbaInqueritoProcesso;
class TAbaPartesProcesso;
class TAbaUltimaDistribuicaoProcesso;
class TPaginaClassificacaoProcesso;
class TPaginasListasProcesso;

// The registration of a case that already exists, as the registry office
// completes and corrects it: its parties, its national class and competence,
// its precatory letter or inquiry, the judge, clerk, bailiff and payment slip
// of its last distribution, the lists of its subjects, objects, weapons,
// values and debt certificates, and its cover sheet. The opener sets PermiteMenuParte,
// PermiteAlterarCadastro and the case id in intProcessoId, then shows the form modally.
//
// A case of another sector is read-only: every saving button is disabled,
// except while an exceptional period is open for an archived, closed or
// suspended case, or for a user of the sector that may touch every case.
//
// The link menu and the keys F2 to F10 open the linking forms (the last three
// on the parties chosen on the "Partes" page); the unlink menu removes one
// row of a list. Sending the case is not offered yet.
class TFormCadastrarProcesso : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormCadastrarProcesso(QWidget* dono = nullptr);
    ~TFormCadastrarProcesso() override;

    // Set by the opener before showing (both false at creation).
    bool PermiteMenuParte = false;
    bool PermiteAlterarCadastro = false;
    // Off when opened from another case form: no party exclusion, no send.
    bool PermiteExcluirEnviar = true;

    // Tool bar.
    QToolButton* Vincular;
    QToolButton* Desvincular;
    QToolButton* ExcluirParte;
    QToolButton* Enviar;
    // Opens the send form on one case (the form sits above this layer);
    // installed at start-up. While it is missing "Enviar" stays disabled.
    static std::function<void(QWidget* dono, int processoId)> AbrirEnvioProcesso;
    void EnviarClick();
    QToolButton* Partes;

    // The two menus, built by their panel; the form answers what they ask.
    TMenusVinculoProcesso* Menus;
    QMenu* MenuVincular;
    QAction* VincularCda;  // only for the debt-certificate class
    QMenu* MenuDesvincular;
    QAction* DesvincularParte;  // only with PermiteMenuParte
    QAction* DesvincularCda;    // only when the case has certificates

    // The "Partes" page.
    TAbaPartesProcesso* AbaPartes;
    TAbaCartaPrecatoriaProcesso* AbaCartaPrecatoria;
    TAbaInqueritoProcesso* AbaInquerito;
    TAbaUltimaDistribuicaoProcesso* AbaUltimaDistribuicao;

    QLabel* pnlAlertaPG412012;
    QLabel* pnlAviso;

    // Hidden.
    TwwDBEdit* intClassificacaoId;
    TwwDBEdit* intClasseCNJId;
    QLabel* intcartorioid;

    QTabWidget* PaginaProcesso;
    QWidget* TabPartes;
    QWidget* TabClassificacao;
    QWidget* TabCartaPrecatoria;
    QWidget* TabInquerito;
    QWidget* TabUltimaDistribuicao;
    QWidget* TabAssuntos;
    QWidget* TabObjetos;
    QWidget* TabArmas;
    QWidget* TabValores;
    QWidget* TabCda;

    // Classification: the page's controls under their names.
    TPaginaClassificacaoProcesso* PaginaClassificacao;

    // The read-only lists of the case (Tag 0: opened with the case), built by their pages.
    TPaginasListasProcesso* Listas;
    TADOQuery* qryAssuntos;
    TADOQuery* qryObjetos;
    TADOQuery* qryArmas;
    TADOQuery* qryValores;
    TADOQuery* qryCda;
    TADOQuery* qryCaso;  // Tag 1: the classification and place of the case
    TwwDBGrid* grdAssuntos;
    TwwDBGrid* grdObjetos;
    TwwDBGrid* grdArmas;
    TwwDBGrid* grdValores;
    TwwDBGrid* grdCda;

    TArvoreClasses* Arvore() const { return arvore_.get(); }
    TPainelAvisoGp412012* PainelAviso() const { return painelAviso_.get(); }

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;
    void AlternarClick() override;
    void ImprimirClick();
    void btnSalvarClassificacaoClick();
    void btnPesquisarClick();
    void rbCodigoClick();
    void rbTextoClick();
    void strCompetenciaChange();
    void intCompetenciaIdExit();
    void AplicarClasseSelecionada(QTreeWidget* arvore);

    // The competences of the district's cases, as a list filter ("" when none).
    static QString FiltroCompetenciasComarca();
    // Disables the saving buttons when the user may not change this case.
    void AplicarRegrasAcesso();
    // What the linking menu and keys open.
    using ItemVinculo = ItemVinculoProcesso;
    // Opens the linking form of the item on this case, then reloads the lists.
    void VincularAoProcesso(ItemVinculo item);
    // Lawyer, article or history: on the parties chosen on the party page.
    void VincularAParte(ItemVinculo item);

    // What the unlinking menu removes.
    using ItemDesvinculo = ItemDesvinculoProcesso;
    // Asks, then removes the current row of the item's list.
    void DesvincularItem(ItemDesvinculo item);
    void ExcluirParteClick();
    void PartesClick();

    // Reloads the case row and the lists, then shows its classification.
    void CarregarProcesso();
    // The case's item lists again (after a linking form).
    void ReabrirListas();

  private:
    void PaginasSomenteLeitura(bool somenteLeitura);
    // Opening the letter's or the inquiry's page reads it for the case.
    void PaginaProcessoChange(int pagina);
    void DesvincularParteDoProcesso();
    void MostrarAvisoPartesSemDocumento();
    void RecarregarPartes();
    void MontarClassificacao();
    void MostrarPaginasDaClasse(int classe);

    // The user may not change this case (set by the access rules).
    bool somenteLeitura_ = false;
    // The class list outlives the tree that reads it.
    DataSetMemoria cdsClasses_{QStringLiteral("cdsClasses")};
    std::unique_ptr<TArvoreClasses> arvore_;
    std::unique_ptr<TPainelAvisoGp412012> painelAviso_;
};
