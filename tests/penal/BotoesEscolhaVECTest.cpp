// The penal-execution screens' ways to a case, as the court's clerk
// (execucao) uses them: the "&Processo" button's loop of the older case
// chooser and the case summary, and the mode keys Ctrl+F1 and Ctrl+F2 of the
// execution-case chooser's entry of a case of origin, which act only while
// that entry is shown.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>

#include "framework/AmbienteFormularios.h"
#include "framework/EntradaNumeroProcesso.h"
#include "penal/FormApensoProcessoVEC.h"
#include "penal/FormEscolherProcessoVEC.h"
#include "records/FormEscolherProcesso.h"
#include "records/FormResumoProcesso.h"
#include "support/MensagensRoteiro.h"
#include "support/PapeisTeste.h"

namespace {

class BotoesEscolhaVEC : public AmbienteFormularios {};

TEST_F(BotoesEscolhaVEC, ProcessoMostraOResumoDeCadaEscolhaAteFechar) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto f = TFormModelo::Criar<TFormApensoProcessoVEC>(janela.get());
    f->intProcessoVECId->setText(QStringLiteral("96101"));
    f->show();
    ASSERT_TRUE(f->Processo->isEnabled());

    QList<int> resumos;
    int escolhas = 0;
    // First showing: case 123 by its old number; its summary; second
    // showing: closed.
    AoAbrirModal<TFormEscolherProcesso>([&](TFormEscolherProcesso* escolha) {
        ++escolhas;
        escolha->EscolherModo(escolha_antiga::Modo::NumeroAntigo);
        escolha->entradaNumero->SetTextoNumero(QStringLiteral("123"));
        AoAbrirModal<TFormResumoProcesso>([&](TFormResumoProcesso* resumo) {
            resumos << resumo->SqlProcesso->FieldByName("intProcessoId").AsInteger();
            AoAbrirModal<TFormEscolherProcesso>([&](TFormEscolherProcesso* denovo) {
                ++escolhas;
                EXPECT_EQ(denovo->ProcessoEscolhido, -1);
                denovo->Fechar->click();
            });
            resumo->close();
        });
        escolha->btnPesquisar->click();
    });
    f->Processo->click();
    EXPECT_EQ(resumos, QList<int>{123});
    EXPECT_EQ(escolhas, 2);
    EXPECT_TRUE(roteiro.Textos().isEmpty()) << roteiro.Textos().join(u'|').toStdString();
    f->close();
}

TEST_F(BotoesEscolhaVEC, CtrlF1ECtrlF2TrocamONumeroDaOrigemSoComEleVisivel) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto f = TFormModelo::Criar<TFormEscolherProcessoVEC>(janela.get());
    f->show();
    QShortcut* antigo = nullptr;
    QShortcut* unico = nullptr;
    for (QShortcut* atalho : f->findChildren<QShortcut*>()) {
        if (atalho->key() == QKeySequence(Qt::CTRL | Qt::Key_F2)) antigo = atalho;
        if (atalho->key() == QKeySequence(Qt::CTRL | Qt::Key_F1)) unico = atalho;
    }
    ASSERT_TRUE(antigo && unico);

    // In the number mode the entry is hidden: the keys change nothing.
    emit antigo->activated();
    EXPECT_EQ(f->entradaNumero->ModoAtual(), TEntradaNumeroProcesso::Modo::NumeroUnico);
    EXPECT_EQ(f->ModoAtual(), escolha_vec::Modo::NumeroVEC);

    f->btnProcessoConhecimento->click();
    const struct {
        QShortcut* atalho;
        TEntradaNumeroProcesso::Modo modo;
        bool partesVisiveis;
    } passos[] = {
        {antigo, TEntradaNumeroProcesso::Modo::NumeroAntigo, false},
        {antigo, TEntradaNumeroProcesso::Modo::NumeroAntigo, false},
        {unico, TEntradaNumeroProcesso::Modo::NumeroUnico, true},
        {antigo, TEntradaNumeroProcesso::Modo::NumeroAntigo, false},
    };
    for (const auto& p : passos) {
        emit p.atalho->activated();
        EXPECT_EQ(f->entradaNumero->ModoAtual(), p.modo);
        EXPECT_EQ(f->entradaNumero->EditParte(1)->isVisible(), p.partesVisiveis);
    }
    // The old number switched to by the key is the one searched.
    f->entradaNumero->SetTextoNumero(QStringLiteral("45/2008"));
    f->btnPesquisar->click();
    ASSERT_EQ(f->tvProcessos->topLevelItemCount(), 1);
    ASSERT_EQ(f->tvProcessos->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(f->tvProcessos->topLevelItem(0)->child(0)->data(0, Qt::UserRole).toInt(), 96103);
    emit unico->activated();
    f->entradaNumero->SetPartes({QStringLiteral("0001234"), QStringLiteral("56"),
                                 QStringLiteral("2009"), QStringLiteral("8"), QStringLiteral("06"),
                                 QStringLiteral("0001")});
    f->btnPesquisar->click();
    ASSERT_EQ(f->tvProcessos->topLevelItemCount(), 1);
    EXPECT_EQ(f->tvProcessos->topLevelItem(0)->child(0)->data(0, Qt::UserRole).toInt(), 96102);

    // Back in a text mode the keys change nothing again.
    f->btnSentenciado->click();
    emit antigo->activated();
    EXPECT_EQ(f->entradaNumero->ModoAtual(), TEntradaNumeroProcesso::Modo::NumeroUnico);
}

}  // namespace
