// Menu items of the main window that open the work of a subsystem: the
// cover sheet of a case and the district configuration.

#include "admin/FormConfiguracao.h"
#include "records/ImpressaoCapaProcesso.h"
#include "shell/FormPrincipal.h"

void TFormPrincipal::EmissaoCapaProcesso1Click() {
    EmitirCapasProcesso(this);
}

void TFormPrincipal::EmitirCapaProcesso1Click() {
    EmitirCapasProcesso(this);
}

void TFormPrincipal::Configurao1Click() {
    TFormModelo::Criar<TFormConfiguracao>(this)->exec();
}
