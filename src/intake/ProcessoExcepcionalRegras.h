#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"
#include "intake/PeticaoInicialRegras.h"

// How the reference case of a distribution by dependency was found.
enum class ReferenciaExcepcional {
    NaoJulgada,  // another type of distribution, or nothing typed
    Encontrada,  // the district has the case under the chosen competence
    Invalida,    // the number typed names no case (a part missing, or not found as typed)
    Inexistente  // no such case, or one of another competence
};

// What "Distribuir" of an exceptional case judges; the handler fetches the
// period and the reference case before it asks.
struct DadosProcessoExcepcional {
    bool TermoEscolhido = false;
    // The origin's unique number was typed and its "validar" button still waits.
    bool NumeroOrigemPorValidar = false;
    bool ComCartaPrecatoria = false;  // the page is shown for the class
    QString NumeroCartaPrecatoria;
    bool ComInquerito = false;
    QString NumeroInquerito;
    QString TextoAbertura;           // "Data Abertura:" as typed
    bool AberturaValida = false;     // it reads as a date
    bool AberturaNoPeriodo = false;  // within an exceptional period of the district or sector
    ReferenciaExcepcional Referencia = ReferenciaExcepcional::NaoJulgada;
    bool ClasseCnjValida = false;
};

// The first reason the case cannot be distributed, in the order the clerk
// meets them; nothing when it can. An empty opening date is refused without
// a message.
std::optional<Recusa> RecusaProcessoExcepcional(const DadosProcessoExcepcional& dados);

// The opening date outside every exceptional period (also told when the date is left).
Recusa RecusaForaDoPeriodoExcepcional();
