// "Consultar Processo de Execução" and the "&VEC" button of the
// penal-execution forms: the chooser, then the summary of each case chosen
// that the district has, the chooser again after a case it has not, until
// the chooser is closed; and the buttons the base form offers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <vector>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "penal/AberturasPenal.h"
#include "penal/FormApensoProcessoVEC.h"
#include "penal/FormEscolherProcessoVEC.h"
#include "penal/FormResumoProcessoVEC.h"
#include "support/MensagensRoteiro.h"
#include "support/PapeisTeste.h"

namespace {

// Answers the windows in turn as each shows, each step with that window.
class Roteiro : public QObject {
  public:
    explicit Roteiro(std::vector<std::function<void(QWidget*)>> passos)
        : passos_(std::move(passos)) {
        qApp->installEventFilter(this);
    }
    ~Roteiro() override { qApp->removeEventFilter(this); }
    size_t Feitos() const { return feitos_; }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        auto* janela = qobject_cast<QDialog*>(objeto);
        if (evento->type() == QEvent::Show && janela && janela->isWindow() &&
            feitos_ < passos_.size()) {
            const size_t passo = feitos_++;
            QTimer::singleShot(0, janela, [this, janela, passo] { passos_[passo](janela); });
        }
        return false;
    }

  private:
    std::vector<std::function<void(QWidget*)>> passos_;
    size_t feitos_ = 0;
};

class ConsultaProcessoVEC : public AmbienteFormularios {};

TEST_F(ConsultaProcessoVEC, EscolhaResumoAteFecharEBotoesDaBase) {
    EntrarComo(kConsultaExecucao);
    MensagensRoteiro mensagens;
    QStringList vistos;
    Roteiro roteiro({
        [&](QWidget* w) {  // a case the district has not: the chooser again
            auto* escolha = qobject_cast<TFormEscolherProcessoVEC*>(w);
            ASSERT_NE(escolha, nullptr);
            escolha->ProcessoEscolhido = 99999;
            escolha->close();
        },
        [&](QWidget* w) {
            auto* escolha = qobject_cast<TFormEscolherProcessoVEC*>(w);
            ASSERT_NE(escolha, nullptr);
            EXPECT_EQ(escolha->ProcessoEscolhido, -1);
            escolha->ProcessoEscolhido = 96101;
            escolha->close();
        },
        [&](QWidget* w) {
            auto* resumo = qobject_cast<TFormResumoProcessoVEC*>(w);
            ASSERT_NE(resumo, nullptr);
            vistos << resumo->strNumeroProcessoVEC->text();
            resumo->close();
        },
        [&](QWidget* w) {
            auto* escolha = qobject_cast<TFormEscolherProcessoVEC*>(w);
            ASSERT_NE(escolha, nullptr);
            escolha->Fechar->click();
        },
    });
    ConsultarProcessoVEC(janela.get());
    EXPECT_EQ(roteiro.Feitos(), 4u);
    EXPECT_EQ(vistos, QStringList{QStringLiteral("57.1")});
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Ultima().toStdString();

    // The base form's buttons: the calculator, the execution cases and the
    // case consultation are installed.
    auto form = TFormModelo::Criar<TFormApensoProcessoVEC>(janela.get());
    EXPECT_TRUE(form->Calculadora->isEnabled());
    EXPECT_TRUE(form->VEC->isEnabled());
    EXPECT_TRUE(form->Processo->isEnabled());
}

}  // namespace
