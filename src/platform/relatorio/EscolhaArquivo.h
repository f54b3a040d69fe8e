#pragma once

#include <QString>

// Choosing the file to save an export in. Every such choice goes through
// the current ServicoEscolhaArquivo: the program's shows the file dialog,
// tests put in one that answers from a script.
class ServicoEscolhaArquivo {
  public:
    virtual ~ServicoEscolhaArquivo() = default;
    // Asks for a file to write. `filtro` in Qt's form ("DOC (*.doc)");
    // `arquivo` comes in as the suggestion and goes out as chosen. False
    // when the user cancelled.
    virtual bool Salvar(const QString& titulo, const QString& filtro, QString& arquivo) = 0;
};

// The service in use; never null.
ServicoEscolhaArquivo& EscolhaArquivo();
// Replaces the service (tests); returns the previous one. Null restores the
// dialog.
ServicoEscolhaArquivo* DefinirServicoEscolhaArquivo(ServicoEscolhaArquivo* servico);

// A save dialog as the forms hold one: its filter and, after Execute()
// answered true, the chosen file name (as typed: no extension is added).
class TSaveDialog {
  public:
    QString Title;
    QString Filter;  // Qt's form: "DOC (*.doc)"
    QString FileName;
    bool Execute() { return EscolhaArquivo().Salvar(Title, Filter, FileName); }
};
