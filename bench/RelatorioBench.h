#pragma once

// What the benchmarks of a printed report on a generated district share: the
// registry office's clerk logged on as the program's session, a database kept
// between runs (LUMORAPG_BENCH_MANTER=1), the server's own time of a report's
// statement under EXPLAIN ANALYZE with the values the report binds, the three
// measures of a report ((1) the server's time, (2) reading its rows, (3) its
// page model) and their summary against the limits.

#include <libpq-fe.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ComumBench.h"
#include "LoteBench.h"
#include "framework/FormRelatorioBasico.h"
#include "framework/Sessao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Migracoes.h"
#include "platform/db/Query.h"
#include "platform/db/SqlParametros.h"

namespace bench {

// The server's own words: whoever runs a benchmark needs them.
inline QString Motivo(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const ErroBanco*>(&e)) return erro->textoServidor();
    return QString::fromUtf8(e.what());
}

// The clerk of the 1st registry office (escrivao, sector 2) of the
// demonstration, logged on as the program does it and registered as the
// current session, so that row-level secrecy applies as it does for them.
inline void AbrirSessaoEscrivao(TSessao& sessao, const QString& banco) {
    AbrirComoBalcao(sessao.Conexao, banco, QStringLiteral("escrivao"),
                    QStringLiteral("perfil_cartorio"), 1, 2);
    sessao.ComarcaId = kComarca;
    sessao.CartorioId = 1;
    sessao.SetorId = 2;
    sessao.UsuarioId = 3;
    sessao.TermoCartorio = QStringLiteral("Cartório");
    sessao.TermoEscrivao = QStringLiteral("Escrivão");
    sessao.Registrar();
}

// The database `banco` with its generated data: reused when
// LUMORAPG_BENCH_MANTER=1 and `pronto` says an earlier run left it whole
// (brought up to the newest migrations, so an index added since is built on
// the kept data), else made anew (migrations, demonstration) and filled by
// `gerar`. False, with the reason on stderr, when that failed.
inline bool PrepararBanco(const QString& banco, const std::function<bool(Conexao&)>& pronto,
                          const std::function<void(Conexao&)>& gerar) {
    try {
        if (qEnvironmentVariableIntValue("LUMORAPG_BENCH_MANTER") == 1) {
            try {
                Conexao admin;
                admin.Open(ParametrosLongos(banco));
                if (pronto(admin)) {
                    Migracoes migracoes(admin);
                    migracoes.AplicarPasta(Migracoes::PastaMigracoesPadrao(),
                                           Migracoes::Tipo::Migracao);
                    return true;
                }
            } catch (const std::exception&) {
                // No database yet: made below.
            }
        }
        std::printf("banco %s: migrações, distrito de demonstração e dados gerados\n",
                    qPrintable(banco));
        RecriarBanco(banco);
        Conexao admin;
        admin.Open(ParametrosLongos(banco));
        gerar(admin);
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha ao preparar o banco: %s\n", qPrintable(Motivo(e)));
        return false;
    }
}

// The report's statement, its text and bound values as it runs them, under
// EXPLAIN; `opcoes` go inside EXPLAIN's parentheses. One text line a row.
inline QString Explicar(Query& consulta, const QString& opcoes) {
    Query explicar(consulta.Connection(),
                   QStringLiteral("explain (%1) ").arg(opcoes) + consulta.Sql());
    explicar.CommandTimeout = 600;
    for (int i = 0; i < consulta.ParamCount(); ++i) {
        const Parametro& origem = consulta.Params(i);
        explicar.ParamByName(origem.Name()) = origem.Value();
    }
    explicar.Open();
    QString texto;
    for (; !explicar.Eof(); explicar.Next()) texto += explicar.Fields(0).AsString() + u'\n';
    return texto;
}

// Planning plus execution, in milliseconds, as the server times the
// statement. Per-node timing is off: it would add the clock's own cost to the
// server's number.
inline double MsNoServidor(Query& consulta) {
    const QJsonObject raiz =
        QJsonDocument::fromJson(
            Explicar(consulta, QStringLiteral("analyze, timing off, format json")).toUtf8())
            .array()
            .at(0)
            .toObject();
    return raiz.value(u"Planning Time").toDouble() + raiz.value(u"Execution Time").toDouble();
}

// "OK" or the words of a ratio over its limit, for the summary line.
inline const char* Limite(bool dentro) {
    return dentro ? "OK" : "ACIMA DO LIMITE";
}

// The report's first run, which warms the server's and the system's caches:
// the answer is checked by `verificar` before anything is timed (its problems
// go to stderr), and `linhas` gets the rows. False when the answer is wrong.
inline bool PrimeiraLeitura(Query& consulta, const std::function<QStringList(Query&)>& verificar,
                            int& linhas) {
    consulta.Open();
    linhas = consulta.RecordCount();
    const QStringList problemas = verificar(consulta);
    consulta.Close();
    for (const QString& p : problemas) std::fprintf(stderr, "%s\n", qPrintable(p));
    return problemas.isEmpty();
}

// The plan of the statement as it ran, with its buffers, after "plano do `qual`:".
inline void ImprimirPlano(const char* qual, Query& consulta) {
    std::printf("plano do %s:\n%s\n", qual,
                qPrintable(Explicar(consulta, QStringLiteral("analyze, buffers"))));
}

// A report prepared once for the benchmarks, with the fields its bands print.
struct RelatorioMedido {
    TFormRelatorioBasico* relatorio = nullptr;
    const char* const* campos = nullptr;
    std::size_t quantosCampos = 0;
};

// A bound value as text, as the data layer sends it: these reports bind only
// integers and date-times.
inline QByteArray TextoDoValor(const QVariant& valor) {
    switch (valor.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
            return QByteArray::number(valor.toLongLong());
        case QMetaType::QDateTime:
            return valor.toDateTime()
                .toLocalTime()
                .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                .toLatin1();
        default:
            throw std::runtime_error("valor de um tipo que o relatório não liga");
    }
}

// The report's statement and values through libpq alone, on the report's own
// connection; every field of every row read: what the data layer is held to.
inline void LibpqPuro(benchmark::State& estado, RelatorioMedido* m) {
    Query& q = m->relatorio->sqlPrincipal;
    const SqlTraduzido traduzido = TraduzirParametros(q.Sql());
    std::vector<QByteArray> textos;
    for (const QString& nome : traduzido.parametros)
        textos.push_back(TextoDoValor(q.ParamByName(nome).Value()));
    std::vector<const char*> valores;
    for (const QByteArray& t : textos) valores.push_back(t.constData());
    PGconn* conn = q.Connection().handle();
    int linhas = 0;
    for (auto _ : estado) {
        PGresult* res =
            PQexecParams(conn, traduzido.texto.constData(), static_cast<int>(valores.size()),
                         nullptr, valores.data(), nullptr, nullptr, 0);
        if (PQresultStatus(res) != PGRES_TUPLES_OK) {
            estado.SkipWithError(PQresultErrorMessage(res));
            PQclear(res);
            break;
        }
        linhas = PQntuples(res);
        const int colunas = PQnfields(res);
        qint64 soma = 0;
        for (int l = 0; l < linhas; ++l)
            for (int c = 0; c < colunas; ++c)
                if (!PQgetisnull(res, l, c))
                    soma += PQgetlength(res, l, c) + *PQgetvalue(res, l, c);
        benchmark::DoNotOptimize(soma);
        PQclear(res);
    }
    estado.counters["linhas"] = linhas;
}

// The three times of a report held to libpq: (1) its statement and values
// through libpq alone, (2) through the data layer with every printed field
// read, (3) its page model; the data layer within 1.5 times libpq.
struct TemposContraLibpq {
    double libpq = 0;
    double camada = 0;
    double modelo = 0;
    double RazaoCamada() const { return camada / libpq; }
    bool CamadaOk() const { return RazaoCamada() <= 1.5; }
};

// Runs (1), (2) and (3) of `m`; false (after saying so) when a time is missing.
inline bool MedirContraLibpq(RelatorioMedido* m, TemposContraLibpq& t);

// (1) Planning and execution as the server times them.
inline void TempoNoServidor(benchmark::State& estado, RelatorioMedido* m) {
    for (auto _ : estado)
        estado.SetIterationTime(MsNoServidor(m->relatorio->sqlPrincipal) / 1000.0);
}

// (2) The statement opened and every printed field of every row read.
inline void LeituraDasLinhas(benchmark::State& estado, RelatorioMedido* m) {
    LerCampos(estado, m->relatorio->sqlPrincipal, m->campos, m->quantosCampos);
}

// (3) The page model: the report opens its statement and lays it out.
inline void ModeloDePaginas(benchmark::State& estado, RelatorioMedido* m) {
    int paginas = 0;
    for (auto _ : estado) {
        m->relatorio->sqlPrincipal.Close();
        const relatorio::Documento doc = m->relatorio->Gerar();
        paginas = doc.NumeroPaginas();
    }
    estado.counters["paginas"] = paginas;
}

inline bool MedirContraLibpq(RelatorioMedido* m, TemposContraLibpq& t) {
    benchmark::RegisterBenchmark("LibpqPuro", LibpqPuro, m)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
    benchmark::RegisterBenchmark("CamadaDeDados", LeituraDasLinhas, m)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
    benchmark::RegisterBenchmark("ModeloDePaginas", ModeloDePaginas, m)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3);
    ComparadorTempos comparador;
    benchmark::RunSpecifiedBenchmarks(&comparador);
    benchmark::Shutdown();
    t = {comparador.tempos["LibpqPuro"], comparador.tempos["CamadaDeDados"],
         comparador.tempos["ModeloDePaginas"]};
    if (t.libpq > 0 && t.camada > 0 && t.modelo > 0) return true;
    std::fprintf(stderr, "faltam tempos: rode os três benchmarks\n");
    return false;
}

// The names the three measures of one report run under.
struct NomesMedidas {
    std::string servidor;
    std::string leitura;
    std::string modelo;
};

// (1), (2) and (3) of `m` registered under `nomes`, in milliseconds, five
// repetitions each.
inline void RegistrarMedidas(RelatorioMedido* m, const NomesMedidas& nomes) {
    benchmark::RegisterBenchmark(nomes.servidor.c_str(), TempoNoServidor, m)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Repetitions(5);
    benchmark::RegisterBenchmark(nomes.leitura.c_str(), LeituraDasLinhas, m)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
    benchmark::RegisterBenchmark(nomes.modelo.c_str(), ModeloDePaginas, m)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
}

// The times of a report's three measures and their ratios: reading within
// 1.5 times the server, the page model within 3 times the reading.
struct TemposRelatorio {
    double servidor = 0;
    double leitura = 0;
    double modelo = 0;
    double RazaoLeitura() const { return leitura / servidor; }
    double RazaoModelo() const { return modelo / leitura; }
    bool LeituraOk() const { return RazaoLeitura() <= 1.5; }
    bool ModeloOk() const { return RazaoModelo() <= 3.0; }
    bool Ok() const { return LeituraOk() && ModeloOk(); }
};

// The times the comparator kept under `nomes`; false, with the words on
// stderr (after `quem`, when given), when one of them is missing.
inline bool LerTempos(ComparadorTempos& comparador, const NomesMedidas& nomes,
                      TemposRelatorio& tempos, const char* quem = nullptr) {
    tempos = {comparador.tempos[nomes.servidor], comparador.tempos[nomes.leitura],
              comparador.tempos[nomes.modelo]};
    if (tempos.servidor > 0 && tempos.leitura > 0 && tempos.modelo > 0) return true;
    if (quem)
        std::fprintf(stderr, "%s: faltam tempos; rode os três benchmarks\n", quem);
    else
        std::fprintf(stderr, "faltam tempos: rode os três benchmarks\n");
    return false;
}

// The names a bench of one report gives its three measures.
inline const NomesMedidas kNomesMedidas{"TempoNoServidor", "LeituraDasLinhas", "ModeloDePaginas"};

// The names of the three measures of the report called `qual` in a bench of
// several reports: "TempoNoServidor" + qual, and so on.
inline NomesMedidas NomesDoRelatorio(const char* qual) {
    return {kNomesMedidas.servidor + qual, kNomesMedidas.leitura + qual,
            kNomesMedidas.modelo + qual};
}

// Google Benchmark started with its repetitions interleaved at random, so that
// a busy minute falls on the server's time and on the reading alike rather
// than on one of them (the command line may say otherwise).
inline void IniciarIntercalado(int argc, char** argv) {
    std::vector<char*> argumentos(argv, argv + argc);
    char intercalar[] = "--benchmark_enable_random_interleaving=true";
    argumentos.insert(argumentos.begin() + 1, intercalar);
    int quantos = static_cast<int>(argumentos.size());
    benchmark::Initialize(&quantos, argumentos.data());
}

// The three measures of the one report `m` (kNomesMedidas) registered after
// any the program has of its own, every benchmark run, and the report's times
// read into `tempos`; false when one of them is missing.
inline bool RodarMedidas(RelatorioMedido* m, TemposRelatorio& tempos) {
    RegistrarMedidas(m, kNomesMedidas);
    ComparadorTempos comparador;
    benchmark::RunSpecifiedBenchmarks(&comparador);
    benchmark::Shutdown();
    return LerTempos(comparador, kNomesMedidas, tempos);
}

// Lines (1) to (3) of the summary, each ratio against its limit.
inline void ImprimirTempos(const TemposRelatorio& t) {
    std::printf(
        "  (1) servidor, EXPLAIN ANALYZE:   %8.1f ms\n"
        "  (2) abrir e ler as linhas:        %8.1f ms   (2)/(1) = %.2f (limite 1,50) %s\n"
        "  (3) modelo de páginas, Gerar():   %8.1f ms   (3)/(2) = %.2f (limite 3,00) %s\n",
        t.servidor, t.leitura, t.RazaoLeitura(), Limite(t.LeituraOk()), t.modelo, t.RazaoModelo(),
        Limite(t.ModeloOk()));
}

// The summary of the report `qual`: its title, lines of `mandados` generated
// writs, the three times and their ratios; whether both ratios keep to their
// limits (false, with the words on stderr, when a time is missing).
inline bool RelatarRelatorio(ComparadorTempos& comparador, const char* qual, const char* titulo,
                             int linhas, int mandados) {
    TemposRelatorio t;
    if (!LerTempos(comparador, NomesDoRelatorio(qual), t, titulo)) return false;
    std::printf("\n%s: %d linhas de %d mandados gerados\n", titulo, linhas, mandados);
    ImprimirTempos(t);
    return t.Ok();
}

}  // namespace bench
