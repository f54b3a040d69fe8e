// The main road of the system, as the distribution desk walks it: log on,
// "Receber Petição Inicial" from the menu, a new party registered on the
// spot, every tab filled, "Distribuir (F3)", the result read, and the new
// case checked in the database and on its delivery protocol.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

#include "admin/ArvoreAssuntos.h"
#include "admin/PesquisaAssunto.h"
#include "costs/Boletos.h"
#include "framework/AmbienteFormularios.h"
#include "intake/FormAlterarPeticaoInicial.h"
#include "intake/FormCadastrarPeticaoInicial.h"
#include "intake/FormResultadoDistribuicao.h"
#include "intake/FormSelecionaProcesso.h"
#include "intake/PaginaAlteracaoAssuntos.h"
#include "intake/PaginaAlteracaoClassificacao.h"
#include "intake/PaginaAlteracaoCustas.h"
#include "intake/PaginaAlteracaoProcesso.h"
#include "intake/PaginasAlteracaoCartaInquerito.h"
#include "intake/PartesPeticao.h"
#include "platform/db/Query.h"
#include "records/BuscaProcesso.h"
#include "records/FormCadastrarParte.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "records/PaginaDadosParte.h"
#include "records/PainelDocumentosParte.h"
#include "shell/FormPrincipal.h"
#include "support/AmbientePeticao.h"
#include "support/ClassificacaoTeste.h"
#include "support/MensagensRoteiro.h"
#include "support/ProgramaTeste.h"

namespace {

using P = TFormCadastrarPeticaoInicial;

// The check digits of a unique number by the national rule, computed here
// digit by digit: 98 minus the remainder by 97 of the other 18 digits
// followed by "00".
int DigitoNumeroUnico(const QString& semDigito) {
    // The remainder is carried digit by digit, so it stays below 970 before each reduction and an
    // int is enough for a 20-digit number. For 000123420258260100 plus "00" the remainder is 61,
    // and 98 - 61 gives 37.
    int resto = 0;
    for (const QChar c : semDigito + QStringLiteral("00"))
        resto = (resto * 10 + c.digitValue()) % 97;
    // The result runs from 2 to 98 and has no leading zero, so callers must compare it as a
    // number, not as two characters of text.
    return 98 - resto;
}

// The login is fixed here, so each test only calls Entrar() and then looks for a fatal failure,
// because an ASSERT inside it does not end the test itself.
class PeticaoPontaAPonta : public ProgramaTeste {
  protected:
    // The demonstration distribution desk, logged on through PostgreSQL
    // with its profile's role, as the program's start does it.
    void Entrar() { ProgramaTeste::Entrar(QStringLiteral("distribuidor")); }
};

TEST_F(PeticaoPontaAPonta, DistribuidorRecebePeticaoEDistribui) {
    Entrar();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(principal->Sessao.Login, QStringLiteral("distribuidor"));

    QString boleto = QStringLiteral("21010000001");
    // The first digit accepted by the program's own check is appended after a hyphen. The next
    // test pins the result for this slip: 21010000001-0.
    for (int digito = 0; digito <= 9; ++digito)
        if (DigitoBoletoValido(boleto, QString::number(digito))) {
            boleto += QStringLiteral("-") + QString::number(digito);
            break;
        }

    // The result screen is closed before the checks begin, so its texts are copied here while it
    // is open and compared with the database and the protocol later.
    struct Resultado {
        int processo = 0;
        QString numeroUnico, vara, juiz, autor, reu;
    } resultado;
    int parteNova = 0;
    // An ASSERT inside a script returns only from that lambda. This flag is set near the end of
    // the script, so a walk that never started or stopped halfway is noticed after the menu call.
    bool percorrida = false;

    // The script must be registered before the menu item is triggered, because the modal form
    // holds that call until it closes. The scripts of inner forms are likewise registered just
    // before the action that opens each of them.
    AoAbrirModal<P>([&](P* peticao) {
        EXPECT_EQ(peticao->windowTitle(), QStringLiteral("Receber Petição Inicial"));
        EXPECT_EQ(peticao->PagPeticaoInicial->currentIndex(), P::AbaProcesso);

        // The author is new: registered through the add button, then found
        // by the document the register gave it.
        AoAbrirModal<TFormCadastrarParte>([&](TFormCadastrarParte* parte) {
            parte->tsDadosParte->intTipoParteId->SetValue(QStringLiteral("1"));
            parte->intTipoParteIdClick();
            parte->tsDadosParte->strParte->setText(QStringLiteral("HELENA MARQUES DE ANDRADE"));
            parte->tsDadosParte->intMunicipioId->SetLookupValue(QStringLiteral("2101"));
            parte->tsDadosParte->bolSexo->SetValue(QStringLiteral("F"));
            // The party is saved before its document is added: saving fills in the identifier read
            // on the next line, which the checks on the parties use later.
            parte->SalvarClick();
            parteNova = parte->intParteId->text().toInt();
            parte->tsDadosParte->documentos->intTipoDocumentoId->SetLookupValue(
                QStringLiteral("1"));
            parte->tsDadosParte->documentos->strNumeroDocumento->setText(
                QStringLiteral("123.456.789-09"));
            parte->btnInserirDocumentoClick();
            parte->Fechar->click();
        });
        peticao->Geral->Partes->btnAddParte->click();
        // If registering failed, the program's messages are printed with the failure, since the
        // number alone would not tell the reason.
        EXPECT_GT(parteNova, 0) << mensagens.Textos().join(u'|').toStdString();
        EXPECT_EQ(peticao->Geral->Partes->strParteAtiva->text(),
                  QStringLiteral("HELENA MARQUES DE ANDRADE"));
        // The search is expected to return the identifier of the party just registered, which
        // proves that the petition uses the new record and not merely its name.
        peticao->Geral->Partes->btnPesquisaAutorClick();
        EXPECT_EQ(peticao->Geral->Partes->intParteAutorId->text(), QString::number(parteNova));

        // The defendant and the lawyer from the registers.
        peticao->Geral->Partes->strReuCPFCNPJ->setText(QStringLiteral("11144477735"));
        peticao->Geral->Partes->btnPesquisaReuClick();
        EXPECT_EQ(peticao->Geral->Partes->intParteReuId->text(), QStringLiteral("2"));
        peticao->Geral->Partes->strOab->setText(QStringLiteral("12345"));
        peticao->Geral->Partes->intUFId->SetLookupValue(QStringLiteral("10"));
        peticao->Geral->Partes->btnPesquisaAdvogadoClick();
        EXPECT_EQ(peticao->Geral->Partes->intAdvogadoAutorId->text(), QStringLiteral("1"));

        peticao->Geral->IntMunicipioTermoId->SetLookupValue(
            QString::number(principal->Sessao.ComarcaId));
        peticao->Geral->intQuantidadeDocumentos->setValue(3);
        peticao->Geral->intVolumes->setValue(1);
        peticao->Geral->monValorAcao->setText(QStringLiteral("1000"));
        // Setting the text does not raise the leaving event, so the exit handler is called by
        // hand, as it is for the competence, the slip and the type of distribution below.
        peticao->Geral->monValorAcaoExit();
        peticao->Geral->strObservacao->setPlainText(QStringLiteral("Pedido de tutela de urgência"));
        peticao->SBProcessoClick();
        // The tab moves on only if the first one was accepted. Later steps act on the next tab, so
        // the script stops here and shows the messages that explain the refusal.
        ASSERT_EQ(peticao->PagPeticaoInicial->currentIndex(), P::AbaClassificacao)
            << mensagens.Textos().join(u'|').toStdString();

        // Civil competence, ordinary civil procedure, found by its code.
        peticao->Classificacao->intCompetenciaId->setText(QStringLiteral("1"));
        peticao->Classificacao->intCompetenciaIdExit();
        peticao->Classificacao->rbCodigo->setChecked(true);
        peticao->Classificacao->rbCodigoClick();
        peticao->Classificacao->strValor->setText(QStringLiteral("7"));
        peticao->Classificacao->btnPesquisarClick();
        // The subject is selected directly in the tree. Its identifier, 10439, comes back at the
        // end of the test as the first subject of the altered case.
        peticao->Classificacao->tvAssuntos->setCurrentItem(
            peticao->Classificacao->ArvoreAssuntos->NoDoAssunto(10439));
        peticao->SBClassificacaoClick();
        ASSERT_EQ(peticao->PagPeticaoInicial->currentIndex(), P::AbaCustas);

        // The costs office's demonstration slip.
        peticao->Custas->intBoletoId->setText(boleto);
        peticao->Custas->intBoletoIdExit();
        EXPECT_EQ(peticao->Custas->Label30->text(), QStringLiteral("Total: R$ 275,50"));
        peticao->Custas->SBCustasClick();
        ASSERT_EQ(peticao->PagPeticaoInicial->currentIndex(), P::AbaDistribuicao);

        // By draw.
        peticao->Distribuicao->lkpTipoDistribuicaoId->setText(QStringLiteral("1"));
        peticao->Distribuicao->lkpTipoDistribuicaoIdExit();
        ASSERT_TRUE(peticao->Salvar->isEnabled());
        // Nothing refused on the way: the party form's notice only.
        EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Dados salvos com sucesso.")});
        // Clearing at this point separates the two halves: from here until the form closes, the
        // only message expected is the question about printing the protocol.
        mensagens.Limpar();

        // This has to stand before F3, because distributing opens the result screen at once and
        // the screen must already have a script waiting.
        AoAbrirModal<TFormResultadoDistribuicao>([&](TFormResultadoDistribuicao* tela) {
            resultado.processo = tela->intProcessoId->text().toInt();
            resultado.numeroUnico = tela->strNumeroUnico->text();
            resultado.vara = tela->strVara->text();
            resultado.juiz = tela->strJuiz->text();
            resultado.autor = tela->strParteAtiva->text();
            resultado.reu = tela->strPartePassiva->text();
            // Closing asks whether to print; the script answers No.
            tela->Fechar->click();
        });
        int f3 = Qt::Key_F3;
        // The form's key handler is called directly, so this test does not depend on the focus;
        // the next test sends F3 to the field itself.
        peticao->FormKeyDown(f3, Qt::NoModifier);

        // The next petition is ready.
        EXPECT_EQ(peticao->PagPeticaoInicial->currentIndex(), P::AbaProcesso);
        // After distributing, the form stays open and ready for another petition: back on the
        // first tab, with saving enabled and the slip emptied so that it is not carried over to
        // the next case.
        EXPECT_TRUE(peticao->Salvar->isEnabled());
        EXPECT_TRUE(peticao->Custas->intBoletoId->text().isEmpty());
        percorrida = true;
        // Closing the form ends the modal call and lets the test continue after the trigger.
        peticao->Fechar->click();
    });
    principal->ItemMenu("ReceberPetioInicial1")->trigger();
    ASSERT_TRUE(percorrida);
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Deseja imprimir o protocolo?")})
        << mensagens.Textos().join(u'|').toStdString();
    ASSERT_GT(resultado.processo, 0);

    // The case as the database keeps it.
    Query processo(
        Admin(),
        QStringLiteral(
            "select p.strNumeroUnico, p.intNSequencial, p.intNDV, p.intNAno, "
            "p.intNUnidadeOrigemId, p.intBoletoId,"
            "       p.strParteAtiva, p.strPartePassiva, p.monAcao, d.intVaraId, d.intCartorioId, "
            "d.intJuizId,"
            "       d.intTipoDistribuicaoId, d.intUsuarioId, v.strVara, v.intUnidadeOrigemId"
            "  from tblProcesso p"
            "  join tblProcessoReferencia r"
            "    on r.intProcessoId = p.intProcessoId and r.intMunicipioComarcaId = "
            "p.intMunicipioComarcaId"
            "  join tblDistribuicao d"
            "    on d.intDistribuicaoId = r.intDistribuicaoId and d.intMunicipioComarcaId = "
            "r.intMunicipioComarcaId"
            "  join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = "
            "d.intMunicipioComarcaId"
            " where p.intMunicipioComarcaId = 2101 and p.intProcessoId = :id"));
    processo.ParamByName("id") = resultado.processo;
    processo.Open();
    // One row is required: a second reference would multiply the rows, and a missing reference,
    // distribution or court would leave none.
    ASSERT_EQ(processo.RecordCount(), 1);
    const QString numero = processo.FieldByName("strNumeroUnico").AsString();
    // The full mask has 25 characters, and the stored text may lack leading zeros. A stored
    // 1234-37.2025.8.26.0100 has 22, so three zeros are added to give 0001234-37.2025.8.26.0100.
    EXPECT_EQ(numero.right(25).rightJustified(25, u'0'), resultado.numeroUnico);
    QString digitos = numero;
    digitos.remove(u'-').remove(u'.');
    // Once the separators are gone, padding to 20 restores the fixed positions used below. Without
    // it a short sequence would shift the year, segment and court to the left.
    digitos = digitos.rightJustified(20, u'0');
    ASSERT_EQ(digitos.size(), 20) << numero.toStdString();
    // Check digits of the national rule; this court of justice's codes;
    // the origin unit of the court drawn; the year of the distribution.
    EXPECT_EQ(digitos.mid(7, 2).toInt(), DigitoNumeroUnico(digitos.left(7) + digitos.mid(9)));
    EXPECT_EQ(digitos.mid(13, 3), QStringLiteral("826"));
    EXPECT_EQ(digitos.mid(9, 4), QStringLiteral("2026"));
    // The number's last part must come from the court that was drawn, so the case row is compared
    // with the court row and not with a fixed value.
    EXPECT_EQ(processo.FieldByName("intNUnidadeOrigemId").AsInteger(),
              processo.FieldByName("intUnidadeOrigemId").AsInteger());
    // A civil court of the district, its judge in office, by draw, by this user.
    const int vara = processo.FieldByName("intVaraId").AsInteger();
    // The draw may choose either court, so both are accepted, and the checks on the judge and
    // names follow the one actually chosen.
    EXPECT_TRUE(vara == 1 || vara == 10) << vara;
    EXPECT_EQ(processo.FieldByName("strVara").AsString(), resultado.vara);
    // An open term, with no end date, marks the judge in office; the name shown on the result
    // screen is compared with the same judge just below.
    EXPECT_EQ(
        processo.FieldByName("intJuizId").AsInteger(),
        Valor(QStringLiteral("select intJuizId from tblVaraJuiz where intMunicipioComarcaId = 2101"
                             " and intVaraId = %1 and dtaTermino is null")
                  .arg(vara))
            .toInt());
    EXPECT_EQ(Valor(QStringLiteral("select strJuiz from tblJuiz where intJuizId = %1")
                        .arg(processo.FieldByName("intJuizId").AsInteger()))
                  .toString(),
              resultado.juiz);
    EXPECT_EQ(processo.FieldByName("intTipoDistribuicaoId").AsInteger(), 1);
    EXPECT_EQ(processo.FieldByName("intUsuarioId").AsInteger(), 2);
    EXPECT_DOUBLE_EQ(processo.FieldByName("monAcao").AsFloat(), 1000.0);
    // The slip now belongs to the case.
    EXPECT_EQ(
        processo.FieldByName("intBoletoId").AsInteger(),
        Valor(QStringLiteral("select intBoletoId from tblBoleto where intMunicipioComarcaId = 2101"
                             " and intNumeroBoleto = 21010000001"))
            .toInt());
    // The parties: the new author with the lawyer, the registered defendant;
    // no party was registered twice.
    EXPECT_EQ(resultado.autor, QStringLiteral("HELENA MARQUES DE ANDRADE"));
    // Each party becomes identifier:author flag:lawyer, with "-" when the left join finds no
    // lawyer. Descending order puts "S" before "N", so the author comes first and the whole set
    // can be compared as one text.
    EXPECT_EQ(
        Valor(QStringLiteral(
                  "select string_agg(pp.intParteId || ':' || pp.bolParteAutora || ':' ||"
                  " coalesce(a.intAdvogadoId::text, '-'), ',' order by pp.bolParteAutora desc)"
                  "  from tblProcessoParte pp"
                  "  left join tblProcessoParteAdvogado a on a.intProcessoParteId = "
                  "pp.intProcessoParteId"
                  " where pp.intMunicipioComarcaId = 2101 and pp.intProcessoId = %1")
                  .arg(resultado.processo))
            .toString(),
        QStringLiteral("%1:S:1,2:N:-").arg(parteNova));
    EXPECT_EQ(
        Valor(QStringLiteral(
                  "select count(*) from tblParte where strParte = 'HELENA MARQUES DE ANDRADE'"))
            .toInt(),
        1);
    // The distribution's movement.
    EXPECT_EQ(
        Valor(QStringLiteral(
                  "select count(*) from tblMovimento where intMunicipioComarcaId = 2101"
                  " and intProcessoId = %1 and strMovimento like 'Distribuído (Sorteio) para %%'")
                  .arg(resultado.processo))
            .toInt(),
        1);

    // The delivery protocol, as it would be printed.
    TFormSelecionaProcesso dialogo(principal.get());
    dialogo.SomenteVias = true;
    dialogo.IdProcesso = QString::number(resultado.processo);
    dialogo.rdgImpressao->SetItemIndex(0);
    dialogo.btnImprimirClick();
    ASSERT_FALSE(dialogo.Cancelado);
    const relatorio::Documento protocolo =
        dialogo.PrepararProtocolo({true, QStringLiteral("Sec. de Vara")}).Gerar();
    ASSERT_EQ(protocolo.NumeroPaginas(), 1);
    // Each text must appear exactly once, so both a missing and a repeated field would fail. The
    // defendant and the court come from the result screen, which ties the paper to what the user
    // saw.
    for (const QString& texto : {QStringLiteral("PROTOCOLO DE ENTREGA - RESULTADO DA DISTRIBUIÇÃO"),
                                 QStringLiteral("HELENA MARQUES DE ANDRADE"), resultado.reu,
                                 QStringLiteral("ANTÔNIO CARLOS MENDES"), resultado.vara,
                                 QStringLiteral("Usuário: distribuidor")})
        EXPECT_EQ(protocolo.Procurar(texto).size(), 1) << texto.toStdString();
    QString barras;
    // The bar code element consists of several page items; only the one of text type carries the
    // characters, and it must hold the 20 digits without separators.
    for (const auto& item : protocolo.ItensDoElemento(0, QStringLiteral("CodigoBarras")))
        if (item.tipo == relatorio::ItemPagina::Tipo::Texto) barras = item.texto;
    EXPECT_EQ(barras, digitos);

    // The desk alters the case it has just distributed, through the case loop: a lawyer typed
    // by hand, a subject, another class of the competence with its motive; then saves.
    const int novaClasse =
        Valor(QStringLiteral(
                  "select cc.intClasseCNJId from tblCompetenciaClasseCNJ cc"
                  "  join tblQuantidadeDistribuicao q on q.intCompetenciaId = cc.intCompetenciaId"
                  " where cc.intCompetenciaId = 1 and cc.intClasseCNJId <> 7"
                  "   and q.intMunicipioComarcaId = 2101 and q.intCartorioId = %1"
                  "   and not exists (select from tblClasseCNJ f"
                  "                    where f.intClasseCNJPaiId = cc.intClasseCNJId)"
                  " order by cc.intClasseCNJId limit 1")
                  .arg(Valor(QStringLiteral("select intCartorioId from viewProcesso"
                                            " where intProcessoId = %1")
                                 .arg(resultado.processo))
                           .toInt()))
            .toInt();
    // A query that finds nothing gives 0, so this stops the test before the form is asked for a
    // class that does not exist.
    ASSERT_GT(novaClasse, 0);
    // The same idea for the subject: the lowest identifier without children, so a leaf of the tree
    // is added.
    const int assunto =
        Valor(QStringLiteral("select intAssuntoCNJId from tblAssuntoCNJ f"
                             " where not exists (select from tblAssuntoCNJ c"
                             "                    where c.intAssuntoCNJPaiId = f.intAssuntoCNJId)"
                             " order by intAssuntoCNJId limit 1"))
            .toInt();
    bool alterada = false;
    mensagens.Limpar();
    // Three scripts are nested in the order the windows open: the case chooser, the alteration
    // form, and the chooser again when the loop comes back. The last one only closes, which ends
    // the loop.
    AoAbrirModal<TFormEscolherProcessoNovo2>([&](TFormEscolherProcessoNovo2* escolha) {
        AoAbrirModal<TFormAlterarPeticaoInicial>([&](TFormAlterarPeticaoInicial* form) {
            AoAbrirModal<TFormEscolherProcessoNovo2>(
                [](TFormEscolherProcessoNovo2* denovo) { denovo->Fechar->click(); });
            EXPECT_TRUE(form->windowTitle().endsWith(QString::number(resultado.processo)));
            // Checking the box from code is followed by its click handler. The name is then typed
            // and the registered lawyer's identifier cleared, so the case keeps the typed name
            // instead of the lawyer with identifier 1.
            form->PaginaProcesso->Partes->bolAdvogadoNaoCadastrado->setChecked(true);
            form->PaginaProcesso->Partes->bolAdvogadoNaoCadastradoClick();
            form->PaginaProcesso->Partes->strAdvogadoParteAtiva->setText(
                QStringLiteral("DRA. BEATRIZ NOVAES"));
            form->PaginaProcesso->Partes->intAdvogadoAutorId->clear();
            form->PagPeticaoInicial->setCurrentIndex(AbaAlteracaoAssunto);
            form->PaginaAssuntos->tvAssuntos->setCurrentItem(
                form->ArvoreAssuntos->NoDoAssunto(assunto));
            form->btnAdicionarAssuntoClick();
            form->PagPeticaoInicial->setCurrentIndex(AbaAlteracaoClassificacao);
            EscolherClasseNaArvore(form->PaginaClassificacao->tv1, *form->ArvoreClasses,
                                   novaClasse);
            // The change of class needs its motive, which is read back from the class history at
            // the end of the test.
            form->PaginaClassificacao->strMotivo->setText(
                QStringLiteral("Classe corrigida pelo balcão"));
            form->SalvarClick();
            alterada = true;
        });
        // The old-number mode accepts the plain case identifier, so the chooser can search with
        // the value kept from the result screen.
        escolha->BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroAntigo);
        escolha->edtNumeroAntigo->setText(QString::number(resultado.processo));
        escolha->btPesquisar->click();
    });
    principal->ItemMenu("AlterarPetioInicial3")->trigger();
    // This flag plays the same part as percorrida: without it the test could not tell a walk that
    // was cut short from a complete one.
    ASSERT_TRUE(alterada);
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Operação feita com sucesso")})
        << mensagens.Textos().join(u'|').toStdString();
    // Name and class are joined with "/" so that one comparison covers both; a null in either
    // would make the whole text null and fail.
    EXPECT_EQ(Valor(QStringLiteral("select strAdvogadoParteAtiva || '/' || intClasseCNJId"
                                   "  from tblProcesso where intMunicipioComarcaId = 2101"
                                   "   and intProcessoId = %1")
                        .arg(resultado.processo))
                  .toString(),
              QStringLiteral("DRA. BEATRIZ NOVAES/%1").arg(novaClasse));
    // The added subject must come after the original one in the stored order, giving "10439," and
    // then the new identifier.
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(intAssuntoId::text, ',' order by intOrdem)"
                                   "  from tblProcessoAssunto where intMunicipioComarcaId = 2101"
                                   "   and intProcessoId = %1")
                        .arg(resultado.processo))
                  .toString(),
              QStringLiteral("10439,%1").arg(assunto));
    EXPECT_EQ(Valor(QStringLiteral("select strMotivo from tblProcessoClasseCNJHistorico"
                                   " where intMunicipioComarcaId = 2101 and intProcessoId = %1")
                        .arg(resultado.processo))
                  .toString(),
              QStringLiteral("Classe corrigida pelo balcão"));
}

// The first petition of the README, typed key by key as a clerk types it:
// the documents and the bar number typed and searched with "...", the
// action value "1.000,00", competence "1" and Tab, the class by its code,
// the subject searched by its name, the slip typed, "1" beside the type of
// distribution and F3 there. Nothing is refused on the way, and the case
// leaves with its subject, so that it can be sent on.
TEST_F(PeticaoPontaAPonta, CaminhoDoLeiaMeDigitado) {
    Entrar();
    ASSERT_FALSE(HasFatalFailure());
    // Reached with Tab, as the clerk goes through the tab.
    const auto digitar = [](QWidget* campo, const QString& texto) {
        // A line edit that receives the focus through Tab selects its content, so the typed text
        // replaces what the field already showed instead of being added to it.
        campo->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClicks(campo, texto);
    };
    // Events are processed twice so that work queued by the handlers of the first round, such as a
    // change of tab or focus, is also done before the next check.
    const auto tecla = [](QWidget* campo, Qt::Key qual) {
        QTest::keyClick(campo, qual);
        QApplication::processEvents();
        QApplication::processEvents();
    };
    // A real mouse click takes the focus with it and has no effect on a disabled button, so this
    // also proves that the clerk could press it at that moment.
    const auto clicar = [](QAbstractButton* botao) {
        QTest::mouseClick(botao, Qt::LeftButton);
        QApplication::processEvents();
    };
    // The slip the README names is the demonstration's, with its check digit.
    QString boleto = QStringLiteral("21010000001");
    for (int digito = 0; digito <= 9; ++digito)
        if (DigitoBoletoValido(boleto, QString::number(digito))) {
            boleto += QStringLiteral("-") + QString::number(digito);
            break;
        }
    // The other test accepts whatever digit the program finds valid; here the complete number is
    // fixed, because the README prints it for the reader to type.
    EXPECT_EQ(boleto, QStringLiteral("21010000001-0"));

    int processo = 0;
    AoAbrirModal<P>([&](P* peticao) {
        // An ASSERT below leaves the lambda early. The guard closes the form on that path too;
        // otherwise the modal call would never return and the test would hang.
        const auto fechar = qScopeGuard([peticao] { peticao->Fechar->click(); });
        // Typing depends on the focus, and the focus needs an active window, so the form is
        // activated and its events processed before the first field.
        QApplication::setActiveWindow(peticao);
        QApplication::processEvents();
        // 1. "Informações Gerais".
        digitar(peticao->Geral->Partes->strAutorCPFCNPJ, QStringLiteral("529.982.247-25"));
        clicar(peticao->Geral->Partes->btnPesquisaAutor);
        EXPECT_EQ(peticao->Geral->Partes->strParteAtiva->text(),
                  QStringLiteral("JOSÉ APARECIDO DA SILVA"));
        digitar(peticao->Geral->Partes->strReuCPFCNPJ, QStringLiteral("111.444.777-35"));
        clicar(peticao->Geral->Partes->btnPesquisaReu);
        EXPECT_FALSE(peticao->Geral->Partes->strPartePassiva->text().isEmpty());
        digitar(peticao->Geral->Partes->strOab, QStringLiteral("12345"));
        // Nothing in this script chooses the state, so "SV" must already be selected for the
        // search by bar number to find the lawyer.
        EXPECT_EQ(peticao->Geral->Partes->intUFId->currentText().left(2), QStringLiteral("SV"));
        clicar(peticao->Geral->Partes->btnPesquisaAdvogado);
        EXPECT_EQ(peticao->Geral->Partes->strAdvogadoParteAtiva->text(),
                  QStringLiteral("ANTÔNIO CARLOS MENDES"));
        peticao->Geral->IntMunicipioTermoId->SetLookupValue(
            QString::number(principal->Sessao.ComarcaId));
        digitar(peticao->Geral->monValorAcao, QStringLiteral("1.000,00"));
        // F9 is pressed inside the value field, without leaving it first. The amount stored at the
        // end, 1000.0, shows that the text still being edited was taken into account.
        tecla(peticao->Geral->monValorAcao, Qt::Key_F9);
        ASSERT_EQ(peticao->PagPeticaoInicial->currentIndex(), P::AbaClassificacao)
            << mensagens.Textos().join(u'|').toStdString();

        // 2. "Classificação".
        digitar(peticao->Classificacao->intCompetenciaId, QStringLiteral("1"));
        // The key itself makes the focus leave the field, so the competence is filled in by the
        // normal exit and not by a direct call to the handler as in the previous test.
        tecla(peticao->Classificacao->intCompetenciaId, Qt::Key_Tab);
        EXPECT_FALSE(peticao->Classificacao->strCompetencia->currentText().isEmpty());
        clicar(peticao->Classificacao->rbCodigo);
        digitar(peticao->Classificacao->strValor, QStringLiteral("7"));
        clicar(peticao->Classificacao->btnPesquisar);
        // The class found by its code must reach the form's own field and not just the selection
        // in the tree.
        EXPECT_EQ(peticao->intClasseCNJId->text(), QStringLiteral("7"));
        // Typed without its accent, the search finds it all the same.
        digitar(peticao->Classificacao->PesquisaAssunto->strValorAssunto,
                QStringLiteral("Erro Medico"));
        clicar(peticao->Classificacao->PesquisaAssunto->btnPesquisarAssunto);
        EXPECT_EQ(peticao->Classificacao->AssuntoEscolhido(), 10435);
        // F9 wherever the focus is (on "Pesquisar", just clicked).
        tecla(QApplication::focusWidget(), Qt::Key_F9);
        ASSERT_EQ(peticao->PagPeticaoInicial->currentIndex(), P::AbaCustas)
            << mensagens.Textos().join(u'|').toStdString();

        // 3. "Custas".
        digitar(peticao->Custas->intBoletoId, boleto);
        // The slip is also confirmed from inside its field; reaching the distribution tab shows
        // that it was accepted without a separate exit.
        tecla(peticao->Custas->intBoletoId, Qt::Key_F9);
        ASSERT_EQ(peticao->PagPeticaoInicial->currentIndex(), P::AbaDistribuicao)
            << mensagens.Textos().join(u'|').toStdString();

        // 4. "Distribuição": "1" and F3 where it was typed.
        AoAbrirModal<TFormResultadoDistribuicao>([&](TFormResultadoDistribuicao* tela) {
            processo = tela->intProcessoId->text().toInt();
            tela->Fechar->click();
        });
        digitar(peticao->Distribuicao->lkpTipoDistribuicaoId, QStringLiteral("1"));
        // F3 goes to the field that still has the focus, so the "1" just typed must be taken as
        // the type of distribution before saving. The scope guard then closes the form.
        tecla(peticao->Distribuicao->lkpTipoDistribuicaoId, Qt::Key_F3);
    });
    principal->ItemMenu("ReceberPetioInicial1")->trigger();
    // The list was never cleared in this test, so one message means that no step from the first
    // tab onwards was refused.
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Deseja imprimir o protocolo?")})
        << mensagens.Textos().join(u'|').toStdString();
    ASSERT_GT(processo, 0);

    // "1.000,00" uses the dot for thousands and the comma for decimals, so it must be stored as
    // one thousand and not as one.
    EXPECT_DOUBLE_EQ(
        Valor(QStringLiteral("select monAcao from tblProcesso where intMunicipioComarcaId = 2101"
                             " and intProcessoId = %1")
                  .arg(processo))
            .toDouble(),
        1000.0);
    EXPECT_EQ(Valor(QStringLiteral("select intBoletoId from tblProcesso"
                                   " where intMunicipioComarcaId = 2101 and intProcessoId = %1")
                        .arg(processo))
                  .toInt(),
              Valor(QStringLiteral("select intBoletoId from tblBoleto where intMunicipioComarcaId"
                                   " = 2101 and intNumeroBoleto = 21010000001"))
                  .toInt());
    // The subject the send form asks for, first of the case.
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(intAssuntoId || ':' || intOrdem, ',')"
                                   "  from tblProcessoAssunto where intMunicipioComarcaId = 2101"
                                   "   and intProcessoId = %1")
                        .arg(processo))
                  .toString(),
              QStringLiteral("10435:1"));
}

// The desk gives a subject only to the case its own transaction has just
// written: a case already there (committed before) is refused and keeps
// its subjects as they were.
TEST_F(PeticaoPontaAPonta, AssuntoSoNaPropriaDistribuicao) {
    // The %1 is filled in at each use, so the same count serves the refused case and the accepted
    // one.
    const QString contar = QStringLiteral(
        "select count(*) from tblProcessoAssunto where intMunicipioComarcaId = 2101"
        " and intProcessoId = %1");
    // This statement ends before the function is called, so the row belongs to an earlier
    // transaction, which is the situation that must be refused.
    ExecutarAdmin(
        QStringLiteral("insert into tblProcesso (intProcessoId, intMunicipioComarcaId,"
                       " strParteAtiva) values (99901, 2101, 'JÁ EXISTIA')"));
    // The function reports a refusal through its columns, 1 and the message, and does not raise an
    // error. The text is compared whole because it also tells the user where subjects are changed
    // later.
    EXPECT_EQ(Valor(QStringLiteral("select erro || ':' || MSG from fnAssuntoDaDistribuicao("
                                   "99901, 2101, 10439, '', 2)"))
                  .toString(),
              QStringLiteral("1:O assunto é dado ao processo na sua distribuição; depois, pelo "
                             "cadastro do processo."));
    // A refusal must leave no trace, so the count is read from the table and not inferred from the
    // message.
    EXPECT_EQ(Valor(contar.arg(99901)).toInt(), 0);
    // Written and given its subject in one transaction, inside a
    // sub-transaction as the distribution writes it.
    ExecutarAdmin(QStringLiteral(
        "do $$ begin"
        "  begin"
        "    insert into tblProcesso (intProcessoId, intMunicipioComarcaId, strParteAtiva)"
        "      values (99902, 2101, 'NOVO');"
        "  exception when others then raise;"
        "  end;"
        "  if (select erro from fnAssuntoDaDistribuicao(99902, 2101, 10439, '', 2)) <> 0 then"
        "    raise exception 'recusado';"
        "  end if;"
        " end $$"));
    // The block returns no result of its own, so the stored row is the proof that the subject was
    // accepted.
    EXPECT_EQ(Valor(contar.arg(99902)).toInt(), 1);
}

}  // namespace
