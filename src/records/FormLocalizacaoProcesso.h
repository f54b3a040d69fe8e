#pragma once

#include <QString>

#include "framework/FormBasicoProcesso.h"

class QFrame;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TEntradaNumeroProcesso;

// "Situação/Localização": where a case file, or an object, weapon or value
// of the case, lies and in which situation. Every save is a new row of
// tblProcessoLocalizacao; the newest row of a case (or item) is its current
// location. The page "Localização em lote" gives the same new location to
// several cases of the session's sector at once.
//
// Openers set intProcessoId (and intMunicipioComarcaId when the case lies in
// another district than the session's), may set SetorItens, and show the
// form modally.
class TFormLocalizacaoProcesso : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormLocalizacaoProcesso(QWidget* dono = nullptr);
    ~TFormLocalizacaoProcesso() override;

    // The sector whose objects, weapons and values are listed: the session's
    // at creation.
    int SetorItens = 0;

    // What is being located.
    TwwDBEdit* intProcessoLocalizacaoId;  // key, hidden
    TEdit* bolTipo;                       // hidden: 'P', 'O', 'A' or 'V'
    TEdit* intItemId;                     // hidden: the item's id, empty for the case file

    // What: the case file or one of its items.
    QTabWidget* PageControl1;
    TwwDBGrid* grdObjeto;
    TwwDBGrid* grdArma;
    TwwDBGrid* grdValor;
    // The history of what is shown, and the entry.
    TwwDBGrid* grdHistorico;
    QTabWidget* PageControl2;
    TwwDBEdit* strLocalizacao;
    TMemo* strObservacao;
    TwwDBEdit* strUsuario;
    TwwDBEdit* dtaProcessoLocalizacao;
    QLabel* lblInstrucoes;

    // The batch.
    TEntradaNumeroProcesso* entradaLote;
    TEdit* edtProcesso;
    TEdit* edDV;
    TEdit* edAno;
    TEdit* edJ;
    TEdit* edTR;
    TEdit* edUO;
    QPushButton* btnInserir;
    QPushButton* btnRemover;
    QPushButton* btnNumeracaoUnica;
    QPushButton* btnNumeroAntigo;
    QPushButton* btnFaqNumeracaoUnica;
    QListWidget* lstProcessos;

    // Progress while a batch is written.
    QFrame* pnlProgresso;
    QLabel* lblProgresso1;
    QLabel* lblProgresso2;
    QProgressBar* pbProgresso;

    TADOQuery* SqlObjeto;
    TADOQuery* SqlArma;
    TADOQuery* SqlValor;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void SalvarClick() override;
    void ApagarClick() override;
    virtual void btnInserirClick();
    virtual void btnRemoverClick();

    // The history of one kind ('P', 'O', 'A', 'V'), of one item when given.
    void FiltraSqlPrincipal(const QString& tipo, const QString& item);
    // Shows the newest entry of what the current page locates.
    void Localizar();
    // Writes one location entry for the case from the form's inputs; with
    // mesmaSituacao false, another case of a batch keeps the situation of its
    // own newest entry.
    void InserirLocalizacao(int processoId, bool mesmaSituacao, const QString& tipo);
    // The batch entry: unique-number (0) or old-number (1) mode.
    void SetModoLote(int modo);
    int ModoLote() const;
    // The batch list back to the form's own case.
    void ReiniciarLote();
    // The case id of each entry of the batch list, in order.
    QList<int> ProcessosDoLote() const;

  private:
    void CriarControles();
    QString TipoDaPagina() const;
    TwwDBGrid* GradeDaPagina() const;
    TADOQuery* ConsultaDaPagina() const;
    int ComarcaDoProcesso() const;
    void AbrirItens();
    void LimparEntrada();
    void AdicionarAoLote(int processoId, const QString& numero);
};
