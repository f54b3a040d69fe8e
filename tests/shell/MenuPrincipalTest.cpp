#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <map>
#include <set>
#include <typeinfo>

#include "shell/FormPrincipal.h"
#include "shell/MenuPrincipal.h"
#include "support/AmbienteSessao.h"
#include "support/ImpressaoQt.h"

namespace {

TEST(MenuPrincipal, MenusDaBarraEmOrdem) {
    TFormPrincipal principal;
    const QList<QPair<QString, QString>> esperados = {
        {"menuCartorio", "&Secretaria"},
        {"menuMagistrado", "Magistrado"},
        {"menuVara", "&Vara"},
        {"menuCentraldeMandados", "Central de Mandados"},
        {"menuOficialJustica", "&Oficial de Justiça"},
        {"menuCentraldePrecatria", "&Central de Precatória"},
        {"menuCentraldeInqurito", "&Central de Inquérito"},
        {"menuVEC", "&VEC"},
        {"menuContadoria", "&Contadoria"},
        {"menuPreDistribuicao", "&Pré Distribuição"},
        {"menuDistribuicao", "&Distribuição"},
        {"menuDistribuicaoExterna", "Distribuição E&xterna"},
        {"menuPartidorJudicial", "Partidor Judicial"},
        {"menuAvaliadorJudicial", "Avaliador Judicial"},
        {"menuPsicossocial", "Psicossocial"},
        {"MenuConsulta", "Consultas"},
        {"menuDocumento", "D&ocumentos"},
        {"menuAdministracao", "&Administração "},
        {"menuSistema", "Configuração Sistema"},
        {"Segurana1", "Seg&urança"},
        {"mnuGeradorRelatorios", "Gerador de Relatórios"},
        {"menuComissarios", "Comissários"},
        {"Ajuda1", "&Ajuda"},
    };
    QList<QPair<QString, QString>> naBarra;
    QStringList visiveis;
    for (QAction* acao : principal.menuBar()->actions()) {
        naBarra.append({acao->objectName(), acao->text()});
        if (acao->isVisible()) visiveis.append(acao->objectName());
    }
    EXPECT_EQ(naBarra, esperados);
    // Before any profile only what everybody sees; the report generator acts
    // itself, without items.
    EXPECT_EQ(visiveis, (QStringList{"Segurana1", "mnuGeradorRelatorios", "Ajuda1"}));
    EXPECT_EQ(principal.ItemMenu("mnuGeradorRelatorios")->menu(), nullptr);
}

// Each item is where the table puts it, under its own name, in order.
TEST(MenuPrincipal, CadaItemNoSeuMenu) {
    TFormPrincipal principal;
    std::map<QString, QStringList> filhosEsperados;
    std::set<QString> nomes;
    for (const ItemMenuPrincipal& item : ItensMenuPrincipal()) {
        const QString nome = QString::fromUtf8(item.nome);
        EXPECT_TRUE(nomes.insert(nome).second) << item.nome;
        if (item.pai) filhosEsperados[QString::fromUtf8(item.pai)].append(nome);
        QAction* acao = principal.findChild<QAction*>(nome);
        ASSERT_NE(acao, nullptr) << item.nome;
        EXPECT_EQ(acao, principal.ItemMenu(nome));
        EXPECT_EQ(acao->text(), QString::fromUtf8(item.texto)) << item.nome;
        EXPECT_EQ(acao->isVisible(), item.visivel) << item.nome;
        EXPECT_EQ(acao->menu() != nullptr, item.despacho == Despacho::Submenu) << item.nome;
    }
    for (const auto& [pai, filhos] : filhosEsperados) {
        QStringList emOrdem;
        for (QAction* acao : principal.Menu->Filhos(pai)) emOrdem.append(acao->objectName());
        EXPECT_EQ(emOrdem, filhos) << pai.toStdString();
    }
    EXPECT_THROW(principal.ItemMenu("NaoExiste1"), std::out_of_range);
}

// Items that open the same form or run the same handler reach it the same
// way wherever they appear; what does nothing names nothing to open.
TEST(MenuPrincipal, ItensDoMesmoAlvoDespachamIgual) {
    std::map<QString, Despacho> porAlvo;
    for (const ItemMenuPrincipal& item : ItensMenuPrincipal()) {
        const bool semAlvo = item.despacho == Despacho::Submenu ||
                             item.despacho == Despacho::SemAcao ||
                             item.despacho == Despacho::Desabilitado;
        EXPECT_EQ(item.alvo == nullptr, semAlvo) << item.nome;
        if (!item.alvo) continue;
        const auto [existente, novo] = porAlvo.emplace(QString::fromUtf8(item.alvo), item.despacho);
        EXPECT_EQ(existente->second, item.despacho) << item.nome << " " << item.alvo;
        if (item.opcoes != SemOpcoes) {
            EXPECT_EQ(item.despacho, Despacho::LacoProcesso) << item.nome;
        }
    }
}

TEST(MenuPrincipal, SoOQueTemAbridorFicaHabilitado) {
    TFormPrincipal principal;
    // A hidden action reads as disabled: all are shown first.
    for (const auto& [item, acao] : principal.Menu->Itens()) acao->setVisible(true);
    for (const auto& [item, acao] : principal.Menu->Itens()) {
        if (item->despacho == Despacho::Submenu) {
            EXPECT_TRUE(acao->isEnabled()) << item->nome;
            continue;
        }
        const bool temAbridor = AbridoresDoPrograma().Procurar(*item) != nullptr;
        EXPECT_EQ(acao->isEnabled(), temAbridor) << item->nome;
    }
    // That every item has one is MenuSemItemMorto's check; "Sair" always works.
    EXPECT_TRUE(principal.ItemMenu("Sair1")->isEnabled());
}

// One line under a form serves every item that opens it; a line under an
// item's name serves that item alone; nothing enables a disabled item.
TEST(MenuPrincipal, AbridoresPorAlvoEPorNome) {
    TFormPrincipal principal;
    QStringList abertos;
    const auto registrar = [&](AbridoresMenu& abridores, const QString& chave) {
        abridores.Registrar(
            chave, [&abertos, chave](TFormPrincipal& p, const ItemMenuPrincipal& item) {
                EXPECT_EQ(&p, FormPrincipal());
                abertos.append(chave + QStringLiteral(":") + QString::fromUtf8(item.nome));
            });
    };
    AbridoresMenu abridores;
    registrar(abridores, QStringLiteral("TFormReceberProcesso"));
    registrar(abridores, QStringLiteral("TFormArquivarProcesso"));
    registrar(abridores, QStringLiteral("Sobre1"));
    registrar(abridores, QStringLiteral("ItemDesabilitado"));     // disabled at design
    registrar(abridores, QStringLiteral("TFormEnviarProcesso"));  // the send items set a flag first
    registrar(abridores, QStringLiteral("ArquivarProcesso4"));    // its own line before the form's

    QMenuBar barra;
    MenuPrincipal menu(barra, principal, abridores);
    QStringList habilitados;
    for (const auto& [item, acao] : menu.Itens())
        if (item->despacho != Despacho::Submenu && acao->isEnabled())
            habilitados.append(acao->objectName());
    EXPECT_EQ(habilitados,
              (QStringList{"ArquivarProcesso1", "ReceberProcesso1", "ArquivarProcesso3",
                           "ReceberProcesso3", "ArquivarProcesso2", "ReceberProcesso2",
                           "ReceberProcesso4", "ArquivarProcesso4", "ReceberProcesso5",
                           "ReceberProcesso6", "ReceberProcesso7", "ReceberProcesso8", "Sobre1"}));

    for (const char* nome :
         {"ReceberProcesso6", "ArquivarProcesso3", "ArquivarProcesso4", "Sobre1"})
        menu.Item(nome)->trigger();
    // No line of the program's table is disabled now; one made here is not
    // reached by an opener under its name or under its form.
    const ItemMenuPrincipal desabilitado{"ItemDesabilitado", "menuArquivo", "Desabilitado",
                                         Despacho::Desabilitado, "TFormReceberProcesso"};
    EXPECT_EQ(abridores.Procurar(desabilitado), nullptr);
    EXPECT_EQ(abertos, (QStringList{"TFormReceberProcesso:ReceberProcesso6",
                                    "TFormArquivarProcesso:ArquivarProcesso3",
                                    "ArquivarProcesso4:ArquivarProcesso4", "Sobre1:Sobre1"}));
}

// A test puts its own opener in place of one of the program's: the other
// items keep the program's openers, and every item of that form reaches the
// test's.
TEST(MenuPrincipal, UmAbridorDoProgramaSubstituido) {
    TFormPrincipal principal;
    AbridoresMenu abridores;
    InstalarAbridoresDoPrograma(abridores);
    QStringList abertos;
    abridores.Registrar(QStringLiteral("TFormArquivarProcesso"),
                        [&](ServicosJanelaPrincipal& janela, const ItemMenuPrincipal& item) {
                            EXPECT_EQ(janela.JanelaPrincipal(), &principal);
                            abertos.append(QString::fromUtf8(item.nome));
                        });
    for (const ItemMenuPrincipal& item : ItensMenuPrincipal()) {
        const AbridorItem* doPrograma = AbridoresDoPrograma().Procurar(item);
        EXPECT_EQ(abridores.Procurar(item) != nullptr, doPrograma != nullptr) << item.nome;
    }
    QMenuBar barra;
    MenuPrincipal menu(barra, principal, abridores);
    menu.Item("ArquivarProcesso1")->trigger();
    menu.Item("ArquivarProcesso4")->trigger();
    EXPECT_EQ(abertos, (QStringList{"ArquivarProcesso1", "ArquivarProcesso4"}));
}

// The window's case loops as a record of what the openers hand them; the
// form is released as the loop would release it.
class JanelaGravada : public ServicosJanelaPrincipal {
  public:
    explicit JanelaGravada(QWidget* dono) : dono_(dono) {}
    QWidget* JanelaPrincipal() override { return dono_; }
    bool PeriodoExcepcionalAberto() const override { return periodoAberto; }
    void EscolherProcessoEAbrir(QWidget* form, bool ampliada, bool excepcional,
                                bool filtrarPorSetor) override {
        Gravar(QStringLiteral("escolher"), form,
               QStringLiteral("%1%2%3")
                   .arg(int(ampliada))
                   .arg(int(excepcional))
                   .arg(int(filtrarPorSetor)));
    }
    void AbrirFormularioProcesso(QWidget* form, bool ampliada) override {
        Gravar(QStringLiteral("abrir"), form, QString::number(int(ampliada)));
    }

    bool periodoAberto = false;
    QStringList chamadas;

  private:
    void Gravar(const QString& laco, QWidget* form, const QString& opcoes) {
        EXPECT_EQ(form->parentWidget(), dono_);
        chamadas.append(laco + u' ' + QString::fromLatin1(form->metaObject()->className()) + u' ' +
                        opcoes);
        delete form;
    }
    QWidget* dono_;
};

struct AberturaNoLaco {
    const char* item;
    const char* papel;  // the menu role whose menu shows the item
    bool periodoAberto;
    const char* chamada;
};

class AberturasNoLacoTest : public AmbienteSessao {};

// The subsystems' openers hand their form to the window's case loop with
// the item's options: widened always, only while an exceptional period is
// open, over the exceptional cases or over the user's sector.
TEST_F(AberturasNoLacoTest, FormularioEOpcoesDoItem) {
    const AberturaNoLaco casos[] = {
        {"DesarquivarProcesso1", "rolCartorio", false, "escolher TFormDesarquivarProcesso 100"},
        {"CadastrarAudincia1", "rolCartorio", false, "abrir TFormCadastrarAudiencia 0"},
        {"CadastrarAudincia1", "rolCartorio", true, "abrir TFormCadastrarAudiencia 1"},
        {"CadastrarProcesso2", "rolCartorio", false, "escolher TFormCadastrarProcesso 000"},
        {"CadastrarProcesso2", "rolCartorio", true, "escolher TFormCadastrarProcesso 100"},
        {"CadastrarInformaesdeProcessoExcepcional1", "rolCartorio", true,
         "escolher TFormCadastrarProcesso 010"},
        {"CadastrarLocalizaodoProcesso1", "rolCartorio", false,
         "escolher TFormLocalizacaoProcesso 100"},
        {"AlterarPetioInicial4", "rolDistribuicaoExterna", true,
         "escolher TFormAlterarPeticaoInicial 001"},
        {"ReceberPetioIntermediria4", "rolDistribuicaoExterna", false,
         "abrir TFormCadastrarPeticaoIntermediariaExterna 1"},
    };
    QString papelAtual;
    for (const AberturaNoLaco& caso : casos) {
        SCOPED_TRACE(caso.item);
        if (papelAtual != QLatin1String(caso.papel)) {
            papelAtual = QString::fromLatin1(caso.papel);
            EntrarComoPapel(papelAtual);
        }
        const ItemMenuPrincipal* item = nullptr;
        for (const ItemMenuPrincipal& linha : ItensMenuPrincipal())
            if (QLatin1String(linha.nome) == QLatin1String(caso.item)) item = &linha;
        ASSERT_NE(item, nullptr);
        const AbridorItem* abridor = AbridoresDoPrograma().Procurar(*item);
        ASSERT_NE(abridor, nullptr);
        JanelaGravada janelaGravada(janela.get());
        janelaGravada.periodoAberto = caso.periodoAberto;
        (*abridor)(janelaGravada, *item);
        EXPECT_EQ(janelaGravada.chamadas, QStringList{QString::fromLatin1(caso.chamada)});
    }
}

// The window's own handlers need the window itself: given another, they
// refuse instead of running on it.
TEST(MenuPrincipal, AbridorDaJanelaSoNaJanela) {
    QWidget dono;
    JanelaGravada outra(&dono);
    for (const ItemMenuPrincipal& item : ItensMenuPrincipal()) {
        if (QLatin1String(item.nome) != QLatin1String("MudarPerfil1")) continue;
        const AbridorItem* abridor = AbridoresDoPrograma().Procurar(item);
        ASSERT_NE(abridor, nullptr);
        EXPECT_THROW((*abridor)(outra, item), std::bad_cast);
        EXPECT_TRUE(outra.chamadas.isEmpty());
        return;
    }
    ADD_FAILURE() << "MudarPerfil1 não está no menu";
}

class DialogoTeste : public QDialog {
  public:
    explicit DialogoTeste(QWidget* pai) : QDialog(pai) { ultimo = this; }

    static inline QPointer<DialogoTeste> ultimo;
    static inline QWidget* paiRecebido = nullptr;
    bool ajustado = false;
    bool ajustadoAoMostrar = false;

  protected:
    void showEvent(QShowEvent* evento) override {
        QDialog::showEvent(evento);
        paiRecebido = parentWidget();
        ajustadoAoMostrar = ajustado;
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

// A modal form: owned by the main window, adjusted before it shows,
// released when it closes.
TEST(MenuPrincipal, FormularioModal) {
    TFormPrincipal principal;
    bool ajustadoAoMostrar = false;
    AbridoresMenu abridores;
    abridores.Registrar(
        QStringLiteral("TFormCadastrarJurado"), AbrirModal<DialogoTeste>([&](DialogoTeste& d) {
            d.ajustado = true;
            QObject::connect(&d, &QDialog::accepted,
                             [&ajustadoAoMostrar, &d] { ajustadoAoMostrar = d.ajustadoAoMostrar; });
        }));
    QMenuBar barra;
    MenuPrincipal menu(barra, principal, abridores);
    menu.Item("CadastrarJurado2")->trigger();
    EXPECT_EQ(DialogoTeste::paiRecebido, &principal);
    EXPECT_TRUE(ajustadoAoMostrar);
    EXPECT_TRUE(DialogoTeste::ultimo.isNull());
}

TEST(MenuPrincipal, SairTerminaOPrograma) {
    TFormPrincipal principal;
    QTimer::singleShot(0, &principal, [&] { principal.ItemMenu("Sair1")->trigger(); });
    // Should the item not end the loop, the test does, with another code.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

}  // namespace
