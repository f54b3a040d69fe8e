#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What "Salvar" of the lawyer register judges; the handler fetches
// OABRepetida (another person holds the number in the state) before asking.
struct DadosCadastroAdvogado {
    bool Advogado = false;
    bool Defensor = false;
    bool Promotor = false;
    bool Procurador = false;
    QString OAB;
    QString UF;  // the state's abbreviation shown; empty: none
    bool OABRepetida = false;
    QString Nome;
    QString CPF;  // digits only; empty: none
};

// The first reason the person cannot be saved; nothing when it can. The
// control named is the one to paint and focus ("strOAB" also stands for the
// state when both are refused together).
std::optional<Recusa> RecusaCadastroAdvogado(const DadosCadastroAdvogado& dados);

// The text without ".", "-", "/" and blanks.
QString RemoverMascaraAdvogado(const QString& texto);

// Exactly 11 digits carrying the CPF check digits (repeated digits pass).
bool ValidarCPFAdvogado(const QString& texto);

// Why the e-mail address is refused (the message of the last failing check,
// each ending with the request to correct it), or nothing when it is
// accepted. Upper-case letters count as letters, and a last suffix of four
// or more characters is as good as one of two or three.
std::optional<QString> ErroEmail(const QString& email);
