#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What "Salvar" of the document variables judges. The name as the user typed
// it; whether another variable already has it is fetched by the handler.
struct DadosVariavelDocumento {
    QString Nome;
    bool Repetida = false;
};

// A blank name, then a name another variable already holds.
std::optional<Recusa> RecusaVariavelDocumento(const DadosVariavelDocumento& dados);

// What "Salvar" of the model tree judges: the model's title and text, and the
// folder chosen in the tree.
struct DadosModeloDocumento {
    QString Titulo;
    bool SemConteudo = false;
    // False while nothing is to be saved (the button off) or no folder is
    // chosen: the save stops without a word.
    bool PastaEscolhida = true;
    bool PaiGenerico = false;  // the folder lies under the shared models
    bool Generico = false;     // the folder itself is a shared one
    int Nivel = 0;             // depth of the folder below the tree's root
    bool EditarGenericos = false;
};

// The title, the text, then the folder: the shared branch only for who may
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
