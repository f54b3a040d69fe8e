// One send of a batch against the same cases sent one at a time, on a
// generated district: the registry office's clerk (escrivao, sector 2)
// sends LUMORAPG_BENCH_LOTE cases (default 2,000) of a district of
// LUMORAPG_BENCH_PROCESSOS generated cases (default 200,000) to the judge's
// office with the call the movement form makes:
//   - the form's call: one statement for the whole batch, wall time seen by
//     the program;
//   - the server's own time of the same call on other cases: EXPLAIN
//     ANALYZE inside a transaction that is rolled back;
//   - the same number of other cases, one call each.
// Printed: the three times, cases per second of each, and the ratios of
// the form's call to the server's time and of the one-case calls to the
// batch. Every case of the batch and of the one-case calls must come back
// without error and with one new send: anything else fails the program.
//
// Not a test: run it with scripts/bench bench_movimentacao_lote. A quick
// run: LUMORAPG_BENCH_PROCESSOS=20000 LUMORAPG_BENCH_LOTE=200.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>

#include "ComumBench.h"
#include "DistritoBench.h"
#include "LoteBench.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_movimentacao_lote");

// The movement form's call (one row per case: processo, erro, retorno).
const QString kSqlMovimentarLote = QStringLiteral(
    "select * from sp_MovimentarProcesso_Lote(:strListaProcesso, :intMunicipioComarcaId,"
    " :intTipoMovimentoCNJId, :strMovimento, :bolIsentaCustas, :strJustificativaIsencaoCustas,"
    " :intJuizId, :strListaProcessoParte, :intMovimentoAnteriorId, :dtaMovimentoAnterior,"
    " :intSetorOrigemId, :intSetorDestinoId, :intTipoConclusaoId, :intDocumentoGrupoId,"
    " :strAtoPublicado, :dtaPublicacao, :intSituacaoEventoId, :dtaEvento, :strLocalEvento,"
    " :intDestinatarioId, :intTipoPeticaoId, :bolVistosEmCorreicao, :intEscrivaoId,"
    " :bolMudarLocalizacaoFisica, :strLocalizacao, :strObservacao, :bolDeclinioCompetencia,"
    " :intProcessoId_Apenso, :intVolumes_Apenso, :strAdvogado, :dtaTransitoJulgado,"
    " :intMandadoId, :intPeticaoId, :intUsuarioId, :bolMostraSelect)");

// Generated active cases of the clerk's sector (even ids are in sector
// 2), free of appended cases, in id order, from the n-th on.
const QString kSqlCasosDoSetor = QStringLiteral(
    "select intProcessoId from tblProcesso\n"
    " where intMunicipioComarcaId = 2101 and intSetorId = 2 and intProcessoId >= :primeiro\n"
    "   and coalesce(intProcessoPrincipalId, 0) = 0\n"
    "   and exists (select from viewProcesso v where v.intProcessoId = tblProcesso.intProcessoId\n"
    "                  and v.intMunicipioComarcaId = 2101 and v.intProcessoStatusId = 1)\n"
    " order by intProcessoId limit :quantos");

constexpr int kTipoRemessa = 123;
constexpr int kGabinete = 4;
constexpr int kEscrivao = 3;

void Parametros(Query& q, const QString& lista) {
    q.ParamByName("strListaProcesso") = lista;
    q.ParamByName("intMunicipioComarcaId") = 2101;
    q.ParamByName("intTipoMovimentoCNJId") = kTipoRemessa;
    q.ParamByName("strMovimento") = QStringLiteral("Ao gabinete.\n\n   Resp: escrivao");
    q.ParamByName("bolIsentaCustas") = QStringLiteral("N");
    q.ParamByName("strJustificativaIsencaoCustas") = QString();
    q.ParamByName("intJuizId") = -1;
    q.ParamByName("strListaProcessoParte") = QString();
    q.ParamByName("intMovimentoAnteriorId") = -1;
    q.ParamByName("dtaMovimentoAnterior") = QVariant();
    q.ParamByName("intSetorOrigemId") = 2;
    q.ParamByName("intSetorDestinoId") = kGabinete;
    q.ParamByName("intTipoConclusaoId") = -1;
    q.ParamByName("intDocumentoGrupoId") = -1;
    q.ParamByName("strAtoPublicado") = QString();
    q.ParamByName("dtaPublicacao") = QVariant();
    q.ParamByName("intSituacaoEventoId") = -1;
    q.ParamByName("dtaEvento") = QVariant();
    q.ParamByName("strLocalEvento") = QString();
    q.ParamByName("intDestinatarioId") = -1;
    q.ParamByName("intTipoPeticaoId") = -1;
    q.ParamByName("bolVistosEmCorreicao") = QStringLiteral("N");
    q.ParamByName("intEscrivaoId") = -1;
    q.ParamByName("bolMudarLocalizacaoFisica") = QStringLiteral("N");
    q.ParamByName("strLocalizacao") = QString();
    q.ParamByName("strObservacao") = QString();
    q.ParamByName("bolDeclinioCompetencia") = QStringLiteral("N");
    q.ParamByName("intProcessoId_Apenso") = -1;
    q.ParamByName("intVolumes_Apenso") = -1;
    q.ParamByName("strAdvogado") = QString();
    q.ParamByName("dtaTransitoJulgado") = QVariant();
    q.ParamByName("intMandadoId") = QVariant();
    q.ParamByName("intPeticaoId") = QVariant();
    q.ParamByName("intUsuarioId") = kEscrivao;
    q.ParamByName("bolMostraSelect") = QStringLiteral("S");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!AmbienteBenchPronto()) return 1;
    const int processos =
        std::max(1000, bench::InteiroDoAmbiente("LUMORAPG_BENCH_PROCESSOS", 200000));
    const int lote = std::max(1, bench::InteiroDoAmbiente("LUMORAPG_BENCH_LOTE", 2000));
    bench::MensagensGuardadas mensagens;
    Conexao admin;
    Conexao escrivao;
    std::vector<int> casos;
    try {
        casos = bench::DistritoComAmostra(admin, kBanco, processos, kSqlCasosDoSetor, 3 * lote,
                                          "o distrito gerado tem poucos processos no setor 2");
        bench::AbrirComoBalcao(escrivao, kBanco, QStringLiteral("escrivao"),
                               QStringLiteral("perfil_cartorio"), 1, 2);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "preparação falhou: %s\n", e.what());
        return 1;
    }
    const std::vector<int> doLote(casos.begin(), casos.begin() + lote);
    const std::vector<int> doExplain(casos.begin() + lote, casos.begin() + 2 * lote);
    const std::vector<int> umAUm(casos.begin() + 2 * lote, casos.end());

    QStringList problemas;
    double segLote = 0, segServidor = 0, segUmAUm = 0;
    try {
        // The form's call, as the program makes it.
        QElapsedTimer relogio;
        relogio.start();
        Query chamada(escrivao, kSqlMovimentarLote);
        chamada.CommandTimeout = 3600;
        Parametros(chamada, bench::ListaIds(doLote));
        chamada.Open();
        segLote = relogio.nsecsElapsed() / 1e9;
        if (const int e = bench::ErrosDoLote(chamada, problemas))
            problemas << QStringLiteral("lote: %1 processos com erro").arg(e);
        if (chamada.RecordCount() != lote)
            problemas << QStringLiteral("lote: %1 linhas para %2 processos")
                             .arg(chamada.RecordCount())
                             .arg(lote);

        // The server's time of the same call, rolled back.
        escrivao.Executar(QStringLiteral("begin"));
        Query explicado(escrivao,
                        QStringLiteral("explain (analyze, format text) ") + kSqlMovimentarLote);
        explicado.CommandTimeout = 3600;
        Parametros(explicado, bench::ListaIds(doExplain));
        explicado.Open();
        QString plano;
        for (; !explicado.Eof(); explicado.Next())
            plano += explicado.Fields(0).AsString() + QLatin1Char('\n');
        escrivao.Executar(QStringLiteral("rollback"));
        const auto tempo =
            QRegularExpression(QStringLiteral("Execution Time: ([0-9.]+) ms")).match(plano);
        if (!tempo.hasMatch())
            problemas << QStringLiteral("EXPLAIN ANALYZE sem tempo de execução");
        else
            segServidor = tempo.captured(1).toDouble() / 1000.0;

        // One call per case.
        relogio.restart();
        int errosUm = 0;
        for (int id : umAUm) {
            Query um(escrivao, kSqlMovimentarLote);
            Parametros(um, QString::number(id));
            um.Open();
            errosUm += bench::ErrosDoLote(um, problemas);
        }
        segUmAUm = relogio.nsecsElapsed() / 1e9;
        if (errosUm) problemas << QStringLiteral("um a um: %1 processos com erro").arg(errosUm);

        // Each case recorded once, the rolled-back ones not at all.
        std::vector<int> enviados = doLote;
        enviados.insert(enviados.end(), umAUm.begin(), umAUm.end());
        bench::VerificarUmaVezCada(admin, kTipoRemessa, enviados, doExplain, "remessas", problemas);
    } catch (const std::exception& e) {
        problemas << QStringLiteral("a rodada parou: %1").arg(QString::fromUtf8(e.what()));
    }
    escrivao.Close();
    admin.Close();

    if (bench::RelatarLote("Remessa", "enviado", lote, processos, segLote, segServidor, segUmAUm,
                           mensagens.Textos(), problemas) != 0)
        return 1;
    bench::ApagarBanco(kBanco);
    return 0;
}
