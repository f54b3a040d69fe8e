#pragma once

#include <QString>

class Conexao;

// What the intermediate petition reception reads from and sends to the server: the texts
// of its queries and of the save and delete procedures, and the two questions it asks the
// server about a moment and a movement.

namespace peticao_intermediaria {

namespace sql {
extern const QString kSqlPrincipal;
extern const QString kSqlParte;
extern const QString kSqlTipoPeticao;
extern const QString kSqlCustas;
extern const QString kSqlBoletoDoNumero;
extern const QString kSqlBaixado;
extern const QString kSqlAgora;
extern const QString kSqlDescricaoRecebimento;
extern const QString kSqlTipoDaPeticao;
extern const QString kSqlCadastrar;
extern const QString kSqlExcluir;
extern const QString kSqlDataSistema;
extern const QString kSqlMomentoPlantao;
}  // namespace sql

// Whether a duty reception at that moment is one (1) or not (0), by the duty-hours rule;
// -1 when the text names no moment.
int PlantaoNoMomento(Conexao& conexao, const QString& texto, int comarca);

// The description of the reception's national movement type (118), or its name when it
// has no description; empty when the type is missing.
QString DescricaoRecebimento(Conexao& conexao);

}  // namespace peticao_intermediaria
