// Excluding parties from demonstration case 201: the judges still in
// office, the refusals that write nothing, every selected link excluded
// with the justification and judge, the refusal to leave the case without
// a party of one side, and a failure that excludes none.

#include <gtest/gtest.h>

#include "framework/AmbienteFormularios.h"
#include "records/FormExcluirParteProcesso.h"

namespace {

// Runs the exclusion form against the test database and reads the result back from
// tblProcessoParte. SetUp prepares case 201 and the user, Abrir shows the form on the chosen
// links, and Excluidas condenses links 13 and 14 into one text that a test compares before and
// after ApagarClick. Replies to the form's questions must be queued in mensagens before the click
// that asks them, and the texts shown are read from there afterwards.
class ExcluirParteTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this one has to
        // stop by itself before it touches the database.
        if (HasFatalFailure()) return;
        ExecutarAdmin(QStringLiteral(
            "update tblProcessoStatusHistorico set intProcessoStatusId = 1"
            " where intProcessoStatusHistoricoId = 201 and intMunicipioComarcaId = 2101"));
        // Only the distribution desk's case registration excludes parties.
        EntrarComo(kDistribuidor);
    }

    // Links 13 (Ministério Público) and 14 (Carlos Eduardo) of case 201.
    FormCriado<TFormExcluirParteProcesso> Abrir(int processo,
                                                const QList<int>& vinculos = {13, 14}) {
        // The case and the links are handed over before show(), so the form has both when it
        // appears. show() runs whatever AbrirProcesso found, which means the refusal test checks
        // visibility after a real attempt to show the form.
        auto form = TFormModelo::Criar<TFormExcluirParteProcesso>();
        form->AbrirProcesso(processo);
        form->SelecionarPartes(vinculos);
        form->show();
        return form;
    }

    // Each link reads as key:excluded flag:justification:judge, joined in key order; an untouched
    // link 13 gives "13:N:-:-". Without the coalesce calls a null column would turn the whole
    // concatenation null and string_agg would skip that link.
    QString Excluidas() {
        return Valor(
                   QStringLiteral(
                       "select string_agg(intProcessoParteId || ':' || bolParteExcluida || ':' ||"
                       " coalesce(strJustificativaExclusao, '-') || ':' || coalesce(intJuizExclusaoId::text, '-'),"
                       " ',' order by intProcessoParteId)"
                       "  from tblProcessoParte where intProcessoParteId in (13, 14)"))
            .toString();
    }
};

TEST_F(ExcluirParteTest, ProcessoQueNaoTramitaFechaOFormulario) {
    // A suspended case does not move.
    ExecutarAdmin(
        QStringLiteral("update tblProcessoStatusHistorico set intProcessoStatusId = 3"
                       " where intProcessoId = 123 and intMunicipioComarcaId = 2101"));
    auto form = Abrir(123, {1});
    EXPECT_TRUE(form->StatusInvalido);
    // The whole list of texts is compared, so a second message would fail the test too.
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Status do Processo Inválido!!")});
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ExcluirParteTest, ListaSoAsSelecionadasEOsJuizesEmExercicio) {
    // Only link 14 is passed in place of the default pair, so a count of 1 shows that the list
    // follows the selection and not the whole case.
    auto form = Abrir(201, {14});
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), 1);
    EXPECT_EQ(form->SqlPrincipal->FieldByName("strParte").AsString(),
              QStringLiteral("CARLOS EDUARDO NUNES"));
    // Judge 3's term at the criminal court ended.
    QStringList juizes;
    // The first column of each lookup row holds the judge's key as text. Comparing the complete
    // list also catches a judge who should not be offered.
    for (const QStringList& linha : form->intJuizId->Linhas().Linhas) juizes << linha.value(0);
    EXPECT_EQ(juizes, QStringList{QStringLiteral("2")});
}

// One form meets the three refusals in turn, each step supplying what the previous one lacked. A
// single comparison at the end covers all three clicks.
TEST_F(ExcluirParteTest, RecusasNaoGravam) {
    auto form = Abrir(201);
    const QString antes = Excluidas();
    form->ApagarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("É Necessário escolher o Juiz Responsável."));
    form->intJuizId->SetLookupValue(QStringLiteral("2"));
    // Three spaces count as no justification.
    form->strJustificativaExclusao->setPlainText(QStringLiteral("   "));
    form->ApagarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("É Necessário Preencher a Justificativa."));
    form->strJustificativaExclusao->setPlainText(QStringLiteral("Motivo"));
    mensagens.Responder(Resposta::Nao);
    form->ApagarClick();
    EXPECT_EQ(Excluidas(), antes);
}

TEST_F(ExcluirParteTest, TodasAsSelecionadasSaoExcluidasComJustificativaEJuiz) {
    // Another active and another passive party stay on the case.
    sessao->Conexao.Executar(QStringLiteral(
        "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId,"
        " intParteId, bolParteExcluida, intTipoParticipacaoId, bolParteAutora)"
        " values (901, 2101, 201, 6, 'N', 1, 'S'), (902, 2101, 201, 7, 'N', 2, 'N')"));
    auto form = Abrir(201);
    form->intJuizId->SetLookupValue(QStringLiteral("2"));
    // The apostrophe, the semicolon and the double space must reach both the question and the
    // column unchanged; an apostrophe pasted raw into an SQL literal would end it early.
    form->strJustificativaExclusao->setPlainText(
        QStringLiteral("Ilegitimidade d'ofício; réu  falecido"));
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    // The expected list is wrapped in parentheses because the preprocessor would otherwise split
    // the macro's arguments at the commas inside the braces.
    EXPECT_EQ(
        mensagens.Textos(),
        (QStringList{QStringLiteral(
                         "Tem Certeza que você quer EXCLUIR as Partes Selecionadas com a seguinte "
                         "justificativa: Ilegitimidade d'ofício; réu  falecido?"),
                     QStringLiteral("Partes excluídas!")}));
    EXPECT_EQ(Excluidas(), QStringLiteral("13:S:Ilegitimidade d'ofício; réu  falecido:2,"
                                          "14:S:Ilegitimidade d'ofício; réu  falecido:2"));
    EXPECT_FALSE(form->isVisible());
}

// Links 13 and 14 are the case's only active and passive parties: the
// database refuses inside the form's transaction and nothing is excluded.
TEST_F(ExcluirParteTest, ProcessoNaoFicaSemParteDeUmLado) {
    auto form = Abrir(201);
    const QString antes = Excluidas();
    form->intJuizId->SetLookupValue(QStringLiteral("2"));
    form->strJustificativaExclusao->setPlainText(QStringLiteral("Motivo"));
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Esse processo não pode ficar sem parte passiva"));
    EXPECT_EQ(Excluidas(), antes);
    // PostgreSQL rejects further statements in a failed transaction until it is rolled back, so
    // the refusal must not leave one open.
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
}

TEST_F(ExcluirParteTest, FalhaNoMeioNaoExcluiNenhuma) {
    // The trigger lets link 13 through and raises only for 14. If 13 was updated before the
    // failure, that change has to be undone for the final comparison to hold.
    ExecutarAdmin(QStringLiteral(
        "create function fnFalharExclusao() returns trigger language plpgsql as $$"
        " begin if new.intProcessoParteId = 14 then raise exception 'exclusão recusada'; end if; return new; end $$;"
        "create trigger trgFalharExclusao before update on tblProcessoParte"
        " for each row execute function fnFalharExclusao();"));
    auto form = Abrir(201);
    const QString antes = Excluidas();
    form->intJuizId->SetLookupValue(QStringLiteral("2"));
    form->strJustificativaExclusao->setPlainText(QStringLiteral("Motivo"));
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    // Only a fragment is looked for, so text around the trigger's own message does not matter; on
    // failure the full message is printed.
    EXPECT_TRUE(mensagens.Ultima().contains(QStringLiteral("exclusão recusada")))
        << mensagens.Ultima().toStdString();
    EXPECT_EQ(Excluidas(), antes);
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
}

}  // namespace
