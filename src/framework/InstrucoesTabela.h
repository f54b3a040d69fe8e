#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class Query;
class TFormBasico;

// The insert, update and delete statements that the reference-table forms
// write from their own controls: every data control with Tag 0 is a column
// named like the control; the visible ones are the columns an update
// writes, the hidden ones (the key control, the district edit, any other)
// identify the row. Only names that are plain identifiers reach the text;
// the values are always parameters.
struct ColunasTabela {
    QStringList todas;  // in creation order
    QStringList visiveis;
    QStringList ocultas;
};

ColunasTabela ColunasDoFormulario(const QWidget* formulario);

// The table of a main query's text: the word after its first "from", in
// lower case.
QString NomeTabelaPrincipal(const QString& sqlPrincipal);

QString MontarUpdate(const QString& tabela, const ColunasTabela& colunas);
QString MontarDelete(const QString& tabela, const ColunasTabela& colunas);
// The key column takes one more than the largest key among the rows of the
// same scope: the hidden columns but the key and those left out here.
QString MontarInsert(const QString& tabela, const ColunasTabela& colunas, const QString& chave,
                     const QStringList& foraDoEscopo = {});

// Gives every parameter of the statement the type of the main query's field
// of the same name; a parameter without one stops here with the data
// layer's field-not-found error.
void TiparParametros(Query& instrucao, const Query& principal);

// Writes the form's SqlApagar, SqlSalvar and SqlInserir from its controls
// and types their parameters.
void GerarInstrucoesDaTabela(TFormBasico& formulario, const QStringList& foraDoEscopo = {});

// Asks "Deseja alterar o registro de ID = <key> ?"; false only on No.
bool ConfirmarAlteracaoDoRegistro(const QString& chave);
