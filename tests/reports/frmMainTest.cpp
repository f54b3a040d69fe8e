// The report generator's window on the offscreen platform, logged on as
// the profiles whose main window reaches it: a new report saved, shared and
// reopened, the refusals the server gives, and the prompts before a report
// is overwritten or left.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "framework/AmbienteFormularios.h"
#include "framework/FormRelatorioBasico.h"
#include "reports/GLoader.h"
#include "reports/GeradorPermissoes.h"
#include "reports/GeradorRelatorio.h"
#include "reports/MapaGeradorTeste.h"
#include "reports/frmMain.h"

namespace {

// The tests read tblRelatorioGerador without a filter, for instance expecting a count of 0 before
// the first save or a single title after it, so each one counts on starting with no stored
// reports.
class frmMainTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here before a script is run on an environment that isn't ready.
        if (HasFatalFailure()) return;
        ExecutarAdmin(QString::fromLatin1(kSemRelatoriosDemonstracao));
    }
    // QLineEdit::setText doesn't emit editingFinished, which Qt sends when a user leaves the field
    // or presses Enter. The helper emits it by hand so that the form takes the title as if it had
    // been typed.
    static void Titulo(TfrmMain& form, const QString& titulo) {
        form.edtNomeRelatorio->setText(titulo);
        emit form.edtNomeRelatorio->editingFinished();
    }
};

// Follows one report through two profiles: the clerk creates and stores it, the judge opens it
// with a grant but can't alter it, and the stored title is checked at the end.
TEST_F(frmMainTest, NovoSalvoCompartilhadoEReaberto) {
    EntrarComo(kEscrivao);
    TfrmMain form(janela.get());
    // Nothing open yet: the commands that need a report wait.
    EXPECT_FALSE(form.btnSalvar->isEnabled());
    EXPECT_FALSE(form.btnPermissoes->isEnabled());
    // The form is never shown, so isVisible() would be false for every child. isVisibleTo(&form)
    // tells whether the button would appear if the form were shown.
    EXPECT_FALSE(form.btnExcluir->isVisibleTo(&form));

    form.Novo();
    ASSERT_NE(form.Relatorio(), nullptr);
    EXPECT_TRUE(form.btnSalvar->isEnabled());
    EXPECT_FALSE(form.btnPermissoes->isEnabled());  // not stored yet
    // The palette: "Tabelas", its captions node, then each visible table with its visible columns.
    QTreeWidgetItem* raiz = form.tv1->topLevelItem(0);
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(raiz->text(0), QStringLiteral("Tabelas"));
    EXPECT_EQ(raiz->child(0)->text(0), QStringLiteral("Rótulos"));
    EXPECT_EQ(raiz->child(0)->child(0)->text(0), QStringLiteral("Título de Campo"));
    // The 1 is the captions node, which comes before the tables. That is also why the first table
    // is child(1) and not child(0).
    EXPECT_EQ(raiz->childCount(), 1 + form.Gerador()->Visiveis());
    const TGTable* processo = form.Gerador()->TabelaPorNome(QStringLiteral("tblProcesso"));
    ASSERT_NE(processo, nullptr);
    EXPECT_EQ(raiz->child(1)->text(0), processo->titulo);
    EXPECT_TRUE(raiz->child(1)->isExpanded());
    // The search covers the whole tree by exact title, so this hidden table must not turn up at
    // any level, nor may another node carry the same title.
    const auto* oculta = form.Gerador()->TabelaPorNome(QStringLiteral("tblProcessoParte"));
    ASSERT_NE(oculta, nullptr);
    EXPECT_TRUE(
        form.tv1->findItems(oculta->titulo, Qt::MatchExactly | Qt::MatchRecursive).isEmpty());

    // No title: refused, nothing stored.
    Colocar(*form.Relatorio(), "tblProcesso.strNumeroUnico");
    // A title of blanks alone counts as no title. The same trimming turns "  Meus processos  "
    // into "Meus processos" further down.
    Titulo(form, QStringLiteral("   "));
    EXPECT_FALSE(form.Salvar());
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Você deve informar um título para o relatório"));
    // The refusal must come before anything is written, so the table is still empty here.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblRelatorioGerador")), 0);
    Titulo(form, QStringLiteral("  Meus processos  "));
    EXPECT_EQ(form.edtNomeRelatorio->text(), QStringLiteral("Meus processos"));
    EXPECT_TRUE(form.lblModificado->isVisibleTo(&form));
    ASSERT_TRUE(form.Salvar());
    EXPECT_FALSE(form.lblModificado->isVisibleTo(&form));
    EXPECT_TRUE(form.btnPermissoes->isEnabled());
    // The id is read after the save, because the report isn't stored before it. The grant and the
    // judge's window both refer to the report by this id.
    const int id = form.Relatorio()->intRelatorioId;
    EXPECT_EQ(
        Valor(QStringLiteral("select strTitulo from tblRelatorioGerador where intRelatorioId = %1")
                  .arg(id))
            .toString(),
        QStringLiteral("Meus processos"));
    ASSERT_TRUE(ConcederPerfilRelatorio(sessao->Conexao, id, kJuiz.perfilId, false));

    // The magistrate's profile only uses it: it opens, Permissões stays off, his save is refused.
    EntrarComo(kJuiz);
    {
        TfrmMain dele(janela.get());
        // The handler has to be set before Arquivo(), which opens a modal dialog and doesn't
        // return until it is closed. No row is picked before the click, so the test counts on the
        // sole stored report being the one that opens.
        AoAbrirModal<QDialog>([](QDialog* d) {
            auto* abrir = d->findChild<QPushButton*>(QStringLiteral("btnAbrir"));
            ASSERT_NE(abrir, nullptr);
            abrir->click();
        });
        dele.Arquivo();
        ASSERT_NE(dele.Relatorio(), nullptr);
        EXPECT_EQ(dele.Relatorio()->intRelatorioId, id);
        EXPECT_EQ(dele.edtNomeRelatorio->text(), QStringLiteral("Meus processos"));
        EXPECT_FALSE(dele.btnPermissoes->isEnabled());
        // The change of title is what makes the report modified, so it serves both the refused
        // save and the prompt on leaving.
        Titulo(dele, QStringLiteral("Do juiz"));
        EXPECT_FALSE(dele.Salvar());
        EXPECT_EQ(mensagens.Ultima(),
                  QStringLiteral("Você não tem permissão para alterar esse relatório."));
        // Leaving it asks; "Não" discards.
        mensagens.Responder(Resposta::Nao);
        // Answers are given before the call that asks, since the question comes up and is answered
        // inside PodeFechar().
        EXPECT_TRUE(dele.PodeFechar());
        EXPECT_EQ(mensagens.Ultima(),
                  QStringLiteral("O relatório atual foi modificado. Deseja salvar as alterações?"));
    }
    // Neither the refused save nor the discarded change may have reached the table, so the clerk's
    // title is still there.
    EXPECT_EQ(Valor(QStringLiteral("select strTitulo from tblRelatorioGerador")).toString(),
              QStringLiteral("Meus processos"));

    // A cancelled list opens nothing.
    {
        TfrmMain dele(janela.get());
        AoAbrirModal<QDialog>([](QDialog* d) { d->reject(); });
        dele.Arquivo();
        EXPECT_EQ(dele.Relatorio(), nullptr);
        EXPECT_FALSE(dele.btnSalvar->isEnabled());
    }
}

// "Visualizar" prints the report's title and the cases' numbers the session reads.
TEST_F(frmMainTest, VisualizarImprimeORelatorio) {
    EntrarComo(kEscrivao);
    TfrmMain form(janela.get());
    EXPECT_FALSE(form.Visualizar());  // nothing open
    form.Novo();
    ASSERT_NE(form.Relatorio(), nullptr);
    // The number is looked for later as one whole printed text, not as part of one, so the column
    // has to print it complete.
    Colocar(*form.Relatorio(), "tblProcesso.strNumeroUnico").largura = 300;
    // In order, so that the smallest number is on the first page whatever the row limit.
    form.Relatorio()->AdicionarOrdenacao(
        *form.Gerador()->CampoPorNomeQualificado(QStringLiteral("tblProcesso.strNumeroUnico")),
        false);
    Titulo(form, QStringLiteral("Números"));
    QStringList impressos;
    // Stands in for showing the report: Visualizar() hands over the finished report, and the texts
    // of every page are gathered. The lambda holds impressos by reference and has run by the time
    // Visualizar() returns.
    form.MostrarRelatorio = [&](TFormRelatorioBasico& r) {
        const relatorio::Documento d = r.Gerar();
        for (int p = 0; p < d.NumeroPaginas(); ++p) impressos << d.Textos(p);
    };
    ASSERT_TRUE(form.Visualizar());
    EXPECT_TRUE(impressos.contains(QStringLiteral("Números")));
    // The expected value is worked out by a query of its own: the smallest number among the cases
    // of district 2101 that aren't secret. With the ascending order set above, it is the first row
    // printed.
    const QString numero =
        Valor(QStringLiteral(
                  "select min(strNumeroUnico) from tblProcesso where intMunicipioComarcaId = 2101"
                  " and bolSegredoJustica = 'N' and strNumeroUnico is not null"))
            .toString();
    // An empty number would mean that the data has no such case, and the search below would then
    // prove nothing.
    ASSERT_FALSE(numero.isEmpty());
    EXPECT_TRUE(impressos.contains(numero)) << impressos.join('|').toStdString();
}

// The filter list numbers each filter by its place among all the report's
// filters; those of hidden columns (automatic ones) are not listed and not
// stored, so the reopened report lists its one filter first.
TEST_F(frmMainTest, FiltrosListadosPelaOrdem) {
    EntrarComo(kEscrivao);
    TfrmMain form(janela.get());
    form.Novo();
    TGViewer* r = form.Relatorio();
    ASSERT_NE(r, nullptr);
    TGerador& g = *form.Gerador();
    Colocar(*r, "tblProcesso.strNumeroUnico");
    // These two filters are added before the visible one, so they take places 1 and 2 and push it
    // to place 3.
    for (const char* oculto : {"tblProcesso.bolSegredoJustica", "tblProcesso.intClasseCNJId"}) {
        auto& f = r->NovoFiltroComparacao();
        r->DefinirColunaFiltro(f, *g.CampoPorNomeQualificado(QString::fromLatin1(oculto)));
        // The test rests on these columns being hidden. If one became visible in the map, its
        // filter would be listed and the counts below would no longer hold.
        ASSERT_FALSE(f.campo->visivel) << oculto;
        f.valor = QStringLiteral("1");
    }
    auto& conteudo = r->NovoFiltroConteudo();
    r->DefinirColunaFiltro(
        conteudo, *g.CampoPorNomeQualificado(QStringLiteral("tblProcesso.strNumeroUnico")));
    conteudo.perguntado = true;
    // The filters were changed directly on the report, so the form has to be told before its list
    // shows them.
    g.AvisarFiltros();
    ASSERT_EQ(form.lvFiltros->topLevelItemCount(), 1);
    QTreeWidgetItem* linha = form.lvFiltros->topLevelItem(0);
    // One row is listed but the report has three filters, so the row's number is 3: its place
    // among all of them, not its place in the list.
    EXPECT_EQ(linha->text(0), QString::number(r->filtros.size()));
    EXPECT_EQ(linha->text(0), QStringLiteral("3"));
    EXPECT_EQ(linha->text(3), conteudo.Atributos().coluna);
    EXPECT_FALSE(linha->text(3).isEmpty());

    Titulo(form, QStringLiteral("Filtrado"));
    ASSERT_TRUE(form.Salvar());
    // The id is copied before reopening, which may replace the report that r points to; r isn't
    // used after this.
    const int id = r->intRelatorioId;
    ASSERT_TRUE(form.AbrirRelatorio(id));
    ASSERT_EQ(form.lvFiltros->topLevelItemCount(), 1);
    // The two hidden filters weren't stored, so the same filter that was number 3 is now 1 of 1.
    EXPECT_EQ(form.lvFiltros->topLevelItem(0)->text(0), QStringLiteral("1"));
}

// A column dropped on the ordering list: only of a table of the report, once.
TEST_F(frmMainTest, OrdenacaoPorSoltura) {
    EntrarComo(kEscrivao);
    TfrmMain form(janela.get());
    form.Novo();
    ASSERT_NE(form.Relatorio(), nullptr);
    Colocar(*form.Relatorio(), "tblProcesso.strNumeroUnico");
    const TGField* numero =
        form.Gerador()->CampoPorNomeQualificado(QStringLiteral("tblProcesso.strNumeroUnico"));
    const TGField* vara =
        form.Gerador()->CampoPorNomeQualificado(QStringLiteral("tblVara.strVara"));
    ASSERT_TRUE(numero && vara);
    // Finds a column's node by its own title and its table's title together, since columns of
    // different tables may share a title. Gives null when there is no such node.
    auto no = [&](const TGField* campo) -> QTreeWidgetItem* {
        for (QTreeWidgetItem* i :
             form.tv1->findItems(campo->titulo, Qt::MatchExactly | Qt::MatchRecursive))
            if (i->parent() && i->parent()->text(0) == campo->tabela->titulo) return i;
        return nullptr;
    };
    ASSERT_NE(no(numero), nullptr);
    ASSERT_NE(no(vara), nullptr);
    // The order of the cases matters: the third is refused because the second has already added
    // the column. An empty message means that the drop is refused, or accepted, in silence.
    const struct {
        const char* caso;
        QTreeWidgetItem* no;
        bool aceito;
        QString mensagem;
    } casos[] = {
        {"tabela fora do relatório", no(vara), false,
         QStringLiteral("Essa tabela não faz parte do relatório ainda.")},
        {"coluna do relatório", no(numero), true, QString()},
        {"a mesma outra vez", no(numero), false,
         QStringLiteral("Esse campo já existe na ordenação")},
        {"nó de tabela", no(numero)->parent(), false, QString()},
        {"nó de rótulo", form.tv1->topLevelItem(0)->child(0)->child(0), false, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Without this, the message of the previous case would still be the last one, and the
        // cases that expect none would fail.
        mensagens.Limpar();
        EXPECT_EQ(form.SoltarEmOrdenacao(c.no, QPoint(5, 5)), c.aceito);
        EXPECT_EQ(mensagens.Ultima(), c.mensagem);
    }
    // Five drops were tried and one was accepted, so a refused drop must not leave a row behind.
    ASSERT_EQ(form.lvOrdenados->topLevelItemCount(), 1);
    EXPECT_EQ(form.lvOrdenados->topLevelItem(0)->text(1), numero->titulo);
    EXPECT_EQ(form.lvOrdenados->topLevelItem(0)->text(2), QStringLiteral("ASC"));
    EXPECT_TRUE(form.Relatorio()->modificado);
}

// Deleting the shown object (Ctrl+Delete) removes a filter or an ordering entry after "Tem
// certeza?"; the principal band is refused.
TEST_F(frmMainTest, ExclusaoDoObjetoMostrado) {
    EntrarComo(kEscrivao);
    TfrmMain form(janela.get());
    form.Novo();
    TGViewer* r = form.Relatorio();
    ASSERT_NE(r, nullptr);
    TGerador& g = *form.Gerador();
    Colocar(*r, "tblProcesso.strNumeroUnico");
    TGField& numero = *g.CampoPorNomeQualificado(QStringLiteral("tblProcesso.strNumeroUnico"));
    auto& filtro = r->NovoFiltroConteudo();
    r->DefinirColunaFiltro(filtro, numero);
    g.AvisarFiltros();
    QTreeWidgetItem* no = nullptr;
    for (QTreeWidgetItem* i :
         form.tv1->findItems(numero.titulo, Qt::MatchExactly | Qt::MatchRecursive))
        if (i->parent() && i->parent()->text(0) == numero.tabela->titulo) no = i;
    ASSERT_TRUE(form.SoltarEmOrdenacao(no, QPoint()));

    // ExcluirInspecionado() acts on whatever is being inspected, so the band is made the inspected
    // object first. Even with "Sim" waiting as the answer, it must stay.
    form.Inspecionar(r->principal.get());
    mensagens.Responder(Resposta::Sim);
    form.ExcluirInspecionado();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Você não pode excluir uma seção principal"));
    EXPECT_NE(r->principal, nullptr);

    // Choosing a row makes its entry the inspected object. The pointers are compared, so it has to
    // be the report's own entry and not a copy.
    form.lvOrdenados->setCurrentItem(form.lvOrdenados->topLevelItem(0));
    EXPECT_EQ(form.Inspecionado(), r->ordenacoes.front().get());
    EXPECT_TRUE(form.btnExcluir->isEnabled());
    mensagens.Responder(Resposta::Nao);
    form.ExcluirInspecionado();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Tem certeza?"));
    EXPECT_EQ(r->ordenacoes.size(), 1u);
    mensagens.Responder(Resposta::Sim);
    form.ExcluirInspecionado();
    EXPECT_TRUE(r->ordenacoes.empty());
    EXPECT_EQ(form.lvOrdenados->topLevelItemCount(), 0);
    // The deleted entry must no longer be held as the inspected object, or a second deletion would
    // act on something that is gone.
    EXPECT_EQ(form.Inspecionado(), nullptr);

    form.lvFiltros->setCurrentItem(form.lvFiltros->topLevelItem(0));
    ASSERT_EQ(form.Inspecionado(), r->filtros.front().get());
    mensagens.Responder(Resposta::Sim);
    // After this the reference filtro must not be used, as its filter has left the report.
    form.ExcluirInspecionado();
    EXPECT_TRUE(r->filtros.empty());
    EXPECT_EQ(form.lvFiltros->topLevelItemCount(), 0);
}

// The creator's window saves over a report another saved since it was
// opened only after asking; "Não" keeps it unsaved and modified; "Cancelar"
// at the close prompt keeps the window's report.
TEST_F(frmMainTest, GravacaoSobreOutraPerguntaAntes) {
    EntrarComo(kEscrivao);
    TfrmMain form(janela.get());
    form.Novo();
    ASSERT_NE(form.Relatorio(), nullptr);
    Colocar(*form.Relatorio(), "tblProcesso.strNumeroUnico");
    Titulo(form, QStringLiteral("Original"));
    ASSERT_TRUE(form.Salvar());
    const int id = form.Relatorio()->intRelatorioId;

    // Another workstation of an administrator saves it in between.
    {
        // The other workstation has its own session and connection. It is declared before g and r,
        // so those two are destroyed before it when the block ends.
        auto outra = std::make_unique<TSessao>();
        const UsuarioPapel adm = UsuarioDoPapel(Admin(), QStringLiteral("rolAdministracao"));
        EntrarNaSessaoComo(*outra, Banco(), adm);
        DarDistritoDeTeste(*outra);
        outra->Registrar();
        TGerador g;
        g.Configurar({.intUsuarioId = adm.usuarioId,
                      .intPerfilId = adm.perfilId,
                      .login = adm.login,
                      .intComarcaId = 2101});
        // LerMapa() gives a value when it fails, so an empty result means that the map was read.
        ASSERT_FALSE(g.LerMapa(QString::fromUtf8(kMapaGeradorTeste)).has_value());
        TGViewer r(g);
        ASSERT_TRUE(r.AbrirRelatorio(outra->Conexao, id));
        r.titulo = QStringLiteral("Do administrador");
        // Saving through the report itself, without a window, puts "Do administrador" over
        // "Original" while the first window still holds what it opened.
        ASSERT_TRUE(r.SalvarRelatorio(outra->Conexao));
        // The other session was registered above and ends with this block, so the test's own
        // session is registered again before the window goes on.
        sessao->Registrar();
    }
    Titulo(form, QStringLiteral("Do criador"));
    mensagens.Responder(Resposta::Nao);
    EXPECT_FALSE(form.Salvar());
    // The text between these two parts varies from run to run, so the start and the end are
    // compared separately.
    EXPECT_TRUE(mensagens.Ultima().startsWith(
        QStringLiteral("O relatório foi alterado por outro usuário em ")));
    EXPECT_TRUE(mensagens.Ultima().endsWith(QStringLiteral(". Deseja sobrescrever?")));
    EXPECT_TRUE(form.lblModificado->isVisibleTo(&form));
    EXPECT_EQ(Valor(QStringLiteral("select strTitulo from tblRelatorioGerador")).toString(),
              QStringLiteral("Do administrador"));
    mensagens.Responder(Resposta::Cancelar);
    EXPECT_FALSE(form.PodeFechar());
    ASSERT_NE(form.Relatorio(), nullptr);
    // "Sim" at the close prompt saves, asking again about the other's save.
    mensagens.Responder(Resposta::Sim);
    // Two answers are queued because two questions follow: the first "Sim" saves the changes, the
    // second overwrites the administrator's version. The stored title thus goes from "Original" to
    // "Do administrador" to "Do criador".
    mensagens.Responder(Resposta::Sim);
    EXPECT_TRUE(form.PodeFechar());
    EXPECT_EQ(Valor(QStringLiteral("select strTitulo from tblRelatorioGerador")).toString(),
              QStringLiteral("Do criador"));
}

}  // namespace
