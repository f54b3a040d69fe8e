// The penal-execution calculator as the registry office opens it from its
// menu: each group's checks with their "Aviso" boxes, the operation chosen
// by the "+"/"-" buttons shared by two groups, the fraction choice, the
// refusals that leave the results as they were, and "Novo Cálculo".

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "penal/AberturasPenal.h"
#include "penal/FormCalculadoraExecucaoPenal.h"
#include "support/ItemMenuTeste.h"
#include "support/MensagensRoteiro.h"
#include "support/PapeisTeste.h"

namespace {

QString Pena(QLineEdit* a, QLineEdit* m, QLineEdit* d) {
    return a->text() + u'y' + m->text() + u'm' + d->text() + u'd';
}

void Digitar(QLineEdit* a, QLineEdit* m, QLineEdit* d, const char* anos, const char* meses,
             const char* dias) {
    a->setText(QString::fromLatin1(anos));
    m->setText(QString::fromLatin1(meses));
    d->setText(QString::fromLatin1(dias));
}

class FormCalculadoraExecucaoPenal : public AmbienteFormularios {};

TEST_F(FormCalculadoraExecucaoPenal, GruposDaJanelaComSeusAvisos) {
    EntrarComo(kEscrivao);
    // "Calculadora de Execução Penal" of the registry office's menu opens it.
    AbridoresMenu abridores;
    RegistrarAberturasPenal(abridores);
    const ItemMenuPrincipal* item = ItemDoMenu("CalculadoradeExecuoPenal1");
    ASSERT_NE(item, nullptr);
    const AbridorItem* abridor = abridores.Procurar(*item);
    ASSERT_NE(abridor, nullptr);
    bool abriu = false;
    AoAbrirModal<TFormCalculadoraExecucaoPenal>([&](TFormCalculadoraExecucaoPenal* f) {
        abriu = f->windowTitle() == QStringLiteral("Calculadora de Execuções Penais");
        f->close();
    });
    JanelaDeTeste dona(janela.get());
    (*abridor)(dona, *item);
    EXPECT_TRUE(abriu);

    MensagensRoteiro roteiro;
    auto f = TFormModelo::Criar<TFormCalculadoraExecucaoPenal>(janela.get());
    f->show();
    EXPECT_EQ(f->OperacaoEscolhida(), TFormCalculadoraExecucaoPenal::Operacao::Nenhuma);
    EXPECT_EQ(f->rdgPercentual1->ItemIndex(), -1);

    // Difference of dates: both dates required, the later one first; equal
    // dates give nothing.
    const struct {
        const char* maior;
        const char* menor;
        const char* aviso;  // nullptr: computed
        const char* esperado;
    } diferencas[] = {
        {"", "10/03/2019", "Informe a data maior !", ""},
        {"15/08/2021", "", "Informe a data menor !", ""},
        {"10/03/2019", "15/08/2021", "Informe primeiro a Data Maior e depois a Data Menor !", ""},
        {"15/08/2021", "10/03/2019", nullptr, "2y5m5d"},
        {"12/12/12", "12/12/12", nullptr, "0y0m0d"},
    };
    for (const auto& c : diferencas) {
        SCOPED_TRACE(std::string(c.maior) + " - " + c.menor);
        f->ToolButton1Click();
        roteiro.Limpar();
        f->mskPData->setText(QString::fromLatin1(c.maior));
        f->mskSData->setText(QString::fromLatin1(c.menor));
        f->BitBtn3->click();
        if (c.aviso) {
            ASSERT_EQ(roteiro.registros.size(), 1);
            EXPECT_EQ(roteiro.registros[0].texto, QString::fromUtf8(c.aviso));
            EXPECT_EQ(roteiro.registros[0].tipo, TipoMensagem::Informacao);
            EXPECT_TRUE(f->mskAnoDt->text().isEmpty());
        } else {
            EXPECT_TRUE(roteiro.registros.isEmpty()) << roteiro.Ultima().toStdString();
            EXPECT_EQ(Pena(f->mskAnoDt, f->mskMesDt, f->mskDiaDt), QString::fromLatin1(c.esperado));
        }
    }

    // Sentences: nothing chosen does nothing; "+" and "-" choose; a longer
    // second sentence is refused and the result stays empty.
    Digitar(f->mskAnoPena, f->mskMesPena, f->mskDiaPena, "1", "0", "");
    Digitar(f->mskAnoSPena, f->mskMesSPena, f->mskDiaSPena, "", "", "45");
    f->BitBtn6->click();
    EXPECT_TRUE(f->mskAnoR->text().isEmpty());
    f->btSoma->click();
    f->BitBtn6->click();
    EXPECT_EQ(Pena(f->mskAnoR, f->mskMesR, f->mskDiaR), QStringLiteral("1y1m15d"));
    f->BitBtn5->click();
    EXPECT_TRUE(f->mskAnoR->text().isEmpty());  // choosing clears the result
    f->BitBtn6->click();
    EXPECT_EQ(Pena(f->mskAnoR, f->mskMesR, f->mskDiaR), QStringLiteral("0y10m15d"));
    roteiro.Limpar();
    Digitar(f->mskAnoSPena, f->mskMesSPena, f->mskDiaSPena, "1", "6", "0");
    f->BitBtn5->click();
    f->BitBtn6->click();
    EXPECT_EQ(roteiro.Textos(),
              QStringList{QStringLiteral("Informe primeiro a Pena Maior e depois a Pena Menor !")});
    EXPECT_TRUE(f->mskAnoR->text().isEmpty());

    // The fraction: nothing chosen does nothing; a sentence operation chosen
    // afterwards clears the fraction choice.
    Digitar(f->MaskEdit1, f->MaskEdit2, f->MaskEdit3, "5", "3", "10");
    f->BitBtn1->click();
    EXPECT_TRUE(f->MaskEdit7->text().isEmpty());
    const struct {
        int item;
        const char* esperada;
    } fracoes[] = {{0, "2y7m20d"}, {1, "1y9m3d"}, {2, "0y10m16d"}, {3, "3y6m7d"}};
    for (const auto& c : fracoes) {
        f->rdgPercentual1->SetItemIndex(c.item);
        f->BitBtn1->click();
        EXPECT_EQ(Pena(f->MaskEdit7, f->MaskEdit8, f->MaskEdit9), QString::fromLatin1(c.esperada))
            << c.item;
    }
    f->btSoma->click();
    EXPECT_EQ(f->rdgPercentual1->ItemIndex(), -1);

    // Date and sentence: a sentence operation chosen last shows the date
    // unchanged; "+" and "-"; a result before year 1 is refused and the
    // shown result stays.
    roteiro.Limpar();
    f->BitBtn7->click();
    EXPECT_EQ(roteiro.Textos(), QStringList{QStringLiteral("Informe a data da pena !")});
    f->mskData->setText(QStringLiteral("10/06/2020"));
    Digitar(f->mskPenaA, f->mskPenaM, f->mskDiaP, "0", "20", "");
    f->BitBtn7->click();
    EXPECT_EQ(f->mskDtResultado->text(), QStringLiteral("10/06/2020"));
    f->btMais->click();
    f->BitBtn6->click();  // a date operation chosen: the sentence group does nothing
    EXPECT_TRUE(f->mskAnoR->text().isEmpty());
    f->BitBtn7->click();
    EXPECT_EQ(f->mskDtResultado->text(), QStringLiteral("10/02/2022"));
    f->btMenos->click();
    f->mskData->setText(QStringLiteral("01/03/2021"));
    Digitar(f->mskPenaA, f->mskPenaM, f->mskDiaP, "", "", "29");
    f->BitBtn7->click();
    EXPECT_EQ(f->mskDtResultado->text(), QStringLiteral("31/01/2021"));
    roteiro.Limpar();
    Digitar(f->mskPenaA, f->mskPenaM, f->mskDiaP, "2021", "", "");
    f->BitBtn7->click();
    EXPECT_EQ(roteiro.registros.size(), 1);
    EXPECT_EQ(f->mskDtResultado->text(), QStringLiteral("31/01/2021"));
    // A count past 32 bits is no count: told, nothing computed.
    roteiro.Limpar();
    Digitar(f->mskPenaA, f->mskPenaM, f->mskDiaP, "", "", "2147483648");
    f->BitBtn7->click();
    EXPECT_EQ(roteiro.registros.size(), 1);
    EXPECT_EQ(f->mskDtResultado->text(), QStringLiteral("31/01/2021"));

    // "Novo Cálculo" empties every field but keeps the choices.
    f->rdgPercentual1->SetItemIndex(2);
    f->ToolButton2->click();
    for (QLineEdit* campo : f->findChildren<QLineEdit*>())
        EXPECT_TRUE(campo->text().isEmpty()) << campo->objectName().toStdString();
    EXPECT_EQ(f->OperacaoEscolhida(), TFormCalculadoraExecucaoPenal::Operacao::DataMenosPena);
    EXPECT_EQ(f->rdgPercentual1->ItemIndex(), 2);
}

}  // namespace
