#pragma once

#include "framework/FiltrosRelatorio.h"
#include "framework/FormRelatorioBasico.h"
#include "framework/SqlProcesso.h"

// The shape the improbity and crimes-against-life reports share: the cases of
// the session's district opened in a period, one line each, grouped by
// registry office with "Total secretaria:" under each office and
// "TOTAL GERAL:" at the end ("0" when nothing was found). Their statements
// carry the optional conditions on marker lines of their own: "--5" the court
// the office serves, "--6" legal aid.
// The pieces both statements share: the case line's columns (office, its
// lowest court, the action type as "Classe", the newest status), the case
// through its distribution to its office, and the joins of the court, the
// action type and the newest status.
// Functions, not constants: the statements of other files are built from them
// while the program starts.
const QString& SqlColunasProcessoSecretaria();
const QString& SqlVaraTipoAcaoEStatus();

class TRelatorioProcessosSecretaria : public TFormRelatorioBasico {
  public:
    relatorio::Texto* lblPeriodo;
    relatorio::Texto* qrlSecretaria;
    relatorio::Texto* QRLabelTotalSecretaria;
    relatorio::Texto* QRExprTotalSecretaria;
    relatorio::Grupo* porSecretaria;
    relatorio::Total* totalSecretaria;

  protected:
    // With the subject column ("Assunto") or without it.
    explicit TRelatorioProcessosSecretaria(bool comAssunto);

    // The statement with the filter's court and legal-aid lines put in,
    // bound to the session's district and the period's bounds; the caption
    // of the period and of the court.
    void PrepararBase(QString sql, const FiltroPeriodoVara& filtro);

    // The band of the period and office captions (first page), where the
    // descendants add their own.
    relatorio::Banda* bandaTitulo;
};
