// The redistribution, cancel and reactivation procedures on the database, as
// the distribution desk's workstations call them: many workstations
// redistributing the same cases at once, the rules checked again under the
// case's lock, what each one counts, the cancel and the reactivation with
// their statuses and movements, and the change history of a distribution.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <atomic>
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

// Answer of the cancel and reactivation procedures. The default code matches no expected one, so a
// call without exactly one row fails the comparison.
struct Retorno {
    int erro = -1000;
    QString msg;
};

// The helpers prepare and inspect cases through the fixture's administrative access, while the
// operations under test run on a workstation's connection. A typical test creates a case with
// CasoNaDistribuicao, notes its court and that court's counter, calls Redistribuir, Cancelar or
// Reativar, and compares the counter and the stored rows with what it noted.
class RedistribuicaoBancoTest : public DistribuicaoTeste {
  protected:
    void SetUp() override {
        DistribuicaoTeste::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the inserts below would run on a database that was not fully prepared.
        if (HasFatalFailure()) return;
        // A second competence served by the same five courts.
        ExecutarAdmin(QStringLiteral(
            "insert into tblCompetencia (intCompetenciaId, strCompetencia) values (93, "
            "'Competência Apensos');"
            "insert into tblCompetenciaClasseCNJ (intCompetenciaId, intClasseCNJId) values (93, "
            "90001);"
            "insert into tblCompetenciaVara (intCompetenciaId, intVaraId, intMunicipioComarcaId) "
            "  select 93, v, 2101 from generate_series(90, 94) v;"));
    }

    // A case distributed by the desk and brought to the distribution sector.
    int CasoNaDistribuicao(int competencia = kCompetencia) {
        // The check is an EXPECT because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        const Resultado r = Distribuir(Peticao(1, competencia));
        EXPECT_EQ(r.erro, 0) << r.msg.toStdString();
        // Redistribution refuses a case outside the distribution sector with code 21, so the case
        // is moved to sector 205 directly, without a movement being written by this statement.
        ExecutarAdmin(QStringLiteral("update tblProcesso set intSetorId = 205 where "
                                     "intMunicipioComarcaId = 2101 and intProcessoId = %1")
                          .arg(r.processo));
        return r.processo;
    }

    // Input for redistributing one case. The competence is fixed at kCompetencia, so the case
    // given here should be one created with the default competence; a case of competence 93 is
    // only moved along with its principal.
    static EntradaDistribuicaoLote Lote(int processo, bool correcao = false, int tipo = 1) {
        EntradaDistribuicaoLote e;
        e.ProcessoID = processo;
        e.MunicipioComarcaID = kComarca;
        e.ClassificacaoID = 1;
        e.TipoDistribuicao = tipo;
        e.Motivo = QStringLiteral("Impedimento do juiz da vara");
        // A correction is stored as bolRedistribuicaoNormal 'N', and that is what makes the court
        // left behind get its count back; a normal redistribution is 'S' and lets that court keep
        // it.
        e.RedistribuicaoNormal = !correcao;
        e.DistribuicaoouRedistribuicao = false;
        e.CompetenciaId = kCompetencia;
        e.ClasseCNJId = kClasse;
        e.UsuarioId = 2;
        e.intMotivoRedistribuicaoid = 1;
        return e;
    }

    Resultado Redistribuir(Conexao& conexao, const EntradaDistribuicaoLote& e) {
        return Ler(ExecutarDistribuicaoLote(conexao, e));
    }

    // Sums whatever rows the court has in the competence and gives 0 when there are none, so
    // callers can compare before and after without checking that a row exists.
    int Contador(int competencia, int vara) {
        return Contar(QStringLiteral("select coalesce(sum(intQuantidade), 0) from "
                                     "tblQuantidadeDistribuicao where intMunicipioComarcaId = 2101 "
                                     "and intCompetenciaId = %1 and intVaraId = %2")
                          .arg(competencia)
                          .arg(vara));
    }

    // Counters of competence 90 by court. A court without a row is absent from the map rather than
    // present with 0, which matters when two maps are compared as a whole.
    QMap<int, int> Contadores() {
        QMap<int, int> contadores;
        Query q(Admin(), QStringLiteral("select intVaraId, sum(intQuantidade)::int as n from "
                                        "tblQuantidadeDistribuicao where intMunicipioComarcaId = "
                                        "2101 and intCompetenciaId = 90 group by intVaraId"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            contadores[q.FieldByName(u"intVaraId").AsInteger()] = q.FieldByName(u"n").AsInteger();
        return contadores;
    }

    // Writes the status directly through the database function, without the checks of the cancel
    // or reactivation procedures, so a test can put a case in a status from which those procedures
    // must refuse it.
    void Status(int processo, int status) {
        ExecutarAdmin(QStringLiteral("select fnGravarStatusProcesso(2101, %1, %2, 2)")
                          .arg(processo)
                          .arg(status));
    }

    // Reads the answer by position, code first and message second, so it works for a procedure
    // that returns those two columns in that order, whatever their names.
    static Retorno Chamar(Conexao& conexao, const QString& sql,
                          const std::vector<std::pair<QString, QVariant>>& parametros) {
        Query q(conexao, sql);
        for (const auto& [nome, valor] : parametros) q.ParamByName(nome) = valor;
        q.Open();
        if (q.RecordCount() != 1) return {};
        return {q.Fields(0).AsInteger(), q.Fields(1).AsString()};
    }

    // Tests pass the court's number as juiz, since in this test data the judge of a court carries
    // the same number as the court.
    static Retorno Cancelar(Conexao& conexao, int processo, int juiz, const QString& motivo) {
        return Chamar(conexao,
                      QStringLiteral("select * from SP_CancelarDistribuicao(:p, 2101, :j, :m, 'N', "
                                     "'', 2, 'S')"),
                      {{QStringLiteral("p"), processo},
                       {QStringLiteral("j"), juiz},
                       {QStringLiteral("m"), motivo}});
    }

    // A juiz of 0 stands for an external judge; the movement is then expected to have no judge at
    // all.
    static Retorno Reativar(Conexao& conexao, int processo, int juiz, const QString& motivo) {
        return Chamar(conexao,
                      QStringLiteral("select * from SP_ReativarProcesso(:p, 2101, :j, :m, 'N', 2, "
                                     "'S')"),
                      {{QStringLiteral("p"), processo},
                       {QStringLiteral("j"), juiz},
                       {QStringLiteral("m"), motivo}});
    }
};

// ---------------------------------------------------------------- many workstations

TEST_F(RedistribuicaoBancoTest, OitoEstacoesRedistribuemCadaProcessoDuasVezes) {
    // With 8 connections and 96 cases, each workstation distributes 12 cases and later makes 24
    // redistributions, 192 in all. Each thread uses only its own connection.
    constexpr int kConexoes = 8;
    constexpr int kProcessos = 96;
    std::vector<std::unique_ptr<Conexao>> conexoes;
    for (int i = 0; i < kConexoes; ++i) {
        conexoes.push_back(std::make_unique<Conexao>());
        AbrirComoPerfil(*conexoes.back(), Banco(), kDistribuidor);
    }
    // Guards falhas, which the threads share. Failures are collected here and asserted on the main
    // thread after the joins.
    std::mutex trava;
    QStringList falhas;
    // The cases, distributed by the same workstations.
    std::vector<int> processos(kProcessos);
    {
        std::vector<std::thread> distribuicoes;
        for (int i = 0; i < kConexoes; ++i) {
            distribuicoes.emplace_back([&, i] {
                // Steps of 8 split the cases without overlap: workstation 3 takes 3, 11, 19 and so
                // on up to 91.
                for (int k = i; k < kProcessos; k += kConexoes) {
                    const Resultado r = Distribuir(*conexoes[i], Peticao());
                    std::lock_guard<std::mutex> guarda(trava);
                    if (r.erro != 0) falhas.append(r.msg);
                    processos[k] = r.processo;
                }
            });
        }
        for (auto& t : distribuicoes) t.join();
    }
    ASSERT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("; ")).toStdString();
    ExecutarAdmin(
        QStringLiteral("update tblProcesso set intSetorId = 205 where "
                       "intMunicipioComarcaId = 2101"));
    // Taken after the first distributions have finished and before any redistribution starts, so
    // the replay below begins from exactly the state the first redistribution draw met.
    const QMap<int, int> inicio = Contadores();
    // The first distributions may have left draws too; only those with a higher id belong to the
    // redistributions.
    const int ultimoSorteio = Contar(QStringLiteral(
        "select coalesce(max(intSorteioDistribuicaoId), 0) from tblSorteioDistribuicao"));
    // Starting gate: each thread adds itself and spins until all 8 are there, so that the
    // redistributions really overlap instead of running while later threads are still being
    // created.
    std::atomic<int> prontas{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kConexoes; ++i) {
        threads.emplace_back([&, i] {
            ++prontas;
            while (prontas.load() < kConexoes) std::this_thread::yield();
            // Case k is redistributed by workstations k mod 8 and k+1 mod 8,
            // at about the same moment; one case in three by a correction.
            for (int k = 0; k < kProcessos; ++k) {
                // Case 7 goes to workstations 7 and 0, case 8 to 0 and 1. Neighbouring
                // workstations thus meet on the same cases, and which of the two goes first is
                // left to chance.
                const int primeira = k % kConexoes;
                const int segunda = (k + 1) % kConexoes;
                if (i != primeira && i != segunda) continue;
                // Only the first of the two workstations corrects, and only for k divisible by 3:
                // case 9 is corrected by workstation 1 and redistributed normally by workstation
                // 2. That makes 32 corrections among the 192.
                const bool correcao = k % 3 == 0 && i == primeira;
                // Both redistributions of a case must succeed, in whichever order they get its
                // lock.
                const Resultado r = Redistribuir(*conexoes[i], Lote(processos[k], correcao));
                if (r.erro != 0) {
                    std::lock_guard<std::mutex> guarda(trava);
                    falhas.append(QStringLiteral("%1: %2 %3").arg(k).arg(r.erro).arg(r.msg));
                }
            }
        });
    }
    for (auto& t : threads) t.join();
    ASSERT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("; ")).toStdString();

    // Each draw with the court the case left at that moment: the one of the
    // case's distribution before it, never among the candidates.
    Query sorteios(
        Admin(),
        QStringLiteral(
            "select s.intSorteioDistribuicaoId, s.intVaraId, s.intVaraExcluidaId, "
            "       s.jsnCandidatas::text as candidatas, d.bolRedistribuicaoNormal, "
            "       (select a.intVaraId from tblDistribuicao a where a.intMunicipioComarcaId = "
            "2101 and a.intProcessoId = s.intProcessoId and a.intDistribuicaoId < "
            "s.intDistribuicaoId order by a.intDistribuicaoId desc limit 1) as deixada "
            "  from tblSorteioDistribuicao s join tblDistribuicao d on d.intDistribuicaoId = "
            "s.intDistribuicaoId and d.intMunicipioComarcaId = s.intMunicipioComarcaId "
            " where s.intSorteioDistribuicaoId > :u order by s.intSorteioDistribuicaoId"));
    sorteios.ParamByName(u"u") = ultimoSorteio;
    sorteios.Open();
    // One draw for each successful redistribution, 192 here. A missing or extra draw would make
    // the replay meaningless, so the test stops.
    ASSERT_EQ(sorteios.RecordCount(), 2 * kProcessos);

    // Replaying the draws in their order rebuilds every count each one saw
    // and the counters left at the end.
    QMap<int, int> estado = inicio;
    // Tallies over all the draws: counts that differ from the replay, lists that include the court
    // being left, and choices that did not have the lowest count.
    int divergencias = 0;
    int listaDeixada = 0;
    int naoMinimas = 0;
    for (sorteios.First(); !sorteios.Eof(); sorteios.Next()) {
        const int deixada = sorteios.FieldByName(u"deixada").AsInteger();
        const int escolhida = sorteios.FieldByName(u"intVaraId").AsInteger();
        EXPECT_EQ(sorteios.FieldByName(u"intVaraExcluidaId").AsInteger(), deixada);
        const QJsonArray candidatas =
            QJsonDocument::fromJson(sorteios.FieldByName(u"candidatas").AsString().toUtf8())
                .array();
        // These starting values can never be equal, so an empty list, or a chosen court missing
        // from the list, is counted as a choice that was not minimal.
        int menor = INT_MAX;
        int daEscolhida = -1;
        for (const auto& c : candidatas) {
            const int vara = c.toObject().value(QStringLiteral("intVaraId")).toInt();
            const int n = c.toObject().value(QStringLiteral("intQuantidade")).toInt();
            if (vara == deixada) ++listaDeixada;
            // value() gives 0 for a court that has no counter yet and, unlike operator[], does not
            // add it to the map.
            if (estado.value(vara) != n) ++divergencias;
            menor = std::min(menor, n);
            if (vara == escolhida) daEscolhida = n;
        }
        // Ties are free: with counts 40, 38 and 38, either court with 38 is accepted and only the
        // one with 40 is tallied.
        if (daEscolhida != menor) ++naoMinimas;
        // The chosen court gains one in both kinds of redistribution; only a correction takes one
        // from the court left, not below 0. From 20 for the court left and 18 for the chosen one,
        // a normal redistribution gives 20 and 19, a correction 19 and 19.
        estado[escolhida] += 1;
        if (sorteios.FieldByName(u"bolRedistribuicaoNormal").AsString() == QStringLiteral("N"))
            estado[deixada] = std::max(0, estado[deixada] - 1);
    }
    EXPECT_EQ(listaDeixada, 0);
    EXPECT_EQ(divergencias, 0);
    EXPECT_EQ(naoMinimas, 0);
    // The maps must agree in their courts as well as their values, so a counter changed outside
    // the draws would also be noticed.
    EXPECT_EQ(estado, Contadores());
}

// ---------------------------------------------------------------- under the case's lock

TEST_F(RedistribuicaoBancoTest, RegrasRepetidasSobATravaDoProcesso) {
    struct Caso {
        const char* nome;
        QString preparo;  // %1: the case, %2: another case of the district
        int erro;
        QString inicioMensagem;
    };
    // The first three preparations must block the redistribution, each with its own code. The last
    // repeats the appending but suspends the principal case with status 3, which lifts the
    // refusal.
    const std::vector<Caso> casos = {
        {"fora do setor da distribuição",
         QStringLiteral("update tblProcesso set intSetorId = 1 where intMunicipioComarcaId = 2101 "
                        "and intProcessoId = %1"),
         21, QStringLiteral("Processo não se encontra na distribuição")},
        {"remetido e não recebido",
         QStringLiteral("do $$ declare m integer; begin m := fnGravarMovimento(2101, %1, 36, "
                        "'remessa', 2, 205, 2); update tblProcessoReferencia r set "
                        "intMovimentoRemessaId = m where r.intMunicipioComarcaId = 2101 and "
                        "r.intProcessoId = %1; end $$"),
         22, QStringLiteral("Impossível redistribuir. \rO processo ")},
        {"apensado a um processo ativo",
         QStringLiteral("insert into tblProcessoApenso (intMunicipioComarcaId, "
                        "intProcessoPrincipalId, intProcessoApensadoId) values (2101, %2, %1)"),
         23, QStringLiteral("Impossível redistribuir. \rO processo ")},
        {"apensado a um processo suspenso",
         QStringLiteral("insert into tblProcessoApenso (intMunicipioComarcaId, "
                        "intProcessoPrincipalId, intProcessoApensadoId) values (2101, %2, %1);"
                        "select fnGravarStatusProcesso(2101, %2, 3, 2)"),
         0, QString()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // New cases in each round keep the preparation of one round, such as an appending, from
        // affecting the next.
        const int processo = CasoNaDistribuicao();
        const int outro = CasoNaDistribuicao();
        // replace leaves a text without %2 as it is, whereas arg would warn about the missing
        // marker. It changes the string in place, hence the copy of the constant case's text.
        ExecutarAdmin(QString(caso.preparo)
                          .replace(QStringLiteral("%2"), QString::number(outro))
                          .replace(QStringLiteral("%1"), QString::number(processo)));
        // Compared again after the call: a refusal must not add a distribution row, and a success
        // must add exactly one.
        const int distribuicoes = Contar(
            QStringLiteral("select count(*) from tblDistribuicao where intMunicipioComarcaId = "
                           "2101 and intProcessoId = %1")
                .arg(processo));
        const Resultado r = Redistribuir(Mesa(), Lote(processo));
        EXPECT_EQ(r.erro, caso.erro) << r.msg.toStdString();
        EXPECT_TRUE(r.msg.startsWith(caso.inicioMensagem)) << r.msg.toStdString();
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblDistribuicao where "
                                        "intMunicipioComarcaId = 2101 and intProcessoId = %1")
                             .arg(processo)),
                  distribuicoes + (caso.erro == 0 ? 1 : 0));
    }
}

TEST_F(RedistribuicaoBancoTest, ApensosContamNaSuaCompetenciaECorrecaoDevolveAContagem) {
    for (const bool correcao : {false, true}) {
        SCOPED_TRACE(correcao ? "correção" : "normal");
        const int principal = CasoNaDistribuicao();
        // The appended case belongs to competence 93 and the principal to 90, so a count credited
        // to the wrong competence can be told apart.
        const int apenso = CasoNaDistribuicao(93);
        ExecutarAdmin(QStringLiteral("insert into tblProcessoApenso (intMunicipioComarcaId, "
                                     "intProcessoPrincipalId, intProcessoApensadoId) values "
                                     "(2101, %1, %2)")
                          .arg(principal)
                          .arg(apenso));
        const int varaPrincipal = VaraDoProcesso(principal);
        const int varaApenso = VaraDoProcesso(apenso);
        const int antesPrincipal = Contador(90, varaPrincipal);
        const int antesApenso = Contador(93, varaApenso);
        // Only the principal is sent; the appended case has to follow it to the new court within
        // the same call.
        const Resultado r = Redistribuir(Mesa(), Lote(principal, correcao));
        ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
        const int nova = VaraDoProcesso(principal);
        ASSERT_NE(nova, varaPrincipal);
        EXPECT_EQ(VaraDoProcesso(apenso), nova);
        // The court the case left keeps its count, unless it was a correction.
        EXPECT_EQ(Contador(90, varaPrincipal), antesPrincipal - (correcao ? 1 : 0));
        // The draw excludes the principal's old court, not the appended case's. If the appended
        // case was already in the new court, that counter also gains one for the new distribution,
        // and this comparison would not hold.
        if (varaApenso != nova) {
            EXPECT_EQ(Contador(93, varaApenso), antesApenso - (correcao ? 1 : 0));
        }
        // The appended case counts for its new court in its own competence.
        EXPECT_EQ(Valor(QStringLiteral(
                            "select string_agg(d.intTipoDistribuicaoId || '/' || "
                            "d.bolRedistribuicaoNormal || '/' || (d.intMovimentoId = "
                            "m.intMovimentoId), ',') from tblDistribuicao d join tblMovimento m "
                            "on m.intMovimentoId = d.intMovimentoId and m.intMunicipioComarcaId = "
                            "d.intMunicipioComarcaId and m.intTipoMovimentoCNJId = 36 where "
                            "d.intMunicipioComarcaId = 2101 and d.intProcessoId = %1 and "
                            "d.bolDistribuicaoOuRedistribuicao = 'R'")
                            .arg(apenso))
                      .toString(),
                  QStringLiteral("2/%1/true").arg(correcao ? "N" : "S"));
    }
}

// ---------------------------------------------------------------- cancel

TEST_F(RedistribuicaoBancoTest, CancelamentoRecusaOsStatusFinaisEDevolveAContagem) {
    struct Caso {
        const char* nome;
        std::vector<int> status;  // written in order before the cancel
        QString motivo;
        int erro;
        QString mensagem;
    };
    // The pair 4 then 2 shows that the current status decides, not the history: a case once
    // extinct but since reactivated can be cancelled. The blank reason is refused with code 3
    // although the status itself would allow the cancel.
    const std::vector<Caso> casos = {
        {"já cancelado",
         {5},
         QStringLiteral("motivo"),
         5,
         QStringLiteral("Processo já está com Distribuição Cancelada")},
        {"extinto", {4}, QStringLiteral("motivo"), 5, QStringLiteral("Este Processo está Extinto")},
        {"arquivado",
         {6},
         QStringLiteral("motivo"),
         5,
         QStringLiteral("Este Processo está Arquivado Provisoriamente")},
        {"baixado", {7}, QStringLiteral("motivo"), 5, QStringLiteral("Este Processo está Baixado")},
        {"arquivado definitivamente",
         {8},
         QStringLiteral("motivo"),
         5,
         QStringLiteral("Este Processo está Arquivado Definitivamente")},
        {"extinto antes, reativado depois", {4, 2}, QStringLiteral("motivo"), 0, QString()},
        {"justificativa em branco",
         {},
         QStringLiteral("   "),
         3,
         QStringLiteral("Informe a justificativa")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const int processo = CasoNaDistribuicao();
        for (int s : caso.status) Status(processo, s);
        const int vara = VaraDoProcesso(processo);
        // Read after the statuses are written, so that the comparison covers the cancel alone.
        const int antes = Contador(90, vara);
        const Retorno r = Cancelar(Mesa(), processo, vara, caso.motivo);
        EXPECT_EQ(r.erro, caso.erro) << r.msg.toStdString();
        EXPECT_EQ(r.msg, caso.mensagem);
        // A successful cancel takes one from the court's counter, for example 3 to 2; a refused
        // one must leave it at 3.
        EXPECT_EQ(Contador(90, vara), antes - (caso.erro == 0 ? 1 : 0));
        if (caso.erro == 0) {
            EXPECT_EQ(
                Contar(QStringLiteral("select fnStatusAtualProcesso(2101, %1)").arg(processo)), 5);
            // The case's reference row must now point at the cancel movement, type 488, holding
            // the judge and the reason. If it still pointed at another movement, the query would
            // find no row.
            EXPECT_EQ(Valor(QStringLiteral("select m.intJuizId || '|' || m.strMovimento from "
                                           "tblProcessoReferencia r join tblMovimento m on "
                                           "m.intMovimentoId = r.intMovimentoId and "
                                           "m.intMunicipioComarcaId = r.intMunicipioComarcaId "
                                           "where r.intMunicipioComarcaId = 2101 and "
                                           "r.intProcessoId = %1 and m.intTipoMovimentoCNJId = 488")
                                .arg(processo))
                          .toString(),
                      QStringLiteral("%1|motivo").arg(vara));
        }
    }
}

TEST_F(RedistribuicaoBancoTest, DuasEstacoesCancelamUmaVezSo) {
    const int processo = CasoNaDistribuicao();
    const int vara = VaraDoProcesso(processo);
    const int antes = Contador(90, vara);
    Conexao primeira;
    AbrirComoPerfil(primeira, Banco(), kDistribuidor);
    Conexao segunda;
    AbrirComoPerfil(segunda, Banco(), kDistribuidor);
    // Identifies the second connection's server process, so that the helper can tell whether that
    // very session is waiting.
    const int pidSegunda = PidDoServidor(segunda);

    // Keeps the first cancel uncommitted, and with it the lock on the case. Without an open
    // transaction the lock would be gone when Cancelar returned and the second workstation would
    // have nothing to wait for.
    Transacao transacao(primeira);
    const Retorno r1 = Cancelar(primeira, processo, vara, QStringLiteral("Nunca preparado"));
    ASSERT_EQ(r1.erro, 0) << r1.msg.toStdString();
    Retorno r2;
    // The first action commits the waiting transaction and the second runs the competing cancel.
    // r2 is filled through the captured reference and read only after the helper has returned.
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), pidSegunda, [&] { transacao.Confirmar(); },
        [&] { r2 = Cancelar(segunda, processo, vara, QStringLiteral("Nunca preparado")); });
    EXPECT_TRUE(esperou) << "a segunda estação deveria esperar pela primeira";
    // Once released, the second cancel must see the status the first one committed. Had it decided
    // on what it read before waiting, the counter would fall by 2 and the history would hold two
    // rows with status 5.
    EXPECT_EQ(r2.erro, 5);
    EXPECT_EQ(r2.msg, QStringLiteral("Processo já está com Distribuição Cancelada"));
    EXPECT_EQ(Contador(90, vara), antes - 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoStatusHistorico where "
                                    "intMunicipioComarcaId = 2101 and intProcessoId = %1 and "
                                    "intProcessoStatusId = 5")
                         .arg(processo)),
              1);
}

// ---------------------------------------------------------------- reactivation

TEST_F(RedistribuicaoBancoTest, ReativacaoSoDosStatusPermitidosEComJuizExterno) {
    struct Caso {
        const char* nome;
        int status;
        int juiz;  // -1: the court's judge
        int erro;
        int contagem;  // change of the court's count
    };
    // Statuses 1, 2 and 6 are refused with code 1, while 3, 7 and 5 may be reactivated. Only the
    // return from a cancelled distribution changes the counter.
    const std::vector<Caso> casos = {
        {"tramitando", 1, -1, 1, 0}, {"reativado", 2, -1, 1, 0},
        {"arquivado", 6, -1, 1, 0},  {"suspenso", 3, -1, 0, 0},
        {"baixado", 7, 0, 0, 0},     {"distribuição cancelada", 5, -1, 0, 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const int processo = CasoNaDistribuicao();
        const int vara = VaraDoProcesso(processo);
        // Status 5 is reached through the real cancel because that takes the count which the
        // reactivation must put back: 3 becomes 2, which is what antes holds, and then 3 again. A
        // new case is already in status 1, so nothing is written for it.
        if (caso.status == 5) {
            ASSERT_EQ(Cancelar(Mesa(), processo, vara, QStringLiteral("cancelado")).erro, 0);
        } else if (caso.status != 1) {
            Status(processo, caso.status);
        }
        const int antes = Contador(90, vara);
        // The blank line, the indentation and the closing signature must arrive in the movement
        // unchanged, as the comparison below uses the whole text.
        const QString texto = QStringLiteral("Decisão do juiz\r\n\r\n   Resp: distribuidor");
        const Retorno r = Reativar(Mesa(), processo, caso.juiz < 0 ? vara : caso.juiz, texto);
        EXPECT_EQ(r.erro, caso.erro) << r.msg.toStdString();
        EXPECT_EQ(Contador(90, vara), antes + caso.contagem);
        if (caso.erro != 0) {
            EXPECT_TRUE(r.msg.startsWith(
                QStringLiteral("Este processo não se encontra em um desses estados: ")));
            continue;
        }
        EXPECT_EQ(Contar(QStringLiteral("select fnStatusAtualProcesso(2101, %1)").arg(processo)),
                  2);
        // coalesce turns a missing judge into 'externo', so the external case proves that no judge
        // was stored, rather than a 0.
        EXPECT_EQ(Valor(QStringLiteral("select coalesce(m.intJuizId::text, 'externo') || '|' || "
                                       "m.strMovimento from tblProcessoReferencia r join "
                                       "tblMovimento m on m.intMovimentoId = r.intMovimentoId and "
                                       "m.intMunicipioComarcaId = r.intMunicipioComarcaId where "
                                       "r.intMunicipioComarcaId = 2101 and r.intProcessoId = %1 "
                                       "and m.intTipoMovimentoCNJId = 849")
                            .arg(processo))
                      .toString(),
                  (caso.juiz == 0 ? QStringLiteral("externo") : QString::number(vara)) +
                      QStringLiteral("|") + texto);
    }
}

// ---------------------------------------------------------------- correcting a distribution

TEST_F(RedistribuicaoBancoTest, CorrecaoDeMotivoEJuizFicaNoHistorico) {
    const int processo = CasoNaDistribuicao();
    ASSERT_EQ(Redistribuir(Mesa(), Lote(processo)).erro, 0);
    // The case now has two distributions, and the lowest id picks the original one: the
    // corrections below are made to a distribution that is no longer the latest.
    const int antiga = Contar(QStringLiteral("select min(intDistribuicaoId) from tblDistribuicao "
                                             "where intMunicipioComarcaId = 2101 and "
                                             "intProcessoId = %1")
                                  .arg(processo));
    // The reason and the judge are noted before the updates, to be compared with the previous
    // values that the history records.
    const QString motivoAntes =
        Valor(QStringLiteral("select strMotivo from tblDistribuicao where intMunicipioComarcaId = "
                             "2101 and intDistribuicaoId = %1")
                  .arg(antiga))
            .toString();
    const int juizAntes =
        Contar(QStringLiteral("select intJuizId from tblDistribuicao where intMunicipioComarcaId = "
                              "2101 and intDistribuicaoId = %1")
                   .arg(antiga));
    Conexao mesa;
    AbrirComoPerfil(mesa, Banco(),
                    UsuarioDoPapel(Admin(), QStringLiteral("rolDistribuicaoAlterarClasse")));
    // Long enough to show that the history keeps the full text, since its length is checked as
    // 5000 below.
    const QString longo(5000, QLatin1Char('x'));
    Query motivo(mesa, QStringLiteral("update tblDistribuicao set strMotivo = :m where "
                                      "intMunicipioComarcaId = 2101 and intDistribuicaoId = :d"));
    motivo.ParamByName(u"m") = longo;
    motivo.ParamByName(u"d") = antiga;
    motivo.ExecSQL();
    // Another judge than the one the draw gave it.
    const int novoJuiz = juizAntes == 94 ? 93 : 94;
    Query juiz(mesa, QStringLiteral("update tblDistribuicao set intJuizId = :j where "
                                    "intMunicipioComarcaId = 2101 and intDistribuicaoId = :d"));
    juiz.ParamByName(u"j") = novoJuiz;
    juiz.ParamByName(u"d") = antiga;
    juiz.ExecSQL();
    // Nothing else of the row.
    Query vara(mesa, QStringLiteral("update tblDistribuicao set intVaraId = 94 where "
                                    "intMunicipioComarcaId = 2101 and intDistribuicaoId = :d"));
    vara.ParamByName(u"d") = antiga;
    // SQLSTATE 42501 is PostgreSQL's insufficient privilege, so the test accepts only a refusal
    // for lack of rights; another database error would fail the comparison.
    try {
        vara.ExecSQL();
        ADD_FAILURE() << "vara alterada";
    } catch (const ErroBanco& erro) {
        EXPECT_EQ(erro.sqlState(), QStringLiteral("42501"));
    }
    // One entry for each changed column, in the order of the updates, with the login of the
    // connection that made them. The refused change of court must leave no entry, or a third item
    // would appear.
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(strLogin || '/' || strColuna || '/' || "
                                   "length(coalesce(strValorNovo, '')), ',' order by "
                                   "intDistribuicaoHistoricoId) from tblDistribuicaoHistorico "
                                   "where intMunicipioComarcaId = 2101 and intDistribuicaoId = %1")
                        .arg(antiga))
                  .toString(),
              QStringLiteral("teste_roldistribuicaoalterarclasse/strmotivo/5000,"
                             "teste_roldistribuicaoalterarclasse/intjuizid/2"));
    EXPECT_EQ(
        Valor(QStringLiteral("select strValorAnterior || '/' || strValorNovo from "
                             "tblDistribuicaoHistorico where intMunicipioComarcaId = 2101 and "
                             "intDistribuicaoId = %1 and strColuna = 'intjuizid'")
                  .arg(antiga))
            .toString(),
        QStringLiteral("%1/%2").arg(juizAntes).arg(novoJuiz));
    EXPECT_EQ(Valor(QStringLiteral("select strValorAnterior from tblDistribuicaoHistorico where "
                                   "intMunicipioComarcaId = 2101 and intDistribuicaoId = %1 and "
                                   "strColuna = 'strmotivo'")
                        .arg(antiga))
                  .toString(),
              motivoAntes);
    // The history is written by the trigger alone.
    Query direto(mesa, QStringLiteral("delete from tblDistribuicaoHistorico"));
    // The role whose updates filled the history may not delete from it.
    EXPECT_THROW(direto.ExecSQL(), ErroBanco);
}

}  // namespace
