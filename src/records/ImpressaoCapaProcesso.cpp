// The cover sheet of a case, printed for the menus, the case summary and the
// case registration.

#include "records/ImpressaoCapaProcesso.h"

#include <QDateEdit>

#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/relatorio/ErroRelatorio.h"
#include "records/FormCapaProcesso.h"
#include "records/FormSelecionaProcessoCapa.h"

namespace {

const QString kProcessoNaoEncontrado = QStringLiteral("Processo não encontrado.");

void FalhaAoImprimir(const QString& motivo) {
    MensagemErro(QStringLiteral("Não foi possível imprimir a capa do processo.\n") + motivo);
}

}  // namespace

void ImprimirCapaProcesso(QWidget* dono, int processoId) {
    const TSessao& sessao = Sessao();
    // A holder of its own for this printing, never shown.
    TFormSelecionaProcessoCapa folha(dono);
    folha.ProcessoEscolhido = QString::number(processoId);
    // Declared outside the try so that the handlers below can still reach it.
    CursorEspera cursor;
    try {
        TFormCapaProcesso& capa = folha.CapaProcesso();
        if (!capa.Preparar(processoId, sessao.ComarcaId, sessao.ComarcaTipo2,
                           folha.dtaAutuacao->date())) {
            // The normal cursor returns before the message, so the user does not answer it under
            // an hourglass.
            cursor.Restaurar();
            ShowMessage(kProcessoNaoEncontrado);
            return;
        }
        cursor.Restaurar();
        capa.Capa.Visualizar(dono);

        // A false result ends the printing without a message: the cover has been previewed and the
        // question about the back is not asked.
        if (!capa.PrepararContraCapa()) return;
        if (!Confirmar(QStringLiteral(
                "Deseja imprimir a contra-capa do processo com informações das partes e o artigos "
                "vinculados a essas partes?")))
            return;
        capa.ContraCapa.Visualizar(dono);
    } catch (const ErroBanco& erro) {
        // A failure after the cover was prepared arrives here with the cursor already restored, so
        // Restaurar has to bear a second call. Exceptions of other types pass on to the caller.
        cursor.Restaurar();
        FalhaAoImprimir(erro.mensagem());
    } catch (const relatorio::ErroRelatorio& erro) {
        cursor.Restaurar();
        FalhaAoImprimir(erro.mensagem());
    }
}

void EmitirCapasProcesso(QWidget* dono) {
    for (;;) {
        // The inner block destroys the dialog before printing starts, since ImprimirCapaProcesso
        // creates another form of the same class; the choice is copied out first.
        QString escolhido;
        {
            TFormSelecionaProcessoCapa dialogo(dono);
            dialogo.exec();
            if (dialogo.Cancelado) break;
            escolhido = dialogo.ProcessoEscolhido;
        }
        // Blank text, "12a" or a number too large for an int leaves this false, and the user is
        // asked again; " 123 " gives 123.
        bool numero = false;
        const int processoId = escolhido.trimmed().toInt(&numero);
        if (!numero) {
            ShowMessage(kProcessoNaoEncontrado);
            continue;
        }
        ImprimirCapaProcesso(dono, processoId);
    }
}
