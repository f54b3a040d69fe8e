/*
 * Derives a form's delete, update and insert statements from its data controls, so that no SQL is
 * written by hand for each table. A control's object name serves as both column and parameter
 * name; hidden controls identify the row and visible ones carry the values to change.
 * GerarInstrucoesDaTabela takes the table from the main query and the columns from the form,
 * builds the three texts and then types their parameters. Table and column names are joined into
 * the SQL as text, so they pass through ExigirIdentificador first.
 */
#include "framework/InstrucoesTabela.h"

#include "framework/Componentes.h"
#include "framework/ControlesDados.h"
#include "framework/FormBasico.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

QStringList Igualdades(const QStringList& colunas) {
    QStringList partes;
    for (const QString& coluna : colunas) partes.append(coluna + QStringLiteral(" = :") + coluna);
    return partes;
}

}  // namespace

ColunasTabela ColunasDoFormulario(const QWidget* formulario) {
    ColunasTabela colunas;
    for (ControleDados* controle : ComponentesEmOrdem<ControleDados>(formulario)) {
        // A control whose Tag is not 0 takes no part in any of the three statements.
        if (controle->Tag != 0) continue;
        auto* widget = dynamic_cast<QWidget*>(controle);
        if (!widget) continue;
        // Visibility is read at the time of the call, so controls must be hidden or shown before
        // the statements are generated; a later change does not move a column between the two
        // lists.
        const QString nome = widget->objectName();
        ExigirIdentificador(nome);
        colunas.todas.append(nome);
        (widget->isHidden() ? colunas.ocultas : colunas.visiveis).append(nome);
    }
    return colunas;
}

// Returns the name in lower case, or an empty text without a "from". The first "from" counts, so
// those letters must not occur earlier in the query. The 5 skips the word and the blank after it:
// "select * FROM tblVara order by 1" gives "tblvara".
QString NomeTabelaPrincipal(const QString& sqlPrincipal) {
    const QString texto = sqlPrincipal.toLower();
    const qsizetype de = texto.indexOf(QLatin1String("from"));
    if (de < 0) return {};
    QString resto = texto.mid(de + 5).trimmed();
    // The name ends at the first blank or line break.
    for (qsizetype i = 0; i < resto.size(); ++i) {
        if (resto[i].isSpace()) {
            resto = resto.left(i).trimmed();
            break;
        }
    }
    return resto;
}

// With strVara visible and intVaraId hidden, the text is "update tblvara set strVara = :strVara
// Where intVaraId = :intVaraId". It needs at least one column of each kind to be valid SQL.
QString MontarUpdate(const QString& tabela, const ColunasTabela& colunas) {
    ExigirIdentificador(tabela);
    return QStringLiteral("update ") + tabela + QStringLiteral(" set ") +
           Igualdades(colunas.visiveis).join(u',') + QStringLiteral(" Where ") +
           Igualdades(colunas.ocultas).join(QStringLiteral(" and "));
}

// Matches on all hidden columns together. With none, the text ends at "Where" and is a syntax
// error, not a delete of the whole table.
QString MontarDelete(const QString& tabela, const ColunasTabela& colunas) {
    ExigirIdentificador(tabela);
    return QStringLiteral("delete from ") + tabela + QStringLiteral(" Where ") +
           Igualdades(colunas.ocultas).join(QStringLiteral(" and "));
}

// The server computes the key as the highest one in scope plus 1: after 7 comes 8, and with no
// rows coalesce gives 0 + 1 = 1. The max also reduces the select to a single row, so chave must be
// among the columns for exactly one row to be inserted.
QString MontarInsert(const QString& tabela, const ColunasTabela& colunas, const QString& chave,
                     const QStringList& foraDoEscopo) {
    ExigirIdentificador(tabela);
    QStringList valores;
    for (const QString& coluna : colunas.todas)
        valores.append(coluna == chave
                           ? QStringLiteral(" coalesce(max(") + chave + QStringLiteral("),0) + 1")
                           : QStringLiteral(" :") + coluna);
    // The other hidden columns limit the max, so numbering restarts for each combination of their
    // values. Those in foraDoEscopo are still inserted but do not split the numbering.
    QStringList escopo;
    for (const QString& coluna : colunas.ocultas)
        if (coluna != chave && !foraDoEscopo.contains(coluna)) escopo.append(coluna);
    QString sql = QStringLiteral("insert into ") + tabela + QStringLiteral(" (") +
                  colunas.todas.join(u',') + QStringLiteral(") select ") + valores.join(u',') +
                  QStringLiteral(" from ") + tabela;
    if (!escopo.isEmpty())
        sql += QStringLiteral(" where ") + Igualdades(escopo).join(QStringLiteral(" and "));
    return sql;
}

void TiparParametros(Query& instrucao, const Query& principal) {
    for (int i = 0; i < instrucao.ParamCount(); ++i) {
        Parametro& parametro = instrucao.Params(i);
        // Parameters are matched to fields by name, so the main query must return every column
        // used in the statements.
        parametro.DataType = principal.FieldByName(parametro.Name()).DataType();
    }
}

void GerarInstrucoesDaTabela(TFormBasico& formulario, const QStringList& foraDoEscopo) {
    const QString tabela = NomeTabelaPrincipal(formulario.SqlPrincipal->Sql());
    const ColunasTabela colunas = ColunasDoFormulario(&formulario);
    const QString chave = formulario.CampoChave ? formulario.CampoChave->objectName() : QString();
    formulario.SqlApagar->setSql(MontarDelete(tabela, colunas));
    formulario.SqlSalvar->setSql(MontarUpdate(tabela, colunas));
    formulario.SqlInserir->setSql(MontarInsert(tabela, colunas, chave, foraDoEscopo));
    // Typing comes last because the parameters arise from the statement texts set above.
    TiparParametros(*formulario.SqlApagar, *formulario.SqlPrincipal);
    TiparParametros(*formulario.SqlSalvar, *formulario.SqlPrincipal);
    TiparParametros(*formulario.SqlInserir, *formulario.SqlPrincipal);
}

// True for any answer other than Nao. The key only appears in the question; nothing is changed
// here.
bool ConfirmarAlteracaoDoRegistro(const QString& chave) {
    return MessageDlg(
               QStringLiteral("Deseja alterar o registro de ID = ") + chave + QStringLiteral(" ?"),
               TipoMensagem::Confirmacao, Botoes::SimNao) != Resposta::Nao;
}
