#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class Query;

// The window a long report's statement runs under: the report's name, the
// time gone, the stage the procedure tells ("Etapa: ..." notices, shown
// here instead of the message box) and "Cancelar", which asks the server to
// stop the statement.
class TFormProgressoRelatorio : public QDialog {
    Q_OBJECT
  public:
    TFormProgressoRelatorio(QWidget* dono, const QString& relatorio);

    QLabel* lblRelatorio;
    QLabel* lblTempo;
    QLabel* lblEtapa;
    QPushButton* btnCancelar;

    // Whether the clerk asked to stop.
    bool CancelamentoPedido() const { return cancelamento_; }

    void btnCancelarClick();
    void MostrarTempo(qint64 milissegundos);
    void MostrarEtapa(const QString& etapa);

  private:
    bool cancelamento_ = false;
};

// Opens the report's statement under the progress window, the window
// painting while the server works. False when the clerk cancelled it: the
// server stopped the statement, nothing of it is left, the connection is
// ready for the next one, and "Geração do relatório cancelada." was shown.
// Any other failure (a time-out too) is thrown as it came.
bool AbrirComProgresso(QWidget* dono, const QString& relatorio, Query& consulta);

// The notices a procedure sends to tell its stage begin with this.
inline const QString kPrefixoEtapa = QStringLiteral("Etapa: ");
