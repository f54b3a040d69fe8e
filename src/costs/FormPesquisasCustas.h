#pragma once

#include <QStringList>
#include <functional>
#include <optional>

#include "framework/FormModelo.h"
#include "framework/FormParametroConsulta.h"

class QTabWidget;

// "Pesquisar Custas e Receitas": cost accounts or miscellaneous revenue found
// with a condition composed in the condition builder (groups
// "PesquisaCustas" and "PesquisaReceitas" of the catalogue). Every search
// keeps to the session's district.
class TformPesquisarCustasReceitas : public TFormModelo {
    Q_OBJECT
  public:
    explicit TformPesquisarCustasReceitas(QWidget* dono = nullptr);

    TwwRadioGroup* rdgCustasReceitas;
    QToolButton* Pesquisar;
    QTabWidget* pgcResultado;
    QWidget* tsCustas;
    QWidget* tsReceitas;
    TwwDBGrid* grdCustas;
    TwwDBGrid* grdReceitas;
    TADOQuery* sqlPesquisaCustas;
    TDataSource* DsSqlPesquisaCustas;
    TADOQuery* sqlPesquisaReceitas;
    TDataSource* DsSqlPesquisaReceitas;
    // The condition dialog, made with the form and freed with it.
    FormCriado<TFormParametroConsulta> Condicoes;
    // Shows the condition dialog; tests drive it instead.
    std::function<void(TFormParametroConsulta&)> MostrarCondicoes;

    // Handlers.
    void FormShow() override;
    void rdgCustasReceitasClick();
    void PesquisarClick();
};

// " Consulta Boletos": the district's slips of the typed numbers.
class TformPesquisaBoleto : public TFormModelo {
    Q_OBJECT
  public:
    explicit TformPesquisaBoleto(QWidget* dono = nullptr);

    TEdit* edBoletos;
    TwwRadioGroup* grpOrdem;
    QToolButton* Consulta;
    TwwDBGrid* grdBoletos;
    TADOQuery* qryBoletos;
    TDataSource* DsQryBoletos;

    void ConsultaClick();
};

// The typed slip numbers, separated by commas (blanks around each are
// dropped); none when any is not a slip number.
std::optional<QStringList> NumerosDeBoletos(const QString& texto);
