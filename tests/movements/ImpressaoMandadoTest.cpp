// The writ print of the movement form: the court's heading, the bailiff and
// the writ's bar code over its documents' pages.

#include <gtest/gtest.h>

#include "framework/AmbienteFormularios.h"
#include "movements/FormMovimentarProcessoCNJ.h"
#include "movements/FormVisualizarImpressao.h"
#include "movements/ImpressaoMandado.h"
#include "support/GravacoesTela.h"

namespace {

// The widths of the dark and light runs across the middle of the picture,
// in pixels, from the first dark one.
QList<int> Faixas(const QImage& imagem) {
    QList<int> faixas;
    const int y = imagem.height() / 2;
    bool escuro = false;
    int inicio = -1;
    for (int x = 0; x < imagem.width(); ++x) {
        const bool pixelEscuro = qGray(imagem.pixel(x, y)) < 128;
        if (inicio < 0) {
            if (pixelEscuro) inicio = x;
            escuro = pixelEscuro;
            continue;
        }
        if (pixelEscuro != escuro) {
            faixas.append(x - inicio);
            inicio = x;
            escuro = pixelEscuro;
        }
    }
    // The run at the right edge counts only when it is a bar.
    if (inicio >= 0 && escuro) faixas.append(imagem.width() - inicio);
    return faixas;
}

class ImpressaoMandado : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // The registry clerk, on the movement form. No screen issues writs
        // or gives them to bailiffs yet: the owner writes them.
        EntrarComo(kEscrivao);
        // Writ 123 of case 123 with one bailiff given it before and the one
        // who holds it now; writ 124 without documents.
        ExecutarAdmin(QStringLiteral(
            "insert into tblOficialJustica (intOficialJusticaId, strOficialJustica) values"
            " (9001, 'Oficial Anterior'), (9002, 'Oficial Atual');"
            "insert into tblMandado (intMandadoId, intMunicipioComarcaId, intProcessoId) values"
            " (123, 2101, 123), (124, 2101, 123) on conflict do nothing;"
            "insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId,"
            " intOficialJusticaId, bolAtivo) values (123, 2101, 9001, 'N'), (123, 2101, 9002, 'S')"));
    }
};

}  // namespace

// "00000123" by hand: start nnnn; the pairs 00, 00, 01 and 23 with the
// first digit in the bars and the second in the spaces (0 = nnwwn,
// 1 = wnnnw, 2 = nwnnw, 3 = wwnnn; wide is three modules); stop wnn.
TEST(ImpressaoMandadoBarras, Interleaved2de5DoNumeroDoMandado) {
    const QList<int> esperado = {1, 1, 1, 1,                    // start
                                 1, 1, 1, 1, 3, 3, 3, 3, 1, 1,  // 00
                                 1, 1, 1, 1, 3, 3, 3, 3, 1, 1,  // 00
                                 1, 3, 1, 1, 3, 1, 3, 1, 1, 3,  // 01
                                 1, 3, 3, 3, 1, 1, 1, 1, 3, 1,  // 23
                                 3, 1, 1};                      // stop
    EXPECT_EQ(Faixas(ImagemCodigoBarras(QStringLiteral("00000123"), 1)), esperado);
    QList<int> dobro;
    for (int f : esperado) dobro.append(2 * f);
    EXPECT_EQ(Faixas(ImagemCodigoBarras(QStringLiteral("00000123"), 2)), dobro);
}

TEST_F(ImpressaoMandado, CodigoOficialETextoEmTresPaginas) {
    QString texto;
    for (int i = 1; i <= 80; ++i)
        texto += QStringLiteral("<p>Parágrafo %1 do mandado de citação.</p>").arg(i);
    const GravacaoTela documento =
        DocumentoNaTela(sessao->Conexao, 123, QStringLiteral("Mandado 123"),
                        QStringLiteral("<html><body>%1</body></html>").arg(texto), 123);
    ASSERT_EQ(documento.erro, 0) << documento.mensagem.toStdString();
    const ExpedienteMandado expediente = LerExpedienteMandado(123);
    EXPECT_EQ(expediente.Mandado, QStringLiteral("00000123"));
    EXPECT_EQ(expediente.OficialJustica, QStringLiteral("Oficial Atual"));
    ASSERT_EQ(expediente.Documentos.size(), 1);

    int mostradas = 0;
    VisualizarMandado(janela.get(), 123, [&](TFormVisualizarImpressao& previa) {
        ++mostradas;
        ASSERT_TRUE(previa.Paginador());
        const QList<PaginaRica> paginas = previa.Paginador()->Modelo();
        ASSERT_EQ(paginas.size(), 3);
        for (const PaginaRica& p : paginas)
            EXPECT_TRUE(p.topo.contains(QStringLiteral("PODER JUDICIÁRIO"))) << p.numero;
        EXPECT_TRUE(paginas[0].corpo.contains(QStringLiteral("00000123")));
        EXPECT_TRUE(paginas[0].corpo.contains(QStringLiteral("Oficial Atual")));
        EXPECT_FALSE(paginas[0].corpo.contains(QStringLiteral("Oficial Anterior")));
        EXPECT_TRUE(paginas[0].corpo.contains(QStringLiteral("Parágrafo 1 ")));
        EXPECT_TRUE(paginas[2].corpo.contains(QStringLiteral("Parágrafo 80 ")));
    });
    EXPECT_EQ(mostradas, 1);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
}

// The bar code keeps every digit of the id: padded to eight, and to an even
// count for the pairs of Interleaved 2 of 5, never cut to the first eight
// (123456789 would otherwise print writ 12345678's code).
TEST_F(ImpressaoMandado, CodigoDeBarrasGuardaTodosOsDigitos) {
    struct Caso {
        int mandado;
        const char* codigo;
    };
    const Caso casos[] = {{7, "00000007"},
                          {12345678, "12345678"},
                          {123456789, "0123456789"},
                          {1234567890, "1234567890"}};
    for (const Caso& caso : casos) {
        ExecutarAdmin(QStringLiteral("insert into tblMandado (intMandadoId, intMunicipioComarcaId,"
                                     " intProcessoId) values (%1, 2101, 123)")
                          .arg(caso.mandado));
        const GravacaoTela documento =
            DocumentoNaTela(sessao->Conexao, 123, QStringLiteral("Mandado %1").arg(caso.mandado),
                            QStringLiteral("<p>Cite-se.</p>"), caso.mandado);
        ASSERT_EQ(documento.erro, 0) << caso.mandado << " " << documento.mensagem.toStdString();
        const QString codigo = LerExpedienteMandado(caso.mandado).Mandado;
        EXPECT_EQ(codigo, QString::fromLatin1(caso.codigo)) << caso.mandado;
        // Start (4 runs), five runs of bars and five of spaces per pair, stop (3).
        EXPECT_EQ(Faixas(ImagemCodigoBarras(codigo, 1)).size(), 4 + 10 * codigo.size() / 2 + 3)
            << caso.mandado;
    }
}

TEST_F(ImpressaoMandado, MandadoSemDocumento) {
    int mostradas = 0;
    VisualizarMandado(janela.get(), 124, [&](TFormVisualizarImpressao&) { ++mostradas; });
    EXPECT_EQ(mostradas, 0);
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Não há documento cadastrado para este mandado")});
}

// On the movement form the writ selector comes with document group 2 and
// its button prints the chosen writ.
TEST_F(ImpressaoMandado, BotaoDoPainelDeDocumentos) {
    const GravacaoTela documento =
        DocumentoNaTela(sessao->Conexao, 123, QStringLiteral("Mandado 123"),
                        QStringLiteral("<p>Cite-se.</p>"), 123);
    ASSERT_EQ(documento.erro, 0) << documento.mensagem.toStdString();
    auto form = TFormModelo::Criar<TFormMovimentarProcessoCNJ>(janela.get());
    form->AbrirProcesso(123);
    form->show();
    form->intdocumentogrupoid->SetLookupValue(QStringLiteral("1"));
    form->intdocumentogrupoidChange();
    EXPECT_TRUE(form->btnImpressaoExpediente->isHidden());
    form->intdocumentogrupoid->SetLookupValue(QStringLiteral("2"));
    form->intdocumentogrupoidChange();
    EXPECT_FALSE(form->btnImpressaoExpediente->isHidden());
    EXPECT_FALSE(form->intmandadoid->isHidden());

    QStringList vistos;
    form->AoMostrarMandado = [&](TFormVisualizarImpressao& previa) {
        vistos.append(previa.Paginador()->Modelo().first().corpo);
    };
    form->intmandadoid->SetLookupValue(QStringLiteral("123"));
    form->btnImpressaoExpedienteClick();
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_TRUE(vistos.first().contains(QStringLiteral("Cite-se.")));
    EXPECT_TRUE(vistos.first().contains(QStringLiteral("Oficial Atual")));

    form->intmandadoid->SetLookupValue(QStringLiteral("124"));
    form->btnImpressaoExpedienteClick();
    EXPECT_EQ(vistos.size(), 1);
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Não há documento cadastrado para este mandado")});
}
