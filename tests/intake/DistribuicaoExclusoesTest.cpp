// The types that send a case to a court without a draw (dependency,
// directed, only court) against a court that may not receive it: taken out
// of service, closed by an exceptional period of its own, or with the judge
// left out in office there. And the year of the unique number, which always
// takes four places.

#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "intake/ExecutarDistribuicao.h"
#include "platform/db/Query.h"
#include "support/DistribuicaoTeste.h"

namespace {

using distribuicao_teste::DistribuicaoTeste;
using distribuicao_teste::kClasse;
using distribuicao_teste::kComarca;
using distribuicao_teste::kCompetencia;
using distribuicao_teste::Resultado;

class DistribuicaoExclusoesTest : public DistribuicaoTeste {
  protected:
    void SetUp() override {
        DistribuicaoTeste::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(QStringLiteral(
            "insert into tblTipoDistribuicao (intTipoDistribuicaoId, strTipoDistribuicao) "
            "values (12, 'Dirigida') on conflict do nothing"));
    }

    // What the case's distribution recorded: judge and judge left out.
    std::pair<QVariant, QVariant> Juizes(int processo) {
        Query d(Admin(), QStringLiteral(
                             "select d.intJuizId, d.intJuizExcluidoId from tblProcessoReferencia r"
                             "  join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId"
                             "   and d.intMunicipioComarcaId = r.intMunicipioComarcaId"
                             " where r.intMunicipioComarcaId = 2101 and r.intProcessoId = :p"));
        d.ParamByName(u"p") = processo;
        d.Open();
        if (d.RecordCount() != 1) return {};
        return {d.FieldByName(u"intJuizId").Value(), d.FieldByName(u"intJuizExcluidoId").Value()};
    }
};

TEST_F(DistribuicaoExclusoesTest, TipoSemSorteioRecusaVaraQueNaoPodeReceber) {
    // The reference case of dependency lies in court 93, which the
    // directed types choose too; the only court of competence 91 is 95.
    EntradaDistribuicao paraReferencia = Peticao(3);
    paraReferencia.VaraID = 93;
    paraReferencia.SecretariaID = 93;
    paraReferencia.Motivo = QStringLiteral("Prevenção do juízo");
    const Resultado referencia = Distribuir(paraReferencia);
    ASSERT_EQ(referencia.erro, 0) << referencia.msg.toStdString();

    struct Condicao {
        const char* nome;
        const char* preparo;  // %1: the court
        bool juizExcluido;
        int erro;
        const char* inicioMensagem;
    };
    const std::vector<Condicao> condicoes = {
        {"vara inativa",
         "update tblVara set bolAtiva = 'N' where intVaraId = %1 and intMunicipioComarcaId = 2101",
         false, 17, "A vara escolhida (Vara de Teste"},
        {"vara fechada",
         "insert into tblPeriodoExcepcionalVara (intMunicipioComarcaId, intVaraId, dtaInicio, "
         "dtaTermino) values (2101, %1, timestamp '2020-03-01', getdate() + interval '1 day')",
         false, 18, "A vara escolhida (Vara de Teste"},
        {"juiz excluído", "", true, 19, "O juiz excluído está em exercício"},
    };
    struct Tipo {
        int tipo;
        int vara;
        int competencia;
    };
    const std::vector<Tipo> tipos = {
        {2, 93, kCompetencia}, {3, 93, kCompetencia}, {12, 93, kCompetencia}, {4, 95, 91}};

    const QString contagem = QStringLiteral(
        "select (select count(*) from tblProcesso) || '/' || (select count(*) from "
        "tblDistribuicao) || '/' || (select sum(intQuantidade) from tblQuantidadeDistribuicao)");
    for (const Condicao& condicao : condicoes) {
        for (const Tipo& tipo : tipos) {
            SCOPED_TRACE(QStringLiteral("%1, tipo %2")
                             .arg(QString::fromUtf8(condicao.nome))
                             .arg(tipo.tipo)
                             .toStdString());
            if (*condicao.preparo)
                ExecutarAdmin(QString::fromUtf8(condicao.preparo).arg(tipo.vara));
            EntradaDistribuicao e = Peticao(tipo.tipo, tipo.competencia);
            e.Motivo = QStringLiteral("Motivo da distribuição");
            e.ProcessoReferenciaID = tipo.tipo == 2 ? referencia.processo : 0;
            e.VaraID = tipo.tipo == 3 || tipo.tipo == 12 ? tipo.vara : 0;
            e.SecretariaID = e.VaraID;
            // Each test court has a judge of its own id.
            e.JuizExcluidoId = condicao.juizExcluido ? tipo.vara : 0;
            const QString antes = Valor(contagem).toString();
            const Resultado r = Distribuir(e);

            if (tipo.tipo == 4 && condicao.juizExcluido) {
                // The only court takes the case, which waits for another judge.
                ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
                EXPECT_EQ(VaraDoProcesso(r.processo), 95);
                const auto [juiz, excluido] = Juizes(r.processo);
                EXPECT_TRUE(juiz.isNull()) << juiz.toInt();
                EXPECT_EQ(excluido.toInt(), 95);
            } else {
                EXPECT_EQ(r.erro, condicao.erro) << r.msg.toStdString();
                EXPECT_TRUE(r.msg.startsWith(QString::fromUtf8(condicao.inicioMensagem)))
                    << r.msg.toStdString();
                EXPECT_EQ(Valor(contagem).toString(), antes);
            }
            ExecutarAdmin(QStringLiteral(
                "update tblVara set bolAtiva = 'S'; delete from tblPeriodoExcepcionalVara"));
        }
    }

    // Without anything in the way each type still reaches its court, and a
    // judge left out who sits elsewhere changes nothing.
    for (const Tipo& tipo : tipos) {
        SCOPED_TRACE(tipo.tipo);
        EntradaDistribuicao e = Peticao(tipo.tipo, tipo.competencia);
        e.Motivo = QStringLiteral("Motivo da distribuição");
        e.ProcessoReferenciaID = tipo.tipo == 2 ? referencia.processo : 0;
        e.VaraID = tipo.tipo == 3 || tipo.tipo == 12 ? tipo.vara : 0;
        e.SecretariaID = e.VaraID;
        e.JuizExcluidoId = 90;
        const Resultado r = Distribuir(e);
        ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
        EXPECT_EQ(VaraDoProcesso(r.processo), tipo.vara);
        EXPECT_EQ(Juizes(r.processo).first.toInt(), tipo.vara);
    }
}

TEST_F(DistribuicaoExclusoesTest, RedistribuicaoDirigidaRecusaVaraDoJuizExcluido) {
    const Resultado caso = Distribuir(Peticao());
    ASSERT_EQ(caso.erro, 0) << caso.msg.toStdString();
    // A case is redistributed from the distribution sector.
    ExecutarAdmin(QStringLiteral("update tblProcesso set intSetorId = 205 where "
                                 "intMunicipioComarcaId = 2101 and intProcessoId = %1")
                      .arg(caso.processo));
    const int varaAntes = VaraDoProcesso(caso.processo);
    const int destino = varaAntes == 93 ? 94 : 93;

    EntradaDistribuicaoLote e;
    e.ProcessoID = caso.processo;
    e.MunicipioComarcaID = kComarca;
    e.ClassificacaoID = 1;
    e.TipoDistribuicao = 3;
    e.VaraID = destino;
    e.SecretariaID = destino;
    e.Motivo = QStringLiteral("Impedimento do juiz");
    e.RedistribuicaoNormal = true;
    e.DistribuicaoouRedistribuicao = false;
    e.CompetenciaId = kCompetencia;
    e.ClasseCNJId = kClasse;
    e.UsuarioId = 2;
    e.intMotivoRedistribuicaoid = 1;
    e.JuizExcluidoId = destino;
    const Resultado recusa = Ler(ExecutarDistribuicaoLote(Mesa(), e));
    EXPECT_EQ(recusa.erro, 19) << recusa.msg.toStdString();
    EXPECT_EQ(VaraDoProcesso(caso.processo), varaAntes);

    e.JuizExcluidoId = 0;
    const Resultado r = Ler(ExecutarDistribuicaoLote(Mesa(), e));
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(VaraDoProcesso(caso.processo), destino);
}

// ---------------------------------------------------------------- the year of the unique number

TEST_F(DistribuicaoExclusoesTest, AnoDoNumeroUnicoSempreComQuatroCasas) {
    // The check digits of sequence 123, origin 4190, segment 8 and court 26
    // for a year written in four places, and in as many as it has.
    const auto digito = [this](const QString& ano) {
        return Contar(QStringLiteral("select 98 - mod(('0000123' || '%1' || '826')::numeric * "
                                     "1000000 + 4190 * 100, 97)")
                          .arg(ano));
    };
    struct Caso {
        int ano;
        int dv;
        int erro;
        const char* guardado;  // %1: the check digits
    };
    const std::vector<Caso> casos = {
        {999, digito(QStringLiteral("0999")), 0, "0000123-%1.0999.8.26.4190"},
        {999, digito(QStringLiteral("999")), 10, ""},
        {1000, digito(QStringLiteral("1000")), 0, "0000123-%1.1000.8.26.4190"},
        {1000, (digito(QStringLiteral("1000")) + 1) % 100, 10, ""},
        {2024, digito(QStringLiteral("2024")), 0, "0000123-%1.2024.8.26.4190"},
        {2024, (digito(QStringLiteral("2024")) + 1) % 100, 10, ""},
    };
    ASSERT_NE(digito(QStringLiteral("0999")), digito(QStringLiteral("999")));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(QStringLiteral("%1 dv %2").arg(caso.ano).arg(caso.dv).toStdString());
        EntradaDistribuicao e = Peticao();
        const QString dv = QStringLiteral("%1").arg(caso.dv, 2, 10, QLatin1Char('0'));
        e.strNumeroUnico = QStringLiteral("0000123-%1.%2.8.26.4190")
                               .arg(dv)
                               .arg(caso.ano, 4, 10, QLatin1Char('0'));
        const Resultado r = Distribuir(e);
        ASSERT_EQ(r.erro, caso.erro) << r.msg.toStdString();
        if (caso.erro != 0) continue;
        EXPECT_EQ(Valor(QStringLiteral("select strNumeroUnico || '/' || intNAno from tblProcesso "
                                       "where intMunicipioComarcaId = 2101 and intProcessoId = %1")
                            .arg(r.processo))
                      .toString(),
                  QString::fromUtf8(caso.guardado).arg(dv) + u'/' + QString::number(caso.ano));
        // The same number again is taken.
        EXPECT_EQ(Distribuir(e).erro, 10);
    }
}

}  // namespace
