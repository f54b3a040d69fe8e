#pragma once

#include <QApplication>
#include <QString>

class TFormPrincipal;
struct DadosLogon;

// The application object of the program. Its notify() is the last line of
// defence: an exception that reaches the event loop is shown and logged
// instead of ending the program unseen.
class AplicacaoLumora : public QApplication {
    Q_OBJECT
  public:
    AplicacaoLumora(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;
};

// The text of a failure that reached the event loop, with the form and the
// control that were active.
QString TextoExcecao(const QString& mensagem, const QString& form, const QString& controle);
// Appends the failure, with the time, to the error log in the user's data
// folder and shows it as an error box.
void TratarExcecaoNaoTratada(const QString& mensagem);

// The logon box, shown modally with the splash out of its way. False when
// the user cancelled or used up the attempts; else dados holds the logon.
bool EfetuarLogon(DadosLogon& dados);

// From a successful logon to an open session: stores the logon's values in
// the main window and opens the shared connection. False, after telling the
// user, when the program must end.
bool IniciarSessao(TFormPrincipal& principal, const DadosLogon& dados);

// The program from the splash to the end of the message loop; answers the
// process's exit code.
int ExecutarPrograma(AplicacaoLumora& aplicacao);
