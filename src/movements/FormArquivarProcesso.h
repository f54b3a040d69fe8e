#pragma once

#include "framework/FormBasicoProcesso.h"

class TwwRadioGroup;

// "Arquivar Processo": archives one case definitively or provisionally.
// Showing it checks what would stop the archive (an open slip, asked
// about; another sector; the distribution; a case in transit); saving
// checks the case again, asks for the judge, the option and the
// justification, and lets SP_ArquivarProcesso do it.
class TFormArquivarProcesso : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormArquivarProcesso(QWidget* dono = nullptr);

    TwwDBLookupCombo* intJuizId;
    TwwRadioGroup* rgArquivado;
    TMemo* strMotivo;
    TCheckBox* ckIsentarCustas;  // never shown: no exemption from here
    TADOQuery* sqlJuiz;          // Tag 1: the judges of the case's court, and the case's own
    TADOQuery* sqlSituacao;      // Tag 1: what the checks read about the case

    // 'S' once the user confirmed archiving with pending costs.
    QString BolBaixadoComCustasPendente = QStringLiteral("N");
    // Set when the user refused to archive with pending costs.
    bool Bloqueado = false;
    // The national movement type of the chosen option; 0 while none.
    int TipoMovimento = 0;
    // interro of the last call; -1 while the procedure has not answered.
    int UltimoErro = -1;

    void FormShow() override;
    void SalvarClick() override;
    void rgArquivadoClick();

    // Whether the case is linked by appending, as principal or appended.
    bool ProcessoApensado(int processoId);

  private:
    void AbrirSituacao();
    int Processo() const;
};
