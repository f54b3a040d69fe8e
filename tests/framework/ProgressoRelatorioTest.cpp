// The progress window of a long report: a statement stopped by its
// time-out is a failure, not a cancel; one that ends runs through, the window
// painting meanwhile; neither leaves the connection waiting. The layout
// counts its pages in the same window and stops at "Cancelar".

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "framework/AmbienteFormularios.h"
#include "framework/FormRelatorioBasico.h"
#include "framework/ProgressoRelatorio.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

using ProgressoRelatorio = AmbienteFormularios;

TEST_F(ProgressoRelatorio, TempoLimiteFalhaEConsultaQueTerminaAbre) {
    EntrarComoPapel(QStringLiteral("rolCartorio"));
    {
        Query lenta(sessao->Conexao, QStringLiteral("select pg_sleep(3)"));
        lenta.CommandTimeout = 1;
        bool falhou = false;
        try {
            AbrirComProgresso(janela.get(), QStringLiteral("Lento"), lenta);
        } catch (const ErroBanco& erro) {
            falhou = erro.sqlState() == u"57014";
        }
        EXPECT_TRUE(falhou);
        EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    }
    Query rapida(
        sessao->Conexao,
        QStringLiteral("select n from generate_series(1, 3) n where pg_sleep(0.1) is not null"));
    EXPECT_TRUE(AbrirComProgresso(janela.get(), QStringLiteral("Rápido"), rapida));
    EXPECT_EQ(rapida.RecordCount(), 3);
    // The wait is over: the connection blocks again for the next statement.
    EXPECT_FALSE(sessao->Conexao.AoAguardar);
}

// A report of 400 rows, one line each, under one run: the statement, then
// the layout with the pages counted as they are laid out, the window closed
// at the end. "Cancelar" while a page is laid out stops the layout at that
// page's end: no document, "Geração do relatório cancelada.".
TEST_F(ProgressoRelatorio, PaginasContadasECancelamentoDoLeiaute) {
    EntrarComoPapel(QStringLiteral("rolCartorio"));
    const auto paginas = [](int n) { return QStringLiteral("Páginas geradas: %1").arg(n); };
    for (const int cancelarNaLinha : {0, 150}) {
        SCOPED_TRACE(cancelarNaLinha);
        mensagens.Limpar();
        TFormRelatorioBasico relatorio;
        relatorio.Titulo->texto = QStringLiteral("Relatório de teste");
        relatorio.sqlPrincipal.setSql(
            QStringLiteral("select n from generate_series(1, 400) n order by n"));
        relatorio.QRBand2->Altura(5).Campo(QStringLiteral("n"), 0, 0, 40, 5);
        TExecucaoRelatorio execucao(janela.get(), relatorio.Titulo->texto);
        QStringList contagens;
        QString noClique;
        int linha = 0;
        relatorio.QRBand2->AntesDeImprimir([&](relatorio::EventoBanda&) {
            contagens << execucao.Janela().lblPaginas->text();
            if (++linha == cancelarNaLinha) {
                noClique = execucao.Janela().lblPaginas->text();
                execucao.Janela().btnCancelar->click();
            }
        });
        ASSERT_TRUE(execucao.Abrir(relatorio.sqlPrincipal));
        EXPECT_TRUE(execucao.Janela().isVisible());
        const std::optional<relatorio::Documento> documento = execucao.Gerar(relatorio);
        EXPECT_FALSE(execucao.Janela().isVisible());
        // The count grows page by page while the rows are laid out.
        ASSERT_FALSE(contagens.isEmpty());
        EXPECT_EQ(contagens.first(), paginas(0));
        EXPECT_TRUE(contagens.contains(paginas(2)));
        if (cancelarNaLinha == 0) {
            ASSERT_TRUE(documento.has_value());
            EXPECT_GT(documento->NumeroPaginas(), 5);
            EXPECT_EQ(execucao.Janela().lblPaginas->text(), paginas(documento->NumeroPaginas()));
            EXPECT_EQ(linha, 400);
            EXPECT_TRUE(mensagens.Textos().isEmpty())
                << mensagens.Textos().join(u'|').toStdString();
        } else {
            EXPECT_FALSE(documento.has_value());
            // The page being laid out at the click was the last one.
            const int prontasNoClique = noClique.section(u' ', -1).toInt();
            EXPECT_GT(prontasNoClique, 0);
            EXPECT_EQ(execucao.Janela().lblPaginas->text(), paginas(prontasNoClique + 1));
            EXPECT_LT(linha, 400);
            EXPECT_EQ(mensagens.Textos(),
                      QStringList{QStringLiteral("Geração do relatório cancelada.")});
        }
    }
}

}  // namespace
