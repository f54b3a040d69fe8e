/*
 * Stores the menu openers by key and finds the one that serves an item.
 */
#include "framework/AbridoresMenu.h"

void AbridoresMenu::RegistrarAbridor(const QString& nomeOuAlvo, AbridorItem abridor) {
    abridores_.insert(nomeOuAlvo, std::move(abridor));
}

const AbridorItem* AbridoresMenu::Procurar(const ItemMenuPrincipal& item) const {
    if (item.despacho == Despacho::Desabilitado || item.despacho == Despacho::Submenu)
        return nullptr;
    auto encontrado = abridores_.constFind(QString::fromUtf8(item.nome));
    if (encontrado == abridores_.constEnd() && item.alvo)
        encontrado = abridores_.constFind(QString::fromUtf8(item.alvo));
    // The pointer refers to the value inside the hash, so use it before anything else is
    // registered.
    return encontrado == abridores_.constEnd() ? nullptr : &encontrado.value();
}
