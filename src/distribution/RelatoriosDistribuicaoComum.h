#pragma once

#include <QString>
#include <initializer_list>

class TFormRelatorioBasico;
namespace relatorio {
class Banda;
}

// What the distribution listings share: the landscape page of the report
// base, and the note on how the system distributes.
namespace relatorios_distribuicao {

// Turns the base's A4 portrait page into landscape (277 mm of width): the
// title, the date and page, the forum and the address follow the width.
void PaginaPaisagem(TFormRelatorioBasico& relatorio);

// A bold caption ("Vara:") and its field beside it on one line of a
// distribution's block; `largura` holds both, dates show their time.
struct CampoRotulado {
    const char* rotulo;
    const char* campo;
    double x, y, largura;
};
void CamposRotulados(relatorio::Banda& banda, std::initializer_list<CampoRotulado> campos,
                     double larguraRotulo);

// "O SISTEMA DISTRIBUI OS PROCESSOS DE FORMA EQUITATIVA ..." as one paragraph.
extern const QString kNotaDistribuicao;

}  // namespace relatorios_distribuicao
