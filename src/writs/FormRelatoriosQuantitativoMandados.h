#pragma once

#include <QDate>
#include <QDialog>
#include <functional>

#include "framework/FormRelatorioBasico.h"
#include "framework/FormSelecionarData.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QShowEvent;
class TwwDBDateTimePicker;
class TwwDBLookupCombo;

// Three small writ reports of the central of writs, each with its filter
// dialog. They count writs (a writ with many steps counts once), keep to the
// session's district, and take periods of whole days.

struct FiltroQuantitativoMandados {
    QDate Inicio;
    QDate Fim;
    int Comarca = 0;
    int Id = 0;  // the bailiff or the sector
};

// "QUANTITATIVO POR OFICIAL DE JUSTIÇA": the bailiff's writs created in the
// period, by their current situation.
class TFormRelatorioQuantitativoOficialJustica : public TFormRelatorioBasico {
  public:
    TFormRelatorioQuantitativoOficialJustica();
    void Preparar(const FiltroQuantitativoMandados& filtro);
    relatorio::Texto* periodo;
};

// "QUANTITATIVO POR SECRETARIA": the sector's writs created in the period, by
// their current situation.
class TFormRelatorioQuantitativoSetor : public TFormRelatorioBasico {
  public:
    TFormRelatorioQuantitativoSetor();
    void Preparar(const FiltroQuantitativoMandados& filtro);
    relatorio::Texto* periodo;
};

// "RELATÓRIO DE QUANTIDADE DE MANDADOS POR OFICIAL": per bailiff (the writ's
// latest assignment), the writs with a step of the period in 105, 107, 108,
// 109 or 110, by that step's situation.
class TFormRelatorioQuantidadeMandadoSituacaoOficial : public TFormRelatorioBasico {
  public:
    TFormRelatorioQuantidadeMandadoSituacaoOficial();
    void Preparar(const QDate& inicio, const QDate& fim);
    relatorio::Texto* periodo;
};

// "Selecione a Data e o Oficial de Justiça": the period and a bailiff with a
// zone assignment in the district.
class TFormSelecionarDataOficialJustica : public TFormSelecionarData {
    Q_OBJECT
  public:
    explicit TFormSelecionarDataOficialJustica(QWidget* dono = nullptr);
    QCheckBox* CkOficialJustica;
    TwwDBLookupCombo* intOficialJusticaId;
    void FormShow() override;
    void btnImprimirClick() override;
};

// "Selecione a Data e o Setor": the period and a sector of the district.
class TFormSelecionarDataSetor : public TFormSelecionarData {
    Q_OBJECT
  public:
    explicit TFormSelecionarDataSetor(QWidget* dono = nullptr);
    QCheckBox* chkSetor;
    TwwDBLookupCombo* IntSetorId;
    void FormShow() override;
    void btnImprimirClick() override;
};

// "Definir Período": the period of the situation report, printed from the
// dialog itself; the dialog stays open.
class TFormEscolherPeriodo : public QDialog {
    Q_OBJECT
  public:
    explicit TFormEscolherPeriodo(QWidget* dono = nullptr);
    std::function<void(TFormRelatorioBasico&)> Mostrar;
    TwwDBDateTimePicker* DataInicial;
    TwwDBDateTimePicker* DataFinal;
    QPushButton* btnImprimir;
    QPushButton* btnCancelar;
    void btnImprimirClick();
};

// The bailiff and sector entries: the dialog, then (unless cancelled) the
// report, previewed by `mostrar` (the print preview when empty). Answer
// whether a report was shown.
bool LancarQuantitativoOficialJustica(
    QWidget* dono, const std::function<void(TFormRelatorioBasico&)>& mostrar = {});
bool LancarQuantitativoSetor(QWidget* dono,
                             const std::function<void(TFormRelatorioBasico&)>& mostrar = {});
