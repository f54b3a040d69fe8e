/*
 * Collects the export in three string lists, heading, body and footer, and joins them into one
 * text only when saving. The constructor fills the heading and then the footer from the report and
 * its queries, so both are fixed before the file dialog appears. Exportar walks the main query and
 * hands each row to OnRegistro, which calls back into this object to add body lines, either whole
 * or built column by column in linhaAtual_. SalvarArquivo then encodes the result and writes it.
 */
#include "platform/relatorio/ExportarRelatorioTexto.h"

#include <QSaveFile>

#include "platform/db/Query.h"
#include "platform/relatorio/Codificacao.h"
#include "platform/relatorio/Relatorio.h"

namespace {

Query& ConsultaDaComarca(relatorio::Relatorio& relatorio) {
    Query* comarca = relatorio.Consulta(QStringLiteral("sqlComarca"));
    if (!comarca)
        throw relatorio::ErroRelatorio(
            QStringLiteral("O relatório não tem a consulta da comarca."));
    return *comarca;
}

Query& ConsultaPrincipal(relatorio::Relatorio& relatorio) {
    Query* principal = relatorio.ConsultaPrincipal();
    if (!principal)
        throw relatorio::ErroRelatorio(
            QStringLiteral("O relatório não tem uma consulta principal."));
    return *principal;
}

}  // namespace

TExportarRelatorioTexto::TExportarRelatorioTexto(relatorio::Relatorio& relatorio)
    : relatorio_(relatorio),
      cabecalho_(std::make_unique<QStringList>()),
      corpo_(std::make_unique<QStringList>()),
      rodape_(std::make_unique<QStringList>()),
      dialogo_(std::make_unique<TSaveDialog>()) {
    dialogo_->Filter = QStringLiteral("DOC (*.doc)");
    // The heading comes first because it opens the district query, which MontarRodape reads
    // without checking that it is open.
    MontarCabecalho();
    MontarRodape();
}

TExportarRelatorioTexto::~TExportarRelatorioTexto() = default;

void TExportarRelatorioTexto::MontarCabecalho() {
    Query& comarca = ConsultaDaComarca(relatorio_);
    if (!comarca.Active()) comarca.Open();
    AdicionarCabecalho(relatorio_.Achar(QStringLiteral("QRLabel1")).texto);
    AdicionarCabecalho(comarca.FieldByName("strMunicipio").AsString());
    AdicionarCabecalho(ConsultaPrincipal(relatorio_).FieldByName("strCartorio").AsString());
    AdicionarCabecalho(QString());
}

void TExportarRelatorioTexto::MontarRodape() {
    Query& comarca = ConsultaDaComarca(relatorio_);
    rodape_->append(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    rodape_->append(comarca.FieldByName("strForum").AsString());
    rodape_->append(comarca.FieldByName("strEndereco").AsString());
}

void TExportarRelatorioTexto::AdicionarCabecalho(const QString& texto) {
    cabecalho_->append(texto);
}

void TExportarRelatorioTexto::AdicionarLinha(const QString& texto) {
    corpo_->append(texto);
}

void TExportarRelatorioTexto::AdicionarLinhaEmBranco() {
    corpo_->append(QString());
}

QString TExportarRelatorioTexto::CompletarEspacos(const QString& texto, int largura) {
    if (texto.size() >= largura) return texto;
    return texto + QString(largura - texto.size(), u' ');
}

void TExportarRelatorioTexto::AdicionarColuna(const QString& texto, int largura) {
    // A text longer than the width is kept whole, so it pushes the later columns of its line to
    // the right.
    linhaAtual_ += CompletarEspacos(texto, largura);
}

void TExportarRelatorioTexto::FecharLinha() {
    // Columns reach the body only here; a line left unclosed stays in linhaAtual_ and would run
    // into the next row's columns.
    corpo_->append(linhaAtual_);
    linhaAtual_.clear();
}

void TExportarRelatorioTexto::Exportar() {
    if (!dialogo_->Execute()) return;
    AdicionarCabecalho(relatorio_.Achar(QStringLiteral("Titulo")).texto);
    Query& principal = ConsultaPrincipal(relatorio_);
    for (principal.First(); !principal.Eof(); principal.Next()) {
        // Without a handler the rows add nothing, not even their empty lines, and the file holds
        // just heading and footer.
        if (OnRegistro) {
            OnRegistro(*this, principal);
            AdicionarLinhaEmBranco();
        }
    }
    SalvarArquivo(dialogo_->FileName);
}

void TExportarRelatorioTexto::SalvarArquivo(const QString& arquivo) const {
    QString texto;
    const auto escrever = [&texto](const QStringList& linhas) {
        for (const QString& linha : linhas) texto += linha + QLatin1String("\r\n");
    };
    escrever(*cabecalho_);
    texto += QLatin1String("\r\n");
    escrever(*corpo_);
    texto += QLatin1String("\r\n");
    escrever(*rodape_);
    const QByteArray bytes = relatorio::ParaWindows1252(texto);
    QSaveFile saida(arquivo);
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed open or
    // a short write throws with the previous file still intact.
    if (!saida.open(QIODevice::WriteOnly) || saida.write(bytes) != bytes.size() || !saida.commit())
        throw relatorio::ErroRelatorio(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                .arg(arquivo, saida.errorString()));
}
