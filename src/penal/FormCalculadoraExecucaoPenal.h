#pragma once

#include <optional>

#include "framework/FormModelo.h"
#include "penal/CalculadoraPenalRegras.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TwwDBDateTimePicker;
class TwwRadioGroup;

// "Calculadora de Execuções Penais": the court's sentence arithmetic on
// screen (CalculadoraPenalRegras.h): the difference of two dates, sums and
// differences of sentences, a fraction of a sentence and a date plus or
// minus a sentence. Nothing is read from or written to the database.
class TFormCalculadoraExecucaoPenal : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormCalculadoraExecucaoPenal(QWidget* dono = nullptr);

    // The one operation chosen for both "+"/"-" groups.
    enum class Operacao { Nenhuma, SomaPenas, DiferencaPenas, DataMaisPena, DataMenosPena };
    Operacao OperacaoEscolhida() const { return operacao_; }

    // "Diferença entre  Datas ".
    QGroupBox* grpDiferencaDatas;
    TwwDBDateTimePicker* mskPData;
    TwwDBDateTimePicker* mskSData;
    QLineEdit* mskAnoDt;
    QLineEdit* mskMesDt;
    QLineEdit* mskDiaDt;
    QPushButton* BitBtn3;
    // "Operações entre Penas (Ano, Mês, Dia)".
    QGroupBox* grpOperacoesPenas;
    QLineEdit* mskAnoPena;
    QLineEdit* mskMesPena;
    QLineEdit* mskDiaPena;
    QLineEdit* mskAnoSPena;
    QLineEdit* mskMesSPena;
    QLineEdit* mskDiaSPena;
    QLineEdit* mskAnoR;
    QLineEdit* mskMesR;
    QLineEdit* mskDiaR;
    QPushButton* btSoma;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
    // "Porcentagem da Pena (Ano, Mês, Dia)".
    QGroupBox* grpPorcentagem;
    QLineEdit* MaskEdit1;
    QLineEdit* MaskEdit2;
    QLineEdit* MaskEdit3;
    TwwRadioGroup* rdgPercentual1;
    QLineEdit* MaskEdit7;
    QLineEdit* MaskEdit8;
    QLineEdit* MaskEdit9;
    QPushButton* BitBtn1;
    // "Operações entre Datas e  Penas (Ano, Mês, Dia)".
    QGroupBox* grpDatasPenas;
    TwwDBDateTimePicker* mskData;
    QLineEdit* mskPenaA;
    QLineEdit* mskPenaM;
    QLineEdit* mskDiaP;
    TwwDBDateTimePicker* mskDtResultado;
    QPushButton* btMais;
    QPushButton* btMenos;
    QPushButton* BitBtn7;
    QToolButton* ToolButton2;

    void BitBtn3Click();
    void btSomaClick();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn1Click();
    void btMaisClick();
    void btMenosClick();
    void BitBtn7Click();
    void ToolButton1Click();

  private:
    void MontarDiferencaDatas();
    void MontarOperacoesPenas();
    void MontarPorcentagem();
    void MontarDatasPenas();
    void EscolherOperacaoDePenas(Operacao operacao);
    // The three counts of a sentence; nothing (told) when one is no count.
    std::optional<TriploPena> LerPena(QLineEdit* anos, QLineEdit* meses, QLineEdit* dias);
    // The date of a picker; nothing (told) when its text is no date. An
    // empty picker was refused before.
    std::optional<QDate> LerData(TwwDBDateTimePicker* campo);

    Operacao operacao_ = Operacao::Nenhuma;
};
