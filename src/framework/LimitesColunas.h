#pragma once

#include <QString>
#include <initializer_list>

class Conexao;
class QWidget;

// What a text entry accepts is what its column stores: the declared size of a
// varchar(n)/char(n) column, read from the catalogue once per connection, so
// a clerk can never type or paste more than the save would accept.

// The declared size of tabela.coluna (names as in the SQL, any case); 0 when
// the column has no declared size or is unknown.
int TamanhoColuna(Conexao& conexao, const QString& tabela, const QString& coluna);

// Bounds a QLineEdit (maxLength) or a multi-line entry (QPlainTextEdit or
// QTextEdit, cut back to the limit on every change). tamanho <= 0 leaves the
// entry as it is.
void LimitarEntrada(QWidget* entrada, int tamanho);

// The bound an entry was given (0 when none); data-aware controls keep it
// when a bound field of unknown size is loaded into them.
int LimiteEntrada(const QWidget* entrada);

// Bounds the entry by the column its value is stored in, on the session's
// connection.
void LimitarPelaColuna(QWidget* entrada, const QString& tabela, const QString& coluna);

// Bounds each named entry of the form by the column of the same name in
// tabela: the entries of a register are named after their columns.
void LimitarPelasColunas(QWidget* form, const QString& tabela,
                         std::initializer_list<const char*> colunas);

// The caption of the field a refusal is about, as the open form shows it
// ("Nome Completo"), found from the column's name or, for a text too long,
// from the entry holding more than the refused size. Empty when no open
// form has such a field.
QString CampoNaTela(const QString& coluna, int tamanhoRecusado = 0);
