#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class TFormRelatorioBasico;

// The steps every report launch shares: a filter choice becomes the value a
// statement binds and the text its captions show; a period becomes two
// bounds; an optional condition of a stored statement stands on a marker line
// of its own that the launch replaces by a fixed fragment (values always
// bound) or leaves as a comment; the report is built under the hourglass
// cursor, previewed and freed, and a failure reaches the clerk as the
// system's own words while the server's text goes to the log.
namespace lancamento {

// What a choice gives: the value for the statement (a NULL QVariant for
// "all") and the caption.
struct Escolha {
    QVariant valor;
    QString legenda;
};

// "All courts" (no court): NULL and "TODAS AS VARAS"; else the id and name.
Escolha EscolhaVara(const std::optional<int>& vara, const QString& nomeVara);
// "All judges": NULL and "TODOS OS JUÍZES".
Escolha EscolhaJuiz(const std::optional<int>& juiz, const QString& nomeJuiz);
// "All registry offices": NULL and "TODAS AS SECRETARIAS".
Escolha EscolhaCartorio(const std::optional<int>& cartorio, const QString& nomeCartorio);

// The bounds of a period of whole days: from the first day's midnight up to,
// and not including, the midnight after the last day, so that a movement at
// 23:59:59.5 of the last day still counts. Statements compare
// `>= inicio and < fimExclusivo`.
struct Periodo {
    QDateTime inicio;
    QDateTime fimExclusivo;
};
Periodo LimitesPeriodo(const QDate& primeiroDia, const QDate& ultimoDia);

// prefixo + d1 + conector + d2 with the dates as "dd/MM/yyyy":
// LegendaPeriodo("PERÍODO DE ", d1, " A ", d2).
QString LegendaPeriodo(const QString& prefixo, const QDate& primeiroDia, const QString& conector,
                       const QDate& ultimoDia);

// Replaces every line of `sql` that holds nothing but `marcador` (blanks
// around it allowed) by `fragmento`, a fixed clause of the program whose
// values are parameters (":intVaraId"), never typed text. A marker is
// matched as the whole line, so "--1" never touches "--10"; numbered
// markers ("--1", "--01") are matched with their case, named ones
// ("--PESQUISA1") without it. For "all" the caller simply does not call it
// and the marker stays a comment. A statement without the marker is a fault
// of the program: throws std::logic_error.
QString TrocarMarcador(const QString& sql, const QString& marcador, const QString& fragmento);

// The text a failed report shows the clerk.
inline const QString kFalhaRelatorio = QStringLiteral("Não foi possível gerar o relatório.");

// One launch: `montar` creates the report and runs its statement under the
// hourglass cursor; the cursor is restored, then `mostrar` previews (or
// prints) it; the report is freed before this returns, so a dialog that
// launched it outlives it. Any failure restores the cursor, frees the report,
// writes the server's text to the log and shows the clerk
// "Não foi possível gerar o relatório."; the answer is false then. A report
// whose failure has words of its own passes `textoFalha`, which gets the
// failure's text for the clerk (the database's refusal, empty for a fault of
// the program) and answers the message to show.
bool LancarRelatorio(const std::function<std::unique_ptr<TFormRelatorioBasico>()>& montar,
                     const std::function<void(TFormRelatorioBasico&)>& mostrar,
                     const std::function<QString(const QString& detalhe)>& textoFalha = {});

// The "dialog shown again" launches: `mostrarDialogo` answers whether the
// clerk asked for a report (false when the dialog was cancelled); each such
// answer runs `lancar` once; a launch that failed ends the loop.
// Answers how many reports were launched.
int RepetirAteCancelar(const std::function<bool()>& mostrarDialogo,
                       const std::function<bool()>& lancar);

}  // namespace lancamento
