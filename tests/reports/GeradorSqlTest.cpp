// The report generator without a database: the map taken whole or refused,
// designs turned into statements and their typed values, stored definitions
// taken whole or refused, and crafted names and values that never become SQL.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <functional>

#include "framework/CondicaoConsultaRegras.h"
#include "reports/GeradorSql.h"
#include "reports/MapaGeradorTeste.h"

namespace {

// Names come out lower-cased and quoted, and each column is renamed to one quoted identifier made
// of alias, dot and column. The text ends in a newline because the cases append either a LEFT JOIN
// or the WHERE straight after it.
const char* const kCabecaProcesso =
    "SELECT \"p\".\"strnumerounico\" AS \"p.strnumerounico\"\n"
    "FROM \"tblprocesso\" \"p\"\n";

TEST(GeradorMapa, TabelasCamposEPosicoes) {
    auto g = GeradorDeTeste();
    ASSERT_EQ(g->Tabelas().size(), 6u);
    // Six tables are held but five are counted as visible. tblProcessoParte is the hidden one: it
    // repeats position 4 and uses up none of its own, so tblParte, the next visible table, is
    // found at 5.
    EXPECT_EQ(g->Visiveis(), 5);
    // Case-blind by name, exact by title; a hidden table takes the previous
    // visible one's position.
    EXPECT_EQ(g->TabelaPorNome("TBLPROCESSO")->alias, QStringLiteral("p"));
    EXPECT_EQ(g->TabelaPorTitulo("Vara")->nome, QStringLiteral("tblVara"));
    EXPECT_EQ(g->TabelaPorTitulo("vara"), nullptr);
    EXPECT_EQ(g->TabelaPorNome("tblProcessoParte")->posicao, 4);
    EXPECT_EQ(g->TabelaPorPosicao(5)->nome, QStringLiteral("tblParte"));
    TGTable& p = *g->TabelaPorNome("tblProcesso");
    EXPECT_EQ(p.campoChave->nome, QStringLiteral("intProcessoId"));
    EXPECT_EQ(p.CampoPorNome("strnumerounico")->tamanho, 25);
    // The map declares strVara with a name and a title alone, so both the length 15 here and the
    // string type written further down are supplied by the reader and not by the entry.
    EXPECT_EQ(g->TabelaPorNome("tblVara")->CampoPorNome("strVara")->tamanho, 15);
    // This is not a Qt format string: mm is the month and nn the minutes, whereas Qt would take mm
    // as minutes.
    EXPECT_EQ(p.CampoPorNome("dtaAbertura")->FormatoExibicao(),
              QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    // The lookup takes table and field names joined by a dot. The answer uses the table's alias,
    // pa, because that is how the table is known inside a statement. A name with no field part
    // finds nothing and gives null.
    EXPECT_EQ(g->CampoPorNomeQualificado("tblParte.strParte")->NomeQualificado(),
              QStringLiteral("\"pa\".\"strparte\""));
    EXPECT_EQ(g->CampoPorNomeQualificado("tblParte"), nullptr);
    // The compact form of an entry.
    const QStringList linhas = g->TabelaPorNome("tblVara")->TextoXml();
    // The type is written out even where the map left it implicit, the field's title is dropped,
    // and ispk appears on the key field but not on an ordinary one. QStringList::value gives an
    // empty string past the end, so a list that came out too short fails the comparison without
    // stopping the test.
    EXPECT_EQ(linhas.value(0),
              QStringLiteral("\t\t<table name=\"tblVara\" alias=\"v\" visibility=\"show\">"));
    EXPECT_EQ(linhas.value(2),
              QStringLiteral("\t\t\t\t<field type=\"integer\" name=\"intVaraId\" ispk=\"true\"/>"));
    EXPECT_EQ(linhas.value(4), QStringLiteral("\t\t\t\t<field type=\"string\" name=\"strVara\"/>"));
    EXPECT_EQ(linhas.last(), QStringLiteral("\t\t</table>"));
}

// Every map with one fault is refused whole, naming the fault.
TEST(GeradorMapa, MapaComFalhaRecusadoInteiro) {
    const QString bom = QString::fromUtf8(kMapaGeradorTeste);
    // Each case swaps one piece of the good map, so the refusal can only come from that swap.
    // Giving tblVara the alias d clashes with the alias already taken by tblDistribuicao. Dropping
    // bolSegredoJustica is a fault as well, because the automatic condition of each statement
    // tests that column on tblProcesso.
    const struct {
        const char* de;
        const char* para;
        const char* mensagem;
    } casos[] = {
        {"name=\"tblVara\"", "name=\"tblVara; drop table tblProcesso\"", "nome inválido"},
        {"name=\"strVara\"", "name=\"strVara) or (1=1\"", "nome inválido"},
        {"alias=\"v\"", "alias=\"v&quot;x\"", "nome inválido"},
        {"alias=\"v\"", "alias=\"d\"", "apelido d"},
        {"alias=\"v\"", "", "atributo \"alias\""},
        {"<field name=\"strVara\" title=\"Vara\"/>",
         "<field name=\"strVara\"/><field name=\"STRVARA\"/>", "mais de uma vez"},
        // A join declared on one side only.
        {"<joins><join table=\"tblDistribuicao\" field=\"intVaraId\"/></joins>", "",
         "declarada também"},
        {"<join table=\"tblVara\" field=\"intVaraId\"/>",
         "<join table=\"tblVara\" field=\"intJuizId\"/>", "campo intJuizId"},
        {"<join table=\"tblClasseCNJ\" field=\"intClasseCNJId\"/>",
         "<join table=\"pg_authid\" field=\"intClasseCNJId\"/>", "pg_authid"},
        {"<field name=\"bolSegredoJustica\" type=\"boolean\" title=\"Segredo\"/>", "",
         "tblProcesso"},
        {"<tables>", "<tables><table", "XML"},
    };
    for (const auto& c : casos) {
        QString mapa = bom;
        // If the shared map is reworded and the piece is no longer in it, the replace would change
        // nothing and the case would test a good map. This stops the test and names the piece that
        // has to be updated.
        ASSERT_TRUE(mapa.contains(QString::fromUtf8(c.de))) << c.de;
        mapa.replace(QString::fromUtf8(c.de), QString::fromUtf8(c.para));
        TGerador g;
        const auto falha = g.LerMapa(mapa);
        ASSERT_TRUE(falha.has_value()) << c.para;
        EXPECT_TRUE(falha->contains(QString::fromUtf8(c.mensagem))) << falha->toStdString();
        // The fault may stand after tables that were already read correctly, so a message alone is
        // not enough: the generator must also be left holding no table at all.
        EXPECT_FALSE(g.TemTabelas()) << c.para;
    }
    TGerador vazio;
    // An empty map counts as not configured and gets its own message. If no fault came back,
    // value_or would give an empty string and the comparison would fail.
    EXPECT_EQ(
        vazio.LerMapa({}).value_or(QString()),
        QStringLiteral("Essa funcionalidade não foi configurada. Não existem tabelas mapeadas."));
}

// One design and the statement it must give. montar works on a report fresh from NovoRelatorio,
// esperado is the whole text with its numbered parameters, and valores lists the bound values in
// parameter order, so $1 is the first of them.
struct CasoInstrucao {
    const char* nome;
    std::function<void(TGViewer&)> montar;
    QString esperado;
    QList<QVariant> valores;
};

TEST(GeradorSql, DesenhosViramInstrucaoEValores) {
    // These two conditions come first in each expected WHERE and take $1 and $2, so the report's
    // own filters are numbered from $3. A new automatic condition would shift the numbers in every
    // case below.
    const QString automaticas = QStringLiteral(
        "WHERE \"p\".\"bolsegredojustica\" = $1 AND \"p\".\"intmunicipiocomarcaid\" = $2");
    const QVariant N = QStringLiteral("N");
    const QVariant comarca = 2101;
    const QString cabeca = QString::fromUtf8(kCabecaProcesso);
    auto numero = [](TGViewer& r) { Colocar(r, "tblProcesso.strNumeroUnico"); };
    // Sets a filter's column and its typed text together. The column name must exist in the map,
    // because the lookup result is dereferenced unchecked.
    auto filtro = [](TGViewer& r, TGFilter& f, const char* coluna, const char* valor) {
        r.DefinirColunaFiltro(f, *r.gerador.CampoPorNomeQualificado(QString::fromUtf8(coluna)));
        f.valor = QString::fromUtf8(valor);
    };
    const CasoInstrucao casos[] = {
        {"só as condições automáticas", numero, cabeca + automaticas + "\nLIMIT 100", {N, comarca}},
        {"A agrupado com OU, B, C",
         [&](TGViewer& r) {
             numero(r);
             auto& a = r.NovoFiltroComparacao();
             filtro(r, a, "tblProcesso.intClasseCNJId", "7");
             // A filter's own flags say how it ties to the one after it. A is grouped with ou, so
             // the group opens before A, joins it to B with OR and closes after B, which is not
             // grouped. C then follows with AND, giving (A OR B) AND C. The text "ab" with
             // IniciaEm is bound as "ab%".
             a.agrupado = true;
             a.ou = true;
             auto& b = r.NovoFiltroComparacao();
             filtro(r, b, "tblProcesso.intClasseCNJId", "8");
             auto& c = r.NovoFiltroConteudo();
             filtro(r, c, "tblProcesso.strNumeroUnico", "ab");
             c.posicao = TGFilterLike::Posicao::IniciaEm;
         },
         cabeca + automaticas +
             " AND (( \"p\".\"intclassecnjid\" = $3 OR \"p\".\"intclassecnjid\" = $4 ) AND "
             "upper(\"p\".\"strnumerounico\") LIKE upper($5))\nLIMIT 100",
         {N, comarca, QVariant::fromValue(qint64(7)), QVariant::fromValue(qint64(8)),
          QStringLiteral("ab%")}},
        {"o último presente agrupado fecha o grupo; vazio e --ALL-- não contam",
         [&](TGViewer& r) {
             numero(r);
             auto& a = r.NovoFiltroComparacao();
             filtro(r, a, "tblProcesso.intClasseCNJId", "7");
             auto& b = r.NovoFiltroComparacao();
             filtro(r, b, "tblProcesso.intClasseCNJId", "8");
             // B is grouped but has no present filter after it, since --ALL-- and the empty text
             // are skipped, so its group must close right after B or the brackets would not
             // balance. Operator 1 is <> and negativo wraps the comparison in NOT. The skipped
             // filters take no parameter, and the numbering stops at $4.
             b.agrupado = true;
             b.operador = 1;
             b.negativo = true;
             auto& todos = r.NovoFiltroComparacao();
             filtro(r, todos, "tblProcesso.intClasseCNJId", "--ALL--");
             auto& vazio = r.NovoFiltroConteudo();
             filtro(r, vazio, "tblProcesso.strNumeroUnico", "");
         },
         cabeca + automaticas +
             " AND (\"p\".\"intclassecnjid\" = $3 AND ( NOT (\"p\".\"intclassecnjid\" <> $4) ))"
             "\nLIMIT 100",
         {N, comarca, QVariant::fromValue(qint64(7)), QVariant::fromValue(qint64(8))}},
        {"um mês como datas e horas, dia inteiro",
         [&](TGViewer& r) {
             numero(r);
             auto& f = r.NovoFiltroIntervalo();
             // BETWEEN includes both ends, so the lower date becomes 00:00:00 and the upper one
             // 23:59:59. With midnight at both ends, almost the whole of 31 March would be missed.
             filtro(r, f, "tblProcesso.dtaAbertura", "01/03/2025");
             f.valor2 = QStringLiteral("31/03/2025");
         },
         cabeca + automaticas + " AND (\"p\".\"dtaabertura\" BETWEEN $3 AND $4)\nLIMIT 100",
         {N, comarca, QDateTime(QDate(2025, 3, 1), QTime(0, 0)),
          QDateTime(QDate(2025, 3, 31), QTime(23, 59, 59))}},
        {"filtrar o segredo com 'S' ainda exige 'N'",
         [&](TGViewer& r) {
             numero(r);
             // The typed "s" is bound as "S" and added to the automatic condition, not put in its
             // place. The column would have to equal both N and S, so this filter cannot bring out
             // a confidential case.
             filtro(r, r.NovoFiltroComparacao(), "tblProcesso.bolSegredoJustica", "s");
             auto& nulo = r.NovoFiltroNulo();
             // The null filter writes its test straight into the text and binds nothing: "true"
             // with negativo gives IS NOT NULL, and the value list ends at $3.
             filtro(r, nulo, "tblProcesso.intClasseCNJId", "true");
             nulo.negativo = true;
         },
         cabeca + automaticas +
             " AND (\"p\".\"bolsegredojustica\" = $3 AND \"p\".\"intclassecnjid\" IS NOT NULL)"
             "\nLIMIT 100",
         {N, comarca, QStringLiteral("S")}},
        {"a parte pela ligação oculta, comarca casada; ordem qualificada",
         [&](TGViewer& r) {
             // No column of tblProcessoParte is asked for, yet it is joined because it is the way
             // from tblProcesso to tblParte. Sorting by intProcessoId, which was not placed on the
             // report, also adds that column to the SELECT list.
             Colocar(r, "tblParte.strParte");
             numero(r);
             r.AdicionarOrdenacao(*r.gerador.CampoPorNomeQualificado("tblParte.strParte"), true);
             r.AdicionarOrdenacao(*r.gerador.CampoPorNomeQualificado("tblProcesso.intProcessoId"),
                                  false);
         },
         QStringLiteral(
             "SELECT \"pa\".\"strparte\" AS \"pa.strparte\", \"p\".\"strnumerounico\" AS "
             "\"p.strnumerounico\", \"p\".\"intprocessoid\" AS \"p.intprocessoid\"\n"
             "FROM \"tblprocesso\" \"p\"\n"
             "LEFT JOIN \"tblprocessoparte\" \"pp\" ON \"pp\".\"intprocessoid\" = \"p\".\"intprocessoid\""
             " AND \"pp\".\"intmunicipiocomarcaid\" = \"p\".\"intmunicipiocomarcaid\"\n"
             "LEFT JOIN \"tblparte\" \"pa\" ON \"pa\".\"intparteid\" = \"pp\".\"intparteid\"\n") +
             automaticas +
             "\nORDER BY \"pa\".\"strparte\" DESC, \"p\".\"intprocessoid\" ASC\nLIMIT 100",
         {N, comarca}},
        {"a vara pela distribuição; a mesma coluna de duas tabelas com nomes distintos",
         [&](TGViewer& r) {
             // tblProcesso stays the starting table even with none of its columns placed, as the
             // automatic conditions test it. The second intVaraId goes on the footer because one
             // band refuses two columns of the same name; in the result the aliases v and d keep
             // them apart.
             Colocar(r, "tblVara.strVara");
             Colocar(r, "tblVara.intVaraId");
             Colocar(r, "tblDistribuicao.intVaraId", &r.principal->Rodape());
         },
         QStringLiteral(
             "SELECT \"v\".\"strvara\" AS \"v.strvara\", \"v\".\"intvaraid\" AS \"v.intvaraid\", "
             "\"d\".\"intvaraid\" AS \"d.intvaraid\"\n"
             "FROM \"tblprocesso\" \"p\"\n"
             "LEFT JOIN \"tbldistribuicao\" \"d\" ON \"d\".\"intprocessoid\" = \"p\".\"intprocessoid\""
             " AND \"d\".\"intmunicipiocomarcaid\" = \"p\".\"intmunicipiocomarcaid\"\n"
             "LEFT JOIN \"tblvara\" \"v\" ON \"v\".\"intvaraid\" = \"d\".\"intvaraid\""
             " AND \"v\".\"intmunicipiocomarcaid\" = \"d\".\"intmunicipiocomarcaid\"\n") +
             automaticas + "\nLIMIT 100",
         {N, comarca}},
        {"agrupado: o grupo ordena antes das ordens do relatório",
         [&](TGViewer& r) {
             numero(r);
             // The grouping column is added to the SELECT list without being placed, and it is
             // sorted first so that the rows of one group arrive together. The report's own order
             // then applies within each group.
             r.principal->campoGrupo =
                 r.gerador.CampoPorNomeQualificado("tblProcesso.intClasseCNJId");
             r.AdicionarOrdenacao(*r.gerador.CampoPorNomeQualificado("tblProcesso.strNumeroUnico"),
                                  true);
         },
         QStringLiteral("SELECT \"p\".\"strnumerounico\" AS \"p.strnumerounico\", "
                        "\"p\".\"intclassecnjid\" AS \"p.intclassecnjid\"\n"
                        "FROM \"tblprocesso\" \"p\"\n") +
             automaticas +
             "\nORDER BY \"p\".\"intclassecnjid\" ASC, \"p\".\"strnumerounico\" DESC\nLIMIT 100",
         {N, comarca}},
        {"números e datas digitados à brasileira",
         [&](TGViewer& r) {
             numero(r);
             auto& d = r.NovoFiltroComparacao();
             // A filter alone is enough to bring in the join to tblDistribuicao. The date is read
             // day first, so 5/3/2025 is 5 March, and a typed time is kept. Operator 4 is >=. The
             // blanks around 12 are trimmed before it is read as a number.
             filtro(r, d, "tblDistribuicao.dtaDistribuicao", "5/3/2025 14:30");
             d.operador = 4;
             auto& x = r.NovoFiltroXml();
             filtro(r, x, "tblDistribuicao.intVaraId", " 12 ");
         },
         cabeca +
             "LEFT JOIN \"tbldistribuicao\" \"d\" ON \"d\".\"intprocessoid\" = \"p\".\"intprocessoid\""
             " AND \"d\".\"intmunicipiocomarcaid\" = \"p\".\"intmunicipiocomarcaid\"\n" +
             automaticas +
             " AND (\"d\".\"dtadistribuicao\" >= $3 AND \"d\".\"intvaraid\" = $4)\nLIMIT 100",
         {N, comarca, QDateTime(QDate(2025, 3, 5), QTime(14, 30)),
          QVariant::fromValue(qint64(12))}},
    };
    for (const CasoInstrucao& c : casos) {
        SCOPED_TRACE(c.nome);
        // The design changes the generator and the report, so each case gets new ones and none
        // depends on the order of the list.
        auto g = GeradorDeTeste();
        TGViewer r(*g);
        r.NovoRelatorio();
        c.montar(r);
        const InstrucaoGerador i = MontarInstrucao(r);
        // Both sides are turned into std::string so that a failure prints the two statements in
        // readable form.
        EXPECT_EQ(i.Posicional().toStdString(), c.esperado.toStdString());
        EXPECT_EQ(i.valores, c.valores);
    }
}

TEST(GeradorSql, ValoresTipadosOuRecusados) {
    auto g = GeradorDeTeste();
    const TGField& inteiro = *g->CampoPorNomeQualificado("tblProcesso.intClasseCNJId");
    const TGField& data = *g->CampoPorNomeQualificado("tblProcesso.dtaAbertura");
    // A copy is changed, so the map's own field keeps its integer type for the cases below.
    TGField decimal = inteiro;
    decimal.tipo = TipoGerador::Decimal;
    // With a comma present, the dots are thousands separators and are dropped: "1.234,50" becomes
    // "1234.50". With no comma, the dot is the decimal point. The result stays text, so the
    // trailing zero survives and nothing is rounded through a double.
    EXPECT_EQ(ValorGerador(decimal, "1.234,50"), QVariant(QStringLiteral("1234.50")));
    EXPECT_EQ(ValorGerador(decimal, "1234.5"), QVariant(QStringLiteral("1234.5")));
    // The third argument asks for the last second of the day, as the upper end of an interval
    // needs.
    EXPECT_EQ(ValorGerador(data, "31/03/2025", true),
              QVariant(QDateTime(QDate(2025, 3, 31), QTime(23, 59, 59))));
    // The twenty-digit number is all digits but does not fit in 64 bits, whose largest value has
    // nineteen. A date mask left blank gets its own message with the field's title, apart from the
    // one for 31 February, a day that does not exist, and for a year-first date.
    const struct {
        const TGField* campo;
        const char* valor;
        const char* mensagem;
    } recusados[] = {
        {&inteiro, "12a", "não é um número inteiro"},
        {&inteiro, "1 or 1=1", "não é um número inteiro"},
        {&inteiro, "99999999999999999999", "não é um número inteiro"},
        {&decimal, "1,2,3", "não é um número"},
        {&data, "  /  /    ", "Você não informou uma data válida para o campo Abertura"},
        {&data, "31/02/2025", "não é uma data"},
        {&data, "2025-03-01", "não é uma data"},
    };
    for (const auto& c : recusados) {
        try {
            ValorGerador(*c.campo, QString::fromUtf8(c.valor));
            ADD_FAILURE() << "aceito: " << c.valor;
        } catch (const ErroGerador& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.mensagem))) << e.what();
        }
    }
    // A report whose filter holds a non-number is not run.
    TGViewer r(*g);
    r.NovoRelatorio();
    Colocar(r, "tblProcesso.strNumeroUnico");
    auto& f = r.NovoFiltroComparacao();
    r.DefinirColunaFiltro(f, *g->CampoPorNomeQualificado("tblProcesso.intClasseCNJId"));
    f.valor = QStringLiteral("1; delete from tblProcesso");
    // The refusal comes while the statement is being built, so there is no text that could be run.
    EXPECT_THROW(MontarInstrucao(r), ErroGerador);
}

// Typed text reaches the statement only as a value: not one character of it
// stands in the text, whichever kind of filter holds it.
TEST(GeradorSql, TextoDigitadoNuncaEntraNaInstrucao) {
    const QString longo(10000, QLatin1Char('x'));
    const QString ataques[] = {QStringLiteral("'; drop table tblProcesso; --"),
                               QStringLiteral("' OR '1'='1"),
                               QStringLiteral("%"),
                               QStringLiteral("\\"),
                               QStringLiteral("$1"),
                               QStringLiteral("*/"),
                               longo};
    for (const QString& ataque : ataques) {
        SCOPED_TRACE(ataque.left(40).toStdString());
        auto g = GeradorDeTeste();
        TGViewer r(*g);
        r.NovoRelatorio();
        Colocar(r, "tblParte.strParte");
        TGField& nome = *g->CampoPorNomeQualificado("tblParte.strParte");
        // All four filters are created before the first is filled in, so adding a filter must not
        // move the earlier ones. The null filter gets the column but not the text.
        for (TGFilter* f :
             std::initializer_list<TGFilter*>{&r.NovoFiltroComparacao(), &r.NovoFiltroConteudo(),
                                              &r.NovoFiltroXml(), &r.NovoFiltroNulo()}) {
            r.DefinirColunaFiltro(*f, nome);
            if (!dynamic_cast<TGFilterNullable*>(f)) f->valor = ataque;
        }
        // The interval is set up apart from the others because it carries a second typed value,
        // which has to be bound as well.
        auto& entre = r.NovoFiltroIntervalo();
        r.DefinirColunaFiltro(entre, nome);
        entre.valor = ataque;
        entre.valor2 = ataque;
        const InstrucaoGerador i = MontarInstrucao(r);
        const QString texto = i.Posicional();
        // Only the fixed fragments and the map's names.
        EXPECT_FALSE(texto.contains(QStringLiteral("drop")));
        // Even the fixed N is bound as a parameter, so the builder writes no single quote of its
        // own and one found here could only be typed text.
        EXPECT_FALSE(texto.contains(QStringLiteral("'")));
        EXPECT_FALSE(texto.contains(QStringLiteral("*/")));
        EXPECT_FALSE(texto.contains(QStringLiteral("xxxx")));
        EXPECT_FALSE(texto.contains(QStringLiteral("\\")));
        // Each value has exactly one placeholder. Typed "$1" copied into the text would raise the
        // count above the number of values.
        EXPECT_EQ(texto.count(QLatin1Char('$')), i.valores.size());
        // The LIKE takes typed "%", "_" and "\" literally.
        bool achado = false;
        // The filter's position was left at its default, contains, so the bound value is the
        // escaped text between two percent signs. Finding it also shows that the LIKE filter took
        // part and was not skipped.
        for (const QVariant& v : i.valores)
            if (v.toString() == QLatin1Char('%') + PadraoLiteral(ataque) + QLatin1Char('%'))
                achado = true;
        EXPECT_TRUE(achado);
    }
}

// Stored definitions naming what the map does not hold, or an unknown kind,
// operator, position, direction or list, are refused whole.
TEST(GeradorDefinicao, DefinicaoGravadaRecusadaInteira) {
    auto g = GeradorDeTeste();
    TGViewer modelo(*g);
    modelo.NovoRelatorio();
    modelo.titulo = QStringLiteral("Processos");
    Colocar(modelo, "tblProcesso.strNumeroUnico");
    // The model needs a table, a filter and an order so that every piece the cases replace occurs
    // in its definition. The filter is on tblParte, of which no column is placed.
    auto& f = modelo.NovoFiltroConteudo();
    modelo.DefinirColunaFiltro(f, *g->CampoPorNomeQualificado("tblParte.strParte"));
    f.valor = QStringLiteral("ana");
    modelo.AdicionarOrdenacao(*g->CampoPorNomeQualificado("tblProcesso.strNumeroUnico"), false);
    const QString bom = modelo.DefinicaoXml();

    // The pieces are replaced wherever they occur. Changing "tables>" therefore renames the
    // opening and the closing tag together: the XML stays well formed, and it is the unknown list
    // name that is refused.
    const struct {
        const char* de;
        const char* para;
        const char* nomeado;
    } casos[] = {
        {"<tabela nome=\"tblProcesso\"/>", "<tabela nome=\"tblProcesso; drop table tblProcesso\"/>",
         "tblProcesso; drop table tblProcesso não está no mapa"},
        {"field=\"strParte\"", "field=\"strParte) or (1=1\"",
         "tblParte.strParte) or (1=1 não está no mapa"},
        {"table=\"tblParte\"", "table=\"pg_authid\"", "pg_authid não está no mapa"},
        {"table=\"tblParte\" field=\"strParte\"", "table=\"tblUsuario\" field=\"strSenha\"",
         "tblUsuario não está no mapa"},
        {"type=\"like\"", "type=\"lookup\" filename=\"../../etc/passwd\"", "../../etc/passwd"},
        {"position=\"Contem\"", "position=\"Qualquer\"", "posição \"Qualquer\""},
        {"dir=\"ASC\"", "dir=\"ASC; drop\"", "direção"},
        {"type=\"like\"", "type=\"sql\"", "filtro \"sql\""},
        {"connector=\"AND\"", "connector=\"AND 1=1\"", "conector"},
        {"fontsize=\"8\"", "fontsize=\"8pt\"", "fontsize"},
        {"tables>", "tabelas>", "tabelas"},
    };
    for (const auto& c : casos) {
        QString xml = bom;
        ASSERT_TRUE(xml.contains(QString::fromUtf8(c.de))) << c.de << "\n" << bom.toStdString();
        xml.replace(QString::fromUtf8(c.de), QString::fromUtf8(c.para));
        TGViewer r(*g);
        r.NovoRelatorio();
        try {
            r.LerDefinicao(xml);
            ADD_FAILURE() << "aceito: " << c.para;
        } catch (const ErroGerador& e) {
            EXPECT_TRUE(
                e.Mensagem().startsWith(QStringLiteral("O relatório não pode ser aberto: ")))
                << e.what();
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.nomeado))) << e.what();
        }
        // Filters and orders can be at fault when the fields are good, so a refused definition
        // must leave none of those fields behind: the report stays as empty as NovoRelatorio made
        // it.
        EXPECT_TRUE(r.principal->campos.empty()) << c.para;
        EXPECT_TRUE(r.filtros.empty()) << c.para;
    }
}

// What is stored is what reopens: an average footer, an asked value asked
// again, a required filter reopened as not required, a descending order,
// the headings of a tabular report made again, hidden tables left out.
TEST(GeradorDefinicao, GravadoReabreIgual) {
    auto g = GeradorDeTeste();
    TGViewer r(*g);
    r.NovoRelatorio();
    r.titulo = QStringLiteral("  Partes por classe ");
    Colocar(r, "tblProcesso.strNumeroUnico").fonte.negrito = true;
    Colocar(r, "tblParte.strParte");
    auto& media = Colocar(r, "tblProcesso.intProcessoId", &r.principal->Rodape());
    media.resumo = ResumoGerador::Media;
    media.esquerda = 120;
    r.principal->campoGrupo = g->CampoPorNomeQualificado("tblProcesso.intClasseCNJId");
    // An asked filter is stored with its column and position but without the text typed last time,
    // so a reopened report starts with an empty answer.
    auto& perguntado = r.NovoFiltroConteudo();
    r.DefinirColunaFiltro(perguntado, *g->CampoPorNomeQualificado("tblParte.strParte"));
    perguntado.perguntado = true;
    perguntado.obrigatorio = true;
    perguntado.valor = QStringLiteral("digitado antes");
    perguntado.posicao = TGFilterLike::Posicao::IniciaEm;
    // This second filter is left out of the stored definition, which is why one filter is expected
    // after reopening. The comarca still limits the rows through the automatic condition.
    auto& oculto = r.NovoFiltroComparacao();
    r.DefinirColunaFiltro(oculto, *g->CampoPorNomeQualificado("tblProcesso.intMunicipioComarcaId"));
    oculto.valor = QStringLiteral("2101");
    r.AdicionarOrdenacao(*g->CampoPorNomeQualificado("tblParte.strParte"), true);
    // Selecting the hidden link table must leave no trace in the definition.
    g->TabelaPorNome("tblProcessoParte")->Selecionar(true);
    // The footer's average gets no heading, so two are expected although three fields were placed.
    ASSERT_EQ(r.principal->cabecalho->legendas.size(), 2u);  // tabular: one heading per field

    const QString xml = r.DefinicaoXml();
    EXPECT_FALSE(xml.contains(QStringLiteral("tblProcessoParte")));
    EXPECT_FALSE(xml.contains(QStringLiteral("digitado antes")));
    EXPECT_FALSE(xml.contains(QStringLiteral("intMunicipioComarcaId")));

    // A second generator shows that the definition is enough by itself. Fields are pointers into
    // one generator's map, so the group read back must be the field held by g2, not the one held
    // by g.
    auto g2 = GeradorDeTeste();
    TGViewer lido(*g2);
    lido.NovoRelatorio();
    lido.LerDefinicao(xml);
    EXPECT_EQ(lido.titulo, r.titulo);
    EXPECT_TRUE(lido.tabular);
    ASSERT_EQ(lido.principal->campos.size(), 2u);
    EXPECT_TRUE(lido.principal->campos[0]->fonte.negrito);
    ASSERT_TRUE(lido.principal->rodape);
    EXPECT_EQ(lido.principal->rodape->campos[0]->resumo, ResumoGerador::Media);
    EXPECT_EQ(lido.principal->rodape->campos[0]->esquerda, 120);
    EXPECT_EQ(lido.principal->cabecalho->legendas.size(), 2u);
    EXPECT_EQ(lido.principal->campoGrupo,
              g2->CampoPorNomeQualificado("tblProcesso.intClasseCNJId"));
    ASSERT_EQ(lido.filtros.size(), 1u);
    EXPECT_TRUE(lido.filtros[0]->perguntado);
    EXPECT_FALSE(lido.filtros[0]->obrigatorio);
    EXPECT_TRUE(lido.filtros[0]->valor.isEmpty());
    EXPECT_EQ(dynamic_cast<TGFilterLike&>(*lido.filtros[0]).posicao,
              TGFilterLike::Posicao::IniciaEm);
    ASSERT_EQ(lido.ordenacoes.size(), 1u);
    EXPECT_TRUE(lido.ordenacoes[0]->descendente);
    // Reading fills the report through changes, yet it must end unmodified, or merely opening a
    // report would look like an edit.
    EXPECT_FALSE(lido.modificado);
    // Writing again must give the same text, which covers details not checked one by one. It
    // matches although obrigatorio was true before and is false now, so that flag is not part of
    // what is stored.
    EXPECT_EQ(lido.DefinicaoXml(), xml);
}

TEST(GeradorDefinicao, RepetidosRecusados) {
    auto g = GeradorDeTeste();
    TGViewer r(*g);
    r.NovoRelatorio();
    Colocar(r, "tblDistribuicao.intVaraId");
    TGField& vara = *g->CampoPorNomeQualificado("tblVara.intVaraId");
    auto l = std::make_unique<TGLabel>();
    l->campo = &vara;
    // The label belongs to tblVara and the field already placed to tblDistribuicao, but both
    // columns are called intVaraId, and within a band the bare name decides. The label is handed
    // over with the move and must not be used afterwards.
    EXPECT_THROW(r.principal->AdicionarCampo(std::move(l)),
                 ErroGerador);  // same column name on a band
    r.AdicionarOrdenacao(vara, false);
    // One field can be sorted by once, whatever the direction: asking for descending after
    // ascending is refused and does not replace the first order.
    EXPECT_THROW(r.AdicionarOrdenacao(vara, true), ErroGerador);
    EXPECT_TRUE(r.modificado);
}

}  // namespace
