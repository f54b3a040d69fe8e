#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "framework/FormBasico.h"

class QLabel;
class QPushButton;
class TFormRelatorioProtocoloPetIntermediaria;
class TPesquisaRapida;

// "Enviar Petições Intermediárias": the petitions received in the session's
// sector and waiting to go on to their cases' sectors. The user picks the
// destination, selects the petitions (his selection is kept in the shared
// batch table, marked as petitions) and sends them, one stamp each, with the
// sending protocol printed at the end.
class TFormEnviarPeticaoIntermediaria : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormEnviarPeticaoIntermediaria(QWidget* dono = nullptr);

    int SetorDestinoId = -1;
    int ProcessoAtualId = 0;

    TwwDBLookupCombo* IntSetorDestinoId;
    TwwDBGrid* dbgAEnviar;
    TwwDBGrid* dbgEnviados;
    TwwDBDateTimePicker* DtaInicio;
    TwwDBDateTimePicker* DtaFim;
    QPushButton* BtnFiltrar;
    QLabel* LblFiltroStatus;
    TPesquisaRapida* pesquisaRapida;

    TADOQuery* SqlDestino;
    TADOQuery* SqlAenviar;
    TDataSource* DsSqlAenviar;
    TADOQuery* SqlEnviados;
    TDataSource* DsSqlEnviados;

    // Shows the sending protocol; by default its print preview.
    std::function<void(TFormRelatorioProtocoloPetIntermediaria&)> MostrarProtocolo;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void SalvarClick() override;
    void ApagarClick() override;
    void LocalizarClick() override;
    void IntSetorDestinoIdExit();
    void dbgAEnviarDblClick();
    void dbgEnviadosDblClick();
    void BtnFiltrarClick();

    void AtualizarListas();
    void SelecionarPeticao();
    void RetirarPeticao();
    void LimparSelecao();

  private:
    QString SqlLista(bool enviados) const;
    void AbrirLista(TADOQuery& lista, bool enviados);
    QDate filtroDe_;
    QDate filtroAte_;
};
