#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The window shown while the program starts: the product's name, the step in
// progress (lblStatus) and how far the start has come (pgStatus, 0 to 100).
class TFormSplash : public QWidget {
    Q_OBJECT
  public:
    explicit TFormSplash(QWidget* parent = nullptr);
    ~TFormSplash() override;

    QLabel* Image1;
    QLabel* lblStatus;
    QProgressBar* pgStatus;
};

// The splash while it exists; null before it is created and after it is freed.
TFormSplash* FormSplash();
// Frees the splash, when there is one.
void LiberarFormSplash();
