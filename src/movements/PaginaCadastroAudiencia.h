#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class Query;
class TMemo;
class TSpinEdit;
class TwwDBEdit;
class TwwDBLookupCombo;

// The editing tab of one hearing: judge, kind, conciliator, dates, people
// heard, place, situation, remark and the case's document, with the
// buttons that register, view a document or open the sentences. It shows a
// listed hearing and enables its fields by the situation; the form reads
// the fields when it saves.
class TPaginaCadastroAudiencia : public QWidget {
    Q_OBJECT
  public:
    explicit TPaginaCadastroAudiencia(QWidget* pai = nullptr);

    // The hearing of the list's current row, all but its document, which
    // the document list chooses once it is open.
    void MostrarLinha(const Query& linha);
    // Enables the fields a hearing in this situation may still change;
    // answers whether the situation closed the hearing.
    bool AjustarEdicaoPorSituacao();
    // Enables the fields the situation uses; answers the deadline notice the
    // situation calls for (empty for none).
    QString AjustarPelaSituacao();
    void DefinirJuizes(const Query& juizes);
    void DefinirReferencias(const Query& tipos, const Query& situacoes, const Query& conciliadores);

    TwwDBEdit* intAudienciaId;  // hidden
    TwwDBEdit* intMovimentoId;  // hidden
    TwwDBLookupCombo* intJuizId;
    TwwDBLookupCombo* intTipoAudienciaId;
    QFrame* pnlConciliad;
    QLabel* lblConciliador;
    TwwDBLookupCombo* intConciliadorId;
    TwwDBEdit* dtaDesignada;
    TwwDBEdit* dtaRealizada;
    TSpinEdit* intPessoasASeremOuvidas;
    TSpinEdit* intPessoasOuvidas;
    TwwDBEdit* strLocal;
    TwwDBLookupCombo* intAudienciaSituacaoId;
    TMemo* strObservacao;
    TwwDBLookupCombo* intProcessoDocumentoId;
    QPushButton* btnCadastrarDocumento;
    QPushButton* btnVisualizarDocumento;
    QPushButton* btnSentencas;

  private:
    void ConstruirBotoes(QGridLayout* grade);
    void intTipoAudienciaIdChange();
};
