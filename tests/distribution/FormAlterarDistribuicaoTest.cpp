// Correcting a recorded distribution on screen, as the distribution desk
// does: the reason of any of a case's distributions, the judge of its latest
// one only, No changes nothing, and every change is in the history; the
// court, office, clerk and bailiff named from the reference-table cache.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "distribution/FormAlterarDistribuicao.h"
#include "framework/AmbienteFormularios.h"
#include "intake/ExecutarDistribuicao.h"
#include "support/AmbientePeticao.h"
#include "support/EscolhaLista.h"

namespace {

// Fixture whose tests run in a session opened as the distribution desk. The helpers below it read
// district 2101 straight from the tables, so a test compares what a form did with what the
// database holds, not with what the form still shows.
class FormAlterarDistribuicaoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal ASSERT inside the base SetUp only returns from that function, so the flag is
        // tested here before logging in on an environment that did not come up.
        if (HasFatalFailure()) return;
        EntrarComo(kDistribuidor);
    }

    // The case is opened before the form is shown, so a test finds the records loaded and the
    // first one current.
    template <typename T>
    auto Abrir(int processo) {
        auto form = TFormModelo::Criar<T>(janela.get());
        form->AbrirProcesso(processo);
        form->show();
        return form;
    }

    // Case 123 redistributed by the desk: two distributions, the newest first.
    void Redistribuir123() {
        // The sector is written through the administrator helper, outside the desk's own session,
        // and before the redistribution runs on the case.
        ExecutarAdmin(
            QStringLiteral("update tblProcesso set intSetorId = 205 where "
                           "intMunicipioComarcaId = 2101 and intProcessoId = 123"));
        EntradaDistribuicaoLote e;
        e.ProcessoID = 123;
        e.MunicipioComarcaID = 2101;
        e.ClassificacaoID = 1;
        e.TipoDistribuicao = 1;
        e.Motivo = QStringLiteral("Impedimento do juiz");
        e.RedistribuicaoNormal = true;
        // False here records a redistribution: the newest record of the case then shows
        // "Redistribuição", and RedistribuicaoNormal makes it "Redistribuição Normal".
        e.DistribuicaoouRedistribuicao = false;
        e.CompetenciaId = 0;  // the case's own competence and class
        e.ClasseCNJId = 0;
        e.UsuarioId = Sessao().UsuarioId;
        e.intMotivoRedistribuicaoid = 1;
        auto linha = ExecutarDistribuicaoLote(Sessao().Conexao, e);
        // The ASSERTs stop only this helper, not the test that called it; that is why each caller
        // looks at HasFatalFailure straight after. This first one also guards the dereference in
        // the next.
        ASSERT_TRUE(linha);
        ASSERT_EQ(linha->FieldByName(u"intErro").AsInteger(), 0)
            << linha->FieldByName(u"MSG").AsString().toStdString();
    }

    // The column name is pasted into the SQL as it comes, so it must be a real column of the
    // table. The cast to text lets one helper compare both a reason and a judge's number as
    // strings.
    QString Distribuicao(int id, const QString& coluna) {
        return Valor(QStringLiteral("select %1::text from tblDistribuicao where "
                                    "intMunicipioComarcaId = 2101 and intDistribuicaoId = %2")
                         .arg(coluna)
                         .arg(id))
            .toString();
    }

    // Counts the history rows of one distribution: 0 after a declined save, 1 after a single
    // confirmed change.
    int Historico(int id) {
        return Valor(QStringLiteral("select count(*) from tblDistribuicaoHistorico where "
                                    "intMunicipioComarcaId = 2101 and intDistribuicaoId = %1")
                         .arg(id))
            .toInt();
    }
};

TEST_F(FormAlterarDistribuicaoTest, MotivoDeQualquerDistribuicao) {
    Redistribuir123();
    if (HasFatalFailure()) return;
    auto form = Abrir<TFormAlterarDistribuicao>(123);
    ASSERT_EQ(form->SqlPrincipal->RecordCount(), 2);
    EXPECT_EQ(form->bolDistribuicaoOuRedistribuicao->text(), QStringLiteral("Redistribuição"));
    EXPECT_EQ(form->bolRedistribuicaoNormal->text(), QStringLiteral("Redistribuição Normal"));
    // The newest record comes first, so one step reaches the original distribution. The labels
    // must follow the record, and saving stays enabled, since a reason may be corrected on an
    // older distribution too.
    form->SqlPrincipal->Next();
    const int antiga = form->intDistribuicaoId->text().toInt();
    ASSERT_GT(antiga, 0);
    EXPECT_EQ(form->bolDistribuicaoOuRedistribuicao->text(), QStringLiteral("Distribuição"));
    EXPECT_TRUE(form->Salvar->isEnabled());
    // Without the cache the lists come from the server.
    EXPECT_EQ(form->intVaraId->currentText(),
              Valor(QStringLiteral("select v.strVara from tblDistribuicao d join tblVara v on "
                                   "v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = "
                                   "d.intMunicipioComarcaId where d.intDistribuicaoId = %1 and "
                                   "d.intMunicipioComarcaId = 2101")
                        .arg(form->intDistribuicaoId->text()))
                  .toString());
    // Kept from the table before typing, to prove that answering No left the stored reason as it
    // was.
    const QString antes = Distribuicao(antiga, QStringLiteral("strMotivo"));

    // Typed only once: the confirmed save further down relies on the text still being in the field
    // after the declined one.
    form->strMotivo->setPlainText(QStringLiteral("Prevenção do juízo corrigida"));
    // The answer has to be given before the click, because the form asks its question while
    // SalvarClick is running.
    mensagens.Responder(Resposta::Nao);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Deseja salvar o motivo da distribuição?")});
    EXPECT_EQ(Distribuicao(antiga, QStringLiteral("strMotivo")), antes);
    EXPECT_EQ(Historico(antiga), 0);

    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(Distribuicao(antiga, QStringLiteral("strMotivo")),
              QStringLiteral("Prevenção do juízo corrigida"));
    // Exactly one row: the declined attempt must leave no trace in the history.
    EXPECT_EQ(Historico(antiga), 1);
}

TEST_F(FormAlterarDistribuicaoTest, JuizSoDaUltimaDistribuicao) {
    Redistribuir123();
    if (HasFatalFailure()) return;
    auto form = Abrir<TFormAlterarDistribuicaoJuiz>(123);
    // Taken while the newest record is current, then used to tell the two records apart as the
    // form moves between them.
    const int ultima = form->UltimaDistribuicaoId;
    ASSERT_GT(ultima, 0);
    EXPECT_TRUE(form->intJuizId->isEnabled());
    EXPECT_TRUE(form->Salvar->isEnabled());
    // Moving to the older distribution disables both the judge and the save button, and going back
    // to the first enables them again, so the state is worked out at each move and not just on
    // opening.
    form->SqlPrincipal->Next();
    EXPECT_NE(form->intDistribuicaoId->text().toInt(), ultima);
    EXPECT_FALSE(form->intJuizId->isEnabled());
    EXPECT_FALSE(form->Salvar->isEnabled());
    form->SqlPrincipal->First();
    ASSERT_TRUE(form->Salvar->isEnabled());

    // Takes the lowest judge number of the district that differs from the present one. "is
    // distinct from" also works when the distribution has no judge: a plain comparison with null
    // would match no row.
    const QString outro = Valor(QStringLiteral("select min(intJuizId) from tblVaraJuiz where "
                                               "intMunicipioComarcaId = 2101 and intJuizId is "
                                               "distinct from (select intJuizId from "
                                               "tblDistribuicao where intMunicipioComarcaId = "
                                               "2101 and intDistribuicaoId = %1)")
                                    .arg(ultima))
                              .toString();
    // min over no rows gives null, read here as an empty string; without another judge the change
    // below would test nothing.
    ASSERT_FALSE(outro.isEmpty());
    Escolher(form->intJuizId, outro);
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Deseja salvar Alteração do Juiz do Processo?")});
    EXPECT_EQ(Distribuicao(ultima, QStringLiteral("intJuizId")), outro);
    // The history keeps the column name in lower case beside the new value, so a change to judge 7
    // would read "intjuizid/7".
    EXPECT_EQ(Valor(QStringLiteral("select strColuna || '/' || strValorNovo from "
                                   "tblDistribuicaoHistorico where intMunicipioComarcaId = 2101 "
                                   "and intDistribuicaoId = %1")
                        .arg(ultima))
                  .toString(),
              QStringLiteral("intjuizid/") + outro);

    // A case without a distribution has nothing to save.
    auto semDistribuicao = Abrir<TFormAlterarDistribuicaoJuiz>(1027);
    // Zero means that no distribution was found, which is why the judge test first asserts a
    // number above zero.
    EXPECT_EQ(semDistribuicao->UltimaDistribuicaoId, 0);
    EXPECT_FALSE(semDistribuicao->Salvar->isEnabled());
}

// The lists come from the cache the session wrote when it began: a court
// renamed on the server since keeps its cached name on the screen.
class FormAlterarDistribuicaoCacheTest : public AmbientePeticao<TFormAlterarDistribuicao> {};

TEST_F(FormAlterarDistribuicaoCacheTest, ListasDoCacheDeReferencia) {
    // Read before the renaming, because afterwards the server no longer holds the name that the
    // screen is expected to show.
    const QString nome = Valor(QStringLiteral("select strVara from tblVara where intVaraId = 1 "
                                              "and intMunicipioComarcaId = 2101"))
                             .toString();
    ASSERT_FALSE(nome.isEmpty());
    // The renaming must come after the session began and before the form opens: only then do the
    // cached name and the server's name differ.
    ExecutarAdmin(
        QStringLiteral("update tblVara set strVara = 'VARA RENOMEADA' where intVaraId = "
                       "1 and intMunicipioComarcaId = 2101"));
    auto tela = TFormModelo::Criar<TFormAlterarDistribuicao>(janela.get());
    tela->AbrirProcesso(5601);  // distributed to court 1, office 1, judge 1
    tela->show();
    ASSERT_EQ(tela->SqlPrincipal->RecordCount(), 1);
    EXPECT_EQ(tela->intVaraId->currentText(), nome);
    // The office was not renamed, so its cached name and the server's agree and the table can
    // supply the expected text.
    EXPECT_EQ(tela->intCartorioId->currentText(),
              Valor(QStringLiteral("select strCartorio from tblCartorio where intCartorioId = 1 "
                                   "and intMunicipioComarcaId = 2101"))
                  .toString());
    // The court is only displayed here; this form changes the reason, not the court.
    EXPECT_FALSE(tela->intVaraId->isEnabled());
}

}  // namespace
