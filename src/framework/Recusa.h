#pragma once

#include <QString>
#include <optional>

#include "platform/Mensagens.h"

// Why a save cannot go on: what the rules of a form answer instead of
// showing anything themselves. The form's handler shows the message in the
// box of its kind, goes to the tab and puts the focus on the control that
// holds the fault.
//
// A rule function reads a plain struct of the values the user typed (and
// the answers the handler fetched for it) and returns the first refusal, or
// nothing when the save may go on:
//
//     std::optional<Recusa> RecusaDeAlgo(const DadosDeAlgo& dados);
struct Recusa {
    QString Mensagem;  // empty: the fault was already told (only the focus moves)
    TipoMensagem Tipo = TipoMensagem::Simples;
    int Aba = -1;      // the page of the form's tab control; -1: the page stays
    QString Controle;  // objectName of the control to focus; empty: none

    friend bool operator==(const Recusa&, const Recusa&) = default;
};

// The message of a refusal in the box of its kind; nothing for an empty one.
inline void MostrarMensagemRecusa(const Recusa& recusa) {
    if (recusa.Mensagem.isEmpty()) return;
    switch (recusa.Tipo) {
        case TipoMensagem::Erro:
            MensagemErro(recusa.Mensagem);
            break;
        case TipoMensagem::Aviso:
            MensagemAviso(recusa.Mensagem);
            break;
        case TipoMensagem::Informacao:
            MensagemInformacao(recusa.Mensagem);
            break;
        default:
            ShowMessage(recusa.Mensagem);
            break;
    }
}
