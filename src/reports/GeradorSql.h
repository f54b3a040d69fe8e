#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "reports/GeradorMapa.h"

class Conexao;
class Query;
class TGField;
class TGViewer;
class TSessao;

// The generator's session values from the logged-on session; whether the
// profile administers (and so may delete any stored report) is asked of the
// database, which decides it by the profile's menus.
SessaoGerador SessaoGeradorDe(TSessao& sessao);

// The statement of a generator report. Built only from the names of the
// table map (double-quoted), fixed fragments and the operators, positions and
// directions of fixed lists; every value the user typed or the definition
// holds is a typed parameter. Every run reads only cases that are not secret
// and that belong to the session's district, whatever the report filters,
// and at most 100 rows.
//
//   SELECT "p"."strnumerounico" AS "p.strnumerounico"
//   FROM "tblprocesso" "p"
//   LEFT JOIN "tbldistribuicao" "d" ON "d"."intprocessoid" = "p"."intprocessoid"
//        AND "d"."intmunicipiocomarcaid" = "p"."intmunicipiocomarcaid"
//   WHERE "p"."bolsegredojustica" = :g1 AND "p"."intmunicipiocomarcaid" = :g2
//     AND (( A OR B ) AND C)
//   ORDER BY "p"."strnumerounico" ASC
//   LIMIT 100
struct InstrucaoGerador {
    QString texto;            // with :g1, :g2, ... placeholders
    QList<QVariant> valores;  // one per placeholder, in order
    // The result columns, in order; each is named TGField::NomeResultado().
    QList<const TGField*> colunas;

    // The text as the server receives it ($1, $2, ...).
    QString Posicional() const;
};

inline constexpr int kLinhasGerador = 100;
inline constexpr int kTempoLimiteGerador = 60;

// Throws ErroGerador for a report that cannot be run: no column to print, a
// table that does not join the principal table, a value its column cannot
// take.
InstrucaoGerador MontarInstrucao(const TGViewer& relatorio);

// Runs the statement on the session's connection (its profile role, so its
// rights and the secrecy rows hold), in a read-only transaction of its own
// and timed; the statement and its values go to the log. The rows stay with
// the query.
void AbrirInstrucao(Conexao& conexao, Query& consulta, const InstrucaoGerador& instrucao,
                    int tempoLimiteSegundos = kTempoLimiteGerador);
