#pragma once

#include <QSettings>
#include <QString>
#include <memory>

// The machine's settings of the program: server, database, the unit chosen
// last, the test server and the update path. They live in an INI file that
// stands in for the machine key "\Software\Korva\LumoraPG\3.0": the file named
// by $LUMORAPG_REGISTRO, or Korva/LumoraPG.ini in the generic configuration
// folder, section "3.0". All values are texts.
class Registro {
  public:
    Registro();
    ~Registro();

    static QString CaminhoArquivo();

    bool Existe(const QString& nome) const;
    QString Ler(const QString& nome) const;  // empty when absent
    void Gravar(const QString& nome, const QString& valor);
    // Writes what is pending; false when the file cannot be written (the
    // values still hold for this run).
    bool Salvar();

  private:
    std::unique_ptr<QSettings> settings_;
};
