// Amending the parties of demonstration case 123: a new link, the
// re-activation of an excluded link on its own row, and the refusals that
// write nothing.

#include <gtest/gtest.h>

#include <QRadioButton>

#include "framework/AmbienteFormularios.h"
#include "records/FormAditarParteProcesso.h"

namespace {

class AditarParteTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(QStringLiteral(
            "update tblProcessoStatusHistorico set intProcessoStatusId = 1"
            " where intProcessoStatusHistoricoId = 123 and intMunicipioComarcaId = 2101"));
    }

    FormCriado<TFormAditarParteProcesso> Abrir(int processo) {
        auto form = TFormModelo::Criar<TFormAditarParteProcesso>();
        form->intProcessoId->setText(QString::number(processo));
        form->show();
        return form;
    }

    // Links of case 123 as "id:party:excluded:amendment:exclusion", by id.
    QString Vinculos() {
        return Valor(
                   QStringLiteral(
                       "select string_agg(intProcessoParteId || ':' || intParteId || ':' || bolParteExcluida || ':'"
                       " || coalesce(strJustificativaAditamento, '-') || ':' || coalesce(strJustificativaExclusao, '-'),"
                       " ',' order by intProcessoParteId)"
                       "  from tblProcessoParte where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
            .toString();
    }
};

TEST_F(AditarParteTest, ProcessoQueNaoTramitaFechaOFormulario) {
    // A suspended case does not move.
    ExecutarAdmin(
        QStringLiteral("update tblProcessoStatusHistorico set intProcessoStatusId = 2"
                       " where intProcessoId = 124 and intMunicipioComarcaId = 2101"));
    auto form = Abrir(124);
    EXPECT_TRUE(form->StatusInvalido);
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Status do processo inválido para esta operação.")});
    EXPECT_FALSE(form->isVisible());
}

struct CasoAditamento {
    const char* nome;
    bool juridica;
    QString busca;
    int participacao;
    QString justificativa;
    QString mensagem;  // the last message
    QString vinculos;  // afterwards; empty: as before
};

class Aditamento : public AditarParteTest, public ::testing::WithParamInterface<CasoAditamento> {};

TEST_P(Aditamento, GravaOuRecusa) {
    const CasoAditamento& c = GetParam();
    auto form = Abrir(123);
    const QString antes = Vinculos();
    (c.juridica ? form->rbParteJuridica : form->rbParteFisica)->setChecked(true);
    form->edtNome->setText(c.busca);
    form->Pesquisar();
    form->intTipoParticipacaoId->SetLookupValue(QString::number(c.participacao));
    form->strJustificativaAditamento->setPlainText(c.justificativa);
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), c.mensagem);
    EXPECT_EQ(Vinculos(), c.vinculos.isEmpty() ? antes : c.vinculos);
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Aditamentos, Aditamento,
    ::testing::Values(
        // Party 6 was excluded: its own row (24) comes back, keeping the old justification.
        CasoAditamento{
            "reativa_excluida", false, QStringLiteral("SEBASTIÃO"), 2,
            QStringLiteral("Citação d'ofício"), QStringLiteral("Parte Aditada!"),
            QStringLiteral(
                "1:1:N:-:-,2:2:N:-:-,24:6:N:Citação d'ofício:Ilegitimidade passiva reconhecida")},
        CasoAditamento{
            "nova_juridica", true, QStringLiteral("BANCO SERRA"), 4,
            QStringLiteral("Litisconsórcio"), QStringLiteral("Parte Aditada!"),
            QStringLiteral("1:1:N:-:-,2:2:N:-:-,24:6:S:-:Ilegitimidade passiva reconhecida,"
                           "25:7:N:Litisconsórcio:-")},
        CasoAditamento{"ja_vinculada",
                       false,
                       QStringLiteral("JOSÉ APARECIDO"),
                       1,
                       QStringLiteral("Motivo"),
                       QStringLiteral("Esta parte ja esta vinculada ao processo!"),
                       {}},
        CasoAditamento{"sem_justificativa",
                       false,
                       QStringLiteral("CARLOS EDUARDO"),
                       2,
                       QStringLiteral("  "),
                       QStringLiteral("É Necessário Preencher a Justificativa."),
                       {}},
        CasoAditamento{"sem_participacao",
                       false,
                       QStringLiteral("CARLOS EDUARDO"),
                       0,
                       QStringLiteral("Motivo"),
                       QStringLiteral("Tipo de Participação inválido!"),
                       {}}),
    [](const ::testing::TestParamInfo<CasoAditamento>& info) {
        return std::string(info.param.nome);
    });

TEST_F(AditarParteTest, ParteSemDocumentoNaoEEncontrada) {
    ExecutarAdmin(
        QStringLiteral("insert into tblParte (intParteId, strParte, intTipoParteId, intMunicipioId)"
                       " values (16, 'LUCAS SEM DOCUMENTO', 1, 2101)"));
    auto form = Abrir(123);
    form->edtNome->setText(QStringLiteral("LUCAS SEM"));
    form->Pesquisar();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Nenhum registro Encontrado!")});
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Nenhuma parte selecionada!"));
}

}  // namespace
