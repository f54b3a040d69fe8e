#include "intake/FormSelecionaProcesso.h"
#include "shell/FormPrincipal.h"

void TFormPrincipal::Reemissodeprotocolo1Click() {
    TFormSelecionaProcesso dialogo(this);
    dialogo.exec();
    if (dialogo.Cancelado) return;
    // Printed to the screen, the office of a secretariat called by its name.
    TFormSelecionaProcesso::OpcoesProtocolo opcoes;
    opcoes.rotuloSecretaria = QStringLiteral("Secretaria");
    dialogo.ImprimirDireto = false;
    dialogo.ImprimirProtocolo(opcoes);
}
