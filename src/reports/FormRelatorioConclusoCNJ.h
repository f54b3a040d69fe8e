#pragma once

#include <QChar>
#include <QString>
#include <optional>
#include <utility>

#include "framework/FormRelatorioBasico.h"

// What the conclusos report is asked for; an empty optional is "all".
struct FiltroConclusoCNJ {
    // The registry office whose cases are listed.
    int cartorio = 0;
    std::optional<int> juiz;
    std::optional<int> tipoConclusao;
    // A competence ('C') or nature ('N'), and its id.
    std::optional<std::pair<QChar, int>> competenciaNatureza;
    // A CNJ class ('C') or old action type ('T'), and its id.
    std::optional<std::pair<QChar, int>> classeTipoAcao;
    // Days since the conclusion: more than (maisDe) or fewer than `dias`;
    // 0 is any.
    int dias = 0;
    bool maisDe = true;
};

// The cases still with the judge, with the days since their conclusion, by
// registry office and judge. Preparar gives the statement (which returns
// dtamovimento, strtipomovimento, strNumeroUnico, intDiasConcluso,
// strcompetencia, strclassecnj, intprocessoid, strcartorio and strjuiz) and
// the title; the caller opens it and previews.
class TFormRelatorioConclusoCNJ : public TFormRelatorioBasico {
  public:
    TFormRelatorioConclusoCNJ();

    // The statement with the filter's clauses and every value bound (the
    // session's district), and the title; the statement is left closed.
    void Preparar(const FiltroConclusoCNJ& filtro);

    // The statement Preparar assembles, for the filter (no database needed).
    static QString MontarSql(const FiltroConclusoCNJ& filtro);
};
