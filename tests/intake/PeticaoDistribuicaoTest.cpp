// "Distribuir" of the initial petition: every refusal with its message and
// the tab it leads to, the types each competence offers, the motive, the
// office hours judged again by the server's clock, and the online slip that
// a failed distribution must not leave behind.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <functional>

#include "costs/Boletos.h"
#include "framework/ArvoreClasses.h"
#include "intake/FormSelecionaProcesso.h"
#include "platform/relatorio/JanelaPrevia.h"
#include "support/AmbientePeticao.h"
#include "support/ImpressorasTeste.h"

namespace {

using P = TFormCadastrarPeticaoInicial;

// Installed as a setting by SetUp() and expected as the message in the refusal table, so the test
// shows that the configured text is what reaches the clerk.
const QString kTextoAmbiental =
    QStringLiteral("Processo ambiental contra o Estado? Deseja continuar?");

// Opens the petition form once per test, with the environmental warning already configured. The
// tests then drive the form by setting widgets and calling its handlers directly, as the clerk's
// clicks and field exits would. Their tables run several petitions through the same form, so each
// row has to put back whatever the row before it changed.
class PeticaoDistribuicaoTest : public AmbientePeticao<> {
  protected:
    void SetUp() override {
        AmbientePeticao::SetUp();
        // A fatal assertion inside the base SetUp() only returns from that function. Without this
        // check the settings and the form would be tried on an environment that was not built.
        if (HasFatalFailure()) return;
        // The environmental warning for this district and the public
        // treasury's competence.
        Instalar(QStringLiteral("peticao/ComarcasAvisoAmbiental"), QStringLiteral("001-2101-350"));
        // Competence 4 is the one used by the "aviso ambiental recusado" row. The other refusal
        // rows stay on competence 1 and so expect no warning.
        Instalar(QStringLiteral("peticao/CompetenciaAvisoAmbiental"), QStringLiteral("4"));
        Instalar(QStringLiteral("peticao/TextoAvisoAmbiental"), kTextoAmbiental);
        // Comes last so that the form opens with the three settings already in place.
        Abrir();
    }

    // Takes the id from column 0 of each row of the type list as loaded, whether or not a type is
    // selected.
    QStringList TiposOferecidos() const {
        QStringList ids;
        for (const QStringList& linha : form->Distribuicao->intTipoDistribuicaoId->Linhas().Linhas)
            ids.append(linha.value(0));
        // The order on screen is not judged, only which types are there. The sort is by text, so
        // the expected lists must be written in text order; with one-digit ids that is also the
        // numeric order.
        ids.sort();
        return ids;
    }

    // Counts the whole table, without a district filter, so a comparison before and after notices
    // a process written anywhere.
    int Processos() { return Contar(QStringLiteral("select count(*) from tblProcesso")); }
};

// ---------------------------------------------------------------- refusals

TEST_F(PeticaoDistribuicaoTest, CadaRecusaMostraSuaMensagemELevaASuaAba) {
    // One refusal: what to spoil in a petition that was ready to distribute, and the message and
    // tab expected. Competence 1 with class 7 is the default; the environmental row replaces it
    // with 4 and 1116.
    struct Caso {
        const char* nome;
        std::function<void(P&)> estragar;
        QString mensagem;
        int aba;
        int competencia = 1;
        int classe = 7;
    };
    // A row spoils one thing, so the message can be tied to it. The row refused by the procedure
    // must stay last, because the checks after the loop look at the state it leaves. New rows go
    // before it.
    const Caso casos[] = {
        {"sem classe", [](P& f) { f.intClassificacaoId->clear(); },
         QStringLiteral("Você deve selecionar uma classe"), P::AbaClassificacao},
        {"sem termo", [](P& f) { f.Geral->IntMunicipioTermoId->SetLookupValue({}); },
         QStringLiteral("Por favor, selecione o termo do processo."), P::AbaProcesso},
        {"número de origem não conferido",
         [](P& f) {
             // The number is typed but never validated, which is a different refusal from "origem
             // sem número", where the box is ticked and nothing is typed.
             f.Geral->bolComarcaOrigem->setChecked(true);
             f.Geral->Origem->edPesquisa2->setText(QStringLiteral("123"));
         },
         QStringLiteral("Por favor, confirme a numeração única digitada para o processo oriundo de "
                        "outra comarca\r"
                        "e, em seguida, clique no botão \"validar\", ao lado."),
         P::AbaProcesso},
        {"sem tipo",
         [](P& f) {
             // The loop has already chosen type 1 by the time this runs, so both the selection and
             // the confirmation flag have to be taken back.
             f.Distribuicao->intTipoDistribuicaoId->SetLookupValue({});
             f.Distribuicao->TipoDistribuicaoConfirmado = false;
         },
         QStringLiteral("Você deve selecionar um tipo de distribuição"), P::AbaDistribuicao},
        {"árvore sem classe", [](P& f) { f.Classificacao->Arvore->Limpar(); },
         QStringLiteral("Por favor, selecione uma Classe CNJ válida na árvore!"),
         P::AbaClassificacao},
        {"aviso ambiental recusado", [](P&) {}, kTextoAmbiental, P::AbaDistribuicao, 4, 1116},
        {"origem sem número", [](P& f) { f.Geral->bolComarcaOrigem->setChecked(true); },
         QStringLiteral("Preencha o número do processo de origem"), P::AbaProcesso},
        {"origem sem comarca",
         [](P& f) {
             // The number is filled in so that only the district is missing. In the row before,
             // where both are missing, the number is asked for first.
             f.Geral->bolComarcaOrigem->setChecked(true);
             f.Geral->Origem->intNumeroProcesso->setText(QStringLiteral("123/2020"));
         },
         QStringLiteral("Selecione a comarca de origem"), P::AbaProcesso},
        {"carta sem número", [](P& f) { f.MostrarAba(P::AbaCartaPrecatoria, true); },
         QStringLiteral("Informe o nº da carta precatória"), P::AbaCartaPrecatoria},
        {"inquérito sem número", [](P& f) { f.MostrarAba(P::AbaInquerito, true); },
         QStringLiteral("Informe o nº do inquérito"), P::AbaInquerito},
        {"custas sem boleto", [](P& f) { f.Geral->bolAssistenciaJudiciaria->setChecked(false); },
         QStringLiteral("Por favor, informe o número do boleto!"), P::AbaCustas},
        {"dependência sem número",
         [](P& f) {
             // Type 2 also asks for a motive. One of more than five letters is given here, so that
             // the missing reference number is the only reason left to refuse.
             f.Distribuicao->lkpTipoDistribuicaoId->setText(QStringLiteral("2"));
             f.Distribuicao->lkpTipoDistribuicaoIdExit();
             f.Distribuicao->strMotivo->setPlainText(QStringLiteral("Conexão com ação anterior"));
         },
         QStringLiteral(
             "Distribuição por Dependencia!\rPor favor digite um número do processo referencia!"),
         P::AbaDistribuicao},
        {"dependência de processo inexistente",
         [](P& f) {
             f.Distribuicao->lkpTipoDistribuicaoId->setText(QStringLiteral("2"));
             f.Distribuicao->lkpTipoDistribuicaoIdExit();
             f.Distribuicao->strMotivo->setPlainText(QStringLiteral("Conexão com ação anterior"));
             // All the parts of the number are filled in, so the petition gets past the "digite um
             // número" refusal of the row above and fails on the search. The number must not exist
             // in the test data.
             f.Distribuicao->edtPesquisa->setText(QStringLiteral("9999999"));
             f.Distribuicao->edDV->setText(QStringLiteral("00"));
             f.Distribuicao->edAno->setText(QStringLiteral("2026"));
             f.Distribuicao->edUO->setText(QStringLiteral("4101"));
         },
         QStringLiteral("Não existe nenhum processo com este número!\rPor favor digite um número "
                        "de processo válido!"),
         P::AbaDistribuicao},
        {"recusa do procedimento", [](P& f) { f.intClasseCNJId->setText(QStringLiteral("283")); },
         QStringLiteral(
             "Não foi possível distribuir o processo!\rErro N.:5\r"
             "A classe não pertence à competência escolhida.\r Por favor, tente novamente."),
         P::AbaDistribuicao},
    };
    // Taken once, before the loop: since no row may write a process, the same count holds for them
    // all.
    const int antes = Processos();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Fills in a complete petition again, so the damage done by the previous row does not
        // carry over into this one.
        Preparar(caso.competencia, caso.classe);
        // With this starting point, a row that expects another tab proves that the refusal moved
        // the clerk there, and a row that expects this one proves that it did not move.
        ASSERT_EQ(Ativa(), P::AbaDistribuicao);
        EscolherTipo(1);
        ASSERT_TRUE(form->Salvar->isEnabled());
        // Discards what the preparation may have shown. It runs before estragar, so a message
        // caused by the spoiling itself would also make the comparison below fail.
        Mensagens();
        caso.estragar(*form);
        form->SalvarClick();
        // Compares the whole list: the refusal must stop at the first problem, with one message
        // and no second one after it.
        EXPECT_EQ(Mensagens(), QStringList{caso.mensagem});
        EXPECT_EQ(Ativa(), caso.aba);
        // Nothing written; the clerk corrects and distributes again.
        EXPECT_EQ(Processos(), antes);
        EXPECT_TRUE(form->Salvar->isEnabled());
        // Qt returns null when no override cursor is set, so this catches a wait cursor left on
        // after the refusal.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // A refusal of the procedure keeps the petition but empties the tree:
    // the class is chosen again.
    EXPECT_FALSE(form->Classificacao->Arvore->ClasseValidaSelecionada());
    EXPECT_EQ(form->Geral->Partes->strParteAtiva->text(), QStringLiteral("AUTORA DA SILVA"));
}

// ---------------------------------------------------------------- type list

TEST_F(PeticaoDistribuicaoTest, TiposOferecidosPelasVarasDaCompetencia) {
    // For one competence: the type ids expected in the list, in text order, and whether
    // "Distribuir" stays enabled after the tab is entered. Competence 9 still lists all four
    // types, but its button is turned off.
    struct Caso {
        const char* competencia;
        QStringList tipos;
        bool distribuirLiberado;
    };
    // Vila Quiraz: one criminal court; two civil courts; childhood and
    // youth in two courts; a competence no court serves.
    const Caso casos[] = {
        {"2", {"2", "4"}, true},
        {"1", {"1", "2"}, true},
        {"6", {"1", "2", "3"}, true},
        {"9", {"1", "2", "3", "4"}, false},
    };
    form->MostrarAba(P::AbaDistribuicao, true);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.competencia);
        // Starts the row from an enabled button, so a disabled one can only come from entering the
        // tab with this competence.
        form->Salvar->setEnabled(true);
        form->Classificacao->intCompetenciaId->setText(QLatin1String(caso.competencia));
        // Called by hand because changing the competence text alone does not stand for entering
        // the tab, which is the step that loads the list under test.
        form->TabDistribuicaoEnter();
        EXPECT_EQ(TiposOferecidos(), caso.tipos);
        EXPECT_TRUE(form->Distribuicao->lkpTipoDistribuicaoId->text().isEmpty());
        // Index -1 is Qt's "nothing selected": the list arrives filled, but the clerk must choose,
        // even where few types are offered.
        EXPECT_EQ(form->Distribuicao->intTipoDistribuicaoId->currentIndex(), -1);
        EXPECT_EQ(form->Salvar->isEnabled(), caso.distribuirLiberado);
    }

    // Each type shows what it needs; typed ids that the list does not offer
    // choose nothing.
    form->Classificacao->intCompetenciaId->setText(QStringLiteral("6"));
    form->TabDistribuicaoEnter();
    // Which inputs must be showing after a type id is typed: the reference number, the court and
    // office pair, and the motive.
    struct Escolha {
        const char* tipo;
        bool referencia;
        bool varaECartorio;
        bool motivo;
    };
    // Type 4 is not among those of competence 6. Coming after type 3, its row also checks that the
    // court, office and motive fields are hidden again when the typed id is turned down.
    const Escolha escolhas[] = {{"1", false, false, false},
                                {"2", true, false, true},
                                {"3", false, true, true},
                                {"4", false, false, false}};
    for (const Escolha& escolha : escolhas) {
        SCOPED_TRACE(escolha.tipo);
        // Left over on purpose: choosing a type must empty the motive, and so must an id that is
        // refused. Tests that need a motive therefore write it after the type.
        form->Distribuicao->strMotivo->setPlainText(QStringLiteral("texto do tipo anterior"));
        form->Distribuicao->lkpTipoDistribuicaoId->setText(QLatin1String(escolha.tipo));
        // Confirms with Enter, while the dependency rows of the refusal test leave the field
        // instead.
        form->Distribuicao->lkpTipoDistribuicaoIdKeyPress(u'\r');
        const bool oferecido = QLatin1String(escolha.tipo) != QLatin1String("4");
        EXPECT_EQ(form->Distribuicao->lkpTipoDistribuicaoId->text(),
                  oferecido ? QLatin1String(escolha.tipo) : QLatin1String(""));
        // isHidden() reports the widget's own state. isVisible() would also depend on its parents
        // and on the window being shown, and could be false for reasons unrelated to the type.
        EXPECT_EQ(!form->Distribuicao->edtPesquisa->isHidden(), escolha.referencia);
        EXPECT_EQ(!form->Distribuicao->lblProcessoReferencia->isHidden(), escolha.referencia);
        EXPECT_EQ(!form->Distribuicao->intVaraId->isHidden(), escolha.varaECartorio);
        EXPECT_EQ(!form->Distribuicao->intCartorioId->isHidden(), escolha.varaECartorio);
        EXPECT_EQ(!form->Distribuicao->strMotivo->isHidden(), escolha.motivo);
        EXPECT_TRUE(form->Distribuicao->strMotivo->toPlainText().isEmpty());
    }
    // The reference entry comes in the unique-number mode.
    EscolherTipo(2);
    EXPECT_TRUE(form->Distribuicao->ReferenciaEmModoNumeroUnico());

    // Directed: the courts of the competence, then the offices of the court.
    EscolherTipo(3);
    QStringList varas;
    for (const QStringList& linha : form->Distribuicao->intVaraId->Linhas().Linhas)
        varas.append(linha.value(0));
    // Unlike the type list, this one is compared in the order it was loaded: 2 before 11, so by
    // number and not by text.
    EXPECT_EQ(varas, (QStringList{"2", "11"}));
    form->Distribuicao->intVaraId->SetLookupValue(QStringLiteral("11"));
    // Leaving the court field is what loads the offices of the chosen court.
    form->Distribuicao->intVaraIdExit();
    // Fatal, because the next line reads row 0.
    ASSERT_EQ(form->Distribuicao->intCartorioId->Linhas().Linhas.size(), 1);
    // The office id is in column 3 of this list, not in column 0 as with courts and types. It is
    // the same office 10 that the motive test selects.
    EXPECT_EQ(form->Distribuicao->intCartorioId->Linhas().Linhas[0].value(3), QStringLiteral("10"));

    // Leaving the list empty is refused while "Distribuir" is on.
    form->Distribuicao->intTipoDistribuicaoId->SetLookupValue({});
    form->Distribuicao->intTipoDistribuicaoIdExit();
    EXPECT_EQ(Mensagens(),
              QStringList{QStringLiteral("Você deve selecionar um tipo de distribuição")});
}

// The directed list offers only the courts that may take the case now.
// Childhood and youth (competence 6) is served by courts 2 and 11; judge 11
// sits in court 11. The server's clock reads 16/12/2026 10:00.
TEST_F(PeticaoDistribuicaoTest, ListaDirigidaSoOfereceVarasQuePodemReceber) {
    // One state of the courts and the ids the directed list must then show. A juizExcluido of 0
    // means that no judge is excluded.
    struct Caso {
        const char* nome;
        const char* preparar;  // SQL run before the list is loaded; empty: none
        int juizExcluido;
        QStringList varas;
    };
    // Against a clock of 16/12 10:00, a closure from 00:00 to 23:59 that day removes court 11,
    // while one that ended on 15/12 at 23:59 or begins on 17/12 does not. Excluding judge 11
    // removes court 11. Judge 12 left court 2 on 31/01/2025, so excluding him removes nothing.
    const Caso casos[] = {
        {"em serviço", "", 0, {"2", "11"}},
        {"inativa", "update tblVara set bolAtiva = 'N' where intVaraId = 11", 0, {"2"}},
        {"fechada hoje",
         "insert into tblPeriodoExcepcionalVara (intMunicipioComarcaId, intVaraId, dtaInicio,"
         " dtaTermino) values (2101, 11, '2026-12-16 00:00', '2026-12-16 23:59')",
         0,
         {"2"}},
        {"fechada até ontem",
         "insert into tblPeriodoExcepcionalVara (intMunicipioComarcaId, intVaraId, dtaInicio,"
         " dtaTermino) values (2101, 11, '2026-12-01', '2026-12-15 23:59')",
         0,
         {"2", "11"}},
        {"fechada a partir de amanhã",
         "insert into tblPeriodoExcepcionalVara (intMunicipioComarcaId, intVaraId, dtaInicio,"
         " dtaTermino) values (2101, 11, '2026-12-17', '2026-12-31')",
         0,
         {"2", "11"}},
        {"com o juiz excluído", "", 11, {"2"}},
        {"juiz excluído que já deixou a vara",
         "insert into tblVaraJuiz (intVaraId, intMunicipioComarcaId, intJuizId, dtaInicio,"
         " dtaTermino) values (2, 2101, 12, '2020-01-01', '2025-01-31')",
         12,
         {"2", "11"}},
    };
    // Undoes what any row may have changed. The last delete names judge 12 in court 2, so the
    // other judges' assignments stay. A new row that touches other data needs its own undo here.
    const QString desfazer = QStringLiteral(
        "update tblVara set bolAtiva = 'S' where intMunicipioComarcaId = 2101;"
        "delete from tblPeriodoExcepcionalVara where intMunicipioComarcaId = 2101;"
        "delete from tblVaraJuiz where intMunicipioComarcaId = 2101 and intVaraId = 2"
        "   and intJuizId = 12;");
    form->MostrarAba(P::AbaDistribuicao, true);
    form->Classificacao->intCompetenciaId->setText(QStringLiteral("6"));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Runs before the row and not after it, so a row starts clean even when the one before it
        // failed.
        ExecutarAdmin(desfazer);
        // Tests the first character, so the empty string skips the call.
        if (*caso.preparar) ExecutarAdmin(QString::fromUtf8(caso.preparar));
        // Set in each row, back to 0 as well, and before the tab is entered and type 3 is chosen,
        // since the list loaded by those steps is the one compared.
        form->Distribuicao->JuizExcluidoId = caso.juizExcluido;
        form->TabDistribuicaoEnter();
        EscolherTipo(3);
        QStringList varas;
        for (const QStringList& linha : form->Distribuicao->intVaraId->Linhas().Linhas)
            varas.append(linha.value(0));
        EXPECT_EQ(varas, caso.varas);
    }
}

// ---------------------------------------------------------------- motive

TEST_F(PeticaoDistribuicaoTest, MotivoDeCincoLetrasSoBastaSemTipoQueOPeca) {
    // A type, a motive and whether the two together distribute.
    struct Caso {
        int tipo;
        const char* motivo;
        bool distribui;
    };
    // Covers both sides of the limit for type 3: five characters are refused and six pass. Type 1
    // does not ask for a motive, so the same five characters do not stop it.
    const Caso casos[] = {
        {3, "12345", false},
        {3, "123456", true},
        {1, "12345", true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        // Both traces are needed to identify a row: type 3 appears twice and so does "12345".
        SCOPED_TRACE(caso.motivo);
        Preparar(6, 1401);
        EscolherTipo(caso.tipo);
        // A directed distribution also wants a court and an office. They are given so that the
        // motive alone decides, and the court comes first because leaving it loads the offices
        // from which 10 is chosen.
        if (caso.tipo == 3) {
            form->Distribuicao->intVaraId->SetLookupValue(QStringLiteral("11"));
            form->Distribuicao->intVaraIdExit();
            form->Distribuicao->intCartorioId->SetLookupValue(QStringLiteral("10"));
        }
        // Written after EscolherTipo(), because choosing a type empties the motive.
        form->Distribuicao->strMotivo->setPlainText(QLatin1String(caso.motivo));
        Mensagens();
        if (!caso.distribui) {
            form->SalvarClick();
            // Looks at the raw records before calling Mensagens(), which returns only the texts
            // and not the kind of message. The size check is fatal because record 0 is read next.
            ASSERT_EQ(mensagens.registros.size(), 1);
            EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Informacao);
            EXPECT_EQ(Mensagens(),
                      QStringList{QStringLiteral("Por favor informe o motivo da distribuição!")});
            EXPECT_EQ(Ativa(), P::AbaDistribuicao);
            continue;
        }
        const int novo = Distribuir();
        // A positive result is the id of the new process. On failure the messages shown are joined
        // into the output, since they tell why the distribution was refused.
        ASSERT_GT(novo, 0) << Mensagens().join(u'|').toStdString();
        // Reads back what was stored instead of trusting the form. The join uses the district
        // together with the process id, since the id is not taken to be unique by itself.
        Query distribuicao(
            Admin(),
            QStringLiteral("select d.intTipoDistribuicaoId, d.intVaraId, d.intCartorioId, "
                           "d.strMotivo, p.bolSegredoJustica"
                           "  from tblDistribuicao d join tblProcesso p"
                           "    on p.intProcessoId = d.intProcessoId and p.intMunicipioComarcaId = "
                           "d.intMunicipioComarcaId"
                           " where d.intMunicipioComarcaId = 2101 and d.intProcessoId = :id"));
        distribuicao.ParamByName("id") = novo;
        distribuicao.Open();
        ASSERT_EQ(distribuicao.RecordCount(), 1);
        EXPECT_EQ(distribuicao.FieldByName("intTipoDistribuicaoId").AsInteger(), caso.tipo);
        if (caso.tipo == 3) {
            EXPECT_EQ(distribuicao.FieldByName("intVaraId").AsInteger(), 11);
            EXPECT_EQ(distribuicao.FieldByName("intCartorioId").AsInteger(), 10);
        }
        // The motive is stored for type 1 too, although that type does not show the field.
        EXPECT_EQ(distribuicao.FieldByName("strMotivo").AsString(), QLatin1String(caso.motivo));
        // Childhood and youth: secret.
        EXPECT_EQ(distribuicao.FieldByName("bolSegredoJustica").AsString(), QStringLiteral("S"));
        // The next petition starts.
        EXPECT_EQ(Ativa(), P::AbaProcesso);
        EXPECT_TRUE(form->Salvar->isEnabled());
        // An empty party shows that the form was cleared, and not merely moved back to its first
        // tab.
        EXPECT_TRUE(form->Geral->Partes->strParteAtiva->text().isEmpty());
    }
}

// ---------------------------------------------------------------- office hours

TEST_F(PeticaoDistribuicaoTest, ExpedienteJulgadoDeNovoAoDistribuir) {
    // The holiday starts and ends at the same midnight, yet it must cover 09:00 of that day: the
    // end date counts as a whole day.
    ExecutarAdmin(QStringLiteral(
        "insert into tblFeriado (intFeriadoId, intMunicipioComarcaId, dtaInicio, dtaFim)"
        " values (90, 2101, '2026-12-17 00:00', '2026-12-17 00:00')"));
    // The clock when the petition is started, the clock when "Distribuir" is pressed, and whether
    // the distribution goes through.
    struct Caso {
        const char* inicio;
        const char* distribuicao;
        bool distribui;
    };
    // Both moments are judged: the third row is distributed at 09:00, within hours, and fails only
    // for its start at 07:59. At the end of the day 17:59 passes and 18:00 does not.
    const Caso casos[] = {
        {"2026-12-16 10:00", "2026-12-16 18:00", false},  // the office closed meanwhile
        {"2026-12-16 10:00", "2026-12-17 09:00", false},  // the next day is a holiday
        {"2026-12-14 07:59", "2026-12-14 09:00", false},  // started before opening
        {"2026-12-16 09:00", "2026-12-16 17:59", true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.distribuicao);
        FixarRelogio(caso.inicio);
        Preparar(1, 7);
        EscolherTipo(1);
        // Moved after the petition is complete and before the button is pressed, so the form has
        // to ask for the time again and cannot reuse the one from the start.
        FixarRelogio(caso.distribuicao);
        Mensagens();
        if (!caso.distribui) {
            form->SalvarClick();
            EXPECT_EQ(Mensagens(),
                      QStringList{QStringLiteral("A data da distribuição não é valida.")});
            EXPECT_TRUE(form->Salvar->isEnabled());
            continue;
        }
        const int novo = Distribuir();
        ASSERT_GT(novo, 0) << Mensagens().join(u'|').toStdString();
        // Opened and distributed at the moment of "Distribuir", not when the
        // petition was started.
        EXPECT_EQ(Valor(QStringLiteral(
                            "select to_char(dtaAbertura, 'DD/MM/YYYY HH24:MI') from tblProcesso"
                            " where intMunicipioComarcaId = 2101 and intProcessoId = %1")
                            .arg(novo))
                      .toString(),
                  QStringLiteral("16/12/2026 17:59"));
    }
}

// ---------------------------------------------------------------- online slip

TEST_F(PeticaoDistribuicaoTest, BoletoInternetSoFicaComADistribuicaoFeita) {
    QString numero = QStringLiteral("21010000051");
    // Finds the check digit by trying 0 to 9 with the program's own rule, so the test does not
    // repeat the calculation. The loop must stop at the first match, because numero then already
    // carries the digit.
    for (int digito = 0; digito <= 9; ++digito)
        if (DigitoBoletoValido(numero, QString::number(digito))) {
            numero += QStringLiteral("-") + QString::number(digito);
            break;
        }
    // Searches by the number without its check digit, which is how the column holds it.
    const QString linhasDoBoleto = QStringLiteral(
        "select count(*) from tblBoleto where intMunicipioComarcaId = 2101 and intNumeroBoleto = "
        "21010000051");
    struct Caso {
        const char* nome;
        std::function<void(P&)> estragar;
        QString mensagem;  // empty: distributed
    };
    // The failures come from different places: a refusal by the procedure, an error inside it, and
    // a value that cannot be converted to a number. All rows use the same slip number, so the
    // successful one must stay last: the slip it leaves would break the zero count of any row
    // after it.
    const Caso casos[] = {
        {"recusada pelo procedimento",
         [](P& f) { f.intClasseCNJId->setText(QStringLiteral("283")); },
         QStringLiteral(
             "Não foi possível distribuir o processo!\rErro N.:5\r"
             "A classe não pertence à competência escolhida.\r Por favor, tente novamente.")},
        {"falha no procedimento",
         [](P& f) { f.Geral->monValorAcao->setText(QStringLiteral("100000000000000000,00")); },
         QStringLiteral("Não foi possível distribuir o processo!\rErro N.:99\r"
                        "Erro ao distribuir o processo: Um número informado está fora do limite "
                        "aceito.\r Por favor, tente novamente.")},
        {"id que não é número",
         [](P& f) { f.Geral->Partes->intParteAutorId->setText(QStringLiteral("abc")); },
         QStringLiteral("Houve um erro ao executar a ação.\r\r"
                        "Detalhes: Valor inválido para intParteAutorId: \"abc\".")},
        {"distribuída", [](P&) {}, QString()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // With false as the last argument the petition stops at the costs tab, where the slip is
        // then typed in.
        Preparar(1, 7, false);
        ASSERT_EQ(Ativa(), P::AbaCustas);
        form->Custas->chkInternet->setChecked(true);
        form->Custas->chkInternetExit();
        form->Custas->monValorBoleto->setText(QStringLiteral("150,50"));
        form->Custas->dtaPagamento->setText(QStringLiteral("10/12/2026"));
        form->Custas->intBoletoId->setText(numero);
        // The exit handlers are called as the clerk would trigger them, and SBCustasClick() then
        // has to accept the slip and move on to the distribution tab.
        form->Custas->intBoletoIdExit();
        form->Custas->SBCustasClick();
        ASSERT_EQ(Ativa(), P::AbaDistribuicao);
        EscolherTipo(1);
        Mensagens();
        // Spoiled only now, after the costs tab has accepted the slip, so the failure happens
        // during the distribution itself.
        caso.estragar(*form);
        if (!caso.mensagem.isEmpty()) {
            form->SalvarClick();
            const QStringList textos = Mensagens();
            ASSERT_FALSE(textos.isEmpty());
            // Only the first message is compared here; others may follow it. The check above is
            // fatal because first() needs a list that is not empty.
            EXPECT_EQ(textos.first(), caso.mensagem);
            EXPECT_EQ(Contar(linhasDoBoleto), 0);
            // The failed attempt must also have closed its transaction, otherwise the next row
            // would start inside it.
            EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
            continue;
        }
        const int novo = Distribuir();
        ASSERT_GT(novo, 0) << Mensagens().join(u'|').toStdString();
        EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
        // Reaches the slip through the process's own intBoletoId, so this proves that the two are
        // linked and not merely that a slip exists.
        Query boleto(
            Admin(),
            QStringLiteral("select b.intBoletoStatusId, b.intPrazoValidade, b.bolInternet"
                           "  from tblProcesso p join tblBoleto b"
                           "    on b.intBoletoId = p.intBoletoId and b.intMunicipioComarcaId = "
                           "p.intMunicipioComarcaId"
                           " where p.intMunicipioComarcaId = 2101 and p.intProcessoId = :id"));
        boleto.ParamByName("id") = novo;
        boleto.Open();
        ASSERT_EQ(boleto.RecordCount(), 1);
        EXPECT_EQ(boleto.FieldByName("intBoletoStatusId").AsInteger(), 2);
        EXPECT_EQ(boleto.FieldByName("intPrazoValidade").AsInteger(), 30);
        EXPECT_EQ(boleto.FieldByName("bolInternet").AsString(), QStringLiteral("S"));
        EXPECT_EQ(Contar(linhasDoBoleto), 1);
    }
}

// ---------------------------------------------------------------- data of an earlier class

TEST_F(PeticaoDistribuicaoTest, CartaDeClasseAbandonadaNaoVaiComOProcesso) {
    // Class 261 is one that leads to the precatory letter tab, which the class chosen later does
    // not.
    Preparar(1, 261);
    ASSERT_EQ(Ativa(), P::AbaCartaPrecatoria);
    form->CartaPrecatoria->strNumeroCartaPrecatoria->setText(QStringLiteral("CP 45/2026"));
    form->CartaPrecatoria->strDeprecante->setText(QStringLiteral("JUIZ DE OUTRA COMARCA"));
    // The clerk goes back and takes an ordinary action instead.
    form->AtivarAba(P::AbaClassificacao);
    Classificar(1, 7);
    form->SBClassificacaoClick();
    // Going straight to distribution shows that the letter tab is no longer part of the path,
    // although its fields were filled in.
    ASSERT_EQ(Ativa(), P::AbaDistribuicao);
    EscolherTipo(1);
    const int novo = Distribuir();
    ASSERT_GT(novo, 0) << Mensagens().join(u'|').toStdString();
    // The letter typed for the first class must not be written for a process of the second one.
    EXPECT_EQ(
        Contar(QStringLiteral(
                   "select count(*) from tblCartaPrecatoria where intMunicipioComarcaId = 2101"
                   " and intProcessoId = %1")
                   .arg(novo)),
        0);
}

// ---------------------------------------------------------------- protocol re-issue

// The re-issue prints nothing when the dialog is cancelled; on a computer
// with no printer it opens the protocol in the preview, with no message.
TEST_F(PeticaoDistribuicaoTest, ReemissaoDoProtocoloSemImpressoraAbreAPrevia) {
    // An empty list of printers. It is a named object so that it lasts until the end of the test;
    // a temporary would be destroyed at the end of this statement.
    const ImpressorasDoTeste nenhuma({});
    // Whether the clerk cancels the dialog and whether the preview must then open.
    struct Caso {
        const char* nome;
        bool cancelar;
        bool previa;
    };
    const Caso casos[] = {
        {"cancelada", true, false},
        {"sem impressora", false, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const bool cancelar = caso.cancelar;
        bool previaAberta = false;
        // Registered before the key is pressed, because a modal dialog holds the caller until it
        // closes and the test could not act on it afterwards. Capturing previaAberta by reference
        // works because FormKeyDown() returns within the same loop turn.
        AoAbrirModal<TFormSelecionaProcesso>([cancelar,
                                              &previaAberta](TFormSelecionaProcesso* dialogo) {
            // Returns before the preview handler is registered, so cancelling leaves previaAberta
            // false.
            if (cancelar) {
                dialogo->btnCancelar->click();
                return;
            }
            // Registered from inside the dialog's handler and before btnImprimir is clicked, since
            // the preview opens during that click. Rejecting the preview lets the click, the
            // dialog and finally FormKeyDown() return.
            AoAbrirModal<relatorio::JanelaPrevia>([&previaAberta](relatorio::JanelaPrevia* previa) {
                previaAberta = true;
                previa->reject();
            });
            // A demonstration case by its old number.
            dialogo->btnNumeroAntigoClick();
            dialogo->edtPesquisa->setText(QStringLiteral("123"));
            dialogo->btnImprimir->click();
        });
        int f11 = Qt::Key_F11;
        form->FormKeyDown(f11, Qt::NoModifier);
        EXPECT_EQ(previaAberta, caso.previa);
        // Holds for both rows: neither cancelling nor having no printer may show the clerk a
        // message.
        EXPECT_EQ(Mensagens(), QStringList{});
    }
}

}  // namespace
