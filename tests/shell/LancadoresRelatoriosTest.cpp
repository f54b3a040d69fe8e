// The main window's launchers of the reports their filter dialog prints:
// the dialog comes configured for its report, "&Imprimir" previews the
// report of the choices, and a cancelled dialog previews nothing.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <memory>

#include "framework/AmbienteFormularios.h"
#include "framework/FormSelecionarDataCartorio.h"
#include "framework/FormSelecionarDataVara.h"
#include "shell/FormPrincipal.h"
#include "shell/LancadoresRelatorios.h"
#include "support/AmbienteEscrivao.h"

namespace {

class LancadoresRelatoriosTest : public AmbientePrincipalEscrivao {
  protected:
    // Closes the next preview, counting it.
    void FecharPrevia() {
        AoAbrirModal<QPrintPreviewDialog>([this](QPrintPreviewDialog* previa) {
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

// The movements per registry office: one office, never "Todas"; the dialog
// previews and stays open for the next report.
TEST_F(LancadoresRelatoriosTest, MovimentosPorSecretariaImprimeNoDialogo) {
    bool todasHabilitada = true;
    bool outrosPaineis = true;
    QString periodo;
    bool aberto = false;
    AoAbrirModal<TFormSelecionarDataCartorio>([&](TFormSelecionarDataCartorio* dialogo) {
        todasHabilitada = dialogo->CkCartorio->isEnabled();
        outrosPaineis = !dialogo->pnlVara->isHidden() || !dialogo->pnlProcessoStatus->isHidden() ||
                        !dialogo->pnlSituacaoAudiencia->isHidden() ||
                        !dialogo->pnlCompetenciaClasse->isHidden();
        periodo = dialogo->lblPeriodo->text();
        dialogo->DataInicial->SetDate(QDate(2024, 1, 1).startOfDay());
        dialogo->DataFinal->SetDate(QDate(2024, 12, 31).startOfDay());
        dialogo->intCartorioId->SetLookupValue(QStringLiteral("1"));
        FecharPrevia();
        dialogo->btnImprimirClick();
        aberto = dialogo->isVisible();
        dialogo->btnCancelarClick();
    });
    LancarMovimentosPorSecretaria(*principal);
    EXPECT_FALSE(todasHabilitada);
    EXPECT_FALSE(outrosPaineis);
    EXPECT_EQ(periodo, QStringLiteral("Período (data para sentença é a data do movimento)"));
    EXPECT_EQ(previas, 1);
    EXPECT_TRUE(aberto);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
}

}  // namespace
