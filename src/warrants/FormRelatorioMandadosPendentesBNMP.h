#pragma once

#include <QDate>

#include "framework/FormRelatorioBasico.h"

// The outcome of the exchange with the national warrant database for the
// session's registry office: the warrants the service received in a period,
// or those whose last send failed (a warrant never sent is not pending: the
// next send takes it anyway). One line a warrant, by year and case.
class TFormRelatorioMandadosPendentesBNMP : public TFormRelatorioBasico {
  public:
    TFormRelatorioMandadosPendentesBNMP();

    // The sent list of the whole days from `inicio` to `fim`.
    void PrepararEnviados(const QDate& inicio, const QDate& fim);
    // The pending list, of any date.
    void PrepararPendentes();

    relatorio::Texto* strvara;
    relatorio::Texto* lblErro;

  private:
    void Abrir(bool enviados, const QDate& inicio, const QDate& fim);

    bool enviados_ = false;
};
