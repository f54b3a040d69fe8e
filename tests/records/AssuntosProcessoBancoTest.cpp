// The subjects of a case on the real database: linking with the next order,
// its refusals, one subject once per case whoever writes, moving through
// order 0 and removing with the orders closed up, and two workstations
// linking at once.

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariant>
#include <chrono>
#include <future>

#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"

namespace {

const QString kSqlVincular = QStringLiteral(
    "select * from sp_CadastrarProcessoAssunto(:processo, :comarca, :assunto, :texto, 1)");
const QString kSqlMover =
    QStringLiteral("select fnMoverProcessoAssunto(:processo, 2101, :ordem, :passo) as n");
// The cast to text makes the result arrive as the word true or false, which is how the test
// compares it.
const QString kSqlRemover =
    QStringLiteral("select fnRemoverProcessoAssunto(:id, :comarca)::text as removido");

const QString kJaCadastrado = QStringLiteral("Assunto já cadastrado para esse processo.");

// Demonstration case 123 already has 10431 (1) and 10433 (2); case 124 has none.
constexpr int kProcesso = 123;
constexpr int kProcessoVazio = 124;

// The defaults describe no answer: -1 is neither the 0 of a link made nor the 1 of a refusal.
struct Resposta {
    int id = 0;
    int erro = -1;
    QString msg;
};

// A refusal comes back as a row with erro 1 and its message, not as an exception, so callers must
// look at erro. The connection is a parameter so that two sessions can run the same call.
Resposta Vincular(Conexao& c, int assunto, int processo = kProcesso, int comarca = 2101) {
    Query q(c, kSqlVincular);
    q.ParamByName("processo") = processo;
    q.ParamByName("comarca") = comarca;
    q.ParamByName("assunto") = assunto;
    q.ParamByName("texto") = QStringLiteral("Texto do nó");
    q.Open();
    return {q.FieldByName("intProcessoAssuntoId").AsInteger(), q.FieldByName("erro").AsInteger(),
            q.FieldByName("msg").AsString()};
}

// The functions under test run on the clerk's connection, while the fixture's readers go through
// Admin(), so the checks do not depend on what the clerk's profile may read.
class AssuntosProcessoBancoTest : public BancoTestePerfil {
  protected:
    // The subjects' screen of the case registration, as the registry office.
    void SetUp() override {
        BancoTestePerfil::SetUp();
        // A fatal assertion leaves only the function it is in, so a failed base SetUp still
        // returns here; without this check the test would go on to connect.
        if (HasFatalFailure()) return;
        Conectar(escrivao, kEscrivao);
    }

    Conexao escrivao;

    QVariant Valor(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.Fields(0).Value();
    }
    int Contar(const QString& sql) { return Valor(sql).toInt(); }

    // "subject:order" of a case, in order.
    QString Ordens(int processo = kProcesso) {
        // Subjects, orders and gaps are compared in one string: the demonstration case reads
        // "10431:1 10433:2". Only district 2101 is read, so a case of another district would give
        // an empty string.
        Query q(Admin(), QStringLiteral("select intAssuntoId, intOrdem from tblProcessoAssunto"
                                        " where intProcessoId = :p and intMunicipioComarcaId = 2101"
                                        " order by intOrdem"));
        q.ParamByName("p") = processo;
        q.Open();
        QStringList partes;
        for (q.First(); !q.Eof(); q.Next())
            partes << q.Fields(0).AsString() + u':' + q.Fields(1).AsString();
        return partes.join(u' ');
    }

    // Returns the order the subject ends up with, which is the order passed in when nothing could
    // move.
    int Mover(int ordem, int passo) {
        Query q(escrivao, kSqlMover);
        q.ParamByName("processo") = kProcesso;
        q.ParamByName("ordem") = ordem;
        q.ParamByName("passo") = passo;
        q.Open();
        return q.Fields(0).AsInteger();
    }
};

TEST_F(AssuntosProcessoBancoTest, VinculaComAProximaOrdemOuRecusa) {
    const Resposta r = Vincular(escrivao, 10439);
    EXPECT_EQ(r.erro, 0);
    EXPECT_GT(r.id, 0);
    EXPECT_EQ(Ordens(), QStringLiteral("10431:1 10433:2 10439:3"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoAssunto where intAssuntoId ="
                                    " 10439 and strProcessoAssunto = 'Texto do nó'"
                                    " and dtaProcessoAssunto is not null")),
              1);
    // The first subject of a case without any is its main one.
    EXPECT_EQ(Vincular(escrivao, 3417, kProcessoVazio).erro, 0);
    EXPECT_EQ(Ordens(kProcessoVazio), QStringLiteral("3417:1"));

    struct Caso {
        const char* nome;
        int assunto;
        int processo;
        int comarca;
        QString msg;
    };
    // Each row differs from an accepted link in one respect. Subject 3417 was accepted just above
    // for case 124, so in the last row it is the district that causes the refusal.
    const Caso recusas[] = {
        {"já vinculado", 10431, kProcesso, 2101, kJaCadastrado},
        {"com subníveis", 7681, kProcesso, 2101,
         QStringLiteral("Assunto possui subníveis. Escolha um assunto do último nível.")},
        {"fora da tabela", 424242, kProcesso, 2101, QStringLiteral("Assunto não encontrado")},
        {"processo de outra comarca", 3417, kProcesso, 2102,
         QStringLiteral("Processo não encontrado.")},
    };
    // Taken after the two links above, over the whole table, so a row written by a refused call
    // would show in whatever case it landed.
    const int antes = Contar(QStringLiteral("select count(*) from tblProcessoAssunto"));
    for (const Caso& caso : recusas) {
        SCOPED_TRACE(caso.nome);
        const Resposta recusa = Vincular(escrivao, caso.assunto, caso.processo, caso.comarca);
        EXPECT_EQ(recusa.erro, 1);
        EXPECT_EQ(recusa.msg, caso.msg);
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoAssunto")), antes);
}

// Whoever writes the table, a subject stands once on a case and an order
// once.
TEST_F(AssuntosProcessoBancoTest, ChavesUnicasRecusamEscritaDireta) {
    // Each statement breaks one rule alone: the first repeats subject 10431 under the free order
    // 9, the second gives the taken order 2 to subject 3417, which the case does not have.
    const char* const escritas[] = {
        "insert into tblProcessoAssunto (intProcessoId, intMunicipioComarcaId, intAssuntoId, "
        "intOrdem) values (123, 2101, 10431, 9)",
        "insert into tblProcessoAssunto (intProcessoId, intMunicipioComarcaId, intAssuntoId, "
        "intOrdem) values (123, 2101, 3417, 2)",
    };
    for (const char* sql : escritas) {
        SCOPED_TRACE(sql);
        try {
            ExecutarAdmin(QString::fromUtf8(sql));
            ADD_FAILURE() << "gravou";
        } catch (const ErroBanco& erro) {
            // 23505 is PostgreSQL's unique violation. An insert stopped for another reason, such
            // as a missing foreign key, must not pass as proof of the unique keys.
            EXPECT_EQ(erro.sqlState(), QStringLiteral("23505"));
        }
    }
}

TEST_F(AssuntosProcessoBancoTest, MoverTrocaComOVizinhoPelaOrdemZero) {
    ASSERT_EQ(Vincular(escrivao, 10439).erro, 0);  // A 10431, B 10433, C 10439
    struct Caso {
        const char* nome;
        int ordem;
        int passo;
        int novaOrdem;
        const char* ordens;
    };
    // The rows build on one another and cannot be reordered: each starts from the state the
    // previous one left. From A B C, moving order 3 up gives A C B; the two moves off the ends
    // change nothing; moving order 1 down gives C A B. Order 7 holds no subject and comes back as
    // it was.
    const Caso casos[] = {
        {"C sobe", 3, -1, 2, "10431:1 10439:2 10433:3"},
        {"o primeiro não sobe", 1, -1, 1, "10431:1 10439:2 10433:3"},
        {"o último não desce", 3, 1, 3, "10431:1 10439:2 10433:3"},
        {"A desce", 1, 1, 2, "10439:1 10431:2 10433:3"},
        {"ordem que não existe", 7, -1, 7, "10439:1 10431:2 10433:3"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(Mover(caso.ordem, caso.passo), caso.novaOrdem);
        EXPECT_EQ(Ordens(), QString::fromLatin1(caso.ordens));
    }
    // With an order unique within a case, two neighbours cannot trade 2 and 3 by direct writes
    // without colliding, hence the passage through 0. No row may be left there once a move has
    // ended.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoAssunto where intOrdem = 0")),
              0);
}

TEST_F(AssuntosProcessoBancoTest, RemoverFechaAsOrdens) {
    ASSERT_EQ(Vincular(escrivao, 10439).erro, 0);
    // Removal goes by the link's own key, not by subject or order, so the key of the middle
    // subject is looked up first.
    const int b =
        Contar(QStringLiteral("select intProcessoAssuntoId from tblProcessoAssunto"
                              " where intProcessoId = 123 and intAssuntoId = 10433"));
    const auto remover = [&](int id, int comarca) {
        Query q(escrivao, kSqlRemover);
        q.ParamByName("id") = id;
        q.ParamByName("comarca") = comarca;
        q.Open();
        return q.Fields(0).AsString();
    };
    // Another district's key is not this district's row.
    EXPECT_EQ(remover(b, 2102), QStringLiteral("false"));
    EXPECT_EQ(Ordens(), QStringLiteral("10431:1 10433:2 10439:3"));
    EXPECT_EQ(remover(b, 2101), QStringLiteral("true"));
    EXPECT_EQ(Ordens(), QStringLiteral("10431:1 10439:2"));
    // Removing the same link twice is answered with false, not with an error, and leaves the
    // orders alone.
    EXPECT_EQ(remover(b, 2101), QStringLiteral("false"));
    // The next link takes the order after the last, with no gap.
    ASSERT_EQ(Vincular(escrivao, 3417).erro, 0);
    EXPECT_EQ(Ordens(), QStringLiteral("10431:1 10439:2 3417:3"));
}

// Two workstations linking to one case at once: the second waits for the
// first to commit, then takes the order after it; no gap, no repeat.
TEST_F(AssuntosProcessoBancoTest, DuasEstacoesAoMesmoTempo) {
    // Declared before the futures that use it: the destructor of a future from std::async waits
    // for its task, so the connection outlives the call running on it.
    Conexao outra;
    Conectar(outra, kEscrivao);
    // The open transaction keeps the first link uncommitted, which is what the second session has
    // to wait for.
    escrivao.Executar(QStringLiteral("begin"));
    const Resposta primeira = Vincular(escrivao, 10439);
    // The call must run on its own thread: it blocks in the database until the commit below, which
    // this thread would otherwise never reach.
    auto segunda = std::async(std::launch::async, [&outra] { return Vincular(outra, 3417); });
    // A timeout is the expected result, meaning the call is still waiting after 300 ms. A call
    // that was ready by now would have linked without regard to the first session.
    EXPECT_EQ(segunda.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    escrivao.Executar(QStringLiteral("commit"));
    // Besides the answer, get() marks the end of the other thread's use of the connection, so the
    // second half may use it again.
    const Resposta r = segunda.get();
    EXPECT_EQ(primeira.erro, 0);
    EXPECT_EQ(r.erro, 0);
    // The waiting call got 4, not 3, so its order was worked out from the rows as they stood after
    // the commit.
    EXPECT_EQ(Ordens(), QStringLiteral("10431:1 10433:2 10439:3 3417:4"));

    // The same subject from both: one link stands, the other is told so.
    escrivao.Executar(QStringLiteral("begin"));
    EXPECT_EQ(Vincular(escrivao, 3418).erro, 0);
    auto repetida = std::async(std::launch::async, [&outra] { return Vincular(outra, 3418); });
    EXPECT_EQ(repetida.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    escrivao.Executar(QStringLiteral("commit"));
    const Resposta recusa = repetida.get();
    // The repeat is found only after the wait and still comes back as an ordinary refusal row, not
    // as a unique key exception from the database.
    EXPECT_EQ(recusa.erro, 1);
    EXPECT_EQ(recusa.msg, kJaCadastrado);
    EXPECT_EQ(Ordens(), QStringLiteral("10431:1 10433:2 10439:3 3417:4 3418:5"));
}

}  // namespace
