#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "writs/ProdutividadeOficiaisRegras.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QWidget;
class TFormRelatorioBasico;
class TwwDBDateTimePicker;
class TwwDBLookupCombo;

// "Produtividade de Oficial Justiça": the period, the office and the bailiff
// of the bailiff productivity report, synthetic or analytic. The three menus
// that open it prepare it (Preparar...), show it modally and, unless it was
// cancelled, run the chosen report (ImprimirProdutividadeOficial).
class TFormSelecionarDataSecretaria : public QDialog {
    Q_OBJECT
  public:
    explicit TFormSelecionarDataSecretaria(QWidget* dono = nullptr);

    // True until "&Imprimir" accepts the filter.
    bool Cancelado = true;
    // From the bailiff's menu: his own bailiff, fixed.
    bool FixarOficialJustica = false;
    QString OficialJusticaFixo;

    TwwDBDateTimePicker* DataInicial;
    TwwDBDateTimePicker* DataFinal;
    TwwDBLookupCombo* intCartorioId;
    QCheckBox* bolTodasSecretarias;
    TwwDBLookupCombo* intOficialJusticaId;
    QCheckBox* bolTodosOficiasJustica;
    QCheckBox* chkSomenteCentral;
    QGroupBox* rdgTipoRelatorio;
    QRadioButton* rbSintetico;
    QRadioButton* rbAnalitico;
    QPushButton* cmdImprimir;
    QPushButton* cmdSair;

    // The three menus' preparations; each sets the default period.
    void PrepararSecretaria();
    void PrepararCentral();
    void PrepararOficialJustica();

    void FormShow();
    void cmdImprimirClick();
    void bolTodasSecretariasClick();
    void bolTodosOficiasJusticaClick();
    void chkSomenteCentralClick();

    bool Analitico() const;
    produtividade::DadosFiltroProdutividade Dados() const;
    produtividade::FiltroProdutividade Filtro() const;

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    void PeriodoPadrao();
    bool mostrado_ = false;
};

// Runs the report the accepted dialog chose: built, its query opened, then
// `mostrar` (the print preview when empty), freed. A failure tells the clerk
// the report could not be made. Answers whether it was shown.
bool ImprimirProdutividadeOficial(const TFormSelecionarDataSecretaria& dialogo,
                                  const std::function<void(TFormRelatorioBasico&)>& mostrar = {});
