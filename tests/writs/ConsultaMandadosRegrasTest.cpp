// The writ query's rules without widgets or database: each criterion's
// condition, bound value and piece of the parameters line; no criterion, no
// search; which situations "&Cancelar" offers in each mode.

#include <gtest/gtest.h>

#include "writs/ConsultaMandadosRegras.h"

using namespace consulta_mandados;

namespace {

// Fills a filter with one criterion at a time and follows it through everything the rules derive
// from it: whether there is something to search for, the line of parameters shown, the piece of
// SQL and the bound value, which this helper finds by name. An empty filter serves as the
// contrast, since none of the pieces may appear in its statement. The cancel rule needs no filter
// and is checked as a table of situation codes against the two modes.
QVariant ValorLigado(const ConsultaMontada& c, const QString& nome) {
    for (const auto& [n, v] : c.Parametros)
        if (n == nome) return v;
    // An invalid QVariant for a name that is not bound. It equals none of the expected values, so
    // a missing parameter fails the comparison.
    return {};
}

}  // namespace

TEST(ConsultaMandadosRegras, CadaCriterio) {
    struct Caso {
        const char* nome;
        std::function<void(FiltroConsultaMandados&)> preencher;
        // Written without the leading " and ", which the loop adds when it searches the statement.
        QString condicao;   // the piece the statement gains
        QString parametro;  // its bound name
        QVariant valor;     // and value
        QString texto;      // the parameters line
    };
    // The awkward values are in here. A writ is found by its own number or by an old one, with the
    // same marker used twice. A case number typed as text is bound as an integer, and -1 is
    // searched for like any other. In the party's name the wildcards are escaped before the outer
    // ones are added: 50%_a\b becomes %50\%\_a\\b%, while the line shown keeps what was typed. A
    // final date of 31/05/2024 becomes "before 01/06/2024 at midnight", so a writ created at 23:59
    // on the 31st is still found.
    const Caso casos[] = {
        {"mandado", [](auto& f) { f.Mandado = 9101; },
         QStringLiteral("md.intMandadoId = any (array(select :intMandadoId::integer union"
                        " select x.intMandadoId from tblMandadoNumeroAntigo x where"
                        " x.intMandadoAntigoId = :intMandadoId"),
         QStringLiteral("intMandadoId"), 9101, QStringLiteral("PARÂMETROS:  Mandado = 9101")},
        {"oficial",
         [](auto& f) {
             // The choice carries two things with separate uses: the id 7 is bound to the
             // statement, and the name MARTA appears only in the line of parameters.
             f.Oficial = Escolha{7, QStringLiteral("MARTA")};
         },
         QStringLiteral("mo.intOficialJusticaId = :intOficialJusticaId"),
         QStringLiteral("intOficialJusticaId"), 7,
         QStringLiteral("PARÂMETROS:  Oficial Justiça =MARTA")},
        {"processo", [](auto& f) { f.ProcessoId = QStringLiteral("123"); },
         QStringLiteral("md.intProcessoId = :intProcessoId"), QStringLiteral("intProcessoId"), 123,
         QStringLiteral("PARÂMETROS:  Processo = 123")},
        {"número único de nenhum processo", [](auto& f) { f.ProcessoId = QStringLiteral("-1"); },
         QStringLiteral("md.intProcessoId = :intProcessoId"), QStringLiteral("intProcessoId"), -1,
         QStringLiteral("PARÂMETROS:  Processo = -1")},
        {"situação",
         [](auto& f) {
             f.Situacao = Escolha{110, QStringLiteral("Não Cumprido")};
         },
         QStringLiteral("md.intMandadoHistoricoSituacaoId = :intMandadoHistoricoSituacaoId"),
         QStringLiteral("intMandadoHistoricoSituacaoId"), 110,
         QStringLiteral("PARÂMETROS:  Situação = Não Cumprido")},
        {"parte, curingas literais", [](auto& f) { f.Parte = QStringLiteral("50%_a\\b"); },
         QStringLiteral("fnNormalizarNome(pa.strParte) like fnNormalizarNome(:strParte)"),
         QStringLiteral("strParte"), QStringLiteral("%50\\%\\_a\\\\b%"),
         QStringLiteral("PARÂMETROS:  Parte = 50%_a\\b")},
        {"data inicial", [](auto& f) { f.DataInicial = QDate(2024, 5, 2); },
         QStringLiteral("md.dtaCriacao >= :dtaInicial"), QStringLiteral("dtaInicial"),
         QDate(2024, 5, 2).startOfDay(), QStringLiteral("PARÂMETROS:  Data >= 02/05/2024")},
        {"data final, o dia inteiro", [](auto& f) { f.DataFinal = QDate(2024, 5, 31); },
         QStringLiteral("md.dtaCriacao < :dtaFinal"), QStringLiteral("dtaFinal"),
         QDate(2024, 6, 1).startOfDay(), QStringLiteral("PARÂMETROS:  Data <= 31/05/2024")},
        {"setor",
         [](auto& f) {
             f.Setor = Escolha{2, QStringLiteral("1ª Vara")};
         },
         QStringLiteral("md.intSetorId = :intSetorId"), QStringLiteral("intSetorId"), 2,
         QStringLiteral("PARÂMETROS:  Setor = 1ª Vara")},
    };
    // The statement without criteria. A piece missing here and present with the filter must have
    // been added by that filter.
    const ConsultaMontada vazia = MontarConsultaMandados({}, 2101);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FiltroConsultaMandados f;
        c.preencher(f);
        EXPECT_TRUE(TemParametro(f));
        EXPECT_EQ(TextoParametros(f), c.texto);
        const ConsultaMontada m = MontarConsultaMandados(f, 2101);
        // The " and " in front shows that the piece narrows the search together with the other
        // conditions. The statement is printed on failure.
        EXPECT_TRUE(m.Sql.contains(QStringLiteral(" and ") + c.condicao)) << m.Sql.toStdString();
        EXPECT_FALSE(vazia.Sql.contains(c.condicao));
        EXPECT_EQ(ValorLigado(m, c.parametro), c.valor);
        // Nothing the user typed reaches the text, only its markers.
        EXPECT_EQ(ValorLigado(m, QStringLiteral("intMunicipioComarcaId")), 2101);
        // The ordering has to stay behind the added conditions, or the statement would not be
        // valid SQL.
        EXPECT_TRUE(m.Sql.endsWith(QStringLiteral(" order by 1 desc")));
        // The judicial district, bound in every search, and the one criterion. A name that occurs
        // twice in the text is still bound once.
        EXPECT_EQ(m.Parametros.size(), 2);
    }
}

TEST(ConsultaMandadosRegras, SemCriterioNaoPesquisa) {
    FiltroConsultaMandados f;
    EXPECT_FALSE(TemParametro(f));
    // With nothing chosen the heading remains, including the blank after the colon.
    EXPECT_EQ(TextoParametros(f), QStringLiteral("PARÂMETROS: "));
    // The old-number alternative is the typed number's, never the writ's own id.
    f.Mandado = 5;
    EXPECT_FALSE(MontarConsultaMandados(f, 2101).Sql.contains(
        QStringLiteral("na.intMandadoAntigoId = md.intMandadoId")));
}

TEST(ConsultaMandadosRegras, CancelarPorModoECodigo) {
    struct Caso {
        int situacao;
        bool secretaria;
        bool central;
    };
    // 101 and 102 can be cancelled only in Secretaria mode, 103 and 104 only in Central mode, and
    // the other codes listed in neither. No code is open to both.
    const Caso casos[] = {{1, false, false},   {2, false, false},   {101, true, false},
                          {102, true, false},  {103, false, true},  {104, false, true},
                          {105, false, false}, {110, false, false}, {112, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        EXPECT_EQ(CancelarHabilitado(ModoConsulta::Secretaria, c.situacao), c.secretaria);
        EXPECT_EQ(CancelarHabilitado(ModoConsulta::Central, c.situacao), c.central);
    }
    EXPECT_EQ(CodigoSituacoesDoModo(ModoConsulta::Secretaria), QStringLiteral("S"));
    EXPECT_EQ(CodigoSituacoesDoModo(ModoConsulta::Central), QStringLiteral("C"));
}
