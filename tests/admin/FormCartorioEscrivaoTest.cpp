// "Secretaria / Secretário" on the offscreen platform, logged on as the test
// user of the administration menu.

#include <gtest/gtest.h>

#include <QApplication>

#include "admin/FormCartorioEscrivao.h"
#include "admin/SecretariasRegras.h"
#include "framework/AmbienteFormularios.h"

namespace {

TEST(SecretariasRegras, CartorioEscrivao) {
    struct Caso {
        DadosCartorioEscrivao dados;
        std::optional<QString> mensagem;
    };
    // The values are start, end, office and secretary, with 0 for nothing chosen. Starting on
    // 10/03/2026, an end on 01/03/2026 is refused and one on the same day passes, so a link may
    // last a single day. An empty end passes too and leaves the link open.
    const Caso casos[] = {
        {{QString(), QString(), 1, 1},
         QStringLiteral("Campo obrigatório.\rInforme a data inicial")},
        {{QStringLiteral("10/03/2026"), QStringLiteral("01/03/2026"), 1, 1},
         QStringLiteral("A data de término não pode ser menor que o início")},
        {{QStringLiteral("10/03/2026"), QString(), 0, 1},
         QStringLiteral("Campo obrigatório.\rInforme a secretaria")},
        {{QStringLiteral("10/03/2026"), QString(), 1, 0},
         QStringLiteral("Campo obrigatório.\rInforme o(a) secretário(a)")},
        {{QStringLiteral("10/03/2026"), QStringLiteral("10/03/2026"), 1, 1}, std::nullopt},
        {{QStringLiteral("10/03/2026"), QString(), 1, 1}, std::nullopt},
    };
    for (const Caso& c : casos) {
        const std::optional<Recusa> r = RecusaCartorioEscrivao(c.dados);
        // Only the words are compared, not the box or the control. The explicit optional type lets
        // both branches of the conditional agree, so an accepted row compares as nullopt.
        EXPECT_EQ(r ? std::optional<QString>(r->Mensagem) : std::nullopt, c.mensagem)
            << c.dados.Inicio.toStdString() << " " << c.dados.Termino.toStdString();
    }
}

class FormCartorioEscrivaoTest : public AmbienteFormularios {};

TEST_F(FormCartorioEscrivaoTest, VinculoNovoEAlterado) {
    // Takes a secretary already in the database, so the test does not depend on a fixed key.
    const int escrivao = Contar(QStringLiteral("select min(intEscrivaoId) from tblEscrivao"));
    EntrarComoPapel(QStringLiteral("rolAdministracao"));
    auto form = TFormModelo::Criar<TFormCartorioEscrivao>();
    form->show();
    QApplication::setActiveWindow(form.get());
    form->InserirClick();
    form->intCartorioId->SetLookupValue(QStringLiteral("1"));
    form->intEscrivaoId->SetLookupValue(QString::number(escrivao));
    form->dtaInicio->setText(QStringLiteral("01/02/2031"));
    form->SalvarClick();
    // A new link is saved without a question; only the change further down asks for confirmation.
    EXPECT_EQ(mensagens.Textos(), QStringList{});
    // The save gives the record its key and the form shows it; both queries use it to find this
    // very row.
    const QString salvo = form->intCartorioEscrivaoId->text();
    // The date typed as 01/02/2031 must be stored as 1 February, not 2 January. Comarca 2101 was
    // never entered, so the form supplies it.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblCartorioEscrivao"
                                    " where intCartorioEscrivaoId = %1 and intCartorioId = 1"
                                    " and intEscrivaoId = %2 and dtaInicio = '2031-02-01'"
                                    " and dtaTermino is null and intMunicipioComarcaId = 2101")
                         .arg(salvo)
                         .arg(escrivao)),
              1);
    // The form still stands on the saved link, so this edits that row instead of adding one.
    form->dtaTermino->setText(QStringLiteral("28/02/2031"));
    // Queued before the save, which asks its question while it runs.
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    // Fatal, because the next check reads element 0, and it also proves that nothing but the
    // question was shown.
    ASSERT_EQ(mensagens.Textos().size(), 1);
    EXPECT_TRUE(mensagens.Textos()[0].endsWith(
        QStringLiteral("teve seus dados modificados.\rDeseja alterar o registro do Secretário ")));
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblCartorioEscrivao"
                              " where intCartorioEscrivaoId = %1 and dtaTermino = '2031-02-28'")
                   .arg(salvo)),
        1);
}

}  // namespace
