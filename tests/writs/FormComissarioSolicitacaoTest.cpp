// The commissioners' register and the requests, as the commissioners' clerk
// keeps them on the offscreen platform: the refusals of each save, the
// records that are not deleted, the case found by its number in the
// district only, and both screens handing back what was saved when the
// diligence screen opens them to choose.

#include <gtest/gtest.h>

#include <QTextCursor>

#include "framework/AmbienteFormularios.h"
#include "writs/ComissariosRegras.h"
#include "writs/FormComissario.h"
#include "writs/FormSolicitacao.h"

namespace {

// Adds nothing to AmbienteFormularios. TEST_F takes the suite's name from the fixture class, so
// this one groups the tests of both screens under a name of their own.
class FormComissarioSolicitacaoTest : public AmbienteFormularios {};

const QString kContarComissarios = QStringLiteral("select count(*) from tblComissarioJustica");

// Starts a new record and fills what the cases share. The two numbers come as text so that a case
// can type "55A1" or nothing, and the telephones are left to the caller because one of the
// refusals depends on them.
void PreencherComissario(TFormComissario& form, const QString& matricula, const QString& usuario) {
    form.InserirClick();
    form.strComissarioJustica->setText(QStringLiteral("MARTA SOUSA LEAL"));
    // The lookup is set by its key, not by the name shown.
    form.intMunicipioId->SetLookupValue(QStringLiteral("2101"));
    form.intMatriculaId->setText(matricula);
    form.intUsuarioId->setText(usuario);
    form.strCEP->setText(QStringLiteral("63900123"));
}

// Each refusal of the register leaves the table as it was; a commissioner
// with only a mobile telephone is saved with the digits of its masked
// fields, and saved again unchanged does not collide with itself.
TEST_F(FormComissarioSolicitacaoTest, CadastroDeComissarios) {
    EntrarComo(kComissario);
    auto form = TFormModelo::Criar<TFormComissario>(janela.get());
    form->show();
    ASSERT_EQ(form->SqlPrincipal->RecordCount(), 2);
    // Later counts are judged against this one, so the test depends on the difference and not on
    // how many rows the table starts with.
    const int antes = Contar(kContarComissarios);

    const struct {
        const char* caso;
        const char* matricula;
        const char* usuario;
        // A commercial telephone alone does not satisfy the rule: the first row has one and is
        // still refused, with the focus sent to the home telephone.
        const char* comercial;
        const char* celular;
        const char* mensagem;
        const char* foco;
    } recusas[] = {
        {"só o telefone comercial", "5501", "95551", "8832220000", "",
         "Um telefone deve ser informado.", "strFoneResidencial"},
        {"matrícula de outro", "4401", "95551", "", "8899000001",
         "Um comissário com a mesma matrícula já existe.", "intMatriculaId"},
        {"usuário de outro", "5501", "95501", "", "8899000001",
         "Um usuário com a mesma identificação já existe.", "intUsuarioId"},
        {"matrícula que não é número", "55A1", "95551", "", "8899000001",
         "A matrícula deve ser um número.", "intMatriculaId"},
        {"usuário vazio", "5501", "", "", "8899000001", "O ID do usuário deve ser um número.",
         "intUsuarioId"},
    };
    // Each row types a whole new record with one fault, saves it, and checks the message, the
    // focus and the unchanged count before giving the record up.
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.caso);
        PreencherComissario(*form, QString::fromLatin1(r.matricula),
                            QString::fromLatin1(r.usuario));
        form->strFoneComercial->setText(QString::fromLatin1(r.comercial));
        form->strCelular->setText(QString::fromLatin1(r.celular));
        mensagens.Limpar();
        form->SalvarClick();
        // The whole list is compared, so a second message after the refusal would fail too. The
        // text is read as UTF-8 because of its accents.
        EXPECT_EQ(mensagens.Textos(), QStringList{QString::fromUtf8(r.mensagem)});
        // With no focused widget the name becomes an empty string, so the comparison fails with a
        // readable result instead of dereferencing null.
        EXPECT_EQ(form->focusWidget() ? form->focusWidget()->objectName() : QString(),
                  QString::fromLatin1(r.foco));
        EXPECT_EQ(Contar(kContarComissarios), antes);
        // The answer has to be ready before ApagarClick, which asks its question during the call.
        mensagens.Responder(Resposta::Sim);
        form->ApagarClick();  // gives the record up
    }

    // The same numbers as in the refused telephone row. They are still free because that refusal
    // stored nothing, and the mobile telephone set next is what makes the record acceptable.
    PreencherComissario(*form, QStringLiteral("5501"), QStringLiteral("95551"));
    form->strCelular->setText(QStringLiteral("8899000001"));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    // toInt gives 0 for an empty field, so the check below also catches an id that was not filled
    // in after the save. The two commissioners already there account for the limit of 2.
    const int novo = form->intComissarioJusticaId->text().toInt();
    EXPECT_GT(novo, 2);
    // In SQL, joining text with a null gives null, so the untyped home telephone needs the
    // coalesce. The "-" expected at the end shows that it was stored as null and not as an empty
    // string or a mask.
    EXPECT_EQ(Valor(QStringLiteral("select strCelular || '/' || strCEP || '/' ||"
                                   " coalesce(strFoneResidencial, '-') from tblComissarioJustica"
                                   " where intMatriculaId = 5501 and intUsuarioId = 95551"))
                  .toString(),
              QStringLiteral("8899000001/63900123/-"));
    EXPECT_EQ(form->SqlPrincipal->FieldByName("intComissarioJusticaId").AsInteger(), novo);
    // The button goes back from "&Cancelar" to "&Apagar" once the record is saved.
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Apagar"));

    // There is no InserirClick before this change, so the save works on the record just stored. If
    // the duplicate checks did not leave out the record itself, its own numbers would refuse it.
    form->strEmail->setText(QStringLiteral("marta@exemplo.jus.br"));
    form->SalvarClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblComissarioJustica"
                                    " where strEmail = 'marta@exemplo.jus.br'")),
              1);
    EXPECT_EQ(Contar(kContarComissarios), antes + 1);

    // The demonstration's first commissioner is sent to destinations.
    ASSERT_TRUE(form->SqlPrincipal->Locate("intComissarioJusticaId", 1));
    // Called by hand after Locate so that the form shows the row found before ApagarClick acts on
    // it.
    form->SqlPrincipalAfterScroll();
    mensagens.Limpar();
    form->ApagarClick();
    // No answer was prepared: the refusal must be the only message, with no question about
    // deleting before it.
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "O comissário está vinculado a diligências e não pode ser apagado.")});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblComissarioJustica"
                                    " where intComissarioJusticaId = 1")),
              1);

    ASSERT_TRUE(form->SqlPrincipal->Locate("intComissarioJusticaId", novo));
    form->SqlPrincipalAfterScroll();
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    // The new commissioner was the one row added, so deleting it brings the count back to the
    // start.
    EXPECT_EQ(Contar(kContarComissarios), antes);
}

// The diligence screen's "Novo": a commissioner saved in chooser mode is
// the one chosen; pressing the chooser's button on a record still being
// typed chooses nothing.
TEST_F(FormComissarioSolicitacaoTest, ComissarioEscolhido) {
    EntrarComo(kComissario);
    auto form = TFormModelo::Criar<TFormComissario>(janela.get());
    // The handler must be registered before EscolherComissario, which does not return until the
    // window it opens is closed.
    AoAbrirModal<TFormComissario>([](TFormComissario* f) {
        EXPECT_TRUE(f->btnSelecionar->isVisible());
        EXPECT_EQ(f->Apagar->text(), QStringLiteral("&Cancelar"));
        PreencherComissario(*f, QStringLiteral("5601"), QStringLiteral("95561"));
        f->strFoneResidencial->setText(QStringLiteral("8835000002"));
        // Saving is enough to accept the choice; btnSelecionar is not pressed in this handler.
        f->SalvarClick();
    });
    ASSERT_TRUE(form->EscolherComissario(true)) << mensagens.Textos().join(u'|').toStdString();
    // Contar is used here to read a single integer, the id of the row saved, and not to count
    // rows.
    EXPECT_EQ(form->ComissarioEscolhido(),
              Contar(QStringLiteral("select intComissarioJusticaId from tblComissarioJustica"
                                    " where intMatriculaId = 5601")));

    AoAbrirModal<TFormComissario>([](TFormComissario* f) {
        f->strComissarioJustica->setText(QStringLiteral("AINDA DIGITANDO"));
        f->btnSelecionarClick();
    });
    // The same form object is opened again, so the next check also proves that the id chosen the
    // first time is reset to 0 and not handed back twice.
    EXPECT_FALSE(form->EscolherComissario(false));
    EXPECT_EQ(form->ComissarioEscolhido(), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblComissarioJustica"
                                    " where strComissarioJustica = 'AINDA DIGITANDO'")),
              0);
}

// Leaves the case number to the caller; a request saved without one gets case 0. The summary and
// description are read as UTF-8 for their accents, while the origin is a one-letter code.
void PreencherSolicitacao(TFormSolicitacao& form, const char* resumo, const char* descricao,
                          const char* origem) {
    form.InserirClick();
    form.strDescSolicitacaoCurta->setText(QString::fromUtf8(resumo));
    form.strDescricaoSolicitacao->setPlainText(QString::fromUtf8(descricao));
    form.BolOrigemSolicitacao->SetValue(QString::fromLatin1(origem));
}

// The refusals in order, a request of no case (case 0), a number of another
// district refused and emptied, a number of the district saved with its
// case, and a request with diligences that stays.
TEST_F(FormComissarioSolicitacaoTest, SolicitacoesDaComarca) {
    // A case of another district holding a number of its own.
    ExecutarAdmin(QStringLiteral(
        "insert into tblProcesso select (jsonb_populate_record(null::tblProcesso, to_jsonb(p)"
        " || jsonb_build_object('intprocessoid', 95500, 'intmunicipiocomarcaid', 2103,"
        " 'strnumerounico', '95500-11.2025.8.06.0999'))).* from tblProcesso p"
        " where p.intProcessoId = 124 and p.intMunicipioComarcaId = 2101"));
    // Typed with the zeros that fill the first group to seven digits, while the row inserted above
    // holds "95500-11" without them.
    const QString outraComarca = QStringLiteral("0095500-11.2025.8.06.0999");
    const QString numero123 =
        Valor(QStringLiteral("select strNumeroUnico from tblProcesso where intProcessoId = 123"
                             " and intMunicipioComarcaId = 2101"))
            .toString();
    // An empty number would make the later checks on case 123 meaningless, so the test stops here.
    ASSERT_FALSE(numero123.isEmpty());
    EntrarComo(kComissario);
    auto form = TFormModelo::Criar<TFormSolicitacao>(janela.get());
    form->show();
    // The later counts of 1, 2, 3 and again 2 all start from this single request.
    ASSERT_EQ(form->SqlPrincipal->RecordCount(), 1);
    // The demonstration's request shows its case.
    EXPECT_EQ(comissarios::NumeroUnicoDigitado(form->strNumeroProcesso->text()),
              comissarios::NumeroUnicoDigitado(numero123));

    // Each row leaves exactly one field blank, so the message and the focus show which check
    // refused it. A single space counts as blank.
    const struct {
        const char* resumo;
        const char* descricao;
        const char* origem;
        const char* mensagem;
        const char* foco;
    } recusas[] = {
        {" ", "Descrição", "E", "Você deve fornecer um resumo da descrição",
         "strDescSolicitacaoCurta"},
        {"Resumo", " ", "E", "Você deve fornecer uma descrição", "strDescricaoSolicitacao"},
        {"Resumo", "Descrição", "", "Você deve fornecer uma origem", "BolOrigemSolicitacao"},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.mensagem);
        PreencherSolicitacao(*form, r.resumo, r.descricao, r.origem);
        mensagens.Limpar();
        form->SalvarClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{QString::fromUtf8(r.mensagem)});
        EXPECT_EQ(form->focusWidget() ? form->focusWidget()->objectName() : QString(),
                  QString::fromLatin1(r.foco));
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblCMJSolicitacao")), 1);

    PreencherSolicitacao(*form, "Sem processo", "Pedido do conselho tutelar", "E");
    mensagens.Limpar();
    form->SalvarClick();
    // Unlike the commissioners' screen, which saves in silence, this one reports success, with
    // different texts for an insertion and an update.
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Solicitação inserida com sucesso")});
    const int semProcesso = form->intSolicitacaoId->text().toInt();
    EXPECT_EQ(Contar(QStringLiteral("select intProcessoId from tblCMJSolicitacao"
                                    " where intSolicitacaoId = %1")
                         .arg(semProcesso)),
              0);
    EXPECT_EQ(form->SqlPrincipal->FieldByName("intSolicitacaoId").AsInteger(), semProcesso);

    {
        PreencherSolicitacao(*form, "Outra comarca", "Processo alheio", "P");
        form->strNumeroProcesso->setText(outraComarca);
        mensagens.Limpar();
        form->SalvarClick();
        EXPECT_EQ(mensagens.Textos(),
                  QStringList{QStringLiteral("Processo não identificado nesta comarca.")});
        // The field is judged by the number taken from its text, not by the raw text, which may
        // differ from it in form.
        EXPECT_TRUE(comissarios::NumeroUnicoDigitado(form->strNumeroProcesso->text()).isEmpty());
        // Two rows: the one from the start and the request of no case. The refused one was not
        // written.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblCMJSolicitacao")), 2);
    }

    PreencherSolicitacao(*form, "Processo 123", "Acompanhar a criança", "P");
    // Pads on the left to the full 25 characters: a stored "95500-11.2025.8.06.0999" has 23 and
    // would get two zeros. A number already that long is left as it is.
    form->strNumeroProcesso->setText(numero123.rightJustified(25, u'0'));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Solicitação inserida com sucesso")});
    EXPECT_EQ(Contar(QStringLiteral("select intProcessoId from tblCMJSolicitacao"
                                    " where strDescricaoSolicitacaoCurta = 'Processo 123'")),
              123);

    // Changed and saved again: an update, not a new row.
    form->strObservacaoOrigem->setText(QStringLiteral("Ofício 12/2025"));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Solicitação atualizada com sucesso")});
    // Still three rows: the one from the start, the request of no case and the one of case 123, so
    // the second save added none.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblCMJSolicitacao")), 3);

    // The demonstration's request has a diligence.
    ASSERT_TRUE(form->SqlPrincipal->Locate("intSolicitacaoId", 1));
    form->SqlPrincipalAfterScroll();
    mensagens.Limpar();
    form->ApagarClick();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("A solicitação possui diligências e não pode ser apagada.")});
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblCMJSolicitacao where intSolicitacaoId = 1")),
        1);

    ASSERT_TRUE(form->SqlPrincipal->Locate("intSolicitacaoId", semProcesso));
    form->SqlPrincipalAfterScroll();
    // This request has no diligence, so ApagarClick asks for confirmation instead of refusing, and
    // the count falls from 3 to 2.
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblCMJSolicitacao")), 2);
}

// Chooser mode opens on a new request and, once it is saved, closes and
// hands it back.
TEST_F(FormComissarioSolicitacaoTest, SolicitacaoEscolhida) {
    EntrarComo(kComissario);
    auto form = TFormModelo::Criar<TFormSolicitacao>(janela.get());
    // Registered first, because EscolherSolicitacao returns only after the window closes. The
    // handler finds an empty id, which shows that no existing request was loaded.
    AoAbrirModal<TFormSolicitacao>([](TFormSolicitacao* f) {
        EXPECT_EQ(f->Apagar->text(), QStringLiteral("&Cancelar"));
        EXPECT_TRUE(f->intSolicitacaoId->text().isEmpty());
        PreencherSolicitacao(*f, "Escolhida", "Feita pela diligência", "I");
        f->SalvarClick();
    });
    ASSERT_TRUE(form->EscolherSolicitacao()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->SolicitacaoEscolhida(),
              Contar(QStringLiteral("select intSolicitacaoId from tblCMJSolicitacao"
                                    " where strDescricaoSolicitacaoCurta = 'Escolhida'")));
    // Id 1 belongs to the request that was there before, so a larger one confirms that the new
    // request was handed back.
    EXPECT_GT(form->SolicitacaoEscolhida(), 1);
}

}  // namespace
