#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "movements/GravacaoMovimento.h"

class Conexao;

// What the batch procedure receives for one movement of one type recorded in
// every case of a list. A detail the type does not ask for goes as -1 (ids)
// or null (dates), as the procedure expects.
struct DadosMovimentoLote {
    QString strListaProcesso;
    int intMunicipioComarcaId = 0;
    int intTipoMovimentoCNJId = 0;
    QString strMovimento;
    QVariant intJuizId = -1;
    QString strListaProcessoParte;
    QVariant intMovimentoAnteriorId = -1;
    QVariant dtaMovimentoAnterior;
    int intSetorOrigemId = -1;
    QVariant intSetorDestinoId = -1;
    QVariant intTipoConclusaoId = -1;
    int intDocumentoGrupoId = -1;
    QString strAtoPublicado;
    QVariant dtaPublicacao;
    QVariant intSituacaoEventoId = -1;
    QVariant dtaEvento;
    QString strLocalEvento;
    QVariant intDestinatarioId = -1;
    QVariant intTipoPeticaoId = -1;
    QString bolVistosEmCorreicao = QStringLiteral("N");
    QVariant intEscrivaoId = -1;
    bool mudarLocalizacaoFisica = false;
    QString strLocalizacao;
    QString strObservacao;
    bool declinioCompetencia = false;
    int intProcessoIdApenso = -1;
    int intVolumesApenso = -1;
    QString strAdvogado;
    QVariant dtaTransitoJulgado;
    QVariant intMandadoId;  // the writ a writ's document joins (type 581, group 2)
    QVariant intPeticaoId;
    int intUsuarioId = 0;
};

// Records the movement for every case of the list in one call and answers
// one line per case (recorded, or refused with its message). Each case is
// recorded or refused on its own inside the procedure; the transaction
// takes the batch back whole should the call itself fail, and the failure
// is thrown.
QList<ResultadoLote> GravarMovimentoLote(Conexao& conexao, const DadosMovimentoLote& dados);
