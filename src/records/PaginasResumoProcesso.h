#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextBrowser;

// The pages of the case summary. Each builds its controls over the queries
// it is handed and fills them from those queries; none knows the form that
// holds it, which wires their commands itself.
namespace resumo_processo {

// A value shown bold and selectable.
QLabel* Valor(QWidget* pai, const QString& nome);
// A field of the current row as text; empty when the query stands on no row.
QString Texto(const TADOQuery* consulta, const char* campo);
// The office terms of the session in place of "Cartório" and "Escrivão".
QString ComTermos(QString texto);
// A list over `consulta`; the column titles take the office terms.
TwwDBGrid* NovaGrade(QWidget* pai, const QString& nome, TADOQuery* consulta, QStringList colunas);
// Opens `consulta` for the case on the current row of `processo`.
void AbrirDoProcesso(TADOQuery* consulta, TADOQuery* processo);
// Opens `consulta` for the party link on the current row of `parte`.
void AbrirDaParte(TADOQuery* consulta, TADOQuery* parte, TADOQuery* processo);

// "Processo": the case's data, flags, old classification, subjects,
// location and the cases that depend on it.
class TPaginaProcesso : public QWidget {
    Q_OBJECT
  public:
    TPaginaProcesso(QTabWidget* abas, TADOQuery* assunto, TADOQuery* localizacao,
                    TADOQuery* dependentes);

    // The flags and the on-duty date of the case on the current row.
    void MostrarMarcas(TADOQuery* processo);
    // Every value of the case on the current row; the flags become read-only.
    void Carregar(TADOQuery* processo);

    QLabel* strNumeroUnico;
    QLabel* intProcessoId;
    QLabel* strSetor;
    QLabel* lblJuiz;
    QLabel* strJuiz;
    QLabel* strCompetencia;
    QLabel* strClasseCNJ;
    QLabel* strProcessoFase;
    QLabel* strProcessoStatus;
    QLabel* monAcao;
    QLabel* intQuantidadeDocumentos;
    QLabel* intVolumes;
    QLabel* strProcessoPrincipal;
    QLabel* strNumeroOrigem;
    QLabel* strMunicipioTermoOrigem;
    QLabel* strMunicipioComarcaOrigem;
    QLabel* strObservacao;
    QCheckBox* bolPlantao;
    QCheckBox* bolAssistenciaJudiciaria;
    QCheckBox* bolParteIsentaCustas;
    QCheckBox* bolSegredoJustica;
    QCheckBox* bolComarcaOrigem;
    QLabel* lblReuPreso;
    QLabel* lblDataPlantao;
    QLabel* dtaPlantao;
    QLabel* strNatureza;
    QLabel* strProcedimento;
    QLabel* strTipoAcao;
    QLabel* strDescricaoTipoAcao;
    QTabWidget* PagLocalizacao;
    QLabel* strLocalizacao;
    QLabel* strSituacao;
    QLabel* dtaLocalizacao;
    TwwDBGrid* grdDependentes;

  private:
    QLayout* CriarMarcas();
    QWidget* CriarClassificacaoAntiga();
    QWidget* CriarLocalizacao(TADOQuery* localizacao);
    QWidget* CriarDependentes(TADOQuery* dependentes);
};

// A page filled by one list, top to bottom, with an optional read-only
// note under it that shows one field of the current row.
class TPaginaLista : public QWidget {
    Q_OBJECT
  public:
    TPaginaLista(QTabWidget* abas, const QString& pagina, const QString& titulo,
                 const QString& nome, TADOQuery* consulta, const QStringList& colunas);

    // Adds the note, kept showing `campo` of the list's current row.
    QPlainTextEdit* AdicionarObservacao(const QString& nome, const char* campo);

    TwwDBGrid* Grade;

  private:
    TADOQuery* consulta_;
};

// "Partes": the case's parties, the current one's lawyers, note and
// representatives, and, when asked for, its history and articles.
class TPaginaPartes : public QWidget {
    Q_OBJECT
  public:
    TPaginaPartes(QTabWidget* abas, TADOQuery* processo, TADOQuery* parte, TADOQuery* advogado,
                  TADOQuery* historico, TADOQuery* artigo);

    // Reloads what hangs on the current party.
    void ParteMudou();

    TwwDBGrid* grdParte;
    QPlainTextEdit* memParteObservacao;
    QLabel* lblRepresentante1;
    QLabel* Representante1;
    QLabel* lblRepresentante2;
    QLabel* Representante2;
    QCheckBox* chkHistoricoParte;
    QCheckBox* chkArtigosParte;
    QPushButton* Partes;

  private:
    TADOQuery* processo_;
    TADOQuery* parte_;
    TADOQuery* advogado_;
    TADOQuery* historico_;
    TADOQuery* artigo_;
};

// "Processos Relacionados": split, dependency, connection and attachment,
// and the case this one is connected to.
class TPaginaRelacionados : public QWidget {
    Q_OBJECT
  public:
    TPaginaRelacionados(QTabWidget* abas, TADOQuery* desmembrado, TADOQuery* dependencia,
                        TADOQuery* conexao, TADOQuery* apenso);

    // Shows the case on the current row of `conectadoA`, when there is one.
    void MostrarConectadoA(TADOQuery* conectadoA);

    TwwDBGrid* grdDesmembrado;
    TwwDBGrid* grdDependencia;
    TwwDBGrid* grdConexao;
    QGroupBox* grpConectadoA;
    QLabel* lblConectadoProcesso;
    QLabel* lblConectadoAbertura;
    QLabel* lblConectadoClasse;
};

// "Documentos": the case's documents and the text of the current one.
class TPaginaDocumentos : public QWidget {
    Q_OBJECT
  public:
    TPaginaDocumentos(QTabWidget* abas, TADOQuery* documento);

    QTextBrowser* txtDocumento;
};

// "Outras informações": objects, arms, values and debt certificates.
class TPaginaOutras : public QWidget {
    Q_OBJECT
  public:
    TPaginaOutras(QTabWidget* abas, TADOQuery* objeto, TADOQuery* arma, TADOQuery* valor,
                  TADOQuery* cda);
};

}  // namespace resumo_processo
