#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "framework/ChamadaProcedimento.h"
#include "framework/Recusa.h"
#include "platform/Dinheiro.h"

class Conexao;

// Miscellaneous revenue: the items of one payer on one day in a district,
// each of one type with its value and, when the value is not zero, its own
// slip ('R').

// The texts the revenue screen shows.
inline const QString kReceitaSemTipo = QStringLiteral("Por favor, Informe o Tipo da receita.");
inline const QString kReceitaValorInvalido = QStringLiteral("Valor inválido.");
inline const QString kReceitaValorFixo = QStringLiteral("Por favor, Informe um Valor Válido.");
inline const QString kReceitaSemBoleto = QStringLiteral("Por favor, Informe o Número de boleto.");
inline const QString kReceitaTipoRepetido =
    QStringLiteral("Tipo de Receita já cadastrada para o pagante informado.");
inline const QString kReceitaBoletoCadastrado = QStringLiteral("Boleto já cadastrado.");
inline const QString kReceitaObservacaoPadrao = QStringLiteral("Emissão de Certidões");

// One item as the screen holds it before the save. Valor is none when the
// typed text is no amount; ValorInformado is the type's bolValorInformado
// ('S': the user types the value); TipoListado whether the grid already
// lists the type for the payer and day.
struct DadosItemReceita {
    int TipoReceitaId = 0;
    std::optional<Dinheiro> Valor;
    bool ValorInformado = true;
    Dinheiro ValorDoTipo;
    QString NumeroBoleto;
    bool TipoListado = false;
};
std::optional<Recusa> RecusaItemReceita(const DadosItemReceita& dados);

// One item to save. NumeroBoleto: the slip's digits without the check
// digit; empty when the value is zero and no slip is needed.
struct ItemReceita {
    int Comarca = 0;
    QDate Data;
    QString Pagante;
    int TipoReceitaId = 0;
    Dinheiro Valor;
    QString NumeroBoleto;
    QString Observacao;
};

// The saved item's ids; a refusal instead when, under the lock of the
// payer's day, the type is already among the payer's valid items of the day
// or the slip number is already a slip of the district. Everything runs in
// one transaction (a savepoint of the caller's): the slip, the revenue row
// and its item are written together or not at all. A database failure is
// thrown (ErroBanco) after the rollback.
struct ReceitaSalva {
    std::optional<Recusa> recusa;
    int ReceitaId = 0;
    int BoletoId = -1;
};
ReceitaSalva SalvarItemReceita(Conexao& conexao, const ItemReceita& item);

// Cancels an item through sp_CancelarReceitaDiversa: its own slip (when it
// has one) and its revenue row take the cancelled status, in one
// transaction; the procedure's answer, or the failed call.
RespostaProcedimento CancelarItemReceita(Conexao& conexao, int comarca, int receitaId,
                                         int usuarioId);

// What the revenue screen says of a typed slip number after the slip lookup
// (ConsultarBoleto): none when the number may be used. The codes of no costs,
// outside the series and not found (-6, -5, -4) accept a number that is no
// slip of the district yet (JaCadastrado false) and refuse one that is; any
// other negative code is told as "Erro N.: " with the code, a line break and
// the code's text.
std::optional<QString> MensagemBoletoReceita(int codigo, bool JaCadastrado);
