#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The choices of the case-status dialog, as the three status reports take
// them. An absent choice is "all" ("Todos", "Todas").
struct FiltroStatusProcesso {
    // 2 current status, 3 status at a past date, 4 status changes.
    int modo = 2;
    QDate inicio;
    std::optional<QDate> fim;
    std::optional<int> status;
    QString nomeStatus;
    std::optional<int> cartorio;
    QString nomeCartorio;
    // A competence, or a nature when `naturezaEscolhida`.
    std::optional<int> competencia;
    bool naturezaEscolhida = false;
    // A national class, or an action type when `tipoAcaoEscolhido`.
    std::optional<int> classe;
    bool tipoAcaoEscolhido = false;
    bool soBaixadosCustasPendentes = false;
    std::optional<int> juiz;
    // 1 case number, 2 class or action type, 3 distribution date.
    int ordem = 1;
    bool mostrarPartes = true;
    bool mostrarJuiz = false;
};
