/*
 * Checks how rows typed into a query builder (label, field, operator, value) become an SQL
 * condition with placeholders :vc1, :vc2 and so on, plus a list of typed values to bind to them.
 * The field's prefix after the dot decides its type, and the type decides the operators allowed
 * and how the value is read. The first tests need no database and compare texts and values; the
 * later ones hold the stored catalogue against the real columns and run built conditions as the
 * clerk. The condition's text goes into a statement first, and its values are bound before the
 * statement is opened.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include "framework/AmbienteFormularios.h"
#include "framework/CondicaoConsultaRegras.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// The text is compared to the letter, leading space and parentheses included. Values follow the
// placeholders' numbering: valores[0] belongs to :vc1.
struct CasoCondicao {
    const char* nome;
    QList<LinhaCondicao> linhas;
    QString texto;
    ValoresCondicao valores;
};

// What the user types, the condition it becomes and the values it binds,
// each value with its own type.
TEST(CondicaoConsultaRegras, LinhasViramCondicaoComValoresTipados) {
    // Two rows on this same field become alternatives joined by OR inside one parenthesis, while
    // different fields are joined by And. Like turns "ana" into %ana% and Like% turns "jo" into
    // jo%. Wildcards and backslashes the user types are escaped before that, so 50%_a\b is bound
    // as %50\%\_a\\b%.
    const QString nome = QStringLiteral("tblPessoa.strNome");
    // Equality casts the column to a date, so the stored time does not matter. A range of plain
    // days must include the whole last day: up to 31/12/2000 becomes "< 2001-01-01". When hours
    // are typed the upper limit is that very moment, so it is compared with <=.
    const QString nascimento = QStringLiteral("tblPessoa.dtaNascimento");
    // Ranges are written first wherever their row stands: the birth date typed third takes :vc1
    // and :vc2, leaving :vc3 and :vc4 to the names. Values change on the way: "1,5" is bound as
    // the text "1.50", "s" as "S", and 12345678901, beyond a 32-bit integer, as a qint64.
    const QList<CasoCondicao> casos = {
        {"inteiro entre",
         {{"Número", "tblPessoa.intNumero", "Entre", "123  555"}},
         " tblPessoa.intNumero >= :vc1 And tblPessoa.intNumero <= :vc2",
         {QVariant(123), QVariant(555)}},
        {"dinheiro, sinal e data iguais",
         {{"Valor", "tblPessoa.monValor", "=", "1,5"},
          {"Ativo", "tblPessoa.bolAtivo", "=", "s"},
          {"Nascimento", nascimento, "=", "01/02/2000"}},
         " (tblPessoa.monValor = :vc1) And (tblPessoa.bolAtivo = :vc2)"
         " And (tblPessoa.dtaNascimento::date = :vc3)",
         {QVariant(QStringLiteral("1.50")), QVariant(QStringLiteral("S")),
          QVariant(QDate(2000, 2, 1))}},
        {"texto que não contém, com aspas",
         {{"Nome", nome, "NotLike", "o'neil"}},
         " (Not(fnNormalizarNome(tblPessoa.strNome) like fnNormalizarNome(:vc1)))",
         {QVariant(QStringLiteral("%o'neil%"))}},
        {"entre datas primeiro, nomes como alternativas",
         {{"Nome", nome, "Like", "ana"},
          {"Nome", nome, "Like%", "jo"},
          {"Nascimento", nascimento, "Entre", "01/02/2000 31/12/2000"}},
         " tblPessoa.dtaNascimento >= :vc1 And tblPessoa.dtaNascimento < :vc2"
         " And (fnNormalizarNome(tblPessoa.strNome) like fnNormalizarNome(:vc3)"
         " OR fnNormalizarNome(tblPessoa.strNome) like fnNormalizarNome(:vc4))",
         {QVariant(QDate(2000, 2, 1)), QVariant(QDate(2001, 1, 1)),
          QVariant(QStringLiteral("%ana%")), QVariant(QStringLiteral("jo%"))}},
        {"entre data e hora",
         {{"Nascimento", nascimento, "Entre", "31/12/2000 05:30 31/12/2000 12:00"}},
         " tblPessoa.dtaNascimento >= :vc1 And tblPessoa.dtaNascimento <= :vc2",
         {QVariant(QDateTime(QDate(2000, 12, 31), QTime(5, 30))),
          QVariant(QDateTime(QDate(2000, 12, 31), QTime(12, 0)))}},
        {"curingas digitados são literais; texto igual normalizado",
         {{"Nome", nome, "Like", "50%_a\\b"}, {"Apelido", "tblPessoa.strApelido", "<>", "zé"}},
         " (fnNormalizarNome(tblPessoa.strNome) like fnNormalizarNome(:vc1))"
         " And (fnNormalizarNome(tblPessoa.strApelido) <> fnNormalizarNome(:vc2))",
         {QVariant(QStringLiteral("%50\\%\\_a\\\\b%")), QVariant(QStringLiteral("zé"))}},
        {"número de boleto além do inteiro",
         {{"Boleto", "tblBoleto.intNumeroBoleto", ">", "12345678901"}},
         " (tblBoleto.intNumeroBoleto > :vc1)",
         {QVariant::fromValue<qint64>(12345678901LL)}},
    };
    for (const CasoCondicao& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto condicao = MontarCondicaoConsulta(caso.linhas);
        ASSERT_TRUE(condicao.has_value());
        EXPECT_EQ(condicao->texto, caso.texto);
        // Must stop the test on a mismatch, since the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(condicao->valores.size(), caso.valores.size());
        for (qsizetype i = 0; i < caso.valores.size(); ++i) {
            EXPECT_EQ(condicao->valores[i], caso.valores[i]) << "valor " << i + 1;
            // Checked apart from the value because QVariant finds equal numbers of different types
            // equal, so an int in place of a qint64 would pass the line above.
            EXPECT_EQ(condicao->valores[i].typeId(), caso.valores[i].typeId()) << "valor " << i + 1;
        }
    }
    // No rows is a valid condition with an empty text, unlike a refused row, which gives no
    // condition at all.
    EXPECT_EQ(MontarCondicaoConsulta({})->texto, QString());
}

// Values the builder must refuse ("Dados Inválidos!"), and what it keeps of
// the accepted ones.
TEST(CondicaoConsultaRegras, ValidaDadosRecusaOQueNaoSeLe) {
    struct Caso {
        const char* campo;
        const char* operador;
        const char* digitado;
        bool aceito;
        // What ValidaDados leaves in the text it was handed; null where the value is refused, and
        // then the text is not compared.
        const char* fica;
    };
    // In a range both ends carry hours or neither does, and both must be there: "123 " lacks the
    // second. 31/02/2000 has the right shape but no such day exists, and 99999999999 does not fit
    // intI. Accepted values are tidied: " s " becomes "S" and "1   2" becomes "1 2". Money keeps
    // its comma here, though the built condition binds it with a point.
    const Caso casos[] = {
        {"t.dtaD", "Entre", "01/02/2000 01/02/2002 10:00", false, nullptr},
        {"t.dtaD", "Entre", "31/12/2000 05:30 31/12/2000 12:00", true, nullptr},
        {"t.dtaD", "=", "31/02/2000", false, nullptr},
        {"t.dtaD", "=", "1/2/20", false, nullptr},
        {"t.bolB", "=", "X", false, nullptr},
        {"t.bolB", "=", " s ", true, "S"},
        {"t.intI", "=", "12a", false, nullptr},
        {"t.intI", "=", "99999999999", false, nullptr},
        {"t.intI", "Entre", "123 ", false, nullptr},
        {"t.intI", "Entre", "1   2", true, "1 2"},
        {"t.monM", "=", "1,5", true, "1,5"},
        {"t.monM", "=", "1,5,2", false, nullptr},
        {"t.strS", "Like", "   ", false, nullptr},
        {"t.strS", "Like", " ana ", true, "ana"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.campo) + " " + caso.operador + " [" + caso.digitado + "]");
        // A variable of its own, because ValidaDados writes the tidied value back into it.
        QString valor = QString::fromUtf8(caso.digitado);
        EXPECT_EQ(
            ValidaDados(valor, QString::fromUtf8(caso.campo), QString::fromUtf8(caso.operador)),
            caso.aceito);
        if (caso.fica) {
            EXPECT_EQ(valor, QString::fromUtf8(caso.fica));
        }
    }
}

// Operators by type, the two warnings, and rows that would change what the
// statement does: no condition at all rather than a wider or foreign one.
TEST(CondicaoConsultaRegras, OperadorImproprioECampoEstranhoNaoViramCondicao) {
    QStringList textos;
    for (const auto& o : OperadoresDoTipo(TipoCampoConsulta::Texto)) textos << o.legenda;
    EXPECT_EQ(textos, (QStringList{"Igual", "Diferente", "Contém", "Não Contém", "Começado com"}));
    EXPECT_EQ(OperadoresDoTipo(TipoCampoConsulta::Data).size(), 7);
    EXPECT_EQ(OperadoresDoTipo(TipoCampoConsulta::Logico).size(), 2);
    // An unknown prefix gets an empty list, so there is no operator to offer for such a field.
    EXPECT_TRUE(OperadoresDoTipo(TipoDoCampoConsulta(QStringLiteral("t.xyzCampo"))).isEmpty());

    EXPECT_FALSE(OperadorServeAoTipo(TipoCampoConsulta::Data, QStringLiteral("Like")));
    EXPECT_FALSE(OperadorServeAoTipo(TipoCampoConsulta::Logico, QStringLiteral("<")));
    EXPECT_FALSE(OperadorServeAoTipo(TipoCampoConsulta::Texto, QStringLiteral("Entre")));
    // The two warnings differ only in the capital of "Operador", and the comparison is
    // case-sensitive, so they cannot be merged into one text.
    EXPECT_EQ(MensagemOperadorImproprio(TipoCampoConsulta::Data),
              QStringLiteral("O Operador Escolhido Não pode ser usado para este Tipo de Campo!"));
    EXPECT_EQ(MensagemOperadorImproprio(TipoCampoConsulta::Texto),
              QStringLiteral("O operador Escolhido Não pode ser usado para este Tipo de Campo!"));

    // One bad row discards the whole list: the second entry has a good row on the name, yet ">" on
    // a logical field leaves no condition. Two others carry SQL in the field name, which goes into
    // the text itself and cannot be bound like a value.
    const QList<QList<LinhaCondicao>> recusadas = {
        {{"Data", "t.dtaD", "Like", "01/02/2000"}},
        {{"Nome", "t.strNome", "=", "ana"}, {"Ativo", "t.bolA", ">", "S"}},
        {{"Parte", "tblParte.strParte) or (1=1", "=", "x"}},
        {{"Parte", "tblParte.strParte;--", "=", "x"}},
        {{"Número", "t.intN", "=", "12a"}},
    };
    for (const auto& linhas : recusadas) {
        // The offending row is the last in each list, so its field names the failing case.
        SCOPED_TRACE(linhas.back().campo.toStdString());
        EXPECT_FALSE(MontarCondicaoConsulta(linhas).has_value());
    }
}

// The builder's catalogue and conditions as the clerk's query builder (the
// complete record of the reports menu) reads and runs them.
class CondicaoConsultaBancoTest : public AmbienteFormularios {
  protected:
    // The login comes after the base has set up the session. From here sessao->Conexao works with
    // the clerk's rights, and Admin() is kept for preparing data and reading the schema.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }
};

// Every catalogue row names an existing column whose type its prefix
// promises; the table refuses a field that is not a plain column.
TEST_F(CondicaoConsultaBancoTest, CatalogoNomeiaColunasExistentesDoTipo) {
    Query catalogo(sessao->Conexao, QStringLiteral("select strGrupo, strCampo from tblConsulta"));
    catalogo.Open();
    ASSERT_GT(catalogo.RecordCount(), 0);
    int audiencia = 0;
    int parteAdvogado = 0;
    for (catalogo.First(); !catalogo.Eof(); catalogo.Next()) {
        const QString campo = catalogo.FieldByName("strCampo").AsString();
        SCOPED_TRACE(campo.toStdString());
        const QString grupo = catalogo.FieldByName("strGrupo").AsString();
        // The comparison counts as 0 or 1, so this adds up the group's rows.
        audiencia += grupo == QLatin1String("Audiencia");
        parteAdvogado += grupo == QLatin1String("ProcessoParteAdvogado");
        ASSERT_TRUE(CampoConsultaValido(campo));
        // PostgreSQL stores unquoted names in lower case, so tblParte.strParte is looked up as
        // tblparte and strparte. It runs as the administrator because information_schema lists
        // only the columns the current user has some right to.
        Query coluna(Admin(), QStringLiteral("select data_type from information_schema.columns"
                                             " where table_schema = 'public'"
                                             " and table_name = lower(split_part(:c, '.', 1))"
                                             " and column_name = lower(split_part(:c, '.', 2))"));
        coluna.ParamByName("c") = campo;
        coluna.Open();
        // No row would mean the column does not exist; stopping here also protects the reading of
        // the first field.
        ASSERT_EQ(coluna.RecordCount(), 1);
        const QString tipo = coluna.Fields(0).AsString();
        switch (TipoDoCampoConsulta(campo)) {
            case TipoCampoConsulta::Inteiro:
                EXPECT_TRUE(tipo == "integer" || tipo == "bigint" || tipo == "smallint")
                    << tipo.toStdString();
                break;
            case TipoCampoConsulta::Dinheiro:
                EXPECT_TRUE(tipo == "numeric" || tipo == "money") << tipo.toStdString();
                break;
            case TipoCampoConsulta::Data:
                EXPECT_TRUE(tipo.startsWith("timestamp") || tipo == "date") << tipo.toStdString();
                break;
            case TipoCampoConsulta::Logico:
                // This is the name information_schema gives to a char column; logical fields are
                // bound as letters such as "S", not as booleans.
                EXPECT_EQ(tipo, QStringLiteral("character"));
                break;
            case TipoCampoConsulta::Texto:
            case TipoCampoConsulta::Memo:
                EXPECT_TRUE(tipo == "character varying" || tipo == "text" || tipo == "character")
                    << tipo.toStdString();
                break;
            case TipoCampoConsulta::Outro:
                ADD_FAILURE() << "prefixo sem tipo";
        }
    }
    // Exact counts, so adding or removing a catalogue row in either group means updating the
    // number here.
    EXPECT_EQ(audiencia, 11);
    EXPECT_EQ(parteAdvogado, 9);

    // Only the middle name has the plain table.column form. The first carries extra SQL and the
    // last has no table, and the database itself must turn both away.
    for (const char* campo : {"tblParte.strParte) or (1=1", "tblParte.strParte", "strParte"}) {
        Query inserir(Admin(),
                      QStringLiteral("insert into tblConsulta values (9999, 'X', :c, 'X')"));
        inserir.ParamByName("c") = QString::fromUtf8(campo);
        // Compared as std::string because == on two char pointers would compare addresses.
        const bool aceito = std::string(campo) == "tblParte.strParte";
        if (aceito) {
            EXPECT_EQ(inserir.ExecSQL(), 1);
            // Takes the accepted row out again, so the catalogue is left as it was found.
            ExecutarAdmin(QStringLiteral("delete from tblConsulta where intConsultaId = 9999"));
        } else {
            EXPECT_THROW(inserir.ExecSQL(), ErroBanco) << campo;
        }
    }
}

// Hostile values typed into the builder run through a real statement on the
// cases by party and lawyer: they never enter the text, they match only
// themselves, and nothing else changes.
TEST_F(CondicaoConsultaBancoTest, ValoresHostisSaoSoValores) {
    const int comarca = sessao->ComarcaId;
    // The parties created below need an existing case of the session's own district to hang on;
    // the lowest number will do.
    Query primeiro(Admin(), QStringLiteral("select min(intProcessoId) from tblProcesso"
                                           " where intMunicipioComarcaId = :comarca"));
    primeiro.ParamByName("comarca") = comarca;
    primeiro.Open();
    const int processo = primeiro.Fields(0).AsInteger();
    ASSERT_GT(processo, 0);
    // Chosen to tell near matches apart: AXB would be found by A%B if the percent sign acted as a
    // wildcard, and the two backslash names differ only in how many they hold. "$1" looks like a
    // PostgreSQL parameter.
    const QStringList nomes = {QStringLiteral("'; drop table tblProcesso; --"),
                               QStringLiteral("A%B"),
                               QStringLiteral("AXB"),
                               QStringLiteral("A\\B"),
                               QStringLiteral("A\\\\B"),
                               QStringLiteral("$1 PRIMEIRO")};
    for (qsizetype i = 0; i < nomes.size(); ++i) {
        // One statement creates the party and links it to the case: the inner insert returns the
        // new number and the outer one uses it. The count returned is the outer insert's, hence 1.
        Query parte(
            Admin(),
            QStringLiteral("with p as (insert into tblParte (intParteId, strParte)"
                           " select coalesce(max(intParteId), 0) + 1, :nome from tblParte"
                           " returning intParteId)"
                           " insert into tblProcessoParte (intProcessoParteId,"
                           " intMunicipioComarcaId, intProcessoId, intParteId)"
                           " select (select coalesce(max(intProcessoParteId), 0) + 1"
                           " from tblProcessoParte), :comarca, :processo, p.intParteId from p"));
        parte.ParamByName("nome") = nomes[i];
        parte.ParamByName("comarca") = comarca;
        parte.ParamByName("processo") = processo;
        ASSERT_EQ(parte.ExecSQL(), 1);
    }
    // Counted after the parties are in, so any difference at the end comes from the conditions run
    // in between.
    const int processos = Contar(QStringLiteral("select count(*) from tblProcesso"));
    const int partes = Contar(QStringLiteral("select count(*) from tblParte"));

    struct Caso {
        const char* operador;
        QString digitado;
        QStringList achados;
    };
    // Matches no party; the point is that a value this long is still accepted, bound and run.
    const QString longo(10000, QLatin1Char('x'));
    // A lone % finds only the name that holds one, not every name. One backslash finds both names
    // that have any, while two in a row find only A\\B.
    const QList<Caso> casos = {
        {"=", nomes[0], {nomes[0]}},
        {"Like", QStringLiteral("%"), {QStringLiteral("A%B")}},
        {"Like", QStringLiteral("\\"), {QStringLiteral("A\\B"), QStringLiteral("A\\\\B")}},
        {"Like", QStringLiteral("\\\\"), {QStringLiteral("A\\\\B")}},
        {"Like%", QStringLiteral("$1"), {QStringLiteral("$1 PRIMEIRO")}},
        {"=", longo, {}},
    };
    const QString campo = QStringLiteral("viewProcessoParteAdvogado.strParte");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.operador) + " " + caso.digitado.left(40).toStdString());
        // The first row pins the search to the case that received the names and takes :vc1; the
        // typed text is bound as :vc2.
        const auto condicao = MontarCondicaoConsulta(
            {{"Processo Antigo", "viewProcessoParteAdvogado.intProcessoId", "=",
              QString::number(processo)},
             {"Parte", campo, QString::fromUtf8(caso.operador), caso.digitado}});
        ASSERT_TRUE(condicao.has_value());
        // The typed value must appear only among the bound values; finding it in the text would
        // mean it was pasted into the SQL.
        EXPECT_FALSE(condicao->texto.contains(caso.digitado));
        // The condition's text begins with a space, so it can follow "And" directly.
        Query consulta(sessao->Conexao,
                       QStringLiteral("select distinct strParte from viewProcessoParteAdvogado"
                                      " where intMunicipioComarcaId = :comarca And") +
                           condicao->texto + QStringLiteral(" order by strParte"));
        consulta.ParamByName("comarca") = comarca;
        VincularValoresCondicao(consulta, condicao->valores);
        consulta.Open();
        QStringList achados;
        for (consulta.First(); !consulta.Eof(); consulta.Next())
            achados << consulta.Fields(0).AsString();
        QStringList esperados = caso.achados;
        // Both lists are sorted again by Qt, since the database orders by its own collation, which
        // may place symbols and backslashes differently.
        esperados.sort();
        achados.sort();
        EXPECT_EQ(achados, esperados);
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcesso")), processos);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblParte")), partes);
}

}  // namespace
