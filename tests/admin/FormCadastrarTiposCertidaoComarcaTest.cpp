// The certificate kinds of a district: the rule of a new configuration, and
// the form on the offscreen platform, logged on as the distribution's test
// user, with the template picker answered by the test.

#include <gtest/gtest.h>

#include <QApplication>

#include "admin/FormCadastrarTiposCertidaoComarca.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"

namespace {

TEST(RegrasTipoCertidaoComarca, NovaConfiguracao) {
    struct Caso {
        DadosTipoCertidaoComarca dados;
        const char* mensagem;  // empty: accepted
    };
    const QString um = QStringLiteral("1");
    // The first three rows empty one text at a time, and all get the same words, so the message
    // does not say which one is lacking. In the last row the first flag is false: the rule passes
    // even with all texts empty and the duplicate flag set.
    const Caso casos[] = {
        {{true, {}, um, um, false}, "Informe o tipo e os modelos de documento da certidão!"},
        {{true, um, {}, um, false}, "Informe o tipo e os modelos de documento da certidão!"},
        {{true, um, um, {}, false}, "Informe o tipo e os modelos de documento da certidão!"},
        {{true, um, um, um, true}, "Tipo de certidão já cadastrado para a comarca!"},
        {{true, um, um, um, false}, ""},
        // A loaded row is saved as it is.
        {{false, {}, {}, {}, true}, ""},
    };
    for (const Caso& c : casos) {
        // Adds the expected words to the output of a failure in this pass; the bare checks on
        // recusa would not show them.
        SCOPED_TRACE(c.mensagem);
        const auto recusa = RecusaTipoCertidaoComarca(c.dados);
        // An empty C string has its terminator as first character, so this picks the rows that
        // must be accepted, which have no message to compare.
        if (!*c.mensagem) {
            EXPECT_FALSE(recusa);
            continue;
        }
        // Must be fatal, since the next line dereferences the optional.
        ASSERT_TRUE(recusa);
        // The expected words are a narrow literal with accented letters, so they are read as UTF-8
        // before being compared with a QString.
        EXPECT_EQ(recusa->Mensagem, QString::fromUtf8(c.mensagem));
    }
}

class FormCadastrarTiposCertidaoComarcaTest : public AmbienteFormularios {
  protected:
    void TearDown() override {
        // The picker is a static member and outlives the form and the test. The test's lambda
        // refers to a local list that is gone by now, so a later form calling it would read dead
        // memory.
        TFormCadastrarTiposCertidaoComarca::EscolherModelo = nullptr;
        AmbienteFormularios::TearDown();
    }
};

// A kind configured twice for one district is refused, the same kind in
// another district is accepted; new keys are numbered over the whole table;
// the templates come only from the picker.
TEST_F(FormCadastrarTiposCertidaoComarcaTest, UmaVezPorComarca) {
    EntrarComoPapel(QStringLiteral("rolDistribuicao"));
    const int comarca = sessao->ComarcaId;
    // Any municipality other than the session's will do to hold the foreign configuration; the
    // smallest key makes the choice repeatable.
    const int outra = Contar(QStringLiteral("select min(intMunicipioId) from tblMunicipio"
                                            " where intMunicipioId <> %1")
                                 .arg(comarca));
    // Seeds two kinds, two templates and, after the rows it refers to, configuration 96765: kind
    // 96760 in the other district. The session's district so starts without that kind. The first
    // arg fills every %1 and the second then fills %2, so their order matters.
    ExecutarAdmin(
        QStringLiteral(
            "insert into tblTipoCertidao (intTipoCertidaoId, strTipoCertidao) values"
            " (96760, 'AAA CERTIDAO CIVEL'), (96761, 'AAA CERTIDAO CRIMINAL');"
            "insert into tblDocumentoModelo (intDocumentoModeloId, intMunicipioComarcaId,"
            " intGrupoId, strTitulo) select 96762, %1, min(intDocumentoGrupoId), 'AAA NEGATIVA'"
            " from tblDocumentoGrupo;"
            "insert into tblDocumentoModelo (intDocumentoModeloId, intMunicipioComarcaId,"
            " intGrupoId, strTitulo) select 96763, %1, min(intDocumentoGrupoId), 'AAA POSITIVA'"
            " from tblDocumentoGrupo;"
            "insert into tblTipoCertidaoComarca (intTipoCertidaoComarcaId, intTipoCertidaoId,"
            " intMunicipioId, intDocumentoModeloId_negativa, intDocumentoModeloId_positiva)"
            " values (96765, 96760, %2, 96762, 96763)")
            .arg(comarca)
            .arg(outra));
    // Answers are handed out in this order, so the button for the negative template must be
    // clicked before the one for the positive.
    QList<ModeloEscolhido> respostas{{96762, QStringLiteral("AAA NEGATIVA")},
                                     {96763, QStringLiteral("AAA POSITIVA")}};
    // The list is captured by reference, so the refill further down reaches the picker already
    // installed. Once it is empty, the picker answers as if nothing had been chosen.
    TFormCadastrarTiposCertidaoComarca::EscolherModelo =
        [&respostas](QWidget*) -> std::optional<ModeloEscolhido> {
        if (respostas.isEmpty()) return std::nullopt;
        return respostas.takeFirst();
    };
    // Turns the whole table into one text, each row as key|kind|district|negative|positive and
    // ordered by key, so an unexpected row or a changed column shows up in a single comparison.
    const QString linhas = QStringLiteral(
        "select string_agg(concat_ws('|', intTipoCertidaoComarcaId, intTipoCertidaoId,"
        " intMunicipioId, intDocumentoModeloId_negativa, intDocumentoModeloId_positiva), ','"
        " order by intTipoCertidaoComarcaId) from tblTipoCertidaoComarca");
    // Read after the seeding, so it holds at least row 96765. That is why the expected text below
    // can be this one plus a comma and the new row.
    const QString antes = Valor(linhas).toString();

    auto form = TFormModelo::Criar<TFormCadastrarTiposCertidaoComarca>();
    form->show();
    QApplication::setActiveWindow(form.get());
    // Only the session district's configurations are listed.
    EXPECT_FALSE(form->SqlPrincipal->Locate(QStringLiteral("intTipoCertidaoComarcaId"), 96765));
    EXPECT_FALSE(form->intDocumentoModeloId_negativa->isEnabled());

    form->InserirClick();
    form->intTipoCertidaoId->SetLookupValue(QStringLiteral("96760"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Informe o tipo e os modelos de documento da certidão!"));
    // The refused save, with a kind but no templates, has left the table as it was.
    EXPECT_EQ(Valor(linhas).toString(), antes);

    form->btnModeloNegativaClick();
    form->btnModeloPositivaClick();
    // The box shows the title from the picker, while the saved row carries the key 96762.
    EXPECT_EQ(form->intDocumentoModeloId_negativa->DisplayValue(), QStringLiteral("AAA NEGATIVA"));
    form->SalvarClick();
    // The new key is 96766, one above 96765, although that row belongs to the other district. The
    // same kind there does not stop the save.
    EXPECT_EQ(Valor(linhas).toString(),
              antes + QStringLiteral(",96766|96760|%1|96762|96763").arg(comarca));

    // The two clicks above used up the answers; without a refill the picker would return nothing
    // and the save would be refused for lack of templates instead of as a duplicate.
    respostas = {{96762, QStringLiteral("AAA NEGATIVA")}, {96763, QStringLiteral("AAA POSITIVA")}};
    form->InserirClick();
    form->intTipoCertidaoId->SetLookupValue(QStringLiteral("96760"));
    form->btnModeloNegativaClick();
    form->btnModeloPositivaClick();
    // Cleared just before the save, so the exact comparison below sees the messages of this save
    // alone.
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Tipo de certidão já cadastrado para a comarca!")});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTipoCertidaoComarca"
                                    " where intMunicipioId = %1 and intTipoCertidaoId = 96760")
                         .arg(comarca)),
              1);
}

}  // namespace
