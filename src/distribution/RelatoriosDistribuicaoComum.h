#pragma once

#include <QString>

class TFormRelatorioBasico;

// What the distribution listings share: the landscape page of the report
// base, and the note on how the system distributes.
namespace relatorios_distribuicao {

// Turns the base's A4 portrait page into landscape (277 mm of width): the
// title, the date and page, the forum and the address follow the width.
void PaginaPaisagem(TFormRelatorioBasico& relatorio);

// "O SISTEMA DISTRIBUI OS PROCESSOS DE FORMA EQUITATIVA ..." as one paragraph.
extern const QString kNotaDistribuicao;

}  // namespace relatorios_distribuicao
