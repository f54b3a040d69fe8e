#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QTextDocument;

// Variables of templates and case documents: "<<" + name + ">>" in the text
// of the document (sought in the text, never in its HTML). Names are kept
// upper case without the common accents (RetiraAcento).

// Upper case, trimmed, "ÁÀÃÂÊÉÍÓÕÚÇ" made plain and runs of blanks made one.
QString RetiraAcento(const QString& texto);

// Capitalises the words of a value picked from the database ("comarca da
// capital" gives "Comarca da Capital"), keeping the small words, months and
// the like in lower case and "S/A" in upper case. Case changes are Unicode.
QString IniciaisMaiuscula(const QString& texto);

// Checks and normalises every token of the document: each name becomes
// RetiraAcento of it. Answers the number of tokens, or -1 at the first
// malformed one (a "<<" without ">>", a ">>" without "<<", or a name longer
// than 102 characters); tokens before it stay normalised.
int ValidaVariaveis(QTextDocument& documento);

// What the substitution dialog answered for one token.
struct RespostaVariavel {
    enum class Acao { Cancelar, Substituir, Todos };
    Acao acao = Acao::Cancelar;
    QString resultado;
};

// The walk of "Ins. Dados": from the start of the document, each token in
// turn is put to `perguntar`; "Substituir" replaces that token, "Todos" every
// occurrence of its text. A value is never walked again, so a value that
// holds a token does not loop. A "<<" with no ">>" after it ends the walk.
// Answers false when the user cancelled (tokens already replaced stay).
bool PercorrerVariaveis(QTextDocument& documento,
                        const std::function<RespostaVariavel(const QString& token)>& perguntar);

// Joins the values picked in the dialog's grid: ", " for one token, a
// carriage return for all its occurrences; each through IniciaisMaiuscula
// when `iniciais` is set.
QString JuntarValoresEscolhidos(const QStringList& valores, bool todos, bool iniciais);
