// "Cadastrar Vara" and "Vara Cartório" on the offscreen platform, logged on
// as the test user of the system configuration menu.

#include <gtest/gtest.h>

#include <QApplication>

#include "admin/FormVara.h"
#include "admin/VarasRegras.h"
#include "framework/AmbienteFormularios.h"

namespace {

// Checks the registration of courts and their links to offices, first through the rule function
// with a small table of inputs, then through the two forms and the database. In the form test the
// court saved by the first form is the one linked in the second, so the number worked out at the
// start has to match the one the form assigns. The same link is then entered twice, to show that
// the second attempt is refused and leaves the first untouched.
TEST(VarasRegras, VaraCartorio) {
    struct Caso {
        DadosVaraCartorio dados;
        std::optional<QString> mensagem;
    };
    // The first number is the court, the second the office, and 0 means not chosen. The flag says
    // that the link already exists; left out, it does not.
    const Caso casos[] = {
        {{1, 0}, QStringLiteral("Campo obrigatório.\rInforme a secretaria.")},
        {{0, 1}, QStringLiteral("Campo obrigatório.\rInforme a Vara")},
        {{1, 1, true}, QStringLiteral("Esta vara já está vinculada a esta secretaria.")},
        {{1, 1}, std::nullopt},
    };
    for (const Caso& c : casos) {
        const std::optional<Recusa> r = RecusaVaraCartorio(c.dados);
        EXPECT_EQ(r ? std::optional<QString>(r->Mensagem) : std::nullopt, c.mensagem);
    }
}

class FormVaraTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal failure in the base only ends the base's own SetUp, so without this return the
        // logon would still be tried.
        if (HasFatalFailure()) return;
        EntrarComoPapel(QStringLiteral("rolConfiguracao"));
    }

    template <class F>
    FormCriado<F> Abrir() {
        auto form = TFormModelo::Criar<F>();
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }
};

// A new court is numbered within the district; a court and an office are
// linked once.
TEST_F(FormVaraTest, VaraNovaEVinculoUnicoComSecretaria) {
    // Numbers run per district, so the same one may exist in another; the checks below therefore
    // filter by district as well.
    const int proxima = Contar(QStringLiteral(
        "select coalesce(max(intVaraId), 0) + 1 from tblVara where intMunicipioComarcaId = 2101"));
    const QString tipo =
        Valor(QStringLiteral("select min(intTipoVaraId) from tblTipoVara")).toString();
    {
        auto varas = Abrir<TFormVara>();
        varas->InserirClick();
        varas->SalvarClick();
        EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Campo obrigatório.\rInforme o Tipo de Vara"));
        varas->intTipoVaraId->SetLookupValue(tipo);
        varas->strVara->setText(QStringLiteral("Vara de Teste"));
        varas->bolUsaCentralMandados->setChecked(true);
        varas->SalvarClick();
        EXPECT_EQ(
            Contar(QStringLiteral("select count(*) from tblVara where intVaraId = %1"
                                  " and intMunicipioComarcaId = 2101 and strVara = 'Vara de Teste'"
                                  " and intTipoVaraId = %2 and bolUsaCentralMandados = 'S'")
                       .arg(proxima)
                       .arg(tipo)),
            1);
    }
    auto vinculos = Abrir<TFormVaraCartorio>();
    const int antes = vinculos->SqlPrincipal->RecordCount();
    // Clearing at the start of each round leaves only the second round's messages for the check
    // after the loop.
    for (int vez = 0; vez < 2; ++vez) {
        mensagens.Limpar();
        vinculos->InserirClick();
        vinculos->intVaraId->SetLookupValue(QString::number(proxima));
        vinculos->intCartorioId->SetLookupValue(QStringLiteral("1"));
        vinculos->SalvarClick();
    }
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Esta vara já está vinculada a esta secretaria."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblVaraCartorio where intVaraId = %1"
                                    " and intMunicipioComarcaId = 2101 and intCartorioId = 1")
                         .arg(proxima)),
              1);
    // The refused second link is still an unsaved insertion, so the delete button drops that entry
    // and the first link stays: one record more than before.
    vinculos->ApagarClick();
    EXPECT_EQ(vinculos->SqlPrincipal->RecordCount(), antes + 1);
}

}  // namespace
