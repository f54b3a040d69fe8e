// The costs office's reports of the account items and of the revenue, as the
// costs clerk prints them: each total is the exact SQL sum of the lines the
// report prints; only slips open or paid are printed (a cancelled slip, or
// none, is not); a court's paid total starts again at 0,00; the condition of
// the builder narrows the rows with its bound value.

#include <gtest/gtest.h>

#include <QStringList>

#include "costs/RelatoriosContasCustas.h"
#include "framework/AmbienteFormularios.h"
#include "platform/Dinheiro.h"

namespace {

QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

// Besides the demonstration's accounts (the paid ones of cases 124 and 126
// in court 1): case 128 (court 1) an open slip of 7,77; case 201 (court 2) an open slip
// of 10,00 + 5,55; case 204 (court 2) a cancelled slip of 99,00 and an
// account without slip of 50,00, neither printed.
class RelatoriosContasCustasTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(QStringLiteral(
            "insert into tblBoleto (intBoletoId, intNumeroBoleto, intMunicipioComarcaId,"
            "                       intBoletoStatusId, dtaBoleto, bolCustasOuReceita,"
            "                       intPrazoValidade) values"
            " (95961, 95960000001, 2101, 1, '2025-05-02', 'C', 30),"
            " (95962, 95960000002, 2101, 1, '2025-05-03', 'C', 30),"
            " (95963, 95960000003, 2101, 3, '2025-05-04', 'C', 30);"
            "insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas,"
            "                       intBoletoId, intFaseCustasId, intCustasReceitaStatusId) values"
            " (95961, 2101, 128, '2025-05-02', 95961, 2, 2),"
            " (95962, 2101, 201, '2025-05-03', 95962, 2, 2),"
            " (95963, 2101, 204, '2025-05-04', 95963, 2, 3),"
            " (95964, 2101, 204, '2025-05-05', null, 2, 1);"
            "insert into tblCustasDiscriminacao (intCustasId, intMunicipioComarcaId,"
            "                                    intTipoCustasId, monCustasDiscriminacao) values"
            " (95961, 2101, 2, 7.77), (95962, 2101, 1, 10.00), (95962, 2101, 2, 5.55),"
            " (95963, 2101, 2, 99.00), (95964, 2101, 2, 50.00);"));
        EntrarComo(kContador);
    }

    relatorio::Documento Gerar(RelatorioCustas qual, const QString& condicao = {},
                               const ValoresCondicao& valores = {}) {
        auto r = CriarRelatorioCustas(qual, condicao, valores);
        return r->Gerar();
    }

    // The sum, "#,##0.00", of the view's lines of the district and statuses.
    QString Soma(const QString& coluna, const QString& vista, const QString& filtro) {
        const QString texto =
            Valor(QStringLiteral("select coalesce(sum(%1), 0)::text from %2 where"
                                 " intMunicipioComarcaId = 2101 and intBoletoStatusId in (1, 2)%3")
                      .arg(coluna, vista, filtro))
                .toString();
        return Dinheiro::DoNumeric(texto).value_or(Dinheiro()).Formatar(u"#,##0.00");
    }
};

TEST_F(RelatoriosContasCustasTest, GeralPorVaraComPagoQueRecomeca) {
    const relatorio::Documento doc = Gerar(RelatorioCustas::Geral);
    const QString vista = QStringLiteral("viewCustasMovimentacao");
    QStringList vara, pago;
    for (const char* filtro : {" and intVaraId = 1", " and intVaraId = 2"}) {
        vara << Soma(QStringLiteral("monCustasDiscriminacao"), vista, QString::fromLatin1(filtro));
        pago << Soma(QStringLiteral("monCustasPagas"), vista, QString::fromLatin1(filtro));
    }
    // Court 1 holds the demonstration's paid accounts and case 128; court 2
    // only an open slip: its paid total is 0,00 after court 1's.
    const QStringList totaisVara = Textos(doc, QStringLiteral("TotalVara"));
    const QStringList pagosVara = Textos(doc, QStringLiteral("PagoVara"));
    ASSERT_GE(totaisVara.size(), 2);
    EXPECT_EQ(totaisVara.mid(0, 2), vara);
    EXPECT_EQ(pagosVara.mid(0, 2), pago);
    EXPECT_EQ(vara.at(1), QStringLiteral("15,55"));
    EXPECT_EQ(pago.at(1), QStringLiteral("0,00"));
    EXPECT_NE(pago.at(0), QStringLiteral("0,00"));
    // Neither the cancelled slip nor the account without one is printed.
    const QStringList linhas = Textos(doc, QStringLiteral("monCustasDiscriminacao"));
    EXPECT_EQ(linhas.size(), Contar(QStringLiteral("select count(*) from viewCustasMovimentacao"
                                                   " where intMunicipioComarcaId = 2101"
                                                   " and intBoletoStatusId in (1, 2)")));
    EXPECT_FALSE(linhas.contains(QStringLiteral("99,00")));
    EXPECT_FALSE(linhas.contains(QStringLiteral("50,00")));
    EXPECT_EQ(Textos(doc, QStringLiteral("Titulo")).value(0),
              QStringLiteral("Relatório Geral das Contas de Custas Judiciais"));

    // A condition of the builder, its value bound.
    const relatorio::Documento so201 =
        Gerar(RelatorioCustas::Geral,
              QStringLiteral(" viewCustasMovimentacao.intProcessoId = :vc1"), ValoresCondicao{201});
    EXPECT_EQ(Textos(so201, QStringLiteral("monCustasDiscriminacao")),
              (QStringList{QStringLiteral("10,00"), QStringLiteral("5,55")}));
    EXPECT_EQ(Textos(so201, QStringLiteral("TotalProcesso")), QStringList{QStringLiteral("15,55")});
}

TEST_F(RelatoriosContasCustasTest, MovimentacaoGeradoraEReceitaSomamExato) {
    const QString vista = QStringLiteral("viewCustasMovimentacao");
    const relatorio::Documento doc = Gerar(RelatorioCustas::MovimentacaoGeradora);
    EXPECT_EQ(Textos(doc, QStringLiteral("TotalGeral")),
              QStringList{Soma(QStringLiteral("monCustasDiscriminacao"), vista, {})});
    EXPECT_EQ(Textos(doc, QStringLiteral("PagoGeral")),
              QStringList{Soma(QStringLiteral("monCustasPagas"), vista, {})});
    EXPECT_EQ(Textos(doc, QStringLiteral("Titulo")).value(0),
              QStringLiteral("Movimentações Geradoras de Custas Judiciais"));
    // Each case's paid total: case 201's open slip pays nothing.
    const relatorio::Documento so201 =
        Gerar(RelatorioCustas::MovimentacaoGeradora,
              QStringLiteral(" viewCustasMovimentacao.intProcessoId = :vc1"), ValoresCondicao{201});
    EXPECT_EQ(Textos(so201, QStringLiteral("PagoProcesso")), QStringList{QStringLiteral("0,00")});

    // Revenue: a paid item and an open one of 0,10 and 0,20, a cancelled one.
    ExecutarAdmin(QStringLiteral(
        "insert into tblBoleto (intBoletoId, intNumeroBoleto, intMunicipioComarcaId,"
        "                       intBoletoStatusId, dtaBoleto, bolCustasOuReceita) values"
        " (95971, 95970000001, 2101, 2, '2025-05-02', 'R'),"
        " (95972, 95970000002, 2101, 1, '2025-05-02', 'R'),"
        " (95973, 95970000003, 2101, 3, '2025-05-02', 'R');"
        "insert into tblReceita (intReceitaId, intMunicipioComarcaId, intBoletoId, strPagante,"
        "                        dtaReceita) values"
        " (95971, 2101, 95971, 'ANA', '2025-05-02'), (95972, 2101, 95972, 'ANA', '2025-05-02'),"
        " (95973, 2101, 95973, 'ANA', '2025-05-02');"
        "insert into tblReceitaDiscriminacao (intTipoReceitaId, intReceitaId,"
        "                                     monReceitaDiscriminacao) values"
        " (52, 95971, 0.10), (52, 95972, 0.20), (52, 95973, 7.00);"));
    const QString receitas = QStringLiteral("viewReceitaDiversa");
    const relatorio::Documento receita = Gerar(RelatorioCustas::ReceitaDiversa);
    EXPECT_EQ(Textos(receita, QStringLiteral("TotalGeral")),
              QStringList{Soma(QStringLiteral("monReceitaDiscriminacao"), receitas, {})});
    EXPECT_EQ(Textos(receita, QStringLiteral("PagoGeral")),
              QStringList{Soma(QStringLiteral("monReceitaPaga"), receitas, {})});
    EXPECT_FALSE(Textos(receita, QStringLiteral("monReceitaDiscriminacao"))
                     .contains(QStringLiteral("7,00")));
}

}  // namespace
