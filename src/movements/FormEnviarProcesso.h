#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "framework/FormBasico.h"
#include "movements/ProtocoloEnvioReceber.h"

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class TPesquisaRapida;

// "Enviar Processos": the user gathers cases at rest in his sector into his
// send batch and sends them to a destination sector; each confirmation is
// one protocol, which may be printed at once. In destination mode (the
// session's EnvioPorSetorDestino) both lists show only the cases whose
// registry office is served by the chosen destination.
class TFormEnviarProcesso : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormEnviarProcesso(QWidget* dono = nullptr);

    // Set by an opener before showing.
    QString SetorDestinoInicial;
    bool AbertoComProcesso = false;
    int SetorDestinoProcesso = 0;
    int ProcessoInicialId = 0;

    TwwDBLookupCombo* IntSetorDestinoId;
    TwwDBGrid* dbgAEnviar;
    TwwDBGrid* dbgEnviados;
    TwwDBDateTimePicker* DtaInicio;
    TwwDBDateTimePicker* DtaFim;
    QPushButton* BtnFiltrar;
    QLabel* LblFiltroStatus;
    TPesquisaRapida* pesquisaRapida;
    QToolButton* btn1;

    TADOQuery* SqlDestino;
    TADOQuery* SqlAenviar;
    TDataSource* DsSqlAenviar;
    TADOQuery* SqlEnviados;
    TDataSource* DsSqlEnviados;

    // Prints the protocol of the ids just sent; installed by default to
    // preview TFormRelatorioProtocoloEnviarReceber, replaced by tests.
    std::function<void(const QList<int>& enviados)> ImprimirProtocolo;
    // Opens the sent-protocol list; replaced by tests.
    std::function<void()> AbrirEnviados;

    void FormShow() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;
    void SalvarClick() override;
    void ApagarClick() override;
    void LocalizarClick() override;

    void IntSetorDestinoIdExit();
    void dbgAEnviarDblClick();
    void dbgAEnviarEnter();
    void dbgEnviadosDblClick();
    void BtnFiltrarClick();
    void btn1Click();
    // The copy menus of a grid: 1 the old number, 2 the unique number.
    void Copiar(TADOQuery& lista, int qual);

    // The current case of the lists (Visualizar).
    int ProcessoAtual() const { return processoAtual_; }

  private:
    bool ModoDestino() const;
    QString SqlProcessosAEnviar() const;
    QString SqlProcessosEnviados() const;
    void AbrirAEnviar();
    void AbrirEnviados_();
    void ReabrirListas();
    void AdicionarProcesso(bool verificarAssunto);
    bool ProcessoTemAssunto(int processoId);
    void AplicarParametros(TADOQuery& lista, bool comFiltro) const;
    QMenu* MenuCopiar(TwwDBGrid* grade, TADOQuery* lista);

    TProtocoloEnvioReceber protocolo_{1};
    bool setorDestinoAlterado_ = false;
    bool destinoAplicado_ = false;  // the lists carry the destination condition
    QString filtroDe_;
    QString filtroAte_;
    int processoAtual_ = 0;
};

// The registration hub's "Enviar": the send form in destination mode, opened
// on the case with the sector of its registry office as destination.
void AbrirEnvioDoProcesso(QWidget* dono, int processoId);
