// The case-chooser loops of the main window: the chooser, the form on the
// chosen case, the chooser again, until it is cancelled; the F5 switch that
// skips the chooser; and the loops of the choosers other work installs.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "framework/FormBasico.h"
#include "records/BuscaProcesso.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "records/FormLocalizacaoProcesso.h"
#include "shell/FormPrincipal.h"
#include "shell/MenuPrincipal.h"
#include "support/AmbientePrincipalPerfil.h"

namespace {

// The loops belong to the main window: the clerk's session is the window's
// own, on the test database, logged on as he is (the location and the case
// query are items of the registry office's menu).
class LacosEscolhaProcessoTest : public AmbientePrincipalPerfil {
  protected:
    // Chooses a case in the chooser by its old number.
    static void Escolher(TFormEscolherProcessoNovo2* escolha, int processo) {
        escolha->BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroAntigo);
        escolha->edtNumeroAntigo->setText(QString::number(processo));
        escolha->btPesquisar->click();
    }

    QStringList eventos;
};

QString Estado(TFormLocalizacaoProcesso* form) {
    return QStringLiteral("form %1%2")
        .arg(form->intProcessoId->text(),
             form->BolEscolherProcesso->isChecked() ? QStringLiteral(" F5") : QString());
}

// The chooser, the location form on the chosen case, the same chooser again
// after the form closes, until the chooser is closed; then both are freed.
TEST_F(LacosEscolhaProcessoTest, EscolheAbreEVoltaAteCancelar) {
    QPointer<TFormLocalizacaoProcesso> alvo =
        TFormModelo::Criar<TFormLocalizacaoProcesso>(principal.get()).release();
    QPointer<TFormEscolherProcessoNovo2> primeira;
    AoAbrirModal<TFormEscolherProcessoNovo2>([&](TFormEscolherProcessoNovo2* escolha) {
        eventos << QStringLiteral("escolha");
        primeira = escolha;
        EXPECT_TRUE(escolha->ModoEscolha);
        EXPECT_TRUE(escolha->ConsultaAmpliada);
        EXPECT_FALSE(escolha->ConsultaExcepcional);
        EXPECT_EQ(FormEscolherProcessoNovo2(), escolha);
        AoAbrirModal<TFormLocalizacaoProcesso>([&](TFormLocalizacaoProcesso* form) {
            eventos << Estado(form);
            AoAbrirModal<TFormLocalizacaoProcesso>([&](TFormLocalizacaoProcesso* mesmo) {
                eventos << Estado(mesmo);
                AoAbrirModal<TFormEscolherProcessoNovo2>([&](TFormEscolherProcessoNovo2* denovo) {
                    eventos << QStringLiteral("escolha");
                    EXPECT_EQ(denovo, primeira.data());
                    EXPECT_EQ(denovo->ProcessoEscolhido, -1);
                    denovo->Fechar->click();
                });
                mesmo->Fechar->click();
            });
            form->Fechar->click();
            // Closed with its button: the chooser comes back; choose 124.
        });
        Escolher(escolha, 123);
    });
    // Between the two forms the chooser shows again and 124 is chosen there.
    bool segunda = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* escolha =
            qobject_cast<TFormEscolherProcessoNovo2*>(QApplication::activeModalWidget());
        if (escolha && eventos.size() == 2 && !segunda) {
            segunda = true;
            eventos << QStringLiteral("escolha");
            Escolher(escolha, 124);
        }
    });
    vigia.start(5);
    principal->AbrirFormularioProcesso(alvo.data(), true);
    vigia.stop();
    EXPECT_EQ(eventos, (QStringList{QStringLiteral("escolha"), QStringLiteral("form 123 F5"),
                                    QStringLiteral("escolha"), QStringLiteral("form 124 F5"),
                                    QStringLiteral("escolha")}));
    EXPECT_TRUE(alvo.isNull());
    EXPECT_TRUE(primeira.isNull());
    EXPECT_EQ(FormEscolherProcessoNovo2(), nullptr);
}

// F5 in the form reopens it on the new case without the chooser.
TEST_F(LacosEscolhaProcessoTest, AlternarPulaAEscolha) {
    auto* alvo = TFormModelo::Criar<TFormLocalizacaoProcesso>(principal.get()).release();
    int escolhas = 0;
    AoAbrirModal<TFormEscolherProcessoNovo2>([&](TFormEscolherProcessoNovo2* escolha) {
        ++escolhas;
        AoAbrirModal<TFormLocalizacaoProcesso>([&](TFormLocalizacaoProcesso* form) {
            eventos << Estado(form);
            AoAbrirModal<TFormLocalizacaoProcesso>([&](TFormLocalizacaoProcesso* trocado) {
                eventos << Estado(trocado);
                AoAbrirModal<TFormEscolherProcessoNovo2>([&](TFormEscolherProcessoNovo2* fim) {
                    ++escolhas;
                    fim->Fechar->click();
                });
                trocado->Fechar->click();
            });
            mensagens.Digitar(QStringLiteral("0000124-62.2024.8.26.4101"));
            int tecla = Qt::Key_F5;
            form->FormKeyDown(tecla, Qt::NoModifier);
        });
        Escolher(escolha, 123);
    });
    principal->AbrirFormularioProcesso(alvo, false);
    EXPECT_EQ(eventos, (QStringList{QStringLiteral("form 123 F5"), QStringLiteral("form 124 F5")}));
    EXPECT_EQ(escolhas, 2);
    EXPECT_FALSE(principal->Sessao.AlternarPendente);
}

// Closing the chooser at once shows no form; both go.
TEST_F(LacosEscolhaProcessoTest, CancelarLogoNaoAbreOFormulario) {
    QPointer<TFormLocalizacaoProcesso> alvo =
        TFormModelo::Criar<TFormLocalizacaoProcesso>(principal.get()).release();
    bool abriu = false;
    QObject::connect(alvo.data(), &QDialog::finished, [&abriu] { abriu = true; });
    AoAbrirModal<TFormEscolherProcessoNovo2>(
        [](TFormEscolherProcessoNovo2* escolha) { escolha->Fechar->click(); });
    principal->EscolherProcessoEAbrir(alvo.data(), false, true, true);
    EXPECT_FALSE(abriu);
    EXPECT_TRUE(alvo.isNull());
}

// A form without the check box still receives its case.
TEST_F(LacosEscolhaProcessoTest, FormularioSemMarcaDeEscolha) {
    QPointer<QDialog> alvo = new QDialog(principal.get());
    auto* id = new QLineEdit(alvo);
    id->setObjectName(QStringLiteral("intProcessoId"));
    QString recebido;
    QObject::connect(alvo.data(), &QDialog::finished, [&] { recebido = id->text(); });
    AoAbrirModal<TFormEscolherProcessoNovo2>([&](TFormEscolherProcessoNovo2* escolha) {
        AoAbrirModal<QDialog>([&](QDialog* form) {
            AoAbrirModal<TFormEscolherProcessoNovo2>(
                [](TFormEscolherProcessoNovo2* fim) { fim->Fechar->click(); });
            form->reject();
        });
        Escolher(escolha, 124);
    });
    principal->AbrirFormularioProcessoOpcoes(alvo.data(), false, false);
    EXPECT_EQ(recebido, QStringLiteral("124"));
    EXPECT_TRUE(alvo.isNull());
}

// The menu items wired to the case query and to the location loop.
TEST_F(LacosEscolhaProcessoTest, ItensDeMenu) {
    principal->Menu =
        std::make_unique<MenuPrincipal>(*principal->menuBar(), *principal, AbridoresDoPrograma());
    bool consultou = false;
    AoAbrirModal<TFormEscolherProcessoNovo2>([&consultou](TFormEscolherProcessoNovo2* consulta) {
        consultou = !consulta->ModoEscolha;
        consulta->Fechar->click();
    });
    principal->Menu->Item("ConsultarProcesso7")->trigger();
    EXPECT_TRUE(consultou);

    QAction* localizacao = principal->Menu->Item("CadastrarLocalizaodoProcesso1");
    ASSERT_TRUE(localizacao->isEnabled());
    bool ampliada = false;
    AoAbrirModal<TFormEscolherProcessoNovo2>([&ampliada](TFormEscolherProcessoNovo2* escolha) {
        ampliada = escolha->ModoEscolha && escolha->ConsultaAmpliada;
        escolha->Fechar->click();
    });
    localizacao->trigger();
    EXPECT_TRUE(ampliada);
    // The record-editing screens' "Consultar" opens the same query.
    EXPECT_TRUE(static_cast<bool>(TFormBasico::AbrirConsultaProcessos));
}

// The penal-execution loop with the chooser its work installs: the id into
// "intProcessoVECId" until the chooser gives no case.
class EscolhaFalsa : public QDialog {
  public:
    explicit EscolhaFalsa(QWidget* dono, QList<int> ids) : QDialog(dono), ids_(std::move(ids)) {}
    int Escolhido() const { return atual_; }

  protected:
    void showEvent(QShowEvent* evento) override {
        QDialog::showEvent(evento);
        atual_ = ids_.isEmpty() ? -1 : ids_.takeFirst();
        QTimer::singleShot(0, this, &QDialog::accept);
    }

  private:
    QList<int> ids_;
    int atual_ = -1;
};

class AlvoFalso : public QDialog {
  public:
    explicit AlvoFalso(QWidget* dono, QStringList& recebidos)
        : QDialog(dono), recebidos_(recebidos) {
        auto* id = new QLineEdit(this);
        id->setObjectName(QStringLiteral("intProcessoVECId"));
    }

  protected:
    void showEvent(QShowEvent* evento) override {
        QDialog::showEvent(evento);
        recebidos_ << findChild<QLineEdit*>(QStringLiteral("intProcessoVECId"))->text();
        QTimer::singleShot(0, this, &QDialog::accept);
    }

  private:
    QStringList& recebidos_;
};

TEST_F(LacosEscolhaProcessoTest, LacoDeExecucaoPenalComEscolhaInstalada) {
    QStringList recebidos;
    // The program installs its chooser; without one the loop refuses.
    const TFormPrincipal::EscolhaEmLaco instalada = TFormPrincipal::EscolhaProcessoVEC;
    EXPECT_TRUE(instalada.Criar && instalada.Escolhido && instalada.Fechado);
    TFormPrincipal::EscolhaProcessoVEC = {};
    QPointer<AlvoFalso> alvo = new AlvoFalso(principal.get(), recebidos);
    EXPECT_THROW(principal->EscolherProcessoVECEAbrir(alvo.data()), std::logic_error);
    EXPECT_TRUE(alvo.isNull());

    QPointer<EscolhaFalsa> escolha;
    TFormPrincipal::EscolhaProcessoVEC.Criar = [&escolha](TFormPrincipal& p) {
        escolha = new EscolhaFalsa(&p, {501, 502});
        return escolha.data();
    };
    int preparacoes = 0;
    TFormPrincipal::EscolhaProcessoVEC.AntesDeMostrar = [&preparacoes](QWidget&) { ++preparacoes; };
    TFormPrincipal::EscolhaProcessoVEC.Escolhido = [](const QWidget& e) {
        return static_cast<const EscolhaFalsa&>(e).Escolhido();
    };
    TFormPrincipal::EscolhaProcessoVEC.Fechado = [](const QWidget&) { return false; };
    alvo = new AlvoFalso(principal.get(), recebidos);
    principal->EscolherProcessoVECEAbrir(alvo.data());
    TFormPrincipal::EscolhaProcessoVEC = instalada;
    EXPECT_EQ(recebidos, (QStringList{QStringLiteral("501"), QStringLiteral("502")}));
    EXPECT_EQ(preparacoes, 3);
    EXPECT_TRUE(alvo.isNull());
    EXPECT_TRUE(escolha.isNull());
}

}  // namespace
