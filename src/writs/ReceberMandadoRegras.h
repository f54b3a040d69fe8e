#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What refuses taking in a returned writ with its outcome before anything is
// asked of the database (which checks all of it again under the bundle's
// and the writ's locks), and the texts of the step.
namespace recebimento_mandado {

struct DadosResultado {
    int Situacao = 0;  // the outcome chosen; 0: none
    QString NomeSituacao;
    bool ExigeJustificativa = false;
    int Justificativa = 0;  // 0: none
    int PartesSelecionadas = 0;
};
std::optional<Recusa> RecusaResultado(const DadosResultado& dados);

// The answers of the database the form tells in words of their own.
constexpr int kLoteInexistente = 2;
constexpr int kJaRecebido = 8;

QString MensagemFalhaRecebimento(int mandado, int erro, const QString& mensagem);
inline const QString kErroRecebimento = QStringLiteral(
    "Erro ao receber mandado. Tente novamente. Se o erro persistir, entre em contato com o "
    "setor de informática.");

}  // namespace recebimento_mandado
