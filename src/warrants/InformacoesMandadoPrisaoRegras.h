#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The checks of the warrant data that the national warrant database needs,
// for a warrant not sent yet. Tabs: 0 the warrant, 1 sentence and prison, 2
// the party.
struct DadosInformacoesMandadoPrisao {
    int SituacaoId = 0;
    int AssuntoId = 0;
    QDate Validade;
    QDate Delito;
    QDate Hoje;  // the server's date
    QString Sintese;
    int JuizId = 0;
    int TipoOrigemId = 0;
    QString NomeOrigem;
    int TipoPrisaoId = 0;
    QString Prazo;
    int ProcessoParteId = 0;
    // Whether the party has a natural-person row, a document, a nickname or
    // a physical characteristic (fetched by the handler).
    bool ParteTemDados = false;
};

inline constexpr int kOrigemOutro = 1;
inline constexpr int kPrisaoTemporaria = 1;
inline constexpr int kSituacaoRevogado = 2;

std::optional<Recusa> RecusaInformacoesMandadoPrisao(const DadosInformacoesMandadoPrisao& dados);

// The warrant number: the case's unique number (25 characters), a point and
// the sequence in four digits.
QString NumeroMandadoPrisao(const QString& numeroUnico, int sequencia);

// Which control a sent warrant keeps enabled: the situation alone.
bool ControleHabilitadoMandadoEnviado(const QString& controle);
