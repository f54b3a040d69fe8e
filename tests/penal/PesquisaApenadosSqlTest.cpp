// The general convict search's statements on hand-made convicts: each
// condition alone, the sentence compared in days (1 year, 2 months and 3
// days are 428), a chosen status 4 listing those in liberty, the analytic
// lines with the movements of the convict and of its cases, the count, and
// the movement order refused in synthetic mode.

#include <gtest/gtest.h>

#include "framework/AmbienteFormularios.h"
#include "penal/ApenadosPesquisaTeste.h"
#include "penal/PesquisaApenadosSql.h"
#include "platform/db/Query.h"
#include "support/PapeisTeste.h"

using namespace pesquisa_apenados;

namespace {

class PesquisaApenadosSql : public AmbienteFormularios {
  protected:
    // The convicts are added as administrator before the test body takes its role, so the
    // statements run with that role's rights over rows already there.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        ExecutarAdmin(QString::fromUtf8(kSqlApenadosPesquisa));
    }
    // Runs one statement and returns its rows in the order they came, each as the chosen columns
    // joined by "|". The comparison therefore checks the order as well as the content. An empty
    // column leaves its separator, as in "ANA PESQUISADA|".
    QStringList Linhas(const Consulta& c, const QStringList& colunas) {
        Query q(sessao->Conexao, c.sql);
        // The district is bound apart, because the parameters that come with the statement hold
        // only what the filter added.
        q.ParamByName("intMunicipioComarcaId") = 2101;
        for (const auto& [nome, valor] : c.parametros) q.ParamByName(nome) = valor;
        q.Open();
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next()) {
            const int id = q.FieldByName("intApenadoId").AsInteger();
            // Keeps the ids reserved for the hand-made convicts, so others in the same district do
            // not change the expected lists.
            if (id < 9720 || id > 9729) continue;
            QStringList valores;
            for (const QString& col : colunas) valores << q.FieldByName(col).AsString();
            linhas << valores.join(u'|');
        }
        return linhas;
    }
};

TEST_F(PesquisaApenadosSql, CondicoesDaPesquisa) {
    EntrarComoPapel(QStringLiteral("rolConsultaVEC"));
    // A year counts 365 days and a month 30: 365 + 60 + 3 = 428.
    EXPECT_EQ(DiasDaPena(1, 2, 3), 428);
    // Starts from a default Filtro and lets the case set only the condition it is about.
    const auto filtro = [](auto&& preparar) {
        Filtro f;
        preparar(f);
        return f;
    };
    // CARLOS is the one in liberty: he is absent by default and comes in either through
    // incluirLiberdade or by choosing status 4. The two birth cases use neighbouring days, 1 and 2
    // June 1980, and split ANA from BRUNO between them.
    const struct {
        const char* nome;
        Filtro filtro;
        Ordem ordem;
        QStringList esperado;
    } casos[] = {
        {"nenhuma condição", Filtro{}, Ordem::Alfabetica, {"ANA PESQUISADA", "BRUNO PESQUISADO"}},
        {"com os em liberdade",
         filtro([](Filtro& f) { f.incluirLiberdade = true; }),
         Ordem::Tempo,
         {"CARLOS PESQUISADO", "ANA PESQUISADA", "BRUNO PESQUISADO"}},
        {"status 4 escolhido",
         filtro([](Filtro& f) { f.status = 4; }),
         Ordem::Alfabetica,
         {"CARLOS PESQUISADO"}},
        {"parte do nome",
         filtro([](Filtro& f) { f.nome = QStringLiteral("bruno"); }),
         Ordem::Alfabetica,
         {"BRUNO PESQUISADO"}},
        {"sexo",
         filtro([](Filtro& f) { f.sexo = QStringLiteral("F"); }),
         Ordem::Alfabetica,
         {"ANA PESQUISADA"}},
        {"nascimento até",
         filtro([](Filtro& f) { f.nascimentoFinal = QDate(1980, 6, 1); }),
         Ordem::Alfabetica,
         {"ANA PESQUISADA"}},
        {"nascimento desde",
         filtro([](Filtro& f) { f.nascimentoInicial = QDate(1980, 6, 2); }),
         Ordem::Alfabetica,
         {"BRUNO PESQUISADO"}},
        {"igual a 428",
         filtro([](Filtro& f) {
             // Turns the comparison on; the years, months and days that follow are turned into the
             // 428 days of ANA's sentence.
             f.tempo = true;
             f.anos = 1, f.meses = 2, f.dias = 3;
             f.comparacao = Comparacao::Igual;
         }),
         Ordem::Alfabetica,
         {"ANA PESQUISADA"}},
        {"menor que 428",
         filtro([](Filtro& f) {
             // No comparison is set, so this case also fixes "less than" as the default.
             f.tempo = true;
             f.anos = 1, f.meses = 2, f.dias = 3;
             // Needed because the only sentence under 428 days is that of CARLOS, who is in
             // liberty and would otherwise be left out.
             f.incluirLiberdade = true;
         }),
         Ordem::Alfabetica,
         {"CARLOS PESQUISADO"}},
        {"maior que 428",
         filtro([](Filtro& f) {
             f.tempo = true;
             f.anos = 1, f.meses = 2, f.dias = 3;
             f.comparacao = Comparacao::Maior;
         }),
         Ordem::Alfabetica,
         {"BRUNO PESQUISADO"}},
        {"soltura",
         filtro([](Filtro& f) {
             // The range starts and ends on the same day and still finds ANA, so both limits are
             // included.
             f.solturaInicial = QDate(2021, 3, 4);
             f.solturaFinal = QDate(2021, 3, 4);
         }),
         Ordem::Alfabetica,
         {"ANA PESQUISADA"}},
        {"local", filtro([](Filtro& f) { f.local = 2; }), Ordem::Alfabetica, {"BRUNO PESQUISADO"}},
        {"numeração", Filtro{}, Ordem::Numeracao, {"ANA PESQUISADA", "BRUNO PESQUISADO"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Linhas(Sintetica(c.filtro, c.ordem), {QStringLiteral("strApenado")}), c.esperado);
    }
}

TEST_F(PesquisaApenadosSql, AnaliticoContagemEOrdemRecusada) {
    EntrarComoPapel(QStringLiteral("rolVEC"));
    const QStringList colunas{QStringLiteral("strApenado"),
                              QStringLiteral("strTipoMovimentacaoVEC")};
    // Reads the kind's name from its table, so the expected lines do not repeat texts kept in the
    // database.
    const auto tipo = [&](int id) {
        return Valor(QStringLiteral("select strTipoMovimentacaoVEC from tblTipoMovimentacaoVEC"
                                    " where intTipoMovimentacaoVECId = %1")
                         .arg(id))
            .toString();
    };
    // ANA without movements keeps one line; BRUNO's own and its case's, by date.
    EXPECT_EQ(Linhas(Analitica(Filtro{}, Ordem::Alfabetica), colunas),
              (QStringList{"ANA PESQUISADA|", "BRUNO PESQUISADO|" + tipo(3),
                           "BRUNO PESQUISADO|" + tipo(4)}));
    Filtro progressao;
    // Choosing a kind removes BRUNO's other line and also drops ANA, who has no movement to match.
    progressao.tipoMovimentacao = 4;
    EXPECT_EQ(Linhas(Analitica(progressao, Ordem::Movimentacao), colunas),
              QStringList{"BRUNO PESQUISADO|" + tipo(4)});

    // The count leaves the movement out; the fixture's part of it.
    Filtro nome;
    // The stem fits both PESQUISADA and PESQUISADO. It limits the count to the hand-made convicts,
    // since a single total has no ids that could be filtered afterwards as Linhas does.
    nome.nome = QStringLiteral("PESQUISAD");
    // With this condition applied the count would be 1, BRUNO alone. The 2 expected below is ANA
    // and BRUNO, with CARLOS left out for being in liberty.
    nome.tipoMovimentacao = 4;
    const Consulta contagem = Contagem(nome);
    Query q(sessao->Conexao, contagem.sql);
    q.ParamByName("intMunicipioComarcaId") = 2101;
    for (const auto& [n, v] : contagem.parametros) q.ParamByName(n) = v;
    q.Open();
    EXPECT_EQ(q.FieldByName("totalApenados").AsInteger(), 2);

    // The first argument is the synthetic mode. The movement order is refused only there; the
    // analytic mode takes it, and the synthetic one takes the alphabetical order.
    EXPECT_EQ(RecusaOrdem(true, Ordem::Movimentacao),
              std::optional<QString>(QStringLiteral("Relatório não permitido em modo sintético")));
    EXPECT_FALSE(RecusaOrdem(false, Ordem::Movimentacao).has_value());
    EXPECT_FALSE(RecusaOrdem(true, Ordem::Alfabetica).has_value());
    EXPECT_EQ(Legenda(Ordem::Numeracao), QStringLiteral("Ordenação: apenados por numeração"));
}

}  // namespace
