// The printed proofs that case files changed hands: the receipt of one
// carga or remittance movement, and the delivery protocol offered after a
// send or a return is recorded on the movement form.

#include <gtest/gtest.h>

#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "framework/AmbienteFormularios.h"
#include "framework/EntradaNumeroProcesso.h"
#include "movements/FormAutorizacao.h"
#include "movements/FormCancelarMovimento.h"
#include "movements/FormMovimentarProcessoCNJ.h"
#include "movements/FormProtocoloEntrega.h"
#include "movements/FormRelatorioReciboMovimentacao.h"
#include "support/EscolhaLista.h"
#include "support/PaginasTeste.h"

namespace {

// Prepares movements through SQL or through the movement form itself, generates the receipt or
// protocol, and reads the page model back element by element. Where a form is involved, its hooks
// receive the report or dialog in place of a user, and replies to message boxes are queued before
// the click that raises them. Messages, printed texts and the stored movement are then compared
// with the expected outcome. The clerk is logged in at the start; a test that needs the judge logs
// in again before opening the form.
class RecibosMovimentacao : public AmbienteFormularios {
  protected:
    // The base class may fail fatally and return early, so its result is checked before logging
    // in.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    // The texts of one named element over all pages, in page order. The result is empty when the
    // element is not printed, so a one-item expectation also rules out repeats.
    static QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
        QStringList textos;
        for (int p = 0; p < doc.NumeroPaginas(); ++p)
            for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
        return textos;
    }

    // The movement form of `processo` editing a new movement of `tipo`,
    // with the other cases of the batch added.
    FormCriado<TFormMovimentarProcessoCNJ> Novo(int processo, int tipo,
                                                std::initializer_list<int> outros = {}) {
        // The order matters: the case is opened, a new movement is begun, and the type's exit
        // handler runs before the other cases are added. The form comes back unsaved, and the
        // caller still fills in the text, the destination and whatever else the type asks for.
        auto form = TFormModelo::Criar<TFormMovimentarProcessoCNJ>(janela.get());
        form->AbrirProcesso(processo);
        form->show();
        form->InserirClick();
        form->inttipomovimentocnj->setText(QString::number(tipo));
        form->inttipomovimentocnjExit();
        // The opened case is already in the batch, so `outros` names just the additional ones:
        // case 123 with {124} gives a list of two. The entry mode is set before the number, since
        // the ids are given as old numbers.
        for (int id : outros) {
            form->entradaLote->SetModo(TEntradaNumeroProcesso::Modo::NumeroAntigo);
            form->entradaLote->SetTextoNumero(QString::number(id));
            form->BtnAdcionarProcessoClick();
        }
        return form;
    }

    // The latest movement is the one with the highest id, not the latest date. Type and cancelled
    // flag come back joined, so "123|N" is a remittance in force and "11010|S" a cancelled
    // decision.
    QString UltimoTipo(int processo) {
        return Valor(QStringLiteral("select intTipoMovimentoCNJId || '|' || bolCancelado from "
                                    "tblMovimento where intProcessoId = %1 and "
                                    "intMunicipioComarcaId = 2101 order by intMovimentoId desc "
                                    "limit 1")
                         .arg(processo))
            .toString();
    }
};

// Movement 1 of case 123 turned into a remittance (123) or a carga (493):
// both copies carry the type's titles and signatures, with the movement's
// fields, and nothing runs into anything else. (A past movement changing
// its type is a state only the owner writes.)
TEST_F(RecibosMovimentacao, ReciboPorTipo) {
    // One expected set of texts per movement type: the headings of the two copies, then the
    // captions under the sender's and the receiver's signature lines.
    struct Caso {
        int tipo;
        const char* titulo;
        const char* titulo2;
        const char* remetente;
        const char* destino;
    };
    // The texts are compared exactly, spaces included. For the carga the first heading has two
    // spaces after the dash and the second has one, and both end in a space, so tidying these
    // literals breaks the test.
    const Caso casos[] = {
        {123, "RECIBO - REMESSA DE AUTOS", "RECIBO - REMESSA DE AUTOS",
         "Assinatura - Setor remetente", "Assinatura - Setor ou órgão de destino"},
        {493, "RECIBO -  CARGA DE AUTOS ", "RECIBO - CARGA DE AUTOS ", "Assinatura - Serventia",
         "Assinatura - Recebedor do processo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        // The same movement is rewritten on each pass. The single arg call fills both %1 marks, so
        // type 493 also gets the caption "Tipo 493", which is looked for on the page below.
        ExecutarAdmin(QStringLiteral("update tblMovimento set intTipoMovimentoCNJId = %1, "
                                     "strTipoMovimento = 'Tipo %1' where intMovimentoId = 1 "
                                     "and intMunicipioComarcaId = 2101")
                          .arg(c.tipo));
        TFormRelatorioReciboMovimentacao recibo;
        // The movement is chosen before the pages are generated, and the report object is new on
        // each pass, so nothing carries over from the previous type.
        recibo.DefinirMovimento(1);
        const relatorio::Documento doc = recibo.Gerar();
        // Both copies must fit on a single page; a second page would mean the layout overflowed,
        // and the remaining checks would be of little use.
        ASSERT_EQ(doc.NumeroPaginas(), 1);
        EXPECT_EQ(Textos(doc, QStringLiteral("Titulo")), QStringList{QString::fromUtf8(c.titulo)});
        EXPECT_EQ(Textos(doc, QStringLiteral("Titulo2")),
                  QStringList{QString::fromUtf8(c.titulo2)});
        EXPECT_EQ(Textos(doc, QStringLiteral("lblAssinaturaRemetente")),
                  QStringList{QString::fromUtf8(c.remetente)});
        EXPECT_EQ(Textos(doc, QStringLiteral("lblAssinaturaDestino")),
                  QStringList{QString::fromUtf8(c.destino)});
        // The elements of the two copies differ by a final digit, such as intProcessoId1 and
        // intProcessoId2, and must carry the same values.
        for (const char* sufixo : {"1", "2"}) {
            const QString s = QString::fromLatin1(sufixo);
            EXPECT_EQ(Textos(doc, QStringLiteral("intProcessoId") + s), QStringList{"123"});
            EXPECT_EQ(Textos(doc, QStringLiteral("dtaMovimento") + s), QStringList{"11/02/2024"});
            EXPECT_EQ(Textos(doc, QStringLiteral("strTipoMovimento") + s),
                      QStringList{QStringLiteral("Tipo %1").arg(c.tipo)});
            EXPECT_EQ(Textos(doc, QStringLiteral("strMovimento") + s),
                      QStringList{"Expedida carta de citação."});
        }
        // The court district heading is expected at least twice because each copy has its own; a
        // page number must not appear on the receipt.
        EXPECT_TRUE(doc.Procurar(QStringLiteral("COMARCA DE VILA QUIRAZ")).size() >= 2);
        EXPECT_TRUE(doc.Procurar(QStringLiteral("Página 1")).isEmpty());
        EXPECT_TRUE(TextosSeparados(doc));
    }
}

// From the movement form: no movement, an error; a remittance, its receipt
// with the remittance title for the movement asked.
TEST_F(RecibosMovimentacao, ReciboPeloFormulario) {
    ExecutarAdmin(
        QStringLiteral("update tblMovimento set intTipoMovimentoCNJId = 123 "
                       "where intMovimentoId = 2 and intMunicipioComarcaId = 2101"));
    auto form = TFormModelo::Criar<TFormMovimentarProcessoCNJ>(janela.get());
    std::vector<relatorio::Documento> docs;
    // The form hands the prepared report to this hook, so generating it here yields the pages
    // without a window. The lambda holds `docs` by reference and is valid just as long as that
    // vector.
    form->AoMostrarRecibo = [&docs](TFormRelatorioReciboMovimentacao& r) {
        docs.push_back(r.Gerar());
    };
    // Zero stands for no movement: the form answers with the error and must not reach the hook, so
    // `docs` stays empty.
    form->ImprimirReciboMovimento(0);
    EXPECT_EQ(mensagens.Textos(), QStringList{"Número do movimento não informado."});
    EXPECT_TRUE(docs.empty());
    // Without this the earlier error would still be in the list and the check for no messages
    // would fail.
    mensagens.Limpar();
    form->ImprimirReciboMovimento(2);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(Textos(docs[0], QStringLiteral("Titulo")), QStringList{"RECIBO - REMESSA DE AUTOS"});
    EXPECT_EQ(Textos(docs[0], QStringLiteral("strMovimento1")),
              QStringList{"Conferir procuração do réu."});
}

// A send of 123, 124 and 125 to the judge's office, recorded on the form and
// answered Yes to the receipt question: one group for the type, three case
// headers and four party lines (excluded parties stay out), the date of
// today, the send's title and two copies.
TEST_F(RecibosMovimentacao, ProtocoloAposRemessa) {
    // One party of 124 and one of 125 excluded: 123 keeps two, the others one.
    // (The registration's rule that keeps a passive party is beside the point
    // here: its trigger rests while the fixture is made.)
    ExecutarAdmin(QStringLiteral(
        "alter table tblProcessoParte disable trigger user; "
        "update tblProcessoParte set bolParteExcluida = 'S' where intProcessoParteId in (4, 6); "
        "alter table tblProcessoParte enable trigger user"));
    auto form = TFormModelo::Criar<TFormMovimentarProcessoCNJ>(janela.get());
    form->AbrirProcesso(123);
    form->show();
    form->InserirClick();
    form->inttipomovimentocnj->setText(QStringLiteral("123"));
    form->inttipomovimentocnjExit();
    for (int id : {124, 125}) {
        form->entradaLote->SetModo(TEntradaNumeroProcesso::Modo::NumeroAntigo);
        form->entradaLote->SetTextoNumero(QString::number(id));
        form->BtnAdcionarProcessoClick();
    }
    // Stops here when a case was refused, showing the form's messages, since every later count
    // assumes three cases in the batch.
    ASSERT_EQ(form->ListaProcessos->count(), 3) << mensagens.Textos().join(u'|').toStdString();
    auto* destino = form->intSetorDestinoId;
    // The destination is found by its key, not by its position: the lookup field's name is lowered
    // to match the column names, and its index tells where the key stands in each row.
    const int coluna =
        static_cast<int>(destino->Linhas().Colunas.indexOf(destino->LookupField.toLower()));
    // Changing the index in code does not emit `activated`, which Qt reserves for a user's choice,
    // so it is emitted by hand to let the form react as if the item had been picked.
    for (int i = 0; i < destino->Linhas().Linhas.size(); ++i)
        if (destino->Linhas().Linhas[i].value(coluna) == u"4") {
            destino->setCurrentIndex(i);
            emit destino->activated(i);
        }
    form->strMovimento->setPlainText(QStringLiteral("Ao gabinete."));
    std::vector<relatorio::Documento> docs;
    form->AoMostrarProtocolo = [&docs](TFormProtocoloEntrega& p) { docs.push_back(p.Gerar()); };
    mensagens.Limpar();
    // The question comes right after the success message.
    mensagens.Responder(Resposta::Ok);
    // Replies are taken in the order queued: Ok answers the success message and Sim the question
    // about the receipt. Swapped, the question would not get its Yes and no protocol would be
    // printed.
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    // Comparing the whole list fixes the order as well, success first and question second, and the
    // question must name the three cases in batch order.
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Processos movimentados com sucesso."),
                           QStringLiteral("Deseja imprimir o recibo dessa movimentação "
                                          "referente ao(s) processo(s) nº 123,124,125?")}));
    // After saving, the form is back in browsing mode and no longer editing the movement.
    EXPECT_TRUE(form->ModoConsulta);
    ASSERT_EQ(docs.size(), 1u);
    const relatorio::Documento& doc = docs[0];
    EXPECT_EQ(doc.copias, 2);
    EXPECT_EQ(Textos(doc, QStringLiteral("Titulo")),
              QStringList{"PROTOCOLO DE ENTREGA DE PROCESSOS"});
    EXPECT_EQ(Textos(doc, QStringLiteral("LblDtaMovimento")),
              QStringList{QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))});
    // The three cases share one movement type, so its caption is printed once as a group heading
    // and not once per case.
    EXPECT_EQ(Textos(doc, QStringLiteral("strtipomovimento")).size(), 1);
    EXPECT_EQ(Textos(doc, QStringLiteral("intProcessoId")), (QStringList{"123", "124", "125"}));
    const QStringList numeros = Textos(doc, QStringLiteral("strNumeroUnico"));
    EXPECT_EQ(numeros.size(), 3);
    for (const QString& numero : numeros) EXPECT_EQ(numero.size(), 25) << numero.toStdString();
    // Two parties of case 123 and one each of 124 and 125 make four lines; with the excluded ones
    // printed there would be more.
    EXPECT_EQ(Textos(doc, QStringLiteral("strParte")).size(), 4);
    EXPECT_EQ(Textos(doc, QStringLiteral("lblAssinaturaRemetente")),
              QStringList{"Assinatura Remetente"});
    EXPECT_TRUE(TextosSeparados(doc));
}

// A return prints its own title; "Vara:" names the courts of the listed
// cases (123 in one court, 201 in another), whatever the user's office.
TEST_F(RecibosMovimentacao, ProtocoloDevolucaoComVarasDosProcessos) {
    TFormProtocoloEntrega protocolo;
    // The title is a plain property of the report and has to be set before the pages are
    // generated.
    protocolo.Titulo->texto = QStringLiteral("PROTOCOLO DE DEVOLUÇÃO DE PROCESSOS");
    protocolo.DefinirMovimentacao({123, 201}, 123);
    const relatorio::Documento doc = protocolo.Gerar();
    EXPECT_EQ(Textos(doc, QStringLiteral("Titulo")),
              QStringList{"PROTOCOLO DE DEVOLUÇÃO DE PROCESSOS"});
    // The expected text is built by the database in name order with a comma between courts, which
    // is the form the report must print.
    const QString varas =
        Valor(QStringLiteral("select string_agg(strVara, ', ' order by strVara) from tblVara "
                             "where intMunicipioComarcaId = 2101 and intVaraId in (1, 2)"))
            .toString();
    // A comma proves that two courts were found. With a single name the comparison would pass
    // without showing that the courts are joined.
    ASSERT_TRUE(varas.contains(QLatin1Char(',')));
    EXPECT_EQ(Textos(doc, QStringLiteral("strvara")), QStringList{varas});
    EXPECT_EQ(Textos(doc, QStringLiteral("intProcessoId")), (QStringList{"123", "201"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("StrMunicipio")), QStringList{"COMARCA DE VILA QUIRAZ"});
}

// A day of the office and the judge on the forms: the clerk sends 123 and
// 124 to the judge's office and prints the protocol, and concludes 127; the
// judge receives 123, records a decision and cancels it with juiz2's
// authorisation.
TEST_F(RecibosMovimentacao, CartorioEGabinete) {
    {
        // In this call the first 123 is the case and the second the movement type; 124 joins the
        // batch. The braces close this form before the next one is opened.
        auto form = Novo(123, 123, {124});
        ASSERT_EQ(form->ListaProcessos->count(), 2);
        Escolher(form->intSetorDestinoId, QStringLiteral("4"));
        form->strMovimento->setPlainText(QStringLiteral("Ao gabinete."));
        // The hook may run without the test noticing, or not at all, so its calls are counted: one
        // batch must give one protocol, with case 124 found once in it.
        int protocolos = 0;
        form->AoMostrarProtocolo = [&protocolos](TFormProtocoloEntrega& p) {
            const relatorio::Documento doc = p.Gerar();
            EXPECT_EQ(doc.Procurar(QStringLiteral("124")).size(), 1);
            ++protocolos;
        };
        mensagens.Limpar();
        mensagens.Responder(Resposta::Ok);
        mensagens.Responder(Resposta::Sim);
        form->SalvarClick();
        EXPECT_EQ(protocolos, 1) << mensagens.Textos().join(u'|').toStdString();
        // Saving the batch must write a movement for each case, not just for the one that was
        // opened.
        EXPECT_EQ(UltimoTipo(123), QStringLiteral("123|N"));
        EXPECT_EQ(UltimoTipo(124), QStringLiteral("123|N"));
    }
    {
        auto form = Novo(127, 51);
        // Whether the judge and the kind of conclusion are asked for is left to the form, so they
        // are filled in only when shown. isVisibleTo asks about the field relative to the form and
        // does not depend on the form itself being on screen.
        if (form->intjuizid->isVisibleTo(form.get()))
            Escolher(form->intjuizid, QStringLiteral("1"));
        if (form->intTipoConclusaoId->isVisibleTo(form.get()) &&
            form->intTipoConclusaoId->count() > 0) {
            form->intTipoConclusaoId->setCurrentIndex(0);
            emit form->intTipoConclusaoId->activated(0);
        }
        form->strMovimento->setPlainText(QStringLiteral("Conclusos para decisão."));
        mensagens.Limpar();
        form->SalvarClick();
        // Just the first message is compared, so a further one after the success does not fail the
        // check; the full list is shown if it does fail.
        EXPECT_EQ(mensagens.Textos().value(0),
                  QStringLiteral("Processos movimentados com sucesso."))
            << mensagens.Textos().join(u'|').toStdString();
        EXPECT_EQ(UltimoTipo(127), QStringLiteral("51|N"));
    }

    // The login comes before the new form is created, so that the form is built and saved under
    // the judge's user.
    EntrarComo(kJuiz);
    auto form = Novo(123, 132);
    form->strMovimento->setPlainText(QStringLiteral("Recebido."));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos().value(0), QStringLiteral("Processos movimentados com sucesso."))
        << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(UltimoTipo(123), QStringLiteral("132|N"));

    // The same form takes a second movement of the case it already has open, this time the
    // decision that is cancelled below.
    form->InserirClick();
    form->inttipomovimentocnj->setText(QStringLiteral("11010"));
    form->inttipomovimentocnjExit();
    if (form->intjuizid->isVisibleTo(form.get())) Escolher(form->intjuizid, QStringLiteral("1"));
    form->strMovimento->setPlainText(QStringLiteral("Cite-se."));
    mensagens.Limpar();
    form->SalvarClick();
    ASSERT_EQ(mensagens.Textos().value(0), QStringLiteral("Processos movimentados com sucesso."))
        << mensagens.Textos().join(u'|').toStdString();
    // The cancellation below needs this movement stored and in force, so the test stops here if it
    // is not.
    ASSERT_EQ(UltimoTipo(123), QStringLiteral("11010|N"));

    // Cancelling works on the current record of the form's main query, so that query is first
    // moved to the decision.
    ASSERT_TRUE(form->SqlPrincipal->Locate("intTipoMovimentoCNJId", 11010));
    // The steps are nested: the cancel button opens the dialog and calls this hook, which fills in
    // the reason, supplies the answer to the authorisation request and then cancels.
    // PedirAutorizacao has to be set before Cancelar, which uses it; its result says whether the
    // second user was accepted.
    form->AoAbrirCancelamento = [](TFormCancelarMovimento& c) {
        c.memJustificativa->setPlainText(QStringLiteral("Decisão no processo errado."));
        c.PedirAutorizacao = [](TFormAutorizacao& a) {
            a.Login->setText(QStringLiteral("juiz2"));
            a.Senha->setText(QStringLiteral("lumora"));
            a.EntrarClick();
            return a.Autorizado;
        };
        c.Cancelar();
    };
    mensagens.Limpar();
    // Queued for the confirmation question. Since that question is recorded as well, the check
    // below looks at the last message rather than the whole list.
    mensagens.Responder(Resposta::Sim);
    form->btnCancelarMovimentoClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Movimento cancelado."))
        << mensagens.Textos().join(u'|').toStdString();
    // Cancelling keeps the row and changes its flag: the same movement is still the latest of the
    // case, now with S in place of N.
    EXPECT_EQ(UltimoTipo(123), QStringLiteral("11010|S"));
    // The authorising user stored with the movement must be the one who signed in on the
    // authorisation form, not the judge who is logged in. The name is lowered so that its stored
    // capitals do not matter.
    EXPECT_EQ(Valor(QStringLiteral("select u.strUsuario from tblMovimento m join tblUsuario u on "
                                   "u.intUsuarioId = m.intUsuarioAutorizacaoId where "
                                   "m.intTipoMovimentoCNJId = 11010 and m.intProcessoId = 123"))
                  .toString()
                  .toLower(),
              QStringLiteral("juiz2"));
}

}  // namespace
