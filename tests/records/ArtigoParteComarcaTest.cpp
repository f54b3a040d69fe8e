// The articles a party answers for belong to the party's link, which is
// keyed by its id and its district: links of two districts with one id keep
// their articles apart on screen, when linking and when a link is removed,
// and a session sees only the articles of the links it may see. Each
// district's clerk works through the screens of his own menus.

#include <gtest/gtest.h>

#include <QApplication>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "platform/db/Query.h"
#include "records/FormVincularArtigo.h"

namespace {

// Case 123 of Vila Quiraz (2101): link 2 is its defendant. The appeals panel
// (2110) gets a secret case 9101 whose links reuse the ids 2 and 900, and
// case 123 a second active defendant, link 900. Article 6 is the Código
// Penal's art. 157.
constexpr int kArtigo = 6;

class ArtigoParteComarca : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(QStringLiteral(
            "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, bolSegredoJustica)"
            "  values (9101, 2110, 'S');"
            "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId,"
            "  intParteId, bolParteExcluida, intTipoParticipacaoId)"
            "  select v.id, v.comarca, v.processo, v.parte, 'N', pp.intTipoParticipacaoId"
            "    from (values (2, 2110, 9101, 2), (900, 2110, 9101, 7), (900, 2101, 123, 7))"
            "         v(id, comarca, processo, parte)"
            "    join tblProcessoParte pp on pp.intProcessoParteId = 2"
            "     and pp.intMunicipioComarcaId = 2101"));
    }

    // The article link screen of the case registration hub, for the links
    // given, with the article chosen and saved.
    void VincularArtigo(const QList<int>& partes, int* mostradosAntes = nullptr) {
        auto form = TFormModelo::Criar<TFormVincularArtigo>();
        form->DefinirPartesSelecionadas(partes);
        form->show();
        QApplication::setActiveWindow(form.get());
        if (mostradosAntes) *mostradosAntes = form->SqlArtigoVinculado->RecordCount();
        form->intLeiId->SetLookupValue(QStringLiteral("1"));
        form->intArtigoIdEnter();
        form->intArtigoId->hidePopup();
        form->intArtigoId->SetLookupValue(QString::number(kArtigo));
        form->SalvarClick();
    }

    // The rows of the article for a link id, whatever their district.
    int Artigos(int parte) {
        return Contar(QStringLiteral("select count(*) from tblProcessoParteArtigo where "
                                     "intProcessoParteId = %1 and intArtigoId = %2")
                          .arg(parte)
                          .arg(kArtigo));
    }
    int Artigos(int parte, int comarca) {
        return Contar(QStringLiteral("select count(*) from tblProcessoParteArtigo where "
                                     "intProcessoParteId = %1 and intMunicipioComarcaId = %2 "
                                     "and intArtigoId = %3")
                          .arg(parte)
                          .arg(comarca)
                          .arg(kArtigo));
    }
};

TEST_F(ArtigoParteComarca, CadaVinculoComOsArtigosDaSuaComarca) {
    // The appeals panel's clerk links the article to its links 2 and 900.
    EntrarComo(UsuarioPapel{QStringLiteral("recursal"), QStringLiteral("perfil_distribuicao"), 7101,
                            3, 71, -1});
    sessao->ComarcaId = 2110;
    VincularArtigo({2, 900});
    ASSERT_EQ(Artigos(2), 1);
    ASSERT_EQ(Artigos(900), 1);

    // The registry office's clerk of Vila Quiraz sees no article on his link
    // 2, and links the article to both his links.
    EntrarComoPapel(QStringLiteral("rolCartorio"));
    sessao->ComarcaId = 2101;
    int mostrados = -1;
    VincularArtigo({2, 900}, &mostrados);
    EXPECT_EQ(mostrados, 0);
    EXPECT_EQ(Artigos(2), 2);
    EXPECT_EQ(Artigos(900), 2);

    // Only the articles of the links he may see are there for him: the
    // appeals panel's case is secret.
    Query vistos(sessao->Conexao,
                 QStringLiteral("select count(*) from tblProcessoParteArtigo where "
                                "intProcessoParteId in (2, 900)"));
    vistos.Open();
    EXPECT_EQ(vistos.Fields(0).AsInteger(), 2);

    // Removing his link 900 takes its article, not the other district's.
    Query excluir(sessao->Conexao,
                  QStringLiteral("select erro, MSG from SP_ExcluirProcessoParte(900, 2101)"));
    excluir.Open();
    EXPECT_EQ(excluir.FieldByName("erro").AsInteger(), 0)
        << excluir.FieldByName("MSG").AsString().toStdString();
    EXPECT_EQ(Artigos(900), 1);
    EXPECT_EQ(Artigos(2), 2);
}

// Every row names its link's district; a writer that names only the link id
// gets the district when one district alone has a link with that id, and is
// refused when the id is ambiguous.
TEST_F(ArtigoParteComarca, ComarcaDoVinculoObrigatoria) {
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoParteArtigo a where "
                                    "not exists (select from tblProcessoParte pp where "
                                    "pp.intProcessoParteId = a.intProcessoParteId and "
                                    "pp.intMunicipioComarcaId = a.intMunicipioComarcaId)")),
              0);
    ExecutarAdmin(QStringLiteral(
        "insert into tblProcessoParteArtigo (intProcessoParteId, intArtigoId) values (1, 6)"));
    EXPECT_EQ(Artigos(1, 2101), 1);
    EXPECT_THROW(ExecutarAdmin(QStringLiteral("insert into tblProcessoParteArtigo "
                                              "(intProcessoParteId, intArtigoId) values (2, 6)")),
                 std::exception);
    EXPECT_THROW(
        ExecutarAdmin(QStringLiteral("insert into tblProcessoParteArtigo (intProcessoParteId, "
                                     "intMunicipioComarcaId, intArtigoId) values (1, 2110, 6)")),
        std::exception);
}

}  // namespace
