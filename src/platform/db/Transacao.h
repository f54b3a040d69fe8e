#pragma once

#include <QString>

class Conexao;

// The one way a write of several statements is made all-or-nothing.
//
//     Transacao transacao(conexao);   // BEGIN
//     ... statements ...
//     transacao.Confirmar();          // COMMIT
//
// Leaving the scope without Confirmar() (an early return, an exception) rolls
// the work back. A guard created while a transaction is already open on the
// connection is a savepoint inside it: its Confirmar() keeps the work for the
// outer transaction to commit, and its rollback undoes only its own part.
class Transacao {
  public:
    enum class Modo {
        LeituraEscrita,
        // A consistent snapshot for several reads (repeatable read, read only).
        // As a nested guard it is a plain savepoint of the outer transaction.
        LeituraConsistente,
    };

    explicit Transacao(Conexao& conexao, Modo modo = Modo::LeituraEscrita);
    ~Transacao();
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    // Commits (or, nested, releases the savepoint). A transaction that a
    // failed statement has already spoilt is rolled back and ErroBanco is
    // thrown: the server would answer such a COMMIT with a silent rollback.
    void Confirmar();
    // Undoes the work now rather than at the end of the scope.
    void Desfazer();

    bool Aninhada() const { return !savepoint_.isEmpty(); }
    bool Ativa() const { return ativa_; }

  private:
    Conexao& conexao_;
    QString savepoint_;  // empty for the outermost guard
    bool ativa_ = false;
};
