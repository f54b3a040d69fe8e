#pragma once

#include <QString>
#include <QVariant>
#include <memory>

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
// Inputs are variants as the forms hold them: texts as typed, integers,
// Booleans, dates or date-times. Integer inputs that hold a text that is
// no integer fail the call. Dates may be date/date-time values or texts
// "dd/mm/yyyy" (with " hh:mm:ss"); an empty date stands for no date and
// reaches the procedure as 01/01/1901.

// A new case (initial petition, appeal received by the appeal panel).
struct EntradaDistribuicao {
    QVariant Abertura;
    QVariant MunicipioComarcaID;
    QVariant ParteAtiva;
    QVariant AdvogadoParteAtiva;
    QVariant PartePassiva;
    QVariant Observacao;
    QVariant QuantidadeDocumentos;
    QVariant Volumes;
    QVariant BoletoID;              // empty: no slip
    QVariant ValorAcao;             // "1.234,56" or a number
    QVariant Plantao;               // Boolean
    QVariant DataPlantao;
    QVariant AssistenciaJudiciaria; // Boolean
    QVariant ParteIsentaCustas;     // Boolean
    QVariant SegredoJustica;        // Boolean
    QVariant ClassificacaoID;
    QVariant Excepcional;           // Boolean
    QVariant SetorID;
    QVariant ComarcaOrigem;         // Boolean
    QVariant DataPagamento;
    QVariant MunicipioCartaPrecatoriaID;
    QVariant Expedicao;
    QVariant NumeroCartaPrecatoria;
    QVariant Deprecante;
    QVariant PrazoCumprimento;      // number of days
    QVariant DistritoPolicialID;
    QVariant DataInquerito;
    QVariant dtaFato;
    QVariant strOrigem;
    QVariant NumeroInquerito;
    QVariant TipoDistribuicao;      // 1 draw, 2 dependency, 3 directed, 4 the only court
    QVariant ProcessoIDOriginal;
    QVariant MunicipioComarcaIDOriginal;
    QVariant MunicipioTermoIDOriginal;
    QVariant ProcessoReferenciaID;
    QVariant VaraID;
    QVariant SecretariaID;
    QVariant Motivo;
    QVariant RedistribuicaoNormal;          // Boolean
    QVariant DistribuicaoouRedistribuicao;  // Boolean: true for a distribution
    QVariant NumeroProcessoAntigo;
    QVariant CompetenciaId;
    QVariant ClasseCNJId;
    QVariant UsuarioId;
    QVariant ReuPreso;              // Boolean
    QVariant intParteAutorId;       // empty: none chosen
    QVariant intAdvogadoAutorId;
    QVariant intParteReuId;
    QVariant strNumeroUnico;        // the origin's unique number, "-...." when not typed
    QVariant intMunicipioTermoId;
    QVariant JuizExcluidoId;        // 0: nobody left out of the draw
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
    bool LC140 = false;                     // the special redistribution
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
std::unique_ptr<Query> ExecutarDistribuicaoLote(Conexao& conexao, const EntradaDistribuicaoLote& entrada);
std::unique_ptr<Query> ExecutarDistribuicaoExcepcional(Conexao& conexao,
                                                       const EntradaDistribuicaoExcepcional& entrada);
