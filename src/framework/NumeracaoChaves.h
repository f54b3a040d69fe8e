#pragma once

#include <QString>
#include <QVariantMap>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"

// Keys numbered as "the largest key plus one". Two workstations that number
// the same table at once would both read the same largest key; holding a
// TravaNumeracao of the table from before the key is read until the new row
// is committed makes the second wait for the first, so each gets its own
// key and no row is lost.
class TravaNumeracao {
  public:
    // Begins a transaction when none is open and takes the table's lock
    // inside it (the lock ends with that transaction). The table name must be
    // a plain identifier.
    TravaNumeracao(Conexao& conexao, const QString& tabela);
    // Rolls back the transaction it began when Concluir was not reached.
    ~TravaNumeracao();
    TravaNumeracao(const TravaNumeracao&) = delete;
    TravaNumeracao& operator=(const TravaNumeracao&) = delete;

    // Commits the transaction it began, when it is still open. A transaction
    // that the caller had open stays the caller's.
    void Concluir();

  private:
    Conexao& conexao_;
    bool iniciou_ = false;
    bool concluida_ = false;
};

// The largest key of the table plus one (1 for an empty table, and when the
// table or key name is empty), read through the given scratch query, whose
// text is cleared afterwards. The condition is fixed SQL text written by the
// program, its values bound as ":name" parameters from `parametros`. Table
// and key must be plain identifiers.
int ProximoCodigo(Query& rascunho, const QString& tabela, const QString& chave,
                  const QString& condicao = {}, const QVariantMap& parametros = {});
