// A refusal shown on a screen: its message in the box of its kind, its page
// and the focus on the control it names; a refusal that names no control
// leaves the focus where it was (an empty name would match any child).

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "framework/Recusa.h"
#include "framework/RecusaNaTela.h"
#include "support/MensagensRoteiro.h"

namespace {

TEST(RecusaNaTela, MensagemPaginaEFoco) {
    QWidget tela;
    auto* abas = new QTabWidget(&tela);
    auto* primeira = new QLineEdit;
    primeira->setObjectName(QStringLiteral("strPrimeira"));
    auto* segunda = new QLineEdit;
    segunda->setObjectName(QStringLiteral("strSegunda"));
    abas->addTab(primeira, QStringLiteral("Um"));
    abas->addTab(segunda, QStringLiteral("Dois"));
    (new QVBoxLayout(&tela))->addWidget(abas);
    tela.show();
    QApplication::setActiveWindow(&tela);

    struct Caso {
        const char* nome;
        Recusa recusa;
        int pagina;
        QWidget* foco;
        TipoMensagem tipo;
    } casos[] = {
        {"nomeia a página e o controle",
         {QStringLiteral("Informe a segunda."), TipoMensagem::Erro, 1,
          QStringLiteral("strSegunda")},
         1,
         segunda,
         TipoMensagem::Erro},
        {"sem nome de controle: o foco fica",
         {QStringLiteral("Nada a focar."), TipoMensagem::Informacao, -1, QString()},
         0,
         primeira,
         TipoMensagem::Informacao},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        abas->setCurrentIndex(0);
        primeira->setFocus();
        QApplication::processEvents();
        MensagensRoteiro mensagens;
        MostrarRecusaNaTela(&tela, c.recusa, abas);
        ASSERT_EQ(mensagens.registros.size(), 1);
        EXPECT_EQ(mensagens.registros[0].tipo, c.tipo);
        EXPECT_EQ(mensagens.registros[0].texto, c.recusa.Mensagem);
        EXPECT_EQ(abas->currentIndex(), c.pagina);
        EXPECT_EQ(QApplication::focusWidget(), c.foco);
    }
}

}  // namespace
