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
#include "platform/db/Migracoes.h"
#include "platform/db/Query.h"

namespace {

ParametrosConexao ParametrosBenchComTempo(const QString& banco) {
    ParametrosConexao p = ParametrosBench(banco);
    p.tempoLimiteSegundos = 60;
    return p;
}

constexpr int kProcessos = 1000000;
constexpr int kPrimeiroProcesso = 1001;  // above the demonstration cases
constexpr int kAdvogados = 20000;
// Distribution ids above those of the demonstration district.
constexpr int kDeslocamentoDistribuicao = 10000000;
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

// Names from fixed lists, so that a full name of four parts is shared by a
// few dozen of the two million parties.
const char* const kNomes =
    "'ANA','MARIA','JOSÉ','JOÃO','ANTÔNIO','FRANCISCO','CARLOS','PAULO','PEDRO','LUCAS',"
    "'LUIZ','MARCOS','LUÍS','GABRIEL','RAFAEL','FRANCISCA','ANTÔNIA','ADRIANA','JULIANA',"
    "'MÁRCIA','FERNANDA','PATRÍCIA','ALINE','SANDRA','CAMILA','AMANDA','BRUNO','EDUARDO',"
    "'FELIPE','RAIMUNDO','RODRIGO','MANOEL','MATEUS','ANDRÉ','FERNANDO','FÁBIO','LEONARDO',"
    "'GUSTAVO','GUILHERME','DANIEL'";
const char* const kMeios =
    "'APARECIDA','BEATRIZ','CRISTINA','HELENA','LÚCIA','CONCEIÇÃO','AUGUSTO','HENRIQUE',"
    "'EDUARDO','ROBERTO','VITÓRIA','LUIZA','CLARA','JÚLIA','CECÍLIA','MIGUEL','ARTUR',"
    "'HEITOR','BERNARDO','DAVI','TEREZA','ROSA','GRAÇA','DAS DORES','DE FÁTIMA','INÊS',"
    "'VICENTE','CÉSAR','OTÁVIO','SÉRGIO'";
const char* const kSobrenomes =
    "'SILVA','SANTOS','OLIVEIRA','SOUZA','RODRIGUES','FERREIRA','ALVES','PEREIRA',"
    "'LIMA','GOMES','COSTA','RIBEIRO','MARTINS','CARVALHO','ALMEIDA','LOPES','SOARES',"
    "'FERNANDES','VIEIRA','BARBOSA','ROCHA','DIAS','NASCIMENTO','ANDRADE','MOREIRA',"
    "'NUNES','MARQUES','MACHADO','MENDES','FREITAS','CARDOSO','RAMOS','GONÇALVES',"
    "'SANTANA','TEIXEIRA','ARAÚJO','PINTO','CAVALCANTI','MONTEIRO','MOURA','CORREIA',"
    "'BATISTA','CAMPOS','REIS','MOTA','QUIROGA','TAVARES','PACHECO','SIQUEIRA','BRANDÃO'";

QString Nome(const QString& id) {
    return QStringLiteral(
               "(array[%1])[1 + %4 %% 40] || ' ' || (array[%2])[1 + (%4 / 40) %% 30] || ' ' || "
               "(array[%3])[1 + (%4 / 1200) %% 50] || ' ' || (array[%3])[1 + (%4 / 60000) %% 50]")
        .arg(QString::fromUtf8(kNomes), QString::fromUtf8(kMeios), QString::fromUtf8(kSobrenomes),
             id)
        .replace(QStringLiteral("%%"), QStringLiteral("%"));
}

void Executar(Conexao& conexao, const QString& rotulo, const QString& sql) {
    QElapsedTimer relogio;
    relogio.start();
    conexao.Executar(sql, 3600);
    std::printf("  %-44s %7.1f s\n", rotulo.toUtf8().constData(), relogio.elapsed() / 1000.0);
    std::fflush(stdout);
}

// The million cases of district 2101, in the two registry offices of the
// demonstration district, one in twenty under secrecy, with an author and a
// defendant each (natural persons with a mother, a birth date and a CPF),
// a lawyer for the author, a distribution, a status, a slip, and a
// precatory letter for one in twenty.
void Gerar(Conexao& conexao) {
    // The generated rows are consistent by construction: the foreign-key
    // triggers are left out while they load.
    conexao.Executar(
        QStringLiteral("set maintenance_work_mem = '512MB'; set gin_pending_list_limit = '64MB'; "
                       "set session_replication_role = replica"));
    const QString casos = QStringLiteral("generate_series(%1, %2) g")
                              .arg(kPrimeiroProcesso)
                              .arg(kPrimeiroProcesso + kProcessos - 1);
    Executar(conexao, QStringLiteral("boletos"),
             QStringLiteral("insert into tblBoleto (intBoletoId, intNumeroBoleto, "
                            "intMunicipioComarcaId, intBoletoStatusId)\n"
                            "select g, 30000000000 + g::bigint * 7, 2101, 2 from %1")
                 .arg(casos));
    Executar(conexao, QStringLiteral("processos (um INSERT ... SELECT)"),
             QStringLiteral(
                 "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intNSequencial, "
                 "intNDV, intNAno,\n"
                 "                         intNUnidadeOrigemId, strNumeroUnico, dtaAbertura, "
                 "intSetorId, bolSegredoJustica,\n"
                 "                         intCompetenciaId, intClasseCNJId, intProcessoFaseId, "
                 "monAcao, intBoletoId)\n"
                 "select g, 2101, g, n.dv, n.ano, n.origem,\n"
                 "       lpad(g::text, 7, '0') || '-' || lpad(n.dv::text, 2, '0') || '.' || n.ano "
                 "|| '.8.26.' || n.origem,\n"
                 "       timestamp '2000-01-01' + (g % 9000) * interval '1 day', 2 + g % 2,\n"
                 "       case when g % 20 = 0 then 'S' else 'N' end, 1 + g % 2, case when g % 2 = "
                 "0 then 7 else 283 end, 1,\n"
                 "       (g % 100000) * 10.5, g\n"
                 "  from %1\n"
                 " cross join lateral (select 2000 + g % 25 as ano, 4101 + g % 2 as origem) a\n"
                 " cross join lateral (select a.ano, a.origem,\n"
                 "                            fnCalculaMOD97((lpad(g::text, 7, '0') || a.ano || "
                 "'826')::numeric, a.origem) as dv) n")
                 .arg(casos));
    Executar(conexao, QStringLiteral("distribuições, status e referências"),
             QStringLiteral("insert into tblDistribuicao (intDistribuicaoId, "
                            "intMunicipioComarcaId, intProcessoId, dtaDistribuicao,\n"
                            "                             intTipoDistribuicaoId, intVaraId, "
                            "intCartorioId, intJuizId)\n"
                            "select %2 + g, 2101, g, timestamp '2000-01-01' + (g % 9000) * "
                            "interval '1 day', 1, 1 + g % 2, 1 + g % 2,\n"
                            "       1 + g % 2\n"
                            "  from %1;\n"
                            "insert into tblProcessoStatusHistorico (intProcessoStatusHistoricoId, "
                            "intMunicipioComarcaId, intProcessoId,\n"
                            "                                        intProcessoStatusId)\n"
                            "select g, 2101, g, case when g % 10 = 0 then 3 else 1 end from %1;\n"
                            "insert into tblProcessoReferencia (intProcessoId, "
                            "intMunicipioComarcaId, intDistribuicaoId,\n"
                            "                                   intProcessoStatusHistoricoId)\n"
                            "select g, 2101, %2 + g, g from %1")
                 .arg(casos)
                 .arg(kDeslocamentoDistribuicao));
    const QString partes = QStringLiteral("generate_series(%1, %2) p")
                               .arg(2 * kPrimeiroProcesso)
                               .arg(2 * (kPrimeiroProcesso + kProcessos) - 1);
    Executar(conexao, QStringLiteral("partes (2 por processo)"),
             QStringLiteral("insert into tblParte (intParteId, strParte, intTipoParteId, "
                            "strEndereco, strBairro, intMunicipioComarcaId)\n"
                            "select p, %1, 1, 'RUA ' || (p % 5000) || ', ' || (p % 997), 'BAIRRO ' "
                            "|| (p % 300), 2101 from %2")
                 .arg(Nome(QStringLiteral("p")), partes));
    Executar(conexao, QStringLiteral("pessoas físicas e CPFs"),
             QStringLiteral(
                 "insert into tblParteFisica (intParteId, strMae, dtaNascimento, "
                 "intMunicipioComarcaId)\n"
                 "select p, %1, timestamp '1950-01-01' + ((p::bigint * 7919) % 18250) * interval "
                 "'1 day', 2101 from %2;\n"
                 "insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento)\n"
                 "select p, 1, lpad(((p::bigint * 104729) % 100000000000)::text, 11, '0') from %2")
                 .arg(Nome(QStringLiteral("(p + 7)")), partes));
    Executar(conexao, QStringLiteral("partes dos processos"),
             QStringLiteral("insert into tblProcessoParte (intProcessoParteId, "
                            "intMunicipioComarcaId, intProcessoId, intParteId,\n"
                            "                              intTipoParticipacaoId, bolParteAutora)\n"
                            "select p, 2101, p / 2, p, 1 + p % 2, case when p % 2 = 0 then 'S' "
                            "else 'N' end from %1")
                 .arg(partes));
    Executar(
        conexao, QStringLiteral("advogados e seus vínculos"),
        QStringLiteral(
            "insert into tblAdvogado (intAdvogadoId, strAdvogado, strOAB, intUFOABId, bolAdvogado, "
            "intMunicipioComarcaId)\n"
            "select a, %1, (100000 + a)::text, 10, 'S', 2101 from generate_series(1001, %2) a;\n"
            "insert into tblProcessoParteAdvogado (intProcessoParteId, intAdvogadoId, "
            "intTipoAdvogadoId)\n"
            "select 2 * g, 1001 + g % %3, 1 from %4")
            .arg(Nome(QStringLiteral("(a * 31)")))
            .arg(1000 + kAdvogados)
            .arg(kAdvogados)
            .arg(casos));
    Executar(conexao, QStringLiteral("cartas precatórias"),
             QStringLiteral("insert into tblCartaPrecatoria (intProcessoId, intMunicipioComarcaId, "
                            "strNumero, dtaExpedicao)\n"
                            "select g, 2101, (g % 100000) || '/' || (2000 + g % 25), timestamp "
                            "'2010-01-01' + (g % 4000) * interval '1 day'\n"
                            "  from %1 where g % 20 = 1")
                 .arg(casos));
    // VACUUM also moves the rows gathered in the pending lists of the
    // trigram indexes into the indexes themselves.
    conexao.Executar(QStringLiteral("reset session_replication_role"));
    Executar(conexao, QStringLiteral("VACUUM ANALYZE"), QStringLiteral("vacuum analyze"));
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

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

// What the workstation waits for: the statement and every field read.
double TempoCliente(Query& consulta, int& linhas) {
    QElapsedTimer relogio;
    relogio.start();
    consulta.Open();
    qint64 soma = 0;
    for (; !consulta.Eof(); consulta.Next())
        for (int c = 0; c < consulta.FieldCount(); ++c)
            soma += consulta.Fields(c).AsString().size();
    const double ms = relogio.nsecsElapsed() / 1e6;
    linhas = consulta.RecordCount();
    if (soma < 0) std::printf("%lld", static_cast<long long>(soma));
    return ms;
}

double TempoServidor(Query& explicar) {
    explicar.Open();
    const QJsonObject plano =
        QJsonDocument::fromJson(explicar.Fields(0).AsString().toUtf8()).array().first().toObject();
    return plano.value(QStringLiteral("Planning Time")).toDouble() +
           plano.value(QStringLiteral("Execution Time")).toDouble();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!AmbienteBenchPronto()) return 1;
    try {
        {
            Conexao postgres;
            postgres.Open(ParametrosBenchComTempo(QStringLiteral("postgres")));
            postgres.Executar(QStringLiteral("drop database if exists %1 with (force)").arg(kBanco),
                              600);
        }
        Migracoes::CriarBancoSeFaltar(ParametrosBenchComTempo(QStringLiteral("postgres")), kBanco);
        Conexao conexao;
        conexao.Open(ParametrosBenchComTempo(kBanco));
        std::printf("Banco %s: migrações, distrito de demonstração e %d processos gerados\n",
                    kBanco.toUtf8().constData(), kProcessos);
        {
            QElapsedTimer relogio;
            relogio.start();
            Migracoes migracoes(conexao);
            migracoes.AplicarPasta(QStringLiteral(LUMORAPG_DIR_MIGRACOES),
                                   Migracoes::Tipo::Migracao);
            migracoes.AplicarPasta(QStringLiteral(LUMORAPG_DIR_DEMO),
                                   Migracoes::Tipo::Demonstracao);
            std::printf("  %-44s %7.1f s\n", "migrações e demonstração",
                        relogio.elapsed() / 1000.0);
        }
        Gerar(conexao);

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
            TempoCliente(cliente,
                         linhas);  // the procedures' first run in the session compiles them
            TempoServidor(explicar);
            std::vector<double> tempoCliente, tempoServidor;
            for (int i = 0; i < kRepeticoes; ++i) {
                tempoCliente.push_back(TempoCliente(cliente, linhas));
                tempoServidor.push_back(TempoServidor(explicar));
            }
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
            const double c = Mediana(tempoCliente);
            const double s = Mediana(tempoServidor);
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
        postgres.Open(ParametrosBenchComTempo(QStringLiteral("postgres")));
        postgres.Executar(QStringLiteral("drop database if exists %1 with (force)").arg(kBanco),
                          600);
        return falhas ? 2 : 0;
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "falha: %s\n", erro.what());
        return 1;
    }
}
