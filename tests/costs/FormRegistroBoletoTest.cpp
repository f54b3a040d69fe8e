/*
 * Checks the screen where a district registers its numbered series of slips, from the handlers and
 * focus moves down to the stored rows. Each test puts its series into the database first and opens
 * the form afterwards, so that the list is loaded with them. New series are tried for blanks,
 * order, length and overlap, then changed or deleted behind a question. The messages shown are
 * recorded by the fixture, and answers to questions must be queued before the click that asks
 * them. The last test sends real focus and key events, because the length check on leaving a field
 * and the digit filter hang on those.
 */
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QLabel>
#include <QToolButton>

#include "costs/FormRegistroBoleto.h"
#include "framework/AmbienteFormularios.h"

namespace {

// The accented texts are UTF-8 bytes, so they are compared through fromUtf8; fromLatin1 would
// garble them.
const char* const kPreencha = "Preencha todos os campos.";
const char* const kInferior = "A série final não pode ser inferior a série inicial.";
const char* const kJaCadastrada = "Série já cadastrada";
const char* const kTamanho = "Tamanho de série de boleto inválido";
const char* const kUtilizado = "Existe boleto utilizado nesta sequência";

class FormRegistroBoletoTest : public AmbienteFormularios {
  protected:
    // "Registro de Série de Boletos" hangs from the costs office's menu.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal failure in the base SetUp does not stop this function by itself, and without its
        // session the login below makes no sense.
        if (HasFatalFailure()) return;
        EntrarComoPapel(QStringLiteral("rolContadoria"));
    }

    // Series of the district registered as this screen registers them, and
    // one of the neighbouring district.
    void Series(const QString& daComarca, const QString& vizinha = {}) {
        // The argument is pasted after "values", so it holds one or more complete tuples of id,
        // district, first and last number, and may not be empty. The district's own rows go
        // through the session's connection, the neighbour's through the administrator's.
        sessao->Conexao.Executar(
            QStringLiteral("insert into tblRegistroBoleto (intRegistroBoletoId,"
                           " intMunicipioComarcaId, intSerieInicial,"
                           " intSerieFinal) values ") +
            daComarca);
        if (!vizinha.isEmpty())
            ExecutarAdmin(QStringLiteral("insert into tblRegistroBoleto (intRegistroBoletoId,"
                                         " intMunicipioComarcaId, intSerieInicial, intSerieFinal)"
                                         " values ") +
                          vizinha);
    }

    FormCriado<TFormRegistroBoleto> AbrirFormulario() {
        auto form = TFormModelo::Criar<TFormRegistroBoleto>();
        form->show();
        // Focus events and focusWidget checks need an active window; without this the focus tests
        // would depend on what else is on the desktop.
        QApplication::setActiveWindow(form.get());
        return form;
    }

    int SeriesDaComarca(int comarca) {
        return Contar(QStringLiteral(
                          "select count(*) from tblRegistroBoleto where intMunicipioComarcaId = %1")
                          .arg(comarca));
    }
};

TEST_F(FormRegistroBoletoTest, TelaListaAsSeriesDaComarca) {
    // The neighbour's series has the larger id and surrounds the district's. If it slipped into
    // the list it would come first and change the fields checked below.
    Series(QStringLiteral("(9201, 2101, 10000000150, 10000000300)"),
           QStringLiteral("(9202, 2102, 10000000100, 10000000500)"));
    auto form = AbrirFormulario();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Registro Boleto"));
    EXPECT_EQ(form->Titulo->text(), QStringLiteral("Registro de Série de Boletos"));
    EXPECT_EQ(form->Salvar->text(), QStringLiteral("Salvar"));
    EXPECT_TRUE(form->Imprimir->isHidden());
    EXPECT_EQ(form->lblLocaliza->text(), QStringLiteral("Localiza por Série Inicial"));
    // Newest first; only the session's district.
    EXPECT_EQ(form->SqlPrincipal->RecordCount(),
              Contar(QStringLiteral(
                  "select count(*) from tblRegistroBoleto where intMunicipioComarcaId = 2101")));
    // The newest row is the current one on opening, and the edit fields show it without any
    // further step.
    EXPECT_EQ(form->intRegistroBoletoId->text(), QStringLiteral("9201"));
    EXPECT_EQ(form->intSerieInicial->text(), QStringLiteral("10000000150"));
    EXPECT_EQ(form->intSerieFinal->text(), QStringLiteral("10000000300"));
}

TEST_F(FormRegistroBoletoTest, NovaSerieRecusadaOuGravada) {
    // The neighbour's series do not count.
    Series(QStringLiteral("(9201, 2101, 10000000150, 10000000300)"),
           QStringLiteral("(9202, 2102, 10000000100, 10000000500)"));
    auto form = AbrirFormulario();
    const int antes = SeriesDaComarca(2101);

    struct Caso {
        const char* inicial;
        const char* final_;
        const char* mensagem;
    };
    // Stored is 150 to 300 (last three digits), and both ends belong to the series, so a new one
    // starting and ending at 300 is refused. The ten-digit 1000000030 with 10000000400 also spans
    // the stored series, yet the size message is expected: length is checked before overlap. The
    // last row starts behind the series, so its twelve-digit end is its one fault.
    const Caso recusas[] = {
        {"", "10000000200", kPreencha},
        {"10000000100", "", kPreencha},
        {"12345678901", "12345678900", kInferior},
        {"10000000100", "10000000200", kJaCadastrada},  // ends inside
        {"10000000200", "10000000400", kJaCadastrada},  // begins inside
        {"10000000200", "10000000250", kJaCadastrada},  // wholly inside
        {"10000000050", "10000000400", kJaCadastrada},  // around it
        {"10000000300", "10000000300", kJaCadastrada},  // touches its last number
        {"1000000030", "10000000400", kTamanho},        // a tool-bar click leaves no field
        {"10000000301", "100000004000", kTamanho},
    };
    for (const Caso& caso : recusas) {
        form->InserirClick();
        form->intSerieInicial->setText(QString::fromLatin1(caso.inicial));
        form->intSerieFinal->setText(QString::fromLatin1(caso.final_));
        mensagens.Limpar();
        form->SalvarClick();
        const std::string rotulo = std::string(caso.inicial) + ".." + caso.final_;
        // Exactly one message per refusal: the first failed check ends the save. It is an ASSERT
        // because the next line reads entry 0.
        ASSERT_EQ(mensagens.registros.size(), 1)
            << rotulo << ": " << mensagens.Textos().join(u'|').toStdString();
        EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Simples) << rotulo;
        EXPECT_EQ(mensagens.Ultima(), QString::fromUtf8(caso.mensagem)) << rotulo;
        // This compares pointers, not texts, and works because the rows hold the constant itself;
        // a row with a repeated literal would break it. Focus goes to the first number, except
        // when the size is wrong and the first number has its 11 digits: then the last number is
        // at fault.
        if (caso.mensagem != kTamanho || std::string(caso.inicial).size() != 11)
            EXPECT_EQ(form->focusWidget(), form->intSerieInicial) << rotulo;
        else
            EXPECT_EQ(form->focusWidget(), form->intSerieFinal) << rotulo;
        // A refused save leaves no trace: no row, no open transaction, and the form still
        // inserting, with Inserir disabled.
        EXPECT_EQ(SeriesDaComarca(2101), antes) << rotulo;
        EXPECT_FALSE(form->Inserir->isEnabled()) << rotulo;
        EXPECT_EQ(form->SqlExecutar->Connection().TransacoesAbertas(), 0) << rotulo;
    }

    // Right after the series: accepted, numbered after the district's
    // largest id, with its delivery date; the list shows it.
    form->InserirClick();
    // 301 directly follows the stored 300. It also lies inside the neighbour's 100 to 500, which
    // must not matter.
    form->intSerieInicial->setText(QStringLiteral("10000000301"));
    form->intSerieFinal->setText(QStringLiteral("10000000400"));
    // Day first: 6 January. Read month first, it would come back from the query below as
    // 01/06/2025.
    form->dtaEntrega->setText(QStringLiteral("06/01/2025"));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_TRUE(form->OperacaoOk);
    // The district's largest id is 9201, so the new row gets 9202. The neighbour already has a
    // 9202, so ids are unique within a district and the query must name both columns.
    EXPECT_EQ(Valor(QStringLiteral("select intSerieInicial || '..' || intSerieFinal || ' ' || "
                                   "to_char(dtaEntrega, 'DD/MM/YYYY')"
                                   "  from tblRegistroBoleto where intMunicipioComarcaId = 2101 "
                                   "and intRegistroBoletoId = 9202")),
              QVariant(QStringLiteral("10000000301..10000000400 06/01/2025")));
    EXPECT_EQ(SeriesDaComarca(2101), antes + 1);
    EXPECT_EQ(form->intRegistroBoletoId->text(), QStringLiteral("9202"));
    EXPECT_EQ(form->SqlPrincipal->FieldByName(u"IntSerieInicial").AsString(),
              QStringLiteral("10000000301"));
    // After a good save the form is back to browsing. Imprimir is enabled too, although this
    // screen hides it.
    for (QToolButton* botao : {form->Inserir, form->Localizar, form->Imprimir, form->Fechar})
        EXPECT_TRUE(botao->isEnabled()) << botao->objectName().toStdString();
    EXPECT_EQ(form->SqlExecutar->Connection().TransacoesAbertas(), 0);

    // A series of 17 digits without a delivery date: none is written, not
    // the date of the series saved before.
    form->InserirClick();
    // 17 digits is the other length allowed, and far beyond 32 bits, so the numbers must travel as
    // text or 64-bit integers all the way.
    form->intSerieInicial->setText(QStringLiteral("10000000000000001"));
    form->intSerieFinal->setText(QStringLiteral("10000000000099999"));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    // The id goes on from the row just saved, 9202 to 9203.
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblRegistroBoleto where intMunicipioComarcaId = 2101"
                  "   and intRegistroBoletoId = 9203 and intSerieFinal = 10000000000099999 and "
                  "dtaEntrega is null")),
              1);
}

TEST_F(FormRegistroBoletoTest, PrimeiraSerieDaComarcaRecebeId1) {
    // The session's district decides both the list and the numbering, so it is switched before the
    // form is opened.
    sessao->ComarcaId = 2102;
    // The numbering can begin at 1 only if the district has no series yet.
    ASSERT_EQ(SeriesDaComarca(2102), 0);
    auto form = AbrirFormulario();
    // The second series shows that the numbering goes on from the row just written instead of
    // giving 1 again. It begins right after the first one ends, which is no overlap.
    for (const auto& [inicial, final_] :
         {std::pair{"44444444400", "44444444499"}, std::pair{"44444444500", "44444444599"}}) {
        form->InserirClick();
        form->intSerieInicial->setText(QString::fromLatin1(inicial));
        form->intSerieFinal->setText(QString::fromLatin1(final_));
        form->SalvarClick();
    }
    EXPECT_EQ(Valor(QStringLiteral(
                  "select string_agg(intRegistroBoletoId || ':' || intSerieInicial, ',' order by 1)"
                  "  from tblRegistroBoleto where intMunicipioComarcaId = 2102")),
              QVariant(QStringLiteral("1:44444444400,2:44444444500")));
}

TEST_F(FormRegistroBoletoTest, AlterarEApagarSerie) {
    Series(QStringLiteral(
        "(9201, 2101, 10000000150, 10000000300), (9202, 2101, 20000000100, 20000000199)"));
    // A slip of the other district numbered inside the first series.
    ExecutarAdmin(QStringLiteral(
        "insert into tblBoleto (intNumeroBoleto, intMunicipioComarcaId) values (10000000300, "
        "2102)"));
    auto form = AbrirFormulario();
    // The list opens on the newest row, 9202, so 9201 has to be looked up before its fields can be
    // edited.
    ASSERT_TRUE(form->SqlPrincipal->Locate(u"intRegistroBoletoId", 9201));
    EXPECT_EQ(form->intSerieFinal->text(), QStringLiteral("10000000300"));

    // A changed series asks first; No writes nothing.
    form->intSerieFinal->setText(QStringLiteral("10000000350"));
    // The change to 350 covers the row's own old range, 150 to 300, so the overlap check has to
    // leave out the series being edited. The slip numbered 300 does not stop the change, though it
    // stops the deletion further down.
    mensagens.Responder(Resposta::Nao);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Deseja alterar o registro de ID = 9201 ?"));
    const QString finalDa9201 = QStringLiteral(
        "select intSerieFinal from tblRegistroBoleto where intMunicipioComarcaId = 2101 and "
        "intRegistroBoletoId = 9201");
    EXPECT_EQ(Valor(finalDa9201).toLongLong(), 10000000300LL);
    // The refused change is still in the field, so saving again asks again and writes 350 without
    // retyping it.
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(Valor(finalDa9201).toLongLong(), 10000000350LL);
    EXPECT_EQ(form->intRegistroBoletoId->text(), QStringLiteral("9201"));
    EXPECT_EQ(form->SqlPrincipal->FieldByName(u"intSerieFinal").AsString(),
              QStringLiteral("10000000350"));

    // A slip of any district inside the series keeps it.
    mensagens.Limpar();
    form->ApagarClick();
    // The list holds this message alone: the check for used slips comes before the deletion
    // question, which is then never asked.
    EXPECT_EQ(mensagens.Textos(), QStringList{QString::fromUtf8(kUtilizado)});
    EXPECT_EQ(form->focusWidget(), form->intSerieInicial);
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblRegistroBoleto where intRegistroBoletoId = 9201")),
              1);

    // A series with no slip goes after the base form's question.
    ASSERT_TRUE(form->SqlPrincipal->Locate(u"intRegistroBoletoId", 9202));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Deseja apagar o registro!")});
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblRegistroBoleto where intRegistroBoletoId = 9202")),
              0);
}

// Typed as the keyboard would: a key with its text.
void Digitar(QWidget* campo, const QString& texto) {
    // sendEvent delivers at once, so the event may live on the stack. The text given to the event
    // is what an edit field inserts; the key code is the upper-case character, as Qt numbers its
    // letter and digit keys.
    for (const QChar c : texto) {
        QKeyEvent pressionada(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &pressionada);
    }
}

TEST_F(FormRegistroBoletoTest, SairDoNumeroExigeOnzeOuDezesseteDigitos) {
    auto form = AbrirFormulario();
    form->InserirClick();
    struct Caso {
        const char* texto;
        bool valido;
    };
    // 11 and 17 digits are good; one more or one less than 11 is refused, and so is an empty
    // field.
    const Caso casos[] = {
        {"12345678901", true},
        {"12345678901234567", true},
        {"123456789012", false},
        {"1234567890", false},
        {"", false},
    };
    for (TwwDBEdit* campo : {form->intSerieInicial, form->intSerieFinal}) {
        for (const Caso& caso : casos) {
            const std::string rotulo = campo->objectName().toStdString() + " '" + caso.texto + "'";
            // The other field holds a good number, so that leaving it is quiet.
            form->intSerieInicial->setText(QStringLiteral("12345678901"));
            form->intSerieFinal->setText(QStringLiteral("12345678901"));
            campo->setText(QString::fromLatin1(caso.texto));
            // The field must really have the focus first, or there would be no leaving to check;
            // hence the ASSERT on the next line.
            campo->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(form->focusWidget(), campo) << rotulo;
            // Cleared after the focus has settled, so that what follows comes from leaving this
            // field and not from arriving in it.
            mensagens.Limpar();
            form->dtaEntrega->setFocus(Qt::TabFocusReason);
            if (caso.valido) {
                EXPECT_TRUE(mensagens.registros.isEmpty()) << rotulo;
                EXPECT_EQ(form->focusWidget(), form->dtaEntrega) << rotulo;
            } else {
                // The refusal also takes the focus back, so by the time setFocus returns the
                // cursor is in the bad field again.
                EXPECT_EQ(mensagens.Textos(), QStringList{QString::fromUtf8(kTamanho)}) << rotulo;
                EXPECT_EQ(form->focusWidget(), campo) << rotulo;
            }
        }
    }

    // A message box or another window taking the focus is no leaving.
    form->intSerieInicial->setText(QStringLiteral("123"));
    mensagens.Limpar();
    // The event is built by hand for its reason: the same three digits left with Tab would bring
    // the size message, but a window change must stay quiet, or a message box taking the focus
    // would itself set off the check.
    QFocusEvent janela(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(form->intSerieInicial, &janela);
    EXPECT_TRUE(mensagens.registros.isEmpty());

    // Only digits are typed, at most 17 of them.
    form->intSerieFinal->clear();
    form->intSerieFinal->setFocus();
    // The text holds 19 digits. The letter, hyphen, blank and point are dropped and do not count
    // towards the limit; the first 17 digits stay and the closing 8 and 9 are lost.
    Digitar(form->intSerieFinal, QStringLiteral("12a3-4 5.67890123456789"));
    EXPECT_EQ(form->intSerieFinal->text(), QStringLiteral("12345678901234567"));
}

}  // namespace
