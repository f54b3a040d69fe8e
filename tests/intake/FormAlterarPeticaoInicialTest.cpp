// The petition alteration screen on the demonstration cases (123: civil, competence 1, class 7,
// an 11-digit slip; 201: a 17-digit slip), with the class and subject trees read from a
// reference-table cache built for the test.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "framework/dmXML.h"
#include "intake/FormAlterarPeticaoInicial.h"
#include "intake/PartesPeticao.h"

namespace {

class FormAlterarPeticaoInicialTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pasta_.isValid());
        cacheAnterior_ = qgetenv("LUMORAPG_CACHE_DIR");
        qputenv("LUMORAPG_CACHE_DIR", pasta_.filePath(QStringLiteral("xml")).toUtf8());
        new TdmXML(janela.get(), sessao->Conexao, sessao->ComarcaId, QStringLiteral("3.0.0"));
    }

    void TearDown() override {
        form.reset();
        qputenv("LUMORAPG_CACHE_DIR", cacheAnterior_);
        AmbienteFormularios::TearDown();
    }

    void Abrir(int processo = 123) {
        form = TFormModelo::Criar<TFormAlterarPeticaoInicial>();
        form->intProcessoId->setText(QString::number(processo));
        form->show();
    }

    FormCriado<TFormAlterarPeticaoInicial> form;

  private:
    QTemporaryDir pasta_;
    QByteArray cacheAnterior_;
};

TEST_F(FormAlterarPeticaoInicialTest, LoadsTheCaseWithItsSlipLayoutAndTabs) {
    Abrir(123);
    EXPECT_TRUE(
        form->Titulo->text().startsWith(QStringLiteral("Alterar Petição Inicial - Processo nº ")));
    EXPECT_TRUE(form->Titulo->text().endsWith(QStringLiteral(" - 123")));
    EXPECT_EQ(
        form->Partes->strParteAtiva->text(),
        Valor(QStringLiteral("select strParteAtiva from tblProcesso where intProcessoId = 123"))
            .toString());
    // A recorded 11-digit slip: its layout, and the Costs tab closed to changes.
    EXPECT_EQ(form->rdgTipoBoleto->ItemIndex(), 0);
    EXPECT_EQ(form->intNumeroBoleto->width(), 120);
    EXPECT_TRUE(form->intNumeroBoleto->text().startsWith(QStringLiteral("12345678901")));
    EXPECT_FALSE(form->TabCustas->isEnabled());
    EXPECT_EQ(form->strCompetencia->LookupValue(), QStringLiteral("1"));
    EXPECT_EQ(form->intClasseCNJId->text(), QStringLiteral("7"));
    EXPECT_FALSE(form->AbaVisivel(AbaAlteracaoCartaPrecatoria));
    EXPECT_FALSE(form->AbaVisivel(AbaAlteracaoInquerito));
    EXPECT_TRUE(form->Salvar->isEnabled());
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();

    form->close();
    Abrir(201);
    EXPECT_EQ(form->rdgTipoBoleto->ItemIndex(), 1);
    EXPECT_EQ(form->intNumeroBoleto->width(), 150);
}

TEST_F(FormAlterarPeticaoInicialTest, ACaseThatFailsToLoadCannotBeSaved) {
    Abrir(999999);
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Erro ao carregar informações do processo"));
    EXPECT_FALSE(form->Salvar->isEnabled());
    form->SalvarClick();
    EXPECT_EQ(mensagens.registros.size(), 1);
}

TEST_F(FormAlterarPeticaoInicialTest, CompetenceSixComesUpSecret) {
    Admin().Executar(
        QStringLiteral("update tblProcesso set intCompetenciaId = 6, bolSegredoJustica = 'N'"
                       " where intProcessoId = 124 and intMunicipioComarcaId = 2101"));
    Abrir(124);
    EXPECT_TRUE(form->bolSegredoJustica->isChecked());
}

TEST_F(FormAlterarPeticaoInicialTest, DutyDatesOutsideOfficeHoursAndNotAheadOfTheClock) {
    Abrir(123);
    struct Caso {
        const char* data;
        bool aceita;
    };
    // 06/03/2024 is a Wednesday, 09/03/2024 a Saturday.
    const Caso casos[] = {{"06/03/2024 10:00", false},
                          {"06/03/2024 07:59", true},
                          {"06/03/2024 18:00", true},
                          {"09/03/2024 10:00", true},
                          {"09/03/2099 10:00", false}};
    form->bolPlantao->setChecked(true);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.data);
        mensagens.Limpar();
        form->dtaPlantao->setText(QString::fromLatin1(caso.data));
        form->dtaPlantaoExit();
        if (caso.aceita)
            EXPECT_TRUE(mensagens.Textos().isEmpty());
        else
            EXPECT_EQ(mensagens.Ultima(), QStringLiteral("A data do plantão não é válida."));
    }
}

TEST_F(FormAlterarPeticaoInicialTest, SavesEveryChangeInOneCallAndCloses) {
    Abrir(123);
    form->Partes->strParteAtiva->setText(QStringLiteral("AUTORA ALTERADA"));
    form->Partes->strPartePassiva->setText(QStringLiteral("RÉU ALTERADO"));
    form->monAcao->setText(QStringLiteral("2.500,75"));
    form->intVolumes->setValue(3);
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Operação feita com sucesso")});
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Valor(QStringLiteral("select strParteAtiva || '/' || strPartePassiva || '/' ||"
                                   " monAcao || '/' || intVolumes from tblProcesso"
                                   " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
                  .toString(),
              QStringLiteral("AUTORA ALTERADA/RÉU ALTERADO/2500.75/3"));
}

TEST_F(FormAlterarPeticaoInicialTest, RefusalsBeforeTheCallWriteNothingAndKeepTheForm) {
    const QString antes =
        Valor(QStringLiteral(
                  "select strParteAtiva || '/' || coalesce(strPartePassiva, '') from tblProcesso"
                  " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
            .toString();
    Abrir(123);
    struct Caso {
        const char* nome;
        std::function<void(TFormAlterarPeticaoInicial&)> preparar;
        const char* mensagem;
        int aba;
    };
    const std::vector<Caso> casos = {
        {"sem partes",
         [](auto& f) {
             f.Partes->strParteAtiva->clear();
             f.Partes->strPartePassiva->clear();
         },
         "Por favor, informe o Autor ou o Réu Ação!", AbaAlteracaoProcesso},
        {"valor inválido",
         [](auto& f) {
             f.Partes->strParteAtiva->setText(QStringLiteral("AUTORA"));
             f.monAcao->setText(QStringLiteral("x"));
         },
         "Informações sobre o valor da ação estão inválidas", AbaAlteracaoProcesso},
        {"classe mudada sem motivo",
         [](auto& f) {
             f.Partes->strParteAtiva->setText(QStringLiteral("AUTORA"));
             f.intClasseCNJId->setText(QStringLiteral("8"));
         },
         nullptr, -1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        form->close();
        Abrir(123);
        caso.preparar(*form);
        mensagens.Limpar();
        form->SalvarClick();
        ASSERT_FALSE(mensagens.Textos().isEmpty());
        if (caso.mensagem) {
            EXPECT_EQ(mensagens.Ultima(), QString::fromUtf8(caso.mensagem));
            EXPECT_EQ(form->PagPeticaoInicial->currentIndex(), caso.aba);
        }
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_EQ(
        Valor(QStringLiteral(
                  "select strParteAtiva || '/' || coalesce(strPartePassiva, '') from tblProcesso"
                  " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
            .toString(),
        antes);
}

TEST_F(FormAlterarPeticaoInicialTest, ASlipOfAnotherCaseIsRefused) {
    Abrir(124);
    form->rdgTipoBoleto->SetItemIndex(0);
    form->rdgTipoBoletoClick();
    form->intNumeroBoleto->setText(QStringLiteral("123456789012"));
    mensagens.Limpar();
    form->intNumeroBoletoExit();
    EXPECT_TRUE(mensagens.Textos().contains(
        QStringLiteral("O número de boleto informado já está cadastrado para outro processo.")))
        << mensagens.Textos().join('|').toStdString();
}

TEST_F(FormAlterarPeticaoInicialTest, RemovingTheSecondOfThreeSubjectsRenumbers) {
    Admin().Executar(QStringLiteral(
        "delete from tblProcessoAssunto where intProcessoId = 123 and intMunicipioComarcaId = 2101;"
        "select sp_CadastrarProcessoAssunto(123, 2101, a.intAssuntoCNJId, a.strAssuntoCNJ, 1)"
        "  from (select intAssuntoCNJId, strAssuntoCNJ from tblAssuntoCNJ f"
        "         where not exists (select from tblAssuntoCNJ c"
        "                            where c.intAssuntoCNJPaiId = f.intAssuntoCNJId)"
        "         order by intAssuntoCNJId limit 3) a;"));
    Abrir(123);
    ASSERT_EQ(form->grdAssuntos->rowCount(), 3);
    const QString terceiro = form->grdAssuntos->item(2, 1)->text();
    form->grdAssuntos->selectRow(1);
    mensagens.Responder(Resposta::Sim);
    form->btnRemoverAssuntoClick();
    ASSERT_EQ(form->grdAssuntos->rowCount(), 2);
    EXPECT_EQ(form->grdAssuntos->item(1, 1)->text(), terceiro);
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(intOrdem::text, ',' order by intOrdem)"
                                   "  from tblProcessoAssunto"
                                   " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
                  .toString(),
              QStringLiteral("1,2"));
    // Moving the first up changes nothing.
    form->grdAssuntos->selectRow(0);
    const QString primeiro = form->grdAssuntos->item(0, 1)->text();
    form->btnSubirAssuntoClick();
    EXPECT_EQ(form->grdAssuntos->item(0, 1)->text(), primeiro);
}

}  // namespace
