#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What refuses receiving a writ back from its bailiff before the database
// is asked, and the texts of the return window. The return procedure makes
// the same refusals again under the writ's lock.
namespace devolucao {

inline const QString kTituloDevolucao = QStringLiteral("Devolver Documento");
inline const QString kPerguntaExcluirDevolucao =
    QStringLiteral("Deseja excluir a devolução dos mandados selecionados?");

struct DadosDevolucao {
    bool HaMandado = false;  // the writs to return are not empty
    int Situacao = 0;        // the outcome chosen; 0 none
    QString NomeSituacao;
    int PartesSelecionadas = 0;
};
std::optional<Recusa> RecusaDevolucao(const DadosDevolucao& dados);

// Whether the outcome counts only the recipients chosen as served (the
// recipients grid is open only then).
bool SituacaoEscolheIntimados(int situacao);

QString PerguntaDevolver(int mandado, int processo);

// A refusal or failure of the database on the return.
QString MensagemFalhaDevolucao(int erro, const QString& mensagem);

}  // namespace devolucao
