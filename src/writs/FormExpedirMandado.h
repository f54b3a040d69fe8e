#pragma once

#include <QString>
#include <memory>

#include "framework/FormBasicoProcesso.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStyleOptionViewItem;
class QTabWidget;
class QToolButton;
class TDestinatariosMandado;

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
struct DadosMandadoPrisao;

class TFormExpedirMandado : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormExpedirMandado(QWidget* dono = nullptr);
    ~TFormExpedirMandado() override;

    int Estado = 0;
    // Whether the next new writ starts exempt from costs.
    bool IsencaoPadrao = false;
    // Set by the competence and class window when it saved a change.
    bool ClasseAlterada = false;
    // The data of the arrest warrant being issued, as its window confirmed them.
    std::shared_ptr<DadosMandadoPrisao> MandadoPrisao;
    bool MandadoPrisaoConfirmado = false;

    // Tool bar.
    QToolButton* Texto;  // "&Gera Doc."
    QToolButton* Testemunha;
    QToolButton* Parte;
    QToolButton* Entregar;
    QToolButton* Devolver;

    QTabWidget* pgcMandado;
    QWidget* tsExpedidos;
    QWidget* tsCadastrar;
    QWidget* tsParteTestemunha;
    QWidget* tsOficial;

    // "Expedidos".
    QLabel* lblCancelados;
    TwwDBGrid* dbgMandado;

    // "Cadastrar".
    QCheckBox* bolMandadoPrisao;
    QPushButton* btnMandadoPrisao;
    QLabel* lblModelo;
    QLineEdit* strModelo;
    QPushButton* btnModelo;
    QCheckBox* bolMandadoUrgente;
    QCheckBox* bolMandadoEspecial;
    QLabel* lblPrazo;
    QLineEdit* intPrazo;
    QSpinBox* udPrazo;
    QLabel* lblJustificativa;
    QLineEdit* strJustificativaUrgencia;
    QLabel* lblObservacao;
    QPlainTextEdit* strObservacao;
    TwwRadioGroup* rdgGerarCustas;  // "Gerar" / "Isentar"
    QLineEdit* strJustificativaIsencaoCustas;

    // Hidden values of the writ on screen and of the last issue.
    QLineEdit* intMandadoId;
    QLineEdit* intMovimentacaoId;
    QLineEdit* intCustasId;
    QLineEdit* intDocumentoModeloId;
    QLineEdit* intGrupoId;
    QLineEdit* strGrupo;

    // "Parte / Testemunha" and "Oficial".
    std::unique_ptr<TDestinatariosMandado> Destinatarios;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void SqlPrincipalAfterScroll() override;
    void AlternarClick() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;
    // Closing is refused, not asked about, while saved or composing.
    bool EdicaoPendente() const override { return false; }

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
    void AbrirLista(int posicionar = 0);
    // The template's document group into intGrupoId and strGrupo; the bailiff
    // tab follows it.
    void BuscarGrupo();
    void OcultarAcoes();
    void MostrarPrazo(bool urgente, bool especial);
    bool Gravar();
    int MandadoAtual() const;

    bool acoesOcultas_ = false;  // the case lies outside the user's sector
};
