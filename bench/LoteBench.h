#pragma once

// What the batch benchmarks share: a district made anew with a sample of its cases, a
// connection as one of the demonstration's desks, and reading a batch procedure's answer.

#include <QString>
#include <QStringList>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "ComumBench.h"
#include "DistritoBench.h"
#include "platform/db/Query.h"

namespace bench {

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

}  // namespace bench
