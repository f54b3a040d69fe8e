#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What "Salvar" of the article catalogue judges: the law chosen and the
// article's number typed (the paragraph is optional).
struct DadosArtigo {
    QString LeiId;  // the key of the chosen law; empty when none
    QString NumeroArtigo;
};
std::optional<Recusa> RecusaArtigo(const DadosArtigo& dados);

// Entering the article list before a law is chosen.
std::optional<Recusa> RecusaEscolhaArtigo(const QString& leiId);

// What "Salvar" of the linking form judges before any party is touched.
std::optional<Recusa> RecusaVinculoArtigo(const QString& artigoId);

// Whether a party that already holds the article under the given requesters
// (nullopt: a link without requester) needs a new link for the requester
// chosen now. Without a requester any link of the article is enough; with
// one, only a link under that same requester.
bool ParteRecebeArtigo(const QList<std::optional<int>>& solicitantesVinculados,
                       std::optional<int> solicitante);
