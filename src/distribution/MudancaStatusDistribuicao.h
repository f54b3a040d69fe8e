#pragma once

#include <QString>
#include <optional>

class Query;

// Runs a cancel or reactivation procedure of a case's distribution behind the
// wait cursor and tells the clerk how it went: the refusal under `titulo`, or
// "Operação feita com sucesso". Answers the procedure's error code, or nothing
// when the call itself failed (its failure already shown, the window stays).
std::optional<int> ExecutarMudancaStatus(Query& chamada, const QString& titulo);
