#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

// Keys numbered as "the largest key plus one". Two workstations that number
// the same table at once would both read the same largest key; holding a
// TravaNumeracao of the table from before the key is read until the new row
// is committed makes the second wait for the first, so each gets its own
// key and no row is lost.
class TravaNumeracao {
  public:
    // Opens a transaction guard (a savepoint of the caller's transaction
    // when one is open) and takes the table's lock inside it; the lock ends
    // with the outermost transaction. The table name must be a plain
    // identifier.
    TravaNumeracao(Conexao& conexao, const QString& tabela);
    // The same lock narrowed to one part of the table (the rows of one case
    // of one district, say): for a write that checks and then inserts rows
    // whose key comes from a sequence, so that only the workstations
    // writing the same part wait for each other.
    TravaNumeracao(Conexao& conexao, const QString& tabela, const QString& escopo);
    TravaNumeracao(const TravaNumeracao&) = delete;
    TravaNumeracao& operator=(const TravaNumeracao&) = delete;

    // Keeps the work: commits, or inside the caller's transaction leaves it
    // to the caller. Without it the work since the lock is undone.
    void Concluir();

  private:
    std::optional<Transacao> transacao_;
};

// The largest key of the table plus one (1 for an empty table, and when the
// table or key name is empty), read through the given scratch query, whose
// text is cleared afterwards. The condition is fixed SQL text written by the
// program, its values bound as ":name" parameters from `parametros`. Table
// and key must be plain identifiers.
int ProximoCodigo(Query& rascunho, const QString& tabela, const QString& chave,
                  const QString& condicao = {}, const QVariantMap& parametros = {});
