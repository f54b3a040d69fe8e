#pragma once

#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class TFormRelatorioBasico;

// "Informações": the pending work of the user's registry office that needs
// attention, counted when the window is created; the caller shows it only
// when TemAviso. Each line with work shows its count and a button that
// prints the matching report; a line without shows the all-clear mark.
class TFormAviso : public QDialog {
    Q_OBJECT
  public:
    // `avisar` shows a wait notice on the main window (empty text hides it).
    explicit TFormAviso(QWidget* dono = nullptr, std::function<void(const QString&)> avisar = {});

    bool TemAviso = false;
    int QtdReuPreso = 0;
    int QtdConclusosPendentes = 0;
    int QtdPendenteSecretaria = 0;

    // How a printed report reaches the clerk; the preview when empty.
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;

    QGroupBox* grpInformacoes;
    QLabel* pnlReuPreso;
    QLabel* imgReuPreso;
    QLabel* lblQtdReuPreso;
    QPushButton* btnReu;
    QLabel* pnlConclusos;
    QLabel* imgConclusos;
    QLabel* lblQtdConclusos;
    QPushButton* btnConclusos;
    QLabel* pnlSecretaria;
    QLabel* imgSecretaria;
    QLabel* lblQtdSecretaria;
    QPushButton* btnSecretaria;
    QPushButton* btnSair;

    void btnReuClick();
    void btnConclusosClick();
    void btnSecretariaClick();

    // How the window is shown when it has a notice: modally, unless the
    // tests put something else here.
    static std::function<void(TFormAviso&)> Exibir;

  private:
    void Contar(const std::function<void(const QString&)>& avisar);
    void ImprimirConclusos(bool devolvidos);
};
