// Linking an article to the parties selected in a case, as the case
// registration opens the form: each party gets the link once (per
// requester), all of them in one transaction, the law chosen before the
// article.

#include <gtest/gtest.h>

#include <QApplication>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "platform/db/Query.h"
#include "records/FormVincularArtigo.h"

namespace {

const QString kSemArtigo =
    QStringLiteral("Favor escolher o Artigo a ser vinculado à(s) parte(s) selecionada(s).");

// Case 123 of the demonstration district: parties 1 and 2, neither linked
// to an article; article 6 is the Código Penal's art. 157.
constexpr int kParteA = 1;
constexpr int kParteB = 2;
const QString kArtigo = QStringLiteral("6");

class FormVincularArtigoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    FormCriado<TFormVincularArtigo> Abrir(const QList<int>& partes) {
        auto form = TFormModelo::Criar<TFormVincularArtigo>();
        form->DefinirPartesSelecionadas(partes);
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    // The law, then the article of its list, then the requester (empty: none).
    static void Escolher(TFormVincularArtigo& form, const QString& artigo,
                         const QString& solicitante) {
        form.intLeiId->SetLookupValue(QStringLiteral("1"));
        form.intArtigoIdEnter();
        form.intArtigoId->hidePopup();
        form.intArtigoId->SetLookupValue(artigo);
        form.intTipoSolicitanteId->SetLookupValue(solicitante);
    }

    // The requesters of the party's links to the article, "-" for none, by key.
    QString Vinculos(int parte) {
        return Valor(
                   QStringLiteral("select coalesce(string_agg(coalesce(intTipoSolicitanteId::text, "
                                  "'-'), ',' order by intProcessoParteArtigoId), '') from "
                                  "tblProcessoParteArtigo where intProcessoParteId = %1 and "
                                  "intArtigoId = %2")
                       .arg(parte)
                       .arg(kArtigo))
            .toString();
    }
};

TEST_F(FormVincularArtigoTest, MostraAsPartesSelecionadasDaComarcaEOsArtigosDaAtual) {
    // Party 14 holds the demonstration link; party 13 of the same case,
    // not selected, is not listed.
    auto form = Abrir({14});
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vincular Artigo"));
    ASSERT_EQ(form->SqlPartesProcesso->RecordCount(), 1);
    EXPECT_EQ(form->SqlPartesProcesso->FieldByName(u"intProcessoParteId").AsInteger(), 14);
    ASSERT_EQ(form->SqlArtigoVinculado->RecordCount(), 1);
    EXPECT_EQ(form->SqlArtigoVinculado->FieldByName(u"strNumeroArtigo").AsString(),
              QStringLiteral("157"));
    EXPECT_EQ(form->SqlArtigoVinculado->FieldByName(u"intAno").AsInteger(), 1940);
    EXPECT_EQ(form->intTipoSolicitanteId->count(), 4);
    EXPECT_TRUE(form->Apagar->isHidden());
    EXPECT_TRUE(form->Inserir->isHidden());
    EXPECT_TRUE(form->Fechar->isEnabled());
    EXPECT_TRUE(mensagens.Textos().isEmpty());
}

TEST_F(FormVincularArtigoTest, LeiAntesDoArtigoEArtigoAntesDeSalvar) {
    auto form = Abrir({kParteA});
    form->intArtigoIdEnter();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Favor escolher a Lei.")});
    EXPECT_EQ(form->intArtigoId->count(), 0);

    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{kSemArtigo});
    EXPECT_EQ(Vinculos(kParteA), QString());

    // The article list holds the chosen law's articles only.
    form->intLeiId->SetLookupValue(QStringLiteral("2"));
    form->intArtigoIdEnter();
    form->intArtigoId->hidePopup();
    EXPECT_EQ(form->intArtigoId->count(),
              Contar(QStringLiteral("select count(*) from tblArtigo where intLeiId = 2")));
    EXPECT_EQ(form->intArtigoId->itemText(0), QStringLiteral("Art. 33  "));
}

TEST_F(FormVincularArtigoTest, SolicitanteDecideSeHaNovoVinculo) {
    struct Caso {
        const char* nome;
        const char* existentes;  // SQL values of requesters already linked; "" none
        const char* escolhido;   // "" none
        const char* depois;
    };
    const Caso casos[] = {
        {"nenhum vínculo", "", "", "-"},
        {"já sem solicitante", "(null::integer)", "", "-"},
        {"já com solicitante, sem solicitante", "(1)", "", "1"},
        {"só sem solicitante, com solicitante", "(null::integer)", "2", "-,2"},
        {"outro solicitante", "(1)", "2", "1,2"},
        {"mesmo solicitante", "(2)", "2", "2"},
    };
    auto form = Abrir({kParteA});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ExecutarAdmin(
            QStringLiteral("delete from tblProcessoParteArtigo where intProcessoParteId = %1")
                .arg(kParteA));
        if (*c.existentes)
            sessao->Conexao.Executar(
                QStringLiteral("insert into tblProcessoParteArtigo (intProcessoParteId, "
                               "intArtigoId, intTipoSolicitanteId) select %1, %2, s from "
                               "(values %3) v(s)")
                    .arg(kParteA)
                    .arg(kArtigo, QString::fromUtf8(c.existentes)));
        Escolher(*form, kArtigo, QString::fromUtf8(c.escolhido));
        form->SalvarClick();
        EXPECT_EQ(Vinculos(kParteA), QString::fromUtf8(c.depois));
        // The list shows the party's links after the save, and New cleared the choice.
        EXPECT_EQ(form->SqlArtigoVinculado->RecordCount(),
                  QString::fromUtf8(c.depois).split(u',').size());
        EXPECT_TRUE(form->intArtigoId->LookupValue().isEmpty());
    }
    EXPECT_TRUE(mensagens.Textos().isEmpty());
}

TEST_F(FormVincularArtigoTest, DuasPartesRecebemOArtigoUmaVezCada) {
    // One of them already has it: it gets no second row.
    sessao->Conexao.Executar(
        QStringLiteral("insert into tblProcessoParteArtigo (intProcessoParteId, intArtigoId) "
                       "values (%1, %2)")
            .arg(kParteB)
            .arg(kArtigo));
    auto form = Abrir({kParteA, kParteB});
    ASSERT_EQ(form->SqlPartesProcesso->RecordCount(), 2);
    Escolher(*form, kArtigo, QString());
    form->SalvarClick();
    EXPECT_EQ(Vinculos(kParteA), QStringLiteral("-"));
    EXPECT_EQ(Vinculos(kParteB), QStringLiteral("-"));
    form->SalvarClick();  // nothing chosen any more
    EXPECT_EQ(mensagens.Ultima(), kSemArtigo);
    Escolher(*form, kArtigo, QString());
    form->SalvarClick();  // and again: still once each
    EXPECT_EQ(Vinculos(kParteA), QStringLiteral("-"));
    EXPECT_EQ(Vinculos(kParteB), QStringLiteral("-"));
    // Nobody outside the selection was touched.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoParteArtigo where "
                                    "intArtigoId = %1")
                         .arg(kArtigo)),
              2);
}

TEST_F(FormVincularArtigoTest, FalhaNumaParteNaoVinculaNenhuma) {
    auto form = Abrir({kParteA, kParteB});
    // The insert of the party listed second fails on the server, after the
    // first one's went through.
    const int segunda = Contar(
        QStringLiteral(
            "select pp.intProcessoParteId from tblProcessoParte pp join tblParte p using (intParteId)"
            " where pp.intProcessoParteId in (%1, %2) order by p.strParte offset 1 limit 1")
            .arg(kParteA)
            .arg(kParteB));
    ExecutarAdmin(
        QStringLiteral("create function fnRecusaTeste() returns trigger language plpgsql as $$"
                       " begin if new.intProcessoParteId = %1 then raise exception "
                       "'Parte recusada pelo teste.'; end if; return new; end $$;"
                       " create trigger trgRecusaTeste before insert on tblProcessoParteArtigo"
                       " for each row execute function fnRecusaTeste()")
            .arg(segunda));
    Escolher(*form, kArtigo, QStringLiteral("1"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Parte recusada pelo teste.")});
    EXPECT_EQ(Vinculos(kParteA), QString());
    EXPECT_EQ(Vinculos(kParteB), QString());
}

TEST_F(FormVincularArtigoTest, BancoRecusaOMesmoVinculoDuasVezes) {
    ExecutarAdmin(
        QStringLiteral("insert into tblProcessoParteArtigo (intProcessoParteId, intArtigoId, "
                       "intTipoSolicitanteId) values (%1, %2, 3), (%1, %2, null)")
            .arg(kParteA)
            .arg(kArtigo));
    for (const char* solicitante : {"3", "null"}) {
        SCOPED_TRACE(solicitante);
        Query repetido(Admin(),
                       QStringLiteral("insert into tblProcessoParteArtigo (intProcessoParteId, "
                                      "intArtigoId, intTipoSolicitanteId) values (%1, %2, %3)")
                           .arg(kParteA)
                           .arg(kArtigo, QString::fromUtf8(solicitante)));
        EXPECT_ANY_THROW(repetido.ExecSQL());
    }
    EXPECT_EQ(Vinculos(kParteA), QStringLiteral("3,-"));
}

}  // namespace
