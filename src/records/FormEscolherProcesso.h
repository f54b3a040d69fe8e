#pragma once

#include <QString>

#include "framework/FormModelo.h"
#include "records/EscolhaProcessoAntigaRegras.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class TADOQuery;
class TEntradaNumeroProcesso;
class TwwDBGrid;
class TwwDBLookupCombo;

// "Escolher Processo", the older case chooser of the penal-execution record
// screens: finds a case of the district by its unique or old number, a
// party, a lawyer's name or OAB registration, a debt certificate, a
// precatory letter's origin number or a slip number, lists the hits as a
// tree and hands back the chosen case (ProcessoEscolhido). The database
// masks the cases the session may not see: a masked line's text is no
// number, so it cannot be chosen. Reads only.
class TFormEscolherProcesso : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormEscolherProcesso(QWidget* dono = nullptr);

    // -1 on every showing and after a refused choice.
    int ProcessoEscolhido = -1;
    // Set by "Fechar": the opener's loop ends.
    bool Cancelado = false;

    escolha_antiga::Modo ModoAtual() const { return modo_; }
    // The cases listed by the last search (masked lines do not count).
    int Contagem() const { return contagem_; }

    QLabel* lblTitulo;
    TEntradaNumeroProcesso* entradaNumero;  // its number edit is edtPesquisa
    QLineEdit* edtTexto;                    // the search edit of the text modes
    QTreeWidget* Lista;
    QPushButton* btnReduzir;
    QPushButton* btnExpandir;
    QRadioButton* Todos;
    QRadioButton* Autor;
    QRadioButton* Reu;
    QLabel* lblAguarde;
    QLabel* lblResultado;
    QLabel* lblTeclas;
    QLabel* lblBoleto;
    QPushButton* btnPesquisar;
    QMenu* menuPesquisar;
    QPushButton* btnSelecionar;
    QPushButton* btnImprimir;
    // "Visualizar Partes do Processo": a click on a case lists its parties.
    QCheckBox* cbListaPartes;
    QCheckBox* chkCompetencia;
    TwwDBLookupCombo* dbLkpCompetencia;
    QCheckBox* chkProcessoStatus;
    TwwDBLookupCombo* dbLkpProcessoStatus;
    TADOQuery* SqlCompetencia;
    TADOQuery* SqlProcessoStatus;
    TADOQuery* SqlPartes;
    TwwDBGrid* grdPartes;
    // Computed at creation as the case query does: the party values are
    // shown unmasked (distribution sectors, accounting, pre-distribution or
    // administration menus).
    bool AcessoIrrestrito = false;

    void EscolherModo(escolha_antiga::Modo modo);
    void btnPesquisarClick();
    void btnSelecionarClick();
    void btnImprimirClick();
    // The parties of the case a line names; empty for a masked line or a
    // failed read.
    void ListarPartes(QTreeWidgetItem* linha);

    void FormShow() override;
    void FecharClick() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

  private:
    QString TextoPesquisa() const;
    bool QualquerPosicao() const;
    void FocarPesquisa();
    void Escolher(int id);
    void TrocarTermos();

    escolha_antiga::Modo modo_ = escolha_antiga::Modo::NumeroUnico;
    bool primeiraVez_ = true;
    int contagem_ = 0;
};
