// The two transfer forms on the demonstration district: the refusals, the
// lawyer moved in every district and committed before the clerk is asked
// whether to delete the origin, the party form restarting on a party without cases, a party
// linked elsewhere kept, and the procedure's failure shown to the clerk.
//
// Lawyer 1 acts on links 1 (case 123) and 3 (case 124), lawyer 2 on links 2
// (123) and 5 (125). Party 1 is linked to cases 123, 124 and 202, party 2 to
// case 123, party 6 to cases 123 and 126.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <functional>

#include "framework/AmbienteFormularios.h"
#include "records/FormTransferirProcessoAdvogado.h"
#include "records/FormTransferirProcessoParte.h"

namespace {

// Lawyer 8 and a case of party 1 in the neighbouring district only.
const QString kSqlOutraComarca = QStringLiteral(
    "insert into tblAdvogado (intAdvogadoId, strAdvogado, bolAdvogado, bolDefensor,"
    " bolProcurador, bolPromotor) values (8, 'ADVOGADO DE SANTA LUZIA', 'S', 'N', 'N', 'N');"
    "insert into tblProcesso (intProcessoId, intMunicipioComarcaId) values (900, 2102);"
    "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId,"
    " intParteId) values (900, 2102, 900, 1);"
    "insert into tblProcessoParteAdvogado (intProcessoParteId, intAdvogadoId) values (900, 8),"
    " (900, 1);");

// Stands in front of the scripted answers and, when a question is asked,
// notes what another workstation sees at that moment.
class EspiaPerguntas final : public ServicoMensagens {
  public:
    // Takes over as the message service on construction and keeps the one it displaces. The spy
    // must therefore be created after the fixture's scripted service is in place.
    EspiaPerguntas(std::function<int()> olhar) : olhar_(std::move(olhar)) {
        roteiro_ = DefinirServicoMensagens(this);
    }
    // Puts the scripted service back. A test keeps the spy in an inner block so that this runs
    // before the fixture is torn down.
    ~EspiaPerguntas() override { DefinirServicoMensagens(roteiro_); }
    Resposta Mostrar(TipoMensagem tipo, const QString& texto, Botoes botoes,
                     const QString& titulo) override {
        // The look comes before the scripted answer, because that answer lets the form go on and
        // change the rows. Any message shown adds an entry, a plain notice as much as a question.
        vistos.append(olhar_());
        return roteiro_->Mostrar(tipo, texto, botoes, titulo);
    }
    bool PedirTexto(const QString& titulo, const QString& rotulo, QString& valor,
                    bool senha) override {
        return roteiro_->PedirTexto(titulo, rotulo, valor, senha);
    }
    QList<int> vistos;

  private:
    std::function<int()> olhar_;
    // Not owned: the service that was active before, used for the answers and reinstated at the
    // end.
    ServicoMensagens* roteiro_;
};

class FormTransferirAdvogadoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // form would be built on a half-prepared session.
        if (HasFatalFailure()) return;
        // Goes in before the form is created. It gives lawyer 1 a third link, 900, in district
        // 2102, which the totals on the form leave out and the transfer must still move.
        ExecutarAdmin(kSqlOutraComarca);
        EntrarComo(kDistribuidor);
        form = TFormModelo::Criar<TFormTransferirProcessoAdvogado>(janela.get());
        form->show();
    }
    void TearDown() override {
        // The form was created on the base fixture's window, so it is released before the base
        // takes its own objects down.
        form.reset();
        AmbienteFormularios::TearDown();
    }
    // Sets the key on each side and calls its search handler directly. A search may raise a
    // message of its own, so tests clear the messages afterwards when they check the exact list.
    void Escolher(int origem, int destino) {
        form->lkpAdvogadoOrigem->SetLookupValue(QString::number(origem));
        form->PesquisarOrigemClick();
        form->lkpAdvogadoDestino->SetLookupValue(QString::number(destino));
        form->PesquisarDestinoClick();
    }
    FormCriado<TFormTransferirProcessoAdvogado> form;
};

TEST_F(FormTransferirAdvogadoTest, RecusasAntesDePerguntar) {
    EXPECT_EQ(form->Titulo->text(), QStringLiteral("Transferência de Processos entre Advogados"));
    // isHidden reads the button's own state, whereas a visibility test would also pass if just the
    // parent were hidden.
    for (QToolButton* oculto : {form->Apagar, form->Localizar, form->Imprimir})
        EXPECT_TRUE(oculto->isHidden()) << oculto->objectName().toStdString();

    // Lawyer 8 is offered as origin (linked elsewhere) but has no case here.
    Escolher(8, 2);
    // Comparing the whole list also shows that the search for destination 2 raised no message.
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Não existem processos para o advogado selecionado")});
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Para que a transferencia seja efetuada é necessário a escolha do "
                             "advogado origem com processos!"));

    Escolher(1, 1);
    EXPECT_EQ(form->lblOABOrigem->text(), form->lblOABDestino->text());
    // Lawyer 1 has three links, but 900 lies in the other district, which leaves cases 123 and
    // 124.
    EXPECT_EQ(form->lblTotalOrigem->text(), QStringLiteral("2"));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("O Advogado Origem não pode ser igual ao Advogado de "
                                         "Destino!")});

    // No to the question starts over and moves nothing.
    Escolher(1, 2);
    mensagens.Limpar();
    // No answer is queued, and the question then counts as No. The single message below shows that
    // the second question, about deleting, was not reached.
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos().size(), 1);
    EXPECT_TRUE(form->lkpAdvogadoOrigem->LookupValue().isEmpty());
    EXPECT_FALSE(form->SqlProcessosOrigem->Active());
    // Links 1, 3 and 900: the count runs over both districts.
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblProcessoParteAdvogado where intAdvogadoId = 1")),
              3);
}

TEST_F(FormTransferirAdvogadoTest, TransfereEmTodasAsComarcasEExcluiAOrigem) {
    Escolher(1, 2);
    EXPECT_EQ(form->lblTotalDestino->text(), QStringLiteral("2"));
    // Answers are used up in order: the first confirms the transfer, the second the deletion of
    // the origin.
    mensagens.Responder(Resposta::Sim);
    mensagens.Responder(Resposta::Sim);
    {
        // What another workstation sees of the origin's links while each
        // question waits: all three before the move, none once success is
        // shown (the move is committed, nothing of it is held).
        EspiaPerguntas espia([this] {
            // This proves a commit only while Contar reads outside the form's own transaction,
            // since inside it the moved links would show as gone before the commit.
            return Contar(QStringLiteral(
                "select count(*) from tblProcessoParteAdvogado where intAdvogadoId = 1"));
        });
        form->SalvarClick();
        // One entry for each of the two questions. If the second were asked before the commit, the
        // result would be 3 and 3.
        EXPECT_EQ(espia.vistos, (QList<int>{3, 0}));
    }
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Deseja Tranferir todos os processos do Advogado Origem "
                                          "para o Advogado Destino"),
                           QStringLiteral("Transferência realizada com sucesso!\r\rDeseja "
                                          "excluir o Advogado Origem?")}));
    EXPECT_FALSE(form->SqlProcessosOrigem->Active());
    // Checked by link id, because lawyer 2 already had links 2 and 5. Link 1 moves too, although
    // lawyer 2 was already acting in case 123 through link 2.
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblProcessoParteAdvogado"
                              " where intAdvogadoId = 2 and intProcessoParteId in (1, 3, 900)")),
        3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblAdvogado where intAdvogadoId = 1")),
              0);

    // The destination now shows the cases of both: 123, 124 and 125.
    form->lkpAdvogadoDestino->SetLookupValue(QStringLiteral("2"));
    form->PesquisarDestinoClick();
    // The total counts cases, not links: 1, 2, 3 and 5 are four links here, but 1 and 2 share case
    // 123. Link 900 stays out.
    EXPECT_EQ(form->lblTotalDestino->text(), QStringLiteral("3"));
}

TEST_F(FormTransferirAdvogadoTest, NaoAExclusaoMantemOAdvogadoSemProcessos) {
    Escolher(1, 2);
    mensagens.Responder(Resposta::Sim);
    mensagens.Responder(Resposta::Nao);
    form->SalvarClick();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblAdvogado where intAdvogadoId = 1")),
              1);
    // Declining the deletion does not undo the transfer, which was committed before that question.
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblProcessoParteAdvogado where intAdvogadoId = 1")),
              0);
    // No longer offered as an origin.
    form->lkpAdvogadoOrigem->SetLookupValue(QStringLiteral("1"));
    // The key matches no row of the origin list, so the text stays empty. Lawyer 8, with a link in
    // the other district, is still found there.
    EXPECT_TRUE(form->lkpAdvogadoOrigem->currentText().isEmpty());
}

// The neighbouring district's rows are not loaded here, so party 1 starts with exactly three
// links. The test that needs a fourth adds them itself.
class FormTransferirParteTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kDistribuidor);
        form = TFormModelo::Criar<TFormTransferirProcessoParte>(janela.get());
        form->show();
    }
    void TearDown() override {
        form.reset();
        AmbienteFormularios::TearDown();
    }
    // Stops short of ParteDestinoEnter, because that handler already leads to the refusal or the
    // question. The test queues its answers first, then calls it or SalvarClick.
    void Escolher(const QString& nomeOrigem, int origem, const QString& nomeDestino, int destino) {
        form->edtParteOrigem->setText(nomeOrigem);
        form->PesquisarParteOrigem();
        form->lkpParteOrigem->SetLookupValue(QString::number(origem));
        form->ParteOrigemEnter();
        form->edtParteDestino->setText(nomeDestino);
        form->PesquisarParteDestino();
        form->lkpParteDestino->SetLookupValue(QString::number(destino));
    }
    FormCriado<TFormTransferirProcessoParte> form;
};

TEST_F(FormTransferirParteTest, PesquisaERecusas) {
    EXPECT_EQ(form->Salvar->text(), QStringLiteral("&Transferir"));
    // Deleting the origin is the default, so the tests that leave this button alone run with
    // deletion requested.
    EXPECT_TRUE(form->rbExcluirSim->isChecked());
    EXPECT_TRUE(form->lkpParteOrigem->isHidden());
    // The destination search stays hidden at the start, so the origin has to be settled first.
    EXPECT_TRUE(form->edtParteDestino->isHidden());

    form->SalvarClick();
    EXPECT_EQ(
        mensagens.Ultima(),
        QStringLiteral("Parte Destino/Origem vazios!\rFavor selecionar corretamente a parte."));

    form->edtParteOrigem->setText(QStringLiteral("NINGUÉM COM ESSE NOME"));
    form->PesquisarParteOrigem();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Não foi encontrada nenhuma parte!"));
    // After a search without result the name field stays, ready for another try. A hit swaps it
    // for the list of parties found.
    EXPECT_FALSE(form->edtParteOrigem->isHidden());

    // A party with no case in the district starts the form over.
    sessao->Conexao.Executar(
        QStringLiteral("insert into tblParte (intParteId, strParte) values (77, 'PARTE AVULSA')"));
    form->edtParteOrigem->setText(QStringLiteral("AVULSA"));
    form->PesquisarParteOrigem();
    EXPECT_FALSE(form->lkpParteOrigem->isHidden());
    EXPECT_TRUE(form->edtParteOrigem->isHidden());
    form->lkpParteOrigem->SetLookupValue(QStringLiteral("77"));
    form->ParteOrigemEnter();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Não foram encontrados processos para esta Parte"));
    EXPECT_TRUE(form->lkpParteOrigem->isHidden());
    EXPECT_FALSE(form->edtParteOrigem->isHidden());

    // The same party on both sides is refused before the question.
    Escolher(QStringLiteral("JOSÉ APARECIDO"), 1, QStringLiteral("JOSÉ APARECIDO"), 1);
    EXPECT_EQ(form->lblTotalOrigem->text(), QStringLiteral("3"));
    mensagens.Limpar();
    // Entering the destination is enough to trigger the check, without pressing Salvar.
    form->ParteDestinoEnter();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("A Parte Origem não pode ser igual à Parte Destino!")});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoParte where intParteId = 1")),
              3);
}

TEST_F(FormTransferirParteTest, ParteVinculadaEmOutraComarcaFica) {
    ExecutarAdmin(kSqlOutraComarca);
    Escolher(QStringLiteral("APARECIDO"), 1, QStringLiteral("MARIA DAS"), 2);
    // One answer suffices: deletion is chosen by the radio button, not by a second question.
    mensagens.Responder(Resposta::Sim);
    form->ParteDestinoEnter();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Transferência realizada com sucesso!"));
    EXPECT_EQ(form->lblTotalOrigem->text(), QStringLiteral("0"));
    // Party 2 had case 123 and gains 124 and 202. Case 123 was common to both, so the total is 3
    // and not 4.
    EXPECT_EQ(form->lblTotalDestino->text(), QStringLiteral("3"));
    // Deletion was requested, yet the party stays because link 900 in the other district still
    // refers to it. The lawyer form, by contrast, moves links in all districts.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblParte where intParteId = 1")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoParte where intParteId = 1")),
              1);
}

TEST_F(FormTransferirParteTest, ErroDoProcedimentoMostradoENadaMuda) {
    // A row trigger fires only for rows actually updated, so link 1 is given a history entry. Its
    // insert passes, as the trigger covers updates alone, and min() picks an existing event type
    // without fixing its number.
    ExecutarAdmin(QStringLiteral(
        "create function fnRecusaHistorico() returns trigger language plpgsql as"
        " $$ begin raise exception 'recusado'; end $$;"
        "create trigger trgRecusaHistorico before update on tblProcessoParteHistorico"
        " for each row execute function fnRecusaHistorico();"
        "insert into tblProcessoParteHistorico (intProcessoParteId, dtaEvento, intTipoEventoId)"
        " select 1, now(), min(intTipoEventoId) from tblTipoEvento;"));
    Escolher(QStringLiteral("APARECIDO"), 1, QStringLiteral("MARIA DAS"), 2);
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    // The clerk sees the procedure's error number and the case it stopped at, not the trigger's
    // own text.
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Não foi possível realizar a transferencia de parte!\rErro N.:13\r"
                             " Ocorreu um erro no transferência do histórico no processo 123.\r"
                             " Por favor, tente novamente."));
    EXPECT_EQ(form->lblTotalOrigem->text(), QStringLiteral("3"));
    // The failure on one case leaves all three links with party 1, including those of cases 124
    // and 202.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoParte where intParteId = 1")),
              3);
}

}  // namespace
