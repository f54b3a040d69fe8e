// The case location form: new entries of the case file and of its items,
// the newest shown as current, and the batch of cases of the user's sector.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "records/FormLocalizacaoProcesso.h"
#include "records/FormResumoProcesso.h"
#include "records/PaginasResumoProcesso.h"
#include "support/AmbienteEscrivao.h"

namespace {

// Drives the case location form as a logged-in clerk and checks the outcome twice: in the form's
// own edits and messages, and in the rows it leaves in tblProcessoLocalizacao. A test opens the
// form on a case, optionally adds more cases to the batch by unique or old number, saves, and
// compares the stored history, oldest row first. The messages are recorded by the fixture's shared
// object, so a test clears it before the step it checks, and queues the answer to a question
// before the click or save that asks it. Session values such as the sector must be in place before
// a form is created.
class FormLocalizacaoProcessoTest : public AmbienteEscrivao {
  protected:
    void SetUp() override {
        AmbienteEscrivao::SetUp();
        // A fatal failure inside the base SetUp only leaves that function, so without this check
        // the login would run on a half-built environment.
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    FormCriado<TFormLocalizacaoProcesso> Mostrar(int processo) {
        auto form = TFormModelo::Criar<TFormLocalizacaoProcesso>();
        form->AbrirProcesso(processo);
        form->show();
        return form;
    }

    // Saves through the handler itself, not a button. What gets located depends on the page of
    // PageControl1 current at the time, the case file on 0 and an object on 1, so callers select
    // the page first.
    void Localizar(TFormLocalizacaoProcesso& form, const QString& local, const QString& situacao) {
        form.strLocalizacao->setText(local);
        form.strObservacao->setPlainText(situacao);
        form.SalvarClick();
    }

    // Only four of the six parts vary between the tests; the 8 and 26 are the same for each case
    // added here. The mode is set first because it decides how edtProcesso is read: as the
    // sequential part in mode 0, as the whole old number in mode 1.
    void AdicionarPorNumeroUnico(TFormLocalizacaoProcesso& form, const char* seq, const char* dv,
                                 const char* ano, const char* origem) {
        form.SetModoLote(0);
        form.edtProcesso->setText(QLatin1String(seq));
        form.edDV->setText(QLatin1String(dv));
        form.edAno->setText(QLatin1String(ano));
        form.edJ->setText(QStringLiteral("8"));
        form.edTR->setText(QStringLiteral("26"));
        form.edUO->setText(QLatin1String(origem));
        form.btnInserir->click();
    }

    void AdicionarPorNumeroAntigo(TFormLocalizacaoProcesso& form, const QString& numero) {
        form.SetModoLote(1);
        form.edtProcesso->setText(numero);
        form.btnInserir->click();
    }

    // Reads the table itself, not the form's query, so a test sees what was really stored. A row
    // becomes location|situation|type|item|user, for example "ESTANTE A|Aguardando prazo|P|0|3".
    // The coalesce calls matter because a null joined with || would make the whole line null; they
    // also make a null situation look the same as an empty one. Ordering by id puts the newest
    // entry last. A case without entries gives an empty list, on which last() must not be called.
    QStringList Historico(int processo) {
        Query consulta(Admin(),
                       QStringLiteral("select strLocalizacao || '|' || coalesce(strObservacao, '') "
                                      "|| '|' || bolTipo || '|' || intItemId "
                                      "|| '|' || coalesce(intUsuarioId, 0)\n"
                                      "  from tblProcessoLocalizacao where intProcessoId = :p and "
                                      "intMunicipioComarcaId = 2101\n"
                                      " order by intProcessoLocalizacaoId"));
        consulta.ParamByName("p") = processo;
        consulta.Open();
        QStringList linhas;
        for (; !consulta.Eof(); consulta.Next()) linhas << consulta.Fields(0).AsString();
        return linhas;
    }
};

// Saving twice gives two rows; the newer is the current one here and in the
// summary.
TEST_F(FormLocalizacaoProcessoTest, CadaGravacaoEUmaNovaLinha) {
    auto form = Mostrar(123);
    EXPECT_EQ(form->strLocalizacao->text(), QStringLiteral("MESA DO ESCRIVÃO"));
    EXPECT_EQ(form->lstProcessos->count(), 1);
    Localizar(*form, QStringLiteral("ESTANTE A"), QStringLiteral("Aguardando prazo"));
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Localização concluída com sucesso !")});
    Localizar(*form, QStringLiteral("ESTANTE B"), QStringLiteral("Conclusos"));
    const QStringList historico = Historico(123);
    // Case 123 starts with two entries, so the two saves land at indexes 2 and 3. The assertion
    // stops the test before a shorter list is indexed.
    ASSERT_EQ(historico.size(), 4);
    EXPECT_EQ(historico[2], QStringLiteral("ESTANTE A|Aguardando prazo|P|0|3"));
    EXPECT_EQ(historico[3], QStringLiteral("ESTANTE B|Conclusos|P|0|3"));
    EXPECT_EQ(form->strLocalizacao->text(), QStringLiteral("ESTANTE B"));
    EXPECT_EQ(form->strUsuario->text(), QStringLiteral("ESCRIVAO"));
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), 4);

    // The summary is a separate form with its own query, opened after the saves, so it can show
    // ESTANTE B only by reading the stored row.
    TFormResumoProcesso resumo;
    resumo.SqlProcesso->ParamByName("intProcessoId") = 123;
    resumo.SqlProcesso->ParamByName("intMunicipioComarcaId") = sessao->ComarcaId;
    resumo.SqlProcesso->Open();
    resumo.show();
    EXPECT_EQ(resumo.PaginaProcesso->strLocalizacao->text(), QStringLiteral("ESTANTE B"));
}

TEST_F(FormLocalizacaoProcessoTest, RecusasDaGravacao) {
    auto form = Mostrar(123);
    // Blanks alone count as no location.
    form->strLocalizacao->setText(QStringLiteral("   "));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Por favor, informe a localização do processo!"));
    // Case 123 has no objects.
    form->PageControl1->setCurrentIndex(1);
    Localizar(*form, QStringLiteral("DEPÓSITO"), {});
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Nenhum objeto/arma/valor associado"));
    // Still the two entries the case started with: neither refusal wrote a row.
    EXPECT_EQ(Historico(123).size(), 2);
}

// A batch of three: answered Yes every case takes the typed situation;
// answered No the others keep the situation of their own newest entry (none
// for a case without entries), and all take the typed location.
TEST_F(FormLocalizacaoProcessoTest, LoteComAMesmaSituacaoOuNao) {
    for (bool mesma : {true, false}) {
        SCOPED_TRACE(mesma);
        // Each round starts 124 and 125 afresh, since the round before saved entries for both.
        // Case 123 is not reset and its history grows, which is why the checks look at last() and
        // not at a fixed index.
        ExecutarAdmin(
            QStringLiteral("delete from tblProcessoLocalizacao where intProcessoId in (124, 125)"));
        // Only 124 gets an earlier situation; 125 stays without entries, so the No round covers
        // both outcomes.
        sessao->Conexao.Executar(
            QStringLiteral("insert into tblProcessoLocalizacao (intProcessoId, "
                           "intMunicipioComarcaId, strLocalizacao, strObservacao)\n"
                           "values (124, 2101, 'PRATELEIRA VELHA', 'Situação antiga do 124')"));
        auto form = Mostrar(123);
        AdicionarPorNumeroUnico(*form, "0000124", "62", "2024", "4101");
        AdicionarPorNumeroAntigo(*form, QStringLiteral("125"));
        ASSERT_EQ(form->ProcessosDoLote(), (QList<int>{123, 124, 125}));
        EXPECT_EQ(form->lstProcessos->item(1)->text(),
                  QStringLiteral("0000124-62.2024.8.26.4101   >>   124"));
        EXPECT_EQ(form->lstProcessos->item(2)->text(),
                  QStringLiteral("0000125-47.2024.8.26.4101   >>   125"));
        mensagens.Limpar();
        // Queued before saving, because the question comes up inside SalvarClick.
        mensagens.Responder(mesma ? Resposta::Sim : Resposta::Nao);
        Localizar(*form, QStringLiteral("ARMÁRIO DO LOTE"), QStringLiteral("Remetidos ao arquivo"));
        EXPECT_EQ(mensagens.Textos(),
                  (QStringList{QStringLiteral(
                                   "Incluir a mesma SITUAÇÃO para todos os processos informados?"),
                               QStringLiteral("Localização concluída com sucesso !")}));
        // The form's own case takes the typed situation whichever answer is given.
        EXPECT_EQ(Historico(123).last(),
                  QStringLiteral("ARMÁRIO DO LOTE|Remetidos ao arquivo|P|0|3"));
        EXPECT_EQ(Historico(124).last(),
                  mesma ? QStringLiteral("ARMÁRIO DO LOTE|Remetidos ao arquivo|P|0|3")
                        : QStringLiteral("ARMÁRIO DO LOTE|Situação antiga do 124|P|0|3"));
        // With No, 125 has no earlier situation to keep, so the second field is empty: "ARMÁRIO DO
        // LOTE||P|0|3".
        EXPECT_EQ(Historico(125).last(),
                  mesma ? QStringLiteral("ARMÁRIO DO LOTE|Remetidos ao arquivo|P|0|3")
                        : QStringLiteral("ARMÁRIO DO LOTE||P|0|3"));
        // The list goes back to the form's own case.
        EXPECT_EQ(form->ProcessosDoLote(), QList<int>{123});
    }
}

// Cases that cannot join the batch.
TEST_F(FormLocalizacaoProcessoTest, RecusasDoLote) {
    // The unique number with check digits 63 differs from the accepted one of case 124 only there
    // (62), and is refused with the same text as case 201. An old number holding a letter has a
    // message of its own.
    auto form = Mostrar(123);
    struct Caso {
        std::function<void()> acao;
        QString mensagem;
    } casos[] = {
        {[&] { AdicionarPorNumeroAntigo(*form, QStringLiteral("123")); },
         QStringLiteral("Processo já adicionado à lista.")},
        {[&] { AdicionarPorNumeroAntigo(*form, QStringLiteral("201")); },
         QStringLiteral("O processo informado não pode ser adicionado. Provavelmente não esteja "
                        "mais no setor do "
                        "usuário ou não esteja tramitando.")},
        {[&] { AdicionarPorNumeroUnico(*form, "0000124", "63", "2024", "4101"); },
         QStringLiteral("O processo informado não pode ser adicionado. Provavelmente não esteja "
                        "mais no setor do "
                        "usuário ou não esteja tramitando.")},
        {[&] { AdicionarPorNumeroAntigo(*form, QStringLiteral("12a")); },
         QStringLiteral("Valor de presquisa inválido!")},
        {[&] {
             // Row 0 is the case the form was opened on.
             form->lstProcessos->setCurrentRow(0);
             form->btnRemover->click();
         },
         QStringLiteral("Processo principal não pode ser removido")},
    };
    for (const Caso& caso : casos) {
        mensagens.Limpar();
        caso.acao();
        // Comparing the whole list also proves that each refusal gives exactly one message.
        EXPECT_EQ(mensagens.Textos(), QStringList{caso.mensagem});
    }
    EXPECT_EQ(form->ProcessosDoLote(), QList<int>{123});
    // Any other entry can be removed.
    AdicionarPorNumeroAntigo(*form, QStringLiteral("124"));
    form->lstProcessos->setCurrentRow(1);
    form->btnRemover->click();
    EXPECT_EQ(form->ProcessosDoLote(), QList<int>{123});
}

// Twenty digits and Enter in the sequential edit take the number apart and
// add the case; Ctrl+F1 and Ctrl+F2 switch the entry's mode.
TEST_F(FormLocalizacaoProcessoTest, EntradaDoLote) {
    auto form = Mostrar(123);
    form->PageControl2->setCurrentIndex(1);
    // Splits as 0000124, 62, 2024, 8, 26 and 4101, which is case 124.
    form->edtProcesso->setText(QStringLiteral("00001246220248264101"));
    Tecla(form->edtProcesso, Qt::Key_Return);
    EXPECT_EQ(form->ProcessosDoLote(), (QList<int>{123, 124}));
    EXPECT_TRUE(form->edtProcesso->text().isEmpty());

    QShortcut* antigo = nullptr;
    QShortcut* unico = nullptr;
    // The shortcuts are found by their key sequence, so changing the keys makes the assertion
    // below fail.
    for (QShortcut* atalho : form->findChildren<QShortcut*>()) {
        if (atalho->key() == QKeySequence(Qt::CTRL | Qt::Key_F2)) antigo = atalho;
        if (atalho->key() == QKeySequence(Qt::CTRL | Qt::Key_F1)) unico = atalho;
    }
    ASSERT_TRUE(antigo && unico);
    // Emitting the signal runs the handler without needing an active window, which a real key
    // press would.
    emit antigo->activated();
    EXPECT_EQ(form->ModoLote(), 1);
    // isHidden looks at the edit's own flag, whereas isVisible would also depend on its parents
    // and the current page.
    EXPECT_TRUE(form->edDV->isHidden());
    form->edtProcesso->setText(QStringLiteral("125"));
    Tecla(form->edtProcesso, Qt::Key_Return);
    EXPECT_EQ(form->ProcessosDoLote(), (QList<int>{123, 124, 125}));
    emit unico->activated();
    EXPECT_EQ(form->ModoLote(), 0);
    EXPECT_FALSE(form->edDV->isHidden());
}

// The items kept by the session's sector: an object located by its id.
TEST_F(FormLocalizacaoProcessoTest, LocalizaUmObjeto) {
    // Set before the form opens: the same case opened under sector 2 at the end lists no object.
    sessao->SetorId = 3;
    auto form = Mostrar(201);
    EXPECT_EQ(form->SqlObjeto->RecordCount(), 1);
    EXPECT_EQ(form->SqlArma->RecordCount(), 1);
    EXPECT_EQ(form->SqlValor->RecordCount(), 1);
    // The id is read from the listed row, so the checks on intItemId and on the stored history
    // don't depend on a fixed number.
    const int objeto = form->SqlObjeto->FieldByName("intProcessoObjetoId").AsInteger();
    form->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(form->bolTipo->text(), QStringLiteral("O"));
    EXPECT_EQ(form->intItemId->text(), QString::number(objeto));
    // The object has no entry yet, although the case file does: each item has its own history.
    EXPECT_TRUE(form->strLocalizacao->text().isEmpty());
    Localizar(*form, QStringLiteral("COFRE"), QStringLiteral("Lacrado"));
    EXPECT_EQ(Historico(201).last(), QStringLiteral("COFRE|Lacrado|O|%1|3").arg(objeto));
    EXPECT_EQ(form->strLocalizacao->text(), QStringLiteral("COFRE"));
    // A batch locates case files only: an item belongs to its own case.
    AdicionarPorNumeroAntigo(*form, QStringLiteral("205"));
    mensagens.Limpar();
    // The objects page is still current while the batch holds 201 and 205, and this combination is
    // what gets refused.
    Localizar(*form, QStringLiteral("COFRE 2"), {});
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral(
            "A localização em lote vale apenas para os autos do processo (aba \"Processo\").")});
    EXPECT_TRUE(Historico(205).isEmpty());
    // The case file's history is its own.
    form->PageControl1->setCurrentIndex(0);
    EXPECT_EQ(form->strLocalizacao->text(), QStringLiteral("SECRETARIA - ESTANTE DE RÉUS PRESOS"));

    // Another sector's items are not listed.
    sessao->SetorId = 2;
    auto outro = Mostrar(201);
    EXPECT_EQ(outro->SqlObjeto->RecordCount(), 0);
    // A value is still listed under sector 2, unlike the object.
    EXPECT_EQ(outro->SqlValor->RecordCount(), 1);
}

// Cancel reloads the entry from the current history row.
TEST_F(FormLocalizacaoProcessoTest, CancelarRecarregaAEntrada) {
    auto form = Mostrar(123);
    // Typed but never saved, so the stored entry is what must come back after the cancel.
    form->strLocalizacao->setText(QStringLiteral("RASCUNHO"));
    mensagens.Responder(Resposta::Sim);
    form->Apagar->click();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Deseja cancelar as alterações?")});
    EXPECT_EQ(form->strLocalizacao->text(), QStringLiteral("MESA DO ESCRIVÃO"));
}

}  // namespace
