// Connecting cases on screen, as the secretariat does: the refusals while a
// case is added, the lists moved both ways, and the apply that writes only
// what the lists hold when it runs.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>

#include "distribution/ConexaoRegras.h"
#include "distribution/FormConexaoProcesso.h"
#include "framework/AmbienteFormularios.h"
#include "framework/EntradaNumeroProcesso.h"

namespace {

// Checks the refusals for connecting cases twice: first as a plain rule over a filled-in struct,
// then through the form against the test database. The form tests share one fixture that signs a
// user in and shows a new form. A test types a number, loads the main case with
// CarregaDadosProcesso, adds others with Conectar and writes with SalvarClick; the result is then
// read back from tblConexao. The main case has to be loaded before a case can be added, and the
// answer to a confirmation has to be queued before the click that asks for it.
TEST(ConexaoRegras, RecusasNaOrdem) {
    // An accepted case yields no Recusa, so value_or turns it into an empty message and both
    // outcomes can be compared as text.
    const auto texto = [](DadosConexao d) { return RecusaConexao(d).value_or(Recusa{}).Mensagem; };
    // Data that passes all the rules: case 11 joins main case 10, is not in the list yet, has a
    // distribution, belongs to no other main case, and both courts are 5. The rows below spoil one
    // field of it at a time.
    DadosConexao d{10, 11, false, true, 0, 5, 5, kStatusTramitando};
    EXPECT_TRUE(texto(d).isEmpty());
    const struct {
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*muda)(DadosConexao&);
        QString mensagem;
    } casos[] = {
        {[](DadosConexao& x) { x.Principal = 0; }, QStringLiteral("Escolha o Processo Principal.")},
        {[](DadosConexao& x) { x.Processo = -1; }, QStringLiteral("Número de Processo Inválido.")},
        {[](DadosConexao& x) { x.Processo = 10; },
         QStringLiteral("O Processo Principal não pode se conectado a ele mesmo.")},
        {[](DadosConexao& x) { x.NaLista = true; }, QStringLiteral("Processo Já Conectado.")},
        {[](DadosConexao& x) { x.TemDistribuicao = false; },
         QStringLiteral("Processo 11 Não Existe!")},
        {[](DadosConexao& x) { x.PrincipalDoProcesso = 77; },
         QStringLiteral("Processo Já Está Conectado ao Processo 77")},
        {[](DadosConexao& x) { x.VaraDoProcesso = 6; },
         QStringLiteral("Este Processo é de Outra Vara.")},
        // By the status's code, whatever its name.
        {[](DadosConexao& x) { x.StatusDoProcesso = 2; },
         QStringLiteral("Status do Processo Inválido!!")},
    };
    // Working on a fresh copy keeps one row's change out of the next: the row that sets Processo
    // to 10 must not still carry the zeroed Principal of the first.
    for (const auto& c : casos) {
        DadosConexao x = d;
        c.muda(x);
        EXPECT_EQ(texto(x), c.mensagem);
    }
}

class FormConexaoProcesso : public AmbienteFormularios {
  protected:
    // A fatal failure in the base SetUp only leaves that function, so it is tested here before
    // anything relies on the environment. The sign-in comes before the form is created.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
        form = TFormModelo::Criar<TFormConexaoProcesso>(janela.get());
        form->show();
    }
    // The form was created on the base's window, so it is released before the base takes its
    // environment down.
    void TearDown() override {
        form.reset();
        AmbienteFormularios::TearDown();
    }

    // Sets the mode first, so that the text is entered as a plain case number. It loads nothing:
    // the caller still has to run CarregaDadosProcesso or Conectar.
    static void Digitar(TEntradaNumeroProcesso* entrada, int processo) {
        entrada->SetModo(TEntradaNumeroProcesso::Modo::NumeroAntigo);
        entrada->SetTextoNumero(QString::number(processo));
    }

    // Two cases in progress in the same court, with the same status history
    // as the first: the cases the clerk works with.
    QList<int> CasosDaVara(int principal) {
        QList<int> casos;
        // Joins the view to itself: p is the main case, v the candidates of its court. The filters
        // leave out what Conectar would refuse, namely the main case itself, other statuses and
        // cases already connected somewhere. All matches come back, lowest number first, so the
        // choice is repeatable; callers check the size before indexing.
        Query q(Admin(), QStringLiteral("select v.intProcessoId from viewProcesso v join "
                                        "viewProcesso p on p.intVaraId = v.intVaraId and "
                                        "p.intMunicipioComarcaId = v.intMunicipioComarcaId where "
                                        "p.intProcessoId = %1 and p.intMunicipioComarcaId = 2101 "
                                        "and v.intProcessoId <> p.intProcessoId and "
                                        "v.intProcessoStatusId = 1 and v.bolSegredoJustica = 'N' "
                                        "and not exists (select from tblConexao x where "
                                        "x.intProcessoConectadoId = v.intProcessoId) order by 1")
                             .arg(principal));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) casos << q.Fields(0).AsInteger();
        return casos;
    }

    QString ConexoesDe(int principal) {
        // An aggregate without grouping gives one row even when nothing matches, and coalesce
        // makes that row an empty string. The numbers are ordered as integers, giving for instance
        // "99,100".
        return Valor(QStringLiteral("select coalesce(string_agg(intProcessoConectadoId::text, ',' "
                                    "order by intProcessoConectadoId), '') from tblConexao where "
                                    "intProcessoPrincipalId = %1 and intMunicipioComarcaId = 2101")
                         .arg(principal))
            .toString();
    }

    FormCriado<TFormConexaoProcesso> form;
};

TEST_F(FormConexaoProcesso, ConectaDesconectaEAplica) {
    // With no suitable case min gives null, which becomes 0; CasosDaVara(0) then finds nothing and
    // the size check below stops the test.
    const int principal =
        Valor(QStringLiteral("select min(intProcessoId) from viewProcesso where "
                             "intMunicipioComarcaId = 2101 and "
                             "intProcessoStatusId = 1 and bolSegredoJustica = 'N' "
                             "and intVaraId is not null"))
            .toInt();
    const QList<int> casos = CasosDaVara(principal);
    ASSERT_GE(casos.size(), 2);
    // Connections the main case already had. Applying must keep them, so they are part of the
    // expected result further down.
    const QString antes = ConexoesDe(principal);

    // No main case has been loaded yet, so this is refused before any number typed for the other
    // case matters.
    form->Conectar();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Escolha o Processo Principal."));
    Digitar(form->edtProcessoPrincipal, principal);
    form->CarregaDadosProcesso();
    ASSERT_EQ(form->Principal(), principal) << mensagens.Ultima().toStdString();

    // Textos holds the messages since the last Limpar, and the comparison below expects exactly
    // one.
    mensagens.Limpar();
    Digitar(form->edtProcesso, principal);
    form->Conectar();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("O Processo Principal não pode se conectado a ele mesmo.")});

    // Both added; the second moved to the disconnect list before applying.
    for (int caso : casos.mid(0, 2)) {
        Digitar(form->edtProcesso, caso);
        form->Conectar();
    }
    mensagens.Limpar();
    // The same number again, now that the loop has put it in the list.
    Digitar(form->edtProcesso, casos[0]);
    form->Conectar();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Processo Já Conectado.")});
    EXPECT_TRUE(
        form->lblConectados->text().endsWith(QStringLiteral(" - %1").arg(form->Conectados.size())));
    // Desconectar works on the current row, so the cursor goes to the end first. The assertion
    // confirms that this row and the last entry of Conectados are the same case.
    form->SqlConectados->Last();
    ASSERT_EQ(form->SqlConectados->FieldByName(u"intProcessoId").AsInteger(),
              form->Conectados.last());
    // Copied before Desconectar, which takes the entry out of Conectados.
    const int movido = form->Conectados.last();
    form->Desconectar();
    EXPECT_EQ(form->Desconectados, QList<int>{movido});
    EXPECT_FALSE(form->Conectados.contains(movido));

    mensagens.Limpar();
    // The confirmation opens inside SalvarClick, so its answer has to be waiting beforehand.
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Executar Atividades de Conexão?")});
    // Splitting an empty string would give a list with one empty entry, hence the separate case.
    // The loop then adds what is in the list to connect, skipping numbers that were connected
    // before.
    QStringList esperado = antes.isEmpty() ? QStringList() : antes.split(u',');
    for (int c : form->Conectados)
        if (!esperado.contains(QString::number(c))) esperado << QString::number(c);
    // Compares as numbers to match the order used by ConexoesDe; as text, "100" would come before
    // "99".
    std::sort(esperado.begin(), esperado.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(ConexoesDe(principal), esperado.join(u','));
    // Split before searching, because a plain text search for 12 would also find it inside 123.
    EXPECT_FALSE(ConexoesDe(principal).split(u',').contains(QString::number(movido)));
    // The lists are read again from the database.
    EXPECT_TRUE(form->Desconectados.isEmpty());
}

// The header shows where the main case runs and its current distribution;
// each case refused by what the database holds of it, with its text.
TEST_F(FormConexaoProcesso, CabecalhoERecusasPeloBanco) {
    // A null from min becomes 0 here, which the ASSERT_GT checks treat as no case found.
    const auto primeiro = [this](const QString& sql) { return Valor(sql).toInt(); };
    // A case that is no longer in progress, and one in progress in its court.
    const int parado = primeiro(QStringLiteral(
        "select min(v.intProcessoId) from viewProcesso v where v.intMunicipioComarcaId = 2101 "
        "and v.intProcessoStatusId <> 1 and v.bolSegredoJustica = 'N' and v.intVaraId is not "
        "null and not exists (select from tblConexao x where x.intProcessoConectadoId = "
        "v.intProcessoId) and exists (select from viewProcesso p where p.intVaraId = v.intVaraId "
        "and p.intMunicipioComarcaId = 2101 and p.intProcessoStatusId = 1 and "
        "p.bolSegredoJustica = 'N')"));
    ASSERT_GT(parado, 0);
    // Taken from the same court as the stopped case, so that its status, and not its court, is
    // what gets it refused.
    const int principal = primeiro(
        QStringLiteral("select min(p.intProcessoId) from viewProcesso p join viewProcesso v on "
                       "v.intVaraId = p.intVaraId and v.intMunicipioComarcaId = 2101 where "
                       "v.intProcessoId = %1 and p.intMunicipioComarcaId = 2101 and "
                       "p.intProcessoStatusId = 1 and p.bolSegredoJustica = 'N'")
            .arg(parado));
    // In progress, not secret and not connected anywhere, so the court is what sets this case
    // apart from an acceptable one.
    const int outraVara = primeiro(
        QStringLiteral("select min(v.intProcessoId) from viewProcesso v join viewProcesso p on "
                       "p.intProcessoId = %1 and p.intMunicipioComarcaId = 2101 where "
                       "v.intMunicipioComarcaId = 2101 and v.intVaraId <> p.intVaraId and "
                       "v.intProcessoStatusId = 1 and v.bolSegredoJustica = 'N' and not exists "
                       "(select from tblConexao x where x.intProcessoConectadoId = "
                       "v.intProcessoId)")
            .arg(principal));
    ASSERT_GT(outraVara, 0);
    // One case of the court connected to another one of it on this screen.
    const QList<int> livres = CasosDaVara(principal);
    ASSERT_GE(livres.size(), 2);
    const int outroPrincipal = livres[0];
    const int conectadoOutro = livres[1];
    Digitar(form->edtProcessoPrincipal, outroPrincipal);
    form->CarregaDadosProcesso();
    ASSERT_EQ(form->Principal(), outroPrincipal) << mensagens.Ultima().toStdString();
    Digitar(form->edtProcesso, conectadoOutro);
    form->Conectar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    // The row about a case already connected depends on this having been written, so the test
    // stops here otherwise, showing all the messages joined.
    ASSERT_TRUE(ConexoesDe(outroPrincipal).split(u',').contains(QString::number(conectadoOutro)))
        << mensagens.Textos().join(u'|').toStdString();
    mensagens.Limpar();

    Digitar(form->edtProcessoPrincipal, principal);
    form->CarregaDadosProcesso();
    ASSERT_EQ(form->Principal(), principal) << mensagens.Ultima().toStdString();
    // concat_ws skips null columns without leaving a gap. The column order has to stay the same as
    // the label order below.
    const QStringList esperado =
        Valor(QStringLiteral("select concat_ws('|', strMunicipioComarca, strMunicipioTermo, "
                             "strCompetencia, strClasseCNJ, strVara, strCartorio, "
                             "strTipoDistribuicao, to_char(dtaDistribuicao, 'DD/MM/YYYY "
                             "HH24:MI:SS'), strProcessoFase, strProcessoStatus, strSetor) from "
                             "viewProcesso where intProcessoId = %1 and intMunicipioComarcaId = "
                             "2101")
                  .arg(principal))
            .toString()
            .split(u'|');
    const QStringList mostrado = {form->lblComarca->text(),
                                  form->lblTermo->text(),
                                  form->lblCompetencia->text(),
                                  form->lblClasse->text(),
                                  form->lblVara->text(),
                                  form->lblCartorio->text(),
                                  form->lblTipoDistribuicao->text(),
                                  form->lblDistribuicao->text(),
                                  form->lblFase->text(),
                                  form->lblStatus->text(),
                                  form->lblLocalizacao->text()};
    // Blank labels are dropped to line up with the nulls skipped by concat_ws: if strSetor is
    // null, both sides hold ten values instead of eleven.
    QStringList preenchido = mostrado;
    preenchido.removeAll(QString());
    EXPECT_EQ(preenchido, esperado);
    // These two are checked on their own because a value missing on both sides would pass the
    // comparison above.
    EXPECT_FALSE(form->lblComarca->text().isEmpty());
    EXPECT_FALSE(form->lblDistribuicao->text().isEmpty());

    const struct {
        int processo;
        QString mensagem;
    } casos[] = {
        {outraVara, QStringLiteral("Este Processo é de Outra Vara.")},
        {conectadoOutro,
         QStringLiteral("Processo Já Está Conectado ao Processo %1").arg(outroPrincipal)},
        {parado, QStringLiteral("Status do Processo Inválido!!")},
    };
    for (const auto& c : casos) {
        // Cleared in each round, so a message left by the previous case cannot satisfy or spoil
        // the comparison.
        mensagens.Limpar();
        Digitar(form->edtProcesso, c.processo);
        form->Conectar();
        EXPECT_EQ(mensagens.Textos(), QStringList{c.mensagem}) << c.processo;
        EXPECT_FALSE(form->Conectados.contains(c.processo));
    }
    // The counter must still agree with the list after the three refusals.
    EXPECT_EQ(form->lblConectados->text(),
              QStringLiteral("Processos a Serem Conectados - %1").arg(form->Conectados.size()));

    // Cleared when a case is left.
    form->LimpaDadosProcesso();
    EXPECT_TRUE(form->lblComarca->text().isEmpty());
    EXPECT_TRUE(form->lblLocalizacao->text().isEmpty());
}

TEST_F(FormConexaoProcesso, AplicarSemNadaERecusado) {
    // Nothing was loaded, so the click ends in the refusal; a single message also shows that no
    // confirmation was asked.
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Escolha o Processo Principal.")});
}

}  // namespace
