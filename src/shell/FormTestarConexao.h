#pragma once

#include <QDialog>
#include <QString>

class QListWidget;

// The logon's connection test: pings the session's database server and the
// central server and lists each that answers within a second.
class TFormTestarConexao : public QDialog {
    Q_OBJECT
  public:
    TFormTestarConexao(QString servidor, QString servidorCentral, QWidget* parent = nullptr);

    // Runs the test; called once the window is on screen.
    void FormShow();

    QListWidget* lstRespostas;

    static constexpr int kTempoLimiteMs = 1000;

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    void Testar(const QString& servidor);

    QString servidor_;
    QString servidorCentral_;
    bool testado_ = false;
};
