// The old module's movement report: the dialog's checks in order, and the
// cases whose latest movement in the period is of the kind chosen, a single
// day covering the whole day, a case moved later by another kind left out.

#include <gtest/gtest.h>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "penal/RelatorioMovimentacaoVEC.h"
#include "support/MensagensRoteiro.h"
#include "support/PapeisTeste.h"

using namespace relatorio_movimentacao_vec;

namespace {

// Each row breaks one check or several, and the expected text shows which one answers. The second
// row lacks both the final date and the kind, and the third runs from 20/12 to 19/12 without a
// kind. Both expect the date message, so the kind is looked at after the dates.
TEST(RelatorioMovimentacaoVECRegras, ChecagensNaOrdem) {
    const QDate dia(2020, 12, 20);
    const struct {
        DadosFiltro dados;
        const char* mensagem;
        const char* controle;
    } casos[] = {
        {{{}, dia, true}, "A Data Inicial deve ser preenchida", "DataInicial"},
        {{dia, {}, false}, "A Data Final deve ser preenchida", "DataFinal"},
        {{dia, dia.addDays(-1), false},
         "A data inicial NÃO pode ser maior que a data final.",
         "DataInicial"},
        {{dia, dia, false},
         "O Tipo de Movimentação deve ser informado",
         "intTipoMovimentacaoVECId"},
        {{dia, dia, true}, nullptr, nullptr},
    };
    for (const auto& c : casos) {
        const std::optional<Recusa> r = RecusaFiltro(c.dados);
        // A null message marks the accepted row; it has to leave the loop here, before the refusal
        // is dereferenced below.
        if (!c.mensagem) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        // ASSERT rather than EXPECT, because the next lines dereference the optional.
        ASSERT_TRUE(r.has_value()) << c.mensagem;
        EXPECT_EQ(r->Mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r->Controle, QString::fromLatin1(c.controle));
    }
}

// Adds nothing to the base fixture; TEST_F takes the suite's name from the class.
class RelatorioMovimentacaoVEC : public AmbienteFormularios {};

// Walks the report's own query and gives one "number|party" text per row. The rows keep the
// query's order, so comparing the lists checks order as well as content. The query is left past
// its last row.
QStringList Processos(TFormRelatorioBasico& r) {
    QStringList linhas;
    for (r.sqlPrincipal.First(); !r.sqlPrincipal.Eof(); r.sqlPrincipal.Next())
        linhas << r.sqlPrincipal.FieldByName("strNumeroProcessoVEC").AsString() + u'|' +
                      r.sqlPrincipal.FieldByName("strParte").AsString();
    return linhas;
}

// Kind 31 is found on 20/12/2020 alone, although both dates are entered as midnight and the
// movement is at 09:00. Widened to 31/03/2021, the same kind gives nothing, because the
// progression of 10/03/2021 is then the latest, and kind 4 lists the case instead. Starting on
// 21/12 leaves the leave out.
TEST_F(RelatorioMovimentacaoVEC, UltimaMovimentacaoDoPeriodo) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    // Case 57.1: the Christmas leave (kind 31) on 20/12/2020 09:00, the
    // progression (kind 4) on 10/03/2021.
    const struct {
        const char* tipo;
        QDate inicial, final;
        QStringList esperado;
    } casos[] = {
        {"31",
         QDate(2020, 12, 20),
         QDate(2020, 12, 20),
         {QStringLiteral("57.1|JOSÉ APARECIDO NUNES")}},
        {"31", QDate(2020, 12, 1), QDate(2021, 3, 31), {}},
        {"4",
         QDate(2020, 12, 1),
         QDate(2021, 3, 31),
         {QStringLiteral("57.1|JOSÉ APARECIDO NUNES")}},
        {"31", QDate(2020, 12, 21), QDate(2020, 12, 31), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.inicial.toString().toStdString() + " " + c.tipo);
        // A new dialog for each case, since a print that goes through hides it.
        auto f = TFormSelecionarData::Criar<TFormSelecionarMovimentacaoVEC>(janela.get());
        f->show();
        f->DataInicial->SetDate(c.inicial.startOfDay());
        f->DataFinal->SetDate(c.final.startOfDay());
        f->intTipoMovimentacaoVECId->SetLookupValue(QString::fromLatin1(c.tipo));
        bool mostrado = false;
        // Must be set before the click, which is what runs it. It refers to locals of this pass,
        // so it belongs to this dialog only.
        f->MostrarRelatorio = [&](TFormRelatorioBasico& r) {
            mostrado = true;
            EXPECT_EQ(Processos(r), c.esperado);
            // The cast is not checked at run time; it relies on this dialog handing over its own
            // kind of report.
            auto& relatorio = static_cast<TFormRelatorioMovimentacaoVEC&>(r);
            EXPECT_EQ(relatorio.periodo->texto,
                      QStringLiteral("PERÍODO DE %1 A %2")
                          .arg(c.inicial.toString(QStringLiteral("dd/MM/yyyy")),
                               c.final.toString(QStringLiteral("dd/MM/yyyy"))));
            EXPECT_EQ(relatorio.Titulo->texto, QStringLiteral("RELATÓRIO POR MOVIMENTAÇÃO - ") +
                                                   f->intTipoMovimentacaoVECId->DisplayValue());
        };
        f->btnImprimirClick();
        // Holds for the two empty cases too: a period without movements still shows the report,
        // with no lines.
        EXPECT_TRUE(mostrado);
        EXPECT_FALSE(f->isVisible());
        // Hidden but not cancelled: this tells a finished print from a dialog the user gave up.
        EXPECT_FALSE(f->Cancelado);
    }
    // No kind: refused, the dialog stays.
    auto f = TFormSelecionarData::Criar<TFormSelecionarMovimentacaoVEC>(janela.get());
    f->show();
    // Equal dates pass the date checks, so the kind is the only thing left to refuse.
    f->DataInicial->SetDate(QDate(2020, 1, 1).startOfDay());
    f->DataFinal->SetDate(QDate(2020, 1, 1).startOfDay());
    f->btnImprimirClick();
    // The whole list is compared, so a message raised by any of the four prints above would fail
    // here as well.
    EXPECT_EQ(roteiro.Textos(),
              QStringList{QStringLiteral("O Tipo de Movimentação deve ser informado")});
    EXPECT_TRUE(f->isVisible());
}

}  // namespace
