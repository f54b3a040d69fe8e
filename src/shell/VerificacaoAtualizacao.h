#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The update of the installed program from the district's update path (a
// folder, or the manifest file in it) that holds the newer build and its
// manifest "manifesto.sha256": a line "# versao X.Y.Z" with the build's
// version, and one line per file as sha256sum writes them,
// "<SHA-256 in hex>  <path relative to the folder>".
//
// A file is installed only when its digest matches the manifest: the files
// are checked where they are published, then copied beside their targets
// and checked again as copied, and only when every one matched do the copies
// replace the installed files. A file that is missing, does not match, or
// names a path outside the folder refuses the whole update and replaces
// nothing. Each check and each update is written, with the time, to the log.
class AtualizadorPrograma {
  public:
    static constexpr const char* kManifesto = "manifesto.sha256";
    static constexpr const char* kArquivoLog = "WUPDATE.LOG";

    struct Arquivo {
        QString caminho;    // relative to the update folder and to the installation
        QByteArray sha256;  // lower-case hexadecimal
    };

    // pastaInstalacao: where the program's files are (the executable's
    // folder); arquivoLog: "WUPDATE.LOG" in the user's data folder.
    explicit AtualizadorPrograma(const QString& caminhoAtualizacao,
                                 QString pastaInstalacao = PastaInstalacaoPadrao(),
                                 QString arquivoLog = ArquivoLogPadrao());

    static QString PastaInstalacaoPadrao();
    static QString ArquivoLogPadrao();

    // Reads the manifest; false (and logged) when there is none or a line of
    // it is neither a comment nor a file line.
    bool LerManifesto();
    const QString& VersaoDisponivel() const { return versao_; }
    const QList<Arquivo>& Arquivos() const { return arquivos_; }
    const QString& PastaAtualizacao() const { return pastaOrigem_; }

    // The update path announces a version newer than versaoAtual, its parts
    // compared as numbers. False without an update path.
    bool HaNovaVersao(const QString& versaoAtual);

    // Installs every file of the manifest, or none (see above).
    bool Atualizar();

  private:
    void Registrar(const QString& texto) const;
    bool Recusar(const QString& motivo) const;
    void DescartarCopias(const QStringList& copias) const;

    QString pastaOrigem_;
    QString pastaInstalacao_;
    QString arquivoLog_;
    QString versao_;
    QList<Arquivo> arquivos_;
    bool lido_ = false;
};

// The SHA-256 of a file's bytes in lower-case hexadecimal; empty when the
// file cannot be read.
QByteArray Sha256Arquivo(const QString& caminho);
