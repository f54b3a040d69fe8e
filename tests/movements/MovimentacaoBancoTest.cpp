// The database side of moving a case: the coded path of a movement type
// that the type picker builds its tree from and the judges offered to a
// movement, both as the registry clerk reads them, and the movement text's
// length.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "platform/db/Query.h"
#include "support/BancoTeste.h"
#include "support/EntradaPerfil.h"

namespace {

class MovimentacaoBanco : public BancoTeste {
  protected:
    // The registry clerk's workstation, as the logon leaves it: the movement
    // form and its type picker read through it.
    Conexao& Escrivao() {
        if (!escrivao_) {
            escrivao_ = std::make_unique<Conexao>();
            AbrirComoPerfil(*escrivao_, Banco(), kEscrivao);
        }
        return *escrivao_;
    }

    QVariant Valor(const QString& sql) { return ValorEm(Admin(), sql); }
    static QVariant ValorEm(Conexao& conexao, const QString& sql) {
        Query consulta(conexao, sql);
        consulta.Open();
        return consulta.RecordCount() ? consulta.Fields(0).Value() : QVariant();
    }

    // The judges offered for a case, as "id:name:situation" in id order.
    QStringList Juizes(int processoId) {
        Query consulta(Escrivao(),
                       QStringLiteral("select * from fnJuizMovimentacao(:p, 2101) order by 1"));
        consulta.ParamByName("p") = processoId;
        consulta.Open();
        QStringList juizes;
        for (consulta.First(); !consulta.Eof(); consulta.Next())
            juizes << consulta.FieldByName("intJuizId").AsString() + QLatin1Char(':') +
                          consulta.FieldByName("strJuiz").AsString() + QLatin1Char(':') +
                          consulta.FieldByName("strTipoSituacaoJuiz").AsString();
        return juizes;
    }

    std::unique_ptr<Conexao> escrivao_;
};

TEST_F(MovimentacaoBanco, CaminhoComCodigosDoTopoAoTipo) {
    const auto Valor = [this](const QString& sql) { return ValorEm(Escrivao(), sql); };
    EXPECT_EQ(
        Valor(QStringLiteral("select FDescricaoCodTipoMovimentoCNJ(581)")).toString(),
        QStringLiteral("Serventuário <14> | Escrivão/Diretor de Secretaria/Secretário Jurídico "
                       "<48> | Expedição de documento <60> | Documento <581>"));
    EXPECT_EQ(Valor(QStringLiteral("select FDescricaoCodTipoMovimentoCNJ(1)")).toString(),
              QStringLiteral("Magistrado <1>"));
    EXPECT_TRUE(Valor(QStringLiteral("select FDescricaoCodTipoMovimentoCNJ(-5)")).isNull());
    // A parent chain that loops back stops instead of running forever.
    ExecutarAdmin(QStringLiteral(
        "insert into tblTipoMovimentoCNJ (intTipoMovimentoCNJId, strTipoMovimentoCNJ, "
        "intTipoMovimentoCNJPaiId) values (70001, 'Laço A', 70002), (70002, 'Laço B', 70001)"));
    EXPECT_EQ(Valor(QStringLiteral("select FDescricaoCodTipoMovimentoCNJ(70001)")).toString(),
              QStringLiteral("Laço B <70002> | Laço A <70001>"));
}

// Case 123 lies in court 1, whose holder Otávio Brandão Leal (judge 1) has
// an open-ended term; the terms added here cover the edges of "today".
TEST_F(MovimentacaoBanco, JuizesDaVaraDoProcessoEmExercicioHoje) {
    EXPECT_EQ(Juizes(123), QStringList{QStringLiteral("1:Otávio Brandão Leal:Titular")});

    ExecutarAdmin(QStringLiteral(
        "insert into tblVaraJuiz (intVaraId, intMunicipioComarcaId, intJuizId, dtaInicio, dtaTermino, "
        "                         intTipoSituacaoJuizId) values"
        " (1, 2101, 2, getdate() - interval '30 days', getdate() - interval '1 day', 2),"  // ended
        " (1, 2101, 3, getdate() + interval '1 day', null, 2),"  // not begun
        " (1, 2101, 10, getdate() - interval '1 day', getdate() + interval '1 day', 2),"  // covers
                                                                                          // today
        " (1, 2101, 1, getdate() - interval '900 days', getdate() - interval '800 days', 2)"));
    EXPECT_EQ(Juizes(123), (QStringList{QStringLiteral("1:Otávio Brandão Leal:Titular"),
                                        QStringLiteral("10:Marcela Ribeiro Antunes:Substituto")}));
    // Court 2's judge is offered for court 2's case, not for court 1's.
    EXPECT_EQ(Juizes(201), QStringList{QStringLiteral("2:Cecília Amaral Duarte:Titular")});
    EXPECT_TRUE(Juizes(999999).isEmpty());
}

// The catalogues read the user's profiles through a function: a login sees
// its own rows, never another user's, and the table stays closed.
TEST_F(MovimentacaoBanco, PerfisDoUsuarioSoParaOProprioLogin) {
    Conexao escrivao;
    escrivao.Open(ParametrosUsuario(QStringLiteral("escrivao"), QStringLiteral("lumora")));
    escrivao.Executar(QStringLiteral("set role perfil_cartorio"));
    const auto contar = [&escrivao](const QString& sql) {
        Query consulta(escrivao, sql);
        consulta.Open();
        return consulta.Fields(0).AsInteger();
    };
    EXPECT_EQ(contar(QStringLiteral("select count(*) from fnPerfisDoUsuario(3)")), 2);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from fnPerfisDoUsuario(4)")), 0);
    EXPECT_EQ(
        contar(QStringLiteral("select count(*) from fnPerfisDoUsuario(3) where intSetorId = 3")),
        1);
    EXPECT_EQ(
        contar(QStringLiteral("select fnSetorTemPerfil(2, 4)::int + fnSetorTemPerfil(2, 1)::int")),
        1);
}

// The column itself, as its owner writes it.
TEST_F(MovimentacaoBanco, TextoDoMovimentoComportaSeteMilEOitocentosCaracteres) {
    Query grava(Admin(),
                QStringLiteral("update tblMovimento set strMovimento = :t "
                               "where intMovimentoId = 1 and intMunicipioComarcaId = 2101"));
    grava.ParamByName("t") = QString(7800, QLatin1Char('x'));
    EXPECT_EQ(grava.ExecSQL(), 1);
    EXPECT_EQ(Valor(QStringLiteral("select length(strMovimento) from tblMovimento "
                                   "where intMovimentoId = 1 and intMunicipioComarcaId = 2101"))
                  .toInt(),
              7800);
}

}  // namespace
