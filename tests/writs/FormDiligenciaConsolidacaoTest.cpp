// The diligences of the commissioners and the judge's consolidation of a
// request, on the offscreen platform, logged on as the commissioners'
// clerk: the destinations judged by the server's clock and painted by what
// is left to do, the questions at closing, the chooser that reaches every
// diligence, each reason a request cannot be consolidated, one
// consolidation per request and its printed page; and the whole way from a
// new commissioner to the printed consolidation, with the clerk's postal
// receipts of the same case.

#include <gtest/gtest.h>

#include <QDate>

#include "framework/AmbienteFormularios.h"
#include "platform/db/Query.h"
#include "writs/AberturasComissarios.h"
#include "writs/FormCadastrarAR.h"
#include "writs/FormComissario.h"
#include "writs/FormDiligencia.h"
#include "writs/FormRelSolicitacaoConsolidada.h"
#include "writs/FormSelecionarDiligencia.h"
#include "writs/FormSolicitacao.h"
#include "writs/FormSolicitacaoConsolidada.h"

namespace {

// Colours that CorDoDestino is compared with: silver once the objective is reached, green while
// the visit's time is still ahead. The third state, past and not reached, is plain Qt::white.
const QColor kPrata(0xC0, 0xC0, 0xC0);
const QColor kVerde(0x33, 0xFF, 0x99);

// The tests share one rhythm: log on with EntrarComo, create a form over janela, queue the answers
// to coming dialogs with mensagens.Responder, act, then compare the recorded texts and the rows in
// the database. Queued answers survive Limpar, which empties the recorded texts. A question that
// meets no queued answer is not taken as Yes, and several steps below depend on that.
class FormDiligenciaConsolidacaoTest : public AmbienteFormularios {
  protected:
    // The screens judge dates by the server's clock, so test times are derived from that clock
    // too; a workstation running minutes off would otherwise turn a valid time into a refused one.
    // Precision 0 rounds to whole seconds, which the offsets of a minute or more used here absorb.
    QDateTime AgoraNoServidor() {
        return Valor(QStringLiteral("select localtimestamp(0)")).toDateTime();
    }
    // A row written through the logged-on user's own connection and rights.
    int Gravar(const QString& sql) {
        // Opened like a select although the callers pass inserts: their "returning" clause yields
        // a row, and its first column becomes the result. An insert without that clause would
        // leave no field to read.
        Query q(sessao->Conexao, sql);
        q.Open();
        return q.Fields(0).AsInteger();
    }
    // Judges who consolidate: links of the district's courts in situation 11 or 12.
    void JuizesQueConsolidam() {
        // Three links but two judges: judge 1 is linked to courts 1 and 2, judge 2 to court 2. A
        // list built straight from the links would show judge 1 twice, which the consolidation
        // test rules out by expecting two lines.
        ExecutarAdmin(QStringLiteral(
            "insert into tblVaraJuiz (intVaraId, intMunicipioComarcaId, intJuizId, dtaInicio,"
            " intTipoSituacaoJuizId) values (1, 2101, 1, '2024-01-01', 11),"
            " (2, 2101, 1, '2024-01-01', 12), (2, 2101, 2, '2024-01-01', 11)"));
    }
};

// A new diligence saved without its request; a destination a minute old
// refused, one later today green, white once its time is past, silver at
// once when its objective is reached; commissioners added, one made through
// "Novo", and removed; the question at closing without commissioners.
TEST_F(FormDiligenciaConsolidacaoTest, DestinosComissariosECores) {
    EntrarComo(kComissario);
    auto form = TFormModelo::Criar<TFormDiligencia>(janela.get());
    form->show();
    // A destination row needs the diligence's number, so the button stays hidden until the first
    // save has produced one.
    EXPECT_FALSE(form->btnDestino->isVisible());
    form->strDescricaoDiligencia->setPlainText(QStringLiteral("Visita ao abrigo"));
    // Emptied just before the action, so that the comparison covers the messages of this save and
    // nothing earlier.
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Dados da diligência salvos com sucesso. Preencha os"
                                         " dados adicionais (destinos e comissários).")});
    // The test data already holds diligence 1, so a new number must be greater. The assertion
    // stops the test here because the later queries and updates are built on this number.
    const int diligencia = form->intDiligenciaId->text().toInt();
    ASSERT_GT(diligencia, 1);
    EXPECT_EQ(form->lblNumDiligencia->text(),
              QStringLiteral("Diligência No. ") + QString::number(diligencia));
    // A request left unchosen must reach the table as null, not as 0 or an empty value.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblCMJDiligencia"
                                    " where intDiligenciaId = %1 and intSolicitacaoId is null")
                         .arg(diligencia)),
              1);
    EXPECT_TRUE(form->btnDestino->isVisible());
    EXPECT_FALSE(form->btnExcluirDestino->isVisible());

    // Kept as text and run again after each step, so the table is checked rather than what the
    // screen displays.
    const QString contarDestinos =
        QStringLiteral("select count(*) from tblCMJDiligenciaDestino where intDiligenciaId = %1")
            .arg(diligencia);
    form->btnDestinoClick();
    EXPECT_TRUE(form->pnlAdicionaDestino->isVisible());
    EXPECT_FALSE(form->pnlBotoes->isVisible());
    // Each case breaks one rule and respects the other: a lone space with a time an hour ahead,
    // then a proper name with a time 60 seconds past. The space shows that a blank text counts as
    // not informed.
    const struct {
        const char* destino;
        int segundos;
        const char* mensagem;
    } recusas[] = {
        {" ", 3600, "Você não informou um destino"},
        {"Abrigo municipal", -60, "A data/hora da diligência não pode ser anterior ao do cadastro"},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.mensagem);
        form->strDestino->setText(QString::fromUtf8(r.destino));
        form->dtaDiligencia->SetDate(AgoraNoServidor().addSecs(r.segundos));
        mensagens.Limpar();
        form->btnAddDestinoClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{QString::fromUtf8(r.mensagem)});
        // A refusal must leave nothing behind; the next round types over the same fields and tries
        // again.
        EXPECT_EQ(Contar(contarDestinos), 0);
    }
    form->strDestino->setText(QStringLiteral("Abrigo municipal"));
    // Five minutes ahead leaves room for the steps up to the colour check; with a few seconds'
    // margin a slow run could find the row already white.
    form->dtaDiligencia->SetDate(AgoraNoServidor().addSecs(300));
    mensagens.Limpar();
    form->btnAddDestinoClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    ASSERT_EQ(Contar(contarDestinos), 1);
    EXPECT_TRUE(form->pnlBotoes->isVisible());
    // A successful addition swaps the panels back, the reverse of what btnDestinoClick did.
    EXPECT_FALSE(form->pnlAdicionaDestino->isVisible());
    EXPECT_EQ(form->CorDoDestino(0), kVerde);
    EXPECT_TRUE(form->btnObjetivoAtingido->isVisible());
    // The new destination has no commissioner yet, so there is none to remove.
    EXPECT_FALSE(form->btnExcluiComissario->isVisible());

    // Closing with a destination and no commissioner: Yes stays to add one.
    mensagens.Responder(Resposta::Sim);
    // Clears the recorded texts but not the Yes queued just above; the form staying open after
    // Close depends on that answer.
    mensagens.Limpar();
    form->Close();
    EXPECT_TRUE(form->isVisible());
    // Two texts in order: the question, then the hint that follows the Yes.
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Você não incluiu nenhum comissário nessa diligência."
                                          " Deseja voltar e incluir?"),
                           QStringLiteral("Escolha um destino e clique no botão 'Incluir "
                                          "Comissário'")}));

    // The visit's time goes by: the row turns white when reloaded.
    ExecutarAdmin(QStringLiteral("update tblCMJDiligenciaDestino set dtaDiligencia ="
                                 " localtimestamp - interval '1 hour' where intDiligenciaId = %1")
                      .arg(diligencia));
    // The update went round the form, which itself refuses a past time, so the rows must be read
    // again before the colour can change.
    form->CarregarDiligencia(diligencia);
    EXPECT_EQ(form->CorDoDestino(0), QColor(Qt::white));
    mensagens.Limpar();
    // The visit is still an hour in the past here, so the silver that follows shows that a reached
    // objective outranks the white of an elapsed time.
    form->btnObjetivoAtingidoClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Status da diligência atualizado.")});
    EXPECT_EQ(Valor(QStringLiteral("select bolObjetivoAtingido from tblCMJDiligenciaDestino"
                                   " where intDiligenciaId = %1")
                        .arg(diligencia))
                  .toString(),
              QStringLiteral("S"));
    // No reload by the test this time: the button's own handler has to refresh the row.
    EXPECT_EQ(form->CorDoDestino(0), kPrata);
    // Once the objective is marked there is nothing left to mark, and the button goes away.
    EXPECT_FALSE(form->btnObjetivoAtingido->isVisible());

    // A commissioner of the register, and a new one made through "Novo".
    const QString contarComissarios =
        QStringLiteral(
            "select count(*) from tblCMJDiligenciaDestinoComissario dc"
            " join tblCMJDiligenciaDestino d using (intDiligenciaDestinoId)"
            " where d.intDiligenciaId = %1")
            .arg(diligencia);
    form->btnAddComissarioClick();
    EXPECT_TRUE(form->pnlAdicionaComissario->isVisible());
    // The chooser is set by key, given as text; Button1Click then links that commissioner to the
    // current destination.
    form->strComissario->SetLookupValue(QStringLiteral("2"));
    form->Button1Click();
    EXPECT_EQ(Contar(contarComissarios), 1);
    EXPECT_TRUE(form->btnExcluiComissario->isVisible());
    // The earlier choice of commissioner 2 must be gone by now, so confirming straight away has
    // nothing to write.
    form->btnAddComissarioClick();
    form->Button1Click();  // none chosen: nothing written
    EXPECT_EQ(Contar(contarComissarios), 1);
    form->btnAddComissarioClick();
    // Registered before the click that opens the screen, because a modal screen holds the caller
    // until it closes. The function fills in and saves the new commissioner from inside that wait.
    AoAbrirModal<TFormComissario>([](TFormComissario* c) {
        c->strComissarioJustica->setText(QStringLiteral("LUÍS PAIXÃO"));
        c->intMunicipioId->SetLookupValue(QStringLiteral("2101"));
        c->intMatriculaId->setText(QStringLiteral("5701"));
        c->intUsuarioId->setText(QStringLiteral("95571"));
        c->strCelular->setText(QStringLiteral("8899000057"));
        c->SalvarClick();
    });
    form->btnAdicionaComissarioClick();
    // The key is not known beforehand, so the row is found by the intMatriculaId typed in the
    // modal screen. An empty result means the save was refused, and the recorded messages say why.
    const QString novo = Valor(QStringLiteral("select intComissarioJusticaId from"
                                              " tblComissarioJustica where intMatriculaId = 5701"))
                             .toString();
    ASSERT_FALSE(novo.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    // Coming back from "Novo", the chooser already stands on the new commissioner, so Button1Click
    // can confirm without a further choice.
    EXPECT_EQ(form->strComissario->LookupValue(), novo);
    form->Button1Click();
    EXPECT_EQ(Contar(contarComissarios), 2);
    // The form's own list must agree with the table without being reloaded by the test.
    EXPECT_EQ(form->qryComissarioDestino->RecordCount(), 2);

    mensagens.Responder(Resposta::Sim);
    mensagens.Limpar();
    // The queued Yes answers the confirmation. One of the two links goes and the other stays,
    // which the closing step at the end needs.
    form->btnExcluiComissarioClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Comissário excluido com sucesso"));
    EXPECT_EQ(Contar(contarComissarios), 1);

    // A second destination removed with its commissioners.
    form->btnDestinoClick();
    form->strDestino->setText(QStringLiteral("Escola estadual"));
    form->dtaDiligencia->SetDate(AgoraNoServidor().addSecs(7200));
    form->btnAddDestinoClick();
    ASSERT_EQ(Contar(contarDestinos), 2);
    // With two destinations the current row decides what the buttons act on, so the cursor is
    // placed by name rather than by assumed order.
    ASSERT_TRUE(form->qryDestinos->Locate("strDestino", QStringLiteral("Escola estadual")));
    // Called by hand so that the form follows the new row whether or not Locate triggers it.
    form->qryDestinosAfterScroll();
    form->btnAddComissarioClick();
    form->strComissario->SetLookupValue(QStringLiteral("1"));
    form->Button1Click();
    // One commissioner left at the first destination plus one at the second.
    EXPECT_EQ(Contar(contarComissarios), 2);
    // Placed again before the removal, so that "Escola estadual" is the row deleted wherever
    // Button1Click left the cursor.
    ASSERT_TRUE(form->qryDestinos->Locate("strDestino", QStringLiteral("Escola estadual")));
    form->qryDestinosAfterScroll();
    mensagens.Responder(Resposta::Sim);
    mensagens.Limpar();
    form->btnExcluirDestinoClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Destino excluido com sucesso"));
    // Both counts drop from 2 to 1: the second destination takes its own commissioner with it, and
    // the first keeps both its row and its link.
    EXPECT_EQ(Contar(contarDestinos), 1);
    EXPECT_EQ(Contar(contarComissarios), 1);

    // The remaining destination has a commissioner, so closing has nothing to ask.
    mensagens.Limpar();
    form->Close();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_FALSE(form->isVisible());
}

// The menu's way in: the chooser lists the district's diligences, one saved
// without its request among them; "Nova" opens an empty diligence,
// "Selecionar" the chosen one, "Cancelar" nothing. A new diligence closed
// without destinations asks about them; No closes it.
TEST_F(FormDiligenciaConsolidacaoTest, EscolhaDaDiligencia) {
    EntrarComo(kComissario);
    // intSolicitacaoId is left out and stays null; a list that joined strictly on the request
    // would lose this row.
    const int semSolicitacao = Gravar(QStringLiteral(
        "insert into tblCMJDiligencia (intMunicipioComarcaId, strDescricaoDiligencia)"
        " values (2101, 'Sem solicitação') returning intDiligenciaId"));
    {
        auto escolha = TFormModelo::Criar<TFormSelecionarDiligencia>(janela.get());
        // The diligence just inserted plus number 1 of the test data.
        EXPECT_EQ(escolha->qryDiligencia->RecordCount(), 2);
        EXPECT_TRUE(escolha->qryDiligencia->Locate("intDiligenciaId", semSolicitacao));
        EXPECT_TRUE(escolha->btnSelecionar->isEnabled());
    }

    // The expected value is the number shown on the diligence screen. An empty diligence gives 0,
    // because toInt answers 0 for a text that is not a number; -1 is kept apart for a screen that
    // never opened.
    const struct {
        const char* botao;
        int carregada;  // -1: the diligence screen does not open
    } casos[] = {{"btnNova", 0}, {"btnSelecionar", 1}, {"btnCancelar", -1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao);
        // Reset in every round, so that a case cannot pass on what the previous one left.
        bool abriu = false;
        int carregada = -1;
        // The handlers are nested because the screens are: this one runs while the chooser is
        // open, and it must register the one for the diligence screen before clicking the button
        // that leads there.
        AoAbrirModal<TFormSelecionarDiligencia>(
            [&c, &abriu, &carregada](TFormSelecionarDiligencia* e) {
                if (QString::fromLatin1(c.botao) == u"btnSelecionar")
                    e->qryDiligencia->Locate("intDiligenciaId", 1);
                // Cancel registers nothing, so no handler is left waiting for a screen that does
                // not come.
                if (c.carregada >= 0)
                    AoAbrirModal<TFormDiligencia>([&abriu, &carregada](TFormDiligencia* d) {
                        abriu = true;
                        carregada = d->intDiligenciaId->text().toInt();
                        // Closing from inside the handler ends the modal wait and lets the menu
                        // call return.
                        d->Close();
                    });
                // The button is looked up by object name, so the names in the table must match
                // those of the form.
                e->findChild<QPushButton*>(QString::fromLatin1(c.botao))->click();
            });
        Diligncias1Click(janela.get());
        EXPECT_EQ(abriu, c.carregada >= 0);
        if (c.carregada >= 0) {
            EXPECT_EQ(carregada, c.carregada);
        }
    }

    auto form = TFormModelo::Criar<TFormDiligencia>(janela.get());
    form->show();
    form->strDescricaoDiligencia->setPlainText(QStringLiteral("Sem destino"));
    form->SalvarClick();
    mensagens.Limpar();
    // One Yes for the first Close. The second Close finds no answer queued, which does not count
    // as Yes, and the form goes away.
    mensagens.Responder(Resposta::Sim);
    form->Close();
    EXPECT_TRUE(form->isVisible());
    // Yes leads straight to the panel for a new destination.
    EXPECT_TRUE(form->pnlAdicionaDestino->isVisible());
    mensagens.Limpar();
    form->Close();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Você não incluiu nenhum destino a essa diligência."
                                         " Deseja voltar e incluir?")});
    EXPECT_FALSE(form->isVisible());
}

// Each reason a request cannot be consolidated, nothing stored; the judges
// listed once each; "Não" stored as 'N'; the list reloaded without the
// consolidated request; and the database keeping one consolidation per
// request even when a stale screen tries a second.
TEST_F(FormDiligenciaConsolidacaoTest, ConsolidacaoDaSolicitacao) {
    JuizesQueConsolidam();
    EntrarComo(kComissario);
    // These helpers write rows directly and return the new key, so they can be nested to build a
    // request of any completeness. The summary is pasted between quotes in the SQL, so it must not
    // contain an apostrophe.
    auto solicitacao = [this](const char* resumo) {
        return Gravar(QStringLiteral("insert into tblCMJSolicitacao (bolOrigemSolicitacao,"
                                     " intMunicipioComarcaId, strDescricaoSolicitacaoCurta,"
                                     " strDescricaoSolicitacao) values ('I', 2101, '%1', 'Pedido')"
                                     " returning intSolicitacaoId")
                          .arg(QString::fromUtf8(resumo)));
    };
    auto diligencia = [this](int s) {
        return Gravar(QStringLiteral("insert into tblCMJDiligencia (intSolicitacaoId,"
                                     " intMunicipioComarcaId) values (%1, 2101)"
                                     " returning intDiligenciaId")
                          .arg(s));
    };
    // Being written past the form, the destination may carry the current moment without meeting
    // the form's rule on dates.
    auto destino = [this](int d) {
        return Gravar(
            QStringLiteral("insert into tblCMJDiligenciaDestino (intDiligenciaId,"
                           " strDestino, dtaDiligencia) values (%1, 'Rua', localtimestamp)"
                           " returning intDiligenciaDestinoId")
                .arg(d));
    };
    // Values go by column position: the destination, then commissioner 1. The returned column is
    // there because Gravar reads a row; its value is not used.
    auto comissario = [this](int dd) {
        Gravar(QStringLiteral("insert into tblCMJDiligenciaDestinoComissario values (%1, 1)"
                              " returning intComissarioJusticaId")
                   .arg(dd));
    };
    const int semDiligencia = solicitacao("sem diligência");
    // This request gets two diligences, one complete with destination and commissioner and one
    // with no destination. A check satisfied by finding one good diligence would let it through;
    // the rule has to hold for every diligence of the request.
    const int semDestino = solicitacao("sem destino");
    comissario(destino(diligencia(semDestino)));
    diligencia(semDestino);
    const int semComissario = solicitacao("sem comissário");
    destino(diligencia(semComissario));
    // Heading and reason are separated by a carriage return. The exact comparison below also
    // proves that a single reason is reported for each request.
    const QString prefixo = QStringLiteral("A solicitação não pode ser consolidada:\r- ");
    // Belongs to district 2103 while the forms work in 2101, so the list must leave it out.
    const int deOutraComarca = Gravar(QStringLiteral(
        "insert into tblCMJSolicitacao (bolOrigemSolicitacao, intMunicipioComarcaId,"
        " strDescricaoSolicitacaoCurta, strDescricaoSolicitacao) values ('E', 2103, 'Alheia',"
        " 'Pedido') returning intSolicitacaoId"));
    // Looks for the number as a whole cell in any column of a line, so 12 does not match 112.
    const auto listada = [](const TwwDBLookupCombo* lista, int solicitacao) {
        for (const QStringList& linha : lista->Linhas().Linhas)
            if (linha.contains(QString::number(solicitacao))) return true;
        return false;
    };

    auto form = TFormModelo::Criar<TFormSolicitacaoConsolidada>(janela.get());
    EXPECT_EQ(form->IntJuizId->Linhas().Linhas.size(), 2);
    EXPECT_TRUE(listada(form->intSolicitacaoId, semDiligencia));
    EXPECT_FALSE(listada(form->intSolicitacaoId, deOutraComarca));
    // Approval is preselected: index 0 is stored as 'S', index 1 as 'N'.
    EXPECT_EQ(form->rgAprovado->ItemIndex(), 0);
    const struct {
        int solicitacao;
        const char* motivo;
    } casos[] = {
        {semDiligencia, "Não existe nenhuma diligência criada para esta solicitação."},
        {semDestino, "Uma diligência não teve seu(s) destino(s) cadastrado(s)."},
        {semComissario, "Um dos destinos de diligência não teve nenhum comissário cadastrado."},
    };
    // Observation and judge are filled in every round, so that the state of the request is the one
    // thing left to refuse.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.motivo);
        form->intSolicitacaoId->SetLookupValue(QString::number(c.solicitacao));
        form->strObservacaoJuiz->setPlainText(QStringLiteral("Visto"));
        form->IntJuizId->SetLookupValue(QStringLiteral("1"));
        mensagens.Limpar();
        form->btnConsolidarClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{prefixo + QString::fromUtf8(c.motivo)});
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblCMJSolicitacaoConsolidada")), 0);

    // The required choices, in order.
    form->intSolicitacaoId->SetLookupValue(QString());
    form->strObservacaoJuiz->clear();
    form->IntJuizId->SetLookupValue(QString());
    // Each step clicks first, expects the complaint about the first field still missing, and then
    // fills that field. With all empty the request is asked for; with request 1 chosen, the
    // observation; then the judge. The last filling is not followed by a click, so the loop ends
    // with a complete form and nothing consolidated.
    const struct {
        const char* mensagem;
        std::function<void()> preencher;
    } ordem[] = {
        {"Solicitação não informada",
         [&] { form->intSolicitacaoId->SetLookupValue(QStringLiteral("1")); }},
        {"Observação não informada",
         [&] { form->strObservacaoJuiz->setPlainText(QStringLiteral("Não aprovado")); }},
        {"Juiz não informado", [&] { form->IntJuizId->SetLookupValue(QStringLiteral("2")); }},
    };
    for (const auto& passo : ordem) {
        mensagens.Limpar();
        form->btnConsolidarClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{QString::fromUtf8(passo.mensagem)});
        passo.preencher();
    }
    form->rgAprovado->SetItemIndex(1);
    // Day comes first: 05/10/2025 must be stored as 5 October, 2025-10-05.
    form->dtaConsolidacao->setText(QStringLiteral("05/10/2025 16:30"));
    mensagens.Limpar();
    // The success notice is a dialog as well and takes the first answer; the No is meant for the
    // printing question after it. The order of these two lines must follow the order of the
    // dialogs.
    mensagens.Responder(Resposta::Ok);
    mensagens.Responder(Resposta::Nao);
    form->btnConsolidarClick();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Solicitação consolidada com sucesso"),
                           QStringLiteral("Deseja imprimir a consolidação dessa solicitação?")}));
    // Three columns in one text: 'N' for not approved, judge 2, then the typed date and time to
    // the minute.
    EXPECT_EQ(Valor(QStringLiteral("select bolAprovado || intJuizId || ' ' ||"
                                   " to_char(dtaConsolidacao, 'YYYY-MM-DD HH24:MI')"
                                   " from tblCMJSolicitacaoConsolidada where intSolicitacaoId = 1"))
                  .toString(),
              QStringLiteral("N2 2025-10-05 16:30"));
    // After success the choice is emptied and the list read again; a request not yet consolidated
    // must still be offered.
    EXPECT_TRUE(form->intSolicitacaoId->LookupValue().isEmpty());
    EXPECT_FALSE(listada(form->intSolicitacaoId, 1));
    EXPECT_TRUE(listada(form->intSolicitacaoId, semDiligencia));

    // A screen that still offers the request (another workstation's, say).
    form->intSolicitacaoId->SetLookupValue(QStringLiteral("1"));
    // Filled so that the second attempt passes the checks on required fields and is stopped by the
    // existing consolidation instead.
    form->strObservacaoJuiz->setPlainText(QStringLiteral("De novo"));
    form->IntJuizId->SetLookupValue(QStringLiteral("1"));
    mensagens.Limpar();
    form->btnConsolidarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Solicitação já consolidada.")});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblCMJSolicitacaoConsolidada")), 1);
}

// The way from end to end: the commissioners' clerk registers a
// commissioner, a request for case 123, a diligence of it whose commissioner
// is added through "Novo", marks the objective, consolidates and previews;
// then the registry office's clerk records two receipts of the case and
// meets the duplicate number's question.
TEST_F(FormDiligenciaConsolidacaoTest, DoComissarioAConsolidacaoImpressa) {
    JuizesQueConsolidam();
    // Taken from the test data rather than written out here; the same number is typed into the
    // request and later sought on the printed page.
    const QString numero123 = Valor(QStringLiteral("select strNumeroUnico from tblProcesso"
                                                   " where intProcessoId = 123"
                                                   " and intMunicipioComarcaId = 2101"))
                                  .toString();
    EntrarComo(kComissario);

    auto cadastro = TFormModelo::Criar<TFormComissario>(janela.get());
    cadastro->show();
    cadastro->InserirClick();
    cadastro->strComissarioJustica->setText(QStringLiteral("HELENA DUARTE"));
    cadastro->intMunicipioId->SetLookupValue(QStringLiteral("2101"));
    cadastro->intMatriculaId->setText(QStringLiteral("5801"));
    cadastro->intUsuarioId->setText(QStringLiteral("95581"));
    // This commissioner has a home phone alone and the one made through "Novo" a mobile alone;
    // both must be accepted.
    cadastro->strFoneResidencial->setText(QStringLiteral("8835000058"));
    cadastro->SalvarClick();
    // This screen saves without a message, so an empty list means success and any text is a
    // refusal.
    ASSERT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    cadastro->Close();

    auto pedido = TFormModelo::Criar<TFormSolicitacao>(janela.get());
    pedido->show();
    pedido->InserirClick();
    pedido->strDescSolicitacaoCurta->setText(QStringLiteral("Estudo social"));
    pedido->strDescricaoSolicitacao->setPlainText(QStringLiteral("Estudo social da família"));
    pedido->BolOrigemSolicitacao->SetValue(QStringLiteral("P"));
    // Pads on the left with zeros to 25 characters, so a 20-character number gains five; a longer
    // one stays as it is. The printed page is searched for the number without these zeros.
    pedido->strNumeroProcesso->setText(numero123.rightJustified(25, u'0'));
    pedido->SalvarClick();
    ASSERT_EQ(mensagens.Ultima(), QStringLiteral("Solicitação inserida com sucesso"));
    // The key of the new request ties the following screens together: the diligence is attached to
    // it and the consolidation chooses it.
    const int solicitacao = pedido->intSolicitacaoId->text().toInt();
    pedido->Close();

    auto diligencia = TFormModelo::Criar<TFormDiligencia>(janela.get());
    diligencia->show();
    diligencia->strDescricaoDiligencia->setPlainText(QStringLiteral("Visita domiciliar"));
    diligencia->intSolicitacaoid->SetLookupValue(QString::number(solicitacao));
    // Read back before saving because a diligence without a request is saved just as well; the
    // mistake would otherwise surface much later, as a refused consolidation.
    ASSERT_EQ(diligencia->intSolicitacaoid->LookupValue(), QString::number(solicitacao));
    diligencia->SalvarClick();
    diligencia->btnDestinoClick();
    diligencia->strDestino->setText(QStringLiteral("Residência da família"));
    diligencia->dtaDiligencia->SetDate(AgoraNoServidor().addSecs(600));
    diligencia->btnAddDestinoClick();
    diligencia->btnAddComissarioClick();
    // As with any modal screen, the handler has to be in place before the click on "Novo".
    AoAbrirModal<TFormComissario>([](TFormComissario* c) {
        c->strComissarioJustica->setText(QStringLiteral("OTÁVIO RAMOS"));
        c->intMunicipioId->SetLookupValue(QStringLiteral("2101"));
        c->intMatriculaId->setText(QStringLiteral("5802"));
        c->intUsuarioId->setText(QStringLiteral("95582"));
        c->strCelular->setText(QStringLiteral("8899000058"));
        c->SalvarClick();
    });
    diligencia->btnAdicionaComissarioClick();
    // Confirms without choosing, since the new commissioner is already selected on return from
    // "Novo".
    diligencia->Button1Click();
    ASSERT_EQ(diligencia->qryComissarioDestino->RecordCount(), 1)
        << mensagens.Textos().join(u'|').toStdString();
    // The visit is still some ten minutes ahead, so silver here outranks green, as it outranked
    // white in the first test.
    diligencia->btnObjetivoAtingidoClick();
    EXPECT_EQ(diligencia->CorDoDestino(0), kPrata);
    mensagens.Limpar();
    diligencia->Close();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();

    auto consolidacao = TFormModelo::Criar<TFormSolicitacaoConsolidada>(janela.get());
    QStringList pagina;
    // Stands in for the preview and keeps the texts of the first page. It is set before
    // consolidating, since the Yes to printing calls it. A failed ASSERT leaves this function
    // alone, not the test; the page then stays empty and the text checks below fail too.
    consolidacao->MostrarRelatorio = [&pagina](TFormRelSolicitacaoConsolidada& r) {
        const relatorio::Documento documento = r.Gerar();
        ASSERT_GE(documento.NumeroPaginas(), 1);
        pagina = documento.Textos(0);
    };
    consolidacao->intSolicitacaoId->SetLookupValue(QString::number(solicitacao));
    consolidacao->strObservacaoJuiz->setPlainText(QStringLiteral("Aprovo o estudo"));
    consolidacao->IntJuizId->SetLookupValue(QStringLiteral("1"));
    mensagens.Limpar();
    // Ok goes to the success notice and Yes to the printing question, in the order they appear.
    mensagens.Responder(Resposta::Ok);
    mensagens.Responder(Resposta::Sim);
    consolidacao->btnConsolidarClick();
    // value(0) gives an empty text if nothing was recorded, so a failure is reported instead of
    // reading past the end of the list.
    EXPECT_EQ(mensagens.Textos().value(0), QStringLiteral("Solicitação consolidada com sucesso"));
    // The approval choice was not touched, so the preselected 'S' must be what is stored.
    EXPECT_EQ(Valor(QStringLiteral("select bolAprovado from tblCMJSolicitacaoConsolidada"
                                   " where intSolicitacaoId = %1")
                        .arg(solicitacao))
                  .toString(),
              QStringLiteral("S"));
    // Joined into one text so that each expected piece can be sought wherever it stands on the
    // page.
    const QString texto = pagina.join(u'\n');
    // The pieces come from every earlier step: origin and number of the request, the judge's
    // observation, the diligence's description and the commissioner made through "Novo".
    for (const QString& esperado :
         {QStringLiteral("CONSOLIDAÇÃO DE SOLICITAÇÃO"), QStringLiteral("Processual"), numero123,
          QStringLiteral("Aprovo o estudo"), QStringLiteral("Visita domiciliar"),
          QStringLiteral("Diligência No.:"), QStringLiteral("Comissário:"),
          QStringLiteral("OTÁVIO RAMOS")})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString();

    // The registry office's clerk and the receipts of the same case.
    EntrarComo(kEscrivao);
    auto avisos = TFormModelo::Criar<TFormCadastrarAR>(janela.get());
    avisos->AbrirProcesso(123);
    avisos->show();
    // Counted beforehand, so the final check does not depend on receipts the test data may already
    // hold.
    const int antes = Contar(QStringLiteral("select count(*) from tblAvisoRecebimento"));
    for (const char* numero : {"JO900001BR", "JO900002BR"}) {
        avisos->InserirClick();
        avisos->strNumeroAR->setText(QString::fromLatin1(numero));
        // With a valid date and an empty QTime, Qt sets the time to midnight.
        avisos->dtaenvio->SetDate(QDateTime(QDate(2025, 10, 6), QTime()));
        avisos->strObjeto->setText(QStringLiteral("Intimação para o estudo social"));
        avisos->inttiposituacaoarid->SetLookupValue(QStringLiteral("1"));
        mensagens.Limpar();
        avisos->SalvarClick();
        EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    }
    // A third receipt repeats the first one's number with another date and object, so the number
    // alone brings up the question.
    avisos->InserirClick();
    avisos->strNumeroAR->setText(QStringLiteral("JO900001BR"));
    avisos->dtaenvio->SetDate(QDateTime(QDate(2025, 10, 7), QTime()));
    avisos->strObjeto->setText(QStringLiteral("Reenvio"));
    avisos->inttiposituacaoarid->SetLookupValue(QStringLiteral("1"));
    // No answer is queued, so the duplicate question is not met with a Yes and the third receipt
    // is not stored: the total stays at two more than before.
    mensagens.Limpar();
    avisos->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Número de AR já foi cadadastra para  esse processo.\r"
                                         "Deseja salvar a AR com número duplicado ?")});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblAvisoRecebimento")), antes + 2);
}

}  // namespace
