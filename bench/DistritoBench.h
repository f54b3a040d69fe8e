#pragma once

// What the benchmarks that work on a district share: a fresh database with
// the migrations and the demonstration district, the generated district of
// many cases, four competences of their own whose courts receive the
// benchmark's distributions, the distribution desk's logon, the program's
// own distribution call and the checks of what the distributions wrote.
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include "../tests/support/EntradaDistribuicaoTeste.h"
#include "ComumBench.h"
#include "intake/ExecutarDistribuicao.h"
#include "platform/Mensagens.h"
#include "platform/db/Migracoes.h"
#include "platform/db/Query.h"

namespace bench {

constexpr int kComarca = 2101;
// The benchmark's competences are kPrimeiraCompetencia and the next ones,
// each with kVarasPorCompetencia courts of their own (one registry office,
// one judge and one origin unit each), all for class kClasse.
constexpr int kPrimeiraCompetencia = 90;
constexpr int kCompetencias = 4;
constexpr int kVarasPorCompetencia = 5;
constexpr int kClasse = 90001;
// Generated cases start well above the demonstration cases (whose ids run into the
// thousands), and their parties (twice the case id) above the demonstration parties.
constexpr int kPrimeiroProcesso = 100001;
// Distribution ids of the generated cases, above those of the demonstration.
constexpr int kDeslocamentoDistribuicao = 10000000;

inline ParametrosConexao ParametrosLongos(const QString& banco) {
    ParametrosConexao p = ParametrosBench(banco);
    p.tempoLimiteSegundos = 60;
    return p;
}

// An integer from the environment, or the default when unset or not a number.
inline int InteiroDoAmbiente(const char* nome, int padrao) {
    bool ok = false;
    const int valor = qEnvironmentVariableIntValue(nome, &ok);
    return ok ? valor : padrao;
}

// A text padded to `largura` characters (printf pads bytes, and the names
// have accents).
inline QByteArray Coluna(const QString& texto, int largura) {
    return texto.leftJustified(largura).toUtf8();
}
inline QByteArray Coluna(const char* texto, int largura) {
    return Coluna(QString::fromUtf8(texto), largura);
}

// A database of its own, made anew: migrations and the demonstration district.
inline void ApagarBanco(const QString& banco);

inline void RecriarBanco(const QString& banco) {
    ApagarBanco(banco);
    Migracoes::CriarBancoSeFaltar(ParametrosLongos(QStringLiteral("postgres")), banco);
    Conexao conexao;
    conexao.Open(ParametrosLongos(banco));
    Migracoes migracoes(conexao);
    migracoes.AplicarPasta(Migracoes::PastaMigracoesPadrao(), Migracoes::Tipo::Migracao);
    migracoes.AplicarPasta(Migracoes::PastaDemonstracaoPadrao(), Migracoes::Tipo::Demonstracao);
}

inline void ApagarBanco(const QString& banco) {
    Conexao postgres;
    postgres.Open(ParametrosLongos(QStringLiteral("postgres")));
    Query apagar(postgres, QStringLiteral("select format('drop database if exists %I with "
                                          "(force)', :banco::text) as sql"));
    apagar.ParamByName(u"banco") = banco;
    apagar.Open();
    postgres.Executar(apagar.Fields(0).AsString(), 600);
}

// Whether database `banco` is there with the mark `marca` (its comment),
// which a run writes only once what it kept is complete.
inline bool BancoComMarca(const QString& banco, const QString& marca) {
    try {
        Conexao postgres;
        postgres.Open(ParametrosLongos(QStringLiteral("postgres")));
        Query lida(postgres, QStringLiteral("select shobj_description(oid, 'pg_database') as marca "
                                            "from pg_database where datname = :banco"));
        lida.ParamByName(u"banco") = banco;
        lida.Open();
        return !lida.Eof() && lida.FieldByName(u"marca").AsString() == marca;
    } catch (const std::exception&) {
        return false;
    }
}

// ---------------------------------------------------------------- the generated district

// Names from fixed lists, so that a full name of four parts is shared by a
// few dozen of two million parties and the first three parts by about as
// many.
inline const char* const kNomes =
    "'ANA','MARIA','JOSÉ','JOÃO','ANTÔNIO','FRANCISCO','CARLOS','PAULO','PEDRO','LUCAS',"
    "'LUIZ','MARCOS','LUÍS','GABRIEL','RAFAEL','FRANCISCA','ANTÔNIA','ADRIANA','JULIANA',"
    "'MÁRCIA','FERNANDA','PATRÍCIA','ALINE','SANDRA','CAMILA','AMANDA','BRUNO','EDUARDO',"
    "'FELIPE','RAIMUNDO','RODRIGO','MANOEL','MATEUS','ANDRÉ','FERNANDO','FÁBIO','LEONARDO',"
    "'GUSTAVO','GUILHERME','DANIEL'";
inline const char* const kMeios =
    "'APARECIDA','BEATRIZ','CRISTINA','HELENA','LÚCIA','CONCEIÇÃO','AUGUSTO','HENRIQUE',"
    "'EDUARDO','ROBERTO','VITÓRIA','LUIZA','CLARA','JÚLIA','CECÍLIA','MIGUEL','ARTUR',"
    "'HEITOR','BERNARDO','DAVI','TEREZA','ROSA','GRAÇA','DAS DORES','DE FÁTIMA','INÊS',"
    "'VICENTE','CÉSAR','OTÁVIO','SÉRGIO'";
inline const char* const kSobrenomes =
    "'SILVA','SANTOS','OLIVEIRA','SOUZA','RODRIGUES','FERREIRA','ALVES','PEREIRA',"
    "'LIMA','GOMES','COSTA','RIBEIRO','MARTINS','CARVALHO','ALMEIDA','LOPES','SOARES',"
    "'FERNANDES','VIEIRA','BARBOSA','ROCHA','DIAS','NASCIMENTO','ANDRADE','MOREIRA',"
    "'NUNES','MARQUES','MACHADO','MENDES','FREITAS','CARDOSO','RAMOS','GONÇALVES',"
    "'SANTANA','TEIXEIRA','ARAÚJO','PINTO','CAVALCANTI','MONTEIRO','MOURA','CORREIA',"
    "'BATISTA','CAMPOS','REIS','MOTA','QUIROGA','TAVARES','PACHECO','SIQUEIRA','BRANDÃO'";

// The SQL expression of the generated name of the number `id`.
inline QString NomeGerado(const QString& id) {
    return QStringLiteral(
               "(array[%1])[1 + %4 %% 40] || ' ' || (array[%2])[1 + (%4 / 40) %% 30] || ' ' || "
               "(array[%3])[1 + (%4 / 1200) %% 50] || ' ' || (array[%3])[1 + (%4 / 60000) %% 50]")
        .arg(QString::fromUtf8(kNomes), QString::fromUtf8(kMeios), QString::fromUtf8(kSobrenomes),
             id)
        .replace(QStringLiteral("%%"), QStringLiteral("%"));
}

inline void ExecutarRelatando(Conexao& conexao, const QString& rotulo, const QString& sql) {
    QElapsedTimer relogio;
    relogio.start();
    conexao.Executar(sql, 3600);
    std::printf("  %s %7.1f s\n", Coluna(rotulo, 44).constData(), relogio.elapsed() / 1000.0);
    std::fflush(stdout);
}

// `processos` cases of district 2101, in the two registry offices of the
// demonstration district, one in twenty under secrecy, with an author and a
// defendant each (natural persons with a mother, a birth date and a CPF),
// a lawyer for the author, a distribution, a status, a slip, and a
// precatory letter for one in twenty. Then every key that a sequence hands
// out is moved past the generated rows, and the tables are analysed.
inline void GerarDistrito(Conexao& conexao, int processos, int advogados = 20000) {
    // The generated rows are consistent by construction: the foreign-key
    // triggers are left out while they load.
    conexao.Executar(
        QStringLiteral("set maintenance_work_mem = '512MB'; set gin_pending_list_limit = '64MB'; "
                       "set session_replication_role = replica"));
    const QString casos = QStringLiteral("generate_series(%1, %2) g")
                              .arg(kPrimeiroProcesso)
                              .arg(kPrimeiroProcesso + processos - 1);
    ExecutarRelatando(conexao, QStringLiteral("boletos"),
                      QStringLiteral("insert into tblBoleto (intBoletoId, intNumeroBoleto, "
                                     "intMunicipioComarcaId, intBoletoStatusId)\n"
                                     "select g, 30000000000 + g::bigint * 7, 2101, 2 from %1")
                          .arg(casos));
    ExecutarRelatando(
        conexao, QStringLiteral("processos (um INSERT ... SELECT)"),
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
    ExecutarRelatando(
        conexao, QStringLiteral("distribuições, status e referências"),
        QStringLiteral("insert into tblDistribuicao (intDistribuicaoId, "
                       "intMunicipioComarcaId, intProcessoId, dtaDistribuicao,\n"
                       "                             intTipoDistribuicaoId, "
                       "intVaraId, intCartorioId, intJuizId)\n"
                       "select %2 + g, 2101, g, timestamp '2000-01-01' + (g % 9000) "
                       "* interval '1 day', 1, 1 + g % 2, 1 + g % 2,\n"
                       "       1 + g % 2\n"
                       "  from %1;\n"
                       "insert into tblProcessoStatusHistorico "
                       "(intProcessoStatusHistoricoId, intMunicipioComarcaId, "
                       "intProcessoId,\n"
                       "                                        intProcessoStatusId)\n"
                       "select g, 2101, g, case when g % 10 = 0 then 3 else 1 end "
                       "from %1;\n"
                       "insert into tblProcessoReferencia (intProcessoId, "
                       "intMunicipioComarcaId, intDistribuicaoId,\n"
                       "                                   "
                       "intProcessoStatusHistoricoId)\n"
                       "select g, 2101, %2 + g, g from %1")
            .arg(casos)
            .arg(kDeslocamentoDistribuicao));
    const QString partes = QStringLiteral("generate_series(%1, %2) p")
                               .arg(2 * kPrimeiroProcesso)
                               .arg(2 * (kPrimeiroProcesso + processos) - 1);
    ExecutarRelatando(conexao, QStringLiteral("partes (2 por processo)"),
                      QStringLiteral("insert into tblParte (intParteId, strParte, intTipoParteId, "
                                     "strEndereco, strBairro, intMunicipioComarcaId)\n"
                                     "select p, %1, 1, 'RUA ' || (p % 5000) || ', ' || (p % 997), "
                                     "'BAIRRO ' || (p % 300), 2101 from %2")
                          .arg(NomeGerado(QStringLiteral("p")), partes));
    ExecutarRelatando(
        conexao, QStringLiteral("pessoas físicas e CPFs"),
        QStringLiteral(
            "insert into tblParteFisica (intParteId, strMae, dtaNascimento, "
            "intMunicipioComarcaId)\n"
            "select p, %1, timestamp '1950-01-01' + ((p::bigint * 7919) % 18250) * interval "
            "'1 day', 2101 from %2;\n"
            "insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento)\n"
            "select p, 1, lpad(((p::bigint * 104729) % 100000000000)::text, 11, '0') from %2")
            .arg(NomeGerado(QStringLiteral("(p + 7)")), partes));
    ExecutarRelatando(conexao, QStringLiteral("partes dos processos"),
                      QStringLiteral("insert into tblProcessoParte (intProcessoParteId, "
                                     "intMunicipioComarcaId, intProcessoId, intParteId,\n"
                                     "                              intTipoParticipacaoId, "
                                     "bolParteAutora)\n"
                                     "select p, 2101, p / 2, p, 1 + p % 2, case when p % 2 = 0 "
                                     "then 'S' else 'N' end from %1")
                          .arg(partes));
    // Generated lawyers take ids far above the demonstration's own (which
    // reach into the thousands).
    ExecutarRelatando(conexao, QStringLiteral("advogados e seus vínculos"),
                      QStringLiteral("insert into tblAdvogado (intAdvogadoId, strAdvogado, strOAB, "
                                     "intUFOABId, bolAdvogado, intMunicipioComarcaId)\n"
                                     "select a, %1, (100000 + a)::text, 10, 'S', 2101 from "
                                     "generate_series(100001, %2) a;\n"
                                     "insert into tblProcessoParteAdvogado (intProcessoParteId, "
                                     "intAdvogadoId, intTipoAdvogadoId)\n"
                                     "select 2 * g, 100001 + g % %3, 1 from %4")
                          .arg(NomeGerado(QStringLiteral("(a * 31)")))
                          .arg(100000 + advogados)
                          .arg(advogados)
                          .arg(casos));
    ExecutarRelatando(
        conexao, QStringLiteral("cartas precatórias"),
        QStringLiteral("insert into tblCartaPrecatoria (intProcessoId, intMunicipioComarcaId, "
                       "strNumero, dtaExpedicao)\n"
                       "select g, 2101, (g % 100000) || '/' || (2000 + g % 25), timestamp "
                       "'2010-01-01' + (g % 4000) * interval '1 day'\n"
                       "  from %1 where g % 20 = 1")
            .arg(casos));
    conexao.Executar(QStringLiteral("reset session_replication_role"));
    // Keys that a sequence hands out (identity or serial columns) continue
    // after the generated rows, whichever tables have them.
    ExecutarRelatando(
        conexao, QStringLiteral("sequências depois das linhas geradas"),
        QStringLiteral(
            "do $$\n"
            "declare c record; v_maior bigint;\n"
            "begin\n"
            "  for c in select n.nspname as esquema, t.relname as tabela, a.attname as coluna,\n"
            "                  s.oid::regclass::text as sequencia\n"
            "             from pg_depend d\n"
            "             join pg_class s on s.oid = d.objid and s.relkind = 'S'\n"
            "             join pg_class t on t.oid = d.refobjid\n"
            "             join pg_namespace n on n.oid = t.relnamespace\n"
            "             join pg_attribute a on a.attrelid = t.oid and a.attnum = d.refobjsubid\n"
            "            where d.classid = 'pg_class'::regclass and d.refclassid = "
            "'pg_class'::regclass\n"
            "              and d.deptype in ('a', 'i') and n.nspname = 'public'\n"
            "  loop\n"
            "    execute format('select max(%I)::bigint from %I.%I', c.coluna, c.esquema, "
            "c.tabela) into v_maior;\n"
            "    if v_maior is not null then\n"
            "      perform setval(c.sequencia, greatest(v_maior, 1));\n"
            "    end if;\n"
            "  end loop;\n"
            "end $$"));
    // VACUUM also moves the rows gathered in the pending lists of the
    // trigram indexes into the indexes themselves.
    ExecutarRelatando(conexao, QStringLiteral("VACUUM ANALYZE"), QStringLiteral("vacuum analyze"));
}

// ---------------------------------------------------------------- the benchmark's competences

// The competences that receive the benchmark's distributions, each with
// courts that may take every case: active, with a registry office, a judge
// in office and an origin unit of their own, and no exceptional period.
inline void PrepararCompetencias(Conexao& conexao) {
    const int varas = kCompetencias * kVarasPorCompetencia;
    conexao.Executar(
        QStringLiteral(
            "insert into tblCompetencia (intCompetenciaId, strCompetencia)\n"
            "  select %1 + c, 'Competência de Carga ' || c from generate_series(0, %2 - 1) c;\n"
            "insert into tblClasseCNJ (intClasseCNJId, strClasseCNJ, intClasseCNJPaiId, "
            "intClassificacaoId)\n"
            "  values (%4, 'Classe de Carga', 1, 1);\n"
            "insert into tblCompetenciaClasseCNJ (intCompetenciaId, intClasseCNJId)\n"
            "  select %1 + c, %4 from generate_series(0, %2 - 1) c;\n"
            "insert into tblCartorio (intCartorioId, intMunicipioComarcaId, strCartorio)\n"
            "  select %1 + i, 2101, 'Cartório de Carga ' || i from generate_series(0, %3 - 1) i;\n"
            "insert into tblVara (intVaraId, intMunicipioComarcaId, strVara, intUnidadeOrigemId)\n"
            "  select %1 + i, 2101, 'Vara de Carga ' || i, 4190 + i from generate_series(0, %3 - "
            "1) i;\n"
            "insert into tblVaraCartorio (intVaraCartorioId, intMunicipioComarcaId, intVaraId, "
            "intCartorioId)\n"
            "  select %1 + i, 2101, %1 + i, %1 + i from generate_series(0, %3 - 1) i;\n"
            "insert into tblJuiz (intJuizId, strJuiz)\n"
            "  select %1 + i, 'Juiz de Carga ' || i from generate_series(0, %3 - 1) i;\n"
            "insert into tblVaraJuiz (intVaraId, intMunicipioComarcaId, intJuizId, dtaInicio)\n"
            "  select %1 + i, 2101, %1 + i, timestamp '2020-01-01' from generate_series(0, %3 - "
            "1) i;\n"
            "insert into tblCompetenciaVara (intCompetenciaId, intVaraId, intMunicipioComarcaId)\n"
            "  select %1 + i / %5, %1 + i, 2101 from generate_series(0, %3 - 1) i;")
            .arg(kPrimeiraCompetencia)
            .arg(kCompetencias)
            .arg(varas)
            .arg(kClasse)
            .arg(kVarasPorCompetencia),
        600);
}

// ---------------------------------------------------------------- the distribution desk

// The demonstration's distribution desk as the program logs it on: its own
// login, then its profile's role.
inline void AbrirComoDistribuidor(Conexao& conexao, const QString& banco,
                                  int tempoLimiteSegundos = 120) {
    ParametrosConexao p = ParametrosBench(banco);
    p.login = QStringLiteral("distribuidor");
    p.senha = QStringLiteral("lumora");
    p.tempoLimiteSegundos = tempoLimiteSegundos;
    conexao.AfterConnect = [](Conexao& c) {
        c.Executar(QStringLiteral("SET ROLE ") +
                   c.CitarIdentificador(QStringLiteral("perfil_distribuicao")));
    };
    conexao.Open(p);
}

// The desk's user id in the demonstration district.
constexpr int kUsuarioDistribuidor = 2;

// Messages that the program's calls show, kept instead of shown; the
// benchmarks' threads may show them at once.
class MensagensGuardadas final : public ServicoMensagens {
  public:
    MensagensGuardadas() : anterior_(DefinirServicoMensagens(this)) {}
    ~MensagensGuardadas() override { DefinirServicoMensagens(anterior_); }
    Resposta Mostrar(TipoMensagem, const QString& texto, Botoes botoes, const QString&) override {
        const std::lock_guard<std::mutex> guarda(trava_);
        if (textos_.size() < 20) textos_.append(texto);
        return botoes == Botoes::Ok ? Resposta::Ok : Resposta::Nao;
    }
    bool PedirTexto(const QString&, const QString&, QString&, bool) override { return false; }
    QStringList Textos() const {
        const std::lock_guard<std::mutex> guarda(trava_);
        return textos_;
    }

  private:
    ServicoMensagens* anterior_;
    mutable std::mutex trava_;
    QStringList textos_;
};

// What one distribution answered.
struct Distribuida {
    bool ok = false;
    int processo = 0;
    QString erro;  // empty when ok
};

// A new case of `competencia` distributed by the desk's workstation through
// the program's own call, with the two parties typed by name.
inline Distribuida Distribuir(Conexao& conexao, int competencia, const QString& autor,
                              const QString& reu) {
    EntradaDistribuicao e = PeticaoDeTeste(competencia, kClasse);
    e.UsuarioId = kUsuarioDistribuidor;
    e.ParteAtiva = autor;
    e.PartePassiva = reu;
    e.ValorAcao = 1000.0;
    const auto linha = ExecutarDistribuicao(conexao, e);
    if (!linha) return {false, 0, QStringLiteral("a chamada falhou")};
    const int erro = linha->FieldByName(u"intErro").AsInteger();
    if (erro != 0)
        return {
            false, 0,
            QStringLiteral("intErro %1: %2").arg(erro).arg(linha->FieldByName(u"MSG").AsString())};
    return {true, linha->FieldByName(u"intProcessoId").AsInteger(), {}};
}

// ---------------------------------------------------------------- checks

// What the benchmark's competences hold, read before a run so that the run's
// own work can be told apart.
struct Contagem {
    qint64 processos = 0;
    qint64 contadores = 0;
};

inline qint64 Numero(Conexao& admin, const QString& sql) {
    Query consulta(admin, sql);
    consulta.CommandTimeout = 600;
    consulta.Open();
    return consulta.Fields(0).AsLargeInt();
}

inline QString FaixaCompetencias() {
    return QStringLiteral("between %1 and %2")
        .arg(kPrimeiraCompetencia)
        .arg(kPrimeiraCompetencia + kCompetencias - 1);
}

inline Contagem Contar(Conexao& admin) {
    const QString faixa = FaixaCompetencias();
    return {Numero(admin, QStringLiteral("select count(*) from tblProcesso where "
                                         "intMunicipioComarcaId = 2101 and intCompetenciaId %1")
                              .arg(faixa)),
            Numero(admin, QStringLiteral("select coalesce(sum(intQuantidade), 0) from "
                                         "tblQuantidadeDistribuicao where intMunicipioComarcaId "
                                         "= 2101 and intCompetenciaId %1")
                              .arg(faixa))};
}

// The problems found in what the benchmark's distributions wrote, none when
// all holds: every case answered as distributed is there, in its
// competence, with exactly one distribution; the competences hold as many
// more cases, and their counters as many more, as distributions answered
// success; unique numbers are unique and their check digits right; and in
// each competence the courts' cases (and counters) differ by at most one.
inline QStringList VerificarDistribuicoes(Conexao& admin, const Contagem& antes,
                                          const std::vector<int>& processos) {
    QStringList problemas;
    const QString faixa = FaixaCompetencias();
    const Contagem depois = Contar(admin);
    const qint64 n = static_cast<qint64>(processos.size());
    if (depois.processos - antes.processos != n)
        problemas << QStringLiteral("%1 distribuições com sucesso, mas %2 processos novos")
                         .arg(n)
                         .arg(depois.processos - antes.processos);
    if (depois.contadores - antes.contadores != n)
        problemas << QStringLiteral("%1 distribuições com sucesso, mas os contadores subiram %2")
                         .arg(n)
                         .arg(depois.contadores - antes.contadores);

    QStringList ids;
    ids.reserve(static_cast<qsizetype>(processos.size()));
    for (int id : processos) ids << QString::number(id);
    Query presentes(admin, QStringLiteral("select count(distinct p.intProcessoId) from "
                                          "unnest(:ids::integer[]) i(id)\n"
                                          "  join tblProcesso p on p.intProcessoId = i.id and "
                                          "p.intMunicipioComarcaId = 2101\n"
                                          " where p.intCompetenciaId %1\n"
                                          "   and (select count(*) from tblDistribuicao d where "
                                          "d.intProcessoId = p.intProcessoId\n"
                                          "          and d.intMunicipioComarcaId = 2101) = 1")
                               .arg(faixa));
    presentes.CommandTimeout = 600;
    presentes.ParamByName(u"ids") = QStringLiteral("{%1}").arg(ids.join(u','));
    presentes.Open();
    if (presentes.Fields(0).AsLargeInt() != n)
        problemas << QStringLiteral(
                         "dos %1 processos distribuídos só %2 estão lá com uma distribuição")
                         .arg(n)
                         .arg(presentes.Fields(0).AsLargeInt());

    const qint64 repetidos = Numero(
        admin, QStringLiteral("select count(*) - count(distinct strNumeroUnico) from tblProcesso "
                              "where intMunicipioComarcaId = 2101 and intCompetenciaId %1")
                   .arg(faixa));
    if (repetidos != 0) problemas << QStringLiteral("%1 números únicos repetidos").arg(repetidos);
    const qint64 digitos = Numero(
        admin,
        QStringLiteral("select count(*) from tblProcesso p join tblNumeracaoUnica n on true "
                       "where p.intMunicipioComarcaId = 2101 and p.intCompetenciaId %1 "
                       "and p.intNDV <> fnCalculaMOD97((lpad(p.intNSequencial::text, 7, '0') || "
                       "lpad(p.intNAno::text, 4, '0') || n.strSegmentoJustica || "
                       "n.strCodigoTribunal)::numeric, p.intNUnidadeOrigemId)")
            .arg(faixa));
    if (digitos != 0)
        problemas << QStringLiteral("%1 números únicos com dígito errado").arg(digitos);

    Query faixas(
        admin,
        QStringLiteral(
            "with casos as (\n"
            "    select d.intVaraId, count(*) as n\n"
            "      from tblProcesso p\n"
            "      join tblDistribuicao d\n"
            "        on d.intProcessoId = p.intProcessoId and d.intMunicipioComarcaId = "
            "p.intMunicipioComarcaId\n"
            "     where p.intMunicipioComarcaId = 2101 and p.intCompetenciaId %1\n"
            "     group by d.intVaraId),\n"
            "contadores as (\n"
            "    select q.intCompetenciaId, q.intVaraId, sum(q.intQuantidade) as n\n"
            "      from tblQuantidadeDistribuicao q\n"
            "     where q.intMunicipioComarcaId = 2101 and q.intCompetenciaId %1\n"
            "     group by q.intCompetenciaId, q.intVaraId)\n"
            "select cv.intCompetenciaId,\n"
            "       max(coalesce(c.n, 0)) - min(coalesce(c.n, 0)) as casos,\n"
            "       max(coalesce(q.n, 0)) - min(coalesce(q.n, 0)) as contador\n"
            "  from tblCompetenciaVara cv\n"
            "  left join casos c on c.intVaraId = cv.intVaraId\n"
            "  left join contadores q on q.intCompetenciaId = cv.intCompetenciaId and q.intVaraId "
            "= cv.intVaraId\n"
            " where cv.intMunicipioComarcaId = 2101 and cv.intCompetenciaId %1\n"
            " group by cv.intCompetenciaId order by 1")
            .arg(faixa));
    faixas.CommandTimeout = 600;
    faixas.Open();
    for (; !faixas.Eof(); faixas.Next()) {
        const int casos = faixas.FieldByName(u"casos").AsInteger();
        const int contador = faixas.FieldByName(u"contador").AsInteger();
        if (casos > 1 || contador > 1)
            problemas << QStringLiteral(
                             "competência %1 desequilibrada: casos por vara diferem em %2, "
                             "contadores em %3")
                             .arg(faixas.FieldByName(u"intCompetenciaId").AsInteger())
                             .arg(casos)
                             .arg(contador);
    }
    return problemas;
}

// ---------------------------------------------------------------- reporting

// The p-th percentile (0..100) of the samples, by the nearest rank.
inline double Percentil(std::vector<double>& amostras, double p) {
    if (amostras.empty()) return 0.0;
    std::sort(amostras.begin(), amostras.end());
    const auto posicao = static_cast<size_t>(p / 100.0 * static_cast<double>(amostras.size()));
    return amostras[std::min(posicao, amostras.size() - 1)];
}

inline const char* Meta(bool atingida) {
    return atingida ? "OK" : "ABAIXO DA META";
}

}  // namespace bench
