#pragma once

#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class TFormRelatorioBasico;

// "Informações" of a bailiff at his logon: how many of his writs are past
// their deadline, counted when the window is created, with the button that
// prints their list. The bailiff is the one the session's user is; a user
// who is none has no notice, and neither has a bailiff with nothing overdue:
// the caller shows the window only when TemAviso.
class TFormAvisoOJ : public QDialog {
    Q_OBJECT
  public:
    // `avisar` shows a wait notice on the main window (empty text hides it).
    explicit TFormAvisoOJ(QWidget* dono = nullptr, std::function<void(const QString&)> avisar = {});

    bool TemAviso = false;
    // The user's bailiff (0: none) and his overdue writs.
    int OficialJusticaId = 0;
    int QtdMandadosAtrasados = 0;

    // How the printed list reaches the bailiff; the preview when empty.
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;

    QGroupBox* grpInformacoes;
    QLabel* pnlMandadosAtrasados;
    QLabel* imgMandadosOk;
    QLabel* lblMandadosAtrasados;
    QPushButton* btnMandadosAtrasados;
    QPushButton* bt1;

    void btnMandadosAtrasadosClick();

    // How the window is shown when it has a notice: modally, unless the
    // tests put something else here.
    static std::function<void(TFormAvisoOJ&)> Exibir;

    // The count the window runs (one row, qtdMandAtrs), with the parameters
    // :intMunicipioComarcaId and :intOficialJusticaId.
    static QString SqlMandadosAtrasados();

  private:
    void Contar(const std::function<void(const QString&)>& avisar);
};
