#include "platform/db/Transacao.h"

#include <QtGlobal>
#include <atomic>

#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"

namespace {

// Savepoint names only need to differ between guards open at the same time on
// one connection; a process-wide counter gives that without the connection
// keeping a stack.
QString NovoNomeSavepoint() {
    static std::atomic<unsigned> proximo{0};
    return QStringLiteral("lumora_sp_%1").arg(++proximo);
}

}  // namespace

Transacao::Transacao(Conexao& conexao, Modo modo) : conexao_(conexao) {
    if (conexao_.TransacoesAbertas() > 0) {
        savepoint_ = NovoNomeSavepoint();
        conexao_.Executar(QStringLiteral("SAVEPOINT ") + savepoint_);
    } else if (modo == Modo::LeituraConsistente) {
        conexao_.Executar(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
    } else {
        conexao_.Executar(QStringLiteral("BEGIN"));
    }
    ativa_ = true;
}

Transacao::~Transacao() {
    if (!ativa_) return;
    try {
        Desfazer();
    } catch (const std::exception& erro) {
        // A destructor may not throw, and the rollback only fails when the
        // connection itself is gone, which ends the transaction on the server
        // anyway; the reason is kept in the log for whoever investigates.
        qWarning("Transacao: rollback failed: %s", erro.what());
    }
}

void Transacao::Confirmar() {
    if (!ativa_)
        throw ErroBanco(QStringLiteral("Transação já encerrada."), ErroBanco::Tipo::Parametro);
    if (conexao_.TransacaoComErro()) {
        Desfazer();
        throw ErroBanco(QStringLiteral("A transação foi desfeita porque um comando falhou."));
    }
    ativa_ = false;
    if (Aninhada())
        conexao_.Executar(QStringLiteral("RELEASE SAVEPOINT ") + savepoint_);
    else
        conexao_.Executar(QStringLiteral("COMMIT"));
}

void Transacao::Desfazer() {
    if (!ativa_) return;
    ativa_ = false;
    if (conexao_.TransacoesAbertas() == 0) return;  // the connection was closed or reset
    if (Aninhada()) {
        conexao_.Executar(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint_);
        conexao_.Executar(QStringLiteral("RELEASE SAVEPOINT ") + savepoint_);
    } else {
        conexao_.Executar(QStringLiteral("ROLLBACK"));
    }
}
