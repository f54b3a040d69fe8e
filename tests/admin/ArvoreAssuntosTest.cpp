// The subject tree over a small subject list built for each case: roots with
// no parent and with parent 0, subjects listed before their parents (a chain
// listed backwards), a subject whose parent is missing, accented names.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <memory>

#include "admin/ArvoreAssuntos.h"
#include "framework/DataSetMemoria.h"

namespace {

struct Assunto {
    int id;
    int pai;  // -1: NULL
    const char* nome;
    const char* artigo;
    const char* dispositivo;
    const char* glossario;
};

// In the order of the list. 40 comes before its parent 30, and 30 before its
// parent 20 (each placed only after the row below it); 90's parent does not
// exist; 50 and 60 are roots of both kinds.
const Assunto kAssuntos[] = {
    {40, 30, "Dano Estético", "949", "Lei 10.406/2002", ""},
    {30, 20, "Indenização", "944", "Lei 10.406/2002", "Mede-se pela extensão do dano."},
    {10, -1, "Direito Civil", "", "", ""},
    {20, 10, "Responsabilidade Civil", "927", "Lei 10.406/2002", "Obrigação de reparar."},
    {21, 10, "Obrigações", "", "", ""},
    {90, 77, "Órfão", "", "", ""},
    {50, 0, "Direito Penal", "", "", ""},
    {51, 50, "Furto", "155", "Decreto-Lei 2.848/1940", "Subtrair coisa alheia móvel."},
    {60, -1, "Direito Tributário", "", "", "indenização não cabe aqui"},
};

class ArvoreAssuntosTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dados.DefinirColunas({{QStringLiteral("intAssuntoCNJId"), TipoCampo::Inteiro},
                              {QStringLiteral("intAssuntoCNJPaiId"), TipoCampo::Inteiro},
                              {QStringLiteral("strAssuntoCNJ"), TipoCampo::Texto},
                              {QStringLiteral("strArtigo"), TipoCampo::Texto},
                              {QStringLiteral("strDispositivoLegal"), TipoCampo::Texto},
                              {QStringLiteral("strAssuntoCNJDescricao"), TipoCampo::Texto},
                              {QStringLiteral("strGlossario"), TipoCampo::Texto}});
        for (const Assunto& a : kAssuntos)
            dados.AdicionarLinha(
                {a.id, a.pai < 0 ? QVariant() : QVariant(a.pai), QString::fromUtf8(a.nome),
                 QString::fromUtf8(a.artigo), QString::fromUtf8(a.dispositivo),
                 QString::fromUtf8(a.nome).toUpper(), QString::fromUtf8(a.glossario)});
        arvore = std::make_unique<TArvoreAssuntos>();
        arvore->LigarArvore(&tv);
        arvore->LigarDataSet(&dados);
        arvore->LabelTotal = &lblTotal;
        arvore->LabelResultado = &lblItem;
        arvore->MemoAssunto = &memAssunto;
        arvore->MemoGlossario = &memGlossario;
        arvore->EditArtigo = &edtArtigo;
        arvore->EditDispositivoLegal = &edtDispositivo;
        arvore->MontarArvore();
    }

    // The names from a node up to its root.
    QString Caminho(int id) const {
        QStringList nomes;
        for (const QTreeWidgetItem* no = arvore->NoDoAssunto(id); no; no = no->parent())
            nomes.prepend(no->text(0));
        return nomes.join(QStringLiteral(" > "));
    }

    QString Erro(const std::function<void()>& acao) {
        try {
            acao();
        } catch (const ErroArvoreAssuntos& erro) {
            return erro.mensagem();
        }
        return {};
    }

    DataSetMemoria dados;
    QTreeWidget tv;
    QLabel lblTotal, lblItem;
    QPlainTextEdit memAssunto, memGlossario;
    QLineEdit edtArtigo, edtDispositivo;
    std::unique_ptr<TArvoreAssuntos> arvore;
};

TEST_F(ArvoreAssuntosTest, ColocaTodoAssuntoCujosPaisExistem) {
    EXPECT_EQ(tv.topLevelItemCount(), 3);
    struct Caso {
        int id;
        const char* caminho;
    };
    const Caso casos[] = {
        {10, "Direito Civil"},
        {50, "Direito Penal"},
        {60, "Direito Tributário"},
        {21, "Direito Civil > Obrigações"},
        {40, "Direito Civil > Responsabilidade Civil > Indenização > Dano Estético"},
        {51, "Direito Penal > Furto"},
        {90, ""},  // its parent is not in the list
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.id);
        EXPECT_EQ(Caminho(caso.id), QString::fromUtf8(caso.caminho));
        if (const QTreeWidgetItem* no = arvore->NoDoAssunto(caso.id)) {
            EXPECT_EQ(TArvoreAssuntos::AssuntoDoNo(no), caso.id);
        }
    }
    // The nodes placed, not the rows of the list.
    EXPECT_EQ(lblTotal.text(), QStringLiteral("Assuntos na lista: 8"));
    // Building again gives the same tree, not a second one.
    arvore->MontarArvore();
    EXPECT_EQ(tv.topLevelItemCount(), 3);
    EXPECT_EQ(lblTotal.text(), QStringLiteral("Assuntos na lista: 8"));
}

TEST_F(ArvoreAssuntosTest, PesquisaTextoSemAcentoNemCaixa) {
    arvore->PesquisarTexto(QStringLiteral("indenizacao"), true, false, false, false);
    EXPECT_EQ(arvore->TotalEncontrado(), 1);
    EXPECT_EQ(arvore->AssuntoSelecionado(), 30);
    EXPECT_EQ(lblItem.text(), QStringLiteral("Item 1 de 1"));
    EXPECT_EQ(edtArtigo.text(), QStringLiteral("944"));
    EXPECT_EQ(edtDispositivo.text(), QStringLiteral("Lei 10.406/2002"));
    EXPECT_EQ(memAssunto.toPlainText(), QStringLiteral("INDENIZAÇÃO"));
    EXPECT_EQ(memGlossario.toPlainText(), QStringLiteral("Mede-se pela extensão do dano."));

    // A second search covers only its own fields: now the glossary alone.
    arvore->PesquisarTexto(QStringLiteral("INDENIZAÇÃO"), false, false, false, true);
    EXPECT_EQ(arvore->TotalEncontrado(), 1);
    EXPECT_EQ(arvore->AssuntoSelecionado(), 60);

    // Several hits are walked with the arrows; they stop at the ends.
    arvore->PesquisarTexto(QStringLiteral("direito"), true, false, false, false);
    EXPECT_EQ(arvore->TotalEncontrado(), 3);
    arvore->Proximo();
    arvore->Proximo();
    arvore->Proximo();
    EXPECT_EQ(lblItem.text(), QStringLiteral("Item 3 de 3"));
    EXPECT_EQ(arvore->AssuntoSelecionado(), 60);
    arvore->Anterior();
    EXPECT_EQ(arvore->AssuntoSelecionado(), 50);

    // A click on a node that is no hit shows that node's details.
    tv.setCurrentItem(arvore->NoDoAssunto(51));
    arvore->ArvoreClick();
    EXPECT_EQ(edtArtigo.text(), QStringLiteral("155"));
    EXPECT_EQ(arvore->AssuntoSelecionado(), 51);
}

TEST_F(ArvoreAssuntosTest, RecusasDaPesquisa) {
    struct Caso {
        const char* nome;
        std::function<void(TArvoreAssuntos&)> acao;
        const char* mensagem;
        const char* item;  // the item label afterwards
    };
    const Caso casos[] = {
        {"nada encontrado",
         [](TArvoreAssuntos& a) {
             a.PesquisarTexto(QStringLiteral("xyz"), true, true, true, true);
         },
         "Assunto não encontrado", ""},
        {"texto vazio",
         [](TArvoreAssuntos& a) { a.PesquisarTexto(QString(), true, false, false, false); },
         "Assunto não encontrado", ""},
        {"nenhum campo",
         [](TArvoreAssuntos& a) {
             a.PesquisarTexto(QStringLiteral("furto"), false, false, false, false);
         },
         "Não foi selecionado nenhum tipo de filtro", "Nenhuma ocorrência encontrada"},
        {"código zero", [](TArvoreAssuntos& a) { a.PesquisarCodigo(0); },
         "Informe o código do assunto", "Nenhuma ocorrência encontrada"},
        {"código fora da árvore", [](TArvoreAssuntos& a) { a.PesquisarCodigo(90); },
         "Assunto não encontrado", "Item 1 de 1"},
        {"código inexistente", [](TArvoreAssuntos& a) { a.PesquisarCodigo(12345); },
         "Assunto não encontrado", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(Erro([&] { caso.acao(*arvore); }), QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(lblItem.text(), QString::fromUtf8(caso.item));
    }
    // A found code selects its node.
    arvore->PesquisarCodigo(51);
    EXPECT_EQ(arvore->AssuntoSelecionado(), 51);
    EXPECT_EQ(lblItem.text(), QStringLiteral("Item 1 de 1"));
}

TEST(ArvoreAssuntosAcentos, RemoverAcentos) {
    const std::pair<const char*, const char*> casos[] = {
        {"Indenização", "INDENIZACAO"},
        {"àáâãä èéêë ìíîï òóôõö ùúûü ç", "AAAAA EEEE IIII OOOOO UUUU C"},
        {"Ñandu 155 §", "ÑANDU 155 §"},
    };
    for (const auto& [entrada, saida] : casos)
        EXPECT_EQ(TArvoreAssuntos::RemoverAcentos(QString::fromUtf8(entrada)),
                  QString::fromUtf8(saida));
}

}  // namespace
