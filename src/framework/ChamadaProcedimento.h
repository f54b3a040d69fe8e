#pragma once

#include <QString>
#include <exception>
#include <functional>

class Query;

// One way for a screen to call a stored procedure that answers with a row
// carrying its error code and message (`interro`/`MSG`, `erro`/`msg`...):
// the call runs inside one transaction guard, committed only when the code
// is 0; a refusal (a code other than 0) and a failed call (the server
// refused the statement, the connection dropped) leave nothing behind.
//
//     Query chamada(sessao.Conexao, kSqlCadastrar);
//     ... parameters ...
//     const RespostaProcedimento r = ChamarProcedimento(chamada);
//     if (!r.Ok()) return MostrarRecusa(r, QStringLiteral("Não foi possível ..."));
//
// The answer's other columns stay readable on `chamada` after the call.
struct RespostaProcedimento {
    bool falhou = false;  // the call itself failed; `falha` says why, in words
    QString falha;
    int erro = 0;  // the procedure's own code and message
    QString mensagem;

    bool Ok() const { return !falhou && erro == 0; }
};

// The names of the answer's code and message columns (compared without
// letter case, as the answer's columns are read).
struct ColunasResposta {
    const char* erro = "interro";
    const char* mensagem = "msg";
};

// Runs `chamada` (Open) inside a transaction guard on its connection. With
// a code of 0, `depois` (when given) runs inside the same transaction, for
// what the screen records along with the procedure; it may throw, which
// undoes everything and is told as a failed call.
RespostaProcedimento ChamarProcedimento(Query& chamada, const ColunasResposta& colunas = {},
                                        const std::function<void()>& depois = {});

// The words for a failed call: "Houve um erro ao executar a ação." and the
// failure's own text, translated.
QString TextoFalha(const QString& detalhe);
QString TextoFalha(const std::exception& erro);

// Shows a failed call, or a failed piece of work, as an error box.
void MostrarFalha(const QString& detalhe);
void MostrarFalha(const std::exception& erro);

// Shows what kept the procedure from doing its work: a failed call as
// MostrarFalha does; a refusal as `titulo` (when given) with the code and
// the procedure's message in the screens' usual form ("Erro N.:"), or the
// procedure's message alone. Answers false, for `return MostrarRecusa(...)`
// in a save that answers whether it saved.
bool MostrarRecusa(const RespostaProcedimento& resposta, const QString& titulo = {});
