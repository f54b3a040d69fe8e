#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>

#include "framework/FormRelatorioBasico.h"

class QWidget;

// "RELATÓRIO GERAL DE APENADOS (Sintético)": one line per convict of the
// district with the birth date, sex, status, sentence in days and expected
// release, in the order the menu item chose.
namespace relatorio_apenados_sintetico {

enum class Ordem { Alfabetica, Nascimento, Sexo, Situacao, Tempo, Soltura, Local };

// The statement in that order; without the convicts in liberty (status 4)
// unless `incluirLiberdade`. Binds :intMunicipioComarcaId.
QString Sql(Ordem ordem, bool incluirLiberdade);
// "Ordenação: apenados por ordem alfabética", ...
QString Legenda(Ordem ordem);

// The menu's launch: asks whether the convicts in liberty go in, then
// previews the report (or hands it to `mostrar`); no convict gives
// "Nenhum resultado encontrado", a failure "Erro ao imprimir".
bool Imprimir(QWidget* dono, Ordem ordem,
              const std::function<void(TFormRelatorioBasico&)>& mostrar = {});

}  // namespace relatorio_apenados_sintetico

class TFormRelatorioApenadoGeralSintetico : public TFormRelatorioBasico {
  public:
    TFormRelatorioApenadoGeralSintetico();
    relatorio::Texto* ordenacao;
    // Opens the statement for the session's district, with the values of
    // its other parameters.
    void Abrir(const QString& sql, const QList<QPair<QString, QVariant>>& parametros = {});
};
