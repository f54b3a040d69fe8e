#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class TADOQuery;
class TwwDBGrid;
class TwwDBLookupCombo;

// The pages of the central of writs' desk. Each builds its controls and its
// lists and opens them for the session's district and what its chooser
// holds; the desk runs the actions and asks the pages for their rows.

// What tells one page from its twin: its names, its statements, its
// chooser (none on the bailiffs' returns).
struct FeitioPaginaCentral {
    QString Sufixo;         // of the search's and the buttons' names
    QString Escolha;        // the chooser's name, "str..." (its list "sql..."); empty: none
    QString RotuloEscolha;  // "Setor:", "Oficial de Justiça:"
    QString ChaveEscolha;   // its key column and parameter
    QString ColunaEscolha;  // its shown column
    QString SqlEscolha;
    QString NomeSuperior, TituloSuperior, SqlSuperior;
    QString NomeInferior, TituloInferior, SqlInferior;
    QStringList ColunasSuperior, ColunasInferior;
};

// Tabs 1 and 3: the sent bundles to receive (upper) and the writs of the
// selected one (lower).
class TPaginaRecepcaoCentral : public QWidget {
  public:
    TPaginaRecepcaoCentral(QWidget* pai, const FeitioPaginaCentral& feitio, bool receberLote);

    TwwDBLookupCombo* escolha = nullptr;  // tab 1 only
    TADOQuery* sqlEscolha = nullptr;
    TADOQuery* sqlLotes;
    TADOQuery* sqlMandados;
    TwwDBGrid* dbLotes;
    TwwDBGrid* dbMandados;
    QPushButton* btnReceberLote = nullptr;  // tab 1 only
    QPushButton* btnReceberMandado;
    QPushButton* btnAtualizar;
    QPushButton* btnLotesAntigos;
    QComboBox* cmbTipoPesquisa;
    QLineEdit* edtPesquisa;
    QPushButton* btnPesquisar;
    // Whether "Receber Mandado" may be enabled at all (tab 3's needs the
    // outcome form).
    bool PodeReceberMandado = true;

    // The chooser's list, the first entry (or `inicial` when it is there)
    // chosen, and the lists that follow it; everything closed when it is
    // empty. Without a chooser, the bundle list.
    void AbrirEscolha(int comarca, int inicial = 0);
    void AbrirLotes();
    void AbrirMandados();

    int Escolhido() const;  // 0 when none
    QString TextoEscolhido() const;
    int Lote() const;     // 0 when none
    int Mandado() const;  // 0 when none
    bool TemMandados() const;

  private:
    FeitioPaginaCentral feitio_;
    int comarca_ = 0;
};

// Tabs 2 and 4: the writs to put in a bundle for the chosen bailiff or
// sector (upper) and the writs in the open bundles for it (lower).
class TPaginaEnvioCentral : public QWidget {
  public:
    TPaginaEnvioCentral(QWidget* pai, const FeitioPaginaCentral& feitio, const QStringList& dicas);

    TwwDBLookupCombo* escolha;
    TADOQuery* sqlEscolha;
    TADOQuery* sqlCandidatos;
    TADOQuery* sqlLoteAberto;
    TwwDBGrid* dbCandidatos;
    TwwDBGrid* dbLoteAberto;
    QPushButton* btnPor;
    QPushButton* btnRetirar;
    QPushButton* btnEnviar;
    QPushButton* btnCancelarLote;
    QPushButton* btnAtualizar;
    QPushButton* btnLotesAntigos;
    QComboBox* cmbTipoPesquisa;
    QLineEdit* edtPesquisa;
    QPushButton* btnPesquisar;

    void AbrirEscolha(int comarca, int inicial = 0);
    // Both lists for the chosen entry, each back on the same writ where it
    // can be; closed when nothing is chosen.
    void AbrirListas();

    int Escolhido() const;
    QString TextoEscolhido() const;
    bool TemCandidatos() const;
    bool TemLote() const;
    int Candidato() const;      // 0 when none
    int LoteAberto() const;     // of the current row; 0 when none
    int PrimeiroLote() const;   // of the first row; 0 when none
    int MandadoDoLote() const;  // 0 when none

  private:
    FeitioPaginaCentral feitio_;
    int comarca_ = 0;
};
