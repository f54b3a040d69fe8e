// The central of writs' productivity and quantity reports on the
// demonstration's year (2025), logged on as the central's role: the general
// and synthetic productivity from "Seleciona Mandado", the zones month by
// month, the bailiffs month by month, and the three quantity reports with
// their dialogs. The pages are read from the laid-out document.

#include <gtest/gtest.h>

#include <QCheckBox>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormRelatorioBasico.h"
#include "platform/db/Query.h"
#include "writs/FormRelatoriosProdutividadeCentral.h"
#include "writs/FormRelatoriosQuantitativoMandados.h"
#include "writs/FormSelecionaMandado.h"

namespace {

QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

void Periodo(TwwDBDateTimePicker* inicio, TwwDBDateTimePicker* fim, QDate d1, QDate d2) {
    inicio->SetDate(d1.startOfDay());
    fim->SetDate(d2.startOfDay());
}

class ProdutividadeCentral : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComoPapel(QStringLiteral("rolCentralMandados"));
    }
    std::unique_ptr<TFormSelecionaMandado> Seleciona(char modo) {
        auto d = std::make_unique<TFormSelecionaMandado>(QChar::fromLatin1(modo), janela.get());
        d->Mostrar = [this](TFormRelatorioBasico& r) { documentos.push_back(r.Gerar()); };
        d->show();
        return d;
    }
    std::vector<relatorio::Documento> documentos;
};

const QDate kJan1(2025, 1, 1);
const QDate kJan31(2025, 1, 31);
const QString kMarta = QStringLiteral("Marta Ribeiro Azevedo");
const QString kRogerio = QStringLiteral("Rogério Pimentel Vasconcelos");

// "Datas Inválidas" both ways, each correcting one date; the dialog stays
// open and prints the general productivity of January by template and
// situation, then narrowed to one situation.
TEST_F(ProdutividadeCentral, GeralRecusaDatasEContaPorSituacao) {
    auto d = Seleciona('G');
    EXPECT_FALSE(d->wwDBLookupCombo1->isHidden());
    EXPECT_TRUE(d->wwDBLookupCombo4->isHidden());
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(d->Dt_Inicial->Date().date(), QDate(hoje.year(), hoje.month(), 1));

    Periodo(d->Dt_Inicial, d->Dt_Final, kJan31, kJan1);
    d->btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Datas Inválidas")});
    EXPECT_EQ(d->Dt_Inicial->Date().date(), kJan1);
    mensagens.Limpar();
    Periodo(d->Dt_Inicial, d->Dt_Final, kJan1, hoje.addDays(1));
    d->btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Datas Inválidas")});
    EXPECT_EQ(d->Dt_Final->Date().date(), hoje);
    EXPECT_TRUE(documentos.empty());
    mensagens.Limpar();

    Periodo(d->Dt_Inicial, d->Dt_Final, kJan1, kJan31);
    d->btnImprimirClick();
    ASSERT_EQ(documentos.size(), 1u) << mensagens.Textos().join(u'|').toStdString();
    const relatorio::Documento& geral = documentos.back();
    EXPECT_EQ(Textos(geral, QStringLiteral("Titulo")).value(0),
              QStringLiteral("PRODUTIVIDADE GERAL"));
    EXPECT_EQ(Textos(geral, QStringLiteral("QRLabel10")).value(0),
              QStringLiteral("De 01/01/2025  a  31/01/2025"));
    EXPECT_EQ(Textos(geral, QStringLiteral("strMandadoHistoricoSituacao")),
              (QStringList{"Cumprido (Central)", "Não Cumprido (Central)"}));
    EXPECT_EQ(Textos(geral, QStringLiteral("intQuantidade")), (QStringList{"2", "1"}));
    EXPECT_EQ(Textos(geral, QStringLiteral("TotalGeral")), QStringList{"3"});

    d->wwDBLookupCombo2->SetLookupValue(QStringLiteral("110"));
    d->btnImprimirClick();
    ASSERT_EQ(documentos.size(), 2u);
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("intQuantidade")), QStringList{"1"});
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
}

// The synthetic productivity: per bailiff, his shown steps, those that pay
// him and their value; one bailiff narrows it.
TEST_F(ProdutividadeCentral, SinteticoPorOficial) {
    auto d = Seleciona('S');
    EXPECT_TRUE(d->wwDBLookupCombo1->isHidden());
    Periodo(d->Dt_Inicial, d->Dt_Final, kJan1, kJan31);
    d->btnImprimirClick();
    ASSERT_EQ(documentos.size(), 1u) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("strOficialJustica")),
              (QStringList{kMarta, kRogerio}));
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("intMandadosRecebidos")),
              (QStringList{"2", "1"}));
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("TotalAPagar")), QStringList{"3"});
    d->wwDBLookupCombo4->SetLookupValue(QStringLiteral("1"));
    d->btnImprimirClick();
    ASSERT_EQ(documentos.size(), 2u);
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("strOficialJustica")),
              QStringList{kRogerio});
}

// 15 January to 14 March: three counted columns, each cut to the period;
// the other headings still run on to December.
TEST_F(ProdutividadeCentral, DistritoMesAMesContaOsMesesQueOPeriodoToca) {
    TFormRelatorioExpedienteDistritoMesAMes r;
    r.PeriodoInicio = QDate(2025, 1, 15);
    r.PeriodoFim = QDate(2025, 3, 14);
    const relatorio::Documento doc = r.Gerar();
    EXPECT_EQ(Textos(doc, QStringLiteral("lblMesAno1")).value(0), QStringLiteral("Jan/2025"));
    EXPECT_EQ(Textos(doc, QStringLiteral("lblMesAno3")).value(0), QStringLiteral("Mar/2025"));
    EXPECT_EQ(Textos(doc, QStringLiteral("lblMesAno12")).value(0), QStringLiteral("Dez/2025"));
    EXPECT_EQ(Textos(doc, QStringLiteral("SomaMesAno1")), QStringList{"1"});
    EXPECT_EQ(Textos(doc, QStringLiteral("SomaMesAno2")), QStringList{"3"});
    EXPECT_EQ(Textos(doc, QStringLiteral("SomaMesAno3")), QStringList{"2"});
    EXPECT_EQ(Textos(doc, QStringLiteral("SomaMesAno4")), QStringList{"0"});
    EXPECT_EQ(Textos(doc, QStringLiteral("TotalGeral")), QStringList{"6"});
    const QStringList zonas = Textos(doc, QStringLiteral("strZonaGeografica"));
    const QStringList totais = Textos(doc, QStringLiteral("TotalDistrito"));
    ASSERT_EQ(zonas.size(), totais.size());
    EXPECT_EQ(totais.value(zonas.indexOf(QStringLiteral("Zona Sul"))), QStringLiteral("2"));
}

// Month by month, each writ under its latest bailiff, once as handed over
// (its last 105) and once as brought back (its last step of 106 to 110).
TEST_F(ProdutividadeCentral, OficialMesAMesEntregaEDevolucao) {
    TFormRelatorioProdutividadeOficialJusticaMesAMes r;
    r.sqlPrincipalBeforeOpen();
    r.Preparar();
    const relatorio::Documento doc = r.Gerar();
    EXPECT_TRUE(
        Textos(doc, QStringLiteral("dtaMesAnoEntrega")).contains(QStringLiteral("12/2025")));
    QStringList janeiro;
    Query& q = r.sqlPrincipal;
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName("dtaMesAnoEntrega").AsString() == QStringLiteral("1/2025"))
            janeiro << QStringLiteral("%1|%2|%3|%4")
                           .arg(q.FieldByName("strTipo").AsString(),
                                q.FieldByName("strOficialjustica").AsString(),
                                q.FieldByName("intMandadoHistoricoSituacaoId").AsString(),
                                q.FieldByName("intQuantidade").AsString());
    EXPECT_EQ(janeiro,
              (QStringList{"Entrega|" + kMarta + "|105|2", "Devolução|" + kMarta + "|109|1",
                           "Devolução|" + kMarta + "|110|1", "Entrega|" + kRogerio + "|105|1",
                           "Devolução|" + kRogerio + "|109|1"}));
}

// The bailiff's writs of the period by their situation: a writ with eight
// steps counts once. Cancelling prints nothing; no bailiff is refused.
TEST_F(ProdutividadeCentral, QuantitativoPorOficialContaMandados) {
    // The dialog offers the bailiffs with a zone; Marta served one in 2025.
    ExecutarAdmin(QStringLiteral(
        "insert into tblZonaGeograficaOficialJustica (intZonaGeograficaOficialJusticaId,"
        " intZonaGeograficaId, intOficialJusticaId, dtaInicio, dtaTermino, intMunicipioComarcaId,"
        " intQtde) select coalesce(max(intZonaGeograficaOficialJusticaId), 0) + 1, 1, 7,"
        " '2025-01-01', '2025-12-31 23:59:59', 2101, 0 from tblZonaGeograficaOficialJustica"));
    AoAbrirModal<TFormSelecionarDataOficialJustica>(
        [](TFormSelecionarDataOficialJustica* d) { d->btnCancelarClick(); });
    EXPECT_FALSE(LancarQuantitativoOficialJustica(
        janela.get(), [this](TFormRelatorioBasico& r) { documentos.push_back(r.Gerar()); }));
    EXPECT_TRUE(documentos.empty());

    AoAbrirModal<TFormSelecionarDataOficialJustica>([this](TFormSelecionarDataOficialJustica* d) {
        EXPECT_FALSE(d->CkOficialJustica->isEnabled());
        Periodo(d->DataInicial, d->DataFinal, kJan1, kJan31);
        d->btnImprimirClick();
        EXPECT_EQ(mensagens.Textos(),
                  QStringList{QStringLiteral("O Oficial de Justiça deve ser informado")});
        EXPECT_TRUE(d->Cancelado);
        d->intOficialJusticaId->SetLookupValue(QStringLiteral("7"));
        d->btnImprimirClick();
        if (d->isVisible()) d->btnCancelarClick();
    });
    EXPECT_TRUE(LancarQuantitativoOficialJustica(
        janela.get(), [this](TFormRelatorioBasico& r) { documentos.push_back(r.Gerar()); }));
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("strMandadoHistoricoSituacao")),
              QStringList{QStringLiteral("Recebido pela Secretaria")});
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("intQuantidade")), QStringList{"2"});
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("periodo")).value(0),
              QStringLiteral("PERÍODO DE 01/01/2025 A 31/01/2025"));
}

// The sector report, as the central's clerk runs it: the district's sectors
// to choose from, the chosen sector's writs counted.
TEST_F(ProdutividadeCentral, QuantitativoPorSetorPedeOSetor) {
    AoAbrirModal<TFormSelecionarDataSetor>([this](TFormSelecionarDataSetor* d) {
        EXPECT_FALSE(d->chkSetor->isEnabled());
        Periodo(d->DataInicial, d->DataFinal, kJan1, kJan31);
        d->btnImprimirClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("O Setor deve ser informado")});
        d->IntSetorId->SetLookupValue(QStringLiteral("2"));
        d->btnImprimirClick();
        if (d->isVisible()) d->btnCancelarClick();
    });
    EXPECT_TRUE(LancarQuantitativoSetor(
        janela.get(), [this](TFormRelatorioBasico& r) { documentos.push_back(r.Gerar()); }));
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("intQuantidade")), QStringList{"3"});
}

// "Data inválida." with one date, "Período inválido. Tente novamente." with
// the dates reversed; the bailiffs' writs by step situation otherwise.
TEST_F(ProdutividadeCentral, QuantidadePorSituacaoDoPeriodo) {
    TFormEscolherPeriodo d(janela.get());
    d.Mostrar = [this](TFormRelatorioBasico& r) { documentos.push_back(r.Gerar()); };
    d.DataInicial->SetDate(kJan1.startOfDay());
    d.btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Data inválida.")});
    mensagens.Limpar();
    Periodo(d.DataInicial, d.DataFinal, kJan31, kJan1);
    d.btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Período inválido. Tente novamente.")});
    mensagens.Limpar();
    EXPECT_TRUE(documentos.empty());
    Periodo(d.DataInicial, d.DataFinal, kJan1, kJan31);
    d.btnImprimirClick();
    ASSERT_EQ(documentos.size(), 1u) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("strOficialJustica")),
              (QStringList{kMarta, kRogerio}));
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("Qtd_Dentro_Prazo")),
              (QStringList{"2", "1", "1", "1", "1"}));
    EXPECT_EQ(Textos(documentos.back(), QStringLiteral("TotalOficial")), (QStringList{"4", "2"}));
}

}  // namespace
