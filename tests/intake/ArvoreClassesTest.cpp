// The class tree over a small class list built for each case (rows listed
// before their parents, a class whose chain never reaches the tree, roots
// of other competences, accented and plain names), and over the cached
// class list of the demonstration district.

#include <gtest/gtest.h>

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>

#include "framework/AmbienteFormularios.h"
#include "framework/ArvoreClasses.h"
#include "framework/DataSetMemoria.h"
#include "framework/dmXML.h"

namespace {

// One row of the class list: a class as seen by one competence. A class that belongs to two
// competences has two rows with the same id, parent and texts, so ids repeat and only the pair of
// id and competencia is unique. The texts are UTF-8 literals and must go through
// QString::fromUtf8.
struct Classe {
    int id;
    int pai;  // 0: a root
    const char* nome;
    int nivel;
    int competencia;  // 0: no competence
    // Comes back through ImagemDoNo and ClassificacaoId: class 41 carries 3 here, and the tests
    // expect 3 from both.
    int classificacao;
    const char* artigo;
    const char* dispositivo;
    const char* sigla;
    const char* glossario;
};

// Ordered by class id, as the cache lists them. Class 5 comes before its
// parent 20, class 4 before its parent 5; 20, 21 and 22 belong to two
// competences; the roots 30 and 40 have no link with competence 1.
const Classe kClasses[] = {
    {2, 0, "PROCESSO CÍVEL", 0, 1, 1, "", "", "", ""},
    {2, 0, "PROCESSO CÍVEL", 0, 3, 1, "", "", "", ""},
    {4, 5, "Cumprimento de Sentença", 3, 1, 1, "", "", "", ""},
    {5, 20, "AÇÃO CIVIL PÚBLICA", 2, 1, 1, "art. 1º", "Lei nº 7.347/1985", "ACP",
     "Danos ao meio ambiente e ao consumidor."},
    {20, 2, "Processo de Conhecimento", 1, 1, 1, "", "", "", ""},
    {20, 2, "Processo de Conhecimento", 1, 3, 1, "", "", "", ""},
    {21, 20, "Usucapião", 2, 1, 1, "arts. 1.238 a 1.244", "Código Civil", "Usuc",
     "Aquisição da propriedade pela posse prolongada."},
    {21, 20, "Usucapião", 2, 3, 1, "arts. 1.238 a 1.244", "Código Civil", "Usuc",
     "Aquisição da propriedade pela posse prolongada."},
    {22, 20, "ACAO MONITORIA", 2, 1, 1, "arts. 700 a 702", "Código de Processo Civil", "Mon",
     "Cobrança com prova escrita sem eficácia de título."},
    {30, 0, "PROCESSO CRIMINAL", 0, 2, 1, "", "", "", ""},
    {31, 30, "Inquérito Policial", 1, 2, 2, "arts. 4º a 23", "Código de Processo Penal", "IP",
     "Apuração das infrações penais e da sua autoria."},
    {40, 0, "INFÂNCIA E JUVENTUDE", 0, 6, 1, "", "", "", ""},
    {41, 40, "Carta Precatória Infracional", 1, 6, 3, "art. 152", "ECA", "CartPrecInf", ""},
};

// Builds the path that identifies a class in the list, from the root down, in upper case.
// Descricao(5) climbs 5, 20, 2 and gives "PROCESSO CÍVEL | PROCESSO DE CONHECIMENTO | AÇÃO CIVIL
// PÚBLICA". The id and each parent above it must be listed in kClasses; 0 gives an empty text.
QString Descricao(int id) {
    QStringList partes;
    while (id != 0) {
        const Classe* achada = nullptr;
        // The last row with the id wins. That is harmless as long as the repeated rows of a class
        // agree on name and parent, so keep them equal when adding a competence.
        for (const Classe& c : kClasses)
            if (c.id == id) achada = &c;
        // The climb goes from the class to its root, so each name is put in front of those already
        // collected.
        partes.prepend(QString::fromUtf8(achada->nome).toUpper());
        id = achada->pai;
    }
    return partes.join(QStringLiteral(" | "));
}

// Loads kClasses in the column layout that the controller reads. A row points to its parent by the
// parent's full path in ParentNode, not by an id: class 21 holds "PROCESSO CÍVEL | PROCESSO DE
// CONHECIMENTO" there, which is the strClasseCNJDescricao of class 20.
void PreencherLista(DataSetMemoria& dados) {
    dados.DefinirColunas({{QStringLiteral("ParentNode"), TipoCampo::Texto},
                          {QStringLiteral("strClasseCNJDescricao"), TipoCampo::Texto},
                          {QStringLiteral("intClasseCNJId"), TipoCampo::Inteiro},
                          {QStringLiteral("strArtigo"), TipoCampo::Texto},
                          {QStringLiteral("strClasseCNJ"), TipoCampo::Texto},
                          {QStringLiteral("strDispositivoLegal"), TipoCampo::Texto},
                          {QStringLiteral("strGlossario"), TipoCampo::Texto},
                          {QStringLiteral("strSigla"), TipoCampo::Texto},
                          {QStringLiteral("intClassificacaoId"), TipoCampo::Inteiro},
                          {QStringLiteral("intNivel"), TipoCampo::Inteiro},
                          {QStringLiteral("intCompetenciaId"), TipoCampo::Inteiro}});
    // Values are matched to columns by position, so this order must follow DefinirColunas. A root
    // gets an empty parent path, and competence 0 would become a null value rather than the number
    // 0.
    for (const Classe& c : kClasses)
        dados.AdicionarLinha({c.pai ? Descricao(c.pai) : QString(), Descricao(c.id), c.id,
                              QString::fromUtf8(c.artigo), QString::fromUtf8(c.nome),
                              QString::fromUtf8(c.dispositivo), QString::fromUtf8(c.glossario),
                              QString::fromUtf8(c.sigla), c.classificacao, c.nivel,
                              c.competencia ? QVariant(c.competencia) : QVariant()});
}

// A host's controls around one controller, on the class list above.
class ArvoreClassesTest : public ::testing::Test {
  protected:
    // Links the controller to the controls and the list but builds no tree yet: each test chooses
    // its competence with SetCompetencia first. The connection is left unopened, since these tests
    // take their classes from the list in memory.
    void SetUp() override {
        PreencherLista(dados);
        arvore = std::make_unique<TArvoreClasses>(conexao);
        arvore->LigarArvore(&tv);
        arvore->LigarDataSet(&dados);
        arvore->LabelResultado = &lblResultado;
        arvore->LabelTotal = &lblTotal;
        arvore->MemoClasse = &memClasse;
        arvore->MemoGlossario = &memGlossario;
        arvore->EditArtigo = &edtArtigo;
        arvore->EditDispositivoLegal = &edtDispositivo;
        arvore->EditSigla = &edtSigla;
        // The two events are counted apart because they differ: a click raises both, while
        // SelecionarClasse raises only OnClasseDefinida.
        arvore->OnClasseSelecionada = [this](QTreeWidget* t) {
            EXPECT_EQ(t, &tv);
            ++selecionadas;
        };
        arvore->OnClasseDefinida = [this](QTreeWidget*) { ++definidas; };
    }

    // The class id of the selected node, 0 when none is selected.
    int ClasseDoNoSelecionado() const {
        // In Qt the current item and the selected item are separate states, so a node may be
        // current without being selected. Both are checked before its class id counts.
        const QTreeWidgetItem* no = tv.currentItem();
        return no && no->isSelected() ? TArvoreClasses::EstadoDoNo(no) : 0;
    }

    // Finds a node by the path of its class. The result is null when the current tree has no node
    // for it, which the tests use to prove a class absent. Rebuilding the tree makes earlier
    // pointers stale, so ask again after each SetCompetencia.
    QTreeWidgetItem* No(int id) const { return arvore->NoDaDescricao(Descricao(id)); }

    Conexao conexao;
    DataSetMemoria dados{QStringLiteral("cdsClasses")};
    QTreeWidget tv;
    QLabel lblResultado, lblTotal;
    QPlainTextEdit memClasse, memGlossario;
    QLineEdit edtArtigo, edtDispositivo, edtSigla;
    // Declared after the list and the controls so that it is destroyed before them: members die in
    // reverse order, and the controller's destructor still empties the tree and releases the list.
    std::unique_ptr<TArvoreClasses> arvore;
    int selecionadas = 0;
    int definidas = 0;
};

// ---------------------------------------------------------------- building

TEST_F(ArvoreClassesTest, MontaAsRaizesDeTodasEOsFilhosDaCompetencia) {
    arvore->SetCompetencia(1);

    // Every root, also those of other competences; below them only the
    // classes of competence 1, the one listed before its parent included.
    EXPECT_EQ(tv.topLevelItemCount(), 3);
    // The three roots 2, 30 and 40, plus 20, 21, 22 and 5 from competence 1. Class 4 is in that
    // competence too, but has no node and is not counted.
    EXPECT_EQ(lblTotal.text(), QStringLiteral("Classes na lista: 7"));
    for (int raiz : {2, 30, 40}) ASSERT_NE(No(raiz), nullptr) << raiz;
    EXPECT_EQ(No(30)->childCount(), 0);
    EXPECT_EQ(No(40)->childCount(), 0);
    // The first pass meets 4 and 5 before their parents exist, then places 20, 21 and 22. The
    // second meets 4 again while 5 is still missing, and only then places 5. Class 4 would need a
    // third pass.
    ASSERT_NE(No(5), nullptr);
    EXPECT_EQ(No(5)->parent(), No(20));
    EXPECT_EQ(No(20)->parent(), No(2));
    // Classes 5, 21 and 22.
    EXPECT_EQ(No(20)->childCount(), 3);
    // Two levels below a late row, the chain is not found in two passes.
    EXPECT_EQ(No(4), nullptr);
    EXPECT_EQ(No(31), nullptr);

    // Captions, class id and classification of a node.
    EXPECT_EQ(No(5)->text(0), QStringLiteral("AÇÃO CIVIL PÚBLICA <5>"));
    EXPECT_EQ(No(21)->text(0), QStringLiteral("Usucapião <21>"));
    EXPECT_EQ(TArvoreClasses::EstadoDoNo(No(21)), 21);
    // Changing the competence rebuilds the tree: the three roots stay, and class 41 is now the
    // only one below them, which makes the total of 4.
    arvore->SetCompetencia(6);
    EXPECT_EQ(TArvoreClasses::ImagemDoNo(No(41)), 3);
    EXPECT_EQ(No(41)->text(0), QStringLiteral("Carta Precatória Infracional <41>"));
    EXPECT_EQ(lblTotal.text(), QStringLiteral("Classes na lista: 4"));
    EXPECT_TRUE(No(41)->parent() == No(40) && No(40)->isExpanded());
}

TEST_F(ArvoreClassesTest, SoOsNosQueNaoSaoRaizRecolhem) {
    // A root opens again at once when it is collapsed, so its children stay in view. Class 20 has
    // children as well but is not a root, so it stays collapsed.
    arvore->SetCompetencia(1);
    No(2)->setExpanded(false);
    EXPECT_TRUE(No(2)->isExpanded());
    No(20)->setExpanded(false);
    EXPECT_FALSE(No(20)->isExpanded());
}

TEST_F(ArvoreClassesTest, ClasseValidaSoComUmaFolhaSelecionada) {
    EXPECT_FALSE(arvore->ClasseValidaSelecionada());  // no tree yet
    arvore->SetCompetencia(1);
    EXPECT_FALSE(arvore->ClasseValidaSelecionada());  // nothing selected
    // Whether a class is a leaf is judged by the tree, not by the list. Class 5 is the parent of
    // class 4 in kClasses, yet it counts as valid because class 4 has no node below it.
    struct Caso {
        int classe;
        bool valida;
    } casos[] = {{2, false}, {20, false}, {21, true}, {5, true}};
    for (const Caso& c : casos) {
        tv.setCurrentItem(No(c.classe));
        EXPECT_EQ(arvore->ClasseValidaSelecionada(), c.valida) << c.classe;
    }
}

// ---------------------------------------------------------------- choosing

TEST_F(ArvoreClassesTest, CliqueEscolheAClasseEMostraOsDetalhes) {
    arvore->SetCompetencia(1);
    tv.setCurrentItem(No(21));
    // Called directly in place of a mouse click. It reads the node that is current in the tree, so
    // setCurrentItem has to come first.
    arvore->ArvoreClick();
    EXPECT_EQ(arvore->ClasseId, 21);
    EXPECT_EQ(selecionadas, 1);
    EXPECT_EQ(definidas, 1);
    EXPECT_EQ(memClasse.toPlainText(), QStringLiteral("Usucapião"));
    EXPECT_EQ(edtArtigo.text(), QStringLiteral("arts. 1.238 a 1.244"));
    EXPECT_EQ(edtDispositivo.text(), QStringLiteral("Código Civil"));
    EXPECT_EQ(edtSigla.text(), QStringLiteral("Usuc"));
    EXPECT_EQ(memGlossario.toPlainText(),
              QStringLiteral("Aquisição da propriedade pela posse prolongada."));

    // A root of another competence is no class of this one.
    tv.setCurrentItem(No(30));
    // Node 30 is in the tree because each root is, but competence 1 has no row for it. The choice
    // falls back to 0 and the details of class 21 must not stay on screen.
    arvore->ArvoreClick();
    EXPECT_EQ(arvore->ClasseId, 0);
    EXPECT_TRUE(memClasse.toPlainText().isEmpty());
    EXPECT_TRUE(edtArtigo.text().isEmpty());
}

// A class clicked while a search is on screen is chosen even when it is no
// hit of that search.
TEST_F(ArvoreClassesTest, CliqueDuranteUmaPesquisaEscolheAClasseClicada) {
    arvore->SetCompetencia(1);
    // The flags after the text choose the fields to search, in the order article, class name,
    // legal provision, glossary. Here only the name is searched, and "publica" finds "PÚBLICA" in
    // class 5.
    arvore->PesquisarTexto(QStringLiteral("publica"), false, true, false, false);
    ASSERT_EQ(ClasseDoNoSelecionado(), 5);
    tv.setCurrentItem(No(22));
    arvore->ArvoreClick();
    EXPECT_EQ(arvore->ClasseId, 22);
    EXPECT_EQ(memClasse.toPlainText(), QStringLiteral("ACAO MONITORIA"));
    // The click also ends the search, so the chosen class no longer depends on the list of hits.
    EXPECT_FALSE(arvore->PesquisaAtiva());
}

TEST_F(ArvoreClassesTest, TeclasPercorremAArvoreComoUmClique) {
    arvore->SetCompetencia(1);
    tv.setCurrentItem(No(20));
    // sendEvent delivers the key at once and does not take ownership, so the event can live on the
    // stack. ArvoreClick is not called here: the controller must react to the key by itself.
    QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&tv, &baixo);
    // The first child of 20 is 21, not 5: class 5 has the lower id but enters the tree only on the
    // second pass.
    EXPECT_EQ(ClasseDoNoSelecionado(), 21);
    EXPECT_EQ(arvore->ClasseId, 21);
    EXPECT_EQ(memClasse.toPlainText(), QStringLiteral("Usucapião"));
    QKeyEvent cima(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(&tv, &cima);
    EXPECT_EQ(ClasseDoNoSelecionado(), 20);
    // Choosing and validating are separate: class 20 becomes the ClasseId although it has children
    // and ClasseValidaSelecionada would refuse it.
    EXPECT_EQ(arvore->ClasseId, 20);
}

TEST_F(ArvoreClassesTest, SelecionarClassePreselecionaEDefineSemSelecionar) {
    arvore->SetCompetencia(6);
    // Choosing by id from code moves the selection, fills the details and raises OnClasseDefinida,
    // but not OnClasseSelecionada.
    arvore->SelecionarClasse(41);
    EXPECT_EQ(arvore->ClasseId, 41);
    EXPECT_EQ(arvore->ClassificacaoId, 3);
    EXPECT_EQ(definidas, 1);
    EXPECT_EQ(selecionadas, 0);
    EXPECT_EQ(ClasseDoNoSelecionado(), 41);
    EXPECT_EQ(edtSigla.text(), QStringLiteral("CartPrecInf"));

    // A class without a node in this competence's tree is not taken.
    arvore->SelecionarClasse(31);
    // A refused id changes nothing: class 41 stays and no event is raised. A click on a root
    // outside the competence behaves differently and resets ClasseId to 0.
    EXPECT_EQ(arvore->ClasseId, 41);
    EXPECT_EQ(definidas, 1);
}

TEST_F(ArvoreClassesTest, TrocarACompetenciaMantemAClasse) {
    arvore->SetCompetencia(1);
    tv.setCurrentItem(No(21));
    arvore->ArvoreClick();

    // The rebuild replaces the nodes, so the controller has to find class 21 again in the new
    // tree, select it and keep its details.
    arvore->SetCompetencia(3);  // holds class 21 too
    EXPECT_EQ(arvore->ClasseId, 21);
    EXPECT_EQ(ClasseDoNoSelecionado(), 21);
    EXPECT_EQ(edtArtigo.text(), QStringLiteral("arts. 1.238 a 1.244"));

    // ClasseId survives even without a node to select. From here on it can name a class that the
    // tree does not show, so the selection and ClasseId must not be taken as equal.
    arvore->SetCompetencia(2);  // does not
    EXPECT_EQ(arvore->ClasseId, 21);
    EXPECT_EQ(ClasseDoNoSelecionado(), 0);
    EXPECT_EQ(No(21), nullptr);
}

// ---------------------------------------------------------------- searching

struct CasoPesquisa {
    // Also becomes part of the test's name, so it must be unique among the cases and use only
    // unaccented letters, digits and spaces.
    const char* nome;
    const char* texto;
    // Same order as the flags of PesquisarTexto, which receives them one by one.
    bool artigo, classe, dispositivo, glossario;
    int competencia;
    int encontradas;
    int primeira;  // class of the first hit, 0 for none
};

// Hits follow the order of the list, by class id. "civil" in name and provision finds 5 by its
// name, then 21 by "Código Civil" and 22 by "Código de Processo Civil": three hits, the first
// being 5. "inquerito" would match class 31, but that class belongs to competence 2 and the search
// runs in 1.
const CasoPesquisa kPesquisas[] = {
    {"sem acento acha o acentuado", "acao", false, true, false, false, 1, 2, 5},
    {"acentuado acha o sem acento", "AÇÃO", false, true, false, false, 1, 2, 5},
    {"minusculas acentuadas", "ação civil púb", false, true, false, false, 1, 1, 5},
    {"pelo artigo", "1.238", true, false, false, false, 1, 1, 21},
    {"artigo fora dos campos escolhidos", "1.238", false, true, true, true, 1, 0, 0},
    {"pelo dispositivo", "codigo civil", false, false, true, false, 1, 1, 21},
    {"pelo glossario", "PROPRIEDADE", false, false, false, true, 1, 1, 21},
    {"qualquer campo escolhido", "civil", false, true, true, false, 1, 3, 5},
    {"so na competencia", "inquerito", false, true, false, false, 1, 0, 0},
    {"texto que nao existe", "habeas data", true, true, true, true, 1, 0, 0},
};

// GoogleTest finds this function through the namespace of its argument and uses it to show a
// failed case by name instead of as raw bytes.
void PrintTo(const CasoPesquisa& caso, std::ostream* saida) {
    *saida << caso.nome;
}

// Each case gets a fresh fixture, so the event counters start at 0 and count only what its own
// search raises.
class PesquisaTexto : public ArvoreClassesTest,
                      public ::testing::WithParamInterface<CasoPesquisa> {};

TEST_P(PesquisaTexto, EncontraEPosicionaNoPrimeiro) {
    const CasoPesquisa& c = GetParam();
    arvore->SetCompetencia(c.competencia);
    arvore->PesquisarTexto(QString::fromUtf8(c.texto), c.artigo, c.classe, c.dispositivo,
                           c.glossario);
    EXPECT_EQ(arvore->TotalEncontrado(), c.encontradas);
    // Both sides use 0 for nothing: primeira when no hit is expected, and ClasseDoNoSelecionado
    // when no node is selected.
    EXPECT_EQ(ClasseDoNoSelecionado(), c.primeira);
    if (c.encontradas == 0) {
        EXPECT_EQ(lblResultado.text(), QStringLiteral("Nenhuma ocorrência encontrada"));
        EXPECT_EQ(selecionadas, 0);
    } else {
        EXPECT_EQ(lblResultado.text(), QStringLiteral("Item 1 de %1").arg(c.encontradas));
        // Landing on the first hit chooses that class as a click does, so both events are raised
        // once, however many hits there are.
        EXPECT_EQ(selecionadas, 1);
        EXPECT_EQ(definidas, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, PesquisaTexto, ::testing::ValuesIn(kPesquisas),
                         [](const ::testing::TestParamInfo<CasoPesquisa>& info) {
                             // GoogleTest accepts only letters, digits and underscores in the name
                             // of a case, so the spaces are replaced.
                             QString nome = QString::fromUtf8(info.param.nome);
                             nome.replace(u' ', u'_');
                             return nome.toStdString();
                         });

TEST_F(ArvoreClassesTest, AnteriorEProximoPercorremOsAchadosSemPassarDasPontas) {
    arvore->SetCompetencia(1);
    arvore->PesquisarTexto(QStringLiteral("civil"), false, true, true, false);
    // Each end is tried twice: the repeated step must keep both the label and the node where they
    // are.
    struct Passo {
        bool proximo;
        const char* rotulo;
        int classe;
    } passos[] = {
        {true, "Item 2 de 3", 21},  {true, "Item 3 de 3", 22}, {true, "Item 3 de 3", 22},
        {false, "Item 2 de 3", 21}, {false, "Item 1 de 3", 5}, {false, "Item 1 de 3", 5},
    };
    // The search announces the first hit, two steps forward reach new hits and two steps back do
    // too: 1 + 2 + 2 = 5 events. The two steps past the ends add none.
    for (const Passo& p : passos) {
        p.proximo ? arvore->Proximo() : arvore->Anterior();
        EXPECT_EQ(lblResultado.text(), QString::fromUtf8(p.rotulo));
        EXPECT_EQ(ClasseDoNoSelecionado(), p.classe);
    }
    // Each hit reached, the first one included, was announced once.
    EXPECT_EQ(selecionadas, 5);
    // The steps have ended on the first hit again, class 5, so these are the details of class 5.
    arvore->MostrarDetalhesClasse();
    EXPECT_EQ(edtSigla.text(), QStringLiteral("ACP"));
}

TEST_F(ArvoreClassesTest, PesquisaPorCodigoDentroDaCompetencia) {
    arvore->SetCompetencia(1);
    arvore->PesquisarCodigo(22);
    EXPECT_EQ(lblResultado.text(), QStringLiteral("Item 1 de 1"));
    EXPECT_EQ(ClasseDoNoSelecionado(), 22);

    // A class outside the competence is an ordinary search without hits. It raises no error,
    // unlike a class of the competence that has no node in the tree.
    arvore->PesquisarCodigo(31);  // another competence's class
    EXPECT_EQ(arvore->TotalEncontrado(), 0);
    EXPECT_EQ(lblResultado.text(), QStringLiteral("Nenhuma ocorrência encontrada"));
}

TEST_F(ArvoreClassesTest, PesquisasRecusadas) {
    arvore->SetCompetencia(1);
    // Runs the action and returns the text of its refusal, or an empty text when nothing was
    // refused, so a search that is wrongly accepted fails the comparison. Any other kind of
    // exception passes through and fails the test.
    const auto mensagem = [](const std::function<void()>& acao) {
        try {
            acao();
        } catch (const ErroArvoreClasses& erro) {
            return erro.mensagem();
        }
        return QString();
    };
    EXPECT_EQ(mensagem([&] {
                  arvore->PesquisarTexto(QStringLiteral("acao"), false, false, false, false);
              }),
              QStringLiteral("Não foi selecionado nenhum tipo de filtro"));
    // Code 0 stands for a code not given and is refused before it can count as a search without
    // hits.
    EXPECT_EQ(mensagem([&] { arvore->PesquisarCodigo(0); }),
              QStringLiteral("Informe o código do assunto"));
    // Class 4 belongs to the competence but its chain never reached the tree.
    EXPECT_EQ(mensagem([&] { arvore->PesquisarCodigo(4); }),
              QStringLiteral("Classe não encontrada"));
}

TEST_F(ArvoreClassesTest, RemontarEncerraAPesquisa) {
    arvore->SetCompetencia(1);
    arvore->PesquisarTexto(QStringLiteral("civil"), false, true, true, false);
    // Rebuilds the tree for the same competence. The nodes of the old hits are replaced, so the
    // search has to end with them.
    arvore->MontarArvore();
    EXPECT_FALSE(arvore->PesquisaAtiva());
    // The search has already announced its first hit, so the count is compared with this value and
    // not with 0. Proximo without a search must do nothing.
    const int antes = selecionadas;
    arvore->Proximo();
    EXPECT_EQ(selecionadas, antes);
    EXPECT_TRUE(lblResultado.text().isEmpty());
}

// Needs no tree or list, as the function is static. The result is in upper case, and only the
// accented vowels shown and the cedilla are folded: Ñ, Å and Ý keep their marks, and ß stays a
// single letter instead of becoming SS.
TEST(ArvoreClassesTexto, RemoverAcentos) {
    struct Caso {
        const char* entrada;
        const char* saida;
    } casos[] = {
        {"ação", "ACAO"},
        {"Órfão", "ORFAO"},
        {"ÀÁÂÃÄ èéêë", "AAAAA EEEE"},
        {"ìíîï òóôõö", "IIII OOOOO"},
        {"ùúûü ç", "UUUU C"},
        {"Ñandu Åse Ýdo", "ÑANDU ÅSE ÝDO"},
        {"straße", "STRAßE"},
        {"", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TArvoreClasses::RemoverAcentos(QString::fromUtf8(c.entrada)),
                  QString::fromUtf8(c.saida))
            << c.entrada;
}

// ---------------------------------------------------------------- clearing

TEST_F(ArvoreClassesTest, LimparEsvaziaTudoEODestrutorSoltaALista) {
    arvore->SetCompetencia(1);
    arvore->PesquisarTexto(QStringLiteral("acao"), false, true, false, false);
    arvore->MostrarDetalhesClasse();
    // Clears what the search and the details left on screen as well as the nodes. The controller
    // remains usable, as the next SetCompetencia shows.
    arvore->Limpar();
    EXPECT_EQ(tv.topLevelItemCount(), 0);
    EXPECT_FALSE(arvore->PesquisaAtiva());
    for (QLabel* rotulo : {&lblResultado, &lblTotal}) EXPECT_TRUE(rotulo->text().isEmpty());
    EXPECT_TRUE(memClasse.toPlainText().isEmpty());
    EXPECT_TRUE(edtSigla.text().isEmpty());
    EXPECT_FALSE(arvore->ClasseValidaSelecionada());

    // Fills the tree again so that the destructor has something to empty.
    arvore->SetCompetencia(1);
    arvore.reset();
    EXPECT_EQ(tv.topLevelItemCount(), 0);
    // The list outlives the controller. Both hooks must be released, or scrolling or filtering the
    // list could still call into the destroyed object.
    EXPECT_FALSE(dados.AfterScroll);
    EXPECT_FALSE(dados.OnFilterRecord);
    dados.Open();  // the list goes on working without its controller
    // With the filter gone every row is visible again, including both rows of each class that
    // belongs to two competences.
    EXPECT_EQ(dados.RecordCount(), static_cast<int>(std::size(kClasses)));
}

// ---------------------------------------------------------------- database

class ArvoreClassesBanco : public AmbienteFormularios {};

// As the registry office's case registration asks it.
TEST_F(ArvoreClassesBanco, CompetenciasDoCartorio) {
    EntrarComo(kEscrivao);
    // A district of its own, so that the demonstration links play no part.
    ExecutarAdmin(QStringLiteral(
        "insert into tblMunicipio (intMunicipioId, strMunicipio, intUFId, intTipoComarcaId) "
        "  values (2190, 'Serra Azul', 10, 1);"
        "insert into tblCartorio (intCartorioId, intMunicipioComarcaId, strCartorio) values "
        "  (1, 2190, 'Ofício Cível'), (2, 2190, 'Ofício Criminal');"
        "insert into tblVara (intVaraId, intMunicipioComarcaId, strVara) values "
        "  (1, 2190, 'Vara Cível'), (2, 2190, 'Vara Criminal'), (3, 2190, 'Vara Única');"
        "insert into tblVaraCartorio (intVaraCartorioId, intMunicipioComarcaId, intVaraId, intCartorioId) values "
        "  (1, 2190, 1, 1), (2, 2190, 2, 2), (3, 2190, 3, 2);"
        "insert into tblCompetenciaVara (intCompetenciaId, intVaraId, intMunicipioComarcaId) values "
        "  (4, 1, 2190), (1, 1, 2190), (2, 2, 2190), (8, 2, 2190), (6, 3, 2190), (2, 3, 2190);"));
    TArvoreClasses arvore(sessao->Conexao);
    // A preset district is no answer yet: the first question always asks.
    arvore.ComarcaId = 2190;
    // Office 1 serves court 1, with competences 4 and 1. Office 2 serves courts 2 and 3, with 2,
    // 8, 6 and 2 again: the answer is sorted and holds 2 once. Offices 0 and -1 both mean the
    // whole district, and an office without courts gives an empty text.
    struct Caso {
        int cartorio;
        const char* competencias;
    } casos[] = {{0, "1, 2, 4, 6, 8"}, {1, "1, 4"}, {2, "2, 6, 8"}, {-1, "1, 2, 4, 6, 8"}, {9, ""}};
    for (const Caso& c : casos)
        EXPECT_EQ(arvore.CompetenciasDoCartorio(2190, c.cartorio),
                  QString::fromUtf8(c.competencias))
            << c.cartorio;

    // The same pair again is answered from the last query.
    ExecutarAdmin(
        QStringLiteral("delete from tblCompetenciaVara where intMunicipioComarcaId = 2190 "
                       "and intCompetenciaId = 6"));
    // The loop ended with office 9, so this repeats the last pair asked.
    EXPECT_EQ(arvore.CompetenciasDoCartorio(2190, 9), QString());
    // A pair other than the last one is queried anew and sees the deletion: 6 is gone, while 2 and
    // 8 remain.
    EXPECT_EQ(arvore.CompetenciasDoCartorio(2190, 2), QStringLiteral("2, 8"));
    EXPECT_EQ(arvore.CompetenciasDoCartorio(2190, 2), QStringLiteral("2, 8"));
}

// The demonstration district's classes, through the cached list the forms
// read, as the distribution desk's petition reads it.
TEST_F(ArvoreClassesBanco, ListaDaDemonstracao) {
    EntrarComo(kDistribuidor);
    // Declared before the data module so that the folder is removed only after the module is gone.
    QTemporaryDir temporaria;
    ASSERT_TRUE(temporaria.isValid());
    const QByteArray pastaAnterior = qgetenv("LUMORAPG_CACHE_DIR");
    // The variable is changed only around the constructor of TdmXML, so the module has to take its
    // cache folder there. The earlier value is put back at once, so that other tests in this
    // process do not use the temporary folder.
    qputenv("LUMORAPG_CACHE_DIR", temporaria.filePath(QStringLiteral("xml")).toUtf8());
    TdmXML dm(nullptr, sessao->Conexao, sessao->ComarcaId, QStringLiteral("3.0.0"));
    qputenv("LUMORAPG_CACHE_DIR", pastaAnterior);

    ASSERT_TRUE(dm.cdsXMLCompetencia.Open());
    ASSERT_TRUE(dm.cdsXMLCompetencia.Locate(u"intCompetenciaId", 6));
    EXPECT_EQ(dm.cdsXMLCompetencia.FieldByName(u"strCompetencia").AsString(),
              QStringLiteral("Infância e Juventude"));
    EXPECT_GE(dm.cdsXMLCompetencia.RecordCount(), 6);
    ASSERT_TRUE(dm.cdsXMLTermoOrigem.Open());
    // The filter text takes effect only once SetFiltered switches it on.
    dm.cdsXMLTermoOrigem.SetFilter(
        QStringLiteral("intMunicipioPrincipalId = 2101 AND intTipoComarcaId = 1"));
    dm.cdsXMLTermoOrigem.SetFiltered(true);
    EXPECT_GE(dm.cdsXMLTermoOrigem.RecordCount(), 1);

    QTreeWidget tv;
    QLabel total;
    TArvoreClasses arvore(sessao->Conexao);
    arvore.LigarArvore(&tv);
    arvore.LigarDataSet(&dm.cdsXMLCompetenciaClasse);
    // Only the total is linked here. The result label, the memos and the edits stay unset, and the
    // searches below run without them.
    arvore.LabelTotal = &total;

    // Each competence reaches its classes; the kind of a class decides which
    // data the petition asks for.
    struct Caso {
        int competencia;
        int classe;
        int classificacao;
    } casos[] = {{2, 115, 2}, {2, 279, 2}, {2, 280, 2},  {6, 1461, 2}, {1, 258, 3},  {1, 261, 3},
                 {2, 335, 3}, {2, 355, 3}, {1, 1451, 3}, {2, 1455, 3}, {6, 1474, 3}, {6, 1478, 3},
                 {1, 65, 1},  {1, 7, 1},   {2, 283, 1},  {6, 1401, 1}};
    // The competence is set first because PesquisarCodigo looks only inside the current one. Each
    // class must also be a leaf, as only a leaf can be chosen as valid.
    for (const Caso& c : casos) {
        arvore.SetCompetencia(c.competencia);
        arvore.PesquisarCodigo(c.classe);
        ASSERT_EQ(arvore.TotalEncontrado(), 1) << c.classe;
        const QTreeWidgetItem* no = tv.currentItem();
        ASSERT_NE(no, nullptr) << c.classe;
        EXPECT_EQ(TArvoreClasses::EstadoDoNo(no), c.classe);
        EXPECT_EQ(TArvoreClasses::ImagemDoNo(no), c.classificacao) << c.classe;
        EXPECT_EQ(no->childCount(), 0) << c.classe;
    }

    // Three levels below a root, with the accents of the names folded.
    arvore.SetCompetencia(6);
    arvore.PesquisarTexto(QStringLiteral("adocao"), false, true, false, false);
    ASSERT_EQ(arvore.TotalEncontrado(), 1);
    const QTreeWidgetItem* adocao = tv.currentItem();
    // Each parent is tested before the next is followed, so a shallower node fails the check
    // instead of dereferencing a null pointer.
    ASSERT_TRUE(adocao && adocao->parent() && adocao->parent()->parent() &&
                adocao->parent()->parent()->parent());
    EXPECT_EQ(adocao->text(0), QStringLiteral("Adoção <1401>"));

    // A disabled class stays out of the list.
    arvore.SetCompetencia(1);
    // Gives the same result as a class of another competence: no error and no hits. An error would
    // mean that the class is in the list without a node.
    EXPECT_NO_THROW(arvore.PesquisarCodigo(1200));
    EXPECT_EQ(arvore.TotalEncontrado(), 0);

    // Each expected count equals the number of ids listed, so a single class that is missing or
    // has the other value fails the check. This reads the table itself, not the cached list.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblClasseCNJ where bolExigeCustas = 'N' "
                                    "and intClasseCNJId in (279, 355, 1401, 436)")),
              4);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblClasseCNJ where bolExigeCustas = 'S' "
                                    "and intClasseCNJId in (7, 65, 261)")),
              3);
}

}  // namespace
