#pragma once

#include <QString>
#include <optional>

class TFormRelatorioBasico;

// What the reports of one party's or one lawyer's cases share.
namespace relatorios_partes {

// The side a party takes in a case: plaintiff ('A'), defendant ('P') or
// either ('%'), as the statements compare it with LIKE.
enum class Polo { Autor, Reu, Todos };
QString PadraoPolo(Polo polo);

// The cases of one party that "PROCESSOS POR PARTE" prints: in the session's
// district, on one side or both, narrowed to one registry office, one
// competence and one status when they are given (their names go into the
// title).
struct FiltroProcessosParte {
    int parteId = 0;
    Polo polo = Polo::Todos;
    std::optional<int> cartorioId;
    std::optional<int> competenciaId;
    QString competencia;
    std::optional<int> statusId;
    QString status;
};

// A landscape Letter page: the heading, title and footer of the base form
// stretched to the page's width. Answers that width in mm.
double PaginaPaisagemCarta(TFormRelatorioBasico& relatorio);

}  // namespace relatorios_partes
