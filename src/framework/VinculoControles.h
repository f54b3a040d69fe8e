#pragma once

#include <QString>
#include <QStringView>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "platform/Documentos.h"

class QWidget;

// The binding between a record form's controls and its queries: a data
// control (Tag 0) named like a column of the main query shows that column,
// and one named like a parameter supplies it. The record-editing base forms
// call these with themselves as the form.

namespace vinculo {

// The type a name's first three letters stand for: "bol" and "str" text,
// "num" and "mon" decimal, "dta" date and time, "int" integer; any other
// unknown.
TipoCampo TipoPeloPrefixo(QStringView nome);

// The whole number of a text; throws ErroConversao when it is none.
qint64 TextoParaInteiro(const QString& texto);

// The control bound to a parameter or column name: the first component of
// the form with that name and Tag 0, when it is a managed data control.
// Null when there is none or when that component is of another kind.
ControleDados* ControleVinculado(const QWidget* formulario, QStringView nome);

// Loads every managed control that has a column of its name from the main
// query's current row, in creation order. With exigirColunas, a managed
// control without a column stops the loading with the data layer's
// field-not-found error.
void CarregarCampos(const QWidget* formulario, const Query& principal, bool exigirColunas = false);

// Clears every managed control, then puts the district into the district
// edit intMunicipioComarcaId.
void LimparCampos(const QWidget* formulario, int comarcaId);

// Fills the query's parameters from their controls (the query-parameter
// values); parameters without a control keep their values.
void PreencherParametros(const QWidget* formulario, TADOQuery& consulta);

// Opens (after filling their parameters, the district parameter always from
// the session) or closes every query of the form whose Tag is 0.
void AbrirConsultas(const QWidget* formulario, bool abrir, int comarcaId);

// Gives a parameter the value of a text by its declared type, or by its
// name's prefix when it has none. Throws ErroConversao for a text its type
// cannot take.
void ConverterValorParametro(Parametro& parametro, const QString& texto,
                             AtributosParametro atributos);

// Fills the statement's parameters from their controls (cleaning the edits'
// texts) and puts the values in the form the server takes. Throws
// ErroConversao before anything runs.
void PrepararInstrucao(const QWidget* formulario, TADOQuery& instrucao);

// Runs a statement of the form with its parameters from the controls. A
// failure shows the server's message in an error box and rolls back the
// transaction open on the statement's connection; the answer says whether
// it ran. Afterwards the main query, when given and its Tag is 0, is opened
// again. Conversion errors of the parameters leave as ErroConversao.
bool ExecutarSql(const QWidget* formulario, TADOQuery& instrucao, TADOQuery* principal);

}  // namespace vinculo
