#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "framework/DataSetMemoria.h"

class Conexao;
class TwwDBLookupCombo;

// The local cache of reference tables: one file per lookup list in the
// user's cache folder, so that the lists open without asking the server.
// The module is created once per run (by the security step, with the main
// window as owner); its creation empties the cache when the program's
// version grew, rebuilds every file when the district changed, and
// otherwise rebuilds only the files whose tables the server marks as
// changed (tblVersaoTabela, kept by the database's own triggers). An MD5
// digest of each file in "cache.ini" guards against files changed outside
// the program: such a file is deleted when a list would open it, and the
// program ends.
class TdmXML : public QObject {
    Q_OBJECT
  public:
    // The module of the run on the main window's connection, district and
    // version; runs the refresh. Throws ErroBanco or ErroDataSetMemoria
    // when a list cannot be rebuilt.
    explicit TdmXML(QObject* dono);
    // The same on a given connection, district and version.
    TdmXML(QObject* dono, Conexao& conexao, int comarcaId, const QString& versaoApp);
    ~TdmXML() override;

    // The lists, each read from its file in the cache folder.
    DataSetMemoria cdsXMLUF{QStringLiteral("cdsXMLUF")};
    DataSetMemoria cdsXMLTipoPeticao{QStringLiteral("cdsXMLTipoPeticao")};
    DataSetMemoria cdsXMLTipoAudiencia{QStringLiteral("cdsXMLTipoAudiencia")};
    DataSetMemoria cdsXMLNacionalidade{QStringLiteral("cdsXMLNacionalidade")};
    DataSetMemoria cdsXMLProfissao{QStringLiteral("cdsXMLProfissao")};
    DataSetMemoria cdsXMLEstadoCivil{QStringLiteral("cdsXMLEstadoCivil")};
    DataSetMemoria cdsXMLGrauInstrucao{QStringLiteral("cdsXMLGrauInstrucao")};
    DataSetMemoria cdsXMLMunicipio{QStringLiteral("cdsXMLMunicipio")};
    DataSetMemoria cdsXMLTermoOrigem{QStringLiteral("cdsXMLTermoOrigem")};
    DataSetMemoria cdsXMLVara{QStringLiteral("cdsXMLVara")};
    DataSetMemoria cdsXMLTipoDocumento{QStringLiteral("cdsXMLTipoDocumento")};
    DataSetMemoria cdsXMLComarcaOrigem{QStringLiteral("cdsXMLComarcaOrigem")};
    DataSetMemoria cdsXMLOficialJustica{QStringLiteral("cdsXMLOficialJustica")};
    DataSetMemoria cdsXMLCartorio{QStringLiteral("cdsXMLCartorio")};
    DataSetMemoria cdsXMLEscrivao{QStringLiteral("cdsXMLEscrivao")};
    DataSetMemoria cdsXMLEntrancia{QStringLiteral("cdsXMLEntrancia")};
    DataSetMemoria cdsXMLTipoEvento{QStringLiteral("cdsXMLTipoEvento")};
    DataSetMemoria cdsXMLCompetencia{QStringLiteral("cdsXMLCompetencia")};
    DataSetMemoria cdsXMLCompetencia2{QStringLiteral("cdsXMLCompetencia2")};
    DataSetMemoria cdsXMLAssuntoCNJ{QStringLiteral("cdsXMLAssuntoCNJ")};
    DataSetMemoria cdsXMLAssuntoCNJ2{QStringLiteral("cdsXMLAssuntoCNJ2")};
    DataSetMemoria cdsXMLCompetenciaClasse{QStringLiteral("cdsXMLCompetenciaClasse")};
    DataSetMemoria cdsXMLQualificacao{QStringLiteral("cdsXMLQualificacao")};
    DataSetMemoria cdsXMLNatureza{QStringLiteral("cdsXMLNatureza")};
    DataSetMemoria cdsXMLAudienciaSituacao{QStringLiteral("cdsXMLAudienciaSituacao")};
    DataSetMemoria cdsXMLTipoMovimentoCNJ{QStringLiteral("cdsXMLTipoMovimentoCNJ")};
    DataSetMemoria cdsXMLProcessoStatus{QStringLiteral("cdsXMLProcessoStatus")};
    DataSetMemoria cdsXMLOrigemSolicitacao{QStringLiteral("cdsXMLOrigemSolicitacao")};
    // Never written by the cache: it opens empty.
    DataSetMemoria cdsXMLJuiz{QStringLiteral("cdsXMLJuiz")};

    QList<DataSetMemoria*> DataSets();
    DataSetMemoria* DataSetPeloNome(QStringView nome);

    // The cache folder: $LUMORAPG_CACHE_DIR when set, else "lumorapg/xml" in
    // the user's cache folder ($XDG_CACHE_HOME, ~/.cache).
    static QString PastaCache();
    QString ArquivoIni() const;
    // The file of a list, in the cache folder.
    QString CaminhoArquivo(const DataSetMemoria& dados) const;
    static QString NomeArquivo(const DataSetMemoria& dados);

    // Every file is stale (the district changed).
    bool AtualizarTudo = false;
    // The files the creation rebuilt, in order.
    QStringList ArquivosAtualizados;

    // Ends the program after an altered file was found or the cache was
    // emptied from the help menu. Replaceable, so that a test can watch it;
    // by default it leaves every event loop of the application.
    std::function<void()> EncerrarPrograma;
    // Moves the splash's progress bar on (by default the splash's, when
    // there is one).
    std::function<void(int)> AvancarProgresso;

    // The steps of the creation.
    void DataModuleCreate();
    bool VersaoAppMudou() const;
    bool ComarcaMudou() const;
    void LimparCache();
    bool TabelaDesatualizada(const QString& tabela, const DataSetMemoria& dados) const;
    void AtualizarArquivo(DataSetMemoria& dados);
    void GravarHashArquivo(const DataSetMemoria& dados);
    bool HashArquivoValido(const DataSetMemoria& dados) const;
    // Before a list opens: a file whose digest differs from the stored one
    // is reported, deleted, and the program ends (false: the list stays
    // closed). A missing file passes.
    bool VerificarIntegridade(DataSetMemoria& dados);

    // Prepares a lookup list: the list's rows with the filter (empty: every
    // row) go to the lookup control.
    void FiltrarLookup(TwwDBLookupCombo* lista, DataSetMemoria& dados, const QString& filtro);
    void FiltrarLookup(DataSetMemoria& dados, const QString& filtro);

    // The help menu's "Excluir arquivos de cache": empties the cache, says
    // so, and ends the program.
    void ExcluirArquivosCache();

    // The digest of a cache file as cache.ini keeps it: its lines joined
    // with CR LF, trimmed, MD5 in upper-case hexadecimal. Empty when the
    // file cannot be read.
    static QString DigestoArquivo(const QString& caminho);
    // -1, 0 or 1 as version a is older than, the same as or newer than b,
    // comparing "major.minor.release" part by part as numbers (3.10.1 is
    // newer than 3.9.12). A missing part counts as 0.
    static int CompararVersoes(const QString& a, const QString& b);

  private:
    struct Fonte {
        QString sql;
        QStringList versoes;  // the names of tblVersaoTabela that decide the file
    };

    void Definir(DataSetMemoria& dados, const QString& arquivo, const QString& sql = {},
                 const QStringList& versoes = {});
    void LerVersoes();
    void Verificar(const QString& tabela, DataSetMemoria& comparado,
                   const QList<DataSetMemoria*>& atualizar);
    void Verificar(const QString& tabela, DataSetMemoria& dados) {
        Verificar(tabela, dados, {&dados});
    }
    void GerarOrigemSolicitacao();
    void GravarIni(const QString& chave, const QVariant& valor);
    QVariant LerIni(const QString& chave) const;

    Conexao& conexao_;
    int comarcaId_;
    QString versaoApp_;
    QString pasta_;
    QHash<const DataSetMemoria*, Fonte> fontes_;
    // The version table as read at the creation, names in upper case.
    QHash<QString, QDateTime> versoes_;
};

// The module of the run; null before the security step created it.
TdmXML* dmXML();
