/*
 * Holds the mode that chooses between two vocabularies and announces it through callbacks. Each
 * term is worked out by Termo at the moment of the call, so a caption already on screen keeps its
 * old word until a handler asks again.
 */
#include "framework/ConfProcesso.h"

void TConfProcesso::SetModo(TModo modo) {
    modo_ = modo;
    NotificarModo();
}

void TConfProcesso::NotificarModo() {
    if (OnMudarModo) OnMudarModo(*this);
    // OnMudarModo has already run when modo_ is read here, so a handler that changes the mode
    // there also changes which event follows. A mode above 2 has no event.
    const Evento* eventoDoModo = nullptr;
    switch (modo_) {
        case 0:
            eventoDoModo = &OnModo0;
            break;
        case 1:
            eventoDoModo = &OnModo1;
            break;
        case 2:
            eventoDoModo = &OnModo2;
            break;
        default:
            break;
    }
    if (eventoDoModo && *eventoDoModo) (*eventoDoModo)(*this);
}

QString TConfProcesso::Termo(const char* comum, const char* turmaRecursal, bool minusculas) const {
    const QString termo = QString::fromUtf8(EhTurmaRecursal() ? turmaRecursal : comum);
    return minusculas ? termo.toLower() : termo;
}

QString TConfProcesso::NomePeticao(bool minusculas) const {
    return Termo("Petição Inicial", "Pré Distribuição", minusculas);
}

QString TConfProcesso::NomeProcesso(bool minusculas) const {
    return Termo("Processo", "Recurso", minusculas);
}

QString TConfProcesso::NomeJulgamento(bool minusculas) const {
    return Termo("Julgamento", "Acórdão", minusculas);
}

QString TConfProcesso::NomeOrgao(bool minusculas) const {
    return Termo("Vara", "Turma Recursal", minusculas);
}
