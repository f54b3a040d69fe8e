// The numbering lock inside a transaction of its caller: it is a part of
// that transaction, which the caller still commits or undoes as a whole.

#include <gtest/gtest.h>

#include "framework/NumeracaoChaves.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/BancoTeste.h"

namespace {

// Stays on the administrator's connection: the numbering lock on a scratch table.
class NumeracaoChavesTest : public BancoTeste {
  protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(
            QStringLiteral("create table tblNumerada (intNumeradaId integer primary key)"));
        conexao.Open(ParametrosAdmin());
    }

    void Inserir(int chave) {
        Query insercao(conexao, QStringLiteral("insert into tblNumerada values (:k)"));
        insercao.ParamByName("k") = chave;
        insercao.ExecSQL();
    }

    // Read on the same connection, inside whatever transaction it has open.
    QString Chaves() {
        Query chaves(conexao, QStringLiteral("select coalesce(string_agg(intNumeradaId::text, ','"
                                             " order by intNumeradaId), '') from tblNumerada"));
        chaves.Open();
        return chaves.Fields(0).AsString();
    }

    Conexao conexao;
};

TEST_F(NumeracaoChavesTest, DentroDaTransacaoDoChamador) {
    struct Caso {
        const char* nome;
        bool concluir;
        bool chamadorConfirma;
        const char* dentro;  // what the caller's transaction holds after the lock
        const char* depois;  // what is left once the caller has finished
    } casos[] = {
        {"sem Concluir desfaz só a parte da trava", false, true, "1", "1"},
        {"Concluir deixa a obra para o chamador confirmar", true, true, "1,2", "1,2"},
        {"Concluir não impede o chamador de desfazer tudo", true, false, "1,2", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ExecutarAdmin(QStringLiteral("delete from tblNumerada"));
        {
            Transacao chamador(conexao);
            Inserir(1);
            {
                TravaNumeracao trava(conexao, QStringLiteral("tblNumerada"));
                Inserir(2);
                if (caso.concluir) trava.Concluir();
            }
            EXPECT_EQ(conexao.TransacoesAbertas(), 1);
            EXPECT_FALSE(conexao.TransacaoComErro());
            EXPECT_EQ(Chaves(), QString::fromUtf8(caso.dentro));
            if (caso.chamadorConfirma) chamador.Confirmar();
        }
        EXPECT_EQ(conexao.TransacoesAbertas(), 0);
        EXPECT_EQ(Chaves(), QString::fromUtf8(caso.depois));
    }
}

// A statement that fails under the lock leaves nothing of the lock's part,
// and the caller's own work and transaction stay as they were.
TEST_F(NumeracaoChavesTest, FalhaSobATravaNaoEstragaATransacaoDoChamador) {
    Transacao chamador(conexao);
    Inserir(1);
    EXPECT_THROW(
        {
            TravaNumeracao trava(conexao, QStringLiteral("tblNumerada"));
            Inserir(2);
            Inserir(1);  // the key is taken
            trava.Concluir();
        },
        ErroBanco);
    EXPECT_FALSE(conexao.TransacaoComErro());
    EXPECT_EQ(Chaves(), QStringLiteral("1"));
    chamador.Confirmar();
    EXPECT_EQ(Chaves(), QStringLiteral("1"));
}

// The lock narrowed to a part of a table holds back only a workstation that
// locks the same part, never one of another part nor the whole table.
TEST_F(NumeracaoChavesTest, TravaDeUmaParteSoDetemAMesmaParte) {
    Conexao outra;
    outra.Open(ParametrosAdmin());
    // Taken and let go at once by a statement of its own.
    const auto livre = [&outra](const QString& chave) {
        Query tentativa(outra,
                        QStringLiteral("select pg_try_advisory_xact_lock(%1)::int").arg(chave));
        tentativa.Open();
        return tentativa.Fields(0).AsInteger() == 1;
    };
    struct Caso {
        const char* nome;
        const char* tentativa;
        bool livre;
    } casos[] = {
        {"a mesma parte", "hashtextextended('tblnumerada:2101:7', 0)", false},
        {"outra parte", "hashtextextended('tblnumerada:2101:8', 0)", true},
        {"a tabela inteira", "hashtext('tblnumerada')", true},
    };
    Transacao chamador(conexao);
    TravaNumeracao trava(conexao, QStringLiteral("tblNumerada"), QStringLiteral("2101:7"));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(livre(QString::fromUtf8(caso.tentativa)), caso.livre);
    }
    trava.Concluir();
    chamador.Confirmar();
    EXPECT_TRUE(livre(QString::fromUtf8(casos[0].tentativa)));
}

}  // namespace
