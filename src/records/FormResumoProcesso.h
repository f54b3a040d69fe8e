#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"

class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace resumo_processo {
class TPaginaDocumentos;
class TPaginaLista;
class TPaginaPartes;
class TPaginaProcesso;
class TPaginaRelacionados;
}  // namespace resumo_processo

// "Resumo Processo": everything the database holds about one case on one
// read-only screen. The opener closes SqlProcesso, gives it the case id and
// the district (its two integer parameters, in this order), opens it and
// shows the form modally; the form loads the rest when it is shown
// (CarregarResumo), from the current row of SqlProcesso.
class TFormResumoProcesso : public QDialog {
    Q_OBJECT
  public:
    explicit TFormResumoProcesso(QWidget* dono = nullptr);
    ~TFormResumoProcesso() override;

    // Forms and reports of other areas that this one opens. Each button
    // stays disabled until the work that builds it installs its opener.
    // The case sheet, with all movements (0) or the last n.
    static std::function<void(QWidget* dono, int processoId, int ultimasMovimentacoes)>
        ImprimirFichaProcesso;
    // The cover sheet of a case.
    static std::function<void(int processoId)> ImprimirCapaProcesso;
    // The party register over the listed parties of the case, on the current
    // one, with or without the right to change their records.
    static std::function<void(QWidget* dono, const QList<int>& partes, int parteAtual,
                              bool permiteAlterar)>
        AbrirCadastroPartes;
    // Creates the movement form (owner the given widget); the summary hands
    // it the case as the case loop does, shows it and releases it.
    static std::function<QDialog*(QWidget* dono)> CriarMovimentacao;

    // Loads every list from the current row of SqlProcesso; may run again.
    virtual void CarregarResumo();

    // Header and commands.
    QLabel* strMunicipio;
    QLabel* dtaAbertura;
    QLabel* lblNumero;
    QLabel* strPrateleira;
    QPushButton* Fechar;
    QPushButton* Imprimir;
    QPushButton* ImprimirCapa;
    QTabWidget* PagResumo;

    // The pages that hold the controls the form reads and wires; the form
    // reaches those controls through them.
    resumo_processo::TPaginaProcesso* PaginaProcesso = nullptr;
    resumo_processo::TPaginaPartes* PaginaPartes = nullptr;
    resumo_processo::TPaginaLista* PaginaMovimentos = nullptr;  // its Grade: the movements
    resumo_processo::TPaginaRelacionados* PaginaRelacionados = nullptr;
    resumo_processo::TPaginaDocumentos* PaginaDocumentos = nullptr;

    // The notes of the lists' rows, and the movements' command.
    QPlainTextEdit* memDistribuicaoObservacao;
    QPlainTextEdit* memPeticaoObservacao;
    QPlainTextEdit* memMovimentoObservacao;
    QPushButton* Movimentar;

    // Queries. SqlProcesso is the case; the others are read from its row.
    TADOQuery* SqlProcesso;
    TADOQuery* SqlAssunto;
    TADOQuery* SqlLocalizacao;
    TADOQuery* SqlDependentes;
    TADOQuery* SqlDistribuicao;
    TADOQuery* SqlCartaPrecatoria;
    TADOQuery* SqlInquerito;
    TADOQuery* SqlPeticao;
    TADOQuery* SqlParte;
    TADOQuery* SqlParteAdvogado;
    TADOQuery* SqlParteHistorico;
    TADOQuery* SqlParteArtigo;
    TADOQuery* SqlMovimento;
    TADOQuery* SqlCustas;
    TADOQuery* SqlDesmembrado;
    TADOQuery* SqlDependencia;
    TADOQuery* SqlConexao;
    TADOQuery* SqlConectadoA;
    TADOQuery* SqlApenso;
    TADOQuery* SqlDocumento;
    TADOQuery* SqlObjeto;
    TADOQuery* SqlArma;
    TADOQuery* SqlValor;
    TADOQuery* SqlCda;

    // Handlers.
    virtual void FormShow();
    virtual void FormClose();
    virtual void ImprimirClick();
    virtual void ImprimirCapaClick();
    virtual void PartesClick();
    virtual void MovimentarClick();
    virtual void SqlParteAfterScroll();
    virtual void PagResumoChange();
    // Shows the summary of a related case, after the secrecy rule.
    void AbrirResumoRelacionado(int processoId, int comarcaId);

    // Page indexes of PagResumo.
    enum Pagina {
        PagProcesso,
        PagDistribuicoes,
        PagCartaPrecatoria,
        PagInquerito,
        PagPeticoes,
        PagPartes,
        PagMovimentacoes,
        PagCustas,
        PagRelacionados,
        PagDocumentos,
        PagOutras
    };

  protected:
    void showEvent(QShowEvent* evento) override;
    void done(int resultado) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    // The header with the commands, the queries and the pages, in the order of Pagina.
    void CriarControles();
    void CriarConsultas();
    QGridLayout* CriarCabecalho();
    void CriarPaginas();
    void LigarEventos();
    TADOQuery* NovaConsulta(const QString& nome, const QString& sql);
    void AbrirMovimentos();
    void CopiarNumero(QLabel* rotulo);
    void TrocarTermos();

    QString textoMovimento_;
    bool mostrado_ = false;
};
