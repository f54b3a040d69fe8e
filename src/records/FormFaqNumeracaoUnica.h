#pragma once

#include <QDialog>

class QLabel;
class QTextBrowser;

// The frequent questions on the national unique case number, opened by the
// "Dúvidas Frequentes - Numeração Única" buttons of the number entries:
// created, shown modally and released by its opener.
class TFormFaqNumeracaoUnica : public QDialog {
    Q_OBJECT
  public:
    explicit TFormFaqNumeracaoUnica(QWidget* dono = nullptr);

    QLabel* lblTitulo;
    QTextBrowser* txtFaq;

    // The questions and answers, as the window shows them.
    static QString TextoFaq();
};
