// The cover sheet of a case, printed by the main window for the menus, the
// case summary and the case registration.

#include <QCoreApplication>
#include <QDateEdit>
#include <QGuiApplication>
#include <memory>

#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/relatorio/ErroRelatorio.h"
#include "records/FormCapaProcesso.h"
#include "records/FormResumoProcesso.h"
#include "records/FormSelecionaProcessoCapa.h"
#include "shell/FormPrincipal.h"

namespace {

const QString kProcessoNaoEncontrado = QStringLiteral("Processo não encontrado.");

void FalhaAoImprimir(const QString& motivo) {
    MensagemErro(QStringLiteral("Não foi possível imprimir a capa do processo.\n") + motivo);
}

// Both menus: ask for a case, print its cover, ask again until cancelled.
void LacoCapaProcesso(TFormPrincipal& principal) {
    for (;;) {
        QString escolhido;
        {
            TFormSelecionaProcessoCapa dialogo(&principal);
            dialogo.exec();
            if (dialogo.Cancelado) break;
            escolhido = dialogo.ProcessoEscolhido;
        }
        bool numero = false;
        const int processoId = escolhido.trimmed().toInt(&numero);
        if (!numero) {
            ShowMessage(kProcessoNaoEncontrado);
            continue;
        }
        principal.ImprimirCapaProcesso(processoId);
    }
}

}  // namespace

void TFormPrincipal::ImprimirCapaProcesso(int processoId) {
    // A holder of its own for this printing, never shown.
    TFormSelecionaProcessoCapa folha(this);
    folha.ProcessoEscolhido = QString::number(processoId);
    CursorEspera cursor;
    try {
        TFormCapaProcesso& capa = folha.CapaProcesso();
        if (!capa.Preparar(processoId, ComarcaId, ComarcaTipo2, folha.dtaAutuacao->date())) {
            cursor.Restaurar();
            ShowMessage(kProcessoNaoEncontrado);
            return;
        }
        cursor.Restaurar();
        capa.Capa.Visualizar(this);

        if (!capa.PrepararContraCapa()) return;
        if (!Confirmar(QStringLiteral(
                "Deseja imprimir a contra-capa do processo com informações das partes e o artigos "
                "vinculados a essas partes?")))
            return;
        capa.ContraCapa.Visualizar(this);
    } catch (const ErroBanco& erro) {
        cursor.Restaurar();
        FalhaAoImprimir(erro.mensagem());
    } catch (const relatorio::ErroRelatorio& erro) {
        cursor.Restaurar();
        FalhaAoImprimir(erro.mensagem());
    }
}

void TFormPrincipal::EmissaoCapaProcesso1Click() {
    LacoCapaProcesso(*this);
}

void TFormPrincipal::EmitirCapaProcesso1Click() {
    LacoCapaProcesso(*this);
}

// The case summary's "Imprimir capa " prints through the main window.
static void InstalarCapaNoResumo() {
    TFormResumoProcesso::ImprimirCapaProcesso = [](int processoId) {
        if (TFormPrincipal* principal = FormPrincipal()) principal->ImprimirCapaProcesso(processoId);
    };
}
Q_COREAPP_STARTUP_FUNCTION(InstalarCapaNoResumo)
