// The rows of every master row read at once and shown one key at a time:
// which rows show, in which order, when the layout must read positions again,
// and a sub-detail printed from them.
#include <gtest/gtest.h>

#include "platform/relatorio/Relatorio.h"

using namespace relatorio;

namespace {

// Parties of (case, name), in the statement's order: case 20 between the
// rows of case 10, case 30 with a NULL name, no row for case 40.
DadosLista Partes() {
    DadosLista dados({QStringLiteral("intProcessoId"), QStringLiteral("strParte")});
    const QVector<QVector<QVariant>> linhas = {{10, "ANA"}, {20, "BRUNO"}, {10, "CARLA"},
                                               {30, {}},    {10, "DIEGO"}, {20, "EVA"}};
    for (const auto& linha : linhas) dados.AdicionarLinha(linha);
    return dados;
}

QStringList Nomes(const DadosAgrupados& agrupados) {
    QStringList nomes;
    const int coluna = agrupados.Coluna(u"STRPARTE");
    for (int l = 0; l < agrupados.Linhas(); ++l)
        nomes.append(agrupados.Nulo(l, coluna) ? QStringLiteral("<nulo>")
                                               : agrupados.Texto(l, coluna));
    return nomes;
}

TEST(RelatorioDadosAgrupados, MostraSoAsLinhasDaChaveNaOrdemLida) {
    DadosLista dados = Partes();
    DadosAgrupados agrupados(dados, QStringLiteral("intProcessoId"));
    // Nothing shows before a key is chosen.
    EXPECT_EQ(agrupados.Linhas(), 0);
    const struct {
        qint64 chave;
        QStringList nomes;
    } casos[] = {
        {10, {"ANA", "CARLA", "DIEGO"}}, {20, {"BRUNO", "EVA"}}, {30, {"<nulo>"}}, {40, {}},
        {10, {"ANA", "CARLA", "DIEGO"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        agrupados.Filtrar(c.chave);
        EXPECT_EQ(Nomes(agrupados), c.nomes);
        EXPECT_EQ(agrupados.LinhaAtual(), -1);
        EXPECT_EQ(agrupados.Chave(), QString::number(c.chave));
    }
    // The whole rows stay reachable, and the key's own type is kept.
    EXPECT_EQ(agrupados.Todas().Linhas(), 6);
    EXPECT_EQ(agrupados.Tipo(agrupados.Coluna(u"intProcessoId")), TipoCampo::Inteiro);
}

TEST(RelatorioDadosAgrupados, IrParaMoveALinhaDeBaixoEVersaoAcompanhaOGrupo) {
    DadosLista dados = Partes();
    QVector<int> movidas;
    dados.AoMover = [&movidas](DadosLista& d) { movidas.append(d.LinhaAtual()); };
    DadosAgrupados agrupados(dados, QStringLiteral("intProcessoId"));

    agrupados.Filtrar(20);
    const quint64 do20 = agrupados.Versao();
    agrupados.IrPara(1);
    agrupados.IrPara(5);  // beyond the group: nothing moves
    EXPECT_EQ(agrupados.LinhaAtual(), 1);
    EXPECT_EQ(movidas, QVector<int>{5});  // EVA is row 5 of all the rows
    EXPECT_EQ(agrupados.Texto(agrupados.LinhaAtual(), 1), QStringLiteral("EVA"));

    // The same group again keeps its version (positions still hold) and
    // leaves no current row; another group changes it.
    agrupados.Filtrar(20);
    EXPECT_EQ(agrupados.Versao(), do20);
    EXPECT_EQ(agrupados.LinhaAtual(), -1);
    agrupados.Filtrar(10);
    const quint64 do10 = agrupados.Versao();
    EXPECT_NE(do10, do20);

    // No group at all, then a group again.
    agrupados.MostrarNenhuma();
    EXPECT_EQ(agrupados.Linhas(), 0);
    EXPECT_NE(agrupados.Versao(), do10);
    agrupados.Filtrar(10);
    const quint64 de10 = agrupados.Versao();
    EXPECT_EQ(Nomes(agrupados), (QStringList{"ANA", "CARLA", "DIEGO"}));

    // Rows replaced underneath: indexed again, the key shown kept.
    dados.AdicionarLinha({10, "FABIO"});
    EXPECT_NE(agrupados.Versao(), de10);
    EXPECT_EQ(Nomes(agrupados), (QStringList{"ANA", "CARLA", "DIEGO", "FABIO"}));
    dados.Limpar();
    EXPECT_EQ(agrupados.Linhas(), 0);
}

TEST(RelatorioDadosAgrupados, ChaveAusenteNosDadosFalha) {
    DadosLista dados = Partes();
    DadosAgrupados agrupados(dados, QStringLiteral("intCasoId"));
    EXPECT_THROW(agrupados.Filtrar(10), ErroRelatorio);
}

TEST(RelatorioDadosAgrupados, ArrayDeInteirosSemRepetidosNemNulos) {
    DadosLista dados({QStringLiteral("id"), QStringLiteral("nome")});
    for (const QVector<QVariant>& linha :
         QVector<QVector<QVariant>>{{12, "a"}, {7, "b"}, {12, "c"}, {{}, "d"}, {30, "e"}})
        dados.AdicionarLinha(linha);
    EXPECT_EQ(ArrayDeInteiros(dados, u"ID"), QStringLiteral("{12,7,30}"));
    EXPECT_EQ(ArrayDeInteiros(DadosLista({QStringLiteral("id")}), u"id"), QStringLiteral("{}"));
    EXPECT_THROW(ArrayDeInteiros(dados, u"outro"), ErroRelatorio);
}

// Each master row prints its own rows, also when two master rows share a key
// and when a key has none (the header still prints where asked).
TEST(RelatorioDadosAgrupados, SubDetalheImprimeAsLinhasDeCadaMestre) {
    DadosLista processos({QStringLiteral("intProcessoId")});
    for (int id : {20, 10, 40, 20}) processos.AdicionarLinha({id});
    DadosLista dados = Partes();
    DadosAgrupados partes(dados, QStringLiteral("intProcessoId"));

    Relatorio rel;
    rel.Dados(processos);
    rel.Detalhe().Altura(5).Formula(
        [](const Contexto& c) { return "Processo " + c.Texto("intProcessoId"); }, 0, 0, 50, 5);
    auto& sub = rel.Principal()
                    .SubDetalhe(partes)
                    .AoIniciar([&partes](const Contexto& mestre) {
                        partes.Filtrar(mestre.Campo("intProcessoId").AsLargeInt());
                    })
                    .ImprimirSeVazia();
    sub.Cabecalho().Altura(5).Rotulo("Partes:", 5, 0, 30, 5);
    sub.Detalhe().Altura(5).Formula(
        [](const Contexto& c) {
            return QStringLiteral("%1 (%2)").arg(c.Texto("strParte"), c.Texto("intProcessoId"));
        },
        10, 0, 50, 5);

    const Documento doc = rel.Gerar();
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p) textos += doc.Textos(p);
    EXPECT_EQ(textos,
              (QStringList{"Processo 20", "Partes:", "BRUNO (20)", "EVA (20)", "Processo 10",
                           "Partes:", "ANA (10)", "CARLA (10)", "DIEGO (10)", "Processo 40",
                           "Partes:", "Processo 20", "Partes:", "BRUNO (20)", "EVA (20)"}));
}

}  // namespace
