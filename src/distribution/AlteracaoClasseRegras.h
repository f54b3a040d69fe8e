#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What the competence and class window read before it saves: the case it
// was opened for and the one it shows, the competence and tree node chosen,
// the answer the handler fetched on whether the case's registry office takes
// the competence, and the class with its reason.
struct DadosAlteracaoClasse {
    int ProcessoEsperado = 0;
    int ProcessoCarregado = 0;
    QString Competencia;  // the competence shown in the combo (empty: none)
    int CompetenciaId = 0;
    bool ArvoreComNos = false;
    bool NoComFilhos = false;            // the selected node groups other classes
    bool CompetenciaDoCartorio = false;  // fetched: distributed to the case's office
    bool JuizadoConfirmado = false;      // the user's answer to the special-court question
    int ClasseAtual = 0;                 // the case's class when the window opened
    int ClasseEscolhida = 0;
    QString Motivo;
};

// The special-court competences, which an office that does not take them may
// still be given after the user confirms.
bool CompetenciaDeJuizadoEspecial(int competenciaId);

// Whether the save must first ask "Atenção, a competência selecionada é de
// juizado especial. Confirma a seleção?": the earlier checks pass and the
// office does not take the special-court competence chosen.
bool PerguntarJuizadoEspecial(const DadosAlteracaoClasse& dados);

// The first refusal of the save, in the window's order: another case loaded
// (F5), no competence, a node that is no class, a competence the office does
// not take (a special-court one only when the user declined), a class change
// without its reason.
std::optional<Recusa> RecusaAlteracaoClasse(const DadosAlteracaoClasse& dados);

// Nothing to save: the case already holds that class and competence.
bool AlteracaoSemEfeito(int classeGravada, int competenciaGravada, int classeEscolhida,
                        int competenciaEscolhida);
