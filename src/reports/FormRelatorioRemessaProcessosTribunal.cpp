/*
 * Turns the police-station report into the appeal-court one: the base constructor has already
 * created the captions, so this one only switches destino_ and rewords them.
 */
#include "reports/FormRelatorioRemessaProcessosTribunal.h"

TFormRelatorioRemessaProcessosTribunal::TFormRelatorioRemessaProcessosTribunal() {
    destino_ = QStringLiteral("T");
    Titulo->texto = QStringLiteral("RELATÓRIO DE PROCESSOS REMETIDOS AO TRIBUNAL DE JUSTIÇA");
    colunaNumero_->texto = QStringLiteral("Nº Único Processo");
    colunaData_->texto = QStringLiteral("Dta Remessa");
    colunaAntigo_->texto = QStringLiteral("Nº Antigo");
    QRLabel4->texto = QStringLiteral("Total");
}
