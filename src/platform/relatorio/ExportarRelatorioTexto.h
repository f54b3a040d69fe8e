#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/relatorio/EscolhaArquivo.h"

class Query;

namespace relatorio {
class Relatorio;
}

// Writes a printed report as a plain-text file that a word processor opens:
// the report's heading, one block of lines per row of its main query, and a
// footer. It only frames the file; the caller writes each row's lines in
// OnRegistro, with AdicionarColuna and FecharLinha for fixed-width columns.
//
// The report is one of the base layout: its heading label named "QRLabel1",
// its title label "Titulo", the district query registered as "sqlComarca"
// (columns strMunicipio, strForum, strEndereco) and a main query with the
// column strCartorio. A report without them fails the constructor with
// relatorio::ErroRelatorio.
class TExportarRelatorioTexto {
  public:
    explicit TExportarRelatorioTexto(relatorio::Relatorio& relatorio);
    ~TExportarRelatorioTexto();
    TExportarRelatorioTexto(const TExportarRelatorioTexto&) = delete;
    TExportarRelatorioTexto& operator=(const TExportarRelatorioTexto&) = delete;

    // Called once per row of the main query, the query on that row.
    std::function<void(TExportarRelatorioTexto&, Query&)> OnRegistro;

    // Heading: the judiciary's name, the district, the registry office of
    // the main query's current row, an empty line (the district query is
    // opened when closed, with the parameter the report left in it).
    void MontarCabecalho();
    // Footer: the date and time of the exporter's creation, the forum, its
    // address.
    void MontarRodape();

    void AdicionarCabecalho(const QString& texto);
    void AdicionarLinha(const QString& texto);
    void AdicionarLinhaEmBranco();
    // The text followed by blanks up to the width (unchanged when it is
    // that long already).
    static QString CompletarEspacos(const QString& texto, int largura);
    void AdicionarColuna(const QString& texto, int largura);
    void FecharLinha();

    // Asks for the file; when the user confirms: the title joins the
    // heading, every row of the main query gets its block (its lines and an
    // empty line), and the file is written. Cancelling writes nothing.
    void Exportar();
    // Heading, an empty line, body, an empty line, footer; lines ended by
    // CR LF, in the workstations' single-byte code page (Windows-1252); an
    // existing file is replaced. Throws relatorio::ErroRelatorio when the
    // file cannot be written.
    void SalvarArquivo(const QString& arquivo) const;

    const QStringList& Cabecalho() const { return *cabecalho_; }
    const QStringList& Corpo() const { return *corpo_; }
    const QStringList& Rodape() const { return *rodape_; }
    TSaveDialog& SaveDialog() { return *dialogo_; }

  private:
    relatorio::Relatorio& relatorio_;
    QString linhaAtual_;
    std::unique_ptr<QStringList> cabecalho_;
    std::unique_ptr<QStringList> corpo_;
    std::unique_ptr<QStringList> rodape_;
    std::unique_ptr<TSaveDialog> dialogo_;
};
