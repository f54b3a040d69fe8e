#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class TADOQuery;
class TwwDBGrid;

// The read-only pages of the redistribution form that show the case being
// sent away: its registration ("Processo", with its subjects), its parties
// ("Partes", with the current party's lawyers, aliases and documents) and
// its costs ("Custas"). Each page builds its widgets on the tab it is given
// and reads the case when the form asks it; none knows the form.

// "Processo": old number, term, documents, volumes, note, and the subjects,
// read the first time the page is shown for a case.
class TPaginaProcessoRedistribuicao : public QWidget {
    Q_OBJECT
  public:
    explicit TPaginaProcessoRedistribuicao(QWidget* aba);

    QLabel* lblNumeroProcessoAntigo;
    QLabel* lblTermo;
    QLabel* lblQuantidadeDocumentos;
    QLabel* lblVolumes;
    QLabel* lblObservacao;
    TwwDBGrid* grdAssuntos;
    TADOQuery* SqlAssunto;

    // The case's values from its row (`caso` stands on it); the subjects of
    // the case shown before are forgotten.
    void Mostrar(const TADOQuery& caso);
    // The page was shown: reads the subjects of the case once.
    void TabProcessoShow(int processoId);
    bool AssuntosCarregados() const { return assuntosDe_ != 0; }

  private:
    int assuntosDe_ = 0;  // the case whose subjects were read
};

// "Partes": the case's natural and legal persons; the current one's lawyers
// in the case, its aliases (a natural person's) and its documents.
class TPaginaPartesRedistribuicao : public QWidget {
    Q_OBJECT
  public:
    explicit TPaginaPartesRedistribuicao(QWidget* aba);

    TwwDBGrid* grdPartes;
    TwwDBGrid* grdAdvogados;
    TwwDBGrid* grdAlcunhas;
    TwwDBGrid* grdDocumentos;
    TADOQuery* SqlPartes;
    TADOQuery* SqlAdvogados;
    TADOQuery* SqlAlcunhas;
    TADOQuery* SqlDocumentos;

    // Reads the parties of the case; throws when the server refuses.
    void CarregaSQLPartes(int processoId);
    // The details of the party on the current row.
    void SqlPartesAfterScroll();

  private:
    int processo_ = 0;
};

// "Custas": the slip number, the value of the claim, the total of the costs
// and the payment date.
class TPaginaCustasRedistribuicao : public QWidget {
    Q_OBJECT
  public:
    explicit TPaginaCustasRedistribuicao(QWidget* aba);

    QLabel* lblNumeroBoleto;
    QLabel* lblValorAcao;
    QLabel* lblTotalCustas;
    QLabel* lblDataPagamento;
    TADOQuery* SqlCustas;

    // Reads the costs of the case, whose claim is worth `valorAcao`; throws
    // when the server refuses.
    void Carregar(int processoId, double valorAcao);
};
