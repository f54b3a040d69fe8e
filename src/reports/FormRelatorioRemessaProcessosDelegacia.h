#pragma once

#include <QDate>

#include "framework/FormRelatorioBasico.h"

// "RELATÓRIO DE PROCESSOS REMETIDOS À DELEGACIA": the cases of the session's
// registry office remitted in a period to the police station and not back
// yet, newest first, with the days they have been away.
class TFormRelatorioRemessaProcessosDelegacia : public TFormRelatorioBasico {
  public:
    TFormRelatorioRemessaProcessosDelegacia();

    // Runs the statement for the period and sets the captions.
    void Preparar(const QDate& inicio, const QDate& fim);

    relatorio::Texto* Periodo;
    relatorio::Texto* Secretaria;

  protected:
    // 'D' the police station, 'T' the appeal court.
    QString destino_ = QStringLiteral("D");
    relatorio::Texto* colunaNumero_;
    relatorio::Texto* colunaData_;
    relatorio::Texto* colunaAntigo_;
};
