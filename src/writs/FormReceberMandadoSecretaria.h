#pragma once

#include <QStringList>

#include "framework/FormModelo.h"

class QGridLayout;
class QLabel;
class QPushButton;
class Query;
class TADOQuery;
class TMemo;
class TwwDBDateTimePicker;
class TwwDBGrid;
class TwwDBLookupCombo;

// The two lists of the central's desk the outcome form works on, owned by
// the desk: the district's returned bundles still to receive (statement
// sqlrecebimento::kLotesDevolvidos, parameter intMunicipioComarcaId) and the
// writs of the current one still to take in (kMandadosDevolvidos, parameters
// intMunicipioComarcaId and intTransferenciaLoteId). The form reads and moves
// their current rows and reopens them after each writ it takes in.
struct ListasRecebimento {
    TADOQuery* lotes = nullptr;
    TADOQuery* mandados = nullptr;
};

// "Recebimento de Mandado": the central takes in, one by one, the writs a
// bailiff sent back, each with its outcome, its justification, the
// recipients served and an observation. Each writ is one procedure call;
// the bundle is received with the last writ of it left.
class TFormReceberMandadoSecretaria : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormReceberMandadoSecretaria(QWidget* dono = nullptr);

    // The desk's lists; set before the form is shown.
    void Abrir(const ListasRecebimento& listas);

    QLabel* intMandadoId;
    QLabel* intMandadoAntigoId;
    QLabel* strNumeroUnico;
    QLabel* intProcessoId;
    QLabel* strOficialJustica;
    QLabel* strTitulo;
    QLabel* strGrupo;
    QLabel* intPrazo;
    QLabel* bolMandadoUrgente;
    QLabel* dtaCriacao;
    QLabel* dtaEnvio;
    TwwDBDateTimePicker* dtaCumprimento;
    TwwDBLookupCombo* intMandadoHistoricoSituacaoId;
    QLabel* lblJustificativa;
    TwwDBLookupCombo* intTipoJustificativaMandadoId;
    TwwDBGrid* grdMandadoParte;
    TMemo* strMandadoHistorico;
    QPushButton* btnSalvar;
    QPushButton* btnCancelar;
    QPushButton* btnPrimeiro;
    QPushButton* btnVoltar;
    QPushButton* btnAvancar;
    QPushButton* btnUltimo;

    TADOQuery* sqlSituacao;
    TADOQuery* sqlTipoJustificativaMandado;
    TADOQuery* SqlMandadoParte;

    void FormShow() override;
    void SituacaoMudou();
    void btnSalvarClick();
    // The desk's writ list moved by one of the four buttons.
    void Mover(void (Query::*passo)());

  private:
    void CriarCabecalho(QWidget* pai, QGridLayout* grade);
    void CriarEntrada(QWidget* pai, QGridLayout* grade);
    void CriarRodape(QWidget* pai, QGridLayout* grade);
    void MostrarMandado();
    void ReabrirMandados();
    // After a writ is taken in: the desk's lists again; false when nothing is
    // left to take in.
    bool ReabrirListas();
    QStringList PartesSelecionadas();
    ListasRecebimento listas_;
};
