#pragma once

#include "framework/FormModelo.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Escolher Apenado": finds a convict of the district by number or by name
// and hands the id back (ApenadoEscolhido); the convict central opened with
// it loads the convict itself. Ids travel in the lines' data. Reads only.
class TFormEscolherApenado : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormEscolherApenado(QWidget* dono = nullptr);

    int ApenadoEscolhido = -1;
    bool Cancelado = false;
    bool PorNumero() const { return porNumero_; }

    QPushButton* btnNumeroApenado;
    QPushButton* btnNomeApenado;
    QPushButton* btnPesquisar;
    QPushButton* btnSelecionar;
    QLabel* lblPesquisa;
    QLineEdit* edtPesquisa;
    QLabel* lblCabecalho;
    QTreeWidget* lstApenados;

    void EscolherModo(bool porNumero);
    void btnPesquisarClick();
    void btnSelecionarClick();

    void FormShow() override;
    void FecharClick() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

  private:
    bool porNumero_ = true;
};
