// What the generator tells the designer window and keeps for it, without
// widgets: the hooks a stored report's loading fires, the table observers,
// the palette's nodes, the orientation and the footer summaries.

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "reports/GeradorRelatorio.h"
#include "reports/MapaGeradorTeste.h"

namespace {

struct Observador : ObservadorTabela {
    int vezes = 0;
    void ObservableUpdate() override { ++vezes; }
};

TEST(GeradorAvisos, AbrirDefinicaoAvisaNaOrdem) {
    auto g = GeradorDeTeste();
    QStringList ouvidos;
    g->avisos.titulo = [&](const QString& t) { ouvidos << QStringLiteral("titulo:") + t; };
    g->avisos.filtros = [&] { ouvidos << QStringLiteral("filtros"); };
    g->avisos.bandasOuOrdenacoes = [&] { ouvidos << QStringLiteral("bandas"); };
    g->avisos.tabelasRelatorio = [&](TGTable& t) { ouvidos << QStringLiteral("tabela:") + t.nome; };

    TGViewer r(*g);
    r.NovoRelatorio();
    Colocar(r, "tblProcesso.strNumeroUnico");
    Colocar(r, "tblParte.strParte");
    // Placing a second field of a table already in the report tells nothing more.
    Colocar(r, "tblProcesso.intProcessoId");
    EXPECT_EQ(ouvidos, (QStringList{"tabela:tblProcesso", "tabela:tblParte"}));
    r.titulo = QStringLiteral("Partes");
    r.DefinirOrientacao(1);
    const QString xml = r.DefinicaoXml();

    auto g2 = GeradorDeTeste();
    ouvidos.clear();
    g2->avisos = g->avisos;
    TGViewer lido(*g2);
    lido.NovoRelatorio();
    lido.LerDefinicao(xml);
    EXPECT_EQ(ouvidos, (QStringList{"tabela:tblProcesso", "tabela:tblParte", "filtros",
                                    "titulo:Partes", "bandas"}));
    EXPECT_EQ(lido.Orientacao(), 1);
    EXPECT_FALSE(lido.modificado);

    // A refused definition fires nothing of a loading.
    ouvidos.clear();
    QString ruim = xml;
    ruim.replace(QStringLiteral("strParte"), QStringLiteral("strSenha"));
    EXPECT_THROW(lido.LerDefinicao(ruim), ErroGerador);
    EXPECT_FALSE(ouvidos.contains(QStringLiteral("filtros")));
    EXPECT_FALSE(ouvidos.contains(QStringLiteral("bandas")));
}

TEST(GeradorAvisos, ObservadoresDaTabela) {
    auto g = GeradorDeTeste();
    TGTable& vara = *g->TabelaPorNome("tblVara");
    Observador a, b;
    vara.AdicionarObservador(a);
    vara.AdicionarObservador(a);  // once only
    {
        Observador c;
        vara.AdicionarObservador(c);
        vara.Selecionar(true);
        EXPECT_EQ(c.vezes, 1);
    }  // gone: off the list
    vara.AdicionarObservador(b);
    vara.Selecionar(false);
    EXPECT_EQ(a.vezes, 2);
    EXPECT_EQ(b.vezes, 1);
    // Moved to another table, it watches that one only.
    TGTable& parte = *g->TabelaPorNome("tblParte");
    parte.AdicionarObservador(b);
    vara.Selecionar(true);
    parte.Selecionar(true);
    EXPECT_EQ(b.vezes, 2);
    EXPECT_EQ(b.Observada(), &parte);
    // A new report's cleared selection shows on the boxes of the tables that had it.
    Observador c;
    g->TabelaPorNome("tblClasseCNJ")->AdicionarObservador(c);
    g->LimparSelecao();
    EXPECT_EQ(a.vezes, 4);
    EXPECT_EQ(b.vezes, 3);
    EXPECT_EQ(c.vezes, 0);
    vara.RetirarObservador(a);
    vara.Selecionar(true);
    EXPECT_EQ(a.vezes, 4);
    EXPECT_EQ(a.Observada(), nullptr);

    // A map loaded again frees its tables before the boxes that watched them.
    auto d = std::make_unique<Observador>();
    g->TabelaPorNome("tblClasseCNJ")->AdicionarObservador(*d);
    ASSERT_FALSE(g->LerMapa(QString::fromUtf8(kMapaGeradorTeste)).has_value());
    EXPECT_EQ(d->Observada(), nullptr);
    d.reset();  // nothing left to touch
}

TEST(GeradorPaleta, NosFixosTabelasVisiveisEColunasVisiveis) {
    auto g = GeradorDeTeste();
    const NoPaletaGerador raiz = g->Paleta();
    using Tipo = NoPaletaGerador::Tipo;
    EXPECT_EQ(raiz.texto, QStringLiteral("Tabelas"));
    EXPECT_EQ(raiz.imagem, 0);
    ASSERT_EQ(raiz.filhos.size(), 1u + size_t(g->Visiveis()));
    const NoPaletaGerador& rotulos = raiz.filhos[0];
    EXPECT_EQ(rotulos.tipo, Tipo::Rotulos);
    EXPECT_EQ(rotulos.imagem, 5);
    ASSERT_EQ(rotulos.filhos.size(), 1u);
    EXPECT_EQ(rotulos.filhos[0].texto, QStringLiteral("Título de Campo"));
    EXPECT_EQ(rotulos.filhos[0].imagem, 6);
    QStringList tabelas;
    for (size_t i = 1; i < raiz.filhos.size(); ++i) {
        EXPECT_EQ(raiz.filhos[i].imagem, 2);
        tabelas << raiz.filhos[i].tabela->nome;
    }
    // The hidden link table is not offered; map order.
    EXPECT_EQ(tabelas, (QStringList{"tblProcesso", "tblDistribuicao", "tblVara", "tblClasseCNJ",
                                    "tblParte"}));
    const NoPaletaGerador& processo = raiz.filhos[1];
    QStringList colunas;
    for (const auto& c : processo.filhos) {
        EXPECT_EQ(c.tipo, Tipo::Campo);
        EXPECT_EQ(c.imagem, 1);
        EXPECT_EQ(c.texto, c.campo->titulo);
        EXPECT_EQ(c.tabela, processo.tabela);
        colunas << c.campo->nome;
    }
    // The hidden district column is left out.
    EXPECT_EQ(colunas, (QStringList{"intProcessoId", "strNumeroUnico", "bolSegredoJustica",
                                    "dtaAbertura", "intClasseCNJId"}));
}

TEST(GeradorOrientacao, DefinidaGravadaEAvisada) {
    auto g = GeradorDeTeste();
    int bandas = 0;
    g->avisos.bandasOuOrdenacoes = [&] { ++bandas; };
    TGViewer r(*g);
    r.NovoRelatorio();
    const struct {
        int pedida;
        int fica;
        const char* gravada;
    } casos[] = {{1, 1, "paisagem"}, {0, 0, "retrato"}, {7, 0, "retrato"}, {1, 1, "paisagem"}};
    int vez = 0;
    for (const auto& c : casos) {
        r.modificado = false;
        const int antes = r.Orientacao();
        r.DefinirOrientacao(c.pedida);
        EXPECT_EQ(r.Orientacao(), c.fica) << c.pedida;
        EXPECT_EQ(r.modificado, antes != c.fica) << c.pedida;
        EXPECT_TRUE(r.DefinicaoXml().contains(QStringLiteral("orientacao=\"%1\"").arg(c.gravada)));
        EXPECT_EQ(bandas, ++vez);
    }
    // While a run prepares its conditions nothing is marked modified.
    r.modificado = false;
    r.executando = true;
    r.DefinirOrientacao(0);
    EXPECT_FALSE(r.modificado);
}

TEST(GeradorResumos, TipoDoRodapeRegistraEDescarta) {
    auto g = GeradorDeTeste();
    TGViewer r(*g);
    r.NovoRelatorio();
    TGLabel& id = Colocar(r, "tblProcesso.intProcessoId", &r.principal->Rodape());
    const struct {
        ResumoGerador tipo;
        bool inteiro, flutuante;
    } casos[] = {
        {ResumoGerador::Contagem, true, false}, {ResumoGerador::Soma, false, true},
        {ResumoGerador::Contagem, true, false}, {ResumoGerador::Media, false, true},
        {ResumoGerador::Normal, false, false},
    };
    for (const auto& c : casos) {
        r.DefinirResumo(id, c.tipo);
        EXPECT_EQ(id.resumo, c.tipo);
        // Column names are case-blind, as on a band.
        EXPECT_EQ(r.resumos.Inteiro(QStringLiteral("INTPROCESSOID")) != nullptr, c.inteiro);
        EXPECT_EQ(r.resumos.Flutuante(QStringLiteral("intprocessoid")) != nullptr, c.flutuante);
        EXPECT_EQ(r.resumos.Quantos(), size_t(c.inteiro || c.flutuante));
    }
    // Only a group footer's fields summarise.
    TGLabel& numero = Colocar(r, "tblProcesso.strNumeroUnico");
    EXPECT_THROW(r.DefinirResumo(numero, ResumoGerador::Soma), ErroGerador);
    EXPECT_EQ(numero.resumo, ResumoGerador::Normal);
    EXPECT_EQ(r.resumos.Quantos(), 0u);

    // A stored footer count is kept again when the report is reopened.
    r.DefinirResumo(id, ResumoGerador::Contagem);
    auto g2 = GeradorDeTeste();
    TGViewer lido(*g2);
    lido.NovoRelatorio();
    lido.LerDefinicao(r.DefinicaoXml());
    ASSERT_NE(lido.resumos.Inteiro(QStringLiteral("intProcessoId")), nullptr);
    EXPECT_EQ(lido.resumos.Inteiro(QStringLiteral("intProcessoId"))->campo,
              lido.principal->rodape->campos[0].get());
    lido.NovoRelatorio();
    EXPECT_EQ(lido.resumos.Quantos(), 0u);
}

TEST(GeradorResumos, ValoresComoTexto) {
    auto g = GeradorDeTeste();
    TGViewer r(*g);
    r.NovoRelatorio();
    TGLabel& id = Colocar(r, "tblProcesso.intProcessoId", &r.principal->Rodape());
    TGIntSummary contagem(id, QStringLiteral("intProcessoId"));
    for (const QVariant& v : {QVariant(3), QVariant(), QVariant(QStringLiteral("x")), QVariant(0)})
        contagem.Acumular(v);
    EXPECT_EQ(contagem.ValorTexto(), QStringLiteral("3"));  // the null one is not counted
    contagem.Zerar();
    EXPECT_EQ(contagem.ValorTexto(), QStringLiteral("0"));

    TGFloatSummary soma(id, QStringLiteral("intProcessoId"));
    const struct {
        QList<QVariant> valores;
        const char* texto;
    } casos[] = {
        {{}, "0"},
        {{QVariant(1.5), QVariant(2)}, "3.5"},
        {{QVariant(0.1), QVariant(0.2)}, "0.30000000000000004"},
        {{QVariant(QStringLiteral("1234.5")), QVariant()}, "1234.5"},
        {{QVariant(1e21)}, "1e+21"},
    };
    for (const auto& c : casos) {
        soma.Zerar();
        for (const QVariant& v : c.valores) soma.Acumular(v);
        EXPECT_EQ(soma.ValorTexto(), QString::fromLatin1(c.texto));
    }
    EXPECT_THROW(soma.Acumular(QVariant(QStringLiteral("1.234,50"))), ErroGerador);
}

// What goes with a placed field, a caption or a filter taken off the design.
TEST(GeradorRemocao, CampoLegendaEFiltro) {
    auto g = GeradorDeTeste();
    TGViewer r(*g);
    r.NovoRelatorio();  // tabular: each principal field gets its heading
    TGLabel& numero = Colocar(r, "tblProcesso.strNumeroUnico");
    TGLabel& vara = Colocar(r, "tblVara.strVara");
    TGLabel& contagem = Colocar(r, "tblParte.strParte", &r.principal->Rodape());
    r.DefinirResumo(contagem, ResumoGerador::Contagem);
    auto legenda = std::make_unique<TGText>();
    legenda->alvo = &contagem;
    TGText& doRodape = r.principal->AdicionarLegenda(std::move(legenda));
    auto& filtro = r.NovoFiltroComparacao();
    r.DefinirColunaFiltro(filtro, *g->CampoPorNomeQualificado("tblClasseCNJ.strClasseCNJ"));
    ASSERT_EQ(r.principal->cabecalho->legendas.size(), 2u);
    auto tabelas = [&] {
        QStringList nomes;
        for (const TGTable* t : g->TabelasRelatorio()) nomes << t->nome;
        return nomes;
    };
    ASSERT_EQ(tabelas(), (QStringList{"tblProcesso", "tblVara", "tblParte", "tblClasseCNJ"}));

    // The heading goes with its field; the table, used by nothing else, leaves.
    r.modificado = false;
    r.RemoverCampo(vara);
    EXPECT_TRUE(r.modificado);
    ASSERT_EQ(r.principal->campos.size(), 1u);
    ASSERT_EQ(r.principal->cabecalho->legendas.size(), 1u);
    EXPECT_EQ(r.principal->cabecalho->legendas[0]->alvo, &numero);
    EXPECT_EQ(tabelas(), (QStringList{"tblProcesso", "tblParte", "tblClasseCNJ"}));
    // A footer field takes its summary and the caption tied to it on another band.
    r.RemoverCampo(contagem);
    EXPECT_TRUE(r.principal->legendas.empty());
    EXPECT_EQ(r.resumos.Quantos(), 0u);
    EXPECT_EQ(tabelas(), (QStringList{"tblProcesso", "tblClasseCNJ"}));
    // A table a filter still uses stays.
    TGLabel& classe = Colocar(r, "tblClasseCNJ.strClasseCNJ");
    r.RemoverCampo(classe);
    EXPECT_TRUE(tabelas().contains(QStringLiteral("tblClasseCNJ")));
    r.RemoverFiltro(filtro);
    EXPECT_TRUE(r.filtros.empty());
    // A caption taken off unties its field.
    TGText& titulo = *r.principal->cabecalho->legendas[0];
    ASSERT_EQ(numero.legenda, &titulo);
    r.RemoverLegenda(titulo);
    EXPECT_EQ(numero.legenda, nullptr);
    EXPECT_TRUE(r.principal->cabecalho->legendas.empty());
    (void)doRodape;
    // What is left is stored and read back.
    auto g2 = GeradorDeTeste();
    TGViewer lido(*g2);
    lido.NovoRelatorio();
    EXPECT_NO_THROW(lido.LerDefinicao(r.DefinicaoXml()));
}

}  // namespace
