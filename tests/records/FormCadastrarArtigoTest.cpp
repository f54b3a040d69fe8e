// The article catalogue driven as a distribution clerk drives it: keys as
// the largest plus one (1 in an empty table), the law required, changes
// kept under the row's own key, and an article in use kept.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "records/FormCadastrarArtigo.h"

namespace {

// Enters, changes and deletes articles through the form and checks tblArtigo along with the row
// the form shows. Preencher begins each new article with InserirClick and stops short of saving,
// so the test decides when SalvarClick runs and can look at its refusal. An entry left unsaved has
// to be cancelled through ApagarClick before an existing article is edited. Replies to questions
// are queued in mensagens beforehand.
class FormCadastrarArtigoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kDistribuidor);
    }

    FormCriado<TFormCadastrarArtigo> Abrir() {
        auto form = TFormModelo::Criar<TFormCadastrarArtigo>();
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    // An empty lei or artigo leaves that field unfilled, which is how the refusal cases are built.
    static void Preencher(TFormCadastrarArtigo& form, const QString& lei, const QString& artigo,
                          const QString& paragrafo) {
        // Must come first: the values set after it belong to a new article and not to the one on
        // display.
        form.InserirClick();
        form.intLeiId->SetLookupValue(lei);
        form.strNumeroArtigo->setText(artigo);
        form.strNumeroParagrafo->setText(paragrafo);
    }
};

TEST_F(FormCadastrarArtigoTest, TelaMostraOCatalogoSemImprimirNemLocalizar) {
    auto form = Abrir();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Cadastrar Artigo"));
    EXPECT_EQ(form->Titulo->text(), QStringLiteral("Cadastrar Artigo"));
    // isHidden is true only for a widget hidden explicitly, so an undisplayed parent could not
    // make this check pass.
    EXPECT_TRUE(form->Imprimir->isHidden());
    EXPECT_TRUE(form->Localizar->isHidden());
    // Equal counts show that the form opens on the whole table, unfiltered.
    EXPECT_EQ(form->SqlPrincipal->RecordCount(),
              Contar(QStringLiteral("select count(*) from tblArtigo")));
    // The first article, with its law shown by number and description.
    EXPECT_EQ(form->intArtigoId->text(), QStringLiteral("1"));
    EXPECT_EQ(form->intLeiId->DisplayValue(), QStringLiteral("2.848 (Código Penal)"));
    EXPECT_EQ(form->strNumeroArtigo->text(), QStringLiteral("157"));
}

TEST_F(FormCadastrarArtigoTest, CatalogoVazioComecaNaChaveUmESegueAMaior) {
    // The two linking tables are emptied before tblArtigo, because an article still referred to
    // cannot be deleted.
    ExecutarAdmin(QStringLiteral(
        "delete from tblProcessoParteArtigo; delete from tblProcessoVECArtigo; delete from tblArtigo"));
    auto form = Abrir();
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), 0);

    Preencher(*form, QStringLiteral("2"), QStringLiteral("33"), QStringLiteral("§ 4º"));
    form->SalvarClick();
    EXPECT_TRUE(form->OperacaoOk);
    // The query selects the key itself and not a count, so the expected 1 is the number given to
    // the first article.
    EXPECT_EQ(Contar(QStringLiteral("select intArtigoId from tblArtigo where intLeiId = 2 and "
                                    "strNumeroArtigo = '33' and strNumeroParagrafo = '§ 4º'")),
              1);
    EXPECT_EQ(form->intArtigoId->text(), QStringLiteral("1"));
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Apagar"));

    Preencher(*form, QStringLiteral("3"), QStringLiteral("7º"), QString());
    form->SalvarClick();
    // Again the key is returned: the largest is 1, so the second article gets 1 + 1 = 2. Its empty
    // paragraph is no obstacle to saving.
    EXPECT_EQ(
        Contar(QStringLiteral(
            "select intArtigoId from tblArtigo where intLeiId = 3 and strNumeroArtigo = '7º'")),
        2);
    // The list shows the article just numbered.
    EXPECT_EQ(form->intArtigoId->text(), QStringLiteral("2"));
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), 2);
}

TEST_F(FormCadastrarArtigoTest, RecusaSemLeiOuNumeroEAlteraPelaPropriaChave) {
    auto form = Abrir();
    const int antes = Contar(QStringLiteral("select count(*) from tblArtigo"));
    struct Caso {
        const char* lei;
        const char* artigo;
        const char* mensagem;
    };
    // Each case lacks exactly one of the two required values, so its message can only concern that
    // one.
    const Caso recusas[] = {
        {"", "121", "Favor escolher a Lei."},
        {"1", "", "Favor informar o número do Artigo."},
    };
    for (const Caso& c : recusas) {
        SCOPED_TRACE(c.mensagem);
        mensagens.Limpar();
        Preencher(*form, QString::fromUtf8(c.lei), QString::fromUtf8(c.artigo), QString());
        form->SalvarClick();
        // Exactly one text is allowed. In the second round InserirClick runs over the entry the
        // first refusal left unsaved, and that must not raise a question.
        EXPECT_EQ(mensagens.Textos(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblArtigo")), antes);
    }

    // Back to the first article: a change keeps its key and adds no row.
    mensagens.Responder(Resposta::Sim);  // "Deseja cancelar as alterações?"
    // The refused entry is still pending, so this click cancels it instead of deleting an article.
    form->ApagarClick();
    mensagens.Limpar();
    form->SqlPrincipal->First();
    // Called by hand after First() so that the controls show the article the cursor moved to.
    form->SqlPrincipalAfterScroll();
    ASSERT_EQ(form->intArtigoId->text(), QStringLiteral("1"));
    form->strNumeroParagrafo->setText(QStringLiteral("§ 3º"));
    form->SalvarClick();
    EXPECT_EQ(
        Valor(QStringLiteral("select strNumeroParagrafo from tblArtigo where intArtigoId = 1"))
            .toString(),
        QStringLiteral("§ 3º"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblArtigo")), antes);
}

TEST_F(FormCadastrarArtigoTest, ArtigoVinculadoAParteNaoSeApaga) {
    auto form = Abrir();
    ASSERT_EQ(form->intArtigoId->text(), QStringLiteral("1"));  // linked to a party by the demo
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("O registro não pode ser excluído nem alterado porque está em uso em "
                             "outro cadastro."));
    // The refusal has to leave the row in place as well as show the message.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblArtigo where intArtigoId = 1")), 1);

    // One nobody uses goes.
    form->SqlPrincipal->Last();
    // The key is read before the deletion, since the form no longer shows this article afterwards.
    // The assertion below makes sure that Last() did not land on the linked article again.
    const QString livre = form->intArtigoId->text();
    ASSERT_NE(livre, QStringLiteral("1"));
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblArtigo where intArtigoId = ") + livre),
              0);
}

}  // namespace
