#include "distribution/InstalacaoDistribuicao.h"

#include "distribution/FormExcluirJuizDistribuicao.h"
#include "intake/ExclusaoJuizRecurso.h"

void InstalarAberturasDistribuicao() {
    ExclusaoJuizRecurso::SelecionarJuizExcluido = [](QWidget* dono, int comarcaId, int processoId) {
        auto form = TFormModelo::Criar<TFormExcluirJuizDistribuicao>(dono);
        form->SelecionarJuizExcluido(comarcaId, processoId);
        return form->JuizExcluido;
    };
}
