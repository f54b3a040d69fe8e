/*
 * Asks the clerk whether to schedule a hearing and, on Yes, hands the case to the installed
 * AbrirAudiencia callback. The petition path filters by court type and class first, the appeal
 * path only by the callback being installed, and both end in Perguntar.
 */
#include "intake/AudienciaAposDistribuicao.h"

#include <QApplication>

#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

const QString kSqlClassificacao = QStringLiteral(
    "select intClassificacaoId from tblClasseCNJ where intClasseCNJId = :intClasseCNJId");

}  // namespace

void AudienciaAposDistribuicao::Oferecer(QWidget* dono, int processoId, int classeCNJId) {
    TSessao& sessao = Sessao();
    if (!sessao.ComarcaTipo2 || !AbrirAudiencia) return;
    Query classe(sessao.Conexao, kSqlClassificacao);
    classe.ParamByName("intClasseCNJId") = classeCNJId;
    classe.Open();
    // A class without a row counts as 0, which is neither 2 nor 3, so the hearing is still
    // offered.
    const int classificacao =
        classe.IsEmpty() ? 0 : classe.FieldByName("intClassificacaoId").AsInteger();
    if (classificacao == 2 || classificacao == 3) return;
    Perguntar(dono, processoId, QStringLiteral("Deseja cadastrar audiência para essa petição?"));
}

void AudienciaAposDistribuicao::OferecerParaRecurso(QWidget* dono, int processoId) {
    if (!AbrirAudiencia) return;
    Perguntar(dono, processoId, QStringLiteral("Deseja cadastrar audiência para esse recurso?"));
}

void AudienciaAposDistribuicao::Perguntar(QWidget* dono, int processoId, const QString& pergunta) {
    // The distribution runs under the wait cursor; the question and the
    // form are the clerk's.
    const bool espera = QApplication::overrideCursor() != nullptr;
    // Only one level of the override stack is popped and one wait cursor is pushed back
    // afterwards, so the caller's own restore still finds its entry.
    if (espera) QApplication::restoreOverrideCursor();
    if (MessageDlg(pergunta, TipoMensagem::Confirmacao, Botoes::SimNao) == Resposta::Sim)
        AbrirAudiencia(dono, processoId, Sessao().ComarcaId);
    if (espera) QApplication::setOverrideCursor(Qt::WaitCursor);
}
