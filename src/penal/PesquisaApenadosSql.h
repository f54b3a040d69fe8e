#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <optional>

// The statements of the general convict search: the district's convicts
// narrowed by the conditions the clerk ticked, every value bound.
namespace pesquisa_apenados {

enum class Comparacao { Menor, Maior, Igual };
enum class Ordem {
    Alfabetica,
    Nascimento,
    Sexo,
    Situacao,
    Tempo,
    Soltura,
    Movimentacao,
    Local,
    Numeracao
};

struct Filtro {
    std::optional<QString> nome;               // contained in the name
    QDate nascimentoInicial, nascimentoFinal;  // invalid: no bound
    std::optional<QString> sexo;               // "M" or "F"
    std::optional<int> status;
    // The sentence in days compared with dias + anos * 365 + meses * 30.
    bool tempo = false;
    int anos = 0, meses = 0, dias = 0;
    Comparacao comparacao = Comparacao::Menor;
    QDate solturaInicial, solturaFinal;
    std::optional<int> local;
    std::optional<int> tipoMovimentacao;  // the analytic selects only
    bool incluirLiberdade = false;
};

struct Consulta {
    QString sql;
    QList<QPair<QString, QVariant>> parametros;  // besides :intMunicipioComarcaId
};

int DiasDaPena(int anos, int meses, int dias);

// One line per convict.
Consulta Sintetica(const Filtro& filtro, Ordem ordem);
// The convict's lines with each movement of its own or of its cases.
Consulta Analitica(const Filtro& filtro, Ordem ordem);
// `totalApenados` of the analytic report.
Consulta Contagem(const Filtro& filtro);

// "Relatório não permitido em modo sintético" for the movement order.
std::optional<QString> RecusaOrdem(bool sintetico, Ordem ordem);
QString Legenda(Ordem ordem);

}  // namespace pesquisa_apenados
