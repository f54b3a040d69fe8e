#pragma once

#include "framework/FormBasico.h"

class QLabel;
class QToolButton;

// "Transferência de Processo entre Advogados": moves every case link of one
// lawyer to another (merging duplicate registrations) and may then delete
// the origin. Both sides show their cases in the session's district.
class TFormTransferirProcessoAdvogado : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormTransferirProcessoAdvogado(QWidget* dono = nullptr);

    TwwDBLookupCombo* lkpAdvogadoOrigem;
    QLabel* lblOABOrigem;
    QLabel* lblUFOrigem;
    QToolButton* btnPesquisarOrigem;
    TwwDBGrid* grdProcessosOrigem;
    QLabel* lblTotalOrigem;
    TwwDBLookupCombo* lkpAdvogadoDestino;
    QLabel* lblOABDestino;
    QLabel* lblUFDestino;
    QToolButton* btnPesquisarDestino;
    TwwDBGrid* grdProcessosDestino;
    QLabel* lblTotalDestino;

    TADOQuery* SqlAdvogadoOrigem;
    TADOQuery* SqlAdvogadoDestino;
    TADOQuery* SqlProcessosOrigem;
    TDataSource* DsProcessosOrigem;
    TADOQuery* SqlProcessosDestino;
    TDataSource* DsProcessosDestino;

    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void PesquisarOrigemClick();
    void PesquisarDestinoClick();

  private:
    QWidget* Lado(const QString& lado, const QString& titulo, TwwDBLookupCombo*& lookup,
                  QLabel*& oab, QLabel*& uf, QToolButton*& pesquisar, TwwDBGrid*& grade,
                  QLabel*& total);
    void LerAdvogados();
    bool LerProcessos(TADOQuery& processos, const TwwDBLookupCombo& advogado, QLabel& total);
    void EsvaziarListas();
    void MostrarOAB(const TwwDBLookupCombo& advogado, QLabel& oab, QLabel& uf);
};
