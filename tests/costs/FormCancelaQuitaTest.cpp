// Cancelling a slip on screen, as the administration: the slip check's
// answer kept, a slip held by a case refused until that case is typed, and
// the cancellation itself; settling written-off cases of the registry office,
// several at once.

#include <gtest/gtest.h>

#include "costs/CancelaBoletoRegras.h"
#include "costs/FormQuitarProcessosCustasPendentes.h"
#include "costs/FrmCancelaBoleto.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/VerificacoesBoleto.h"

namespace {

// ---------------------------------------------------------------- the rules

TEST(CancelaBoletoRegras, RecusasNaOrdem) {
    // The accepted starting point: a slip tied to no case, with no case typed. The rows below
    // spoil it one way at a time.
    const DadosCancelaBoleto valido{QStringLiteral("95900000031-5"), 95931,
                                    QStringLiteral("12/2025"), std::nullopt, std::nullopt};
    struct Caso {
        const char* porque;
        // A plain function pointer is enough because the lambdas capture nothing. Each edits the
        // copy it is given.
        void (*mudar)(DadosCancelaBoleto&);
        QString mensagem;  // empty: accepted
        QString controle;
    };
    // A number of just "-" and a negative BoletoId, the answer of a failed slip check, give the
    // same refusal on the same field. A letter number made only of spaces counts as blank. The
    // remaining rows set the case that holds the slip against the case typed.
    const Caso casos[] = {
        {"valid", [](DadosCancelaBoleto&) {}, {}, {}},
        {"no number", [](DadosCancelaBoleto& d) { d.Numero = QStringLiteral("-"); },
         QStringLiteral("Valor Inválido para Boleto"), QStringLiteral("StrNumeroBoleto")},
        {"refused by the slip check", [](DadosCancelaBoleto& d) { d.BoletoId = -3; },
         QStringLiteral("Valor Inválido para Boleto"), QStringLiteral("StrNumeroBoleto")},
        {"no letter", [](DadosCancelaBoleto& d) { d.Oficio = QStringLiteral("  "); },
         QStringLiteral("Número do Ofício não pode ser branco."),
         QStringLiteral("StrNumeroOficio")},
        {"held by a case not typed", [](DadosCancelaBoleto& d) { d.ProcessoDoBoleto = 95931; },
         QStringLiteral("O Boleto esta vinculado ao processo95931."),
         QStringLiteral("StrNumeroProcesso")},
        {"its case typed",
         [](DadosCancelaBoleto& d) {
             // Both sides have to agree: slip held by 95931 and 95931 typed is accepted, while
             // typing 95932 is refused below with a different text from the one for no case typed.
             d.ProcessoDoBoleto = 95931;
             d.ProcessoDigitado = 95931;
         },
         {},
         {}},
        {"another case typed",
         [](DadosCancelaBoleto& d) {
             d.ProcessoDoBoleto = 95931;
             d.ProcessoDigitado = 95932;
         },
         QStringLiteral("O Boleto não esta vinculado ao processo informado."),
         QStringLiteral("StrNumeroProcesso")},
        {"a case typed for a loose slip", [](DadosCancelaBoleto& d) { d.ProcessoDigitado = 95932; },
         QStringLiteral("O Boleto não esta vinculado ao processo informado."),
         QStringLiteral("StrNumeroProcesso")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.porque);
        // A fresh copy for each row keeps one row's change from reaching the next.
        DadosCancelaBoleto dados = valido;
        caso.mudar(dados);
        const auto recusa = RecusaCancelaBoleto(dados);
        // No refusal is compared as an empty text, for the message and for the field to return to
        // alike.
        EXPECT_EQ(recusa ? recusa->Mensagem : QString(), caso.mensagem);
        EXPECT_EQ(recusa ? recusa->Controle : QString(), caso.controle);
    }
    EXPECT_EQ(RecusaNumeroProcesso(QStringLiteral("12a"))->Mensagem,
              QStringLiteral("Número de processo inválido"));
    // Spaces around the number are tolerated, and an empty number is no error, since a slip held
    // by no case needs none.
    EXPECT_FALSE(RecusaNumeroProcesso(QStringLiteral(" 123 ")).has_value());
    EXPECT_FALSE(RecusaNumeroProcesso(QString()).has_value());
}

// ---------------------------------------------------------------- cancelling on screen

// The check digit that makes the number a valid slip number.
QString ComDigito(const QString& numero) {
    // Tries the digits in turn and keeps the first that ValidarDvBoleto accepts, so the test
    // carries no check digit of its own.
    for (int d = 0; d <= 9; ++d)
        if (ValidarDvBoleto(numero, QString::number(d))) return numero + u'-' + QString::number(d);
    // Reached when no digit fits: the number goes back as it came, without the dash.
    return numero;
}

class FrmCancelaBoletoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // Slip, case and costs share the id 95931. The slip is held by the case through
        // tblProcesso.intBoletoId and also appears in tblCustas, so cancelling has to deal with a
        // slip in use. In the screen's refusal the number is the case's; in BoletoId it is the
        // slip's.
        ExecutarAdmin(QStringLiteral(
            "insert into tblRegistroBoleto (intRegistroBoletoId, intMunicipioComarcaId, intSerieInicial,"
            "                               intSerieFinal) values (9591, 2101, 95900000000, 95900000099);"
            "insert into tblBoleto (intBoletoId, intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId,"
            "                       dtaBoleto, bolCustasOuReceita, intPrazoValidade) values"
            " (95931, 95900000031, 2101, 1, '2025-05-30 10:00', 'C', 30);"
            "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intBoletoId) values (95931, 2101, 95931);"
            "insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, intBoletoId,"
            "                       intFaseCustasId, intCustasReceitaStatusId, bolOrigemBoleto) values"
            " (95931, 2101, 95931, '2025-05-30', 95931, 1, 2, 'B')"));
        EntrarComoPapel(QStringLiteral("rolAdministracao"));
    }
};

// Follows one slip through the screen: wrong digit, right digit but no case, then the case typed
// and the cancellation confirmed. The letter number typed in the first attempt stays for the later
// ones.
TEST_F(FrmCancelaBoletoTest, RecusaSemOProcessoECancelaComEle) {
    auto form = TFormModelo::Criar<TFrmCancelaBoleto>(janela.get());
    form->show();
    // The date of the letter is already filled in when the screen opens.
    EXPECT_FALSE(form->dtaOficio->text().trimmed().isEmpty());

    // A wrong check digit: the check refuses and its answer stays.
    form->StrNumeroBoleto->setText(
        QStringLiteral("95900000031-") +
        QString::number((ComDigito(QStringLiteral("95900000031")).right(1).toInt() + 1) % 10));
    // The digit typed is the right one plus one, modulo 10, so it always differs: 4 becomes 5 and
    // 9 becomes 0.
    form->StrNumeroBoletoExit();
    // The negative answer stays in BoletoId, and BtnOKClick refuses because of it, although the
    // number field is not empty.
    EXPECT_LT(form->BoletoId, 0);
    mensagens.Limpar();
    // Filled in so that a blank letter cannot be the reason for the refusal.
    form->StrNumeroOficio->setText(QStringLiteral("12/2025"));
    form->BtnOKClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Valor Inválido para Boleto"));

    form->StrNumeroBoleto->setText(ComDigito(QStringLiteral("95900000031")));
    form->StrNumeroBoletoExit();
    // With the right digit the check gives the slip's id, which replaces the earlier negative
    // answer.
    EXPECT_EQ(form->BoletoId, 95931);
    mensagens.Limpar();
    form->BtnOKClick();
    // The whole list is compared: the refusal comes alone, so no confirmation was asked and
    // nothing was cancelled.
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("O Boleto esta vinculado ao processo95931.")});

    form->StrNumeroProcesso->setText(QStringLiteral("95931"));
    form->StrNumeroProcessoExit();
    // Leaving the case field must not disturb the slip already checked, as the button still needs
    // its id.
    EXPECT_EQ(form->BoletoId, 95931);
    mensagens.Limpar();
    // Queued before the click, because the confirmation is asked and answered inside it.
    mensagens.Responder(Resposta::Sim);
    form->BtnOKClick();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Confirma cancelamento do boleto ") +
                               ComDigito(QStringLiteral("95900000031")) + QStringLiteral("?"),
                           QStringLiteral("Boleto cancelado com sucesso.")}));
    // Here the slip's row is removed from tblBoleto. The case stays but lets go of the slip, with
    // intBoletoId null, and the letter that ordered it is kept in tblBoletoCancelado under the old
    // id.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblBoleto where intBoletoId = 95931")),
              0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcesso where intProcessoId = 95931"
                                    " and intBoletoId is null")),
              1);
    EXPECT_EQ(Valor(QStringLiteral(
                        "select strNumeroOficio from tblBoletoCancelado where intBoletoId = 95931"))
                  .toString(),
              QStringLiteral("12/2025"));
    // After success the screen is ready for another slip: the id is back to 0 and the case field
    // is empty, so neither can be used again by mistake.
    EXPECT_EQ(form->BoletoId, 0);
    EXPECT_TRUE(form->StrNumeroProcesso->text().isEmpty());
}

// ---------------------------------------------------------------- settling

class FormQuitarTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // Marks four existing cases as written off with costs pending. Case 201 belongs to another
        // registry office and is there to show that it is neither listed nor settled.
        ExecutarAdmin(QStringLiteral(
            "update tblProcesso set bolBaixadoComCustasPendente = 'S'"
            " where intMunicipioComarcaId = 2101 and intProcessoId in (125, 126, 127, 201)"));
        EntrarComo(kEscrivao);
    }
    // Puts each case's id and mark in one text, such as "125S,126S", ordered by id so that it can
    // be compared whole. A null mark would drop its case from the text, as string_agg skips nulls,
    // and the comparison would fail.
    QString Marcas() {
        return Valor(
                   QStringLiteral(
                       "select string_agg(intProcessoId || bolBaixadoComCustasPendente, ','"
                       " order by intProcessoId) from tblProcesso where intMunicipioComarcaId = 2101"
                       " and intProcessoId in (125, 126, 127, 201)"))
            .toString();
    }
};

TEST_F(FormQuitarTest, QuitaOsSelecionadosDoCartorio) {
    auto form = TFormModelo::Criar<TFormQuitarProcessosCustasPendentes>(janela.get());
    // Three of the four marked cases; the steps below rely on these rows, so the test stops here
    // if the list differs.
    form->show();
    // The other registry office's case is not listed.
    ASSERT_EQ(form->SqlPrincipal->RecordCount(), 3);
    EXPECT_EQ(form->SqlPrincipal->FieldByName("strNumeroUnico").AsString().size(), 25);
    // The first, 125, with the competence and class the case view gives it.
    EXPECT_EQ(form->SqlPrincipal->FieldByName("intProcessoId").AsInteger(), 125);
    // The expected values are read from viewProcesso instead of being written here. The coalesce
    // turns a null into the empty text that AsString is expected to give for it.
    for (const char* coluna : {"strCompetencia", "strClasseCNJ"})
        EXPECT_EQ(form->SqlPrincipal->FieldByName(coluna).AsString(),
                  Valor(QStringLiteral(
                            "select coalesce(%1, '') from viewProcesso where intProcessoId = 125 "
                            "and intMunicipioComarcaId = 2101")
                            .arg(QLatin1String(coluna)))
                      .toString())
            << coluna;

    // Nothing is marked yet, so the button refuses.
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Você deve selecionar pelo menos um processo"));

    for (const char* id : {"125", "126", "127"}) {
        // AlternarSelecao works on the current row, so the search must have reached the right one;
        // otherwise another case would be marked. After the loop the cursor is still on 127, which
        // the two calls below use.
        ASSERT_TRUE(form->LocalizarTexto(QString::fromLatin1(id)));
        form->AlternarSelecao();
    }
    form->AlternarSelecao();  // 127 unmarked again
    form->AlternarSelecao();  // and marked
    // Marking 127 again restores it, and it appears once.
    EXPECT_EQ(form->Selecionados(), (QList<int>{125, 126, 127}));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Nao);
    form->SalvarClick();
    // Answering no leaves the marks in the database as they were. The selection survives too: the
    // next click settles the same three without marking them again.
    EXPECT_EQ(Marcas(), QStringLiteral("125S,126S,127S,201S"));

    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("Quitar os processos com custas pendentes selecionados?")});
    // Only the selected cases go from S to N; 201 keeps its S.
    EXPECT_EQ(Marcas(), QStringLiteral("125N,126N,127N,201S"));
    // The list is read again after settling, and as it shows only pending cases it is now empty.
    // The selection is dropped with it, so no settled case stays marked.
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), 0);
    EXPECT_TRUE(form->Selecionados().isEmpty());
}

}  // namespace
