// "Consultar Mandado" offscreen, logged on as the desks whose menus open it:
// no criterion and a number of no case; a writ found by its number, the
// other criteria waiting while it is typed; "&Cancelar" offered per mode and
// situation (never to the bailiff); a cancel with its prompts and the
// refusals that leave the writ as it was; the report of the search.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>
#include <vector>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/EntradaNumeroProcesso.h"
#include "framework/FormRelatorioBasico.h"
#include "platform/db/Query.h"
#include "platform/relatorio/Documento.h"
#include "support/CaminhoTela.h"
#include "support/ConexaoPerfil.h"
#include "writs/FormEscolherExpediente.h"
#include "writs/FormResumoExpediente.h"
#include "writs/MandadoDeTeste.h"

namespace {

// Tests the writ search form by calling its handlers directly and reading its dataset, its labels,
// the recorded messages and the database. Each test logs on first and only then opens the form,
// since the mode and what may be cancelled depend on the desk. Writs in a given situation are
// issued beforehand over a separate connection, and reports go to a list in the fixture instead of
// a window. Answers to questions and typed text are queued before the click that needs them.
const QString kSemParametro = QStringLiteral("Digite pelo menos um parâmetro para ser pesquisado.");
const QString kSemMotivo = QStringLiteral("É necessário informar o motivo do cancelamento.");

class FormEscolherExpediente : public AmbienteFormularios {
  protected:
    FormCriado<TFormEscolherExpediente> Abrir() {
        auto form = TFormModelo::Criar<TFormEscolherExpediente>(janela.get());
        // The hook replaces the display of the report: it is generated at once and the document
        // kept, so a refused print shows as an empty list. It captures the fixture, which outlives
        // the form a test holds.
        form->MostrarRelatorio = [this](TFormRelatorioBasico& r) {
            impressos.push_back(r.Gerar());
        };
        form->show();
        return form;
    }

    // A writ of the clerk's case 123 taken by steps no screen here writes to
    // the situation asked for.
    int MandadoEm(std::initializer_list<int> situacoes) {
        // The writ is issued through a station of its own as the clerk, not through the session of
        // the test, so it works before anyone has logged on and whichever desk opens the form
        // later.
        auto escrivao = Estacao(Banco(), kEscrivao);
        const int mandado = ExpedirMandadoDeTeste(*escrivao, kEscrivao.usuarioId);
        // Order matters: the rows are added one by one, and the last situation given is the one
        // the tests then take the writ to be in. {101, 102, 103} leaves it at 103.
        for (const int s : situacoes)
            ExecutarAdmin(QStringLiteral("insert into tblMandadoHistorico (intMandadoId,"
                                         " intMunicipioComarcaId, intMandadoHistoricoSituacaoId)"
                                         " values (%1, 2101, %2)")
                              .arg(mandado)
                              .arg(s));
        return mandado;
    }

    // Read from the database and not from the form's list, so that it tells what was really stored
    // after a cancel or a refusal.
    int Situacao(int mandado) {
        return Contar(QStringLiteral("select intMandadoHistoricoSituacaoId from tblMandado"
                                     " where intMandadoId = %1")
                          .arg(mandado));
    }

    static void PesquisarMandado(TFormEscolherExpediente& form, int mandado) {
        form.IntMandadoId->setText(QString::number(mandado));
        form.BtnPesquisarClick();
    }

    std::vector<relatorio::Documento> impressos;
};

}  // namespace

// Separates two empty outcomes. Without a criterion the search is refused and the dataset stays
// closed; with a number no case has, it opens with no rows. Printing gives a different message for
// each.
TEST_F(FormEscolherExpediente, PesquisaSemCriterioENenhumProcesso) {
    EntrarComo(kEscrivao);
    auto form = Abrir();
    EXPECT_EQ(form->Titulo->text(), QStringLiteral("Consultar Mandado"));
    EXPECT_EQ(form->Modo(), consulta_mandados::ModoConsulta::Secretaria);

    form->BtnPesquisarClick();
    EXPECT_EQ(mensagens.Ultima(), kSemParametro);
    EXPECT_FALSE(form->sqlPrincipal->Active());
    form->btnImprimirClick();
    EXPECT_EQ(mensagens.Ultima(), kSemParametro);
    EXPECT_TRUE(impressos.empty());

    // A unique number that no case has lists nothing.
    form->entradaNumero->SetPartes({QStringLiteral("9999999"), QStringLiteral("99"),
                                    QStringLiteral("1999"), QStringLiteral("8"),
                                    QStringLiteral("05"), QStringLiteral("0001")});
    // Drops the refusals recorded above, so that an empty record afterwards means this search
    // itself raised no message.
    mensagens.Limpar();
    form->BtnPesquisarClick();
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Ultima().toStdString();
    // Stops the test if the search was refused: whether the list is empty only means something
    // once the dataset is open.
    ASSERT_TRUE(form->sqlPrincipal->Active());
    EXPECT_TRUE(form->sqlPrincipal->IsEmpty());
    EXPECT_EQ(form->label1->text(), QStringLiteral("Não foram encontrados processos."));
    form->btnImprimirClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Filtro Vazio. Sem dados para impressão."));
}

// One form goes through the search by writ, the print, the summary, then the party's name and the
// case number. "Nova pesquisa" comes between them because a writ number left in its field keeps
// the other criteria disabled.
TEST_F(FormEscolherExpediente, PorNumeroEImpressao) {
    EntrarComo(kEscrivao);
    auto form = Abrir();
    form->IntMandadoId->setText(QStringLiteral("9101"));
    // The writ's number says it all: the other criteria wait, the sector stays.
    EXPECT_FALSE(form->strParte->isEnabled());
    EXPECT_FALSE(form->entradaNumero->isEnabled());
    EXPECT_TRUE(form->strSetor->isEnabled());
    form->BtnPesquisarClick();
    ASSERT_EQ(form->sqlPrincipal->RecordCount(), 1);
    EXPECT_EQ(form->sqlPrincipal->FieldByName("intMandadoId").AsInteger(), 9101);
    // The unique number comes formatted: 20 digits and 5 separators, as in
    // 0000123-77.2024.8.26.4101, make 25 characters.
    EXPECT_EQ(form->sqlPrincipal->FieldByName("strNumeroUnico").AsString().size(), 25);
    // With rows found the label holds a single space, not an empty text, so a comparison with ""
    // would fail.
    EXPECT_EQ(form->label1->text(), QStringLiteral(" "));
    form->btnImprimirClick();
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_FALSE(
        impressos[0].Procurar(QStringLiteral("Relatório de Mandados por Filtro:")).isEmpty());
    EXPECT_FALSE(impressos[0].Procurar(QStringLiteral("PARÂMETROS:  Mandado = 9101")).isEmpty());
    // A double click shows the summary of the writ listed.
    QList<int> resumos;
    // Takes the place of showing the summary window and keeps only the id it was opened for, so
    // the double click returns without a dialog to close.
    form->MostrarResumo = [&](TFormResumoExpediente& resumo) {
        resumos.append(resumo.MandadoId());
    };
    form->dbgPrincipalDblClick();
    EXPECT_EQ(resumos, QList<int>{9101});

    form->btnNovaPesquisaClick();
    EXPECT_TRUE(form->IntMandadoId->text().isEmpty());
    EXPECT_TRUE(form->strParte->isEnabled());
    EXPECT_FALSE(form->sqlPrincipal->Active());

    // A party's name, wildcards taken as typed: "%" matches no name.
    form->strParte->setText(QStringLiteral("%"));
    form->BtnPesquisarClick();
    EXPECT_TRUE(form->sqlPrincipal->IsEmpty());
    // The name is taken from the data instead of being written here; ordering before the limit
    // makes the choice the same on each run.
    const QString parte =
        Valor(
            QStringLiteral(
                "select pa.strParte from tblProcessoParte pp join tblParte pa on pa.intParteId = pp.intParteId"
                " where pp.intProcessoId = 123 and pp.intMunicipioComarcaId = 2101 order by 1 limit 1"))
            .toString();
    // Four letters from the second one on, in lower case: "MARIA" would give "aria". The writ is
    // found only if the match may start inside the name and does not depend on capitals.
    form->strParte->setText(parte.mid(1, 4).toLower());
    form->BtnPesquisarClick();
    QList<int> vistos;
    for (form->sqlPrincipal->First(); !form->sqlPrincipal->Eof(); form->sqlPrincipal->Next())
        vistos << form->sqlPrincipal->FieldByName("intMandadoId").AsInteger();
    // Other writs may match the same letters, so the test looks for 9101 in the list and fixes no
    // total.
    EXPECT_TRUE(vistos.contains(9101));
    EXPECT_EQ(vistos.count(9101), 1);  // once, however many parties match

    // The case by its unique number, as typed in the six parts.
    form->btnNovaPesquisaClick();
    QString digitos =
        Valor(QStringLiteral("select strNumeroUnico from tblProcesso"
                             " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
            .toString();
    // Only the digits are passed on to be divided into the six parts, so the separators of the
    // stored number go first.
    digitos.remove(QRegularExpression(QStringLiteral("\\D")));
    const auto partes = DividirNumeroUnico(digitos);
    ASSERT_TRUE(partes.has_value()) << digitos.toStdString();
    form->entradaNumero->SetPartes(*partes);
    form->BtnPesquisarClick();
    // Without this check an empty list would skip the loop below and pass unnoticed.
    ASSERT_FALSE(form->sqlPrincipal->IsEmpty());
    for (form->sqlPrincipal->First(); !form->sqlPrincipal->Eof(); form->sqlPrincipal->Next())
        EXPECT_EQ(form->sqlPrincipal->FieldByName("IntProcessoId").AsInteger(), 123);
    EXPECT_TRUE(form->sqlPrincipal->Locate(QStringLiteral("intMandadoId"), 9101));
}

// Tries the button for each pair of desk and situation: the clerk's desk may cancel at 101 and
// 102, the central at 103 and 104, the bailiff not even at 101. The button is only looked at and
// never pressed, so the same writ can serve several cases.
TEST_F(FormEscolherExpediente, CancelarPorModoESituacao) {
    const int m1 = MandadoEm({101});
    const int m2 = MandadoEm({101, 102});
    const int m3 = MandadoEm({101, 102, 103});
    const int m4 = MandadoEm({101, 102, 103, 104});
    const int m112 = MandadoEm({101, 112});
    struct Caso {
        const char* nome;
        // The logon is kept as a function because it has to run inside the loop, just before the
        // form of its case is created.
        std::function<void()> entrar;
        int mandado;
        bool habilitado;
    };
    const auto escrivao = [this] { EntrarComo(kEscrivao); };
    const auto central = [this] { EntrarComo(kCentral); };
    const auto oficial = [this] { EntrarComoPapel(QStringLiteral("rolOficialJustica")); };
    // 9101 and 9180 are not issued by this test: they must already be in the test database, in the
    // situations their rows name.
    const Caso casos[] = {
        {"secretaria, 1", escrivao, 9101, false},   {"secretaria, 101", escrivao, m1, true},
        {"secretaria, 102", escrivao, m2, true},    {"secretaria, 103", escrivao, m3, false},
        {"secretaria, 112", escrivao, m112, false}, {"central, 101", central, m1, false},
        {"central, 103", central, m3, true},        {"central, 104", central, m4, true},
        {"central, 110", central, 9180, false},     {"oficial, 101", oficial, m1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.entrar();
        auto form = Abrir();
        PesquisarMandado(*form, c.mandado);
        // The button says something about the writ only when it is the one row listed. A failure
        // here ends the whole test, so the cases after it do not run.
        ASSERT_EQ(form->sqlPrincipal->RecordCount(), 1);
        EXPECT_EQ(form->btnApagar->isEnabled(), c.habilitado);
    }
}

// Goes through the cancel from refusal to success on one writ. The first click has no answer
// queued, which counts as No; the later attempts queue a Yes each, and the justification decides.
TEST_F(FormEscolherExpediente, CancelarComConfirmacaoEJustificativa) {
    EntrarComo(kEscrivao);
    const int mandado = MandadoEm({101});
    auto form = Abrir();
    PesquisarMandado(*form, mandado);
    ASSERT_TRUE(form->btnApagar->isEnabled());

    // Answered No, or with no justification: nothing changes.
    form->btnApagarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Deseja cancelar o expediente gerado nº %1?").arg(mandado));
    // Yes to the question but nothing typed for the prompt, so the justification comes back empty.
    mensagens.Responder(Resposta::Sim);
    form->btnApagarClick();
    // Prompts for text are recorded in "perguntas", apart from the messages; that is why the count
    // of texts further down holds the question alone.
    EXPECT_EQ(mensagens.perguntas.last(), QStringLiteral("Justificativa : "));
    EXPECT_EQ(mensagens.Ultima(), kSemMotivo);
    mensagens.Responder(Resposta::Sim);
    // A justification of blanks only is refused just like an empty one.
    mensagens.Digitar(QStringLiteral("   "));
    form->btnApagarClick();
    EXPECT_EQ(mensagens.Ultima(), kSemMotivo);
    EXPECT_EQ(Situacao(mandado), 101);

    mensagens.Responder(Resposta::Sim);
    mensagens.Digitar(QStringLiteral("Expedido em duplicidade."));
    // Clears what was recorded but not what was queued: the Yes and the justification given above
    // are still used by the next click.
    mensagens.Limpar();
    form->btnApagarClick();
    EXPECT_EQ(mensagens.Textos().size(), 1);  // the question only
    EXPECT_EQ(Situacao(mandado), 112);
    // The list read again: the writ stays, at 112, without "&Cancelar".
    ASSERT_EQ(form->sqlPrincipal->RecordCount(), 1);
    EXPECT_EQ(form->sqlPrincipal->FieldByName("intMandadoHistoricoSituacaoId").AsInteger(), 112);
    EXPECT_FALSE(form->btnApagar->isEnabled());
    // Clicked all the same, it is told so.
    form->btnApagarClick();
    // Calling the handler directly gets past the disabled button, so this shows that the handler
    // checks the situation itself.
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Não é possível cancelar o expediente: expediente já cancelado"));

    CapturarJanela(form.get());
}
