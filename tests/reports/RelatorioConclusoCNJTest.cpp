// The CNJ conclusos report and its filter over the demonstration district:
// case 2303 of registry office 1 (competence 2, judge 1) is concluded since
// 03/11/2025; case 313 (with the judge since 20/10/2025) belongs to office 2
// and is never listed for the clerk of office 1. The test gives both a
// magistrate's movement before their conclusion, without which none is
// listed.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "reports/FormRelatorioConclusoCNJ.h"
#include "reports/FormSelecionaRelatorioCNJ.h"
#include "support/EscolhaLista.h"

namespace {

class RelatorioConclusoCNJTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
        dialogo = std::make_unique<TFormSelecionaRelatorioCNJ>(janela.get());
        dialogo->Mostrar = [this](TFormRelatorioBasico& relatorio) {
            ++impressos;
            documento = relatorio.Gerar();
        };
        dialogo->show();
    }
    void TearDown() override {
        dialogo.reset();
        AmbienteFormularios::TearDown();
    }
    void MovimentoDoJuizAntes(int processo) {
        ExecutarAdmin(
            QStringLiteral("insert into tblMovimento (intMovimentoId, intMunicipioComarcaId,"
                           " intProcessoId, dtaMovimento, intTipoMovimentoCNJId)"
                           " select max(intMovimentoId) + 1, 2101, %1, '2025-10-01 08:00', 193"
                           "   from tblMovimento where intMunicipioComarcaId = 2101")
                .arg(processo));
    }
    QStringList Textos(const QString& elemento) const {
        QStringList textos;
        for (int p = 0; p < documento.NumeroPaginas(); ++p)
            for (const auto& item : documento.ItensDoElemento(p, elemento)) textos << item.texto;
        return textos;
    }
    // As the clerk picks a row of the list.

    std::unique_ptr<TFormSelecionaRelatorioCNJ> dialogo;
    relatorio::Documento documento;
    int impressos = 0;
};

TEST_F(RelatorioConclusoCNJTest, RecusasDoFiltro) {
    EXPECT_TRUE(dialogo->chkTodosCompetencia->isChecked());
    EXPECT_TRUE(dialogo->chkTodosClasse->isChecked());
    EXPECT_FALSE(dialogo->dbLkpCompetenciaNatureza->isEnabled());
    EXPECT_FALSE(dialogo->dbLkpCNJTipo->isEnabled());
    EXPECT_TRUE(dialogo->rbMaisDe->isChecked());

    // Both "Todos" checked, no judge and "Todos os Juízes" clear.
    dialogo->btnImprimirClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("É necessário selecionar o Juiz"));
    dialogo->chkTodosJuizes->setChecked(true);
    EXPECT_TRUE(dialogo->intJuizId->isHidden());

    dialogo->chkTodosCompetencia->setChecked(false);
    EXPECT_TRUE(dialogo->dbLkpCompetenciaNatureza->isEnabled());
    EXPECT_FALSE(dialogo->chkTodosClasse->isEnabled());
    dialogo->btnImprimirClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("É necessário selecionar a competência"));

    // A competence chosen: the class list becomes its leaf classes, and a
    // class must then be chosen.
    Escolher(dialogo->dbLkpCompetenciaNatureza, QStringLiteral("C2"));
    EXPECT_TRUE(dialogo->dbLkpCNJTipo->isEnabled());
    EXPECT_TRUE(dialogo->chkTodosClasse->isEnabled());
    EXPECT_FALSE(dialogo->chkTodosClasse->isChecked());
    dialogo->btnImprimirClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("É necessário selecionar o tipo"));
    EXPECT_EQ(impressos, 0);
}

// Cases still with the judge, the longest concluded first; the empty report
// prints "0".
TEST_F(RelatorioConclusoCNJTest, ListaOsConclusosComOsFiltros) {
    dialogo->chkTodosJuizes->setChecked(true);
    dialogo->btnImprimirClick();
    EXPECT_EQ(impressos, 1);
    EXPECT_TRUE(Textos(QStringLiteral("intprocessoid")).isEmpty());  // none before a judge's act
    EXPECT_EQ(Textos(QStringLiteral("QRExpr1")), QStringList{QStringLiteral("0")});

    MovimentoDoJuizAntes(2303);
    MovimentoDoJuizAntes(313);
    // Another district numbers its offices too: its office 1 is not this one,
    // and the case is listed once.
    ExecutarAdmin(
        QStringLiteral("insert into tblCartorio (intCartorioId, intMunicipioComarcaId,"
                       " strCartorio) values (1, 2120, 'Cartório de outra comarca')"));
    struct Caso {
        const char* nome;
        std::function<void()> preparar;
        QStringList esperados;
    };
    const QStringList listado{QStringLiteral("2303")};
    const Caso casos[] = {
        {"todos", [] {}, listado},
        {"juiz 1",
         [this] {
             dialogo->chkTodosJuizes->setChecked(false);
             Escolher(dialogo->intJuizId, QStringLiteral("1"));
         },
         listado},
        {"juiz 2",
         [this] {
             dialogo->chkTodosJuizes->setChecked(false);
             Escolher(dialogo->intJuizId, QStringLiteral("2"));
         },
         {}},
        {"mais de 100000 dias",
         [this] { dialogo->edDiasConcluso->setText(QStringLiteral("100000")); },
         {}},
        {"menos de 100000 dias",
         [this] {
             dialogo->edDiasConcluso->setText(QStringLiteral("100000"));
             dialogo->rbMenosDe->setChecked(true);
         },
         listado},
        {"dias 0", [this] { dialogo->edDiasConcluso->setText(QStringLiteral("0")); }, listado},
        {"tipo de conclusão",
         [this] {
             dialogo->rbTipoConclusao->setChecked(true);
             Escolher(dialogo->cbTipos, QStringLiteral("1"));
         },
         {}},
        {"competência 2",
         [this] {
             dialogo->chkTodosCompetencia->setChecked(false);
             Escolher(dialogo->dbLkpCompetenciaNatureza, QStringLiteral("C2"));
             dialogo->chkTodosClasse->setChecked(true);
         },
         listado},
        {"competência 1",
         [this] {
             dialogo->chkTodosCompetencia->setChecked(false);
             Escolher(dialogo->dbLkpCompetenciaNatureza, QStringLiteral("C1"));
             dialogo->chkTodosClasse->setChecked(true);
         },
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogo.reset(new TFormSelecionaRelatorioCNJ(janela.get()));
        dialogo->Mostrar = [this](TFormRelatorioBasico& relatorio) {
            ++impressos;
            documento = relatorio.Gerar();
        };
        dialogo->show();
        dialogo->chkTodosJuizes->setChecked(true);
        c.preparar();
        documento = {};
        dialogo->btnImprimirClick();
        EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
        EXPECT_EQ(Textos(QStringLiteral("intprocessoid")), c.esperados);
        EXPECT_EQ(Textos(QStringLiteral("QRExpr1")),
                  QStringList{QString::number(c.esperados.size())});
    }
    // Dates to the minute; titles as the report's.
    dialogo.reset(new TFormSelecionaRelatorioCNJ(janela.get()));
    dialogo->Mostrar = [this](TFormRelatorioBasico& relatorio) { documento = relatorio.Gerar(); };
    dialogo->show();
    dialogo->chkTodosJuizes->setChecked(true);
    dialogo->btnImprimirClick();
    EXPECT_EQ(Textos(QStringLiteral("dtamovimento")),
              QStringList{QStringLiteral("03/11/2025 09:10")});
    EXPECT_EQ(Textos(QStringLiteral("Titulo")),
              QStringList{QStringLiteral("Relatório de Processos Conclusos ao Juiz")});
}

}  // namespace
