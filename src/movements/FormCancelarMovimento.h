#pragma once

#include <functional>

#include "framework/FormModelo.h"

class QPlainTextEdit;
class QPushButton;
class TFormAutorizacao;

// "Cancelamento de Movimentação Processual": the justification of a
// movement's cancellation, confirmed by a second user (TFormAutorizacao)
// and recorded by the database with both users.
class TFormCancelarMovimento : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormCancelarMovimento(QWidget* dono = nullptr);

    QString ProcessoId;
    int MovimentoId = 0;
    int UsuarioId = 0;
    bool Cancelado = false;

    QPlainTextEdit* memJustificativa;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

    // How the authorisation is asked: the dialog, shown modally, unless a
    // caller (a test) answers it another way.
    std::function<bool(TFormAutorizacao&)> PedirAutorizacao;

    // "OK": the justification, the authorisation and the recording.
    void Cancelar();
};
