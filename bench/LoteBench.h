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
    for (const QString& m : mensagens)
        std::printf("  mensagem do programa: %s\n", m.toUtf8().constData());
    if (!problemas.isEmpty()) {
        std::printf("\nVERIFICAÇÕES FALHARAM:\n");
        for (const QString& p : problemas) std::printf("  %s\n", p.toUtf8().constData());
        return 1;
    }
    std::printf(
        "\nVerificações: nenhum erro, cada processo %s uma vez, nada do EXPLAIN ficou "
        "gravado\n",
        verificado);
    return 0;
}

}  // namespace bench
