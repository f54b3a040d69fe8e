#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "framework/FormRelatorioBasico.h"
#include "framework/FormSelecionarData.h"

class QComboBox;

// The old module's report by situation: the district's execution cases in
// one situation (a regime, a benefit, a movement of a kind, at large) whose
// date of that situation falls in a period of whole days.
namespace relatorio_situacao_vec {

// The items of the dialog's list, in its order.
const QStringList& Situacoes();
// The statement of the item (its index in Situacoes()); binds
// :intMunicipioComarcaId, :dtaInicio and :dtaFimExclusivo. Empty for an
// unknown index.
QString Sql(int situacao);
// "Preencha os campos " and the missing ones, joined by ","; none missing: nullopt.
std::optional<QString> CamposFaltando(const QDate& inicial, const QDate& final, int situacao);

}  // namespace relatorio_situacao_vec

class TFormRelatorioSituacaoVEC : public TFormRelatorioBasico {
  public:
    TFormRelatorioSituacaoVEC();
    relatorio::Texto* periodo;
    relatorio::Texto* colunaData;
    void Abrir(int situacao, const QDate& inicial, const QDate& final);
};

// "Relatórios por Situação": the period and the situation; each "Imprimir"
// previews a report and the dialog stays open.
class TFormSelecionarSituacaoVEC : public TFormSelecionarData {
    Q_OBJECT
  public:
    explicit TFormSelecionarSituacaoVEC(QWidget* dono = nullptr);

    QComboBox* cmbEscolhaRelatorio;
    // Shows the made report; the preview unless a caller sets another.
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;

    void btnImprimirClick() override;
};
