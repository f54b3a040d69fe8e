#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What the screens of the central of writs' zones ("Distritos"), their
// bailiffs' assignments and leaves judge, from plain values: no form, no
// database.

// ---------------------------------------------------------------- money

// A point typed in a value field is the decimal comma.
QChar TeclaValor(QChar tecla);

// The value as the field shows it on leaving: a fixed number with two
// decimals and a comma ("12,5" -> "12,50"); nothing when the text is no
// number.
std::optional<QString> ValorComDuasCasas(const QString& texto);

// The number a value text stands for; nothing when it is none.
std::optional<double> NumeroDoValor(const QString& texto);

// Leaving the value field: "Valor inválido." when the text is no number.
std::optional<Recusa> RecusaValorDigitado(const QString& texto);

// ---------------------------------------------------------------- zones

struct DadosZona {
    QString Zona;   // strZonaGeografica as typed
    QString Valor;  // monMandado as typed
};

// "Salvar" of a zone: its name, then a value that is a number and not
// below zero.
std::optional<Recusa> RecusaZona(const DadosZona& dados);

struct DadosBairro {
    QString Zona;
    QString Bairro;
};

// "Incluir Bairro": the zone's name (information) and the neighbourhood's
// (warning).
std::optional<Recusa> RecusaBairro(const DadosBairro& dados);

struct DadosExclusaoZona {
    bool BairrosAbertos = false;  // the neighbourhood list of the zone is open
    int Bairros = 0;              // its rows
    bool TemOficiais = false;     // the zone has an assignment in the district
};

// "Apagar" of a zone: a zone with neighbourhoods (or whose list is not
// open) stays, and so does one that a bailiff is assigned to.
std::optional<Recusa> RecusaExclusaoZona(const DadosExclusaoZona& dados);

// ---------------------------------------------------------------- periods

// The end of a period typed without one: the period runs on, and a reader
// that asks whether a moment lies between start and end finds it current
// from its start onwards.
QDate TerminoEmAberto();

// An end given as the open end reads as none (the screens show it empty).
std::optional<QDate> TerminoLido(const QDate& termino);

// An assignment covers its first day from 00:00:00 to its last at 23:59:59;
// without an end it is open-ended.
struct LimitesPeriodo {
    QDateTime Inicio;
    QDateTime Termino;
};
LimitesPeriodo LimitesAtribuicao(const QDate& inicio, const std::optional<QDate>& termino);

// A leave stores its first and last days (readers widen the last to its
// 23:59:59); without an end it is open-ended.
LimitesPeriodo LimitesAfastamento(const QDate& inicio, const std::optional<QDate>& termino);

// Whether the moment lies in the period, both ends included.
bool PeriodoContem(const LimitesPeriodo& periodo, const QDateTime& momento);

struct DadosAtribuicao {
    std::optional<QDate> Inicio;
    std::optional<QDate> Termino;  // empty: open-ended
    QString Zona;                  // the zone combo's value
    QString Oficial;               // the bailiff combo's value
};

// "Salvar" of an assignment: the start, an end not before it, the zone,
// the bailiff.
std::optional<Recusa> RecusaAtribuicao(const DadosAtribuicao& dados);

struct DadosAfastamento {
    QString Oficial;
    QString Tipo;
    std::optional<QDate> Inicio;
    std::optional<QDate> Termino;  // empty: open-ended
};

// "Salvar" of a leave: the bailiff, the kind, the start and an end not
// before it.
std::optional<Recusa> RecusaAfastamento(const DadosAfastamento& dados);
