#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What refuses the change of a returned writ's outcome on the summary,
// before anything is asked of the database (which checks all of it again
// under the writ's lock), and the texts of the change.
namespace resumo_expediente {

// The outcomes of a writ the central may change, once it came back.
bool SituacaoAlteravel(int situacao);
// The outcome that serves only the recipients chosen.
bool SituacaoEscolheIntimados(int situacao);

struct DadosAlteracao {
    bool TemCumprimento = false;  // the writ has a fulfilment date
    int Situacao = 0;             // the outcome chosen; 0: none
    QString NomeSituacao;
    bool ExigeJustificativa = false;
    int Justificativa = 0;  // 0: none
    int PartesSelecionadas = 0;
};
std::optional<Recusa> RecusaAlteracao(const DadosAlteracao& dados);

QString PerguntaAlterar(int mandado);
QString MensagemFalhaAlteracao(int mandado, int erro, const QString& mensagem);
// The urgency as the summary shows it.
QString TextoUrgente(const QString& bolMandadoUrgente);

}  // namespace resumo_expediente
