#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "writs/RelatoriosMandados.h"

// The writ query ("Consultar Mandado"): its criteria, the statement they
// build from fixed pieces (every value a bound parameter), the parameters
// line of its report and which writs "&Cancelar" offers to cancel. No widget
// and no database here.
namespace consulta_mandados {

using relatorio_mandados::ConsultaMontada;

// A secretariat cancels what it issued before the central receives it; the
// central what it holds before a bailiff receives it.
enum class ModoConsulta { Secretaria, Central };

// The situation code a mode offers in its filter ('S' or 'C' of
// tblMandadoHistoricoSituacao.bolSecretariaOuCentral).
QString CodigoSituacoesDoModo(ModoConsulta modo);

// Whether "&Cancelar" is offered for a writ at this situation.
bool CancelarHabilitado(ModoConsulta modo, int situacao);

// A chosen entry of a list: its key and the name the parameters line shows.
struct Escolha {
    int Id = 0;
    QString Nome;
};

struct FiltroConsultaMandados {
    std::optional<int> Mandado;         // the writ's id or its old number
    std::optional<Escolha> Oficial;     // the writ's bailiff
    std::optional<Escolha> Situacao;    // its current situation
    std::optional<QString> ProcessoId;  // the case id ("-1": a number of no case)
    QString Parte;                      // part of a party's name; empty: none
    std::optional<QDate> DataInicial;   // creation, both days included
    std::optional<QDate> DataFinal;
    std::optional<Escolha> Setor;  // the issuing sector
};

// Whether any criterion was given.
bool TemParametro(const FiltroConsultaMandados& filtro);

// "PARÂMETROS: " and, for each criterion given, its piece.
QString TextoParametros(const FiltroConsultaMandados& filtro);

// The writs of the district the criteria select, one row per writ, newest
// first.
ConsultaMontada MontarConsultaMandados(const FiltroConsultaMandados& filtro, int comarca);

extern const QString kSemParametro;      // "Digite pelo menos um parâmetro ..."
extern const QString kNenhumEncontrado;  // "Não foram encontrados processos."
extern const QString kPesquisando;       // "Aguarde um Pouco. Pesquisando..."
extern const QString kJaCancelado;
extern const QString kNaoPodeCancelar;
extern const QString kSemMotivo;

}  // namespace consulta_mandados
