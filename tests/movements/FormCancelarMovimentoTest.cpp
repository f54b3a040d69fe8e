// Cancelling the judge's decision on case 123 from the dialog, logged on as
// the judge: a blank justification is refused before any authorisation is
// asked; two wrong passwords of juiz2 and then the right one authorise, and
// the stored text names the judge who cancels; three wrong ones end the
// authorisation refused and cancel nothing.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "framework/AmbienteFormularios.h"
#include "movements/FormAutorizacao.h"
#include "movements/FormCancelarMovimento.h"
#include "support/GravacoesTela.h"

namespace {

// Builds a real decision through three movements, then cancels it from the dialog and compares the
// messages with the stored row. SetUp keeps the decision's id, which both the dialog and the query
// use. The authorisation form is not operated by hand: Dialogo installs a callback that types a
// list of passwords into it and counts how often it is asked.
class CancelarMovimento : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // The clerk sends case 123 to the judge's office; the judge receives
        // it and decides.
        EntrarComo(kEscrivao);
        // The 123 here is the movement type and 4 its destination; the case, also 123, is fixed
        // inside Movimentar. Each step builds on the one before, so the order matters.
        Movimentar(123, 4);
        EntrarComo(kJuiz);
        Movimentar(132);
        decisao = Movimentar(11010);
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value.
    int Movimentar(int tipo, int destino = -1) {
        const GravacaoTela r =
            MovimentarNaTela(sessao->Conexao, QStringLiteral("123"), tipo,
                             QStringLiteral("Cite-se."), sessao->UsuarioId, destino);
        EXPECT_EQ(r.erro, 0) << tipo << " " << r.mensagem.toStdString();
        EXPECT_GT(r.id, 0) << tipo;
        return r.id;
    }

    FormCriado<TFormCancelarMovimento> Dialogo(const QStringList& senhas, int* pedidos) {
        auto form = TFormModelo::Criar<TFormCancelarMovimento>(janela.get());
        form->ProcessoId = QStringLiteral("123");
        form->MovimentoId = decisao;
        form->UsuarioId = 4;
        form->PedirAutorizacao = [senhas, pedidos](TFormAutorizacao& autorizacao) {
            // Counts requests for authorisation, not passwords tried. The counter belongs to the
            // test and must outlive the form.
            ++*pedidos;
            for (const QString& senha : senhas) {
                autorizacao.Login->setText(QStringLiteral("juiz2"));
                autorizacao.Senha->setText(senha);
                autorizacao.EntrarClick();
                // Stops at success or at the third failure, so any passwords left in the list are
                // not typed.
                if (autorizacao.Autorizado || autorizacao.Tentativas > 2) break;
            }
            return autorizacao.Autorizado;
        };
        return form;
    }

    // Joins flag, text and authorising user with bars. The coalesce calls are needed because one
    // null would make the whole string null; an untouched movement reads "N||0".
    QString Cancelamento() {
        return Valor(QStringLiteral("select bolCancelado || '|' || "
                                    "coalesce(strJustificativaCancelamento, '') || '|' || "
                                    "coalesce(intUsuarioAutorizacaoId, 0) from tblMovimento "
                                    "where intMovimentoId = %1")
                         .arg(decisao))
            .toString();
    }

    int decisao = 0;
};

TEST_F(CancelarMovimento, EmBrancoDuasErradasECerta) {
    int pedidos = 0;
    auto form =
        Dialogo({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("lumora")}, &pedidos);
    // Blanks alone count as no justification.
    form->memJustificativa->setPlainText(QStringLiteral("   "));
    form->Cancelar();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("Preencha a justificativa do cancelamento da movimentação.")});
    EXPECT_EQ(pedidos, 0);

    // Drops the refusal above, so the next list holds only the messages of the second try on the
    // same form.
    mensagens.Limpar();
    form->memJustificativa->setPlainText(QStringLiteral("Decisão lançada no processo errado."));
    form->Cancelar();
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Usuário inexistente ou senha inválida."),
                           QStringLiteral("Usuário inexistente ou senha inválida.")}));
    EXPECT_TRUE(form->Cancelado);
    const QString gravado = Cancelamento();
    // The date in the middle varies, so only the start and the end are compared. The text names
    // the user who cancels, while the last column holds the id of the one who authorised, 6.
    EXPECT_TRUE(gravado.startsWith(QStringLiteral(
        "S|Justificativa de Cancelamento: Decisão lançada no processo errado. Usuário: juiz "
        "Data: ")))
        << gravado.toStdString();
    EXPECT_TRUE(gravado.endsWith(QStringLiteral("|6")));
}

// The fourth password is the right one, and the decision stays uncancelled because the third
// failure has already ended the attempt.
TEST_F(CancelarMovimento, TresSenhasErradasRecusam) {
    int pedidos = 0;
    auto form = Dialogo(
        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("lumora")},
        &pedidos);
    form->memJustificativa->setPlainText(QStringLiteral("Engano."));
    form->Cancelar();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("O sistema será finalizado agora !"));
    EXPECT_FALSE(form->Cancelado);
    EXPECT_EQ(Cancelamento(), QStringLiteral("N||0"));
}

}  // namespace
