// The general convict search dialog and its analytic report, on the
// hand-made convicts the name "PESQUISAD" picks out: each condition box
// enabling its fields, the conditions reaching the statement, the analytic
// page (movements under each convict, "-----" for none, the count of
// convicts), the synthetic page, and what stops a print.

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <optional>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormRelatorioBasico.h"
#include "penal/AberturasPenal.h"
#include "penal/ApenadosPesquisaTeste.h"
#include "penal/FormPesquisaRelatorioGeralApenado.h"
#include "support/ItemMenuTeste.h"
#include "support/PapeisTeste.h"

using pesquisa_apenados::Ordem;

namespace {

// Gathers the printed text of one element across the pages in order, with empty texts kept.
// Comparing the whole list therefore checks which lines were printed, how many and in what order.
QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

// Opens the dialog under a given role without showing a report: Mostrar is replaced, so pressing
// print leaves the generated pages in doc for the tests to read. The dialog is optional because it
// may be built only after the base SetUp has run and the role has entered, and must be gone before
// the base TearDown.
class FormPesquisaRelatorioGeralApenado : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // The convicts are written before the session changes to the role under test and before
        // the dialog is built.
        ExecutarAdmin(QString::fromUtf8(kSqlApenadosPesquisa));
        EntrarComoPapel(QStringLiteral("rolVEC"));
        dialogo.emplace(janela.get());
        dialogo->Mostrar = [this](TFormRelatorioBasico& r) { doc = r.Gerar(); };
        dialogo->FormShow();
        // Only the hand-made convicts.
        dialogo->chkApenado->setChecked(true);
        // The stem stops before the ending, so it finds both PESQUISADA and PESQUISADO, and in
        // lower case although the names print in capitals.
        dialogo->strApenado->setText(QStringLiteral("pesquisad"));
    }
    // The dialog goes before the window that owns it.
    void TearDown() override {
        dialogo.reset();
        AmbienteFormularios::TearDown();
    }
    // Prints and answers the page, none when nothing was shown.
    std::optional<relatorio::Documento> Imprimir() {
        // Both are emptied first, so what is read afterwards belongs to this press alone.
        // Otherwise a refused print would hand back the previous document.
        doc.reset();
        mensagens.Limpar();
        dialogo->btnImprimirClick();
        return doc;
    }
    // Reads the kind's name from the table, so the expected text follows the database and not a
    // copy of it in the test.
    QString TipoMovimentacao(int id) {
        return Valor(QStringLiteral("select strTipoMovimentacaoVEC from tblTipoMovimentacaoVEC"
                                    " where intTipoMovimentacaoVECId = %1")
                         .arg(id))
            .toString();
    }
    std::optional<TFormPesquisaRelatorioGeralApenado> dialogo;
    // Filled only through Mostrar; still empty after a press, it means the print was stopped
    // before the report was shown.
    std::optional<relatorio::Documento> doc;
};

// Uses a dialog of its own, because the one from SetUp already has the name box checked and
// filled, and here the fields must start out disabled.
TEST_F(FormPesquisaRelatorioGeralApenado, CamposLigadosAsMarcas) {
    TFormPesquisaRelatorioGeralApenado d(janela.get());
    d.FormShow();
    const struct {
        QCheckBox* marca;
        QList<QWidget*> campos;
    } grupos[] = {
        {d.chkApenado, {d.strApenado}},
        {d.chkNascimento, {d.dtaNascimentoInicial, d.dtaNascimentoFinal}},
        {d.chkSexo, {d.bolSexo}},
        {d.chkSituacao, {d.intApenadoStatusId}},
        {d.chkTempo, {d.intPenaAno, d.intPenaMes, d.intPenaDia, d.rbMenor, d.rbIgual}},
        {d.chkSoltura, {d.dtaSolturaInicial, d.dtaSolturaFinal}},
        {d.chkMovimentacao, {d.intTipoMovimentacaoVECId}},
        {d.chkLocal, {d.intLocalCumprimentoPenaId}},
    };
    // Goes off, on and off again, so a box that enables its fields but does not disable them
    // afterwards is caught too.
    for (const auto& g : grupos) {
        SCOPED_TRACE(g.marca->text().toStdString());
        for (QWidget* w : g.campos) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        g.marca->setChecked(true);
        for (QWidget* w : g.campos) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        g.marca->setChecked(false);
        for (QWidget* w : g.campos) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    // The analytic test relies on these defaults: it chooses neither the mode nor, for its first
    // print, the order.
    EXPECT_TRUE(d.rbAnalitico->isChecked());
    EXPECT_TRUE(d.rbMenor->isChecked());
    EXPECT_EQ(d.grpOrdenacao->checkedId(), static_cast<int>(Ordem::Alfabetica));
    // A chosen status decides on those in liberty by itself.
    EXPECT_TRUE(d.chkLiberdade->isEnabled());
    d.chkSituacao->setChecked(true);
    EXPECT_FALSE(d.chkLiberdade->isEnabled());
    d.chkSituacao->setChecked(false);
    EXPECT_TRUE(d.chkLiberdade->isEnabled());
    // Only the kinds of movement of a convict are offered.
    EXPECT_EQ(d.intTipoMovimentacaoVECId->count(),
              Contar(QStringLiteral(
                  "select count(*) from tblTipoMovimentacaoVEC where bolApenado = 'S'")));
    EXPECT_GT(d.intApenadoStatusId->count(), 3);
}

// The analytic page: each convict once over its movements, in date order,
// "-----" where it has none; the foot counts convicts, not lines.
TEST_F(FormPesquisaRelatorioGeralApenado, Analitico) {
    const auto d = Imprimir();
    ASSERT_TRUE(d.has_value()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    // Carlos is absent because the box for those in liberty is clear; he joins the list once it is
    // checked below.
    EXPECT_EQ(Textos(*d, QStringLiteral("strApenado")),
              (QStringList{"ANA PESQUISADA", "BRUNO PESQUISADO"}));
    // Three lines for two convicts: the dashes stand for Ana, and the two kinds that follow are
    // Bruno's.
    EXPECT_EQ(Textos(*d, QStringLiteral("strTipoMovimentacaoVEC")),
              (QStringList{"-----", TipoMovimentacao(3), TipoMovimentacao(4)}));
    // The line of dashes may bring an empty date; it is dropped so that only real movement dates
    // are compared.
    QStringList datas = Textos(*d, QStringLiteral("dtaMovimentacaoVEC"));
    datas.removeAll(QString());
    EXPECT_EQ(datas, (QStringList{"01/05/2020", "01/06/2020"}));
    EXPECT_EQ(Textos(*d, QStringLiteral("intPenaEmDias")), (QStringList{"428 dias", "500 dias"}));
    // The two ends lie 72 days apart, the same as the difference between 500 and 428 days.
    EXPECT_EQ(Textos(*d, QStringLiteral("dtaTerminoPenaRecalculado")),
              (QStringList{"04/03/2021", "15/05/2021"}));
    EXPECT_EQ(Textos(*d, QStringLiteral("totalApenados")), QStringList{"2 apenados"});
    EXPECT_EQ(Textos(*d, QStringLiteral("ordenacao")),
              QStringList{QStringLiteral("Ordenação: apenados por ordem alfabética")});

    // Those in liberty, numbered; and the one kind of movement.
    dialogo->chkLiberdade->setChecked(true);
    // The buttons' ids are the Ordem values. These three names would come in the same order
    // alphabetically, so the ordenacao text is what tells the two orders apart.
    dialogo->grpOrdenacao->button(static_cast<int>(Ordem::Numeracao))->setChecked(true);
    auto com = Imprimir();
    ASSERT_TRUE(com.has_value());
    EXPECT_EQ(Textos(*com, QStringLiteral("strApenado")),
              (QStringList{"ANA PESQUISADA", "BRUNO PESQUISADO", "CARLOS PESQUISADO"}));
    EXPECT_EQ(Textos(*com, QStringLiteral("totalApenados")), QStringList{"3 apenados"});
    EXPECT_EQ(Textos(*com, QStringLiteral("ordenacao")),
              QStringList{QStringLiteral("Ordenação: apenados por numeração")});
    dialogo->chkMovimentacao->setChecked(true);
    // The name and liberty conditions are still set, so this one adds to them. It narrows the
    // movements as well as the convicts: Bruno's line of kind 3 disappears.
    dialogo->intTipoMovimentacaoVECId->SetLookupValue(QStringLiteral("4"));
    com = Imprimir();
    ASSERT_TRUE(com.has_value());
    EXPECT_EQ(Textos(*com, QStringLiteral("strApenado")), QStringList{"BRUNO PESQUISADO"});
    EXPECT_EQ(Textos(*com, QStringLiteral("strTipoMovimentacaoVEC")),
              QStringList{TipoMovimentacao(4)});
}

// The synthetic page, each condition of the dialog reaching the statement.
TEST_F(FormPesquisaRelatorioGeralApenado, SinteticoPorCondicao) {
    auto& d = *dialogo;
    d.rbSintetico->setChecked(true);
    d.grpOrdenacao->button(static_cast<int>(Ordem::Tempo))->setChecked(true);
    // Unchecks the boxes but leaves their fields as typed, so a case must set or clear the fields
    // it depends on. The name box is left out on purpose of the list: it keeps the search on the
    // hand-made convicts.
    const auto limpar = [&] {
        for (QCheckBox* c : {d.chkNascimento, d.chkSexo, d.chkSituacao, d.chkTempo, d.chkSoltura,
                             d.chkLocal, d.chkLiberdade})
            c->setChecked(false);
    };
    // The expected names are in order of sentence length, as chosen above: Ana's 428 days come
    // before Bruno's 500.
    const struct {
        const char* nome;
        std::function<void()> marcar;
        QStringList esperado;
    } casos[] = {
        {"nenhuma", [] {}, {"ANA PESQUISADA", "BRUNO PESQUISADO"}},
        {"liberdade",
         [&] { d.chkLiberdade->setChecked(true); },
         {"CARLOS PESQUISADO", "ANA PESQUISADA", "BRUNO PESQUISADO"}},
        {"nascimento",
         [&] {
             d.chkNascimento->setChecked(true);
             // Only the first date is typed, so this tests the lower limit alone; the release case
             // below does the same for the upper one.
             d.dtaNascimentoInicial->setText(QStringLiteral("01/01/1985"));
         },
         {"BRUNO PESQUISADO"}},
        {"sexo",
         [&] {
             d.chkSexo->setChecked(true);
             d.bolSexo->setCurrentIndex(1);
         },
         {"ANA PESQUISADA"}},
        // A chosen status lists those in liberty with the box left clear.
        {"situação em liberdade",
         [&] {
             d.chkSituacao->setChecked(true);
             d.intApenadoStatusId->SetLookupValue(QStringLiteral("4"));
         },
         {"CARLOS PESQUISADO"}},
        // 1 year, 2 months, 3 days are 428 days.
        {"tempo igual",
         [&] {
             // A year counts 365 days and a month 30: 365 + 60 + 3 = 428, Ana's sentence exactly.
             d.chkTempo->setChecked(true);
             d.intPenaAno->setText(QStringLiteral("1"));
             d.intPenaMes->setText(QStringLiteral("2"));
             d.intPenaDia->setText(QStringLiteral("3"));
             d.rbIgual->setChecked(true);
         },
         {"ANA PESQUISADA"}},
        {"tempo maior, campos vazios",
         [&] {
             d.chkTempo->setChecked(true);
             // The case before left 1 year and 2 months here. Kept, they would add 425 days to the
             // 428 and ask for more than 853, which Bruno's 500 does not reach.
             d.intPenaAno->clear();
             d.intPenaMes->clear();
             d.intPenaDia->setText(QStringLiteral("428"));
             // The comparison is strict: Ana, with exactly 428 days, is left out.
             d.rbMaior->setChecked(true);
         },
         {"BRUNO PESQUISADO"}},
        {"soltura",
         [&] {
             d.chkSoltura->setChecked(true);
             d.dtaSolturaFinal->setText(QStringLiteral("31/03/2021"));
         },
         {"ANA PESQUISADA"}},
        {"local",
         [&] {
             d.chkLocal->setChecked(true);
             d.intLocalCumprimentoPenaId->SetLookupValue(QStringLiteral("2"));
         },
         {"BRUNO PESQUISADO"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        limpar();
        c.marcar();
        const auto doc = Imprimir();
        ASSERT_TRUE(doc.has_value()) << mensagens.Textos().join(u'|').toStdString();
        EXPECT_EQ(Textos(*doc, QStringLiteral("strApenado")), c.esperado);
        EXPECT_EQ(Textos(*doc, QStringLiteral("ordenacao")),
                  QStringList{QStringLiteral("Ordenação: tempo de cumprimento de pena")});
    }
    // Without the name, the district's other convicts come too.
    limpar();
    d.chkApenado->setChecked(false);
    // With the liberty box clear, the hand-made convicts give only two names, so a third must
    // belong to someone else.
    const auto todos = Imprimir();
    ASSERT_TRUE(todos.has_value());
    EXPECT_GT(Textos(*todos, QStringLiteral("strApenado")).size(), 2);
}

// The movement order in synthetic mode, an empty search and a failed one
// print nothing and keep the dialog open; the menu item has its opener.
TEST_F(FormPesquisaRelatorioGeralApenado, NadaImpresso) {
    dialogo->rbSintetico->setChecked(true);
    // This order is refused for the synthetic mode before a search result matters: the message is
    // the only outcome and no document is made.
    dialogo->grpOrdenacao->button(static_cast<int>(Ordem::Movimentacao))->setChecked(true);
    EXPECT_FALSE(Imprimir().has_value());
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Relatório não permitido em modo sintético")});
    for (QRadioButton* tipo : {dialogo->rbSintetico, dialogo->rbAnalitico}) {
        SCOPED_TRACE(tipo->text().toStdString());
        tipo->setChecked(true);
        // Leaves the movement order chosen above; otherwise the synthetic pass would meet that
        // refusal again and not the empty search.
        dialogo->grpOrdenacao->button(static_cast<int>(Ordem::Alfabetica))->setChecked(true);
        dialogo->strApenado->setText(QStringLiteral("NINGUÉM TEM ESSE NOME"));
        EXPECT_FALSE(Imprimir().has_value());
        EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Nenhum resultado encontrado")});
    }
    // A clerk whose menu does not reach the convicts: the server refuses.
    EntrarComoPapel(QStringLiteral("rolVara"));
    // Back to a name that does find convicts, so the message below comes from the refused query
    // and not from an empty result.
    dialogo->strApenado->setText(QStringLiteral("pesquisad"));
    EXPECT_FALSE(Imprimir().has_value());
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Erro ao pesquisar")});
    // A successful print ends with Accepted, as the analytic test shows; after these failures the
    // dialog must not have taken that result.
    EXPECT_NE(dialogo->result(), QDialog::Accepted);

    AbridoresMenu abridores;
    RegistrarAberturasPenal(abridores);
    const ItemMenuPrincipal* geral = ItemDoMenu("Geral1");
    ASSERT_TRUE(geral);
    // Only looks the opener up, without calling it; the item is asserted first because it is
    // dereferenced here.
    EXPECT_TRUE(abridores.Procurar(*geral));
}

}  // namespace
