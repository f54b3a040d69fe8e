#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"

// What the alteration of a distributed initial petition writes back, in the
// types the database takes; the form converts what was typed. Ids of 0 and
// empty optionals travel as NULL; invalid dates as no date.
struct EntradaAlteracaoPeticao {
    int MunicipioComarcaId = 0;
    int ProcessoId = 0;
    int NovaClasseCNJId = 0;
    int NovaCompetenciaId = 0;
    QString Motivo;
    QString NumeroProcessoAntigo;
    QString NumeroProcessoComarca;  // the case's number in its district of origin
    QString ParteAtiva;
    QString AdvogadoParteAtiva;
    QString PartePassiva;
    std::optional<int> QuantidadeDocumentos;
    std::optional<int> Volumes;
    bool Plantao = false;
    QDateTime DataPlantao;
    bool AssistenciaJudiciaria = false;
    bool ParteIsentaCustas = false;
    bool SegredoJustica = false;
    bool ReuPreso = false;
    bool ComarcaOrigem = false;
    std::optional<double> ValorAcao;
    int MunicipioComarcaOrigemId = 0;
    int MunicipioTermoId = 0;
    int MunicipioTermoOrigemId = 0;
    int ParteAutorId = 0;
    int AdvogadoAutorId = 0;
    int ParteReuId = 0;
    QString Observacao;
    int ClassificacaoId = 0;
    QString NumeroCartaPrecatoria;
    QDate Expedicao;
    int MunicipioCartaPrecatoriaId = 0;
    QString Deprecante;
    QString PrazoCumprimento;
    QString NumeroInquerito;
    QDate DataInquerito;
    QDate DataFato;
    QString Origem;
    int DistritoPolicialId = 0;
    qint64 NumeroBoleto = 0;  // without its check digit; 0: none
    QDate DataPagamento;
    bool Internet = false;
    std::optional<double> ValorBoleto;
    int UsuarioId = 0;
};

// One call of the alteration procedure with every value bound; answers its
// one-row result (erro: 0 on success, else why not in MSG), already read.
// A failure of the call itself is thrown as the data layer throws it.
std::unique_ptr<Query> ExecutarAlteracaoPeticao(Conexao& conexao, const EntradaAlteracaoPeticao& e);
