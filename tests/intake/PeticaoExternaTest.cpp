// The initial petition of an external distribution sector: a session
// without a sector, the courts a sector distributes to, reference cases of
// the sector's courts, and the registry office that files without a
// passive party and without a slip.

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>

#include "intake/FormCadastrarPeticaoInicialExterna.h"
#include "intake/PartesPeticao.h"
#include "support/AmbientePeticao.h"

namespace {

// The external distribution desk's clerk, whose menu receives these
// petitions; the sector his session claims is what each case varies.
class PeticaoExternaTest : public AmbientePeticao<TFormCadastrarPeticaoInicialExterna> {
  protected:
    void EntrarNoPerfil() override { EntrarComoPapel(QStringLiteral("rolDistribuicaoExterna")); }

    void Abrir(int setor) {
        sessao->SetorId = setor;
        AmbientePeticao::Abrir();
    }

    // The session as the excepted registry office, or as another one.
    void Sessao(bool excetuada) {
        sessao->ComarcaId = excetuada ? 1 : 2101;
        sessao->CartorioId = excetuada ? 202 : 1;
        sessao->PerfilId = excetuada ? 21 : 3;
    }

    QSet<int> VarasOferecidas() {
        QSet<int> varas;
        for (form->Distribuicao->SqlVara->First(); !form->Distribuicao->SqlVara->Eof();
             form->Distribuicao->SqlVara->Next())
            varas.insert(form->Distribuicao->SqlVara->FieldByName("intVaraId").AsInteger());
        return varas;
    }
};

TEST_F(PeticaoExternaTest, SemSetorOFormularioNaoPodeSerUsado) {
    Abrir(-1);
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral(
                               "[ERRO]: Id do setor não está definido. Por favor, informe ao "
                               "setor de informática este erro")});
    EXPECT_FALSE(form->AreaCliente->isEnabled());
    EXPECT_FALSE(form->SqlSetorDistribuicao->Active());
    EXPECT_FALSE(form->Salvar->isEnabled());
    EXPECT_EQ(form->lblSetorID->text(), QStringLiteral("Setor"));
}

TEST_F(PeticaoExternaTest, VarasDaCompetenciaSaoAsDoSetorOuTodasSemLinhas) {
    // Competence 1 is judged by courts 1 and 10 of the district.
    struct Caso {
        int setor;
        int competencia;
        QSet<int> varas;
    };
    const Caso casos[] = {
        {5, 1, {1, 10}},  // a sector without courts of its own sees every court
        {2, 1, {1}},     {205, 1, {1}}, {3, 1, {}},  // its only court does not judge the competence
        {205, 2, {2}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.setor);
        Abrir(caso.setor);
        EXPECT_TRUE(Mensagens().isEmpty());
        EXPECT_EQ(form->lblSetorID->text(), QString::number(caso.setor));
        form->Classificacao->intCompetenciaId->setText(QString::number(caso.competencia));
        form->TabDistribuicaoEnter();
        EXPECT_EQ(VarasOferecidas(), caso.varas);
        // Entering again (another competence chosen in between) keeps the
        // sector's restriction.
        form->TabDistribuicaoEnter();
        EXPECT_EQ(VarasOferecidas(), caso.varas);
        form.reset();
    }
}

TEST_F(PeticaoExternaTest, ProcessoReferenciaDeveSerDeUmaVaraDoSetor) {
    // Case 125 lies in court 1 (civil); another case in court 2 (criminal).
    const int daVaraUm = 125;
    const int daVaraDois =
        Valor(QStringLiteral("select intProcessoId from viewProcesso"
                             " where intMunicipioComarcaId = 2101 and intVaraId = 2"
                             " order by intProcessoId limit 1"))
            .toInt();
    ASSERT_GT(daVaraDois, 0);
    const QString recusa = QStringLiteral(
        "Não existe nenhum processo com este número para a sua vara.!\rPor favor digite um número "
        "de processo válido!");
    struct Caso {
        const char* nome;
        int setor;
        int competencia;
        int processo;
        bool aceito;
    };
    const Caso casos[] = {
        {"da vara do setor", 2, 1, daVaraUm, true},
        {"de outra vara", 2, 2, daVaraDois, false},
        {"da segunda vara do setor", 1, 2, daVaraDois, true},
        {"setor sem varas próprias", 5, 2, daVaraDois, true},
        {"inexistente", 2, 1, 999999, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Abrir(caso.setor);
        form->Classificacao->intCompetenciaId->setText(QString::number(caso.competencia));
        form->Distribuicao->intProcessoReferenciaId->setText(QString::number(caso.processo));
        form->Distribuicao->intProcessoReferenciaIdExit();
        EXPECT_EQ(Mensagens(), caso.aceito ? QStringList{} : QStringList{recusa});
        EXPECT_FALSE(form->Distribuicao->SqlProcessoReferencia->Active());
        form.reset();
    }
}

// At "Distribuir" the reference case is typed as a case number: the check of
// the sector's courts runs there too, after the petition's own checks.
TEST_F(PeticaoExternaTest, DependenciaDeOutraVaraERecusadaAoDistribuir) {
    // Sector 2 distributes to court 1 only; civil matters (competence 1) go
    // to courts 1 and 10.
    const int daVaraUm = 125;
    ExecutarAdmin(QStringLiteral(
        "update tblDistribuicao set intVaraId = 10"
        " where intMunicipioComarcaId = 2101 and intProcessoId = ("
        "   select intProcessoId from viewProcesso where intMunicipioComarcaId = 2101"
        "      and intVaraId = 1 and intProcessoId <> 125 order by intProcessoId limit 1)"));
    const int daVaraDez =
        Valor(QStringLiteral("select intProcessoId from viewProcesso"
                             " where intMunicipioComarcaId = 2101 and intVaraId = 10"
                             " order by intProcessoId limit 1"))
            .toInt();
    ASSERT_GT(daVaraDez, 0);
    struct Caso {
        const char* nome;
        int processo;
        QString recusa;  // empty: distributed
    };
    const Caso casos[] = {
        {"de outra vara", daVaraDez,
         QStringLiteral("Não existe nenhum processo com este número para a sua vara.!\rPor favor "
                        "digite um número de processo válido!")},
        {"inexistente", 999999,
         QStringLiteral("Não existe nenhum processo com este número!\rPor favor digite um número "
                        "de processo válido!")},
        {"da vara do setor", daVaraUm, QString()},
    };
    Abrir(2);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Preparar(1, 7);
        ASSERT_EQ(Ativa(), TFormCadastrarPeticaoInicial::AbaDistribuicao);
        EscolherTipo(2);
        form->Distribuicao->btnNumeroAntigoClick();
        form->Distribuicao->edtPesquisa->setText(QString::number(caso.processo));
        form->Distribuicao->strMotivo->setPlainText(QStringLiteral("Conexão com o processo"));
        Mensagens();
        const int antes = Contar(QStringLiteral("select count(*) from tblProcesso"));
        if (caso.recusa.isEmpty()) {
            EXPECT_GT(Distribuir(), 0) << Mensagens().join(u'|').toStdString();
            continue;
        }
        form->SalvarClick();
        EXPECT_EQ(Mensagens(), QStringList{caso.recusa});
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcesso")), antes);
        EXPECT_EQ(Ativa(), TFormCadastrarPeticaoInicial::AbaDistribuicao);
    }
}

TEST_F(PeticaoExternaTest, CartorioExcetuadoDispensaPartePassivaEBoleto) {
    struct Caso {
        bool excetuada;
        QStringList aoAvancar;
        bool avancou;
        bool boletoAceito;
        QStringList naDistribuicao;
        QStringList dataInvalida;
    };
    const Caso casos[] = {
        {true, {}, true, true, {}, {}},
        {false,
         {QStringLiteral("Defina o nome da parte passiva.")},
         false,
         false,
         {QStringLiteral("Por favor, informe o número do boleto!")},
         {QStringLiteral("Data Inválida!")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.excetuada);
        Sessao(false);
        Abrir(1);
        Sessao(caso.excetuada);
        mensagens.Limpar();

        // The active party is always required.
        form->Geral->Partes->bolAdvogadoNaoCadastrado->setChecked(true);
        form->SBProcessoClick();
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Defina o nome da parte ativa.")});

        form->Geral->Partes->strParteAtiva->setText(QStringLiteral("MARIA DAS DORES PEREIRA"));
        form->SBProcessoClick();
        EXPECT_EQ(Mensagens(), caso.aoAvancar);
        EXPECT_EQ(form->AbaVisivel(TFormCadastrarPeticaoInicial::AbaClassificacao), caso.avancou);

        // The slip number left empty.
        form->Custas->lblValorAcao->setText(QStringLiteral("Valor da Ação: R$ 1.000,00"));
        form->Custas->intBoletoId->clear();
        form->Custas->intBoletoIdExit();
        EXPECT_EQ(form->Custas->lblValorAcao->text(),
                  caso.excetuada ? QStringLiteral("Valor da Ação:")
                                 : QStringLiteral("Valor da Ação: R$ 1.000,00"));
        EXPECT_EQ(form->VerificarBoletoNaDistribuicao(), caso.boletoAceito);
        EXPECT_EQ(Mensagens(), caso.naDistribuicao);

        form->Custas->dtaPagamento->setText(QStringLiteral("31/02/2026"));
        form->Custas->dtaPagamentoExit();
        EXPECT_EQ(Mensagens(), caso.dataInvalida);
        form.reset();
    }
}

TEST_F(PeticaoExternaTest, DistribuidaDeixaFormularioVazioERecusadaMantemOQueFoiDigitado) {
    Abrir(1);
    // A new civil petition with legal aid, on the distribution tab with the
    // free draw chosen.
    const auto preparar = [this] {
        Preparar(1, 7);
        ASSERT_EQ(Ativa(), TFormCadastrarPeticaoInicial::AbaDistribuicao);
        EscolherTipo(1);
        mensagens.Limpar();
    };

    // Refused by the procedure (a class of another competence): everything
    // typed stays for a correction.
    preparar();
    form->intClasseCNJId->setText(QStringLiteral("283"));
    form->SalvarClick();
    ASSERT_FALSE(Mensagens().isEmpty());
    EXPECT_FALSE(form->DistribuicaoFeita);
    EXPECT_EQ(form->Geral->Partes->strParteAtiva->text(), QStringLiteral("AUTORA DA SILVA"));
    EXPECT_EQ(form->Geral->Partes->strPartePassiva->text(), QStringLiteral("RÉU DE SOUZA"));
    EXPECT_TRUE(form->AbaVisivel(TFormCadastrarPeticaoInicial::AbaDistribuicao));

    // Distributed: the result is shown and an empty petition follows.
    preparar();
    const int novo = Distribuir();
    ASSERT_GT(novo, 0) << Mensagens().join(u'|').toStdString();
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblProcesso where intMunicipioComarcaId = 2101"
                              " and intProcessoId = %1")
                   .arg(novo)),
        1);
    EXPECT_TRUE(form->Geral->Partes->strParteAtiva->text().isEmpty());
    EXPECT_TRUE(form->Geral->Partes->strPartePassiva->text().isEmpty());
    EXPECT_TRUE(form->intPeticaoInicialId->text().isEmpty());
    EXPECT_EQ(form->PagPeticaoInicial->currentIndex(), TFormCadastrarPeticaoInicial::AbaProcesso);
    EXPECT_FALSE(form->AbaVisivel(TFormCadastrarPeticaoInicial::AbaDistribuicao));
    EXPECT_TRUE(form->Salvar->isEnabled());
}

}  // namespace
