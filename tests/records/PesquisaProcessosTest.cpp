// The case searches of the database against the demonstration cases: what
// each kind of search finds, how the scope arguments narrow it, and that a
// secret case of another registry office leaves the server masked in every
// column that identifies a person.

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>
#include <QVariant>
#include <algorithm>

#include "platform/db/Query.h"
#include "support/BancoTeste.h"

namespace {

constexpr int kComarca = 2101;
// The comparison with this mask is exact, and the space at each end is part of it.
const QString kSegredo = QStringLiteral(" SEGREDO DE JUSTIÇA ");

// One row of the parameterized searches. GoogleTest takes nome as the end of the test name, so it
// must be unique within its suite and hold only letters, digits and underscores. argumentos and
// escopo are joined and bound by position, so their order must be that of the database function's
// parameters.
struct Busca {
    const char* nome;
    const char* funcao;
    QVariantList argumentos;  // the procedure's own arguments, then the district
    // Rows that search by document or birth date append more values after these five: 1 with a CPF
    // number, 2 with a CNPJ number, or two nulls and then the date.
    QVariantList escopo;      // the five scope arguments
    // Processos returns a sorted list without repeats and the two lists are compared whole, so one
    // case too many fails as surely as one missing.
    QList<int> esperados;     // the cases found, in increasing order
};

// A default QVariant is invalid, and Pesquisar looks for exactly that to send a null. It is
// defined before kConsulta, which copies it: objects at this level are initialized in the order
// they are written.
const QVariant N;  // NULL
// The scope most rows use. The last three places are where other rows narrow by office, by sector
// or with "S". With 8 in the second place the archived case 126 is found, as it is with 9 but not
// with 2.
const QVariantList kConsulta{1, 8, N, N, N};

// Runs one search and keeps the whole result open in `consulta`.
void Pesquisar(Query& consulta, const QString& funcao, const QVariantList& argumentos) {
    // The placeholders are generated, so one helper serves functions with any number of arguments:
    // three values give "(:p0, :p1, :p2)".
    QStringList marcas;
    for (int i = 0; i < argumentos.size(); ++i) marcas << QStringLiteral(":p%1").arg(i);
    // Only the function's name becomes part of the SQL text, since a name cannot be bound. The
    // values are bound, which is why a name such as JOANA D'ARC needs no quoting.
    consulta.setSql(
        QStringLiteral("select * from %1(%2)").arg(funcao, marcas.join(QStringLiteral(", "))));
    for (int i = 0; i < argumentos.size(); ++i) {
        // It must stay a reference: the value has to reach the query's own parameter, and a copy
        // would leave the query without it.
        Parametro& parametro = consulta.ParamByName(QStringLiteral("p%1").arg(i));
        if (argumentos[i].isValid())
            parametro = argumentos[i];
        else
            parametro.Clear();
    }
    // Nothing here catches an error, so a call the database refuses reaches the caller as an
    // exception, which ArgumentosDesconhecidosSaoRecusados counts on.
    consulta.Open();
}

// GoogleTest finds this overload through the namespace of Busca and prints the row's name in a
// failure; without it the parameter would be shown as raw bytes.
void PrintTo(const Busca& busca, std::ostream* saida) {
    *saida << busca.nome;
}

// The cases a search found, each once.
QList<int> Processos(Query& consulta) {
    QList<int> processos;
    for (consulta.First(); !consulta.Eof(); consulta.Next())
        processos << consulta.FieldByName("intProcessoId").AsInteger();
    // std::unique drops only neighbours that are equal, so the sort has to come first: 202, 123,
    // 202 becomes 123, 202, 202 and then 123, 202. It also makes the result independent of the
    // order in which the rows arrive.
    std::sort(processos.begin(), processos.end());
    processos.erase(std::unique(processos.begin(), processos.end()), processos.end());
    return processos;
}

// The default N is the null constant, not the text "N", and for excluidas the two differ: with
// null, SEBASTIAO% finds 123 and 126, while the text "N" leaves only 126.
QVariantList Parte(const QVariant& nome, const QVariant& excluidas = N, const QVariant& polo = N,
                   const QVariant& competencia = N) {
    // The district goes second here, not last, and the sixth argument is null in every party
    // search.
    return {nome, kComarca, excluidas, polo, competencia, N};
}

class PesquisaProcessosTest : public BancoTeste {
  protected:
    // The searches run as the case chooser runs them: on the connection of
    // the registry office's clerk.
    void SetUp() override {
        BancoTeste::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this test
        // the setup would go on to connect to a database that may not be ready.
        if (HasFatalFailure()) return;
        // Office 1 with sector 2 is one of the clerk's own profile rows, so this connection sees
        // secret case 125 unmasked but not 202.
        ConectarComo(escrivao, QStringLiteral("escrivao"), QStringLiteral("perfil_cartorio"), 1, 2);
    }

    // A connection of a demonstration user under one of his profiles, with
    // the registry office and sector the workstation claims for its session.
    void ConectarComo(Conexao& conexao, const QString& login, const QString& perfil,
                      const QVariant& cartorio, const QVariant& setor) {
        // The three steps depend on their order: log in, take the profile's role, then claim the
        // office and sector, so that the claim is made by the user under that role.
        conexao.Open(ParametrosUsuario(login, QStringLiteral("lumora")));
        // SET ROLE takes an identifier, which cannot be a bound parameter, so the name is quoted
        // instead. The role lasts for the connection, and later queries on it run under that
        // profile.
        conexao.Executar(QStringLiteral("SET ROLE ") + conexao.CitarIdentificador(perfil));
        // The claim belongs to the session: the searches that follow do not repeat it, yet their
        // masking depends on it. Either value may be null, for a session that claims no office or
        // no sector.
        Query escopo(conexao, QStringLiteral("select fnDefinirEscopoSessao(:c, :s)"));
        escopo.ParamByName("c") = cartorio;
        escopo.ParamByName("s") = setor;
        // The select is opened for its effect on the session; the row it returns is not read.
        escopo.Open();
    }

    // As a member of the fixture it outlives the queries declared inside a test body, which use
    // it.
    Conexao escrivao;
};

class BuscasDemonstracao : public PesquisaProcessosTest,
                           public ::testing::WithParamInterface<Busca> {};

TEST_P(BuscasDemonstracao, EncontraOsProcessosEsperados) {
    const Busca& busca = GetParam();
    Query consulta(escrivao);
    // The scope follows the function's own arguments. For numero_unico, five values and the five
    // of kConsulta give ten parameters, :p0 to :p9.
    Pesquisar(consulta, QString::fromLatin1(busca.funcao), busca.argumentos + busca.escopo);
    EXPECT_EQ(Processos(consulta), busca.esperados);
}

// These names are joined to the SQL text by Pesquisar, so they must match the database functions
// exactly.
const char* const kUnico = "SP_EscolherProcesso_NumeroUnico_1";
const char* const kAntigo = "SP_EscolherProcesso_NumeroAntigo_1";
const char* const kParte = "SP_EscolherProcesso_Parte_1";
const char* const kAdvogado = "SP_EscolherProcesso_Advogado_1";
const char* const kOutros = "SP_EscolherProcesso_Outros_1";

// The expected numbers are tied to the demonstration data, so a change there may need a change
// here. Many rows work in pairs that differ in one value, to pin down one rule: case 124 is found
// with check digits 62 and not with 63; "%LIMA COSTA%" finds 125, but "LIMA COSTA%" finds nothing
// because the name does not start that way; the longer boleto number leaves only 201 of the two
// cases the shorter one finds.
INSTANTIATE_TEST_SUITE_P(
    TodosOsModos, BuscasDemonstracao,
    ::testing::Values(
        Busca{"numero_unico", kUnico, {124, 62, 2024, 4101, kComarca}, kConsulta, {124}},
        Busca{"numero_unico_dv_errado", kUnico, {124, 63, 2024, 4101, kComarca}, kConsulta, {}},
        Busca{"numero_unico_sem_zeros", kUnico, {8, 90, 2023, 4101, kComarca}, kConsulta, {127}},
        Busca{"numero_antigo", kAntigo, {123, kComarca}, kConsulta, {123}},
        Busca{"numero_antigo_outra_comarca", kAntigo, {123, 2102}, kConsulta, {}},
        Busca{"parte_inicio_do_nome",
              kParte,
              Parte(QStringLiteral("JOSE APARECIDO%")),
              kConsulta,
              {123, 124, 202}},
        Busca{"parte_sem_acento_e_caixa",
              kParte,
              Parte(QStringLiteral("joão batista%")),
              kConsulta,
              {202}},
        Busca{"parte_nome_inteiro_sem_coringa",
              kParte,
              Parte(QStringLiteral("José Aparecido da Silva")),
              kConsulta,
              {123, 124, 202}},
        Busca{"parte_inicio_e_coringas_no_meio",
              kParte,
              Parte(QStringLiteral("JOSE APA_ECIDO%SILVA")),
              kConsulta,
              {123, 124, 202}},
        Busca{"parte_inicio_maior_que_o_nome",
              kParte,
              Parte(QStringLiteral("JOSE APARECIDO DA SILVAS%")),
              kConsulta,
              {}},
        Busca{
            "parte_meio_do_nome", kParte, Parte(QStringLiteral("%LIMA COSTA%")), kConsulta, {125}},
        Busca{"parte_inicio_nao_acha_meio",
              kParte,
              Parte(QStringLiteral("LIMA COSTA%")),
              kConsulta,
              {}},
        Busca{"parte_apostrofo",
              kParte,
              Parte(QStringLiteral("JOANA D'ARC%")),
              kConsulta,
              {127, 128}},
        Busca{"parte_polo_passivo",
              kParte,
              Parte(QStringLiteral("JOSE APARECIDO%"), N, QStringLiteral("P")),
              kConsulta,
              {124}},
        Busca{"parte_polo_ativo",
              kParte,
              Parte(QStringLiteral("JOSE APARECIDO%"), N, QStringLiteral("A")),
              kConsulta,
              {123, 202}},
        Busca{"parte_competencia",
              kParte,
              Parte(QStringLiteral("JOSE APARECIDO%"), N, N, 2),
              kConsulta,
              {202}},
        Busca{"parte_excluida_com_direito",
              kParte,
              Parte(QStringLiteral("SEBASTIAO%")),
              kConsulta,
              {123, 126}},
        Busca{"parte_excluida_sem_direito",
              kParte,
              Parte(QStringLiteral("SEBASTIAO%"), QStringLiteral("N")),
              kConsulta,
              {126}},
        Busca{"parte_cpf",
              kParte,
              Parte(QStringLiteral("%")),
              QVariantList(kConsulta) << 1 << QStringLiteral("52998224725"),
              {123, 124, 202}},
        Busca{"parte_cnpj_com_mascara",
              kParte,
              Parte(QStringLiteral("%")),
              QVariantList(kConsulta) << 2 << QStringLiteral("11.222.333/0001-81"),
              {124}},
        Busca{"parte_cpf_de_outro_tipo",
              kParte,
              Parte(QStringLiteral("%")),
              QVariantList(kConsulta) << 2 << QStringLiteral("52998224725"),
              {}},
        Busca{"parte_nascimento",
              kParte,
              Parte(QStringLiteral("%")),
              QVariantList(kConsulta) << N << N << QStringLiteral("15/01/1990 00:00:00"),
              {202}},
        Busca{"advogado_nome",
              kAdvogado,
              {1, QStringLiteral("ANTONIO CARLOS%"), kComarca, QStringLiteral("N")},
              kConsulta,
              {123, 124}},
        Busca{"advogado_oab",
              kAdvogado,
              {2, QStringLiteral("%34567%"), kComarca, QStringLiteral("N")},
              kConsulta,
              {202}},
        Busca{"boleto_11",
              kOutros,
              {3, QStringLiteral("%12345678901%"), kComarca},
              kConsulta,
              {123, 201}},
        Busca{"boleto_17",
              kOutros,
              {3, QStringLiteral("%12345678901234567%"), kComarca},
              kConsulta,
              {201}},
        Busca{"precatoria", kOutros, {2, QStringLiteral("%0457%"), kComarca}, kConsulta, {124}},
        Busca{"cda", kOutros, {1, QStringLiteral("%000123%"), kComarca}, kConsulta, {124}},
        // The chooser's scope: only cases in progress, unless widened.
        Busca{"escolha_arquivado", kAntigo, {126, kComarca}, {1, 2, N, N, N}, {}},
        Busca{"escolha_ampliada_arquivado", kAntigo, {126, kComarca}, {1, 9, N, N, N}, {126}},
        Busca{"escolha_cartorio",
              kParte,
              Parte(QStringLiteral("MINISTERIO PUBLICO%")),
              {1, 2, 1, N, N},
              {}},
        Busca{"escolha_setor",
              kParte,
              Parte(QStringLiteral("MINISTERIO PUBLICO%")),
              {1, 2, N, 3, N},
              {201, 202, 205}},
        Busca{"escolha_excepcional",
              kParte,
              Parte(QStringLiteral("PEDRO%")),
              {1, 2, N, N, QStringLiteral("S")},
              {205}}),
    [](const ::testing::TestParamInfo<Busca>& info) { return std::string(info.param.nome); });

// A typed backslash is a plain character of the name, while the % and _
// the user types stay wildcards, as the caller frames them.
class PadroesComBarra : public PesquisaProcessosTest, public ::testing::WithParamInterface<Busca> {
  protected:
    // Adds a party and a lawyer whose names hold one backslash each, and ties both to case 123
    // through the link 9001, so a pattern that matches either of them leads to 123.
    void SetUp() override {
        PesquisaProcessosTest::SetUp();
        // The inserts need the database the base class prepares, so they are skipped if that
        // failed.
        if (HasFatalFailure()) return;
        // The order follows the references: the party before its link to the case, and that link
        // and the lawyer before the row that joins them. The clerk's separate connection must be
        // able to see these rows.
        ExecutarAdmin(QStringLiteral(
            "insert into tblParte (intParteId, strParte, intTipoParteId) values (9001, "
            "'QUITÉRIA\\SOUZA', 1);\n"
            "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, "
            "intProcessoId, intParteId) values (9001, 2101, 123, 9001);\n"
            "insert into tblAdvogado (intAdvogadoId, strAdvogado, strOAB, bolAdvogado) values "
            "(9001, 'LUIZ\\CARDOSO', '99\\1', 'S');\n"
            "insert into tblProcessoParteAdvogado (intProcessoParteId, intAdvogadoId) values "
            "(9001, 9001)"));
    }
};

// Runs the same steps as EncontraOsProcessosEsperados, but over the extra rows of this fixture.
TEST_P(PadroesComBarra, BarraEhLetraECoringasValem) {
    const Busca& busca = GetParam();
    Query consulta(escrivao);
    Pesquisar(consulta, QString::fromLatin1(busca.funcao), busca.argumentos + busca.escopo);
    EXPECT_EQ(Processos(consulta), busca.esperados);
}

// Each doubled backslash in these literals is a single one in the pattern. If the backslash worked
// as an escape, "%ITERIA\\%" would look for a real percent sign and miss the name, and the row
// with two backslashes would match a name that has one. The expected results, 123 and nothing, are
// therefore the reverse of what escaping would give.
INSTANTIATE_TEST_SUITE_P(
    Padroes, PadroesComBarra,
    ::testing::Values(
        Busca{"parte_barra", kParte, Parte(QStringLiteral("QUITERIA\\SOUZA%")), kConsulta, {123}},
        Busca{"parte_barra_antes_do_coringa",
              kParte,
              Parte(QStringLiteral("%ITERIA\\%")),
              kConsulta,
              {123}},
        Busca{"parte_duas_barras",
              kParte,
              Parte(QStringLiteral("QUITERIA\\\\SOUZA%")),
              kConsulta,
              {}},
        Busca{"parte_sublinhado_coringa",
              kParte,
              Parte(QStringLiteral("QUITERIA_SOUZA%")),
              kConsulta,
              {123}},
        Busca{"parte_porcento_coringa",
              kParte,
              Parte(QStringLiteral("QUITERIA%SOUZA%")),
              kConsulta,
              {123}},
        Busca{"advogado_barra",
              kAdvogado,
              {1, QStringLiteral("LUIZ\\CARDOSO%"), kComarca, QStringLiteral("N")},
              kConsulta,
              {123}},
        Busca{"oab_barra",
              kAdvogado,
              {2, QStringLiteral("%99\\1%"), kComarca, QStringLiteral("N")},
              kConsulta,
              {123}}),
    [](const ::testing::TestParamInfo<Busca>& info) { return std::string(info.param.nome); });

// Unknown layouts, scopes and kinds are refused rather than guessed.
TEST_F(PesquisaProcessosTest, ArgumentosDesconhecidosSaoRecusados) {
    Query consulta(escrivao);
    // Each of the three calls changes one value of a call that works elsewhere, so the refusal can
    // only come from that value. Here it is the 2 where the other searches pass 1.
    EXPECT_THROW(Pesquisar(consulta, QString::fromLatin1(kAntigo), {123, kComarca, 2, 8, N, N, N}),
                 ErroBanco);
    // Here the second scope value is 5; the searches above use 2, 8 and 9.
    EXPECT_THROW(Pesquisar(consulta, QString::fromLatin1(kAntigo), {123, kComarca, 1, 5, N, N, N}),
                 ErroBanco);
    // Here the kind is 4; the rows above use 1 for a CDA, 2 for a precatoria and 3 for a boleto.
    EXPECT_THROW(Pesquisar(consulta, QString::fromLatin1(kOutros),
                           {4, QStringLiteral("%1%"), kComarca, 1, 8, N, N, N}),
                 ErroBanco);
}

// The columns of a row and the groups: the criterion that matched, the
// padded number, the names of the case's current distribution.
TEST_F(PesquisaProcessosTest, LinhaTrazOCriterioEOsDadosDoProcesso) {
    Query consulta(escrivao);
    Pesquisar(
        consulta, QString::fromLatin1(kAdvogado),
        QVariantList{1, QStringLiteral("ANTÔNIO%"), kComarca, QStringLiteral("N")} + kConsulta);
    // The search by ANTONIO CARLOS% finds cases 123 and 124, so two records mean one row for each
    // case, with no repeats.
    ASSERT_EQ(consulta.RecordCount(), 2);
    // Locate also moves to the row that the checks below read. It is an ASSERT because, without
    // the row, they would be made on another case.
    ASSERT_TRUE(consulta.Locate("intProcessoId", 124));
    EXPECT_EQ(consulta.FieldByName("Item").AsString(),
              QStringLiteral("ANTÔNIO CARLOS MENDES - OAB: 12345/SV"));
    EXPECT_EQ(consulta.FieldByName("ItemId").AsInteger(), 1);
    // The sequence number is padded to seven digits, 124 to 0000124, and followed by the check
    // digits, the year and the origin 4101 that the search by number takes as separate values.
    EXPECT_EQ(consulta.FieldByName("strNumeroUnico").AsString(),
              QStringLiteral("0000124-62.2024.8.26.4101"));
    // Redistributed from the criminal court: the current distribution counts.
    EXPECT_EQ(consulta.FieldByName("strVara").AsString(), QStringLiteral("1ª Vara Cível"));
    EXPECT_EQ(consulta.FieldByName("intCartorioId").AsInteger(), 1);
    EXPECT_EQ(consulta.FieldByName("strSegredoJustica").AsString(), QStringLiteral("Não"));

    // Reuses the query for a search that finds one case, so the fields are read straight after
    // opening, without Locate. The typed 8 must come back padded as 0000008.
    Pesquisar(consulta, QString::fromLatin1(kUnico),
              QVariantList{8, 90, 2023, 4101, kComarca} + kConsulta);
    EXPECT_EQ(consulta.FieldByName("strNumeroUnico").AsString(),
              QStringLiteral("0000008-90.2023.8.26.4101"));
    // For a search by number the criterion is the number itself behind a label, not the name of a
    // person.
    EXPECT_EQ(consulta.FieldByName("Item").AsString(),
              QStringLiteral("Numeração Única: 0000008-90.2023.8.26.4101"));
}

// What each session gets of the rows of secret cases: the registry office
// and sector the workstation claims count only when they are one of the
// user's own profile rows.
struct Sessao {
    const char* nome;
    const char* login;
    const char* perfil;
    // These are only claims: the test passes them to fnDefinirEscopoSessao, and the database
    // decides whether they count.
    QVariant cartorio;
    QVariant setor;
    // The list is exact: a secret case left out of it must come back masked, and one named in it
    // must not.
    QList<int> secretosVisiveis;  // of the secret cases 125 (office 1) and 202 (office 2)
};

void PrintTo(const Sessao& sessao, std::ostream* saida) {
    *saida << sessao.nome;
}

class SegredoNoBanco : public PesquisaProcessosTest,
                       public ::testing::WithParamInterface<Sessao> {};

TEST_P(SegredoNoBanco, MascaraOQueIdentificaPessoas) {
    const Sessao& sessao = GetParam();
    // The clerk's connection opened by SetUp plays no part here; each row logs in as its own user.
    Conexao usuario;
    ConectarComo(usuario, QString::fromLatin1(sessao.login), QString::fromLatin1(sessao.perfil),
                 sessao.cartorio, sessao.setor);
    Query consulta(usuario);
    // These columns are masked together or not at all. The test checks only the names listed, so a
    // new column that identifies a person has to be added here to be covered. Both the party and
    // the lawyer search must return them all.
    const QStringList identificam{QStringLiteral("Item"),          QStringLiteral("NumDocto"),
                                  QStringLiteral("dtaNascimento"), QStringLiteral("Mae"),
                                  QStringLiteral("strEndereco"),   QStringLiteral("strComplemento"),
                                  QStringLiteral("strBairro")};
    // The same secret rows by name, by document, by birth date and by lawyer.
    const QList<QPair<QString, QVariantList>> buscas{
        {QString::fromLatin1(kParte), Parte(QStringLiteral("%LIMA COSTA%")) + kConsulta},
        {QString::fromLatin1(kParte), Parte(QStringLiteral("JOSE APARECIDO%")) + kConsulta},
        {QString::fromLatin1(kParte), Parte(QStringLiteral("%")) + kConsulta +
                                          QVariantList{1, QStringLiteral("98765432100"), N}},
        {QString::fromLatin1(kParte),
         Parte(QStringLiteral("%")) + kConsulta +
             QVariantList{N, N, QStringLiteral("15/01/1990 00:00:00")}},
        {QString::fromLatin1(kAdvogado),
         QVariantList{1, QStringLiteral("BEATRIZ%"), kComarca, QStringLiteral("N")} + kConsulta},
        {QString::fromLatin1(kAdvogado),
         QVariantList{1, QStringLiteral("LUCIANA%"), kComarca, QStringLiteral("N")} + kConsulta}};
    for (const auto& [funcao, argumentos] : buscas) {
        SCOPED_TRACE(argumentos.first().toString().toStdString());
        Pesquisar(consulta, funcao, argumentos);
        // With no rows the loop below would check nothing and pass. It also holds the search to
        // listing secret cases, masked, rather than leaving them out.
        ASSERT_GT(consulta.RecordCount(), 0);
        for (consulta.First(); !consulta.Eof(); consulta.Next()) {
            const int processo = consulta.FieldByName("intProcessoId").AsInteger();
            // The secret cases are written out here, so another secret case in the demonstration
            // data would be taken for an open one until it is added.
            const bool secreto = processo == 125 || processo == 202;
            // An open case is visible to every session. For cartorio_1, whose list is 125, case
            // 123 and case 125 must be readable and 202 masked.
            const bool visivel = !secreto || sessao.secretosVisiveis.contains(processo);
            SCOPED_TRACE(processo);
            for (const QString& coluna : identificam) {
                const Campo campo = consulta.FieldByName(coluna);
                // A visible row may hold any value, even an empty one, as long as it is not the
                // mask. A masked row must hold the mask in each column, so a column with no value
                // cannot reveal that it was empty.
                if (visivel)
                    EXPECT_NE(campo.AsString(), kSegredo) << coluna.toStdString();
                else
                    EXPECT_EQ(campo.AsString(), kSegredo) << coluna.toStdString();
            }
            // The id would lead back to the person, so it must be null exactly when the row is
            // masked; a null on a visible row fails too.
            EXPECT_EQ(consulta.FieldByName("ItemId").IsNull(), !visivel);
            // What locates the case stays: the client refuses to open it.
            EXPECT_FALSE(consulta.FieldByName("strNumeroUnico").AsString().isEmpty());
            // The flag states the secrecy of the case itself and does not depend on whether this
            // session may see through it.
            EXPECT_EQ(consulta.FieldByName("bolSegredoJustica").AsString(),
                      secreto ? QStringLiteral("S") : QStringLiteral("N"));
        }
    }
}

// The three clerk rows differ only in what they claim: 1 and 2 open case 125, 2 and 3 open case
// 202, and 1 and 3 open neither, though each number is valid in another pair. Office and sector
// are thus judged together, not one by one.
INSTANTIATE_TEST_SUITE_P(
    Sessoes, SegredoNoBanco,
    ::testing::Values(
        Sessao{"cartorio_1", "escrivao", "perfil_cartorio", 1, 2, {125}},
        Sessao{"secretaria_2", "escrivao", "perfil_cartorio", 2, 3, {202}},
        // Office 1 with the sector of office 2 is no row of the user.
        Sessao{"escopo_misturado", "escrivao", "perfil_cartorio", 1, 3, {}},
        // The magistrate's row has no office: claiming one gains nothing.
        Sessao{"outro_usuario_reivindica", "juiz", "perfil_magistrado", 2, 3, {}},
        Sessao{"sem_escopo", "juiz", "perfil_magistrado", N, N, {}},
        // The pre-distribution menu sees every secret case.
        Sessao{"pre_distribuicao", "distribuidor", "perfil_distribuicao", N, 1, {125, 202}}),
    [](const ::testing::TestParamInfo<Sessao>& info) { return std::string(info.param.nome); });

// The parties of a secret case leave the server masked for every user; a
// profile cannot take another profile's rights by naming it.
TEST_F(PesquisaProcessosTest, EscopoNaoSeEmprestaDeOutroPerfil) {
    Conexao usuario;
    ConectarComo(usuario, QStringLiteral("juiz"), QStringLiteral("perfil_magistrado"), N, N);
    Query escopo(usuario, QStringLiteral("select * from fnEscopoSegredoProcesso(:c, :p)"));
    escopo.ParamByName("c") = kComarca;
    // The magistrate's session names the distribution profile, under which the distributor sees
    // both secret cases. The answer must still be restricted.
    escopo.ParamByName("p") = QStringLiteral("perfil_distribuicao");
    escopo.Open();
    EXPECT_FALSE(escopo.FieldByName("bolIrrestrito").AsBoolean());
    // Only this parameter changes; the district stays bound, and opening again runs the query with
    // the new name. This is the control: his own profile is not unrestricted either.
    escopo.ParamByName("p") = QStringLiteral("perfil_magistrado");
    escopo.Open();
    EXPECT_FALSE(escopo.FieldByName("bolIrrestrito").AsBoolean());
    // The session claimed no office, so none may appear in its scope.
    EXPECT_TRUE(escopo.FieldByName("intCartorioId").IsNull());
}

}  // namespace
