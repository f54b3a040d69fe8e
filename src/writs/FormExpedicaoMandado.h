#pragma once

#include <QVariant>
#include <memory>

#include "framework/FormBasicoProcesso.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TDestinatariosMandado;
struct DadosMandadoPrisao;

// What the two "Gerar Expediente" windows (with and without the central of
// writs) share: the case's writ list, the listed writ's hidden values, the
// template and its document group, the writ's document, the recipients'
// tabs, and the rule that the window does not close while a writ is just
// saved or being composed (the descendant disables "Fechar" then).
class TFormExpedicaoMandado : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormExpedicaoMandado(QWidget* dono = nullptr);
    ~TFormExpedicaoMandado() override;

    // Set by the competence and class window when it saved a change.
    bool ClasseAlterada = false;
    // The data of the arrest warrant being issued, as its window confirmed them.
    std::shared_ptr<DadosMandadoPrisao> MandadoPrisao;

    QTabWidget* pgcMandado;
    QLabel* lblCancelados;
    TwwDBGrid* dbgMandado;

    QCheckBox* bolMandadoPrisao;
    QPushButton* btnMandadoPrisao;
    QLabel* lblModelo;
    QLineEdit* strModelo;
    QCheckBox* bolMandadoUrgente;
    QLabel* lblJustificativa;
    QLineEdit* strJustificativaUrgencia;
    QLabel* lblObservacao;
    QPlainTextEdit* strObservacao;
    TwwRadioGroup* rdgGerarCustas;  // "Gerar" / "Isentar"
    QLineEdit* intPrazo;

    // Hidden values of the writ on screen and of the last issue.
    QLineEdit* intMandadoId;
    QLineEdit* intMovimentacaoId;
    QLineEdit* intCustasId;
    QLineEdit* intDocumentoModeloId;
    QLineEdit* intGrupoId;
    QLineEdit* strGrupo;

    std::unique_ptr<TDestinatariosMandado> Destinatarios;

    // Escape closes, or else cancels what is being composed.
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    // Closing is refused, not asked about, while saved or composing.
    void FormClose(TCloseAction& Action) override;
    bool EdicaoPendente() const override { return false; }

  protected:
    // The case's writs again, on `posicionar` when it is listed.
    void AbrirLista(int posicionar = 0);
    int MandadoAtual() const;
    // The listed writ's hidden values, template and texts into the fields.
    void MostrarValoresDoMandado(const Query& linha);
    // The template's document group into intGrupoId and strGrupo.
    void BuscarGrupo();
    // The sector's template tree; answers whether the clerk chose one (its
    // title, id and group are then shown).
    bool EscolherModelo();
    // The case document of the writ on screen, or the notice that none is
    // saved yet.
    void AbrirDocumento();

    // The case's competence, class and value of action as they are now (the
    // class may have changed since the header was read); NULL when unknown.
    struct CasoAtual {
        QVariant competencia;
        QVariant classe;
        QVariant valorAcao;
    };
    CasoAtual LerCasoAtual() const;
};
