/*
 * Connects the intake side to two distribution dialogs by storing lambdas in its static hooks,
 * each of which creates a form, passes it the ids and returns its result.
 */
#include "distribution/InstalacaoDistribuicao.h"

#include "distribution/FormAlterarCompetenciaClasseCNJ.h"
#include "distribution/FormExcluirJuizDistribuicao.h"
#include "framework/AlteracaoCompetenciaClasse.h"
#include "intake/ExclusaoJuizRecurso.h"

void InstalarAberturasDistribuicao() {
    ExclusaoJuizRecurso::SelecionarJuizExcluido = [](QWidget* dono, int comarcaId, int processoId) {
        auto form = TFormModelo::Criar<TFormExcluirJuizDistribuicao>(dono);
        form->SelecionarJuizExcluido(comarcaId, processoId);
        return form->JuizExcluido;
    };
    AlteracaoCompetenciaClasse::Abrir = [](QWidget* dono, int comarcaId, int processoId) {
        auto form = TFormModelo::Criar<TFormAlterarCompetenciaClasseCNJ>(dono);
        form->Preparar(comarcaId, processoId);
        // Blocks until the dialog closes, so ClasseAlterada is read afterwards.
        form->exec();
        return form->ClasseAlterada;
    };
}
