#pragma once

#include "framework/FormBasico.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QGroupBox;

// "Transferência de Processos entre Partes": moves every case link of one
// party in the session's district to another (merging duplicate
// registrations) through SP_TransferirParte, which may then delete the
// origin party.
class TFormTransferirProcessoParte : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormTransferirProcessoParte(QWidget* dono = nullptr);

    QLineEdit* edtParteOrigem;
    TwwDBLookupCombo* lkpParteOrigem;
    TwwDBGrid* grdProcessosOrigem;
    QLabel* lblTotalOrigem;
    QLineEdit* edtParteDestino;
    TwwDBLookupCombo* lkpParteDestino;
    TwwDBGrid* grdProcessosDestino;
    QLabel* lblTotalDestino;
    QGroupBox* rgExcluirParteOrigem;
    QRadioButton* rbExcluirSim;
    QRadioButton* rbExcluirNao;

    TADOQuery* SqlParteOrigem;
    TADOQuery* SqlParteDestino;
    TADOQuery* SqlProcessosOrigem;
    TDataSource* DsProcessosOrigem;
    TADOQuery* SqlProcessosDestino;
    TDataSource* DsProcessosDestino;
    TADOQuery* SqlTransferir;

    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    // Enter in a side's name edit.
    void PesquisarParteOrigem();
    void PesquisarParteDestino();
    // Enter in a side's lookup.
    void ParteOrigemEnter();
    void ParteDestinoEnter();

  private:
    QWidget* Lado(const QString& lado, const QString& titulo, QLineEdit*& nome,
                  TwwDBLookupCombo*& lookup, TwwDBGrid*& grade, QLabel*& total);
    bool PesquisarParte(QLineEdit& nome, TADOQuery& partes, TwwDBLookupCombo& lookup);
    int LerProcessos(TADOQuery& processos, const TwwDBLookupCombo& parte, QLabel& total);
    void RelerProcessos();
};
