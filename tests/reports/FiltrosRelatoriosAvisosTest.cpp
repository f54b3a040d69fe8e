// What the report filters tell the clerk beyond their refusals: the court to
// choose before the competence, a report that failed to run, and the period
// captions that empty a date.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "reports/FormSelecaoProcessoCargaVista.h"
#include "reports/FormSelecionarDataVaraMovimento.h"
#include "reports/FormSelecionarProcessosParados.h"
#include "reports/FormSelecionarSetor.h"

namespace {

class FiltrosRelatoriosAvisosTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // The registry office's reports, printed by its clerk.
        EntrarComo(kEscrivao);
    }

    // The report's procedure refuses to run, as a database in trouble would.
    void ProcedimentoFalha(const QString& assinatura, const QString& retorno) {
        ExecutarAdmin(QStringLiteral("create or replace function %1 returns table (%2)"
                                     " language plpgsql as $$ begin"
                                     " raise exception 'Consulta indisponível.'; end $$")
                          .arg(assinatura, retorno));
    }

    static void Clicar(QWidget* alvo) {
        const QPointF ponto(2, 2);
        QMouseEvent apertou(QEvent::MouseButtonPress, ponto, alvo->mapToGlobal(ponto),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(alvo, &apertou);
        QMouseEvent soltou(QEvent::MouseButtonRelease, ponto, alvo->mapToGlobal(ponto),
                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(alvo, &soltou);
    }

    int previstos = 0;
};

// A failed run names the report: the idle cases with the failure's text, the
// court's active cases with the fixed words; nothing is previewed.
TEST_F(FiltrosRelatoriosAvisosTest, FalhaAoExecutarOuImprimir) {
    ProcedimentoFalha(
        QStringLiteral("sp_ProcessosAtivosParados(p_intVaraId integer,"
                       " p_intMunicipioComarcaId integer, p_diasParados integer)"),
        QStringLiteral("strVara text, strNumeroUnico text, intProcessoId integer,"
                       " dtaMovimento text, descMovimento text, DiasParados integer"));
    ProcedimentoFalha(
        QStringLiteral("sp_Relatorio_ProcessosAtivosdaVara(p_intMunicipioComarcaId integer,"
                       " p_intVaraId integer, p_intSetorId integer, p_chrTipo text)"),
        QStringLiteral("strNumeroUnico text, strProcessoStatus text, dtaRemessaDDMMAAAA text,"
                       " dtaRecebimentoDDMMAAAA text, parteAtiva text, partePassiva text,"
                       " intProcessoId integer, strVara text, strSetor text, qtd bigint"));

    TFormSelecionarProcessosParados parados(janela.get());
    parados.Mostrar = [this](TFormRelatorioBasico&) { ++previstos; };
    parados.show();
    parados.btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "Erro ao executar consulta de Processos Parados:\rConsulta indisponível.")});

    mensagens.Limpar();
    TFormSelecionarSetor setor(janela.get());
    setor.Mostrar = [this](TFormRelatorioBasico&) { ++previstos; };
    setor.show();
    setor.chkTodosSetores->setChecked(true);
    for (int tipo : {1, 2}) {
        setor.TipoRelatorio = tipo;
        setor.btnImprimirClick();
    }
    EXPECT_EQ(mensagens.Textos(), (QStringList{QStringLiteral("Erro ao imprimir relatório"),
                                               QStringLiteral("Erro ao imprimir relatório")}));
    EXPECT_EQ(previstos, 0);
}

// The distribution's movements report leaves the court free: entering the
// competence list before a court is chosen sends the clerk back to the court;
// with a court, or "Todas", the list is entered without a word.
TEST_F(FiltrosRelatoriosAvisosTest, CompetenciaDepoisDaVara) {
    EntrarComo(kDistribuidor);
    auto dialogo = TFormSelecionarData::Criar<TFormSelecionarDataVaraMovimento>(janela.get());
    dialogo->CartorioId = 0;
    dialogo->show();
    dialogo->chkTodosCompetencia->setChecked(false);
    dialogo->chkTodosCompetenciaClick();
    dialogo->ChkVara->setChecked(false);
    dialogo->ChkVaraClick();
    ASSERT_TRUE(dialogo->intVaraId->isEnabled());

    dialogo->dbLkpCompetenciaNaturezaEnter();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Defina as opções de vara!")});
    EXPECT_EQ(dialogo->focusWidget(), dialogo->intVaraId);

    mensagens.Limpar();
    dialogo->intVaraId->SetLookupValue(QStringLiteral("1"));
    dialogo->dbLkpCompetenciaNaturezaEnter();
    dialogo->intVaraId->SetLookupValue(QString());
    dialogo->ChkVara->setChecked(true);
    dialogo->ChkVaraClick();
    dialogo->dbLkpCompetenciaNaturezaEnter();
    EXPECT_TRUE(mensagens.Textos().isEmpty());
}

// "Vazio = desde do início" and "Vazio = até o final" empty their date when
// clicked, and only theirs.
TEST_F(FiltrosRelatoriosAvisosTest, RotulosDoPeriodoEsvaziamAData) {
    TformSelecaoProcessoCargaVista dialogo(janela.get());
    dialogo.show();
    auto* inicio = dialogo.findChild<QLabel*>(QStringLiteral("lblVazioDataInicial"));
    auto* fim = dialogo.findChild<QLabel*>(QStringLiteral("lblVazioDataFinal"));
    ASSERT_TRUE(inicio && fim);
    EXPECT_EQ(inicio->text(), QStringLiteral("Vazio = desde do início"));
    EXPECT_EQ(fim->text(), QStringLiteral("Vazio = até o final"));

    dialogo.DataInicial->setText(QStringLiteral("01/05/2020"));
    dialogo.DataFinal->setText(QStringLiteral("31/05/2020"));
    Clicar(inicio);
    EXPECT_FALSE(dialogo.DataInicial->Date().isValid());
    EXPECT_EQ(dialogo.DataFinal->text(), QStringLiteral("31/05/2020"));
    Clicar(fim);
    EXPECT_FALSE(dialogo.DataFinal->Date().isValid());
}

}  // namespace
