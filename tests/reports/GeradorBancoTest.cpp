// The report generator on the real database, logged on as the profiles that
// use it: the district's map checked against the schema and the profile's
// rights, runs read-only, timed and confined to the district's open cases,
// crafted values that change nothing, and the stored reports under their
// row policy.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>

#include "framework/DataSetMemoria.h"
#include "framework/FormRelatorioBasico.h"
#include "framework/dmXML.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "reports/ExecucaoGerador.h"
#include "reports/FormFiltroGerador.h"
#include "reports/GeradorSql.h"
#include "reports/MapaGeradorTeste.h"
#include "support/AmbienteSessao.h"

namespace {

// Runs the report generator against the real database under several logins. A test usually writes
// the district's map as administrator, logs on, loads the map, builds a report in a viewer, turns
// it into a statement with bound values and opens it. What comes back is checked for rows,
// refusals and SQL states, while digests and counts show that the tables were left as they should
// be. The map is read when the generator is loaded, so it must be stored first, and the login must
// be the one whose rights are being tested.
class GeradorBancoTest : public AmbienteSessao {
  protected:
    // The test map, plus what the test adds, as the district's map.
    void GravarMapa(const QString& extra = {}) {
        // The extra text goes in just before the closing tag, so it must be whole table elements.
        // Each call starts again from the constant map, so additions of an earlier call are gone.
        // A generator already loaded keeps the map it read.
        QString mapa = QString::fromUtf8(kMapaGeradorTeste);
        mapa.replace(QStringLiteral("</tables>"), extra + QStringLiteral("</tables>"));
        Query q(Admin(), QStringLiteral("update tblConfig set strXMLTabelasGeradorRelatorio = :mapa"
                                        " where intMunicipioId = 2101"));
        q.ParamByName("mapa") = mapa;
        // Without a configuration row for the district the map would go nowhere and the later
        // checks would run on something else.
        ASSERT_GE(q.ExecSQL(), 1);
    }

    // Builds a new generator for the current session, so call it after the map is stored and the
    // user is logged on. CarregarMapa throws ErroGerador when the map is missing or refused.
    std::unique_ptr<TGerador> Carregar() {
        auto g = std::make_unique<TGerador>();
        g->Configurar(SessaoGeradorDe(*sessao));
        g->CarregarMapa(sessao->Conexao);
        return g;
    }

    // Hashes the text of all rows, sorted by that same text, so the physical order does not
    // matter. An empty table gives the hash of an empty string, because string_agg alone would
    // return null. The table name is spliced into the statement, not bound, so pass literals.
    QString Digesto(const char* tabela) {
        return Valor(QStringLiteral(
                         "select md5(coalesce(string_agg(t::text, '|' order by t::text), ''))"
                         " from %1 t")
                         .arg(QLatin1String(tabela)))
            .toString();
    }

    // The relations the server's plan reads.
    QSet<QString> Relacoes(const InstrucaoGerador& i) {
        // EXPLAIN without ANALYZE plans the statement and does not run it. Views are expanded in
        // the plan, so the names collected are those of the tables beneath them.
        Query q(sessao->Conexao, QStringLiteral("EXPLAIN (VERBOSE, FORMAT JSON) ") + i.texto);
        // Parameter names count from one and the list from zero: g1 takes valores[0], g2 takes
        // valores[1].
        for (qsizetype k = 0; k < i.valores.size(); ++k)
            q.ParamByName(QStringLiteral("g%1").arg(k + 1)) = i.valores[k];
        q.Open();
        QSet<QString> nomes;
        // A std::function, because the walk calls itself. It descends through arrays and objects
        // alike, so nodes nested under child plans are reached too.
        std::function<void(const QJsonValue&)> andar = [&](const QJsonValue& v) {
            if (v.isArray()) {
                for (const QJsonValue& x : v.toArray()) andar(x);
            } else if (v.isObject()) {
                const QJsonObject o = v.toObject();
                if (o.contains(QStringLiteral("Relation Name")))
                    nomes.insert(o.value(QStringLiteral("Relation Name")).toString());
                for (const QJsonValue& x : o) andar(x);
            }
        };
        // The JSON format answers with a single row and column whose text is an array holding the
        // plan.
        andar(QJsonDocument::fromJson(q.Fields(0).AsString().toUtf8()).array());
        return nomes;
    }
};

// Two different outcomes for a bad table: one that exists but that the profile may not read is
// left out of the loaded map without an error, while a name unknown to the schema, a repeated
// table or an unknown field makes the whole map fail to load.
TEST_F(GeradorBancoTest, MapaConferidoComOEsquemaEOsDireitosDoPerfil) {
    // A table the magistrate's role cannot read whole (the password hash).
    GravarMapa(QStringLiteral(
        "<table name=\"tblUsuario\" alias=\"u\" visibility=\"show\"><fields>"
        "<field name=\"intUsuarioId\" type=\"integer\"/><field name=\"strSenha\"/></fields></table>"));
    EntrarComo(kJuiz);
    auto g = Carregar();
    EXPECT_NE(g->TabelaPorNome("tblProcesso"), nullptr);
    EXPECT_EQ(g->TabelaPorNome("tblUsuario"), nullptr);
    // The five visible tables are those of the test map; tblUsuario was marked to be shown too and
    // is not among them.
    EXPECT_EQ(g->Visiveis(), 5);
    TGViewer r(*g);
    r.NovoRelatorio();
    // A saved definition is another way to name a table. One that names the table left out of this
    // profile's map is refused when read, before a statement exists.
    EXPECT_THROW(
        r.LerDefinicao(QStringLiteral(
            "<relatorio><tables><tabela nome=\"tblUsuario\"/></tables><principal><campos>"
            "<campo table=\"tblUsuario\" field=\"strSenha\"/></campos></principal></relatorio>")),
        ErroGerador);

    // Names the schema does not have refuse the whole map.
    const struct {
        // Each case pairs a table element with a fragment of the message it must raise. The
        // tblParte entry is valid by itself and fails because the test map already declares that
        // table.
        const char* extra;
        const char* mensagem;
    } ruins[] = {
        {"<table name=\"tblInexistente\" alias=\"x\"/>", "A tabela tblInexistente do mapa"},
        {"<table name=\"pg_authid\" alias=\"x\"><fields><field name=\"rolpassword\"/></fields></table>",
         "A tabela pg_authid do mapa"},
        {"<table name=\"tblParte\" alias=\"x\"/>", "mais de uma vez"},
        {"<table name=\"tblMunicipio\" alias=\"m\"><fields><field name=\"strSenha\"/></fields></table>",
         "O campo tblMunicipio.strSenha do mapa"},
    };
    for (const auto& c : ruins) {
        GravarMapa(QString::fromUtf8(c.extra));
        try {
            Carregar();
            // Reached when the bad map was accepted. It records a failure and does not throw, so
            // the catch below does not hide it.
            ADD_FAILURE() << "aceito: " << c.extra;
        } catch (const ErroGerador& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.mensagem))) << e.what();
        }
    }
    // A missing map is told apart from a bad one: it has its own message, saying that the feature
    // was not set up.
    ExecutarAdmin(QStringLiteral("update tblConfig set strXMLTabelasGeradorRelatorio = null"));
    try {
        Carregar();
        ADD_FAILURE() << "sem mapa";
    } catch (const ErroGerador& e) {
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral(
                      "Essa funcionalidade não foi configurada. Não existem tabelas mapeadas."));
    }
}

// The district and secrecy limits must hold whatever the report's own filters say. First the
// filters ask for exactly the forbidden rows and must get none; then, without filters, the rows
// returned must all be open cases of district 2101.
TEST_F(GeradorBancoTest, ExecucaoSoVeProcessosAbertosDoDistrito) {
    GravarMapa();
    // A secret case and a case of another district that the plain table holds.
    const int segredo = Valor(QStringLiteral("select min(intProcessoId) from tblProcesso"
                                             " where intMunicipioComarcaId = 2101"))
                            .toInt();
    // The lowest id of the district is made secret, so that at least one case of its own must be
    // missing from the result.
    ExecutarAdmin(QStringLiteral("update tblProcesso set bolSegredoJustica = 'S'"
                                 " where intMunicipioComarcaId = 2101 and intProcessoId = %1")
                      .arg(segredo));
    ExecutarAdmin(QStringLiteral(
        "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, strNumeroUnico)"
        " select 1, min(intMunicipioId), 'OUTRA COMARCA' from tblMunicipio where intMunicipioId <> 2101"));
    // Makes sure the other district's case is really there; otherwise an empty result below would
    // prove nothing.
    ASSERT_GE(Contar(QStringLiteral(
                  "select count(*) from tblProcesso where intMunicipioComarcaId <> 2101")),
              1);
    EntrarComo(kJuiz);
    auto g = Carregar();
    TGViewer r(*g);
    r.NovoRelatorio();
    Colocar(r, "tblProcesso.intProcessoId");
    Colocar(r, "tblProcesso.intMunicipioComarcaId");
    Colocar(r, "tblProcesso.bolSegredoJustica");
    // Asking for the secret cases of any district still gets none.
    auto& s = r.NovoFiltroComparacao();
    r.DefinirColunaFiltro(s, *g->CampoPorNomeQualificado("tblProcesso.bolSegredoJustica"));
    s.valor = QStringLiteral("S");
    // The two filters are joined by "or": secret cases, or cases of a district other than 2101. If
    // the generator's own limits were not bracketed apart from them, the "or" would let such rows
    // through.
    s.ou = true;
    auto& outra = r.NovoFiltroComparacao();
    r.DefinirColunaFiltro(outra, *g->CampoPorNomeQualificado("tblProcesso.intMunicipioComarcaId"));
    outra.valor = QStringLiteral("2101");
    outra.operador = 1;  // Diferente
    Query dados(sessao->Conexao);
    AbrirInstrucao(sessao->Conexao, dados, MontarInstrucao(r));
    // Both forbidden kinds exist in the table by now, so zero comes from the limits and not from a
    // lack of data.
    EXPECT_EQ(dados.RecordCount(), 0);

    // The same viewer and the same query are used again with the filters removed, which shows that
    // the result above was empty because of what they asked.
    r.filtros.clear();
    AbrirInstrucao(sessao->Conexao, dados, MontarInstrucao(r));
    ASSERT_GT(dados.RecordCount(), 0);
    // The run is capped at kLinhasGerador rows, however many cases the district has.
    EXPECT_LE(dados.RecordCount(), kLinhasGerador);
    for (dados.First(); !dados.Eof(); dados.Next()) {
        // Result columns are named by the map's alias and the column in lower case, such as
        // p.intprocessoid, so equal column names of two tables stay apart.
        EXPECT_EQ(dados.FieldByName("p.intmunicipiocomarcaid").AsInteger(), 2101);
        EXPECT_EQ(dados.FieldByName("p.bolsegredojustica").AsString(), QStringLiteral("N"));
        EXPECT_NE(dados.FieldByName("p.intprocessoid").AsInteger(), segredo);
    }
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
}

// Puts each crafted text through four kinds of filter on a text column and then through one on an
// integer column. The texts must reach the server as plain values: no row matches, the plan reads
// the map's tables alone, and the digests taken before are the same at the end.
TEST_F(GeradorBancoTest, ValoresForjadosNaoMudamNadaEOPlanoSoLeOMapa) {
    GravarMapa();
    EntrarComo(kJuiz);
    auto g = Carregar();
    // tblUsuario is watched as well, though it is not among the tables the report may read.
    const QString antes[] = {Digesto("tblProcesso"), Digesto("tblParte"), Digesto("tblUsuario")};
    // Lower case, because the server folds unquoted names and the plan reports them that way. The
    // link table and the distribution table are listed too, since the joins may pass through them.
    const QSet<QString> doMapa{
        QStringLiteral("tblprocesso"),      QStringLiteral("tbldistribuicao"),
        QStringLiteral("tblvara"),          QStringLiteral("tblclassecnj"),
        QStringLiteral("tblprocessoparte"), QStringLiteral("tblparte")};
    // Beside quotes and a second statement, the list has the wildcard and the escape character of
    // LIKE, a parameter marker, the end of a comment and a very long value.
    const QString ataques[] = {QStringLiteral("'; drop table tblProcesso; --"),
                               QStringLiteral("' OR '1'='1"),
                               QStringLiteral("%"),
                               QStringLiteral("\\"),
                               QStringLiteral("$1"),
                               QStringLiteral("*/"),
                               QString(10000, QLatin1Char('x'))};
    TGField& parte = *g->CampoPorNomeQualificado("tblParte.strParte");
    TGField& classe = *g->CampoPorNomeQualificado("tblProcesso.intClasseCNJId");
    for (const QString& ataque : ataques) {
        // Cut to 40 characters so that the value of 10000 letters does not flood the failure
        // message.
        SCOPED_TRACE(ataque.left(40).toStdString());
        TGViewer r(*g);
        r.NovoRelatorio();
        Colocar(r, "tblProcesso.strNumeroUnico");
        Colocar(r, "tblParte.strParte");
        // Comparison, contents and list filters take the same field and value, and the flag set
        // below joins them with "or".
        for (TGFilter* f : std::initializer_list<TGFilter*>{
                 &r.NovoFiltroComparacao(), &r.NovoFiltroConteudo(), &r.NovoFiltroXml()}) {
            r.DefinirColunaFiltro(*f, parte);
            f->valor = ataque;
            f->ou = true;  // any one of them would let a row through
        }
        auto& entre = r.NovoFiltroIntervalo();
        r.DefinirColunaFiltro(entre, parte);
        // A range from the text to itself would hold nothing but that very text.
        entre.valor = ataque;
        entre.valor2 = ataque;
        const InstrucaoGerador i = MontarInstrucao(r);
        Query dados(sessao->Conexao);
        AbrirInstrucao(sessao->Conexao, dados, i);
        // Only a party literally named so could match; there is none.
        EXPECT_EQ(dados.RecordCount(), 0);
        const QSet<QString> lidas = Relacoes(i);
        // Guards the next check: an empty set of relations would pass it without showing anything.
        EXPECT_TRUE(lidas.contains(QStringLiteral("tblprocesso")));
        EXPECT_TRUE((lidas - doMapa).isEmpty())
            << QStringList(lidas.values()).join(',').toStdString();

        // The same text in an integer column is refused before anything runs.
        auto& numero = r.NovoFiltroComparacao();
        r.DefinirColunaFiltro(numero, classe);
        numero.valor = ataque;
        // Thrown while the statement is built, so the connection is not involved. The filter is
        // added after the run above and does not affect it.
        EXPECT_THROW(MontarInstrucao(r), ErroGerador);
    }
    // A literal "%" matches only a "%", never every party.
    TGViewer r(*g);
    r.NovoRelatorio();
    Colocar(r, "tblParte.strParte");
    auto& todos = r.NovoFiltroConteudo();
    r.DefinirColunaFiltro(todos, parte);
    // An ordinary letter must still find parties, or the zeros above could come from a filter that
    // matches nothing. The match ignores case, so the rows are checked the same way: a name with
    // "A" alone is right too.
    todos.valor = QStringLiteral("a");
    Query dados(sessao->Conexao);
    AbrirInstrucao(sessao->Conexao, dados, MontarInstrucao(r));
    ASSERT_GT(dados.RecordCount(), 0) << "a demonstração deveria ter partes com a letra a";
    for (dados.First(); !dados.Eof(); dados.Next())
        EXPECT_TRUE(dados.FieldByName("pa.strparte")
                        .AsString()
                        .contains(QLatin1Char('a'), Qt::CaseInsensitive));

    EXPECT_EQ(Digesto("tblProcesso"), antes[0]);
    EXPECT_EQ(Digesto("tblParte"), antes[1]);
    EXPECT_EQ(Digesto("tblUsuario"), antes[2]);
}

// Shows that the run itself is limited, beyond the map and the profile's rights. The magistrate
// may read both views, and the function runs with its owner's rights, so permissions would not
// stop the update; the read-only transaction and the time limit have to.
TEST_F(GeradorBancoTest, VisaoQueEscreveRecusadaEAQueDemoraCortada) {
    // Views of the test map: one that writes (with its owner's rights), one
    // that sleeps. Prepared by the administrator; the magistrate may read them.
    ExecutarAdmin(QStringLiteral(
        "create function fnGeradorTesteEscreve() returns integer language sql volatile security definer as"
        " $$ update tblParte set strParte = strParte || '!' returning 1 $$;"
        "create view vwGeradorEscreve as select p.intProcessoId, p.intMunicipioComarcaId,"
        " fnGeradorTesteEscreve() as intEscrito from tblProcesso p;"
        "create view vwGeradorDemora as select p.intProcessoId, p.intMunicipioComarcaId,"
        " pg_sleep(3)::text as strDemora from tblProcesso p;"
        "grant select on vwGeradorEscreve, vwGeradorDemora to \"rolMagistrado\";"
        "grant execute on function fnGeradorTesteEscreve() to \"rolMagistrado\""));
    // Each view carries the case id and the district beside its test column, and joins the case
    // table by the case id.
    GravarMapa(QStringLiteral(
        "<table name=\"vwGeradorEscreve\" alias=\"e\" visibility=\"show\"><fields>"
        "<field name=\"intProcessoId\" type=\"integer\"/><field name=\"intMunicipioComarcaId\" type=\"integer\"/>"
        "<field name=\"intEscrito\" type=\"integer\"/></fields>"
        "<joins><join table=\"tblProcesso\" field=\"intProcessoId\"/></joins></table>"
        "<table name=\"vwGeradorDemora\" alias=\"z\" visibility=\"show\"><fields>"
        "<field name=\"intProcessoId\" type=\"integer\"/><field name=\"intMunicipioComarcaId\" type=\"integer\"/>"
        "<field name=\"strDemora\"/></fields>"
        "<joins><join table=\"tblProcesso\" field=\"intProcessoId\"/></joins></table>"));
    // Joined back from the case table too.
    ExecutarAdmin(QStringLiteral(
        "update tblConfig set strXMLTabelasGeradorRelatorio = replace(strXMLTabelasGeradorRelatorio,"
        " '<join table=\"tblClasseCNJ\" field=\"intClasseCNJId\"/>',"
        " '<join table=\"tblClasseCNJ\" field=\"intClasseCNJId\"/><join table=\"vwGeradorEscreve\""
        " field=\"intProcessoId\"/><join table=\"vwGeradorDemora\" field=\"intProcessoId\"/>')"
        " where intMunicipioId = 2101"));
    // Taken after the views are created and before the magistrate logs on, so a difference at the
    // end could come only from the two runs.
    const QString antes = Digesto("tblParte");
    EntrarComo(kJuiz);
    auto g = Carregar();
    {
        TGViewer r(*g);
        r.NovoRelatorio();
        // This column is computed by the function that updates tblParte, so asking for it is what
        // attempts the write.
        Colocar(r, "vwGeradorEscreve.intEscrito");
        Query dados(sessao->Conexao);
        try {
            AbrirInstrucao(sessao->Conexao, dados, MontarInstrucao(r));
            ADD_FAILURE() << "a visão escreveu";
        } catch (const ErroBanco& e) {
            EXPECT_EQ(e.sqlState(), QStringLiteral("25006")) << e.what();  // read-only transaction
        }
    }
    {
        TGViewer r(*g);
        r.NovoRelatorio();
        Colocar(r, "vwGeradorDemora.strDemora");
        Query dados(sessao->Conexao);
        try {
            // The last argument sets a limit of 1 for this run, below the three seconds that
            // pg_sleep takes for a single row.
            AbrirInstrucao(sessao->Conexao, dados, MontarInstrucao(r), 1);
            ADD_FAILURE() << "a visão não foi cortada";
        } catch (const ErroBanco& e) {
            EXPECT_EQ(e.sqlState(), QStringLiteral("57014"))
                << e.what();  // cancelled by the time-out
        }
    }
    // Both runs failed inside a transaction. None may stay open, and the plain select below must
    // work, which it would not in a transaction left aborted.
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
    Query depois(sessao->Conexao, QStringLiteral("select 1"));
    depois.Open();
    EXPECT_EQ(depois.Fields(0).AsInteger(), 1);
    EXPECT_EQ(Digesto("tblParte"), antes);
}

// A report's row belongs to its creator, and the server holds to that even when the generator is
// bypassed with plain SQL. The counts follow the rows: the demonstration's three plus one saved
// here, then one more inserted by the second user, five for the administrator to delete.
TEST_F(GeradorBancoTest, RelatorioGuardadoSoDoCriadorEDosAdministradores) {
    GravarMapa();
    EntrarComoPapel(QStringLiteral("rolVara"));
    const int criador = sessao->UsuarioId;
    int id = 0;
    {
        auto g = Carregar();
        TGViewer r(*g);
        r.NovoRelatorio();
        r.titulo = QStringLiteral("Meus processos");
        Colocar(r, "tblProcesso.strNumeroUnico");
        r.SalvarRelatorio(sessao->Conexao);
        id = r.intRelatorioId;
        ASSERT_GT(id, 0);
        // Saving clears the modified mark and fills in the id. The second save, with the id
        // present, changes the same row, which the unchanged id and the count of four confirm.
        EXPECT_FALSE(r.modificado);
        r.titulo = QStringLiteral("Meus processos, de novo");
        r.SalvarRelatorio(sessao->Conexao);
        EXPECT_EQ(r.intRelatorioId, id);
    }
    // Beside the demonstration's three (ids from 98000).
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblRelatorioGerador")), 4);
    // The demonstration's reports begin at 98000, so a lower id picks out the one saved by this
    // test.
    EXPECT_EQ(Valor(QStringLiteral(
                        "select strTitulo from tblRelatorioGerador where intRelatorioId < 98000"))
                  .toString(),
              QStringLiteral("Meus processos, de novo"));
    // Contar just returns the first value as an integer, which here is the creator's id and not a
    // count.
    EXPECT_EQ(Contar(QStringLiteral(
                  "select intUsuarioId from tblRelatorioGerador where intRelatorioId < 98000")),
              criador);
    {
        auto g = Carregar();
        TGViewer r(*g);
        // A new generator and a new viewer, so the title, the owner and the one field placed must
        // all come from the stored definition.
        ASSERT_TRUE(r.AbrirRelatorio(sessao->Conexao, id));
        EXPECT_EQ(r.titulo, QStringLiteral("Meus processos, de novo"));
        EXPECT_EQ(r.dono.intUsuarioId, criador);
        ASSERT_EQ(r.principal->campos.size(), 1u);
    }

    // Another profile's user neither sees nor changes it, nor forges a creator.
    EntrarComoPapel(QStringLiteral("rolCartorio"));
    {
        auto g = Carregar();
        TGViewer r(*g);
        // For a user who may not see it, a report that exists answers like one that is not found:
        // false, with no exception.
        EXPECT_FALSE(r.AbrirRelatorio(sessao->Conexao, id));
        r.NovoRelatorio();
        r.titulo = QStringLiteral("Tomado");
        Colocar(r, "tblProcesso.strNumeroUnico");
        // Carrying the other user's id aims the save at an existing row, as in the second save
        // above. It must fail rather than report success with nothing changed.
        r.intRelatorioId = id;
        EXPECT_THROW(r.SalvarRelatorio(sessao->Conexao), ErroGerador);
        // Sent straight to the server, past the generator's own checks, so a refusal here is the
        // database's. The same statement is run three times with different values of u and p.
        Query forjado(
            sessao->Conexao,
            QStringLiteral(
                "insert into tblRelatorioGerador (intUsuarioId, intPerfilId, intUsuarioId_alteracao,"
                " strTitulo, strLogUsuarioInc, strXML) values (:u, :p, :u, 'x', 'x', '<relatorio/>')"));
        forjado.ParamByName("u") = criador;
        // The profile is the session's own, so the foreign creator is the one thing wrong in this
        // first attempt.
        forjado.ParamByName("p") = sessao->PerfilId;
        EXPECT_THROW(forjado.ExecSQL(), ErroBanco);
        // His own user under a profile the session did not take.
        forjado.ParamByName("u") = sessao->UsuarioId;
        forjado.ParamByName("p") =
            Valor(QStringLiteral("select min(intPerfilId) from tblPerfil where intPerfilId <> %1")
                      .arg(sessao->PerfilId));
        EXPECT_THROW(forjado.ExecSQL(), ErroBanco);
        forjado.ParamByName("p") = sessao->PerfilId;
        // This row also shows that the two refusals were about user and profile, not about the
        // statement, and it stays behind for the administrator's count.
        EXPECT_EQ(forjado.ExecSQL(), 1);  // the same insert, true to the session, goes in
        Query apagar(sessao->Conexao,
                     QStringLiteral("delete from tblRelatorioGerador where intUsuarioId = :u"));
        apagar.ParamByName("u") = criador;
        // Rows hidden by the policy are passed over, so the delete ends normally with zero rows
        // instead of an error.
        EXPECT_EQ(apagar.ExecSQL(), 0);
    }
    // An administrator reads and deletes any.
    EntrarComoPapel(QStringLiteral("rolAdministracao"));
    Query todos(sessao->Conexao, QStringLiteral("select count(*) from tblRelatorioGerador"));
    todos.Open();
    // Two from this test, "Meus processos, de novo" and the accepted insert titled 'x', plus three
    // of the demonstration.
    EXPECT_EQ(todos.Fields(0).AsInteger(), 2 + 3);  // the demonstration's three too
    Query apagar(sessao->Conexao, QStringLiteral("delete from tblRelatorioGerador"));
    EXPECT_EQ(apagar.ExecSQL(), 2 + 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblRelatorioGerador")), 0);
}

// "Refine o relatório" asks what the report leaves open, refuses what
// cannot be used, and the run prints the rows asked for; the next run asks
// again. A failed run tells why.
TEST_F(GeradorBancoTest, PerguntaExecutaEImprime) {
    // Added without joins and left unused until the end of the test, where placing one of its
    // fields must make the run fail.
    GravarMapa(
        QStringLiteral("<table name=\"tblMunicipio\" alias=\"m\" visibility=\"show\"><fields>"
                       "<field name=\"strMunicipio\"/></fields></table>"));
    // Must be an open case of the district that has a number, since the run would leave out a
    // secret one and nothing would be printed.
    const QString numero =
        Valor(
            QStringLiteral(
                "select strNumeroUnico from tblProcesso where intMunicipioComarcaId = 2101 and bolSegredoJustica = 'N'"
                " and strNumeroUnico is not null order by intProcessoId limit 1"))
            .toString();
    ASSERT_FALSE(numero.isEmpty());
    EntrarComo(kJuiz);
    auto g = Carregar();
    TGViewer r(*g);
    r.NovoRelatorio();
    r.titulo = QStringLiteral("Um processo");
    Colocar(r, "tblProcesso.strNumeroUnico").largura = 300;
    auto& conteudo = r.NovoFiltroConteudo();
    r.DefinirColunaFiltro(conteudo, *g->CampoPorNomeQualificado("tblProcesso.strNumeroUnico"));
    // The value is left for the dialog to ask. This filter is mandatory and compares the beginning
    // of the number; the class filter below is asked too but may stay blank.
    conteudo.perguntado = true;
    conteudo.obrigatorio = true;
    conteudo.posicao = TGFilterLike::Posicao::IniciaEm;
    auto& classe = r.NovoFiltroComparacao();
    r.DefinirColunaFiltro(classe, *g->CampoPorNomeQualificado("tblProcesso.intClasseCNJId"));
    classe.perguntado = true;

    TGFilterForm dialogo(r);
    dialogo.Preparar();
    // The edits are named after the filter's position in the report: ed0 for the case number, ed1
    // for the class.
    auto* ed0 = dialogo.Janela().findChild<QLineEdit*>(QStringLiteral("ed0"));
    auto* ed1 = dialogo.Janela().findChild<QLineEdit*>(QStringLiteral("ed1"));
    ASSERT_TRUE(ed0 && ed1);
    EXPECT_FALSE(dialogo.Confirmar());
    EXPECT_EQ(
        mensagens.Ultima(),
        QStringLiteral("O campo \"Número\" é obrigatório e não foi informado.\nFavor informe-o."));
    // The mandatory field is now filled, so the next refusal can come only from the class field,
    // whose text starts with a number but is not an integer.
    ed0->setText(numero.left(10));
    ed1->setText(QStringLiteral("7 or 1=1"));
    EXPECT_FALSE(dialogo.Confirmar());
    EXPECT_TRUE(mensagens.Ultima().contains(QStringLiteral("não é um número inteiro")));
    // A blank optional filter is accepted, so the class does not narrow the run.
    ed1->clear();
    ed0->setText(numero);
    ASSERT_TRUE(dialogo.Confirmar());

    QStringList impressos;
    // Takes the place of the preview: it generates the form's document and gathers the texts of
    // its pages.
    auto mostrar = [&](TFormRelatorioBasico& form) {
        const relatorio::Documento d = form.Gerar();
        for (int p = 0; p < d.NumeroPaginas(); ++p) impressos << d.Textos(p);
    };
    int antesDeImprimir = 0;
    g->avisos.antesDeImprimir = [&] { ++antesDeImprimir; };
    // The second argument is where the run asks for confirmation. It simply agrees here, because
    // the dialog was filled in and confirmed above and its values are already in the filters.
    EXPECT_TRUE(ExecutarRelatorioGerador(
        r, [] { return true; }, mostrar));
    EXPECT_EQ(antesDeImprimir, 1);
    EXPECT_TRUE(impressos.contains(QStringLiteral("Um processo")));
    EXPECT_TRUE(impressos.contains(numero)) << impressos.join('|').toStdString();
    EXPECT_TRUE(conteudo.valor.isEmpty());  // asked again next time
    EXPECT_FALSE(r.executando);
    dialogo.Limpar();

    // Not confirmed: nothing runs.
    impressos.clear();
    // A refusal at the question makes the run return false, with nothing shown and the print
    // notice not raised again: its count stays at one.
    EXPECT_FALSE(ExecutarRelatorioGerador(
        r, [] { return false; }, mostrar));
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_EQ(antesDeImprimir, 1);

    // A range must have both ends; a null test takes its choice.
    {
        // A second report over the same generator, so the first keeps its filters for the last
        // step.
        TGViewer outro(*g);
        outro.NovoRelatorio();
        Colocar(outro, "tblProcesso.strNumeroUnico");
        auto& entre = outro.NovoFiltroIntervalo();
        outro.DefinirColunaFiltro(entre, *g->CampoPorNomeQualificado("tblProcesso.strNumeroUnico"));
        entre.perguntado = true;
        auto& nulo = outro.NovoFiltroNulo();
        outro.DefinirColunaFiltro(nulo, *g->CampoPorNomeQualificado("tblProcesso.intClasseCNJId"));
        nulo.perguntado = true;
        TGFilterForm refinar(outro);
        refinar.Preparar();
        auto* de = refinar.Janela().findChild<QLineEdit*>(QStringLiteral("ed0"));
        // Again numbered by filter: ed0 and ed2_0 are the two ends of the range, filter 0, and
        // rg1_1 is the second choice of the null test, filter 1.
        auto* ate = refinar.Janela().findChild<QLineEdit*>(QStringLiteral("ed2_0"));
        auto* falso = refinar.Janela().findChild<QAbstractButton*>(QStringLiteral("rg1_1"));
        ASSERT_TRUE(de && ate && falso);
        de->setText(QStringLiteral("0000001"));
        // Only the start is filled in. The range is not marked mandatory, yet half a range is
        // refused with a message of its own.
        EXPECT_FALSE(refinar.Confirmar());
        EXPECT_EQ(mensagens.Ultima(),
                  QStringLiteral(
                      "O campo \"Número\" é obrigatório no ínicio e final.\nFavor informe-o."));
        ate->setText(QStringLiteral("9999999"));
        falso->click();
        // The click writes the choice into the filter at once, before the dialog is confirmed.
        EXPECT_EQ(nulo.valor, QStringLiteral("false"));
        EXPECT_TRUE(refinar.Confirmar());
        EXPECT_EQ(entre.valor2, QStringLiteral("9999999"));
    }

    // A table that joins nothing is named.
    mensagens.Limpar();
    r.filtros.clear();
    Colocar(r, "tblMunicipio.strMunicipio");
    // No filter is left to ask about, so no question is passed. The failure is shown as a message
    // and returned as false, not thrown to the caller.
    EXPECT_FALSE(ExecutarRelatorioGerador(r, nullptr, mostrar));
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Não foi possível gerar o relatório.\n\n"
                             "A tabela tblMunicipio não se liga à tabela Processo do relatório."));
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
}

// The demonstration district's own map loads for the registry office and
// the magistrate, and its parties come through the hidden link table.
TEST_F(GeradorBancoTest, MapaDeDemonstracao) {
    // GravarMapa is not called here, so the map loaded is the one the demonstration data brings.
    for (const UsuarioDemonstracao& quem : {kEscrivao, kJuiz}) {
        SCOPED_TRACE(quem.login);
        EntrarComo(quem);
        auto g = Carregar();
        ASSERT_NE(g->TabelaPorNome("tblParte"), nullptr);
        EXPECT_EQ(g->Tabelas().front()->nome, QStringLiteral("tblProcesso"));
        // The link between cases and parties is part of the loaded map though it is not offered to
        // the user; the report below places fields of tblProcesso and tblParte without naming it.
        EXPECT_FALSE(g->TabelaPorNome("tblProcessoParte")->visivel);
        TGViewer r(*g);
        r.NovoRelatorio();
        Colocar(r, "tblProcesso.strNumeroUnico");
        Colocar(r, "tblParte.strParte");
        Colocar(r, "tblVara.strVara");
        r.AdicionarOrdenacao(*g->CampoPorNomeQualificado("tblParte.strParte"), false);
        Query dados(sessao->Conexao);
        AbrirInstrucao(sessao->Conexao, dados, MontarInstrucao(r));
        ASSERT_GT(dados.RecordCount(), 0);
        int comParte = 0;
        // A case without a party may come back with a null, so those rows are passed over; at
        // least one row must carry a party's name.
        for (dados.First(); !dados.Eof(); dados.Next())
            comParte += dados.FieldByName("pa.strparte").IsNull() ? 0 : 1;
        EXPECT_GT(comParte, 0);
    }
}

// The demonstration's stored reports: each profile sees what its rule gives
// it (the clerk his own and the one shared with his profile, the judge the
// one shared with his to use only, the administrator all), and each one it
// sees opens over the demonstration map and runs.
TEST_F(GeradorBancoTest, RelatoriosDeDemonstracao) {
    const UsuarioDemonstracao admin{"admin", "perfil_administrador", 1, 11, 5, -1};
    const struct {
        UsuarioDemonstracao quem;
        // Level 3 is the creator's or the administrator's, 2 a share that may change the report, 1
        // a share to use it only. The clerk, for example, has 3 on 98000, 2 on 98002 and must not
        // be able to open 98001.
        QMap<int, int> direitos;  // report id -> right level; absent ones unseen
    } casos[] = {
        {kEscrivao, {{98000, 3}, {98002, 2}}},
        {kJuiz, {{98001, 1}}},
        {admin, {{98000, 3}, {98001, 3}, {98002, 3}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.quem.login);
        EntrarComo(c.quem);
        auto g = Carregar();
        for (int id : {98000, 98001, 98002}) {
            SCOPED_TRACE(id);
            TGViewer r(*g);
            // Opening must succeed exactly for the ids in this profile's list, so a report seen by
            // mistake fails the test just as a missing one does.
            ASSERT_EQ(r.AbrirRelatorio(sessao->Conexao, id), c.direitos.contains(id));
            if (!c.direitos.contains(id)) continue;
            EXPECT_EQ(r.dono.direito, c.direitos.value(id));
            EXPECT_FALSE(r.principal->campos.empty());
            // The dialog is skipped, so filters that would be asked have no value yet; each gets
            // the letter "a" before the statement is built.
            for (const auto& f : r.filtros) f->valor = QStringLiteral("a");
            Query dados(sessao->Conexao);
            AbrirInstrucao(sessao->Conexao, dados, MontarInstrucao(r));
            EXPECT_GT(dados.RecordCount(), 0);
        }
    }
}

// The lookup filter reads a list of the local reference-table cache, named
// as the cache names its lists; the value chosen is a typed, bound value.
TEST_F(GeradorBancoTest, FiltroDeListaLocal) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // The variable belongs to the whole process, so its value is kept here and put back on the
    // last line.
    const QByteArray anterior = qgetenv("LUMORAPG_CACHE_DIR");
    // Set before TdmXML is created, so that its lists go to the temporary folder and not to the
    // user's cache.
    qputenv("LUMORAPG_CACHE_DIR", pasta.filePath(QStringLiteral("xml")).toUtf8());
    GravarMapa();
    EntrarComo(kJuiz);
    auto* cache =
        new TdmXML(janela.get(), sessao->Conexao, sessao->ComarcaId, QStringLiteral("3.0.0"));
    // Every list of the cache, and nothing else, is a list the filter may name.
    for (DataSetMemoria* lista : cache->DataSets()) {
        // A list may be given by its file name or by its own name, and both lead to the list's
        // name.
        EXPECT_EQ(ListaLocalGerador(QFileInfo(lista->FileName).fileName()).value_or(QString()),
                  lista->Name);
        EXPECT_EQ(ListaLocalGerador(lista->Name).value_or(QString()), lista->Name);
    }
    EXPECT_FALSE(ListaLocalGerador(QStringLiteral("Senhas.xml")).has_value());
    // A path is refused even when it ends in the name of a real list; a filter can name a list but
    // not choose a folder.
    EXPECT_FALSE(ListaLocalGerador(pasta.filePath(QStringLiteral("xml/Vara.xml"))).has_value());

    auto g = Carregar();
    TGViewer r(*g);
    r.NovoRelatorio();
    Colocar(r, "tblVara.strVara");
    auto& vara = r.NovoFiltroXml();
    r.DefinirColunaFiltro(vara, *g->CampoPorNomeQualificado("tblVara.intVaraId"));
    vara.arquivo = QStringLiteral("Vara.xml");
    // This filter, at position 0, gets the combo cb0. The next one names a list that does not
    // exist, which must produce a message without spoiling the first.
    vara.perguntado = true;
    auto& sumida = r.NovoFiltroXml();
    r.DefinirColunaFiltro(sumida, *g->CampoPorNomeQualificado("tblVara.intVaraId"));
    sumida.arquivo = QStringLiteral("Juiz.xml");  // a list the cache never writes
    sumida.perguntado = true;
    TGFilterForm refinar(r);
    refinar.Preparar();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Base de dados (\"Juiz.xml\") não existe"));
    auto* lista = refinar.Janela().findChild<QComboBox*>(QStringLiteral("cb0"));
    ASSERT_NE(lista, nullptr);
    ASSERT_GT(lista->count(), 0);
    lista->setCurrentIndex(lista->count() - 1);
    // Choosing an entry stores its data, the court's id, in the filter as text, not the caption
    // shown.
    EXPECT_EQ(vara.valor, lista->currentData().toString());
    // The filter without a list stays blank and is not mandatory, so the dialog still confirms.
    EXPECT_TRUE(refinar.Confirmar());
    const InstrucaoGerador i = MontarInstrucao(r);
    // The statement binds two values of its own before the filter's, so the chosen court is the
    // third parameter.
    EXPECT_TRUE(i.texto.contains(QStringLiteral("\"v\".\"intvaraid\" = :g3")))
        << i.texto.toStdString();
    // Index 2 is parameter g3. The field is an integer in the map, so the text is converted and
    // bound as a 64-bit number: "5" would be bound as 5.
    EXPECT_EQ(i.valores.value(2), QVariant::fromValue(vara.valor.toLongLong()));
    Query dados(sessao->Conexao);
    AbrirInstrucao(sessao->Conexao, dados, i);
    EXPECT_GT(dados.RecordCount(), 0) << "a vara escolhida deveria ter processos distribuídos";
    qputenv("LUMORAPG_CACHE_DIR", anterior);
}

}  // namespace
