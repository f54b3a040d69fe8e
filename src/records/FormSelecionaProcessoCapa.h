#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

class QDateEdit;
class QLineEdit;
class QPushButton;
class TFormCapaProcesso;

// The dialog that asks for the case whose cover is to be printed, by its
// unique number in six parts (or a scanned bar code) or by its old number,
// which is the internal case id. It also holds the cover and the back cover
// (CapaProcesso), so that a fresh instance that is never shown serves one
// printing.
//
// Shown modally; afterwards Cancelado false means ProcessoEscolhido holds the
// chosen case id.
class TFormSelecionaProcessoCapa : public QDialog {
    Q_OBJECT
  public:
    explicit TFormSelecionaProcessoCapa(QWidget* dono = nullptr);
    ~TFormSelecionaProcessoCapa() override;

    QString ProcessoEscolhido;
    bool Cancelado = true;

    QLineEdit* edtPesquisa;  // the sequence, or the whole old number
    QLineEdit* edDV;
    QLineEdit* edAno;
    QLineEdit* edJ;
    QLineEdit* edTR;
    QLineEdit* edUO;
    QPushButton* btnNumeracaoUnica;
    QPushButton* btnNumeroAntigo;
    QPushButton* btnFaqNumeracaoUnica;
    QPushButton* btnImprimir;
    QPushButton* btnCancelar;
    QDateEdit* dtaAutuacao;  // hidden: the date of the filing term

    // The cover and the back cover, on the main window's connection; made
    // on first use.
    TFormCapaProcesso& CapaProcesso();

    // Handlers.
    void FormShow();
    void btnNumeracaoUnicaClick();  // F3
    void btnNumeroAntigoClick();    // F2
    void btnFaqNumeracaoUnicaClick();
    void btnImprimirClick();
    void btnCancelarClick();
    bool ModoNumeroUnico() const;

  protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    void CriarControles();
    // Leaving the first edit.
    void edtPesquisaExit();
    // A key in one of the number's edits; true keeps it from the edit.
    bool TeclaNoNumero(QLineEdit* edit, QKeyEvent& tecla);
    // The five parts after the sequence and their separators: shown in the
    // unique-number mode, hidden under the old number.
    void MostrarPartes(bool mostrar);
    // A whole unique number (a scanned bar code or a pasted number) in the
    // first edit is spread over the six parts and printed; true when it was.
    bool SepararNumeroCompleto();
    void ParteDigitada(QLineEdit* parte, const QString& texto);
    QLineEdit* ParteAnterior(QLineEdit* parte) const;
    QLineEdit* ProximaParte(QLineEdit* parte) const;

    QList<QWidget*> separadores_;
    std::unique_ptr<TFormCapaProcesso> capa_;
};
