#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// A document variable's name (required by the form) that another variable
// already holds, as the handler found it, stays unsaved.
std::optional<Recusa> RecusaVariavelRepetida(bool repetida);

// What "Salvar" of the model tree judges once its title (required by the
// form) is there: the model's text and the folder chosen in the tree.
struct DadosModeloDocumento {
    bool SemConteudo = false;
    // False while nothing is to be saved (the button off) or no folder is
    // chosen: the save stops without a word.
    bool PastaEscolhida = true;
    bool PaiGenerico = false;  // the folder lies under the shared models
    bool Generico = false;     // the folder itself is a shared one
    int Nivel = 0;             // depth of the folder below the tree's root
    bool EditarGenericos = false;
};

// The text, then the folder: the shared branch only for who may
// edit it, and never the two top levels of the tree.
std::optional<Recusa> RecusaModeloDocumento(const DadosModeloDocumento& dados);

// What "Salvar" of a case's document judges (a certificate's text has no
// title of its own and is not judged). Whether another document of the case
// has the title is fetched by the handler.
struct DadosDocumentoProcesso {
    QString Titulo;
    bool TituloRepetido = false;
};

std::optional<Recusa> RecusaDocumentoProcesso(const DadosDocumentoProcesso& dados);
