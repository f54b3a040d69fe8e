// The postal receipts of a case, as the clerk of the registry office keeps
// them on the offscreen platform, and their situations as the system
// configuration keeps them: the required fields in order, the duplicate
// number's question, and the situation nobody deletes.

#include <gtest/gtest.h>

#include <QDate>

#include "framework/AmbienteFormularios.h"
#include "writs/FormCadastrarAR.h"
#include "writs/FormSituacaoAR.h"

namespace {

class FormAvisoRecebimentoTest : public AmbienteFormularios {};

void Preencher(TFormCadastrarAR& form, const QString& numero) {
    form.InserirClick();
    form.strNumeroAR->setText(numero);
    form.dtaenvio->SetDate(QDateTime(QDate(2025, 9, 1), QTime()));
    form.strObjeto->setText(QStringLiteral("Intimação do autor"));
    form.inttiposituacaoarid->SetLookupValue(QStringLiteral("1"));
}

// Two receipts of case 123 (which has two already): the required fields
// refused one by one, a new number saved at once, a number of this case
// asked about (No writes nothing, Yes saves), a number of another case
// named in the question, and an edit that keeps its number asks nothing.
TEST_F(FormAvisoRecebimentoTest, DoisAvisosEONumeroDuplicado) {
    EntrarComo(kEscrivao);
    ExecutarAdmin(QStringLiteral(
        "insert into tblAvisoRecebimento (intProcessoId, intMunicipioComarcaId, strNumeroAR,"
        " dtaEnvio, strObjeto, intTipoSituacaoARId) values (124, 2101, 'JO555BR', '2025-07-01',"
        " 'Citação', 1)"));
    auto form = TFormModelo::Criar<TFormCadastrarAR>(janela.get());
    form->AbrirProcesso(123);
    form->show();
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), 2);

    form->InserirClick();
    const struct {
        void (*preencher)(TFormCadastrarAR&);
        const char* foco;
    } ordem[] = {
        {[](TFormCadastrarAR& f) { f.strNumeroAR->setText(QStringLiteral("JO777BR")); },
         "strNumeroAR"},
        {[](TFormCadastrarAR& f) { f.dtaenvio->SetDate(QDateTime(QDate(2025, 9, 2), QTime())); },
         "dtaenvio"},
        {[](TFormCadastrarAR& f) { f.strObjeto->setText(QStringLiteral("Citação")); }, "strObjeto"},
        {[](TFormCadastrarAR& f) { f.inttiposituacaoarid->SetLookupValue(QStringLiteral("1")); },
         "inttiposituacaoarid"},
    };
    for (const auto& passo : ordem) {
        SCOPED_TRACE(passo.foco);
        mensagens.Limpar();
        form->SalvarClick();
        EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Campo Obrigatório"));
        EXPECT_EQ(form->focusWidget() ? form->focusWidget()->objectName() : QString(),
                  QString::fromLatin1(passo.foco));
        passo.preencher(*form);
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblAvisoRecebimento")), 3);
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblAvisoRecebimento"
                                    " where strNumeroAR = 'JO777BR' and intProcessoId = 123")),
              1);

    // The same number again, for this case: No writes nothing.
    Preencher(*form, QStringLiteral("JO777BR"));
    mensagens.Limpar();
    form->SalvarClick();
    ASSERT_EQ(mensagens.Textos().size(), 1);
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Número de AR já foi cadadastra para  esse processo.\r"
                             "Deseja salvar a AR com número duplicado ?"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblAvisoRecebimento"
                                    " where strNumeroAR = 'JO777BR'")),
              1);

    // A number of case 124: the question names it; Yes saves the duplicate.
    Preencher(*form, QStringLiteral("JO555BR"));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    const QString outro =
        Valor(QStringLiteral("select strNumeroUnico from tblProcesso where intProcessoId = 124"))
            .toString();
    EXPECT_EQ(mensagens.registros.value(0).texto,
              QStringLiteral("Número de AR já foi cadadastra para outro Processo No. ") + outro +
                  QStringLiteral(".\rDeseja salvar a AR com número duplicado ?"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblAvisoRecebimento"
                                    " where strNumeroAR = 'JO555BR'")),
              2);

    // The receipt just saved, changed but for its number: no question.
    mensagens.Limpar();
    form->strObjeto->setText(QStringLiteral("Intimação do réu"));
    form->SalvarClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblAvisoRecebimento"
                                    " where strNumeroAR = 'JO555BR' and intProcessoId = 123"
                                    " and strObjeto = 'Intimação do réu'")),
              1);
}

// A situation is added through the screen; its deletion is refused by the
// screen, and the database refuses the statement too.
TEST_F(FormAvisoRecebimentoTest, SituacaoNaoSeApaga) {
    EntrarComoPapel(QStringLiteral("rolConfiguracao"));
    auto form = TFormModelo::Criar<TFormSituacaoAR>(janela.get());
    form->show();
    const int antes = form->SqlPrincipal->RecordCount();
    form->InserirClick();
    form->strTipoSituacaoAR->setText(QStringLiteral("Aguardando retorno"));
    form->SalvarClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), antes + 1);
    EXPECT_EQ(form->SqlPrincipal->FieldByName("strTipoSituacaoAR").AsString(),
              QStringLiteral("Aguardando retorno"));

    form->ApagarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Operação não permitida para esta tabela"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTipoSituacaoAR"
                                    " where strTipoSituacaoAR = 'Aguardando retorno'")),
              1);
    bool recusou = false;
    try {
        sessao->Conexao.Executar(QStringLiteral(
            "delete from tblTipoSituacaoAR where strTipoSituacaoAR = 'Aguardando retorno'"));
    } catch (const std::exception&) {
        recusou = true;
    }
    EXPECT_TRUE(recusou);
}

}  // namespace
