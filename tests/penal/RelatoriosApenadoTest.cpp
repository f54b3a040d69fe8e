// The lists the convict central prints of convict 57 of the demonstration:
// the three "Visualizar Lista" buttons and the individual reports' lines
// reach them; each shows the convict's block, one line per row the central
// lists and the count; a movement of a period shows both its ends.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <optional>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "penal/FormCentralApenados.h"
#include "penal/RelatoriosApenado.h"
#include "support/PapeisTeste.h"

namespace {

// Adds nothing to the base fixture; it names the suite for TEST_F.
class RelatoriosApenado : public AmbienteFormularios {};

// Collects the texts of one named element page by page, in the order they are drawn. An element
// drawn more than once gives one entry each time, so callers either compare the full list or take
// value(0), which is an empty text when nothing was drawn.
QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

// Prints every list twice, by its own button and by the individual reports' line, and holds both
// to the same expectations. Three lists are compared with the rows of the form's own queries; the
// benefit report has no such list and is checked field by field afterwards.
TEST_F(RelatoriosApenado, ListasDaCentral) {
    EntrarComo(kExecucao);
    auto f = TFormModelo::Criar<TFormCentralApenados>(janela.get());
    // Set before the window is shown; no later step picks another convict.
    f->intApenadoId->setText(QStringLiteral("57"));
    f->show();
    std::optional<relatorio::Documento> doc;
    QString titulo;
    // One handler serves all the clicks below. It keeps the generated document and a copy of the
    // title, so they can be checked after the click returns.
    f->MostrarRelatorio = [&](TFormRelatorioBasico& r) {
        doc = r.Gerar();
        titulo = r.Titulo->texto;
    };
    // linhaIndividual is the index in the individual reports' combo, where 0 is the benefit report
    // tested further down. coluna serves twice: as the field read from the query and as the name
    // of the element on the page.
    const struct {
        QPushButton* botao;
        int linhaIndividual;
        const char* titulo;
        TADOQuery* consulta;
        const char* coluna;
        QPageLayout::Orientation orientacao;
    } casos[] = {
        {f->btnRelatorioVinculacoes, 1, "RELATÓRIO DE PARTES VINCULADAS A APENADO",
         f->sqlVinculados, "strParte", QPageLayout::Portrait},
        {f->btnRelatorioProcessos, 2, "RELATÓRIO DE PROCESSOS VINCULADOS A APENADO",
         f->sqlProcessoVEC, "strNumeroProcessoVEC", QPageLayout::Landscape},
        {f->btnRelatorioMovimentacoes, 3, "RELATÓRIO DE MOVIMENTAÇÕES DE APENADO",
         f->sqlMovimentacao, "strTipoMovimentacaoVEC", QPageLayout::Landscape},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        // The expected lines come from the form's query, not from fixed texts. Reading them leaves
        // the query past its last row, and the print must still list them all.
        QStringList esperado;
        for (c.consulta->First(); !c.consulta->Eof(); c.consulta->Next())
            esperado << c.consulta->FieldByName(c.coluna).AsString();
        // With no rows, an empty report would match and the comparison would prove nothing.
        ASSERT_FALSE(esperado.isEmpty());
        for (int via = 0; via < 2; ++via) {
            // Without this, a click that prints nothing would pass on the document of the one
            // before.
            doc.reset();
            if (via == 0) {
                // click() does nothing on a disabled button, so the state is asserted first to
                // name the cause of a failure.
                ASSERT_TRUE(c.botao->isEnabled());
                c.botao->click();
            } else {
                // The line is chosen before the button is tested and clicked, since it decides
                // which report is printed.
                f->cbRelatorioIndividual->setCurrentIndex(c.linhaIndividual);
                ASSERT_TRUE(f->btnImprimirIndividual->isEnabled());
                f->btnImprimirIndividual->click();
            }
            ASSERT_TRUE(doc.has_value());
            EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
            EXPECT_EQ(doc->orientacao, c.orientacao);
            EXPECT_EQ(Textos(*doc, QString::fromLatin1(c.coluna)), esperado);
            // The count must appear once in the whole document, whatever the number of pages, and
            // equal the rows of the query.
            EXPECT_EQ(Textos(*doc, QStringLiteral("QRExpr1")),
                      QStringList{QString::number(esperado.size())});
            EXPECT_EQ(Textos(*doc, QStringLiteral("apenado.strApenado")).value(0),
                      QStringLiteral("JOSÉ APARECIDO NUNES"));
            EXPECT_EQ(Textos(*doc, QStringLiteral("apenado.dtaDataNascimento")).value(0),
                      QStringLiteral("14/03/1985"));
            EXPECT_EQ(Textos(*doc, QStringLiteral("apenado.strApenadoStatus")).value(0),
                      QStringLiteral("PRESO"));
        }
        // Only the movements have a text and a period. The document checked is the one from the
        // second way of printing.
        if (c.consulta == f->sqlMovimentacao) {
            EXPECT_TRUE(Textos(*doc, QStringLiteral("strMovimentacaoVEC"))
                            .contains(QStringLiteral("Saída de Natal.")));
            EXPECT_TRUE(Textos(*doc, QStringLiteral("periodo"))
                            .contains(QStringLiteral("24/12/2020 / 31/12/2020")));
        }
    }
    // The benefit report: the sentence of the register and of the benefit
    // row, each fraction's date, and the server's moment of printing; by its
    // button and by the first individual line.
    const QString terco = f->sqlBeneficiosPena->FieldByName("dtaUmTerco")
                              .AsDateTime()
                              .toString(QStringLiteral("dd/MM/yyyy"));
    for (int via = 0; via < 2; ++via) {
        doc.reset();
        if (via == 0) {
            f->btnRelatorioBeneficios->click();
        } else {
            f->cbRelatorioIndividual->setCurrentIndex(0);
            ASSERT_TRUE(f->btnImprimirIndividual->isEnabled());
            f->btnImprimirIndividual->click();
        }
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ(titulo, QStringLiteral("RELATÓRIO DE BENFÍCIOS DE PENA"));
        EXPECT_EQ(Textos(*doc, QStringLiteral("apenado.strApenado")).value(0),
                  QStringLiteral("JOSÉ APARECIDO NUNES"));
        // Comparing with a list of one also requires the element to be drawn exactly once.
        EXPECT_EQ(Textos(*doc, QStringLiteral("dtaInicioPena")), QStringList{"10/01/2020"});
        EXPECT_EQ(Textos(*doc, QStringLiteral("intPenaEmDias")), QStringList{"846"});
        EXPECT_EQ(Textos(*doc, QStringLiteral("intDiasRemidos")), QStringList{"12"});
        EXPECT_EQ(Textos(*doc, QStringLiteral("strRegimePena")), QStringList{"SEMIABERTO"});
        EXPECT_EQ(Textos(*doc, QStringLiteral("dtaUmTerco")), QStringList{terco});
        // Only the beginning is compared, because the time that follows changes with each run.
        const QString impresso = Textos(*doc, QStringLiteral("impresso")).value(0);
        EXPECT_TRUE(impresso.startsWith(
            QStringLiteral("Observação: Impresso em ") +
            QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" às ")))
            << impresso.toStdString();
        // This report has no lines to count, so the count element must be absent.
        EXPECT_TRUE(Textos(*doc, QStringLiteral("QRExpr1")).isEmpty());
    }
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
}

}  // namespace
