#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "framework/FormRelatorioBasico.h"

// The productivity reports of the central of writs. Every one keeps to the
// session's district; periods are whole days.

// What "Seleciona Mandado" asks for: the period, and the template, the
// situation (mode 'G') or the bailiff (mode 'S') when one is chosen.
struct FiltroProdutividadeCentral {
    QDate Inicio;
    QDate Fim;
    int Comarca = 0;
    std::optional<int> Modelo;
    std::optional<int> Situacao;
    std::optional<int> Oficial;
};

// "RELATÓRIO SINTÉTICO DE PRODUTIVIDADE DOS OFICIAIS DE JUSTIÇA": per bailiff
// (the writ's latest assignment), the shown steps of his writs in the period,
// those that pay him and their value.
class TFormRelatorioMandadoSintetico : public TFormRelatorioBasico {
  public:
    TFormRelatorioMandadoSintetico();
    void Preparar(const FiltroProdutividadeCentral& filtro);
    relatorio::Texto* QRLabel10;  // the period
};

// "PRODUTIVIDADE GERAL": per template, the shown steps of the period by
// situation, their count and the value of those that pay the bailiff.
class TFormRelatorioMandadoGeral : public TFormRelatorioBasico {
  public:
    TFormRelatorioMandadoGeral();
    void Preparar(const FiltroProdutividadeCentral& filtro);
    relatorio::Texto* QRLabel10;
};

// "QUANTIDADE DE EXPEDIENTES POR DISTRITO MÊS A MÊS": per zone of the
// district, the writs first received by a bailiff in each month the period
// touches (counted inside the period), twelve headed months, a row total.
class TFormRelatorioExpedienteDistritoMesAMes : public TFormRelatorioBasico {
  public:
    TFormRelatorioExpedienteDistritoMesAMes();
    QDate PeriodoInicio;
    QDate PeriodoFim;
    // Builds the statement of the period and the twelve headings.
    void sqlPrincipalBeforeOpen() override;
    relatorio::Texto* lblMesAno[12];
};

// "PRODUTIVIDADE DE OFICIAL DE JUSTIÇA" month by month: per month, bailiff
// and situation, the writs handed to (105) and brought back by (106 to 110)
// a bailiff since October 2005, by the day of the writ's last such step.
class TFormRelatorioProdutividadeOficialJusticaMesAMes : public TFormRelatorioBasico {
  public:
    TFormRelatorioProdutividadeOficialJusticaMesAMes();
    // Sets the statement for the session's district.
    void Preparar();
};
