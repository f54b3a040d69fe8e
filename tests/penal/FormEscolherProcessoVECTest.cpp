// The execution-case and convict choosers as the court's clerk (execucao,
// no registry office) uses them: each mode's search and list, the filter of
// running and archived cases, the one hit that chooses at once, the refusals
// of a wrong line, and the whole convict number travelling in the line.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "framework/AmbienteFormularios.h"
#include "framework/EntradaNumeroProcesso.h"
#include "penal/FormEscolherApenado.h"
#include "penal/FormEscolherProcessoVEC.h"
#include "support/MensagensRoteiro.h"
#include "support/PapeisTeste.h"

using escolha_vec::Modo;

namespace {

// The ids under the list's lines, top lines and children.
QList<QList<int>> Ids(QTreeWidget* lista) {
    QList<QList<int>> ids;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* topo = lista->topLevelItem(i);
        QList<int> linha{topo->data(0, Qt::UserRole).isValid() ? topo->data(0, Qt::UserRole).toInt()
                                                               : 0};
        for (int j = 0; j < topo->childCount(); ++j)
            linha << topo->child(j)->data(0, Qt::UserRole).toInt();
        ids << linha;
    }
    return ids;
}

class FormEscolherProcessoVEC : public AmbienteFormularios {};

TEST_F(FormEscolherProcessoVEC, ModosFiltrosEEscolha) {
    EntrarComo(kConsultaExecucao);
    MensagensRoteiro roteiro;
    auto f = TFormModelo::Criar<TFormEscolherProcessoVEC>(janela.get());
    f->show();
    EXPECT_EQ(f->ModoAtual(), Modo::NumeroVEC);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Escolher Processo por Número"));

    f->btnPesquisar->click();
    EXPECT_EQ(roteiro.Textos(),
              QStringList{QStringLiteral("Digite um valor para ser pesquisado.")});

    // Two hits stay listed in date order; the line is the case's.
    f->edtPesquisa->setText(QStringLiteral("1232009"));
    f->btnPesquisar->click();
    EXPECT_EQ(f->edtPesquisa->text(), QStringLiteral("123/2009"));
    EXPECT_EQ(Ids(f->tvProcessos), (QList<QList<int>>{{96102}, {96104}}));
    EXPECT_EQ(f->lblContagem->text(), QStringLiteral("Foram encontrados 2 processos."));
    EXPECT_TRUE(
        f->tvProcessos->topLevelItem(0)->text(0).startsWith(QStringLiteral("123/2009-A  MARCOS")));
    EXPECT_TRUE(
        f->tvProcessos->topLevelItem(0)->text(0).endsWith(QStringLiteral(" Id:96102     ")));
    EXPECT_EQ(f->ProcessoEscolhido, -1);
    // Without a registry office the text is found anywhere in the number.
    f->edtPesquisa->setText(QStringLiteral("23"));
    f->btnPesquisar->click();
    EXPECT_EQ(f->Contagem(), 3);
    // Two letters typed: one suffix letter, one hit, chosen at once.
    f->edtPesquisa->setText(QStringLiteral("123/2009-AB"));
    f->btnPesquisar->click();
    EXPECT_EQ(f->edtPesquisa->text(), QStringLiteral("123/2009-A"));
    EXPECT_EQ(f->ProcessoEscolhido, 96102);

    // By name: one line per person, its cases below; a person is no case.
    f->show();
    EXPECT_EQ(f->ProcessoEscolhido, -1);
    EXPECT_EQ(f->ModoAtual(), Modo::NumeroVEC);  // the mode stays within the loop
    f->btnSentenciado->click();
    EXPECT_EQ(f->lblCabecalho->text(), QStringLiteral("Nome do(a) Sentenciado(a)"));
    f->edtPesquisa->setText(QStringLiteral("souza"));
    f->btnPesquisar->click();
    EXPECT_EQ(Ids(f->tvProcessos), (QList<QList<int>>{{0, 96102, 96103}}));
    EXPECT_EQ(f->Contagem(), 2);
    roteiro.Limpar();
    f->tvProcessos->setCurrentItem(f->tvProcessos->topLevelItem(0));
    f->btnSelecionar->click();
    EXPECT_EQ(roteiro.Textos(), QStringList{QStringLiteral("Selecione um número de processo!")});
    EXPECT_EQ(f->ProcessoEscolhido, -1);
    // Running cases only, then all again.
    f->rbTramitando->setChecked(true);
    f->btnPesquisar->click();
    EXPECT_EQ(Ids(f->tvProcessos), (QList<QList<int>>{{0, 96103}}));
    f->rbArquivado->setChecked(true);
    f->btnPesquisar->click();
    EXPECT_EQ(Ids(f->tvProcessos), (QList<QList<int>>{{0, 96102}}));
    f->rbTodos->setChecked(true);
    f->btnPesquisar->click();
    EXPECT_EQ(f->Contagem(), 2);
    f->tvProcessos->setCurrentItem(f->tvProcessos->topLevelItem(0)->child(1));
    f->btnSelecionar->click();
    EXPECT_EQ(f->ProcessoEscolhido, 96103);

    // By alias.
    f->show();
    f->btnVulgo->click();
    f->edtPesquisa->setText(QStringLiteral("ZÉ DO"));
    f->btnPesquisar->click();
    EXPECT_EQ(Ids(f->tvProcessos), (QList<QList<int>>{{0, 96101}}));
    EXPECT_TRUE(f->tvProcessos->topLevelItem(0)->text(0).startsWith(QStringLiteral("ZÉ DO PONTO")));

    // By the case of origin: its unique number, then an old number.
    f->btnProcessoConhecimento->click();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Escolher Processo de Conhecimento"));
    EXPECT_EQ(f->entradaNumero->ModoAtual(), TEntradaNumeroProcesso::Modo::NumeroUnico);
    f->entradaNumero->SetPartes({QStringLiteral("0001234"), QStringLiteral("56"),
                                 QStringLiteral("2009"), QStringLiteral("8"), QStringLiteral("06"),
                                 QStringLiteral("0001")});
    f->btnPesquisar->click();
    EXPECT_EQ(Ids(f->tvProcessos), (QList<QList<int>>{{0, 96102}}));
    EXPECT_TRUE(
        f->tvProcessos->topLevelItem(0)->text(0).startsWith(QStringLiteral("0001234-56.2Arraial")));
    f->entradaNumero->SetModo(TEntradaNumeroProcesso::Modo::NumeroAntigo);
    f->entradaNumero->SetTextoNumero(QStringLiteral("45/2008"));
    f->btnPesquisar->click();
    EXPECT_EQ(Ids(f->tvProcessos), (QList<QList<int>>{{0, 96103}}));

    // The close button closes and cancels the loop.
    f->Fechar->click();
    EXPECT_TRUE(f->Cancelado);
}

TEST_F(FormEscolherProcessoVEC, ApenadoPorNumeroEPorNome) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto f = TFormModelo::Criar<TFormEscolherApenado>(janela.get());
    f->show();
    EXPECT_TRUE(f->PorNumero());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Escolher Apenado por Número"));

    const struct {
        const char* texto;
        const char* mensagem;
    } recusas[] = {
        {"", "Digite um valor para ser pesquisado."},
        {"12a", "Valor inválido"},
        {"999", "Não foram encontrados apenados."},
    };
    for (const auto& c : recusas) {
        roteiro.Limpar();
        f->edtPesquisa->setText(QString::fromLatin1(c.texto));
        f->btnPesquisar->click();
        EXPECT_EQ(roteiro.Textos(), QStringList{QString::fromUtf8(c.mensagem)}) << c.texto;
        EXPECT_EQ(f->ApenadoEscolhido, -1);
    }
    // A number past five digits is chosen whole.
    f->edtPesquisa->setText(QStringLiteral("123456"));
    f->btnPesquisar->click();
    EXPECT_EQ(f->ApenadoEscolhido, 123456);

    // By name: listed, chosen from the line; the mode goes back to number.
    f->show();
    f->btnNomeApenado->click();
    EXPECT_EQ(f->lblPesquisa->text(), QStringLiteral("Nome:"));
    f->edtPesquisa->setText(QStringLiteral("nunes"));
    f->btnPesquisar->click();
    ASSERT_EQ(f->lstApenados->topLevelItemCount(), 1);
    EXPECT_EQ(f->ApenadoEscolhido, -1);
    EXPECT_TRUE(f->lstApenados->topLevelItem(0)->text(0).startsWith(
        QStringLiteral("57        JOSÉ APARECIDO")));
    f->btnSelecionar->click();
    EXPECT_EQ(f->ApenadoEscolhido, 57);
    f->show();
    EXPECT_TRUE(f->PorNumero());
    roteiro.Limpar();
    f->btnSelecionar->click();
    EXPECT_EQ(roteiro.Textos(), QStringList{QStringLiteral("Selecione um apenado!")});
}

}  // namespace
