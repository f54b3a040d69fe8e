// "Vara Juiz" on the offscreen platform: the overlap warnings (blocking for
// the restricted administrator of the menu, advisory for the unrestricted
// one), the titular rule and the judge's activity before a link changes or
// goes.

#include <gtest/gtest.h>

#include <QApplication>

#include "admin/FormVaraJuiz.h"
#include "framework/AmbienteFormularios.h"

namespace {

const QString kRepetido = QStringLiteral(
    "Juiz já está cadastrado nessa vara com essa situação nesse período. Favor verifique!");
const QString kTitular = QStringLiteral(
    "Já existe um Juiz TITULAR cadastrado para essa vara e período informado. Favor Verifique!");

class FormVaraJuizTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(QStringLiteral(
            "insert into tblTipoSituacaoJuiz (intTipoSituacaoJuizId, strTipoSituacaoJuiz,"
            " bolSituacaoAtiva) values (12, 'Titular da Turma', 'S') on conflict do nothing;"
            "insert into tblJuiz (intJuizId, intMatriculaId, strJuiz) values"
            " (96600, 96600, 'JUIZ A'), (96601, 96601, 'JUIZ B'), (96602, 96602, 'JUIZ C');"
            "insert into tblVaraJuiz (intVaraJuizId, intMunicipioComarcaId, intVaraId, intJuizId,"
            " dtaInicio, dtaTermino, intTipoSituacaoJuizId) values"
            " (96600, 2101, 1, 96600, '2030-03-01', '2030-03-20', 2),"
            " (96601, 2101, 1, 96602, '2030-01-01', null, 3),"
            " (96602, 2101, 2, 96600, '2030-01-01', '2030-12-31', 12)"));
    }

    FormCriado<TFormVaraJuiz> Abrir() {
        auto form = TFormModelo::Criar<TFormVaraJuiz>();
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    // A new link typed in and saved; the messages it gave.
    QStringList Incluir(TFormVaraJuiz& form, int vara, int juiz, int situacao, const char* inicio,
                        const char* termino) {
        mensagens.Limpar();
        form.InserirClick();
        form.intVaraId->SetLookupValue(QString::number(vara));
        form.intJuizId->SetLookupValue(QString::number(juiz));
        form.intTipoSituacaoJuizId->SetLookupValue(QString::number(situacao));
        form.dtaInicio->setText(QString::fromLatin1(inicio));
        form.dtaTermino->setText(QString::fromLatin1(termino));
        form.SalvarClick();
        return mensagens.Textos();
    }

    int Links(int juiz) {
        return Contar(
            QStringLiteral("select count(*) from tblVaraJuiz where intJuizId = %1").arg(juiz));
    }
};

// Judge B beside judge A (substitute, 01–20/03) and judge C (auxiliary,
// open since January) in court 1; the restricted administrator is stopped
// where the periods meet.
TEST_F(FormVaraJuizTest, SobreposicoesParamOAdministradorRestrito) {
    EntrarComoPapel(QStringLiteral("rolAdministracao"));
    auto form = Abrir();
    EXPECT_EQ(form->Titulo->text(), QStringLiteral("Vara Juiz"));
    struct Caso {
        const char* nome;
        int vara;
        int situacao;
        const char* inicio;
        const char* termino;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {"tocando o fim", 1, 2, "20/03/2030", "25/03/2030", {kRepetido}},
        {"tocando o início", 1, 2, "20/02/2030", "01/03/2030", {kRepetido}},
        {"dentro", 1, 2, "05/03/2030", "06/03/2030", {kRepetido}},
        {"contendo", 1, 2, "01/02/2030", "30/04/2030", {kRepetido}},
        {"contra o aberto", 1, 3, "01/06/2031", "30/06/2031", {kRepetido}},
        {"titular", 2, 12, "01/06/2030", "30/06/2030", {kTitular}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Incluir(*form, c.vara, 96601, c.situacao, c.inicio, c.termino), c.mensagens)
            << c.nome;
        EXPECT_EQ(Links(96601), 0) << c.nome;
        form->ApagarClick();
    }
    // After judge A's period the substitute link is free.
    EXPECT_EQ(Incluir(*form, 1, 96601, 2, "21/03/2030", "25/03/2030"), QStringList{});
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblVaraJuiz where intJuizId = 96601"
                              " and intVaraId = 1 and dtaInicio = '2030-03-21'"
                              " and dtaTermino = '2030-03-25' and intTipoSituacaoJuizId = 2")),
        1);
    EXPECT_FALSE(form->intVaraId->isEnabled());
    EXPECT_EQ(form->SqlPrincipal->FieldByName(u"intJuizId").AsInteger(), 96601);

    // A district of type 3 holds several titulars in one court and period.
    ExecutarAdmin(
        QStringLiteral("update tblMunicipio set intTipoComarcaId = 3"
                       " where intMunicipioId = 2101"));
    EXPECT_EQ(Incluir(*form, 2, 96601, 12, "01/06/2030", "30/06/2030"), QStringList{});
    EXPECT_EQ(Links(96601), 2);
}

// The unrestricted administrator is warned and saves all the same.
TEST_F(FormVaraJuizTest, AdministradorIrrestritoEAvisadoESalva) {
    EntrarComo(UsuarioPapel{QStringLiteral("admin"), QStringLiteral("perfil_administrador"), 1, 11,
                            5, -1});
    auto form = Abrir();
    EXPECT_EQ(Incluir(*form, 1, 96601, 2, "20/03/2030", "25/03/2030"), QStringList{kRepetido});
    EXPECT_EQ(Links(96601), 1);
}

// Judge A's distribution in his period: the restricted administrator may
// neither move the period off it nor delete the link; a link without
// activity goes after the question.
TEST_F(FormVaraJuizTest, AtividadeGuardaOVinculo) {
    ExecutarAdmin(QStringLiteral(
        "update tblDistribuicao set intJuizId = 96600, dtaDistribuicao = '2030-03-10'"
        " where intDistribuicaoId = (select min(intDistribuicaoId) from tblDistribuicao"
        " where intMunicipioComarcaId = 2101 and intVaraId = 1)"));
    EntrarComoPapel(QStringLiteral("rolAdministracao"));
    auto form = Abrir();
    ASSERT_TRUE(form->SqlPrincipal->Locate(u"intVaraJuizId", 96600));
    form->dtaInicio->setText(QStringLiteral("15/03/2030"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Juiz possui as seguintes atividades no período de 01/03/2030 a "
                             "20/03/2030:\r\r - 1 Distribuição(ões)\rImpossível ALTERAR o juiz "
                             "para o período informado."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblVaraJuiz where intVaraJuizId = 96600"
                                    " and dtaInicio = '2030-03-01'")),
              1);
    // A new period that still holds it changes freely.
    mensagens.Limpar();
    form->dtaInicio->setText(QStringLiteral("05/03/2030"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblVaraJuiz where intVaraJuizId = 96600"
                                    " and dtaInicio = '2030-03-05'")),
              1);

    ASSERT_TRUE(form->SqlPrincipal->Locate(u"intVaraJuizId", 96600));
    form->ApagarClick();
    EXPECT_TRUE(mensagens.Ultima().endsWith(
        QStringLiteral("Impossível EXCLUIR Juiz dessa vara e período.")));
    EXPECT_EQ(Links(96600), 2);

    ASSERT_TRUE(form->SqlPrincipal->Locate(u"intVaraJuizId", 96602));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Deseja excluir o juiz desta vara e período?")});
    EXPECT_EQ(Links(96600), 1);
}

}  // namespace
