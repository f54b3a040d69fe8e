// The generator window's design surface and its drops, on the offscreen
// platform over the demonstration district's map, logged on as the
// profiles whose main window reaches it: columns dropped on a band and on
// the filter list, the looks of what is selected, deletion of what the
// inspector shows, the menu item, and a whole report from design to
// deletion across three profiles.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "framework/AmbienteFormularios.h"
#include "framework/FormRelatorioBasico.h"
#include "reports/DesenhoGerador.h"
#include "reports/GLoader.h"
#include "reports/GeradorRelatorio.h"
#include "reports/MapaGeradorTeste.h"
#include "reports/SuperficieGerador.h"
#include "reports/frmMain.h"
#include "reports/frmPermissoes.h"
#include "reports/frmPropriedades.h"
#include "reports/frmSelecionarFiltro.h"
#include "shell/MenuPrincipal.h"
#include "support/AmbientePrincipalPerfil.h"

namespace {

using namespace desenho_gerador;

// The administrator of the demonstration data.
constexpr UsuarioDemonstracao kAdmin{"admin", "perfil_administrador", 1, 11, 5, -1};

const QColor kMarinho(0, 0, 128);

// The palette's node of "tabela.coluna" (the table's title above the column's).
QTreeWidgetItem* No(TfrmMain& form, const char* qualificado) {
    const TGField* campo =
        form.Gerador()->CampoPorNomeQualificado(QString::fromLatin1(qualificado));
    EXPECT_NE(campo, nullptr) << qualificado;
    if (!campo) return nullptr;
    for (QTreeWidgetItem* i :
         form.tv1->findItems(campo->titulo, Qt::MatchExactly | Qt::MatchRecursive))
        if (i->parent() && i->parent()->text(0) == campo->tabela->titulo) return i;
    ADD_FAILURE() << "sem nó na paleta: " << qualificado;
    return nullptr;
}

QTreeWidgetItem* NoTituloDeCampo(TfrmMain& form) {
    return form.tv1->topLevelItem(0)->child(0)->child(0);
}

void Pressionar(QWidget* alvo) {
    ASSERT_NE(alvo, nullptr);
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), alvo->mapToGlobal(QPointF(2, 2)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &e);
}

struct Cores {
    QColor fundo, texto;
    bool opaco;
};
Cores CoresDe(const QWidget* w) {
    return {w->palette().color(QPalette::Window), w->palette().color(QPalette::WindowText),
            w->autoFillBackground()};
}

class frmMainDesenhoTest : public AmbienteFormularios {
  protected:
    static void Titulo(TfrmMain& form, const QString& titulo) {
        form.edtNomeRelatorio->setText(titulo);
        emit form.edtNomeRelatorio->editingFinished();
    }
};

// A tabular report: each column dropped on the principal band lands right of
// the previous one at the top, as wide as its size, the last narrowed at the
// margin, each with its heading on the group header; a second field of one
// column and the other nodes add nothing. Off tabular, a field lands where it
// is dropped.
TEST_F(frmMainDesenhoTest, SolturaNaBanda) {
    EntrarComo(kEscrivao);
    TfrmMain form(janela.get());
    form.Novo();
    ASSERT_NE(form.Relatorio(), nullptr);
    TGViewer& r = *form.Relatorio();
    TGDetailBand& p = *r.principal;
    ASSERT_TRUE(r.tabular);
    // The palette's root does not close; a table's node does.
    form.tv1->collapseItem(form.tv1->topLevelItem(0));
    EXPECT_TRUE(form.tv1->topLevelItem(0)->isExpanded());
    QTreeWidgetItem* processo = No(form, "tblProcesso.strNumeroUnico")->parent();
    form.tv1->collapseItem(processo);
    EXPECT_FALSE(processo->isExpanded());
    form.tv1->expandItem(processo);
    // A long column, so that the third field reaches the margin.
    form.Gerador()->CampoPorNomeQualificado(QStringLiteral("tblMovimento.strMovimento"))->tamanho =
        200;
    FonteGerador arial10;
    arial10.tamanho = 10;
    const int limite = MargemDireita(r) - 5;
    const struct {
        const char* caso;
        QTreeWidgetItem* no;
        bool aceito;
        QString mensagem;
    } casos[] = {
        {"primeiro campo", No(form, "tblProcesso.strNumeroUnico"), true, {}},
        {"a mesma coluna outra vez", No(form, "tblProcesso.strNumeroUnico"), false,
         QStringLiteral("Esse campo já existe")},
        {"segundo campo, à direita", No(form, "tblProcesso.dtaAbertura"), true, {}},
        {"outra tabela, estreitado na margem", No(form, "tblMovimento.strMovimento"), true, {}},
        {"nó de tabela", No(form, "tblProcesso.strNumeroUnico")->parent(), false, {}},
        {"raiz", form.tv1->topLevelItem(0), false, {}},
    };
    int direita = -1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        mensagens.Limpar();
        const size_t antes = p.campos.size();
        EXPECT_EQ(form.SoltarEmBanda(p, c.no, QPoint(300, 20)), c.aceito);
        EXPECT_EQ(mensagens.Ultima(), c.mensagem);
        if (!c.aceito) {
            EXPECT_EQ(p.campos.size(), antes);
            continue;
        }
        ASSERT_EQ(p.campos.size(), antes + 1);
        TGLabel& novo = *p.campos.back();
        EXPECT_EQ(form.Inspecionado(), &novo);
        const int esquerda = direita < 0 ? 5 : direita + 5;
        const int largura =
            LarguraTexto(arial10, QString(novo.campo->tamanho, QLatin1Char('X'))) + 25;
        EXPECT_EQ(novo.esquerda, esquerda);
        EXPECT_EQ(novo.topo, 0);
        EXPECT_EQ(novo.largura, std::min(largura, limite - esquerda));
        direita = novo.esquerda + novo.largura;
        // Its heading on the group header, level with the first.
        ASSERT_NE(novo.legenda, nullptr);
        ASSERT_NE(p.cabecalho, nullptr);
        EXPECT_EQ(novo.legenda->banda, p.cabecalho.get());
        EXPECT_EQ(novo.legenda->esquerda, novo.esquerda);
        EXPECT_EQ(novo.legenda->topo, p.cabecalho->legendas.front()->topo);
        EXPECT_LE(novo.legenda->topo + Altura(*novo.legenda), p.cabecalho->altura);
        // Drawn where the model puts it.
        const TRotuloGerador* rotulo = form.superficie->Rotulo(novo);
        ASSERT_NE(rotulo, nullptr);
        EXPECT_EQ(rotulo->geometry(), QRect(novo.esquerda, 0, novo.largura, Altura(novo)));
        EXPECT_EQ(rotulo->text(), novo.campo->titulo);
        ASSERT_NE(form.superficie->Rotulo(*novo.legenda), nullptr);
        EXPECT_EQ(form.superficie->Rotulo(*novo.legenda)->text(), novo.campo->titulo);
    }
    EXPECT_EQ(direita, limite);
    EXPECT_EQ(p.cabecalho->legendas.size(), 3u);
    EXPECT_EQ(p.altura, AlturaTexto(arial10) + 3);
    EXPECT_TRUE(form.lblModificado->isVisibleTo(&form));

    // The strips: the header on top, the principal band below it, each as
    // high as its band and as wide as the page.
    TFaixaGerador* cabecalho = form.superficie->Faixa(*p.cabecalho);
    TFaixaGerador* principal = form.superficie->Faixa(p);
    ASSERT_TRUE(cabecalho && principal);
    EXPECT_EQ(cabecalho->y(), 0);
    EXPECT_EQ(cabecalho->height(), p.cabecalho->altura);
    EXPECT_EQ(principal->y(), p.cabecalho->altura);
    EXPECT_EQ(principal->height(), p.altura);
    EXPECT_EQ(principal->width(), LarguraImprimivel(false) + 10);

    // "Título de Campo": an untied caption where it is dropped.
    ASSERT_TRUE(form.SoltarEmBanda(p, NoTituloDeCampo(form), QPoint(40, 30)));
    auto* legenda = dynamic_cast<TGText*>(form.Inspecionado());
    ASSERT_NE(legenda, nullptr);
    EXPECT_EQ(legenda->banda, &p);
    EXPECT_EQ(legenda->alvo, nullptr);
    EXPECT_EQ(QPoint(legenda->esquerda, legenda->topo), QPoint(40, 30));
    EXPECT_EQ(form.superficie->Rotulo(*legenda)->text(), QStringLiteral("Selecione o campo"));
    EXPECT_EQ(p.altura, 30 + AlturaTexto(arial10) + 3);

    // An inspector's edit of a field: its heading follows it, the band grows.
    TGLabel& primeiro = *p.campos.front();
    primeiro.esquerda = 50;
    primeiro.topo = 12;
    form.AposEditar(primeiro);
    EXPECT_EQ(primeiro.legenda->esquerda, 50);
    EXPECT_EQ(p.altura, 30 + AlturaTexto(arial10) + 3);  // the caption at 30 is still lowest
    EXPECT_EQ(form.superficie->Rotulo(primeiro)->pos(), QPoint(50, 12));
    primeiro.topo = 70;
    form.AposEditar(primeiro);
    EXPECT_EQ(p.altura, 70 + AlturaTexto(arial10) + 3);
    EXPECT_EQ(form.superficie->Faixa(p)->height(), p.altura);

    // Off tabular: at the drop point; moved, it takes the new point.
    r.tabular = false;
    ASSERT_TRUE(form.SoltarEmBanda(p, No(form, "tblVara.strVara"), QPoint(120, 60)));
    TGLabel& vara = *p.campos.back();
    EXPECT_EQ(QPoint(vara.esquerda, vara.topo), QPoint(120, 60));
    form.MoverNaBanda(vara, QPoint(15, 80));
    EXPECT_EQ(QPoint(vara.esquerda, vara.topo), QPoint(15, 80));
    EXPECT_EQ(p.altura, 80 + AlturaTexto(arial10) + 3);
    EXPECT_EQ(form.superficie->Faixa(p)->height(), p.altura);
    EXPECT_EQ(form.superficie->Rotulo(vara)->pos(), QPoint(15, 80));
}

// One object highlighted at a time: a selected field navy with white text
// and its heading red; a selected band navy, its fields dimmed; the rest in
// its band's colours.
TEST_F(frmMainDesenhoTest, AparenciaDoSelecionado) {
    EntrarComo(kEscrivao);
    TfrmMain form(janela.get());
    form.Novo();
    TGViewer& r = *form.Relatorio();
    TGDetailBand& p = *r.principal;
    ASSERT_TRUE(form.SoltarEmBanda(p, No(form, "tblProcesso.strNumeroUnico"), QPoint()));
    TGLabel& campo = *p.campos.back();
    ASSERT_NE(campo.legenda, nullptr);
    p.Rodape();
    form.AtualizarDesenho();
    auto rotulo = [&](const TGViewerObj& o) { return form.superficie->Rotulo(o); };
    auto faixa = [&](const TGBand& b) { return form.superficie->Faixa(b); };
    const QColor creme(255, 251, 240), prata(192, 192, 192);

    struct Esperado {
        const char* caso;
        std::function<void()> selecionar;
        TGViewerObj* selecionado;
        Cores faixaPrincipal, campoCor, tituloCor;
    };
    const Cores transparente{Qt::transparent, Qt::black, false};
    const Esperado casos[] = {
        {"o campo solto",
         [] {},
         &campo,
         {Qt::white, Qt::black, true},
         {kMarinho, Qt::white, true},
         {Qt::red, Qt::white, true}},
        {"a banda pressionada",
         [&] { Pressionar(faixa(p)); },
         &p,
         {kMarinho, Qt::white, true},
         {QColor(50, 50, 150), Qt::gray, true},
         transparente},
        {"o título pressionado",
         [&] { Pressionar(rotulo(*campo.legenda)); },
         campo.legenda,
         {Qt::white, Qt::black, true},
         transparente,
         {kMarinho, Qt::white, true}},
        {"o campo pressionado",
         [&] { Pressionar(rotulo(campo)); },
         &campo,
         {Qt::white, Qt::black, true},
         {kMarinho, Qt::white, true},
         {Qt::red, Qt::white, true}},
        {"nada",
         [&] { form.Inspecionar(nullptr); },
         nullptr,
         {Qt::white, Qt::black, true},
         transparente,
         transparente},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.selecionar();
        EXPECT_EQ(form.Inspecionado(), c.selecionado);
        EXPECT_EQ(form.lblInspector->text(),
                  c.selecionado ? QStringLiteral(" Propriedades de ") + c.selecionado->Descricao()
                                : QStringLiteral("Selecione um campo"));
        for (const auto& [w, e] :
             {std::pair{static_cast<QWidget*>(faixa(p)), c.faixaPrincipal},
              std::pair{static_cast<QWidget*>(rotulo(campo)), c.campoCor},
              std::pair{static_cast<QWidget*>(rotulo(*campo.legenda)), c.tituloCor}}) {
            ASSERT_NE(w, nullptr);
            const Cores cores = CoresDe(w);
            EXPECT_EQ(cores.opaco, e.opaco) << w->objectName().toStdString();
            if (e.opaco) {
                EXPECT_EQ(cores.fundo, e.fundo);
            }
            EXPECT_EQ(cores.texto, e.texto);
        }
        EXPECT_EQ(CoresDe(faixa(*p.cabecalho)).fundo, creme);
        EXPECT_EQ(CoresDe(faixa(*p.rodape)).fundo, prata);
    }
    // The footer below the principal band.
    EXPECT_EQ(faixa(*p.rodape)->y(), p.cabecalho->altura + p.altura);
}

// Deleting what the inspector shows, after "Tem certeza?": a placed field
// with its heading (and its table, used by nothing else), a caption, a
// group band; "Não" keeps it. "Desagrupar" ends the grouping.
TEST_F(frmMainDesenhoTest, ExclusaoNaSuperficieEDesagrupar) {
    EntrarComo(kEscrivao);
    TfrmMain form(janela.get());
    form.Novo();
    TGViewer& r = *form.Relatorio();
    TGDetailBand& p = *r.principal;
    TGerador& g = *form.Gerador();
    ASSERT_TRUE(form.SoltarEmBanda(p, No(form, "tblProcesso.strNumeroUnico"), QPoint()));
    ASSERT_TRUE(form.SoltarEmBanda(p, No(form, "tblVara.strVara"), QPoint()));
    TGLabel* vara = p.campos.back().get();
    TGTable* tabelaVara = vara->campo->tabela;
    ASSERT_TRUE(g.TabelasRelatorio().contains(tabelaVara));
    ASSERT_EQ(p.cabecalho->legendas.size(), 2u);

    // Grouped by the case number: "Desagrupar" is on until it is used.
    p.campoGrupo = p.campos.front()->campo;
    form.AtualizarBotoes();
    EXPECT_TRUE(form.btnDesagrupar->isEnabled());
    form.btnDesagrupar->click();
    EXPECT_FALSE(r.Agrupado());
    EXPECT_FALSE(form.btnDesagrupar->isEnabled());

    form.Inspecionar(vara);
    mensagens.Responder(Resposta::Nao);
    form.btnExcluir->click();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Tem certeza?"));
    EXPECT_EQ(p.campos.size(), 2u);
    EXPECT_EQ(form.Inspecionado(), vara);

    // Ctrl+Delete on the window.
    form.show();
    QApplication::setActiveWindow(&form);
    mensagens.Responder(Resposta::Sim);
    QTest::keyClick(&form, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Tem certeza?"));
    EXPECT_EQ(p.campos.size(), 1u);
    EXPECT_EQ(p.cabecalho->legendas.size(), 1u);
    EXPECT_FALSE(g.TabelasRelatorio().contains(tabelaVara));
    EXPECT_EQ(form.Inspecionado(), nullptr);
    EXPECT_FALSE(form.btnExcluir->isEnabled());
    EXPECT_EQ(form.superficie->Faixa(p)->findChildren<TRotuloGerador*>().size(), 1);

    ASSERT_TRUE(form.SoltarEmBanda(p, NoTituloDeCampo(form), QPoint(10, 40)));
    mensagens.Responder(Resposta::Sim);
    form.ExcluirInspecionado();
    EXPECT_TRUE(p.legendas.empty());
    EXPECT_EQ(p.altura, AlturaTexto(p.campos.front()->fonte) + 3);

    Pressionar(form.superficie->Faixa(*p.cabecalho));
    ASSERT_EQ(form.Inspecionado(), p.cabecalho.get());
    mensagens.Responder(Resposta::Sim);
    form.ExcluirInspecionado();
    EXPECT_EQ(p.cabecalho, nullptr);
    EXPECT_EQ(p.campos.front()->legenda, nullptr);
    EXPECT_EQ(form.superficie->Faixas().size(), 1u);
    EXPECT_EQ(form.superficie->Faixas().front()->y(), 0);
}

// A column dropped on the filter list goes to the filter-kind dialog (its
// table joining the report first); the kind chosen becomes a filter shown
// in the inspector, cancelled nothing. Rows are numbered by the filter's
// place among all, automatic ones on hidden columns included, and the third
// row shows the third listed filter.
TEST_F(frmMainDesenhoTest, SolturaNaListaDeFiltros) {
    EntrarComo(kEscrivao);
    TfrmMain form(janela.get());
    form.Novo();
    TGViewer& r = *form.Relatorio();
    TGerador& g = *form.Gerador();

    // The window's own kind dialog is asked about the column; cancelled, nothing is made.
    QString perguntadoNoDialogo;
    AoAbrirModal<QDialog>([&](QDialog* aberto) {
        if (auto* dialogo = dynamic_cast<TfrmSelecionarFiltro*>(aberto))
            perguntadoNoDialogo = dialogo->lblCampo->text();
        aberto->reject();
    });
    EXPECT_FALSE(form.SoltarEmFiltros(No(form, "tblProcesso.strNumeroUnico"), QPoint()));
    EXPECT_TRUE(r.filtros.empty());
    EXPECT_FALSE(perguntadoNoDialogo.isEmpty());

    std::optional<EscolhaFiltroGerador> resposta;
    QStringList perguntados;
    form.EscolherTipoFiltro = [&](TGViewer& relatorio, TGField& campo) -> TGFilter* {
        perguntados << campo.tabela->nome + u'.' + campo.nome;
        return resposta ? &CriarFiltro(relatorio, campo, *resposta) : nullptr;
    };
    auto oculto = [&](const char* coluna) {
        auto& f = r.NovoFiltroComparacao();
        r.DefinirColunaFiltro(f, *g.CampoPorNomeQualificado(QString::fromLatin1(coluna)));
        ASSERT_FALSE(f.campo->visivel);
        f.valor = QStringLiteral("1");
    };
    const TGTable* vara = g.TabelaPorNome(QStringLiteral("tblVara"));
    ASSERT_FALSE(g.TabelasRelatorio().contains(vara));
    // Cancelled: no filter, but the table was chosen for it.
    EXPECT_FALSE(form.SoltarEmFiltros(No(form, "tblVara.strVara"), QPoint()));
    EXPECT_TRUE(r.filtros.empty());
    EXPECT_TRUE(g.TabelasRelatorio().contains(vara));
    // Not a column: the dialog is not asked.
    EXPECT_FALSE(form.SoltarEmFiltros(NoTituloDeCampo(form), QPoint()));
    EXPECT_EQ(perguntados, QStringList{QStringLiteral("tblVara.strVara")});

    oculto("tblProcesso.bolSegredoJustica");
    resposta = Escolha(TipoFiltroGerador::Contem, true);
    ASSERT_TRUE(form.SoltarEmFiltros(No(form, "tblProcesso.strNumeroUnico"), QPoint()));
    EXPECT_EQ(form.Inspecionado(), r.filtros.back().get());
    oculto("tblProcesso.intClasseCNJId");
    resposta = Escolha(TipoFiltroGerador::Vazio);
    ASSERT_TRUE(form.SoltarEmFiltros(No(form, "tblVara.strVara"), QPoint()));
    resposta = Escolha(TipoFiltroGerador::Intervalo, false, QStringLiteral("01/01/2024"),
                       QStringLiteral("31/12/2024"));
    ASSERT_TRUE(form.SoltarEmFiltros(No(form, "tblProcesso.dtaAbertura"), QPoint()));
    ASSERT_EQ(r.filtros.size(), 5u);

    ASSERT_EQ(form.lvFiltros->topLevelItemCount(), 3);
    const QStringList ordens{form.lvFiltros->topLevelItem(0)->text(0),
                             form.lvFiltros->topLevelItem(1)->text(0),
                             form.lvFiltros->topLevelItem(2)->text(0)};
    EXPECT_EQ(ordens, (QStringList{"2", "4", "5"}));
    form.Inspecionar(nullptr);
    form.lvFiltros->setCurrentItem(form.lvFiltros->topLevelItem(2));
    EXPECT_EQ(form.Inspecionado(), r.filtros[4].get());
    EXPECT_EQ(r.filtros[4]->Tipo(), QStringLiteral("between"));
    EXPECT_EQ(form.lvFiltros->topLevelItem(2)->text(5),
              QStringLiteral("01/01/2024 <-> 31/12/2024"));

    // A lookup naming a path is refused, and nothing is added.
    mensagens.Limpar();
    resposta =
        Escolha(TipoFiltroGerador::ArquivoXml, false, {}, {}, QStringLiteral("..\\..\\senhas.xml"));
    EXPECT_FALSE(form.SoltarEmFiltros(No(form, "tblVara.strVara"), QPoint()));
    EXPECT_FALSE(mensagens.Ultima().isEmpty());
    EXPECT_EQ(r.filtros.size(), 5u);
}

// The properties dialog may add or take bands: the surface follows it. Closing
// with changes and answering "Sim" without a title keeps the window open.
TEST_F(frmMainDesenhoTest, PropriedadesEFechamentoSemTitulo) {
    EntrarComo(kEscrivao);
    TfrmMain form(janela.get());
    form.Novo();
    TGViewer& r = *form.Relatorio();
    form.AbrirPropriedades = [](TGViewer& relatorio) {
        relatorio.principal->Rodape();
        relatorio.paisagem = true;
    };
    EXPECT_EQ(form.superficie->Faixas().size(), 1u);
    EXPECT_EQ(form.superficie->width(), LarguraImprimivel(false) + 10);
    form.btnPropriedades->click();
    ASSERT_NE(r.principal->rodape, nullptr);
    ASSERT_EQ(form.superficie->Faixas().size(), 2u);
    EXPECT_EQ(&form.superficie->Faixas().back()->banda, r.principal->rodape.get());
    // Landscape: the strips widen to the landscape page, the margin with them.
    EXPECT_GT(LarguraImprimivel(true), LarguraImprimivel(false));
    EXPECT_EQ(form.superficie->width(), LarguraImprimivel(true) + 10);
    EXPECT_EQ(form.superficie->Faixas().front()->width(), LarguraImprimivel(true) + 10);
    EXPECT_EQ(MargemDireita(r), LarguraImprimivel(true) - 5);

    ASSERT_TRUE(form.SoltarEmBanda(*r.principal, No(form, "tblProcesso.strNumeroUnico"), QPoint()));
    form.show();
    mensagens.Responder(Resposta::Sim);
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Você deve informar um título para o relatório."));
    ASSERT_NE(form.Relatorio(), nullptr);
    mensagens.Responder(Resposta::Nao);
    EXPECT_TRUE(form.close());
    EXPECT_EQ(form.Relatorio(), nullptr);
    EXPECT_TRUE(form.superficie->Faixas().empty());
}

// The window's own dialogs and inspector: the inspector shows what is
// selected and an edit there lays the band out again; "Propriedades" taking
// the group header away while one of its captions is shown leaves nothing
// shown (nothing freed is still shown); a filter made in the kind dialog is
// listed and inspected.
TEST_F(frmMainDesenhoTest, DialogosEInspetorDaJanela) {
    EntrarComo(kEscrivao);
    TfrmMain form(janela.get());
    form.Novo();
    TGViewer& r = *form.Relatorio();

    // A caption of the group header shown, then the header taken away by
    // "Propriedades" (its box is free while the principal band is empty).
    r.DefinirBandaGrupo(TGBand::Tipo::CabecalhoGrupo, true);
    ASSERT_NE(r.principal->cabecalho, nullptr);
    ASSERT_TRUE(form.SoltarEmBanda(*r.principal->cabecalho, NoTituloDeCampo(form), QPoint(3, 3)));
    ASSERT_NE(dynamic_cast<TGText*>(form.Inspecionado()), nullptr);
    EXPECT_TRUE(form.lblInspector->text().startsWith(QStringLiteral(" Propriedades de ")));
    EXPECT_GT(form.lstInspector->rowCount(), 0);
    AoAbrirModal<QDialog>([](QDialog* aberto) {
        auto* dialogo = dynamic_cast<TfrmPropriedades*>(aberto);
        if (!dialogo) return aberto->reject();
        dialogo->chkCabecalho->click();
        dialogo->btnOk->click();
    });
    form.btnPropriedades->click();
    EXPECT_EQ(r.principal->cabecalho, nullptr);
    EXPECT_EQ(form.Inspecionado(), nullptr);
    EXPECT_EQ(form.lblInspector->text(), QStringLiteral("Selecione um campo"));
    EXPECT_EQ(form.lstInspector->rowCount(), 0);
    EXPECT_EQ(form.superficie->Faixas().size(), 1u);

    // A tabular field's width edited in the inspector: its heading follows
    // once the bands are laid out again.
    r.tabular = true;
    ASSERT_TRUE(form.SoltarEmBanda(*r.principal, No(form, "tblProcesso.strNumeroUnico"), QPoint()));
    auto* campo = dynamic_cast<TGLabel*>(form.Inspecionado());
    ASSERT_NE(campo, nullptr);
    ASSERT_NE(campo->legenda, nullptr);
    QTableWidgetItem* largura = nullptr;
    for (int i = 0; i < form.lstInspector->rowCount(); ++i)
        if (form.lstInspector->item(i, 0)->text() == QLatin1String("Largura"))
            largura = form.lstInspector->item(i, 1);
    ASSERT_NE(largura, nullptr);
    largura->setText(QStringLiteral("222"));
    EXPECT_EQ(campo->largura, 222);
    EXPECT_EQ(Largura(*campo->legenda), 222);

    // A filter chosen in the kind dialog: listed and shown.
    AoAbrirModal<QDialog>([](QDialog* aberto) {
        auto* dialogo = dynamic_cast<TfrmSelecionarFiltro*>(aberto);
        if (!dialogo) return aberto->reject();
        dialogo->lstTipos->setCurrentRow(TfrmSelecionarFiltro::Contem);
        dialogo->chkSolicitar->setChecked(true);  // asked at run time: no value needed here
        dialogo->btnOk->click();
    });
    ASSERT_TRUE(form.SoltarEmFiltros(No(form, "tblProcesso.strNumeroUnico"), QPoint()));
    ASSERT_FALSE(r.filtros.empty());
    EXPECT_EQ(form.Inspecionado(), r.filtros.back().get());
    EXPECT_EQ(form.lvFiltros->topLevelItemCount(), 1);
}

// The main window's "Gerador de Relatórios" opens the designer.
class frmMainMenuTest : public AmbientePrincipalPerfil {};

TEST_F(frmMainMenuTest, MenuAbreOGerador) {
    principal->Menu =
        std::make_unique<MenuPrincipal>(*principal->menuBar(), *principal, AbridoresDoPrograma());
    QAction* item = principal->Menu->Item("mnuGeradorRelatorios");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    QString aberta, titulo;
    AoAbrirModal<QDialog>([&](QDialog* d) {
        aberta = d->objectName();
        titulo = d->windowTitle();
        d->reject();
    });
    item->trigger();
    EXPECT_EQ(aberta, QStringLiteral("TfrmMain"));
    EXPECT_EQ(titulo, QStringLiteral("Gerador de Relatórios"));
}

// The whole way of one report: the registry office's clerk designs it
// (three fields of two tables, a count at the foot, a content filter asked
// at run time, an ordering), saves it, shares it with the magistrate's
// profile to use only and previews it; the judge runs it and may not save
// over it; the administrator deletes it from the list.
TEST_F(frmMainDesenhoTest, CaminhoDoEscrivaoAoAdministrador) {
    const QString numero =
        Valor(QStringLiteral(
                  "select min(strNumeroUnico) from tblProcesso where intMunicipioComarcaId = 2101"
                  " and bolSegredoJustica = 'N' and strNumeroUnico is not null"))
            .toString();
    ASSERT_FALSE(numero.isEmpty());
    // The rows the run gives for that number: one per distribution of the case.
    const int linhas =
        Contar(QStringLiteral("select count(*) from tblProcesso p left join tblDistribuicao d"
                              " on d.intProcessoId = p.intProcessoId"
                              " and d.intMunicipioComarcaId = p.intMunicipioComarcaId"
                              " where p.intMunicipioComarcaId = 2101 and p.bolSegredoJustica = 'N'"
                              " and p.strNumeroUnico like '%%1%'")
                   .arg(numero));
    ASSERT_GT(linhas, 0);
    auto perguntarNumero = [&] {
        AoAbrirModal<QDialog>([&](QDialog* d) {
            auto* valor = d->findChild<QLineEdit*>(QStringLiteral("ed0"));
            auto* ok = d->findChild<QPushButton*>(QStringLiteral("btnOk"));
            ASSERT_TRUE(valor && ok) << d->objectName().toStdString();
            valor->setText(numero);
            ok->click();
        });
    };
    QStringList impressos;
    auto imprimir = [&](TFormRelatorioBasico& f) {
        const relatorio::Documento d = f.Gerar();
        for (int p = 0; p < d.NumeroPaginas(); ++p) impressos << d.Textos(p);
    };

    EntrarComo(kEscrivao);
    int id = 0;
    {
        TfrmMain form(janela.get());
        form.EscolherTipoFiltro = [](TGViewer& relatorio, TGField& campo) {
            return &CriarFiltro(relatorio, campo, Escolha(TipoFiltroGerador::Contem, true));
        };
        form.MostrarRelatorio = imprimir;
        form.Novo();
        TGViewer& r = *form.Relatorio();
        TGDetailBand& p = *r.principal;
        for (const char* coluna : {"tblProcesso.strNumeroUnico", "tblProcesso.dtaAbertura",
                                   "tblDistribuicao.dtaDistribuicao"})
            ASSERT_TRUE(form.SoltarEmBanda(p, No(form, coluna), QPoint())) << coluna;
        // The count at the foot: a footer field counting the rows.
        TGBand& rodape = p.Rodape();
        form.AtualizarDesenho();
        ASSERT_TRUE(form.SoltarEmBanda(rodape, No(form, "tblProcesso.strNumeroUnico"), QPoint()));
        rodape.campos.back()->resumo = ResumoGerador::Contagem;
        ASSERT_TRUE(form.SoltarEmFiltros(No(form, "tblProcesso.strNumeroUnico"), QPoint()));
        ASSERT_TRUE(form.SoltarEmOrdenacao(No(form, "tblDistribuicao.dtaDistribuicao"), QPoint()));
        Titulo(form, QStringLiteral("Processos do cartório"));
        ASSERT_TRUE(form.Salvar());
        id = r.intRelatorioId;
        ASSERT_GT(id, 0);

        // Shared with the magistrate's profile, to use only.
        ASSERT_TRUE(form.btnPermissoes->isEnabled());
        AoAbrirModal<QDialog>([&](QDialog* d) {
            auto* permissoes = dynamic_cast<TfrmPermissoes*>(d);
            ASSERT_NE(permissoes, nullptr);
            const auto achados = permissoes->lvDisponiveis->findItems(QStringLiteral("Magistrado"),
                                                                      Qt::MatchExactly);
            ASSERT_EQ(achados.size(), 1);
            permissoes->lvDisponiveis->setCurrentItem(achados.front());
            mensagens.Responder(Resposta::Nao);  // may not change it
            permissoes->btnConceder->click();
            d->accept();
        });
        form.btnPermissoes->click();
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblRelatorioGeradorPerfil where"
                                        " intRelatorioId = %1 and intPerfilId = %2 and"
                                        " bolPodeAlterar = 'N'")
                             .arg(id)
                             .arg(kJuiz.perfilId)),
                  1);

        perguntarNumero();
        ASSERT_TRUE(form.Visualizar());
        EXPECT_TRUE(impressos.contains(QStringLiteral("Processos do cartório")));
        // One line per row of that number, and their count at the foot.
        EXPECT_EQ(impressos.count(numero), linhas) << impressos.join('|').toStdString();
        EXPECT_TRUE(impressos.contains(QString::number(linhas)))
            << impressos.join('|').toStdString();
        EXPECT_FALSE(form.lblModificado->isVisibleTo(&form));
    }

    // The judge's profile runs it; his save is refused.
    EntrarComo(kJuiz);
    {
        TfrmMain form(janela.get());
        form.MostrarRelatorio = imprimir;
        ASSERT_TRUE(form.AbrirRelatorio(id));
        EXPECT_EQ(form.Relatorio()->principal->campos.size(), 3u);
        EXPECT_EQ(form.lvOrdenados->topLevelItemCount(), 1);
        EXPECT_EQ(form.lvFiltros->topLevelItemCount(), 1);
        EXPECT_FALSE(form.btnPermissoes->isEnabled());
        impressos.clear();
        perguntarNumero();
        ASSERT_TRUE(form.Visualizar());
        EXPECT_TRUE(impressos.contains(numero)) << impressos.join('|').toStdString();
        Titulo(form, QStringLiteral("Do juiz"));
        EXPECT_FALSE(form.Salvar());
        EXPECT_EQ(mensagens.Ultima(),
                  QStringLiteral("Você não tem permissão para alterar esse relatório."));
        mensagens.Responder(Resposta::Nao);
        EXPECT_TRUE(form.PodeFechar());
    }

    // The administrator deletes it from the list; its shares go with it.
    EntrarComo(kAdmin);
    {
        TGLoader lista(sessao->Conexao);
        lista.Preencher();
        int linha = -1;
        for (size_t i = 0; i < lista.itens.size(); ++i)
            if (lista.itens[i].intRelatorioId == id) linha = static_cast<int>(i);
        ASSERT_GE(linha, 0);
        lista.lvRelatorios->setCurrentItem(lista.lvRelatorios->topLevelItem(linha));
        mensagens.Responder(Resposta::Sim);
        lista.ExcluirSelecionado();
    }
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblRelatorioGerador where intRelatorioId = %1")
                   .arg(id)),
        0);
    EXPECT_EQ(Contar(QStringLiteral(
                         "select count(*) from tblRelatorioGeradorPerfil where intRelatorioId = %1")
                         .arg(id)),
              0);
}

}  // namespace
