/*
 * Numbers new rows from the largest key in use, with a PostgreSQL advisory lock to make concurrent
 * writers wait. A TravaNumeracao opens its transaction guard and takes the lock, the caller then
 * reads ProximoCodigo and inserts, and Concluir keeps the work. ProximoCodigo takes no lock
 * itself, so the caller must already hold one.
 */
#include "framework/NumeracaoChaves.h"

#include "framework/Componentes.h"

namespace {

const QString kSqlTravarTabela =
    QStringLiteral("select pg_advisory_xact_lock(hashtext(lower(:tabela)))");

// The largest key of a table (%1 the key column, %2 the table), optionally
// narrowed by the caller's filter.
const QString kSqlMaiorChave = QStringLiteral("SELECT MAX(%1) AS %1 FROM %2");
const QString kFiltroMaiorChave = QStringLiteral("\nWHERE ");

// The narrowed lock: its own key space, so that it never meets the lock of
// a whole table.
const QString kSqlTravarEscopo = QStringLiteral(
    "select pg_advisory_xact_lock(hashtextextended(lower(:tabela) || ':' || :escopo, 0))");

}  // namespace

TravaNumeracao::TravaNumeracao(Conexao& conexao, const QString& tabela) {
    ExigirIdentificador(tabela);
    // The guard must be open before the lock is asked for: the lock lasts as long as its
    // transaction, and without one it would end with the statement.
    transacao_.emplace(conexao);
    Query trava(conexao, kSqlTravarTabela);
    trava.ParamByName(u"tabela") = tabela;
    trava.ExecSQL();
}

TravaNumeracao::TravaNumeracao(Conexao& conexao, const QString& tabela, const QString& escopo) {
    ExigirIdentificador(tabela);
    transacao_.emplace(conexao);
    Query trava(conexao, kSqlTravarEscopo);
    trava.ParamByName(u"tabela") = tabela;
    trava.ParamByName(u"escopo") = escopo;
    trava.ExecSQL();
}

void TravaNumeracao::Concluir() {
    transacao_->Confirmar();
}

int ProximoCodigo(Query& rascunho, const QString& tabela, const QString& chave,
                  const QString& condicao, const QVariantMap& parametros) {
    if (tabela.isEmpty() || chave.isEmpty()) return 1;
    // Names cannot be bound as parameters and go straight into the SQL text, hence the check
    // before they are joined.
    ExigirIdentificador(tabela);
    ExigirIdentificador(chave);
    QString sql = kSqlMaiorChave.arg(chave, tabela);
    if (!condicao.isEmpty()) sql += kFiltroMaiorChave + condicao;
    rascunho.setSql(sql);
    for (auto valor = parametros.constBegin(); valor != parametros.constEnd(); ++valor)
        rascunho.ParamByName(valor.key()) = valor.value();
    int maior = 0;
    try {
        rascunho.Open();
        maior = rascunho.FieldByName(chave).AsInteger();
    } catch (...) {
        // The query is the caller's, so a failure also leaves it closed and without text.
        rascunho.Close();
        rascunho.setSql({});
        throw;
    }
    rascunho.Close();
    rascunho.setSql({});
    return maior + 1;
}
