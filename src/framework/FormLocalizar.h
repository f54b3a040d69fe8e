#pragma once

#include <QDialog>

class QLabel;
class QToolButton;
class TEdit;

// The find dialog of the record forms: one text, "&Localizar" or "&Fechar".
// Its caller reads Confirmado and the text of Texto after the modal show.
class TFormLocalizar : public QDialog {
    Q_OBJECT
  public:
    explicit TFormLocalizar(QWidget* dono = nullptr);

    QLabel* Label1;
    TEdit* Texto;
    QToolButton* SpeedButton1;  // "&Localizar"
    QToolButton* SpeedButton2;  // "&Fechar"

    // The user asked for the search.
    bool Confirmado = false;

    // Handlers.
    virtual void TextoKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    virtual void SpeedButton1Click();
    virtual void FormCreate();
    virtual void FecharClick();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
