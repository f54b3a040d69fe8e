// "Secretaria / Oficial de Justiça" on the offscreen platform, logged on as
// the test user of the administration menu: a bailiff's links to one office
// never share a day, and the office keeps an active bailiff.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>

#include "admin/FormCartorioOficialJustica.h"
#include "framework/AmbienteFormularios.h"

namespace {

// Looked up as a whole entry in the list of messages, so it must match the form's text exactly.
const QString kSobreposto = QStringLiteral(
    "O oficial de justiça selecionado já se encontra cadastrado para o período informado. Por "
    "favor, reveja ou informe outro período.");
const QString kUnico = QStringLiteral(
    "Único Oficial em Atividade no Cartório.\rInsira outro oficial no cartorio. para poder "
    "realizar esta operação.");

class FormCartorioOficialJusticaTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal failure in the base SetUp ends only that function; without this check the
        // seeding and the form would go on over an environment that was never completed.
        if (HasFatalFailure()) return;
        // Office 96 starts each test with bailiff A (96700) holding two links: an open one from
        // 01/01/2025 and a closed one covering 2020. The years 2021 to 2024 are free, and bailiff
        // B (96701) has none. The rows go in before the form opens, so it lists them.
        ExecutarAdmin(QStringLiteral(
            "insert into tblCartorio (intCartorioId, intMunicipioComarcaId, strCartorio)"
            " values (96, 2101, 'SECRETARIA DE TESTE');"
            "insert into tblOficialJustica (intOficialJusticaId, strOficialJustica) values"
            " (96700, 'OFICIAL A'), (96701, 'OFICIAL B');"
            "insert into tblCartorioOficialJustica (intCartorioOficialJusticaId,"
            " intOficialJusticaId, intCartorioId, intMunicipioComarcaId, dtaInicio, dtaTermino)"
            " values (96700, 96700, 96, 2101, '2025-01-01', null),"
            "        (96701, 96700, 96, 2101, '2020-01-01', '2020-12-31')"));
        EntrarComoPapel(QStringLiteral("rolAdministracao"));
        form = TFormModelo::Criar<TFormCartorioOficialJustica>();
        form->show();
        QApplication::setActiveWindow(form.get());
    }

    void TearDown() override {
        form.reset();
        AmbienteFormularios::TearDown();
    }

    // Clears the messages first, so the list returned belongs to this inclusion alone; an empty
    // list means it was saved without a word. Dates are written dd/MM/yyyy, and an empty end
    // leaves the link open.
    QStringList Incluir(int oficial, const QString& inicio, const QString& termino) {
        mensagens.Limpar();
        form->InserirClick();
        form->intCartorioId->SetLookupValue(QStringLiteral("96"));
        form->intOficialJusticaId->SetLookupValue(QString::number(oficial));
        form->dtaInicio->setText(inicio);
        form->dtaTermino->setText(termino);
        form->SalvarClick();
        return mensagens.Textos();
    }

    // Asks the database and not the form's list, and counts closed links as well as open ones.
    int Links(int oficial) {
        return Contar(QStringLiteral("select count(*) from tblCartorioOficialJustica"
                                     " where intCartorioId = 96 and intOficialJusticaId = %1")
                          .arg(oficial));
    }

    FormCriado<TFormCartorioOficialJustica> form;
};

TEST_F(FormCartorioOficialJusticaTest, PeriodosDeUmOficialNaoSeEncontram) {
    EXPECT_EQ(form->Titulo->text(), QStringLiteral("Secretaria / Oficial de Justiça"));
    struct Caso {
        const char* nome;
        QString inicio;
        QString termino;
        bool recusado;
    };
    // Both ends of a period count: starting on 31/12/2020 already shares the last day of the 2020
    // link. The open link has no end, so January 2030 falls inside it, and an open period from
    // 01/01/2024 runs into it in 2025. All of 2021 fits between the two. The reversed period is
    // not reported as an overlap.
    const Caso casos[] = {
        {"tocando o fim", QStringLiteral("31/12/2020"), QStringLiteral("10/01/2021"), true},
        {"dentro", QStringLiteral("01/06/2020"), QStringLiteral("30/06/2020"), true},
        {"contendo", QStringLiteral("01/01/2019"), QStringLiteral("31/12/2021"), true},
        {"contra o aberto", QStringLiteral("01/01/2030"), QStringLiteral("31/01/2030"), true},
        {"aberto que alcança o aberto", QStringLiteral("01/01/2024"), QString(), true},
        {"término antes do início", QStringLiteral("10/01/2021"), QStringLiteral("01/01/2021"),
         false},
        {"entre os dois", QStringLiteral("01/01/2021"), QStringLiteral("31/12/2021"), false},
    };
    for (const Caso& c : casos) {
        const int antes = Links(96700);
        const QStringList textos = Incluir(96700, c.inicio, c.termino);
        EXPECT_EQ(textos.contains(kSobreposto), c.recusado) << c.nome;
        if (c.recusado) {
            // A refused period must also leave no row behind.
            EXPECT_EQ(Links(96700), antes) << c.nome;
        }
        form->ApagarClick();
    }
    // The two seeded links and one new one, the period of 2021.
    EXPECT_EQ(Links(96700), 3);
    // Incluir empties the list on every pass, so what is left was said in the last one, by its
    // save or by ApagarClick.
    EXPECT_EQ(mensagens.Textos().isEmpty(), false);
    // Another bailiff may share the period freely.
    EXPECT_EQ(Incluir(96701, QStringLiteral("01/06/2020"), QStringLiteral("30/06/2020")),
              QStringList{});
    // June 2020 was refused to A in the "dentro" case; B gets it in the same office, so periods
    // are compared per bailiff.
    EXPECT_EQ(Links(96701), 1);
    // The form now stands on B's new link. It ended in 2020 and so reads Inativo, and its office
    // and start date are locked.
    EXPECT_EQ(form->SqlPrincipal->FieldByName(u"strStatus").AsString(), QStringLiteral("Inativo"));
    EXPECT_FALSE(form->intCartorioId->isEnabled());
    EXPECT_FALSE(form->dtaInicio->isEnabled());
}

// Closing or deleting the only active link of the office is refused; with
// another bailiff active it goes.
TEST_F(FormCartorioOficialJusticaTest, OficinaNuncaFicaSemOficialAtivo) {
    // In the form's date format; the query below compares the stored end with the database's
    // current_date.
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    ASSERT_TRUE(form->SqlPrincipal->Locate(u"intCartorioOficialJusticaId", 96700));
    EXPECT_EQ(form->SqlPrincipal->FieldByName(u"strStatus").AsString(), QStringLiteral("Ativo"));
    // An end of today is enough to count as leaving the office without a bailiff, though the day
    // is not over.
    form->dtaTermino->setText(hoje);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), kUnico);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblCartorioOficialJustica"
                                    " where intCartorioOficialJusticaId = 96700"
                                    " and dtaTermino is null")),
              1);
    mensagens.Limpar();
    form->ApagarClick();
    // The refusal is the sole message, so it comes before any question about deleting.
    EXPECT_EQ(mensagens.Textos(), QStringList{kUnico});

    // Bailiff B takes office; A's link may close.
    EXPECT_EQ(Incluir(96701, QStringLiteral("01/01/2025"), QString()), QStringList{});
    // Including B moved the form to B's link, so it has to return to A's before editing.
    ASSERT_TRUE(form->SqlPrincipal->Locate(u"intCartorioOficialJusticaId", 96700));
    form->dtaTermino->setText(hoje);
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    // The same change was refused above; with B active the form only asks for confirmation.
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Deseja alterar o registro de ID = 96700 ?")});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblCartorioOficialJustica"
                                    " where intCartorioOficialJusticaId = 96700"
                                    " and dtaTermino = current_date")),
              1);
    // A link that serves nobody today goes after the question.
    ASSERT_TRUE(form->SqlPrincipal->Locate(u"intCartorioOficialJusticaId", 96701));
    // Here 96701 is the key of A's closed link of 2020, not bailiff B, who bears the same number
    // in another table.
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Deseja apagar o registro selecionado?")});
    // A had two links; the one of 2020 is gone and the one closed today remains.
    EXPECT_EQ(Links(96700), 1);
}

}  // namespace
