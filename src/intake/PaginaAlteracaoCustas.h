#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "framework/DataSetMemoria.h"

struct EntradaAlteracaoPeticao;
class QGroupBox;
class QLabel;
class QTableWidget;
class QWidget;
class TCheckBox;
class TwwDBDateTimePicker;
class TwwDBEdit;
class TwwRadioGroup;

// The "Custas" page of the petition alteration: the payment slip of the initial costs, its
// lookup and the summary of the costs account it pays. It builds its controls on the tab it is
// given; what it needs of the rest of the form (the case, the action value as typed) comes in
// as arguments of each call.
class TPaginaAlteracaoCustas : public QObject {
    Q_OBJECT
  public:
    explicit TPaginaAlteracaoCustas(QWidget* aba);
    ~TPaginaAlteracaoCustas() override;

    TwwRadioGroup* rdgTipoBoleto;
    TCheckBox* chkInternet;
    TwwDBEdit* intNumeroBoleto;
    TwwDBEdit* monValorBoleto;
    TwwDBDateTimePicker* dtaPagamento;
    QGroupBox* gbInformacoesCustas;  // "Informações das Custas "
    QLabel* lblValorAcaoCustas;
    QLabel* lblNaturezaCustas;
    QLabel* lblTipoAcaoCustas;
    QLabel* lblProcedimentoCustas;
    QTableWidget* grdCustas;
    QLabel* lblTotalCustas;
    // The costs account behind the slip: the recorded slip's, or the last lookup's.
    // Null while the list is closed.
    std::unique_ptr<DataSetMemoria> SqlCustas;

    // The slip's mask and width for the kind chosen (11 or 17 digits).
    void rdgTipoBoletoClick();
    // The digits the slip number of the chosen kind carries.
    int DigitosBoleto() const;
    // The kind of the slip recorded with the case (`boleto`, empty for none): 17 digits for a
    // longer number, 11 otherwise.
    void EscolherTipoDoBoleto(const QString& boleto);
    // The slip recorded with the case: its number, whether it was bought online, its value.
    void MostrarBoletoGravado(const QString& boleto, bool internet, std::optional<double> valor);
    // The summary emptied for another case.
    void Limpar();
    // The typed slip, looked up as the petition looks it up; a slip of another case than
    // `processoId` is refused. `valorAcao` is the action value as the general page holds it.
    void ConsultarBoletoDigitado(int processoId, const QString& valorAcao);
    // The sum of the items of SqlCustas; the list is left on its first row.
    double SomarCustas();
    // Fills the summary from SqlCustas when it carries an account.
    void MostrarConta(const QString& valorAcao);
    // The account of the slip recorded with the case (`gravado`), the first time the page is
    // entered with a number in the slip's edit.
    void AbrirContaGravada(const QString& gravado, const QString& valorAcao);
    // What the alteration writes of this page: the slip's number as it is sent, its payment
    // date, whether it was bought online and its typed value.
    void LerEntrada(EntradaAlteracaoPeticao& e) const;
};
