#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

#include "movements/ArquivamentoLoteRegras.h"

class Conexao;

// The archive's work on cases, apart from the screens: the procedure's call
// (also for the single archive), what a batch pass reads before archiving,
// and a batch case's archive with whatever must land with it (the case's
// location) as one transaction.

// What is the same for every case of a batch.
struct PedidoArquivamentoLote {
    int ComarcaId = 0;
    int JuizId = 0;
    int UsuarioId = 0;
    QString Justificativa;  // with its "Resp:" line
    QString IsentaCustas = QStringLiteral("N");
};

// Each case's status, sector and whether it is with the judge, read in one
// statement for the whole pass (a case not found has only its id).
QHash<int, SituacaoArquivamentoLote> LerSituacoesArquivamentoLote(Conexao& conexao, int comarcaId,
                                                                  const QList<int>& processos);

// The archive procedure's answer: 0 and an empty text when it archived.
struct RespostaArquivamento {
    int Erro = 0;
    QString Mensagem;
};

// One call of the archive procedure for the case, as the single archive
// and each case of a batch send it: status 8 with movement 246, or 6 with 245.
RespostaArquivamento ChamarArquivarProcesso(Conexao& conexao, const PedidoArquivamentoLote& pedido,
                                            int processoId, bool definitivo, const QString& custas);

// Archives the case (definitively or provisionally) with the pending-costs
// answer `custas`; when the procedure archived it, `aposArquivar` runs in the
// same transaction. Answers the procedure's error number (0: archived); an
// exception leaves nothing written.
int ArquivarCasoDoLote(Conexao& conexao, const PedidoArquivamentoLote& pedido, int processoId,
                       bool definitivo, const QString& custas,
                       const std::function<void()>& aposArquivar = {});
