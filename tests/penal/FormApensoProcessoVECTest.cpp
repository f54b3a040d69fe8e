// The appended execution cases of a case, as the penal-execution menu
// reaches them through its case loop: the case's header, each appension's
// case shown from its id (a number of any form, silently), the checks of a
// typed number, and the appension added, refused and removed.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormBasicoProcessoVEC.h"
#include "penal/FormApensoProcessoVEC.h"
#include "support/MensagensRoteiro.h"
#include "support/PapeisTeste.h"

namespace {

using Estado = TFormApensoProcessoVEC::Estado;

// These two helpers are checked without a form or a database. A zero part of the sentence is still
// written ("0 MES(ES)"), and the trailing space belongs to the text. For the security measure the
// second flag is "S" in both positive cases and the first one decides: "S" gives outpatient
// treatment, "N" internment. Two null flags give "NÃO".
TEST(CabecalhoProcessoVEC, PenaEMedidaDeSeguranca) {
    EXPECT_EQ(PenaAplicadaCabecalho(2, 0, 15), QStringLiteral("2 ANO(S), 0 MES(ES), 15 DIA(S) "));
    EXPECT_EQ(MedidaSegurancaCabecalho(QStringLiteral("S"), QStringLiteral("S")),
              QStringLiteral("TRATAMENTO AMBULATORIAL"));
    EXPECT_EQ(MedidaSegurancaCabecalho(QStringLiteral("N"), QStringLiteral("S")),
              QStringLiteral("INTERNAÇÃO"));
    EXPECT_EQ(MedidaSegurancaCabecalho(QString(), QString()), QStringLiteral("NÃO"));
}

class FormApensoProcessoVEC : public AmbienteFormularios {};

// One continuous scenario whose steps depend on each other: case 96101 starts with two appensions,
// gains a third, has it changed and then removed, so the counts run 2, 3, 2. A step moved or
// dropped upsets the counts after it.
TEST_F(FormApensoProcessoVEC, CabecalhoListaChecagensEGravacoes) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto f = TFormModelo::Criar<TFormApensoProcessoVEC>(janela.get());
    // The id goes in before show(), because the header and the list are expected to be filled as
    // soon as the form is visible.
    f->intProcessoVECId->setText(QStringLiteral("96101"));
    f->show();

    // The header of the case.
    EXPECT_EQ(f->lblProcessoVEC->text(), QStringLiteral("57.1"));
    EXPECT_EQ(f->lblComarca->text(), QStringLiteral("Vila Quiraz - SV"));
    EXPECT_EQ(f->lblPenaAplicada->text(), QStringLiteral("2 ANO(S), 3 MES(ES), 25 DIA(S) "));
    EXPECT_EQ(f->lblPreso->text(), QStringLiteral("SIM"));
    EXPECT_EQ(f->lblForagido->text(), QStringLiteral("NÃO"));
    EXPECT_EQ(f->lblMedidaSeguranca->text(), QStringLiteral("NÃO"));
    EXPECT_EQ(f->lblDataInicio->text(), QStringLiteral("10/01/2020"));
    EXPECT_TRUE(f->lblExecucaoProvisoria->isVisible());
    EXPECT_EQ(f->lblRelacionados->text(), QStringLiteral("0000777-10.2018.8.26.4101"));

    // Newest appension first, each case shown silently from its id.
    EXPECT_EQ(f->EstadoAtual(), Estado::Edicao);
    EXPECT_EQ(f->pgApenso->currentWidget(), f->tsApensos);
    ASSERT_EQ(f->SqlPrincipal->RecordCount(), 2);
    EXPECT_EQ(f->edtNumeroProcessoVEC->text(), QStringLiteral("123456.1"));
    EXPECT_EQ(f->lblSentenciadoApenso->text(), QStringLiteral("MARCOS ANTÔNIO DE SOUZA"));
    EXPECT_EQ(f->lblStatusApenso->text(), QStringLiteral("ATIVO"));
    // Clicking the form's button leaves the record number at 1, while moving the dataset itself,
    // just below, refills the fields with the second appension.
    f->ButtonProximo->click();  // the navigator does nothing here
    EXPECT_EQ(f->SqlPrincipal->RecNo(), 1);
    f->SqlPrincipal->Next();
    EXPECT_EQ(f->edtNumeroProcessoVEC->text(), QStringLiteral("123/2009-A"));
    EXPECT_EQ(f->lblStatusApenso->text(), QStringLiteral("ARQUIVADO"));
    EXPECT_EQ(f->lblComarcaApenso->text(), QStringLiteral("Vila Quiraz - SV"));
    EXPECT_TRUE(roteiro.registros.isEmpty()) << roteiro.Ultima().toStdString();

    // "&Novo": each typed number judged on leaving the field.
    f->Inserir->click();
    EXPECT_EQ(f->EstadoAtual(), Estado::Inclusao);
    EXPECT_EQ(f->Apagar->text(), QStringLiteral("&Cancelar"));
    // The insertion keeps the principal case's id, since the new appension hangs from it.
    EXPECT_EQ(f->intProcessoVECId->text(), QStringLiteral("96101"));
    // "12/3" has three digits and draws two messages, so the length complaint does not stop the
    // search. "57.1" is just as short but is the open case itself, and only that refusal appears.
    // "123456.1" is the first appension listed above.
    const struct {
        const char* digitado;
        QStringList mensagens;
    } recusados[] = {
        {"12/3",
         {QStringLiteral("O campo Número VEC deve conter no mínimo 5(cinco) dígitos !"),
          QStringLiteral("Processo não Localizado!")}},
        {"999/2020", {QStringLiteral("Processo não Localizado!")}},
        {"57.1", {QStringLiteral("Você não pode Apensar o Processo à ele mesmo!")}},
        {"123456.1", {QStringLiteral("Você não pode Apensar o Processo que já está apenso!")}},
    };
    for (const auto& c : recusados) {
        SCOPED_TRACE(c.digitado);
        roteiro.Limpar();
        f->edtNumeroProcessoVEC->setText(QString::fromLatin1(c.digitado));
        // The exit handler is called directly because setText moves no focus and would not trigger
        // it.
        f->edtNumeroProcessoVECExit();
        EXPECT_EQ(roteiro.Textos(), c.mensagens);
        EXPECT_TRUE(f->edtNumeroProcessoVEC->text().isEmpty());
        // The id must be emptied along with the number, or a later save could still carry the
        // refused case.
        EXPECT_TRUE(f->intProcessoApensoVECId->text().isEmpty());
        EXPECT_EQ(f->lblSentenciadoApenso->text(), QStringLiteral("NÃO INFORMADO"));
    }
    // Typed without its separators: found, then saved once dated.
    roteiro.Limpar();
    // The number is found without its slash and hyphen, and the field is then rewritten in its
    // stored form, "123/2009-B".
    f->edtNumeroProcessoVEC->setText(QStringLiteral("1232009B"));
    f->edtNumeroProcessoVECExit();
    EXPECT_TRUE(roteiro.registros.isEmpty()) << roteiro.Ultima().toStdString();
    EXPECT_EQ(f->edtNumeroProcessoVEC->text(), QStringLiteral("123/2009-B"));
    EXPECT_EQ(f->intProcessoApensoVECId->text(), QStringLiteral("96104"));
    EXPECT_EQ(f->lblSentenciadoApenso->text(), QStringLiteral("FRANCISCO DAS CHAGAS LIMA"));
    f->Salvar->click();
    EXPECT_EQ(roteiro.Textos(), QStringList{QStringLiteral("Informe a data do apenso.")});
    // The table still holds the two original rows, so the refusal came before anything was
    // written.
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblApensoVEC where intProcessoVECId = 96101")),
        2);
    f->dtaApensoVEC->setText(QStringLiteral("01/06/2024"));
    f->intTipoApensoVECId->SetLookupValue(QStringLiteral("2"));
    f->strObservacao->setPlainText(QStringLiteral("Conexão reconhecida."));
    f->Salvar->click();
    EXPECT_TRUE(f->OperacaoOk);
    // The filter repeats the type and the note just entered, so a count of 1 shows that both
    // reached the row.
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblApensoVEC where intProcessoVECId = 96101"
                              " and intProcessoApensoVECId = 96104 and intTipoApensoVECId = 2"
                              " and strObservacao = 'Conexão reconhecida.'")),
        1);
    EXPECT_EQ(f->EstadoAtual(), Estado::Edicao);
    EXPECT_EQ(f->SqlPrincipal->RecordCount(), 3);

    // The new row is the newest: changed, then removed.
    f->SqlPrincipal->First();
    EXPECT_EQ(f->edtNumeroProcessoVEC->text(), QStringLiteral("123/2009-B"));
    f->strObservacao->setPlainText(QStringLiteral("Conexão revista."));
    f->Salvar->click();
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblApensoVEC where strObservacao = 'Conexão revista.'")),
              1);
    // The cursor is put back on the new row after the save, so that the removal does not hit one
    // of the original appensions.
    f->SqlPrincipal->First();
    // The answer is queued before the click, because the confirmation is asked while the click is
    // still being handled.
    roteiro.Responder(Resposta::Sim);
    f->Apagar->click();
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblApensoVEC where intProcessoApensoVECId = 96104")),
              0);
    EXPECT_EQ(f->SqlPrincipal->RecordCount(), 2);
    f->close();

    // A case without appended cases opens idle with an empty list.
    auto vazio = TFormModelo::Criar<TFormApensoProcessoVEC>(janela.get());
    // Case 96104 was appended and removed above; here it is opened as the principal case and has
    // no appensions of its own.
    vazio->intProcessoVECId->setText(QStringLiteral("96104"));
    vazio->show();
    EXPECT_EQ(vazio->EstadoAtual(), Estado::Ocioso);
    EXPECT_TRUE(vazio->SqlPrincipal->IsEmpty());
    EXPECT_FALSE(vazio->Apagar->isVisible());
    EXPECT_EQ(vazio->pgApenso->currentWidget(), vazio->tsApensos);
    EXPECT_EQ(vazio->lblMedidaSeguranca->text(), QStringLiteral("NÃO"));
    vazio->close();
}

}  // namespace
