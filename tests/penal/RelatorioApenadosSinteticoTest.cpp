// The synthetic convict report of the "&Apenados" items: each order on four
// hand-made convicts (one in liberty), the question on those in liberty, the
// page with its caption, and the movement item's message.

#include <gtest/gtest.h>

#include <optional>

#include "framework/AmbienteFormularios.h"
#include "penal/AberturasPenal.h"
#include "penal/RelatorioApenadosSintetico.h"
#include "platform/db/Query.h"
#include "support/ItemMenuTeste.h"
#include "support/PapeisTeste.h"

using namespace relatorio_apenados_sintetico;

namespace {

// The sentence in days is the register's, from start to end.
// CARLOS: 1990, M, FORAGIDO, 731 days, release 2030, CASA DO ALBERGADO.
// ANA: 1980, F, PRESO, 5479 days, release 2025, the penitentiary.
// BRUNO: 1970, M, LIVRAMENTO CONDICIONAL, 365 days, release 2040, the penitentiary.
// DAVI: in liberty, 60 days.
const char* const kSqlApenados = R"sql(
insert into tblApenado (intApenadoId, intMunicipioComarcaId, strApenado, bolSexo, dtaDataNascimento,
                        intApenadoStatusId, intRegimePenaId, intLocalCumprimentoPenaId,
                        dtaInicioPena, dtaTerminoPena)
values (9720, 2101, 'CARLOS DE TESTE', 'M', '1990-01-01', 2, 1, 2, '2028-01-01', '2030-01-01'),
       (9721, 2101, 'ANA DE TESTE', 'F', '1980-01-01', 1, 1, 1, '2010-01-01', '2025-01-01'),
       (9722, 2101, 'BRUNO DE TESTE', 'M', '1970-01-01', 6, 1, 1, '2039-01-01', '2040-01-01'),
       (9723, 2101, 'DAVI DE TESTE', 'M', '2000-01-01', 4, 1, 2, '2020-01-01', '2020-03-01');
)sql";

class RelatorioApenadosSintetico : public AmbienteFormularios {
  protected:
    // The convicts go in before the test takes a role, so they are written as administrator and
    // read with the role's rights.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        ExecutarAdmin(QString::fromUtf8(kSqlApenados));
    }
    // Runs the statement of one order directly, without the form, and returns the ids in the order
    // they came.
    QList<int> Listados(Ordem ordem, bool liberdade) {
        Query q(sessao->Conexao, Sql(ordem, liberdade));
        q.ParamByName("intMunicipioComarcaId") = 2101;
        q.Open();
        QList<int> ids;
        for (q.First(); !q.Eof(); q.Next()) {
            const int id = q.FieldByName("intApenadoId").AsInteger();
            // Leaves out the other convicts of the district, whose number and order are not under
            // this test's control.
            if (id >= 9720 && id <= 9729) ids << id;
        }
        return ids;
    }
};

QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

TEST_F(RelatorioApenadosSintetico, OrdensEApenadosEmLiberdade) {
    EntrarComoPapel(QStringLiteral("rolConsultaVEC"));
    // The situation and the place sort by their text, not by their code: FORAGIDO, LIVRAMENTO
    // CONDICIONAL, PRESO gives 9720, 9722, 9721, while the codes 2, 6, 1 would put ANA first. Ties
    // fall back to the name, as with BRUNO before CARLOS among the men and ANA before BRUNO in the
    // penitentiary. By time, the days 365, 731 and 5479 give 9722, 9720, 9721, and DAVI's 60 go
    // ahead of them when those in liberty are included.
    const struct {
        Ordem ordem;
        bool liberdade;
        QList<int> esperado;
    } casos[] = {
        {Ordem::Alfabetica, false, {9721, 9722, 9720}},
        {Ordem::Alfabetica, true, {9721, 9722, 9720, 9723}},
        {Ordem::Nascimento, false, {9722, 9721, 9720}},
        {Ordem::Sexo, false, {9721, 9722, 9720}},
        {Ordem::Situacao, false, {9720, 9722, 9721}},
        {Ordem::Tempo, false, {9722, 9720, 9721}},
        {Ordem::Tempo, true, {9723, 9722, 9720, 9721}},
        {Ordem::Soltura, false, {9721, 9720, 9722}},
        {Ordem::Local, false, {9720, 9721, 9722}},
    };
    for (const auto& c : casos) {
        // Names the order and the choice on liberty, since the same order appears in more than one
        // row.
        SCOPED_TRACE(Legenda(c.ordem).toStdString() + (c.liberdade ? " com liberdade" : ""));
        EXPECT_EQ(Listados(c.ordem, c.liberdade), c.esperado);
    }
}

// The item asks about those in liberty, then lays the report out with its
// caption; the movement item only tells where that report is.
TEST_F(RelatorioApenadosSintetico, PeloMenu) {
    // Only the hand-made convicts stay out of liberty.
    ExecutarAdmin(
        QStringLiteral("update tblApenado set intApenadoStatusId = 4"
                       " where intMunicipioComarcaId = 2101"
                       "   and intApenadoId not between 9720 and 9729"));
    EntrarComoPapel(QStringLiteral("rolVEC"));
    std::optional<relatorio::Documento> doc;
    // Stands in for showing the report: it lays the pages out and keeps them for the checks.
    const auto guardar = [&](TFormRelatorioBasico& r) { doc = r.Gerar(); };
    for (const Resposta resposta : {Resposta::Nao, Resposta::Sim}) {
        // Drops the messages of the previous round, so the list compared below holds this round's
        // question alone.
        mensagens.Limpar();
        // The answer must be ready beforehand, because Imprimir asks during the call.
        mensagens.Responder(resposta);
        // Without this the document of the first round could satisfy the checks of the second.
        doc.reset();
        ASSERT_TRUE(Imprimir(janela.get(), Ordem::Tempo, guardar));
        EXPECT_EQ(mensagens.Textos(),
                  QStringList{QStringLiteral(
                      "Deseja incluir os apenados cadastrados que estão em liberdade?")});
        ASSERT_TRUE(doc.has_value());
        const QStringList nomes = Textos(*doc, QStringLiteral("strApenado"));
        // DAVI is the one hand-made convict in liberty, so his name shows whether the answer
        // reached the statement.
        EXPECT_EQ(nomes.contains(QStringLiteral("DAVI DE TESTE")), resposta == Resposta::Sim);
        // The exact columns are compared for one answer only; the other would add DAVI and whoever
        // else in the district was put in liberty above.
        if (resposta == Resposta::Nao) {
            EXPECT_EQ(nomes, (QStringList{"BRUNO DE TESTE", "CARLOS DE TESTE", "ANA DE TESTE"}));
            // The same order as the names, shortest sentence first, with the unit added to the
            // number.
            EXPECT_EQ(Textos(*doc, QStringLiteral("intPenaEmDias")),
                      (QStringList{"365 dias", "731 dias", "5479 dias"}));
            EXPECT_EQ(Textos(*doc, QStringLiteral("dtaTerminoPenaRecalculado")),
                      (QStringList{"01/01/2040", "01/01/2030", "01/01/2025"}));
            EXPECT_EQ(Textos(*doc, QStringLiteral("bolSexo")), (QStringList{"M", "M", "F"}));
        }
        EXPECT_EQ(Textos(*doc, QStringLiteral("ordenacao")),
                  QStringList{QStringLiteral("Ordenação: apenados por tempo de cumprimento")});
        // The printed total must follow the names actually listed, whichever answer was given.
        EXPECT_EQ(Textos(*doc, QStringLiteral("QRExpr1")),
                  QStringList{QString::number(nomes.size())});
    }

    AbridoresMenu abridores;
    RegistrarAberturasPenal(abridores);
    // Every item of the menu needs an opener, the movement one included, although it prints
    // nothing itself.
    for (const char* item :
         {"PorOrdermAlfabtica1", "PorDatadeNascimento1", "PorSexo1", "PorSituao1",
          "PorTempodeCumprimento1", "PorPrevisodeSoltura1", "Por1", "PorMovimentao1"}) {
        const ItemMenuPrincipal* i = ItemDoMenu(item);
        ASSERT_TRUE(i) << item;
        EXPECT_TRUE(abridores.Procurar(*i)) << item;
    }
    // Clears the question left by the last round, so the next check proves that the movement item
    // gives its message and asks nothing.
    mensagens.Limpar();
    const ItemMenuPrincipal* movimentacao = ItemDoMenu("PorMovimentao1");
    // The opener expects a main window, which this test object provides around the existing one.
    JanelaDeTeste principal(janela.get());
    (*abridores.Procurar(*movimentacao))(principal, *movimentacao);
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("Entre em relatórios gerais para imprimir esse relatório")});
}

// Nobody in the district: the question, then the information, no report.
TEST_F(RelatorioApenadosSintetico, NenhumResultado) {
    // Moves the hand-made convicts to another district; those that remain are put in liberty next,
    // so a "no" leaves nobody to list.
    ExecutarAdmin(
        QStringLiteral("update tblApenado set intMunicipioComarcaId = 2102"
                       " where intApenadoId between 9720 and 9729"));
    ExecutarAdmin(QStringLiteral(
        "update tblApenado set intApenadoStatusId = 4 where intMunicipioComarcaId = 2101"));
    EntrarComoPapel(QStringLiteral("rolVEC"));
    // A "yes" would bring back the convicts just put in liberty, and the report would not be
    // empty.
    mensagens.Responder(Resposta::Nao);
    bool mostrado = false;
    // The false result tells the caller that nothing was laid out, and the callback must not have
    // run at all.
    EXPECT_FALSE(
        Imprimir(janela.get(), Ordem::Alfabetica, [&](TFormRelatorioBasico&) { mostrado = true; }));
    EXPECT_FALSE(mostrado);
    // The order matters: the question comes first, because the search that finds nobody depends on
    // its answer.
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{
                  QStringLiteral("Deseja incluir os apenados cadastrados que estão em liberdade?"),
                  QStringLiteral("Nenhum resultado encontrado")}));
}

}  // namespace
