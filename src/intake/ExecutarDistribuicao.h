#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"

// The only way a case is distributed or redistributed: one call of the
// database's distribution procedure, every value bound as a parameter, on
// the session's connection. Each builder answers the procedure's one-row
// result, already read into memory; the caller owns it, runs the main
// window's transaction check and then reads the row:
//   intErro        0 when the case was distributed, else why not (non-zero)
//   MSG            empty on success, else the reason
//   intProcessoId  the case created or redistributed
// and besides, on success, strNumeroUnico, dtaDistribuicao, strVara,
// strCartorio, strJuiz, strEscrivao and strOficialJustica.
//
// The redistribution and the exceptional registration take variants as the
// forms hold them: texts as typed, integers, Booleans, dates or date-times.
// Integer inputs that hold a text that is no integer fail the call. Dates
// may be date/date-time values or texts "dd/mm/yyyy" (with " hh:mm:ss").
// In every call an empty or invalid date stands for no date and reaches the
// procedure as 01/01/1901.

// A new case (initial petition, appeal received by the appeal panel), in
// the types the procedure takes; the form converts what was typed. Ids of 0
// and empty texts stand for none where the procedure has a default.
struct EntradaDistribuicao {
    QDateTime Abertura;  // invalid: the server's clock
    int MunicipioComarcaID = 0;
    QString ParteAtiva;
    QString AdvogadoParteAtiva;
    QString PartePassiva;
    QString Observacao;
    int QuantidadeDocumentos = 0;
    int Volumes = 0;
    int BoletoID = 0;  // 0: no slip
    double ValorAcao = 0.0;
    bool Plantao = false;
    QDateTime DataPlantao;  // invalid: none
    bool AssistenciaJudiciaria = false;
    bool ParteIsentaCustas = false;
    bool SegredoJustica = false;
    int ClassificacaoID = 0;
    bool Excepcional = false;
    int SetorID = 0;
    bool ComarcaOrigem = false;
    QDate DataPagamento;  // invalid: none
    int MunicipioCartaPrecatoriaID = 0;
    QDate Expedicao;
    QString NumeroCartaPrecatoria;
    QString Deprecante;
    int PrazoCumprimento = 0;  // number of days
    int DistritoPolicialID = 0;
    QDate DataInquerito;
    QDate dtaFato;
    QString strOrigem;
    QString NumeroInquerito;
    int TipoDistribuicao = 0;    // 1 draw, 2 dependency, 3 directed, 4 the only court
    QString ProcessoIDOriginal;  // the origin case's number as typed
    int MunicipioComarcaIDOriginal = 0;
    int MunicipioTermoIDOriginal = 0;
    int ProcessoReferenciaID = 0;
    int VaraID = 0;
    int SecretariaID = 0;
    QString Motivo;
    bool RedistribuicaoNormal = false;
    bool DistribuicaoouRedistribuicao = true;  // true for a distribution
    QString NumeroProcessoAntigo;
    int CompetenciaId = 0;
    int ClasseCNJId = 0;
    int UsuarioId = 0;
    bool ReuPreso = false;
    std::optional<int> intParteAutorId;  // none: no party chosen, the name alone
    std::optional<int> intAdvogadoAutorId;
    std::optional<int> intParteReuId;
    QString strNumeroUnico;  // the origin's unique number, "-...." when not typed
    int intMunicipioTermoId = 0;
    int JuizExcluidoId = 0;  // 0: nobody left out of the draw
};

// A redistribution of an existing case.
struct EntradaDistribuicaoLote {
    QVariant ProcessoID;
    QVariant MunicipioComarcaID;
    QVariant ClassificacaoID;
    QVariant TipoDistribuicao;
    QVariant ProcessoReferenciaID;
    QVariant VaraID;
    QVariant SecretariaID;
    QVariant Motivo;
    QVariant RedistribuicaoNormal;          // Boolean
    QVariant DistribuicaoouRedistribuicao;  // Boolean
    QVariant CompetenciaId;
    QVariant ClasseCNJId;
    QVariant UsuarioId;
    QVariant intMotivoRedistribuicaoid;
    bool LC140 = false;  // the special redistribution
    QVariant JuizExcluidoId;
};

// A case registered in an exceptional period, with the date and the old and
// unique numbers it already had.
struct EntradaDistribuicaoExcepcional {
    QVariant Abertura;
    QVariant MunicipioComarcaID;
    QVariant ParteAtiva;
    QVariant intParteAutorId;
    QVariant AdvogadoParteAtiva;
    QVariant intAdvogadoAutorId;
    QVariant PartePassiva;
    QVariant intParteReuId;
    QVariant Observacao;
    QVariant QuantidadeDocumentos;
    QVariant Volumes;
    QVariant ValorAcao;
    QVariant AssistenciaJudiciaria;
    QVariant ParteIsentaCustas;
    QVariant SegredoJustica;
    QVariant ClassificacaoID;
    QVariant Excepcional;
    QVariant SetorID;
    QVariant ComarcaOrigem;
    QVariant MunicipioCartaPrecatoriaID;
    QVariant Expedicao;
    QVariant NumeroCartaPrecatoria;
    QVariant Deprecante;
    QVariant PrazoCumprimento;
    QVariant DistritoPolicialID;
    QVariant DataInquerito;
    QVariant dtaFato;
    QVariant strOrigem;
    QVariant NumeroInquerito;
    QVariant TipoDistribuicao;
    QVariant ProcessoIDOriginal;
    QVariant MunicipioComarcaIDOriginal;
    QVariant MunicipioTermoIDOriginal;
    QVariant ProcessoReferenciaID;
    QVariant VaraID;
    QVariant SecretariaID;
    QVariant OficialID;
    QVariant Motivo;
    QVariant RedistribuicaoNormal;
    QVariant DistribuicaoouRedistribuicao;
    QVariant NumeroProcessoAntigo;  // empty: -1, a new old number
    QVariant CompetenciaId;
    QVariant ClasseCNJId;
    QVariant UsuarioId;
    QVariant ReuPreso;
    QVariant strNumeroUnico;
    QVariant intMunicipioTermoId;
};

// Any failure (an input that does not convert, a date that is no date, the
// server refusing the call) shows "Erro ao chamar sp_distribuição" and
// answers null; the caller treats the missing row as an exception.
std::unique_ptr<Query> ExecutarDistribuicao(Conexao& conexao, const EntradaDistribuicao& entrada);

// Any failure answers, in place of the procedure's row, the fallback row:
// intErro -99, MSG with the reason, errosql with the server's SQLSTATE
// (empty when the failure happened before anything was sent), and
// intProcessoId, dtaDistribuicao, strVara, strJuiz, strCartorio,
// strOficialJustica and strEscrivao empty. Null only when the server cannot
// answer even that. The redistribution also puts the cursor back to the
// default.
std::unique_ptr<Query> ExecutarDistribuicaoLote(Conexao& conexao,
                                                const EntradaDistribuicaoLote& entrada);
std::unique_ptr<Query> ExecutarDistribuicaoExcepcional(
    Conexao& conexao, const EntradaDistribuicaoExcepcional& entrada);
