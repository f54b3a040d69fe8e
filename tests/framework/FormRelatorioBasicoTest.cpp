#include <gtest/gtest.h>

#include "framework/AmbienteFormularios.h"
#include "framework/FormRelatorioBasico.h"
#include "support/PaginasTeste.h"

namespace {

class FormRelatorioBasicoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(
            QStringLiteral("update tblConfig set strEndereco = 'Praça da Matriz, 100 - Centro' "
                           "where intMunicipioId = 2101"));
        // The heading every report of the menus prints, read as a clerk.
        EntrarComo(kEscrivao);
    }
};

// A small report: one detail field over the district's municipality.
class TRelatorioMunicipios : public TFormRelatorioBasico {
  public:
    TRelatorioMunicipios() {
        QRBand2->Altura(5).Campo(QStringLiteral("strMunicipio"), 0, 0, 100, 4);
        Titulo->texto = QStringLiteral("MUNICÍPIOS DA COMARCA");
    }
};

bool Contem(const relatorio::Documento& documento, const QString& texto) {
    return !documento.Procurar(texto).isEmpty();
}

// Heading, footer and count come from the session's district, each time the
// report is laid out (as a preview followed by printing does).
TEST_F(FormRelatorioBasicoTest, CabecalhoERodapeDaComarca) {
    ASSERT_EQ(sessao->ComarcaId, 2101);
    TRelatorioMunicipios rel;
    rel.sqlPrincipal.setSql(
        QStringLiteral("select strMunicipio from tblMunicipio where intMunicipioId = :id"));
    rel.sqlPrincipal.ParamByName("id") = 2101;

    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const relatorio::Documento documento = rel.Gerar();
        ASSERT_EQ(documento.NumeroPaginas(), 1);
        EXPECT_TRUE(Contem(documento, QStringLiteral("PODER JUDICIÁRIO DO ESTADO DO SERRAVELA")));
        EXPECT_TRUE(Contem(documento, QStringLiteral("MUNICÍPIOS DA COMARCA")));
        EXPECT_TRUE(Contem(documento, QStringLiteral("COMARCA DE VILA QUIRAZ")));
        EXPECT_TRUE(Contem(documento, QStringLiteral("Vila Quiraz")));
        EXPECT_TRUE(
            Contem(documento, QStringLiteral("Fórum Desembargador Anselmo Tavares Quiroga")));
        EXPECT_TRUE(Contem(documento, QStringLiteral("Praça da Matriz, 100 - Centro")));
        EXPECT_TRUE(Contem(documento, QStringLiteral("Página 1")));
        // The heading's date, title and page number keep apart.
        EXPECT_TRUE(TextosSeparados(documento));
        EXPECT_EQ(documento.ItensDoElemento(0, QStringLiteral("QRExpr1")).value(0).texto,
                  QStringLiteral("1"));
        rel.QuickRepAfterPreview();
        EXPECT_FALSE(rel.sqlComarca.Active());
    }
    EXPECT_EQ(rel.rel.Consulta(QStringLiteral("sqlComarca")), &rel.sqlComarca);
}

// With no rows the page still prints its heading and a total of 0.
TEST_F(FormRelatorioBasicoTest, RelatorioVazioMostraTotalZero) {
    TRelatorioMunicipios rel;
    rel.sqlPrincipal.setSql(
        QStringLiteral("select strMunicipio from tblMunicipio where intMunicipioId < 0"));
    const relatorio::Documento documento = rel.Gerar();
    ASSERT_EQ(documento.NumeroPaginas(), 1);
    EXPECT_TRUE(Contem(documento, QStringLiteral("COMARCA DE VILA QUIRAZ")));
    EXPECT_TRUE(Contem(documento, QStringLiteral("Total")));
    EXPECT_EQ(documento.ItensDoElemento(0, QStringLiteral("QRExpr1")).value(0).texto,
              QStringLiteral("0"));
}

}  // namespace
