#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

class Query;

// The rules of the condition builder, apart from its dialog: what a
// catalogue field's type allows, whether a typed value may be used, and the
// condition text with its values.

// The type of a catalogue field, from the prefix of its column name.
enum class TipoCampoConsulta { Inteiro, Dinheiro, Data, Logico, Texto, Memo, Outro };

TipoCampoConsulta TipoDoCampoConsulta(const QString& strCampo);

// Whether strCampo is "relation.column" made of identifier characters only:
// it is the one piece of a condition that is not a fixed fragment.
bool CampoConsultaValido(const QString& strCampo);

struct OperadorConsulta {
    QString legenda;  // "Igual"
    QString codigo;   // "="
};

// The operators offered for a type, in the order the box shows them.
QList<OperadorConsulta> OperadoresDoTipo(TipoCampoConsulta tipo);
bool OperadorServeAoTipo(TipoCampoConsulta tipo, const QString& codigo);
// The warning for an operator that does not suit the type.
QString MensagemOperadorImproprio(TipoCampoConsulta tipo);
// The example label and the value mask for a type and operator.
QString ExemploDoOperador(TipoCampoConsulta tipo, const QString& codigo);
QString MascaraDoOperador(TipoCampoConsulta tipo, const QString& codigo);

// Whether the typed value may be used; trims it (and, for "Entre", folds
// runs of blanks; for a flag, turns it to upper case) and writes it back.
bool ValidaDados(QString& valor, const QString& strCampo, const QString& codigo);

// The values of a condition, one per placeholder :vc1, :vc2, ... in order,
// each typed (int, qint64, double, QDate, QDateTime or QString).
using ValoresCondicao = QList<QVariant>;

// One row of the builder's grid.
struct LinhaCondicao {
    QString titulo;    // the field's caption
    QString campo;     // its strCampo
    QString operador;  // the operator code
    QString conteudo;  // the value as typed
};

struct CondicaoConsulta {
    QString texto;  // begins with a blank; empty when there are no rows
    ValoresCondicao valores;
};

// The condition of the rows: "Entre" rows first, each as two bounds, then
// the other rows, rows of one field as alternatives. Empty (nullopt) when a
// row has a field that is no plain column, an operator the field's type
// does not take, or a value ValidaDados refuses: a condition never holds
// less than the user asked for.
std::optional<CondicaoConsulta> MontarCondicaoConsulta(const QList<LinhaCondicao>& linhas);

// The text as a LIKE pattern that matches it literally: "%", "_" and the
// backslash, LIKE's escape character, are escaped.
QString PadraoLiteral(const QString& texto);

// Binds every value of a condition to its placeholder of the query, which
// must hold the condition's text.
void VincularValoresCondicao(Query& consulta, const ValoresCondicao& valores);
