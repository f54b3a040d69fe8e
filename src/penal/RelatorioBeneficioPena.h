#pragma once

#include <QString>
#include <functional>

#include "framework/FormRelatorioBasico.h"

class QWidget;

// The convicts of the district who have reached a fraction of their
// sentence: whoever's benefit date for that fraction is today or earlier,
// counted in whole days, leaving out the convicts in liberty.
namespace relatorio_beneficio_pena {

enum class Fracao {
    UmSexto,
    UmQuinto,
    UmQuarto,
    UmTerco,
    DoisQuintos,
    UmMeio,
    TresQuintos,
    DoisTercos
};

struct DadosFracao {
    Fracao fracao;
    const char* campo;    // the benefit date of viewCalculoApenado
    const char* coluna;   // the column's heading: "1/3"
    const char* extenso;  // in the caption: "UM TERÇO"
};
// The eight fractions in the order of the report's columns.
const DadosFracao& Dados(Fracao fracao);
const DadosFracao (&Fracoes())[8];

// The statement of one fraction; binds :intMunicipioComarcaId. The date
// column compared is fixed by the program, never typed text.
QString Sql(Fracao fracao);

// "Apenados com direito a benefícios por cumprimento de UM TERÇO da pena".
QString Legenda(Fracao fracao);

}  // namespace relatorio_beneficio_pena

// "RELATÓRIO GERAL DE BENEFÍCIOS DE PENA": A4 landscape, one line per
// convict with the eight benefit dates; the chosen fraction's column, its
// heading and its dates, on a light grey ground.
class TFormRelatorioGeralBeneficioPena : public TFormRelatorioBasico {
  public:
    explicit TFormRelatorioGeralBeneficioPena(relatorio_beneficio_pena::Fracao fracao);

    relatorio_beneficio_pena::Fracao fracao;
    relatorio::Texto* legenda;
    // The grey ground of the chosen column in the heading and in each line.
    relatorio::Retangulo* realceCabecalho;
    relatorio::Retangulo* realceLinha;

    // Opens the statement for the session's district.
    void Abrir();
};

namespace relatorio_beneficio_pena {

// The menu's launch: the report of the fraction; no convict gives
// "Nenhum resultado encontrado" and nothing is shown; a failure
// "Erro ao imprimir". `mostrar` shows the made report (the preview when
// empty). Answers whether a report was shown.
bool Imprimir(QWidget* dono, Fracao fracao,
              const std::function<void(TFormRelatorioBasico&)>& mostrar = {});

}  // namespace relatorio_beneficio_pena
