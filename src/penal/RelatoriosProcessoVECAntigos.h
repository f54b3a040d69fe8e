#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "framework/FormRelatorioBasico.h"
#include "framework/FormSelecionarData.h"

class QComboBox;

// The old module's lists of execution cases of the district registered in a
// period of whole days: by kind (provisional execution, alternative
// sentence, in extinction) and all of them.
namespace relatorios_processo_vec_antigos {

// The kinds of the list, in its order.
const QStringList& Tipos();
// The statement of the kind (index in Tipos()); binds
// :intMunicipioComarcaId, :dtaInicio and :dtaFimExclusivo.
QString SqlTipo(int tipo);
// Every case of the period; the same binds.
extern const QString kSqlGeral;

}  // namespace relatorios_processo_vec_antigos

// "RELAÇÃO DE " and the kind, A4 landscape.
class TFormRelatorioTipoProcessoVEC : public TFormRelatorioBasico {
  public:
    TFormRelatorioTipoProcessoVEC();
    void Abrir(int tipo, const QDate& inicial, const QDate& final);
};

// "Relatorio Geral de Processos ", A4 landscape.
class TFormRelatorioGeralProcessoVEC : public TFormRelatorioBasico {
  public:
    TFormRelatorioGeralProcessoVEC();
    void Abrir(const QDate& inicial, const QDate& final);
};

// "Relatórios por Tipo Processo": the period and the kind; the base's checks
// of the dates come first, then the report, and the dialog closes.
class TFormSelecionarTipoProcessoVEC : public TFormSelecionarData {
    Q_OBJECT
  public:
    explicit TFormSelecionarTipoProcessoVEC(QWidget* dono = nullptr);
    QComboBox* cmbTipoRelatorio;
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;
    void btnImprimirClick() override;
};

// "Relatório Geral": the period; the dialog stays open after each report.
class TFormSelecionarDataVEC : public TFormSelecionarData {
    Q_OBJECT
  public:
    explicit TFormSelecionarDataVEC(QWidget* dono = nullptr);
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;
    void btnImprimirClick() override;
};
