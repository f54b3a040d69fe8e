#pragma once

#include <QList>

#include "framework/FormBasicoProcesso.h"

class QLabel;

// Excludes the selected parties from a case: each link is marked excluded
// with the justification and the judge responsible, never deleted. All the
// selected links are excluded together, in one transaction.
class TFormExcluirParteProcesso : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormExcluirParteProcesso(QWidget* dono = nullptr);

    // The list of the case's links in the district, with the marker "--01"
    // where the opener restricts it to the chosen links.
    static QString TextoSqlPartesSelecionadas();
    // Restricts the list to these links (intProcessoParteId), as bound values.
    void SelecionarPartes(const QList<int>& processoParteIds);

    QLabel* lblPartesSelecionadas;
    TwwDBGrid* grdPartes;
    TwwDBLookupCombo* intJuizId;
    TMemo* strJustificativaExclusao;
    TADOQuery* SqlJuizes;

    bool StatusInvalido = false;  // the case was not under way: the form closed at opening

    void FormShow() override;
    void ApagarClick() override;

  private:
    void LerPartes();
    QList<int> selecionadas_;
};
