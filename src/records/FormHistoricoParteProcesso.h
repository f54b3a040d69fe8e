#pragma once

#include <QList>
#include <QSet>

#include "framework/FormBasicoProcesso.h"

class QLabel;

// "Histórico da Parte do Processo": the parties of one case and the history
// of the current one. The clerk marks parties (Enter, space or a double
// click), "&Vincular" opens the event form for them, "&Desvincular" removes
// the current event; the database keeps the custody flags in step.
class TFormHistoricoParteProcesso : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormHistoricoParteProcesso(QWidget* dono = nullptr);

    TwwDBGrid* GridPartes;
    TwwDBGrid* GridHistorico;
    QLabel* lblSelecionadas;
    QLabel* lblObs;
    TADOQuery* SqlParte;
    TDataSource* DsSqlParte;
    TADOQuery* SqlParteHistorico;
    TDataSource* DsSqlParteHistorico;

    // The marked links (intProcessoParteId), in the order they were marked.
    QList<int> PartesSelecionadas() const { return selecionadas_; }
    // Marks or unmarks the current party.
    void AlternarSelecao();
    // Opens the event form; tests replace it to drive the form they are given.
    std::function<void(class TFormVincularHistorico&)> MostrarFormEvento;

    // Handlers.
    void FormShow() override;
    void InserirClick() override;
    void ApagarClick() override;
    void FormClose(TCloseAction& Action) override;
    void SqlParteAfterScroll();
    void GridPartesDblClick();

  private:
    void LerPartes();
    void LerHistorico();
    void VerificarSetor();
    void MostrarSelecionadas();
    QList<int> selecionadas_;
};
