// The old module's case lists on the demonstration's cases (57.1:
// provisional execution, 15/01/2020 10:00; 123/2009-A: community service,
// 04/05/2009; 123456.1 on 01/03/2023): each kind in a period of whole days,
// the base's date checks first, and the general list with its own message
// when the period is empty, the dialog staying open.

#include <gtest/gtest.h>

#include <QComboBox>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "penal/AberturasPenal.h"
#include "penal/RelatoriosProcessoVECAntigos.h"
#include "support/ItemMenuTeste.h"
#include "support/PapeisTeste.h"

using namespace relatorios_processo_vec_antigos;

namespace {

// Adds nothing to the base fixture; it names the suite for TEST_F.
class RelatoriosProcessoVECAntigos : public AmbienteFormularios {};

// Reads the report's query from its first row into "number|party" texts, keeping the order, so the
// comparisons below also check how the cases are sorted.
QStringList Processos(TFormRelatorioBasico& r) {
    QStringList linhas;
    for (r.sqlPrincipal.First(); !r.sqlPrincipal.Eof(); r.sqlPrincipal.Next())
        linhas << r.sqlPrincipal.FieldByName("strNumeroProcessoVEC").AsString() + u'|' +
                      r.sqlPrincipal.FieldByName("strParte").AsString();
    return linhas;
}

// Fills both dates as midnight. A case registered at 10:00 on the final day is therefore found
// only if the dialog or its report extends that day to its end. It takes the base dialog, so both
// dialogs of this test can use it.
void Periodo(TFormSelecionarData& d, QDate inicial, QDate final) {
    d.DataInicial->SetDate(inicial.startOfDay());
    d.DataFinal->SetDate(final.startOfDay());
}

// The two dialogs treat an empty period differently: the list by kind still shows its report,
// while the general list gives a message and shows none.
TEST_F(RelatoriosProcessoVECAntigos, PorTipoEGeral) {
    EntrarComoPapel(QStringLiteral("rolVEC"));
    AbridoresMenu abridores;
    RegistrarAberturasPenal(abridores);
    // Only checks that each item has an opener; the openers are not called and the dialogs are
    // created directly.
    for (const char* item : {"RelatriosporTipoProcesso1", "RelatrioGeral1"}) {
        const ItemMenuPrincipal* i = ItemDoMenu(item);
        ASSERT_TRUE(i && abridores.Procurar(*i)) << item;
    }

    const QString jose = QStringLiteral("57.1|JOSÉ APARECIDO NUNES");
    const QString marcos = QStringLiteral("123/2009-A|MARCOS ANTÔNIO DE SOUZA");
    // Case 57.1 is found on its own day and lost when the period ends on the day before. The last
    // period spans thirty years and still lists a single case, so there the kind does the
    // filtering.
    const struct {
        const char* tipo;
        QDate inicial, final;
        QStringList esperado;
    } casos[] = {
        {"EXECUÇÃO PROVISÓRIA", QDate(2020, 1, 15), QDate(2020, 1, 15), {jose}},
        {"EXECUÇÃO PROVISÓRIA", QDate(2000, 1, 1), QDate(2020, 1, 14), {}},
        {"PENA ALTERNATIVA", QDate(2000, 1, 1), QDate(2030, 1, 1), {marcos}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        auto f = TFormSelecionarData::Criar<TFormSelecionarTipoProcessoVEC>(janela.get());
        f->show();
        Periodo(*f, c.inicial, c.final);
        // A kind missing from Tipos() would give -1 and leave the combo without a choice.
        f->cmbTipoRelatorio->setCurrentIndex(Tipos().indexOf(QString::fromUtf8(c.tipo)));
        bool mostrado = false;
        f->MostrarRelatorio = [&](TFormRelatorioBasico& r) {
            mostrado = true;
            EXPECT_EQ(r.Titulo->texto, QStringLiteral("RELAÇÃO DE ") + QString::fromUtf8(c.tipo));
            EXPECT_EQ(Processos(r), c.esperado);
        };
        f->btnImprimirClick();
        // Also expected for the second row, whose report has no lines.
        EXPECT_TRUE(mostrado);
    }
    // Reversed dates: the base's message and no report.
    auto f = TFormSelecionarData::Criar<TFormSelecionarTipoProcessoVEC>(janela.get());
    f->show();
    // Reversed by a single day, the smallest step that breaks the order; the equal dates of the
    // first row above are accepted.
    Periodo(*f, QDate(2020, 1, 2), QDate(2020, 1, 1));
    bool mostrado = false;
    f->MostrarRelatorio = [&](TFormRelatorioBasico&) { mostrado = true; };
    f->btnImprimirClick();
    EXPECT_FALSE(mostrado);
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("A data inicial NÃO pode ser maior que a data final.")});
    // The general list's message is compared as a whole list below, so this one must go first.
    mensagens.Limpar();

    auto g = TFormSelecionarData::Criar<TFormSelecionarDataVEC>(janela.get());
    g->show();
    QStringList vistos;
    // Set once for both prints. The blank at the end of the title is part of the exact comparison.
    g->MostrarRelatorio = [&](TFormRelatorioBasico& r) {
        EXPECT_EQ(r.Titulo->texto, QStringLiteral("Relatorio Geral de Processos "));
        vistos = Processos(r);
    };
    // Both ends fall on days with cases, 04/05/2009 and 15/01/2020, so the three expected lines
    // show that the first and last days are included.
    Periodo(*g, QDate(2009, 5, 4), QDate(2020, 1, 15));
    g->btnImprimirClick();
    EXPECT_EQ(vistos,
              (QStringList{marcos, QStringLiteral("123/2009-B|FRANCISCO DAS CHAGAS LIMA"), jose}));
    EXPECT_TRUE(g->isVisible());
    // Emptied first, so the lines of the previous print cannot be taken for those of the next.
    vistos.clear();
    // Starts on the day after the cases of 04/05/2009, so nothing falls inside.
    Periodo(*g, QDate(2009, 5, 5), QDate(2009, 5, 6));
    g->btnImprimirClick();
    EXPECT_TRUE(vistos.isEmpty());
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("Não foram encontrados registros para os dados informados")});
    EXPECT_TRUE(g->isVisible());
}

}  // namespace
