#pragma once

#include "framework/FormBasicoProcesso.h"

class TwwDBGrid;

// "Baixar Processo": writes one case off. Showing it asks about an open
// slip of the case's costs; the parties of the case show whom the
// write-off concerns; saving checks the state, the judge and the
// justification, tells of arrest warrants, and lets SP_BaixarProcesso do
// it (which refuses again what the form refuses, and a case with the judge
// or in transit).
class TFormBaixarProcesso : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormBaixarProcesso(QWidget* dono = nullptr);

    TwwDBLookupCombo* intJuizId;
    TMemo* strMotivo;
    TCheckBox* ckIsentarCustas;
    QGroupBox* gbPartes;
    TwwDBGrid* gridPartes;
    TADOQuery* sqlJuiz;            // Tag 1: the judges of the case's court
    TADOQuery* sqlSituacao;        // Tag 1: the case's state and open slips
    TADOQuery* SqlParteVinculada;  // Tag 1: the case's parties
    TDataSource* dsParteVinculada;

    // 'S' once the user was asked about an open slip.
    QString BolBaixadoComCustasPendente = QStringLiteral("N");
    // Set when the user refused to write off with pending costs.
    bool Bloqueado = false;
    // interro of the last call; -1 while the procedure has not answered.
    int UltimoErro = -1;

    void FormShow() override;
    void SalvarClick() override;

    // The parties of the case: natural and legal persons not excluded, in
    // participation order.
    static QString MontarSqlPartes();
    void AbrirPartes();

  private:
    void AbrirSituacao();
    int Processo() const;
};
