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

// The second district's judges have their own activity: each link counts
// what its judge did in its court within its period, and the magistrate's
// statistics show it under the district's courts and nowhere else.
TEST_F(JuizesVarasBancoTest, AtividadeDosJuizesDaSegundaComarca) {
    struct Caso {
        int juiz;
        const char* atividades;
        const char* estatistica;  // court: decisions/dispatches/judgments, by month
    };
    const Caso casos[] = {
        {9670, "Movimento(s)=3 Distribuição(ões)=1 Sentença(s)=0 Audiência(s)=0",
         "Vara Cível de Porto das Garças 06/2024 1/0/0; Vara Cível de Porto das Garças 10/2025 0/0/1"},
        {9671, "Movimento(s)=2 Distribuição(ões)=1 Sentença(s)=0 Audiência(s)=0",
         "Vara Cível de Porto das Garças 03/2026 0/1/0"},
        {9672, "Movimento(s)=2 Distribuição(ões)=1 Sentença(s)=0 Audiência(s)=0",
         "Vara Criminal de Porto das Garças 08/2025 1/0/0;"
         " Vara Criminal de Porto das Garças 11/2025 0/0/1"},
    };
    Conexao magistrado;
    ConectarPapel(magistrado, QStringLiteral("rolMagistrado"));
    const auto estatistica = [&magistrado](int comarca, int juiz) {
        Query q(magistrado,
                QStringLiteral("select string_agg(strVara || ' ' || intMesAno || ' ' || Decisao"
                               " || '/' || Despacho || '/' || Sentenca, '; '"
                               " order by intAno, intMes, strVara)"
                               " from fnMovimentoMagistradoQuantitativo(date '2024-01-01',"
                               " date '2026-12-31', %1, %2, null)")
                    .arg(comarca)
                    .arg(juiz));
        q.Open();
        return q.Fields(0).AsString();
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.juiz);
        const QString link = Texto(QStringLiteral("select intVaraJuizId from tblVaraJuiz"
                                                  " where intMunicipioComarcaId = 2120"
                                                  " and intJuizId = %1")
                                       .arg(c.juiz));
        ASSERT_FALSE(link.isEmpty());
        EXPECT_EQ(Atividades(tela, link + QStringLiteral(", null, null")),
                  QString::fromUtf8(c.atividades));
        EXPECT_EQ(estatistica(2120, c.juiz), QString::fromUtf8(c.estatistica));
        EXPECT_EQ(estatistica(2101, c.juiz), QString());
    }
}

}  // namespace
