#pragma once

#include <QChar>

#include "framework/FormBasicoVEC.h"

class QLineEdit;
class QTextEdit;

// "Cadastro de Capas de Processos VEC": the texts printed on a cover of one
// of the convict's execution cases. Opened on a cover of the central, in
// mode 'E' (that cover changes) or 'N' (a new cover starting from its
// texts). It saves once a case is chosen; a new cover takes the convict's
// next number from the database.
class TFormCadastrarCapaProcessoVEC : public TFormBasicoVEC {
    Q_OBJECT
  public:
    explicit TFormCadastrarCapaProcessoVEC(QWidget* dono = nullptr);

    TwwDBLookupCombo* intProcessoVECId;
    QLineEdit* strProcesso;
    QLineEdit* strVaraOrigem;
    QLineEdit* strApenado;  // "Acusado"
    QTextEdit* strArtigo;
    QTextEdit* strPena;
    QTextEdit* strAutuacao;
    TADOQuery* SqlProcessos;

    // The convict, the cover whose texts start the form (0: none) and the mode.
    void Preparar(int apenadoId, int capaId, QChar modo);
    QChar Modo() const { return modo_; }
    int Sequencial() const { return sequencial_; }

    void FormShow() override;
    void SalvarClick() override;
    void intProcessoVECIdChange();

  private:
    int apenadoId_ = 0;
    int capaId_ = 0;
    int sequencial_ = 0;
    QChar modo_ = u'N';
    QString nomeApenado_;
};
