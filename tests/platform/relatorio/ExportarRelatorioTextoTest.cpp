// The text export of a printed report: heading, a block per row, footer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/db/Query.h"
#include "platform/relatorio/Codificacao.h"
#include "platform/relatorio/ExportarRelatorioTexto.h"
#include "platform/relatorio/Relatorio.h"
#include "support/BancoTeste.h"
#include "support/EscolhaArquivoRoteiro.h"

using namespace relatorio;

namespace {

// Stays on the administrator's connection: the text export over generated rows, no screen.
class ExportarRelatorioTextoTest : public BancoTeste {
  protected:
    void SetUp() override {
        BancoTeste::SetUp();
        conexao.Open(ParametrosAdmin());
        // These columns feed the export: StrMunicipio becomes the second heading line, strForum
        // and strEndereco the two footer lines.
        comarca = std::make_unique<Query>(conexao,
                                          "select 'COMARCA DE ' || upper(strmunicipio) as "
                                          "StrMunicipio, 'Fórum Central' as strForum, "
                                          "'Rua das Flores, 10' as strEndereco from tblmunicipio "
                                          "where intmunicipioid = :intMunicipioComarcaId");
        // Left closed, with the district the report set.
        comarca->ParamByName("intMunicipioComarcaId") = 2101;
        rel.CabecalhoPagina().Altura(20);
        // The texts of this label and of the title below come back as the first and fifth lines of
        // the exported file.
        rel.CabecalhoPagina()
            .Rotulo("PODER JUDICIÁRIO DO ESTADO DO SERRAVELA", 0, 0, 100, 5)
            .Nome("QRLabel1");
        rel.CabecalhoPagina().Rotulo("PAUTA DE JULGAMENTO", 0, 5, 100, 5).Nome("Titulo");
        // Required by the exporter: without a query under this name its constructor throws, as
        // RelatorioSemAConsultaDaComarcaNaoExporta checks.
        rel.RegistrarConsulta("sqlComarca", *comarca);
    }
    // Gives the report rows with ids 1 to linhas. With 0, generate_series yields nothing and the
    // query is open but empty. strCartorio repeats on each row yet is printed once, in the
    // heading.
    void AbrirPrincipal(int linhas) {
        principal = std::make_unique<Query>(conexao,
                                            "select 'Secretaria da 1ª Turma' as strCartorio, g as "
                                            "intProcessoId, 'Ação nº ' || g as strClasse "
                                            "from generate_series(1, :n) g order by g");
        principal->ParamByName("n") = linhas;
        principal->Open();
        rel.Dados(*principal);
    }
    QStringList LinhasDoArquivo(const QString& arquivo) {
        QFile f(arquivo);
        // EXPECT rather than ASSERT, because the fatal form returns without a value and does not
        // compile in a function that returns a list.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Decoding as Latin-1 below works because it differs from Windows-1252 only in bytes 0x80
        // to 0x9F, and the accented letters and ordinal signs expected here lie outside that
        // range.
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // Windows-1252 bytes: the text must read back the same way.
        QString texto = QString::fromLatin1(bytes);
        QStringList linhas = texto.split(QStringLiteral("\r\n"));
        linhas.removeLast();  // after the last line ending
        return linhas;
    }

    // Declaration order matters: members are destroyed in reverse, so rel goes before the queries
    // handed to it, and the queries before their connection.
    Conexao conexao;
    std::unique_ptr<Query> comarca;
    std::unique_ptr<Query> principal;
    Relatorio rel;
    // Answers the file choice without a dialog: resposta is the path to return, empty for a
    // cancelled choice, and filtros keeps the filters that were offered.
    EscolhaArquivoRoteiro escolha;
    QTemporaryDir pasta;
};

TEST_F(ExportarRelatorioTextoTest, ExportaCabecalhoBlocosPorLinhaERodape) {
    AbrirPrincipal(2);
    TExportarRelatorioTexto exportar(rel);
    // Runs once per row and writes that row's block. Columns gather on one line, each padded to
    // its width, until FecharLinha ends it: "Ação nº 1" has 9 characters, so width 12 leaves three
    // spaces before the bar.
    exportar.OnRegistro = [](TExportarRelatorioTexto& e, Query& q) {
        e.AdicionarLinha("Número do Antigo: \t\t" + q.FieldByName("intProcessoId").AsString());
        e.AdicionarColuna("Classe", 10);
        e.AdicionarColuna(q.FieldByName("strClasse").AsString(), 12);
        e.AdicionarColuna("|", 1);
        e.FecharLinha();
    };
    // Added before Exportar, so it lands between the title and the first row's block.
    exportar.AdicionarLinha("Local: Fórum Central");
    escolha.resposta = pasta.filePath("pauta");

    exportar.Exportar();

    EXPECT_EQ(escolha.filtros, QStringList{"DOC (*.doc)"});
    const QStringList linhas = LinhasDoArquivo(pasta.filePath("pauta"));  // no extension added
    // Seven lines down to "Local", three for each of the two rows and a blank make 14; the time
    // stamp and two footer lines make 17. ASSERT stops here on a shorter list, which linhas[14]
    // would overrun.
    ASSERT_EQ(linhas.size(), 17);
    const QStringList esperado = {
        "PODER JUDICIÁRIO DO ESTADO DO SERRAVELA",
        "COMARCA DE VILA QUIRAZ",
        "Secretaria da 1ª Turma",
        "",
        "PAUTA DE JULGAMENTO",
        "",
        "Local: Fórum Central",
        "Número do Antigo: \t\t1",
        "Classe    Ação nº 1   |",
        "",
        "Número do Antigo: \t\t2",
        "Classe    Ação nº 2   |",
        "",
        "",
    };
    EXPECT_EQ(linhas.mid(0, 14), esperado);
    // The time changes with each run, so only its shape is compared.
    EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$")
                    .match(linhas[14])
                    .hasMatch())
        << linhas[14].toStdString();
    EXPECT_EQ(linhas.mid(15), (QStringList{"Fórum Central", "Rua das Flores, 10"}));
}

TEST_F(ExportarRelatorioTextoTest, CancelarNaoGravaNada) {
    AbrirPrincipal(2);
    TExportarRelatorioTexto exportar(rel);
    int chamadas = 0;
    exportar.OnRegistro = [&chamadas](TExportarRelatorioTexto&, Query&) { ++chamadas; };
    escolha.resposta.clear();

    exportar.Exportar();

    // Cancelling stops the export before the first row is visited, not merely before the file is
    // written.
    EXPECT_EQ(chamadas, 0);
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(exportar.Cabecalho().size(), 4);  // the title joins only on export
}

TEST_F(ExportarRelatorioTextoTest, RelatorioSemLinhasTemCabecalhoLinhasAntecipadasERodape) {
    AbrirPrincipal(0);
    TExportarRelatorioTexto exportar(rel);
    // Must not run with zero rows; its text would break the comparison and the line count below.
    exportar.OnRegistro = [](TExportarRelatorioTexto& e, Query&) { e.AdicionarLinha("nunca"); };
    exportar.AdicionarLinha("Local: Fórum Central");
    escolha.resposta = pasta.filePath("vazio.doc");
    // An existing file is replaced.
    {
        QFile antigo(escolha.resposta);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        // Far longer than the export, so if the old content were not truncated, leftover bytes
        // would spoil the line ending that LinhasDoArquivo checks.
        antigo.write(QByteArray(5000, 'x'));
    }

    exportar.Exportar();

    const QStringList linhas = LinhasDoArquivo(escolha.resposta);
    // Eight lines, the time stamp and two footer lines. Index 8, the time stamp, is left out of
    // the comparisons.
    ASSERT_EQ(linhas.size(), 11);
    // No row: the office line is empty.
    EXPECT_EQ(linhas.mid(0, 8),
              (QStringList{"PODER JUDICIÁRIO DO ESTADO DO SERRAVELA", "COMARCA DE VILA QUIRAZ", "",
                           "", "PAUTA DE JULGAMENTO", "", "Local: Fórum Central", ""}));
    EXPECT_EQ(linhas.mid(9), (QStringList{"Fórum Central", "Rua das Flores, 10"}));
}

TEST_F(ExportarRelatorioTextoTest, ArquivoQueNaoPodeSerGravadoDizPorque) {
    AbrirPrincipal(1);
    TExportarRelatorioTexto exportar(rel);
    // The folder "nao" does not exist, so the file cannot be created.
    escolha.resposta = pasta.filePath("nao/existe.doc");
    EXPECT_THROW(exportar.Exportar(), ErroRelatorio);
}

TEST_F(ExportarRelatorioTextoTest, RelatorioSemAConsultaDaComarcaNaoExporta) {
    AbrirPrincipal(1);
    Relatorio semComarca;
    semComarca.Dados(*principal);
    semComarca.CabecalhoPagina().Rotulo("X", 0, 0, 10, 5).Nome("QRLabel1");
    // The constructor itself throws, before any file is asked for.
    EXPECT_THROW(TExportarRelatorioTexto{semComarca}, ErroRelatorio);
}

TEST(ExportarRelatorioTexto, CompletarEspacos) {
    struct Caso {
        const char* texto;
        int largura;
        const char* esperado;
    };
    // Padding goes on the right and text is never cut: "livro" at width 3 stays whole, so an
    // overlong column pushes the next ones along.
    const Caso casos[] = {
        {"livro", 8, "livro   "}, {"livro", 3, "livro"}, {"livro", 5, "livro"}, {"", 2, "  "}};
    for (const Caso& caso : casos)
        EXPECT_EQ(TExportarRelatorioTexto::CompletarEspacos(caso.texto, caso.largura),
                  QString(caso.esperado));
}

TEST(ExportarRelatorioTexto, CodigoDePaginaDoWindows) {
    // The check mark has no Windows-1252 byte and becomes a question mark. The literal is split
    // after \x93 because a hex escape swallows every hex digit that follows, and the "c" of
    // "civil" is one.
    EXPECT_EQ(ParaWindows1252(u"Ação “civil” – 5€ ✓"), QByteArray("A\xE7\xE3o \x93"
                                                                  "civil\x94 \x96 5\x80 ?"));
}

}  // namespace
