#pragma once

#include <QString>

#include "framework/ChamadaProcedimento.h"
#include "platform/Dinheiro.h"

class Conexao;

// What the two cost-account forms (initial and intermediate) read and write
// of an account the same way: its items' count and sum, and the slip that a
// valid account takes. The rules that judge them are in ContasCustasRegras.

// The items of account `conta` of district `comarca`.
struct ItensDaConta {
    int Itens = 0;
    Dinheiro Total;
    QString TotalNumerico;  // the sum as the database writes it ("310.50")
};
ItensDaConta LerItensDaConta(Conexao& conexao, int conta, int comarca);

// Whether the slip typed for an account (number, hyphen, check digit) may be
// registered as a new slip of district `comarca`: its check digit, its
// length, one of the district's series, not used yet; each fault is told in
// its own box. Only checks: the save registers it in its transaction.
bool BoletoNovoValido(Conexao& conexao, int comarca, const QString& digitado);

// Registers slip `digitos` (without its check digit) for account `conta` of
// district `comarca`, inside the caller's transaction: open, at the items'
// sum, under the account's lock. On success `*boletoId` is the new slip's id.
RespostaProcedimento RegistrarBoletoDaConta(Conexao& conexao, int comarca, int conta,
                                            const QString& digitos, int* boletoId);

// Cancels account `conta` of district `comarca` and its slip, in one
// transaction: false, with nothing changed, when either is refused or fails.
bool CancelarContaEBoleto(Conexao& conexao, int comarca, int conta, int usuario);
