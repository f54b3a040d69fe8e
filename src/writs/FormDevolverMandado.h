#pragma once

#include <functional>

#include "framework/FormBasico.h"

class QTableView;
class TFormRelatorioBasico;
class TPesquisaMandado;

// "Devolver Documento": the writs delivered to the chosen bailiff and not
// yet returned; the current one is returned with its outcome, its served
// recipients and an observation in one procedure call; today's returns can
// be taken back, several at once. Opened for a bailiff of the user's own
// (the bailiff's menu) the chooser starts on him.
class TFormDevolverMandado : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormDevolverMandado(QWidget* dono = nullptr);

    // The bailiff the chooser starts on; 0: its first.
    int OficialInicial = 0;

    TwwDBLookupCombo* intOficialJusticaId;
    TwwDBGrid* dbgMandadoExpedido;
    TwwDBLookupCombo* intMandadoHistoricoSituacaoId;
    TMemo* strMandadoHistorico;
    TwwDBGrid* grdMandadoParte;
    TwwDBGrid* dbgMandadoDevolvido;
    TPesquisaMandado* pesquisaRapida;
    TADOQuery* SqlOficial;
    TADOQuery* SqlADevolver;
    TADOQuery* SqlDevolvido;
    TADOQuery* SqlResultado;
    TADOQuery* SqlParte;

    void FormShow() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void AtualizarListas();
    void AbrirPartes();
    void SituacaoMudou();
    int OficialEscolhido() const;
    // The writs delivered to the chosen bailiff and not yet back, printed by
    // the writ reports' filter without showing it.
    void ImprimirClick();
    // How the printed report is shown (a preview; the tests read it instead).
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;

  private:
    static QList<int> Linhas(const QTableView& grade);
    void Terminar();
};
