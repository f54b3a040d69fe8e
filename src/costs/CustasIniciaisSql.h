#pragma once

#include <QString>

// The statements of "Cadastrar Custas Iniciais". The district, the account
// and every typed value are bound; the searches put one fixed condition
// into kSqlPesquisa's %1. No widget here.
namespace custas_iniciais {

extern const QString kSqlCompetencia;
extern const QString kSqlRecebimento;
extern const QString kSqlTipoCalculo;
extern const QString kSqlTotal;
extern const QString kSqlConta;
extern const QString kSqlCadastrar;
extern const QString kSqlApagarItens;
extern const QString kSqlApagarConta;
extern const QString kSqlInserirBoleto;
extern const QString kSqlAtualizar;
extern const QString kSqlCancelar;
extern const QString kSqlCancelarBoleto;
extern const QString kSqlPesquisa;
extern const QString kCondicaoPagante;
extern const QString kCondicaoBoleto;
// The parties of a case, to tell a case without parties.
extern const QString kSqlPartesProcesso;

}  // namespace custas_iniciais
