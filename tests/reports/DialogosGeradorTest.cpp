// The designer's dialogs on the offscreen platform, over the test map and a
// report model, as the designer window hands them over: the filter kinds,
// the report's properties, the table boxes and the property inspector.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <optional>

#include "framework/AmbienteFormularios.h"
#include "framework/dmXML.h"
#include "reports/ConfView.h"
#include "reports/EscolhaFonte.h"
#include "reports/GeradorSql.h"
#include "reports/MapaGeradorTeste.h"
#include "reports/frmPropriedades.h"
#include "reports/frmSelecionarFiltro.h"
#include "reports/frmSelecionarTabelas.h"
#include "support/MensagensRoteiro.h"

namespace {

// Looks a column up by its "table.column" name and hands back the generator's own TGField, not a
// copy. The tests rely on that when they compare a filter's campo with &Coluna(...), so the
// reference has to come from the same generator the report was built on, and it is good only while
// that generator lives.
TGField& Coluna(TGerador& g, const char* qualificado) {
    TGField* c = g.CampoPorNomeQualificado(QString::fromUtf8(qualificado));
    EXPECT_NE(c, nullptr) << qualificado;
    return *c;
}

// ------------------------------------------------------------------ filter kinds

TEST(frmSelecionarFiltro, PrepararELigarCadaTipo) {
    // Collects the messages the dialog would put up, so the last line of the test can check that
    // preparing it and moving through the kinds raised none.
    MensagensRoteiro mensagens;
    auto g = GeradorDeTeste();
    TGViewer r(*g);
    r.NovoRelatorio();
    TfrmSelecionarFiltro dlg;
    // Left over from the last use, all of it goes.
    dlg.chkAgrupar->setChecked(true);
    // Index 1 is the OR connector: CatorzeTiposViramFiltros picks the same index and gets a filter
    // with ou set. Preparar has to bring it back to "E".
    dlg.cmbConector->setCurrentIndex(1);
    dlg.edtValor->setText(QStringLiteral("antigo"));
    // Preparar does more than reset the boxes: it also selects the column's table in the generator
    // and adds it to the report's tables, even if no filter is made in the end.
    dlg.Preparar(r, Coluna(*g, "tblVara.strVara"));
    EXPECT_EQ(dlg.lblCampo->text(), QStringLiteral("Vara->Vara"));
    EXPECT_TRUE(g->TabelaPorNome("tblVara")->selecionada);  // its table joins the report
    EXPECT_TRUE(g->TabelasRelatorio().contains(g->TabelaPorNome("tblVara")));
    EXPECT_EQ(dlg.lstTipos->count(), 14);
    EXPECT_EQ(dlg.lstTipos->currentRow(), 0);
    EXPECT_FALSE(dlg.chkAgrupar->isChecked());
    EXPECT_FALSE(dlg.chkSolicitar->isChecked());
    // The "required" box depends on the "ask at run time" box. It is disabled while that one is
    // clear and enabled as soon as it is checked, as the next check shows.
    EXPECT_FALSE(dlg.chkObrigatorio->isEnabled());
    EXPECT_EQ(dlg.cmbConector->currentText(), QStringLiteral("E"));
    EXPECT_TRUE(dlg.edtValor->text().isEmpty());
    EXPECT_TRUE(dlg.edtValor->inputMask().isEmpty());
    dlg.chkSolicitar->setChecked(true);
    EXPECT_TRUE(dlg.chkObrigatorio->isEnabled());
    dlg.chkSolicitar->setChecked(false);

    // tipo serves as enum value and as row number of lstTipos, so the order of the enum and that
    // of the list must stay the same. arquivo stands for the list file combo, limite for the
    // second value box, pedir for whether the value may be asked at run time, and rotulo for the
    // caption over the first box.
    const struct {
        int tipo;
        const char* texto;
        bool arquivo, limite, pedir;
        const char* rotulo;
    } casos[] = {
        {TfrmSelecionarFiltro::Igual, "Igual (=) a", false, false, true, "Valor"},
        {TfrmSelecionarFiltro::Contem, "Contém", false, false, true, "Valor"},
        {TfrmSelecionarFiltro::Vazio, "É vazio (nulo)", false, false, false, "Valor"},
        {TfrmSelecionarFiltro::NaoVazio, "Não é vazio (nulo)", false, false, false, "Valor"},
        {TfrmSelecionarFiltro::Intervalo, "===> Intervalo", false, true, true, "Inicia em"},
        {TfrmSelecionarFiltro::ArquivoXml, "===> Arquivo XML", true, false, true, "Valor"},
    };
    for (const auto& c : casos) {
        dlg.lstTipos->setCurrentRow(c.tipo);
        EXPECT_EQ(dlg.lstTipos->currentItem()->text(), QString::fromUtf8(c.texto));
        // The dialog is never shown here, so isVisible() would be false for every child.
        // isVisibleTo(&dlg) tells whether the widget would appear once the dialog does, which is
        // what the kind decides.
        EXPECT_EQ(dlg.cmbArquivo->isVisibleTo(&dlg), c.arquivo) << c.texto;
        EXPECT_EQ(dlg.lblArquivo->isVisibleTo(&dlg), c.arquivo) << c.texto;
        EXPECT_EQ(dlg.edtValor2->isVisibleTo(&dlg), c.limite) << c.texto;
        // The two null tests take no value, so there is nothing to ask for at run time and the box
        // is disabled for them.
        EXPECT_EQ(dlg.chkSolicitar->isEnabled(), c.pedir) << c.texto;
        EXPECT_EQ(dlg.lblValor->text(), QString::fromUtf8(c.rotulo)) << c.texto;
    }
    // Date columns take the masks of their kind on both boxes.
    dlg.Preparar(r, Coluna(*g, "tblProcesso.dtaAbertura"));
    // With a mask set, text() still returns the separators when nothing was typed, so an unfilled
    // date box does not read as an empty string. The check for a missing value has to allow for
    // that; ValorExigidoOuRecusado covers it with a date interval that lacks one end.
    EXPECT_EQ(dlg.edtValor->inputMask(), QStringLiteral("99/99/9999 99:99:99;_"));
    EXPECT_EQ(dlg.edtValor2->inputMask(), QStringLiteral("99/99/9999 99:99:99;_"));
    // Going from a date column to an integer one must take the masks off again, or the same dialog
    // would go on accepting only date shaped text.
    dlg.Preparar(r, Coluna(*g, "tblProcesso.intProcessoId"));
    EXPECT_TRUE(dlg.edtValor2->inputMask().isEmpty());
    EXPECT_TRUE(mensagens.registros.isEmpty());
}

// Each kind of the list becomes its filter, with the dialog's choices.
TEST(frmSelecionarFiltro, CatorzeTiposViramFiltros) {
    // Thirteen kinds are in the table. The fourteenth, the list file, is tested in
    // FiltroDeListaLocal over a logged in session and its local lists.
    MensagensRoteiro mensagens;
    using D = TfrmSelecionarFiltro;
    // operador counts the comparisons in list order: 0 is =, 1 is <>, 2 is >, 3 is <, 4 is >= and
    // 5 is <=. It is compared only when the filter is a TGFilterDefault, and posicao only when it
    // is a TGFilterLike; for the other kinds the values given here are fillers. "Starts with" and
    // "ends in" expect just LIKE in the SQL, since posicao is what tells them apart.
    const struct {
        int tipo;
        const char* tipoFiltro;
        int operador;  // comparisons
        TGFilterLike::Posicao posicao;
        bool negativo;
        const char* condicao;
    } casos[] = {
        {D::Igual, "default", 0, {}, false, "\"v\".\"strvara\" = :g1"},
        {D::Diferente, "default", 1, {}, false, "\"v\".\"strvara\" <> :g1"},
        {D::MaiorQue, "default", 2, {}, false, "\"v\".\"strvara\" > :g1"},
        {D::MenorQue, "default", 3, {}, false, "\"v\".\"strvara\" < :g1"},
        {D::MaiorOuIgual, "default", 4, {}, false, "\"v\".\"strvara\" >= :g1"},
        {D::MenorOuIgual, "default", 5, {}, false, "\"v\".\"strvara\" <= :g1"},
        {D::Contem, "like", 0, TGFilterLike::Posicao::Contem, false,
         "upper(\"v\".\"strvara\") LIKE upper(:g1)"},
        {D::NaoContem, "like", 0, TGFilterLike::Posicao::Contem, true,
         "NOT (upper(\"v\".\"strvara\") LIKE upper(:g1))"},
        {D::IniciaCom, "like", 0, TGFilterLike::Posicao::IniciaEm, false, "LIKE"},
        {D::TerminaEm, "like", 0, TGFilterLike::Posicao::TerminaEm, false, "LIKE"},
        {D::Vazio, "nullable", 0, {}, false, "\"v\".\"strvara\" IS NULL"},
        {D::NaoVazio, "nullable", 0, {}, true, "\"v\".\"strvara\" IS NOT NULL"},
        {D::Intervalo, "between", 0, {}, false, "\"v\".\"strvara\" BETWEEN :g1 AND :g2"},
    };
    for (const auto& c : casos) {
        // Each kind gets its own generator and report. With a shared report the second pass would
        // already find two filters and the size check below would fail.
        auto g = GeradorDeTeste();
        TGViewer r(*g);
        r.NovoRelatorio();
        TGViewerObj* mostrado = nullptr;
        // The hook runs when the report wants an object shown; keeping the pointer lets the test
        // see that the new filter itself was announced, not some other object.
        g->avisos.objeto = [&](TGViewerObj* o) { mostrado = o; };
        TfrmSelecionarFiltro dlg;
        dlg.Preparar(r, Coluna(*g, "tblVara.strVara"));
        dlg.lstTipos->setCurrentRow(c.tipo);
        dlg.edtValor->setText(QStringLiteral("1ª Vara"));
        dlg.edtValor2->setText(QStringLiteral("2ª Vara"));
        dlg.chkAgrupar->setChecked(true);
        dlg.cmbConector->setCurrentIndex(1);
        // Confirmar only checks the choices and says whether they will do. CriarFiltro then builds
        // the filter from the same widgets, so nothing in the dialog may change between the two
        // calls.
        ASSERT_TRUE(dlg.Confirmar()) << c.tipoFiltro << mensagens.Ultima().toStdString();
        // The report owns the new filter through its filtros list; the pointer returned is only a
        // view of it and must not be deleted.
        TGFilter* f = dlg.CriarFiltro();
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(r.filtros.size(), 1u);
        EXPECT_EQ(r.filtros[0].get(), f);
        EXPECT_EQ(mostrado, f);  // shown in the inspector
        EXPECT_EQ(f->Tipo(), QString::fromLatin1(c.tipoFiltro));
        EXPECT_EQ(f->campo, &Coluna(*g, "tblVara.strVara"));
        EXPECT_EQ(f->negativo, c.negativo) << c.tipo;
        EXPECT_TRUE(f->agrupado);
        EXPECT_TRUE(f->ou);
        EXPECT_FALSE(f->perguntado);
        if (auto* d = dynamic_cast<TGFilterDefault*>(f)) {
            EXPECT_EQ(d->operador, c.operador);
        }
        if (auto* l = dynamic_cast<TGFilterLike*>(f)) {
            EXPECT_EQ(l->posicao, c.posicao);
        }
        // The null tests ignore what was typed and store the fixed text "true". Which of the two
        // it is lies in negativo: false gives IS NULL, true gives IS NOT NULL.
        if (c.tipo == D::Vazio || c.tipo == D::NaoVazio)
            EXPECT_EQ(f->valor, QStringLiteral("true"));
        else
            EXPECT_EQ(f->valor, QStringLiteral("1ª Vara"));
        if (auto* b = dynamic_cast<TGFilterBetween*>(f)) {
            EXPECT_EQ(b->valor2, QStringLiteral("2ª Vara"));
        }
        // CondicaoSql writes placeholders into the text and leaves the values to the parameter
        // object. A fresh one for each filter makes the numbering start at :g1, and an interval
        // goes on to :g2.
        ParametrosGerador p;
        const QString condicao = f->CondicaoSql(p);
        EXPECT_TRUE(condicao.contains(QString::fromLatin1(c.condicao))) << condicao.toStdString();
        // The search is case sensitive, which is what makes it work: the column appears in lower
        // case as "strvara", so "Vara" with a capital could come only from the typed "1ª Vara" or
        // "2ª Vara".
        EXPECT_FALSE(condicao.contains(QStringLiteral("Vara")));  // typed values stay out
    }
}

// Confirmar is checked on two levels here: whether the kind needs a value at all, and whether the
// value fits the column's type. An accepted value must leave no message behind.
TEST(frmSelecionarFiltro, ValorExigidoOuRecusado) {
    MensagensRoteiro mensagens;
    auto g = GeradorDeTeste();
    TGViewer r(*g);
    r.NovoRelatorio();
    using D = TfrmSelecionarFiltro;
    // Blanks alone count as no value. A date such as 31/02/2025 fits the mask digit by digit and
    // is still refused, because February has no such day. The integer column has no mask, so "12a"
    // gets into the box and is caught only by Confirmar; under "contains" the same text passes.
    const struct {
        int tipo;
        const char* coluna;
        bool pedir;
        const char *valor, *valor2;
        const char* mensagem;  // "" when it is accepted
    } casos[] = {
        {D::Igual, "tblVara.strVara", false, "", "", "Você deve informar o valor do filtro"},
        {D::Igual, "tblVara.strVara", false, "   ", "", "Você deve informar o valor do filtro"},
        {D::Intervalo, "tblProcesso.intProcessoId", false, "1", "",
         "Você deve informar o valor limite do filtro"},
        {D::Intervalo, "tblProcesso.dtaAbertura", false, "01/03/2025 00:00:00", "",
         "Você deve informar o valor limite do filtro"},
        {D::Intervalo, "tblProcesso.dtaAbertura", false, "", "31/03/2025 23:59:59",
         "Você deve informar o valor do filtro"},
        {D::Intervalo, "tblProcesso.dtaAbertura", false, "01/03/2025 00:00:00",
         "31/03/2025 23:59:59", ""},
        // Asked at run time: nothing needed here, both values asked then.
        {D::Intervalo, "tblProcesso.intProcessoId", true, "", "", ""},
        {D::Vazio, "tblVara.strVara", false, "", "", ""},
        {D::Igual, "tblProcesso.intProcessoId", false, "12a", "",
         "O valor informado para o campo Id não é um número inteiro."},
        {D::Intervalo, "tblProcesso.dtaAbertura", false, "31/02/2025 00:00:00",
         "31/03/2025 23:59:59", "O valor informado para o campo Abertura não é uma data."},
        {D::Contem, "tblProcesso.intProcessoId", false, "12a", "", ""},  // read as text
        {D::Igual, "tblProcesso.intProcessoId", false, "'; drop table tblProcesso; --", "",
         "O valor informado para o campo Id não é um número inteiro."},
    };
    for (const auto& c : casos) {
        // An accepted case expects an empty last message, so what the case before it left has to
        // be cleared first.
        mensagens.Limpar();
        TfrmSelecionarFiltro dlg;
        // The order matters: Preparar empties the boxes and sets the masks for the column, so a
        // text set before it would be lost.
        dlg.Preparar(r, Coluna(*g, c.coluna));
        dlg.lstTipos->setCurrentRow(c.tipo);
        dlg.chkSolicitar->setChecked(c.pedir);
        dlg.edtValor->setText(QString::fromUtf8(c.valor));
        dlg.edtValor2->setText(QString::fromUtf8(c.valor2));
        const bool aceito = *c.mensagem == '\0';
        EXPECT_EQ(dlg.Confirmar(), aceito) << c.coluna << " " << c.valor;
        EXPECT_EQ(mensagens.Ultima(), QString::fromUtf8(c.mensagem)) << c.coluna << " " << c.valor;
        // The one row of the table that is accepted and asked is an interval, which is why the
        // cast goes straight to TGFilterBetween. Its two values stay empty because they are to be
        // supplied when the report runs.
        if (aceito && c.pedir) {
            auto* b = dynamic_cast<TGFilterBetween*>(dlg.CriarFiltro());
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(b->perguntado);
            EXPECT_TRUE(b->valor.isEmpty() && b->valor2.isEmpty());
        }
    }
}

// The whole dialog: "Ok" makes the filter, the close button none; the filter
// list is told either way.
TEST(frmSelecionarFiltro, OkFazFecharNaoFaz) {
    MensagensRoteiro mensagens;
    auto g = GeradorDeTeste();
    TGViewer r(*g);
    r.NovoRelatorio();
    int avisos = 0;
    // Counts the notices to the filter list. Three runs follow and make one filter between them,
    // yet the count must end at three.
    g->avisos.filtros = [&] { ++avisos; };
    TfrmSelecionarFiltro dlg;
    // The script has to be armed before Executar, because that call does not return until the
    // dialog is closed. It is armed again before each run.
    AoAbrirModal<QDialog>([](QDialog* d) {
        auto* f = static_cast<TfrmSelecionarFiltro*>(d);
        f->lstTipos->setCurrentRow(TfrmSelecionarFiltro::IniciaCom);
        f->edtValor->setText(QStringLiteral("ab"));
        f->btnOk->click();
    });
    TGFilter* f = dlg.Executar(r, Coluna(*g, "tblParte.strParte"));
    ASSERT_NE(f, nullptr);
    // The cast to a reference throws std::bad_cast if the filter is of another kind, so a wrong
    // kind fails the test here and posicao is never read from a wrong object.
    EXPECT_EQ(dynamic_cast<TGFilterLike&>(*f).posicao, TGFilterLike::Posicao::IniciaEm);
    EXPECT_EQ(avisos, 1);
    AoAbrirModal<QDialog>([](QDialog* d) {
        // A value is typed on purpose before closing: a filled dialog that is closed must still
        // make no filter.
        static_cast<TfrmSelecionarFiltro*>(d)->edtValor->setText(QStringLiteral("x"));
        d->close();
    });
    EXPECT_EQ(dlg.Executar(r, Coluna(*g, "tblParte.strParte")), nullptr);
    AoAbrirModal<QDialog>(
        [](QDialog* d) { static_cast<TfrmSelecionarFiltro*>(d)->btnCancelar->click(); });
    EXPECT_EQ(dlg.Executar(r, Coluna(*g, "tblParte.strParte")), nullptr);
    EXPECT_EQ(r.filtros.size(), 1u);
    EXPECT_EQ(avisos, 3);
}

// ------------------------------------------------------------------ properties

TEST(frmPropriedades, BandasTabularEOpcoes) {
    MensagensRoteiro mensagens;
    auto g = GeradorDeTeste();
    TGViewer r(*g);
    r.NovoRelatorio();
    // Both options are set to false before Preparar so that the clear boxes checked below can only
    // come from reading the report. A new report has filtroComarca on, as OkAplicaCancelarNao
    // shows.
    r.tabular = false;
    r.filtroComarca = false;
    TfrmPropriedades dlg;
    dlg.Preparar(r);
    EXPECT_TRUE(dlg.rbRetrato->isChecked());
    EXPECT_TRUE(dlg.rbQuebraNao->isChecked());
    EXPECT_FALSE(dlg.chkCabecalho->isChecked());
    EXPECT_FALSE(dlg.chkRodape->isChecked());
    EXPECT_FALSE(dlg.chkTabular->isChecked());
    EXPECT_FALSE(dlg.chkComarca->isChecked());
    EXPECT_TRUE(dlg.chkCabecalho->isEnabled());

    // The bands change at once.
    dlg.chkRodape->click();
    EXPECT_TRUE(r.principal->rodape);
    // Checking "tabular" pulls the header band in: the box, the report's flag and the band all
    // change from this one click. The dependency runs the other way too, so taking the header off
    // below ends the tabular layout.
    dlg.chkTabular->click();
    EXPECT_TRUE(r.tabular);
    EXPECT_TRUE(dlg.chkCabecalho->isChecked());
    EXPECT_TRUE(r.principal->cabecalho);
    // No header, no tabular layout.
    dlg.chkCabecalho->click();
    EXPECT_FALSE(r.principal->cabecalho);
    EXPECT_FALSE(dlg.chkTabular->isChecked());
    EXPECT_FALSE(r.tabular);
    // Tabular off while the header holds a field: refused, box checked again.
    dlg.chkCabecalho->click();
    // Both options are on again at this point, and the field placed next makes the header worth
    // keeping.
    dlg.chkTabular->click();
    Colocar(r, "tblProcesso.intClasseCNJId", &r.principal->Cabecalho());
    mensagens.Limpar();
    // click() flips the box before the dialog's handler runs. A refusal therefore has to check it
    // again, or the box would say "off" while the report stayed tabular.
    dlg.chkTabular->click();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Este relatório contém dados que seriam perdidos ao retirar a opção "
                             "\"Tabular\".\nA operação não será completada"));
    EXPECT_TRUE(dlg.chkTabular->isChecked());
    EXPECT_TRUE(r.tabular);
    EXPECT_TRUE(r.principal->cabecalho);

    // Fields on the principal band: its grouping boxes stay as they are.
    Colocar(r, "tblProcesso.strNumeroUnico");
    dlg.Preparar(r);
    // Once the principal band holds a field, Preparar locks the header and tabular boxes but
    // leaves the footer box usable. Locked boxes still show the report's state, as the last two
    // checks confirm.
    EXPECT_FALSE(dlg.chkCabecalho->isEnabled());
    EXPECT_FALSE(dlg.chkTabular->isEnabled());
    EXPECT_TRUE(dlg.chkRodape->isEnabled());
    EXPECT_TRUE(dlg.chkCabecalho->isChecked());
    EXPECT_TRUE(dlg.chkRodape->isChecked());
}

TEST(frmPropriedades, OkAplicaCancelarNao) {
    MensagensRoteiro mensagens;
    auto g = GeradorDeTeste();
    TGViewer r(*g);
    r.NovoRelatorio();
    int bandas = 0;
    // Counts the notices about bands and orderings over both runs of the loop; the bands are
    // changed from inside the open dialog, before Ok or cancel is known.
    g->avisos.bandasOuOrdenacoes = [&] { ++bandas; };
    TfrmPropriedades dlg;
    const QImage retrato = TfrmPropriedades::Folha(false).toImage();
    EXPECT_GT(retrato.height(), retrato.width());
    const QImage paisagem = TfrmPropriedades::Folha(true).toImage();
    EXPECT_GT(paisagem.width(), paisagem.height());
    // The sheet is drawn: a white page, not a blank picture.
    EXPECT_EQ(retrato.pixelColor(retrato.width() / 4, retrato.height() - 5), QColor(Qt::white));

    // Cancel runs first, on the same report and dialog, so the Ok run starts from what the
    // cancelled one left. filtroComarca starts true; the first click clears the box, but cancel
    // keeps the report's true, and the second run clears it again and Ok stores false. That is why
    // the expected value is !ok.
    for (const bool ok : {false, true}) {
        AoAbrirModal<QDialog>([ok](QDialog* d) {
            auto* p = static_cast<TfrmPropriedades*>(d);
            p->rbPaisagem->click();
            EXPECT_EQ(p->imgOrientacao->pixmap().width(), 60);  // redrawn lying
            p->rbQuebraSim->click();
            p->chkComarca->click();
            p->chkRodape->click();
            (ok ? p->btnOk : p->btnCancelar)->click();
        });
        // Reset for each run, so the flag checked below belongs to this run. Even the cancelled
        // one sets it, because the footer click changed the report directly.
        r.modificado = false;
        EXPECT_EQ(dlg.Executar(r), ok);
        EXPECT_EQ(r.paisagem, ok);
        EXPECT_EQ(r.quebraPaginaGrupo, ok);
        EXPECT_EQ(r.filtroComarca, !ok);  // a new report includes it
        EXPECT_TRUE(r.modificado);        // the band stays in both cases
        if (!ok) {
            EXPECT_TRUE(r.principal->rodape);
        } else {
            EXPECT_FALSE(r.principal->rodape);  // clicked off the second time
            EXPECT_TRUE(r.DefinicaoXml().contains(QStringLiteral("orientacao=\"paisagem\"")));
        }
    }
    EXPECT_GE(bandas, 3);
    // Shown again: the boxes read the report.
    dlg.Preparar(r);
    EXPECT_TRUE(dlg.rbPaisagem->isChecked());
    EXPECT_TRUE(dlg.rbQuebraSim->isChecked());
}

// A group band that goes takes its fields' captions elsewhere and their summaries.
TEST(frmPropriedades, BandaRetiradaLevaLegendasEResumos) {
    // Sets up links across two bands: a caption on the principal band points at a field of the
    // footer, and a caption on the footer points at a field of the principal band. Removing the
    // footer has to undo both, or one side would keep a pointer to an object that is gone.
    auto g = GeradorDeTeste();
    TGViewer r(*g);
    r.NovoRelatorio();
    r.tabular = false;
    int limpas = 0;
    g->avisos.selecaoLimpa = [&] { ++limpas; };
    TGLabel& numero = Colocar(r, "tblProcesso.strNumeroUnico");
    // Rodape() makes the footer when the report has none, while the member rodape stays null until
    // then. That is why the tests ask for the band through the call and check its absence through
    // the member.
    TGLabel& contagem = Colocar(r, "tblProcesso.intProcessoId", &r.principal->Rodape());
    r.DefinirResumo(contagem, ResumoGerador::Contagem);
    auto legenda = std::make_unique<TGText>();
    // The target is set before the caption is handed over, since AdicionarLegenda makes the link
    // back from the field to its caption. The ASSERT below checks that link for numero.
    legenda->alvo = &contagem;
    r.principal->AdicionarLegenda(std::move(legenda));
    auto titulo = std::make_unique<TGText>();
    titulo->alvo = &numero;
    r.principal->Rodape().AdicionarLegenda(std::move(titulo));
    ASSERT_EQ(numero.legenda, r.principal->rodape->legendas[0].get());

    // From here on contagem and its caption must not be touched: they went with the footer. Only
    // numero, on the band that stays, is looked at again.
    r.DefinirBandaGrupo(TGBand::Tipo::RodapeGrupo, false);
    EXPECT_FALSE(r.principal->rodape);
    EXPECT_TRUE(r.principal->legendas.empty());
    EXPECT_EQ(numero.legenda, nullptr);
    EXPECT_EQ(r.resumos.Quantos(), 0u);
    EXPECT_EQ(limpas, 1);
    // What stays is stored and read back whole.
    auto g2 = GeradorDeTeste();
    TGViewer lido(*g2);
    lido.NovoRelatorio();
    EXPECT_NO_THROW(lido.LerDefinicao(r.DefinicaoXml()));
}

// ------------------------------------------------------------------ table boxes

TEST(frmSelecionarTabelas, PosicoesDasCaixas) {
    // Boxes are 200 wide and high with gaps of 5, so one step is 205, and positions count from 1.
    // Position 7 with three in a line is row 2, column 0: x = 5 and y = 5 + 2 * 205 = 415.
    // Position 5 with one in a line is row 4: y = 5 + 4 * 205 = 825.
    const struct {
        int posicao, porLinha, x, y;
    } casos[] = {{1, 3, 5, 5}, {3, 3, 415, 5}, {4, 3, 5, 210}, {5, 1, 5, 825}, {7, 3, 5, 415}};
    for (const auto& c : casos)
        EXPECT_EQ(TEntityPanel::Posicao(c.posicao, c.porLinha), QPoint(c.x, c.y)) << c.posicao;
}

TEST(frmSelecionarTabelas, CaixasListaEInstrucao) {
    MensagensRoteiro mensagens;
    auto g = GeradorDeTeste();
    TGViewer r(*g);
    r.NovoRelatorio();
    TfrmSelecionarTabelas dlg;
    // The report-tables hook refreshes it, also while it is hidden.
    g->avisos.tabelasRelatorio = [&](TGTable&) { dlg.Atualizar(); };
    QWidget janela;
    janela.resize(1000, 700);
    ASSERT_TRUE(dlg.Preparar(r, &janela));
    dlg.show();
    // The dialog takes four fifths of the window it is given: 1000 * 0.8 = 800 and 700 * 0.8 =
    // 560.
    EXPECT_EQ(dlg.size(), QSize(800, 560));
    ASSERT_EQ(dlg.Caixas().size(), size_t(g->Visiveis()));
    const int porLinha = dlg.PorLinha();
    // Three boxes end at 5 + 2 * 205 + 200 = 615. A fourth would end at 820, beyond the dialog's
    // 800.
    EXPECT_EQ(porLinha, 3);
    for (TEntityPanel* c : dlg.Caixas()) {
        EXPECT_TRUE(c->Tabela()->visivel);
        // A box's place comes from the table's own posicao in the map, not from its index in
        // Caixas().
        EXPECT_EQ(c->pos(), TEntityPanel::Posicao(c->Tabela()->posicao, porLinha));
        EXPECT_EQ(c->size(), QSize(200, 200));
        EXPECT_EQ(c->lstCampos->count(), int(c->Tabela()->campos.size()));
    }
    EXPECT_EQ(dlg.lstTabelas->count(), 0);

    TEntityPanel* vara = nullptr;
    for (TEntityPanel* c : dlg.Caixas())
        if (c->Tabela()->nome == QLatin1String("tblVara")) vara = c;
    ASSERT_NE(vara, nullptr);
    EXPECT_EQ(vara->lblTitulo->text(), QStringLiteral("tblVara"));
    // The style of an unselected title is kept so the second click can be checked to restore it
    // exactly, without naming a colour here.
    const QString antes = vara->lblTitulo->styleSheet();
    QTest::mouseClick(vara->lblTitulo, Qt::LeftButton);
    EXPECT_TRUE(vara->Tabela()->selecionada);
    EXPECT_NE(vara->lblTitulo->styleSheet(), antes);
    EXPECT_EQ(dlg.lstTabelas->item(0)->text(), QStringLiteral("tblVara"));
    // Nothing printed yet: the memo gives the reason, never a statement.
    EXPECT_FALSE(dlg.mmSQL->toPlainText().contains(QStringLiteral("SELECT")));
    // Taking the selection back leaves the table among the report's.
    QTest::mouseClick(vara->lblTitulo, Qt::LeftButton);
    EXPECT_FALSE(vara->Tabela()->selecionada);
    EXPECT_EQ(vara->lblTitulo->styleSheet(), antes);
    EXPECT_EQ(dlg.lstTabelas->count(), 1);

    // A field placed on the surface: the list and the statement follow.
    dlg.hide();
    Colocar(r, "tblParte.strParte");
    QStringList nomes;
    for (int i = 0; i < dlg.lstTabelas->count(); ++i) nomes << dlg.lstTabelas->item(i)->text();
    // The names stand in the order the tables joined the report: tblVara by the click on its box,
    // tblParte by the field just placed.
    EXPECT_EQ(nomes, (QStringList{"tblVara", "tblParte"}));
    EXPECT_TRUE(dlg.mmSQL->toPlainText().contains(QStringLiteral("\"pa\".\"strparte\"")));
    EXPECT_TRUE(dlg.mmSQL->toPlainText().contains(QStringLiteral("LIMIT 100")));
    // Opened again: the boxes are made again, the old ones watch nothing.
    ASSERT_TRUE(dlg.Preparar(r));
    EXPECT_EQ(dlg.Caixas().size(), size_t(g->Visiveis()));
    g->TabelaPorNome("tblVara")->Selecionar(true);  // tells only the new boxes
    EXPECT_TRUE(mensagens.registros.isEmpty());
}

// The same dialog and report run three times. Closing with no table chosen gives the message and
// false, closing after a table was toggled gives false without a message, and only Ok makes
// Executar return true.
TEST(frmSelecionarTabelas, FecharSemTabelasAvisa) {
    MensagensRoteiro mensagens;
    auto g = GeradorDeTeste();
    TGViewer r(*g);
    r.NovoRelatorio();
    TfrmSelecionarTabelas dlg;
    AoAbrirModal<QDialog>(
        [](QDialog* d) { static_cast<TfrmSelecionarTabelas*>(d)->btnFechar->click(); });
    EXPECT_FALSE(dlg.Executar(r));
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("As tabelas não foram selecionadas"));
    mensagens.Limpar();
    AoAbrirModal<QDialog>([](QDialog* d) {
        auto* t = static_cast<TfrmSelecionarTabelas*>(d);
        t->Caixas().front()->Alternar();
        t->btnFechar->click();
    });
    EXPECT_FALSE(dlg.Executar(r));
    EXPECT_TRUE(mensagens.registros.isEmpty());
    AoAbrirModal<QDialog>(
        [](QDialog* d) { static_cast<TfrmSelecionarTabelas*>(d)->btnOk->click(); });
    EXPECT_TRUE(dlg.Executar(r));

    // A map without tables: nothing to choose, nothing shown.
    TGerador vazio;
    (void)vazio.LerMapa(QStringLiteral("<mapa><tables/></mapa>"));
    TGViewer semTabelas(vazio);
    semTabelas.NovoRelatorio();
    EXPECT_FALSE(dlg.Preparar(semTabelas));
    // The dialog still had the boxes of the previous report. Preparar must remove them even when
    // it fails, since they point at tables of another generator.
    EXPECT_TRUE(dlg.Caixas().empty());
}

// ------------------------------------------------------------------ inspector

class FonteRoteiro final : public ServicoEscolhaFonte {
  public:
    // Puts itself in place as the font service and remembers the one before it, which the
    // destructor puts back. Several of these must therefore be destroyed in the reverse order of
    // their making, as scoped objects are.
    FonteRoteiro() : anterior_(DefinirServicoEscolhaFonte(this)) {}
    ~FonteRoteiro() override { DefinirServicoEscolhaFonte(anterior_); }
    // Plays the part of the font dialog. It notes the font it was offered, then either writes the
    // prepared answer over it and returns true, or returns false and leaves the font as it came,
    // which stands for a cancelled choice.
    bool Escolher(FonteGerador& fonte) override {
        recebida = fonte;
        if (!resposta) return false;
        fonte = *resposta;
        return true;
    }
    // Empty means the user cancels.
    std::optional<FonteGerador> resposta;
    FonteGerador recebida;

  private:
    ServicoEscolhaFonte* anterior_;
};

// A report with an inspector on it, ready for a test. The order of the members matters: the report
// refers to the generator, and the inspector to the list, the report and the header label, so each
// is made after what it uses and destroyed before it.
struct Inspetor {
    std::unique_ptr<TGerador> g = GeradorDeTeste();
    TGViewer r{*g};
    QTableWidget lista;
    QLabel cabecalho;
    std::unique_ptr<TConfView> inspetor;
    Inspetor() {
        r.NovoRelatorio();
        r.tabular = false;
        inspetor = std::make_unique<TConfView>(lista, r, &cabecalho);
    }
    // The row names in display order, so a comparison also catches rows that changed places.
    QStringList Nomes() const {
        QStringList n;
        for (const auto& l : inspetor->Linhas()) n << l.nome;
        return n;
    }
};

TEST(TConfView, LinhasDeCadaObjeto) {
    Inspetor t;
    EXPECT_EQ(t.cabecalho.text(), QStringLiteral("Selecione um campo"));
    EXPECT_EQ(t.lista.rowCount(), 0);
    TGLabel& numero = Colocar(t.r, "tblProcesso.strNumeroUnico");
    TGLabel& soma = Colocar(t.r, "tblProcesso.intProcessoId", &t.r.principal->Rodape());
    auto legenda = std::make_unique<TGText>();
    // Tied to no field, so its heading below reads "Rodapé." with nothing after the dot. A tied
    // caption shows band and field, as in "Centro.strNumeroUnico".
    TGText& titulo = t.r.principal->Rodape().AdicionarLegenda(std::move(legenda));
    auto& filtro = t.r.NovoFiltroIntervalo();
    t.r.DefinirColunaFiltro(filtro, Coluna(*t.g, "tblProcesso.intProcessoId"));
    auto& nulo = t.r.NovoFiltroNulo();
    t.r.DefinirColunaFiltro(nulo, Coluna(*t.g, "tblProcesso.strNumeroUnico"));
    TGOrderBy& ordem = t.r.AdicionarOrdenacao(Coluna(*t.g, "tblProcesso.strNumeroUnico"), false);

    // The rows depend on the object's state as well as its type. A field gets "Função" in the
    // footer but not on the detail band, the null filter has no "Valor" row, and the interval has
    // two. An empty cabecalho means the heading is not compared.
    const struct {
        TGViewerObj* objeto;
        const char* cabecalho;
        QStringList linhas;
        QStringList somenteLeitura;
    } casos[] = {
        {t.r.principal.get(),
         " Propriedades de detail1",
         {"Altura", "Tipo", "Nome da seção"},
         {"Tipo"}},
        {&numero,
         " Propriedades de strNumeroUnico",
         {"Largura", "Esquerda", "Topo", "Estilo", "Fonte", "Nome do campo", "Título do campo",
          "Agrupador"},
         {"Estilo", "Fonte", "Nome do campo"}},
        {&soma,
         " Propriedades de intProcessoId",
         {"Largura", "Esquerda", "Topo", "Estilo", "Fonte", "Nome do campo", "Título do campo",
          "Agrupador", "Função"},
         {"Estilo", "Fonte", "Nome do campo"}},
        {&titulo,
         " Propriedades de Rodapé.",
         {"Campo", "Fonte", "Estilo", "Largura", "Esquerda", "Topo"},
         {"Fonte", "Estilo"}},
        {&filtro,
         " Propriedades de Filtro de intervalo",
         {"Campo", "Valor", "Valor2", "Agrupar", "Conector", "Tipo", "Negativo", "Obrigatório"},
         {}},
        {&nulo,
         " Propriedades de Filtro de Campo Nulo",
         {"Campo", "Agrupar", "Conector", "Tipo", "Negativo", "Obrigatório"},
         {}},
        {&ordem, "", {"Campo", "Direção"}, {"Campo"}},
    };
    for (const auto& c : casos) {
        t.inspetor->Mostrar(c.objeto);
        EXPECT_EQ(t.Nomes(), c.linhas) << c.cabecalho;
        if (*c.cabecalho) {
            EXPECT_EQ(t.cabecalho.text(), QString::fromUtf8(c.cabecalho));
        }
        ASSERT_EQ(t.lista.rowCount(), int(c.linhas.size()));
        for (int i = 0; i < t.lista.rowCount(); ++i) {
            const QString nome = t.lista.item(i, 0)->text();
            const bool editavel = t.lista.item(i, 1)->flags() & Qt::ItemIsEditable;
            const auto* linha = t.inspetor->LinhaPorNome(nome);
            EXPECT_EQ(linha->somenteLeitura, c.somenteLeitura.contains(nome)) << nome.toStdString();
            // Typed rows edit in the cell; pick lists through their combo.
            EXPECT_EQ(editavel, !linha->somenteLeitura && linha->opcoes.isEmpty())
                << nome.toStdString();
            // "Fonte" is the exception: its cell is read only, yet it holds a widget, the button
            // that opens the font choice.
            EXPECT_EQ(t.lista.cellWidget(i, 1) != nullptr,
                      nome == QLatin1String("Fonte") ||
                          (!linha->somenteLeitura && !linha->opcoes.isEmpty()))
                << nome.toStdString();
        }
    }
    // Shown values.
    t.inspetor->Mostrar(&ordem);
    // An ordering names its column by the table's alias, "p", while a filter's list below uses the
    // full table name.
    EXPECT_EQ(t.inspetor->Valor("Campo"), QStringLiteral("p.strNumeroUnico"));
    t.inspetor->Mostrar(&titulo);
    EXPECT_EQ(t.inspetor->LinhaPorNome("Campo")->opcoes,
              (QStringList{"Centro.strNumeroUnico", "Rodapé.intProcessoId"}));
    numero.fonte.negrito = true;
    numero.fonte.italico = true;
    // The fields were changed directly in the model, so the object has to be shown again before
    // the rows carry the new values.
    t.inspetor->Mostrar(&numero);
    EXPECT_EQ(t.inspetor->Valor("Estilo"), QStringLiteral("[ Negrito, Itálico ]"));
    EXPECT_EQ(t.inspetor->Valor("Fonte"), QStringLiteral("Arial, 8"));
    EXPECT_EQ(t.inspetor->Valor("Agrupador"), QStringLiteral("Não"));
    // A filter shown selects its table.
    t.g->LimparSelecao();
    t.inspetor->Mostrar(&filtro);
    EXPECT_TRUE(t.g->TabelaPorNome("tblProcesso")->selecionada);
    EXPECT_EQ(t.inspetor->LinhaPorNome("Campo")->opcoes.first(),
              QStringLiteral("tblProcesso.intProcessoId"));
    t.inspetor->Limpar();
    EXPECT_EQ(t.cabecalho.text(), QStringLiteral("Selecione um campo"));
    EXPECT_EQ(t.lista.rowCount(), 0);
}

TEST(TConfView, EdicoesAplicadasOuRecusadas) {
    MensagensRoteiro mensagens;
    Inspetor t;
    TGLabel& numero = Colocar(t.r, "tblProcesso.strNumeroUnico");
    TGLabel& soma = Colocar(t.r, "tblProcesso.intProcessoId", &t.r.principal->Rodape());
    TGText& legenda = t.r.principal->Cabecalho().AdicionarLegenda(std::make_unique<TGText>());
    auto& comparacao = t.r.NovoFiltroComparacao();
    t.r.DefinirColunaFiltro(comparacao, Coluna(*t.g, "tblProcesso.intProcessoId"));
    auto& intervalo = t.r.NovoFiltroIntervalo();
    t.r.DefinirColunaFiltro(intervalo, Coluna(*t.g, "tblProcesso.intProcessoId"));
    Colocar(t.r, "tblVara.strVara");  // its table joins the report
    TGOrderBy& ordem = t.r.AdicionarOrdenacao(Coluna(*t.g, "tblProcesso.strNumeroUnico"), false);

    // The rows run in order on one model and build on each other: the refused "8a" shows 80
    // because the first row stored it, and "Alinhamento" is edited after the caption was tied to a
    // field. A refusal with an empty mensagem is a silent one, as for read only rows or a choice
    // that is not on the list. "Agrupar" given "true" is accepted and read as "Não", and "ou" as
    // "E".
    const struct {
        TGViewerObj* objeto;
        const char* linha;
        const char* valor;
        bool aceito;
        const char* mostra;  // the row's value afterwards
        const char* mensagem;
    } casos[] = {
        {t.r.principal.get(), "Altura", "80", true, "80", ""},
        {t.r.principal.get(), "Altura", "8a", false, "80", "Informe um número inteiro."},
        {t.r.principal.get(), "Altura", "", false, "80", "Informe um número inteiro."},
        // Only what a stored report can be opened with again.
        {t.r.principal.get(), "Altura", "0", false, "80", "Informe um número entre 1 e 5000."},
        {t.r.principal.get(), "Tipo", "Grupo/Rodapé", false, "Principal", ""},
        {t.r.principal.get(), "Nome da seção", "corpo", true, "corpo", ""},
        {&numero, "Largura", "120", true, "120", ""},
        {&numero, "Esquerda", "1,5", false, "0", "Informe um número inteiro."},
        {&numero, "Topo", " 7 ", true, "7", ""},
        {&numero, "Esquerda", "-5", false, "0", "Informe um número entre 0 e 5000."},
        {&numero, "Largura", "99999", false, "120", "Informe um número entre 1 e 5000."},
        {&numero, "Nome do campo", "strSenha", false, "strNumeroUnico", ""},
        {&numero, "Fonte", "Courier, 9", false, "Arial, 8", ""},
        {&numero, "Título do campo", "Número do processo", true, "Número do processo", ""},
        {&numero, "Agrupador", "Sim", true, "Sim", ""},
        {&soma, "Função", "Soma", true, "Soma", ""},
        {&soma, "Função", "Máximo", false, "Soma", ""},
        // No such field on that band: it stays untied.
        {&legenda, "Campo", "Rodapé.strNumeroUnico", false, "Cabeçalho.", ""},
        {&legenda, "Campo", "Centro.strNumeroUnico", true, "Centro.strNumeroUnico", ""},
        {&legenda, "Alinhamento", "Esquerdo", true, "Esquerdo", ""},
        {&legenda, "Topo", "x", false, "0", "Informe um número inteiro."},
        {&comparacao, "Teste", "MenorOuIgual", true, "MenorOuIgual", ""},
        {&comparacao, "Teste", "; drop", false, "MenorOuIgual", ""},
        {&comparacao, "Campo", "tblVara.strVara", true, "tblVara.strVara", ""},
        {&comparacao, "Campo", "tblUsuario.strSenha", false, "tblVara.strVara", ""},
        {&comparacao, "Valor", "1ª", true, "1ª", ""},
        {&comparacao, "Agrupar", "Verdadeiro", true, "Sim", ""},
        {&comparacao, "Agrupar", "true", true, "Não", ""},
        {&comparacao, "Conector", "OU", true, "OU", ""},
        {&comparacao, "Conector", "ou", true, "E", ""},
        {&comparacao, "Tipo", "Informado", true, "Informado", ""},
        {&comparacao, "Negativo", "Sim", true, "Sim", ""},
        {&comparacao, "Obrigatório", "Sim", true, "Sim", ""},
        // A fixed value its column cannot take would keep the report from reopening.
        {&intervalo, "Valor", "12a", false, "",
         "O valor informado para o campo Id não é um número inteiro."},
        {&intervalo, "Tipo", "Informado", true, "Informado", ""},
        {&intervalo, "Valor", "12a", true, "12a", ""},  // asked: replaced at run time
        {&intervalo, "Tipo", "Fixo", false, "Informado",
         "O valor informado para o campo Id não é um número inteiro."},
        {&intervalo, "Valor", "5", true, "5", ""},
        {&intervalo, "Tipo", "Fixo", true, "Fixo", ""},
        {&intervalo, "Valor2", "20", true, "20", ""},
        {&comparacao, "Tipo", "Fixo", true, "Fixo", ""},
        {&comparacao, "Campo", "tblProcesso.intProcessoId", false, "tblVara.strVara",
         "O valor informado para o campo Id não é um número inteiro."},
        {&ordem, "Direção", "DESC", true, "DESC", ""},
        {&ordem, "Campo", "v.strVara", false, "p.strNumeroUnico", ""},
    };
    int bandas = 0, filtros = 0;
    t.g->avisos.bandasOuOrdenacoes = [&] { ++bandas; };
    t.g->avisos.filtros = [&] { ++filtros; };
    for (const auto& c : casos) {
        mensagens.Limpar();
        t.inspetor->Mostrar(c.objeto);
        // The counters run on through the whole table, so each case compares against their values
        // just before its own edit.
        const int bandasAntes = bandas, filtrosAntes = filtros;
        // Cleared after Mostrar, so the flag checked below speaks for the edit alone.
        t.r.modificado = false;
        EXPECT_EQ(t.inspetor->Editar(QString::fromUtf8(c.linha), QString::fromUtf8(c.valor)),
                  c.aceito)
            << c.linha << " " << c.valor;
        EXPECT_EQ(mensagens.Ultima(), QString::fromUtf8(c.mensagem)) << c.linha << " " << c.valor;
        if (*c.mostra || c.aceito) {
            EXPECT_EQ(t.inspetor->Valor(QString::fromUtf8(c.linha)), QString::fromUtf8(c.mostra))
                << c.linha << " " << c.valor;
        }
        EXPECT_EQ(t.r.modificado, c.aceito) << c.linha;
        // A filter's edit tells the filter list; the others the surface.
        const bool filtro = dynamic_cast<TGFilter*>(c.objeto) != nullptr;
        // An accepted edit sends exactly one notice, to one of the two hooks, and a refused edit
        // sends none. A second notice would fail here as much as a missing one.
        EXPECT_EQ(filtros - filtrosAntes, c.aceito && filtro ? 1 : 0) << c.linha;
        EXPECT_EQ(bandas - bandasAntes, c.aceito && !filtro ? 1 : 0) << c.linha;
    }
    // What the edits did to the model.
    EXPECT_EQ(t.r.principal->altura, 80);
    EXPECT_EQ(t.r.principal->nome, QStringLiteral("corpo"));
    EXPECT_EQ(numero.largura, 120);
    EXPECT_EQ(numero.topo, 7);
    // "Agrupador" is a row of the field, but what it sets is the band's grouping column.
    EXPECT_EQ(t.r.principal->campoGrupo, numero.campo);
    EXPECT_EQ(soma.resumo, ResumoGerador::Soma);
    EXPECT_NE(t.r.resumos.Flutuante(QStringLiteral("intProcessoId")), nullptr);
    EXPECT_EQ(legenda.alvo, &numero);
    EXPECT_EQ(numero.legenda, &legenda);
    // The caption takes its text from the field it is tied to, here the title typed into the
    // "Título do campo" row of numero.
    EXPECT_EQ(legenda.Texto(), QStringLiteral("Número do processo"));
    EXPECT_EQ(legenda.posicao, TGText::Posicao::Esquerdo);
    // Operator 5 is <=, the position "MenorOuIgual" has among the comparisons. The refused ";
    // drop" left it alone.
    EXPECT_EQ(comparacao.operador, 5);
    EXPECT_EQ(comparacao.campo, &Coluna(*t.g, "tblVara.strVara"));
    // The last accepted edits decide: "true" was read as "Não" and "ou" as "E", so both flags end
    // up false after having been true.
    EXPECT_FALSE(comparacao.agrupado);
    EXPECT_FALSE(comparacao.ou);
    EXPECT_TRUE(comparacao.negativo && comparacao.obrigatorio);
    EXPECT_FALSE(comparacao.perguntado);
    EXPECT_FALSE(intervalo.perguntado);
    EXPECT_EQ(intervalo.valor, QStringLiteral("5"));
    // Everything the inspector let through is stored and opened again.
    auto g2 = GeradorDeTeste();
    TGViewer lido(*g2);
    lido.NovoRelatorio();
    EXPECT_NO_THROW(lido.LerDefinicao(t.r.DefinicaoXml()));
    EXPECT_EQ(lido.principal->altura, 80);
    EXPECT_EQ(intervalo.valor2, QStringLiteral("20"));
    EXPECT_TRUE(ordem.descendente);
}

TEST(TConfView, CelulasCombosEFonte) {
    MensagensRoteiro mensagens;
    // Declared before the inspector so that it outlives it, and the service stays in place for as
    // long as the font button can be clicked.
    FonteRoteiro fontes;
    Inspetor t;
    TGLabel& numero = Colocar(t.r, "tblProcesso.strNumeroUnico");
    TGOrderBy& ordem = t.r.AdicionarOrdenacao(Coluna(*t.g, "tblProcesso.strNumeroUnico"), false);

    // A typed cell validated, as the list does it: applied, filled again afterwards.
    t.inspetor->Mostrar(&numero);
    QTableWidgetItem* largura = t.lista.item(0, 1);
    ASSERT_EQ(t.lista.item(0, 0)->text(), QStringLiteral("Largura"));
    largura->setText(QStringLiteral("140"));
    // The list is filled again from the event loop, after the edit has returned, so the events
    // must run before the cells are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(numero.largura, 140);
    // The cell is fetched anew. The refill may have replaced the items, so the pointer in largura
    // must not be used again.
    t.lista.item(0, 1)->setText(QStringLiteral("muito"));
    QCoreApplication::processEvents();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Informe um número inteiro."));
    EXPECT_EQ(numero.largura, 140);
    EXPECT_EQ(t.lista.item(0, 1)->text(), QStringLiteral("140"));  // the value is kept

    // The font's button: the service's choice, or nothing when it is cancelled.
    auto* botao = t.lista.findChild<QToolButton*>(QStringLiteral("btnFonte"));
    ASSERT_NE(botao, nullptr);
    fontes.resposta = FonteGerador{QStringLiteral("Verdana"), 12, true, false};
    botao->click();
    QCoreApplication::processEvents();
    // The service was handed the field's current font to start from, not a blank one.
    EXPECT_EQ(fontes.recebida.nome, QStringLiteral("Arial"));
    EXPECT_EQ(numero.fonte.nome, QStringLiteral("Verdana"));
    EXPECT_EQ(t.inspetor->Valor("Fonte"), QStringLiteral("Verdana, 12"));
    EXPECT_EQ(t.inspetor->Valor("Estilo"), QStringLiteral("[ Negrito ]"));
    fontes.resposta.reset();
    EXPECT_FALSE(t.inspetor->EscolherFonte());
    EXPECT_EQ(numero.fonte.tamanho, 12);
    // A font the stored report could not be opened with is refused.
    fontes.resposta = FonteGerador{QStringLiteral("Arial\"/><x a=\""), 10, false, false};
    EXPECT_FALSE(t.inspetor->EscolherFonte());
    EXPECT_TRUE(mensagens.Ultima().startsWith(QStringLiteral("A fonte ")));
    fontes.resposta = FonteGerador{QStringLiteral("Verdana"), 400, false, false};
    EXPECT_FALSE(t.inspetor->EscolherFonte());
    EXPECT_EQ(numero.fonte.nome, QStringLiteral("Verdana"));
    EXPECT_EQ(numero.fonte.tamanho, 12);

    // A pick list's combo.
    t.inspetor->Mostrar(&ordem);
    // Each combo is named "cmb" followed by its row's name, accents included, so renaming a row
    // also changes what this search must ask for.
    auto* direcao = t.lista.findChild<QComboBox*>(QStringLiteral("cmbDireção"));
    ASSERT_NE(direcao, nullptr);
    EXPECT_EQ(direcao->currentText(), QStringLiteral("ASC"));
    direcao->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test sends the signal itself.
    emit direcao->activated(1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ordem.descendente);
    EXPECT_EQ(t.inspetor->Valor("Direção"), QStringLiteral("DESC"));
}

// As the registry office's clerk, over the district's map and its local
// lists: a lookup filter names a list of the cache, never a path, and its
// file is shown, not edited.
class DialogosGeradorSessao : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function. Without this check the
        // login would go on with a session that was not set up.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pasta_.isValid());
        EntrarComo(kEscrivao);
        cacheAnterior_ = qgetenv("LUMORAPG_CACHE_DIR");
        // Set before TdmXML is made, so the lists go to a temporary folder of this test and not to
        // the machine's own cache.
        qputenv("LUMORAPG_CACHE_DIR", pasta_.filePath(QStringLiteral("xml")).toUtf8());
        new TdmXML(janela.get(), sessao->Conexao, sessao->ComarcaId, QStringLiteral("3.0.0"));
    }
    void TearDown() override {
        // Puts the variable back for the tests that follow, which run in the same process.
        qputenv("LUMORAPG_CACHE_DIR", cacheAnterior_);
        AmbienteFormularios::TearDown();
    }
    QTemporaryDir pasta_;
    QByteArray cacheAnterior_;
};

TEST_F(DialogosGeradorSessao, FiltroDeListaLocal) {
    TGerador g;
    g.Configurar(SessaoGeradorDe(*sessao));
    g.CarregarMapa(sessao->Conexao);
    TGViewer r(g);
    r.NovoRelatorio();
    TGField* vara = nullptr;
    // Picks the first visible integer column of whatever map was loaded, so the test does not
    // depend on a name. The loops run to the end; the !vara test is what keeps the first match.
    for (const auto& t : g.Tabelas())
        for (const auto& c : t->campos)
            if (!vara && c->tipo == TipoGerador::Inteiro && c->visivel) vara = c.get();
    ASSERT_NE(vara, nullptr);
    TfrmSelecionarFiltro dlg;
    dlg.Preparar(r, *vara);
    ASSERT_GT(dlg.cmbArquivo->count(), 0);
    for (int i = 0; i < dlg.cmbArquivo->count(); ++i) {
        EXPECT_FALSE(dlg.cmbArquivo->itemText(i).contains(QLatin1Char('/')));
        // Every name offered must lead back to a known local list, since the filter stores the
        // name and nothing else.
        EXPECT_TRUE(ListaLocalGerador(dlg.cmbArquivo->itemText(i)).has_value());
    }
    dlg.lstTipos->setCurrentRow(TfrmSelecionarFiltro::ArquivoXml);
    // The last entry is chosen rather than the one already current, so a dialog that ignored the
    // choice would be noticed whenever there is more than one list.
    dlg.cmbArquivo->setCurrentIndex(dlg.cmbArquivo->count() - 1);
    dlg.edtValor->setText(QStringLiteral("3"));
    ASSERT_TRUE(dlg.Confirmar());
    auto* f = dynamic_cast<TGFilterXMLCombo*>(dlg.CriarFiltro());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->arquivo, dlg.cmbArquivo->currentText());

    QTableWidget lista;
    TConfView inspetor(lista, r);
    inspetor.Mostrar(f);
    ASSERT_NE(inspetor.LinhaPorNome("Arquivo"), nullptr);
    EXPECT_TRUE(inspetor.LinhaPorNome("Arquivo")->somenteLeitura);
    // The row is refused by the inspector itself and not just by its cell, so a direct call to
    // Editar cannot change the file either.
    EXPECT_FALSE(inspetor.Editar(QStringLiteral("Arquivo"), QStringLiteral("../../etc/passwd")));
    EXPECT_EQ(f->arquivo, dlg.cmbArquivo->currentText());
    // Stored and read back as the same list.
    TGerador g2;
    g2.Configurar(SessaoGeradorDe(*sessao));
    g2.CarregarMapa(sessao->Conexao);
    TGViewer lido(g2);
    lido.NovoRelatorio();
    lido.LerDefinicao(r.DefinicaoXml());
    ASSERT_EQ(lido.filtros.size(), 1u);
    EXPECT_EQ(dynamic_cast<TGFilterXMLCombo&>(*lido.filtros[0]).arquivo, f->arquivo);
}

}  // namespace
