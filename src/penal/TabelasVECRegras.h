#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What refuses a save of the penal-execution reference tables: a
// description that another row already has, compared without the blanks
// on either side (a place whose municipality alone changed is judged the
// same way).
namespace tabelas_vec {

inline const QString kLocalRepetido =
    QStringLiteral("Já existe um Local de Cumprimento de Pena cadastrado com esta descrição!");
inline const QString kTipoRepetido =
    QStringLiteral("Já existe um Tipo de Movimentação cadastrado com esta descrição!");

struct DadosDescricao {
    QString descricao;
    bool repetida = false;  // fetched: another row holds the trimmed description
};

std::optional<Recusa> RecusaLocalCumprimentoPena(const DadosDescricao& dados);
std::optional<Recusa> RecusaTipoMovimentacaoVEC(const DadosDescricao& dados);

// A cover is saved for one of the convict's cases.
inline const QString kSelecioneProcesso = QStringLiteral("Selecione o processo VEC.");
std::optional<Recusa> RecusaCapaProcessoVEC(bool processoEscolhido);

// How the list of leave programmes names a kind: 'S' "Convencional", 'N'
// "Especial", anything else nothing.
QString TipoPrograma(const QString& codigo);

}  // namespace tabelas_vec
