#pragma once

#include <QVariant>

#include "framework/FormModelo.h"

class QFrame;
class QLabel;
class QToolButton;
class TDataSource;
class TEdit;
class TFormBasico;
class TwwDBGrid;

// The search dialog of the register forms. The caller sets the title
// (Titulo), the prompt (Label1), ComandoPesquisa (a statement with the
// places :intMunicipioComarcaId and :Nome), FormChamador and the grid's
// columns (wwDBGrid1->SetSelected), and shows it modally. The search runs in
// the caller's own main query, which the grid shows; the row the user picks
// stays current there when the dialog closes.
class TFormPesquisar : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormPesquisar(QWidget* dono = nullptr);

    QToolButton* Pesquisa;
    QFrame* Panel2;
    QLabel* Label1;
    TEdit* edtNome;
    TwwDBGrid* wwDBGrid1;
    TDataSource* DsSQLPrincipal;

    QString ComandoPesquisa;
    // The statement of the search under way, copied when the dialog shows.
    QString ComandoAtual;
    TFormBasico* FormChamador = nullptr;

    // Set by a caller whose statement compares :Nome with LIKE and its
    // default escape: a %, _ or \ the user types is then a letter of the
    // pattern, not a wildcard.
    bool CuringasLiterais = false;

    // The value :Nome receives for a prompt and a typed text; with literais,
    // the typed text's %, _ and \ escaped.
    static QVariant ValorDaPesquisa(const QString& prompt, const QString& texto,
                                    bool literais = false);

    // Handlers.
    virtual void PesquisaClick();
    void FormClose(TCloseAction& Action) override;
    void FormShow() override;
    virtual void wwDBGrid1DblClick();
    virtual void wwDBGrid1KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    virtual void edtNomeKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void FormActivate() override;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
