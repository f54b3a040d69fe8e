// "Gerar Expediente" through the central of writs on case 123, as the clerk
// of a registry office whose court works with the central: the zone found by
// its neighbourhood, a writ issued to it with its bailiff, a party linked, the
// latest document printed; the save's refusals leaving nothing; cancelling
// before the central receives the writ and the refusal after; closing while
// entering a writ.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "framework/AlteracaoCompetenciaClasse.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "movements/DocTree.h"
#include "movements/FormDocumentoArvoreModeloNovo.h"
#include "movements/FormVisualizarImpressao.h"
#include "support/GravacoesTela.h"
#include "warrants/FormInformacoesMandadoPrisao.h"
#include "writs/ExpedirMandadoCMRegras.h"
#include "writs/FormExpedirMandadoCM.h"
#include "writs/FormExpedirMandadoDestinatarios.h"
#include "writs/FormLocalizarBairro.h"

namespace {

// Tests the issuing of writs through the central by driving the form and comparing messages,
// fields and rows. The fixture adds two zones, two bailiffs and their counters, logs on as the
// clerk and notes the highest writ id. From then on a refusal shows as no new writ and a counter
// sum of 8, an issue as one new writ and a sum of 9. Windows that open over the form are handled
// by a function that must be set before the click that opens them, and answers to questions are
// queued in the same way.
constexpr int kZona = 90;       // two bailiffs serve it
// The zone's own row states a quantity of 1, but no bailiff is linked to it; the refusal tested
// below comes from the missing link.
constexpr int kZonaVazia = 91;  // no bailiff serves it
constexpr int kModelo = 9;      // "MANDADO DE INTIMACAO" of the office's sector

class ExpedirMandadoCM : public AmbienteFormularios {
  protected:
    // The base sets up first, then the rows are added, and the highest writ id is read last, so
    // that writs already in the database are left out of the counts.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal failure in the base's SetUp returns only from that function; without this check
        // the inserts would run on an environment that was not set up.
        if (HasFatalFailure()) return;
        // The bailiffs' periods run from ten days ago to thirty days ahead, so they are current
        // whatever day the tests run. Each link starts with a counter of 4, which gives the sum of
        // 8 the tests compare with. Both zones carry 'N' as their duty flag.
        ExecutarAdmin(QStringLiteral(
            "update tblVara set bolUsaCentralMandados = 'S' where intVaraId = 1;"
            "insert into tblOficialJustica (intOficialJusticaId, strOficialJustica, intMatricula,"
            "  bolParticipaCentralMandados, intMunicipioComarcaId) values"
            "  (95001, 'ANA TESTE CENTRAL', 95001, 'S', 2101),"
            "  (95002, 'BRUNO TESTE CENTRAL', 95002, 'S', 2101);"
            "insert into tblZonaGeografica (intZonaGeograficaId, intMunicipioComarcaId,"
            "  strZonaGeografica, monMandado, bolEspecialPlantao, intQuantidadeOficialJustica) values"
            "  (90, 2101, 'Distrito do Teste', 40, 'N', 2), (91, 2101, 'Distrito Vazio', 40, 'N', 1);"
            "insert into tblZonaGeograficaBairro (intZonaGeograficaBairroId, intMunicipioComarcaId,"
            "  intZonaGeograficaId, strBairro) values (9001, 2101, 90, 'Vila do Teste'),"
            "  (9002, 2101, 90, 'Morro do Teste'), (9003, 2101, 91, 'Ermo do Teste');"
            "insert into tblZonaGeograficaOficialJustica (intZonaGeograficaOficialJusticaId,"
            "  intZonaGeograficaId, intOficialJusticaId, dtaInicio, dtaTermino,"
            "  intMunicipioComarcaId, intQtde) values"
            "  (9001, 90, 95001, current_date - 10, current_date + 30, 2101, 4),"
            "  (9002, 90, 95002, current_date - 10, current_date + 30, 2101, 4);"));
        EntrarComo(kEscrivao);
        // The coalesce gives 0 when the table has no writ, so the count of new ones still works.
        inicial_ = Contar(QStringLiteral("select coalesce(max(intMandadoId), 0) from tblMandado"));
    }
    void TearDown() override {
        // The hook belongs to no single form or fixture, so a function left in it would outlive
        // the test; it is emptied before the base tears down.
        AlteracaoCompetenciaClasse::Abrir = nullptr;
        AmbienteFormularios::TearDown();
    }

    // Counts by id alone: any writ above the mark is included, also one a test inserts by hand.
    int Novos() {
        return Contar(QStringLiteral("select count(*) from tblMandado where intMandadoId > %1")
                          .arg(inicial_));
    }
    // Sums the counters of both bailiffs of zone 90, since the tests do not fix which of them gets
    // the writ: 4 + 4 is 8, and 5 + 4 or 4 + 5 is 9 after one issue.
    int Qtde() {
        return Contar(
            QStringLiteral("select sum(intQtde) from tblZonaGeograficaOficialJustica"
                           " where intZonaGeograficaOficialJusticaId in (9001, 9002)"));
    }

    FormCriado<TFormExpedirMandadoCM> Abrir() {
        auto form = TFormModelo::Criar<TFormExpedirMandadoCM>(janela.get());
        form->AbrirProcesso(123);
        form->show();
        return form;
    }
    // The function for the tree window is set before the click, because the click opens that
    // window. It selects the template's node, lets the window take it up and then confirms.
    static void EscolherModelo(TFormExpedirMandadoCM& f, int modelo) {
        AoAbrirModal<TFormDocumentoArvoreModeloNovo>([modelo](TFormDocumentoArvoreModeloNovo* m) {
            TDocNode* no = m->ArvoreModelos()->NoModelo(modelo);
            // Leaves only this function, not the test that called it; the failure is recorded, but
            // the caller goes on without a template chosen.
            ASSERT_NE(no, nullptr);
            m->ArvoreModelos()->Selecionar(no);
            m->SelecionarNo();
            m->EscolherClick();
        });
        f.Modelo->click();
    }
    // "Bairro": the finder, the neighbourhood typed, "&OK".
    static void AcharBairro(TFormExpedirMandadoCM& f, const QString& bairro) {
        // The search has to run before "&OK", which takes the neighbourhood it found. Part of the
        // name is enough: "Morro" finds "Morro do Teste".
        AoAbrirModal<TformLocalizarBairro>([bairro](TformLocalizarBairro* l) {
            l->strBairro->setText(bairro);
            l->btnLocalizarClick();
            l->btnOKClick();
        });
        f.Bairro->click();
    }
    // Walks the form's own dataset, so its current row is moved and stays past the last one.
    static QStringList Linhas(TADOQuery& q, const char* campo) {
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next()) linhas << q.FieldByName(campo).AsString();
        return linhas;
    }
    // Joins all the recorded messages, to be printed beside a failed check: they usually tell why
    // a save was refused.
    QString Erros() const { return mensagens.Textos().join(QStringLiteral(" | ")); }
    int inicial_ = 0;
};

}  // namespace

// The clerk finds the zone by its neighbourhood, issues the writ to the
// central (101, one of the zone's bailiffs raised), links a party and prints
// only the writ's latest document.
TEST_F(ExpedirMandadoCM, EscrivaoExpedeVinculaEImprime) {
    auto form = Abrir();
    // Modo is 1 when no entry is open; Inserir takes it to 3, and a completed save brings it back
    // to 1.
    ASSERT_EQ(form->Modo, 1) << Erros().toStdString();
    form->InserirClick();
    EXPECT_EQ(form->Modo, 3);
    // Nothing in the test checks this box: a new entry starts with it checked.
    EXPECT_TRUE(form->bolDistribuirParaCentral->isChecked());
    EXPECT_FALSE(form->Fechar->isEnabled());
    EXPECT_FALSE(form->Distribuir->isEnabled());
    EscolherModelo(*form, kModelo);
    AcharBairro(*form, QStringLiteral("Morro"));
    // "Morro do Teste" was added under zone 90, so choosing the neighbourhood must fill in the
    // zone.
    EXPECT_EQ(form->intZonaGeograficaId->LookupValue(), QString::number(kZona));
    // The list shows all the neighbourhoods of the zone found, not only the one searched for. They
    // come by name: "Vila" was added first, with the lower id, yet "Morro" leads.
    EXPECT_EQ(Linhas(*form->SqlZonaGeograficaBairro, "strBairro"),
              (QStringList{QStringLiteral("Morro do Teste"), QStringLiteral("Vila do Teste")}));
    form->strObservacao->setPlainText(QStringLiteral("Intimar da audiência"));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);  // "Deseja salvar e distribuir o expediente?"
    form->SalvarClick();
    // Has to hold before the highest id is read, which would otherwise be that of an older writ.
    ASSERT_EQ(Novos(), 1) << Erros().toStdString();
    const int mandado = Contar(QStringLiteral("select max(intMandadoId) from tblMandado"));
    EXPECT_EQ(Contar(QStringLiteral("select intMandadoHistoricoSituacaoId from tblMandado"
                                    " where intMandadoId = %1")
                         .arg(mandado)),
              101);
    EXPECT_EQ(Valor(QStringLiteral("select intZonaGeograficaId from tblMandado"
                                   " where intMandadoId = %1")
                        .arg(mandado))
                  .toInt(),
              kZona);
    // The sum goes from 8 to 9: one bailiff's counter rose by one, whichever was chosen.
    EXPECT_EQ(Qtde(), 9);
    // Either bailiff may be drawn, so only the common ending of their names is checked; the form
    // must then show the very name that was stored.
    const QString oficial =
        Valor(QStringLiteral("select o.strOficialJustica from tblMandadoOficialJustica m"
                             " join tblOficialJustica o using (intOficialJusticaId)"
                             " where m.intMandadoId = %1 and m.bolAtivo = 'S'")
                  .arg(mandado))
            .toString();
    EXPECT_TRUE(oficial.endsWith(QStringLiteral("TESTE CENTRAL"))) << oficial.toStdString();
    EXPECT_EQ(form->strOficialJustica->text(), oficial);
    EXPECT_EQ(form->Modo, 1);
    EXPECT_EQ(form->intMandadoId->text().toInt(), mandado);
    EXPECT_EQ(form->pgcMandado->currentWidget(), form->tsDestinatarios);
    // The whole sequence is compared, so order and number count as well. Only one Yes was queued,
    // for the first question; the last one, about creating the document, gets no answer and counts
    // as No.
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Deseja salvar e distribuir o expediente?"),
                           expedircm::TextoExpedienteGerado(true, false),
                           QStringLiteral("Este Documento gerou custas!"),
                           QStringLiteral("Criar documento para o mandado criado?")}));

    // A party of the case as the writ's recipient.
    TDestinatariosMandado& d = *form->Destinatarios;
    EXPECT_TRUE(d.btnIncluirParte->isEnabled());
    // "1" is the id of the party within the case. It is chosen before the click, which links
    // whatever the lookup holds.
    d.intProcessoParteID->SetLookupValue(QStringLiteral("1"));
    mensagens.Limpar();
    d.btnIncluirParte->click();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMandadoParte where intMandadoId = %1")
                         .arg(mandado)),
              1)
        << Erros().toStdString();

    // Two documents of the writ, the later one stored first: the print
    // carries the latest by its date only.
    for (const char* texto : {"<p>Versão final.</p>", "<p>Primeira versão do mandado.</p>"}) {
        // The third argument skips the "<p>" and takes ten characters, "Versão fin" and "Primeira
        // v". The text is converted from UTF-8 before it is cut, so "ã" counts as one character.
        const GravacaoTela doc =
            DocumentoNaTela(sessao->Conexao, 123, QString::fromUtf8(texto).mid(3, 10),
                            QString::fromUtf8(texto), mandado);
        ASSERT_EQ(doc.erro, 0) << doc.mensagem.toStdString();
    }
    // Makes the draft, stored second, one day older. Choosing by order of storage would now print
    // the wrong text. The doubled %% passes through arg() unchanged and matches in the LIKE as a
    // single one would.
    ExecutarAdmin(QStringLiteral("update tblProcessoDocumento set dtaProcessoDocumento ="
                                 " dtaProcessoDocumento - interval '1 day'"
                                 " where intMandadoId = %1 and txtDocumento like '%%Primeira%%'")
                      .arg(mandado));
    // The checks inside the hook prove nothing if it is never called, so the calls are counted and
    // compared after the click.
    int mostradas = 0;
    form->AoMostrarMandado = [&](TFormVisualizarImpressao& previa) {
        ++mostradas;
        ASSERT_TRUE(previa.Paginador());
        QString corpo;
        // The bodies of all pages are joined, so the checks do not depend on the page a text falls
        // on.
        for (const PaginaRica& p : previa.Paginador()->Modelo()) corpo += p.corpo;
        EXPECT_TRUE(corpo.contains(QStringLiteral("Versão final."))) << corpo.toStdString();
        EXPECT_FALSE(corpo.contains(QStringLiteral("Primeira versão")));
        EXPECT_TRUE(corpo.contains(oficial));
    };
    mensagens.Limpar();
    form->Imprimir->click();
    EXPECT_EQ(mostradas, 1) << Erros().toStdString();
}

// Each refusal of the save in its order: its message, its tab, and nothing
// written, no counter raised.
TEST_F(ExpedirMandadoCM, RecusasDoSalvarNaoGravamNada) {
    // Goes through the refusals on one form, with a new entry for each case. The urgent case lacks
    // a zone too, so it also shows that the justification is asked for before the zone; the other
    // cases have a single thing wrong.
    auto form = Abrir();
    const QString semOficial = QStringLiteral(
        "Não foi possível gerar este expediente! Não há Oficial de Justiça para o Distrito! "
        "Entre em contato com a Central de Mandados.");
    struct Caso {
        const char* nome;
        bool modelo;
        bool urgente;
        int zona;  // 0: none
        QString mensagem;
    } casos[] = {
        {"sem modelo", false, false, kZona,
         QStringLiteral("Informe o Modelo de Documento do Expediente.")},
        {"urgente sem justificativa", true, true, 0,
         QStringLiteral("A justificativa deve ser informada quando o Expediente é Urgente ou "
                        "quando o Expediente é com Prazo Especial.")},
        {"sem distrito", true, false, 0, QStringLiteral("Informe o Distrito do Expediente.")},
        {"distrito sem oficial", true, false, kZonaVazia, semOficial},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        form->InserirClick();
        if (c.modelo) EscolherModelo(*form, kModelo);
        if (c.urgente) {
            form->bolMandadoUrgente->setChecked(true);
            // setChecked() does not emit clicked(), so the handler is called by hand to apply what
            // the urgent mark changes.
            form->bolMandadoUrgenteClick();
            // Two blanks: the field is not empty, but must count as having no justification.
            form->strJustificativaUrgencia->setText(QStringLiteral("  "));
        }
        if (c.zona) {
            // Only cases with a zone get here; with 0 the lookup is left as the new entry set it.
            form->intZonaGeograficaId->SetLookupValue(QString::number(c.zona));
            form->intZonaGeograficaIdChange();
        }
        mensagens.Limpar();
        form->SalvarClick();
        // Exactly one text is expected, so the refusal also has to come before the question about
        // saving and distributing.
        EXPECT_EQ(mensagens.Textos(), QStringList{c.mensagem});
        EXPECT_EQ(form->Modo, 3);
        EXPECT_EQ(form->pgcMandado->currentWidget(), form->tsCadastar);
        EXPECT_EQ(Novos(), 0);
        EXPECT_EQ(Qtde(), 8);
        // Gives up the refused entry, which is still open in Modo 3, so that the next case starts
        // anew and not on top of these fields.
        form->Cancelar();
    }
}

// Checking "Mandado Urgente" lists only the duty zones; unchecking lists the
// others, the flag empty included; leaving the central empties the zone.
TEST_F(ExpedirMandadoCM, ZonasDoPlantao) {
    auto form = Abrir();
    form->InserirClick();
    // Reads the name from the row the lookup stands on, to show that the key was found in the list
    // and not merely stored.
    const auto zonas = [&form] {
        return form->intZonaGeograficaId->ValorDaColuna(QStringLiteral("strZonaGeografica"));
    };
    form->intZonaGeograficaId->SetLookupValue(QString::number(kZona));
    EXPECT_EQ(zonas(), QStringLiteral("Distrito do Teste"));
    form->bolMandadoUrgente->setChecked(true);
    form->bolMandadoUrgenteClick();
    // Urgent sets the term to 1 day; when the form leaves the central further down, the term goes
    // back to 10.
    EXPECT_EQ(form->intPrazo->text(), QStringLiteral("1"));
    EXPECT_TRUE(form->strJustificativaUrgencia->isEnabled());
    form->intZonaGeograficaId->SetLookupValue(QString::number(kZona));
    // Zone 90 was chosen just before, with the same key. A negative index means no row is
    // selected, so the list itself has changed with the urgent mark.
    EXPECT_LT(form->intZonaGeograficaId->currentIndex(), 0);  // not a duty zone
    // Zone 5 is not added by the fixture: it has to be in the test database as a duty zone.
    form->intZonaGeograficaId->SetLookupValue(QStringLiteral("5"));
    EXPECT_EQ(zonas(), QStringLiteral("Plantão"));
    // Leaving the central undoes what depends on it in one step: the urgent mark is cleared and
    // disabled, the zone emptied and disabled, and the term restored.
    form->bolDistribuirParaCentral->setChecked(false);
    form->bolDistribuirParaCentralClick();
    EXPECT_FALSE(form->bolMandadoUrgente->isChecked());
    EXPECT_FALSE(form->bolMandadoUrgente->isEnabled());
    EXPECT_LT(form->intZonaGeograficaId->currentIndex(), 0);
    EXPECT_FALSE(form->intZonaGeograficaId->isEnabled());
    EXPECT_EQ(form->intPrazo->text(), QStringLiteral("10"));
}

// Cancelling: at 101 the reason is asked and a blank one refused; with a
// reason the writ is cancelled (112) and its bailiff's counter lowered; once
// the central received a writ (103) it is refused with no question asked.
// Closing while entering a writ is refused.
TEST_F(ExpedirMandadoCM, CancelamentoEFechamento) {
    // Issues its own writ first, so that the cancel has a counter to lower, and then uses a second
    // one inserted directly for the refusal.
    auto form = Abrir();
    form->InserirClick();
    EscolherModelo(*form, kModelo);
    form->intZonaGeograficaId->SetLookupValue(QString::number(kZona));
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    ASSERT_EQ(Novos(), 1) << Erros().toStdString();
    const int mandado = form->intMandadoId->text().toInt();
    ASSERT_GT(mandado, 0);
    // Fixes the raised sum before cancelling; the 8 checked later then can only come from the
    // cancel lowering it.
    ASSERT_EQ(Qtde(), 9);

    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    mensagens.Digitar(QStringLiteral("   "));
    form->ApagarClick();
    // The prompt is recorded apart from the messages: the question comes first, then the prompt,
    // and then the refusal of the blank reason.
    EXPECT_EQ(mensagens.perguntas, QStringList{QStringLiteral("Justificativa : ")});
    EXPECT_EQ(
        mensagens.Textos(),
        (QStringList{QStringLiteral("Deseja cancelar o expediente gerado nº %1?").arg(mandado),
                     QStringLiteral("É necessário informar o motivo do cancelamento.")}));
    EXPECT_EQ(Contar(QStringLiteral("select intMandadoHistoricoSituacaoId from tblMandado"
                                    " where intMandadoId = %1")
                         .arg(mandado)),
              101);

    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    mensagens.Digitar(QStringLiteral("Emitido por engano"));
    form->ApagarClick();
    EXPECT_EQ(Contar(QStringLiteral("select intMandadoHistoricoSituacaoId from tblMandado"
                                    " where intMandadoId = %1")
                         .arg(mandado)),
              112)
        << Erros().toStdString();
    // Back from 9 to 8: the cancel gave back the one the issue had added.
    EXPECT_EQ(Qtde(), 8);

    // A writ the central has received.
    ExecutarAdmin(
        QStringLiteral("insert into tblMandado (intMandadoId, intMunicipioComarcaId,"
                       " intProcessoId, bolDistribuirParaCentral) values"
                       " (9190, 2101, 123, 'S');"
                       "insert into tblMandadoHistorico (intMandadoId,"
                       " intMunicipioComarcaId, dtaMandadoHistorico,"
                       " intMandadoHistoricoSituacaoId) values"
                       " (9190, 2101, now(), 101), (9190, 2101, now(), 103);"));
    // The writ was inserted without the form knowing. Cancelar comes before Locate, which can find
    // the row only once the list has been read again.
    form->Cancelar();
    ASSERT_TRUE(form->SqlPrincipal->Locate(QStringLiteral("intMandadoId"), 9190));
    // Called by hand after the move, so that the form takes up writ 9190 before the cancel is
    // tried.
    form->SqlPrincipalAfterScroll();
    mensagens.Limpar();
    form->ApagarClick();
    // Texts are compared letter for letter, with the \r that breaks the line, so a change of
    // wording in the form has to be made here too.
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("O expediente não pode ser cancelado.\rPara ser "
                                         "cancelado, não deve ser recedido pelo oficial de "
                                         "justiça.")});
    EXPECT_TRUE(mensagens.perguntas.isEmpty());
    // The two rows inserted above, 101 and 103, are still the only ones: the refusal added nothing
    // to the history.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMandadoHistorico"
                                    " where intMandadoId = 9190")),
              2);

    form->InserirClick();
    mensagens.Limpar();
    // close() asks the form itself, which refuses while the entry is open; the window must still
    // be visible afterwards.
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Para fechar esta tela, é nescessário concluir ou "
                                         "cancelar a operação!")});
}

// An arrest warrant to the central: issued with the data of its window,
// which comes after the question; cancelled, nothing is issued.
TEST_F(ExpedirMandadoCM, MandadoDePrisaoComOsDadosDaJanela) {
    // Takes one entry through two saves, the first given up in the window and the second
    // confirmed, and then reopens the data of the issued warrant.
    auto form = Abrir();
    form->InserirClick();
    EscolherModelo(*form, kModelo);
    AcharBairro(*form, QStringLiteral("Morro"));
    ASSERT_TRUE(form->bolMandadoPrisao->isEnabled());
    form->bolMandadoPrisao->setChecked(true);
    mensagens.Limpar();
    // Queued for the question of the save, which comes before the window; without a Yes the window
    // would not be reached.
    mensagens.Responder(Resposta::Sim);
    AoAbrirModal<TFormInformacoesMandadoPrisao>(
        [](TFormInformacoesMandadoPrisao* m) { m->btnCancelarClick(); });
    form->SalvarClick();
    EXPECT_EQ(Novos(), 0) << Erros().toStdString();

    // Today's date comes from the database, so the dates typed agree with its calendar and not
    // with that of the machine running the test.
    const QDate hoje = Valor(QStringLiteral("select current_date")).toDate();
    // A new function for the second opening of the window. The entry was kept when the first save
    // was given up, so the template and the neighbourhood are not chosen again.
    AoAbrirModal<TFormInformacoesMandadoPrisao>([&](TFormInformacoesMandadoPrisao* m) {
        m->intTipoSituacaoMandadoPrisaoId->SetLookupValue(QStringLiteral("1"));
        m->intAssuntoCNJId->SetLookupValue(QStringLiteral("3370"));
        m->dtaValidade->SetDate(hoje.addYears(20).startOfDay());
        m->dtaDelito->SetDate(hoje.startOfDay());
        m->strSinteseDecisao->setPlainText(QStringLiteral("Preventiva"));
        m->intJuizId->SetLookupValue(QStringLiteral("1"));
        m->intTipoProcedimentoOrigemId->SetLookupValue(QStringLiteral("2"));
        m->intTipoPrisaoid->SetLookupValue(QStringLiteral("1"));
        m->intPrazoPrisao->setText(QStringLiteral("30"));
        m->intProcessoParteId->SetLookupValue(QStringLiteral("1"));
        // Called by hand after the party is set, so that the window takes up the choice before it
        // is confirmed.
        m->intProcessoParteIdChange();
        m->btnOkClick();
    });
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    ASSERT_EQ(Novos(), 1) << Erros().toStdString();
    // One text holds all the stored values: the two flags give "SS", then come the case's unique
    // number with .0001 added, the "N" of chrEnvio, and the type 1 and term 30 entered in the
    // window.
    EXPECT_EQ(
        Valor(
            QStringLiteral(
                "select m.bolMandadoPrisao || m.bolMandadoPrisaoOk || '|' || mp.strNumeroMandadoPrisao"
                " || '|' || mp.chrEnvio || '|' || mp.intTipoPrisaoid || '|' || mp.intPrazoPrisao"
                " from tblMandado m join tblMandadoPrisao mp using (intMandadoId, intMunicipioComarcaId)"
                " where m.intMandadoId > %1")
                .arg(inicial_))
            .toString(),
        QStringLiteral("SS|0000123-77.2024.8.26.4101.0001|N|1|30"));

    // "Ver Mandado de Prisão" on the issued warrant: its term changes.
    ASSERT_TRUE(form->btnMandadoPrisao->isEnabled());
    // The window opened again must first show the stored 30; only then is 5 typed, so the check
    // further down proves a change and not a first write.
    AoAbrirModal<TFormInformacoesMandadoPrisao>([](TFormInformacoesMandadoPrisao* m) {
        EXPECT_EQ(m->intPrazoPrisao->text(), QStringLiteral("30"));
        m->intPrazoPrisao->setText(QStringLiteral("5"));
        m->btnOkClick();
    });
    mensagens.Limpar();
    form->btnMandadoPrisao->click();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Informações alteradas com sucesso")});
    EXPECT_EQ(
        Contar(QStringLiteral(
                   "select mp.intPrazoPrisao from tblMandadoPrisao mp where mp.intMandadoId > %1")
                   .arg(inicial_)),
        5);
}
