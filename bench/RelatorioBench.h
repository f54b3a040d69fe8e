#pragma once

// What the benchmarks of a printed report on a generated district share: the
// registry office's clerk logged on as the program's session, a database kept
// between runs (LUMORAPG_BENCH_MANTER=1), the server's own time of a report's
// statement under EXPLAIN ANALYZE with the values the report binds, and the
// comparison of two times against a limit.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <functional>

#include "LoteBench.h"
#include "framework/Sessao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Migracoes.h"
#include "platform/db/Query.h"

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

}  // namespace bench
