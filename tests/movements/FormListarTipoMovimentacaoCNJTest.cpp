// The movement-type picker: the tree built from the cached paths (shared
// ancestors, captions of inner nodes and leaves, the initial code), the
// details of a leaf, choosing and browsing, and the search by code and by
// text against the demonstration table, with and without the profile limit.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

#include "framework/AmbienteFormularios.h"
#include "framework/DataSetMemoria.h"
#include "movements/FormListarTipoMovimentacaoCNJ.h"

namespace {

struct TipoCache {
    int id;
    const char* caminho;
    const char* ultimoNivel;
    const char* descricao;
};

// "a <1>" differs from "A <1>" only in case: both name one node.
const TipoCache kCache[] = {
    {2, "A <1> | B <2>", "S", "Bê"},
    {3, "a <1> | C <3>", "S", "Cê"},
    {5, "D <4> | E <5> | F <6>", "S", "Efe"},
    {1, "A <1>", "N", ""},  // not a last level: adds nothing of its own
    {9, "Z <9>", "N", ""},
};

class ListarTipoMovimentacao : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // The registry clerk, who picks types on the movement form.
        EntrarComo(kEscrivao);
        cache.DefinirColunas({{QStringLiteral("intTipoMovimentoCNJId"), TipoCampo::Inteiro},
                              {QStringLiteral("Caminho")},
                              {QStringLiteral("bolUltimoNivel")},
                              {QStringLiteral("strMovimentoCNJDescricao")},
                              {QStringLiteral("strArtigo")},
                              {QStringLiteral("descricaoTipoMovimentoCNJ")}});
        for (const TipoCache& t : kCache)
            cache.AdicionarLinha(
                {t.id, QString::fromUtf8(t.caminho), QString::fromLatin1(t.ultimoNivel),
                 QString::fromUtf8(t.descricao), QStringLiteral("art. %1").arg(t.id),
                 QStringLiteral("caminho %1").arg(t.id)});
    }

    FormCriado<TFormListarTipoMovimentacaoCNJ> Abrir(bool restringir, const QString& inicial = {}) {
        auto lista = TFormModelo::Criar<TFormListarTipoMovimentacaoCNJ>(janela.get());
        lista->Cache = &cache;
        lista->RestringirPerfil = restringir;
        lista->CodigoInicial = inicial;
        lista->show();
        return lista;
    }

    static QTreeWidgetItem* No(QTreeWidget* arvore, const QString& texto) {
        const auto achados = arvore->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
        return achados.isEmpty() ? nullptr : achados.first();
    }

    DataSetMemoria cache;
};

TEST_F(ListarTipoMovimentacao, ArvoreDosCaminhosEmCache) {
    auto lista = Abrir(false, QStringLiteral("5"));
    QTreeWidget* arvore = lista->tvTipoMovimento;
    ASSERT_EQ(arvore->topLevelItemCount(), 2);
    QTreeWidgetItem* a = arvore->topLevelItem(0);
    EXPECT_EQ(a->text(0), QStringLiteral("A"));
    ASSERT_EQ(a->childCount(), 2);
    EXPECT_EQ(a->child(0)->text(0), QStringLiteral("B - 2"));
    EXPECT_EQ(a->child(1)->text(0), QStringLiteral("C - 3"));
    EXPECT_EQ(arvore->topLevelItem(1)->text(0), QStringLiteral("D"));
    // The branch of the initial code is open; the first node is selected.
    EXPECT_TRUE(No(arvore, QStringLiteral("E"))->isExpanded());
    EXPECT_TRUE(arvore->topLevelItem(1)->isExpanded());
    EXPECT_FALSE(a->isExpanded());
    EXPECT_EQ(arvore->currentItem(), a);
    EXPECT_EQ(lista->CodigoSelecionado, QStringLiteral("1"));
    EXPECT_EQ(No(arvore, QStringLiteral("Z")), nullptr);
}

TEST_F(ListarTipoMovimentacao, DetalhesDaFolhaEEscolhaDeUmGrupo) {
    auto lista = Abrir(true);
    QTreeWidget* arvore = lista->tvTipoMovimento;
    arvore->setCurrentItem(No(arvore, QStringLiteral("F - 6")));
    // Type 6 is not in the cache (only its path is): nothing to show.
    EXPECT_TRUE(lista->memDescricao->toPlainText().isEmpty());
    arvore->setCurrentItem(No(arvore, QStringLiteral("B - 2")));
    EXPECT_EQ(lista->memDescricao->toPlainText(), QStringLiteral("Bê"));
    EXPECT_EQ(lista->edtArtigo->text(), QStringLiteral("art. 2"));
    EXPECT_EQ(lista->memTipoMovimento->toPlainText(), QStringLiteral("caminho 2"));
    // A group clears the details and is returned as chosen.
    arvore->setCurrentItem(No(arvore, QStringLiteral("A")));
    EXPECT_TRUE(lista->memDescricao->toPlainText().isEmpty());
    EXPECT_TRUE(lista->edtArtigo->text().isEmpty());
    lista->btnSelecionarClick();
    EXPECT_TRUE(lista->Selecionou);
    EXPECT_EQ(lista->CodigoSelecionado, QStringLiteral("1"));
}

TEST_F(ListarTipoMovimentacao, NavegacaoSemSelecionarNaoDevolveTipo) {
    auto lista = Abrir(false);
    lista->btnSelecionar->setEnabled(false);
    QTreeWidget* arvore = lista->tvTipoMovimento;
    arvore->setCurrentItem(No(arvore, QStringLiteral("C - 3")));
    lista->tvTipoMovimentoDblClick();
    EXPECT_FALSE(lista->Selecionou);
    EXPECT_TRUE(lista->isVisible());
    lista->FecharClick();
    EXPECT_FALSE(lista->Selecionou);
}

// The search runs on the demonstration table; the tree here is the small
// cache, so a hit outside it moves the counter only.
TEST_F(ListarTipoMovimentacao, PesquisaPorCodigoETexto) {
    auto lista = Abrir(false);
    struct Caso {
        bool texto;
        const char* valor;
        const char* mensagem;  // nullptr: found
        const char* contador;
    };
    const Caso casos[] = {
        {false, "   ", "Digite um valor para a pesquisa.", nullptr},
        {false, "1.2", "Selecione o(s) campo(s) para a pesquisa.", nullptr},
        {false, "2", "Nenhuma ocorrência de \"2\" encontrada.", nullptr},
        {false, "581", nullptr, "Item 1 de 1"},
        {true, "xyzzy", "Nenhuma ocorrência de \"xyzzy\" encontrada.", nullptr},
        {true, "recebimento", nullptr, "Item 1 de 2"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.valor);
        mensagens.registros.clear();
        (caso.texto ? lista->rbTexto : lista->rbCodigo)->click();
        lista->edtValor->setText(QString::fromUtf8(caso.valor));
        lista->btnPesquisarClick();
        if (caso.mensagem) {
            EXPECT_EQ(mensagens.Textos(), QStringList{QString::fromUtf8(caso.mensagem)});
        } else {
            EXPECT_TRUE(mensagens.Textos().isEmpty())
                << mensagens.Textos().join(u'|').toStdString();
            EXPECT_TRUE(lista->pnlContador->isVisibleTo(lista.get()));
            EXPECT_EQ(lista->lblContador->text(), QString::fromLatin1(caso.contador));
        }
    }
    lista->btnProximoClick();
    EXPECT_EQ(lista->lblContador->text(), QStringLiteral("Item 2 de 2"));
    lista->btnProximoClick();
    EXPECT_EQ(lista->lblContador->text(), QStringLiteral("Item 2 de 2"));
    lista->btnAnteriorClick();
    EXPECT_EQ(lista->lblContador->text(), QStringLiteral("Item 1 de 2"));
}

// With the profile limit, the registry office's clerk finds neither the
// return type 132 nor the magistrate's 391; the send type 123 is his.
TEST_F(ListarTipoMovimentacao, PesquisaLimitadaAoPerfilDoUsuarioNoSetor) {
    auto lista = Abrir(true);
    lista->rbTexto->click();
    lista->edtValor->setText(QStringLiteral("Recebimento"));
    lista->btnPesquisarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Nenhuma ocorrência de \"Recebimento\" encontrada.")});
    mensagens.registros.clear();
    lista->rbCodigo->click();
    lista->edtValor->setText(QStringLiteral("123"));
    lista->btnPesquisarClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    EXPECT_EQ(lista->lblContador->text(), QStringLiteral("Item 1 de 1"));
}

}  // namespace
