#pragma once

// What the batch benchmarks share: a district made anew with a sample of its cases, a
// connection as one of the demonstration's desks, and reading a batch procedure's answer.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

#include "ComumBench.h"
#include "DistritoBench.h"
#include "platform/db/Query.h"

namespace bench {

// The sizes of a batch run, from the environment: LUMORAPG_BENCH_PROCESSOS generated cases
// (default 200,000, at least 1,000) and LUMORAPG_BENCH_LOTE cases a batch (default 2,000).
struct TamanhoLote {
    int processos;
    int lote;
};
inline TamanhoLote TamanhoDoAmbiente() {
    return {std::max(1000, InteiroDoAmbiente("LUMORAPG_BENCH_PROCESSOS", 200000)),
            std::max(1, InteiroDoAmbiente("LUMORAPG_BENCH_LOTE", 2000))};
}

// The migrated demonstration plus `processos` generated cases in `banco`, on `admin`; answers
// the first `quantos` ids of `sqlAmostra` (parameters :primeiro, :quantos), or throws
// `poucos` when the district has fewer.
inline std::vector<int> DistritoComAmostra(Conexao& admin, const QString& banco, int processos,
                                           const QString& sqlAmostra, int quantos,
                                           const char* poucos) {
    std::printf("Banco %s: migrações, demonstração e %d processos gerados\n",
                banco.toUtf8().constData(), processos);
    RecriarBanco(banco);
    admin.Open(ParametrosLongos(banco));
    GerarDistrito(admin, processos);
    Query amostra(admin, sqlAmostra);
    amostra.CommandTimeout = 600;
    amostra.ParamByName("primeiro") = kPrimeiroProcesso;
    amostra.ParamByName("quantos") = quantos;
    amostra.Open();
    std::vector<int> casos;
    for (; !amostra.Eof(); amostra.Next())
        casos.push_back(amostra.FieldByName("intProcessoId").AsInteger());
    if (static_cast<int>(casos.size()) < quantos) throw std::runtime_error(poucos);
    return casos;
}

// Three disjoint samples of one batch's size: the form's batch, the batch timed by the server
// and rolled back, and the cases called one at a time.
struct AmostraLote {
    std::vector<int> doLote;
    std::vector<int> doExplain;
    std::vector<int> umAUm;
};

// DistritoComAmostra of three batches, cut in that order.
inline AmostraLote DistritoComTresLotes(Conexao& admin, const QString& banco, int processos,
                                        const QString& sqlAmostra, int lote, const char* poucos) {
    const std::vector<int> casos =
        DistritoComAmostra(admin, banco, processos, sqlAmostra, 3 * lote, poucos);
    return {std::vector<int>(casos.begin(), casos.begin() + lote),
            std::vector<int>(casos.begin() + lote, casos.begin() + 2 * lote),
            std::vector<int>(casos.begin() + 2 * lote, casos.end())};
}

// A connection as a demonstration desk: its login, its profile role and its session scope
// (registry office, sector).
inline void AbrirComoBalcao(Conexao& conexao, const QString& banco, const QString& login,
                            const QString& papel, int cartorio, int setor) {
    ParametrosConexao p = ParametrosBench(banco);
    p.login = login;
    p.senha = QStringLiteral("lumora");
    p.tempoLimiteSegundos = 3600;
    conexao.AfterConnect = [papel, cartorio, setor](Conexao& c) {
        c.Executar(QStringLiteral("set role %1").arg(papel));
        c.Executar(QStringLiteral("select fnDefinirEscopoSessao(%1, %2)").arg(cartorio).arg(setor));
    };
    conexao.Open(p);
}

// "1,2,3".
inline QString ListaIds(const std::vector<int>& ids) {
    QStringList textos;
    for (int id : ids) textos << QString::number(id);
    return textos.join(QLatin1Char(','));
}

// The rows of a batch call (erro, processo, retorno) that came back with an error; the first
// three are told in `problemas`.
inline int ErrosDoLote(Query& q, QStringList& problemas) {
    int erros = 0;
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName("erro").AsInteger() != 0 && ++erros <= 3)
            problemas << QStringLiteral("processo %1: %2")
                             .arg(q.FieldByName("processo").AsString(),
                                  q.FieldByName("retorno").AsString());
    return erros;
}

// Seconds of "Execution Time" in the text of an EXPLAIN ANALYZE (opened here); negative when
// the plan does not tell it.
inline double SegundosDeExecucao(Query& explicado) {
    static const QRegularExpression execucao(QStringLiteral("Execution Time: ([0-9.]+) ms"));
    explicado.Open();
    QString plano;
    for (; !explicado.Eof(); explicado.Next())
        plano += explicado.Fields(0).AsString() + QLatin1Char('\n');
    const auto tempo = execucao.match(plano);
    return tempo.hasMatch() ? tempo.captured(1).toDouble() / 1000.0 : -1.0;
}

// The parameters of a batch statement for the given cases.
using LigarLote = std::function<void(Query&, const std::vector<int>&)>;

// The form's batch call of `sql` for `casos`, as the program makes it; answers its wall time in
// seconds. Its rows with an error, and a count of rows other than the cases', go into
// `problemas`.
inline double ChamarLote(Conexao& conexao, const QString& sql, const LigarLote& ligar,
                         const std::vector<int>& casos, QStringList& problemas) {
    QElapsedTimer relogio;
    relogio.start();
    Query chamada(conexao, sql);
    chamada.CommandTimeout = 3600;
    ligar(chamada, casos);
    chamada.Open();
    const double segundos = relogio.nsecsElapsed() / 1e9;
    if (const int e = ErrosDoLote(chamada, problemas))
        problemas << QStringLiteral("lote: %1 processos com erro").arg(e);
    if (chamada.RecordCount() != static_cast<int>(casos.size()))
        problemas << QStringLiteral("lote: %1 linhas para %2 processos")
                         .arg(chamada.RecordCount())
                         .arg(casos.size());
    return segundos;
}

// The server's time, in seconds, of the same batch call for `casos` under EXPLAIN ANALYZE,
// inside a transaction that is rolled back.
inline double LoteNoServidorDesfeito(Conexao& conexao, const QString& sql, const LigarLote& ligar,
                                     const std::vector<int>& casos, QStringList& problemas) {
    conexao.Executar(QStringLiteral("begin"));
    Query explicado(conexao, QStringLiteral("explain (analyze, format text) ") + sql);
    explicado.CommandTimeout = 3600;
    ligar(explicado, casos);
    const double segundos = SegundosDeExecucao(explicado);
    conexao.Executar(QStringLiteral("rollback"));
    if (segundos >= 0) return segundos;
    problemas << QStringLiteral("EXPLAIN ANALYZE sem tempo de execução");
    return 0;
}

// One call of `sql` per case of `casos` (`ligar` sets the case's parameters), each call's rows
// read as a batch's; answers the wall time in seconds, the errors go into `problemas`.
inline double ChamarUmAUm(Conexao& conexao, const QString& sql,
                          const std::function<void(Query&, int)>& ligar,
                          const std::vector<int>& casos, QStringList& problemas) {
    QElapsedTimer relogio;
    relogio.start();
    int erros = 0;
    for (int id : casos) {
        Query um(conexao, sql);
        ligar(um, id);
        um.Open();
        erros += ErrosDoLote(um, problemas);
    }
    const double segundos = relogio.nsecsElapsed() / 1e9;
    if (erros) problemas << QStringLiteral("um a um: %1 processos com erro").arg(erros);
    return segundos;
}

// Each case of `gravados` carries exactly one movement of `tipo`, and the rolled-back ones
// (`desfeitos`) none; what differs goes into `problemas` (`nome`: "baixas", "remessas").
inline void VerificarUmaVezCada(Conexao& admin, int tipo, const std::vector<int>& gravados,
                                const std::vector<int>& desfeitos, const char* nome,
                                QStringList& problemas) {
    Query contagem(
        admin, QStringLiteral("select count(*) filter (where intProcessoId = any(cast(:gravados "
                              "as integer[]))) as gravados,\n"
                              "       count(*) filter (where intProcessoId = any(cast(:desfeitos "
                              "as integer[]))) as desfeitos\n"
                              "  from tblMovimento\n"
                              " where intMunicipioComarcaId = 2101 and "
                              "intTipoMovimentoCNJId = :tipo"));
    contagem.CommandTimeout = 600;
    contagem.ParamByName("gravados") = QLatin1Char('{') + ListaIds(gravados) + QLatin1Char('}');
    contagem.ParamByName("desfeitos") = QLatin1Char('{') + ListaIds(desfeitos) + QLatin1Char('}');
    contagem.ParamByName("tipo") = tipo;
    contagem.Open();
    if (contagem.FieldByName("gravados").AsInteger() != static_cast<int>(gravados.size()))
        problemas << QStringLiteral("%1 %2 gravadas para %3 processos")
                         .arg(contagem.FieldByName("gravados").AsString(), QString::fromUtf8(nome))
                         .arg(gravados.size());
    if (contagem.FieldByName("desfeitos").AsInteger() != 0)
        problemas
            << QStringLiteral("o EXPLAIN ANALYZE desfeito deixou %1").arg(QString::fromUtf8(nome));
}

// VerificarUmaVezCada of a run over `amostra`: the batch's and the one-at-a-time cases
// recorded, the rolled-back ones not.
inline void VerificarAmostra(Conexao& admin, int tipo, const AmostraLote& amostra, const char* nome,
                             QStringList& problemas) {
    std::vector<int> gravados = amostra.doLote;
    gravados.insert(gravados.end(), amostra.umAUm.begin(), amostra.umAUm.end());
    VerificarUmaVezCada(admin, tipo, gravados, amostra.doExplain, nome, problemas);
}

// The times of one batch call, its EXPLAIN ANALYZE and one call per case, with their ratios,
// the program's messages and the checks. Answers the program's exit code.
inline int RelatarLote(const char* acao, const char* verificado, int lote, int processos,
                       double segLote, double segServidor, double segUmAUm,
                       const QStringList& mensagens, const QStringList& problemas) {
    const auto porSegundo = [lote](double s) { return s > 0 ? lote / s : 0.0; };
    std::printf("\n%s de %d processos num distrito de %d processos\n", acao, lote, processos);
    std::printf("  %s %9.3f s %10.1f processos/s\n",
                Coluna("chamada do formulário (lote)", 40).constData(), segLote,
                porSegundo(segLote));
    std::printf("  %s %9.3f s %10.1f processos/s\n",
                Coluna("EXPLAIN ANALYZE (desfeito)", 40).constData(), segServidor,
                porSegundo(segServidor));
    std::printf("  %s %9.3f s %10.1f processos/s\n",
                Coluna("uma chamada por processo", 40).constData(), segUmAUm, porSegundo(segUmAUm));
    std::printf("  formulário / servidor: %.2fx\n", segServidor > 0 ? segLote / segServidor : 0.0);
    std::printf("  um a um / lote:        %.2fx\n", segLote > 0 ? segUmAUm / segLote : 0.0);
    if (!ImprimirVerificacoes(mensagens, problemas)) return 1;
    std::printf(
        "\nVerificações: nenhum erro, cada processo %s uma vez, nada do EXPLAIN ficou "
        "gravado\n",
        verificado);
    return 0;
}

// The three times of a batch run, in seconds.
struct TemposLote {
    double lote = 0;
    double servidor = 0;
    double umAUm = 0;
};

// One batch run's measures on the desk's connection (`balcao`) over `amostra`, checked on
// `admin`; the times go into `tempos` as they are taken, what went wrong into `problemas`.
using MedirLote = std::function<void(Conexao& balcao, Conexao& admin, const AmostraLote& amostra,
                                     TemposLote& tempos, QStringList& problemas)>;

// The measures of a batch statement: the form's call (`sqlLote`, parameters by `ligar`) on the
// batch; the server's time of the same call on other cases, rolled back; one call of `sqlUm`
// (parameters by `ligarUm`) per case; and each case recorded once as a movement of `tipo`
// (`nome`: "baixas", "remessas"), the rolled-back ones not at all.
inline MedirLote MedidasDeLote(const QString& sqlLote, const LigarLote& ligar, const QString& sqlUm,
                               const std::function<void(Query&, int)>& ligarUm, int tipo,
                               const char* nome) {
    return [=](Conexao& balcao, Conexao& admin, const AmostraLote& amostra, TemposLote& tempos,
               QStringList& problemas) {
        tempos.lote = ChamarLote(balcao, sqlLote, ligar, amostra.doLote, problemas);
        tempos.servidor =
            LoteNoServidorDesfeito(balcao, sqlLote, ligar, amostra.doExplain, problemas);
        tempos.umAUm = ChamarUmAUm(balcao, sqlUm, ligarUm, amostra.umAUm, problemas);
        VerificarAmostra(admin, tipo, amostra, nome, problemas);
    };
}

// A batch benchmark: its own database, the statement of its sample (DistritoComAmostra) and the
// words when the district has too few cases, the desk it runs as (AbrirComoBalcao), and the
// words of its summary (RelatarLote).
struct BenchLote {
    QString banco;
    QString sqlAmostra;
    const char* poucos;
    QString login;
    QString papel;
    int cartorio;
    int setor;
    const char* acao;
    const char* verificado;
};

// The program of a batch benchmark: its sizes from the environment (TamanhoDoAmbiente), the
// district and its three samples, the desk's connection, `medir`, and the summary; the database
// is dropped when every check held. Answers the program's exit code.
inline int RodarLote(int argc, char** argv, const BenchLote& bench, const MedirLote& medir) {
    QCoreApplication app(argc, argv);
    if (!AmbienteBenchPronto()) return 1;
    const TamanhoLote tamanho = TamanhoDoAmbiente();
    MensagensGuardadas mensagens;
    Conexao admin;
    Conexao balcao;
    AmostraLote amostra;
    try {
        amostra = DistritoComTresLotes(admin, bench.banco, tamanho.processos, bench.sqlAmostra,
                                       tamanho.lote, bench.poucos);
        AbrirComoBalcao(balcao, bench.banco, bench.login, bench.papel, bench.cartorio, bench.setor);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "preparação falhou: %s\n", e.what());
        return 1;
    }

    QStringList problemas;
    TemposLote tempos;
    try {
        medir(balcao, admin, amostra, tempos, problemas);
    } catch (const std::exception& e) {
        problemas << QStringLiteral("a rodada parou: %1").arg(QString::fromUtf8(e.what()));
    }
    balcao.Close();
    admin.Close();

    if (RelatarLote(bench.acao, bench.verificado, tamanho.lote, tamanho.processos, tempos.lote,
                    tempos.servidor, tempos.umAUm, mensagens.Textos(), problemas) != 0)
        return 1;
    ApagarBanco(bench.banco);
    return 0;
}

}  // namespace bench
