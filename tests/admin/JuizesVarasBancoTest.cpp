// Judges and their court links in the database, written as the
// administration's screens write them: a judge's new number carried into
// his links and distributions, what keeps a judge from going, and his
// activity counted over a link's period.

#include <gtest/gtest.h>

#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"

namespace {

class JuizesVarasBancoTest : public BancoTestePerfil {
  protected:
    void SetUp() override {
        BancoTestePerfil::SetUp();
        if (HasFatalFailure()) return;
        ConectarPapel(tela, QStringLiteral("rolAdministracao"));
    }

    QString Texto(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.RecordCount() ? q.Fields(0).AsString() : QString();
    }

    QString Atividades(Conexao& c, const QString& argumentos) {
        Query q(c, QStringLiteral("select string_agg(strRotulo || '=' || intQuantidade, ' '"
                                  " order by intOrdem) from fnAtividadesJuizVara(%1)")
                       .arg(argumentos));
        q.Open();
        return q.Fields(0).AsString();
    }

    Conexao tela;
};

TEST_F(JuizesVarasBancoTest, NumeroNovoVinculosEAtividades) {
    // A distribution of the demonstration, its judge about to be the new one.
    const QString distribuicao = Texto(QStringLiteral(
        "select intDistribuicaoId || ',' || intVaraId || ',' || to_char(dtaDistribuicao, 'YYYY-MM-DD')"
        "  from tblDistribuicao where intMunicipioComarcaId = 2101 and intJuizId is not null"
        " order by intDistribuicaoId limit 1"));
    const QStringList d = distribuicao.split(u',');
    ASSERT_EQ(d.size(), 3) << distribuicao.toStdString();

    tela.Executar(
        QStringLiteral("insert into tblJuiz (intJuizId, intMatriculaId, strJuiz, intMunicipioId)"
                       " values (96500, 96500, 'JUIZ DE TESTE', 0)"));
    Query vinculo(
        tela,
        QStringLiteral("insert into tblVaraJuiz (intVaraJuizId, intMunicipioComarcaId, intVaraId,"
                       " intJuizId, dtaInicio, dtaTermino, intTipoSituacaoJuizId)"
                       " select coalesce(max(intVaraJuizId), 0) + 1, 2101, :vara, 96500,"
                       " cast(:dia as date) - 10, null, 2 from tblVaraJuiz"
                       " returning intVaraJuizId"));
    vinculo.ParamByName("vara") = d[1].toInt();
    vinculo.ParamByName("dia") = d[2];
    vinculo.Open();
    const int link = vinculo.FieldByName("intVaraJuizId").AsInteger();
    {
        Query vinculos(tela, QStringLiteral("select fnVinculosJuiz(96500)"));
        vinculos.Open();
        EXPECT_EQ(vinculos.Fields(0).AsInteger(), 1);
    }
    ExecutarAdmin(QStringLiteral("update tblDistribuicao set intJuizId = 96500"
                                 " where intDistribuicaoId = %1")
                      .arg(d[0]));

    // A distribution in his court link: counted, and he may not go.
    Query vinculos(tela, QStringLiteral("select fnVinculosJuiz(96500)"));
    vinculos.Open();
    EXPECT_EQ(vinculos.Fields(0).AsInteger(), 2);
    EXPECT_TRUE(Atividades(tela, QStringLiteral("%1, null, null").arg(link))
                    .contains(QStringLiteral("Distribuição(ões)=1")));
    // A new period that still holds the distribution does not count it.
    EXPECT_TRUE(
        Atividades(tela, QStringLiteral("%1, cast('%2' as timestamp) - interval '1 day', null")
                             .arg(link)
                             .arg(d[2]))
            .contains(QStringLiteral("Distribuição(ões)=0")));

    // The new number follows into the link and the distribution.
    tela.Executar(
        QStringLiteral("update tblJuiz set intJuizId = 96501, intMatriculaId = 96501"
                       " where intJuizId = 96500"));
    EXPECT_EQ(
        Texto(
            QStringLiteral("select intJuizId from tblVaraJuiz where intVaraJuizId = %1").arg(link)),
        QStringLiteral("96501"));
    EXPECT_EQ(
        Texto(QStringLiteral("select intJuizId from tblDistribuicao where intDistribuicaoId = %1")
                  .arg(d[0])),
        QStringLiteral("96501"));
    // Another judge's number is refused by the database too.
    EXPECT_EQ(EstadoDe(tela, QStringLiteral("update tblJuiz set intMatriculaId = 96501"
                                            " where intJuizId = 1")),
              QStringLiteral("23505"));
}

}  // namespace
