#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

#include "framework/FormRelatorioBasico.h"
#include "framework/FormSelecionarData.h"
#include "framework/Recusa.h"

class TwwDBLookupCombo;

// The old module's movement report: for one kind of movement and a period,
// each execution case of the district whose latest movement is of that kind
// and falls in the period, with its convict and the file's box.
class TFormRelatorioMovimentacaoVEC : public TFormRelatorioBasico {
  public:
    TFormRelatorioMovimentacaoVEC();

    relatorio::Texto* periodo;

    // The period's two days whole (00:00:00 to 23:59:59) and the kind.
    void Abrir(int tipoMovimentacaoVECId, const QDate& inicial, const QDate& final);
};

namespace relatorio_movimentacao_vec {

struct DadosFiltro {
    QDate inicial;  // invalid: blank
    QDate final;
    bool tipo = false;
};
// The dialog's checks in order: each date filled, the final not before the
// initial, a kind chosen.
std::optional<Recusa> RecusaFiltro(const DadosFiltro& dados);

}  // namespace relatorio_movimentacao_vec

// "Selecionar Movimentação": the period and the kind of the movement report.
class TFormSelecionarMovimentacaoVEC : public TFormSelecionarData {
    Q_OBJECT
  public:
    explicit TFormSelecionarMovimentacaoVEC(QWidget* dono = nullptr);

    TwwDBLookupCombo* intTipoMovimentacaoVECId;
    // Shows the made report; the preview unless a caller sets another.
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;

    void FormShow() override;
    void btnImprimirClick() override;
};
