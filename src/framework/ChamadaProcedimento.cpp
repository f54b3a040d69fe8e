/*
 * Runs a stored procedure in one transaction, turns its refusals and exceptions into a
 * RespostaProcedimento, and words them for the user. ChamarProcedimento fills the answer; a caller
 * that finds Ok() false hands it to MostrarRecusa, which tells a failed call through MostrarFalha
 * and a refusal in the procedure's own words.
 */
#include "framework/ChamadaProcedimento.h"

#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

RespostaProcedimento ChamarProcedimento(Query& chamada, const ColunasResposta& colunas,
                                        const std::function<void()>& depois) {
    RespostaProcedimento resposta;
    try {
        Transacao transacao(chamada.Connection());
        chamada.Open();
        resposta.erro = chamada.FieldByName(QString::fromLatin1(colunas.erro)).AsInteger();
        resposta.mensagem = chamada.FieldByName(QString::fromLatin1(colunas.mensagem)).AsString();
        if (resposta.erro != 0) return resposta;  // the guard rolls back
        if (depois) depois();
        // Confirming comes last, so an exception from Open, a column read or `depois` leaves the
        // guard unconfirmed, and it is destroyed before the handler runs.
        transacao.Confirmar();
    } catch (const std::exception& erro) {
        // `erro` may still be 0 here, for instance when `depois` throws, so this flag is what
        // makes Ok() false.
        resposta.falhou = true;
        resposta.falha = MensagemDaExcecao(erro);
    }
    return resposta;
}

QString TextoFalha(const QString& detalhe) {
    QString texto = QStringLiteral("Houve um erro ao executar a ação.");
    if (!detalhe.isEmpty()) texto += QStringLiteral("\r\rDetalhes: ") + detalhe;
    return texto;
}

QString TextoFalha(const std::exception& erro) {
    return TextoFalha(MensagemDaExcecao(erro));
}

void MostrarFalha(const QString& detalhe) {
    MensagemErro(TextoFalha(detalhe));
}

void MostrarFalha(const std::exception& erro) {
    MostrarFalha(MensagemDaExcecao(erro));
}

bool MostrarRecusa(const RespostaProcedimento& resposta, const QString& titulo) {
    if (resposta.falhou) {
        MostrarFalha(resposta.falha);
    } else if (titulo.isEmpty()) {
        MensagemInformacao(resposta.mensagem);
    } else {
        ShowMessage(titulo + QStringLiteral("\rErro N.:") + QString::number(resposta.erro) +
                    QStringLiteral("\r Ocorreu um erro no ") + resposta.mensagem +
                    QStringLiteral("\r Por favor, tente novamente."));
    }
    return false;
}
