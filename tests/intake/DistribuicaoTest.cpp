// The distribution procedures on the demonstration database, called the way
// the program calls them: the balanced draw and its record, the other
// types, the courts that may never be drawn, refusals that leave nothing
// behind, the caller's identity, redistribution, and many workstations
// distributing at once.

#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <thread>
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

class DistribuicaoTest : public DistribuicaoTeste {};

// ---------------------------------------------------------------- the draw

TEST_F(DistribuicaoTest,
       SorteioEquilibraQuinhentasDistribuicoesEntreCincoVarasERegistraCadaSorteio) {
    for (int i = 0; i < 500; ++i) {
        const Resultado r = Distribuir(Peticao());
        ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
        ASSERT_TRUE(r.msg.isEmpty());
    }
    const auto [menor, maior] = FaixaPorVara();
    EXPECT_EQ(menor, 100);
    EXPECT_EQ(maior, 100);
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblSorteioDistribuicao where intCompetenciaId = 90")),
              500);
    // Every recorded draw can be redone from what it recorded.
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblSorteioDistribuicao s"
                              " join tblDistribuicao d on d.intDistribuicaoId = s.intDistribuicaoId"
                              "  and d.intMunicipioComarcaId = s.intMunicipioComarcaId"
                              " where d.intVaraId = (s.jsnEmpatadas ->> (s.intValorAleatorio % "
                              "jsonb_array_length(s.jsnEmpatadas))::int)::int"
                              "   and d.intCartorioId = (s.jsnCartorios ->> ((s.intValorAleatorio "
                              "/ jsonb_array_length(s.jsnEmpatadas))"
                              "        % jsonb_array_length(s.jsnCartorios))::int)::int"
                              "   and d.intProcessoId = s.intProcessoId")),
        500);
    // The draw only ever chose among the courts with the fewest cases.
    EXPECT_EQ(
        Contar(QStringLiteral(
            "select count(*) from tblSorteioDistribuicao s, jsonb_array_elements(s.jsnCandidatas) c"
            " where (c ->> 'intVaraId')::int = s.intVaraId and (c ->> 'intQuantidade')::int >"
            "       (select min((x ->> 'intQuantidade')::int) from "
            "jsonb_array_elements(s.jsnCandidatas) x)")),
        0);
    EXPECT_EQ(Contar(QStringLiteral(
                  "select max(intQuantidade) - min(intQuantidade) from tblQuantidadeDistribuicao "
                  "where intMunicipioComarcaId = 2101 and intCompetenciaId = 90")),
              0);
}

// ---------------------------------------------------------------- types

TEST_F(DistribuicaoTest, CadaTipoLevaAVaraQueOTipoDecide) {
    const Resultado referencia = Distribuir(Peticao());
    ASSERT_EQ(referencia.erro, 0) << referencia.msg.toStdString();
    const int varaReferencia = VaraDoProcesso(referencia.processo);

    struct Caso {
        const char* nome;
        EntradaDistribuicao entrada;
        int vara;
        int cartorio;
    };
    EntradaDistribuicao dependencia = Peticao(2);
    dependencia.ProcessoReferenciaID = referencia.processo;
    dependencia.Motivo = QStringLiteral("Conexão com o processo de referência");
    EntradaDistribuicao dirigida = Peticao(3);
    dirigida.VaraID = 93;
    dirigida.SecretariaID = 93;
    dirigida.Motivo = QStringLiteral("Prevenção do juízo");
    const std::vector<Caso> casos = {
        {"dependência", dependencia, varaReferencia, varaReferencia},
        {"dirigida", dirigida, 93, 93},
        {"vara única", Peticao(4, 91), 95, 95},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Resultado r = Distribuir(caso.entrada);
        ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
        Query d(
            Admin(),
            QStringLiteral(
                "select d.intVaraId, d.intCartorioId, d.intJuizId, d.intTipoDistribuicaoId, "
                "p.strNumeroUnico, "
                "       p.intNUnidadeOrigemId, r.intProcessoStatusHistoricoId, r.intMovimentoId "
                "  from tblProcesso p join tblProcessoReferencia r on r.intProcessoId = "
                "p.intProcessoId "
                "   and r.intMunicipioComarcaId = p.intMunicipioComarcaId "
                "  join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId "
                "   and d.intMunicipioComarcaId = r.intMunicipioComarcaId "
                " where p.intMunicipioComarcaId = 2101 and p.intProcessoId = :p"));
        d.ParamByName(u"p") = r.processo;
        d.Open();
        ASSERT_EQ(d.RecordCount(), 1);
        EXPECT_EQ(d.FieldByName(u"intVaraId").AsInteger(), caso.vara);
        EXPECT_EQ(d.FieldByName(u"intCartorioId").AsInteger(), caso.cartorio);
        EXPECT_EQ(d.FieldByName(u"intJuizId").AsInteger(), caso.vara);
        EXPECT_EQ(d.FieldByName(u"intNUnidadeOrigemId").AsInteger(), 4100 + caso.vara);
        EXPECT_FALSE(d.FieldByName(u"intProcessoStatusHistoricoId").IsNull());
        EXPECT_FALSE(d.FieldByName(u"intMovimentoId").IsNull());
    }
    // Only draws are recorded as draws.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSorteioDistribuicao")), 1);
}

// ---------------------------------------------------------------- courts never drawn

TEST_F(DistribuicaoTest, VaraDoJuizExcluidoInativaOuFechadaNuncaESorteada) {
    struct Caso {
        const char* nome;
        const char* preparo;
        int juizExcluido;
    };
    const std::vector<Caso> casos = {
        {"juiz excluído", "", 91},
        {"vara inativa",
         "update tblVara set bolAtiva = 'N' where intVaraId = 91 and intMunicipioComarcaId = 2101",
         0},
        {"período excepcional da vara",
         "insert into tblPeriodoExcepcionalVara (intMunicipioComarcaId, intVaraId, dtaInicio, "
         "dtaTermino) "
         "values (2101, 91, getdate() - interval '1 day', getdate() + interval '1 day')",
         0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (*caso.preparo) ExecutarAdmin(QString::fromUtf8(caso.preparo));
        for (int i = 0; i < 20; ++i) {
            EntradaDistribuicao e = Peticao();
            e.JuizExcluidoId = caso.juizExcluido;
            const Resultado r = Distribuir(e);
            ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
            ASSERT_NE(VaraDoProcesso(r.processo), 91);
        }
        ExecutarAdmin(QStringLiteral(
            "update tblVara set bolAtiva = 'S'; delete from tblPeriodoExcepcionalVara"));
    }
    // Courts 90, 92, 93 and 94 shared the 60 cases evenly.
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(distinct n) from (select count(*) n from tblDistribuicao "
                  "where intMunicipioComarcaId = 2101 and intVaraId in (90, 92, 93, 94) "
                  "group by intVaraId) x")),
              1);
}

// ---------------------------------------------------------------- refusals

TEST_F(DistribuicaoTest, RecusaNaoDeixaNadaParaTras) {
    const int boletoDoProcesso123 =
        Contar(QStringLiteral("select intBoletoId from tblProcesso where intProcessoId = 123 and "
                              "intMunicipioComarcaId = 2101"));
    ASSERT_GT(boletoDoProcesso123, 0);

    struct Caso {
        const char* nome;
        EntradaDistribuicao entrada;
        int erro;
        QString mensagem;
    };
    EntradaDistribuicao semReferencia = Peticao(2);
    semReferencia.ProcessoReferenciaID = 999999;
    EntradaDistribuicao outraCompetencia = Peticao(2);
    outraCompetencia.ProcessoReferenciaID = 201;  // a criminal case
    EntradaDistribuicao boletoUsado = Peticao();
    boletoUsado.BoletoID = boletoDoProcesso123;
    EntradaDistribuicao dirigidaAOutraVara = Peticao(3);
    dirigidaAOutraVara.VaraID = 1;
    dirigidaAOutraVara.SecretariaID = 1;
    EntradaDistribuicao numeroInvalido = Peticao();
    numeroInvalido.strNumeroUnico = QStringLiteral("0000001-00.2024.8.26.4101");
    const std::vector<Caso> casos = {
        {"competência sem vara", Peticao(1, 92), 1,
         QStringLiteral("Não há vara disponível para esta competência nesta comarca.")},
        {"referência inexistente", semReferencia, 2, {}},
        {"referência de outra competência", outraCompetencia, 2, {}},
        {"boleto já vinculado", boletoUsado, -7,
         QStringLiteral("Já existe um processo para este boleto.")},
        {"vara que não atende a competência", dirigidaAOutraVara, 3, {}},
        {"número único com dígito errado", numeroInvalido, 10, {}},
    };
    const QString contagem =
        QStringLiteral(
            "select (select count(*) from tblProcesso) || '/' || (select count(*) from "
            "tblDistribuicao) || '/' || "
            "(select count(*) from tblParte) || '/' || (select count(*) from tblProcessoParte) || "
            "'/' || "
            "(select count(*) from tblMovimento) || '/' || (select count(*) from "
            "tblSorteioDistribuicao) || '/' || "
            "(select count(*) from tblBoleto) || '/' || (select count(*) from tblProcesso where "
            "intBoletoId = %1) || '/' || "
            "(select sum(intQuantidade) from tblQuantidadeDistribuicao) || '/' || "
            "(select count(*) from tblNumeracaoUnicaSequencia)")
            .arg(boletoDoProcesso123);
    const QString antes = Valor(contagem).toString();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EntradaDistribuicao e = caso.entrada;
        e.ParteAtiva = QStringLiteral("AUTOR RECUSADO");
        e.PartePassiva = QStringLiteral("RÉU RECUSADO");
        e.NumeroCartaPrecatoria = QStringLiteral("CP 1/2026");
        const Resultado r = Distribuir(e);
        EXPECT_EQ(r.erro, caso.erro) << r.msg.toStdString();
        EXPECT_FALSE(r.msg.isEmpty());
        if (!caso.mensagem.isEmpty()) {
            EXPECT_EQ(r.msg, caso.mensagem);
        }
        EXPECT_EQ(Valor(contagem).toString(), antes);
    }
}

// ---------------------------------------------------------------- who calls

TEST_F(DistribuicaoTest, UsuarioInformadoPrecisaSerOUsuarioConectado) {
    Conexao distribuidor;
    distribuidor.Open(ParametrosUsuario(QStringLiteral("distribuidor"), QStringLiteral("lumora")));
    distribuidor.Executar(QStringLiteral("set role perfil_distribuicao"));

    EntradaDistribuicao outroUsuario = Peticao();
    outroUsuario.UsuarioId = 1;
    const Resultado recusa = Distribuir(distribuidor, outroUsuario);
    EXPECT_EQ(recusa.erro, -1);
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblDistribuicao where intVaraId between 90 and 94")),
              0);

    EntradaDistribuicao outraComarca = Peticao();
    outraComarca.MunicipioComarcaID = 2103;
    EXPECT_EQ(Distribuir(distribuidor, outraComarca).erro, -2);

    const Resultado r = Distribuir(distribuidor, Peticao());
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(Contar(QStringLiteral(
                         "select intUsuarioId from tblDistribuicao where intProcessoId = %1 and "
                         "intMunicipioComarcaId = 2101")
                         .arg(r.processo)),
              2);

    // The record of the draws is written by the procedures only.
    Query direto(distribuidor, QStringLiteral("delete from tblSorteioDistribuicao"));
    EXPECT_THROW(direto.ExecSQL(), ErroBanco);
}

// ---------------------------------------------------------------- redistribution

TEST_F(DistribuicaoTest, RedistribuicaoLevaOProcessoEOsApensosParaOutraVara) {
    const Resultado principal = Distribuir(Peticao());
    const Resultado apenso = Distribuir(Peticao());
    ASSERT_EQ(principal.erro, 0);
    ASSERT_EQ(apenso.erro, 0);
    // A case is redistributed from the distribution sector.
    ExecutarAdmin(QStringLiteral("update tblProcesso set intSetorId = 205 where "
                                 "intMunicipioComarcaId = 2101 and intProcessoId = %1")
                      .arg(principal.processo));
    ExecutarAdmin(
        QStringLiteral(
            "insert into tblProcessoApenso (intMunicipioComarcaId, intProcessoPrincipalId, "
            "intProcessoApensadoId) values (2101, %1, %2)")
            .arg(principal.processo)
            .arg(apenso.processo));
    const int varaAntes = VaraDoProcesso(principal.processo);

    EntradaDistribuicaoLote e;
    e.ProcessoID = principal.processo;
    e.MunicipioComarcaID = kComarca;
    e.ClassificacaoID = 1;
    e.TipoDistribuicao = 1;
    e.Motivo = QStringLiteral("Impedimento do juiz");
    e.RedistribuicaoNormal = true;
    e.DistribuicaoouRedistribuicao = false;
    e.CompetenciaId = kCompetencia;
    e.ClasseCNJId = kClasse;
    e.UsuarioId = 2;
    e.intMotivoRedistribuicaoid = 1;
    e.LC140 = true;
    const Resultado r = Ler(ExecutarDistribuicaoLote(Mesa(), e));
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(r.processo, principal.processo);
    const int varaDepois = VaraDoProcesso(principal.processo);
    EXPECT_NE(varaDepois, varaAntes);
    EXPECT_EQ(VaraDoProcesso(apenso.processo), varaDepois);
    EXPECT_EQ(
        Valor(
            QStringLiteral(
                "select string_agg(bolDistribuicaoOuRedistribuicao || bolRedistribuicaoEspecial || "
                "intTipoDistribuicaoId, ',' order by intDistribuicaoId) from tblDistribuicao "
                "where intMunicipioComarcaId = 2101 and intProcessoId in (%1, %2) "
                "and bolDistribuicaoOuRedistribuicao = 'R'")
                .arg(principal.processo)
                .arg(apenso.processo))
            .toString(),
        QStringLiteral("RS1,RS2"));

    // A case that is not in the district is refused.
    e.ProcessoID = 999999;
    e.LC140 = false;
    EXPECT_EQ(Ler(ExecutarDistribuicaoLote(Mesa(), e)).erro, 20);
}

// ---------------------------------------------------------------- many workstations at once

TEST_F(DistribuicaoTest, DezesseisConexoesAoMesmoTempoNuncaRepetemNumeroNemDistribuicao) {
    constexpr int kConexoes = 16;
    constexpr int kPorConexao = 10;
    std::vector<std::unique_ptr<Conexao>> conexoes;
    for (int i = 0; i < kConexoes; ++i) {
        conexoes.push_back(std::make_unique<Conexao>());
        AbrirComoPerfil(*conexoes.back(), Banco(), kDistribuidor);
    }
    std::mutex trava;
    QStringList falhas;
    std::atomic<int> prontas{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kConexoes; ++i) {
        threads.emplace_back([&, i] {
            ++prontas;
            while (prontas.load() < kConexoes) std::this_thread::yield();
            for (int n = 0; n < kPorConexao; ++n) {
                EntradaDistribuicao e = Peticao();
                e.ParteAtiva = QStringLiteral("AUTOR %1-%2").arg(i).arg(n);
                const Resultado r = Distribuir(*conexoes[i], e);
                if (r.erro != 0) {
                    std::lock_guard<std::mutex> guarda(trava);
                    falhas.append(r.msg);
                }
            }
        });
    }
    for (auto& t : threads) t.join();
    ASSERT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("; ")).toStdString();

    const int novos = kConexoes * kPorConexao;
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblProcesso where intCompetenciaId = 90")),
        novos);
    EXPECT_EQ(
        Contar(QStringLiteral(
            "select count(distinct strNumeroUnico) from tblProcesso where intCompetenciaId = 90")),
        novos);
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblProcesso p where intCompetenciaId = 90 and "
                  "(select count(*) from tblDistribuicao d where d.intProcessoId = p.intProcessoId "
                  "and d.intMunicipioComarcaId = p.intMunicipioComarcaId) = 1")),
              novos);
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblProcesso where intCompetenciaId = 90 and "
                              "intNDV <> fnCalculaMOD97((lpad(intNSequencial::text, 7, '0') || "
                              "intNAno || '826')::numeric, "
                              "intNUnidadeOrigemId)")),
        0);
    const auto [menor, maior] = FaixaPorVara();
    EXPECT_LE(maior - menor, 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblParte where strParte like 'AUTOR %'")),
              novos);
}

}  // namespace
