#pragma once

#include <QString>

// The statements of "Cadastrar Custas Iniciais". The district, the account
// and every typed value are bound; the searches put one fixed condition
// into kSqlPesquisa's %1. No widget here.
namespace custas_iniciais {

extern const QString kSqlCompetencia;
extern const QString kSqlRecebimento;
extern const QString kSqlTipoCalculo;
extern const QString kSqlConta;
extern const QString kSqlCadastrar;
extern const QString kSqlApagarItens;
extern const QString kSqlApagarConta;
extern const QString kSqlAtualizar;
extern const QString kSqlPesquisa;
extern const QString kCondicaoPagante;
extern const QString kCondicaoBoleto;
// One account, as the list is reloaded after a save.
extern const QString kCondicaoConta;
// The parties of a case, to tell a case without parties.
extern const QString kSqlPartesProcesso;

}  // namespace custas_iniciais
