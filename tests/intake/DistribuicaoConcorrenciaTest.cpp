// Many distribution desks distributing at once, each with its own connection: on
// one competence and spread over several, every case is distributed once,
// with its own numbers and keys, and each competence's draw stays balanced.
// Two workstations distributing with one payment slip at once give one case
// and one refusal.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "intake/ExecutarDistribuicao.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/DistribuicaoTeste.h"
#include "support/DuasEstacoes.h"

namespace {

using distribuicao_teste::DistribuicaoTeste;
using distribuicao_teste::kClasse;
using distribuicao_teste::kComarca;
using distribuicao_teste::kCompetencia;
using distribuicao_teste::Resultado;

class DistribuicaoConcorrenciaTest : public DistribuicaoTeste {
  protected:
    void SetUp() override {
        DistribuicaoTeste::SetUp();
        if (HasFatalFailure()) return;
        // Three more competences served by the same five courts.
        ExecutarAdmin(QStringLiteral(
            "insert into tblCompetencia (intCompetenciaId, strCompetencia) "
            "  select c, 'Competência de Teste ' || c from generate_series(93, 95) c;"
            "insert into tblCompetenciaClasseCNJ (intCompetenciaId, intClasseCNJId) "
            "  select c, 90001 from generate_series(93, 95) c;"
            "insert into tblCompetenciaVara (intCompetenciaId, intVaraId, intMunicipioComarcaId) "
            "  select c, v, 2101 from generate_series(93, 95) c, generate_series(90, 94) v;"));
    }
};

TEST_F(DistribuicaoConcorrenciaTest, DezesseisEstacoesNumaOuEmQuatroCompetencias) {
    constexpr int kConexoes = 16;
    constexpr int kPorConexao = 8;
    struct Caso {
        const char* nome;
        std::vector<int> competencias;
    };
    const std::vector<Caso> casos = {
        {"uma competência", {90}},
        {"quatro competências", {90, 93, 94, 95}},
    };
    std::vector<std::unique_ptr<Conexao>> conexoes;
    for (int i = 0; i < kConexoes; ++i) {
        conexoes.push_back(std::make_unique<Conexao>());
        AbrirComoPerfil(*conexoes.back(), Banco(), kDistribuidor);
    }
    for (std::size_t rodada = 0; rodada < casos.size(); ++rodada) {
        const Caso& caso = casos[rodada];
        SCOPED_TRACE(caso.nome);
        // What this round writes lies above the keys taken so far.
        const int ultimoProcesso = Contar(QStringLiteral(
            "select coalesce(max(intProcessoId), 0) from tblProcesso where intMunicipioComarcaId = "
            "2101"));
        const int ultimoSorteio = Contar(QStringLiteral(
            "select coalesce(max(intSorteioDistribuicaoId), 0) from tblSorteioDistribuicao"));
        const int processosAntes = Contar(QStringLiteral("select count(*) from tblProcesso"));
        std::mutex trava;
        QStringList falhas;
        std::atomic<int> prontas{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < kConexoes; ++i) {
            threads.emplace_back([&, i] {
                ++prontas;
                while (prontas.load() < kConexoes) std::this_thread::yield();
                for (int n = 0; n < kPorConexao; ++n) {
                    const int competencia = caso.competencias[(i + n) % caso.competencias.size()];
                    EntradaDistribuicao e = Peticao(1, competencia);
                    e.ParteAtiva = QStringLiteral("AUTOR %1-%2-%3").arg(rodada).arg(i).arg(n);
                    e.PartePassiva = QStringLiteral("RÉU %1-%2-%3").arg(rodada).arg(i).arg(n);
                    e.NumeroCartaPrecatoria = QStringLiteral("CP %1-%2").arg(i).arg(n);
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
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcesso")) - processosAntes,
                  novos);
        // Each new case once, with its own unique number, distribution,
        // movement, parties and letter.
        EXPECT_EQ(Valor(QStringLiteral(
                            "select count(*) || '/' || count(distinct p.strNumeroUnico) || '/' || "
                            "count(distinct d.intDistribuicaoId) || '/' || count(distinct "
                            "m.intMovimentoId) || '/' || count(distinct c.intCartaPrecatoriaId)"
                            "  from tblProcesso p"
                            "  join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId"
                            "   and r.intMunicipioComarcaId = p.intMunicipioComarcaId"
                            "  join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId"
                            "   and d.intMunicipioComarcaId = r.intMunicipioComarcaId"
                            "   and d.intProcessoId = p.intProcessoId"
                            "  join tblMovimento m on m.intMovimentoId = r.intMovimentoId"
                            "   and m.intMunicipioComarcaId = r.intMunicipioComarcaId"
                            "   and m.intProcessoId = p.intProcessoId"
                            "  join tblCartaPrecatoria c on c.intProcessoId = p.intProcessoId"
                            "   and c.intMunicipioComarcaId = p.intMunicipioComarcaId"
                            " where p.intMunicipioComarcaId = 2101 and p.intProcessoId > %1")
                            .arg(ultimoProcesso))
                      .toString(),
                  QStringLiteral("%1/%1/%1/%1/%1").arg(novos));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblDistribuicao d where "
                                        "d.intMunicipioComarcaId = 2101 and d.intProcessoId > %1")
                             .arg(ultimoProcesso)),
                  novos);
        EXPECT_EQ(Contar(QStringLiteral(
                             "select count(distinct pp.intParteId) from tblProcessoParte pp join "
                             "tblParte pa on pa.intParteId = pp.intParteId where pa.strParte ~ "
                             "'^(AUTOR|RÉU) %1-[0-9]+-[0-9]+$'")
                             .arg(rodada)),
                  2 * novos);
        // The draw of each competence stays balanced among its courts.
        EXPECT_LE(Contar(QStringLiteral(
                      "select max(faixa) from (select max(intQuantidade) - min(intQuantidade) "
                      "as faixa from tblQuantidadeDistribuicao where intMunicipioComarcaId = 2101 "
                      "and intCompetenciaId in (90, 93, 94, 95) group by intCompetenciaId) x")),
                  1);
        EXPECT_EQ(
            Contar(QStringLiteral("select count(distinct intCompetenciaId) from "
                                  "tblSorteioDistribuicao where intSorteioDistribuicaoId > %1")
                       .arg(ultimoSorteio)),
            static_cast<int>(caso.competencias.size()));
    }
}

TEST_F(DistribuicaoConcorrenciaTest, DuasEstacoesComOMesmoBoletoDaoUmProcessoEUmaRecusa) {
    const int boleto = Contar(QStringLiteral(
        "insert into tblBoleto (intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId) "
        "values (21019999991, 2101, 2) returning intBoletoId"));
    ASSERT_GT(boleto, 0);

    // Two distribution desks; the administrator only watches the locks.
    Conexao primeira;
    AbrirComoPerfil(primeira, Banco(), kDistribuidor);
    Conexao segunda;
    AbrirComoPerfil(segunda, Banco(), kDistribuidor);
    const int pidSegunda = PidDoServidor(segunda);

    EntradaDistribuicao e = Peticao();
    e.BoletoID = boleto;
    // The first workstation has distributed and not yet committed when the
    // second distributes with the same slip.
    Transacao transacao(primeira);
    const Resultado r1 = Distribuir(primeira, e);
    ASSERT_EQ(r1.erro, 0) << r1.msg.toStdString();
    Resultado r2;
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), pidSegunda, [&] { transacao.Confirmar(); },
        [&] { r2 = Distribuir(segunda, e); });
    EXPECT_TRUE(esperou) << "a segunda estação deveria esperar pela primeira";

    EXPECT_EQ(r2.erro, -7);
    EXPECT_EQ(r2.msg, QStringLiteral("Já existe um processo para este boleto."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcesso where intBoletoId = %1 and "
                                    "intMunicipioComarcaId = 2101")
                         .arg(boleto)),
              1);

    // One number is one slip in a district: a second row with it is refused
    // by the database itself, cancelled or not; another district may use it.
    struct Linha {
        const char* nome;
        int comarca;
        int status;
        bool aceita;
    };
    const std::vector<Linha> linhas = {
        {"mesma comarca", 2101, 1, false},
        {"mesma comarca, cancelado", 2101, 3, false},
        {"outra comarca", 2103, 1, true},
    };
    for (const Linha& linha : linhas) {
        SCOPED_TRACE(linha.nome);
        Query inserir(Admin(), QStringLiteral("insert into tblBoleto (intNumeroBoleto, "
                                              "intMunicipioComarcaId, intBoletoStatusId) values "
                                              "(21019999991, :c, :s)"));
        inserir.ParamByName(u"c") = linha.comarca;
        inserir.ParamByName(u"s") = linha.status;
        if (linha.aceita) {
            EXPECT_NO_THROW(inserir.ExecSQL());
        } else {
            try {
                inserir.ExecSQL();
                ADD_FAILURE() << "boleto repetido aceito";
            } catch (const ErroBanco& erro) {
                EXPECT_EQ(erro.sqlState(), QStringLiteral("23505"));
            }
        }
    }
}

}  // namespace

// A competence whose counters another workstation holds too long: the
// distribution waits the installation's limit, then is refused in words the
// clerk can act on, with nothing of it written; once the counters are free
// the same distribution goes through. Another competence never waits.
TEST_F(DistribuicaoConcorrenciaTest, EsperaPeloContadorTemLimite) {
    Mesa().Executar(QStringLiteral("set lumorapg.espera_contadores = '300ms'"));
    const int processosAntes = Contar(QStringLiteral("select count(*) from tblProcesso"));
    EntradaDistribuicao presa = Peticao(1, 90);
    presa.ParteAtiva = QStringLiteral("AUTOR ESPERA");
    presa.PartePassiva = QStringLiteral("RÉU ESPERA");
    {
        Transacao outra(Admin());
        Admin().Executar(QStringLiteral("select fnTravarContadores(2101, 90)"));
        const auto inicio = std::chrono::steady_clock::now();
        const distribuicao_teste::Resultado recusada = Distribuir(presa);
        const auto espera = std::chrono::steady_clock::now() - inicio;
        EXPECT_EQ(recusada.erro, 99);
        EXPECT_EQ(recusada.msg,
                  QStringLiteral("Erro ao distribuir o processo: Muitas estações gravando o mesmo "
                                 "dado agora: tente de novo em instantes."));
        EXPECT_GE(espera, std::chrono::milliseconds(300));
        EXPECT_LT(espera, std::chrono::seconds(5));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcesso")), processosAntes);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblParte where strParte in "
                                        "('AUTOR ESPERA', 'RÉU ESPERA')")),
                  0);
        const distribuicao_teste::Resultado outraCompetencia = Distribuir(Peticao(1, 93));
        EXPECT_EQ(outraCompetencia.erro, 0) << outraCompetencia.msg.toStdString();
        outra.Desfazer();
    }
    const distribuicao_teste::Resultado depois = Distribuir(presa);
    EXPECT_EQ(depois.erro, 0) << depois.msg.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcesso")), processosAntes + 2);
    // The limit covers the wait for the counters alone: the session's own
    // setting is what it was.
    EXPECT_EQ(Valor(QStringLiteral("show lock_timeout")).toString(), QStringLiteral("0"));
}

// Waiting for the counters, a distribution runs no deadlock search: the wait
// has a limit of its own. Here the one who holds the counters waits in turn
// for the slip the distribution has locked; a search after the server's
// deadlock_timeout (1 s) would find the cycle and refuse the distribution
// with the server's code. It ends instead at its wait's limit, with the
// message to try again, and the other workstation then has the slip.
TEST_F(DistribuicaoConcorrenciaTest, EsperaPeloContadorNaoProcuraImpasse) {
    const int boleto = Contar(QStringLiteral(
        "insert into tblBoleto (intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId) "
        "values (21019999992, 2101, 2) returning intBoletoId"));
    ASSERT_GT(boleto, 0);
    Mesa().Executar(QStringLiteral("set lumorapg.espera_contadores = '1500ms'"));
    const int pidMesa = PidDoServidor(Mesa());
    EntradaDistribuicao e = Peticao(1, 90);
    e.BoletoID = boleto;

    distribuicao_teste::Resultado resultado;
    std::chrono::steady_clock::duration espera{};
    {
        Transacao outra(Admin());
        // Only the distribution's side may search: this one waits longer.
        Admin().Executar(QStringLiteral("set local deadlock_timeout = '60s'"));
        Admin().Executar(QStringLiteral("select fnTravarContadores(2101, 90)"));
        const auto inicio = std::chrono::steady_clock::now();
        // Once the distribution waits for the counters, their holder asks
        // for the slip it has locked.
        const bool esperou = SegundaEsperaAPrimeira(
            ParametrosAdmin(), pidMesa,
            [&] {
                Admin().Executar(QStringLiteral("select fnTravarNumeroBoleto(2101, 21019999992)"));
            },
            [&] { resultado = Distribuir(e); });
        espera = std::chrono::steady_clock::now() - inicio;
        EXPECT_TRUE(esperou) << "a distribuição não chegou a esperar pelos contadores";
        outra.Desfazer();
    }
    EXPECT_EQ(resultado.erro, 99);
    EXPECT_EQ(resultado.msg,
              QStringLiteral("Erro ao distribuir o processo: Muitas estações gravando o mesmo "
                             "dado agora: tente de novo em instantes."));
    EXPECT_GE(espera, std::chrono::milliseconds(1500));
    // Both settings are the session's own again.
    Query depois(Mesa(), QStringLiteral("select current_setting('deadlock_timeout') as d, "
                                        "current_setting('lock_timeout') as l"));
    depois.Open();
    EXPECT_EQ(depois.FieldByName(u"d").AsString(), QStringLiteral("1s"));
    EXPECT_EQ(depois.FieldByName(u"l").AsString(), QStringLiteral("0"));
}

// A distribution does what does not decide the court before it takes its
// competence's counters, so that others of that competence wait for the
// draw alone: waiting for them, it has already written the case, its
// parties and its status, and nothing yet of the court's (no distribution,
// movement, count or draw). Once it has them it records when in its
// session, which the load run reads to tell how long the lock is held.
TEST_F(DistribuicaoConcorrenciaTest, ContadoresTomadosDepoisDoQueNaoDecideAVara) {
    Query pid(Mesa(), QStringLiteral("select pg_backend_pid() as pid"));
    pid.Open();
    const int pidMesa = pid.FieldByName(u"pid").AsInteger();
    const auto agora = [] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    EntradaDistribuicao peticao = Peticao(1, 90);
    peticao.ParteAtiva = QStringLiteral("AUTOR ANTES DA TRAVA");
    peticao.PartePassiva = QStringLiteral("RÉU ANTES DA TRAVA");
    distribuicao_teste::Resultado resultado;
    double liberada = 0;
    {
        Transacao outra(Admin());
        Admin().Executar(QStringLiteral("select fnTravarContadores(2101, 90)"));
        std::thread mesa([&] { resultado = Distribuir(peticao); });
        Query esperando(Admin(), QStringLiteral("select count(*) from pg_locks where pid = :pid "
                                                "and locktype = 'advisory' and not granted"));
        esperando.ParamByName(u"pid") = pidMesa;
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        bool espera = false;
        while (!espera && std::chrono::steady_clock::now() < limite) {
            esperando.Open();
            espera = esperando.Fields(0).AsInteger() > 0;
            if (!espera) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(espera) << "a distribuição não chegou a esperar pelos contadores";
        Query escritas(Admin(),
                       QStringLiteral("select string_agg(c.relname::text, ' ' order by c.relname) "
                                      "from pg_locks l join pg_class c on c.oid = l.relation "
                                      "where l.pid = :pid and l.granted and l.mode = "
                                      "'RowExclusiveLock' and c.relkind = 'r'"));
        escritas.ParamByName(u"pid") = pidMesa;
        escritas.Open();
        const QStringList tabelas = escritas.Fields(0).AsString().split(u' ');
        for (const char* feita :
             {"tblprocesso", "tblparte", "tblprocessoparte", "tblprocessostatushistorico"})
            EXPECT_TRUE(tabelas.contains(QLatin1String(feita))) << feita;
        for (const char* daVara : {"tbldistribuicao", "tblmovimento", "tblquantidadedistribuicao",
                                   "tblsorteiodistribuicao"})
            EXPECT_FALSE(tabelas.contains(QLatin1String(daVara))) << daVara;
        liberada = agora();
        outra.Desfazer();
        mesa.join();
    }
    const double respondida = agora();
    EXPECT_EQ(resultado.erro, 0) << resultado.msg.toStdString();
    Query tomada(Mesa(), QStringLiteral("select current_setting('lumorapg.contadores_travados_em', "
                                        "true) as t"));
    tomada.Open();
    bool ok = false;
    const double quando = tomada.FieldByName(u"t").AsString().toDouble(&ok);
    ASSERT_TRUE(ok) << tomada.FieldByName(u"t").AsString().toStdString();
    // The server's clock and this one are the same machine's; a little slack
    // for their reading.
    EXPECT_GE(quando, liberada - 0.05);
    EXPECT_LE(quando, respondida + 0.05);
}
