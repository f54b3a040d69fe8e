#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TADOQuery;
class TwwDBGrid;

// The two pages of the registry office's writ desk. Each builds its
// controls and its lists and opens them for the session's district and
// sector; the desk runs the actions and asks the pages for their rows.

// "1 - Enviar para CENTRAL DE MANDADOS": the writs to put in a bundle and
// the writs already in an unsent bundle of the sector.
class TPaginaEnviarSecretaria : public QWidget {
  public:
    explicit TPaginaEnviarSecretaria(QWidget* pai);

    TADOQuery* sqlAEnviar;
    TADOQuery* sqlPendenteDeEnvio;
    TwwDBGrid* dbAEnviar;
    TwwDBGrid* dbPendentesAEnviar;
    QPushButton* btnAdicionar;
    QPushButton* btnRemover;
    QPushButton* btnEnviar;
    QPushButton* btnCancelarLote;
    QPushButton* btnCancelarDistribuicao;
    QPushButton* btnAtualizar1;
    QPushButton* btnPesquisarLotesSecCen;
    QComboBox* cmbTipoPesquisaEnviar;
    QLineEdit* edtPesquisaEnviar;
    QPushButton* btnPesquisarEnviar;

    // Reopens the lists (the cursor kept on the same writ where it can be)
    // and enables the buttons by what they hold.
    void AbrirAEnviar(int comarca, int setor);
    void AbrirPendentes(int comarca, int setor);

    bool TemAEnviar() const;
    bool TemPendentes() const;
    int MandadoAEnviar() const;  // 0 when none
    int LotePendente() const;    // of the current pending row; 0 when none
    int MandadoPendente() const;
    // The distinct bundles of the pending list.
    QList<int> LotesPendentes() const;
};

// "2 - Receber da CENTRAL DE MANDADOS": the central's bundles back to the
// sector and the writs of the current one not yet received.
class TPaginaReceberSecretaria : public QWidget {
  public:
    explicit TPaginaReceberSecretaria(QWidget* pai);

    TADOQuery* sqlLoteAReceber;
    TADOQuery* sqlMandadoAReceber;
    TwwDBGrid* dbAReceber;
    TwwDBGrid* dbListaMandados;
    QPushButton* btnReceberLote;
    QPushButton* btnReceber;
    QPushButton* btnAtualizar2;
    QPushButton* btnPesquisarLotesCenSec;
    QComboBox* cmbTipoPesquisaReceber;
    QLineEdit* edtPesquisaReceber;
    QPushButton* btnPesquisarReceber;

    void AbrirLotes(int comarca, int setor);
    // The writs of the current bundle; closed when there is none.
    void AbrirMandados();

    int Lote() const;     // 0 when none
    int Mandado() const;  // of the writ list; 0 when none

  private:
    int comarca_ = 0;
    int setor_ = 0;
};
