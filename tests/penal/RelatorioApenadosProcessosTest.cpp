// "Apenados e Processos" on the demonstration: convict 57 with case 57.1 and
// its case of origin 123; convict 123456 with two cases; a convict in
// liberty left out; "Total" counts convicts, not cases.

#include <gtest/gtest.h>

#include <optional>

#include "framework/AmbienteFormularios.h"
#include "penal/AberturasPenal.h"
#include "penal/RelatorioApenadosProcessos.h"
#include "support/ItemMenuTeste.h"
#include "support/PapeisTeste.h"

namespace {

class RelatorioApenadosProcessos : public AmbienteFormularios {};

// Collects what one element printed over all pages, in page order. The size of the list is thus
// how many times the element was printed.
QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

TEST_F(RelatorioApenadosProcessos, ApenadosComSeusProcessos) {
    // Convict 123456 in liberty: left out with its cases.
    ExecutarAdmin(
        QStringLiteral("update tblApenado set intApenadoStatusId = 4 where intApenadoId = 123456"));
    // The penal-execution clerk of the demonstration sees the case of origin.
    EntrarComo(kExecucao);
    AbridoresMenu abridores;
    RegistrarAberturasPenal(abridores);
    const ItemMenuPrincipal* item = ItemDoMenu("ApenadoseProcessos1");
    // The item is checked before it is dereferenced; the second half proves that the registration
    // gave it an opener.
    ASSERT_TRUE(item && abridores.Procurar(*item));

    // Filled inside the callback and kept outside it, so the pages can be checked after Imprimir
    // returns.
    std::optional<relatorio::Documento> doc;
    int convictos = 0;
    int linhas = 0;
    QString origem;
    ASSERT_TRUE(relatorio_apenados_processos::Imprimir(janela.get(), [&](TFormRelatorioBasico& r) {
        // The report is laid out first, and its total is read afterwards.
        doc = r.Gerar();
        // The callback receives the base form, while the total belongs to the derived one.
        auto& rel = static_cast<TFormRelatorioApenadosProcessos&>(r);
        convictos = rel.totalApenados;
        // A convict with two cases has two rows but one id, so the size of the set is the number
        // of convicts.
        QSet<int> ids;
        // Walks the report's own rows again from the start, to compare them with what was printed.
        for (r.sqlPrincipal.First(); !r.sqlPrincipal.Eof(); r.sqlPrincipal.Next()) {
            ids.insert(r.sqlPrincipal.FieldByName("intApenadoId").AsInteger());
            ++linhas;
            if (r.sqlPrincipal.FieldByName("strNumeroProcessoVEC").AsString() == u"57.1")
                origem = r.sqlPrincipal.FieldByName("intProcessoId").AsString();
        }
        EXPECT_EQ(ids.size(), convictos);
        EXPECT_FALSE(ids.contains(123456));
    }));
    ASSERT_TRUE(doc.has_value());
    const QStringList numeros = Textos(*doc, QStringLiteral("strNumeroProcessoVEC"));
    // Each row prints its case number once.
    EXPECT_EQ(numeros.size(), linhas);
    EXPECT_TRUE(numeros.contains(QStringLiteral("57.1")));
    EXPECT_EQ(origem, QStringLiteral("123"));
    EXPECT_TRUE(Textos(*doc, QStringLiteral("intProcessoId")).contains(QStringLiteral("123")));
    EXPECT_FALSE(numeros.contains(QStringLiteral("123456.1")));
    // One element in the whole document, holding the count of convicts.
    EXPECT_EQ(Textos(*doc, QStringLiteral("apenados")), QStringList{QString::number(convictos)});
    // Keeps the equalities above from passing on an empty report.
    EXPECT_GE(convictos, 1);
    // The name is printed once for each convict, not once for each of its cases.
    EXPECT_EQ(Textos(*doc, QStringLiteral("strApenado")).size(), convictos);
}

}  // namespace
