// The execution case's summary as the court's clerk opens it: the case's
// labels and flags, the tabs by F2 to F6, the movement details each type
// shows, the appended cases both ways, the days to the end of the sentence
// and its fractions in whole days, and the cover printed with F11.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "framework/AmbienteFormularios.h"
#include "framework/ConsultaAdo.h"
#include "penal/FormCapaProcessoVEC.h"
#include "penal/FormResumoProcessoVEC.h"
#include "support/MensagensRoteiro.h"
#include "support/PapeisTeste.h"

namespace {

QStringList Linhas(Query& q, const QStringList& colunas) {
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList campos;
        for (const QString& c : colunas) campos << q.FieldByName(c).AsString();
        linhas << campos.join(u'|');
    }
    return linhas;
}

class FormResumoProcessoVEC : public AmbienteFormularios {};

TEST_F(FormResumoProcessoVEC, CasoAbasMovimentosApensosECapa) {
    EntrarComo(kConsultaExecucao);
    MensagensRoteiro roteiro;
    auto f = TFormModelo::Criar<TFormResumoProcessoVEC>(janela.get());
    EXPECT_FALSE(f->Carregar(99999));  // no such case in the district
    f->Hoje = QDate(2022, 5, 4);
    ASSERT_TRUE(f->Carregar(96101));
    f->show();
    EXPECT_TRUE(roteiro.registros.isEmpty()) << roteiro.Ultima().toStdString();
    EXPECT_EQ(f->strNumeroProcessoVEC->text(), QStringLiteral("57.1"));
    EXPECT_EQ(f->strMunicipioComarca->text(), QStringLiteral("Vila Quiraz"));
    EXPECT_EQ(f->Valor(QStringLiteral("strParte"))->text(), QStringLiteral("JOSÉ APARECIDO NUNES"));
    EXPECT_EQ(f->Valor(QStringLiteral("strPenaAplicada"))->text(),
              QStringLiteral("2 ANO(S) , 3 MÊS(ES) , 25 DIA(S) "));
    EXPECT_EQ(f->Valor(QStringLiteral("dtaInicioPena"))->text(), QStringLiteral("10/01/2020"));
    EXPECT_EQ(f->Valor(QStringLiteral("strPredio"))->text(), QStringLiteral("FÓRUM"));
    EXPECT_TRUE(f->lblExecucaoProvisoria->isVisible());
    EXPECT_TRUE(f->bolPreso->isChecked());
    EXPECT_FALSE(f->bolForagido->isChecked());
    EXPECT_EQ(f->intDiasTermino->text(), QStringLiteral("1"));

    // F2 to F6 choose the tabs in order.
    const QWidget* abas[] = {f->tsProcesso, f->tsCalculo, f->tsArtigos, f->tsMovimentacoes,
                             f->tsRelacionados};
    for (int i = 4; i >= 0; --i) {
        Tecla(f.get(), Qt::Key_F2 + i);
        EXPECT_EQ(f->pgResumo->currentWidget(), abas[i]) << i;
    }
    EXPECT_EQ(
        Linhas(*f->SqlArtigoVEC, {QStringLiteral("strArtigo"), QStringLiteral("strcomplemento")}),
        (QStringList{QStringLiteral("Art.157 § 2º|caput"), QStringLiteral("Art.155 |tentativa")}));

    // Newest movement first; each type shows its own details.
    Tecla(f.get(), Qt::Key_F5);
    TADOQuery& movimentos = *f->SqlMovimentacaoVEC;
    const struct {
        int movimento;
        bool remidos, regime, periodo;
    } detalhes[] = {{96104, false, true, false},
                    {96103, false, false, true},
                    {96102, true, false, false},
                    {96101, false, false, false}};
    ASSERT_EQ(movimentos.RecordCount(), 4);
    for (int i = 0; i < 4; ++i) {
        movimentos.setRecNo(i + 1);
        SCOPED_TRACE(detalhes[i].movimento);
        EXPECT_EQ(movimentos.FieldByName("intMovimentacaoVECId").AsInteger(),
                  detalhes[i].movimento);
        EXPECT_EQ(f->intDiasRemidos->isVisible(), detalhes[i].remidos);
        EXPECT_EQ(f->strRegimePenaMovimento->isVisible(), detalhes[i].regime);
        EXPECT_EQ(f->grpPeriodo->isVisible(), detalhes[i].periodo);
    }
    EXPECT_EQ(f->intDiasRemidos->text(), QString());  // the last row has none
    movimentos.setRecNo(3);
    EXPECT_EQ(f->intDiasRemidos->text(), QStringLiteral("12"));

    // The cases it has appended, newest first; the knowledge case and the unified one.
    const QStringList apensos = {QStringLiteral("strNumeroProcessoVEC"), QStringLiteral("strTipo")};
    EXPECT_EQ(
        Linhas(*f->SqlProcessoApensoVEC, apensos),
        (QStringList{QStringLiteral("123456.1|Apenso"), QStringLiteral("123/2009-A|Apenso")}));
    EXPECT_EQ(
        Linhas(*f->SqlProcessoConhecimento,
               {QStringLiteral("strNumeroUnico"), QStringLiteral("strPenaAplicada")}),
        QStringList{QStringLiteral("0000123-77.2024.8.26.4101|2 ANO(S), 3 MÊS(ES), 25 DIA(S) ")});
    EXPECT_EQ(Linhas(*f->SqlUnificacaoVEC, {QStringLiteral("strNumeroUnico")}),
              QStringList{QStringLiteral("0000777-10.2018.8.26.4101")});
    EXPECT_EQ(Linhas(*f->SqlCalculoPena, {QStringLiteral("strTipoMovimentacaoVEC")}),
              (QStringList{QStringLiteral("Instauração da Execução"), QStringLiteral("REMIÇÃO")}));

    // F11: the cover of the case, with no total.
    bool mostrada = false;
    f->MostrarCapa = [&](TFormCapaProcessoVEC& capa) {
        mostrada = true;
        capa.Gerar();
        EXPECT_EQ(capa.Titulo->texto,
                  QStringLiteral("VARA DE EXECUÇÕES CRIMINAIS E PENAS ALTERNATIVAS "));
        EXPECT_EQ(capa.sqlPrincipal.FieldByName("strPenaAplicada").AsString(),
                  QStringLiteral("2 ANO(S) , 3 MES(S) , 25 DIA(S) "));
        EXPECT_TRUE(capa.QRLabel4->texto.isEmpty());
        EXPECT_FALSE(capa.QRExpr1->formula);
    };
    Tecla(f.get(), Qt::Key_F11);
    EXPECT_TRUE(mostrada);
    // A cover that fails is told.
    f->MostrarCapa = [](TFormCapaProcessoVEC&) { throw std::runtime_error("sem impressora"); };
    roteiro.Limpar();
    f->ImprimirClick();
    ASSERT_EQ(roteiro.registros.size(), 1);
    EXPECT_TRUE(roteiro.Ultima().contains(QStringLiteral("sem impressora")));
    f->close();

    // The appended case names its main case; an archived case shows no notice.
    ASSERT_TRUE(f->Carregar(96102));
    f->show();
    EXPECT_EQ(Linhas(*f->SqlProcessoApensoVEC, apensos),
              QStringList{QStringLiteral("57.1|Principal")});
    EXPECT_FALSE(f->lblExecucaoProvisoria->isVisible());
    EXPECT_TRUE(f->bolPenaAlternativaServicos->isChecked());
    EXPECT_EQ(f->pgResumo->currentWidget(), f->tsProcesso);
    f->close();
}

// The days to the end and to each fraction of the sentence, in whole days
// from its start to the release, from a given day.
TEST_F(FormResumoProcessoVEC, DiasAteOFimEFracoesDaPena) {
    EntrarComo(kExecucao);
    MensagensRoteiro roteiro;
    auto f = TFormModelo::Criar<TFormResumoProcessoVEC>(janela.get());
    const struct {
        int processo;
        QDate hoje;
        const char* esperado;  // termino|1/6|dias|1/4|1/3|1/2|2/3|dias
    } casos[] = {
        // 10/01/2020 to 05/05/2022: 846 days.
        {96101, QDate(2020, 1, 10),
         "846|30/05/2020|141|08/08/2020|18/10/2020|08/03/2021|27/07/2021|564"},
        // The release was yesterday: nothing is left.
        {96101, QDate(2022, 5, 6), "0|30/05/2020|0|08/08/2020|18/10/2020|08/03/2021|27/07/2021|0"},
        // 01/03/2023 to 29/02/2024: 365 days; two thirds are twice 121.
        {96103, QDate(2023, 10, 28),
         "124|30/04/2023|0|31/05/2023|30/06/2023|30/08/2023|29/10/2023|1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.processo) + " " + c.hoje.toString(Qt::ISODate).toStdString());
        f->Hoje = c.hoje;
        ASSERT_TRUE(f->Carregar(c.processo));
        f->show();
        EXPECT_EQ(Linhas(*f->SqlValoresCalculados,
                         {QStringLiteral("intDiasTermino"), QStringLiteral("dtaUmSexto"),
                          QStringLiteral("intDiasUmSexto"), QStringLiteral("dtaUmQuarto"),
                          QStringLiteral("dtaUmTerco"), QStringLiteral("dtaUmMeio"),
                          QStringLiteral("dtaDoisTercos"), QStringLiteral("intDiasDoisTercos")}),
                  QStringList{QString::fromLatin1(c.esperado)});
        EXPECT_EQ(f->intDiasTermino->text(), QString::fromLatin1(c.esperado).section(u'|', 0, 0));
        f->close();
    }
}

}  // namespace
