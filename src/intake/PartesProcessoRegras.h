#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The editable detail of a party's link to a case: participation and
// qualification ids (0: none chosen) and the two flags.
struct DetalheParte {
    int Participacao = 0;
    int Qualificacao = 0;
    bool Segredo = false;
    bool Autora = false;
};

// What the save of the detail writes: only what the screen changed.
struct AlteracoesParte {
    std::optional<int> Participacao;
    std::optional<int> Qualificacao;
    std::optional<bool> Segredo;
    std::optional<bool> Autora;
    bool Vazia() const { return !Participacao && !Qualificacao && !Segredo && !Autora; }
};

// The screen against the stored row. An empty combo never clears a stored id.
AlteracoesParte AlteracoesDoDetalhe(const DetalheParte& gravado, const DetalheParte& tela);

// What the save of the detail judges: the link shown (0: none) and its
// detail as stored and as on the screen.
struct DadosAlteracaoParte {
    int ProcessoParteId = 0;
    DetalheParte Gravado;
    DetalheParte Tela;
};

// The save stops without a word while no link is shown or the screen
// changes nothing of it.
std::optional<Recusa> RecusaAlteracaoParte(const DadosAlteracaoParte& dados);

// One link as the party page lists it.
struct ParteDoProcesso {
    int ProcessoParteId = 0;
    bool Ativa = false;    // participation on the active side
    bool Passiva = false;  // on the passive side
    bool Excluida = false;
};

// The refusal when excluding the selected links would leave the case
// without a party (not excluded) of a side whose parties are among the
// selected; empty when the exclusion may go on.
QString FaltaParteAoExcluir(const QList<ParteDoProcesso>& partes, const QSet<int>& selecionadas);
