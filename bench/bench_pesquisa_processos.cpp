// The case searches on a district of 1,000,000 cases with their parties,
// lawyers, distributions and slips, generated in a fresh database of its
// own. For each kind of search: the time the workstation waits (the
// statement run through the data layer and every field of every row read)
// against the time PostgreSQL reports for the same statement (EXPLAIN
// ANALYZE, planning plus execution), the median of several runs of each;
// and, from the plans of the statements inside the procedures, whether the
// name and number searches read the case and party tables through indexes.
//
// Not a test: run it with scripts/bench bench_pesquisa_processos.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ComumBench.h"
#include "DistritoBench.h"
#include "MedicaoBench.h"
#include "platform/db/Migracoes.h"
#include "platform/db/Query.h"

namespace {

constexpr int kProcessos = 1000000;
constexpr int kRepeticoes = 31;
constexpr double kRazaoMaxima = 1.5;
// Below a millisecond on the server the ratio measures the fixed cost of a
// round trip (the protocol over the socket, the result copied into the
// buffer, each field turned into a value) rather than the search: two such
// searches read 1.6x on a quiet machine at 0.13-0.16 ms over the server.
// There a search also passes when the workstation waits at most this much
// longer than the server works: half a millisecond is three times that fixed
// cost, so a real slowdown of the data layer (a copy per row, a second round
// trip) still shows, and nobody at a workstation notices it.
constexpr double kServidorRapidoMs = 1.0;
constexpr double kSobraMaximaMs = 0.5;
const QString kBanco = QStringLiteral("lumorapg_bench_processos");

struct Busca {
    const char* nome;
    bool exigeIndices;  // name and number searches
    QString funcao;
    QVariantList argumentos;
};

void Preparar(Query& consulta, const QString& prefixo, const Busca& busca) {
    QStringList marcas;
    for (int i = 0; i < busca.argumentos.size(); ++i) marcas << QStringLiteral(":p%1").arg(i);
    consulta.setSql(prefixo + QStringLiteral("select * from %1(%2)")
                                  .arg(busca.funcao, marcas.join(QStringLiteral(", "))));
    for (int i = 0; i < busca.argumentos.size(); ++i) {
        Parametro& parametro = consulta.ParamByName(QStringLiteral("p%1").arg(i));
        if (busca.argumentos[i].isValid())
            parametro = busca.argumentos[i];
        else
            parametro.Clear();
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!AmbienteBenchPronto()) return 1;
    try {
        std::printf("Banco %s: migrações, distrito de demonstração e %d processos gerados\n",
                    kBanco.toUtf8().constData(), kProcessos);
        {
            QElapsedTimer relogio;
            relogio.start();
            bench::RecriarBanco(kBanco);
            std::printf("  %-44s %7.1f s\n", "migrações e demonstração",
                        relogio.elapsed() / 1000.0);
        }
        Conexao conexao;
        conexao.Open(bench::ParametrosLongos(kBanco));
        bench::GerarDistrito(conexao, kProcessos);

        // Known values of the generated data: case 500002 (even: office 1, in
        // progress), its author (party 1000004), that party's CPF and birth
        // date, the author's lawyer, its slip and a precatory letter.
        Query dado(
            conexao,
            QStringLiteral("select p.intNSequencial, p.intNDV, p.intNAno, p.intNUnidadeOrigemId, "
                           "pa.strParte,\n"
                           "       d.strDocumento, to_char(f.dtaNascimento, 'DD/MM/YYYY') as "
                           "nascimento, a.strAdvogado, a.strOAB,\n"
                           "       b.intNumeroBoleto::text as boleto\n"
                           "  from tblProcesso p\n"
                           "  join tblProcessoParte pp on pp.intProcessoId = p.intProcessoId and "
                           "pp.intParteId = 2 * p.intProcessoId\n"
                           "  join tblParte pa on pa.intParteId = pp.intParteId\n"
                           "  join tblParteDocumento d on d.intParteId = pa.intParteId\n"
                           "  join tblParteFisica f on f.intParteId = pa.intParteId\n"
                           "  join tblProcessoParteAdvogado ppa on ppa.intProcessoParteId = "
                           "pp.intProcessoParteId\n"
                           "  join tblAdvogado a on a.intAdvogadoId = ppa.intAdvogadoId\n"
                           "  join tblBoleto b on b.intBoletoId = p.intBoletoId\n"
                           " where p.intProcessoId = 500002 and p.intMunicipioComarcaId = 2101"));
        dado.Open();
        const auto campo = [&dado](const char* nome) {
            return dado.FieldByName(QLatin1String(nome)).AsString();
        };
        const QString nome = campo("strParte");
        const QStringList partesDoNome = nome.split(u' ');
        const QVariant N;
        const QVariantList consulta{1, 8, N, N, N};
        const QVariantList escolha{1, 2, 1, N, N};
        const auto parte = [&](const QVariant& padrao, const QVariantList& escopo,
                               const QVariantList& extra = {}) {
            return QVariantList{padrao, 2101, N, N, N, N} + escopo + extra;
        };
        const std::vector<Busca> buscas{
            {"numero_unico", true, QStringLiteral("SP_EscolherProcesso_NumeroUnico_1"),
             QVariantList{campo("intNSequencial").toInt(), campo("intNDV").toInt(),
                          campo("intNAno").toInt(), campo("intNUnidadeOrigemId").toInt(), 2101} +
                 consulta},
            {"numero_antigo", true, QStringLiteral("SP_EscolherProcesso_NumeroAntigo_1"),
             QVariantList{500002, 2101} + consulta},
            {"parte_nome_inicio", true, QStringLiteral("SP_EscolherProcesso_Parte_1"),
             parte(nome + u'%', consulta)},
            {"parte_nome_inicio_escolha", true, QStringLiteral("SP_EscolherProcesso_Parte_1"),
             parte(nome + u'%', escolha)},
            {"parte_nome_meio", true, QStringLiteral("SP_EscolherProcesso_Parte_1"),
             parte(u'%' + partesDoNome.mid(1).join(u' ') + u'%', consulta)},
            {"parte_cpf", true, QStringLiteral("SP_EscolherProcesso_Parte_1"),
             parte(QStringLiteral("%"), consulta, {1, campo("strDocumento"), N})},
            {"parte_nascimento", true, QStringLiteral("SP_EscolherProcesso_Parte_1"),
             parte(partesDoNome.first() + u'%', consulta,
                   {N, N, campo("nascimento") + QStringLiteral(" 00:00:00")})},
            {"advogado_nome", true, QStringLiteral("SP_EscolherProcesso_Advogado_1"),
             QVariantList{1, campo("strAdvogado") + u'%', 2101, QStringLiteral("N")} + consulta},
            {"advogado_oab", true, QStringLiteral("SP_EscolherProcesso_Advogado_1"),
             QVariantList{2, u'%' + campo("strOAB") + u'%', 2101, QStringLiteral("N")} + consulta},
            {"boleto", true, QStringLiteral("SP_EscolherProcesso_Outros_1"),
             QVariantList{3, u'%' + campo("boleto") + u'%', 2101} + consulta},
            {"precatoria", true, QStringLiteral("SP_EscolherProcesso_Outros_1"),
             QVariantList{2, QStringLiteral("%40001/2001%"), 2101} + consulta},
        };

        // The plans of the statements inside the procedures, as notices.
        QStringList planos;
        conexao.InfoMessage = [&planos](const QString& aviso) { planos << aviso; };
        const QRegularExpression varredura(
            QStringLiteral(
                "Seq Scan on "
                "(tblprocesso|tblparte|tblprocessoparte|tblpartefisica|tblpartedocumento|"
                "tblprocessoparteadvogado|tbladvogado|tblboleto|tblcartaprecatoria)\\b"),
            QRegularExpression::CaseInsensitiveOption);

        std::printf("\n%-26s %6s %12s %12s %9s %7s  %s\n", "busca", "linhas", "cliente ms",
                    "servidor ms", "sobra ms", "razão", "índices");
        int falhas = 0;
        Query cliente(conexao);
        Query explicar(conexao);
        for (const Busca& busca : buscas) {
            Preparar(cliente, QString(), busca);
            Preparar(explicar, QStringLiteral("explain (analyze, format json) "), busca);
            int linhas = 0;
            const auto [c, s] = bench::MedirRepetindo(cliente, explicar, kRepeticoes, linhas);
            planos.clear();
            conexao.Executar(
                QStringLiteral("load 'auto_explain'; set auto_explain.log_min_duration = 0; "
                               "set auto_explain.log_nested_statements = on; set "
                               "auto_explain.log_level = notice"));
            cliente.Open();
            conexao.Executar(QStringLiteral("set auto_explain.log_min_duration = -1"));
            QStringList varridas;
            for (const QString& plano : planos) {
                auto achados = varredura.globalMatch(plano);
                while (achados.hasNext()) {
                    const QString tabela = achados.next().captured(1).toLower();
                    if (!varridas.contains(tabela)) varridas << tabela;
                }
            }
            const double razao = c / s;
            const bool tempoOk =
                razao <= kRazaoMaxima || (s < kServidorRapidoMs && c - s <= kSobraMaximaMs);
            const bool indicesOk = !busca.exigeIndices || varridas.isEmpty();
            const bool ok = tempoOk && indicesOk && linhas > 0;
            if (!ok) ++falhas;
            std::printf(
                "%-26s %6d %12.3f %12.3f %9.3f %7.2f  %s%s\n", busca.nome, linhas, c, s, c - s,
                razao,
                varridas.isEmpty()
                    ? "sim"
                    : ("varredura: " + varridas.join(QStringLiteral(", "))).toUtf8().constData(),
                ok ? "" : "   <-- FALHA");
            std::fflush(stdout);
        }
        std::printf(
            "\nlimite da razão cliente/servidor: %.2f (ou, abaixo de %.1f ms no servidor, "
            "até %.1f ms a mais no cliente); %s\n",
            kRazaoMaxima, kServidorRapidoMs, kSobraMaximaMs,
            falhas ? "há buscas fora do limite" : "todas as buscas dentro do limite");
        // The generated district takes some gigabytes: it goes with the run.
        conexao.Close();
        Conexao postgres;
        postgres.Open(bench::ParametrosLongos(QStringLiteral("postgres")));
        postgres.Executar(QStringLiteral("drop database if exists %1 with (force)").arg(kBanco),
                          600);
        return falhas ? 2 : 0;
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "falha: %s\n", erro.what());
        return 1;
    }
}
