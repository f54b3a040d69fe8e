// The costs office's searches on screen, as its clerk: revenue found through
// the condition builder, only the district's; costs too; slips listed by
// their typed numbers, costs first, a slip with two accounts twice.

#include <gtest/gtest.h>

#include "costs/FormPesquisasCustas.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "platform/Dinheiro.h"

namespace {

// The parser returns an optional list: it cuts at commas, drops the blank after a comma and keeps
// the typed order. One bad entry voids the whole list, so no search runs on the good part alone.
TEST(PesquisaBoletoRegras, NumerosSeparadosPorVirgula) {
    EXPECT_EQ(NumerosDeBoletos(QStringLiteral("95900000061, 95900000062")),
              (QStringList{QStringLiteral("95900000061"), QStringLiteral("95900000062")}));
    // Each text breaks one rule: a semicolon as separator, a comma with nothing after it, a
    // hyphen, a blank inside a number, and letters behind a number that is good by itself.
    for (const char* texto :
         {"95900000061; 1", "95900000061,", "959000-00061", "1 2", "95900000061,abc"})
        EXPECT_FALSE(NumerosDeBoletos(QString::fromLatin1(texto)).has_value()) << texto;
}

class FormPesquisasCustasTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before anything touches the database.
        if (HasFatalFailure()) return;
        // Slips 95961 and 95963 carry the same number in districts 2101 and 2102, and their
        // revenues the same payer, so nothing but the district tells them apart. Their amounts
        // differ, 5 against 7, to show which one was found. Both costs accounts point at slip
        // 95962, with phases 1 and 2.
        ExecutarAdmin(QStringLiteral(
            "insert into tblBoleto (intBoletoId, intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId,"
            "                       dtaBoleto, bolCustasOuReceita, intPrazoValidade) values"
            " (95961, 95900000061, 2101, 1, '2025-06-02 10:00', 'R', 30),"
            " (95962, 95900000062, 2101, 1, '2025-06-03 10:00', 'C', 30),"
            " (95963, 95900000061, 2102, 1, '2025-06-02 10:00', 'R', 30);"
            "insert into tblTipoReceita (intTipoReceitaId, strTipoReceita) values (95961, 'CERTIDÃO DE PESQUISA');"
            "insert into tblReceita (intReceitaId, intMunicipioComarcaId, intBoletoId, strPagante, dtaReceita)"
            " values (95961, 2101, 95961, 'ANA PESQUISADA', '2025-06-02 10:00'),"
            "        (95962, 2102, 95963, 'ANA PESQUISADA', '2025-06-02 10:00');"
            "insert into tblReceitaDiscriminacao (intTipoReceitaId, intReceitaId, monReceitaDiscriminacao)"
            " values (95961, 95961, 5), (95961, 95962, 7);"
            "insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, intBoletoId,"
            "                       intFaseCustasId, intCustasReceitaStatusId, strPagante) values"
            " (95962, 2101, 123, '2025-06-03', 95962, 1, 2, 'ANA PESQUISADA'),"
            " (95963, 2101, 123, '2025-06-04', 95962, 2, 2, 'ANA PESQUISADA')"));
        EntrarComo(kContador);
    }

    // A condition on the payer, entered in the builder as the user does.
    static void PorPagante(TFormParametroConsulta& d) {
        // The handlers are called by hand in the order a user's focus would bring them: enter,
        // choose, change, exit. The field is looked up by its caption after cboCampoEnter;
        // findText gives -1 for a missing caption, which would leave the combo without a choice.
        d.show();
        d.cboCampoEnter();
        d.cboCampo->setCurrentIndex(d.cboCampo->findText(QStringLiteral("Pagante")));
        d.cboCampoChange();
        d.cboCampoExit();
        d.cboOperadorEnter();
        d.cboOperador->setCurrentIndex(0);
        d.cboOperadorChange();
        d.edtConteudo->setText(QStringLiteral("ANA PESQUISADA"));
        d.SpeedButton1Click();
        d.ImprimirClick();
    }
};

TEST_F(FormPesquisasCustasTest, ReceitasECustasDaComarca) {
    auto form = TFormModelo::Criar<TformPesquisarCustasReceitas>(janela.get());
    form->show();
    // The callback receives the condition dialog and works it in code, so nobody has to answer it.
    // It must be set before PesquisarClick.
    form->MostrarCondicoes = [](TFormParametroConsulta& d) { PorPagante(d); };
    // Index 1 searches the revenue and index 0 the costs; the click handler is called after the
    // index is set.
    form->rdgCustasReceitas->SetItemIndex(1);
    form->rdgCustasReceitasClick();
    form->PesquisarClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
    ASSERT_TRUE(form->sqlPesquisaReceitas->Active());
    ASSERT_EQ(form->sqlPesquisaReceitas->RecordCount(), 1);  // not the neighbour's
    // The 5 stored for district 2101 is 500 cents; the neighbour's row would give 700.
    EXPECT_EQ(form->sqlPesquisaReceitas->FieldByName("monReceitaDiscriminacao").AsDinheiro(),
              Dinheiro::DeCentavos(500));

    // Cancelling the dialog leaves the results.
    form->MostrarCondicoes = [](TFormParametroConsulta&) {};
    // A callback that returns without pressing anything counts as a cancelled dialog, so the
    // earlier result stays open with its one row.
    form->PesquisarClick();
    EXPECT_EQ(form->sqlPesquisaReceitas->RecordCount(), 1);

    form->rdgCustasReceitas->SetItemIndex(0);
    form->rdgCustasReceitasClick();
    form->MostrarCondicoes = [](TFormParametroConsulta& d) { PorPagante(d); };
    form->PesquisarClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
    ASSERT_TRUE(form->sqlPesquisaCustas->Active());
    // Rows are counted per account: two accounts of the payer on one slip give 2.
    EXPECT_EQ(form->sqlPesquisaCustas->RecordCount(), 2);
}

TEST_F(FormPesquisasCustasTest, BoletosPelosNumeros) {
    auto form = TFormModelo::Criar<TformPesquisaBoleto>(janela.get());
    form->show();
    // Four digits are turned away with the request to fill the field. The longer text below gets
    // past that check, and its bad second entry ends in the database message.
    form->edBoletos->setText(QStringLiteral("9590"));
    form->ConsultaClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Favor preencher o campo boletos com o número de boleto válido!"));
    form->edBoletos->setText(QStringLiteral("95900000061, x"));
    form->ConsultaClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Erro na acesso a base de dados."));

    mensagens.Limpar();
    form->edBoletos->setText(QStringLiteral("95900000061, 95900000062"));
    form->ConsultaClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
    // The costs slip first, once per account; the revenue slip of the district only.
    ASSERT_EQ(form->qryBoletos->RecordCount(), 3);
    // The rows are gathered in the order the query gives them, so the comparison checks the
    // sorting as well as the content.
    QStringList linhas;
    for (form->qryBoletos->First(); !form->qryBoletos->Eof(); form->qryBoletos->Next())
        linhas << form->qryBoletos->FieldByName("C/R").AsString() + u' ' +
                      form->qryBoletos->FieldByName("Fase").AsString();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("C Iniciais"), QStringLiteral("C Intermediárias"),
                                   QStringLiteral("R -")}));
    // The loop has ended on the last row, the revenue slip: issued on 2 June with 30 days of
    // validity, it falls due on 2 July. A costs slip, issued on 3 June, would give 3 July.
    EXPECT_EQ(form->qryBoletos->FieldByName("Vencimento").AsDate(), QDate(2025, 7, 2));
}

}  // namespace
