#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What "Salvar" of the lawyer link judges: the person and the capacity chosen
// in the two drop-downs (empty: none).
struct DadosVinculoAdvogado {
    QString AdvogadoId;
    QString TipoAdvogadoId;
};

// The first reason the link cannot be written; nothing when it can.
std::optional<Recusa> RecusaVinculoAdvogado(const DadosVinculoAdvogado& dados);

// Why a search of the lawyer register cannot run (neither the bar number nor
// the name typed); nothing when it can.
std::optional<Recusa> RecusaPesquisaAdvogado(const QString& oab, const QString& nome);

// The search statement made from its template, whose marker lines "--01" and
// "--02" take the bar-number and the name conditions of the texts given
// (bound as :strOAB and :strAdvogado): joined by OR when both are given, so
// that a person matching either is listed. Only these fixed fragments enter
// the text.
QString ComandoPesquisaAdvogado(const QString& modelo, bool comOAB, bool comNome);

// "%text%", the pattern a search parameter binds; a %, _ or \ of the text is
// escaped, so that it is looked for as a letter.
QString PadraoContem(const QString& texto);

// The message that tells the user the petition's lawyer was proposed.
QString MensagemAdvogadoPeticao(const QString& nome);
