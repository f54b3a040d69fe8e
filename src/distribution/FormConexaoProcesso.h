#pragma once

#include <QList>

#include "framework/FormBasico.h"

class QLabel;
class QProgressBar;
class QPushButton;
class TEntradaNumeroProcesso;

// "Conexão de Processos": the cases connected to a main case of the
// district. The clerk loads the main case, adds cases to the list to
// connect, moves connected ones to the list to disconnect, and applies both
// lists at once (AplicarConexoes).
class TFormConexaoProcesso : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormConexaoProcesso(QWidget* dono = nullptr);

    TEntradaNumeroProcesso* edtProcessoPrincipal;  // Ctrl+F1 / Ctrl+F2
    TEntradaNumeroProcesso* edtProcesso;           // Ctrl+F3 / Ctrl+F4
    QLabel* lblProcesso;                           // the main case's id; empty: none
    QLabel* lblProcessoNumeracaoUnica;
    QLabel* lblProcessoPrincipal;
    QLabel* lblComarca;
    QLabel* lblTermo;
    QLabel* lblCompetencia;
    QLabel* lblClasse;
    QLabel* lblVara;
    QLabel* lblCartorio;
    QLabel* lblTipoDistribuicao;
    QLabel* lblDistribuicao;  // date and time of the current distribution
    QLabel* lblFase;
    QLabel* lblStatus;
    QLabel* lblLocalizacao;  // the sector holding the case
    QLabel* lblConectados;
    QLabel* lblDesconectados;
    TwwDBGrid* wwDBGrid1;
    TwwDBGrid* wwDBGrid2;
    TADOQuery* SqlConectados;
    TADOQuery* SqlDesconectados;
    QPushButton* SpeedButton4;  // "Desconectar"
    QPushButton* SpeedButton3;  // "Reconectar"
    QWidget* pnlLote;
    QLabel* lblMensagem1;
    QLabel* lblMensagem2;
    QProgressBar* pbLote;

    QList<int> Conectados;
    QList<int> Desconectados;
    int Principal() const { return lblProcesso->text().toInt(); }

    void FormShow() override;
    void SalvarClick() override;
    void CarregaDadosProcesso();
    void Conectar();
    void Desconectar();
    void Reconectar();
    void LimpaDadosProcesso();

  private:
    QList<QLabel*> RotulosDados() const;
    int Resolver(TEntradaNumeroProcesso& entrada);
    void MontarListas();
    int IdDaLinha(TADOQuery& lista) const;

    int varaPrincipal_ = 0;
};
