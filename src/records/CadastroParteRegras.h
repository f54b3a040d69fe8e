#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The page of the party register that holds the party's own data.
inline constexpr int kAbaDadosParte = 0;

// Kinds of party (intTipoParteId).
inline constexpr int kPessoaFisica = 1;
inline constexpr int kPessoaJuridica = 2;
inline constexpr int kOrgaoGovernamental = 3;

// The refusals of the two fields the register cannot save without; the form's required-field
// group gives the same texts.
inline const QString kParteSemNome = QStringLiteral("O Nome da Parte é Obrigatório!");
inline const QString kParteSemMunicipio = QStringLiteral("O Município da Parte é Obrigatório!");

// What "Salvar" of the party register judges.
struct DadosCadastroParte {
    QString Nome;
    int TipoParte = 0;  // none chosen: 0
    bool SexoEscolhido = false;
    bool TipoOrgaoEscolhido = false;
    std::optional<int> MunicipioId;  // none chosen (or the "none" row 0)
    // The birth date as typed, without the mask's blanks; empty: none.
    QString Nascimento;
};

// A day/month/year text with a two- or four-digit year; invalid when it
// names no day. Two-digit years fall in the century window that ends in the
// current year.
QDate DataDigitada(const QString& texto);

// The first reason the party cannot be saved; nothing when it can.
std::optional<Recusa> RecusaCadastroParte(const DadosCadastroParte& dados);
