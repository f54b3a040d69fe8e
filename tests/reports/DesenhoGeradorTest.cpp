// The design surface's rules on the report model alone: where a caption
// stands beside its field, how high a band grows, what goes with a removed
// field or group band, and what each kind of the filter-kind dialog makes.

#include <gtest/gtest.h>

#include "reports/DesenhoGerador.h"
#include "reports/GeradorRelatorio.h"
#include "reports/GeradorSql.h"
#include "reports/MapaGeradorTeste.h"

namespace {

using namespace desenho_gerador;

TGField& Coluna(TGerador& g, const char* qualificado) {
    TGField* c = g.CampoPorNomeQualificado(QString::fromLatin1(qualificado));
    EXPECT_NE(c, nullptr) << qualificado;
    return *c;
}

// A caption tied to a field of its own band: left of it or above it, and
// when there is no room the field gives way.
TEST(DesenhoGerador, LegendaAoLadoOuAcimaDoCampo) {
    auto g = GeradorDeTeste();
    TGViewer r(*g);
    r.NovoRelatorio();
    r.tabular = false;
    TGLabel& campo = ColocarCampo(*r.principal, Coluna(*g, "tblProcesso.strNumeroUnico"), {0, 0});
    TGText& legenda = ColocarLegenda(*r.principal, {0, 0});
    legenda.alvo = &campo;
    campo.legenda = &legenda;
    const int hl = Altura(legenda), hc = Altura(campo);
    ASSERT_GT(hl, 0);
    const struct {
        const char* caso;
        TGText::Posicao posicao;
        int campoEsquerda, campoTopo;
        int esquerda, topo;          // the caption's
        int novaEsquerda, novoTopo;  // the field's afterwards
    } casos[] = {
        {"à esquerda, com espaço", TGText::Posicao::Esquerdo, 400, 20, 400 - 5 - campo.largura,
         20 + (hc - hl) / 2, 400, 20},
        {"à esquerda, sem espaço: o campo anda", TGText::Posicao::Esquerdo, 10, 20, 0,
         20 + (hc - hl) / 2, campo.largura + 5, 20},
        {"acima, com espaço", TGText::Posicao::Superior, 30, 60, 30, 60 - 3 - hl, 30, 60},
        {"acima, sem espaço: o campo desce", TGText::Posicao::Superior, 30, 2, 30, 1, 30,
         1 + hl + 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        campo.esquerda = c.campoEsquerda;
        campo.topo = c.campoTopo;
        legenda.posicao = c.posicao;
        PosicionarLegenda(legenda);
        EXPECT_EQ(legenda.esquerda, c.esquerda);
        EXPECT_EQ(legenda.topo, c.topo);
        EXPECT_EQ(campo.esquerda, c.novaEsquerda);
        EXPECT_EQ(campo.topo, c.novoTopo);
        EXPECT_EQ(Largura(legenda), campo.largura);  // a tied caption takes its field's width
    }
    // Moving the field takes its caption along.
    legenda.posicao = TGText::Posicao::Superior;
    Mover(campo, {200, 80});
    EXPECT_EQ(legenda.esquerda, 200);
    EXPECT_EQ(legenda.topo, 80 - 3 - hl);
    EXPECT_EQ(r.principal->altura, 80 + std::max(hl, hc) + 3);
}

// A band is as high as its lowest top plus its tallest element plus 3, or
// 43 when empty; a removed field takes its heading and, when nothing else of
// the report uses it, its table.
TEST(DesenhoGerador, AlturaDaBandaERemocaoDeCampo) {
    auto g = GeradorDeTeste();
    TGViewer r(*g);
    r.NovoRelatorio();
    r.tabular = false;
    TGDetailBand& p = *r.principal;
    Dispor(p);
    EXPECT_EQ(p.altura, kAlturaBandaVazia);
    TGLabel& numero = ColocarCampo(p, Coluna(*g, "tblProcesso.strNumeroUnico"), {10, 30});
    TGLabel& vara = ColocarCampo(p, Coluna(*g, "tblVara.strVara"), {200, 5});
    vara.fonte.tamanho = 20;
    Dispor(p);
    EXPECT_EQ(p.altura, 30 + Altura(vara) + 3);
    EXPECT_EQ(numero.topo, 30);
    TGTable* tabelaVara = vara.campo->tabela;
    ASSERT_TRUE(g->TabelasRelatorio().contains(tabelaVara));

    // An ordering keeps the court's table in the report after its field goes.
    r.AdicionarOrdenacao(*vara.campo, false);
    r.modificado = false;
    RemoverCampo(vara);
    EXPECT_EQ(p.campos.size(), 1u);
    EXPECT_TRUE(g->TabelasRelatorio().contains(tabelaVara));
    EXPECT_TRUE(r.modificado);
    EXPECT_EQ(p.altura, 30 + Altura(numero) + 3);
    r.RemoverOrdenacao(*r.ordenacoes.front());

    // Tabular: the field's heading on the group header goes with it, and so
    // does the case table, used by nothing else.
    r.tabular = true;
    TGLabel& abertura = ColocarCampo(p, Coluna(*g, "tblProcesso.dtaAbertura"), {});
    ASSERT_NE(abertura.legenda, nullptr);
    ASSERT_NE(p.cabecalho, nullptr);
    EXPECT_EQ(abertura.legenda->banda, p.cabecalho.get());
    EXPECT_EQ(p.cabecalho->legendas.size(), 1u);
    RemoverCampo(abertura);
    EXPECT_TRUE(p.cabecalho->legendas.empty());
    EXPECT_EQ(p.cabecalho->altura, kAlturaBandaVazia);
    RemoverCampo(numero);
    EXPECT_TRUE(p.campos.empty());
    EXPECT_EQ(p.altura, kAlturaBandaVazia);
    EXPECT_FALSE(g->TabelasRelatorio().contains(g->TabelaPorNome(QStringLiteral("tblProcesso"))));
}

// A group band goes with what it holds and with the captions elsewhere tied
// to its fields; the principal fields lose their headings there. A removed
// field's other captions are untied, not freed.
TEST(DesenhoGerador, RemocaoDeBandaDeGrupoEDesagrupar) {
    auto g = GeradorDeTeste();
    TGViewer r(*g);
    r.NovoRelatorio();
    TGDetailBand& p = *r.principal;
    TGLabel& numero = ColocarCampo(p, Coluna(*g, "tblProcesso.strNumeroUnico"), {});
    ASSERT_NE(numero.legenda, nullptr);
    TGText& noRodape = ColocarLegenda(p.Rodape(), {3, 3});
    noRodape.alvo = &numero;
    p.campoGrupo = numero.campo;
    RemoverBandaGrupo(*p.cabecalho);
    EXPECT_EQ(p.cabecalho, nullptr);
    EXPECT_EQ(numero.legenda, nullptr);
    EXPECT_EQ(noRodape.alvo, &numero);
    RemoverCampo(numero);
    ASSERT_EQ(p.rodape->legendas.size(), 1u);
    EXPECT_EQ(p.rodape->legendas.front()->alvo, nullptr);
    EXPECT_EQ(p.rodape->legendas.front()->Texto(), QStringLiteral("Selecione o campo"));

    // A principal caption tied to a footer field goes with the footer.
    r.tabular = false;
    TGLabel& total = ColocarCampo(*p.rodape, Coluna(*g, "tblProcesso.intProcessoId"), {5, 5});
    TGText& doTotal = ColocarLegenda(p, {0, 0});
    doTotal.alvo = &total;
    ColocarLegenda(p, {0, 20});  // untied: stays
    RemoverBandaGrupo(*p.rodape);
    EXPECT_EQ(p.rodape, nullptr);
    ASSERT_EQ(p.legendas.size(), 1u);
    EXPECT_EQ(p.legendas.front()->alvo, nullptr);

    r.modificado = false;
    EXPECT_TRUE(r.Agrupado());
    Desagrupar(r);
    EXPECT_FALSE(r.Agrupado());
    EXPECT_TRUE(r.modificado);
}

// The fourteen kinds of the filter-kind dialog, each as the filter it makes.
TEST(DesenhoGerador, OsQuatorzeTiposViramFiltros) {
    auto g = GeradorDeTeste();
    TGViewer r(*g);
    r.NovoRelatorio();
    using T = TipoFiltroGerador;
    const struct {
        T tipo;
        const char* texto;
        const char* filtro;  // the stored kind
        const char* teste;   // operator or position; "" for none
        bool negativo;
        const char* valor;  // what the filter keeps
    } casos[] = {
        {T::Igual, "Igual (=) a", "default", "Igual", false, "v"},
        {T::Diferente, "Diferente de", "default", "Diferente", false, "v"},
        {T::Maior, "Maior ( > ) que", "default", "MaiorQue", false, "v"},
        {T::Menor, "Menor ( < ) que", "default", "MenorQue", false, "v"},
        {T::MaiorOuIgual, "Maior ou igual ( >= ) a", "default", "MaiorOuIgual", false, "v"},
        {T::MenorOuIgual, "Menor ou igual ( <= ) a", "default", "MenorOuIgual", false, "v"},
        {T::Contem, "Contém", "like", "Contem", false, "v"},
        {T::NaoContem, "Não contém", "like", "Contem", true, "v"},
        {T::IniciaCom, "Inicia com", "like", "IniciaEm", false, "v"},
        {T::TerminaEm, "Termina em", "like", "TerminaEm", false, "v"},
        {T::Vazio, "É vazio (nulo)", "nullable", "", false, "true"},
        {T::NaoVazio, "Não é vazio (nulo)", "nullable", "", true, "true"},
        {T::Intervalo, "===> Intervalo", "between", "", false, "v"},
        {T::ArquivoXml, "===> Arquivo XML", "lookup", "", false, "v"},
    };
    ASSERT_EQ(std::size(casos), static_cast<size_t>(kTiposFiltroGerador));
    TGField& numero = Coluna(*g, "tblProcesso.strNumeroUnico");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TextoTipoFiltro(c.tipo), QString::fromUtf8(c.texto));
        EscolhaFiltroGerador e;
        e.tipo = c.tipo;
        e.valor = QStringLiteral("v");
        e.valor2 = QStringLiteral("w");
        e.arquivo = QStringLiteral("Vara.xml");
        e.agrupar = true;
        e.obrigatorio = true;
        e.ou = true;
        TGFilter& f = CriarFiltro(r, numero, e);
        EXPECT_EQ(&f, r.filtros.back().get());
        EXPECT_EQ(f.Tipo(), QLatin1String(c.filtro));
        EXPECT_EQ(f.campo, &numero);
        EXPECT_EQ(f.negativo, c.negativo);
        EXPECT_EQ(f.valor, QLatin1String(c.valor));
        EXPECT_TRUE(f.agrupado);
        EXPECT_TRUE(f.obrigatorio);
        EXPECT_TRUE(f.ou);
        EXPECT_FALSE(f.perguntado);
        if (auto* d = dynamic_cast<TGFilterDefault*>(&f)) {
            EXPECT_EQ(QLatin1String(kOperadoresGerador[d->operador].nome), QLatin1String(c.teste));
        }
        if (auto* l = dynamic_cast<TGFilterLike*>(&f)) {
            const char* posicao = l->posicao == TGFilterLike::Posicao::IniciaEm ? "IniciaEm"
                                  : l->posicao == TGFilterLike::Posicao::Contem ? "Contem"
                                                                                : "TerminaEm";
            EXPECT_STREQ(posicao, c.teste);
        }
        if (auto* b = dynamic_cast<TGFilterBetween*>(&f)) {
            EXPECT_EQ(b->valor2, QStringLiteral("w"));
        }
        if (auto* x = dynamic_cast<TGFilterXMLCombo*>(&f)) {
            EXPECT_EQ(x->arquivo, QStringLiteral("Vara.xml"));
        }
    }
    EXPECT_EQ(r.filtros.size(), std::size(casos));
    EXPECT_TRUE(g->TabelasRelatorio().contains(numero.tabela));

    // Asked at run time: a range keeps no second value; the null tests are never asked.
    EscolhaFiltroGerador perguntado = Escolha(T::Intervalo, true, {}, QStringLiteral("31"));
    auto& intervalo = dynamic_cast<TGFilterBetween&>(CriarFiltro(r, numero, perguntado));
    EXPECT_TRUE(intervalo.perguntado);
    EXPECT_TRUE(intervalo.valor2.isEmpty());
    perguntado.tipo = T::Vazio;
    EXPECT_FALSE(CriarFiltro(r, numero, perguntado).perguntado);

    // A lookup names a list of the local cache, never a path.
    const size_t antes = r.filtros.size();
    const EscolhaFiltroGerador caminho =
        Escolha(T::ArquivoXml, false, {}, {}, QStringLiteral("../../etc/passwd"));
    EXPECT_THROW(CriarFiltro(r, numero, caminho), ErroGerador);
    EXPECT_EQ(r.filtros.size(), antes);
}

// "É vazio (nulo)" on a column puts that column IS NULL in the statement.
TEST(DesenhoGerador, VazioViraIsNull) {
    auto g = GeradorDeTeste();
    TGViewer r(*g);
    r.NovoRelatorio();
    Colocar(r, "tblProcesso.strNumeroUnico");
    CriarFiltro(r, Coluna(*g, "tblVara.strVara"), Escolha(TipoFiltroGerador::Vazio));
    const InstrucaoGerador i = MontarInstrucao(r);
    EXPECT_TRUE(i.texto.contains(QStringLiteral("\"v\".\"strvara\" IS NULL")))
        << i.texto.toStdString();
    EXPECT_TRUE(i.texto.contains(QStringLiteral("\"tblvara\" \"v\""))) << i.texto.toStdString();
}

}  // namespace
