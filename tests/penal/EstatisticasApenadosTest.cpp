// The convict statistics on a hand-made district: the demonstration's
// convicts set in liberty (never counted), then convicts born 7300 and 7301
// days ago, exactly 30 years ago, 23725 and 23726 days ago and one without a
// birth date, one in liberty and one of another district. Bands by whole
// days, ages in completed years, places and sexes; the reports laid out; the
// menu items and the central's lines reach them.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <optional>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "penal/AberturasPenal.h"
#include "penal/EstatisticasApenados.h"
#include "penal/FormCentralApenados.h"
#include "platform/db/Query.h"
#include "support/ItemMenuTeste.h"
#include "support/PapeisTeste.h"

using namespace estatisticas_apenados;

namespace {

// The update must come before the insert, or it would set the new rows to status 4 as well. Births
// count back from current_date, so the ages hold on whatever day the test runs. 7300 is 20 x 365
// and 23725 is 65 x 365: leap days make real years longer, so those convicts are still 19 and 64
// in completed years although they stand on the edge of the 20 and 65 bands. Six rows of district
// 2101 remain to be counted: 9720 to 9723, 9725 and 9727.
const char* const kSqlApenados = R"sql(
update tblApenado set intApenadoStatusId = 4 where intMunicipioComarcaId = 2101;
insert into tblApenado (intApenadoId, intMunicipioComarcaId, strApenado, bolSexo, dtaDataNascimento,
                        intApenadoStatusId, intRegimePenaId, intLocalCumprimentoPenaId)
values (9720, 2101, 'A VINTE', 'M', current_date - 7300, 1, 1, 1),
       (9721, 2101, 'B VINTE E UM DIA', 'F', current_date - 7301, 1, 1, 2),
       (9722, 2101, 'C SESSENTA E CINCO', 'M', current_date - 23725, 1, 1, 1),
       (9723, 2101, 'D SESSENTA E CINCO E UM DIA', 'F', current_date - 23726, 6, 1, null),
       (9724, 2101, 'E EM LIBERDADE', 'M', current_date - 7300, 4, 1, 1),
       (9725, 2101, 'F SEM NASCIMENTO', 'M', null, 1, 1, 1),
       (9726, 2102, 'G OUTRO DISTRITO', 'M', current_date - 7300, 1, 1, 1),
       (9727, 2101, 'H TRINTA ANOS', 'M', current_date - interval '30 years', 2, 1, 2);
)sql";

// Adds the convicts above to the base fixture's database for each test, and reads the statistics
// queries back as plain text lines.
class EstatisticasApenados : public AmbienteFormularios {
  protected:
    // The rows go in after the base set-up and before a test logs in, since each test body calls
    // EntrarComoPapel itself.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        ExecutarAdmin(QString::fromUtf8(kSqlApenados));
    }
    // Runs the query on the logged-in session's connection, so a role must have been entered
    // first. The district is bound to 2101, which keeps convict 9726 out. Each row becomes its
    // columns joined by "|"; a null reads as empty text, so the convict with no place gives a line
    // that starts with "|".
    QStringList Linhas(const QString& sql, const QStringList& colunas) {
        Query q(sessao->Conexao, sql);
        q.ParamByName("intMunicipioComarcaId") = 2101;
        q.Open();
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList valores;
            for (const QString& c : colunas) valores << q.FieldByName(c).AsString();
            linhas << valores.join(u'|');
        }
        return linhas;
    }
};

// Gathers what one element printed over all the pages, in page order, so an expected list checks
// the order and the number of printings as well as the texts.
QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

TEST_F(EstatisticasApenados, FaixasLocaisESexos) {
    EntrarComoPapel(QStringLiteral("rolConsultaVEC"));
    const QStringList nominal{QStringLiteral("Faixa"), QStringLiteral("Idade"),
                              QStringLiteral("strApenado")};
    const QStringList quantitativo{QStringLiteral("Faixa"), QStringLiteral("quantidade")};
    const QString penitenciaria = QStringLiteral("PENITENCIÁRIA REGIONAL DE VILA QUIRAZ");
    const QString albergado = QStringLiteral("CASA DO ALBERGADO");
    // The same six convicts are split three ways. By place they are 2, 3 and 1 with no place; by
    // sex, 2 and 4. By age only five appear, because 9725 has no birth date and falls in no band.
    const struct {
        const char* nome;
        QString sql;
        QStringList colunas;
        QStringList esperado;
    } casos[] = {
        {"nominal por idade",
         SqlNominal(Criterio::FaixaEtaria),
         nominal,
         {"Até 20 anos|19|A VINTE", "De 20 a 30 anos|19|B VINTE E UM DIA",
          "De 30 a 40 anos|30|H TRINTA ANOS", "De 50 a 65 anos|64|C SESSENTA E CINCO",
          "Maiores de 65 anos|64|D SESSENTA E CINCO E UM DIA"}},
        {"quantitativo por idade",
         SqlQuantitativo(Criterio::FaixaEtaria),
         quantitativo,
         {"Até 20 anos|1", "De 20 a 30 anos|1", "De 30 a 40 anos|1", "De 50 a 65 anos|1",
          "Maiores de 65 anos|1"}},
        {"nominal por local",
         SqlNominal(Criterio::LocalCumprimento),
         {QStringLiteral("Faixa"), QStringLiteral("strApenado")},
         {albergado + "|B VINTE E UM DIA", albergado + "|H TRINTA ANOS", penitenciaria + "|A VINTE",
          penitenciaria + "|C SESSENTA E CINCO", penitenciaria + "|F SEM NASCIMENTO",
          "|D SESSENTA E CINCO E UM DIA"}},
        {"quantitativo por local",
         SqlQuantitativo(Criterio::LocalCumprimento),
         quantitativo,
         {albergado + "|2", penitenciaria + "|3", "|1"}},
        {"nominal por sexo",
         SqlNominal(Criterio::Sexo),
         {QStringLiteral("Faixa"), QStringLiteral("strApenado")},
         {"Feminino|B VINTE E UM DIA", "Feminino|D SESSENTA E CINCO E UM DIA", "Masculino|A VINTE",
          "Masculino|C SESSENTA E CINCO", "Masculino|F SEM NASCIMENTO", "Masculino|H TRINTA ANOS"}},
        {"quantitativo por sexo",
         SqlQuantitativo(Criterio::Sexo),
         quantitativo,
         {"Feminino:|2", "Masculino:|4"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Whole lists are compared, so the order of the rows counts too: places by name with the
        // missing one last, and names in order within each band.
        EXPECT_EQ(Linhas(c.sql, c.colunas), c.esperado);
    }
}

// The quantitative report sums the counts; the nominal one heads each band.
// The menu's six items reach them; the central's lines print them.
TEST_F(EstatisticasApenados, RelatoriosPeloMenuEPelaCentral) {
    EntrarComoPapel(QStringLiteral("rolVEC"));
    // Optional, so that a reset before a click tells a newly made report from the one before it.
    std::optional<relatorio::Documento> doc;
    QString titulo;
    // Takes the place of showing the report: it lays the document out and keeps it with its title
    // for the checks. It captures doc and titulo by reference, so both are declared before the
    // form that later holds this callback.
    const auto guardar = [&](TFormRelatorioBasico& r) {
        doc = r.Gerar();
        titulo = r.Titulo->texto;
    };
    ASSERT_TRUE(ImprimirQuantitativo(janela.get(), Criterio::LocalCumprimento, guardar));
    EXPECT_EQ(titulo, QStringLiteral(
                          "RELATÓRIO QUANTITATIVO DE APENADOS POR LOCAL DE CUMPRIMENTO DE PENA"));
    // Albergue, penitentiary and no place, in the order of the query; the sum below is 2 + 3 + 1 =
    // 6.
    EXPECT_EQ(Textos(*doc, QStringLiteral("quantidade")), (QStringList{"2", "3", "1"}));
    EXPECT_EQ(Textos(*doc, QStringLiteral("soma")), QStringList{QStringLiteral("6")});

    ASSERT_TRUE(ImprimirNominal(janela.get(), Criterio::FaixaEtaria, guardar));
    EXPECT_EQ(titulo, QStringLiteral("RELATÓRIO NOMINAL DE APENADOS POR FAIXA-ETÁRIA"));
    EXPECT_EQ(doc->orientacao, QPageLayout::Landscape);
    EXPECT_EQ(Textos(*doc, QStringLiteral("Faixa")),
              (QStringList{"Até 20 anos", "De 20 a 30 anos", "De 30 a 40 anos", "De 50 a 65 anos",
                           "Maiores de 65 anos"}));
    // The total is 5 and not 6, as the convict without a birth date is not listed by age.
    EXPECT_EQ(Textos(*doc, QStringLiteral("QRExpr1")), QStringList{QStringLiteral("5")});

    AbridoresMenu abridores;
    RegistrarAberturasPenal(abridores);
    // The items are only looked up, not triggered: each name must exist in the menu and have an
    // opener registered for it.
    for (const char* item : {"Porfaixaetria1", "PorLocaldeCumprimentodePena1", "PorSexo2",
                             "PorFaixaEtria2", "PorLocaldeCumprimentodePena2", "PorTipodeSexo1"}) {
        const ItemMenuPrincipal* i = ItemDoMenu(item);
        ASSERT_TRUE(i) << item;
        EXPECT_TRUE(abridores.Procurar(*i)) << item;
    }

    auto f = TFormModelo::Criar<TFormCentralApenados>(janela.get());
    f->intApenadoId->setText(QStringLiteral("9720"));
    f->show();
    // Set before the first click, so that both buttons hand their report to the test's callback.
    f->MostrarRelatorio = guardar;
    // The button stays disabled until a line of its list is chosen.
    EXPECT_FALSE(f->btnImprimirQuantitativo->isEnabled());
    // Index 2 is the report by sex, as the two headings checked below show.
    f->cbRelatorioEstatisticoQuantitativo->setCurrentIndex(2);
    ASSERT_TRUE(f->btnImprimirQuantitativo->isEnabled());
    // Without this reset the document left by the earlier report would satisfy the check even if
    // the click printed nothing.
    doc.reset();
    f->btnImprimirQuantitativo->click();
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(Textos(*doc, QStringLiteral("Faixa")), (QStringList{"Feminino:", "Masculino:"}));
    // Index 1 is the report by place, told here by its title, which the callback replaces at each
    // report.
    f->cbRelatorioEstatisticoNominal->setCurrentIndex(1);
    doc.reset();
    f->btnImprimirNominal->click();
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(titulo, TituloNominal(Criterio::LocalCumprimento));
    // Covers the whole test: neither the direct calls nor the central's buttons may have raised a
    // message.
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
}

}  // namespace
