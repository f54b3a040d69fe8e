/*
 * Checks the controller of a blinking warning label in two ways. The first fixture binds it to a
 * label in a window that is never shown, then calls Exibir and steps the blink, either by calling
 * PiscarTimer directly or by letting the controller's own timer run. The second fixture asks the
 * database whether a case has parties lacking a CPF or CNPJ and passes the answer to Exibir.
 * SetPainel has to come first in both, since it writes the text, sets the font and hides the
 * label.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>
#include <QTimer>
#include <memory>

#include "framework/AmbienteFormularios.h"
#include "framework/PainelAvisoGp412012.h"

namespace {

// Compared in full with the label's text, so a change of wording must be made here and in the
// controller alike.
const QString kAviso = QStringLiteral(
    "ATENÇÃO: A informação do CPF/CNPJ é obrigatória conforme a Resolução GP-41-2012 do Korva e a ausência "
    "desse campo pode trazer impedimento na distribuição do processo.");

bool EmAlerta(const QLabel* painel) {
    return painel->palette().color(QPalette::Window) == QColor(Qt::red) &&
           painel->palette().color(QPalette::WindowText) == QColor(Qt::white);
}

// The background is read from the application's palette, not fixed here, so the check holds under
// any desktop style.
bool EmCoresNormais(const QLabel* painel) {
    return painel->palette().color(QPalette::Window) ==
               QApplication::palette().color(QPalette::Button) &&
           painel->palette().color(QPalette::WindowText) == QColor(Qt::red);
}

// A host window with its panel and the controller bound to it.
class PainelAviso : public ::testing::Test {
  protected:
    void SetUp() override {
        janela = std::make_unique<QWidget>();
        janela->resize(900, 100);
        painel = new QLabel(janela.get());
        painel->setObjectName(QStringLiteral("pnlAvisoGp412012"));
        // The size is set before SetPainel, which picks the font size from the width: 800 gives 8
        // points.
        painel->resize(800, 30);
        aviso.SetPainel(painel);
        aviso.OnExibir = [this](TPainelAvisoGp412012&) { ++exibicoes; };
    }

    // Owns the label. It is declared before the controller, so the controller is destroyed first,
    // while its label still exists.
    std::unique_ptr<QWidget> janela;
    QLabel* painel = nullptr;
    TPainelAvisoGp412012 aviso;
    int exibicoes = 0;
};

TEST_F(PainelAviso, SetPainelEscreveOAvisoEEscondeOPainel) {
    EXPECT_EQ(painel->text(), kAviso);
    // The window is never shown, so isVisible would be false either way; isHidden reads the
    // label's own state.
    EXPECT_TRUE(painel->isHidden());
    EXPECT_TRUE(painel->font().bold());
    EXPECT_EQ(painel->font().pointSize(), 8);
    EXPECT_TRUE(aviso.Piscar);
    EXPECT_FALSE(aviso.Timer()->isActive());
    EXPECT_EQ(aviso.Timer()->interval(), 1000);

    // The larger font starts just above 1200: a width of 1200 keeps 8 points, 1201 takes 10.
    struct {
        int largura;
        int pontos;
    } const larguras[] = {{1200, 8}, {1201, 10}, {1600, 10}};
    for (const auto& caso : larguras) {
        QLabel largo(janela.get());
        largo.resize(caso.largura, 30);
        TPainelAvisoGp412012 outro;
        outro.SetPainel(&largo);
        EXPECT_EQ(largo.font().pointSize(), caso.pontos) << caso.largura;
    }
}

// Odd steps give the normal colours and even ones the alert, so the fourth step ends in alert; the
// fifth call only stops the timer and returns the step to 0.
TEST_F(PainelAviso, PiscaNormalAlertaNormalAlertaEFicaEmAlerta) {
    // The steps the timer runs, one by one.
    aviso.PiscarTimer();
    EXPECT_FALSE(painel->isHidden());
    EXPECT_TRUE(EmCoresNormais(painel));
    aviso.PiscarTimer();
    EXPECT_TRUE(EmAlerta(painel));
    aviso.PiscarTimer();
    EXPECT_TRUE(EmCoresNormais(painel));
    aviso.PiscarTimer();
    EXPECT_TRUE(EmAlerta(painel));
    EXPECT_EQ(aviso.PassoPiscar(), 4);
    // The calls above bypassed the timer, so it is started here; otherwise finding it stopped
    // would prove nothing.
    aviso.Timer()->start();
    aviso.PiscarTimer();  // the end: the timer stops, the colours stay
    EXPECT_TRUE(EmAlerta(painel));
    EXPECT_FALSE(aviso.Timer()->isActive());
    EXPECT_EQ(aviso.PassoPiscar(), 0);
}

TEST_F(PainelAviso, ExibirDuasVezesMostraEPiscaUmaVez) {
    // A short interval keeps the run quick: Exibir takes step 1 itself, leaving four ticks of 5
    // ms.
    aviso.Timer()->setInterval(5);
    aviso.Exibir(true);
    EXPECT_FALSE(painel->isHidden());
    EXPECT_TRUE(EmCoresNormais(painel));
    EXPECT_TRUE(aviso.Timer()->isActive());
    EXPECT_EQ(aviso.PassoPiscar(), 1);
    // No events have been processed yet, so no tick can have moved the step: a value still at 1
    // shows that the repeated call did not restart the blink.
    aviso.Exibir(true);
    EXPECT_EQ(exibicoes, 1);
    EXPECT_EQ(aviso.PassoPiscar(), 1);

    // The timer runs the blink to its end.
    QElapsedTimer relogio;
    relogio.start();
    // The timer fires only while events are processed. The 5-second limit turns a blink that never
    // ends into a failed check instead of a hang.
    while (aviso.Timer()->isActive() && relogio.elapsed() < 5000) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    EXPECT_FALSE(aviso.Timer()->isActive());
    EXPECT_TRUE(EmAlerta(painel));
    EXPECT_EQ(exibicoes, 1);
}

// Exibir(false) hides the label but leaves the timer running, so during a blink the hiding lasts
// only until the next tick.
TEST_F(PainelAviso, EsconderNaoParaUmaPiscadaEmCurso) {
    aviso.Exibir(true);
    aviso.Exibir(false);
    EXPECT_TRUE(painel->isHidden());
    EXPECT_TRUE(aviso.Timer()->isActive());
    aviso.PiscarTimer();  // the next tick shows it again
    EXPECT_FALSE(painel->isHidden());
}

TEST_F(PainelAviso, SemPiscarMostraFixoEmAlerta) {
    aviso.Piscar = false;
    aviso.Exibir(true);
    EXPECT_FALSE(painel->isHidden());
    EXPECT_TRUE(EmAlerta(painel));
    EXPECT_FALSE(aviso.Timer()->isActive());
    EXPECT_EQ(exibicoes, 1);
    aviso.Exibir(true);
    EXPECT_EQ(exibicoes, 1);
    aviso.Exibir(false);
    EXPECT_TRUE(painel->isHidden());
}

// ---------------------------------------------------------------- parties without CPF or CNPJ

// The notice of the case query and of the registration hub, read by the
// registry office's clerk.
class PartesSemDocumento : public AmbienteFormularios {
  protected:
    // A fatal failure in the base SetUp returns only from that function, hence the check before
    // anything is inserted.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
        // Case 9030 and party link 9001 exist in both districts, so a query that ignored the
        // district would mix them up. Party 9001 also holds a type 3 document, which must not hide
        // her CPF.
        ExecutarAdmin(QStringLiteral(
            // Ids far from the demonstration's own.
            "insert into tblProcesso (intProcessoId, intMunicipioComarcaId) values (9030, 2101), (9030, 2102);"
            "insert into tblParte (intParteId, strParte) values"
            " (9001, 'ANA COM CPF'), (9002, 'EMPRESA COM CNPJ'), (9003, 'BRUNO SO COM RG'),"
            " (9004, 'CARLA SEM DOCUMENTO');"
            "insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento) values"
            " (9001, 1, '52998224725'), (9001, 3, '1234567'), (9002, 2, '11222333000181'), (9003, 3, '7654321');"
            // The neighbour's case 9030 has a party without document.
            "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId, intParteId) values"
            " (9001, 2101, 9030, 9001), (9002, 2101, 9030, 9002), (9001, 2102, 9030, 9004);"));
    }

    bool SemDocumento() {
        return TPainelAvisoGp412012::ExistemPartesSemDocumento(sessao->ComarcaId, 9030,
                                                               sessao->Conexao);
    }
};

TEST_F(PartesSemDocumento, PainelSegueAsPartesDoProcesso) {
    QWidget janela;
    auto* painel = new QLabel(&janela);
    TPainelAvisoGp412012 aviso;
    aviso.SetPainel(painel);

    // Every party has a CPF or a CNPJ: the panel stays hidden.
    aviso.Exibir(SemDocumento());
    EXPECT_TRUE(painel->isHidden());

    // A party with only an identity card counts as without document.
    ExecutarAdmin(
        QStringLiteral("insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId,"
                       " intProcessoId, intParteId) values (9003, 2101, 9030, 9003)"));
    aviso.Exibir(SemDocumento());
    EXPECT_FALSE(painel->isHidden());

    // Given a CPF, the case is complete again.
    ExecutarAdmin(QStringLiteral(
        "insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento)"
        " values (9003, 1, '11144477735')"));
    aviso.Exibir(SemDocumento());
    // The blink begun by the previous display may still be running; the label is checked right
    // after the call, before a tick can show it again.
    EXPECT_TRUE(painel->isHidden());

    // An excluded party is counted like the others.
    ExecutarAdmin(QStringLiteral(
        "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId,"
        " intProcessoId, intParteId, bolParteExcluida) values (9004, 2101, 9030, 9004, 'S')"));
    // Party 9003 has a CPF by now, so only the excluded 9004 can make this true.
    EXPECT_TRUE(SemDocumento());
}

TEST_F(PartesSemDocumento, OutroDistritoEOutroProcesso) {
    EXPECT_FALSE(SemDocumento());
    // The same case number gives the opposite answer here, because its only party in district 2102
    // is 9004, who has no document.
    EXPECT_TRUE(TPainelAvisoGp412012::ExistemPartesSemDocumento(2102, 9030, sessao->Conexao));
    // A case without parties has no party without document.
    EXPECT_FALSE(TPainelAvisoGp412012::ExistemPartesSemDocumento(2101, 9031, sessao->Conexao));
}

}  // namespace
