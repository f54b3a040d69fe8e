#pragma once

#include <QVariant>

#include "framework/FormRelatorioBasico.h"

// "Relatório de Armas, Objetos e Valores": the items seized in the cases of
// one registry office (or all of the district), optionally of one current
// case status; a heading per case and one line per item.
class TFormRelatorioArmaObjVlr : public TFormRelatorioBasico {
  public:
    TFormRelatorioArmaObjVlr();

    // Binds the session's district, the office and the status (a NULL
    // QVariant for "all") to the procedure's arguments; `nomeCartorio` is
    // the office's caption ("Todos os Cartórios" for all).
    void Preparar(const QVariant& cartorio, const QString& nomeCartorio, const QVariant& status);

    relatorio::Banda* bandaTitulo;
    relatorio::Texto* QRLabelTitulo;
    relatorio::Texto* lblCartorio;
    relatorio::Grupo* porProcesso;
};
