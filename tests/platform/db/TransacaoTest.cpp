/*
 * Exercises the transaction guard against a real PostgreSQL database: commit, early exit,
 * exception, failed statement, nesting and read-only mode. Rows are written through the fixture's
 * connection and read back through a second session, so a row counts only once it is really
 * committed. TransacoesAbertas is checked alongside to show whether the connection still holds a
 * transaction.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/BancoTeste.h"

namespace {

// Stays on the administrator's connection: the data layer's transactions on scratch tables, no
// screen.
class TransacaoTest : public BancoTeste {
  protected:
    void SetUp() override {
        BancoTeste::SetUp();
        conexao.Open(ParametrosAdmin());
        // Created before any guard exists, so the table is committed at once and the second
        // session can read it. The primary key lets a test make a statement fail just by inserting
        // the same value twice.
        conexao.Executar(QStringLiteral("create table guarda (v integer primary key)"));
    }
    void Inserir(int valor) {
        Query insercao(conexao, QStringLiteral("insert into guarda (v) values (:v)"));
        insercao.ParamByName("v") = valor;
        insercao.ExecSQL();
    }
    // What another session sees: only committed rows.
    QList<int> ValoresConfirmados() {
        // A separate connection for each call: reading through conexao would also show that
        // session's own uncommitted rows.
        Conexao outra;
        outra.Open(ParametrosAdmin());
        Query leitura(outra, QStringLiteral("select v from guarda order by v"));
        leitura.Open();
        QList<int> valores;
        for (; !leitura.Eof(); leitura.Next()) valores << leitura.FieldByName("v").AsInteger();
        return valores;
    }
    Conexao conexao;
};

TEST_F(TransacaoTest, ConfirmarGravaELiberaAConexao) {
    {
        Transacao transacao(conexao);
        EXPECT_FALSE(transacao.Aninhada());
        Inserir(1);
        Inserir(2);
        EXPECT_TRUE(ValoresConfirmados().isEmpty()) << "nothing is visible before the commit";
        transacao.Confirmar();
    }
    EXPECT_EQ(ValoresConfirmados(), (QList<int>{1, 2}));
    EXPECT_EQ(conexao.TransacoesAbertas(), 0);
}

TEST_F(TransacaoTest, SemConfirmarOuComExcecaoNadaFica) {
    {
        Transacao transacao(conexao);
        Inserir(1);
    }  // left without Confirmar
    EXPECT_EQ(conexao.TransacoesAbertas(), 0);
    try {
        Transacao transacao(conexao);
        Inserir(2);
        throw std::runtime_error("falha no meio da gravação");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(conexao.TransacoesAbertas(), 0);
    EXPECT_TRUE(ValoresConfirmados().isEmpty());
}

// A failed statement spoils the transaction: PostgreSQL answers a COMMIT with a
// rollback, so Confirmar must not let that pass for success.
TEST_F(TransacaoTest, ConfirmarDepoisDeComandoFalhoLancaEDesfaz) {
    Transacao transacao(conexao);
    Inserir(1);
    EXPECT_THROW(Inserir(1), ErroBanco);  // duplicate key
    EXPECT_THROW(transacao.Confirmar(), ErroBanco);
    // The guard is still in scope here, so it is the failed Confirmar, not the destructor, that
    // must have ended the transaction.
    EXPECT_FALSE(transacao.Ativa());
    EXPECT_EQ(conexao.TransacoesAbertas(), 0);
    EXPECT_TRUE(ValoresConfirmados().isEmpty());
}

TEST_F(TransacaoTest, AninhadaDesfeitaMantemOTrabalhoDaExterna) {
    {
        Transacao externa(conexao);
        Inserir(1);
        {
            Transacao interna(conexao);
            EXPECT_TRUE(interna.Aninhada());
            Inserir(2);
            EXPECT_THROW(Inserir(2), ErroBanco);  // spoils only the savepoint
        }                                         // rolled back to the savepoint
        // The error has to be gone once the savepoint is rolled back, otherwise the insert of 3
        // below would be refused.
        EXPECT_FALSE(conexao.TransacaoComErro());
        {
            Transacao interna(conexao);
            Inserir(3);
            interna.Confirmar();
        }
        EXPECT_EQ(conexao.TransacoesAbertas(), 1)
            << "a nested guard never ends the outer transaction";
        externa.Confirmar();
    }
    // 2 went away with the first inner guard; 3 joined the outer transaction and was committed
    // with it.
    EXPECT_EQ(ValoresConfirmados(), (QList<int>{1, 3}));
}

TEST_F(TransacaoTest, AninhadaConfirmadaSomeComAExternaDesfeita) {
    {
        Transacao externa(conexao);
        // Declared second, so destroyed first. Confirming it only hands row 1 to externa, which is
        // never confirmed and takes the row with it.
        Transacao interna(conexao);
        Inserir(1);
        interna.Confirmar();
    }
    EXPECT_TRUE(ValoresConfirmados().isEmpty());
}

TEST_F(TransacaoTest, LeituraConsistenteRecusaEscrita) {
    Transacao leitura(conexao, Transacao::Modo::LeituraConsistente);
    // The refused write also spoils the transaction, which is why Confirmar throws next; even so,
    // no transaction may stay open.
    EXPECT_THROW(Inserir(1), ErroBanco);
    EXPECT_THROW(leitura.Confirmar(), ErroBanco);
    EXPECT_EQ(conexao.TransacoesAbertas(), 0);
}

}  // namespace
