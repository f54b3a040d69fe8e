// The old module's report by situation: the missing fields named together,
// and on the demonstration's cases (57.1: open regime, registered on
// 15/01/2020 10:00, and a movement of kind 7 made here; 123/2009-A: closed
// regime, 04/05/2009) each situation's cases in a period of whole days.

#include <gtest/gtest.h>

#include <QComboBox>
#include <optional>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "penal/AberturasPenal.h"
#include "penal/RelatorioSituacaoVEC.h"
#include "support/ItemMenuTeste.h"
#include "support/PapeisTeste.h"

using namespace relatorio_situacao_vec;

namespace {

// The missing fields are joined by commas without a space, in the order initial date, final date,
// situation. A situation of -1 means none chosen, while 0 is a valid choice, as the last row
// shows. The wording stays plural even when a single field is missing.
TEST(RelatorioSituacaoVECRegras, CamposFaltando) {
    const QDate dia(2020, 1, 15);
    const struct {
        QDate inicial, final;
        int situacao;
        const char* mensagem;
    } casos[] = {
        {{}, {}, -1, "Preencha os campos Data Inicial,Data Final,Situação"},
        {dia, {}, -1, "Preencha os campos Data Final,Situação"},
        {{}, dia, 2, "Preencha os campos Data Inicial"},
        {dia, dia, 0, nullptr},
    };
    for (const auto& c : casos) {
        const std::optional<QString> m = CamposFaltando(c.inicial, c.final, c.situacao);
        // The complete row expects no text at all, so it ends here before the optional is read.
        if (!c.mensagem) {
            EXPECT_FALSE(m.has_value());
            continue;
        }
        ASSERT_TRUE(m.has_value()) << c.mensagem;
        EXPECT_EQ(*m, QString::fromUtf8(c.mensagem));
    }
}

// Adds nothing to the base fixture; it names the suite for TEST_F.
class RelatorioSituacaoVEC : public AmbienteFormularios {};

// After the menu check and one refused print, a single dialog runs through five situations and
// periods. Its handler compares the title, the period, the date heading and the lines.
TEST_F(RelatorioSituacaoVEC, CasosDaSituacaoNoPeriodo) {
    // A movement of kind 7 of case 57.1 late on 10/06/2021.
    ExecutarAdmin(QStringLiteral(
        "insert into tblMovimentacaoVEC (intMovimentacaoVECId, intMunicipioComarcaId,"
        " intProcessoVECId, intApenadoId, intTipoMovimentacaoVECId, dtaMovimentacaoVEC,"
        " strMovimentacaoVEC, dtaInicio, dtaTermino)"
        " values (9720, 2101, 96101, 57, 7, '2021-06-10 23:30', 'Saída.', '2021-06-11',"
        " '2021-06-15')"));
    EntrarComoPapel(QStringLiteral("rolVEC"));
    AbridoresMenu abridores;
    RegistrarAberturasPenal(abridores);
    const ItemMenuPrincipal* item = ItemDoMenu("RelatriosporSituao1");
    // The item is tested first, so a missing one fails the assertion instead of being
    // dereferenced. The opener is only looked up, not called; the dialog is created directly
    // below.
    ASSERT_TRUE(item && abridores.Procurar(*item));

    auto f = TFormSelecionarData::Criar<TFormSelecionarSituacaoVEC>(janela.get());
    f->show();
    // Nothing is chosen at the start, which is why the message below names the situation along
    // with both dates.
    EXPECT_EQ(f->cmbEscolhaRelatorio->currentIndex(), -1);
    f->btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Preencha os campos Data Inicial,Data Final,Situação")});
    // Cleared so that the check after the loop speaks for the five prints only.
    mensagens.Limpar();

    // The two regimes go by the case's registration date and the last situation by the movement's
    // date, as the heading in each row tells. The movement made above is at 23:30 on 10/06/2021,
    // so that day alone must find it. The period from 11/06 finds nothing, although the movement's
    // dtaInicio is 11/06: that column does not decide.
    const struct {
        const char* situacao;
        QDate inicial, final;
        QStringList linhas;  // case|party|box|date
        const char* colunaData;
    } casos[] = {
        {"PRESOS EM REGIME ABERTO",
         QDate(2020, 1, 15),
         QDate(2020, 1, 15),
         {"57.1|JOSÉ APARECIDO NUNES|CX 10|15/01/2020"},
         "Data de cadastro"},
        {"PRESOS EM REGIME ABERTO",
         QDate(2020, 1, 16),
         QDate(2020, 12, 31),
         {},
         "Data de cadastro"},
        {"PRESOS EM REGIME FECHADO",
         QDate(2009, 5, 4),
         QDate(2009, 5, 4),
         {"123/2009-A|MARCOS ANTÔNIO DE SOUZA|CX 200|04/05/2009"},
         "Data de cadastro"},
        {"APENADOS EM SURSIS",
         QDate(2021, 6, 10),
         QDate(2021, 6, 10),
         {"57.1|JOSÉ APARECIDO NUNES|CX 10|10/06/2021"},
         "Data da Situação"},
        {"APENADOS EM SURSIS", QDate(2021, 6, 11), QDate(2021, 6, 30), {}, "Data da Situação"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        f->DataInicial->SetDate(c.inicial.startOfDay());
        f->DataFinal->SetDate(c.final.startOfDay());
        // A text absent from Situacoes() would give -1, the same as no choice, and the print would
        // be refused.
        f->cmbEscolhaRelatorio->setCurrentIndex(Situacoes().indexOf(QString::fromUtf8(c.situacao)));
        bool mostrado = false;
        // Replaced on each pass before the click: the dialog outlives the pass, while the handler
        // refers to locals that do not.
        f->MostrarRelatorio = [&](TFormRelatorioBasico& r) {
            mostrado = true;
            // Unchecked cast, good only while this dialog prints this report class; the period and
            // the date heading are reached through it.
            auto& relatorio = static_cast<TFormRelatorioSituacaoVEC&>(r);
            EXPECT_EQ(r.Titulo->texto,
                      QStringLiteral("RELAÇÃO DE ") + QString::fromUtf8(c.situacao));
            EXPECT_EQ(relatorio.periodo->texto,
                      lancamento::LegendaPeriodo(QStringLiteral("Período de "), c.inicial,
                                                 QStringLiteral(" a "), c.final));
            EXPECT_EQ(relatorio.colunaData->texto, QString::fromUtf8(c.colunaData));
            // Builds the lines in the order noted in the table. The date is written without its
            // time, so 23:30 on 10/06/2021 becomes 10/06/2021.
            QStringList linhas;
            for (r.sqlPrincipal.First(); !r.sqlPrincipal.Eof(); r.sqlPrincipal.Next())
                linhas << QStringList{r.sqlPrincipal.FieldByName("strNumeroProcessoVEC").AsString(),
                                      r.sqlPrincipal.FieldByName("strParte").AsString(),
                                      r.sqlPrincipal.FieldByName("strCaixa").AsString(),
                                      r.sqlPrincipal.FieldByName("dtaSituacao")
                                          .AsDateTime()
                                          .toString(QStringLiteral("dd/MM/yyyy"))}
                              .join(u'|');
            EXPECT_EQ(linhas, c.linhas);
        };
        f->btnImprimirClick();
        // Expected for the empty periods as well: they give a report without lines, not a message.
        EXPECT_TRUE(mostrado);
        // The dialog stays for the next report.
        EXPECT_TRUE(f->isVisible());
    }
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
}

}  // namespace
