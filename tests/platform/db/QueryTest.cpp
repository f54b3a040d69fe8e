/*
 * Drives the data layer against a live PostgreSQL server, from binding values to the text the
 * screens show. Most cases share one pattern: a query gets its SQL, then its parameters by name,
 * is opened or executed, and is read through a cursor that holds the current row. Errors arrive as
 * ErroBanco and are checked by kind, SQL state or message, along with the state in which they
 * leave the query or the connection. The last two cases open connections of their own, because the
 * failure they look at happens while connecting.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QStringList>

#include "platform/db/DataSetModel.h"
#include "platform/db/Query.h"
#include "support/BancoTeste.h"

namespace {

// Stays on the administrator's connection: the data layer's queries on scratch tables, no screen.
class QueryTest : public BancoTeste {
  protected:
    // The base class prepares its part first; only then are its parameters used to open the
    // connection.
    void SetUp() override {
        BancoTeste::SetUp();
        conexao.Open(ParametrosAdmin());
    }
    // GoogleTest builds a new fixture for each test, so callbacks, session settings and broken
    // transactions left on this connection do not reach the next one.
    Conexao conexao;
};

// Every kind of value goes to the server and back unchanged.
TEST_F(QueryTest, ValoresVoltamComoForamEnviados) {
    // tipoSql becomes the column type of the scratch table; valor is both what is sent and what
    // must come back.
    struct Caso {
        const char* tipoSql;
        QVariant valor;
    };
    // The texts carry quotes, a statement and things that look like parameters, and must be stored
    // as they are. The bigint is 2^53 + 1, which a double cannot hold: on a detour through one it
    // would come back as 9007199254740992. The bytea needs its length of 5 spelled out, because
    // its first byte is zero and would end a C string.
    const Caso casos[] = {
        {"text", QStringLiteral("O'Brien'); drop table tblconfig; --")},
        {"text", QStringLiteral("São João d'Aliança – ação “civil”")},
        {"text", QStringLiteral(":naoEhParametro $1 ' \" \\ %")},
        {"integer", 2147483647},
        {"bigint", qint64(9007199254740993LL)},
        {"numeric(15,2)", 1234.56},
        {"date", QDate(1901, 1, 1)},
        {"timestamp", QDateTime(QDate(2026, 2, 28), QTime(23, 59, 58, 250))},
        {"bytea", QByteArray("\x00\x01\xff'x", 5)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tipoSql);
        // The drop comes first because each round makes the table again with another column type.
        conexao.Executar(
            QStringLiteral("drop table if exists ida_volta; create table ida_volta (v %1)")
                .arg(QLatin1String(caso.tipoSql)));
        Query insercao(conexao, QStringLiteral("insert into ida_volta (v) values (:v)"));
        insercao.ParamByName(u"v") = caso.valor;
        EXPECT_EQ(insercao.ExecSQL(), 1);

        // The value is also compared on the server, so a row is found only if both sides agree on
        // it. The text says :V and the parameter is set as v: names of parameters ignore case.
        Query leitura(conexao, QStringLiteral("select v from ida_volta where v = :V"));
        leitura.ParamByName("v") = caso.valor;
        leitura.Open();
        // Without a row the comparison below would say nothing about the value.
        ASSERT_EQ(leitura.RecordCount(), 1);
        EXPECT_EQ(leitura.FieldByName("V").Value(), caso.valor);
    }
}

TEST_F(QueryTest, NuloEnviadoELidoComoNulo) {
    conexao.Executar(QStringLiteral("create table nulos (a integer, b text, c date)"));
    Query q(conexao, QStringLiteral("insert into nulos values (:a, :b, :c)"));
    // Three ways to send a null: clearing the parameter, an invalid QVariant, and a QVariant that
    // has a type but no value.
    q.ParamByName("a").Clear();
    q.ParamByName("b") = QVariant();
    q.ParamByName("c") = QVariant(QMetaType(QMetaType::QDate));
    q.ExecSQL();
    Query l(conexao, QStringLiteral("select a, b, c from nulos"));
    l.Open();
    for (const char* campo : {"a", "b", "c"}) {
        EXPECT_TRUE(l.FieldByName(campo).IsNull()) << campo;
        EXPECT_EQ(l.FieldByName(campo).AsString(), QString()) << campo;
        EXPECT_FALSE(l.FieldByName(campo).Value().isValid()) << campo;
    }
    // A null number reads as 0, so a caller who must tell it from a stored 0 has to ask IsNull.
    EXPECT_EQ(l.FieldByName("a").AsInteger(), 0);
}

TEST_F(QueryTest, ParametroSemValorNaoEnviaNada) {
    conexao.Executar(QStringLiteral("create table alvo (a integer, b text)"));
    Query q(conexao, QStringLiteral("insert into alvo values (:a, :b)"));
    // Only a gets a value. A parameter never set is an error, unlike one set to null on purpose.
    q.ParamByName("a") = 1;
    try {
        q.ExecSQL();
        FAIL() << "devia recusar o parâmetro sem valor";
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.tipo(), ErroBanco::Tipo::Parametro);
        // The message must name the parameter that was left out.
        EXPECT_TRUE(e.mensagem().contains(QLatin1String("'b'")));
    }
    // The count of 0 shows that the refused insert left no row behind.
    Query conta(conexao, QStringLiteral("select count(*) as n from alvo"));
    conta.Open();
    EXPECT_EQ(conta.FieldByName("n").AsInteger(), 0);
    EXPECT_THROW(q.ParamByName("inexistente"), ErroBanco);
}

TEST_F(QueryTest, TrocarOTextoMantemValoresDosMesmosNomes) {
    Query q(conexao, QStringLiteral("select :a::int + :b::int as soma"));
    q.ParamByName("a") = 2;
    q.ParamByName("b") = 3;
    // The new text asks for :A, which takes over the 2 given to a, so x is 2 * 10 = 20. The casts
    // written with two colons must not be read as parameters.
    q.setSql(QStringLiteral("select :A::int * 10 as x, :c::int as c"));
    q.ParamByName("c") = 7;
    q.Open();
    EXPECT_EQ(q.FieldByName("x").AsInteger(), 20);
    // Only A and c count; b went away with the old text.
    EXPECT_EQ(q.ParamCount(), 2);
}

TEST_F(QueryTest, CamposPorNomeSemDiferencaDeCaixa) {
    // The server folds an unquoted alias to lower case and keeps a quoted one as written, so the
    // result has both kinds and the lookup has to ignore case for both, also in a name with an
    // accent.
    Query q(
        conexao,
        QStringLiteral(
            "select 1 as intProcessoId, 'x' as \"strNome\", 2 as \"Município\", 3 as c4, 4 as c5, "
            "5 as c6, 6 as c7, 7 as c8, 8 as c9, 9 as c10, 10 as c11, 11 as c12, 12 as c13, 13 as c14, "
            "14 as c15, 15 as c16, 16 as c17"));
    q.Open();
    EXPECT_EQ(q.FieldByName("INTPROCESSOID").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName(u"intProcessoId").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("STRNOME")).AsString(), QStringLiteral("x"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("município")).AsInteger(), 2);
    // Column cN holds N - 1, so C4 must give 3 and C17 must give 16; a lookup that lands on a
    // neighbouring column is noticed.
    for (int i = 4; i <= 17; ++i)
        EXPECT_EQ(q.FieldByName(QStringLiteral("C%1").arg(i)).AsInteger(), i - 1) << i;
    // FindField answers a missing name with an empty optional, while FieldByName throws; the
    // caller chooses by whether the column may be absent.
    EXPECT_FALSE(q.FindField("naoExiste").has_value());
    try {
        q.FieldByName("naoExiste");
        FAIL();
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.tipo(), ErroBanco::Tipo::Campo);
    }
}

TEST_F(QueryTest, TextoComoAsTelasMostram) {
    // The rules checked here: a time of midnight is left out, decimals use a comma and lose their
    // trailing zeros, so 1234.50 is shown as 1234,5 and 1000 stays without a comma.
    Query q(
        conexao,
        QStringLiteral(
            "select '2026-03-05'::date as d, '2026-03-05 00:00:00'::timestamp as meia_noite, "
            "'2026-03-05 14:07:09'::timestamp as com_hora, 1234.50::numeric(12,2) as valor, "
            "1000::numeric as inteiro_decimal, 0.5::float8 as metade, true as sim, 'S' as flag"));
    q.Open();
    EXPECT_EQ(q.FieldByName("d").AsString(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(q.FieldByName("meia_noite").AsString(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(q.FieldByName("com_hora").AsString(), QStringLiteral("05/03/2026 14:07:09"));
    EXPECT_EQ(q.FieldByName("valor").AsString(), QStringLiteral("1234,5"));
    EXPECT_DOUBLE_EQ(q.FieldByName("valor").AsFloat(), 1234.5);
    EXPECT_EQ(q.FieldByName("inteiro_decimal").AsString(), QStringLiteral("1000"));
    EXPECT_EQ(q.FieldByName("metade").AsString(), QStringLiteral("0,5"));
    EXPECT_TRUE(q.FieldByName("sim").AsBoolean());
    // The letter S stored as text counts as true, just like a real boolean.
    EXPECT_TRUE(q.FieldByName("flag").AsBoolean());
    EXPECT_EQ(q.FieldByName("com_hora").AsDateTime(),
              QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
    // Text that is not a number raises an error instead of quietly giving 0.
    EXPECT_THROW(q.FieldByName("flag").AsInteger(), ErroBanco);
}

// Dates and time stamps are written for the screens straight from the
// server's text; each shape gives what reading it as a QDateTime gives.
TEST_F(QueryTest, TextoDeDatasDeCadaFormato) {
    // valor is sent as text and cast to tipo by the server, so what is read back is the server's
    // own way of writing it.
    struct Caso {
        const char* valor;
        const char* tipo;
        QString texto;
    };
    // Fractions are cut, not rounded: 23:59:59.999 stays 23:59:59. A time of 00:00:00.5 is not
    // midnight and is shown as 00:00:00, while 00:00:00.000001 is below the millisecond that
    // QDateTime can hold, counts as midnight and shows only the date.
    const Caso casos[] = {
        {"2025-03-01", "date", QStringLiteral("01/03/2025")},
        {"0099-12-31", "date", QStringLiteral("31/12/0099")},
        {"2025-03-01 10:00:00", "timestamp", QStringLiteral("01/03/2025 10:00:00")},
        {"2025-03-01 23:59:59.999", "timestamp", QStringLiteral("01/03/2025 23:59:59")},
        {"2025-03-01 00:00:00", "timestamp", QStringLiteral("01/03/2025")},
        {"2025-03-01 00:00:00.000001", "timestamp", QStringLiteral("01/03/2025")},
        {"2025-03-01 00:00:00.5", "timestamp", QStringLiteral("01/03/2025 00:00:00")},
        {"0500-06-15 08:30:00", "timestamp", QStringLiteral("15/06/0500 08:30:00")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.valor);
        // A type name cannot be sent as a parameter, so it is put into the text; the value itself
        // is still bound.
        Query q(conexao, QStringLiteral("select :v::%1 as v").arg(QLatin1String(caso.tipo)));
        q.ParamByName("v") = QString::fromLatin1(caso.valor);
        q.Open();
        const Campo campo = q.FieldByName("v");
        EXPECT_EQ(campo.AsString(), caso.texto);
        const QDateTime lido = campo.AsDateTime();
        // The same rule is worked out again from the QDateTime, so the quick path from the
        // server's text and the slow one cannot drift apart.
        EXPECT_EQ(campo.AsString(), lido.time() == QTime(0, 0)
                                        ? lido.date().toString(QStringLiteral("dd/MM/yyyy"))
                                        : lido.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    }
    // With a zone the time is the local one, as QDateTime reads it.
    conexao.Executar(QStringLiteral("set time zone 'UTC'"));
    Query q(conexao, QStringLiteral("select timestamptz '2025-03-01 10:00:00+00' as v"));
    q.Open();
    const QDateTime lido = q.FieldByName("v").AsDateTime();
    // The expected text comes from the QDateTime read just above, so no local hour is written into
    // the test.
    EXPECT_EQ(q.FieldByName("v").AsString(), lido.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
}

TEST_F(QueryTest, TamanhoDeclaradoDasColunasDeTexto) {
    conexao.Executar(
        QStringLiteral("create table tamanhos (a varchar(60), b char(2), c text, d integer)"));
    Query q(conexao, QStringLiteral("select a, b, c, d from tamanhos"));
    q.Open();
    // The sizes come from the description of the result, since the table has no rows. A size of 0
    // means that no length is declared, as for text and integer.
    EXPECT_EQ(q.FieldByName("a").Size(), 60);
    EXPECT_EQ(q.FieldByName("b").Size(), 2);
    EXPECT_EQ(q.FieldByName("c").Size(), 0);
    EXPECT_EQ(q.FieldByName("d").Size(), 0);
}

TEST_F(QueryTest, CursorPercorreComoUmDataSet) {
    Query q(conexao, QStringLiteral("select g as n from generate_series(1, 3) g order by g"));
    // Opening already lands on the first row, so the event must have fired once before any move.
    int rolagens = 0;
    q.AfterScroll = [&](Query&) { ++rolagens; };
    q.Open();
    EXPECT_EQ(rolagens, 1);
    EXPECT_TRUE(q.Bof());
    EXPECT_FALSE(q.Eof());
    QList<int> lidos;
    // On row 3 Next does not move any further; it only turns Eof on. That is why RecNo is still 3
    // after the loop and the row can still be read.
    while (!q.Eof()) {
        lidos.append(q.FieldByName("n").AsInteger());
        q.Next();
    }
    EXPECT_EQ(lidos, (QList<int>{1, 2, 3}));
    EXPECT_EQ(q.RecNo(), 3);
    // Going back from the end lands on row 2, not 3, and turns Eof off.
    q.Prior();
    EXPECT_EQ(q.FieldByName("n").AsInteger(), 2);
    EXPECT_FALSE(q.Eof());
    q.First();
    // The mirror of the end: on the first row Prior stays where it is and Bof is true.
    q.Prior();
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.RecNo(), 1);
    // Last turns Eof on at once while row 3 is current, so a loop on Eof started from here would
    // read nothing.
    q.Last();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.FieldByName("n").AsInteger(), 3);
    EXPECT_TRUE(q.Locate("n", 2));
    EXPECT_EQ(q.RecNo(), 2);
    // A search without a match must leave the cursor on the row where it was.
    EXPECT_FALSE(q.Locate("n", 9));
    EXPECT_EQ(q.RecNo(), 2);

    // An empty result can still be asked for its fields: Eof is true, the row number is 0 and each
    // value reads as null.
    Query vazia(conexao, QStringLiteral("select 1 as n where false"));
    vazia.Open();
    EXPECT_TRUE(vazia.Eof());
    EXPECT_TRUE(vazia.IsEmpty());
    EXPECT_EQ(vazia.RecNo(), 0);
    EXPECT_TRUE(vazia.FieldByName("n").IsNull());
}

TEST_F(QueryTest, LocateDeTextoComESemCaixa) {
    Query q(
        conexao,
        QStringLiteral("select * from (values (1, 'Ação'), (2, 'ação')) v(id, nome) order by id"));
    q.Open();
    // By default case counts, so row 1 with its capital A is passed over and row 2 is found.
    EXPECT_TRUE(q.Locate("nome", QStringLiteral("ação")));
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 2);
    q.First();
    // With the third argument true both rows match, accents included, and the first of them wins.
    EXPECT_TRUE(q.Locate("nome", QStringLiteral("AÇÃO"), true));
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 1);
}

TEST_F(QueryTest, ErroDoServidorTrazMensagemECodigo) {
    Query q(conexao, QStringLiteral("select 1/0 as x"));
    try {
        q.Open();
        FAIL();
    } catch (const ErroBanco& e) {
        // 22012 is the standard SQL state for a division by zero. Code that needs to tell errors
        // apart can use it, since the message shown to the user is worded differently.
        EXPECT_EQ(e.sqlState(), QStringLiteral("22012"));
        // The server's words stay with the error; the clerk reads ours.
        EXPECT_EQ(e.textoServidor(), QStringLiteral("division by zero"));
        EXPECT_TRUE(e.mensagem().startsWith(
            QStringLiteral("O banco de dados não concluiu a operação (código 22012).")))
            << e.mensagem().toStdString();
        EXPECT_EQ(e.tipo(), ErroBanco::Tipo::Comando);
    }
    // A failed Open leaves the query closed, not half open.
    EXPECT_FALSE(q.Active());
    // A statement that returns no result set cannot be opened, even when it is valid SQL.
    Query semLinhas(conexao, QStringLiteral("create temp table sem_linhas (a int)"));
    EXPECT_THROW(semLinhas.Open(), ErroBanco);
}

TEST_F(QueryTest, TempoLimiteDoComandoInterrompeEDepoisVolta) {
    Query lenta(conexao, QStringLiteral("select pg_sleep(2) as x"));
    // The limit is in seconds: one second against a sleep of two, so the server cancels the
    // statement and reports 57014.
    lenta.CommandTimeout = 1;
    try {
        lenta.Open();
        FAIL() << "devia estourar o tempo";
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("57014"));
    }
    // The same query object must work again after the cancellation, now with enough time.
    lenta.CommandTimeout = 5;
    EXPECT_NO_THROW(lenta.Open());

    // A time-out set inside a transaction that is rolled back must still hold
    // for the next statement.
    conexao.Executar(QStringLiteral("begin"));
    Query curta(conexao, QStringLiteral("select 1 as x"));
    curta.CommandTimeout = 1;
    curta.Open();
    conexao.Executar(QStringLiteral("rollback"));
    // A rollback also undoes settings made inside the transaction, so the server is back at the
    // earlier 5 seconds. If the connection took its last value of 1 second as still in force, the
    // sleep of 2 seconds would finish and nothing would be thrown.
    lenta.CommandTimeout = 1;
    EXPECT_THROW(lenta.Open(), ErroBanco);
}

TEST_F(QueryTest, AvisosDoServidorChegamUmPorUmMesmoQuandoOComandoFalha) {
    QStringList avisos;
    // The callback fills a local list by reference, so it may only run while this test body does;
    // the connection itself lives longer.
    conexao.InfoMessage = [&](const QString& texto) { avisos.append(texto); };
    conexao.Executar(QStringLiteral(
        "do $$ begin raise notice 'primeiro aviso'; raise warning 'segundo: %', 'x''y'; end $$"));
    // One call for each message, in the order they were raised and without the server's level in
    // front of the text.
    EXPECT_EQ(avisos,
              (QStringList{QStringLiteral("primeiro aviso"), QStringLiteral("segundo: x'y")}));

    avisos.clear();
    Query q(conexao,
            QStringLiteral("select * from (select 1) t where (select 1 from pg_sleep(0)) = 1 and "
                           "length(:texto) > 0"));
    q.ParamByName("texto") = QStringLiteral("a");
    q.Open();
    EXPECT_TRUE(avisos.isEmpty());
    // The notice is raised before the exception in the same call, so it has to be delivered
    // although the statement fails. The text of the exception goes into the error and not into
    // this list.
    conexao.Executar(
        QStringLiteral("create function falha_com_aviso() returns int language plpgsql as $$ "
                       "begin raise notice 'antes da falha'; raise exception 'falhou'; end $$"));
    Query falha(conexao, QStringLiteral("select falha_com_aviso()"));
    EXPECT_THROW(falha.Open(), ErroBanco);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("antes da falha")});
}

// While a statement runs the wait runs every 50 ms: through a long wait
// for the server, and not at every read of a long answer (a window
// repainted at each read made reading slower than the server's work).
TEST_F(QueryTest, EsperaRodaACada50ms) {
    int chamadas = 0;
    conexao.AoAguardar = [&chamadas] { ++chamadas; };
    {
        // About 20 million characters in 10000 rows, so the answer arrives over many reads.
        Query longa(conexao, QStringLiteral("select repeat('x', 2000) as t from "
                                            "generate_series(1, 10000)"));
        QElapsedTimer relogio;
        relogio.start();
        longa.Open();
        // The time is taken right after Open, before anything else can add to it, because the
        // limit below is worked out from it.
        const qint64 decorrido = relogio.elapsed();
        EXPECT_EQ(longa.RecordCount(), 10000);
        // An upper limit that grows with the time taken: 200 ms allow 200 / 50 + 2 = 6 calls. One
        // call per read would go far beyond it.
        EXPECT_LE(chamadas, decorrido / 50 + 2) << decorrido << " ms";
    }
    chamadas = 0;
    Query lenta(conexao, QStringLiteral("select pg_sleep(0.4)"));
    lenta.Open();
    // A wait of 400 ms has room for 8 calls at one every 50 ms. The range of 3 to 9 leaves space
    // for a busy machine but still fails if the wait never runs or runs without a pause.
    EXPECT_GE(chamadas, 3);
    EXPECT_LE(chamadas, 9);
}

TEST_F(QueryTest, EstadoDaTransacao) {
    EXPECT_EQ(conexao.TransacoesAbertas(), 0);
    // The transaction is opened with plain SQL and not through a method of the connection, and
    // must be noticed all the same.
    conexao.Executar(QStringLiteral("begin"));
    EXPECT_EQ(conexao.TransacoesAbertas(), 1);
    EXPECT_FALSE(conexao.TransacaoComErro());
    // After an error the transaction stays open but refuses further work until it is rolled back.
    // Hence the count is still 1 while the error flag is set.
    EXPECT_THROW(conexao.Executar(QStringLiteral("select 1/0")), ErroBanco);
    EXPECT_EQ(conexao.TransacoesAbertas(), 1);
    EXPECT_TRUE(conexao.TransacaoComErro());
    conexao.Executar(QStringLiteral("rollback"));
    EXPECT_EQ(conexao.TransacoesAbertas(), 0);
}

TEST_F(QueryTest, ModeloDaGradeMostraOsTextosDasTelas) {
    Query q(conexao,
            QStringLiteral("select * from (values (1, 'um', '2026-01-02'::date, 10.5::numeric), "
                           "(2, null, null, null)) v(id, nome, dta, valor) order by id"));
    q.Open();
    DataSetModel modelo;
    // The first list picks the columns, again without regard to case, and the second gives their
    // headings. There are three columns and two headings, so the third falls back to its field
    // name, valor.
    modelo.Atualizar(q, {QStringLiteral("NOME"), QStringLiteral("dta"), QStringLiteral("valor")},
                     {QStringLiteral("Nome"), QStringLiteral("Data")});
    ASSERT_EQ(modelo.rowCount(), 2);
    ASSERT_EQ(modelo.columnCount(), 3);
    EXPECT_EQ(modelo.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    EXPECT_EQ(modelo.headerData(2, Qt::Horizontal).toString(), QStringLiteral("valor"));
    EXPECT_EQ(modelo.data(modelo.index(0, 1)).toString(), QStringLiteral("02/01/2026"));
    EXPECT_EQ(modelo.data(modelo.index(0, 2)).toString(), QStringLiteral("10,5"));
    // A null shows as an empty cell.
    EXPECT_EQ(modelo.data(modelo.index(1, 0)).toString(), QString());
    // The id is not among the columns shown, yet it can be read from the model, so a screen can
    // find the key of a chosen row.
    EXPECT_EQ(modelo.Valor(1, "id").AsInteger(), 2);
    // The model keeps its rows when the query closes or runs again.
    q.Close();
    EXPECT_EQ(modelo.data(modelo.index(0, 0)).toString(), QStringLiteral("um"));
    q.Open();
    // An unknown column name raises an error instead of giving an empty column.
    EXPECT_THROW(modelo.Atualizar(q, {QStringLiteral("x")}), ErroBanco);
}

// No connection is opened in advance here, because each case needs one that has not been used.
class ConexaoFalhas : public BancoTeste {};

TEST_F(ConexaoFalhas, CadaFalhaDeConexaoTemSeuTipo) {
    struct Caso {
        const char* nome;
        ParametrosConexao parametros;
        ErroBanco::Tipo esperado;
    };
    // Each set starts as a copy of working parameters and gets one thing wrong, so the kind of
    // error can only come from that. The quote in this password must also get through without
    // being read as the end of a value.
    ParametrosConexao senhaErrada = ParametrosAdmin();
    senhaErrada.senha = QStringLiteral("errada'; --");
    ParametrosConexao usuarioInexistente = ParametrosAdmin();
    // An unknown login is expected to give the same kind of error as a wrong password, so the
    // caller cannot tell the two apart by it.
    usuarioInexistente.login = QStringLiteral("ninguem_aqui");
    ParametrosConexao bancoInexistente = ParametrosAdmin();
    bancoInexistente.banco = QStringLiteral("nao_existe_banco");
    ParametrosConexao semServidor = ParametrosAdmin();
    // libpq takes a server that begins with a slash as the folder of a Unix socket; here that
    // folder is not expected to exist. The short limit keeps the case from waiting long.
    semServidor.servidor = QDir::tempPath() + QStringLiteral("/sem-servidor-lumorapg");
    semServidor.tempoLimiteSegundos = 2;
    const Caso casos[] = {
        {"senha errada", senhaErrada, ErroBanco::Tipo::Autenticacao},
        {"usuario inexistente", usuarioInexistente, ErroBanco::Tipo::Autenticacao},
        {"banco inexistente", bancoInexistente, ErroBanco::Tipo::SemConexao},
        {"servidor inalcancavel", semServidor, ErroBanco::Tipo::SemConexao},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Conexao c;
        try {
            c.Open(caso.parametros);
            // ADD_FAILURE lets the loop go on, so one wrong case does not hide the others.
            ADD_FAILURE() << "conectou";
        } catch (const ErroBanco& e) {
            EXPECT_EQ(e.tipo(), caso.esperado) << e.what();
            // The password must not leak into the message. An empty password would fail this
            // check, as each text contains the empty one, so all cases need a real one.
            EXPECT_FALSE(e.mensagem().contains(caso.parametros.senha)) << e.what();
        }
        EXPECT_FALSE(c.Connected());
    }
}

TEST_F(ConexaoFalhas, FalhaNoAfterConnectFechaEPropaga) {
    Conexao c;
    int chamadas = 0;
    // The callback runs inside Open, once the server has accepted the login, and its error has to
    // reach whoever called Open.
    c.AfterConnect = [&](Conexao& conexao) {
        ++chamadas;
        conexao.Executar(QStringLiteral("select * from tabela_que_nao_existe"));
    };
    EXPECT_THROW(c.Open(ParametrosAdmin()), ErroBanco);
    // One call only: Open does not try again after the callback has failed.
    EXPECT_EQ(chamadas, 1);
    // A connection whose setup broke off must not stay open, or later code would use it half
    // prepared.
    EXPECT_FALSE(c.Connected());
}

}  // namespace
