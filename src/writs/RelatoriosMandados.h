#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <optional>

#include "framework/Recusa.h"

class Query;

// The eight writ reports of the one filter dialog "Selecionar Data, Vara e
// Oficial de Justiça": what refuses a filter, the statement each report runs
// (its optional conditions on marker lines, every value a bound parameter),
// and the captions the filter gives the page. No widget and no database here.
namespace relatorio_mandados {

// The report kinds, as the openers number them.
enum TipoRelatorio : int {
    kQuantitativoPorOficial = 1,
    kNaoDevolvidos = 2,
    kPorOficial = 3,
    kPartesIntimadas = 4,
    kEntreguesAoOficial = 5,
    kSituacaoPorSecretaria = 6,
    kSituacaoPorOficial = 7,
    kProdutividade = 8,
};
constexpr bool TipoValido(int tipo) {
    return tipo >= kQuantitativoPorOficial && tipo <= kProdutividade;
}

// What the clerk chose, read from the dialog.
struct DadosFiltroMandados {
    int Tipo = 0;
    bool SituacaoAtual = false;  // "Mostrar conforme situação atual" (type 2)
    bool DataInicialPreenchida = false;
    bool DataFinalPreenchida = false;
    QDate Inicio;
    QDate Fim;
    bool TodasSecretarias = true;
    bool SecretariaEscolhida = false;
    bool TodosOficiais = true;
    bool OficialEscolhido = false;
    bool TodosGrupos = true;
    bool GrupoEscolhido = false;
    bool TodasSituacoes = true;
    bool SituacaoEscolhida = false;
};

// The first fault of the filter, in the order the clerk is told them.
std::optional<Recusa> RecusaFiltroMandados(const DadosFiltroMandados& dados);

// The filter as the statements take it; an empty choice is "all".
struct FiltroMandados {
    int Tipo = 0;
    int Comarca = 0;
    std::optional<int> Cartorio;
    QString NomeCartorio;
    std::optional<int> Oficial;
    std::optional<int> Situacao;
    QString NomeSituacao;
    std::optional<int> Grupo;
    bool Urgentes = false;
    // The period is of the hand-over to the bailiff, not of the writ's step.
    bool PeriodoDistribuicao = false;
    bool SituacaoAtual = false;
    // The user works for the central of writs: only its courts' writs.
    bool CentralMandados = false;
    QDate Inicio;
    QDate Fim;
};

// A statement and the values of its parameters.
struct ConsultaMontada {
    QString Sql;
    QList<QPair<QString, QVariant>> Parametros;
};

// The report's statement for the filter; throws std::logic_error for a kind
// outside 1 to 8.
ConsultaMontada MontarConsulta(const FiltroMandados& filtro);
// Puts the statement and its values on the report's query (closed first).
void AplicarConsulta(const ConsultaMontada& consulta, Query& query);

// The period line: its prefix (by kind and by the period chosen), then the
// two days; type 2 on the current situation has no dates.
QString LegendaPeriodo(const FiltroMandados& filtro);
// The office line: its name, or "Todas as secretarias" (types 1 to 4) /
// "Todas as Secretarias" (types 7 and 8).
QString LegendaSecretaria(const FiltroMandados& filtro);
// "Mandados Urgentes" or "Todos Mandados", and the situation when one is
// chosen (types 1 to 3); "Urgentes" or nothing for types 4 and 5; "Mandados
// Urgentes" or nothing for type 8.
QString LegendaTipoMandado(const FiltroMandados& filtro);
// The bailiff as the unreturned-writ report names him.
QString NomeOficialDoRelatorio(const QString& nome, const QString& participaCentral);

// The file the productivity report writes: its header line and the fields of
// each row, in that order.
extern const QString kCabecalhoCsvProdutividade;
extern const char* const kCamposCsvProdutividade[11];
// The question asked once the file holds rows.
QString PerguntaAbrirCsv(const QString& arquivo);

}  // namespace relatorio_mandados
