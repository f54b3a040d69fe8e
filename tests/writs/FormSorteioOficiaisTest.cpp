// "Sorteio" as the administration of the central of writs: the period
// proposed, "O&k", one reveal per "Sortear" (the zone, its seats and
// neighbourhoods, the bailiffs drawn to it) to "Sorteio Finalizado", the
// print, a refused period, and the reprint of a past draw, whole or by zone.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "framework/AmbienteFormularios.h"
#include "writs/FormSorteioOficiais.h"
#include "writs/FormSorteioOficiaisRelatorio.h"
#include "writs/SorteioOficiaisTeste.h"

namespace {

// The numbers here tie the tests together: zones 901 and 902 have 2 + 1 seats and three bailiffs
// are created for them, so a draw ends on its third reveal. Changing a seat count or the number of
// bailiffs means changing the loops and the expected texts below as well.
class FormSorteioOficiaisTest : public AmbienteSorteioOficiais {
  protected:
    void SetUp() override {
        AmbienteSorteioOficiais::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // inserts below would run on a fixture that is half built.
        if (HasFatalFailure()) return;
        Zona(901, QStringLiteral("CENTRO"), 2);
        Zona(902, QStringLiteral("NORTE"), 1);
        Query bairros(Admin(), QStringLiteral(
                                   "insert into tblZonaGeograficaBairro (intZonaGeograficaBairroId,"
                                   " intMunicipioComarcaId, intZonaGeograficaId, strBairro)"
                                   " values (9001, :c, 901, 'Centro'), (9002, :c, 901, 'Aldeota'),"
                                   " (9003, :c, 902, 'Barra')"));
        // One bind fills all three uses of :c, which puts the three neighbourhoods in the same
        // district.
        bairros.ParamByName("c") = comarca;
        bairros.ExecSQL();
        Oficiais(90001, 3);
    }

    // Opens the form with its hooks already in place: TempoSorteio and Previa are set before
    // show(), and the tests read the screen straight after each click.
    FormCriado<TFormSorteioOficiais> Abrir() {
        auto form = TFormModelo::Criar<TFormSorteioOficiais>(janela.get());
        form->TempoSorteio = 0;
        // Takes the place of the print preview: the report is generated at once and kept in the
        // fixture, where the test can read its texts. The lambda holds this, so a form must not
        // outlive the fixture.
        form->Previa = [this](TFormRelatorioBasico& r, QWidget*) { impresso = r.Gerar(); };
        form->show();
        return form;
    }

    // Months are 1 to 12 but combo rows start at 0, so January selects row 0. A year missing from
    // the list makes findText return -1, which clears the selection instead of failing; the first
    // test therefore checks currentText after the call.
    static void Escolher(TFormSorteioOficiais& f, int mes, int ano) {
        f.cmbMes->setCurrentIndex(mes - 1);
        f.cmbAno->setCurrentIndex(f.cmbAno->findText(QString::number(ano)));
    }

    relatorio::Documento impresso;
};

TEST_F(FormSorteioOficiaisTest, SorteioAteOFimEImpressao) {
    auto form = Abrir();
    TFormSorteioOficiais& f = *form;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Sorteio"));
    EXPECT_EQ(f.lblDistrito->text(), QStringLiteral("Sorteio de Oficiais de Justiça e Distritos"));
    EXPECT_TRUE(f.pnlData->isVisible());
    EXPECT_FALSE(f.pnlBarra->isVisible());
    EXPECT_EQ(f.cmbAno->count(), 6);

    Escolher(f, 1, ano);
    EXPECT_EQ(f.cmbAno->currentText(), QString::number(ano));
    f.btnOk->click();
    ASSERT_TRUE(mensagens.registros.isEmpty()) << mensagens.Ultima().toStdString();
    EXPECT_FALSE(f.pnlData->isVisible());
    EXPECT_TRUE(f.gbListaSorteados->isVisible());
    EXPECT_TRUE(f.btnSortear->isEnabled());
    EXPECT_FALSE(f.btnImprimir->isEnabled());
    EXPECT_EQ(f.lblQuantidade->text(), QStringLiteral("3 oficiais"));
    // A second "O&k" does nothing: one draw per opening.
    const int sorteio = f.SorteioId();
    // click() also fires on a hidden button as long as it is enabled, so this does exercise the
    // handler again; the count must still be 1.
    f.btnOk->click();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSorteioOficial")), 1);

    // Which zone comes up at each turn is not assumed; the row is looked up by the zone just
    // drawn. The quantity is the zone's seats, not those left, so CENTRO reads "2 oficiais" at
    // both of its reveals. Neighbourhoods are expected by name, Aldeota before Centro, although
    // they were inserted the other way round.
    const struct {
        const char* zona;
        const char* quantidade;
        const char* bairros;
    } zonas[] = {{"CENTRO", "2 oficiais", "Aldeota, Centro"}, {"NORTE", "1 oficial", "Barra"}};
    for (int vez = 1; vez <= 3; ++vez) {
        SCOPED_TRACE(vez);
        f.btnSortear->click();
        ASSERT_TRUE(mensagens.registros.isEmpty()) << mensagens.Ultima().toStdString();
        // What the database just placed is what the screen shows.
        Query ultimo(
            Admin(),
            QStringLiteral(
                "select upper(oj.strOficialJustica) as nome, zg.strZonaGeografica"
                " from tblSorteioOficialRegistro r"
                " join tblOficialJustica oj on oj.intOficialJusticaId = r.intOficialJusticaId"
                " join tblZonaGeografica zg on zg.intZonaGeograficaId = r.intZonaGeograficaId"
                " and zg.intMunicipioComarcaId = r.intMunicipioComarcaId"
                " order by r.intSorteioOficialRegistroId desc limit 1"));
        // The highest record id is taken as the latest placement, so this must be read after the
        // click and before the next one.
        ultimo.Open();
        const QString nome = ultimo.FieldByName("nome").AsString();
        const QString zona = ultimo.FieldByName("strZonaGeografica").AsString();
        EXPECT_EQ(f.lblDistrito->text(), zona);
        for (const auto& z : zonas) {
            if (zona != QLatin1String(z.zona)) continue;
            EXPECT_EQ(f.lblQuantidade->text(), QString::fromUtf8(z.quantidade));
            EXPECT_EQ(f.lblBairros->text(), QString::fromUtf8(z.bairros));
        }
        // The query upper-cases the name because the match is exact and the list is expected to
        // show capitals.
        const auto achados = f.lstSorteados->findItems(nome, Qt::MatchExactly);
        EXPECT_EQ(achados.size(), 1);
        // The list is expected to hold only the current zone's bailiffs, so its length follows
        // that zone's filled seats and not the turn number.
        EXPECT_EQ(f.lstSorteados->count(),
                  Preenchidas(zona == QLatin1String("CENTRO") ? 901 : 902, QDate(ano, 1, 1)));
        // On the third turn the name label already carries the closing text and the buttons have
        // swapped states, so these checks hold only for the first two.
        if (vez < 3) {
            EXPECT_EQ(f.lblNomeSorteado->text(), nome);
            EXPECT_TRUE(f.btnSortear->isEnabled());
            EXPECT_FALSE(f.btnImprimir->isEnabled());
        }
    }
    EXPECT_EQ(f.lblNomeSorteado->text(), QStringLiteral("Sorteio Finalizado"));
    EXPECT_FALSE(f.btnSortear->isEnabled());
    EXPECT_TRUE(f.btnImprimir->isEnabled());
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblSorteioOficial where bolFinalizado = 'S'"
                              " and intSorteioOficialId = %1")
                   .arg(sorteio)),
        1);

    f.btnImprimir->click();
    // Fatal on purpose: page 0 is read next and must exist.
    ASSERT_GT(impresso.NumeroPaginas(), 0);
    const QStringList textos = impresso.Textos(0);
    EXPECT_TRUE(textos.contains(QStringLiteral("SORTEIO DE DISTRITO / OFICIAIS DE JUSTIÇA")));
    // Starting in January, the period covers three whole months. The single arg() replaces both %1
    // marks with the same year.
    EXPECT_TRUE(textos.contains(QStringLiteral("PERÍODO DE 01/01/%1 A 31/03/%1").arg(ano)))
        << textos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("CENTRO")));
    EXPECT_TRUE(textos.contains(QStringLiteral("NORTE")));
    for (const char* nome : {"OFICIAL 90001", "OFICIAL 90002", "OFICIAL 90003"})
        EXPECT_TRUE(textos.contains(QString::fromLatin1(nome))) << nome;

    // The next opening proposes the month after the period just drawn.
    auto proxima = Abrir();
    // The drawn period ends on 31/03, so April is proposed: row 3, plus 1, gives 4.
    EXPECT_EQ(proxima->cmbMes->currentIndex() + 1, 4);
    EXPECT_EQ(proxima->cmbAno->currentText(), QString::number(ano));
}

// A period inside a running assignment is refused with the server's
// message; the screen closes and nothing is stored.
TEST_F(FormSorteioOficiaisTest, PeriodoRecusadoFechaATela) {
    Alocacao(80001, 90001, 901, QDate(ano, 1, 1), QDate(ano, 3, 31));
    auto form = Abrir();
    // February falls inside the January to March assignment stored above, which is what triggers
    // the refusal.
    Escolher(*form, 2, ano);
    form->btnOk->click();
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_TRUE(mensagens.Ultima().startsWith(
        QStringLiteral("A data inicial para validade do sorteio coincide com outro sorteio")));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSorteioOficial")), 0);
}

TEST_F(FormSorteioOficiaisTest, ReimpressaoPorDataEDistrito) {
    {
        auto form = Abrir();
        Escolher(*form, 1, ano);
        form->btnOk->click();
        // Three clicks fill the 2 + 1 seats; with fewer the draw would not be finished and the
        // assertion below would stop the test.
        for (int vez = 0; vez < 3; ++vez) form->btnSortear->click();
        ASSERT_EQ(form->lblNomeSorteado->text(), QStringLiteral("Sorteio Finalizado"));
    }
    // Added after the draw, so SUL can be chosen in the combo but has no bailiff in the draw being
    // reprinted.
    Zona(903, QStringLiteral("SUL"), 1);
    TFormSorteioOficiaisRelatorio dialogo(janela.get());
    dialogo.Previa = [this](TFormRelatorioBasico& r, QWidget*) { impresso = r.Gerar(); };
    dialogo.show();
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Impressão de Resultado de Sorteio"));
    EXPECT_FALSE(dialogo.btnImprimir->isEnabled());
    ASSERT_EQ(dialogo.lstDataSorteio->count(), 1);
    EXPECT_EQ(dialogo.lstDataSorteio->item(0)->text(), QStringLiteral("01/01/%1").arg(ano));
    // The prompt in row 0 plus the three zones.
    ASSERT_EQ(dialogo.lstDistrito->count(), 4);
    EXPECT_EQ(dialogo.lstDistrito->itemText(0), QStringLiteral("Selecione o distrito"));
    dialogo.lstDataSorteio->setCurrentRow(0);
    EXPECT_TRUE(dialogo.btnImprimir->isEnabled());

    dialogo.lstDistrito->setCurrentIndex(dialogo.lstDistrito->findText(QStringLiteral("NORTE")));
    dialogo.btnImprimir->click();
    ASSERT_GT(impresso.NumeroPaginas(), 0);
    const QStringList textos = impresso.Textos(0);
    EXPECT_TRUE(textos.contains(QStringLiteral("NORTE")));
    EXPECT_FALSE(textos.contains(QStringLiteral("CENTRO")));
    int nomes = 0;
    // Each comparison adds 0 or 1, so this counts the printed names; the prefix covers 90001 to
    // 90003.
    for (const QString& t : textos) nomes += t.startsWith(QStringLiteral("OFICIAL 9000"));
    EXPECT_EQ(nomes, Preenchidas(902, QDate(ano, 1, 1)));

    // Cleared so that the NORTE document cannot remain and hide whether the next click printed
    // anything.
    impresso = {};
    dialogo.lstDistrito->setCurrentIndex(dialogo.lstDistrito->findText(QStringLiteral("SUL")));
    dialogo.btnImprimir->click();
    EXPECT_EQ(impresso.NumeroPaginas(), 0);
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Não foi encontrato registro desse sorteio"));
}

}  // namespace
