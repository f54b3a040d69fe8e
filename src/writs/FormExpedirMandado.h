#pragma once

#include <QString>

#include "writs/FormExpedicaoMandado.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStyleOptionViewItem;
class QToolButton;

// "Gerar Expediente": the writs of one case for a registry office that does
// not use the central of writs. Lists the case's writs (cancelled ones in
// red), issues a new one through sp_CadastrarExpedirMandado with its
// deadline, template and cost choice, cancels one still in the registry
// office through sp_CancelarExpedirMandado and opens the writ's document.
//
// States (set only through DataSource): 0 idle, 1 browsing a listed writ,
// 2 just saved, 3 composing a new writ. While saved or composing the window
// does not close.
//
// The recipients and the bailiff of the current writ are linked on the tabs
// "Parte / Testemunha" and "Oficial" (TDestinatariosMandado). "Entregar",
// "Devolver" and the arrest-warrant controls stay off until their forms
// exist.

class TFormExpedirMandado : public TFormExpedicaoMandado {
    Q_OBJECT
  public:
    explicit TFormExpedirMandado(QWidget* dono = nullptr);
    ~TFormExpedirMandado() override;

    int Estado = 0;
    // Whether the next new writ starts exempt from costs.
    bool IsencaoPadrao = false;
    bool MandadoPrisaoConfirmado = false;

    // Tool bar.
    QToolButton* Texto;  // "&Gera Doc."
    QToolButton* Testemunha;
    QToolButton* Parte;
    QToolButton* Entregar;
    QToolButton* Devolver;

    QWidget* tsExpedidos;
    QWidget* tsCadastrar;
    QWidget* tsParteTestemunha;
    QWidget* tsOficial;

    // "Expedidos".

    // "Cadastrar".
    QPushButton* btnModelo;
    QCheckBox* bolMandadoEspecial;
    QLabel* lblPrazo;
    QSpinBox* udPrazo;
    QLineEdit* strJustificativaIsencaoCustas;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void SqlPrincipalAfterScroll() override;
    void AlternarClick() override;

    void DataSource(int estado);
    void Cancelar();
    void bolMandadoUrgenteClick();
    void bolMandadoEspecialClick();
    void rdgGerarCustasClick();
    // "&Modelo": the template tree of the sector, picking.
    void btnModeloClick();
    // "&Gera Doc.": the case-document window on the writ's document.
    void TextoClick();
    // Rows in situation 16 (cancelled) are drawn in red.
    void dbgMandadoDrawDataCell(int linha, QStyleOptionViewItem& opcao) const;

  private:
    void MontarCadastrar();
    void OcultarAcoes();
    void MostrarPrazo(bool urgente, bool especial);
    bool Gravar();

    bool acoesOcultas_ = false;  // the case lies outside the user's sector
};
