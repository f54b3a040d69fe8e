#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "framework/CondicaoConsultaRegras.h"

class QWidget;
class TFormRelatorioBasico;

// The case sheet of the case summary, with all movements (0) or the newest
// `ultimasMovimentacoes`, previewed over `dono`; installed as the summary's
// printing.
void ImprimirFichaProcesso(QWidget* dono, int processoId, int ultimasMovimentacoes);
void InstalarImpressaoFichaProcesso();

// The cases of the session's district, not under secrecy, that a condition
// of the builder's group "ProcessoParteAdvogado" selects (values bound).
QList<int> ProcessosDaCondicao(const QString& condicao, const ValoresCondicao& valores);

// "Relatório de Ficha Completa do Processo": the condition builder is shown
// again after each report until it is closed; each condition prints the
// complete record of the cases it selects, or says that none was found.
// `mostrar` stands in for the print preview (tests read the pages).
void LancarFichaCompleta(QWidget* dono,
                         const std::function<void(TFormRelatorioBasico&)>& mostrar = {});
