// The national tables' screens of the system configuration menu: the trees
// read in one statement from their root, the competences' courts and
// classes, and the participation types of a class.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <optional>

#include "admin/ArvoresCnj.h"
#include "admin/FormCadastrarAssuntoCNJ.h"
#include "admin/FormCadastrarClasseCNJ.h"
#include "admin/FormCadastrarCompetencia.h"
#include "admin/FormCadastrarTipoMovimentoCNJ.h"
#include "framework/AmbienteFormularios.h"
#include "framework/FormRelatorioBasico.h"
#include "framework/Sessao.h"

namespace {

// Checks the link comparison as a plain function, then drives the screens against the test
// database. CompararVinculos takes the shown order, the checked ids and the linked ids, and yields
// the links to add and those to delete: with 5 and 3 checked and 3 and 1 linked, it adds 5 and
// deletes 1. The screen tests insert their rows before opening the form through the fixture, find
// nodes and items by id, and then read the widgets. The two tests that save also query the tables
// afterwards, so they compare what was stored and not just what is displayed.
TEST(VinculosCnj, CompararVinculos) {
    struct Caso {
        QSet<int> marcados, vinculados;
        AlteracoesVinculos esperado;
    };
    // The ids are deliberately out of numeric order, and the expected lists follow this order. 42
    // is missing from it, which is what the last case depends on.
    const QList<int> ordem{5, 3, 9, 1};
    const Caso casos[] = {
        {{}, {}, {}},
        {{5, 9}, {}, {{5, 9}, {}}},
        {{}, {3, 1}, {{}, {3, 1}}},
        {{5, 3}, {3, 1}, {{5}, {1}}},
        {{5, 3, 9, 1}, {5, 3, 9, 1}, {}},
        // A link of an item not shown is left alone.
        {{}, {42}, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CompararVinculos(ordem, c.marcados, c.vinculados), c.esperado);
}

// Fixture shared by the screen tests: it logs on, opens forms and finds tree nodes by id.
class TabelasCnjTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal failure inside the base SetUp only returns from that function, so it has to be
        // tested here before a log-on is tried on a half-prepared environment.
        if (HasFatalFailure()) return;
        EntrarComoPapel(QStringLiteral("rolConfiguracao"));
    }

    // Creates the form, shows it and makes its window the active one, which show() alone does not
    // guarantee. The caller has to keep the returned holder in a local while it uses the form's
    // widgets.
    template <class F>
    FormCriado<F> Abrir() {
        auto form = TFormModelo::Criar<F>();
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    // Searches the whole tree, not just its top nodes. A null result means the id is not shown,
    // and tests use it both ways: to require a node and to prove that one is absent. The node
    // belongs to the tree, so tests look it up again after a save.
    static QTreeWidgetItem* No(QTreeWidget& arvore, int id) {
        for (QTreeWidgetItem* no : NosEmOrdem(arvore))
            if (IdDoNo(*no) == id) return no;
        return nullptr;
    }

    // Counts the node itself and its ancestors, so a top node is at level 1 and a null node gives
    // 0. This is the same numbering as NoCnj's nivel.
    static int Nivel(const QTreeWidgetItem* no) {
        int nivel = 0;
        for (; no; no = no->parent()) ++nivel;
        return nivel;
    }
};

// A chain of classes below class 1 shows seven levels and no more; a movement
// type whose parent is 688 is a top node, one whose parent is 0 is not
// shown; each node carries its id and its parent's.
TEST_F(TabelasCnjTest, ArvoresDesdeARaiz) {
    QStringList classes;
    // Each row hangs from the one before it: the first is (96731, 'CLASSE NIVEL 1', 1), the second
    // (96732, 'CLASSE NIVEL 2', 96731), and so on to 96738, one level deeper than the tree shows.
    for (int nivel = 1; nivel <= 8; ++nivel)
        classes << QStringLiteral("(%1, 'CLASSE NIVEL %2', %3)")
                       .arg(96730 + nivel)
                       .arg(nivel)
                       .arg(nivel == 1 ? 1 : 96730 + nivel - 1);
    ExecutarAdmin(QStringLiteral("insert into tblClasseCNJ (intClasseCNJId, strClasseCNJ,"
                                 " intClasseCNJPaiId) values ") +
                  classes.join(u','));
    ExecutarAdmin(QStringLiteral(
        "insert into tblTipoMovimentoCNJ (intTipoMovimentoCNJId, strTipoMovimentoCNJ,"
        " intTipoMovimentoCNJPaiId) values (96740, 'MOVIMENTO DO TOPO', 688),"
        " (96741, 'MOVIMENTO FORA', 0)"));

    // The tree is read directly first, so that a failure here points to the reading and one
    // further down to the form that displays it.
    const std::vector<NoCnj> lidos = LerArvoreCnj(sessao->Conexao, TabelaCnj::Classe);
    // Returns a pointer into lidos, which is const and therefore never reallocates while the
    // pointers are in use.
    auto lido = [&lidos](int id) -> const NoCnj* {
        for (const NoCnj& no : lidos)
            if (no.id == id) return &no;
        return nullptr;
    };
    ASSERT_NE(lido(96737), nullptr);
    // 96737 is the seventh link of the chain. Level 7 shows that class 1 itself is the uncounted
    // root and that its children start at 1.
    EXPECT_EQ(lido(96737)->nivel, 7);
    EXPECT_TRUE(lido(96737)->temFilhos);  // its child is in the table, not in the tree
    EXPECT_EQ(lido(96738), nullptr);

    auto classesForm = Abrir<TFormCadastrarClasseCNJ>();
    QTreeWidgetItem* setimo = No(*classesForm->ClasseCnj, 96737);
    ASSERT_NE(setimo, nullptr);
    EXPECT_EQ(Nivel(setimo), 7);
    // The node keeps its parent's id in the role after Qt::UserRole; for the seventh class that is
    // the sixth, 96736.
    EXPECT_EQ(setimo->data(0, Qt::UserRole + 1).toString(), QStringLiteral("96736"));
    EXPECT_EQ(No(*classesForm->ClasseCnj, 96738), nullptr);

    auto movimentos = Abrir<TFormCadastrarTipoMovimentoCNJ>();
    QTreeWidgetItem* topo = No(*movimentos->TipoMovimentoCnj, 96740);
    ASSERT_NE(topo, nullptr);
    EXPECT_EQ(topo->parent(), nullptr);
    EXPECT_EQ(No(*movimentos->TipoMovimentoCnj, 96741), nullptr);
    // Choosing a node shows its row, with the details not editable.
    movimentos->TipoMovimentoCnj->setCurrentItem(topo);
    EXPECT_EQ(movimentos->IntTipoMovimentoCNJId->text(), QStringLiteral("96740"));
    EXPECT_FALSE(movimentos->StrArtigo->isEnabled());
    // isHidden() tells that the button itself was hidden, while isVisible() would also be false
    // because of a parent that is not shown.
    EXPECT_TRUE(movimentos->Salvar->isHidden());
    EXPECT_TRUE(movimentos->Inserir->isHidden());

    auto assuntos = Abrir<TFormCadastrarAssuntoCNJ>();
    EXPECT_EQ(assuntos->windowTitle(), QStringLiteral("Cadastrar Classe CNJ"));
    EXPECT_EQ(assuntos->Titulo->text(), QStringLiteral("Assunto CNJ"));
    // The subjects' top nodes are the rows whose parent is 0, whereas the classes hang from 1 and
    // the movement types from 688.
    const int topoAssuntos =
        Contar(QStringLiteral("select count(*) from tblAssuntoCNJ where intAssuntoCNJPaiId = 0"));
    // Without any top subject the comparison below would pass with an empty tree.
    ASSERT_GT(topoAssuntos, 0);
    EXPECT_EQ(assuntos->AssuntoCnj->topLevelItemCount(), topoAssuntos);
}

// The competence's courts of the session district and its leaf classes:
// unchecking a court deletes only this district's link (the same court
// number elsewhere keeps its own); a class with children takes no state; the
// competence's name and note are never written.
TEST_F(TabelasCnjTest, CompetenciaVarasEClasses) {
    const int comarca = sessao->ComarcaId;
    // Any other district that has courts will do. The assertion below stops the test if there is
    // none, since the homonymous court needs one.
    const int outra = Contar(QStringLiteral("select min(intMunicipioComarcaId) from tblVara"
                                            " where intMunicipioComarcaId <> %1")
                                 .arg(comarca));
    const int vara =
        Contar(QStringLiteral("select min(intVaraId) from tblVara where intMunicipioComarcaId = %1")
                   .arg(comarca));
    ASSERT_GT(outra, 0);
    // The same court number is linked in both districts, so a delete that ignored the district
    // would remove two rows. The court of the other district may already exist, hence the on
    // conflict clause. Class 96722 starts linked and 96723 unlinked. QString::arg fills the
    // lowest-numbered marker first, so the calls must follow %1, %2, %3, even though %3 comes
    // first in the text.
    ExecutarAdmin(
        QStringLiteral(
            "insert into tblVara (intVaraId, intMunicipioComarcaId, strVara)"
            " values (%3, %2, 'VARA HOMONIMA') on conflict do nothing;"
            "insert into tblCompetencia (intCompetenciaId, strCompetencia, strObservacao)"
            " values (96720, 'AAA COMPETENCIA DE TESTE', 'nota');"
            "insert into tblCompetenciaVara (intCompetenciaId, intVaraId, intMunicipioComarcaId)"
            " values (96720, %3, %1), (96720, %3, %2);"
            "insert into tblClasseCNJ (intClasseCNJId, strClasseCNJ, intClasseCNJPaiId) values"
            " (96721, 'AAA CLASSE COM FILHAS', 1), (96722, 'AAA CLASSE FILHA', 96721),"
            " (96723, 'AAA CLASSE FOLHA', 1);"
            "insert into tblCompetenciaClasseCNJ (intCompetenciaId, intClasseCNJId)"
            " values (96720, 96722)")
            .arg(comarca)
            .arg(outra)
            .arg(vara));
    auto form = Abrir<TFormCadastrarCompetencia>();
    EXPECT_TRUE(form->Inserir->isHidden());
    EXPECT_TRUE(form->Apagar->isHidden());
    ASSERT_TRUE(form->SqlPrincipal->Locate(QStringLiteral("intCompetenciaId"), 96720));
    EXPECT_EQ(form->intCompetenciaId->text(), QStringLiteral("96720"));

    // Every court of the session district, the linked one checked.
    EXPECT_EQ(form->Varas->count(),
              Contar(QStringLiteral("select count(*) from tblVara where intMunicipioComarcaId = %1")
                         .arg(comarca)));
    // The item is found by its court number, as its position depends on how the list is ordered.
    QListWidgetItem* itemVara = nullptr;
    for (int i = 0; i < form->Varas->count(); ++i)
        if (TFormCadastrarCompetencia::VaraDoItem(*form->Varas->item(i)) == vara)
            itemVara = form->Varas->item(i);
    ASSERT_NE(itemVara, nullptr);
    EXPECT_EQ(itemVara->checkState(), Qt::Checked);

    QTreeWidgetItem* comFilhas = No(*form->ClasseCnj, 96721);
    QTreeWidgetItem* filha = No(*form->ClasseCnj, 96722);
    QTreeWidgetItem* folha = No(*form->ClasseCnj, 96723);
    ASSERT_TRUE(comFilhas && filha && folha);
    // An invalid value means that the node has no check box at all; Qt::Unchecked would be a valid
    // value of 0.
    EXPECT_FALSE(comFilhas->data(0, Qt::CheckStateRole).isValid());
    // A click must not give the class with children a state either.
    form->ClasseCnjClick(comFilhas);
    EXPECT_FALSE(comFilhas->data(0, Qt::CheckStateRole).isValid());
    EXPECT_EQ(filha->checkState(0), Qt::Checked);
    EXPECT_EQ(folha->checkState(0), Qt::Unchecked);

    itemVara->setCheckState(Qt::Unchecked);
    // The clicks swap the two leaves: 96722 goes from checked to unchecked and 96723 the other
    // way, so one save has both a link to delete and a link to add.
    form->ClasseCnjClick(filha);
    form->ClasseCnjClick(folha);
    // These texts are typed so that a save that wrote the competence's own columns would show up
    // in the query on tblCompetencia below.
    form->StrCompetencia->setText(QStringLiteral("NOME MUDADO"));
    form->StrObservacao->setText(QStringLiteral("outra nota"));
    form->SalvarClick();

    // The aggregate joins the districts still linked. With both links left it would hold two
    // numbers, with none it would be null, so equality with outra proves that exactly one row
    // went.
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(intMunicipioComarcaId::text, ',')"
                                   " from tblCompetenciaVara where intCompetenciaId = 96720"))
                  .toString(),
              QString::number(outra));
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(intClasseCNJId::text, ',')"
                                   " from tblCompetenciaClasseCNJ where intCompetenciaId = 96720"))
                  .toString(),
              QStringLiteral("96723"));
    EXPECT_EQ(Valor(QStringLiteral("select strCompetencia || '|' || strObservacao"
                                   " from tblCompetencia where intCompetenciaId = 96720"))
                  .toString(),
              QStringLiteral("AAA COMPETENCIA DE TESTE|nota"));
    // The lists show what is stored.
    EXPECT_EQ(No(*form->ClasseCnj, 96723)->checkState(0), Qt::Checked);
    EXPECT_EQ(No(*form->ClasseCnj, 96722)->checkState(0), Qt::Unchecked);
}

// A leaf class lists every participation type with its own checked;
// unchecking one and saving deletes exactly that link; a class with
// sub-classes empties the list and saves nothing; the class's columns are
// never written; the printed list groups the links by class.
TEST_F(TabelasCnjTest, ClasseTiposDeParticipacao) {
    // The two links are taken from the lowest participation types in the table, so the test needs
    // no fixed type ids, only that at least two exist.
    ExecutarAdmin(QStringLiteral(
        "insert into tblClasseCNJ (intClasseCNJId, strClasseCNJ, intClasseCNJPaiId, strArtigo)"
        " values (96750, 'AAA CLASSE MAE', 1, null), (96751, 'AAA CLASSE LEAF', 96750, 'art. 1');"
        "insert into tblClasseCNJTipoParticipacao (intClasseCNJId, intTipoParticipacaoId)"
        " select 96751, intTipoParticipacaoId from tblTipoParticipacao"
        "  order by intTipoParticipacaoId limit 2"));
    // The order by makes the text predictable: antes.front() is the lower type and antes.back()
    // the higher. The same query is run again after the save.
    const QString vinculos = QStringLiteral(
        "select string_agg(intTipoParticipacaoId::text, ',' order by intTipoParticipacaoId)"
        " from tblClasseCNJTipoParticipacao where intClasseCNJId = 96751");
    const QStringList antes = Valor(vinculos).toString().split(u',');
    ASSERT_EQ(antes.size(), 2);

    auto form = Abrir<TFormCadastrarClasseCNJ>();
    EXPECT_EQ(form->Titulo->text(), QStringLiteral("Classe CNJ x Tipo de Participação"));
    // Making the node current is enough to load the class's fields and its participation types.
    form->ClasseCnj->setCurrentItem(No(*form->ClasseCnj, 96751));
    EXPECT_EQ(form->IntClasseCNJId->text(), QStringLiteral("96751"));
    EXPECT_EQ(form->StrArtigo->text(), QStringLiteral("art. 1"));
    EXPECT_EQ(form->TipoParticipacoes->count(),
              Contar(QStringLiteral("select count(*) from tblTipoParticipacao")));
    QListWidgetItem* primeiro = nullptr;
    int marcados = 0;
    // Counts the checked items and, on the way, picks the one for the lower linked type. Exactly
    // two checked items show that nothing besides the stored links is marked.
    for (int i = 0; i < form->TipoParticipacoes->count(); ++i) {
        QListWidgetItem* item = form->TipoParticipacoes->item(i);
        if (item->checkState() != Qt::Checked) continue;
        ++marcados;
        if (TFormCadastrarClasseCNJ::TipoDoItem(*item) == antes.front().toInt()) primeiro = item;
    }
    EXPECT_EQ(marcados, 2);
    ASSERT_NE(primeiro, nullptr);
    primeiro->setCheckState(Qt::Unchecked);
    form->StrArtigo->setText(QStringLiteral("art. 2"));
    form->SalvarClick();
    // With links 4 and 7, for example, unchecking 4 must leave the text "7".
    EXPECT_EQ(Valor(vinculos).toString(), antes.back());
    EXPECT_EQ(
        Valor(QStringLiteral("select strArtigo from tblClasseCNJ where intClasseCNJId = 96751"))
            .toString(),
        QStringLiteral("art. 1"));

    form->ClasseCnj->setCurrentItem(No(*form->ClasseCnj, 96750));
    EXPECT_EQ(form->TipoParticipacoes->count(), 0);
    // Counted after the first save, so the deleted link is no longer in it. The number also serves
    // as the expected length of the printed list.
    const int todos = Contar(QStringLiteral("select count(*) from tblClasseCNJTipoParticipacao"));
    form->SalvarClick();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblClasseCNJTipoParticipacao")), todos);

    std::optional<relatorio::Documento> documento;
    // The hook takes the place of showing the report and keeps the generated document. It captures
    // a local by reference, so it may run only while this test's scope is alive.
    form->MostrarRelatorio = [&documento](TFormRelatorioBasico& r) { documento = r.Gerar(); };
    form->ImprimirClick();
    // An empty optional would mean that printing never reached the hook.
    ASSERT_TRUE(documento);
    QStringList grupos;
    QStringList tipos;
    // The items are gathered over all the pages, as the links need not fit on one.
    for (int p = 0; p < documento->NumeroPaginas(); ++p) {
        for (const auto& item : documento->ItensDoElemento(p, QStringLiteral("strClasseCNJ")))
            grupos << item.texto;
        for (const auto& item :
             documento->ItensDoElemento(p, QStringLiteral("intTipoParticipacaoId")))
            tipos << item.texto;
    }
    EXPECT_TRUE(grupos.contains(QStringLiteral("96751 - AAA CLASSE LEAF")));
    // One printed type per stored link: a link left out or printed twice changes the count.
    EXPECT_EQ(tipos.size(), todos);
}

}  // namespace
