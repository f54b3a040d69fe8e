#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The rules of the commissioners' screens and of the postal receipts, over
// what the user typed and what the handler fetched before asking.
namespace comissarios {

// The digits of a masked entry (telephone, postal code).
QString SoDigitos(const QString& texto);

// A number typed in a field that must hold one; nothing when it is none.
std::optional<int> NumeroDigitado(const QString& texto);

struct DadosComissario {
    QString Nome;
    QString FoneResidencial;  // as typed, mask and all
    QString Celular;
    QString MunicipioId;
    QString Matricula;
    QString UsuarioId;
    bool MatriculaDeOutro = false;  // fetched: another commissioner has the number
    bool UsuarioDeOutro = false;    // fetched: another commissioner has the user id
};
std::optional<Recusa> RecusaComissario(const DadosComissario& dados);

inline const QString kComissarioVinculado =
    QStringLiteral("O comissário está vinculado a diligências e não pode ser apagado.");

struct DadosSolicitacao {
    QString ResumoDescricao;
    QString Descricao;
    QString Origem;
};
std::optional<Recusa> RecusaSolicitacao(const DadosSolicitacao& dados);

inline const QString kSolicitacaoComDiligencias =
    QStringLiteral("A solicitação possui diligências e não pode ser apagada.");
inline const QString kProcessoDeOutraComarca =
    QStringLiteral("Processo não identificado nesta comarca.");

// The unique number typed in the request's masked entry, as the case
// register keeps it (separators kept, no leading zeros); empty when no
// digit was typed.
QString NumeroUnicoDigitado(const QString& texto);

// A destination of a diligence, checked against the server's clock.
struct DadosDestino {
    QString Destino;
    QDateTime Data;  // invalid when not a date
    QDateTime Agora;
};
std::optional<Recusa> RecusaDestino(const DadosDestino& dados);

// The colour of a destination's row: reached, past, or still to come.
QColor CorDoDestino(const QString& objetivoAtingido, const QDateTime& data, const QDateTime& agora);

// Why a request cannot be consolidated, from its diligences: the counts
// of diligences, of diligences without a destination, and of destinations
// without a commissioner. Empty when it can.
struct DiligenciasDaSolicitacao {
    int Diligencias = 0;
    int SemDestino = 0;
    int DestinosSemComissario = 0;
};
QString MotivoNaoConsolidavel(const DiligenciasDaSolicitacao& d);

struct DadosConsolidacao {
    QString SolicitacaoId;
    QString Observacao;
    QString JuizId;
};
std::optional<Recusa> RecusaConsolidacao(const DadosConsolidacao& dados);

// The question asked before a receipt number already used in the district
// is saved again: for another case (its unique number) or for this one.
QString PerguntaNumeroARDuplicado(bool desseProcesso, const QString& outroProcesso);

}  // namespace comissarios
