#pragma once

#include <QList>
#include <functional>

class QAction;
class QGroupBox;
class QMenu;
class QStyleOptionViewItem;
class QString;
class Query;
class TADOQuery;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TCheckBox;
class TDataSource;
class TEdit;
class TFormEscolherProcessoNovo2;
class TEntradaNumeroProcesso;
class TEventosControles;
class TMemo;
class TwwDBEdit;
class TwwDBGrid;
class TwwDBLookupCombo;

// The tabs of the movement form, each one building its own controls by the
// names the program knows them by. They hold no behaviour and never reach
// the form: the form connects the controls to its handlers.

// "Movimentações": the case's movements, the journal, hearing and
// cancellation buttons, and the note of the movement in the grid.
// Cancelled movements in red, the day count right-aligned.
void PintarCelulaMovimento(const Query& movimentos, int linha, const QString& campo,
                           QStyleOptionViewItem& opcao);

struct ControlesListaMovimentos {
    void CriarAbaMovimentacoes(QTabWidget* pgMovimentarProcesso, TDataSource* DsSqlPrincipal);
    // The grid's cells painted from the rows of the movements' query.
    void PintarCanceladas(const TADOQuery* movimentos);
    // The note and the journal buttons of the movement in the grid.
    void MostrarMovimento(const Query& movimentos);
    // The journal buttons, for the movement groups that publish.
    void MostrarPublicacao(bool visivel);

    QWidget* tabMovimentacoes;
    TwwDBGrid* gridMovimentacoes;
    QLabel* lblLegenda;
    QPushButton* btnCancelarMovimento;
    QPushButton* btnAudiencias;
    // The electronic journal: publish the current movement, list its publications.
    QPushButton* btnEnviarDJ;
    QPushButton* ToolButton2;
    QLabel* lblObservacao;
};

// "Cadastrar": the type by number, selector or tree, the date, the area of
// the detail panels, the description and its counter. The top is built
// before the panels and the description after them, so the keyboard goes
// through them in that order.
struct ControlesCadastroMovimento {
    void CriarTopoCadastro(QTabWidget* pgMovimentarProcesso);
    void CriarDescricaoCadastro();
    // The tab's controls enabled while a movement is being edited.
    void HabilitarCadastro(bool habilitado);
    // The type and the description emptied for a new movement.
    void LimparCadastro();
    // The description cut at its size, its counter updated.
    void LimitarDescricao();
    // The types offered: the catalogue's statement run for the session, the
    // type chosen kept when still offered.
    void AbrirCatalogoTipos(TADOQuery* catalogo, const QString& sql);

    QWidget* tabCadastroMovimento;
    TEdit* inttipomovimentocnj;
    TwwDBLookupCombo* intTipoMovimentoCNJId;
    QToolButton* SpeedButton2;
    QLabel* Label3;
    TwwDBEdit* dtaMovimento;
    QLabel* lblCancelado;
    TCheckBox* bolVistosEmCorreicao;
    QGroupBox* GBoxMovimento;
    TMemo* strMovimento;
    QLabel* lblContadorMovimento;
    QLabel* pnlAguarde;
    // The detail panels (Tag 128) go in this area.
    QWidget* pnlAreaPaineis;

  private:
    QHBoxLayout* corpoCadastro = nullptr;
};

// "Movimento em Lote": the further cases that move with the loaded one.
struct ControlesLoteMovimento {
    void CriarAbaLote(QTabWidget* pgMovimentarProcesso, TEventosControles& eventos);
    QList<int> ProcessosDoLote() const;
    // Adds the case typed, refusing one already listed, unknown, not active
    // in the session's sector, or whose remittance differs from the loaded
    // case's.
    void AdicionarAoLote(bool principalEnviado, int tipoMovimento);
    // Removes the line chosen; the loaded case stays.
    void RemoverDoLote();
    // The case chooser, again and again: each case chosen is added to the
    // batch as if its number had been typed; closing the chooser ends it.
    void LocalizarParaLote(QWidget* pai, bool principalEnviado, int tipoMovimento,
                           const std::function<void(TFormEscolherProcessoNovo2&)>& AoEscolher);

    QWidget* TabMovLote;
    TEntradaNumeroProcesso* entradaLote;
    QListWidget* ListaProcessos;
    QPushButton* BtnAdcionarProcesso;
    QPushButton* BtnRemoverProcesso;
    QPushButton* btLocalizarProcesso;
};

// The side functions: "Rec. Conc." and "Cadastrar " on the tool bar (the
// form's own band makes them), the batch line's "Cadastrar Processo", and
// the grid's pop-up menu.
struct ControlesFuncoesLaterais {
    void CriarBotoesLaterais(QWidget* dono, QWidget* TabMovLote);

    QToolButton* btnReceberConclusos;   // "Rec. Conc."
    QToolButton* btnCadastrarProcesso;  // "Cadastrar ": the loaded case
    QPushButton* btnCadastroProcesso;   // "Cadastrar Processo": the batch line's case
    QMenu* PPmOpcoes;
    QAction* PPmniCancelarMovimentacao;
    QAction* PPmniImprimirRecibo;
};
