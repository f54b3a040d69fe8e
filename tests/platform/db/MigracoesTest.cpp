/*
 * Checks the migration runner against a real PostgreSQL database by comparing its state before and
 * after. The yardstick is a text snapshot of schema, rights, roles and, if asked, rows: applying
 * everything again must leave it equal, and a database built from nothing must give the same
 * schema text as the test database. Two other cases apply small folders of scripts, one with a
 * script that fails and one whose script changes after it was applied, then check what was
 * applied, recorded or reported. The last case starts the command line tool as a process of its
 * own and checks its exit code, stdout and stderr.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "platform/db/Migracoes.h"
#include "platform/db/Query.h"
#include "support/BancoTemporario.h"
#include "support/BancoTeste.h"
#include "support/PapeisTeste.h"

using ::testing::HasSubstr;

namespace {

// The macro must expand to a string literal, because the compiler joins it to the path that
// follows. Both the library test and the command line test apply this folder.
const QString kPastaFalha = QStringLiteral(LUMORAPG_DIR_FIXTURES "/migracoes/falha_no_meio");

// A text that changes whenever the schema, the rights, the roles of the
// system or (with dados) the rows change. Roles are shared by every database
// of the cluster, so only the roles that belong to this database are
// looked at; other tests make and drop roles of their own meanwhile.
QString RetratoDoBanco(Conexao& conexao, bool dados) {
    // User names are trimmed and lowered to match the names of their roles. Without dados the two
    // tables are not asked, since their rows may differ between a full database and one that has
    // only the schema.
    const QString papeisDoBanco =
        dados ? QStringLiteral(
                    " or rolname in (select strUsuarioPerfil from tblPerfil)"
                    " or rolname in (select lower(btrim(strUsuario)) from tblUsuario)")
              : QString();
    // Each part of the union gives one line of text per object, and sorting the lines makes the
    // result independent of the order in which the catalogs return them. Objects are written by
    // name (regprocedure, regclass) and not by oid, because oids differ between two databases with
    // the same schema. In this text %1 is the only marker that QString::arg fills; the %s belong
    // to the server's format().
    Query retrato(conexao, QStringLiteral(R"(
        with papeis as (
            select oid, rolname from pg_roles
             where rolname in ('lumorapg_logon', 'rollumorapg') or rolname like 'rol%' %1)
        select string_agg(linha, E'\n' order by linha) as retrato from (
            select format('coluna %s.%s %s %s %s', table_name, column_name, data_type, is_nullable,
                          column_default) as linha
              from information_schema.columns where table_schema = 'public'
            union all
            select format('funcao %s %s %s %s %s', p.oid::regprocedure, p.prosecdef, p.proconfig, p.proacl,
                          md5(p.prosrc))
              from pg_proc p where p.pronamespace = 'public'::regnamespace
            union all
            select format('tabela %s %s %s', c.relname, c.relkind, c.relacl)
              from pg_class c where c.relnamespace = 'public'::regnamespace
            union all
            select format('acl-coluna %s.%s %s', a.attrelid::regclass, a.attname, a.attacl)
              from pg_attribute a join pg_class c on c.oid = a.attrelid
             where c.relnamespace = 'public'::regnamespace and a.attacl is not null
            union all
            select format('restricao %s %s %s', conrelid::regclass, conname, pg_get_constraintdef(oid))
              from pg_constraint where connamespace = 'public'::regnamespace
            union all
            select format('indice %s', indexdef) from pg_indexes where schemaname = 'public'
            union all
            select format('gatilho %s', pg_get_triggerdef(oid)) from pg_trigger where not tgisinternal
            union all
            select format('acl-padrao %s %s', defaclobjtype, defaclacl) from pg_default_acl
            union all
            select format('extensao %s %s', extname, extversion) from pg_extension
            union all
            select format('papel %s login=%s herda=%s', rolname, rolcanlogin, rolinherit)
              from pg_roles where oid in (select oid from papeis)
            union all
            select format('membro %s de %s', m.rolname, g.rolname)
              from pg_auth_members am
              join pg_roles g on g.oid = am.roleid
              join pg_roles m on m.oid = am.member
             where am.member in (select oid from papeis)
        ) partes)")
                               .arg(papeisDoBanco));
    retrato.Open();
    QString texto = retrato.FieldByName(u"retrato").AsString();
    // The schema-only form ends here, so it can be compared between databases whose rows and
    // passwords differ.
    if (!dados) return texto;

    // Reading pg_authid takes a superuser, so the connection must be the administrator's. The
    // coalesce keeps a role without a password in the list: a null would make the whole joined
    // text null, and string_agg skips nulls. Under SCRAM a password that is set again gets a new
    // salt, so even the same password written twice shows up as a change.
    Query senhas(
        conexao,
        QStringLiteral(
            "select string_agg(rolname || ' ' || md5(coalesce(rolpassword, '')), E'\\n' order by rolname)"
            " as senhas from pg_authid where rolname = 'lumorapg_logon'"
            " or rolname in (select lower(btrim(strUsuario)) from tblUsuario)"));
    senhas.Open();
    texto += QStringLiteral("\n") + senhas.FieldByName(u"senhas").AsString();

    // The order is fixed because the lines are appended to the text in the order of this loop.
    Query tabelas(conexao,
                  QStringLiteral("select table_name from information_schema.tables"
                                 " where table_schema = 'public' and table_type = 'BASE TABLE'"
                                 " order by table_name"));
    tabelas.Open();
    for (; !tabelas.Eof(); tabelas.Next()) {
        const QString tabela = tabelas.FieldByName(u"table_name").AsString();
        // The whole row is cast to text and the rows are sorted by that text, so the hash does not
        // depend on where they lie in the table. An empty table gives the count 0 and a null hash,
        // which is read as empty text.
        Query linhas(
            conexao,
            QStringLiteral("select count(*) as n, md5(string_agg(t::text, '|' order by t::text))"
                           " as conteudo from %1 t")
                .arg(conexao.CitarIdentificador(tabela)));
        linhas.Open();
        // The three values go in with a single arg call, so a percent sign inside one of them is
        // not taken for a marker.
        texto += QStringLiteral("\nlinhas %1 %2 %3")
                     .arg(tabela, linhas.FieldByName(u"n").AsString(),
                          linhas.FieldByName(u"conteudo").AsString());
    }
    return texto;
}

// to_regclass gives null for a missing table where a plain select would raise an error, so asking
// is harmless even when the expected answer is no. It reads the name as SQL does: unquoted
// capitals are folded to lower case.
bool TabelaExiste(Conexao& conexao, const QString& tabela) {
    Query q(conexao, QStringLiteral("select to_regclass(:tabela) is not null as existe"));
    q.ParamByName(u"tabela") = tabela;
    q.Open();
    return q.FieldByName(u"existe").AsBoolean();
}

// The filter is a LIKE pattern on the recorded name, which carries a folder prefix, as in
// migrations/0001_base.sql. The names come back in ascending order, so callers can compare whole
// lists.
QStringList Registrados(Conexao& conexao, const QString& filtro) {
    Query q(conexao,
            QStringLiteral("select strArquivo from lumorapg_migracao where strArquivo like :filtro"
                           " order by strArquivo"));
    q.ParamByName(u"filtro") = filtro;
    q.Open();
    QStringList nomes;
    for (; !q.Eof(); q.Next()) nomes.append(q.FieldByName(u"strArquivo").AsString());
    return nomes;
}

// Stays on the administrator's connection: the subject is the database itself, as its owner.
class MigracoesTest : public BancoTeste {};

// The snapshot is first checked for known content, because two empty texts would also be equal at
// the end.
TEST_F(MigracoesTest, AplicarDeNovoNaoMudaNada) {
    const QString antes = RetratoDoBanco(Admin(), true);
    // The t after the signature is prosecdef: the function runs with its owner's rights.
    ASSERT_THAT(antes.toStdString(), HasSubstr("funcao sp_validausuario(text,text,integer) t "));
    // The demonstration's fourteen users and the test user of each menu role.
    ASSERT_THAT(antes.toStdString(), HasSubstr(QStringLiteral("linhas tblusuario %1 ")
                                                   .arg(14 + PapeisDeMenu(Admin()).size())
                                                   .toStdString()));

    Migracoes migracoes(Admin());
    const auto esquema =
        migracoes.AplicarPasta(Migracoes::PastaMigracoesPadrao(), Migracoes::Tipo::Migracao);
    const auto demo =
        migracoes.AplicarPasta(Migracoes::PastaDemonstracaoPadrao(), Migracoes::Tipo::Demonstracao);
    // The password given is the one the cluster already uses, so the call must report that it
    // changed nothing. A needless rewrite could also show in the snapshot through the password
    // hash.
    EXPECT_FALSE(migracoes.DefinirSenhaLogon(ClusterTeste::Atual().senhaLogon));

    // Should this fail, the joined names tell which files were run again.
    EXPECT_TRUE(esquema.aplicados.isEmpty()) << esquema.aplicados.join(u' ').toStdString();
    EXPECT_TRUE(demo.aplicados.isEmpty()) << demo.aplicados.join(u' ').toStdString();
    EXPECT_TRUE(esquema.alterados.isEmpty());
    EXPECT_TRUE(demo.alterados.isEmpty());
    EXPECT_EQ(antes.toStdString(), RetratoDoBanco(Admin(), true).toStdString());
}

TEST_F(MigracoesTest, FalhaNoMeioDesfazSoOArquivoQueFalhou) {
    Migracoes migracoes(Admin());
    // Round one applies 9001 and fails in 9002; round two finds 9001 recorded and fails in 9002
    // again. The same state must be found after both.
    for (int rodada = 1; rodada <= 2; ++rodada) {
        SCOPED_TRACE(rodada);
        try {
            migracoes.AplicarPasta(kPastaFalha, Migracoes::Tipo::Migracao);
            // FAIL returns from the test at once, so the checks after the catch run only when the
            // error did come.
            FAIL() << "a migração com erro passou";
        } catch (const ErroMigracao& e) {
            // The second round starts again at the failed file, not at the first.
            EXPECT_EQ(e.arquivo().toStdString(), "9002_falha_no_meio.sql");
            EXPECT_THAT(e.mensagem().toStdString(), HasSubstr("9002_falha_no_meio.sql"));
            EXPECT_THAT(e.mensagem().toStdString(), HasSubstr("division by zero"));
        }
        // An open or broken transaction would also make the queries below fail, so this is checked
        // first.
        EXPECT_EQ(Admin().TransacoesAbertas(), 0);
        // Only the table of the file that ran to its end is there. The failed file leaves nothing
        // half done, and nothing behind the error is run.
        EXPECT_TRUE(TabelaExiste(Admin(), QStringLiteral("tblfixtureprimeira")));
        EXPECT_FALSE(TabelaExiste(Admin(), QStringLiteral("tblfixturemetade")));
        EXPECT_FALSE(TabelaExiste(Admin(), QStringLiteral("tblfixturedepois")));
        // Record and schema go together: 9002 is undone and also not recorded, which is why the
        // next run tries it again.
        EXPECT_EQ(Registrados(Admin(), QStringLiteral("migrations/9%")),
                  QStringList{QStringLiteral("migrations/9001_cria_tabela.sql")});
    }
    // The migrations of the system stay recorded.
    EXPECT_THAT(Registrados(Admin(), QStringLiteral("migrations/0001%")),
                ::testing::ElementsAre(QStringLiteral("migrations/0001_base.sql")));
}

TEST_F(MigracoesTest, ArquivoAplicadoQueMudouEhApenasAvisado) {
    // The folder is deleted when this object is destroyed, so it has to outlive both runs.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath(QStringLiteral("9101_tabela.sql"));
    // An ASSERT returns only from the function it stands in, here the lambda, and needs that
    // function to return void. The file is closed when the lambda ends, so the text is on disk
    // before the runner reads it.
    const auto escrever = [&](const QByteArray& texto) {
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(texto);
    };
    escrever("create table tblFixtureDigest (intId integer);\n");
    // Not named NNNN_*.sql: not a migration.
    QFile solto(pasta.filePath(QStringLiteral("leia-me.sql")));
    // The content divides by zero on purpose: if the runner picked this file up, the run would
    // fail instead of passing unnoticed.
    ASSERT_TRUE(solto.open(QIODevice::WriteOnly));
    solto.write("select 1 / 0;");
    // This object lives until the end of the test, so it is closed by hand to put the text on disk
    // before the folder is read.
    solto.close();

    Migracoes migracoes(Admin());
    const auto primeira = migracoes.AplicarPasta(pasta.path(), Migracoes::Tipo::Migracao);
    EXPECT_EQ(primeira.aplicados, QStringList{QStringLiteral("9101_tabela.sql")});

    // The name stays and the content changes. Running it again would fail, as the table already
    // exists; the file must only be listed in alterados.
    escrever("create table tblFixtureDigest (intId integer, strOutra text);\n");
    const auto segunda = migracoes.AplicarPasta(pasta.path(), Migracoes::Tipo::Migracao);
    EXPECT_TRUE(segunda.aplicados.isEmpty());
    EXPECT_EQ(segunda.alterados, QStringList{QStringLiteral("9101_tabela.sql")});
}

TEST_F(MigracoesTest, CriaBancoQueFaltaEAplicaTudoNele) {
    // A name that only works when quoted.
    BancoTemporario novo{ParametrosAdmin(), QStringLiteral("t_Novo Banco-%1-%2")
                                                .arg(QCoreApplication::applicationPid())
                                                .arg(QRandomGenerator::global()->bounded(1000000))};
    // True means the database was created by this call, false that it was already there.
    EXPECT_TRUE(Migracoes::CriarBancoSeFaltar(ParametrosAdmin(), novo.nome));
    EXPECT_FALSE(Migracoes::CriarBancoSeFaltar(ParametrosAdmin(), novo.nome));

    // pg_database is shared by the whole cluster, so the administrator's connection can ask about
    // the new database. The name is bound as a plain value and must match exactly, capitals and
    // blank included.
    Query codificacao(Admin(),
                      QStringLiteral("select pg_encoding_to_char(encoding) as cod from pg_database"
                                     " where datname = :nome"));
    codificacao.ParamByName(u"nome") = novo.nome;
    codificacao.Open();
    ASSERT_EQ(codificacao.RecordCount(), 1);
    EXPECT_EQ(codificacao.FieldByName(u"cod").AsString().toStdString(), "UTF8");

    QString retratoNovo;
    {
        // The connection lives only inside this block and the text is carried out of it.
        // PostgreSQL does not drop a database that still has sessions.
        ParametrosConexao parametros = ParametrosAdmin();
        parametros.banco = novo.nome;
        Conexao conexao;
        conexao.Open(parametros);
        // Only the schema: the demonstration data would set the demo users'
        // passwords again, and roles are shared with the tests running meanwhile.
        const auto relatorio = Migracoes(conexao).AplicarPasta(Migracoes::PastaMigracoesPadrao(),
                                                               Migracoes::Tipo::Migracao);
        // Contains, not equality, so that a migration added later does not break this check.
        EXPECT_THAT(relatorio.aplicados, ::testing::Contains(QStringLiteral("0001_base.sql")));
        retratoNovo = RetratoDoBanco(conexao, false);
    }
    EXPECT_EQ(retratoNovo.toStdString(), RetratoDoBanco(Admin(), false).toStdString());
}

// The command line, as the scripts call it.
TEST_F(MigracoesTest, FerramentaDeLinhaDeComando) {
    // This folder holds the logon password file and the pgpass file used below.
    const QString teste = qEnvironmentVariable("LUMORAPG_TESTE_DIR");
    // The tool is built beside the tests: build/src and build/tests.
    const QString build = qEnvironmentVariable(
        "LUMORAPG_DIR_BUILD", QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    const QString ferramenta = build + QStringLiteral("/src/lumorapg-db");
    ASSERT_TRUE(QFile::exists(ferramenta)) << ferramenta.toStdString();
    // A path inside an empty folder cannot lead to a server, so the first case fails to connect
    // without depending on the machine.
    QTemporaryDir vazia;
    ASSERT_TRUE(vazia.isValid());

    struct Caso {
        const char* nome;
        QStringList argumentos;
        int codigo;
        const char* naSaida;  // expected on stdout (empty: stdout must be empty)
        const char* noErro;   // expected on stderr (null: anything)
    };
    // Shared by the cases that reach the test database; each adds its own options at the end.
    const QStringList base{QStringLiteral("--servidor"), Servidor(),
                           QStringLiteral("--login"),    ClusterTeste::Atual().admin,
                           QStringLiteral("--banco"),    Banco()};
    // The exit codes expected are 0 for success, 1 for a failure while connecting or migrating and
    // 2 for a missing argument. With nothing to do the tool must be silent on both streams. In the
    // last case 9001 is reported on stdout although the run ends with 1, because that file was
    // applied before 9002 failed.
    const Caso casos[] = {
        {"servidor inexistente",
         {QStringLiteral("--servidor"), vazia.filePath(QStringLiteral("sem-servidor")),
          QStringLiteral("--login"), QStringLiteral("x"), QStringLiteral("--banco"),
          QStringLiteral("y")},
         1,
         "",
         "Não foi possível conectar ao servidor"},
        {"falta o banco",
         {QStringLiteral("--servidor"), Servidor(), QStringLiteral("--login"), QStringLiteral("x")},
         2,
         "",
         "falta --banco"},
        {"nada a fazer",
         base + QStringList{QStringLiteral("--demo"), QStringLiteral("--senha-logon-arquivo"),
                            teste + QStringLiteral("/senha-logon")},
         0, "", ""},
        {"migração com erro", base + QStringList{QStringLiteral("--migracoes"), kPastaFalha}, 1,
         "Aplicado: 9001_cria_tabela.sql", "9002_falha_no_meio.sql"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QProcess processo;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // libpq prefers PGPASSWORD to the password file, so a value inherited from the caller's
        // environment has to be removed for the file to count.
        ambiente.insert(QStringLiteral("PGPASSFILE"), teste + QStringLiteral("/pgpass"));
        ambiente.remove(QStringLiteral("PGPASSWORD"));
        processo.setProcessEnvironment(ambiente);
        // No shell is involved: each list entry reaches the tool as one argument, so blanks need
        // no quoting.
        processo.start(ferramenta, caso.argumentos);
        // Two minutes is the limit. A tool that cannot be started also ends here, with its reason
        // in errorString.
        ASSERT_TRUE(processo.waitForFinished(120000)) << processo.errorString().toStdString();
        const std::string saida = QString::fromUtf8(processo.readAllStandardOutput()).toStdString();
        const std::string erro = QString::fromUtf8(processo.readAllStandardError()).toStdString();
        // After a crash the exit code means nothing, so the way the process ended is checked as
        // well.
        EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(processo.exitCode(), caso.codigo) << erro;
        // Each text contains the empty text, so HasSubstr could not prove silence; an empty
        // expectation is compared for equality instead.
        if (*caso.naSaida) {
            EXPECT_THAT(saida, HasSubstr(caso.naSaida));
        } else {
            EXPECT_EQ(saida, "");
        }
        if (caso.noErro && *caso.noErro) {
            EXPECT_THAT(erro, HasSubstr(caso.noErro));
        } else if (caso.noErro) {
            EXPECT_EQ(erro, "");
        }
    }
}

}  // namespace
