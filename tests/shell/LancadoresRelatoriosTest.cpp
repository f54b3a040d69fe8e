// The main window's launchers of the reports their filter dialog prints:
// the dialog comes configured for its report, "&Imprimir" previews the
// report of the choices, and a cancelled dialog previews nothing.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <optional>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormSelecionarDataCartorio.h"
#include "framework/FormSelecionarDataVara.h"
#include "framework/FormSelecionarDataVaraJuiz.h"
#include "platform/relatorio/JanelaPrevia.h"
#include "shell/FormPrincipal.h"
#include "shell/LancadoresRelatorios.h"
#include "support/AmbientePrincipalPerfil.h"

namespace {

// Every launcher here is an item of the registry office's reports menu: the
// window is the clerk's, logged on as he is.
class LancadoresRelatoriosTest : public AmbientePrincipalPerfil {
  protected:
    // Closes the next preview, counting it.
    void FecharPrevia() {
        AoAbrirModal<relatorio::JanelaPrevia>([this](relatorio::JanelaPrevia* previa) {
            ++previas;
            previa->reject();
        });
    }

    int previas = 0;
};

// Improbity (tag 1) and crimes against life (tag 2): the current month is
// offered; "&Imprimir" with every court previews once and closes the dialog.
TEST_F(LancadoresRelatoriosTest, PeriodoEVaraImprimeORelatorioDaEtiqueta) {
    struct Caso {
        const char* nome;
        void (*lancar)(TFormPrincipal&);
        int tag;
    };
    const Caso casos[] = {{"improbidade", LancarImprobidadeAdministrativa, 1},
                          {"crimes contra a vida", LancarCrimesContraVida, 2}};
    const QDate hoje = QDate::currentDate();
    const QDate primeiro(hoje.year(), hoje.month(), 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        previas = 0;
        int tag = -1;
        QDate inicio, fim;
        bool transitoVisivel = false;
        bool fechou = false;
        AoAbrirModal<TFormSelecionarDataVara>([&](TFormSelecionarDataVara* dialogo) {
            tag = dialogo->Tag;
            inicio = dialogo->DataInicial->Date().date();
            fim = dialogo->DataFinal->Date().date();
            transitoVisivel = !dialogo->cbTransitoJulgado->isHidden();
            dialogo->DataInicial->SetDate(QDate(2024, 1, 1).startOfDay());
            dialogo->DataFinal->SetDate(QDate(2024, 12, 31).startOfDay());
            dialogo->CkVara->setChecked(true);
            FecharPrevia();
            dialogo->btnImprimirClick();
            fechou = !dialogo->isVisible();
            if (!fechou) dialogo->reject();
        });
        c.lancar(*principal);
        EXPECT_EQ(tag, c.tag);
        EXPECT_EQ(inicio, primeiro);
        EXPECT_EQ(fim, primeiro.addDays(30));
        EXPECT_EQ(transitoVisivel, c.tag == 1);
        EXPECT_EQ(previas, 1);
        EXPECT_TRUE(fechou);
        EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    }
}

TEST_F(LancadoresRelatoriosTest, DialogoCanceladoNaoImprime) {
    AoAbrirModal<TFormSelecionarDataVara>(
        [](TFormSelecionarDataVara* d) { d->btnCancelar->click(); });
    LancarImprobidadeAdministrativa(*principal);
    // A preview would still be open, or have been counted by a handler: none was asked.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(previas, 0);
}

// The movements per registry office, from the registry office's menu and from
// the judge's: the clerk counts his own office, fixed; the judge, who has no
// office of his own, starts from every office and may pick one. Each
// "&Imprimir" previews and the dialog stays open for the next report.
TEST_F(LancadoresRelatoriosTest, MovimentosPorSecretariaImprimeNoDialogo) {
    struct Caso {
        const char* nome;
        std::function<void()> entrar;
        bool doUsuario;  // the office is the user's own, fixed
    };
    const Caso casos[] = {
        {"escrivao", [this] { EntrarNaJanelaComo(kEscrivao); }, true},
        {"rolCartorio", [this] { EntrarNaJanelaComoPapel(QStringLiteral("rolCartorio")); }, true},
        {"juiz", [this] { EntrarNaJanelaComo(kJuiz); }, false},
        {"rolMagistrado", [this] { EntrarNaJanelaComoPapel(QStringLiteral("rolMagistrado")); },
         false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.entrar();
        mensagens.Limpar();
        previas = 0;
        bool todasHabilitada = !caso.doUsuario;
        bool listaHabilitada = !caso.doUsuario;
        bool outrosPaineis = true;
        QString periodo;
        QStringList secretarias;
        QList<std::optional<int>> escolhidas;
        bool aberto = false;
        AoAbrirModal<TFormSelecionarDataCartorio>([&](TFormSelecionarDataCartorio* dialogo) {
            todasHabilitada = dialogo->CkCartorio->isEnabled();
            listaHabilitada = dialogo->intCartorioId->isEnabled();
            outrosPaineis = !dialogo->pnlVara->isHidden() ||
                            !dialogo->pnlProcessoStatus->isHidden() ||
                            !dialogo->pnlSituacaoAudiencia->isHidden() ||
                            !dialogo->pnlCompetenciaClasse->isHidden();
            periodo = dialogo->lblPeriodo->text();
            dialogo->DataInicial->SetDate(QDate(2024, 1, 1).startOfDay());
            dialogo->DataFinal->SetDate(QDate(2024, 12, 31).startOfDay());
            FecharPrevia();
            dialogo->btnImprimir->click();
            escolhidas << dialogo->Filtro().cartorio;
            secretarias << dialogo->Filtro().nomeCartorio;
            if (!caso.doUsuario) {
                // Another office of the forum, chosen in the list "Todas" gives back.
                dialogo->CkCartorio->click();
                EXPECT_TRUE(dialogo->intCartorioId->isEnabled());
                dialogo->intCartorioId->SetLookupValue(QStringLiteral("2"));
                FecharPrevia();
                dialogo->btnImprimir->click();
                escolhidas << dialogo->Filtro().cartorio;
                secretarias << dialogo->Filtro().nomeCartorio;
            }
            aberto = dialogo->isVisible();
            dialogo->btnCancelarClick();
        });
        LancarMovimentosPorSecretaria(*principal);
        EXPECT_EQ(todasHabilitada, !caso.doUsuario);
        EXPECT_EQ(listaHabilitada, false);
        EXPECT_FALSE(outrosPaineis);
        EXPECT_EQ(periodo, QStringLiteral("Período (data para sentença é a data do movimento)"));
        if (caso.doUsuario) {
            EXPECT_EQ(escolhidas, QList<std::optional<int>>{1});
            EXPECT_EQ(secretarias, QStringList{QStringLiteral("Cartório do 1º Ofício")});
        } else {
            EXPECT_EQ(escolhidas, (QList<std::optional<int>>{std::nullopt, 2}));
            EXPECT_EQ(secretarias, (QStringList{QStringLiteral("TODAS AS SECRETARIAS"),
                                                QStringLiteral("Secretaria da 2ª Vara Criminal")}));
        }
        EXPECT_EQ(previas, escolhidas.size());
        EXPECT_TRUE(aberto);
        EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    }
}

// The conclusions report: a new court-and-judge dialog for every report,
// with the movement period on, no year or semesters, the clerk's court, one
// judge chosen from the list (never every judge) and the report's options;
// the loop ends when a dialog is cancelled.
TEST_F(LancadoresRelatoriosTest, RecebimentoConclusosNovoDialogoAteCancelar) {
    struct Visto {
        bool periodoVisivel = false, periodoMarcado = false, anoOculto = false;
        bool varaVisivel = false, juizVisivel = false, todosJuizesHabilitado = true;
        bool exigirJuiz = true, opcoesVisiveis = false;
        int altura = 0;
        QString vara, juiz;
    } visto;
    bool segundo = false;
    bool segundoComPadroes = false;
    AoAbrirModal<TFormSelecionarDataVaraJuiz>([&](TFormSelecionarDataVaraJuiz* d) {
        visto.periodoVisivel = d->bolFiltraPeriodo->isVisible();
        visto.periodoMarcado = d->bolFiltraPeriodo->isChecked();
        visto.anoOculto = d->cbbxAno->isHidden() && d->lblAno->isHidden() &&
                          d->rbPrimSemestre->isHidden() && d->rbSegSemestre->isHidden();
        visto.varaVisivel = d->grbVara->isVisible();
        visto.juizVisivel = d->grbJuiz->isVisible();
        visto.todosJuizesHabilitado = d->chkJuiz->isEnabled() || d->chkJuiz->isChecked();
        visto.exigirJuiz = d->ExigirJuiz;
        visto.opcoesVisiveis = d->grbOpcoes->isVisible();
        visto.altura = d->height();
        visto.vara = d->intVaraId->LookupValue();
        visto.juiz = d->intJuizId->LookupValue();
        d->DataInicial->SetDate(QDate(2025, 10, 1).startOfDay());
        d->DataFinal->SetDate(QDate(2025, 11, 30).startOfDay());
        d->rbConclusos->setChecked(true);
        d->rbTodos->setChecked(true);
        FecharPrevia();
        AoAbrirModal<TFormSelecionarDataVaraJuiz>(
            [&](TFormSelecionarDataVaraJuiz* outro) {
                segundo = true;
                // A new dialog, with its own defaults rather than the last choices.
                segundoComPadroes =
                    outro->rbDevolvidos->isChecked() && outro->rbNaoRecebidos->isChecked();
                outro->btnCancelar->click();
            },
            500);
        d->btnImprimirClick();
    });
    LancarRecebimentoConclusos(*principal);
    EXPECT_TRUE(visto.periodoVisivel);
    EXPECT_TRUE(visto.periodoMarcado);
    EXPECT_TRUE(visto.anoOculto);
    EXPECT_TRUE(visto.varaVisivel);
    EXPECT_TRUE(visto.juizVisivel);
    EXPECT_FALSE(visto.todosJuizesHabilitado);
    EXPECT_FALSE(visto.exigirJuiz);
    EXPECT_TRUE(visto.opcoesVisiveis);
    EXPECT_GE(visto.altura, 396);
    EXPECT_EQ(visto.vara, QStringLiteral("1"));
    EXPECT_FALSE(visto.juiz.isEmpty());
    EXPECT_EQ(previas, 1);
    EXPECT_TRUE(segundo);
    EXPECT_TRUE(segundoComPadroes);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
}

}  // namespace
